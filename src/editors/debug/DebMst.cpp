#include "editors/debug/DebMst.h"

#include "controls/Button_Class.h"
#include "editors/debug/ByteListCompare.h"
#include "midi/DumpReq_Module.h"

#include <QPushButton>

DebMst::DebMst()
{
    setWindowTitle("Untitled");
    setWindowFlags(Qt::Window | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    setWindowModality(Qt::ApplicationModal);
    setAttribute(Qt::WA_DeleteOnClose);
    attachWindow(this);
    setFixedSize(616, 842);
    auto request = [this](const char* caption, QRect at) {
        auto* b = new Button_Class(this);
        b->Caption = caption;
        b->FontSize = 11;
        // The layout gives these three no caption colour (nor face colour); black would not
        // show on their near-black face, so they keep a white caption.
        b->TextColor = Qt::white;
        b->Style = 0;
        b->setGeometry(at);
        b->setToolTip("Request Master Table");
        return b;
    };
    GetMIDI = request("Get MIDI", {37, 8, 79, 18});
    GetEdit = request("Get Edit", {128, 8, 82, 18});
    GetMess = request("Get Mess", {216, 8, 82, 18});
    GetMIDI->Click = [] { DumpReq_Module::ASK_MASTER_MIDI(); };
    GetEdit->Click = [] { DumpReq_Module::ASK_MASTER_EDIT(); };
    GetMess->Click = [] { DumpReq_Module::ASK_MASTER_MESS(); };
    Hide = new QPushButton("Hide", this);
    Hide->setGeometry(516, 38, 80, 22);
    connect(Hide, &QPushButton::clicked, this, &QWidget::hide);
    // The panel: four sets, each two lists, a scroll bar and a text area.
    deb_ = new QWidget(this);
    deb_->setGeometry(6, 38, 444, 558);
    for (int i = 0; i < 4; ++i) {
        sets_[std::size_t(i)] = new ByteListCompare(deb_, 100, 100, 171);
        sets_[std::size_t(i)]->move(7, 8 + i * 112);
    }
}

void DebMst::ShowMIDI(const std::string& s) { sets_[1]->show(s); }
void DebMst::ShowVOLP(const std::string& s) { sets_[0]->show(s); }
void DebMst::ShowEDIT(const std::string& s) { sets_[2]->show(s); }
void DebMst::ShowMESS(const std::string& s) { sets_[0]->show(s); }
void DebMst::ShowFX(const std::string& s) { sets_[3]->show(s); }
