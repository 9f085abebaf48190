// The setup page module: its tables after start-up, the value-change dispatch by group (what is
// stored in the edit multi and the parameter messages byte for byte), the view refreshes and
// the value menus.
#include "controls/ControlDomains.h"
#include "controls/ParameterSTP.h"
#include "controls/PopupMenu.h"
#include "controls/QvrVirPRGCont.h"
#include "editors/layer/Copy_Module.h"
#include "editors/program/ProgramPageHooks.h"
#include "editors/setup/New_SetupModule.h"
#include "editors/setup/SetupCommonCon.h"
#include "editors/setup/SetupPageHooks.h"
#include "editors/setup/SetupRiffCon.h"
#include "editors/setup/Setup_Menu_Module.h"
#include "editors/shell/MainWindowSeam.h"
#include "midi/NRPN_Module.h"
#include "model/Declaration_Module.h"
#include "model/MacModule.h"
#include "model/MultiClass.h"
#include "model/MultiTestImages.h"
#include "model/Program_Banks_Module.h"
#include "model/Win_Manage_Module.h"
#include "platform/EventLoop.h"
#include "platform/Exceptions.h"
#include "support/SimulatedInstrument.h"
#include "support/TestEnvironment.h"

#include "support/LoopTurns.h"

#include <gtest/gtest.h>

#include <QTimer>

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace S = New_SetupModule;
namespace D = Declaration_Module;
using Int = int64_t;

namespace {

class SetupDispatch : public ::testing::Test {
protected:
    void SetUp() override
    {
        MacModule::MACX = true;
        ASSERT_TRUE(sim.transport().openOutput(0));
        Program_Banks_Module::MtnSET.create();
        std::vector<multitest::Zone> zones;
        for (int i = 0; i < 4; ++i)
            zones.push_back(multitest::makeZone(i + 1, std::vector<bool>(28, true), std::vector<bool>(46, true)));
        multi().DATA = multitest::makeImage(zones);
        for (std::size_t i = 68; i < 462; ++i) // an FX section of zeros
            multi().DATA.setByte(i, 0);
        ASSERT_TRUE(multi().Calculate_Offsets());
        sim.multiFX = multi().DATA.mid(68, 394);
        S::Initialize_QVRSTP();
        sent();
    }
    void TearDown() override
    {
        Program_Banks_Module::MtnSET.clear();
        D::Setup_Win = false;
        D::CUR_CHANNEL = 0;
        S::MultiFX_ON = false;
        PopupMenu::setChooser(nullptr);
        ProgramPageHooks::hooks().FXSelect_ShowMe = nullptr;
    }
    static MultiClass& multi() { return Program_Banks_Module::MtnSET(); }
    // The messages sent since the last call: "110=6 111=0 ..." for controllers, "SX" for SysEx.
    std::string sent()
    {
        std::string out;
        for (const auto& m : sim.transport().sent()) {
            if (!out.empty())
                out += ' ';
            if (m.size() == 3 && (uint8_t(m[0]) & 0xF0) == 0xB0)
                out += std::to_string(uint8_t(m[1])) + "=" + std::to_string(uint8_t(m[2]));
            else
                out += "SX" + std::to_string(m.size() > 5 ? uint8_t(m[5]) : 0);
        }
        sim.transport().clearSent();
        NRPN_Module::Reset_NRPNs();
        return out;
    }
    // A full parameter message on channel 1: class, 111, 112, 113, 114 and the value.
    static std::string msg(int cls, int a1, int a2, int a3, int p, int value)
    {
        const int w = value + 8192;
        return "110=" + std::to_string(cls) + " 111=" + std::to_string(a1) + " 112=" + std::to_string(a2) +
               " 113=" + std::to_string(a3) + " 114=" + std::to_string(p) + " 118=" + std::to_string(w / 128) +
               " 119=" + std::to_string(w % 128);
    }
    static QvrVirPRGCont& fx(Int p) { return S::MLT_MFX.ref(p, "MLT_MFX"); }
    static QvrVirPRGCont& zone(Int p) { return S::MLT_ZONE.ref(p, "MLT_ZONE"); }
    static QvrVirPRGCont& riff(Int p) { return S::MLT_RIFF.ref(p, "MLT_RIFF"); }
    testsupport::SimulatedInstrument sim;
};

} // namespace

// The continuous-controller entries: every number of a controller's range is made, the fields
// between two controllers too, and only the knobs are described at start-up.
TEST_F(SetupDispatch, ContinuousControllerEntriesAndTheKnobDescriptors)
{
    const QvrVirPRGCont& between = S::MLT_CNT.ref(48, "MLT_CNT");
    EXPECT_EQ(between.caption, "");
    EXPECT_EQ(between.Group, 0);
    EXPECT_EQ((std::pair{between.Min, between.Max}), (std::pair<Int, Int>{0, 0}));
    for (Int empty : {28, 29, 38, 39, 78, 79, 98, 100, 139, 188, 189, 278, 5300})
        EXPECT_EQ(S::MLT_CNT.at(empty), nullptr) << empty;
    const QvrVirPRGCont& mode = S::MLT_CNT.ref(277, "MLT_CNT");
    EXPECT_EQ(mode.caption, "Mode");
    EXPECT_EQ((std::vector<Int>{mode.xIndex, mode.Min, mode.Max, mode.DomainType, mode.Group, mode.NRPN_s,
                                mode.NRPN_i, mode.NRPN_p, mode.Param}),
              (std::vector<Int>{277, -1, 0, 713, 370, 2, 27, 14, 67}));
    const QvrVirPRGCont& curve = S::MLT_CNT.ref(196, "MLT_CNT");
    EXPECT_EQ(curve.caption, "Curve");
    EXPECT_EQ((std::vector<Int>{curve.Min, curve.Max, curve.NRPN_i, curve.NRPN_p, curve.Param}),
              (std::vector<Int>{1, 9, 19, 7, 14}));
    // A slider's fields wait for their page row.
    EXPECT_EQ(S::MLT_CNT.ref(40, "MLT_CNT").Group, 0);
    // Building again leaves one control per number, described as before.
    QvrVirPRGCont* before = S::MLT_CNT.at(277);
    S::Initialize_QVRSTP();
    EXPECT_EQ(S::MLT_CNT.count(), 228);
    EXPECT_EQ(S::MLT_CNT.at(277), before) << "reset in place: pages keep valid pointers";
    EXPECT_EQ(S::MLT_CNT.ref(277, "MLT_CNT").caption, "Mode");
}

