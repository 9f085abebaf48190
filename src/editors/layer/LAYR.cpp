#include "editors/layer/LAYR.h"

#include "editors/shell/MainWindowSeam.h"
#include "model/Declaration_Module.h"
#include "model/Program_Banks_Module.h"
#include "editors/shell/WindowKeyEvent.h"
#include "editors/fm/fmContainer.h"
#include "editors/layer/FunWinCon.h"
#include "editors/layer/LRC_QuironCon.h"
#include "editors/layer/host/LayerContainer.h"
#include "editors/layer/pages/LayerPages.h"
#include "editors/program/ProgramPageHooks.h"
#include "editors/layer/LayerBarButton.h"
#include "editors/layer/Layer_Menu_Module.h"
#include "editors/layer/Layer_Module.h"
#include "editors/layer/RenWin.h"
#include "editors/program/New_ProgramModule.h"
#include "editors/setup/NoteCatch.h"
#include "controls/AlgClass.h"
#include "controls/Button_Class.h"
#include "controls/ColourScheme.h"
#include "controls/ControlHost.h"
#include "controls/JustCont.h"
#include "controls/KeyZoneClass.h"
#include "controls/LCDClass.h"
#include "controls/LEDClass.h"
#include "controls/QvrVirPRGCont.h"
#include "controls/ValuePopups.h"
#include "midi/DumpReq_Module.h"
#include "platform/Exceptions.h"
#include "midi/NRPN_Module.h"
#include "model/FM_Class.h"
#include "model/MtnProgClass.h"
#include "model/ObjectNameTexts.h"
#include "model/Win_Manage_Module.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QShowEvent>
#include <QPainter>

namespace D = Declaration_Module;

namespace {

const QColor kIdle(0xDD, 0xDD, 0xDD);
const QColor kHover(0xFF, 0xFF, 0xFF);
const QColor kSyncOn(0x9F, 0xFF, 0xFF);

// Page buttons: standard caption, FM caption, page position standard, page position FM.
struct PageButton {
    const char* standard;
    const char* fm;
    int positionStandard, positionFM;
};
constexpr PageButton kPages[] = {
    {"KEYMAPS", "KEYMAPS", 0, 0},   {"OUTPUT", "OUTPUT", 1, 1},       {"AMP ENV", "AMP ENV", 2, 2},
    {"ENV 2-3", "ENV 2", 4, 4},     {"ASR - LFO", "ASR - LFO", 6, 5}, {"DSP CNTR", "FUNCTIONS", 8, 6},
};
// Design rectangles of the page buttons (window coordinates).
constexpr int kPageLeft[] = {183, 263, 343, 423, 503, 583};
constexpr int kFunctionLeft[] = {663, 743, 823};
constexpr int kMenuLeft[] = {15, 69, 123, 177};
constexpr int kMenuWidth[] = {54, 54, 54, 53};
const char* kMenuCaptions[] = {"File", "Edit", "MIDI", "Write"};

// Function buttons act by caption: container (true FM), page position.
struct FunctionTarget {
    const char* caption;
    bool fm;
    int position;
};
constexpr FunctionTarget kFunctions[] = {
    {"FM OPER", true, 0}, {"FM LAYER", true, 6}, {"FM INPUT", true, 7}, {"ALG", false, 9}, {"FUNCTIONS", false, 11},
};

MtnProgClass* currentProgram()
{
    const auto ch = D::CUR_CHANNEL;
    if (ch < 0 || ch > 16)
        return nullptr;
    auto& ref = Program_Banks_Module::MtnEDIT[static_cast<std::size_t>(ch)];
    return ref ? ref.get() : nullptr;
}

// A text of bytes (a program's name) as the window shows it.
QString bytesText(const std::string& s) { return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size())); }

// The bar's controls lie on the bar but are placed in window coordinates.
QPoint onBar(int left, int top) { return {left - 2, top - 6}; }

