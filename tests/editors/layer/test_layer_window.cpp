// The layer editor window driven with real mouse and key events: the key strip, the lamps, the
// page and function buttons, the layer chooser and the rename box; the edit buffer, the
// simulated instrument's copy and the window agree.
#include "editors/layer/LayerWindowBench.h"
#include "controls/ControlEvents.h"

#include "controls/ColourScheme.h"
#include "controls/ControlDomains.h"
#include "controls/QvrVirPRGCont.h"
#include "controls/KeyZoneClass.h"
#include "editors/layer/LAYR.h"
#include "editors/layer/FunWinCon.h"
#include "editors/layer/LRC_QuironCon.h"
#include "editors/layer/host/LayerContainer.h"
#include "tables/LayerBoundsModule.h"
#include "controls/LCDClass.h"
#include "editors/layer/LayerBarButton.h"
#include "controls/JustCont.h"
#include "controls/LEDClass.h"
#include "controls/Visual_Par_Module.h"
#include "editors/layer/LayerMenus.h"
#include "editors/layer/pages/LayerPages.h"
#include "controls/PopupMenu.h"
#include "controls/Button_Class.h"
#include "controls/EnvClass.h"
#include "controls/EnvFMClass.h"
#include "controls/LscrollClass.h"
#include "editors/fm/FMC_Group.h"
#include "editors/fm/fmContainer.h"
#include "model/MacModule.h"
#include "model/Win_Manage_Module.h"
#include "editors/layer/RenWin.h"
#include "midi/DumpReq_Module.h"
#include "midi/MIDI_Module.h"
#include "platform/Exceptions.h"

#include <QApplication>
#include <QEnterEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QWheelEvent>

using namespace layertest;

namespace {

void mouse(QWidget* w, QEvent::Type type, QPoint p, Qt::MouseButton button = Qt::LeftButton)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton);
    QMouseEvent e(type, QPointF(p), w->mapToGlobal(QPointF(p)), type == QEvent::MouseMove ? Qt::NoButton : button,
                  held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

void click(QWidget* w, QPoint p = {-1, -1})
{
    if (p.x() < 0)
        p = w->rect().center();
    mouse(w, QEvent::MouseButtonPress, p);
    mouse(w, QEvent::MouseButtonRelease, p);
}

void key(QWidget* w, int k, const QString& text = {})
{
    QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, k, Qt::NoModifier, text);
    QApplication::sendEvent(w, &release);
}

class LayerWindow : public LayerWindowBench<> {
protected:
    LAYR& open(int layer) { return openWindow(layer, true); }
};

} // namespace

TEST_F(LayerWindow, OpeningSetsTheFlagAndTheStandardLook)
{
    load(2, Kind::Standard);
    LAYR& w = open(0);
    EXPECT_TRUE(D::LAYR_Win);
    EXPECT_FALSE(w.FM);
    EXPECT_EQ(w.ButCT(5)->caption(), "DSP CNTR");
    EXPECT_EQ(w.ButF(0)->caption(), "ALG");
    EXPECT_FALSE(w.ButF(2)->isVisibleTo(&w));
    EXPECT_FALSE(w.ButSync->isVisibleTo(&w));
    EXPECT_EQ(w.ButCT(6), nullptr);
    EXPECT_EQ(w.ButL(4), nullptr);
    EXPECT_EQ(w.ButF(3), nullptr);
    EXPECT_TRUE(w.windowTitle().startsWith("Layer 1 - Channel ")) << w.windowTitle().toStdString();
    EXPECT_EQ(w.SwLayer->Max, 2);
    EXPECT_TRUE(w.LCD->Caption[0].rfind("01   ", 0) == 0);
    // The host panel under the bar fills the rest of the window.
    EXPECT_EQ(w.quiron_L->y(), 112);
    EXPECT_EQ(w.quiron_L->height(), 500 - 112);
    w.close();
    EXPECT_FALSE(D::LAYR_Win);
}

TEST_F(LayerWindow, TheWindowIsPaintedInTheEditorColourAroundItsBarAndPages)
{
    load(2, Kind::Standard);
    LAYR& w = open(0);
    const QImage shot = w.grab().toImage();
    const QRgb edit = 0xFF000000u | Global_Module::GetColor_EDIT();
    // Right of the bar (it narrows to 1004 at left 2), and the gap between the bar and the pages.
    EXPECT_EQ(shot.pixel(1015, 40), edit);
    EXPECT_EQ(shot.pixel(1, 110), edit);
    EXPECT_EQ(shot.pixel(1, 490), edit);
}

TEST_F(LayerWindow, TheLayerPagesPanelIsTransparentSoItsContainerShowsInTheGapsBetweenPages)
{
    LayerBoundsModule::MakeLayerBounds(); // the pages' rectangles, as at start-up
    load(2, Kind::Standard);
    LAYR& w = open(0);
    QApplication::processEvents();
    const QImage shot = w.grab().toImage();
    const QPoint panel = w.pages->mapTo(&w, QPoint(0, 0));
    const QRgb container = qRgb(30, 33, 44);
    // The 4-pixel gap between KEYMAP (0..499) and LAYER (504..), between KEYMAP and OUTPUT
    // (rows 206..209), and the strip between the pages' right edge (1004) and the scroller (1008).
    for (const QPoint at : {QPoint(500, 100), QPoint(503, 100), QPoint(250, 207), QPoint(1005, 300)})
        EXPECT_EQ(shot.pixel(panel + at), container) << at.x() << "," << at.y();
}

TEST_F(LayerWindow, TheBarShowsOnlyItsSkinAroundTheLamps)
{
    load(2, Kind::Standard);
    LAYR& w = open(0);
    const QImage shot = w.grab().toImage();
    const QImage& bar = w.LRC_BAR->backBuffer();
    const QPoint origin = w.LRC_BAR->pos();
    // Above the mute and solo lamps (window 13..58 by 74..87) the bar's own skin shows.
    int differing = 0;
    for (int y = 74; y < 87; ++y)
        for (int x = 13; x < 58; ++x)
            differing += shot.pixel(x, y) != bar.pixel(QPoint(x, y) - origin);
    EXPECT_EQ(differing, 0);
}