// The ribbon's controls are set up once, section after section, with a turn of the event loop
// after each section's fields.
TEST_F(SetupDispatch, TheRibbonIsSetUpOnceWithATurnAfterEachSection)
{
    S::Initialized_QVRSTP_ini_Ribbon = false;
    EXPECT_GE(testsupport::turnsDuring([] { S::Initialize_QVRSTP_ini_Ribbon(); }), 3);
    EXPECT_EQ(testsupport::turnsDuring([] { S::Initialize_QVRSTP_ini_Ribbon(); }), 0) << "once";
    const QvrVirPRGCont& curve = S::MLT_COMM.ref(136, "MLT_COMM");
    EXPECT_EQ(curve.caption, "Curve");
    EXPECT_EQ(curve.Left, 580);
    EXPECT_EQ(curve.Group, 372);
    EXPECT_EQ(S::MLT_COMM.ref(1013, "MLT_COMM").caption, "Center");
}

// A turn after each control made; the trigger keys and the pads get one after each field.
TEST_F(SetupDispatch, TheBuildLetsTheEventLoopRunAfterEachControlItMakes)
{
    testsupport::EventLoopTurns turns;
    platform::setYieldEnabled(true);
    S::Initialize_QVRSTP();
    platform::setYieldEnabled(false);
    const Int made = S::MLT_ZONE.count() + S::MLT_COMM.count() + S::MLT_RIFF.count() + S::MLT_MFX.count() +
                     S::MLT_MEQ.count() + S::MLT_CNT.count() + S::MLT_SW.count();
    EXPECT_EQ(made, 1992);
    // One more turn after each of the nine knobs' descriptors.
    EXPECT_GE(turns.count(), made - 12 * 31 - 16 * 29 + 31 + 29 + 9);
}

// The trigger keys and the pads are made field by field (a field of every key, then the next
// field), as a turn of the event loop in the middle of the build sees them: a turn comes after a
// whole field, never between two keys' (pads') entries of one field.
TEST_F(SetupDispatch, TriggerKeysAndPadsAreMadeFieldByField)
{
    S::MLT_SW.clear();
    bool keysByField = false, padsByField = false, partField = false;
    QTimer watch;
    watch.setInterval(0);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        keysByField = keysByField || (S::MLT_SW.at(2900) && !S::MLT_SW.at(1801));
        padsByField = padsByField || (S::MLT_SW.at(4500) && !S::MLT_SW.at(3001));
        for (auto [first, count, fields] : {std::array<int, 3>{1800, 12, 31}, std::array<int, 3>{3000, 16, 29}}) {
            int made = 0;
            for (int i = 0; i < count; ++i)
                for (int f = 0; f < fields; ++f)
                    made += S::MLT_SW.at(first + 100 * i + f) != nullptr;
            partField = partField || made % count != 0;
        }
    });
    watch.start();
    platform::setYieldEnabled(true);
    S::Initialize_QVRSTP();
    platform::setYieldEnabled(false);
    watch.stop();
    EXPECT_TRUE(keysByField) << "the first field of the last key before the second of the first";
    EXPECT_TRUE(padsByField) << "the first field of the last pad before the second of the first";
    EXPECT_FALSE(partField) << "a turn between two entries of one field";
    EXPECT_NE(S::MLT_SW.at(2930), nullptr);
    EXPECT_NE(S::MLT_SW.at(4528), nullptr);
    EXPECT_EQ(S::MLT_SW.count(), 17 * 29 + 12 * 31 + 16 * 29);
}

TEST_F(SetupDispatch, TablesHoldTheControlsOfTheirNumbers)
{
    EXPECT_EQ(S::MLT_ZONE.count(), 95);
    EXPECT_EQ(S::MLT_ZONE.at(1), nullptr);
    EXPECT_EQ(S::MLT_ZONE.at(97), nullptr);
    EXPECT_EQ(zone(6).Group, 0); // made, not described: the control's defaults
    EXPECT_EQ(zone(6).xIndex, 0);
    EXPECT_EQ(zone(5).xIndex, 5);
    EXPECT_EQ(S::MLT_MFX.count(), 143);
    EXPECT_EQ(S::MLT_MEQ.count(), 96);
    EXPECT_EQ(S::MLT_RIFF.count(), 43);
    EXPECT_EQ(S::MLT_COMM.count(), 58);
    EXPECT_EQ(S::MLT_CNT.count(), 228);
    EXPECT_EQ(S::MLT_SW.at(4528) != nullptr, true);
    EXPECT_EQ(S::MLT_SW.at(4529), nullptr);
    EXPECT_EQ(S::MLT_SW.at(4600), nullptr);
    EXPECT_EQ(S::MLT_SW.at(4601), nullptr);
    EXPECT_NE(S::MLT_SW.at(1725), nullptr);
    // Each switch-type controller holds its base to base + 28, nothing between two of them.
    for (Int base : {100, 200, 300, 400}) {
        EXPECT_NE(S::MLT_SW.at(base), nullptr) << base;
        EXPECT_NE(S::MLT_SW.at(base + 28), nullptr) << base;
        EXPECT_EQ(S::MLT_SW.at(base + 29), nullptr) << base;
    }
    for (Int p : {3000, 3415, 3715, 1022})
        EXPECT_EQ(fx(p).xIndex, p);
    EXPECT_EQ(S::MLT_CNT.ref(277, "MLT_CNT").NRPN_i, 27);
    // The ribbon controls are made now and described when the ribbon page first shows.
    EXPECT_EQ(S::MLT_COMM.ref(110, "MLT_COMM").Group, 0);
    S::Initialize_QVRSTP_ini_Ribbon();
    EXPECT_EQ(S::MLT_COMM.ref(110, "MLT_COMM").Group, 372);
    const QvrVirPRGCont& center2 = S::MLT_COMM.ref(1009, "MLT_COMM");
    EXPECT_EQ(std::vector<Int>({center2.CntType, center2.Left, center2.Top, center2.width, center2.Height,
                                center2.Min, center2.Max}),
              std::vector<Int>({5, 220, 60, 50, 30, 0, 127}));
    const QvrVirPRGCont& curve2 = S::MLT_COMM.ref(126, "MLT_COMM");
    EXPECT_EQ(std::vector<Int>({curve2.Min, curve2.Max, curve2.NRPN_s, curve2.NRPN_i, curve2.NRPN_p}),
              std::vector<Int>({1, 9, 2, 12, 7}));
    for (Int p : {117, 127}) // a ribbon section has no mode
        EXPECT_EQ(S::MLT_COMM.at(p) ? S::MLT_COMM.at(p)->Group : 0, 0) << p;
    // A second call describes nothing anew.
    S::MLT_COMM.ref(126, "MLT_COMM").Max = 4;
    S::Initialize_QVRSTP_ini_Ribbon();
    EXPECT_EQ(S::MLT_COMM.ref(126, "MLT_COMM").Max, 4);
    for (Int p : {0, 99, 129, 199, 2931})
        EXPECT_EQ(S::MLT_SW.at(p), nullptr) << p;
    EXPECT_NE(S::MLT_SW.at(2930), nullptr);
}

