#include "editors/layer/host/LayerContainer.h"

#include "controls/CaptionBadge.h"

#include "model/Declaration_Module.h"
#include "editors/shell/Openers.h"
#include "controls/AlgClass.h"
#include "controls/Button_Class.h"
#include "controls/ControlHost.h"
#include "controls/QvrVirPRGCont.h"
#include "model/AlgControl.h"
#include "editors/layer/AlgFunctionMenu.h"
#include "editors/program/New_ProgramModule.h"
#include "editors/program/ProgramPageAccess.h"
#include "model/Alg_Fun_Module.h"
#include "tables/LayerBoundsModule.h"
#include "platform/EventLoop.h"
#include "platform/Exceptions.h"

#include <QEvent>
#include <QPainter>
#include <QPointer>

#include <algorithm>
#include <initializer_list>

namespace layerhost {

namespace NP = New_ProgramModule;
namespace D = Declaration_Module;
namespace LB = LayerBoundsModule;

namespace {

Int P(Int n)
{
    const auto ch = static_cast<size_t>(std::clamp<Int>(D::CUR_CHANNEL, 0, NP::kChannels - 1));
    const auto l = static_cast<size_t>(std::clamp<Int>(D::CUR_LAYER, 0, NP::kCacheLayers - 1));
    if (n < 0 || n >= NP::kLayerSlots)
        return 0;
    return NP::PRG_LAY[ch][l][static_cast<size_t>(n)];
}

Int C(Int n)
{
    const auto ch = static_cast<size_t>(std::clamp<Int>(D::CUR_CHANNEL, 0, NP::kChannels - 1));
    if (n < 0 || n >= NP::kCommonSlots)
        return 0;
    return NP::PRG_COM[ch][static_cast<size_t>(n)];
}

// The parts of the layer window a whole showing reaches (its key-range strip, header bar and
// FUNCTIONS page). A panel without its window is missing them: the showing stops there, as at any
// missing page, with what was done before kept.
template <class Hook>
const Hook& windowPart(const Hook& hook, const char* part)
{
    if (!hook)
        throw platform::NilObjectException(std::string("no layer window for its ") + part);
    return hook;
}

// The routing group of a control, failing with the nil-object failure where there is none.
Int groupOf(QvrVirPRGCont* c, Int n)
{
    if (!c)
        throw platform::NilObjectException("no control " + std::to_string(n));
    return c->Group;
}

using Badge = CaptionBadge;

// Rows of the group sliders: first parameter and count.
struct Row {
    Int first, count;
};
constexpr Row kTimeRows[3] = {{28, 7}, {44, 7}, {60, 7}};
constexpr Row kLevelRows[3] = {{35, 6}, {51, 7}, {67, 7}};

} // namespace

// The panel's program-global part, as the program pages' global switch sees it.
class LayerContainer::Globals : public ProgramPageHooks::GlobalsPanel {
public:
    explicit Globals(LayerContainer& c) : c_(c) {}
    void setAsr2AlternativeColours(bool on) override { c_.EnvASR[1]->AltCol = on; }
    void paintAsr2() override { c_.EnvASR[1]->Paint_Me(true); }
    void setAsrBadgeVisible(bool v) override { c_.GLASR->setVisible(v); }
    void setLfoBadgeVisible(bool v) override { c_.GLLFO->setVisible(v); }
    void selectProgramSet(bool program) override
    {
        c_.LRC_ASRP->selectProgramSet(program);
        c_.LRC_LFO2->selectProgramSet(program);
        if (c_.functionsSelectSet)
            c_.functionsSelectSet(program);
    }
    void setFunctionRowLabel(int row, const std::string& caption, uint32_t rgb) override
    {
        if (c_.functionsRowLabel)
            c_.functionsRowLabel(row, caption, rgb);
    }
    void redrawFunctionsPage() override
    {
        if (c_.functionsRedraw)
            c_.functionsRedraw();
    }
    void repaintCommon(Int n) override { c_.Par_SetValueC(n); }
    void repaintLayer(Int n) override { c_.Par_SetValue_L(n); }

private:
    LayerContainer& c_;
};

LayerContainer::LayerContainer(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("LayerContainer"));
    // No ground of its own: the layer window's page area shows through between the pages (each
    // page paints its whole rectangle itself).
    setAutoFillBackground(false);
    resize(1024, 497);

