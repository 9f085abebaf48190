#include "editors/program/PrgCOMM.h"

#include "app/App.h"
#include "app/Declaration_Module.h"
#include "app/Program_Banks_Module.h"
#include "controls/Button_Class.h"
#include "controls/ButtonLayerClass.h"
#include "controls/ControlDomains.h"
#include "controls/ControlLog.h"
#include "controls/ColourScheme.h"
#include "controls/LCDClass.h"
#include "controls/MoonPanelClass.h"
#include "controls/PopupMenu.h"
#include "controls/QvrVirPRGCont.h"
#include "editors/layer/LayerViews.h"
#include "editors/layer/Layer_Module.h"
#include "editors/program/CMN_ComCon.h"
#include "editors/program/CMN_FXCon.h"
#include "editors/program/New_ProgramModule.h"
#include "editors/program/ProgramPageHooks.h"
#include "editors/program/Program_Menu_Module.h"
#include "editors/program/SlidWin.h"
#include "midi/ClockWin.h"
#include "midi/DumpReq_Module.h"
#include "midi/Mtn_MIDI_Module.h"
#include "midi/NRPN_Module.h"
#include "model/MtnProgClass.h"
#include "platform/Dialogs.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QResizeEvent>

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

// The header's buttons in their final places (after the opening moves); index 8, the layer
// mixer, fills the free place of the lower row.
constexpr ButtonRow kButC[] = {
    {0, 23, 29, 53, "File", "", 35, 35, 35, false},
    {1, 76, 29, 53, "Edit", "", 35, 35, 35, false},
    {2, 568, 10, 56, "Prog FX", "Program FX System", 15, 30, 50, false},
    {3, 512, 10, 56, "Common", "Program Common", 15, 30, 50, true},
    {4, 624, 10, 56, "Controls", "Continuous Controller Controls", 15, 30, 50, false},
    {5, 129, 29, 53, "Write", "", 35, 35, 35, false},
    {6, 798, 10, 56, "Add", "Add layer", 20, 30, 25, false},
    {7, 680, 10, 56, "K-Zones", "", 15, 30, 50, false},
    {8, 736, 32, 56, "Mixer", "Layer Mixer", 20, 30, 25, false},
    {9, 568, 32, 56, "Arp", "Edit Arp/Sequencer", 20, 30, 25, false},
    {10, 854, 10, 52, "Remove", "Remove layer", 20, 30, 25, false},
    {11, 874, 32, 32, "LM", "Layer Monitor", 20, 30, 25, true},
    {12, 736, 10, 56, "Pads", "Edit Pads", 20, 30, 25, false},
    {13, 798, 32, 76, "Duplicate", "Duplicate layer", 20, 30, 25, false},
};

constexpr int kTileHeight = 34;

Button_Class* makeButton(QWidget* parent, int left, int top, int width, const char* caption, const char* tooltip,
                         int r, int g, int b, bool notCentered)
{
    auto* button = new Button_Class(parent);
    button->setGeometry(left, top, width, 20);
    button->Caption = caption;
    button->FontSize = 10;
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

// A command whose editor is not built yet leaves a line in the log, so the click is not lost
// without a trace.
std::map<std::string, std::function<void(PrgCOMM::Int)>>& editorOpeners()
{
    static std::map<std::string, std::function<void(PrgCOMM::Int)>> openers;
    return openers;
}

void openOther(const std::string& command)
{
    if (auto it = editorOpeners().find(command); it != editorOpeners().end() && it->second) {
        PrgCOMM::Int last = -1;
        PrgCOMM::ifOpen([&](PrgCOMM& w) { last = w.L_Count(); });
        it->second(last);
        return;
    }
    auto& f = PrgCOMM::openEditor();
    if (f)
        f(command);
    else
        controls::logLine("program-common window: \"" + command + "\" opens an editor that is not there yet");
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
    ButtonLayerClass* tile(Int layer) const
    {
        return layer >= 0 && layer < PrgCOMM::kTiles ? &window_.tile(layer) : nullptr;
    }
    PrgCOMM& window_;
};

// The strip of layer tiles under the page area.
class LayerStrip : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        Global_Module::PaintBackground_EDIT(p, width(), height());
    }
};

} // namespace

// ---- Shared timers and hooks ----

void PrgCOMM::requestCommon(Int channel) { ClockWin::instance().RequestPrgCOMM(channel); }

std::function<void(PrgCOMM::Int, PrgCOMM::Int, PrgCOMM::Int)>& PrgCOMM::layerAction()
{
    static std::function<void(Int, Int, Int)> f;
    return f;
}

std::function<void(PrgCOMM::Int, PrgCOMM::Int)>& PrgCOMM::editLayer()
{
    static std::function<void(Int, Int)> f;
    return f;
}

std::function<void(const std::string&)>& PrgCOMM::openEditor()
{
    static std::function<void(const std::string&)> f;
    return f;
}

void PrgCOMM::setEditorOpener(const std::string& command, std::function<void(Int)> opener)
{
    editorOpeners()[command] = std::move(opener);
}

