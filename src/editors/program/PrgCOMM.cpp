#include "editors/program/PrgCOMM.h"
#include "editors/shell/WindowKeyEvent.h"
#include "editors/shell/MainWindowSeam.h"

#include "model/MixerViews.h"
#include "model/Declaration_Module.h"
#include "model/ObjFXChainClass.h"
#include "model/Program_Banks_Module.h"
#include "editors/shell/Win_Manage_Windows.h"
#include "model/Win_Manage_Module.h"
#include "editors/shell/Openers.h"
#include "controls/Button_Class.h"
#include "controls/ButtonLayerClass.h"
#include "controls/ControlDomains.h"
#include "controls/ControlHost.h"
#include "controls/ControlLog.h"
#include "controls/ColourScheme.h"
#include "controls/LCDClass.h"
#include "controls/MoonPanelClass.h"
#include "controls/PopupMenu.h"
#include "controls/QvrCont.h"
#include "controls/QvrVirPRGCont.h"
#include "controls/ValuePopups.h"
#include "editors/layer/KeyZones.h"
#include "editors/layer/LayerViews.h"
#include "editors/layer/Layer_Menu_Module.h"
#include "editors/layer/Layer_Module.h"
#include "editors/info/ModEditCont.h"
#include "controls/QvrGridControl.h"
#include "editors/layer/host/LayerSumCon.h"
#include "editors/midi/MIDI_IO.h"
#include "editors/program/CMN_ComCon.h"
#include "editors/program/CMN_FXCon.h"
#include "editors/program/New_ProgramModule.h"
#include "editors/program/ProgramPageHooks.h"
#include "editors/program/Program_Menu_Module.h"
#include "editors/program/SlidWin.h"
#include "editors/program/pads/PadsCon.h"
#include "midi/ClockWin.h"
#include "midi/DumpReq_Module.h"
#include "midi/IOClass.h"
#include "midi/InstrumentPresence.h"
#include "midi/Mtn_MIDI_Module.h"
#include "midi/NRPN_Module.h"
#include "model/MtnProgClass.h"
#include "platform/Dialogs.h"

#include <QContextMenuEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QResizeEvent>

#include <algorithm>
#include <map>