// A placeholder page container: a framed area naming the page position it shows.
QWidget* makeContainer(QWidget* parent, QLabel*& caption, const char* name)
{
    auto* w = new QWidget(parent);
    w->setObjectName(name);
    w->setAutoFillBackground(true);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, QColor(30, 33, 44));
    w->setPalette(pal);
    caption = new QLabel(w);
    caption->setGeometry(16, 12, 600, 20);
    caption->setStyleSheet("color: #8088b0; font-family: Arial; font-size: 12px;");
    return w;
}

} // namespace

LAYR::Hooks& LAYR::hooks()
{
    static Hooks h;
    return h;
}

void LAYR::install()
{
    ProgramPageHooks::hooks().layerWindowGlobals = []() -> ProgramPageHooks::GlobalsPanel* {
        return instance().pages->globalsPanel();
    };
}

bool LAYR::isOpen() { return D::LAYR_Win && exists(); }

LAYR::~LAYR()
{
    // Discarded without a close (a restart): no window is open any more.
    if (existing() == this)
        D::LAYR_Win = false;
    // The page hooks lead into this window's pages.
    hooks().scrollPages = nullptr;
    hooks().displayPages = nullptr;
}

LAYR::LAYR() : QWidget(nullptr)
{
    // Each page is drawn once, by the paint that shows it: not at each control list, skin and
    // context set while the window is built, nor the pages not in sight.
    ControlHost::RepaintBatch batch;
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Window | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    resize(1024, 740);
    setMinimumSize(500, 100);
    setMaximumSize(1024, 32000);
    setFocusPolicy(Qt::StrongFocus);
    // The front-editor code is set by the activation itself, which leaves it alone while the
    // algorithm window is open.
    attachWindow(this);
    // Open from here to its closing, whether shown or hidden: a mode change closes it hidden too.
    D::LAYR_Win = true;
    static const char modeCloser = 0;
    registerModeCloser(&modeCloser, 22, [] { ifOpen([](LAYR& w) { w.close(); }); });
    NoteCatch::setTarget("LZone", &LAYR::applyCapturedKeys);
    // The title names the ID the current channel plays, whichever path chose it. The FM block
    // the window asked for is that of the program the channel played then: with a program
    // chosen (the same ID again among them, which the instrument plays from its store), the next
    // showing asks for it again.
    selection_.programShown = [this](Int channel, Int) {
        if (channel == fmAsked_.channel)
            fmAsked_ = {};
        if (channel == D::CUR_CHANNEL)
            showTitle();
    };
    selectionReg_ = std::make_unique<ViewRegistration<ProgramSelection::Views>>(&selection_);

    // 1. The bar.
    LRC_BAR = new layerpages::LRC_BARcon(this);
    LRC_BAR->setObjectName("LRC_BAR");
    LRC_BAR->open();

    // In creation order (also the stacking order).
    butCT_[0] = makeMember(ButtonSet::CT, 0);
    for (int i = 0; i < 4; ++i)
        butL_[i] = makeMember(ButtonSet::L, i);
    butCT_[1] = makeMember(ButtonSet::CT, 1);
    butCT_[2] = makeMember(ButtonSet::CT, 2);
    butCT_[3] = makeMember(ButtonSet::CT, 3);

    KeyZone = new KeyZoneClass(LRC_BAR);
    KeyZone->setObjectName("KeyZone");
    KeyZone->ChannelCount = 1;
    KeyZone->NN = 0;
    KeyZone->move(onBar(258, 15));
    // Sized now, so the range the window shows before it is first shown stays.
    KeyZone->Initialize();
    // The key range goes through the layer controls 106 and 107, the path of any layer edit.
    KeyZone->ValueChangedL = [this](Int row) {
        if (row < 0 || row >= KeyZoneClass::kMaxRows)
            return;
        const Int low = KeyZone->ValueL[static_cast<std::size_t>(row)];
        if (QvrVirPRGCont* c = New_ProgramModule::QVRLAY(106))
            c->PutValue(D::CUR_CHANNEL, D::CUR_LAYER, low);
    };
    KeyZone->ValueChangedR = [this](Int row) {
        if (row < 0 || row >= KeyZoneClass::kMaxRows)
            return;
        const Int high = KeyZone->ValueR[static_cast<std::size_t>(row)];
        if (QvrVirPRGCont* c = New_ProgramModule::QVRLAY(107))
            c->PutValue(D::CUR_CHANNEL, D::CUR_LAYER, high);
    };
    // The capture button lies on the strip, at its right end (window 829, 20): it moves and hides
    // with the strip.
    auto* capture = new LayerBarButton(KeyZone, 0, "KEYS");
    capture->setObjectName("ButK");
    capture->setFontSize(8);
    capture->move(829 - 258, 20 - 15);
    capture->resize(26, 13);
    capture->setClickOnAnyRelease(true);
    capture->onClick = [this](LayerBarButton&) { openKeyCapture(); };
    ButK = capture;

    butCT_[5] = makeMember(ButtonSet::CT, 5);

    // The mute and solo LEDs, as the layer mixer and the arrangement window have them.
    MuteL = new LEDClass(LRC_BAR);
    MuteL->Typex = 5;
    MuteL->setObjectName("MuteL");
    MuteL->move(onBar(16, 88));
    MuteL->resize(14, 10);
    MuteL->setToolTip("Mute Layer");
    MuteL->Click = [](LEDClass::Int v) { Layer_Module::MuteLayer(D::CUR_CHANNEL, D::CUR_LAYER, v != 0 ? 2 : 1); };
    SoloL = new LEDClass(LRC_BAR);
    SoloL->Typex = 4;
    SoloL->setObjectName("SoloL");
    SoloL->move(onBar(39, 88));
    SoloL->resize(14, 10);
    SoloL->setToolTip("Solo Layer");
    SoloL->Click = [](LEDClass::Int v) { Layer_Module::SoloLayer(D::CUR_CHANNEL, D::CUR_LAYER, v != 0 ? 1 : 0); };

    SwLayer = new JustCont(LRC_BAR);
    SwLayer->setObjectName("SwLayer");
    SwLayer->move(onBar(69, 85));
    SwLayer->resize(90, 20);
    SwLayer->CommandType = 1;
    SwLayer->Align = 1;
    SwLayer->ValueLabWidth = 80;
    // The one control of the window that takes the keyboard focus.
    SwLayer->setFocusPolicy(Qt::StrongFocus);
    SwLayer->ValueChanged = [](Int v) {
        if (hooks().editLayer)
            platform::guardEvent("layer chooser", [v] { hooks().editLayer(D::CUR_CHANNEL, v); });
    };

    // The SYNC button: the normal button look (style 0), unlike the sets' bars; nothing shows it.
    ButSync = new Button_Class(LRC_BAR);
    ButSync->setObjectName("ButSync");
    ButSync->move(onBar(970, 15));
    ButSync->resize(42, 15);
    ButSync->Style = 0;
    ButSync->FontSize = 8;
    ButSync->TextColor = QColor(0xEE, 0xEE, 0xEE);
    ButSync->RC = ButSync->GC = ButSync->BC = 35;
    ButSync->Caption = "SYNC";
    ButSync->hide();
    auto syncColour = [this] {
        ButSync->TextColor = Layer_Menu_Module::SyncLayer ? kSyncOn : kIdle;
        ButSync->reDraw();
    };
    ButSync->Click = [this, syncColour] {
        const QPoint corner = ButSync->mapToGlobal(QPoint(0, ButSync->height()));
        Layer_Menu_Module::PopUpSync(corner.x(), corner.y());
        syncColour();
    };
    ButSync->MouseEnter = [this] {
        ButSync->TextColor = kHover;
        ButSync->reDraw();
    };
    ButSync->MouseExit = syncColour;

    // The name display: one slot for the layer's number and name; a click on it renames.
    LCD = new LCDClass(LRC_BAR);
    LCD->setObjectName("LCD");
    LCD->move(onBar(15, 39));
    LCD->resize(214, 28);
    LCD->Add_Label(3, 4, 214, 20, false, 14, true, QColor(0xFF, 0xFF, 0xFF));
    LCD->setCursor(Qt::IBeamCursor);
    LCD->Click = [this](LCDClass::Int slot) {
        if (slot == 0)
            RenameMe();
    };

    butCT_[4] = makeMember(ButtonSet::CT, 4);
    for (int i = 0; i < 3; ++i)
        butF_[i] = makeMember(ButtonSet::F, i);
    butF_[2]->hide();

    quiron_L = makeContainer(this, quironCaption_, "quiron_L");
    quiron_L->setGeometry(2, 112, 1024, 497);
    fmPage = new fmContainer(this);
    FMLR = fmPage;
    FMLR->setGeometry(1042, 15, 1028, 1511);
    attachPages();
    Event_Open();
}