    LRC_ENV3 = new LRC_ENV3P(this);
    LRC_ENV2 = new LRC_ENV2P(this);
    LRC_ENV1 = new LRC_ENV1P(this);
    LRC_ALGP = new LRC_ALGPCon(this);
    // The algorithm picture: a press on a block opens that block's function menu just below the
    // top of the picture, at the pointer.
    AlgC = new AlgClass(LRC_ALGP);
    AlgC->setObjectName(QStringLiteral("AlgC"));
    AlgC->setGeometry(217, 20, 440, 90);
    AlgC->ShowMenu = [this](Int x, Int block) {
        const QPoint at = AlgC->mapToGlobal(QPoint(static_cast<int>(x), 20));
        AlgFunctionMenu::PopMenuAlgFun(block, at.x(), at.y());
    };
    // Beside it, the way to the algorithm window, where the wiring is edited.
    ButALG = new Button_Class(LRC_ALGP);
    ButALG->setObjectName(QStringLiteral("ButALG"));
    ButALG->setGeometry(683, 55, 100, 20);
    ButALG->Style = 100;
    ButALG->FontSize = 10;
    ButALG->TextColor = QColor(0xEE, 0xEE, 0xEE);
    ButALG->SetCaption("Edit Alg Wiring");
    ButALG->Click = [] { TMAIN_Module::open("algorithm-window"); };
    ButALG->installEventFilter(this);
    LRC_LFO2 = new LRC_LFO2P(this);
    LRC_ASRP = new LRC_ASRPCon(this);
    LRC_Key = new LRC_KeyMap(this);
    LRC_Com = new LRC_LayerCom(this);
    LRC_Out = new LRC_OutPutCon(this);
    LRC_ECNT = new LRC_ENVCNTcon(this);
    LRC_FX = new LRC_FXcon(this);
    LRC_DSP = new LRC_DSPCon(this);
    LRC_LFO1 = new LRC_LFO1P(this);
    for (LayerPage* p : pages())
        p->open();

    // Envelope graphics and their group sliders.
    LayerPage* envPages[3] = {LRC_ENV1, LRC_ENV2, LRC_ENV3};
    const int envTop[3] = {47, 49, 47};
    for (int i = 0; i < 3; ++i) {
        EnvClass* e = new EnvClass(envPages[i]);
        e->MaxX = 255;
        e->MaxY = i == 0 ? 100 : 200;
        e->setGeometry(526, envTop[i], 446, 100);
        e->Initialize(526, envTop[i], 446, 100);
        e->ValueChangedX = [this, i](Int seg, Int v) { graphicChangedX(i, seg, v); };
        e->ValueChangedY = [this, i](Int pt, Int v) { graphicChangedY(i, pt, v); };
        Env[static_cast<size_t>(i)] = e;

        SMSlidVClass* h = new SMSlidVClass(envPages[i]);
        h->CntType = 1;
        h->SetMinMax(0, 103);
        h->GroupON = true;
        h->Index = i; // member i of the envelopes' time and level slider sets
        h->setGeometry(540, envTop[i] + 103, 424, 10);
        h->SetGroups = [this, i] { EnvSlid_SetGroups(i); };
        h->GroupChanged = [this, i](const std::vector<Int>& values) { EnvSlid_GroupChanged(i, values); };
        EnvSlid[static_cast<size_t>(i)] = h;

        SMSlidVClass* v = new SMSlidVClass(envPages[i]);
        v->CntType = 0;
        v->SetMinMax(i == 0 ? 0 : -100, 100);
        v->GroupON = true;
        v->Index = i;
        v->setGeometry(i == 2 ? 976 : 975, envTop[i], i == 0 ? 10 : 9, 100);
        v->SetGroups = [this, i] { EnvSlidV_SetGroups(i); };
        v->GroupChanged = [this, i](const std::vector<Int>& values) { EnvSlidV_GroupChanged(i, values); };
        EnvSlidV[static_cast<size_t>(i)] = v;
    }
    for (int i = 0; i < 2; ++i) {
        EnvASRClass* a = new EnvASRClass(LRC_ASRP);
        a->MaxX = 249;
        a->MaxY = 100;
        a->setGeometry(i == 0 ? 269 : 769, 61, 205, 48);
        a->Initialize(i == 0 ? 269 : 769, 61, 205, 48);
        a->ValueChangedX = [this, i](Int seg, Int v) { asrChanged(i, seg, v); };
        EnvASR[static_cast<size_t>(i)] = a;
        auto* cap = new Badge(LRC_ASRP, QStringLiteral("ASR %1").arg(i + 1), QColor(0xE5, 0xE5, 0xE5), 12, true);
        cap->setGeometry(i == 0 ? 22 : 522, 10, 44, 15);
    }
    GLASR = new Badge(LRC_ASRP, QStringLiteral("GLOBAL"), QColor(0x0D, 0xB7, 0xCA), 11, false);
    GLASR->setGeometry(515, 40, 55, 15);
    GLASR->hide();
    GLLFO = new Badge(LRC_LFO2, QStringLiteral("GLOBAL"), QColor(0x0D, 0xB7, 0xCA), 11, false);
    GLLFO->setGeometry(10, 40, 55, 15);
    GLLFO->hide();

