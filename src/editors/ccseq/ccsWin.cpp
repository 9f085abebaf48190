/*
 * Shows and edits the CC sequencer held in the edit buffer of the current channel. The buffer is
 * the one source of truth: lane widgets pull their steps from it through callbacks, edits are
 * written back to it, and Display_CCS or Display_Param redraw from it when the model or an
 * incoming dump reports a change. Those reports arrive through view registrations and one window
 * hook, set up in the constructor and dropped when the window goes. Undo is spread over the lanes
 * and put in order by a stamp the window hands out.
 */
#include "editors/ccseq/ccsWin.h"
#include "midi/InstrumentPresence.h"
#include "editors/shell/WindowKeyEvent.h"

#include "controls/Button_Class.h"
#include "controls/CCSeqWidgets.h"
#include "controls/ColourScheme.h"
#include "controls/LCDClass.h"
#include "controls/QvrVirCCSCont.h"
#include "controls/SchemeButton.h"
#include "controls/SeqCC_Group.h"
#include "editors/ccseq/CCSLib.h"
#include "editors/ccseq/CCSSelect.h"
#include "editors/shell/Win_Manage_Windows.h"
#include "editors/write/WritePresets.h"
#include "midi/DumpReq_Module.h"
#include "midi/IncomingViews.h"
#include "model/CCS_Class.h"
#include "model/CCS_Module.h"
#include "model/Declaration_Module.h"
#include "model/ProgramSelection.h"
#include "model/StoredObjectViews.h"
#include "model/ViewHub.h"
#include "model/Win_Manage_Module.h"

#include <QCloseEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QTimer>

namespace D = Declaration_Module;
using Int = ccsWin::Int;

namespace {

// Looked up afresh at each call, so a callback that outlives a channel switch works on the new
// channel's buffer. The result can be null, and callers test it before use.
CCS_Class* currentData() { return QvrVirCCSCont::dataOf(D::CUR_CHANNEL); }

// A sequencer's settings and steps, without the 4-byte slot ahead of them (the preset number).
platform::ByteBuffer settingsAndSteps(const CCS_Class& data)
{
    // The length follows the step count, so bytes beyond the steps in use take no part in a
    // comparison. A buffer shorter than its own block yields an empty result instead of a partial
    // one.
    const auto size = std::size_t(CCS_Class::blockSize(data.get_StepNo()));
    return data.Data.size() >= size ? data.Data.mid(4, size - 4) : platform::ByteBuffer();
}

constexpr std::array<int, 4> kLaneTops{44, 214, 384, 554};
constexpr std::array<int, 4> kGroupTops{43, 214, 384, 554};
constexpr std::array<QPoint, 4> kIndicators{QPoint(726, 64), QPoint(726, 235), QPoint(720, 405), QPoint(720, 566)};

} // namespace

// Each registration holds a pointer to the views struct declared ahead of it. Members are
// destroyed in reverse order, so a registration goes before the views it points to; keep that
// order when adding one.
struct ccsWin::Registrations {
    StoredObjectViews::Views stored;
    IncomingViews::Views incoming;
    std::unique_ptr<ViewRegistration<StoredObjectViews::Views>> storedReg;
    std::unique_ptr<ViewRegistration<IncomingViews::Views>> incomingReg;
    ProgramSelection::Views selection;
    std::unique_ptr<ViewRegistration<ProgramSelection::Views>> selectionReg;
};

// The window is filled and shown by ShowMe before it is raised, and calling this again on an open
// window switches it to the given domain.
void ccsWin::open(Int domain)
{
    ccsWin& w = instance();
    w.ShowMe(domain);
    w.raise();
    w.activateWindow();
}