TEST_F(SetupDispatch, StartUpRunsTheFXEditorTablesThirdAndARebuildDescribesTheRibbonAgain)
{
    // Marks on the controls of the first run show which tables the second has rebuilt.
    fx(3000).Group = -5;
    S::MLT_MEQ.ref(2191, "MLT_MEQ").Group = -5;
    Int fxGroup = 0, eqGroup = 0;
    S::setFXEditorTables([&] {
        fxGroup = fx(3000).Group;
        eqGroup = S::MLT_MEQ.ref(2191, "MLT_MEQ").Group;
    });
    S::Initialize_QVRSTP_ini_Ribbon();
    QvrVirPRGCont* ribbon = S::MLT_COMM.at(126);
    S::Initialize_QVRSTP();
    S::setFXEditorTables(nullptr);
    EXPECT_EQ(fxGroup, 13) << "the FX table is built before the FX editor's";
    EXPECT_EQ(eqGroup, -5) << "the EQ table after it";
    EXPECT_EQ(S::MLT_MEQ.ref(2191, "MLT_MEQ").Group, 9);
    EXPECT_EQ(S::MLT_COMM.at(126), ribbon) << "a rebuild keeps the objects";
    EXPECT_FALSE(S::Initialized_QVRSTP_ini_Ribbon);
    S::Initialize_QVRSTP_ini_Ribbon();
    EXPECT_EQ(ribbon->NRPN_i, 12);
    EXPECT_EQ(ribbon->NRPN_p, 7);
}

TEST_F(SetupDispatch, FXGroupsStoreAndSendTheirSetupFXMessages)
{
    struct Case {
        Int param, value;
        std::string message;
        std::function<Int()> stored;
    };
    const Case cases[] = {
        {3302, 11, msg(6, 0, 1, 2, 2, 11), [] { return multi().read_FX_AUX_1_Lev(2); }},
        {3415, -1, msg(6, 0, 1, 15, 3, -1), [] { return multi().read_FX_AUX_2_Lev(15); }},
        {3103, 2, msg(6, 0, 1, 3, 4, 2), [] { return multi().read_FX_AUX_1_Rt(3); }},
        {3200, 1, msg(6, 0, 1, 0, 5, 1), [] { return multi().read_FX_AUX_2_Rt(0); }},
        {3162, 300, msg(6, 0, 0, 0, 0, 300), [] { return multi().read_FX_Override_1_Chain(); }},
        {3164, 8191, msg(6, 0, 0, 0, 1, 8191), [] { return multi().read_FX_Override_2_Chain(); }},
        {3167, 1, msg(6, 0, 0, 0, 2, 1), [] { return multi().read_FX_Override_1_Yes(); }},
        {3169, 1, msg(6, 0, 0, 0, 3, 1), [] { return multi().read_FX_Override_2_Yes(); }},
        {3171, 2, msg(6, 0, 0, 0, 4, 2), [] { return multi().read_FX_Override_1_Output(); }},
        {3173, 1, msg(6, 0, 0, 0, 5, 1), [] { return multi().read_FX_Override_2_Output(); }},
        {3174, 40, msg(6, 0, 0, 0, 6, 40), [] { return multi().read_FX_Override_1_Mod(); }},
        {3175, 41, msg(6, 0, 0, 0, 7, 41), [] { return multi().read_FX_Override_2_Mod(); }},
    };
    for (const Case& c : cases) {
        Win_Manage_Module::SetupHasChanged = false;
        fx(c.param).PutValue(0, 0, c.value);
        EXPECT_EQ(sent(), c.message) << c.param;
        EXPECT_EQ(c.stored(), c.value) << c.param;
        EXPECT_TRUE(Win_Manage_Module::SetupHasChanged) << c.param;
    }
    // The instrument's copy agrees with the editor's.
    MultiClass instrument;
    instrument.DATA = multi().DATA;
    instrument.DATA.setStringValue(68, sim.multiFX.toString());
    for (Int p : {3302, 3415, 3103, 3200, 3162, 3164, 3167, 3169, 3171, 3173, 3174, 3175})
        EXPECT_EQ(instrument.r_MULTI_PAR_VALUE(fx(p).Group, 0, p), multi().r_MULTI_PAR_VALUE(fx(p).Group, 0, p)) << p;
}

TEST_F(SetupDispatch, AllocationIsSentBeforeTheFXSectionIsAskedForAndNotStored)
{
    const Int before = multi().read_FX_Allocation(0);
    fx(3000).PutValue(0, 0, 1);
    EXPECT_EQ(sent(), msg(6, 0, 1, 0, 0, 1) + " SX11");
    EXPECT_EQ(multi().read_FX_Allocation(0), before);
    EXPECT_TRUE(Win_Manage_Module::SetupHasChanged);
}

TEST_F(SetupDispatch, ZoneOutputIsOnlySent)
{
    const auto image = multi().DATA;
    fx(3702).PutValue(0, 0, 5);
    EXPECT_EQ(sent(), msg(6, 0, 1, 2, 6, 5));
    EXPECT_EQ(multi().DATA, image);
    EXPECT_TRUE(Win_Manage_Module::SetupHasChanged);
}

TEST_F(SetupDispatch, AFieldWithoutAnAddressIsNeverSentUnderAnother)
{
    // The EQ and compressor have no multi field and no setup message address.
    S::MLT_MEQ.ref(2191, "MLT_MEQ").PutValue(0, 0, 12);
    EXPECT_EQ(sent(), "");
    EXPECT_FALSE(Win_Manage_Module::SetupHasChanged);
    // Neither does the model send a key it has no address for.
    EXPECT_FALSE(multi().UpdFX(189, 3));
    EXPECT_EQ(sent(), "");
}

