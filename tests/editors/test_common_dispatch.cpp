// Program-common control events: cache with its limits and visibility, one application per
// parameter, the send-type rule, value menus and selectors, and the window a Group redraws in;
// the program-global parts of the layer and organ windows.
#include "platform/Exceptions.h"
#include "ProgramPagesBench.h"

#include "app/ValueTextWiring.h"
#include "controls/ControlHost.h"
#include "controls/EnvASRClass.h"
#include "editors/layer/FunWinCon.h"
#include "editors/layer/LAYR.h"
#include "editors/layer/host/LayerContainer.h"
#include "editors/organ/ZuvWin.h"
#include "editors/organ/Zv_BoundsModule.h"
#include "tables/LayerBoundsModule.h"
#include "midi/DumpReq_Module.h"
#include "support/HostDriver.h"

using namespace New_ProgramModule;
using namespace programbench;
namespace D = Declaration_Module;

namespace {

class CommonDispatch : public Bench {};

} // namespace

TEST_F(CommonDispatch, SendTypeClearsItsSendInCacheEditBufferAndInstrument)
{
    D::PrgCOMM_Win = true;
    PRG_COM[3][86] = 90;
    PRG_COM_MAX_86[3] = 120;
    commonControl(176).PutValue(3, 0, 1);
    EXPECT_EQ(PRG_COM[3][176], 1);
    EXPECT_EQ(PRG_COM[3][86], 0);
    EXPECT_EQ(PRG_COM_MAX_86[3], 100); // the dB scale's maximum, for a user edit too
    EXPECT_EQ(calls, (std::vector<std::string>{"COM 3/176=1", "COM 3/86=0", "common window C176",
                                               "common window C86"}));
    // Back to the percentage scale.
    calls.clear();
    commonControl(177).PutValue(3, 0, 0);
    EXPECT_EQ(PRG_COM_MAX_87[3], 120);
    EXPECT_EQ(starting("COM "), (std::vector<std::string>{"COM 3/177=0", "COM 3/87=0"}));
}

TEST_F(CommonDispatch, SendLevelLeavesItsType)
{
    PRG_COM[0][176] = 1;
    commonControl(86).PutValue(0, 0, 50);
    EXPECT_EQ(PRG_COM[0][86], 50);
    EXPECT_EQ(PRG_COM[0][176], 1);
    EXPECT_EQ(starting("COM "), std::vector<std::string>{"COM 0/86=50"});
}

TEST_F(CommonDispatch, GlobalsToggleShowsTheProgramModulatorsAndAsksForTheCommonPart)
{
    D::PrgCOMM_Win = true;
    D::CUR_CHANNEL = 2;
    QvrVirPRGCont& globals = commonControl(100);
    ASSERT_EQ(globals.Group, 100);
    H::hooks().COM_Parameter = [this](Int ch, Int p, Int v) {
        add("COM " + str(ch) + "/" + str(p) + "=" + str(v));
        program(ch).Store_CommonParameter(p, v);
    };
    const auto expected = sentBy([] { DumpReq_Module::ASK_PROGRAM_COMM(0, 2); });
    for (Int cachedValue : {Int(0), Int(3)}) {
        calls.clear();
        PRG_COM[2][100] = cachedValue;
        PCMN_ShowMenu(2, 100, 0, 0);
        const Int v = cachedValue == 0 ? 1 : 0;
        EXPECT_EQ(PRG_COM[2][100], v);
        EXPECT_EQ(program(2).GlobalsON, v != 0);
        EXPECT_EQ(commonControl(63).Visible, v == 1);
        EXPECT_EQ(layerControl(93).Visible, v != 1);
        EXPECT_EQ(layerPanel.programSet, v == 1);
        EXPECT_TRUE(starting("menu").empty());
        EXPECT_EQ(count("common window C100"), 1);
    }
    // The re-request goes to the current channel.
    sim.transport().clearSent();
    PCMN_Update(2, 100);
    EXPECT_EQ(sent(), expected);
}

TEST_F(CommonDispatch, ThreeWayControlsStepAndOddValuesStay)
{
    ASSERT_EQ(commonControl(62).Min, 0);
    ASSERT_EQ(commonControl(62).Max, 2);
    const std::pair<Int, Int> cases[] = {{0, 1}, {1, 2}, {2, 0}, {7, 7}};
    for (auto [cachedValue, expected] : cases) {
        PRG_COM[0][62] = cachedValue;
        PCMN_ShowMenu(0, 62, 0, 0);
        EXPECT_EQ(PRG_COM[0][62], expected) << cachedValue;
    }
    EXPECT_TRUE(starting("menu").empty());
    EXPECT_EQ(starting("COM ").size(), 3u);
}