void LAYR::attachPages()
{
    pages = new layerhost::LayerContainer(quiron_L);
    pages->setGeometry(0, 0, quiron_L->width(), quiron_L->height());
    algorithmPage = new LRC_QuironCon();
    functionsPage = new FunWinCon();
    pages->setAlgorithmBlockPage(algorithmPage);
    pages->setFunctionsPage(functionsPage);
    algorithmPage->Event_Open();
    functionsPage->Event_Open();
    pages->functionsLayerValue = [this](Int n) { functionsPage->Par_SetValueL(n); };
    // A key range shown or changed by any path (a received layer, the key-zone window, the layer
    // mixer) is the strip's too.
    pages->keyRangeChanged = [this](Int low, Int high) { KeyZone->SetValueLR(0, high, low); };
    pages->functionsCommonValue = [this](Int n) { functionsPage->Par_SetValueC(n); };
    pages->functionsSelectSet = [this](bool program) {
        if (program)
            functionsPage->InitializeC();
        else
            functionsPage->InitializeL();
    };
    pages->functionsRowLabel = [this](int row, const std::string& caption, uint32_t rgb) {
        functionsPage->setRowLabel(row, caption, rgb);
    };
    pages->functionsRedraw = [this] { functionsPage->update_Group(); };
    // The bar's velocity controls follow every layer shown and every change of theirs.
    pages->headerBarValue = [this](Int n) { LRC_BAR->Par_SetValueL(n); };
    pages->headerBarRedraw = [this] { LRC_BAR->update_Group(); };
    pages->installHooks();
    pages->ArrControls(0);
    // Algorithm-block values are redrawn on the algorithm page; every other layer value by the
    // pages' own routing.
    ProgramPageHooks::hooks().layerWindowLayer = [this](Int n) {
        const QvrVirPRGCont* c = New_ProgramModule::QVRLAY(n);
        if (c && c->Group == 379)
            algorithmPage->Par_SetValueALG(n);
        else
            pages->Par_SetValue_L(n);
    };
    hooks().scrollPages = [this](int page, bool fm) {
        if (!fm)
            pages->scrollTo(page);
    };
    hooks().displayPages = [this] {
        LRC_BAR->update_Group();
        pages->FM = FM;
        pages->DisplayLayer();
        // Arranged again for the layer shown: left to the scroller alone, a change between an FM
        // and a standard layer would keep the last column, with the ENVELOPE 3, DSP and algorithm
        // pages of a standard layer still moved aside (or an FM layer showing them).
        pages->ArrControls(pages->ScrollMe->Value);
        // The algorithm page shows the layer now shown from the blocks its program holds: left to
        // the algorithm's reply, it would keep the previous layer's blocks (off line, for good).
        algorithmPage->DisplayFunction(D::CUR_CHANNEL, D::CUR_LAYER);
    };
}