    ScrollMe = new LscrollClass(this);
    ScrollMe->Orient = 0;
    ScrollMe->Max = kPositions - 1;
    ScrollMe->LargeChange = 1;
    ScrollMe->setGeometry(1008, 1, 16, 0);
    ResizeMe();
    ScrollMe->Changed = [this] { ScrollMe_Changed(); };
    ScrollMe->raise();
    globals_ = std::make_unique<Globals>(*this);
}

LayerContainer::~LayerContainer()
{
    auto& h = ProgramPageHooks::hooks();
    // Only hooks that still lead here are taken away; the layer window may have replaced them.
    if (installed_) {
        h.layerWindowLayer = nullptr;
        h.layerWindowCommon = nullptr;
        h.envelopeSetValueX = nullptr;
        h.envelopeSetValueY = nullptr;
        h.envelopePaint = nullptr;
    }
}

ProgramPageHooks::GlobalsPanel* LayerContainer::globalsPanel() { return globals_.get(); }

std::vector<LayerPage*> LayerContainer::pages() const
{
    return {LRC_Key, LRC_Com, LRC_Out, LRC_FX, LRC_ENV1, LRC_ECNT, LRC_ENV2,
            LRC_ENV3, LRC_ASRP, LRC_LFO1, LRC_LFO2, LRC_DSP, LRC_ALGP};
}

void LayerContainer::installHooks()
{
    auto& h = ProgramPageHooks::hooks();
    h.layerWindowLayer = [this](Int n) { Par_SetValue_L(n); };
    h.layerWindowCommon = [this](Int n) { Par_SetValueC(n); };
    auto env = [this](int g) -> EnvClass* { return g >= 0 && g < 3 ? Env[static_cast<size_t>(g)] : nullptr; };
    h.envelopeSetValueX = [env](int g, Int i, Int v) {
        if (EnvClass* e = env(g))
            e->SetValueX(i, v);
    };
    h.envelopeSetValueY = [env](int g, Int i, Int v) {
        if (EnvClass* e = env(g))
            e->SetValueY(i, v);
    };
    h.envelopePaint = [env](int g) {
        if (EnvClass* e = env(g))
            e->Paint_Me(true);
    };
    installed_ = true;
}

void LayerContainer::setAlgorithmBlockPage(QWidget* page)
{
    quiron_ = page;
    if (page) {
        page->setParent(this);
        page->setGeometry(LB::LC_L[13], LB::LC_T[13], LB::LC_W[13], LB::LC_H[13]);
        ScrollMe->raise();
    }
}