namespace {

namespace D = Declaration_Module;

struct ButtonRow {
    int index, left, top, width;
    const char* caption;
    const char* tooltip;
    int r, g, b;
    bool notCentered;
};

// The header's buttons in their final places (after the opening moves), in the title panel's
// coordinates: the window places less the panel's corner (12, 2). Index 8, the layer mixer, fills
// the free place of the lower row after Mods, under "Pads": the form puts it above the window's
// top edge, where no click reaches it, and no other command opens the layer mixer, so the whole
// window would be out of a musician's reach. The place holds 56 pixels, so its caption is short
// and the tooltip gives the full name.
constexpr ButtonRow kButC[] = {
    {0, 23, 27, 53, "File", "", 35, 35, 35, false},
    {1, 76, 27, 53, "Edit", "", 35, 35, 35, false},
    {2, 556, 8, 56, "Prog FX", "Program FX System", 15, 30, 50, false},
    {3, 500, 8, 56, "Common", "Program Common", 15, 30, 50, true},
    {4, 612, 8, 56, "Controls", "Continuous Controller Controls", 15, 30, 50, false},
    {5, 129, 27, 53, "Write", "", 35, 35, 35, false},
    {6, 786, 8, 56, "Add", "Add layer", 20, 30, 25, false},
    {7, 668, 8, 56, "K-Zones", "", 15, 30, 50, false},
    {8, 724, 30, 56, "Mixer", "Layer Mixer", 20, 30, 25, false},
    {9, 556, 30, 56, "Arp", "Edit Arp/Sequencer", 20, 30, 25, false},
    {10, 842, 8, 52, "Remove", "Remove layer", 20, 30, 25, false},
    {11, 862, 30, 32, "LM", "Layer Monitor", 20, 30, 25, true},
    {12, 724, 8, 56, "Pads", "Edit Pads", 20, 30, 25, false},
    {13, 786, 30, 76, "Duplicate", "Duplicate layer", 20, 30, 25, false},
};

Button_Class* makeButton(QWidget* parent, int left, int top, int width, const char* caption, const char* tooltip,
                         int r, int g, int b, bool notCentered)
{
    auto* button = new Button_Class(parent);
    button->setGeometry(left, top, width, 20);
    button->Caption = caption;
    button->FontSize = 10;
    button->TextColor = Qt::white;
    button->RC = r;
    button->GC = g;
    button->BC = b;
    button->NotCentered = notCentered;
    button->Style = 100;
    button->setFocusPolicy(Qt::NoFocus);
    if (tooltip && *tooltip)
        button->setToolTip(tooltip);
    return button;
}

// The windows this one opens that other parts of the editor build, by opener name (see
// TMAIN_Module::open; an opener not installed yet is logged there).
void openOther(const char* opener) { TMAIN_Module::open(opener, Declaration_Module::CUR_CHANNEL, 0); }

std::map<PrgCOMM::Dependent, std::function<void()>>& dependents()
{
    static std::map<PrgCOMM::Dependent, std::function<void()>> closers;
    return closers;
}

// What a layer edit changes on the tiles of the strip, while the window lives.
class TileViews : public LayerViews {
public:
    explicit TileViews(PrgCOMM& window) : window_(window) {}
    void tileKeyMap(Int layer, Int which, Int keyMap) override
    {
        if (auto* t = tile(layer))
            t->Set_KeyMap(which, keyMap);
    }
    void tileGain(Int layer, const std::string& text) override
    {
        if (auto* t = tile(layer))
            t->Set_Gain(text);
    }
    void tileKeyZone(Int layer, Int low, Int high) override
    {
        if (auto* t = tile(layer))
            t->Set_KeyZone(low, high);
    }
    void tileASR(Int layer, const std::array<Int, 6>& a) override
    {
        if (auto* t = tile(layer))
            t->Set_ASR(a[0], a[1], a[2], a[3], a[4], a[5]);
    }
    void tileSolo(Int layer, Int value) override
    {
        if (auto* t = tile(layer))
            t->Set_Solo(value);
    }
    void tileMute(Int layer, Int value) override
    {
        if (auto* t = tile(layer))
            t->Set_Mute(value);
    }

private:
    ButtonLayerClass* tile(Int layer) const { return window_.LSUM().LYR(layer); }
    PrgCOMM& window_;
};

} // namespace

// ---- Shared timers and hooks ----

void PrgCOMM::requestCommon(Int channel) { ClockWin::instance().RequestPrgCOMM(channel); }

std::function<void(PrgCOMM::Int, PrgCOMM::Int)>& PrgCOMM::editLayer()
{
    static std::function<void(Int, Int)> f;
    return f;
}

void PrgCOMM::closesWithMe(Dependent which, std::function<void()> closeIfOpen)
{
    dependents()[which] = std::move(closeIfOpen);
}

void PrgCOMM::installHooks()
{
    // A solo or mute reaches the tiles through the accessor, which makes the window, hidden.
    Layer_Module::setProgramWindowMaker([] {
        if (!exists())
            instance();
    });
    auto& h = ProgramPageHooks::hooks();
    h.programCommonWindow = [](Int parameter) { ifOpen([parameter](PrgCOMM& w) { w.Par_SetValueC(parameter); }); };
    h.slidersWindow = [](Int parameter) {
        SlidWin::ifOpen([parameter](SlidWin& w) { w.Par_SetValueC(parameter); });
    };
    // A pad's key or velocity box clicked without moving opens the value pop-up beside it.
    controls::padControlHooks().valuePopup = [](QvrCont& box) {
        ifOpen([&box](PrgCOMM& w) { w.PAD().Pad_Pop_Control(box); });
    };
    // A chain stored (a write read back, at once or at the instrument's return after a cut read
    // back; a receive): the chain controls draw their value text anew, so an ID the store had no
    // chain under when it was put there now shows the chain's name beside it.
    TransferHooks::setListChanged("PrgCOMM", [](int64_t typeCode) {
        if (typeCode != ObjFXChainClass::kKind.typeCode)
            return;
        ifOpen([](PrgCOMM& w) {
            for (const Int parameter : {84, 96, 108})
                if (QvrVirPRGCont* c = New_ProgramModule::QVRCOM(parameter)) {
                    c->nValue = -999;
                    w.Par_SetValueC(parameter);
                }
        });
    });
}

