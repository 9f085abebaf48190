// The layer editor's pages in the layer host panel: places from the tables, received values shown,
// edits through each page reaching the dispatch, the layer apply routine and the graphic that
// shows them, visibility rules, the two-set pages, group sliders and the scroller's arrangement.
#include "LayerPagesBench.h"

#include "controls/Button_Class.h"
#include "controls/QvrVirPRGCont.h"
#include "editors/layer/host/BadgeControllers.h"
#include "controls/ControlEvents.h"
#include "support/HostDriver.h"

#include "platform/Exceptions.h"
#include "support/LoopTurns.h"

#include <QApplication>
#include <QEnterEvent>

using namespace layerbench;
using namespace layerpages;
using New_ProgramModule::PRG_LAY;
using New_ProgramModule::PRG_COM;
using New_ProgramModule::QVRCOM;
using New_ProgramModule::QVRLAY;
namespace LB = LayerBoundsModule;
namespace D = Declaration_Module;

namespace {

class LayerPages : public LayerPanelBench {
protected:
    QvrVirPRGCont* controlOf(LayerPage& page, const PageEntry& e)
    {
        if (auto* dsp = dynamic_cast<LRC_DSPCon*>(&page); dsp && e.number == LRC_DSPCon::kLevel)
            return &dsp->levelKnob();
        return e.set == ControlSet::Layer ? QVRLAY(e.number) : QVRCOM(e.number);
    }
    Int shownValue(const QvrVirPRGCont& c) const
    {
        return c.DomainType == 701 ? PRG_COM[0][size_t(c.xIndex)] : PRG_LAY[0][0][size_t(c.xIndex)];
    }
    // A hidden layer control at middle is passed over by the hit test and takes no press; shown
    // again with its value back (before), the page's whole repaint draws it and it is hit.
    void expectPassedOverWhileHidden(LayerPage& page, QvrVirPRGCont& c, Int parameter, Int before, QPoint middle)
    {
        EXPECT_EQ(page.FindControl(middle.x(), middle.y()), -1);
        calls.clear();
        testsupport::HostDriver(page).pressAt(middle);
        EXPECT_TRUE(calls.empty());
        c.Visible = true;
        PRG_LAY[0][0][std::size_t(c.xIndex)] = before;
        page.repaintAll();
        EXPECT_EQ(page.FindControl(middle.x(), middle.y()), parameter);
    }
};

// The page that lists a parameter and the row a fixed top control of it gives.
struct EditCase {
    const char* page;
    Int parameter;
    Int layerParameter; // what the edit writes
};

LayerPage* pageNamed(layerhost::LayerContainer& p, const std::string& name)
{
    for (LayerPage* page : p.pages()) {
        const std::string caption = page->caption().toStdString();
        if (caption == name)
            return page;
    }
    if (name == "ASR")
        return p.LRC_ASRP;
    if (name == "DSP")
        return p.LRC_DSP;
    return nullptr;
}

} // namespace

TEST_F(LayerPages, EveryPageStandsAtItsTableRectangleAndItsControlsWhereTheDescriptorsPutThem)
{
    for (LayerPage* page : panel->pages()) {
        const auto e = static_cast<size_t>(page->rectEntry());
        EXPECT_EQ(page->geometry(), QRect(LB::LC_L[e], LB::LC_T[e], LB::LC_W[e], LB::LC_H[e])) << e;
        for (const PageEntry& entry : page->entries()) {
            QvrVirPRGCont* c = controlOf(*page, entry);
            ASSERT_NE(c, nullptr) << entry.number;
            EXPECT_TRUE(QRect(0, 0, page->width(), page->height())
                            .contains(QRect(int(c->Left), int(c->Top), int(c->width), int(c->Height))))
                << page->caption().toStdString() << " " << entry.number;
            if (c->Visible) {
                // Strict hit test: the left column misses, one pixel in hits this control.
                EXPECT_NE(page->FindControl(int(c->Left), int(c->Top) + 2), entry.number) << entry.number;
                EXPECT_NE(page->FindControl(int(c->Left) + 2, int(c->Top)), entry.number) << entry.number;
                EXPECT_EQ(page->FindControl(int(c->Left) + 1, int(c->Top) + 1), entry.number)
                    << page->caption().toStdString() << " " << entry.number;
            }
        }
    }
    // A few places from the tables themselves.
    EXPECT_EQ(QRect(int(QVRLAY(15)->Left), int(QVRLAY(15)->Top), int(QVRLAY(15)->width), int(QVRLAY(15)->Height)),
              QRect(70, 60, 286, 24));
    EXPECT_EQ(panel->LRC_Com->FindControl(70, 61), -1);
    EXPECT_EQ(panel->LRC_Com->FindControl(71, 61), 15);
    EXPECT_EQ(panel->LRC_Key->FindControl(100, 49), -1);
    EXPECT_EQ(panel->LRC_ENV1->FindControl(155, 20), -1);
    EXPECT_EQ(panel->LRC_ASRP->FindControl(777, 28), 91);
}

TEST_F(LayerPages, WhereTwoControlsOfAPageOverlapThePointerReachesTheOneListedFirst)
{
    for (LayerPage* page : panel->pages()) {
        // The first two shown controls of the page, the second laid over the first.
        std::vector<std::pair<Int, QvrVirPRGCont*>> shown;
        for (const PageEntry& e : page->entries())
            if (QvrVirPRGCont* c = controlOf(*page, e); c && c->Visible && e.set == ControlSet::Layer)
                shown.emplace_back(e.number, c);
        if (shown.size() < 2)
            continue;
        auto [number, first] = shown[0];
        QvrVirPRGCont* second = shown[1].second;
        const Int left = second->Left, top = second->Top;
        second->Left = first->Left;
        second->Top = first->Top;
        const QPoint both(int(first->Left) + 2, int(first->Top) + 2);
        EXPECT_EQ(page->FindControl(both.x(), both.y()), number) << page->caption().toStdString();
        // The pointer there makes the first listed the control the keys act on.
        controls::QVRACT = nullptr;
        testsupport::HostDriver(*page).hoverAt(both);
        EXPECT_EQ(controls::QVRACT, first) << page->caption().toStdString() << " " << number;
        second->Left = left;
        second->Top = top;
    }
}

