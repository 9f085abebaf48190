#include "editors/arp/ArpEdit.h"
#include "platform/EventLoop.h"
#include "midi/InstrumentPresence.h"

#include "controls/Button_Class.h"
#include "controls/CanvasSupport.h"
#include "controls/ColourScheme.h"
#include "controls/ControlDomains.h"
#include "controls/ControlLog.h"
#include "controls/LCDClass.h"
#include "controls/PopupMenu.h"
#include "controls/QvrVirPRGCont.h"
#include "controls/SchemeButton.h"
#include "controls/SeqClass.h"
#include "controls/ZoneKeyClass.h"
#include "editors/arp/ArpLib.h"
#include "editors/arp/ArpPanel.h"
#include "editors/program/PrgCOMM.h"
#include "editors/select/ArpSelect.h"
#include "editors/select/PatternSelectors.h"
#include "editors/setup/NoteCatch.h"
#include "editors/shell/WindowKeyEvent.h"
#include "midi/DumpReq_Module.h"
#include "midi/NRPN_Module.h"
#include "model/ArpBlock.h"
#include "model/Arp_Module.h"
#include "model/Declaration_Module.h"
#include "model/MtnClass.h"
#include "model/MtnProgClass.h"
#include "model/MultiClass.h"
#include "model/Program_Banks_Module.h"
#include "model/Win_Manage_Module.h"
#include "platform/Exceptions.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

#include <typeinfo>

namespace D = Declaration_Module;

Arp_Module::Int Arp_Module::PopMenuArpPar(Int code, Int first, Int last, Int x, Int y)
{
    MenuTree::Node root = MenuTree::Node::submenu("");
    // Long menus (384 items for "Beats") keep windows repainting and timers running as they are
    // made.
    platform::LoopTurns turns(nullptr);
    for (Int v = first; v <= last; ++v) {
        std::string text = Let_Arp_Label(code, v);
        if (text.empty())
            continue;
        root.add(MenuTree::Node::leaf(std::move(text), v));
        turns.yield();
    }
    const auto chosen = PopupMenu::choose(root, x, y);
    return chosen ? *chosen : 999;
}

namespace {

using Int = ArpEdit::Int;

// The page module of the arpeggiator controls: values from the cache of the control's channel or
// zone, edits through Arp_Module, value menus listing every value with a text. Every caller
// names the channel or zone in the second routing argument.
class ArpDomain : public controls::ParameterDomain {
public:
    static Int targetOf(const QvrVirPRGCont&, Int, Int layer) { return layer; }

    void route(QvrVirPRGCont& c, const controls::RouteCall& call) override
    {
        using controls::Route;
        switch (call.route) {
        case Route::ARP_ValueChanged:
            Arp_Module::ARP_ValueChanged(c.DomainType, targetOf(c, call.channel, call.layer), call.param, call.value);
            return;
        case Route::ARP_ShowMenu: showMenu(c, call); return;
        default: return; // releases and contextual clicks do nothing here
        }
    }