TEST_F(SetupDispatch, BaseParametersGoAsSetupBaseMessages)
{
    fx(1022).PutValue(0, 0, 5);
    EXPECT_EQ(sent(), msg(4, 0, 0, 0, 9, 5));
    EXPECT_EQ(multi().read_BASE_AUX_FX_Channel(), 5);
    S::MLT_COMM.ref(1024, "MLT_COMM").PutValue(0, 0, 3);
    EXPECT_EQ(sent(), msg(4, 0, 0, 0, 10, 3));
}

TEST_F(SetupDispatch, TheInternalClockStartsAt120AndTheExternalClockSendsTempo0)
{
    multi().write_ZONE_Arp_Tempo(0, 13345); // 133.45 BPM
    QvrVirPRGCont& clock = S::MLT_COMM.ref(1026, "MLT_COMM");
    clock.PutValue(0, 0, 1);
    EXPECT_EQ(sent(), msg(5, 0, 5, 0, 24, 0));
    EXPECT_EQ(multi().read_TEMPO_ClockSource(), 1);
    EXPECT_EQ(multi().read_ZONE_Arp_Tempo(0), 0);
    // Back to internal, and internal chosen again: 120.00 whatever the tempo was, the whole BPM sent.
    for (int again = 0; again < 2; ++again) {
        clock.PutValue(0, 0, 0);
        EXPECT_EQ(sent(), msg(5, 0, 5, 0, 24, 120)) << again;
        EXPECT_EQ(multi().read_ZONE_Arp_Tempo(0), 12000) << again;
        EXPECT_TRUE(Win_Manage_Module::SetupHasChanged);
        multi().write_ZONE_Arp_Tempo(0, 13345);
    }
}

TEST_F(SetupDispatch, RibbonFieldsGoToZoneZeroWhateverZoneIsShown)
{
    S::Initialize_QVRSTP_ini_Ribbon();
    S::MLT_COMM.ref(110, "MLT_COMM").PutValue(0, 3, 7);
    EXPECT_EQ(sent(), msg(5, 0, 2, 11, 0, 7));
    EXPECT_EQ(multi().r_MULTI_PAR_VALUE(372, 3, 110), 7);
    S::MLT_COMM.ref(1004, "MLT_COMM").PutValue(0, 3, 1);
    EXPECT_EQ(sent(), msg(4, 0, 1, 0, 1, 1));
}

TEST_F(SetupDispatch, ZoneCommonParameters)
{
    zone(12).PutValue(0, 1, 0);
    EXPECT_EQ(sent(), msg(5, 1, 0, 0, 9, 255));
    EXPECT_EQ(multi().read_ZONE_Common_MIDI_Program(1), 0);
    zone(12).PutValue(0, 1, 1);
    EXPECT_EQ(sent(), msg(5, 1, 0, 0, 9, 0));
    zone(3).PutValue(0, 2, 9); // "Channel": stored and sent once
    EXPECT_EQ(sent(), msg(5, 2, 0, 0, 1, 9));
    EXPECT_EQ(multi().read_ZONE_Common_Channel(2), 9);
    zone(2).PutValue(0, 3, 2); // "Active", then the zone asked for
    EXPECT_EQ(sent(), msg(5, 3, 0, 0, 0, 2) + " SX11");
    zone(96).PutValue(0, 2, 1); // "Single Pad": kept for its zone only
    EXPECT_EQ(sent(), msg(5, 2, 0, 0, 38, 1));
    EXPECT_EQ(multi().r_MULTI_PAR_VALUE(43, 2, 96), 1);
    EXPECT_EQ(multi().r_MULTI_PAR_VALUE(43, 1, 96), 0);
}