std::function<void()>& PrgCOMM::closeLayerMixer()
{
    static std::function<void()> f;
    return f;
}

void PrgCOMM::installHooks()
{
    auto& h = ProgramPageHooks::hooks();
    h.programCommonWindow = [](Int parameter) { ifOpen([parameter](PrgCOMM& w) { w.Par_SetValueC(parameter); }); };
    h.slidersWindow = [](Int parameter) {
        SlidWin::ifOpen([parameter](SlidWin& w) { w.Par_SetValueC(parameter); });
    };
}

// ---- The form ----

PrgCOMM::PrgCOMM()
{
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setWindowTitle("Program Common");
    resize(955, 600);
    setMinimumSize(935, 250);
    attachWindow(this, {.openFlag = &D::PrgCOMM_Win, .frontEditorCode = 100});

    MoonC_ = new MoonPanelClass(this);
    MoonC_->setGeometry(12, 2, 923, 56);
    MoonC_->Caption = "PROGRAM COMMON";
    MoonC_->Textsize = 12;
    MoonC_->CapLeft = 26;
    MoonC_->CapTop = 21;

    for (const ButtonRow& r : kButC) {
        QWidget* parent = r.index == 8 ? static_cast<QWidget*>(this) : MoonC_;
        Button_Class* b = makeButton(parent, r.left, r.top, r.width, r.caption, r.tooltip, r.r, r.g, r.b,
                                     r.notCentered);
        const Int index = r.index;
        b->Click = [this, index] { ButC_Click(index); };
        butC_[static_cast<size_t>(r.index)] = b;
    }
    ButMod_ = makeButton(MoonC_, 680, 32, 56, "Mods", "Edit Modulation Sources", 20, 30, 25, false);
    ButMod_->Click = [] { openOther("Mods"); };
    ButVPT_ = makeButton(MoonC_, 512, 32, 56, "Params", "Virtual Parameter Table", 20, 30, 25, false);
    ButVPT_->Click = [] { openOther("Params"); };
    ButCCseq_ = makeButton(MoonC_, 624, 32, 56, "CC Seq", "Edit CC Sequencer", 20, 30, 25, false);
    ButCCseq_->Click = [] { openOther("CC Seq"); };

    LCD_ = new LCDClass(MoonC_);
    LCD_->setGeometry(200, 11, 292, 38);
    LCD_->Add_Label(0, 0, 280, 20, false, 14, true, QColor(0xFF, 0xFF, 0xFF));
    LCD_->Add_Label(3, 21, 87, 15, false, 11, false, QColor(0xE9, 0xE9, 0xE9));
    LCD_->Add_Label(93, 21, 107, 15, false, 11, false, QColor(0xE9, 0xE9, 0xE9));
    LCD_->Add_Label(206, 21, 81, 15, false, 11, false, QColor(0xE9, 0xE9, 0xE9));

    LSUM_ = new LayerStrip(this);
    LSUM_->setGeometry(-4, 162, 955, 324);
    for (int i = 0; i < kTiles; ++i) {
        auto* t = new ButtonLayerClass(LSUM_);
        t->Index = i;
        t->setGeometry(16, 4 + i * kTileHeight, 854, kTileHeight);
        t->hide();
        t->Click = [i] {
            if (auto& f = editLayer())
                f(D::CUR_CHANNEL, i);
            else
                controls::logLine("program-common window: the layer editor is not there yet");
        };
        // The tile's mute and solo marks mute and solo the layer on the instrument.
        t->PopMute = [i](Int state) { Layer_Module::MuteLayer(D::CUR_CHANNEL, i, state + 1); };
        t->PopSolo = [i](Int state) { Layer_Module::SoloLayer(D::CUR_CHANNEL, i, state); };
        tiles_[static_cast<size_t>(i)] = t;
    }

    CMN_FX_ = new CMN_FXCon(0, this);
    CMN_FX_->setGeometry(12, 60, 820, 100);
    CMN_FX_->Initialize();
    CMN_FX_->hide();
    CMN_Com_ = new CMN_ComCon(this);
    CMN_Com_->setGeometry(12, 60, 900, 100);
    CMN_Com_->hide();

    PAD_ = new QWidget(this);
    PAD_->hide();

    ArrangeComm(1);
    fitStrip();
    tileViews_ = std::make_unique<TileViews>(*this);
    LayerViews::add(tileViews_.get());
}

PrgCOMM::~PrgCOMM() { LayerViews::remove(tileViews_.get()); }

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

void PrgCOMM::DisplayProg(Int /*channel*/)
{
    for (Int p : {84, 96, 176, 86, 90, 37, 53, 38, 100, 102, 103, 104, 105, 199, 55, 58, 57, 8, 40, 400, 401})
        Par_SetValueC(p);
}

void PrgCOMM::Par_SetValueC(Int parameter)
{
    const QvrVirPRGCont* c = New_ProgramModule::QVRCOM(parameter);
    if (!c)
        return;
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
    QvrVirPRGCont* c = New_ProgramModule::QVRCOM(parameter);
    if (!c)
        return;
    c->Visible = visible;
    if (c->Group == 110 || c->Group == 104 || c->Group == 200)
        CMN_Com_->Par_SetVisible(parameter, visible);
}