    std::optional<Int> readValue(const QvrVirPRGCont& c, const controls::ValueQuery& q) override
    {
        if (q.source != controls::Source::ARP_VAL || q.index < 1 || q.index > 23)
            return std::nullopt;
        return Arp_Module::values(c.DomainType, targetOf(c, q.channel, q.layer))[static_cast<size_t>(q.index)];
    }

private:
    static void showMenu(QvrVirPRGCont& c, const controls::RouteCall& call)
    {
        if (PatternSelectors::openForArpeggiator(c.xIndex, c.DomainType, call.channel, call.layer))
            return;
        const QPoint at = QCursor::pos() + QPoint(int(call.dx), int(call.dy));
        const Int r = Arp_Module::PopMenuArpPar(c.Param, c.Min, c.Max, at.x(), at.y());
        if (r != 999)
            c.PutValue(call.channel, call.layer, r);
    }
};

void installDomain()
{
    if (!controls::domain(controls::kArpeggiatorGroup))
        controls::setDomain(controls::kArpeggiatorGroup, std::make_shared<ArpDomain>());
}

// The note-catch window's range, for a zone's (S432) or a program's (P432) key zone, only while
// the window is open: a zone's goes to the zone the catch was opened for, a program's to the
// program on the current channel. A window that now shows another zone or channel keeps
// showing that one's own range. A range caught for a zone never goes into a program's
// arpeggiator, nor the reverse (the window may have been opened anew for the other kind).
void catchKeyZone(Int domain, Int zone, Int low, Int high)
{
    ArpEdit::ifOpen([&](ArpEdit& w) {
        if (w.DomainType != domain)
            return;
        const Int target = domain == Arp_Module::kZone ? zone : D::CUR_CHANNEL;
        if (target < 0 || target > 15)
            return;
        ArpPanel* p = w.ArpX();
        QvrVirPRGCont* lowControl = p->control(6);
        QvrVirPRGCont* highControl = p->control(5);
        if (lowControl)
            lowControl->PutValue(target, target, low);
        if (highControl)
            highControl->PutValue(target, target, high);
        if (target == w.target()) {
            p->ParKZ->Set_Zone(low, high);
            return;
        }
        // The controls took the other target's values on the way: they show their own again.
        const auto& shown = Arp_Module::values(domain, w.target());
        for (Int n : {6, 5})
            if (QvrVirPRGCont* c = p->control(n)) {
                c->mValue = shown[static_cast<std::size_t>(n)];
                p->Par_SetValueS(n);
            }
    });
}

MtnProgClass* programOf(Int channel)
{
    if (channel < 0 || channel >= 16)
        return nullptr;
    return Program_Banks_Module::MtnEDIT[static_cast<std::size_t>(channel)].get();
}

// The instrument keeps a beat count and a duration of 1 at least: a block or a zone holding 0 in
// either (a multi made by the editor, an edit buffer filled before the instrument answered)
// holds nothing of the instrument's arpeggiator yet.
template <class Values>
bool holdsInstrumentsValues(const Values& v)
{
    return v[1] >= 1 && v[2] >= 1;
}

} // namespace

// ---- What the edit buffers and the edit multi tell the open window ----

class ArpEdit::Views : public ProgramViews {
public:
    explicit Views(ArpEdit& w) : w_(w) {}
    void arpeggiatorArrange(const platform::ByteBuffer& block) override
    {
        // Only the block of the channel the window shows; another channel's changes nothing.
        if (w_.DomainType == Arp_Module::kProgram && D::CUR_CHANNEL == w_.target())
            w_.Arrange_Arp_Prg(block);
    }

private:
    ArpEdit& w_;
};

class ArpEdit::Zones : public MultiViews {
public:
    explicit Zones(ArpEdit& w) : w_(w) {}
    void arpArrangeMulti(Int zone) override
    {
        if (w_.DomainType == Arp_Module::kZone && zone == w_.target())
            w_.Arrange_Arp_Mlt(zone);
    }

private:
    ArpEdit& w_;
};

void ArpEdit::install()
{
    installDomain();
    PrgCOMM::closesWithMe(PrgCOMM::Dependent::Arpeggiator, [] { ifOpen([](ArpEdit& w) { w.close(); }); });
    NoteCatch::setTarget("P432", [](Int, Int second, Int low, Int high) {
        catchKeyZone(Arp_Module::kProgram, second, low, high);
    });
    NoteCatch::setTarget("S432", [](Int, Int second, Int low, Int high) {
        catchKeyZone(Arp_Module::kZone, second, low, high);
    });
}

void ArpEdit::open(Int domain)
{
    ArpEdit& w = instance();
    w.ShowMe(domain);
    w.raise();
    w.activateWindow();
}