// ---- The form ----

PrgCOMM::PrgCOMM()
{
    // Each panel is drawn once, by the paint that shows it (the pads panel when it is shown).
    ControlHost::RepaintBatch batch;
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setWindowTitle("Program Common");
    resize(955, 600);
    setMinimumSize(935, 250);
    attachWindow(this, {.frontEditorCode = 100});
    // Open from here to its closing, whether shown or hidden: a mode change closes it hidden too.
    D::PrgCOMM_Win = true;
    static const char modeCloser = 0;
    registerModeCloser(&modeCloser, 18, [] { ifOpen([](PrgCOMM& w) { w.close(); }); });

    MoonC_ = new MoonPanelClass(this);
    MoonC_->setGeometry(12, 2, 923, 56);
    MoonC_->Caption = "PROGRAM COMMON";
    MoonC_->Textsize = 12;
    MoonC_->CapLeft = 26;
    MoonC_->CapTop = 21;
    MoonC_->PaintMore = true;

    for (const ButtonRow& r : kButC) {
        // All on the title panel, in its coordinates: the layer mixer beside Mods, not over it.
        Button_Class* b = makeButton(MoonC_, r.left, r.top, r.width, r.caption, r.tooltip, r.r, r.g, r.b,
                                     r.notCentered);
        const Int index = r.index;
        b->Click = [this, index] { ButC_Click(index); };
        butC_[static_cast<size_t>(r.index)] = b;
    }
    ButMod_ = makeButton(MoonC_, 668, 30, 56, "Mods", "Edit Modulation Sources", 20, 30, 25, false);
    ButMod_->Click = [] { openOther("program-mods"); };
    ButVPT_ = makeButton(MoonC_, 500, 30, 56, "Params", "Virtual Parameter Table", 20, 30, 25, false);
    ButVPT_->Click = [] { openOther("program-params"); };
    ButCCseq_ = makeButton(MoonC_, 612, 30, 56, "CC Seq", "Edit CC Sequencer", 20, 30, 25, false);
    ButCCseq_->Click = [] { openOther("program-cc-seq"); };

    LCD_ = new LCDClass(MoonC_);
    LCD_->setGeometry(210, 9, 270, 38);
    LCD_->Add_Label(0, 0, 280, 20, false, 14, true, QColor(0xFF, 0xFF, 0xFF));
    LCD_->Add_Label(3, 21, 87, 15, false, 11, false, QColor(0xE9, 0xE9, 0xE9));
    LCD_->Add_Label(93, 21, 107, 15, false, 11, false, QColor(0xE9, 0xE9, 0xE9));
    LCD_->Add_Label(206, 21, 81, 15, false, 11, false, QColor(0xE9, 0xE9, 0xE9));

    // The layer strip: a tile per layer in a column that scrolls a tile per step.
    LSUM_ = new layerhost::LayerSumCon(this);
    // Notes of the current channel mark the strip's keyboard scale while this window is active.
    MIDI_IO::setNoteIndicator(1, {[this](int64_t, int64_t note) { LSUM_->NoteInd()->set_Left(note); },
                                  [this] { LSUM_->NoteInd()->Reset(); }});
    LSUM_->move(-4, 158);
    for (int i = 0; i < kTiles; ++i)
        LSUM_->LYR(i)->Index = i;
    auto& a = LSUM_->actions;
    a.editLayer = [](Int channel, Int layer) {
        if (auto& f = editLayer())
            f(channel, layer);
        else
            controls::logLine("program-common window: the layer editor is not installed");
    };
    a.popLayerMenu = [](Int layer, Int x, Int y) { Layer_Menu_Module::PopOneLayer(layer, x, y); };
    // The tile's mute and solo marks mute and solo the layer on the instrument.
    a.muteLayer = [](Int channel, Int layer, Int mode) { Layer_Module::MuteLayer(channel, layer, mode); };
    a.soloLayer = [](Int channel, Int layer, Int on) { Layer_Module::SoloLayer(channel, layer, on); };
    // The tile menu opens at the pointer: from the strip's own origin on the screen, since the
    // window's left and top alone would put it the strip's offset (158 pixels) above the click.
    a.windowOrigin = [this] { return LSUM_->mapToGlobal(QPoint(0, 0)); };

    CMN_FX_ = new CMN_FXCon(0, this);
    CMN_FX_->setGeometry(12, 60, 820, 100);
    CMN_FX_->Initialize();
    CMN_FX_->hide();
    CMN_Com_ = new CMN_ComCon(this);
    CMN_Com_->setGeometry(12, 60, 900, 100);
    CMN_Com_->hide();

    // The key-zone window shows this window's layers and closes with it.
    closesWithMe(Dependent::KeyZones, [] { KeyZones::ifOpen([](KeyZones& w) { w.close(); }); });

    ArrangeComm(1);
    fitStrip();
    tileViews_ = std::make_unique<TileViews>(*this);
    LayerViews::add(tileViews_.get());
    // The pads page edits the current channel's pads: left on another channel's it would show,
    // and step from, values that are not the ones it edits.
    // The same channel told again (its buffer now holds another zone's program, as after a
    // zone above it was removed) reads the buffer again.
    selection_.programShown = [this](Int channel, Int) {
        if (!padsOn_ || channel != D::CUR_CHANNEL)
            return;
        if (channel != padsChannel_)
            showChannelPads();
        else
            PAD().set_AllPads();
    };
    selectionReg_ = std::make_unique<ViewRegistration<ProgramSelection::Views>>(&selection_);
    showSoloMute(D::CUR_CHANNEL);
}