TEST_F(LayerPages, TheAlgorithmWiringButtonLightsUpUnderThePointer)
{
    Button_Class& b = *panel->ButALG;
    EXPECT_EQ(b.TextColor, QColor(0xEE, 0xEE, 0xEE));
    QEnterEvent enter(QPointF(10, 10), QPointF(10, 10), b.mapToGlobal(QPointF(10, 10)));
    QApplication::sendEvent(&b, &enter);
    EXPECT_EQ(b.TextColor, QColor(0xFF, 0xFF, 0xFF));
    const QImage lit = b.face();
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&b, &leave);
    EXPECT_EQ(b.TextColor, QColor(0xDD, 0xDD, 0xDD));
    EXPECT_NE(b.face(), lit);
}

TEST_F(LayerPages, TheDspLevelKnobIsAPlainKnobOnItsOwnMetalGround)
{
    LRC_DSPCon& dsp = *panel->LRC_DSP;
    QvrVirPRGCont& level = dsp.levelKnob();
    const QvrVirPRGCont& coarse = *QVRLAY(218);
    EXPECT_FALSE(level.HasBevel);
    EXPECT_EQ(level.SliderSize, 0);
    dsp.Par_SetValueDSP(LRC_DSPCon::kLevel);
    const QImage& skin = dsp.skin();
    // Every other knob of the page sits on the page's skin; the level knob keeps its metal.
    EXPECT_EQ(coarse.ImageQ.pixel(1, 1), skin.pixel(int(coarse.Left) + 1, int(coarse.Top) + 1));
    EXPECT_NE(level.ImageQ.pixel(1, 1), skin.pixel(int(level.Left) + 1, int(level.Top) + 1));
}

TEST_F(LayerPages, EveryShownControlShowsTheReceivedValue)
{
    for (LayerPage* page : panel->pages()) {
        page->repaintAll();
        for (const PageEntry& entry : page->entries()) {
            QvrVirPRGCont* c = controlOf(*page, entry);
            // The pedal switches show the program's pedal table (the dispatch tests cover it).
            if (!c->Visible || (entry.number >= 22 && entry.number <= 27))
                continue;
            EXPECT_EQ(c->mValue, shownValue(*c)) << page->caption().toStdString() << " " << entry.number;
        }
    }
    EXPECT_EQ(QVRLAY(302)->mValue, values[76]); // the OUTPUT page's level shows parameter 76
    EXPECT_EQ(panel->LRC_DSP->levelKnob().mValue, values[76]);
    EXPECT_EQ(panel->Env[0]->ValueX[1], values[28]);
    EXPECT_EQ(panel->Env[1]->ValueY[3], values[53] + 100);
    EXPECT_EQ(panel->EnvASR[0]->ValueX[2], values[89]);
}

TEST_F(LayerPages, AWheelTurnOnEachPageReachesTheDispatchTheApplyRoutineAndThePage)
{
    const EditCase cases[] = {
        {"KEYMAP", 2, 2},          {"LAYER", 15, 15},       {"OUTPUT", 302, 76},
        {"OUTPUT", 79, 79},        {"LAYER FX", 278, 278},  {"AMP ENVELOPE", 28, 28},
        {"AMP ENVELOPE CONTROLS", 124, 124}, {"ENVELOPE 2", 51, 51},
        {"ENVELOPE 3", 66, 66},    {"ASR", 89, 89},         {"LFO 1", 96, 96},
        {"LFO 2", 101, 101},       {"DSP", 218, 218},       {"DSP", LRC_DSPCon::kLevel, 76},
    };
    for (const EditCase& ec : cases) {
        LayerPage* page = pageNamed(*panel, ec.page);
        ASSERT_NE(page, nullptr) << ec.page;
        QvrVirPRGCont* c = controlOf(*page, {ControlSet::Layer, ec.parameter});
        ASSERT_TRUE(c && c->Visible) << ec.parameter;
        const Int before = PRG_LAY[0][0][size_t(ec.layerParameter)];
        calls.clear();
        testsupport::HostDriver drive(*page);
        drive.hover(*c, int(c->width / 2), int(c->Height / 2));
        const int drawn = page->drawings();
        drive.wheel(*c, int(c->width / 2), int(c->Height / 2), -1);
        const Int after = PRG_LAY[0][0][size_t(ec.layerParameter)];
        // Drawn by the page's repaint of the value alone, and as a page drawn whole from the values.
        EXPECT_EQ(page->drawings(), drawn + 1) << ec.page << " " << ec.parameter;
        const QImage shown = page->backBuffer().copy();
        page->repaintAll();
        EXPECT_EQ(page->backBuffer(), shown) << ec.page << " " << ec.parameter;
        EXPECT_NE(after, before) << ec.page << " " << ec.parameter;
        EXPECT_EQ(count("LAY 0/0/" + str(ec.layerParameter) + "=" + str(after)), 1) << ec.page << " " << ec.parameter;
        EXPECT_GE(count("layer window L" + str(ec.layerParameter)), 1) << ec.parameter;
        EXPECT_EQ(c->mValue, after) << ec.parameter; // the page drew the new value
    }
    EXPECT_EQ(panel->Env[0]->ValueX[1], PRG_LAY[0][0][28]);
    EXPECT_EQ(panel->Env[1]->ValueY[1], PRG_LAY[0][0][51] + 100);
    EXPECT_EQ(panel->Env[2]->ValueX[7], PRG_LAY[0][0][66]);
    EXPECT_EQ(panel->EnvASR[0]->ValueX[2], PRG_LAY[0][0][89]);
    EXPECT_EQ(panel->LRC_DSP->levelKnob().mValue, PRG_LAY[0][0][76]);
    EXPECT_EQ(QVRLAY(302)->mValue, PRG_LAY[0][0][76]);
}

TEST_F(LayerPages, APressAndDragOnASliderEditsItAndARefusedPressMovesNothing)
{
    QvrVirPRGCont& c = *QVRLAY(15);
    testsupport::HostDriver drive(*panel->LRC_Com);
    calls.clear();
    drive.dragFromTo(c, int(c.KnLeft) + 20, int(c.KnTop) + 4, int(c.KnLeft) + 160, int(c.KnTop) + 4);
    const Int v = PRG_LAY[0][0][15];
    EXPECT_NE(v, values[15]);
    EXPECT_FALSE(starting("LAY 0/0/15=").empty());
    EXPECT_EQ(starting("LAY 0/0/15=").back(), "LAY 0/0/15=" + str(v));
    EXPECT_EQ(c.mValue, v);
    // A press on bare skin takes no gesture: the drag that follows edits nothing.
    calls.clear();
    drive.pressAt({5, 100});
    drive.dragAt({200, 72});
    drive.releaseAt({200, 72});
    EXPECT_TRUE(starting("LAY ").empty());
}