ArpEdit::ArpEdit() : QWidget(nullptr, Qt::Window)
{
    installDomain();
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Arp Settings"));
    setWindowFlag(Qt::WindowMinMaxButtonsHint, true);
    resize(kWidth, kHeight);
    setMinimumSize(64, 64);
    setFocusPolicy(Qt::StrongFocus);
    attachWindow(this, {.openFlag = &D::ArpEdit_ON, .closesOnModeChange = true, .modeCloseOrder = 31});

    panel_ = new ArpPanel(this);
    // The panel reaches across the window, wider than its own form.
    panel_->setGeometry(6, 0, kWidth, 110);
    panel_->copyFrom = [] { ArpLib::open(); };
    panel_->copyClose = [] { ArpLib::ifOpen([](ArpLib& w) { w.close(); }); };
    panel_->ownTitle = [this] { return title(); };

    // Before anything of the arpeggiator came, the panel lays out the values the editor holds,
    // zeros: a whole "Classic" arpeggiator (its state OFF, latch "Keys", key zone C-1 to C-1)
    // the instrument never gave. Without this line those would read as the instrument's settings.
    missing_ = new QLabel(QString::fromLatin1(kMissingText), this);
    missing_->setStyleSheet(QStringLiteral("color: #ff5959; background: transparent;"));
    missing_->setGeometry(12, kHeight - 24, kWidth - 24, 18);
    missing_->hide();

    grid_ = new SeqClass(this);
    grid_->setGeometry(6, kGridTop, 776, 405);
    grid_->hide();
    grid_->drawSteps = [] { return Arp_Module::SeqDrawSteps; };
    grid_->wheelStep = [](int down) { return CanvasSupport::wheelStep(CanvasSupport::kLoneControl, down); };
    grid_->Changed_Note = [this](Int s, Int v) { stepEdited(ArpBlock::Note, s, v); };
    grid_->Changed_Vel = [this](Int s, Int v) { stepEdited(ArpBlock::Velocity, s, v); };
    grid_->Changed_Dur = [this](Int s, Int v) { stepEdited(ArpBlock::Duration, s, v); };
    grid_->Changed_Beat = [this](Int s, Int v) { stepEdited(ArpBlock::Beat, s, v); };

    // The OK button lies outside the visible area, as the window closes by its close box,
    // Escape and Command-W.
    exit_ = controls::schemeButton(this, "OK", QRect(-74, 555, 52, 18), QColor(35, 35, 35), 10, 5);
    exit_->Bold = true;
    exit_->Click = [this] { close(); };

    views_ = std::make_unique<Views>(*this);
    zones_ = std::make_unique<Zones>(*this);
    programViews_ = std::make_unique<ViewRegistration<ProgramViews>>(views_.get());
    multiViews_ = std::make_unique<ViewRegistration<MultiViews>>(zones_.get());
    // The channel or zone the window shows told again (its buffer or zone now holds what
    // another zone held, as after a zone above it was removed): what it holds is shown again.
    selection_.programShown = [this](Int channel, Int) {
        if (channel != D::CUR_CHANNEL)
            return;
        if (target_ != channel)
            followCurrentChannel();
        else if (target_ == channel && !arranging_)
            DomainType == Arp_Module::kZone ? showZoneCopy() : showEditorsCopy();
    };
    selectionReg_ = std::make_unique<ViewRegistration<ProgramSelection::Views>>(&selection_);
    presetViews_.arpPresetCaption = [this](const std::string& name) { panel_->aLCD->SetCaption(0, name, 0, 0); };
    presetReg_ = std::make_unique<ViewRegistration<StoredObjectViews::Views>>(&presetViews_);
    Arp_Module::editorUpdate = [](Int domain, Int target, Int p) {
        ifOpen([&](ArpEdit& w) {
            if (w.DomainType == domain && w.target() == target)
                w.Update_ARP_Par(p);
        });
    };
}

ArpEdit::~ArpEdit() { Arp_Module::editorUpdate = nullptr; }

QvrVirPRGCont* ArpEdit::control(Int p) const { return panel_->control(p); }