TEST_F(CommonDispatch, SelectorsOfChainsAndSong)
{
    PRG_COM[0][84] = 4200;
    PRG_COM[0][96] = 12;
    PRG_COM[0][108] = 13;
    for (Int p : {84, 96, 108, 8})
        PCMN_ShowMenu(0, p, 0, 0);
    EXPECT_EQ(calls, (std::vector<std::string>{"fx select 503 0/0 chain 4200", "fx select 501 0/0 chain 12",
                                               "fx select 502 0/0 chain 13", "song select PRGR 0"}));
}

TEST_F(CommonDispatch, ModulatorMenusBorrowTheirLayerTwinsMenus)
{
    D::CUR_LAYER = 1;
    const struct {
        Int parameter, twin;
    } cases[] = {{61, 91}, {67, 120}, {77, 120}, {68, 112}, {79, 112}, {71, 103}, {75, 104}};
    for (const auto& c : cases) {
        calls.clear();
        const QvrVirPRGCont& twin = layerControl(c.twin);
        menuAnswer = commonControl(c.parameter).Min + 1;
        PCMN_ShowMenu(0, c.parameter, 0, 14);
        EXPECT_EQ(starting("menu"), std::vector<std::string>{"menu layer 1 param " + str(c.twin) + " " +
                                                             str(twin.Min) + ".." + str(twin.Max) + " at 500,314"})
            << c.parameter;
        EXPECT_EQ(PRG_COM[0][static_cast<size_t>(c.parameter)], commonControl(c.parameter).Min + 1) << c.parameter;
    }
    // "Mod:" opens the control-source list at the pointer itself, whatever the offsets.
    calls.clear();
    menuAnswer = 42;
    PCMN_ShowMenu(0, 90, 30, 40);
    EXPECT_EQ(starting("menu"), std::vector<std::string>{"menu layer 1 param 14 0..1000 at 500,300"});
    EXPECT_EQ(PRG_COM[0][90], 42);
    // No choice, no change; a parameter with no rule, nothing at all.
    calls.clear();
    menuAnswer.reset();
    PCMN_ShowMenu(0, 91, 0, 0);
    PCMN_ShowMenu(0, 55, 0, 0);
    EXPECT_TRUE(starting("COM ").empty());
    EXPECT_EQ(starting("menu").size(), 1u);
}

TEST_F(CommonDispatch, GroupsChooseTheWindowThatRedraws)
{
    // Program LFO "Shape": the layer window with the standard layout, the organ window with the organ one.
    PCMN_Update(0, 75);
    D::LAYR_Win = true;
    D::ZuvWin_win = true;
    PCMN_Update(0, 75);
    Initialize_QVRLAY_Zuv();
    ASSERT_EQ(commonControl(75).Group, 123);
    PCMN_Update(0, 75);
    EXPECT_EQ(calls, (std::vector<std::string>{"layer window C75", "organ window C75"}));
    // The sliders window only while its flag is exactly 1.
    calls.clear();
    commonControl(41).Group = 114;
    D::Slid_Win = 2;
    PCMN_Update(0, 41);
    D::Slid_Win = 1;
    PCMN_Update(0, 41);
    EXPECT_EQ(calls, std::vector<std::string>{"sliders C41"});
}

TEST_F(CommonDispatch, OrganLayoutGlobalsRedrawTheOrganWindow)
{
    D::ZuvWin_win = true;
    program(0).GlobalsON = true;
    commonControl(100).Group = 101; // where the organ tone-wheel panel puts it
    PCMN_Update(0, 100);
    EXPECT_TRUE(has("organ window C100"));
    EXPECT_TRUE(organPanel.asrBadge);
    EXPECT_FALSE(organPanel.asr2Caption);
    EXPECT_FALSE(layerPanel.asrBadge);
}

TEST_F(CommonDispatch, ReleaseAndRightClickDoNothing)
{
    commonControl(55).CEXE_MouseUp(0, 0, 55, 3);
    commonControl(55).CEXE_RightClick(0, 0, 55, 3);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(sent().empty());
}

TEST_F(CommonDispatch, ParameterWithoutControlFailsAsANilObject)
{
    EXPECT_THROW(PCMN_ShowMenu(0, 450, 0, 0), platform::NilObjectException);
    EXPECT_THROW(PCMN_Update(0, 450), platform::NilObjectException);
    EXPECT_TRUE(calls.empty());
}