ccsWin::ccsWin() : QWidget(nullptr, Qt::Window)
{
    // Closing destroys the window, child widgets and undo histories included, so closeEvent has to
    // give up the single instance as well.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Untitled"));
    setWindowFlag(Qt::WindowMinMaxButtonsHint, true);
    // Narrow, the lanes keep one step at least; the buttons, the length bar and the step
    // scroller keep their places in the top strip, past the right edge if need be.
    setMinimumSize(kMinWidth, kMinHeight);
    setMaximumSize(32000, 32000);
    resize(kWidth, kHeight);
    setFocusPolicy(Qt::StrongFocus);
    attachWindow(this, {.openFlag = &CCS_Module::ccsWin_ON, .closesOnModeChange = true, .modeCloseOrder = 33});

    for (Int i = 0; i < 4; ++i) {
        auto* l = new SeqCC_Class(this, i);
        l->setGeometry(276, kLaneTops[size_t(i)], 432, SeqCC_Class::kHeight);
        l->get_MemValues = [this, i](platform::ByteBuffer& steps) { SeqCC_get_MemValues(i, steps); };
        l->set_Seq_Scroller = [this, i](Int last, Int max) { SeqCC_set_Seq_Scroller(i, last, max); };
        // The channel and its buffer are read when the step changes, not when the lane is built. A
        // skipped step is kSkip inside the lane but has to be passed on as -1.
        l->StepChanged = [i](Int step, Int value) {
            if (CCS_Class* data = currentData())
                data->Set_CCS_Sequencer(D::CUR_CHANNEL, i, step, value == CCS_Class::kSkip ? -1 : value, true);
        };
        // These two bracket an edit: the snapshot must be taken before the first step changes, or
        // undo_Add would have nothing earlier to compare with.
        l->EditStarting = [this] { undo_CC(); };
        l->EditDone = [this] { undo_CC_Add(); };
        lanes_[size_t(i)] = l;
    }
    length_ = new SQ_ScrollClass(this);
    length_->Orient = 1;
    // The bar holds the index of the last step, not the count: 0 to 63 stands for 1 to 64 steps,
    // so a value of 15 is captioned "16".
    length_->Max = 63;
    length_->LargeChange = 2;
    length_->setGeometry(634, 24, 96, 18);
    length_->GetCaption = [this] { return std::to_string(length_->Value + 1); };
    // The lanes are laid out for the new length first, then the value goes to the control of
    // parameter 27 for the current channel and layer. That control may be missing, in which case
    // just the display changes.
    length_->Changed = [this] {
        const Int v = length_->Value;
        set_CC_SeqLength(v);
        if (QvrVirCCSCont* c = CCSControls::QVR_CCS(27))
            c->PutValue(D::CUR_CHANNEL, D::CUR_LAYER, v);
    };
    for (Int i = 0; i < 4; ++i) {
        auto* g = new SeqCC_Group(this, i);
        g->move(0, kGroupTops[size_t(i)]);
        groups_[size_t(i)] = g;
    }
    // The fifth panel holds the settings shared by the four lanes; Display_Param addresses it as
    // lane 4.
    groups_[4] = new SeqCC_Group(this, 4);
    groups_[4]->move(0, 0);

    lcd_ = new LCDClass(groups_[4]);
    lcd_->setGeometry(14, 11, 170, 20);
    lcd_->style = 0;
    lcd_->Add_Label(0, 0, 170, 20, false, 13, true, QColor(0xFF, 0xFF, 0xFF));
    lcd_->SetCaption(0, "Edited CC Seq", 0, 0);
    lcd_->Click = [this](Int) { ccsLCD_Click(); };

    scroller_ = new StepScroll_Class(this);
    scroller_->setGeometry(276, 724, 323, 18);
    scroller_->Scroll_SetLeft = [this](Int first) { StepSc_Scroll_SetLeft(first); };
    for (Int i = 0; i < 4; ++i) {
        auto* ind = new ccIndClass(this);
        ind->setGeometry(QRect(kIndicators[size_t(i)], QSize(4, 128)));
        indicators_[size_t(i)] = ind;
        auto* t = new QTimer(this);
        // Single shot, and started again by each matching controller message, so a meter drops to
        // zero 800 ms after the last message and not in the middle of a stream.
        t->setSingleShot(true);
        t->setInterval(800);
        connect(t, &QTimer::timeout, this, [this, i] { TMindic_Action(i); });
        timers_[size_t(i)] = t;
    }
    const QColor face(35, 35, 35);
    write_ = controls::schemeButton(this, "Write", QRect(634, 2, 60, 20), face, 10, 3);
    copy_ = controls::schemeButton(this, "Copy From", QRect(694, 2, 74, 20), face, 10, 3);
    copy_->setToolTip(QStringLiteral("Copy CC seq from other Programs"));
    receive_ = controls::schemeButton(this, "Receive", QRect(768, 2, 60, 20), face, 10, 3);
    receive_->setToolTip(QStringLiteral("Receive current CC Seq settings"));
    write_->Click = [this] { ButWRITE_Click(); };
    copy_->Click = [this] { ButCOPY_Click(); };
    receive_->Click = [this] { ButRQ_Click(); };

    for (SeqCC_Class* l : lanes_) {
        l->ResizeMe(width());
        l->InitializeCCS();
    }

    registrations_ = std::make_unique<Registrations>();
    registrations_->stored.ccsPresetCaption = [this](const std::string& name) {
        const CCS_Class* data = currentData();
        // The name is kept together with a copy of the block it belongs to, which lets Display_CCS
        // tell later whether the name still fits. Without data both are cleared, though the
        // caption is still shown.
        namedAs_ = data ? name : std::string();
        namedBlock_ = data ? settingsAndSteps(*data) : platform::ByteBuffer();
        setPresetName(name);
    };
    registrations_->stored.ccsDisplay = [this] { Display_CCS(); };
    registrations_->incoming.ccsFireIndicator = [this](Int c, Int v) { Fire_Indicator(c, v); };
    registrations_->storedReg = std::make_unique<ViewRegistration<StoredObjectViews::Views>>(&registrations_->stored);
    registrations_->incomingReg =
        std::make_unique<ViewRegistration<IncomingViews::Views>>(&registrations_->incoming);
    CCS_Module::windowHooks().displayParam = [this](Int p, Int lane) { Display_Param(p, lane); };
    // The window shows the current channel's (zone's) sequencer: a switch of channel or zone
    // shows the new one's from its buffer at once and asks the instrument for it, as an
    // activation does (it kept the old channel's steps and settings on screen until then, and a
    // drag there edited the new channel's buffer from them).
    registrations_->selection.programShown = [this](Int channel, Int) {
        if (channel != D::CUR_CHANNEL || !isVisible())
            return;
        // Compared before shownChannel_ is overwritten. A program change on the same channel just
        // redraws from the buffer; a move from channel 2 to 3 also asks the instrument, and in the
        // zone domain the title becomes "Zone 4".
        const bool moved = channel != shownChannel_;
        shownChannel_ = channel;
        if (DomainType == kZone)
            setWindowTitle(QString("Zone %1 MIDI CC Step Sequencer").arg(channel + 1));
        Display_CCS();
        if (moved)
            Event_Activate();
    };
    registrations_->selectionReg =
        std::make_unique<ViewRegistration<ProgramSelection::Views>>(&registrations_->selection);
}