void ArpEdit::ShowMe(Int domain)
{
    DomainType = domain == Arp_Module::kZone ? Arp_Module::kZone : Arp_Module::kProgram;
    target_ = D::CUR_CHANNEL;
    panel_->setContext(target_, target_);
    panel_->Initilize(DomainType);
    grid_->InitializeMe(1.0f, true, false, true);
    grid_->InitializePar(DomainType);
    ResizeMe();
    grid_->hide();
    panel_->resize(panel_->width(), 110);
    setHeld(false);
    if (DomainType == Arp_Module::kZone) {
        showZoneCopy();
        DumpReq_Module::ASK_SETUP_ZONE(0, D::CUR_CHANNEL);
    } else {
        setWindowTitle(title());
        showEditorsCopy();
    }
    show();
}

QString ArpEdit::title() const
{
    return DomainType == Arp_Module::kZone ? QStringLiteral("Arp Settings - Zone ") + QString::number(target_ + 1)
                                           : QStringLiteral("Arp Settings");
}

void ArpEdit::showEditorsCopy()
{
    // The edit buffer's block is the editor's copy: shown at once, the instrument's follows.
    setHeld(false);
    const MtnProgClass* program = programOf(target_);
    if (!program || program->DAT_ARP.size() < ArpBlock::kSettingsBytes || !Arrange_Arp_Prg(program->DAT_ARP))
        UpdateARP();
}

void ArpEdit::showZoneCopy()
{
    // What the editor holds of the zone shows at once; the instrument's answer follows.
    setHeld(false);
    setWindowTitle(title());
    MultiClass* multi = Program_Banks_Module::MtnSET.get();
    if (!multi || target_ >= multi->read_ZONE_COUNT() || !Arrange_Arp_Mlt(target_))
        UpdateARP();
}

void ArpEdit::followCurrentChannel()
{
    if (target_ == D::CUR_CHANNEL || D::CUR_CHANNEL < 0 || D::CUR_CHANNEL > 15)
        return;
    target_ = D::CUR_CHANNEL;
    panel_->setContext(target_, target_);
    // A zone's copy is what the edit multi holds; the multi window asks for the zone it makes
    // current.
    if (DomainType == Arp_Module::kZone) {
        showZoneCopy();
        return;
    }
    showEditorsCopy();
    if (Win_Manage_Module::Mtn_Mode == 0)
        DumpReq_Module::ASK_PROGRAM_ARP(0, target_);
}

void ArpEdit::Event_Activate()
{
    // The first parameter message after an activation carries its whole address.
    NRPN_Module::NRPN_1 = 0;
    if (Win_Manage_Module::Mtn_Mode == 0) {
        if (DomainType == Arp_Module::kProgram && target_ != D::CUR_CHANNEL) {
            target_ = D::CUR_CHANNEL;
            panel_->setContext(target_, target_);
            showEditorsCopy();
        }
        if (!NoDump)
            DumpReq_Module::ASK_PROGRAM_ARP(0, D::CUR_CHANNEL);
    } else if (Win_Manage_Module::Mtn_Mode == 1) {
        if (DomainType == Arp_Module::kZone && target_ != D::CUR_CHANNEL) {
            target_ = D::CUR_CHANNEL;
            panel_->setContext(target_, target_);
            showZoneCopy();
        }
        if (!NoDump)
            DumpReq_Module::ASK_SETUP_ZONE(0, D::CUR_CHANNEL);
    }
}

void ArpEdit::askAgainIfNothingCame()
{
    if (!isVisible() || !missing_->isVisible() || InstrumentPresence::offLine())
        return;
    if (DomainType == Arp_Module::kZone)
        DumpReq_Module::ASK_SETUP_ZONE(0, target_);
    else
        DumpReq_Module::ASK_PROGRAM_ARP(0, target_);
}

void ArpEdit::layoutFor(Int mode)
{
    if (mode == 1) {
        panel_->resize(panel_->width(), 122 - panel_->y());
        grid_->show();
        grid_->raise();
    } else {
        grid_->hide();
        update(grid_->geometry());
        panel_->resize(panel_->width(), 600);
    }
}