void LayerContainer::setFunctionsPage(QWidget* page)
{
    fun_ = page;
    if (page) {
        page->setParent(this);
        page->setGeometry(LB::LC_L[15], LB::LC_T[15], LB::LC_W[15], LB::LC_H[15]);
        ScrollMe->raise();
    }
}

void LayerContainer::resizeEvent(QResizeEvent*) { ResizeMe(); }

void LayerContainer::ResizeMe()
{
    // A window made shorter than the panel's top and the scroller's margins leaves no scroller
    // (a negative height is no size a widget can take).
    ScrollMe->resize(ScrollMe->width(), std::max(0, height() - ScrollMe->y() - 18));
}

void LayerContainer::ScrollMe_Changed() { ArrControls(ScrollMe->Value); }

void LayerContainer::ShowMe() { setVisible(true); }

void LayerContainer::HideMe()
{
    setVisible(false);
    move(kAside, y());
}

// ---- Arrangement ----

bool LayerContainer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ButALG && (event->type() == QEvent::Enter || event->type() == QEvent::Leave)) {
        // White under the pointer; a lighter grey than the first caption once it has left.
        ButALG->TextColor = event->type() == QEvent::Enter ? QColor(0xFF, 0xFF, 0xFF) : QColor(0xDD, 0xDD, 0xDD);
        ButALG->PicUP();
    }
    return QWidget::eventFilter(watched, event);
}

Int LayerContainer::position() const { return ScrollMe->Value; }

void LayerContainer::scrollTo(Int position)
{
    ScrollMe->SetPosition(std::clamp<Int>(position, 0, kPositions - 1), true);
}

void LayerContainer::place(QWidget* page, Int offset, Int shift)
{
    if (!page)
        return;
    page->move(page->x(), int(offset < 0 ? kAbove : offset - shift));
}

namespace {

// The top of the band a position names. The scroller gives 0 to 11; the table's other entries
// hold 0, and a position beyond the table raises (OutOfBoundsException).
Int bandTop(Int position)
{
    if (position < 0 || position >= Int(LB::LC_Y.size()))
        throw platform::OutOfBoundsException("no layer page band " + std::to_string(position));
    return LB::LC_Y[static_cast<size_t>(position)];
}

} // namespace

void LayerContainer::ArrControls(Int position)
{
    if (FM) {
        ArrControls_FM(position);
        return;
    }
    const Int top = bandTop(position);
    auto off = [top](int band) { return Int(LB::LC_Y[static_cast<size_t>(band)]) - top; };
    place(LRC_Key, off(0));
    place(LRC_Com, off(0));
    place(LRC_Out, off(1));
    place(LRC_FX, off(1));
    place(LRC_ENV1, off(2));
    place(LRC_ECNT, off(3));
    place(LRC_ENV2, off(4));
    place(LRC_ENV3, off(5));
    place(LRC_ASRP, off(6));
    place(LRC_LFO1, off(7));
    place(LRC_LFO2, off(7));
    place(LRC_DSP, off(8));
    for (QWidget* w : {static_cast<QWidget*>(LRC_DSP), static_cast<QWidget*>(LRC_ALGP), quiron_.data()})
        if (w)
            w->move(LB::LC_L[11], w->y());
    place(LRC_ALGP, off(9));
    place(LRC_Quiron(), off(10));
    place(fun_.data(), off(11));
}

void LayerContainer::ArrControls_FM(Int position)
{
    // The column without the ENVELOPE 3 band: bands 0-4 as in the standard column; ASR, LFOs and
    // FUNCTIONS (in the DSP band) moved up by the height of the band taken out. Whether a page is
    // parked above is decided by its band's place in the standard column.
    const Int top = bandTop(position);
    auto off = [top](int band) { return Int(LB::LC_Y[static_cast<size_t>(band)]) - top; };
    place(LRC_Key, off(0));
    place(LRC_Com, off(0));
    place(LRC_Out, off(1));
    place(LRC_FX, off(1));
    place(LRC_ENV1, off(2));
    place(LRC_ECNT, off(3));
    place(LRC_ENV2, off(4));
    LRC_ENV3->move(LRC_ENV3->x(), kAside);
    const Int shift = LRC_ENV3->height() + 4;
    place(LRC_ASRP, off(6), shift);
    place(LRC_LFO1, off(7), shift);
    place(LRC_LFO2, off(7), shift);
    place(LRC_DSP, off(8), shift);
    for (QWidget* w : {static_cast<QWidget*>(LRC_ALGP), quiron_.data(), static_cast<QWidget*>(LRC_DSP)})
        if (w)
            w->move(kAside, w->y());
    place(LRC_ALGP, off(9), shift);
    place(LRC_Quiron(), off(10), shift);
    place(fun_.data(), off(8), shift);
}