void LAYR::Event_Open()
{
    // The opening captions of the page and function buttons.
    for (int i = 0; i < 6; ++i)
        butCT_[i]->SetCaption(kPages[i].standard);
    butF_[0]->SetCaption("ALG");
    butF_[1]->SetCaption("FUNCTIONS");
    butF_[2]->SetCaption("FM INPUT");
    // The captions keep their first grey (EEEEEE) until the mouse has been over them; leaving a
    // button gives it the lighter idle grey.
    resize(1024, height());
    ResizeMe();
    ShowQuiron();
    quironCaption_->setText("Layer pages: KEYMAPS");
}

LayerBarButton* LAYR::makeMember(ButtonSet set, int index)
{
    // Design captions and rectangles (window coordinates) of the three sets' members.
    static const char* const kPageDesign[] = {"Keymaps",     "Output",      "Amp Envelope",
                                              "Envelope 2-3", "ASR and LFO", "DSP Cntr/Mod"};
    const char* caption = nullptr;
    const char* name = nullptr;
    int left = 0, top = 85, width = 80;
    switch (set) {
    case ButtonSet::CT: caption = kPageDesign[index], name = "ButCT", left = kPageLeft[index]; break;
    case ButtonSet::L:
        caption = kMenuCaptions[index], name = "ButL", left = kMenuLeft[index], top = 15, width = kMenuWidth[index];
        break;
    case ButtonSet::F: caption = "FM Oper", name = "ButF", left = kFunctionLeft[index]; break;
    }
    auto* b = new LayerBarButton(LRC_BAR, index, caption);
    b->setObjectName(name);
    b->move(onBar(left, top));
    b->resize(width, 20);
    b->setTextColor(QColor(0xEE, 0xEE, 0xEE));
    // The set's handlers.
    b->onEnter = [](LayerBarButton& self) { self.setTextColor(kHover); };
    b->onExit = [](LayerBarButton& self) { self.setTextColor(kIdle); };
    switch (set) {
    case ButtonSet::CT: b->onClick = [this](LayerBarButton& self) { ButCT_Click(self); }; break;
    case ButtonSet::L: b->onClick = [this](LayerBarButton& self) { ButL_Click(self); }; break;
    case ButtonSet::F: b->onClick = [this](LayerBarButton& self) { ButF_Click(self); }; break;
    }
    return b;
}