void ArpEdit::fillSteps(Int count, const std::array<std::vector<Int>, 4>& rows, bool stepByStep)
{
    // Filling a program's grid sends each step value that changes in it (stepEdited); a zone's
    // sends nothing.
    arranging_ = true;
    grid_->SetStepNum(count);
    // Windows repaint and timers run after every value set (a block) or every step (a zone).
    platform::LoopTurns turns(nullptr);
    using Set = void (SeqClass::*)(Int, Int);
    const std::array<Set, 4> set{&SeqClass::set_NOTE, &SeqClass::set_VEL, &SeqClass::set_DUR, &SeqClass::set_BEAT};
    if (stepByStep) {
        // A zone: each step's four values, one step after the other, with a turn after each step.
        for (Int s = 0; s < count; ++s) {
            for (std::size_t r = 0; r < 4; ++r)
                (grid_->*set[r])(s, rows[r][size_t(s)]);
            turns.yield();
        }
    } else {
        // A block: row after row.
        for (std::size_t r = 0; r < 4; ++r)
            for (Int s = 0; s < count; ++s) {
                (grid_->*set[r])(s, rows[r][size_t(s)]);
                turns.yield();
            }
    }
    arranging_ = false;
    grid_->update();
}

bool ArpEdit::Arrange_Arp_Prg(const platform::ByteBuffer& block)
{
    ArpBlock::Decoded d;
    try {
        d = ArpBlock::decode(block, false);
    } catch (const platform::FormatException& e) {
        controls::logLine(std::string("arpeggiator: block refused: ") + e.what());
        return false;
    }
    auto& v = Arp_Module::values(DomainType, target_);
    for (Int p = 1; p <= 23; ++p)
        if (p != 22 && (p != 10 || d.steps))
            v[static_cast<size_t>(p)] = d.values[static_cast<size_t>(p)];
    UpdateARP();
    // Off line a block with no beat count or duration (the editor's copy of a program whose
    // arpeggiator never came) holds nothing of the instrument's: the window says so.
    setHeld(!InstrumentPresence::offLine() || holdsInstrumentsValues(v));
    if (d.values[9] == 1 && !d.steps)
        return true; // no step count in the block: the layout stays as it was
    layoutFor(d.values[9]);
    if (d.steps)
        fillSteps(d.steps->count, d.steps->rows, false);
    return true;
}

bool ArpEdit::Arrange_Arp_Mlt(Int zone)
{
    MultiClass* m = Program_Banks_Module::MtnSET.get();
    if (!m || zone < 0 || zone >= m->read_ZONE_COUNT())
        return false;
    if (!m->Calculate_Offsets() && zone >= m->Zones_Measured)
        return false;
    auto& v = Arp_Module::values(Arp_Module::kZone, zone);
    std::array<std::vector<Int>, 4> rows;
    Int count = 0;
    try {
        for (Int p : {16, 7, 11, 21, 1, 9, 8, 3, 14, 2, 20, 15, 19, 13, 12, 4, 6, 5, 23})
            v[size_t(p)] = m->r_MULTI_PAR_VALUE(470, zone, p);
        if (v[9] == 1) {
            count = m->r_MULTI_PAR_VALUE(470, zone, 10);
            if (count > ArpBlock::kMaxSteps)
                throw platform::FormatException("zone with " + std::to_string(count) + " steps");
            v[10] = count;
            for (Int s = 0; s < count; ++s) {
                rows[0].push_back(m->read_ZONE_Arp_SQ_NOTE(zone, s));
                rows[1].push_back(m->read_ZONE_Arp_SQ_VEL(zone, s));
                rows[2].push_back(m->read_ZONE_Arp_SQ_DUR(zone, s));
                rows[3].push_back(m->read_ZONE_Arp_SQ_BEAT(zone, s));
            }
        }
    } catch (const std::exception& e) {
        controls::logLine(std::string("arpeggiator: zone refused: ") + e.what());
        return false;
    }
    setWindowTitle(title());
    UpdateARP();
    setHeld(holdsInstrumentsValues(v));
    layoutFor(v[9]);
    if (v[9] == 1)
        fillSteps(count, rows, true);
    return true;
}

void ArpEdit::setHeld(bool held)
{
    missing_->setVisible(!held);
    if (!held)
        missing_->raise();
}

void ArpEdit::UpdateARP() { panel_->UpdateARP(Arp_Module::values(DomainType, target_)); }