TEST_F(LayerWindow, TheBarControlsStandAtTheirWindowPlaces)
{
    load(2, Kind::Standard);
    LAYR& w = open(0);
    auto inWindow = [&w](const QWidget* c) { return QRect(c->mapTo(&w, QPoint(0, 0)), c->size()); };
    const std::pair<const QWidget*, QRect> places[] = {
        {w.LRC_BAR, {2, 6, 1004, 103}},    {w.ButL(0), {15, 15, 54, 20}},    {w.ButL(1), {69, 15, 54, 20}},
        {w.ButL(2), {123, 15, 54, 20}},    {w.ButL(3), {177, 15, 53, 20}},   {w.ButCT(0), {183, 85, 80, 20}},
        {w.ButCT(1), {263, 85, 80, 20}},   {w.ButCT(2), {343, 85, 80, 20}},  {w.ButCT(3), {423, 85, 80, 20}},
        {w.ButCT(4), {503, 85, 80, 20}},   {w.ButCT(5), {583, 85, 80, 20}},  {w.ButF(0), {663, 85, 80, 20}},
        {w.ButF(1), {743, 85, 80, 20}},    {w.ButF(2), {823, 85, 80, 20}},   {w.KeyZone, {258, 15, 596, 59}},
        {w.ButK, {829, 20, 26, 13}},       {w.MuteL, {16, 88, 14, 10}},      {w.SoloL, {39, 88, 14, 10}},
        {w.SwLayer, {69, 85, 90, 20}},     {w.LCD, {15, 39, 214, 28}},
        // The layer pages under the bar, as wide as the window may be and down to its foot.
        {w.quiron_L, {2, 112, 1024, w.height() - 112}},
    };
    for (const auto& [control, place] : places)
        EXPECT_EQ(inWindow(control), place) << control->objectName().toStdString();
}

// The capture button lies on the key strip and hides with it; of the window's controls only the
// layer chooser takes the keyboard focus; a set's new member is a copy of its member 0.
TEST_F(LayerWindow, TheBarsMakeUpCaptureButtonFocusAndSetCopies)
{
    load(2, Kind::Standard);
    LAYR& w = open(0);
    EXPECT_EQ(w.ButK->parentWidget(), w.KeyZone);
    w.KeyZone->hide();
    EXPECT_FALSE(w.ButK->isVisible());
    w.KeyZone->show();
    EXPECT_TRUE(w.ButK->isVisible());
    EXPECT_NE(w.SwLayer->focusPolicy() & Qt::ClickFocus, 0);
    for (const QWidget* c : std::initializer_list<const QWidget*>{w.ButK, w.MuteL, w.SoloL, w.LCD, w.KeyZone, w.ButL(0),
                                                                  w.ButCT(0), w.ButF(0), w.LRC_BAR, w.ButSync})
        EXPECT_EQ(c->focusPolicy(), Qt::NoFocus) << c->objectName().toStdString();
    // The bar as the window places it (caption place 10, 20 and size 16, which it shows nothing
    // with) after its own opening: 1004 wide, text size 12.
    EXPECT_EQ(QRect(w.LRC_BAR->geometry()), QRect(2, 6, 1004, 103));
    EXPECT_EQ(w.LRC_BAR->capLeft(), 10);
    EXPECT_EQ(w.LRC_BAR->capTop(), 20);
    EXPECT_EQ(w.LRC_BAR->textSize(), 12);
    layerpages::LRC_BARcon fresh;
    EXPECT_EQ(fresh.width(), 1024);
    EXPECT_EQ(fresh.textSize(), 16);
    // The SYNC button has the normal button look (style 0), the sets' members the bar look.
    const auto* sync = dynamic_cast<const Button_Class*>(static_cast<const QWidget*>(w.ButSync));
    ASSERT_NE(sync, nullptr);
    EXPECT_EQ(sync->Style, 0);
    EXPECT_EQ(sync->FontSize, 8);
    EXPECT_EQ(sync->RC, 35);
    EXPECT_EQ(sync->Caption, "SYNC");
    EXPECT_EQ(QRect(sync->mapTo(&w, QPoint(0, 0)), sync->size()), QRect(970, 15, 42, 15));

    std::vector<std::string> calls;
    LAYR::hooks().popUpFile = [&](Int, Int, Int, Int) { calls.push_back("file"); };
    LAYR::hooks().scrollPages = [&](int page, bool fm) { calls.push_back("scroll " + std::to_string(page) + (fm ? " fm" : "")); };
    struct Copy {
        LayerBarButton* made;
        const char* name;
        const char* caption;
        QRect place;
    } copies[] = {{w.newButCT(), "ButCT", "Keymaps", {183, 85, 80, 20}},
                  {w.newButL(), "ButL", "File", {15, 15, 54, 20}},
                  {w.newButF(), "ButF", "FM Oper", {663, 85, 80, 20}}};
    for (const Copy& c : copies) {
        ASSERT_NE(c.made, nullptr) << c.name;
        EXPECT_EQ(c.made->index(), 0) << c.name;
        EXPECT_EQ(c.made->objectName(), c.name);
        EXPECT_EQ(c.made->caption(), c.caption) << c.name;
        EXPECT_EQ(QRect(c.made->mapTo(&w, QPoint(0, 0)), c.made->size()), c.place) << c.name;
        EXPECT_EQ(c.made->textColor(), QColor(0xEE, 0xEE, 0xEE)) << c.name;
        click(c.made);
    }
    // The set's handlers: a page button scrolls to its page, a menu button opens its menu; a
    // function button acts by its caption, and "FM Oper" is none of the five.
    EXPECT_EQ(calls, (std::vector<std::string>{"scroll 0", "file"}));
    // The sets keep their members.
    EXPECT_EQ(w.ButCT(6), nullptr);
    EXPECT_EQ(w.ButL(4), nullptr);
    EXPECT_EQ(w.ButF(3), nullptr);
    EXPECT_EQ(w.ButCT(0)->caption(), "KEYMAPS");
}