LayerBarButton* LAYR::newButCT() { return makeMember(ButtonSet::CT, 0); }
LayerBarButton* LAYR::newButL() { return makeMember(ButtonSet::L, 0); }
LayerBarButton* LAYR::newButF() { return makeMember(ButtonSet::F, 0); }

LayerBarButton* LAYR::ButCT(Int i) const { return i >= 0 && i < 6 ? butCT_[static_cast<std::size_t>(i)] : nullptr; }
LayerBarButton* LAYR::ButL(Int i) const { return i >= 0 && i < 4 ? butL_[static_cast<std::size_t>(i)] : nullptr; }
LayerBarButton* LAYR::ButF(Int i) const { return i >= 0 && i < 3 ? butF_[static_cast<std::size_t>(i)] : nullptr; }

std::string LAYR::lcdCaption() const
{
    const Int n = D::CUR_LAYER + 1;
    std::string caption = (n < 10 ? "0" : "") + std::to_string(n) + "   ";
    if (MtnProgClass* p = currentProgram(); p && D::CUR_LAYER >= 0 && D::CUR_LAYER < MtnProgClass::kLayerSlots)
        caption += p->LAY_X[static_cast<std::size_t>(D::CUR_LAYER)].Layer_Name();
    return caption;
}

void LAYR::setLook(bool fm)
{
    FM = fm;
    if (fm) {
        butF_[0]->SetCaption("FM OPER");
        butF_[1]->SetCaption("FM LAYER");
        butCT_[5]->SetCaption("FUNCTIONS");
        butCT_[3]->SetCaption("ENV 2");
        butF_[2]->show();
    } else {
        butCT_[5]->SetCaption("DSP CNTR");
        butF_[0]->SetCaption("ALG");
        butF_[1]->SetCaption("FUNCTIONS");
        butCT_[3]->SetCaption("ENV 2-3");
        butF_[2]->hide();
    }
    ShowQuiron();
}