void PrgCOMM::showSoloMute(Int channel)
{
    if (channel < 0 || channel > 15)
        return;
    const auto& solo = Layer_Module::SoloL_ON[static_cast<size_t>(channel)];
    const auto& mute = Layer_Module::MuteL_ON[static_cast<size_t>(channel)];
    for (Int l = 0; l < Layer_Module::kLayers; ++l) {
        tileViews_->tileSolo(l, solo[static_cast<size_t>(l)]);
        tileViews_->tileMute(l, mute[static_cast<size_t>(l)]);
    }
}

bool PrgCOMM::isOpen() { return D::PrgCOMM_Win && exists(); }

PrgCOMM::~PrgCOMM()
{
    // Discarded without a close (a restart): no window is open any more.
    if (existing() == this)
        D::PrgCOMM_Win = false;
    MIDI_IO::setNoteIndicator(1, {});
    LayerViews::remove(tileViews_.get());
}

ButtonLayerClass& PrgCOMM::tile(Int layer) const
{
    ButtonLayerClass* t = LSUM_->LYR(layer);
    if (!t)
        throw platform::OutOfBoundsException("layer tile " + std::to_string(layer));
    return *t;
}

Button_Class* PrgCOMM::ButC(Int index) const
{
    if (index < 0 || index >= kButtons)
        return nullptr;
    return butC_[static_cast<size_t>(index)];
}

// ---- Pages ----

void PrgCOMM::ArrangeComm(Int page)
{
    arrType_ = page;
    if (page != 1)
        CMN_Com_->hide();
    if (page != 2)
        CMN_FX_->hide();
    const int left = MoonC_->x();
    if (page == 1) {
        CMN_Com_->setGeometry(left, 60, 900, CMN_Com_->height());
        CMN_Com_->show();
        CMN_Com_->repaintAll();
        LSUM_->show();
    } else if (page == 2) {
        // The shared FX controls may have been laid out by the organ window since.
        CMN_FX_->setGeometry(left, 60, 820, CMN_FX_->height());
        CMN_FX_->Initialize();
        CMN_FX_->show();
        LSUM_->show();
    }
}