void ArpEdit::ResizeMe() { grid_->ResizeMe(width(), height()); }

void ArpEdit::stepEdited(Int row, Int step, Int value)
{
    if (arranging_) {
        // A value the filling changed in the grid goes out as the step's message. The edit
        // buffer holding it already (a block just received, its own copy) is not marked edited
        // for it: a program just received would read as edited. One it does not hold (a value
        // the grid kept within its range, a preset's step) is stored as any edit, or the
        // instrument would hold a step the editor does not.
        // These go to the channel whose block is being arranged, which the current channel can
        // leave during the filling's turns: sent and stored on the new current channel, the
        // shown channel's steps would overwrite that channel's own, there and on the instrument.
        if (DomainType != Arp_Module::kProgram)
            return;
        if (const MtnProgClass* program = programOf(target_)) {
            platform::ByteBuffer stored = program->DAT_ARP;
            if (ArpBlock::storeStep(stored, ArpBlock::Row(row), step, value) && stored == program->DAT_ARP) {
                NRPN_Module::Send_NRPN_Arp(target_, 1, 0, 6, step, 34 + row, value);
                return;
            }
        }
        Arp_Module::ARP_StepChanged(DomainType, target_, row, step, value);
        return;
    }
    // A program's step edit goes to the current channel as it is at the edit, and is stored in
    // that channel's buffer; a zone's goes to the zone shown.
    Arp_Module::ARP_StepChanged(DomainType, DomainType == Arp_Module::kProgram ? D::CUR_CHANNEL : target_, row, step,
                                value);
}

void ArpEdit::showBuffersSteps()
{
    // A new step count lays the buffer's steps out anew (the steps it adds hold zeros, as the
    // instrument's do). The grid shows those steps as the buffer holds them, within its ranges,
    // and quietly: left with what it held for them before, the next showing of the program (the
    // one after a write, say) found them changed, sent them and marked the program edited again
    // just after its write, although nobody had touched it.
    if (DomainType != Arp_Module::kProgram)
        return;
    const MtnProgClass* program = programOf(target_);
    if (!program)
        return;
    ArpBlock::Decoded d;
    try {
        d = ArpBlock::decode(program->DAT_ARP, false);
    } catch (const platform::FormatException&) {
        return;
    }
    if (!d.steps)
        return;
    const std::array<std::array<Int, SeqClass::kSteps>*, 4> tables{&grid_->ValueNOTE, &grid_->ValueVEL, &grid_->ValueDUR,
                                                                   &grid_->ValueBEAT};
    const std::array<Int, 4> rows{SeqClass::kNote, SeqClass::kVel, SeqClass::kDur, SeqClass::kBeat};
    for (std::size_t r = 0; r < 4; ++r)
        for (Int s = 0; s < d.steps->count && s < SeqClass::kSteps; ++s)
            (*tables[r])[std::size_t(s)] = std::min(std::max(d.steps->rows[r][std::size_t(s)], grid_->Min[std::size_t(rows[r])]),
                                                    grid_->Max[std::size_t(rows[r])]);
    grid_->update();
}

void ArpEdit::showStoredPreset(Int id)
{
    if (!D::MtnOBJ || id < 1 || id > 8191 || !D::MtnOBJ->Arp_Obj[id].OK())
        return;
    const ObjArpClass& preset = D::MtnOBJ->Arp_Obj[id];
    if (preset.DATA.size() < 10)
        return;
    const platform::ByteBuffer data = preset.DATA.mid(20, preset.DATA.size() - 20);
    // The instrument applies the preset whole by its number; the editor takes it whole or not
    // at all: a program's edit buffer keeps the block at the length its mode and step count give
    // (the instrument holds no more), a zone, or a block shorter than that, is read again from
    // the instrument, so no whole send leaves the block out.
    if (!Arrange_Arp_Prg(data))
        return;
    panel_->aLCD->SetCaption(0, StoredPresets::trimmed(preset.Name()), 0, 0);
    MtnProgClass* program = DomainType == Arp_Module::kProgram ? programOf(target_) : nullptr;
    if (DomainType == Arp_Module::kProgram && !program)
        return;
    if (const auto whole = std::size_t(ArpBlock::wholeSize(data)); program && data.size() >= whole)
        program->DAT_ARP = data.mid(0, whole);
    else
        panel_->Changed_StepNumber();
}