// The page remembers the control the last press landed on: 0 before any press, the control's
// number whether it took the press or not, -1 on bare skin; a release leaves it.
TEST_F(LayerPages, ThePageKeepsTheControlTheLastPressLandedOnThroughTheRelease)
{
    LayerPage& page = *panel->LRC_Com;
    QvrVirPRGCont& c = *QVRLAY(15);
    testsupport::HostDriver drive(page);
    EXPECT_EQ(page.Cur_Cnt, 0);
    drive.press(c, int(c.KnLeft) + 20, int(c.KnTop) + 4);
    EXPECT_EQ(page.Cur_Cnt, 15);
    drive.release(c, int(c.KnLeft) + 20, int(c.KnTop) + 4);
    EXPECT_EQ(page.Cur_Cnt, 15);
    drive.pressAt({5, 100});
    EXPECT_EQ(page.Cur_Cnt, -1);
    drive.releaseAt({5, 100});
    EXPECT_EQ(page.Cur_Cnt, -1);
    // A press left of the slider's caption and track is not taken: the page still names the
    // control, and the drag that follows edits nothing.
    ASSERT_EQ(c.CntType, 2);
    ASSERT_LT(c.CapLeft, c.KnLeft);
    calls.clear();
    drive.press(c, int(c.CapLeft) / 2, 4);
    EXPECT_EQ(page.Cur_Cnt, 15);
    drive.dragAt(testsupport::HostDriver::at(c, int(c.KnLeft) + 160, 4));
    drive.releaseAt(testsupport::HostDriver::at(c, int(c.KnLeft) + 160, 4));
    EXPECT_EQ(page.Cur_Cnt, 15);
    EXPECT_TRUE(starting("LAY ").empty());
}

TEST_F(LayerPages, AHiddenControlIsNeitherDrawnNorHitAndShowingPutsItBack)
{
    PRG_LAY[0][0][6] = 0;
    panel->Par_SetValue_L(6);
    QvrVirPRGCont& km2 = *QVRLAY(1);
    EXPECT_FALSE(km2.Visible);
    EXPECT_FALSE(QVRLAY(80)->Visible);
    EXPECT_EQ(panel->LRC_Key->FindControl(int(km2.Left) + 5, int(km2.Top) + 5), -1);
    // The skin shows where the control was.
    const QPoint inside(int(km2.Left) + 100, int(km2.Top) + 11);
    EXPECT_EQ(panel->LRC_Key->backBuffer().pixel(inside), panel->LRC_Key->skin().pixel(inside));
    calls.clear();
    testsupport::HostDriver(*panel->LRC_Key).pressAt(inside);
    EXPECT_TRUE(calls.empty());
    PRG_LAY[0][0][6] = 1;
    panel->Par_SetValue_L(6);
    EXPECT_TRUE(km2.Visible);
    EXPECT_EQ(panel->LRC_Key->FindControl(int(km2.Left) + 5, int(km2.Top) + 5), 1);
}

TEST_F(LayerPages, LayerFxModeAndNaturalEnvelopeShowTheirControls)
{
    struct Case {
        Int mode;
        bool from, insert;
    } cases[] = {{0, false, false}, {1, false, true}, {2, true, false},
                 // A mode the editor does not know keeps what the one before it showed.
                 {3, true, false}, {1, false, true}, {-1, false, true}};
    for (const Case& k : cases) {
        PRG_LAY[0][0][280] = k.mode;
        panel->Par_SetValue_L(280);
        EXPECT_EQ(QVRLAY(281)->Visible, k.from) << k.mode;
        for (Int n : {277, 278, 279, 282, 283, 290, 291, 292, 293, 275, 323, 325, 326})
            EXPECT_EQ(QVRLAY(n)->Visible, k.insert) << k.mode << " " << n;
    }
    PRG_LAY[0][0][41] = 1;
    panel->Par_SetValue_L(41);
    for (Int n : {28, 34, 35, 40, 42, 43})
        EXPECT_FALSE(QVRLAY(n)->Visible) << n;
    EXPECT_TRUE(QVRLAY(41)->Visible);
    EXPECT_FALSE(panel->Env[0]->isVisibleTo(panel.get()));
    PRG_LAY[0][0][41] = 0;
    panel->Par_SetValue_L(41);
    EXPECT_TRUE(QVRLAY(28)->Visible);
    EXPECT_TRUE(panel->Env[0]->isVisibleTo(panel.get()));
}

TEST_F(LayerPages, TheAsrAndLfo2PagesDrawHitAndEditTheSetTheyShow)
{
    Program_Banks_Module::MtnEDIT[0]().GlobalsON = true;
    panel->DisplayLayer();
    EXPECT_TRUE(panel->LRC_ASRP->showsProgramSet());
    EXPECT_TRUE(panel->GLASR->isVisibleTo(panel.get()));
    EXPECT_EQ(panel->LRC_ASRP->FindControl(777, 28), 61);
    EXPECT_EQ(panel->LRC_ASRP->FindControl(271, 28), 86); // ASR 1 stays the layer's
    EXPECT_EQ(panel->LRC_LFO2->FindControl(71, 28), 72);
    QvrVirPRGCont& delay = *QVRCOM(63);
    calls.clear();
    testsupport::HostDriver drive(*panel->LRC_ASRP);
    drive.hover(delay, 30, 40);
    drive.wheel(delay, 30, 40, -1);
    EXPECT_EQ(starting("COM 0/63=").size(), 1u);
    EXPECT_TRUE(starting("LAY 0/0/93=").empty());
    EXPECT_EQ(panel->EnvASR[1]->ValueX[1], PRG_COM[0][63]);
    Program_Banks_Module::MtnEDIT[0]().GlobalsON = false;
    panel->DisplayLayer();
    EXPECT_FALSE(panel->LRC_ASRP->showsProgramSet());
    EXPECT_EQ(panel->LRC_ASRP->FindControl(777, 28), 91);
    EXPECT_EQ(panel->LRC_LFO2->FindControl(71, 28), 101);
}

// The LFO 2 page gives the glass to every control of the set it takes, shown or hidden: a
// control hidden when the set is taken and shown later stands on the page's ground, not on
// what its picture held before.
TEST_F(LayerPages, TheLfo2PageGivesItsGlassToHiddenControlsOfTheSetItTakes)
{
    Program_Banks_Module::MtnEDIT[0]().GlobalsON = true;
    panel->DisplayLayer();
    QvrVirPRGCont& minRate = *QVRCOM(72);
    ASSERT_FALSE(minRate.ImageQ.isNull());
    minRate.Visible = false;
    minRate.ImageQ.fill(QColor(255, 0, 255));
    panel->LRC_LFO2->selectProgramSet(true);
    const QImage& skin = panel->LRC_LFO2->skin();
    EXPECT_EQ(minRate.ImageQ.pixelColor(0, 0), skin.pixelColor(int(minRate.Left), int(minRate.Top)));
    EXPECT_EQ(panel->LRC_LFO2->FindControl(100, 60), -1) << "a hidden control is not hit";
    minRate.Visible = true;
}