void PrgCOMM::ModEdit_OnShow()
{
    // Shown again over the resized window, the panel finds the header already put aside: the
    // place kept is the one from its first showing (else closing it would leave the header out
    // of sight).
    if (!MoonC_->isHidden())
        visMoon_ = MoonC_->x();
    MoonC_->hide();
    LSUM_->hide();
    CMN_FX_->move(-2000, CMN_FX_->y());
    CMN_Com_->move(-2000, CMN_Com_->y());
    MoonC_->move(-3000, MoonC_->y());
}

void PrgCOMM::ModEdit_OnHide()
{
    MoonC_->show();
    LSUM_->show();
    MoonC_->move(static_cast<int>(visMoon_), MoonC_->y());
    ArrangeComm(arrType_);
}

void PrgCOMM::DisplayProg(Int /*channel*/)
{
    // The intonation map and key (400, 401) are refreshed too: nothing else does when another
    // channel's program is shown, so they would keep the previous channel's values.
    // Each panel is drawn once for the program shown, however many of its controls change.
    const auto batch = ControlHost::RepaintBatch::whileShown(*this);
    for (Int p : {84, 96, 176, 86, 90, 37, 53, 38, 100, 102, 103, 104, 105, 199, 55, 58, 57, 8, 40, 400, 401})
        Par_SetValueC(p);
}

void PrgCOMM::Par_SetValueC(Int parameter)
{
    const QvrVirPRGCont* c = &New_ProgramModule::commonControl(parameter);
    const auto& row = New_ProgramModule::PRG_COM[static_cast<size_t>(D::CUR_CHANNEL)];
    switch (c->Group) {
    case 100:
    case 110:
    case 112:
    case 200:
    case 480: CMN_Com_->Par_SetValue(parameter); return;
    case 122: CMN_FX_->Par_SetValue(parameter); return;
    case 102:
        CMN_Com_->Par_SetValue(parameter);
        if (row[102] != 0) {
            Par_SetVisibleC(103, true);
            Par_SetVisibleC(104, true);
            Par_SetVisibleC(199, true);
            Par_SetVisibleC(105, row[104] != 0);
            Par_SetVisibleC(38, row[104] != 0);
        } else {
            for (Int p : {103, 104, 105, 199, 38})
                Par_SetVisibleC(p, false);
        }
        return;
    case 104: {
        CMN_Com_->Par_SetValue(parameter);
        const bool show = row[104] != 0 && row[102] != 0;
        Par_SetVisibleC(105, show);
        Par_SetVisibleC(38, show);
        return;
    }
    default: return;
    }
}

void PrgCOMM::Par_SetVisibleC(Int parameter, bool visible)
{
    QvrVirPRGCont* c = &New_ProgramModule::commonControl(parameter);
    c->Visible = visible;
    if (c->Group == 110 || c->Group == 104 || c->Group == 200)
        CMN_Com_->Par_SetVisible(parameter, visible);
}

void PrgCOMM::ShowPads()
{
    padsOn_ = !padsOn_;
    if (padsOn_) {
        // The strip, the two pages and the modulation panel step out of sight and come back
        // where they were; the header stays.
        ModEditCont* modEdit = findChild<ModEditCont*>();
        leftLSUM_ = LSUM_->x();
        leftCMN_FX_ = CMN_FX_->x();
        leftCMN_Com_ = CMN_Com_->x();
        movedModEdit_ = modEdit;
        if (modEdit)
            leftModEdit_ = modEdit->x();
        LSUM_->move(-4000, LSUM_->y());
        CMN_FX_->move(-4100, CMN_FX_->y());
        CMN_Com_->move(-4200, CMN_Com_->y());
        if (modEdit)
            modEdit->move(-4300, modEdit->y());
        PAD().setGeometry(0, 60, width(), height() - 60);
        PAD_->show();
        PAD_->raise();
        showChannelPads();
    } else {
        LSUM_->move(static_cast<int>(leftLSUM_), LSUM_->y());
        CMN_FX_->move(static_cast<int>(leftCMN_FX_), CMN_FX_->y());
        CMN_Com_->move(static_cast<int>(leftCMN_Com_), CMN_Com_->y());
        if (movedModEdit_)
            movedModEdit_->move(static_cast<int>(leftModEdit_), movedModEdit_->y());
        if (PAD_) {
            PAD_->move(-5000, PAD_->y());
            PAD_->hide();
        }
    }
}