TEST_F(CommonDispatch, WheelLeavesSourceSelectorsMarkedSoAndStepsTheOthers)
{
    // The original data's marks are kept: "Mod:" of aux 1 is marked, that of aux 2 is not.
    ControlHost host;
    host.resize(900, 300);
    QvrVirPRGCont& mod1 = commonControl(90);
    QvrVirPRGCont& mod2 = commonControl(91);
    mod1.Visible = mod2.Visible = true;
    host.setControls({&mod1, &mod2});
    host.setContext(0, 0);
    PRG_COM[0][90] = 10;
    PRG_COM[0][91] = 10;
    host.repaintAll();
    testsupport::HostDriver drive(host);
    drive.wheel(mod1, 20, 10, -1);
    drive.wheel(mod2, 20, 10, -1);
    EXPECT_EQ(PRG_COM[0][90], 10);
    EXPECT_EQ(PRG_COM[0][91], 11);
    EXPECT_EQ(starting("COM "), std::vector<std::string>{"COM 0/91=11"});
}

// ---- Program-global parts of the two windows ----

TEST_F(CommonDispatch, GlobalsOnAndOffInTheLayerWindow)
{
    D::CUR_CHANNEL = 5;
    program(5).GlobalsON = true;
    program(0).GlobalsON = false; // another channel's flag is not read
    PRGGLB_SET_L();
    EXPECT_TRUE(layerPanel.altColours);
    EXPECT_TRUE(layerPanel.asrBadge);
    EXPECT_TRUE(layerPanel.lfoBadge);
    EXPECT_TRUE(layerPanel.programSet);
    EXPECT_EQ(layerPanel.row1, "GLB FUN 2");
    EXPECT_EQ(layerPanel.row3, "GLB FUN 4");
    EXPECT_EQ(layerPanel.row1Colour, 0x0DB7CAu);
    EXPECT_EQ(layerPanel.calls.front(), "C67");
    EXPECT_EQ(layerPanel.calls.size(), 17u);
    EXPECT_EQ(layerPanel.calls.back(), "paint ASR 2");

    program(5).GlobalsON = false;
    layerPanel.calls.clear();
    PRGGLB_SET_L();
    const RecordingPanel off = layerPanel;
    EXPECT_FALSE(off.altColours);
    EXPECT_FALSE(off.asrBadge);
    EXPECT_FALSE(off.lfoBadge);
    EXPECT_FALSE(off.programSet);
    EXPECT_EQ(off.row1, "FUNCTION 2");
    EXPECT_EQ(off.row3, "FUNCTION 4");
    EXPECT_EQ(off.row3Colour, 0xD4D4D4u);
    EXPECT_EQ(off.calls.front(), "L91");
    EXPECT_EQ(off.calls[off.calls.size() - 2], "functions page");
    // Twice in a row: the same state.
    layerPanel.calls.clear();
    PRGGLB_SET_L();
    EXPECT_EQ(layerPanel.calls, off.calls);
    EXPECT_EQ(layerPanel.row1, off.row1);
}

TEST_F(CommonDispatch, GlobalsInTheOrganWindowSwapCaptionAndBadge)
{
    for (bool g : {true, false}) {
        organPanel.calls.clear();
        program(0).GlobalsON = g;
        PRGGLB_SET_K();
        EXPECT_EQ(organPanel.asrBadge, g);
        EXPECT_EQ(organPanel.asr2Caption, !g);
        EXPECT_EQ(organPanel.lfoBadge, g);
        EXPECT_EQ(organPanel.row1, g ? "GLB FUN 2" : "FUNCTION 2");
        EXPECT_EQ(organPanel.programSet, g); // the pages take the set the switch names at once
        EXPECT_EQ(organPanel.calls.front(), g ? "C61" : "L91");
        EXPECT_EQ(organPanel.calls.size(), 17u);
    }
    EXPECT_EQ(organPanel.calls[10], "L113");
    EXPECT_EQ(organPanel.calls[15], "L123");
}

