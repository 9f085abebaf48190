#include "editors/program/ProgProp.h"
#include "editors/shell/WindowKeyEvent.h"

#include "model/ProgramUsage.h"

#include "controls/Button_Class.h"
#include "controls/ColourScheme.h"
#include "controls/LCDClass.h"
#include "controls/PBarClass.h"
#include "controls/ControlLog.h"
#include "editors/layer/RenWin.h"
#include "model/MtnProgClass.h"
#include "model/Declaration_Module.h"
#include "model/MtnClass.h"
#include "model/ObjMultiClass.h"
#include "model/ObjProgramClass.h"
#include "model/ViewHub.h"
#include "platform/Dialogs.h"
#include "platform/EventLoop.h"
#include "platform/Exceptions.h"
#include "platform/WindowPlacement.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>

#include <algorithm>
#include <cstdio>

namespace {

constexpr QColor kBackground(0x00, 0x00, 0x17);
constexpr int kBarWidth = 293;

QPlainTextEdit* textArea(QWidget* parent, QRect at, int points, const char* colour)
{
    auto* t = new QPlainTextEdit(parent);
    t->setGeometry(at);
    t->setFrameShape(QFrame::NoFrame);
    t->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    t->setStyleSheet(QString("QPlainTextEdit { color: %1; background: #000017; font-size: %2px; }").arg(colour).arg(points));
    return t;
}

std::string joined(const std::vector<std::string>& lines)
{
    std::string t;
    for (const std::string& l : lines)
        t += l + "\n";
    return t;
}

// The window's part of the stored-program views: the where-used lines and the window itself.
class Views : public StoredProgramViews {
public:
    void findProgramInSetups(Int id, std::vector<std::string>& lines) override
    {
        if (!Declaration_Module::MtnOBJ)
            return;
        // The search is the first step of showing the window: its bar moves, on the first showing too.
        // The window names the program before the search turns the event loop, so its Reset,
        // pressed meanwhile, asks for the program now being shown.
        ProgProp::instance().LAstChecked = id;
        PBarClass* bar = ProgProp::instance().pbAR;
        for (std::string& l : ProgProp::FindProgramInSetups(Declaration_Module::MtnOBJ(), id, bar))
            lines.push_back(std::move(l));
    }
    void showProgramProperties(Int id, const ObjProgramClass::PropertyTexts& texts) override
    {
        ProgProp::instance().Display(id, texts.captions, texts.usedIn, texts.routing);
    }
};

} // namespace


void ProgProp::install()
{
    // Added again on every call (the hub keeps a view once), so a reset of the views can be undone.
    static Views views;
    ViewHub<StoredProgramViews>::get().add(&views);
}

std::vector<std::string> ProgProp::FindProgramInSetups(const MtnClass& store, Int id, PBarClass* bar)
{
    if (id < 1)
        return {};
    // One step of the bar every 16 multis, as every where-used search moves its bar, and a turn
    // of the event loop after every multi and every zone, so the bar is seen to move.
    platform::LongLoop loop;
    std::vector<std::string> lines = ProgramUsage::zonesPlaying(
        store, id,
        [bar, &loop](Int multi) {
            if (bar)
                bar->SetValue(multi / 16);
            loop.yield();
        },
        [&loop] { loop.yield(); });
    if (bar)
        bar->reDraw();
    return lines;
}