// The title names, after "Layer n", the channel (or zone), the program's ID and name and, for a
// program the instrument never gave whole, that it is the editor's: with "Layer n" alone a
// program the editor made up or kept from before showed as the one the channel plays.
std::string LAYR::title()
{
    std::string t = "Layer " + std::to_string(D::CUR_LAYER + 1);
    const Int ch = D::CUR_CHANNEL;
    MtnProgClass* p = currentProgram();
    if (!p || ch < 0 || ch > 15)
        return t;
    t += Win_Manage_Module::Mtn_Mode == 1 ? " - Zone " : " - Channel ";
    t += std::to_string(ch + 1) + ": ";
    // The number of the stored program it is (an edit buffer filled from elsewhere has none).
    if (const Int id = D::CUR_Prg[static_cast<std::size_t>(ch)]; id >= 1)
        t += std::to_string(id) + " ";
    t += ObjectNames::shownName(p->ProgramName());
    // A program the instrument never gave whole is said to be the editor's, as Program Common says.
    const std::string owner = (Win_Manage_Module::Mtn_Mode == 1 ? "zone " : "channel ") + std::to_string(ch + 1) + "'s program";
    if (const std::string line = p->Origin.line(owner); !line.empty())
        t += " - " + line;
    return t;
}

void LAYR::UpdateLR()
{
    MtnProgClass* p = currentProgram();
    const bool fm = p && p->is_FML(D::CUR_LAYER);
    LCD->SetCaptions({lcdCaption(), std::string(), std::string()}, 0, 0);
    // Whose layer it is, and the layers that program has: a program of another layer count that
    // arrives while the window is up (a program change on the instrument) left the chooser on
    // the old count, and a layer chosen past the new program's last was edited in a layer the
    // instrument's program does not have.
    showTitle();
    showChooser();
    // Only layers 0 to 7 keep FM data: an FM layer further up is not asked for it. The FM
    // controls take the shown layer's frequency modes before its data comes again (an edit made
    // before the answer was sent under the last layer's modes). The window is shown again several
    // times as a layer opens (the layer's display, Program Common's tile, the layer's reply,
    // before or after the FM block's answer): the FM block is asked for once, not again while its
    // answer is on the way nor once it is in, since each further answer replaced the FM edits
    // made since the first. A request left unanswered is asked again at the next showing.
    if (fm)
        if (FM_Class* data = p->FM(D::CUR_LAYER)) {
            data->ApplyModeRules(D::CUR_LAYER);
            if (!fmBlockAsked(D::CUR_CHANNEL, D::CUR_LAYER)) {
                const uint64_t answers = DumpReq_Module::blockAnswered(D::CUR_CHANNEL, 9, D::CUR_LAYER);
                if (DumpReq_Module::ASK_PROGRAM_FM(0, D::CUR_CHANNEL, D::CUR_LAYER))
                    fmAsked_ = {D::CUR_CHANNEL, D::CUR_LAYER, D::CUR_Prg[std::size_t(D::CUR_CHANNEL)], answers};
            }
        }
    if (fm != FM)
        setLook(fm);
    // The key strip shows the layer's range from the edit buffer.
    if (p && D::CUR_LAYER >= 0 && D::CUR_LAYER < MtnProgClass::kLayerSlots) {
        const auto& l = p->LAY_X[static_cast<std::size_t>(D::CUR_LAYER)];
        KeyZone->SetValueLR(0, l.DAT_L[107], l.DAT_L[106]);
    }
    if (hooks().displayPages)
        hooks().displayPages();
    if (fm)
        fmPage->Display_FM(D::CUR_LAYER);
    else if (pages && pages->AlgC)
        pages->AlgC->DisplayAlg();
}

void LAYR::showChooser()
{
    const MtnProgClass* p = currentProgram();
    SwLayer->SetMinMax(0, (p ? p->ProgramLayerNo : 0) - 1, false);
    SwLayer->SetValue(D::CUR_LAYER);
}

bool LAYR::fmBlockAsked(Int channel, Int layer) const
{
    if (DumpReq_Module::blockAwaited(channel, 9, layer))
        return true;
    return fmAsked_.channel == channel && fmAsked_.layer == layer &&
           fmAsked_.program == D::CUR_Prg[std::size_t(channel)] &&
           DumpReq_Module::blockAnswered(channel, 9, layer) > fmAsked_.answersBefore;
}