TEST_F(CommonDispatch, AGlobalsSwitchWithNoWindowMakesEachWindowHiddenAndSetsItUp)
{
    // Whatever the test ends at, the windows it made go with it.
    struct MadeWindows {
        ~MadeWindows()
        {
            delete ZuvWin::existing();
            delete LAYR::existing();
            controls::setLabelProvider(nullptr);
        }
    } made;
    ValueTextWiring::install();
    LayerBoundsModule::MakeLayerBounds();
    Zv_BoundsModule::MakeZvbounds();
    LAYR::install();
    ZuvWin::install();
    H::hooks().COM_Parameter = [](Int ch, Int p, Int v) { Program_Banks_Module::MtnEDIT[ch]().Store_CommonParameter(p, v); };
    ASSERT_FALSE(LAYR::exists());
    ASSERT_FALSE(ZuvWin::exists());

    // The standard "Globals" of channel 0 sets up the layer window.
    ASSERT_EQ(commonControl(100).Group, 100);
    for (Int v : {1, 0}) {
        const bool g = v == 1;
        commonControl(100).PutValue(0, 0, v);
        ASSERT_EQ(program(0).GlobalsON, g);
        ASSERT_TRUE(LAYR::exists());
        LAYR& w = LAYR::instance();
        EXPECT_FALSE(w.isVisible());
        EXPECT_TRUE(D::LAYR_Win); // made, hidden: open from its making
        layerhost::LayerContainer& pages = *w.pages;
        EXPECT_EQ(pages.GLASR->isVisibleTo(&w), g);
        EXPECT_EQ(pages.GLLFO->isVisibleTo(&w), g);
        EXPECT_EQ(pages.EnvASR[1]->AltCol, g);
        EXPECT_EQ(pages.LRC_ASRP->showsProgramSet(), g);
        EXPECT_EQ(pages.LRC_LFO2->showsProgramSet(), g);
        EXPECT_EQ(w.functionsPage->programSet(), g);
        EXPECT_EQ(w.functionsPage->ST(1)->text().toStdString(), g ? "GLB FUN 2" : "FUNCTION 2");
        EXPECT_EQ(w.functionsPage->ST(3)->text().toStdString(), g ? "GLB FUN 4" : "FUNCTION 4");
    }
    EXPECT_FALSE(ZuvWin::exists());

    // The organ form's "Globals" of channel 1, an organ program, sets up the organ window.
    D::CUR_CHANNEL = 1;
    D::Zuv_MODE[1] = true;
    program(1).Zuvon = true;
    program(1).DAT_K = platform::ByteBuffer(MtnProgClass::kOrganSize);
    Initialize_QVRLAY_Zuv();
    ASSERT_EQ(commonControl(100).Group, 101);
    for (Int v : {1, 0}) {
        const bool g = v == 1;
        commonControl(100).PutValue(1, 0, v);
        ASSERT_EQ(program(1).GlobalsON, g);
        ASSERT_TRUE(ZuvWin::exists());
        ZuvWin& w = ZuvWin::instance();
        EXPECT_FALSE(w.isVisible());
        EXPECT_FALSE(D::ZuvWin_win);
        EXPECT_EQ(w.GLASR->isVisibleTo(&w), g);
        EXPECT_EQ(w.ASRCap(2)->isVisibleTo(&w), !g);
        EXPECT_EQ(w.GLLFO->isVisibleTo(&w), g);
        EXPECT_EQ(w.EnvASR(1)->AltCol, g);
        EXPECT_EQ(w.LRC_Fun->ST(1)->text().toStdString(), g ? "GLB FUN 2" : "FUNCTION 2");
        EXPECT_EQ(w.LRC_Fun->ST(3)->text().toStdString(), g ? "GLB FUN 4" : "FUNCTION 4");
    }

    // Shown later, each window shows what the switch set.
    commonControl(100).PutValue(1, 0, 1);
    ZuvWin& organ = ZuvWin::instance();
    organ.show();
    EXPECT_TRUE(organ.GLASR->isVisible());
    EXPECT_FALSE(organ.ASRCap(2)->isVisible());
    EXPECT_EQ(organ.LRC_Fun->ST(1)->text().toStdString(), "GLB FUN 2");
}

TEST_F(CommonDispatch, GlobalsWithoutTheCurrentProgramOrTheWindowsPartsRaiseTheNilFailure)
{
    H::hooks().layerWindowGlobals = []() -> H::GlobalsPanel* { return nullptr; };
    H::hooks().organWindowGlobals = []() -> H::GlobalsPanel* { return nullptr; };
    EXPECT_THROW(PRGGLB_SET_L(), platform::NilObjectException);
    EXPECT_THROW(PRGGLB_SET_K(), platform::NilObjectException);
    Program_Banks_Module::MtnEDIT[0].clear();
    EXPECT_THROW(PRGGLB_SET_L(), platform::NilObjectException);
    EXPECT_THROW(PRGGLB_SET_K(), platform::NilObjectException);
}