// The hook captured this window, so it must be cleared before the object is gone or the next
// parameter display would call into freed memory. The registrations end by themselves with their
// owner.
ccsWin::~ccsWin() { CCS_Module::windowHooks().displayParam = nullptr; }

void ccsWin::SetCCseq(Int, const platform::ByteBuffer&, const std::string&) {}

// With no data for the channel the lane's byte buffer is left as it was passed in.
void ccsWin::SeqCC_get_MemValues(Int lane, platform::ByteBuffer& steps)
{
    if (CCS_Class* data = currentData())
        data->get_ccSequencer(lane, steps);
}

// The lane number is ignored because the four lanes share one scroller and one sequence length.
void ccsWin::SeqCC_set_Seq_Scroller(Int, Int last, Int max) { scroller_->setSeq_Length(last, max); }

void ccsWin::StepSc_Scroll_SetLeft(Int first)
{
    for (SeqCC_Class* l : lanes_)
        l->ScrollSetLeft(first);
}

void ccsWin::TMindic_Action(Int timer) { indicators_[static_cast<std::size_t>(timer)]->setValue(0); }

void ccsWin::ShowMe(Int domain)
{
    DomainType = domain;
    // Recorded here so that a later programShown for this same channel does not count as a switch
    // and send another request.
    shownChannel_ = D::CUR_CHANNEL;
    if (domain == kProgram)
        setWindowTitle(QStringLiteral("Program MIDI CC Step Sequencer"));
    else if (domain == kZone)
        setWindowTitle(QString("Zone %1 MIDI CC Step Sequencer").arg(D::CUR_CHANNEL + 1));
    ResizeMe();
    // What the edit buffer holds shows at once (a window opened again after an edit shows the
    // edit); the instrument's answer to the activation's request follows. Waiting for the answer
    // alone, a window opened off line (no answer comes) would show empty lanes, not the
    // sequencer the edit buffer holds and the musician edits.
    Display_CCS();
    show();
}