void PrgCOMM::showChannelPads()
{
    // What the edit buffer holds now, until the instrument's pads part arrives. A stored
    // program brings no pads part: off line, when the buffer holds none, the page says once
    // that the settings shown are not the program's.
    const Int ch = std::clamp<Int>(D::CUR_CHANNEL, 0, 15);
    padsChannel_ = ch;
    padsProgram_ = D::CUR_Prg[std::size_t(ch)];
    PAD().set_AllPads();
    const auto& edit = Program_Banks_Module::MtnEDIT[std::size_t(ch)];
    const bool held = edit && !edit->DAT_PAD.empty();
    if (held || !InstrumentPresence::refuseOffLine("showing the program's pads settings"))
        DumpReq_Module::ASK_PROGRAM_PAD(0, ch);
}

// ---- Commands ----

QPoint PrgCOMM::menuPoint(const QWidget& button) const
{
    return button.mapToGlobal(QPoint(0, button.height()));
}

void PrgCOMM::ButC_Click(Int index)
{
    if (padsOn_) {
        ShowPads();
        return;
    }
    const Button_Class* b = ButC(index);
    const QPoint at = b ? menuPoint(*b) : QPoint();
    const Int ch = D::CUR_CHANNEL;
    switch (index) {
    case 0: Program_Menu_Module::PopProgComFile(ch, at.x(), at.y()); return;
    case 1: Program_Menu_Module::PopProgComEdit(ch, at.x(), at.y()); return;
    case 2: ArrangeComm(2); return;
    case 3: ArrangeComm(1); return;
    case 4: openOther("controls"); return;
    case 5: Win_Manage_Module::Write_Program(); return;
    case 6:
        // The strip follows what the instrument made of the add, also after a dismissed menu. Off
        // line the request goes nowhere when it falls due (nothing waits on it) and the add itself
        // is refused in one line.
        requestCommon(ch);
        Layer_Menu_Module::PopUpAdd(ch, at.x(), at.y());
        return;
    case 7: KeyZones::instance().ShowMe("L"); return;
    case 8: openOther("layer-mixer"); return;
    case 9: openOther("program-arp"); return;
    case 10: PopRemLayers(at.x(), at.y()); return;
    case 11: openOther("layer-monitor"); return;
    case 12: ShowPads(); return;
    case 13: PopDuplLayers(at.x(), at.y()); return;
    default: return;
    }
}

MenuTree::Node PrgCOMM::layerMenu(bool remove) const
{
    MenuTree::Node root;
    for (Int i = 0; i <= lCount_; ++i)
        root.add(MenuTree::Node::leaf(std::string(remove ? "Remove " : "Duplicate ") + std::to_string(i + 1) + " " +
                                          tile(i).CapName,
                                      100 + i));
    return root;
}

namespace {
void runLayerAction(PrgCOMM::Int tag, PrgCOMM::Int action)
{
    if (tag < 100 || tag > 132)
        return;
    const PrgCOMM::Int ch = D::CUR_CHANNEL, layer = tag - 100;
    // The layer commands refuse what cannot be done (a program's only layer is not removed), wait
    // for the instrument in their own window and take the program back.
    Layer_Menu_Module::HandlerPopUpOne(ch, layer, action);
}
} // namespace