// ---- Showing a layer ----

void LayerContainer::stereoPair(bool v)
{
    Par_SetVisibleL(1, v);
    Par_SetVisibleL(80, v);
}

void LayerContainer::amplitudeShown(bool shown)
{
    for (Int n = 28; n <= 40; ++n)
        Par_SetVisibleL(n, shown);
    Env[0]->setVisible(shown);
    for (Int n : {42, 43, 144})
        Par_SetVisibleL(n, shown);
    EnvSlid[0]->setVisible(shown);
    EnvSlidV[0]->setVisible(shown);
}

void LayerContainer::layerFxMode(Int mode)
{
    // A mode the editor does not know leaves the controls as the last layer shown left them.
    if (mode < 0 || mode > 2)
        return;
    Par_SetVisibleL(281, mode == 2);
    for (Int n : {277, 275, 290, 291, 278, 292, 279, 293, 282, 283, 323, 326, 325})
        Par_SetVisibleL(n, mode == 1);
}

void LayerContainer::envelopeValues()
{
    auto y = [](EnvClass* e, Int i, Int v, Int max) {
        if (v >= 0 && v <= max) // a level the graphic cannot show leaves its breakpoint
            e->SetValueY(i, v);
    };
    for (Int i = 1; i <= 7; ++i) {
        Env[0]->SetValueX(i, P(27 + i));
        Env[1]->SetValueX(i, P(43 + i));
        Env[2]->SetValueX(i, P(59 + i));
        if (i <= 6)
            y(Env[0], i, P(34 + i), 100);
        y(Env[1], i, P(50 + i) + 100, 200);
        y(Env[2], i, P(66 + i) + 100, 200);
    }
    y(Env[0], 7, P(144), 100);
}

void LayerContainer::asrValues()
{
    // ASR 2's graphic is the program-global step's: it fills it from the set the page shows.
    for (Int i = 1; i <= 3; ++i)
        EnvASR[0]->SetValueX(i, P(87 + i));
}

void LayerContainer::DisplayLayer()
{
    // Every page is drawn once for the layer shown, however many of its controls change.
    ControlHost::RepaintBatch batch;
    // The pages show the controls of the program shown, whatever was shown before: the shared
    // controls keep the layout and program-global switch of the last program put in force, which
    // may be another channel's (an organ program's captions and places, another program's global
    // ASR and LFO) and would be shown and edited as this program's.
    NP::LayOutForShownProgram();
    NP::PRGGLB_SET_L();
    // A layer shown whole is stereo only when its "Stereo" holds 1.
    stereoPair(P(6) == 1);
    if (P(41) == 1)
        amplitudeShown(false);
    else if (P(41) == 0)
        amplitudeShown(true);
    asrValues();
    windowPart(keyRangeChanged, "key range")(P(106), P(107));
    layerFxMode(P(280));
    envelopeValues();
    for (EnvClass* e : Env)
        e->Paint_Me(true);
    for (EnvASRClass* a : EnvASR)
        a->Paint_Me(true);
    // Every page once, in this order; an FM layer has no ALGORITHM or DSP page to show. The
    // LFO 2 page is left out: the program-global step above has redrawn its controls one by one.
    if (!FM)
        LRC_ALGP->update_Group();
    LRC_ASRP->update_Group();
    windowPart(headerBarRedraw, "header bar")();
    LRC_Com->update_Group();
    if (!FM)
        LRC_DSP->update_Group();
    for (LayerPage* p : std::initializer_list<LayerPage*>{LRC_ENV1, LRC_ENV2, LRC_ENV3, LRC_ECNT, LRC_FX})
        p->update_Group();
    windowPart(functionsRedraw, "FUNCTIONS page")();
    LRC_Out->update_Group();
    LRC_Key->update_Group();
    LRC_LFO1->update_Group();
}