// The strip's row lies under the keyboard band (y 40 to 55); its ends are 35 pixels in plus the
// key's mark. A drag of the low end is layer parameter 106, of the high end 107.
TEST_F(LayerWindow, DraggingTheKeyStripEditsTheKeyZoneEverywhere)
{
    struct Case {
        const char* end;
        Int grab, to, parameter;
        std::array<int, 5> address; // of the parameter at the simulated instrument
    } cases[] = {{"low", 0, 24, 106, {2, 1, 1, 0, 3}}, {"high", 127, 100, 107, {2, 1, 1, 0, 4}}};
    load(2, Kind::Standard);
    LAYR& w = open(1);
    for (const Case& c : cases) {
        program(2).LAY_X[1].SetParameter(106, 0);
        program(2).LAY_X[1].SetParameter(107, 127);
        New_ProgramModule::PRG_LAY_SET(2, 1, 106, 0); // the cache holds what the buffer holds
        New_ProgramModule::PRG_LAY_SET(2, 1, 107, 127);
        w.UpdateLR();
        sim.layerParameters.clear();
        QWidget* strip = w.KeyZone;
        const int from = 35 + int(KeyZoneClass::GetPos(c.grab)) + 2, to = 35 + int(KeyZoneClass::GetPos(c.to)) + 1;
        mouse(strip, QEvent::MouseButtonPress, {from, 48});
        mouse(strip, QEvent::MouseMove, {(from + to) / 2, 48});
        mouse(strip, QEvent::MouseMove, {to, 48});
        mouse(strip, QEvent::MouseButtonRelease, {to, 48});
        const Int other = c.parameter == 106 ? 107 : 106;
        EXPECT_EQ(dat(2, 1, c.parameter), c.to) << c.end;
        EXPECT_EQ(program(2).LAY_X[1].lprm(c.parameter), c.to) << c.end;
        EXPECT_EQ(New_ProgramModule::PRG_LAY[2][1][size_t(c.parameter)], c.to) << c.end;
        EXPECT_EQ(dat(2, 1, other), other == 107 ? 127 : 0) << c.end;
        EXPECT_TRUE(testsupport::pumpUntil([&] {
            const auto it = sim.layerParameters.find(c.address);
            return it != sim.layerParameters.end() && it->second == c.to;
        })) << c.end;
        EXPECT_EQ(w.KeyZone->ValueL[0], c.parameter == 106 ? c.to : 0) << c.end;
        EXPECT_EQ(w.KeyZone->ValueR[0], c.parameter == 107 ? c.to : 127) << c.end;
    }
}