void PrgCOMM::PopRemLayers(Int x, Int y) { runLayerAction(PopupMenu::popUp(layerMenu(true), x, y), 5); }
void PrgCOMM::PopDuplLayers(Int x, Int y) { runLayerAction(PopupMenu::popUp(layerMenu(false), x, y), 9); }

// ---- Window events ----

void PrgCOMM::showEvent(QShowEvent* e)
{
    // Open again when shown again after a close, before it has gone.
    D::PrgCOMM_Win = true;
    QWidget::showEvent(e);
    // Laid out at every showing, not only at the making: the FX page's controls are shared with
    // the organ window's FX panel, and shown again as they stand they would stand where the
    // organ window last laid them out, in its look.
    ArrangeComm(arrType_ == 0 ? 1 : arrType_);
    activated();
}

void PrgCOMM::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    if (e->type() == QEvent::ActivationChange) {
        if (isActiveWindow())
            activated();
        else
            Mtn_MIDI_Module::Accept_Note = 0;
    }
}

void PrgCOMM::activated()
{
    Mtn_MIDI_Module::Accept_Note = 1;
    MixerViews::programEditorActivated();
    const Int ch = D::CUR_CHANNEL;
    if (ch >= 0 && ch < 16 && D::Zuv_MODE[static_cast<size_t>(ch)]) {
        // An organ program has its own window: this one steps aside, keeping its state and the
        // windows that belong to it, until the edit buffer shows a program it edits again or
        // someone closes it.
        hide();
        return;
    }
    if (NoDump)
        NoDump = false;
    else
        requestCommon(ch);
    NRPN_Module::NRPN_1 = 0;
    // Value pop-ups bring this window back to the front when they close.
    controls::setCur_Form(this);
    // The modulation panel's assignments are drawn again: a layer's source may have changed in
    // another window meanwhile.
    if (ModEditCont* panel = modulationPanel(); panel && panel->isVisible())
        panel->parameterGrid()->PaintMe();
}

void PrgCOMM::closeEvent(QCloseEvent* e)
{
    D::PrgCOMM_Win = false;
    Mtn_MIDI_Module::Accept_Note = 0;
    for (auto& [key, closeIfOpen] : dependents())
        if (closeIfOpen)
            closeIfOpen();
    QWidget::closeEvent(e);
}

void PrgCOMM::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    Global_Module::PaintBackground_EDIT(p, width(), height());
}

void PrgCOMM::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    fitStrip();
    // The modulation panel covers the window at its new size.
    if (ModEditCont* panel = modulationPanel(); panel && !panel->isHidden())
        panel->ShowMe("VirDesc", 0, 0, width(), height(), 0);
    if (padsOn_)
        PAD().setGeometry(0, 60, width(), height() - 60);
}

ModEditCont* PrgCOMM::modulationPanel() const { return findChild<ModEditCont*>(QString(), Qt::FindDirectChildrenOnly); }

void PrgCOMM::fitStrip()
{
    LSUM_->ResizeMe(width(), height());
    // A new size starts the column from its first tile again, scroller and tiles alike: the
    // scroller put back to its top alone would leave the tiles scrolled, its thumb no longer
    // saying which tiles are in view, and the first tiles out of reach until it is moved.
    LSUM_->ScrollMe()->SetPosition(0, true);
}

void PrgCOMM::keyPressEvent(QKeyEvent* e)
{
    if (!WindowKeyEvent::handle(this, D::CUR_CHANNEL, D::CUR_LAYER, e))
        QWidget::keyPressEvent(e);
}

void PrgCOMM::contextMenuEvent(QContextMenuEvent* e) { MainWindowSeam::offerWindowMenu(this, e); }

// ---- What the edit buffer displays ----

void PrgCOMM::setTileCount(Int lastTile)
{
    lCount_ = std::clamp<Int>(lastTile, -1, kTiles - 1);
    LSUM_->Set_BLayers(lCount_);
    // The column starts from its first tile; the scroller says so too.
    LSUM_->ScrollMe()->SetPosition(0, true);
    // A program of no layers shows no tile: the strip's first tile, always shown, would stand for
    // a layer the program does not have, and its click would open the layer editor on it.
    if (lCount_ < 0)
        LSUM_->LYR(0)->HideMe();
}