void LayerContainer::DisplayLayer_o()
{
    // Control by control: each value takes the road a single change takes (its page, its graphic,
    // the visibility it decides); only the stereo pair and the key range are set here, and no page
    // is drawn again as a whole.
    NP::PRGGLB_SET_L();
    stereoPair(P(6) == 1);
    const auto route = [this](std::initializer_list<Int> numbers) {
        for (Int n : numbers)
            Par_SetValue_L(n);
    };
    const auto routeRange = [this](Int first, Int last) {
        for (Int n = first; n <= last; ++n)
            Par_SetValue_L(n);
    };
    routeRange(0, 76);
    route({302, 79, 80});
    routeRange(83, 90);
    routeRange(96, 100);
    windowPart(keyRangeChanged, "key range")(P(106), P(107));
    route({112, 114, 116, 118, 120, 122});
    routeRange(124, 144);
    route({280, 281, 277, 275, 290, 291, 278, 292, 279, 293, 282, 283, 320, 323, 325, 326, 300, 301});
    envelopeValues();
    for (EnvClass* e : Env)
        e->Paint_Me(true);
    EnvASR[0]->Paint_Me(true);
    route({218, 76});
    routeRange(210, 217);
    routeRange(219, 228);
}

// ---- Routing ----

void LayerContainer::Par_SetVisibleL(Int n, bool visible)
{
    switch (groupOf(NP::QVRLAY(n), n)) {
    case 355: LRC_Key->Par_SetVisibleL(n, visible); break;
    case 367: LRC_Out->Par_SetVisibleL(n, visible); break;
    case 363: LRC_FX->Par_SetVisibleLFX(n, visible); break;
    case 325: case 327: case 329: LRC_ENV1->Par_SetVisibleL(n, visible); break;
    // Every other page, the algorithm page among them, hides nothing: its controls stay as they are.
    default: break;
    }
}

