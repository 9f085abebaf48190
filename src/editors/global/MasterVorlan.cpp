#include "editors/global/MasterVorlan.h"

#include "controls/Button_Class.h"
#include "controls/Cntrol_POP_class.h"
#include "controls/ColourScheme.h"
#include "controls/ControlLog.h"
#include "controls/QvrVirPRGCont.h"
#include "controls/ValuePopups.h"
#include "editors/debug/DebMst.h"
#include "editors/global/MasterPage.h"
#include "editors/master/New_MasterControls.h"
#include "editors/shell/Openers.h"
#include "editors/shell/WindowKeyEvent.h"
#include "midi/DumpReq_Module.h"
#include "midi/InstrumentPresence.h"
#include "midi/MIDI_Module.h"
#include "midi/Master_Module.h"
#include "midi/NRPN_Module.h"
#include "midi/ReceiveHooks.h"
#include "model/Declaration_Module.h"
#include "model/MasterClass.h"
#include "model/Win_Manage_Module.h"
#include "platform/Exceptions.h"
#include "tables/MasterPageDescriptors.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

namespace D = Declaration_Module;
using Int = MasterVorlan::Int;

namespace {

constexpr int kMidiPart = 0, kFXPart = 1, kEditPart = 2, kMessagesPart = 5;

const char* sectionName(int part)
{
    switch (part) {
    case kMidiPart: return "MIDI";
    case kEditPart: return "EDIT";
    case kMessagesPart: return "messages";
    case kFXPart: return "FX";
    default: return "?";
    }
}

// The mode command: 1 program, 3 global.
void sendMode(Int mode)
{
    NRPN_Module::Send_NRPN_Any(0, 12, 0, 0, 0, 11, mode);
    InstrumentPresence::modeTold(mode);
}

} // namespace

MasterVorlan::Hooks& MasterVorlan::hooks()
{
    static Hooks h;
    return h;
}

void MasterVorlan::install()
{
    TMAIN_Module::setOpener("global", [](Int, Int) { ShowMe(); });
}

void MasterVorlan::ShowMe()
{
    const bool fresh = !exists();
    MasterVorlan& w = instance();
    if (fresh && !w.Event_Open()) {
        w.forgetInstance();
        w.deleteLater();
        return;
    }
    w.show();
    w.raise();
    w.activateWindow();
    // The opener's call activates the window. The window system reports no activation for a
    // window that is active already, so the call stands for it, and the activation the show may
    // still bring is not a second one.
    w.Event_Activate();
    w.leftActive_ = false;
}