// A two-set page opened while the current program's "Globals" is on lists the program-level set
// from its opening, whoever holds it (the organ window draws its pages before its first layer).
TEST_F(LayerPages, ATwoSetPageOpensWithTheSetTheProgramsGlobalsSwitchNames)
{
    Program_Banks_Module::MtnEDIT[0]().GlobalsON = true;
    New_ProgramModule::PRG_COM_SET(0, 100, 1); // the program-level controls show
    LRC_ASRPCon asr;
    asr.open();
    LRC_LFO2P lfo2;
    lfo2.open();
    EXPECT_TRUE(asr.showsProgramSet());
    EXPECT_EQ(asr.FindControl(777, 28), 61);
    EXPECT_TRUE(lfo2.showsProgramSet());
    EXPECT_EQ(lfo2.FindControl(100, 60), 72);
    Program_Banks_Module::MtnEDIT[0]().GlobalsON = false;
    New_ProgramModule::PRG_COM_SET(0, 100, 0);
    LRC_LFO2P layerLfo2;
    layerLfo2.open();
    EXPECT_EQ(layerLfo2.FindControl(100, 60), 101);
}

// The set is the current channel's program's: a channel without its edit buffer, or one outside
// the sixteen, has no Globals switch to read, and the opening fails.
TEST_F(LayerPages, ATwoSetPageOpenedWithoutTheCurrentProgramFails)
{
    Program_Banks_Module::MtnEDIT[5].clear();
    D::CUR_CHANNEL = 5;
    LRC_ASRPCon asr;
    EXPECT_THROW(asr.open(), platform::NilObjectException);
    D::CUR_CHANNEL = 16;
    LRC_LFO2P lfo2;
    EXPECT_THROW(lfo2.open(), platform::OutOfBoundsException);
    D::CUR_CHANNEL = -1;
    EXPECT_THROW(asr.open(), platform::OutOfBoundsException);
    D::CUR_CHANNEL = 0;
}

// The panel's scroller runs its height less 19; hidden, the panel leaves the window, and shown
// again it stays where it was put.
TEST_F(LayerPages, ThePanelsScrollerFollowsItsHeightAndHidingMovesItOutOfTheWindow)
{
    const struct {
        int height, scroller;
    } heights[] = {{628, 609}, {19, 0}, {10, 0}};
    panel->show();
    for (const auto& k : heights) {
        panel->resize(1024, k.height);
        EXPECT_EQ(panel->ScrollMe->height(), k.scroller) << k.height;
    }
    panel->HideMe();
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(panel->x(), -2000);
    panel->ShowMe();
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->x(), -2000);
}

// Showing a layer has the layer window's header bar drawn again whole, once.
TEST_F(LayerPages, ShowingALayerRedrawsTheHeaderBar)
{
    int redrawn = 0;
    panel->headerBarRedraw = [&] { ++redrawn; };
    panel->DisplayLayer();
    EXPECT_EQ(redrawn, 1);
}

// Without the parts of the layer window it reaches, a whole showing fails as a nil object there.
TEST_F(LayerPages, ShowingALayerWithoutItsWindowFails)
{
    panel->keyRangeChanged = nullptr;
    EXPECT_THROW(panel->DisplayLayer(), platform::NilObjectException);
    EXPECT_THROW(panel->DisplayLayer_o(), platform::NilObjectException);
    panel->keyRangeChanged = [](Int, Int) {};
    panel->headerBarRedraw = nullptr;
    EXPECT_THROW(panel->DisplayLayer(), platform::NilObjectException);
    panel->headerBarRedraw = [] {};
    panel->functionsRedraw = nullptr;
    EXPECT_THROW(panel->DisplayLayer(), platform::NilObjectException);
    panel->functionsRedraw = [] {};
    EXPECT_NO_THROW(panel->DisplayLayer());
}

// The panel's routing of a value or a visibility fails with the nil-object failure for a number
// that has no control.
TEST_F(LayerPages, RoutingANumberWithoutAControlFails)
{
    ASSERT_EQ(QVRLAY(1000), nullptr);
    ASSERT_EQ(QVRCOM(500), nullptr);
    EXPECT_THROW(panel->Par_SetValue_L(1000), platform::NilObjectException);
    EXPECT_THROW(panel->Par_SetVisibleL(1000, true), platform::NilObjectException);
    EXPECT_THROW(panel->Par_SetValueC(500), platform::NilObjectException);
}

TEST_F(LayerPages, TheGroupTimeSliderMovesEveryTimeByItsStepWithoutTruncating)
{
    for (Int p = 28; p <= 34; ++p)
        PRG_LAY[0][0][size_t(p)] = p == 30 ? 200 : p == 31 ? 255 : 10;
    SMSlidVClass& s = *panel->EnvSlid[0];
    s.SetGroups();
    s.SetValue(s.Value() + 1);
    calls.clear();
    s.GroupChange();
    EXPECT_EQ(PRG_LAY[0][0][30], 201);
    EXPECT_EQ(PRG_LAY[0][0][31], 255); // at its end
    EXPECT_EQ(PRG_LAY[0][0][28], 11);
    // Every time of the row is written, in order, the one at its end too.
    std::vector<std::string> written;
    for (const std::string& c : starting("LAY "))
        written.push_back(c.substr(0, c.find('=')));
    EXPECT_EQ(written, (std::vector<std::string>{"LAY 0/0/28", "LAY 0/0/29", "LAY 0/0/30", "LAY 0/0/31", "LAY 0/0/32",
                                                 "LAY 0/0/33", "LAY 0/0/34"}));
    EXPECT_EQ(count("LAY 0/0/31=255"), 1);
    EXPECT_EQ(panel->Env[0]->ValueX[3], 201);
    // A time within the slider's range stops at its end, 103.
    s.SetGroups();
    s.SetValue(s.Value() + 100);
    s.GroupChange();
    EXPECT_EQ(PRG_LAY[0][0][28], 103);
    EXPECT_EQ(PRG_LAY[0][0][30], 255) << "a time beyond the slider's range moves within its own";
}

