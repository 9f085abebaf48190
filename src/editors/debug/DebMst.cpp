#include "editors/debug/DebMst.h"

#include "editors/debug/ByteListCompare.h"
#include "midi/DumpReq_Module.h"
#include "midi/MonitorTap.h"

#include <QLabel>
#include <QPushButton>

DebMst::DebMst()
{
    setWindowTitle("Global Settings Dump");
    setWindowFlags(Qt::Window | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);
    attachWindow(this);
    setFixedSize(616, 500);
    GetMIDI = new QPushButton("Get MIDI", this);
    GetMIDI->setGeometry(37, 8, 79, 22);
    GetEdit = new QPushButton("Get Edit", this);
    GetEdit->setGeometry(128, 8, 82, 22);
    GetMess = new QPushButton("Get Mess", this);
    GetMess->setGeometry(216, 8, 82, 22);
    for (QPushButton* b : {GetMIDI, GetEdit, GetMess})
        b->setToolTip("Request Master Table");
    connect(GetMIDI, &QPushButton::clicked, this, [] { DumpReq_Module::ASK_MASTER_MIDI(); });
    connect(GetEdit, &QPushButton::clicked, this, [] { DumpReq_Module::ASK_MASTER_EDIT(); });
    connect(GetMess, &QPushButton::clicked, this, [] { DumpReq_Module::ASK_MASTER_MESS(); });
    Hide = new QPushButton("Hide", this);
    Hide->setGeometry(516, 38, 80, 22);
    connect(Hide, &QPushButton::clicked, this, &QWidget::hide);
    static constexpr const char* kNames[4] = {"A  Vol/Pan, Messages", "B  MIDI", "C  Edit", "D  FX"};
    for (int i = 0; i < 4; ++i) {
        auto* caption = new QLabel(kNames[i], this);
        caption->setGeometry(13, 40 + i * 115, 300, 14);
        QFont f = caption->font();
        f.setPointSize(9);
        caption->setFont(f);
        sets_[std::size_t(i)] = new ByteListCompare(this, 100, 94, 171);
        sets_[std::size_t(i)]->move(13, 56 + i * 115);
    }
    // Master section replies (object type 4, mode 1) while the window is open.
    MonitorTap::Listeners l;
    l.sysexReceived = [this](const std::string& m) {
        if (m.size() < 13 || uint8_t(m[5]) != 4 || uint8_t(m[11]) != 1)
            return;
        const std::string data = m.substr(12, m.size() - 13);
        switch (uint8_t(m[9])) {
        case 0: ShowMIDI(data); break;
        case 1: ShowFX(data); break;
        case 2: ShowEDIT(data); break;
        case 3: ShowVOLP(data); break;
        case 5: ShowMESS(data); break;
        default: break;
        }
    };
    tapKey_ = MonitorTap::addListeners(std::move(l));
}

DebMst::~DebMst() { MonitorTap::removeListeners(tapKey_); }

void DebMst::ShowMIDI(const std::string& s) { sets_[1]->show(s); }
void DebMst::ShowVOLP(const std::string& s) { sets_[0]->show(s); }
void DebMst::ShowEDIT(const std::string& s) { sets_[2]->show(s); }
void DebMst::ShowMESS(const std::string& s) { sets_[0]->show(s); }
void DebMst::ShowFX(const std::string& s) { sets_[3]->show(s); }