// The lanes are resized first, since the length bar, meters and scroller all take their positions
// from the lanes' new right and bottom edges.
void ccsWin::ResizeMe()
{
    for (SeqCC_Class* l : lanes_)
        l->ResizeMe(width());
    SeqCC_Class* last = lanes_[3];
    // The length bar is stretched to end flush with the lanes: lanes ending at 708 with the bar at
    // 634 give 74. At 20 pixels or less the bar keeps its former width.
    const Int L = last->x() + last->width() - length_->x();
    if (L > 20)
        length_->setBounds(length_->x(), length_->y(), L, length_->height());
    const int X = lanes_[0]->x() + lanes_[0]->width() + 4;
    for (ccIndClass* ind : indicators_)
        ind->move(X, ind->y());
    if (last->y() + last->height() + 12 < height()) {
        scroller_->setGeometry(last->x(), last->y() + last->height() + 2, last->width(), scroller_->height());
    } else {
        // With no room under the lanes, the scroller moves up beside Receive and ends where the
        // length bar ends. Receive ends at 828, so left is 830; a 300 pixel bar from 634 gives W =
        // 104, while a bar of 236 or less falls back to a width of 100.
        const int left = receive_->x() + receive_->width() + 2;
        const int W = length_->x() + length_->width() - left;
        scroller_->setGeometry(left, receive_->y() + 2, W > 40 ? W : 100, scroller_->height());
    }
    // The lanes' view follows their new width.
    lanes_[0]->setSeq_Scroller();
}

// The request follows the editor's mode, whereas ButRQ_Click follows the window's own domain. Any
// mode other than 0 or 1 asks for nothing.
void ccsWin::Event_Activate()
{
    if (Win_Manage_Module::Mtn_Mode == 0)
        DumpReq_Module::ASK_PROGRAM_CCS(0, D::CUR_CHANNEL);
    else if (Win_Manage_Module::Mtn_Mode == 1)
        DumpReq_Module::ASK_SETUP_CCS(0, D::CUR_CHANNEL);
}

void ccsWin::ButRQ_Click()
{
    // Off line the request would go nowhere and the window would go on showing what it showed,
    // as though it had been received: the musician is told so in one line instead.
    if (InstrumentPresence::refuseOffLine("receiving the CC sequencer"))
        return;
    if (DomainType == kProgram)
        DumpReq_Module::ASK_PROGRAM_CCS(0, D::CUR_CHANNEL);
    else if (DomainType == kZone)
        DumpReq_Module::ASK_SETUP_CCS(0, D::CUR_CHANNEL);
}

void ccsWin::ButWRITE_Click()
{
    const std::string name = lcd_->Caption[0];
    WriteCCS::instance().ShowWrite(WriteCCS::kCCSPreset, name);
}