// The group sliders' handlers take their turns: one after each value written.
TEST_F(LayerPages, AGroupMoveGivesATurnAfterEachValue)
{
    SMSlidVClass& s = *panel->EnvSlidV[1];
    s.SetGroups();
    ASSERT_EQ(s.HSMem.size(), 7u);
    s.SetValue(s.Value() + 5);
    const int turns = testsupport::turnsDuring([&] { s.GroupChange(); });
    EXPECT_GE(turns, 7);
}

TEST_F(LayerPages, DraggingAnEnvelopeBreakpointWritesItsParameter)
{
    calls.clear();
    panel->Env[0]->ValueChangedY(7, 55);
    EXPECT_EQ(count("LAY 0/0/144=55"), 1);
    panel->Env[1]->ValueChangedY(2, 0);
    EXPECT_EQ(count("LAY 0/0/52=-100"), 1);
    panel->Env[2]->ValueChangedX(1, 40);
    EXPECT_EQ(count("LAY 0/0/60=40"), 1);
}

TEST_F(LayerPages, ScrollingMovesThePagesAsTheArrangementSays)
{
    struct Case {
        bool fm;
        Int position;
        int key, env1, env3, asr, lfo, dsp, algp;
        int dspLeft;
    } cases[] = {
        {false, 0, 0, 420, 1214, 1424, 1558, 1692, 1966, 0},
        {false, 1, -1000, 210, 1004, 1214, 1348, 1482, 1756, 0},
        {false, 11, -1000, -1000, -1000, -1000, -1000, -1000, -1000, 0},
        {true, 0, 0, 420, -2000, 1214, 1348, 1482, 1756, -2000},
        {true, 5, -1000, -1000, -2000, 0, 134, 268, 542, -2000},
        // A band is parked by its place in the standard column, then moved up by ENVELOPE 3's band:
        // at 6 the ASR page stands wholly, the LFO pages partly above the panel; from 8 on no page
        // stands in it.
        {true, 6, -1000, -1000, -2000, -210, -76, 58, 332, -2000},
        {true, 7, -1000, -1000, -2000, -1000, -210, -76, 198, -2000},
        {true, 8, -1000, -1000, -2000, -1000, -1000, -210, 64, -2000},
        // A position past the twelve bands reads a band top the table leaves at 0.
        {false, 12, 0, 420, 1214, 1424, 1558, 1692, 1966, 0},
        {true, 30, 0, 420, -2000, 1214, 1348, 1482, 1756, -2000},
        {false, 0, 0, 420, 1214, 1424, 1558, 1692, 1966, 0},
    };
    for (const Case& k : cases) {
        panel->FM = k.fm;
        panel->ArrControls(k.position);
        EXPECT_EQ(panel->LRC_Key->y(), k.key) << k.fm << k.position;
        EXPECT_EQ(panel->LRC_Com->y(), k.key);
        EXPECT_EQ(panel->LRC_ENV1->y(), k.env1) << k.fm << k.position;
        EXPECT_EQ(panel->LRC_ENV3->y(), k.env3) << k.fm << k.position;
        EXPECT_EQ(panel->LRC_ASRP->y(), k.asr) << k.fm << k.position;
        EXPECT_EQ(panel->LRC_LFO1->y(), k.lfo) << k.fm << k.position;
        EXPECT_EQ(panel->LRC_LFO2->y(), k.lfo);
        EXPECT_EQ(panel->LRC_DSP->y(), k.dsp) << k.fm << k.position;
        EXPECT_EQ(panel->LRC_ALGP->y(), k.algp) << k.fm << k.position;
        EXPECT_EQ(panel->LRC_DSP->x(), k.dspLeft);
        EXPECT_EQ(panel->LRC_ALGP->x(), k.dspLeft);
    }
    // A position beyond the band table raises, whichever the column.
    for (bool fm : {false, true}) {
        panel->FM = fm;
        EXPECT_THROW(panel->ArrControls(-1), platform::OutOfBoundsException) << fm;
        EXPECT_THROW(panel->ArrControls(Int(LB::LC_Y.size())), platform::OutOfBoundsException) << fm;
    }
    // The scroller drives it and clamps what it is given.
    panel->FM = false;
    panel->scrollTo(2);
    EXPECT_EQ(panel->LRC_ENV1->y(), 0);
    panel->scrollTo(40);
    EXPECT_EQ(panel->position(), 11);
    panel->scrollTo(-3);
    EXPECT_EQ(panel->position(), 0);
    EXPECT_EQ(panel->LRC_Key->y(), 0);
}

TEST_F(LayerPages, AnFmLayerLeavesTheAlgorithmPagesAloneWhenShown)
{
    panel->FM = true;
    panel->LRC_ALGP->repaintAll();
    const QImage before = panel->LRC_ALGP->backBuffer();
    PRG_LAY[0][0][300] = 9;
    panel->DisplayLayer();
    EXPECT_EQ(panel->LRC_ALGP->backBuffer(), before);
}

TEST_F(LayerPages, ALayerShownWholeIsStereoOnlyWhenItsStereoHoldsOne)
{
    // Shown whole, "Stereo" 1 shows "Key Map 2" and "Pan 2" and any other value hides them; a
    // single changed "Stereo" shows them for any value but 0.
    struct Case {
        Int stereo;
        bool whole, changed;
    } cases[] = {{1, true, true}, {0, false, false}, {2, false, true}};
    for (const Case& k : cases) {
        PRG_LAY[0][0][6] = k.stereo;
        panel->DisplayLayer();
        EXPECT_EQ(QVRLAY(1)->Visible, k.whole) << k.stereo;
        EXPECT_EQ(QVRLAY(80)->Visible, k.whole) << k.stereo;
        panel->Par_SetValue_L(6);
        EXPECT_EQ(QVRLAY(80)->Visible, k.changed) << k.stereo;
    }
}

TEST_F(LayerPages, ALayerShownValueByValueTakesEachValuesOwnRoad)
{
    // Shown control by control, every value goes where a single change of it goes: a "Stereo" of
    // 2 shows the pair (shown whole, only 1 does), a natural envelope hides the user envelope,
    // another layer's FX show only "From:", and the graphics and the key range take the values.
    PRG_LAY[0][0][6] = 2;
    PRG_LAY[0][0][41] = 1;
    PRG_LAY[0][0][280] = 2;
    PRG_LAY[0][0][45] = 77;   // envelope 2, second time
    PRG_LAY[0][0][52] = -100; // envelope 2, second level
    PRG_LAY[0][0][89] = 99;   // ASR 1 attack
    Int low = -1, high = -1;
    panel->keyRangeChanged = [&low, &high](Int l, Int h) { low = l, high = h; };
    panel->DisplayLayer_o();
    EXPECT_TRUE(QVRLAY(1)->Visible);
    EXPECT_TRUE(QVRLAY(80)->Visible);
    EXPECT_FALSE(QVRLAY(28)->Visible);
    EXPECT_FALSE(panel->Env[0]->isVisibleTo(panel.get()));
    EXPECT_TRUE(QVRLAY(281)->Visible);
    for (Int n : {277, 275, 323, 326, 325})
        EXPECT_FALSE(QVRLAY(n)->Visible) << n;
    EXPECT_EQ(panel->Env[1]->ValueX[2], 77);
    EXPECT_EQ(panel->Env[1]->ValueY[2], 0);
    EXPECT_EQ(panel->EnvASR[0]->ValueX[2], 99);
    EXPECT_EQ(low, PRG_LAY[0][0][106]);
    EXPECT_EQ(high, PRG_LAY[0][0][107]);
}