MasterVorlan::MasterVorlan() : QWidget(nullptr)
{
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint |
                   Qt::CustomizeWindowHint);
    setAttribute(Qt::WA_DeleteOnClose);
    showOrigin();
    setFixedSize(kWidth, kHeight);
    setFocusPolicy(Qt::StrongFocus);
    attachWindow(this, {.openCount = &D::MasterTab_Win});

    auto page = [this](MasterPage::Kind kind, int left) {
        auto* p = new MasterPage(kind, this);
        p->move(left, 2);
        p->PopCombo = [this](MasterPage& pg, Int n) { PopCombo(pg, n); };
        return p;
    };
    CMN_MST_main1 = page(MasterPage::Kind::Main1, 4);
    CMN_MST_main2 = page(MasterPage::Kind::Main2, 255);
    CMN_MST_main3 = page(MasterPage::Kind::Midi, 500);
    CMN_MST_audio = page(MasterPage::Kind::Audio, 766);

    Status = new QLabel(this);
    Status->setGeometry(255, 470, 655, 60);
    Status->setWordWrap(true);
    Status->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Status->setStyleSheet(QStringLiteral("color: #C8CDD2; font-size: 12px;"));

    ExitC = new Button_Class(this);
    ExitC->Caption = "OK";
    ExitC->FontSize = 11;
    ExitC->TextColor = QColor(0xEF, 0xEF, 0xEF);
    ExitC->setGeometry(922, 487, 52, 18);
    // Its scheme gives it its look, its text colour and its height when it opens.
    ExitC->OpenMe = [this] {
        const Global_Module::ButtonScheme s = Global_Module::Set_But_RGB(5);
        ExitC->Style = s.style;
        ExitC->TextColor = QColor::fromRgb(s.textColor);
        ExitC->resize(ExitC->width(), static_cast<int>(s.height));
    };
    ExitC->Click = [this] { close(); };

    ComboCNTR = new controls::Cntrol_POP_class(this);
    ComboCNTR->setGeometry(552, -54, 89, 312);
    ComboCNTR->hide();

    // Development controls: parked above or left of the window, or hidden, and out of the focus
    // chain, so that no user reaches them.
    ExitC1 = new Button_Class(this);
    ExitC1->Caption = "Write";
    ExitC1->FontSize = 11;
    ExitC1->TextColor = QColor(0xFF, 0xFF, 0x00);
    ExitC1->setToolTip(QStringLiteral("Save Master Table"));
    ExitC1->setGeometry(339, -55, 52, 18);
    ExitC1->Click = [] {}; // writes nothing
    auto devButton = [this](const char* caption, QRect at) {
        auto* b = new QPushButton(QString::fromLatin1(caption), this);
        b->setGeometry(at);
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    BevelButton1 = devButton("Seg 3 (Volp)", {227, -55, 100, 22});
    BevelButton2 = devButton("Seg 0 (MIDI)", {-205, -58, 100, 22});
    BevelButton3 = devButton("Seg 2 (EDIT)", {-93, -58, 100, 22});
    ShowDeb = devButton("Show", {630, 487, 80, 22});
    ShowDeb->hide();
    // The volume/pan reply is stored and does not reach this window; the MIDI and EDIT requests go on
    // through the chain like the window's own.
    connect(BevelButton1, &QPushButton::clicked, this, [] { DumpReq_Module::ASK_MASTER_VOLP(); });
    connect(BevelButton2, &QPushButton::clicked, this, [this] { request(kMidiPart); });
    connect(BevelButton3, &QPushButton::clicked, this, [this] { request(kEditPart); });
    connect(ShowDeb, &QPushButton::clicked, this, [] {
        DebMst& d = DebMst::instance();
        d.show();
        d.raise();
        d.activateWindow();
    });

    TimerR = new QTimer(this);
    TimerR->setSingleShot(true);
    TimerR->setInterval(500);
    connect(TimerR, &QTimer::timeout, this, [this] { TimerR_Action(); });

    timeout_ = new QTimer(this);
    timeout_->setSingleShot(true);
    timeout_->setInterval(kSectionTimeoutMs);
    connect(timeout_, &QTimer::timeout, this, [this] { timedOut(); });

    New_MasterModule::settingsWindowHooks().setValue = [](Int group, Int p) {
        ifOpen([&](MasterVorlan& w) {
            if (MasterPage* pg = w.pageOfGroup(group))
                pg->Par_SetValue(p);
        });
    };
    ReceiveHooks::masterSectionStored = [](int part) {
        ifOpen([part](MasterVorlan& w) {
            switch (part) {
            case kMidiPart: w.Display_MIDI(); break;
            case kEditPart: w.Display_EDIT(); break;
            case kMessagesPart: w.Display_MESS(); break;
            case kFXPart: w.Display_FX(); break;
            default: w.sectionStored(part); break;
            }
        });
    };
}

MasterVorlan::~MasterVorlan()
{
    New_MasterModule::settingsWindowHooks().setValue = nullptr;
    ReceiveHooks::masterSectionStored = nullptr;
}

bool MasterVorlan::Event_Open()
{
    // The editor leaves multi or song mode first; with unsaved multi edits the user is asked,
    // and a user who keeps them keeps the multi editor: the window does not open.
    if (hooks().toProgramMode && !hooks().toProgramMode()) {
        controls::logLine("global settings: not opened, the editor stays in multi mode");
        return false;
    }
    sendMode(3);
    opened_ = true;
    return true;
}