void LayerContainer::Par_SetValue_L(Int n)
{
    const Int g = groupOf(NP::QVRLAY(n), n);
    switch (g) {
    case 355: LRC_Key->Par_SetValueL(n); break;
    case 369:
        LRC_Key->Par_SetValueL(n);
        // A changed "Stereo" shows the pair for any value but 0.
        stereoPair(P(6) != 0);
        break;
    case 377:
        if (headerBarValue)
            headerBarValue(n);
        break;
    case 323: LRC_Com->Par_SetValueL(n); break;
    case 327:
        LRC_ENV1->Par_SetValueL(n);
        Env[0]->SetValueX(n - 27, P(n));
        Env[0]->Paint_Me(true);
        break;
    case 329:
    case 331: {
        LRC_ENV1->Par_SetValueL(n);
        const Int v = P(n);
        if (v >= 0 && v <= 100)
            Env[0]->SetValueY(g == 331 ? 7 : n - 34, v);
        Env[0]->Paint_Me(true);
        break;
    }
    case 333:
        LRC_ENV1->Par_SetValueL(n);
        if (P(41) == 1)
            amplitudeShown(false);
        else if (P(41) == 0)
            amplitudeShown(true);
        break;
    case 325: LRC_ENV1->Par_SetValueL(n); break;
    case 337: case 343: {
        const int e = g == 337 ? 1 : 2;
        (e == 1 ? static_cast<LayerPage*>(LRC_ENV2) : LRC_ENV3)->Par_SetValueL(n);
        Env[static_cast<size_t>(e)]->SetValueX(n - (e == 1 ? 43 : 59), P(n));
        Env[static_cast<size_t>(e)]->Paint_Me(true);
        break;
    }
    case 339: case 345: {
        const int e = g == 339 ? 1 : 2;
        (e == 1 ? static_cast<LayerPage*>(LRC_ENV2) : LRC_ENV3)->Par_SetValueL(n);
        const Int v = P(n) + 100;
        if (v >= 0 && v <= 200)
            Env[static_cast<size_t>(e)]->SetValueY(n - (e == 1 ? 50 : 66), v);
        Env[static_cast<size_t>(e)]->Paint_Me(true);
        break;
    }
    case 335: LRC_ENV2->Par_SetValueL(n); break;
    case 341: LRC_ENV3->Par_SetValueL(n); break;
    case 347: LRC_ECNT->Par_SetValueL(n); break;
    case 367: LRC_Out->Par_SetValueL(n); break;
    case 363: LRC_FX->Par_SetValueL(n); break;
    case 353:
        LRC_FX->Par_SetValueL(280);
        layerFxMode(P(280));
        break;
    case 317: LRC_ASRP->Par_SetValueL(n); break;
    case 319:
        LRC_ASRP->Par_SetValueL(n);
        EnvASR[0]->SetValueX(n - 87, P(n));
        EnvASR[0]->Paint_Me(true);
        break;
    case 321:
        LRC_ASRP->Par_SetValueL(n);
        // While the program-level ASR is shown, the graphic keeps showing it (the layer's time
        // would show in it beside controls that show the program's).
        if (!LRC_ASRP->showsProgramSet()) {
            EnvASR[1]->SetValueX(n - 92, P(n));
            EnvASR[1]->Paint_Me(true);
        }
        break;
    case 359: LRC_LFO1->Par_SetValueL(n); break;
    case 362: LRC_LFO2->Par_SetValueL(n); break;
    case 375:
        if (keyRangeChanged)
            keyRangeChanged(P(106), P(107));
        break;
    case 351:
        if (functionsLayerValue)
            functionsLayerValue(n);
        break;
    case 365:
        if (n == 76) {
            LRC_Out->Par_SetValueL(302);
            LRC_DSP->Par_SetValueDSP(LRC_DSPCon::kLevel);
        } else {
            LRC_DSP->Par_SetValueDSP(n);
        }
        break;
    case 301: LRC_ALGP->Par_SetValueL(n); break;
    case 303:
    case 305:
    case 307:
    case 309: {
        // A block's function code: the diagram's box caption follows.
        const Int block = (g - 303) / 2;
        const std::string name = Alg_Fun_Module::ALGTSETCAPTION(block, P(n));
        if (Alg_Fun_Module::AlgCnt)
            Alg_Fun_Module::AlgCnt->Caption[static_cast<std::size_t>(block)] = name;
        AlgC->reDraw(false);
        break;
    }
    default: break;
    }
}

void LayerContainer::Par_SetValueC(Int n)
{
    switch (groupOf(NP::QVRCOM(n), n)) {
    case 117: LRC_ASRP->Par_SetValueC(n); break;
    case 118:
        LRC_ASRP->Par_SetValueC(n);
        // The graphic shows the set the page shows: a program-level time changed while the layer's
        // own ASR 2 is shown would put a time into it that no control beside it shows.
        if (LRC_ASRP->showsProgramSet()) {
            EnvASR[1]->SetValueX(n - 62, C(n));
            EnvASR[1]->Paint_Me(true);
        }
        break;
    case 120:
        if (functionsCommonValue)
            functionsCommonValue(n);
        break;
    case 124: LRC_LFO2->Par_SetValueC(n); break;
    default: break;
    }
}

// ---- Graphics and group sliders ----

namespace {

void putLayer(Int n, Int v) { NP::layerControl(n).PutValue(D::CUR_CHANNEL, D::CUR_LAYER, v); }

} // namespace

void LayerContainer::graphicChangedX(int graphic, Int p, Int v)
{
    const Int first[3] = {27, 43, 59};
    // Only the seven segment ends stand for times: the number of any other point would land on a
    // neighbouring parameter (the envelope's first level, or the parameter before its times) and
    // write a time into it.
    if (p >= 1 && p <= 7)
        putLayer(first[graphic] + p, v);
}