TEST_F(LayerPages, ShowingALayerRedrawsTheFunctionsPageWhateverTheProgramLevelSwitch)
{
    int redraws = 0;
    panel->functionsRedraw = [&redraws] { ++redraws; };
    for (bool globals : {true, false}) {
        Program_Banks_Module::MtnEDIT[0]().GlobalsON = globals;
        redraws = 0;
        panel->DisplayLayer();
        EXPECT_GE(redraws, 1) << globals;
    }
}

TEST_F(LayerPages, TheHeaderBarShowsAndEditsTheVelocityRange)
{
    LRC_BARcon bar;
    bar.open();
    EXPECT_EQ(bar.geometry(), QRect(2, 6, 1004, 103));
    QvrVirPRGCont& hi = *QVRLAY(10);
    EXPECT_EQ(bar.FindControl(int(hi.Left) + 1, int(hi.Top) + 1), 10);
    bar.repaintAll();
    EXPECT_EQ(hi.mValue, PRG_LAY[0][0][10]);
    std::vector<Int> routed;
    panel->headerBarValue = [&](Int n) {
        routed.push_back(n);
        bar.Par_SetValueL(n);
    };
    testsupport::HostDriver drive(bar);
    drive.hover(hi, int(hi.width / 2), int(hi.Height / 2));
    drive.wheel(hi, int(hi.width / 2), int(hi.Height / 2), 1);
    EXPECT_EQ(routed, std::vector<Int>{10});
    EXPECT_EQ(hi.mValue, PRG_LAY[0][0][10]);
    EXPECT_EQ(starting("LAY 0/0/10=").size(), 1u);
}

TEST_F(LayerPages, TheSeventhAmpLevelHasNoControlOnItsPageOnlyTheGraphic)
{
    // Sixteen controls, parameters 28 to 43; the seventh level (144) is not among them.
    std::vector<Int> listed;
    for (const PageEntry& e : panel->LRC_ENV1->entries())
        listed.push_back(e.number);
    std::vector<Int> expected;
    for (Int n = 28; n <= 43; ++n)
        expected.push_back(n);
    EXPECT_EQ(listed, expected);
    // Its control keeps the place its descriptor gives, above the page.
    EXPECT_EQ(QVRLAY(144)->Left, 577);
    EXPECT_EQ(QVRLAY(144)->Top, -61);
    // The level row has no knob under Release 3: a press there hits nothing.
    EXPECT_EQ(panel->LRC_ENV1->FindControl(445, 185), -1);
    EXPECT_EQ(panel->LRC_ENV1->FindControl(430, 150), -1);
    // A change of 144 moves breakpoint 7 of the graphic; the mode switch leaves its control alone.
    PRG_LAY[0][0][144] = 37;
    panel->Par_SetValue_L(144);
    EXPECT_EQ(panel->Env[0]->ValueY[7], 37);
    QVRLAY(144)->Visible = true;
    PRG_LAY[0][0][41] = 1;
    panel->Par_SetValue_L(41);
    EXPECT_TRUE(QVRLAY(144)->Visible);
    PRG_LAY[0][0][41] = 0;
    panel->Par_SetValue_L(41);
}

TEST_F(LayerPages, TheEnvelope2And3PagesHitOnlyInsideTheirControlsAndDifferInTheirLoopPanel)
{
    EXPECT_EQ(panel->findChild<QWidget*>(QStringLiteral("LRC_ENV2P")), panel->LRC_ENV2);
    EXPECT_EQ(panel->findChild<QWidget*>(QStringLiteral("LRC_ENV3P")), panel->LRC_ENV3);
    for (LayerPage* page : {static_cast<LayerPage*>(panel->LRC_ENV2), static_cast<LayerPage*>(panel->LRC_ENV3)}) {
        const Int first = page == panel->LRC_ENV2 ? 44 : 60;
        // Between two knobs of a row, between the rows and on the rows' outer edges: nothing.
        for (int x = 80; x <= 90; ++x) {
            EXPECT_EQ(page->FindControl(x, 70), -1) << x;
            EXPECT_EQ(page->FindControl(x, 150), -1) << x;
        }
        for (int y : {36, 116, 117, 118, 198})
            EXPECT_EQ(page->FindControl(50, y), -1) << y;
        EXPECT_EQ(page->FindControl(50, 37), first);
        EXPECT_EQ(page->FindControl(50, 197), first + 7);
        EXPECT_EQ(page->FindControl(445, 150), first + 13);
        EXPECT_EQ(page->FindControl(400, 20), first + 15);
        calls.clear();
        testsupport::HostDriver(*page).pressAt(QPoint(85, 70));
        EXPECT_TRUE(calls.empty());
    }
    // The loop-segment panel is 100 pixels wide on ENVELOPE 2 and 93 on ENVELOPE 3.
    for (int x = 369; x <= 375; ++x)
        for (int y = 10; y <= 30; ++y) {
            EXPECT_EQ(panel->LRC_ENV3->FindControl(x, y), -1) << x << "," << y;
            EXPECT_EQ(panel->LRC_ENV2->FindControl(x, y), 58) << x << "," << y;
        }
    // The level knobs of ENVELOPE 2 carry no caption; those of ENVELOPE 3 name their segments.
    const char* segments[] = {"Attack 1", "Attack 2", "Attack 3", "Decay 1", "Release 1", "Release 2", "Release 3"};
    for (Int k = 0; k < 7; ++k) {
        EXPECT_EQ(QVRLAY(44 + k)->caption, segments[k]);
        EXPECT_EQ(QVRLAY(51 + k)->caption, "") << k;
        EXPECT_EQ(QVRLAY(60 + k)->caption, segments[k]);
        EXPECT_EQ(QVRLAY(67 + k)->caption, segments[k]);
    }
}