// The strip is 596 pixels wide once open, as every key strip: the wheel's left half (the low
// end) ends at 298. Just right of it the wheel moves the high end, parameter 107.
TEST_F(LayerWindow, TheKeyStripsWheelHalvesMeetInTheMiddleOfItsOwnWidth)
{
    load(2, Kind::Standard);
    LAYR& w = open(1);
    program(2).LAY_X[1].SetParameter(106, 0);
    program(2).LAY_X[1].SetParameter(107, 100);
    New_ProgramModule::PRG_LAY_SET(2, 1, 106, 0);
    New_ProgramModule::PRG_LAY_SET(2, 1, 107, 100);
    w.UpdateLR();
    QWidget* strip = w.KeyZone;
    EXPECT_EQ(strip->size(), QSize(596, 59));
    const Int wheelWas = Win_Manage_Module::Pref_Control[0];
    Win_Manage_Module::Pref_Control[0] = 1; // the wheel as the preferences set it by default
    const QPoint right(300, 48);
    mouse(strip, QEvent::MouseMove, right);
    QWheelEvent turn(QPointF(right), QPointF(strip->mapToGlobal(right)), QPoint(), QPoint(0, 120), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(strip, &turn);
    Win_Manage_Module::Pref_Control[0] = wheelWas;
    EXPECT_EQ(w.KeyZone->ValueL[0], 0);
    EXPECT_EQ(w.KeyZone->ValueR[0], 99);
    EXPECT_EQ(dat(2, 1, 107), 99);
    EXPECT_EQ(dat(2, 1, 106), 0);
    // The capture button stands whole at the strip's right end.
    EXPECT_EQ(QRect(w.ButK->mapTo(&w, QPoint(0, 0)), w.ButK->size()), QRect(829, 20, 26, 13));
    EXPECT_TRUE(w.ButK->isVisible());
}

TEST_F(LayerWindow, TheKeyStripFollowsAKeyRangeChangedElsewhere)
{
    load(2, Kind::Standard);
    LAYR& w = open(1);
    // The layer's key range edited through the layer dispatch, as the key-zone window and the
    // layer mixer do: the strip shows both ends.
    New_ProgramModule::LAYR_ValueChanged(2, 1, 106, 30);
    New_ProgramModule::LAYR_ValueChanged(2, 1, 107, 90);
    EXPECT_EQ(w.KeyZone->ValueL[0], 30);
    EXPECT_EQ(w.KeyZone->ValueR[0], 90);
}

TEST_F(LayerWindow, TheLampsSoloAndMuteTheLayerByteForByte)
{
    load(2, Kind::Standard);
    LAYR& w = open(1);
    click(w.MuteL);
    click(w.SoloL);
    click(w.MuteL);
    std::vector<std::string> expected;
    for (auto [command, value] : {std::pair{0x21, 2}, {0x22, 1}, {0x21, 1}}) {
        std::string m = MIDI_Module::SYSEX_HEADER();
        for (int b : {command, 2, 1, value, 0xF7})
            m.push_back(static_cast<char>(b));
        expected.push_back(m);
    }
    EXPECT_EQ(sim.transport().sent(), expected);
    EXPECT_EQ(Layer_Module::SoloL_ON[2][1], 1);
    EXPECT_EQ(Layer_Module::MuteL_ON[2][1], 0);
    // A fresh activation shows the kept states.
    Layer_Module::MuteL_ON[2][1] = 1;
    w.Event_Activate();
    EXPECT_EQ(w.MuteL->Value, 1);
    EXPECT_EQ(w.SoloL->Value, 1);
}

TEST_F(LayerWindow, TheLampsAreTheLayerLedsAndActOnTheirRelease)
{
    load(2, Kind::Standard);
    LAYR& w = open(1);
    EXPECT_EQ(w.MuteL->Typex, 5);
    EXPECT_EQ(w.SoloL->Typex, 4);
    EXPECT_EQ(w.MuteL->toolTip(), "Mute Layer");
    EXPECT_EQ(w.SoloL->toolTip(), "Solo Layer");
    sim.transport().clearSent();
    // Held, the LED shows its set's third picture and nothing is sent yet; let go outside, it
    // stays as it was.
    mouse(w.MuteL, QEvent::MouseButtonPress, w.MuteL->rect().center());
    EXPECT_TRUE(w.MuteL->mDown);
    EXPECT_EQ(w.MuteL->shownPicture().cacheKey(), Visual_Par_Module::LedRdm[2].cacheKey());
    EXPECT_TRUE(sim.transport().sent().empty());
    mouse(w.MuteL, QEvent::MouseButtonRelease, QPoint(40, 40));
    EXPECT_FALSE(w.MuteL->mDown);
    EXPECT_EQ(w.MuteL->Value, 0);
    EXPECT_EQ(Layer_Module::MuteL_ON[2][1], 0);
    EXPECT_TRUE(sim.transport().sent().empty());
}

TEST_F(LayerWindow, AnFMLayerFromEightUpIsNotAskedForFMData)
{
    // Only layers 1 to 8 keep FM data: the ninth FM layer shows its pages but asks for none.
    load(2, Kind::FM, 10);
    LAYR& w = open(8);
    EXPECT_TRUE(w.FM);
    sim.transport().clearSent();
    w.UpdateLR();
    for (const std::string& m : sim.transport().sent())
        EXPECT_FALSE(m.size() > 9 && uint8_t(m[0]) == 0xF0 && uint8_t(m[9]) == 9) << platform::hexString(m);
    D::CUR_LAYER = 7;
    w.UpdateLR();
    ASSERT_FALSE(sim.transport().sent().empty());
    EXPECT_EQ(uint8_t(sim.transport().sent().back()[9]), 9);
    EXPECT_EQ(uint8_t(sim.transport().sent().back()[10]), 7);
}

TEST_F(LayerWindow, TheFMPageIsMadeOnlyWhenAnFMLayerIsShown)
{
    load(2, Kind::Standard);
    LAYR& w = open(0);
    EXPECT_FALSE(w.FM);
    // A standard layer's window holds an empty FM page: no groups, no controls.
    EXPECT_TRUE(w.fmPage->findChildren<QWidget*>().isEmpty());
    EXPECT_FALSE(w.FMLR->isVisibleTo(&w));
    // The same window, its program now FM: the page is made and comes into sight whole.
    load(2, Kind::FM, 2);
    w.UpdateLR();
    ASSERT_TRUE(w.FM);
    click(w.ButF(0)); // "FM OPER"
    ASSERT_TRUE(w.FMLR->isVisibleTo(&w));
    fmContainer& page = *w.fmPage;
    ASSERT_NE(page.FMC_GR(100), nullptr);
    EXPECT_TRUE(page.FMC_GR(100)->isVisibleTo(&w));
    EXPECT_TRUE(page.FMC_GR(0)->isVisibleTo(&w));
    EXPECT_TRUE(page.Button_C(5)->isVisibleTo(&w));
    EXPECT_TRUE(page.ScrollMe->isVisibleTo(&w));
    EXPECT_TRUE(page.EnvFM(0)->isVisibleTo(&w));
    EXPECT_TRUE(page.NoData->isHidden());
    EXPECT_EQ(page.ScrollMe->height(), page.height() - (MacModule::MACX ? 18 : 2));
}

// The scroller keeps its place when the layer shown changes between a standard and an FM layer,
// yet the pages follow the layer: an FM layer never shows the ENVELOPE 3 and DSP pages, and a
// standard layer gets them back.
TEST_F(LayerWindow, ShowingAnotherKindOfLayerArrangesThePagesForIt)
{
    load(2, Kind::Standard);
    LAYR& w = open(0);
    ASSERT_EQ(w.pages->ScrollMe->Value, 0);
    EXPECT_EQ(w.pages->LRC_DSP->x(), 0);
    EXPECT_NE(w.pages->LRC_ENV3->y(), -2000);
    load(2, Kind::FM, 2);
    w.UpdateLR();
    ASSERT_TRUE(w.FM);
    EXPECT_EQ(w.pages->LRC_DSP->x(), -2000);
    EXPECT_EQ(w.pages->LRC_ENV3->y(), -2000);
    load(2, Kind::Standard);
    w.UpdateLR();
    ASSERT_FALSE(w.FM);
    EXPECT_EQ(w.pages->LRC_DSP->x(), 0);
    EXPECT_NE(w.pages->LRC_ENV3->y(), -2000);
}

// The layer window opened again (each opening builds it anew) takes the pages' skins its first
// opening drew: the same pictures, not drawn again, and every page shows as it showed then.
TEST_F(LayerWindow, AnOpeningAgainTakesThePagesSkinsTheFirstOneDrew)
{
    LayerBoundsModule::MakeLayerBounds();
    load(2, Kind::Standard);
    const auto pagesOf = [](LAYR& w) {
        std::vector<ControlHost*> out;
        for (layerpages::LayerPage* p : w.pages->pages())
            out.push_back(p);
        out.push_back(w.LRC_BAR);
        out.push_back(w.algorithmPage);
        out.push_back(w.functionsPage);
        return out;
    };
    std::vector<qint64> skins;
    std::vector<QImage> shown;
    {
        LAYR& w = open(0);
        for (ControlHost* p : pagesOf(w)) {
            skins.push_back(p->skin().cacheKey());
            shown.push_back(p->backBuffer().copy());
        }
        w.close();
        delete LAYR::existing();
        QApplication::processEvents();
    }
    LAYR& again = open(0);
    const auto pages = pagesOf(again);
    ASSERT_EQ(pages.size(), skins.size());
    for (std::size_t i = 0; i < pages.size(); ++i) {
        EXPECT_EQ(pages[i]->skin().cacheKey(), skins[i]) << pages[i]->metaObject()->className() << " " << i
                                                         << ": its skin was drawn again";
        EXPECT_EQ(pages[i]->backBuffer(), shown[i]) << i;
    }
}

// An envelope out of sight is not drawn for the values it is given; brought into sight it shows
// the last of them, as an envelope drawn for them alone does.
TEST_F(LayerWindow, AnEnvelopeOutOfSightIsDrawnWithTheLastValuesWhenItComesIntoSight)
{
    LayerBoundsModule::MakeLayerBounds();
    load(2, Kind::Standard);
    LAYR& w = open(0);
    QApplication::processEvents();
    EnvClass& env = *w.pages->Env[1];
    ASSERT_TRUE(env.visibleRegion().isEmpty()) << "envelope 2 is out of sight at the top of the pages";
    const int64_t before = env.renderings();
    for (int64_t t : {10, 40, 90}) {
        for (int i = 1; i <= 7; ++i)
            New_ProgramModule::PRG_LAY_SET(2, 0, 43 + i, t + i);
        w.pages->Par_SetValue_L(44);
        w.pages->DisplayLayer();
        QApplication::processEvents();
    }
    EXPECT_EQ(env.renderings(), before) << "the envelope out of sight was drawn";
    w.pages->scrollTo(4);
    QApplication::processEvents();
    ASSERT_FALSE(env.visibleRegion().isEmpty());
    EXPECT_GT(env.renderings(), before);
    EnvClass drawn;
    drawn.MaxX = env.MaxX;
    drawn.MaxY = env.MaxY;
    drawn.setGeometry(env.geometry());
    drawn.Initialize(env.Eleft, env.ETop, env.EWidth, env.EHeight);
    for (int i = 1; i <= 7; ++i) {
        drawn.SetValueX(i, 90 + i);
        if (const int64_t v = New_ProgramModule::PRG_LAY[2][0][std::size_t(50 + i)] + 100; v >= 0 && v <= 200)
            drawn.SetValueY(i, v);
    }
    drawn.Paint_Me(false);
    EXPECT_EQ(env.picture(), drawn.picture());
    EXPECT_EQ(env.grab().toImage(), drawn.grab().toImage());
}

TEST_F(LayerWindow, FMLayerLookAndItsPages)
{
    load(2, Kind::FM, 2);
    LAYR& w = open(0);
    EXPECT_TRUE(w.FM);
    EXPECT_EQ(w.ButCT(5)->caption(), "FUNCTIONS");
    EXPECT_EQ(w.ButCT(3)->caption(), "ENV 2");
    EXPECT_EQ(w.ButF(1)->caption(), "FM LAYER");
    EXPECT_TRUE(w.ButF(2)->isVisibleTo(&w));
    // A refresh of the FM layer asks for its FM part (part 9); one while that answer is on its way
    // asks no second time.
    const auto fmRequests = [this] {
        const auto& sent = sim.transport().sent();
        return std::count_if(sent.begin(), sent.end(), [](const std::string& m) {
            return m.size() > 11 && uint8_t(m[9]) == 9 && uint8_t(m[11]) == 0;
        });
    };
    DumpReq_Module::forgetBlockRequests(); // the opening's request answered
    const auto before = fmRequests();
    w.UpdateLR();
    EXPECT_EQ(fmRequests(), before + 1);
    w.UpdateLR();
    EXPECT_EQ(fmRequests(), before + 1);
    std::vector<std::pair<int, bool>> scrolled;
    LAYR::hooks().scrollPages = [&](int page, bool fm) { scrolled.push_back({page, fm}); };
    click(w.ButF(2));
    EXPECT_TRUE(w.FMLR->isVisibleTo(&w));
    EXPECT_FALSE(w.quiron_L->isVisibleTo(&w));
    EXPECT_EQ(w.FMLR->pos(), QPoint(2, 112));
    click(w.ButCT(4));
    click(w.ButCT(5));
    EXPECT_TRUE(w.quiron_L->isVisibleTo(&w));
    EXPECT_EQ(scrolled, (std::vector<std::pair<int, bool>>{{7, true}, {5, false}, {6, false}}));
}

TEST_F(LayerWindow, PageButtonsOfTheStandardLook)
{
    load(2, Kind::Standard);
    LAYR& w = open(0);
    std::vector<std::pair<int, bool>> scrolled;
    LAYR::hooks().scrollPages = [&](int page, bool fm) { scrolled.push_back({page, fm}); };
    for (int i = 0; i < 6; ++i)
        click(w.ButCT(i));
    click(w.ButF(0));
    click(w.ButF(1));
    EXPECT_EQ(scrolled, (std::vector<std::pair<int, bool>>{
                            {0, false}, {1, false}, {2, false}, {4, false}, {6, false}, {8, false}, {9, false}, {11, false}}));
    // A function button goes by its caption as written: one in other letters leads nowhere.
    scrolled.clear();
    w.ButF(0)->SetCaption("fm oper");
    click(w.ButF(0));
    EXPECT_TRUE(scrolled.empty());
    EXPECT_FALSE(w.FMLR->isVisibleTo(&w));
    w.ButF(0)->SetCaption("ALG");
}

TEST_F(LayerWindow, ButtonCaptionsKeepTheirFirstGreyUntilTheMouseHasBeenOverThem)
{
    load(2, Kind::Standard);
    LAYR& w = open(0);
    const QColor first(0xEE, 0xEE, 0xEE);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(w.ButCT(i)->textColor(), first) << i;
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(w.ButL(i)->textColor(), first) << i;
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(w.ButF(i)->textColor(), first) << i;
    // Over a button its caption is white; leaving leaves it light grey, not the first grey.
    for (LayerBarButton* b : {w.ButCT(0), w.ButL(1), w.ButF(0)}) {
        QEnterEvent enter(QPointF(3, 3), b->mapToGlobal(QPointF(3, 3)), b->mapToGlobal(QPointF(3, 3)));
        QApplication::sendEvent(b, &enter);
        EXPECT_EQ(b->textColor(), QColor(0xFF, 0xFF, 0xFF)) << b->caption().toStdString();
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(b, &leave);
        EXPECT_EQ(b->textColor(), QColor(0xDD, 0xDD, 0xDD)) << b->caption().toStdString();
    }
}

TEST_F(LayerWindow, TheMenuButtonsOpenTheirMenusAndTheChooserSwitchesLayers)
{
    load(2, Kind::Standard);
    LAYR& w = open(0);
    std::vector<std::string> calls;
    LAYR::hooks().popUpFile = [&](Int ch, Int l, Int, Int) { calls.push_back("file " + std::to_string(ch) + "/" + std::to_string(l)); };
    LAYR::hooks().popUpMIDI = [&](Int, Int, Int, Int) { calls.push_back("midi"); };
    LAYR::hooks().writeProgram = [&] { calls.push_back("write"); };
    LAYR::hooks().editLayer = [&](Int ch, Int l) { calls.push_back("edit " + std::to_string(ch) + "/" + std::to_string(l)); };
    click(w.ButL(0));
    click(w.ButL(2));
    click(w.ButL(3));
    // The chooser lists the program's layers just below its box; a pick beyond the range it was
    // given is dropped.
    const auto saved = JustCont::chooseFromList;
    std::vector<std::string> listed;
    JustCont::Int pick = 1;
    JustCont::chooseFromList = [&](const std::vector<std::string>& items, QPoint) {
        listed = items;
        return pick;
    };
    click(w.SwLayer, {w.SwLayer->width() - 4, 10});
    pick = 2;
    click(w.SwLayer, {w.SwLayer->width() - 4, 10});
    w.SwLayer->SetMinMax(0, 1, false);
    click(w.SwLayer, {w.SwLayer->width() - 4, 10});
    click(w.SwLayer, {5, 10}); // left of the box: no list
    JustCont::chooseFromList = saved;
    EXPECT_EQ(listed, (std::vector<std::string>{"Layer 1", "Layer 2", "Layer 3"}));
    EXPECT_EQ(calls, (std::vector<std::string>{"file 2/0", "midi", "write", "edit 2/1", "edit 2/2"}));
    EXPECT_EQ(w.SwLayer->label(w.SwLayer->mValue), "Layer 1");
}

// The bar's buttons, the layer chooser and the key strip take the pixel under the pointer, also
// at fractions of a pixel (a scaled screen): the last fraction of a button's last column is on
// it, a fraction left of its first is not; the chooser's box starts at the column of its left edge.
TEST_F(LayerWindow, TheBarTakesThePixelUnderThePointerAtFractionsOfAPixel)
{
    load(2, Kind::Standard);
    LAYR& w = open(0);
    std::vector<std::string> calls;
    LAYR::hooks().popUpFile = [&](Int, Int, Int, Int) { calls.push_back("file"); };
    LAYR::hooks().editLayer = [&](Int, Int l) { calls.push_back("edit " + std::to_string(l)); };
    struct Case {
        QWidget* control;
        QPointF release; // the press is at the control's middle, or here for the chooser
        std::vector<std::string> calls;
    };
    LayerBarButton* file = w.ButL(0);
    const double right = file->width() - 0.4, boxLeft = w.SwLayer->width() - w.SwLayer->LabP.width();
    const auto saved = JustCont::chooseFromList;
    JustCont::chooseFromList = [](const std::vector<std::string>&, QPoint) { return JustCont::Int(1); };
    const Case cases[] = {{file, {right, 5}, {"file"}},
                          {file, {-0.4, 5}, {}},
                          {file, {5, file->height() - 0.4}, {"file"}},
                          {w.SwLayer, {boxLeft - 0.4, 10}, {}},
                          {w.SwLayer, {boxLeft + 0.2, 10}, {"edit 1"}}};
    for (const Case& c : cases) {
        calls.clear();
        const QPointF pressAt = c.control == w.SwLayer ? c.release : QPointF(c.control->rect().center());
        ctl::press(*c.control, pressAt.x(), pressAt.y());
        ctl::release(*c.control, c.release.x(), c.release.y());
        EXPECT_EQ(calls, c.calls) << c.control->objectName().toStdString() << " at " << c.release.x() << ","
                                  << c.release.y();
    }
    JustCont::chooseFromList = saved;
    // The low end dragged to the last fraction of a key's last column stays on that key.
    program(2).LAY_X[0].SetParameter(106, 0);
    program(2).LAY_X[0].SetParameter(107, 127);
    New_ProgramModule::PRG_LAY_SET(2, 0, 106, 0); // the cache holds what the buffer holds
    New_ProgramModule::PRG_LAY_SET(2, 0, 107, 127);
    w.UpdateLR();
    KeyZoneClass* strip = w.KeyZone;
    ASSERT_EQ(strip->ValueR[0], 127);
    int x = 35 + int(KeyZoneClass::GetPos(60));
    while (strip->noteAt(x + 1) == strip->noteAt(x))
        ++x;
    ctl::press(*strip, 37, 48);
    ctl::drag(*strip, x + 0.6, 48);
    ctl::release(*strip, x + 0.6, 48);
    EXPECT_EQ(strip->ValueL[0], strip->noteAt(x));
}

TEST_F(LayerWindow, TheRenameBoxRenamesTheLayerOfTheChannelItWasOpenedOn)
{
    load(2, Kind::Standard);
    load(4, Kind::Standard);
    LAYR& w = open(1);
    program(2).LAY_X[1].RenameLayer("Old Name");
    w.UpdateLR();
    // The name display has its one slot; a release beside the slot's box renames nothing.
    ASSERT_EQ(w.LCD->Count, 1);
    EXPECT_EQ(w.LCD->Caption[0].rfind("02   Old Name", 0), 0u);
    click(w.LCD, QPoint(100, 25));
    EXPECT_FALSE(RenWin::isOpen());
    click(w.LCD);
    ASSERT_TRUE(RenWin::isOpen());
    RenWin& box = *RenWin::existing();
    EXPECT_EQ(box.RenText->text(), "Old Name");
    EXPECT_EQ(box.width(), w.LCD->width());
    EXPECT_EQ(box.RenText->width(), w.LCD->width() - 30);
    box.RenText->clear();
    box.RenText->setFocus();
    for (QChar c : QString("Brass Section 2000 XL"))
        key(box.RenText, 0, c);
    EXPECT_EQ(box.RenText->text(), "Brass Section 20"); // the field takes 16 characters
    D::CUR_CHANNEL = 4; // another channel became current meanwhile
    key(box.RenText, Qt::Key_Return, "\r");
    EXPECT_EQ(program(2).LAY_X[1].Layer_Name(), "Brass Section 20");
    EXPECT_NE(program(4).LAY_X[1].Layer_Name(), "Brass Section 20");
    // The renamed layer went to the instrument's edit buffer of channel 2.
    bool dumped = false;
    for (const auto& m : sim.transport().sent())
        dumped = dumped || (m.size() > 100 && uint8_t(m[8]) == 2 && uint8_t(m[9]) == 1 && uint8_t(m[10]) == 1);
    EXPECT_TRUE(dumped);
}

TEST_F(LayerWindow, TheRenameBoxTakesThePlaceGivenAndOnlyItsOwnKindWords)
{
    load(2, Kind::Standard);
    RenWin& box = RenWin::instance();
    // The field and "OK" share the width given, both as high as the box; under 30 the button
    // starts left of the box.
    const struct {
        int width, height, fieldWidth, buttonLeft;
    } places[] = {{100, 25, 70, 70}, {200, 38, 170, 170}, {20, 25, 0, -10}};
    for (const auto& p : places) {
        box.ShowMe("Other", 2, "Name", 13, 0x848ADD, 0xFFFFFF, 40, 40, p.width, p.height);
        EXPECT_EQ(box.RenText->geometry(), QRect(0, 0, p.fieldWidth, p.height)) << p.width;
        EXPECT_EQ(box.BevelB->geometry(), QRect(p.buttonLeft, 0, 30, p.height)) << p.width;
        EXPECT_EQ(box.height(), p.height) << p.width;
    }
    // A kind word is taken as it is written: another spelling renames nothing.
    D::CUR_CHANNEL = 2;
    const struct {
        const char* kind;
        bool renames;
    } kinds[] = {{"layeredit", false}, {"LAYEREDIT", false}, {"LayerEdit", true}};
    for (const auto& k : kinds) {
        program(2).LAY_X[1].RenameLayer("Old Name");
        sim.transport().clearSent();
        RenWin& b = RenWin::instance();
        b.ShowMe(k.kind, 1, "Old Name", 14, 0x848ADD, 0xFFFFFF, 40, 40, 100, 25);
        b.RenText->setText("Renamed");
        b.CloseMe();
        EXPECT_EQ(program(2).LAY_X[1].Layer_Name() == "Renamed", k.renames) << k.kind;
        EXPECT_EQ(!sim.transport().sent().empty(), k.renames) << k.kind;
        ASSERT_TRUE(testsupport::pumpUntil([] { return !RenWin::isOpen(); })) << k.kind;
    }
}

TEST_F(LayerWindow, NameBytesKeepWholeSevenBitCharacters)
{
    const std::string sixteen = RenWin::NameBytes(QString::fromUtf8("Crème Brûlée Pad"));
    EXPECT_EQ(sixteen, std::string("Creme Brulee Pad") + std::string(4, '\0'));
    EXPECT_EQ(RenWin::NameBytes(QString::fromUtf8("Flûte ♪ 日本語")), std::string("Flute ? ???") + std::string(9, '\0'));
    // A character outside the basic plane (two UTF-16 halves) is one "?".
    EXPECT_EQ(RenWin::NameBytes(QString::fromUtf8("Keys \xF0\x9F\x8E\xB9")), std::string("Keys ?") + std::string(14, '\0'));
    EXPECT_EQ(RenWin::NameBytes(""), std::string(20, '\0'));
    EXPECT_EQ(RenWin::NameBytes("12345678901234567890").size(), 20u);
    EXPECT_EQ(RenWin::NameBytes("12345678901234567890").substr(0, 17), std::string("1234567890123456") + '\0');
}

TEST_F(LayerWindow, ActivationOnAnOrganProgramHidesTheWindow)
{
    load(2, Kind::Organ);
    D::CUR_LAYER = 0;
    LAYR& w = LAYR::instance();
    w.show();
    EXPECT_TRUE(D::LAYR_Win);
    w.Event_Activate();
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(sim.transport().sent().empty());
    // Hidden, still open: the organ program's display closes it.
    EXPECT_TRUE(D::LAYR_Win);
    EXPECT_TRUE(LAYR::isOpen());
    program(2).Display_Common(2);
    ASSERT_TRUE(testsupport::pumpUntil([] { return !LAYR::exists(); }));
    EXPECT_FALSE(D::LAYR_Win);
}

TEST_F(LayerWindow, ActivationAsksForTheLayerUnlessNoDump)
{
    load(2, Kind::Standard);
    LAYR& w = open(0);
    w.NoDump = false;
    w.Event_Activate();
    ASSERT_EQ(sim.transport().sent().size(), 2u);
    EXPECT_EQ(uint8_t(sim.transport().sent()[0][5]), 2); // the layer
    EXPECT_EQ(uint8_t(sim.transport().sent()[1][5]), 5); // its algorithm
    sim.transport().clearSent();
    w.NoDump = true;
    w.Event_Activate();
    EXPECT_TRUE(sim.transport().sent().empty());
}

// Over a program the instrument never gave whole, the activation asks for the common part (whose
// answer asks for every layer), not for the one layer, which would put a layer of the program the
// channel plays into a buffer holding another.
TEST_F(LayerWindow, ActivationOverAProgramNeverReadAsksForItsCommonPart)
{
    load(2, Kind::Standard);
    LAYR& w = open(0);
    w.NoDump = false;
    Program_Banks_Module::MtnEDIT[std::size_t(D::CUR_CHANNEL)]().Origin.forget();
    sim.transport().clearSent();
    w.Event_Activate();
    ASSERT_EQ(sim.transport().sent().size(), 2u);
    EXPECT_EQ(uint8_t(sim.transport().sent()[0][5]), 2);
    EXPECT_EQ(uint8_t(sim.transport().sent()[0][9]), 0); // part 0: the common part
    EXPECT_EQ(uint8_t(sim.transport().sent()[1][5]), 5); // the layer's algorithm
}

// The lamps read the solo and mute tables at the current layer: a layer past them fails there.
TEST_F(LayerWindow, ActivationFailsForALayerPastTheLampTables)
{
    load(2, Kind::Standard);
    LAYR& w = open(0);
    w.NoDump = true;
    D::CUR_LAYER = Layer_Module::kLayers;
    EXPECT_THROW(w.Event_Activate(), platform::OutOfBoundsException);
    D::CUR_LAYER = 0;
}

// A program whose layer count has not come (a summary of no layers) gives the chooser the range
// 0 to -1 (no layer to step to): the activation gives it the same range as every other showing.
TEST_F(LayerWindow, TheActivationOffersTheLayersTheOtherShowingsOffer)
{
    load(2, Kind::Standard);
    LAYR& w = open(0);
    Program_Banks_Module::MtnEDIT[std::size_t(D::CUR_CHANNEL)]().ProgramLayerNo = 0;
    w.UpdateLR();
    EXPECT_EQ(w.SwLayer->Max, -1);
    QApplication::setActiveWindow(nullptr);
    w.activateWindow();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return w.isActiveWindow(); }));
    EXPECT_EQ(w.SwLayer->Min, 0);
    EXPECT_EQ(w.SwLayer->Max, -1);
    EXPECT_EQ(w.SwLayer->Value(), 0);
}