TEST_F(SetupDispatch, ProgramAssignSendsBankProgramAndIDOnceEachAndKeepsTheID)
{
    // The multi window's program choice puts the bank and the program itself; without a window
    // the dispatch puts them. Either way each message goes once, in the order bank, program, ID.
    // The store holds no program 300: the window's choice asks the instrument for the program the
    // zone now plays (the program dump request, after the bank and the program).
    std::vector<std::pair<Int, Int>> chosen;
    struct Case {
        const char* what;
        std::function<std::string(Int, Int)> hook;
        std::string label;
        std::string request;
    };
    const Case cases[] = {
        {"the window's program choice",
         [&](Int z, Int id) {
             chosen.push_back({z, id});
             Setup_Menu_Module::SelectPrgForSetup(z, id);
             return std::string("B02:044 Grand");
         },
         "B02:044 Grand", " SX2"},
        {"no window", {}, "300", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        multi().write_ZONE_Common_Program(1, 0);
        D::CUR_Prg[1] = 0;
        sent();
        S::pageHooks().programChosen = c.hook;
        zone(93).PutValue(0, 1, 300);
        EXPECT_EQ(sent(), msg(5, 1, 0, 0, 8, 2) + " 114=9 118=64 119=43" + c.request + " 114=14 118=66 119=44");
        EXPECT_EQ(multi().read_ZONE_Common_MIDI_Bank(1), 2);
        EXPECT_EQ(multi().read_ZONE_Common_MIDI_Program(1), 44);
        EXPECT_EQ(multi().read_ZONE_Common_Program(1), 300);
        EXPECT_EQ(zone(93).ValueLabel, c.label);
    }
    EXPECT_EQ(chosen, (std::vector<std::pair<Int, Int>>{{1, 300}}));
}

TEST_F(SetupDispatch, ChoosingAProgramSplitsItsIDIntoBankAndNumber)
{
    struct Case { Int id, bank, number; };
    for (Case c : {Case{1, 0, 1}, Case{128, 1, 0}, Case{8191, 63, 127}}) {
        SCOPED_TRACE(c.id);
        const std::string text = Setup_Menu_Module::SelectPrgForSetup(2, c.id);
        EXPECT_EQ(multi().read_ZONE_Common_MIDI_Bank(2), c.bank);
        EXPECT_EQ(multi().read_ZONE_Common_MIDI_Program(2), c.number);
        EXPECT_EQ(text.rfind(std::to_string(c.id) + "   ", 0), 0u) << text;
    }
}

TEST_F(SetupDispatch, VolumeAndPanLinkToTheirControllerOneHopEach)
{
    // Slider 1 (row 40) of zone 0 on controller 7, mode 0; knob 1 (row 190) on controller 10.
    QvrVirPRGCont& entry = S::MLT_CNT.ref(44, "MLT_CNT");
    entry.SetCont(44, "Entry", -1, 127, 713, 37, 2, 4, 5, 37);
    multi().w_MULTI_PAR_VALUE(37, 0, 40, 7);
    multi().w_MULTI_PAR_VALUE(37, 0, 47, 0);
    multi().w_MULTI_PAR_VALUE(370, 0, 190, 10);
    multi().w_MULTI_PAR_VALUE(370, 0, 197, 0);
    sent();
    zone(26).PutValue(0, 0, 90);
    EXPECT_EQ(sent(), msg(5, 0, 0, 0, 23, 90) + " 112=2 113=4 114=5 118=64 119=90");
    EXPECT_EQ(multi().r_MULTI_PAR_VALUE(37, 0, 44), 90);
    entry.PutValue(0, 0, 70); // the slider's entry: the zone volume follows, and no further
    EXPECT_EQ(sent(), msg(5, 0, 2, 4, 5, 70) + " 112=0 113=0 114=23 118=64 119=70");
    EXPECT_EQ(multi().read_ZONE_Common_Volume(0), 70);
    S::MLT_CNT.ref(194, "MLT_CNT").PutValue(0, 0, 33); // knob 1's entry: the pan follows
    EXPECT_EQ(sent(), msg(5, 0, 2, 19, 5, 33) + " 112=0 113=0 114=25 118=64 119=33");
    EXPECT_EQ(multi().read_ZONE_Common_Pan(0), 33);
}

TEST_F(SetupDispatch, AnEntryLinksOnlyOnVolumeOrPanWithAModeOfZeroOrMore)
{
    // Slider 1's entry: destination 11 (mode 0), then destination 7 with mode -1: only the slider.
    QvrVirPRGCont& entry = S::MLT_CNT.ref(44, "MLT_CNT");
    entry.SetCont(44, "Entry", -1, 127, 713, 37, 2, 4, 5, 37);
    multi().write_ZONE_Common_Volume(0, 50);
    struct Case { Int destination, mode; };
    for (Case c : {Case{11, 0}, Case{7, -1}}) {
        SCOPED_TRACE(c.destination);
        multi().w_MULTI_PAR_VALUE(37, 0, 40, c.destination);
        multi().w_MULTI_PAR_VALUE(37, 0, 47, c.mode);
        sent();
        Win_Manage_Module::SetupHasChanged = false;
        entry.PutValue(0, 0, 90 + c.mode);
        EXPECT_EQ(sent(), msg(5, 0, 2, 4, 5, 90 + c.mode));
        EXPECT_EQ(multi().read_ZONE_Common_Volume(0), 50);
        EXPECT_TRUE(Win_Manage_Module::SetupHasChanged);
    }
}

TEST_F(SetupDispatch, InputChannelIsOnlySentAndAGroupWithoutARowOnlyMarks)
{
    const auto image = multi().DATA;
    zone(40).PutValue(0, 1, 3);
    EXPECT_EQ(sent(), msg(5, 1, zone(40).NRPN_s, zone(40).NRPN_i, zone(40).NRPN_p, 3));
    EXPECT_EQ(multi().DATA, image);
    QvrVirPRGCont other;
    other.Group = 15;
    Win_Manage_Module::SetupHasChanged = false;
    S::STP_ValueChanged(other, 0, 3500, 4);
    EXPECT_EQ(sent(), "");
    EXPECT_EQ(multi().DATA, image);
    EXPECT_TRUE(Win_Manage_Module::SetupHasChanged);
}

TEST_F(SetupDispatch, RiffPositionsAreSentInTwoPartsAndTheStopStaysAfterTheStart)
{
    riff(251).PutValue(0, 0, 2); // beat 2: 960
    EXPECT_EQ(multi().r_MULTI_PAR_VALUE(35, 0, 281), 960);
    sent();
    riff(250).PutValue(0, 0, 3); // bar 3, beat 2, tick 0
    EXPECT_EQ(multi().r_MULTI_PAR_VALUE(35, 0, 281), 8640);
    // The start, then the stop moved one bar behind it (it was at 0).
    EXPECT_EQ(sent(), msg(5, 0, 6, 0, 17, 1) + " 114=18 118=67 119=64 114=19 118=64 119=1 114=20 118=97 119=64");
    EXPECT_EQ(multi().r_MULTI_PAR_VALUE(35, 0, 285), 8640 + 3840);
    EXPECT_EQ(riff(253).Min, 3);
    // A stop asked for before the start stays after it.
    S::Change_Riff_Stop(0, 1, 1, 0);
    EXPECT_GT(multi().r_MULTI_PAR_VALUE(35, 0, 285), multi().r_MULTI_PAR_VALUE(35, 0, 281));
    EXPECT_TRUE(Win_Manage_Module::SetupHasChanged);
}

TEST_F(SetupDispatch, RiffTableEdgesAndATenThousandTickStart)
{
    EXPECT_EQ(S::MLT_RIFF.at(249), nullptr);
    EXPECT_EQ(S::MLT_RIFF.at(293), nullptr);
    EXPECT_EQ(riff(256).Group, 0); // made, not described
    EXPECT_EQ(riff(256).caption, "");
    const QvrVirPRGCont& bpm = riff(292);
    EXPECT_EQ(bpm.caption, "Tempo BPM");
    EXPECT_EQ(std::vector<Int>({bpm.Min, bpm.Max, bpm.Group, bpm.NRPN_s, bpm.NRPN_i, bpm.NRPN_p}),
              std::vector<Int>({20, 400, 35, 6, 0, riff(276).NRPN_p}));
    // Bar 3, beat 3, tick 400: 10000 ticks, sent as 1 and 1808.
    riff(250).PutValue(0, 0, 3);
    riff(251).PutValue(0, 0, 3);
    sent();
    riff(252).PutValue(0, 0, 400);
    EXPECT_EQ(multi().r_MULTI_PAR_VALUE(35, 0, 281), 10000);
    const int low = 1808 + 8192;
    EXPECT_EQ(sent().rfind(msg(5, 0, 6, 0, 17, 1) + " 114=18 118=" + std::to_string(low / 128) + " 119=" +
                               std::to_string(low % 128),
                           0),
              0u);
    // The source track takes -1.
    riff(278).PutValue(0, 1, -1);
    EXPECT_EQ(sent(), msg(5, 1, 6, 0, 16, -1));
}

TEST_F(SetupDispatch, TheTickOffsetTakesOnlyWhatAParameterMessageCarries)
{
    // The control spans -16000 to 16000, as a setup stores it; one message carries -8192 to 8191.
    EXPECT_EQ(std::vector<Int>({riff(291).Min, riff(291).Max}), std::vector<Int>({-16000, 16000}));
    riff(291).PutValue(0, 1, 100);
    sent();
    testsupport::shownMessages().clear();
    const struct {
        Int value;
        bool sent;
    } cases[] = {{-8192, true}, {8191, true}, {8192, false}, {-8193, false}, {16000, false}, {-16000, false}};
    for (const auto& c : cases) {
        const Int before = multi().r_MULTI_PAR_VALUE(35, 1, 291);
        riff(291).PutValue(0, 1, c.value);
        const Int now = c.sent ? c.value : before;
        EXPECT_EQ(sent(), c.sent ? msg(5, 1, 6, 0, 23, int(c.value)) : "") << c.value;
        EXPECT_EQ(multi().r_MULTI_PAR_VALUE(35, 1, 291), now) << c.value;
        EXPECT_EQ(riff(291).mValue, now) << c.value;
        // Each refusal is said, naming the control and the value.
        EXPECT_EQ(testsupport::shownMessages().size(), c.sent ? 0u : 1u) << c.value;
        if (!c.sent && !testsupport::shownMessages().empty())
            EXPECT_EQ(testsupport::shownMessages()[0].rfind("\"Tick Offset\" " + std::to_string(c.value) + " cannot be sent", 0),
                      0u)
                << testsupport::shownMessages()[0];
        testsupport::shownMessages().clear();
    }
    // Beyond the control's own ends nothing happens at all.
    riff(291).PutValue(0, 1, 16001);
    EXPECT_EQ(sent(), "");
    EXPECT_TRUE(testsupport::shownMessages().empty());
}

TEST_F(SetupDispatch, RiffTempo)
{
    riff(276).PutValue(0, 1, 1);
    EXPECT_EQ(sent(), msg(5, 1, 6, 0, 14, 120) + " 114=15 118=64 119=0");
    riff(276).PutValue(0, 1, -1);
    EXPECT_EQ(sent(), msg(5, 1, 6, 0, 14, -1));
    riff(292).PutValue(0, 1, 133);
    EXPECT_EQ(sent(), msg(5, 1, 6, 0, 14, 133));
}

TEST_F(SetupDispatch, RefreshReachesOnlyOpenViews)
{
    std::vector<std::string> calls;
    auto& h = S::pageHooks();
    h.fxPageSetValue = [&](Int p, bool r) { calls.push_back("fx " + std::to_string(p) + (r ? "!" : "")); };
    h.fxAllocationSetValue = [&](Int p, bool) { calls.push_back("alloc " + std::to_string(p)); };
    h.commonSetValue = [&](Int p) { calls.push_back("common " + std::to_string(p)); };
    h.commonSetVisible = [&](Int p, bool v) { calls.push_back("show " + std::to_string(p) + (v ? " yes" : " no")); };
    h.zoneStripSetValue = [&](Int p, bool) { calls.push_back("strip " + std::to_string(p)); };
    h.zoneKeyRange = [&](Int lo, Int hi) { calls.push_back("keys " + std::to_string(lo) + "-" + std::to_string(hi)); };
    h.controllerPageUpdate = [&](Int page, Int p) { calls.push_back("page " + std::to_string(page) + " " + std::to_string(p)); };

    fx(3302).PutValue(0, 0, 4);
    fx(3000).PutValue(0, 0, 1);
    EXPECT_TRUE(calls.empty()) << "the Multi FX window is closed";
    S::MultiFX_ON = true;
    fx(3302).PutValue(0, 0, 5);
    fx(3171).PutValue(0, 0, 1);
    fx(3000).PutValue(0, 0, 1);
    fx(1022).PutValue(0, 0, 2); // needs the setup window as well
    EXPECT_EQ(calls, (std::vector<std::string>{"fx 3302!", "fx 3171!", "alloc 3000"}));
    calls.clear();
    D::Setup_Win = true;
    fx(1022).PutValue(0, 0, 3);
    S::MLT_COMM.ref(1026, "MLT_COMM").PutValue(0, 0, 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"fx 1022!", "common 1026", "show 1025 no", "show 1027 no"}));
    calls.clear();
    D::CUR_CHANNEL = 1;
    zone(17).PutValue(0, 2, 40); // another zone than the one shown
    EXPECT_TRUE(calls.empty());
    zone(17).PutValue(0, 1, 40);
    EXPECT_EQ(calls, (std::vector<std::string>{"strip 17", "keys 40-" + std::to_string(multi().read_ZONE_Common_Key_Zone_High(1))}));
    calls.clear();
    for (Int p : {3328, 3400, 4128, 4200}) {
        QvrVirPRGCont& pad = S::MLT_SW.ref(p, "MLT_SW");
        pad.SetCont(p, "", 0, 127, 713, 45, 3, p / 100, p % 100, 0);
        pad.PutValue(0, 1, 1);
    }
    EXPECT_EQ(calls, (std::vector<std::string>{"page 4500 3328", "page 4501 3400", "page 4502 4128", "page 4503 4200"}));
}