TEST_F(LayerPages, TheAmpEnvelopeControlsPageLabelsItsRowsAndColumnsAndRulesEachRow)
{
    LayerPage& page = *panel->LRC_ECNT;
    const QImage& skin = page.skin();
    // One grey line a pixel above each row's Adjust knob, from its left edge to x 760.
    for (int y : {29, 114, 199, 284}) {
        for (int x : {260, 400, 600, 760})
            EXPECT_EQ(skin.pixelColor(x, y), QColor(192, 192, 192)) << x << "," << y;
        EXPECT_NE(skin.pixelColor(761, y), QColor(192, 192, 192)) << y;
        EXPECT_NE(skin.pixelColor(259, y), QColor(192, 192, 192)) << y;
    }
    // The labels are light grey wherever the group caption's colour is.
    auto inkIn = [&](QRect r) {
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (skin.pixelColor(x, y) == QColor(212, 212, 212))
                    return true;
        return false;
    };
    for (int y : {65, 150, 235, 320})
        EXPECT_TRUE(inkIn(QRect(160, y - 10, 50, 11))) << "row label at " << y;
    for (int x : {285, 364, 455, 578, 694})
        EXPECT_TRUE(inkIn(QRect(x, 10, 40, 11))) << "column heading at " << x;
    EXPECT_FALSE(inkIn(QRect(100, 40, 50, 10)));
    // A press on a label or a line finds no control.
    EXPECT_EQ(page.FindControl(170, 60), -1);
    EXPECT_EQ(page.FindControl(300, 15), -1);
    EXPECT_EQ(page.FindControl(300, 29), -1);
    EXPECT_EQ(page.FindControl(300, 31), 124);
    calls.clear();
    testsupport::HostDriver(page).pressAt(QPoint(170, 60));
    EXPECT_TRUE(calls.empty());
}

TEST(BadgeControllers, OnlyTrueMidiControllersGoOutAsControllers)
{
    for (Int s : {1, 7, 31, 64, 95})
        EXPECT_TRUE(layerhost::isTrueMidiController(s)) << s;
    for (Int s : {0, 32, 45, 63, 96, 100, 132, -1})
        EXPECT_FALSE(layerhost::isTrueMidiController(s)) << s;
}

TEST_F(LayerPages, ButtonsPaintedBeforeAnyValueRefreshShowTheirFaces)
{
    for (auto [page, n] : {std::pair<LayerPage*, Int>{panel->LRC_Out, 275}, {panel->LRC_FX, 292}, {panel->LRC_FX, 293}}) {
        QvrVirPRGCont& b = *QVRLAY(n);
        ASSERT_TRUE(b.Visible) << n;
        page->repaintAll();
        const QImage& buf = page->backBuffer();
        int differing = 0;
        for (int x = int(b.Left) + 1; x < b.Left + b.width - 1; ++x)
            differing += buf.pixel(x, int(b.Top + b.Height / 2)) != page->skin().pixel(x, int(b.Top + b.Height / 2));
        EXPECT_GT(differing, int(b.width / 2)) << n << " image " << b.ImageQ.width() << "x" << b.ImageQ.height();
    }
}

TEST_F(LayerPages, AClickOnAButtonTogglesItAndItShowsItsNewFace)
{
    QvrVirPRGCont& b = *QVRLAY(275);
    const Int before = PRG_LAY[0][0][275];
    testsupport::HostDriver drive(*panel->LRC_Out);
    drive.press(b, 10, 5);
    EXPECT_TRUE(b.ButtonHeld); // pressed face while held
    drive.release(b, 10, 5);
    EXPECT_FALSE(b.ButtonHeld);
    EXPECT_EQ(PRG_LAY[0][0][275], before == 0 ? 1 : 0);
    EXPECT_EQ(starting("LAY 0/0/275=").size(), 1u);
    EXPECT_EQ(b.ValueLabel, before == 0 ? "Sub" : "Main");
}

TEST_F(LayerPages, TheScrollerMovesThePagesBandByBand)
{
    LscrollClass& s = *panel->ScrollMe;
    ctl::wheel(s, 8, 100, true);
    EXPECT_EQ(panel->position(), 1);
    EXPECT_EQ(panel->LRC_Out->y(), 0);
    EXPECT_EQ(panel->LRC_Key->y(), layerhost::LayerContainer::kAbove);
    ctl::click(s, 8, s.height() - 4); // the lower end square steps once more
    EXPECT_EQ(panel->position(), 2);
    EXPECT_EQ(panel->LRC_ENV1->y(), 0);
    ctl::wheel(s, 8, 100, false);
    ctl::wheel(s, 8, 100, false);
    ctl::wheel(s, 8, 100, false); // stops at the top band
    EXPECT_EQ(panel->position(), 0);
    EXPECT_EQ(panel->LRC_Key->y(), 0);
}

TEST_F(LayerPages, TheProgramLevelSwitchReachesTheFunctionsPageAndTheBadges)
{
    std::vector<std::string> seen;
    panel->functionsSelectSet = [&](bool program) { seen.push_back(program ? "program set" : "layer set"); };
    panel->functionsRowLabel = [&](int row, const std::string& caption, uint32_t) {
        seen.push_back("row " + std::to_string(row) + " " + caption);
    };
    panel->functionsCommonValue = [&](Int n) { seen.push_back("C" + std::to_string(n)); };
    Program_Banks_Module::MtnEDIT[0]().GlobalsON = true;
    New_ProgramModule::PRGGLB_SET_L();
    EXPECT_TRUE(panel->GLLFO->isVisibleTo(panel.get()));
    EXPECT_TRUE(panel->EnvASR[1]->AltCol);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front(), "program set");
    EXPECT_NE(std::find(seen.begin(), seen.end(), "C67"), seen.end());
    Program_Banks_Module::MtnEDIT[0]().GlobalsON = false;
    New_ProgramModule::PRGGLB_SET_L();
    EXPECT_FALSE(panel->GLLFO->isVisibleTo(panel.get()));
    EXPECT_FALSE(panel->EnvASR[1]->AltCol);
}