MasterPage* MasterVorlan::pageOfGroup(Int group) const
{
    switch (group) {
    case descriptors::kGroupMain1: return CMN_MST_main1;
    case descriptors::kGroupMain2: return CMN_MST_main2;
    case descriptors::kGroupMidi: return CMN_MST_main3;
    case descriptors::kGroupAudio: return CMN_MST_audio;
    default: return nullptr;
    }
}

void MasterVorlan::setStatus(const std::string& text) { Status->setText(QString::fromStdString(text)); }

bool MasterVorlan::loading() const { return waitingFor_ >= 0; }

void MasterVorlan::showOrigin()
{
    const std::string line = D::MtnMASTER
                                 ? D::MtnMASTER->originOf({kMidiPart, kEditPart, kMessagesPart, kFXPart})
                                       .line("the global settings", true)
                                 : std::string();
    setWindowTitle(QString::fromStdString(line.empty() ? std::string("Global Settings") : "Global Settings - " + line));
}

void MasterVorlan::startLoading()
{
    // The next message sends its whole address.
    NRPN_Module::NRPN_1 = 0;
    request(kMidiPart);
}

void MasterVorlan::request(int part, bool askedElsewhere)
{
    // Off line no section would come: said at once, and the pages show what the editor holds.
    if (InstrumentPresence::offLine()) {
        waitingFor_ = -1;
        timeout_->stop();
        setStatus(InstrumentPresence::heldValuesText("the pages show the global settings the editor holds"));
        DisplayMaster();
        return;
    }
    waitingFor_ = part;
    setStatus(std::string("Loading the global settings from the instrument: ") + sectionName(part) + " section...");
    bool sent = askedElsewhere;
    if (!askedElsewhere)
        switch (part) {
        case kMidiPart: sent = DumpReq_Module::ASK_MASTER_MIDI(); break;
        case kEditPart: sent = DumpReq_Module::ASK_MASTER_EDIT(); break;
        case kMessagesPart: sent = DumpReq_Module::ASK_MASTER_MESS(); break;
        case kFXPart: sent = DumpReq_Module::ASK_MASTER_FX(); break;
        default: break;
        }
    if (!sent) {
        waitingFor_ = -1;
        timeout_->stop();
        setStatus(std::string("The request for the ") + sectionName(part) +
                  " section could not be sent: the pages show the values the editor holds.");
        return;
    }
    // Until it comes the section is not known to be the instrument's.
    if (D::MtnMASTER && !askedElsewhere)
        D::MtnMASTER->SectionOrigin[std::size_t(part)].readBegun(1);
    timeout_->start();
}

void MasterVorlan::Display_MIDI() { sectionStored(kMidiPart); }
void MasterVorlan::Display_EDIT() { sectionStored(kEditPart); }
void MasterVorlan::Display_MESS() { sectionStored(kMessagesPart); }
void MasterVorlan::Display_FX() { sectionStored(kFXPart); }

void MasterVorlan::TimerR_Action() { request(kMidiPart); }

void MasterVorlan::Event_Activate()
{
    if (NoDump)
        NoDump = false;
    else
        startLoading();
    setFocus(Qt::ActiveWindowFocusReason);
    NRPN_Module::NRPN_1 = 0;
    controls::setCur_Form(this);
}