TEST_F(SetupDispatch, ValueMenusToggleStepOrChooseAndNeverResetAValue)
{
    QvrVirPRGCont& override1 = fx(3167);
    S::STP_ShowMenu(override1, 0, 3167, 0, 0);
    EXPECT_EQ(multi().read_FX_Override_1_Yes(), 1);
    S::STP_ShowMenu(override1, 0, 3167, 0, 0);
    EXPECT_EQ(multi().read_FX_Override_1_Yes(), 0);

    QvrVirPRGCont& output = fx(3171);
    std::vector<Int> outputs;
    for (int i = 0; i < 3; ++i) {
        S::STP_ShowMenu(output, 0, 3171, 0, 0);
        outputs.push_back(multi().read_FX_Override_1_Output());
    }
    EXPECT_EQ(outputs, (std::vector<Int>{1, 2, 0}));

    sent();
    S::STP_ShowMenu(fx(3001), 0, 3001, 0, 0);
    EXPECT_EQ(sent(), msg(6, 0, 1, 1, 0, 1) + " SX11");

    // An EQ knob's value opens nothing and keeps its value.
    QvrVirPRGCont& gain = S::MLT_MEQ.ref(2191, "MLT_MEQ");
    gain.mValue = 20;
    S::STP_ShowMenu(gain, 0, 2191, 0, 0);
    EXPECT_EQ(gain.mValue, 20);
    EXPECT_EQ(sent(), "");

    // A zone common value chosen from its list is put for that zone, and its message goes out
    // once more.
    PopupMenu::setChooser([](const MenuTree::Node& root, Int, Int) -> std::optional<Int> {
        return root.children.at(3).tag; // "Destination" 3
    });
    S::STP_ShowMenu(zone(4), 2, 4, 0, 0);
    EXPECT_EQ(sent(), msg(5, 2, 0, 0, 2, 3) + " 114=2 118=64 119=3");
    EXPECT_EQ(multi().read_ZONE_Common_Destination(2), 3);
    // "Active" on: the put asks for the zone, and so does the message sent once more.
    PopupMenu::setChooser([](const MenuTree::Node& root, Int, Int) -> std::optional<Int> {
        return root.children.at(0).tag;
    });
    S::STP_ShowMenu(zone(2), 2, 2, 0, 0);
    EXPECT_EQ(sent(), msg(5, 2, 0, 0, 0, 1) + " SX11 114=0 118=64 119=1 SX11");
    PopupMenu::setChooser([](const MenuTree::Node&, Int, Int) -> std::optional<Int> { return std::nullopt; });
    S::STP_ShowMenu(zone(4), 2, 4, 0, 0);
    EXPECT_EQ(sent(), "") << "a closed menu changes nothing";

    // The chain opens the FX chain selector on the current chain.
    std::vector<std::array<Int, 4>> selector;
    ProgramPageHooks::hooks().FXSelect_ShowMe = [&](Int mode, Int ch, Int layer, Int chain) {
        selector.push_back({mode, ch, layer, chain});
    };
    multi().write_FX_Override_2_Chain(77);
    S::STP_ShowMenu(fx(3164), 0, 3164, 0, 0);
    EXPECT_EQ(selector, (std::vector<std::array<Int, 4>>{{602, 0, 0, 77}}));
    EXPECT_TRUE(S::SelectOverrideChain(602, 90));
    EXPECT_EQ(multi().read_FX_Override_2_Chain(), 90);
    EXPECT_FALSE(S::SelectOverrideChain(501, 90));
}