void ArpEdit::Update_ARP_Par(Int p)
{
    panel_->Par_SetValueS(p);
    const auto& v = Arp_Module::values(DomainType, target_);
    // An edit works at once, off line too: once the edits gave the arpeggiator a beat count and
    // a duration, the buffer or the zone holds one and the window no longer says nothing came.
    if (holdsInstrumentsValues(v))
        setHeld(true);
    auto show = [&](Int n, bool on) { panel_->Par_SetVisibleS(n, on); };
    switch (p) {
    case 9:
        UpdateARP();
        layoutFor(v[9]);
        break;
    case 10:
        if (QvrVirPRGCont* c = control(10)) {
            arranging_ = true;
            grid_->SetStepNum(c->mValue);
            arranging_ = false;
            showBuffersSteps();
        }
        break;
    case 5:
    case 6:
        // The key-zone strip follows the two hidden controls it stands for: stepped by the arrow
        // keys (or a caught range) they would send a key zone the strip does not show.
        panel_->ParKZ->Set_Zone(v[6], v[5]);
        break;
    case 17:
        if (DomainType == Arp_Module::kProgram)
            show(18, v[17] >= 20);
        break;
    case 14:
        if (v[14] == 0 || v[14] == 1) {
            show(11, v[14] == 0);
            show(12, v[14] == 0);
            show(15, v[14] == 1);
        }
        break;
    case 19:
        show(20, v[19] == 5);
        show(21, v[19] == 6);
        break;
    case 3:
        if (v[3] == 0 || v[3] == 1) {
            show(2, v[3] == 0);
            show(4, v[3] == 1);
        }
        break;
    case 22:
        // A preset number sent (the wheel over the display, the chooser) makes the instrument
        // play that preset: the edit buffer takes it too, or it would keep the old arpeggiator
        // and a later whole send of the program would put that back.
        showStoredPreset(v[22]);
        break;
    default: break;
    }
}

void ArpEdit::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    Global_Module::PaintBackground_EDIT(g, width(), height());
}

void ArpEdit::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    if (missing_)
        missing_->setGeometry(12, height() - 24, width() - 24, 18);
    if (grid_ && grid_->SpaceH > 0)
        ResizeMe();
}

void ArpEdit::keyPressEvent(QKeyEvent* e)
{
    if (WindowKeyEvent::asksClose(e)) {
        close();
        return;
    }
    // A key the panel or the grid passed on comes back here: it is not handed to them again.
    if (handingOn_) {
        e->ignore();
        return;
    }
    const int k = e->key();
    const bool arrow = k == Qt::Key_Up || k == Qt::Key_Down || k == Qt::Key_Left || k == Qt::Key_Right;
    if (arrow || k == Qt::Key_Return || k == Qt::Key_Enter) {
        // Return, Enter and the arrows go to the panel control last under the pointer.
        QWidget* to = panel_;
        QKeyEvent copy(e->type(), k, e->modifiers(), e->text());
        copy.ignore();
        handingOn_ = true;
        QCoreApplication::sendEvent(to, &copy);
        handingOn_ = false;
        e->accept(); // an arrow with no control under the pointer does nothing
        return;
    }
    // Any other key plays a test note.
    if (!WindowKeyEvent::handle(this, 0, 0, e))
        e->ignore();
}

void ArpEdit::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) {
        setFocus();
        Event_Activate();
    }
}

void ArpEdit::closeEvent(QCloseEvent* e)
{
    // The copy window and the preset chooser belong to this window.
    ArpLib::ifOpen([](ArpLib& w) { w.close(); });
    if (D::ArpSelect_win)
        ArpSelect::ifOpen([](ArpSelect& w) { w.close(); });
    QWidget::closeEvent(e);
}