void PrgCOMM::closeProgramCommon() { close(); }

void PrgCOMM::showProgramCommon(Int channel, const std::vector<std::string>& captions, Int main, Int sub,
                                Int lastTile)
{
    std::vector<std::string> texts(captions.begin(), captions.end());
    texts.resize(4);
    texts[0] = std::to_string(D::CUR_Prg[static_cast<size_t>(channel)]) + "   " + texts[0];
    LCD_->SetCaptions(texts, main, sub);
    showOrigin();
    setTileCount(lastTile);
    if (channel == D::CUR_CHANNEL)
        showSoloMute(channel);
    DisplayProg(channel);
}

void PrgCOMM::showOrigin()
{
    const auto& buffer = Program_Banks_Module::MtnEDIT[static_cast<size_t>(D::CUR_CHANNEL)];
    // In multi mode the buffer holds the zone's program, as the layer window names it.
    const std::string owner = (Win_Manage_Module::Mtn_Mode == 1 ? "zone " : "channel ") +
                              std::to_string(D::CUR_CHANNEL + 1) + "'s program";
    const std::string line = buffer ? buffer->Origin.line(owner) : std::string();
    setWindowTitle(QString::fromStdString(line.empty() ? std::string("Program Common") : "Program Common - " + line));
}

void PrgCOMM::showLayerTile(Int layer, const LayerTile& t)
{
    if (layer < 0 || layer >= kTiles)
        return;
    showOrigin();
    ButtonLayerClass& b = tile(layer);
    if (t.keyMapFirst)
        b.Set_KeyMap(0, t.keyMap1);
    b.Set_NameCap(t.name);
    if (!t.keyMapFirst)
        b.Set_KeyMap(0, t.keyMap1);
    b.Set_KeyMap(1, t.keyMap2);
    b.Set_Gain(t.gain);
    b.Set_KeyZone(t.keyLow, t.keyHigh);
    b.Set_ASR(t.asr[0], t.asr[1], t.asr[2], t.asr[3], t.asr[4], t.asr[5]);
}

void PrgCOMM::EXTRA_Update(QvrVirPRGCont* /*control*/, Int /*layer*/, Int parameter) { Par_SetValueC(parameter); }

void PrgCOMM::showExtra(const platform::ByteBuffer& extra) { Display_EXTRA(extra); }

void PrgCOMM::Display_EXTRA(const platform::ByteBuffer& /*extra*/)
{
    // Where the block holds the three values is not known: the extra controls go on showing the
    // cached values.
}

void PrgCOMM::showPads(const platform::ByteBuffer& pads) { Display_Pads(pads); }

void PrgCOMM::Display_Pads(const platform::ByteBuffer& pads)
{
    // Another program brought onto the page's channel (a pick) brings its pads as the page
    // opening does: read from the buffer, asked for, or said to be missing off line (else the page
    // would go on showing the pads of the program played before as the new one's). Pads that
    // another channel's buffer took only make the page read the current channel's again: they
    // bring nothing to ask for.
    const Int ch = std::clamp<Int>(D::CUR_CHANNEL, 0, 15);
    const auto& edit = Program_Banks_Module::MtnEDIT[std::size_t(ch)];
    const bool ownChannel = edit && &edit->DAT_PAD == &pads;
    if (padsOn_ && ownChannel && D::CUR_Prg[std::size_t(ch)] != padsProgram_) {
        showChannelPads();
        return;
    }
    // A page not in sight reads the buffer when it is shown (ShowPads), as one not made yet does
    // when it is made: labelled at each pick while hidden, it would be labelled for nothing.
    if (PAD_ && padsOn_)
        PAD_->set_AllPads();
}

pads::PadsCon& PrgCOMM::PAD() const
{
    if (!PAD_) {
        PAD_ = new pads::PadsCon(const_cast<PrgCOMM*>(this));
        PAD_->hide();
    }
    return *PAD_;
}