TEST_F(LayerWindow, AValueMenuChoiceIsALayerEditAndNoChoiceChangesNothing)
{
    load(2, Kind::FM, 2);
    QvrVirPRGCont& shape = New_ProgramModule::layerControl(99);
    const Int before = dat(2, 1, 99);
    PopupMenu::setChooser([](const MenuTree::Node&, int64_t, int64_t) { return std::nullopt; });
    EXPECT_EQ(Layer_Module::ShowLayerValueMenu(shape, 2, 1, 99, 0, 0), std::nullopt);
    EXPECT_EQ(dat(2, 1, 99), before);
    EXPECT_TRUE(sim.transport().sent().empty());
    MenuTree::Node shown;
    PopupMenu::setChooser([&](const MenuTree::Node& root, int64_t, int64_t) {
        shown = root;
        return std::optional<int64_t>(20); // "Triangle"
    });
    EXPECT_EQ(Layer_Module::ShowLayerValueMenu(shape, 2, 1, 99, 0, 0), Layer_Module::Choice(20));
    PopupMenu::setChooser({});
    EXPECT_EQ(shown.children.size(), 46u); // the LFO shape menu
    EXPECT_EQ(dat(2, 1, 99), 20);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return sim.layerParameters.count({2, 1, 5, 0, 4}) > 0; }));
    EXPECT_EQ((sim.layerParameters[{2, 1, 5, 0, 4}]), 20);
}