// The selector is closed before the library opens, and ccsLCD_Click does the reverse, so the two
// choosers are not left open side by side.
void ccsWin::ButCOPY_Click()
{
    if (CCS_Module::CCSSelect_win)
        CCSSelect::ifOpen([](CCSSelect& s) { s.close(); });
    CCSLib::instance().showLib();
}

void ccsWin::ccsLCD_Click()
{
    if (CCS_Module::CCSLib_on)
        CCSLib::ifOpen([](CCSLib& l) { l.close(); });
    CCSSelect::instance().ShowCCSSelect(55, CCSControls::QVR_CCS(0));
}

void ccsWin::setPresetName(const std::string& name)
{
    lcd_->SetCaption(0, name, 0, 0);
    lcd_->reDraw(false);
}

// Redraws everything from the buffer. With no data it returns before touching a widget, so the
// previous picture stays.
void ccsWin::Display_CCS()
{
    CCS_Class* data = currentData();
    if (!data)
        return;
    for (SeqCC_Group* g : groups_)
        g->repaintAll();
    // The given name survives as long as the settings and steps match byte for byte. The preset
    // number is outside the comparison, so a change of number alone keeps the name, while one
    // altered step brings back the name stored in the data.
    const bool named = !namedAs_.empty() && settingsAndSteps(*data) == namedBlock_;
    setPresetName(named ? namedAs_ : data->get_Name());
    for (Int i = 0; i < 4; ++i)
        set_CC_Mode(i);
    set_CC_sync();
    length_->SetPosition(data->get_StepNo() - 1, false);
    for (SeqCC_Class* l : lanes_)
        l->setMemValues();
    set_CC_indicators();
    // Comes after the lanes have reloaded, because the scroller's range is taken from a lane's
    // state. One lane is enough, as they share length and width.
    lanes_[0]->setSeq_Scroller();
}

// Lanes 0 to 3 refresh their own panel and 4 the shared one; for any other lane number just the
// controller assignment of parameter 59 has an effect.
void ccsWin::Display_Param(Int param, Int lane)
{
    // Fire_Indicator matches against the cached indCC, so a changed controller assignment must be
    // copied there or the meters would go on following the old controller.
    if (param == 59)
        set_CC_indicators();
    if (lane >= 0 && lane <= 3) {
        groups_[size_t(lane)]->Par_SetValbyOffs(param);
        if (param == 63)
            set_CC_Mode(lane);
    } else if (lane == 4) {
        groups_[4]->Par_SetValbyOffs(param);
        if (param == 35)
            set_CC_sync();
        // A new step count has laid the lanes out anew: the bar and the lanes show the buffer's.
        if (param == 27) {
            if (CCS_Class* data = currentData())
                length_->SetPosition(data->get_StepNo() - 1, false);
            for (SeqCC_Class* l : lanes_)
                l->setMemValues();
            lanes_[0]->setSeq_Scroller();
        }
    }
}

void ccsWin::set_CC_Mode(Int lane)
{
    CCS_Class* data = currentData();
    if (!data || lane < 0 || lane > 3)
        return;
    // A lane's steps are shown in mode 0 alone. The area is repainted afterwards so that the
    // background covers what a hidden lane leaves behind.
    lanes_[size_t(lane)]->setVisible(data->get_c_Mode(lane) == 0);
    update(lanes_[size_t(lane)]->geometry());
    bool any = false;
    // Tests isHidden and not isVisible: ShowMe gets here before the window is shown, when
    // isVisible is false for every child and the scroller would be wrongly hidden.
    for (SeqCC_Class* l : lanes_)
        any = any || !l->isHidden();
    scroller_->setVisible(any);
}

void ccsWin::set_CC_sync()
{
    if (CCS_Class* data = currentData())
        groups_[4]->Par_SetVisibleF(23, data->get_Sync() < 3);
}

void ccsWin::set_CC_indicators()
{
    CCS_Class* data = currentData();
    for (Int i = 0; i < 4; ++i)
        indCC[size_t(i)] = data ? data->get_c_MIDICC(i) : 0;
}