// A zone's "MIDI Program" chosen from its list goes out as the place the instrument takes (one
// less, 0 as 255), and so does the message sent once more: the same place both times.
TEST_F(SetupDispatch, AZonesProgramChosenFromItsListIsSentOnceMoreAsThePlaceSent)
{
    const struct {
        int choice, sentPlace;
    } rows[] = {{5, 4}, {0, 255}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.choice);
        const int choice = r.choice;
        PopupMenu::setChooser([choice](const MenuTree::Node& root, Int, Int) -> std::optional<Int> {
            return root.children.at(std::size_t(choice)).tag;
        });
        sent();
        S::STP_ShowMenu(zone(12), 2, 12, 0, 0);
        const int w = r.sentPlace + 8192;
        EXPECT_EQ(sent(), msg(5, 2, 0, 0, 9, r.sentPlace) + " 114=9 118=" + std::to_string(w / 128) + " 119=" +
                              std::to_string(w % 128));
    }
    PopupMenu::setChooser([](const MenuTree::Node&, Int, Int) -> std::optional<Int> { return std::nullopt; });
}

TEST_F(SetupDispatch, PerKeyVelocitiesAreKeptPerZone)
{
    // Switch 1 (row 800), velocity of key 2 (offset 21), as the switches page describes it.
    QvrVirPRGCont& velocity = S::MLT_SW.ref(821, "MLT_SW");
    velocity.SetCont(821, "Vel 2", 0, 127, 713, 39, 3, 8, 21, 0);
    velocity.PutValue(0, 1, 90);
    velocity.PutValue(0, 2, 30);
    EXPECT_EQ(multi().r_MULTI_PAR_VALUE(39, 1, 821), 90);
    EXPECT_EQ(multi().r_MULTI_PAR_VALUE(39, 2, 821), 30);
    EXPECT_EQ(sent(), msg(5, 1, 3, 8, 21, 90) + " 111=2 112=3 113=8 114=21 118=64 119=30");
}

TEST_F(SetupDispatch, ZoneStripAndRiffPagePlaceTheirControls)
{
    S::Initialize_QVRSTP_IF_Zone();
    const QvrVirPRGCont& pan = zone(28);
    EXPECT_EQ((std::array<Int, 5>{pan.Left, pan.Top, pan.width, pan.Height, pan.CntType}),
              (std::array<Int, 5>{353, 112, 60, 78, 3}));
    EXPECT_FALSE(zone(93).Visible);
    EXPECT_TRUE(zone(96).Visible);
    EXPECT_EQ(zone(96).NRPN_p, 38);
    EXPECT_TRUE(zone(22).ImageQ.isNull()) << "not hosted, not placed";
    S::Initialize_QVRSTP_IF_riff();
    EXPECT_EQ(riff(288).Left, 450);
    EXPECT_EQ(riff(290).Top, 182);
    EXPECT_FALSE(riff(265).Visible);
    EXPECT_TRUE(riff(277).ImageQ.isNull());
}

// The strip places the bounds of its middle block before the looks of any of them: with "Note
// Map" (19) missing, "Transpose" (21), whose bounds come before 19's, has its place but none of
// the middle block has its looks, and the controls after 19 are not placed.
TEST_F(SetupDispatch, AMissingZoneControlEndsThePlacementWhereItsTurnComes)
{
    S::MLT_ZONE.clear();
    for (Int n : {2, 3, 4, 11, 12, 13, 14, 17, 18, 21, 26, 28})
        S::MLT_ZONE.make(n);
    EXPECT_THROW(S::Initialize_QVRSTP_IF_Zone(), platform::NilObjectException);
    EXPECT_EQ(zone(3).Left, 15);
    EXPECT_EQ(zone(3).ValueLabWidth, 40);
    EXPECT_EQ((std::array<Int, 2>{zone(21).Left, zone(21).Top}), (std::array<Int, 2>{418, 38}));
    EXPECT_EQ(zone(11).ValueLabWidth, QvrVirPRGCont().ValueLabWidth) << "no looks before every bound is set";
    EXPECT_EQ(zone(26).Left, QvrVirPRGCont().Left) << "after the missing control";
}