void PrgCOMM::ShowPads()
{
    padsOn_ = !padsOn_;
    if (padsOn_) {
        // Covers the page area and the strip; they keep their places and come back as they were.
        PAD_->setGeometry(0, 60, width(), height() - 60);
        PAD_->show();
        PAD_->raise();
        DumpReq_Module::ASK_PROGRAM_PAD(0, D::CUR_CHANNEL);
    } else {
        PAD_->hide();
    }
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
    case 0:
        // The activation that follows the menu must not fetch the program over what it did.
        NoDump = true;
        Program_Menu_Module::PopProgComFile(ch, at.x(), at.y());
        return;
    case 1: Program_Menu_Module::PopProgComEdit(ch, at.x(), at.y()); return;
    case 2: ArrangeComm(2); return;
    case 3: ArrangeComm(1); return;
    case 4: openOther("Controls"); return;
    case 5: openOther("Write"); return;
    case 6:
        requestCommon(ch);
        openOther("Add");
        return;
    case 7: openOther("K-Zones"); return;
    case 8: openOther("Layer Mixer"); return;
    case 9: openOther("Arp"); return;
    case 10: PopRemLayers(at.x(), at.y()); return;
    case 11: openOther("LM"); return;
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
    if (action == 5 && Program_Banks_Module::MtnEDIT[static_cast<size_t>(ch)]().ProgramLayerNo <= 1) {
        platform::messageBox("Layer " + std::to_string(layer + 1) + " cannot be removed!");
        return;
    }
    auto& f = PrgCOMM::layerAction();
    if (f)
        f(ch, layer, action);
    else
        controls::logLine("layer command " + std::to_string(action) + " for layer " + std::to_string(layer + 1) +
                          " is not there yet");
}
} // namespace

void PrgCOMM::PopRemLayers(Int x, Int y) { runLayerAction(PopupMenu::popUp(layerMenu(true), x, y), 5); }
void PrgCOMM::PopDuplLayers(Int x, Int y) { runLayerAction(PopupMenu::popUp(layerMenu(false), x, y), 9); }

// ---- Window events ----

void PrgCOMM::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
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
    const Int ch = D::CUR_CHANNEL;
    if (D::Zuv_MODE[static_cast<size_t>(ch)]) {
        // An organ program has its own window: this one closes rather than stays open hidden.
        close();
        return;
    }
    if (NoDump)
        NoDump = false;
    else
        requestCommon(ch);
    NRPN_Module::NRPN_1 = 0;
}

void PrgCOMM::closeEvent(QCloseEvent* e)
{
    Mtn_MIDI_Module::Accept_Note = 0;
    if (closeLayerMixer())
        closeLayerMixer()();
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
    if (padsOn_)
        PAD_->setGeometry(0, 60, width(), height() - 60);
}

void PrgCOMM::fitStrip() { LSUM_->setGeometry(LSUM_->x(), LSUM_->y(), width() + 4, height() - LSUM_->y()); }

void PrgCOMM::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(e);
}

// ---- What the edit buffer displays ----

void PrgCOMM::setTileCount(Int lastTile)
{
    lCount_ = std::clamp<Int>(lastTile, -1, kTiles - 1);
    for (Int i = 0; i < kTiles; ++i)
        tiles_[static_cast<size_t>(i)]->setVisible(i <= lCount_);
}

void PrgCOMM::closeProgramCommon() { close(); }

void PrgCOMM::showProgramCommon(Int channel, const std::vector<std::string>& captions, Int main, Int sub,
                                Int lastTile)
{
    std::vector<std::string> texts(captions.begin(), captions.end());
    texts.resize(4);
    texts[0] = std::to_string(D::CUR_Prg[static_cast<size_t>(channel)]) + "   " + texts[0];
    LCD_->SetCaptions(texts, main, sub);
    setTileCount(lastTile);
    DisplayProg(channel);
}

void PrgCOMM::showLayerTile(Int layer, const LayerTile& t)
{
    if (layer < 0 || layer >= kTiles)
        return;
    ButtonLayerClass& b = tile(layer);
    b.Set_NameCap(t.name);
    b.Set_KeyMap(0, t.keyMap1);
    b.Set_KeyMap(1, t.keyMap2);
    b.Set_Gain(t.gain);
    b.Set_KeyZone(t.keyLow, t.keyHigh);
    b.Set_ASR(t.asr[0], t.asr[1], t.asr[2], t.asr[3], t.asr[4], t.asr[5]);
}

void PrgCOMM::showExtra(const platform::ByteBuffer& /*extra*/)
{
    // Where the block holds the three values is not known; the controls show the cached values.
    Par_SetValueC(400);
    Par_SetValueC(401);
}

void PrgCOMM::showPads(const platform::ByteBuffer& /*pads*/) { PAD_->update(); }