void ccsWin::set_CC_SeqLength(Int last)
{
    length_->SetPosition(last, false);
    for (SeqCC_Class* l : lanes_)
        l->setSeq_Length(last);
}

// The snapshot covers all four lanes; which of them the edit really changed is found out
// afterwards in undo_CC_Add.
void ccsWin::undo_CC()
{
    for (SeqCC_Class* l : lanes_)
        l->undo_Pre();
}

void ccsWin::undo_CC_Add()
{
    // One stamp is shared by all lanes for the same edit. It also advances when nothing was
    // recorded; the gaps do no harm because stamps are only compared for order.
    ++undoStamp_;
    bool recorded = false;
    // undo_Add has to stand left of the ||. The other way round, the first lane that recorded a
    // change would short-circuit the call for the lanes after it, and their changes would be
    // missing from the history.
    for (SeqCC_Class* l : lanes_)
        recorded = l->undo_Add(undoStamp_) || recorded;
    // A new edit forgets what was undone, in every lane.
    if (recorded)
        for (SeqCC_Class* l : lanes_)
            l->undo_ForgetRedo();
}

// Picks the lane with the highest stamp; a negative stamp means the lane has nothing to undo. With
// lane 0 at 5 and lane 2 at 7, lane 2 steps back first. Equal stamps go to the lower lane, one
// lane per call.
void ccsWin::undo_CC_Apply()
{
    SeqCC_Class* newest = nullptr;
    for (SeqCC_Class* l : lanes_)
        if (l->undoStamp() >= 0 && (!newest || l->undoStamp() > newest->undoStamp()))
            newest = l;
    if (newest)
        newest->undo_Apply();
}

void ccsWin::undo_CC_Redo()
{
    // Undone last is the oldest of the lanes' newest undone edits.
    SeqCC_Class* next = nullptr;
    // After edits 7 and then 5 were undone, the redo stamps are 7 and 5, and the smaller one, 5,
    // is put back first.
    for (SeqCC_Class* l : lanes_)
        if (l->redoStamp() >= 0 && (!next || l->redoStamp() < next->redoStamp()))
            next = l;
    if (next)
        next->undo_Redo();
}

// The loop does not stop at the first match, since several lanes may be assigned the same
// controller and each has its own meter and timer.
void ccsWin::Fire_Indicator(Int controller, Int value)
{
    for (Int i = 0; i < 4; ++i) {
        if (indCC[size_t(i)] != controller)
            continue;
        indicators_[size_t(i)]->setValue(value);
        timers_[size_t(i)]->start();
    }
}

void ccsWin::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(0x1B, 0x1B, 0x1B));
}

void ccsWin::keyPressEvent(QKeyEvent* e)
{
    if (e->matches(QKeySequence::Undo)) {
        undo_CC_Apply();
        return;
    }
    // Qt's standard redo key differs between platforms, so Ctrl+Y is accepted explicitly. The
    // keypad flag is masked out, but further modifiers such as Shift make the test fail.
    if (e->matches(QKeySequence::Redo) ||
        (e->key() == Qt::Key_Y && (e->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier)) {
        undo_CC_Redo();
        return;
    }
    WindowKeyEvent::handle(this, D::CUR_CHANNEL, D::CUR_LAYER, e);
}

void ccsWin::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    // The event is sent on losing activation too; the isActiveWindow test limits the focus change
    // and the request to gaining it.
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) {
        setFocus();
        Event_Activate();
    }
}

void ccsWin::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    ResizeMe();
}

void ccsWin::closeEvent(QCloseEvent* e)
{
    CCS_Module::ccsWin_ON = false;
    if (CCS_Module::CCSLib_on)
        CCSLib::ifOpen([](CCSLib& l) { l.close(); });
    if (CCS_Module::CCSSelect_win)
        CCSSelect::ifOpen([](CCSSelect& s) { s.close(); });
    // The instance is released before the base class handles the close, so a later open builds a
    // new window and does not reach the one about to be deleted.
    forgetInstance();
    QWidget::closeEvent(e);
}