// The LAYER page's left column has rows 24 high at a 23-pixel pitch: where two controls share a
// row, the later one of the page's list is drawn over the earlier one, so each value box keeps its
// whole top edge, while a press on that row still goes to the earlier one.
TEST_F(LayerPages, OnTheLayerPageTheLaterControlIsDrawnOverTheRowItShares)
{
    LayerPage* page = pageNamed(*panel, "LAYER");
    ASSERT_NE(page, nullptr);
    page->repaintAll();
    const QImage& buffer = page->backBuffer();
    for (Int upperNumber : {12, 16, 17}) { // over "Delay Control", "Enable" and "Enable Sense"
        SCOPED_TRACE(upperNumber);
        const QvrVirPRGCont& upper = *QVRLAY(upperNumber);
        const QvrVirPRGCont& lower = *QVRLAY(upperNumber == 12 ? 14 : upperNumber + 1);
        const int row = int(lower.Top);
        ASSERT_EQ(row, int(upper.Top + upper.Height) - 1);
        int differ = 0;
        for (int x = int(lower.Left); x < int(std::min(upper.Left + upper.width, lower.Left + lower.width)); ++x) {
            EXPECT_EQ(buffer.pixel(x, row), lower.ImageQ.pixel(x - int(lower.Left), 0)) << x;
            differ += upper.ImageQ.pixel(x - int(upper.Left), row - int(upper.Top)) !=
                      lower.ImageQ.pixel(x - int(lower.Left), 0);
        }
        EXPECT_GT(differ, 0); // the two pictures differ there: the row tells which lies on top
        // A press on the shared row goes to the earlier control, the one below it to the later.
        EXPECT_EQ(page->FindControl(int(lower.Left) + 10, row), upper.xIndex);
        EXPECT_EQ(page->controlAt(QPoint(int(lower.Left) + 10, row)), &upper);
        EXPECT_EQ(page->controlAt(QPoint(int(lower.Left) + 10, row + 1)), &lower);
    }
}

// A page shows or hides any layer control it is told of, its own or another page's; another
// page's control is not drawn into it.
TEST_F(LayerPages, APageShowsOrHidesAnotherPagesControlWithoutDrawingIt)
{
    LayerPage& page = *panel->LRC_Com;
    QvrVirPRGCont& other = *QVRLAY(80); // on the output page
    ASSERT_TRUE(other.Visible);
    page.repaintAll();
    const QImage before = page.backBuffer();
    page.Par_SetVisibleL(80, false);
    EXPECT_FALSE(other.Visible);
    page.Par_SetVisibleL(80, true);
    EXPECT_TRUE(other.Visible);
    EXPECT_EQ(page.backBuffer(), before);
}

// The algorithm page hides nothing: both its controls are drawn, shown or not, by a value's
// repaint and by a whole repaint; only its hit test passes a hidden one over, and the host routes
// no visibility change to it (nothing is redrawn, the flag stays as it was).
TEST_F(LayerPages, TheAlgorithmPageDrawsItsControlsShownOrNotAndTheHostRoutesNoVisibilityChangeToIt)
{
    LRC_ALGPCon& page = *panel->LRC_ALGP;
    const struct {
        Int parameter, other;
    } cases[] = {{300, 417}, {301, 7}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.parameter);
        QvrVirPRGCont& c = *QVRLAY(k.parameter);
        ASSERT_TRUE(c.Visible);
        const QRect place(int(c.Left), int(c.Top), int(c.width), int(c.Height));
        const QPoint middle = place.center();
        const Int before = PRG_LAY[0][0][std::size_t(c.xIndex)];
        page.repaintAll();
        const QImage shown = page.backBuffer().copy(place);
        ASSERT_NE(shown, page.skin().copy(place)) << "the control is drawn";

        // The host's visibility change reaches nothing: not redrawn, still shown.
        PRG_LAY[0][0][std::size_t(c.xIndex)] = k.other;
        panel->Par_SetVisibleL(k.parameter, false);
        EXPECT_TRUE(c.Visible);
        EXPECT_EQ(page.backBuffer().copy(place), shown) << "not redrawn";
        page.Par_SetValueL(k.parameter);
        EXPECT_NE(page.backBuffer().copy(place), shown) << "a value's repaint draws the new value";
        const QImage withOther = page.backBuffer().copy(place);

        // Hidden: a value's repaint and a whole repaint still draw it; a press there hits nothing.
        c.Visible = false;
        panel->Par_SetVisibleL(k.parameter, true);
        EXPECT_FALSE(c.Visible) << "the flag stays as it was";
        PRG_LAY[0][0][std::size_t(c.xIndex)] = before;
        page.Par_SetValueL(k.parameter);
        EXPECT_EQ(page.backBuffer().copy(place), shown);
        PRG_LAY[0][0][std::size_t(c.xIndex)] = k.other;
        page.repaintAll();
        EXPECT_EQ(page.backBuffer().copy(place), withOther);
        expectPassedOverWhileHidden(page, c, k.parameter, before, middle);
    }
}

// The envelope 2 and 3, amp envelope controls and LFO 1 pages and the header bar draw every
// listed control in a whole repaint, shown or not; a value's repaint of a hidden one draws
// nothing, and the hit test passes it over.
TEST_F(LayerPages, PagesThatDrawEveryControlDrawAHiddenOneOnlyInAWholeRepaint)
{
    LRC_BARcon bar;
    bar.open();
    const struct {
        LayerPage* page;
        Int parameter;
    } cases[] = {{panel->LRC_ENV2, 44}, {panel->LRC_ENV3, 60}, {panel->LRC_ECNT, 128}, {panel->LRC_LFO1, 97},
                 {&bar, 10}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.parameter);
        LayerPage& page = *k.page;
        QvrVirPRGCont& c = *QVRLAY(k.parameter);
        ASSERT_TRUE(c.Visible);
        ASSERT_TRUE(page.lists(ControlSet::Layer, k.parameter));
        const QRect place(int(c.Left), int(c.Top), int(c.width), int(c.Height));
        const QPoint middle = place.center();
        const Int before = PRG_LAY[0][0][std::size_t(c.xIndex)];
        const Int other = before == c.Min ? c.Max : c.Min;
        page.repaintAll();
        const QImage shown = page.backBuffer().copy(place);
        ASSERT_NE(shown, page.skin().copy(place)) << "the control is drawn";

        c.Visible = false;
        PRG_LAY[0][0][std::size_t(c.xIndex)] = other;
        page.Par_SetValueL(k.parameter);
        EXPECT_EQ(page.backBuffer().copy(place), shown) << "a value's repaint of a hidden control draws nothing";
        page.repaintAll();
        const QImage hiddenWhole = page.backBuffer().copy(place);
        EXPECT_NE(hiddenWhole, page.skin().copy(place)) << "a whole repaint draws it";
        EXPECT_NE(hiddenWhole, shown) << "with the value it holds now";
        expectPassedOverWhileHidden(page, c, k.parameter, before, middle);
        EXPECT_EQ(page.backBuffer().copy(place), shown);
    }
}