void LAYR::ButCT_Click(LayerBarButton& b)
{
    ShowQuiron();
    const PageButton& page = kPages[b.index()];
    quironPosition = FM ? page.positionFM : page.positionStandard;
    quironCaption_->setText(QString("Layer pages: %1 (page position %2)").arg(b.caption()).arg(quironPosition));
    if (hooks().scrollPages)
        hooks().scrollPages(quironPosition, false);
}

void LAYR::ButF_Click(LayerBarButton& b)
{
    for (const FunctionTarget& t : kFunctions) {
        if (b.caption() != QLatin1String(t.caption))
            continue;
        if (t.fm) {
            ShowFM();
            fmPosition = t.position;
            fmPage->setPosition(t.position);
        } else {
            ShowQuiron();
            quironPosition = t.position;
            quironCaption_->setText(QString("Layer pages: %1 (page position %2)").arg(t.caption).arg(t.position));
        }
        if (hooks().scrollPages)
            hooks().scrollPages(t.position, t.fm);
        return;
    }
}

void LAYR::ButL_Click(LayerBarButton& b)
{
    const QPoint corner = b.mapToGlobal(QPoint(0, b.height()));
    const Int x = corner.x(), y = corner.y();
    switch (b.index()) {
    case 0: if (hooks().popUpFile) hooks().popUpFile(D::CUR_CHANNEL, D::CUR_LAYER, x, y); break;
    case 1: if (hooks().popUpEdit) hooks().popUpEdit(D::CUR_CHANNEL, D::CUR_LAYER, x, y); break;
    case 2: if (hooks().popUpMIDI) hooks().popUpMIDI(D::CUR_CHANNEL, D::CUR_LAYER, x, y); break;
    case 3: if (hooks().writeProgram) hooks().writeProgram(); break;
    default: break;
    }
}

void LAYR::openKeyCapture()
{
    // The capture window applies the range to this layer of this channel, whatever is current
    // when it is confirmed.
    NoteCatch::instance().ShowMe("Lzone", D::CUR_CHANNEL, D::CUR_LAYER, KeyZone->ValueL[0], KeyZone->ValueR[0]);
}

void LAYR::applyCapturedKeys(Int channel, Int layer, Int low, Int high)
{
    if (QvrVirPRGCont* c = New_ProgramModule::QVRLAY(106))
        c->PutValue(channel, layer, low);
    if (QvrVirPRGCont* c = New_ProgramModule::QVRLAY(107))
        c->PutValue(channel, layer, high);
    ifOpen([&](LAYR& w) {
        if (channel == D::CUR_CHANNEL && layer == D::CUR_LAYER)
            w.KeyZone->SetValueLR(0, high, low);
    });
}

void LAYR::closeLayerWindow() { close(); }

void LAYR::updateLayerWindow() { UpdateLR(); }

void LAYR::showTitle() { setWindowTitle(bytesText(title())); }

void LAYR::currentProgramDisplay(Int channel, const std::vector<std::string>&, Int, Int)
{
    if (channel == D::CUR_CHANNEL)
        showTitle();
}

void LAYR::applyStdLayer(Int channel, Int, const std::array<Int, 501>&)
{
    if (channel == D::CUR_CHANNEL)
        showTitle();
}

void LAYR::algorithmTypeConfig(Int, Int, Int, Int)
{
    if (pages && pages->AlgC)
        pages->AlgC->reDraw(false);
}

void LAYR::RenameMe()
{
    // The name is the display's caption from its sixth byte, without the blanks around it.
    const std::string& caption = LCD->Caption[0];
    std::string name = caption.size() > 5 ? caption.substr(5) : std::string();
    const auto first = name.find_first_not_of(' ');
    name = first == std::string::npos ? std::string() : name.substr(first, name.find_last_not_of(' ') - first + 1);
    const QPoint at = LCD->mapToGlobal(QPoint(0, 0));
    RenWin::instance().ShowMe("LayerEdit", D::CUR_LAYER, name, 14, 0x848ADD, 0xFFFFFF, at.x(), at.y(), LCD->width(),
                              LCD->height());
}