// A zone's channel goes through the zone's "Channel" control, whatever the channel: without that
// control even a channel the control would ignore reports it missing.
TEST_F(SetupDispatch, SettingAZonesChannelNeedsItsChannelControl)
{
    S::MLT_ZONE.clear();
    EXPECT_THROW(Setup_Module::Set_Zone_Channel(0, 0), platform::NilObjectException);
    EXPECT_THROW(Setup_Module::Set_Zone_Channel(0, 17), platform::NilObjectException);
}

// The riff tempo's hundredths box shows the value it was given before the value goes to the
// multi: with no multi edited the box still shows it, and the missing multi is reported.
TEST_F(SetupDispatch, RiffHundredthsShowTheirValueBeforeReachingTheMulti)
{
    SetupRiffCon page;
    ParameterSTP& hundredths = *page.ParW(2);
    Program_Banks_Module::MtnSET.clear();
    EXPECT_THROW(hundredths.PutValue(50), platform::NilObjectException);
    EXPECT_EQ(hundredths.ValueLabel, "50");
}

// The common page's tempo readout is read from the edited multi: with none there it fails.
TEST_F(SetupDispatch, TheTempoReadoutNeedsAnEditedMulti)
{
    SetupCommonCon page;
    Program_Banks_Module::MtnSET.clear();
    EXPECT_THROW(page.readout(), platform::NilObjectException);
}

TEST_F(SetupDispatch, RibbonAndArpRefreshesFollowTheirRanges)
{
    std::vector<std::string> calls;
    auto& h = S::pageHooks();
    bool ribbonShown = true;
    h.ribbonPageShown = [&] { return ribbonShown; };
    h.ribbonSetValue = [&](Int p) { calls.push_back("ribbon " + std::to_string(p)); };
    h.ribbonSectionSetValue = [&](int s, Int p) { calls.push_back(std::to_string(s) + ":" + std::to_string(p)); };
    h.ribbonSectionsVisible = [&](bool v) { calls.push_back(v ? "sections shown" : "sections hidden"); };
    h.commonSetValue = [&](Int p) { calls.push_back("common " + std::to_string(p)); };
    h.commonSetVisible = [&](Int p, bool v) { calls.push_back("show " + std::to_string(p) + (v ? " yes" : " no")); };
    QvrVirPRGCont ribbon, base;
    ribbon.Group = 372;
    base.Group = 3;
    D::Setup_Win = true;
    struct Case {
        Int param;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {109, {}}, {110, {"1:110"}}, {119, {"1:119"}}, {120, {"2:120"}}, {129, {"2:129"}}, {130, {"3:130"}},
        {139, {"3:139"}}, {140, {}}, {1003, {"1:1003"}}, {1005, {"1:1005"}}, {1006, {}}, {1007, {"2:1007"}},
        {1010, {}}, {1013, {"3:1013"}}, {1014, {}},
    };
    for (const Case& c : cases) {
        calls.clear();
        S::STP_Update(ribbon, 5, c.param);
        EXPECT_EQ(calls, c.expected) << c.param;
    }
    for (Int config : {0, 2}) {
        multi().write_BASE_Rib_Config(config);
        calls.clear();
        S::STP_Update(ribbon, 0, 1015);
        EXPECT_EQ(calls, (std::vector<std::string>{"ribbon 1015", config ? "sections shown" : "sections hidden"}));
    }
    ribbonShown = false; // another page is shown: no ribbon refresh, no visibility change
    calls.clear();
    S::STP_Update(ribbon, 0, 1015);
    S::STP_Update(ribbon, 0, 110);
    EXPECT_TRUE(calls.empty());
    for (Int arp : {0, 1}) {
        multi().write_BASE_Arp_Global(arp);
        calls.clear();
        S::STP_Update(base, 0, 1020);
        EXPECT_EQ(calls, (std::vector<std::string>{"common 1020", arp ? "show 1021 no" : "show 1021 yes"}));
    }
    D::Setup_Win = false; // the setup window closed: base and ribbon changes redraw nothing
    calls.clear();
    ribbonShown = true;
    S::STP_Update(base, 0, 1020);
    S::STP_Update(ribbon, 0, 110);
    EXPECT_TRUE(calls.empty());
    h.ribbonPageShown = nullptr;
    h.ribbonSetValue = nullptr;
    h.ribbonSectionSetValue = nullptr;
    h.ribbonSectionsVisible = nullptr;
    h.commonSetValue = nullptr;
    h.commonSetVisible = nullptr;
}

// The zone-edit items without an edit multi: Duplicate and Remove raise (NilObjectException);
// Copy needs no multi and goes ahead, and a tag no item has does nothing. Paste Zone raises once
// the clipboard holds a zone.
TEST_F(SetupDispatch, TheZoneEditItemsThatNeedNoEditMultiGoAheadWithoutOne)
{
    Program_Banks_Module::MtnSET.clear();
    std::vector<Int> copied;
    const auto saved = std::exchange(MainWindowSeam::hooks().copyZone, [&](Int z) { copied.push_back(z); });
    for (Int tag : {1000, 900})
        EXPECT_THROW(Setup_Menu_Module::HandlerPopUp_ZoneEdit(2, tag), platform::NilObjectException) << tag;
    EXPECT_NO_THROW(Setup_Menu_Module::HandlerPopUp_ZoneEdit(2, 700));
    EXPECT_EQ(copied, std::vector<Int>{2});
    EXPECT_NO_THROW(Setup_Menu_Module::HandlerPopUp_ZoneEdit(2, 42));
    MainWindowSeam::hooks().copyZone = saved;
    // Paste Zone does nothing while the clipboard is empty, and raises with a zone on it.
    const std::string clipboard = std::exchange(Copy_Module::Copy_Zone, std::string());
    EXPECT_NO_THROW(Setup_Menu_Module::HandlerPopUp_ZoneEdit(2, 1200));
    Copy_Module::Copy_Zone = "D_a_t_a-->zone<--D_a_t_a";
    EXPECT_THROW(Setup_Menu_Module::HandlerPopUp_ZoneEdit(2, 1200), platform::NilObjectException);
    Copy_Module::Copy_Zone = clipboard;
}