void MasterVorlan::sectionStored(int part)
{
    // The section the chain waits for takes it one step on. With no load under way, a section
    // asked for by another part of the editor takes the chain on from its own step. Any other
    // section that arrives during a load is shown at once and asks for nothing: a second chain
    // beside the load would ask for every later section twice and draw the pages twice.
    if (waitingFor_ < 0 && (part == kMidiPart || part == kEditPart || part == kMessagesPart || part == kFXPart))
        waitingFor_ = part;
    if (part != waitingFor_) {
        DisplayMaster();
        return;
    }
    switch (part) {
    // The start-up (the instrument asked who it is) asks for the EDIT section itself right after
    // the MIDI one: the chain waits for that one instead of asking a second time.
    case kMidiPart: request(kEditPart, MIDI_Module::ON_START_Sequence == 202); break;
    case kEditPart: request(kMessagesPart); break;
    case kMessagesPart: request(kFXPart); break;
    case kFXPart:
        timeout_->stop();
        waitingFor_ = -1;
        DisplayMaster();
        setStatus("");
        break;
    default: break;
    }
}

void MasterVorlan::timedOut()
{
    const int part = waitingFor_;
    waitingFor_ = -1;
    if (part < 0)
        return;
    setStatus(std::string("The instrument did not answer: the ") + sectionName(part) +
              " section of the global settings did not come. The pages show the values the editor holds.");
    controls::logLine(std::string("global settings: no answer for the ") + sectionName(part) + " section");
    // What did come is shown.
    DisplayMaster();
}

void MasterVorlan::DisplayMaster()
{
    showOrigin();
    for (MasterPage* p : {CMN_MST_main1, CMN_MST_main2, CMN_MST_main3, CMN_MST_audio})
        p->reDrawAll();
}

void MasterVorlan::PopCombo(MasterPage& page, Int p)
{
    QvrVirPRGCont* c = New_MasterModule::MSTPAR(p);
    if (!c)
        throw platform::NilObjectException("master control " + std::to_string(p));
    const auto at = page.kind() == MasterPage::Kind::Audio
                        ? controls::Cntrol_POP_class::audioPagePlacement(page.x(), page.y(), *c)
                        : controls::Cntrol_POP_class::mainPagePlacement(page.x(), page.y(), *c);
    ComboCNTR->Show_QvrVir(c, 0, 0, 0, at.left, at.top, at.width);
}

void MasterVorlan::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(0x19, 0x1A, 0x1C));
}

bool MasterVorlan::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate) {
        // Coming back to the window (a selector opened from a page closed, another window was
        // used) loads the settings again, from the MIDI section on, also over a load under way
        // (the sections of that load that still come are shown and ask for nothing). The first
        // activation after an opener's call is the one the call stood for.
        if (leftActive_) {
            Event_Activate();
        } else {
            setFocus(Qt::ActiveWindowFocusReason);
            NRPN_Module::NRPN_1 = 0;
            controls::setCur_Form(this);
        }
        leftActive_ = false;
    } else if (e->type() == QEvent::WindowDeactivate) {
        leftActive_ = true;
    }
    return QWidget::event(e);
}

void MasterVorlan::keyPressEvent(QKeyEvent* e)
{
    if (WindowKeyEvent::asksClose(e)) {
        close();
        return;
    }
    if (!WindowKeyEvent::handle(this, 0, 0, e))
        QWidget::keyPressEvent(e);
}

void MasterVorlan::closeEvent(QCloseEvent* e)
{
    timeout_->stop();
    waitingFor_ = -1;
    forgetInstance();
    if (opened_) {
        opened_ = false;
        // The instrument leaves its global mode for program mode. In multi mode (chosen in the
        // main window while this window stayed open, so the instrument plays the multi already)
        // the mode goes only with the answer to the question below: told program mode first, the
        // instrument would drop the multi's edits that a user who stays in multi mode keeps.
        if (Win_Manage_Module::Mtn_Mode != 1)
            sendMode(1);
        // Back to program mode; a user who keeps unsaved multi edits stays in multi mode, and the
        // instrument is told the mode the editor is in.
        if (hooks().toProgramMode && !hooks().toProgramMode())
            Master_Module::COM_Mode(Win_Manage_Module::Mtn_Mode);
        if (hooks().mainWindowRepaint)
            hooks().mainWindowRepaint();
    }
    QWidget::closeEvent(e);
}