void LAYR::ResizeMe()
{
    const int h = std::max(0, height() - quiron_L->y());
    quiron_L->resize(quiron_L->width(), h);
    FMLR->resize(FMLR->width(), h);
    if (pages)
        pages->resize(quiron_L->size());
}

void LAYR::ShowQuiron()
{
    FMLR->hide();
    FMLR->move(-2000, FMLR->y());
    quiron_L->move(2, 112);
    quiron_L->show();
    // The panel fills the container that embeds it.
    pages->move(0, 0);
    pages->ShowMe();
}

void LAYR::ShowFM()
{
    pages->HideMe();
    quiron_L->hide();
    quiron_L->move(-2000, quiron_L->y());
    FMLR->move(2, 112);
    FMLR->show();
}

void LAYR::Event_Activate()
{
    if (D::ALG_Win == 1)
        return;
    if (D::CUR_CHANNEL >= 0 && D::CUR_CHANNEL < 16 && D::Zuv_MODE[static_cast<std::size_t>(D::CUR_CHANNEL)]) {
        hide();
        return;
    }
    controls::setCur_Form(this);
    showTitle();
    setFocus();
    NRPN_Module::NRPN_1 = 0;
    showChooser();
    if (!NoDump) {
        // Over a program never read whole the common part is asked for: its answer asks for
        // every layer, and the program is the instrument's once they have come. The one layer
        // alone would put a layer of the instrument's program into a buffer holding another
        // program, one buffer of two programs.
        if (const MtnProgClass* p = currentProgram(); p && !p->Origin.known())
            DumpReq_Module::ASK_PROGRAM_COMM(0, D::CUR_CHANNEL);
        else
            DumpReq_Module::ASK_PROGRAM_LAYER(0, D::CUR_CHANNEL, D::CUR_LAYER);
        DumpReq_Module::ASK_ALG(0, D::CUR_CHANNEL, D::CUR_LAYER);
    }
    if (D::CUR_CHANNEL < 0 || D::CUR_CHANNEL >= Int(Layer_Module::SoloL_ON.size()) || D::CUR_LAYER < 0 ||
        D::CUR_LAYER >= Layer_Module::kLayers)
        throw platform::OutOfBoundsException("layer lamps of channel " + std::to_string(D::CUR_CHANNEL) + ", layer " +
                                             std::to_string(D::CUR_LAYER));
    const auto ch = static_cast<std::size_t>(D::CUR_CHANNEL);
    const auto layer = static_cast<std::size_t>(D::CUR_LAYER);
    SoloL->SetValue(Layer_Module::SoloL_ON[ch][layer]);
    MuteL->SetValue(Layer_Module::MuteL_ON[ch][layer]);
    MainWindowSeam::frontEditor(101);
    ButSync->TextColor = Layer_Menu_Module::SyncLayer ? kSyncOn : kIdle;
    ButSync->reDraw();
}

void LAYR::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::ActivationChange && isActiveWindow())
        Event_Activate();
    QWidget::changeEvent(e);
}

void LAYR::showEvent(QShowEvent* e)
{
    // Open again when shown again after a close, before it has gone.
    if (existing() == this)
        D::LAYR_Win = true;
    QWidget::showEvent(e);
}

void LAYR::closeEvent(QCloseEvent* e)
{
    if (existing() == this)
        D::LAYR_Win = false;
    // A closing window is on its way out: from now on instance() makes a fresh one.
    forgetInstance();
    QWidget::closeEvent(e);
}

void LAYR::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    if (quiron_L)
        ResizeMe();
}

void LAYR::paintEvent(QPaintEvent*)
{
    // The editor's own background, as every editor window has it.
    QPainter p(this);
    Global_Module::PaintBackground_EDIT(p, width(), height());
}

void LAYR::keyPressEvent(QKeyEvent* e)
{
    if (!WindowKeyEvent::handle(this, D::CUR_CHANNEL, D::CUR_LAYER, e))
        QWidget::keyPressEvent(e);
}

void LAYR::contextMenuEvent(QContextMenuEvent* e) { MainWindowSeam::offerWindowMenu(this, e); }