void LayerContainer::graphicChangedY(int graphic, Int p, Int v)
{
    // As for the times: another point's number would write its level into a neighbouring
    // parameter (the envelope's last time, or its loop setting).
    if (p < 1 || p > 7)
        return;
    if (graphic == 0)
        putLayer(p == 7 ? 144 : 34 + p, v);
    else
        putLayer((graphic == 1 ? 50 : 66) + p, v - 100);
}

void LayerContainer::asrChanged(int graphic, Int p, Int v)
{
    // Delay, attack and release only: another point's number would write its time into a
    // neighbouring parameter (the ASR's mode, the next ASR's trigger or the first LFO's rate).
    if (p < 1 || p > 3)
        return;
    // ASR 2's graphic edits the set the page shows, not the set the program's switch names at
    // this moment: while the two differ (until the page is switched) a drag would write a
    // parameter that no control beside the graphic shows.
    if (graphic == 0) {
        putLayer(87 + p, v);
    } else if (LRC_ASRP->showsProgramSet()) {
        NP::commonControl(62 + p).PutValue(D::CUR_CHANNEL, D::CUR_LAYER, v);
    } else {
        putLayer(92 + p, v);
    }
}

namespace {

// The slider's group base list: the row's cached values, and the slider's value as its start.
void takeGroup(SMSlidVClass& slider, Row r)
{
    slider.HSMem.assign(static_cast<size_t>(r.count), 0);
    for (Int i = 0; i < r.count; ++i)
        slider.HSMem[static_cast<size_t>(i)] = P(r.first + i);
    slider.HSMemX = slider.Value();
}

// Writes element i of the values the slider offers to the row's parameter i, with a turn of the
// event loop after each.
void writeGroup(QWidget* panel, const SMSlidVClass& slider, Row r, const std::vector<Int>& values)
{
    // The loop yields after each value; a window closed during a turn takes the panel and its
    // sliders with it, and the next value would be read from a slider that is gone.
    QPointer<QWidget> self(panel);
    platform::LongLoop loop;
    for (Int i = 0; i < r.count && self; ++i) {
        QvrVirPRGCont* c = NP::QVRLAY(r.first + i);
        if (!c)
            throw platform::NilObjectException("no layer control " + std::to_string(r.first + i));
        if (size_t(i) >= values.size())
            throw platform::OutOfBoundsException("group value " + std::to_string(i));
        Int v = values[static_cast<size_t>(i)];
        // A time beyond the slider's 0..103 (the times reach 255) would be cut to 103 by the
        // slider's own limits at the first step of any move: it moves by the step within its own
        // parameter's range instead.
        const Int base = i < Int(slider.HSMem.size()) ? slider.HSMem[static_cast<size_t>(i)] : v;
        if (base < slider.Min || base > slider.Max)
            v = std::clamp(base + slider.Value() - slider.HSMemX, c->Min, c->Max);
        c->PutValue(D::CUR_CHANNEL, D::CUR_LAYER, v);
        if (loop.accepted())
            loop.yield();
    }
}

} // namespace

namespace {

// The slider set's members are 0 to 2; a handler does nothing for any other.
bool listedMember(int member) { return member >= 0 && member < 3; }

} // namespace

void LayerContainer::EnvSlid_SetGroups(int member)
{
    if (!listedMember(member))
        return;
    takeGroup(*EnvSlid[static_cast<size_t>(member)], kTimeRows[member]);
}

void LayerContainer::EnvSlidV_SetGroups(int member)
{
    if (!listedMember(member))
        return;
    takeGroup(*EnvSlidV[static_cast<size_t>(member)], kLevelRows[member]);
}

void LayerContainer::EnvSlid_GroupChanged(int member, const std::vector<Int>& values)
{
    if (!listedMember(member))
        return;
    writeGroup(this, *EnvSlid[static_cast<size_t>(member)], kTimeRows[member], values);
}

void LayerContainer::EnvSlidV_GroupChanged(int member, const std::vector<Int>& values)
{
    if (!listedMember(member))
        return;
    writeGroup(this, *EnvSlidV[static_cast<size_t>(member)], kLevelRows[member], values);
}

} // namespace layerhost