ProgProp::ProgProp()
{
    setWindowTitle("Properties");
    resize(577, 379);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint);
    attachWindow(this, {.openFlag = nullptr, .openCount = &Declaration_Module::ProgProp_Win, .closesOnModeChange = true, .modeCloseOrder = 28,
                        .frontEditorCode = 0, .editCommands = {}});
    EditF = textArea(this, QRect(321, 26, 245, 322), 11, "#f5d20a");
    ExitO = new Button_Class(this);
    ExitO->Caption = "OK";
    ExitO->FontSize = 11;
    ExitO->TextColor = QColor(0xEF, 0xEF, 0xEF);
    ExitO->RC = ExitO->GC = ExitO->BC = 35;
    ExitO->setGeometry(514, 354, 52, 18);
    ExitO->setFocusPolicy(Qt::NoFocus);
    ExitO->OpenMe = [b = ExitO] {
        const Global_Module::ButtonScheme s = Global_Module::Set_But_RGB(5);
        b->Style = s.style;
        b->TextColor = QColor::fromRgb(s.textColor);
        b->resize(b->width(), int(s.height));
    };
    ExitO->Click = [this] { close(); };
    StatCap1 = new QLabel("Used in Setups:", this);
    StatCap1->setGeometry(321, 3, 243, 20);
    StatCap1->setStyleSheet("QLabel { color: #c4a809; background: transparent; font-size: 11px; }");
    pbAR = new PBarClass(this);
    pbAR->setGeometry(16, 360, kBarWidth, 6);
    pbAR->Multip = 3;
    ResetB = new Button_Class(this);
    ResetB->Caption = "Reset";
    ResetB->FontSize = 11;
    ResetB->TextColor = QColor(0xC0, 0xC0, 0xC0);
    ResetB->RC = ResetB->GC = ResetB->BC = 35;
    ResetB->setGeometry(450, 354, 52, 18);
    ResetB->setFocusPolicy(Qt::NoFocus);
    ResetB->Click = [this] { ResetB_Click(); };
    EditP = textArea(this, QRect(16, 51, 291, 297), 10, "#e1e1e1");
    LCD = new LCDClass(this);
    LCD->setGeometry(16, 3, 293, 38);
    // Number and name: 14 points, centred, not bold, white; categories below.
    LCD->Add_Label(0, 0, 280, 20, true, 14, false, QColor(255, 255, 255));
    LCD->Add_Label(3, 21, 87, 15, false, 11, false, QColor(0xE9, 0xE9, 0xE9));
    LCD->Add_Label(93, 21, 107, 15, false, 11, false, QColor(0xE9, 0xE9, 0xE9));
    LCD->Add_Label(206, 21, 81, 15, false, 11, false, QColor(0xE9, 0xE9, 0xE9));
}

void ProgProp::Display(Int id, const std::vector<std::string>& captions, const std::vector<std::string>& usedIn,
                       const std::vector<std::string>& routing)
{
    LAstChecked = id;
    std::vector<std::string> shown(5);
    for (std::size_t i = 0; i < shown.size() && i < captions.size(); ++i)
        shown[i] = captions[i];
    shown[3].clear();
    shown[4].clear();
    LCD->SetCaptions(shown, 0, 0);
    EditF->setPlainText(QString::fromStdString(joined(usedIn)));
    EditP->setPlainText(QString::fromStdString(joined(routing)));
    if (!isVisible())
        runOverOpener();
}

ProgProp::~ProgProp() = default;

void ProgProp::runOverOpener()
{
    // Stands for the window it is opened from: the window system keeps that window, and this
    // dialog above it, over a window clicked behind while the dialog is up.
    platform::openOver(*this, platform::boxOwner(this));
    exec();
}

void ProgProp::ShowProgramProp(Int /*number*/, const std::string& text, bool rom)
{
    ROM = rom;
    if (!rom) {
        PCR = std::make_unique<MtnProgClass>();
        try {
            PCR->U_Format_PRG(text);
        } catch (const platform::RuntimeException& e) {
            controls::logLine(std::string("program properties: the program text could not be read: ") + e.what());
        }
    }
    if (!isVisible())
        runOverOpener();
}

std::string ProgProp::NameFromCaption(const std::string& caption)
{
    std::size_t at = 0;
    while (at < caption.size() && caption[at] >= '0' && caption[at] <= '9')
        ++at;
    if (at > 0)
        for (int spaces = 0; spaces < 3 && at < caption.size() && caption[at] == ' '; ++spaces)
            ++at;
    std::string name = caption.substr(at);
    static const std::string kOrgan = "-Zuv-";
    if (name.size() >= kOrgan.size() && name.compare(name.size() - kOrgan.size(), kOrgan.size(), kOrgan) == 0)
        name.erase(name.size() - kOrgan.size());
    const auto first = name.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    const auto last = name.find_last_not_of(" \t");
    return name.substr(first, last - first + 1);
}

void ProgProp::RenameProgHere()
{
    const Int ch = Declaration_Module::CUR_CHANNEL;
    const Int number = ch >= 0 && ch < Int(Declaration_Module::CUR_Prg.size()) ? Declaration_Module::CUR_Prg[std::size_t(ch)] : 0;
    // Over the display, on the screen.
    const QPoint at = mapToGlobal(LCD->geometry().topLeft());
    RenWin::instance().ShowMe("ProgComRom", number, NameFromCaption(LCD->Caption[0]), 13, 0x848ADD, 0xFFFFFF, at.x(),
                              at.y(), LCD->width(), 25);
}

void ProgProp::ResetB_Click()
{
    if (LAstChecked > 0 && Declaration_Module::MtnOBJ && LAstChecked < MtnClass::kSlots)
        Declaration_Module::MtnOBJ->Program[LAstChecked].DisplayProgramProperty(LAstChecked);
}

void ProgProp::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), kBackground);
}

void ProgProp::keyPressEvent(QKeyEvent* e)
{
    if (!WindowKeyEvent::handle(this, 0, 0, e))
        QDialog::keyPressEvent(e);
}