TEST_F(LayerWindow, ReturnAndOkInTheRenameBoxEachRenameTheLayerOnce)
{
    load(2, Kind::Standard);
    LAYR& w = open(1);
    auto layerDumps = [&] {
        int n = 0;
        for (const auto& m : sim.transport().sent())
            n += m.size() > 100 && uint8_t(m[8]) == 2 && uint8_t(m[9]) == 1 && uint8_t(m[10]) == 1;
        return n;
    };
    struct Case {
        const char* how;
        std::function<void(RenWin&)> apply;
    };
    const Case cases[] = {
        {"Return in the field", [](RenWin& box) { key(box.RenText, Qt::Key_Return, "\r"); }},
        {"Enter in the field", [](RenWin& box) { key(box.RenText, Qt::Key_Enter, "\r"); }},
        {"OK", [](RenWin& box) { click(box.BevelB); }},
    };
    for (const Case& c : cases) {
        click(w.LCD);
        ASSERT_TRUE(RenWin::isOpen()) << c.how;
        RenWin& box = *RenWin::existing();
        box.RenText->setText(QString("Brass ") + c.how[0]);
        box.RenText->setFocus();
        sim.transport().clearSent();
        c.apply(box);
        EXPECT_EQ(layerDumps(), 1) << c.how;
        EXPECT_EQ(program(2).LAY_X[1].Layer_Name(), std::string("Brass ") + c.how[0]) << c.how;
        ASSERT_TRUE(testsupport::pumpUntil([] { return !RenWin::isOpen(); })) << c.how;
    }
}
