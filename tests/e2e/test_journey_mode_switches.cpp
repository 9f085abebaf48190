// Switching between program and multi mode by keys and mouse on the whole editor, with no
// instrument attached: leaving multi mode after its changes were discarded gives every channel
// back the program it had before MULTI, shown alike in every window; and a window that shows
// one channel's program (Program Common) does not stay open on it in multi mode, while its edit
// waits for program mode.
#include "app/App.h"
#include "app/TMAIN.h"
#include "app/mainwin/BankCont.h"
#include "app/mainwin/BankLists.h"
#include "app/mainwin/ChannelCon.h"
#include "controls/ButtonChanClass.h"
#include "app/mainwin/ZoneArrayCont.h"
#include "controls/ButtonFrame.h"
#include "controls/Button_Class.h"
#include "controls/ControlEvents.h"
#include "controls/LCDClass.h"
#include "controls/QvrGridControl.h"
#include "controls/QvrPrgGridControl.h"
#include "controls/QvrVirPRGCont.h"
#include "controls/ZoneSummaryClass.h"
#include "editors/arp/ArpEdit.h"
#include "controls/ChanButClass.h"
#include "controls/MixComp.h"
#include "editors/layer/LAYR.h"
#include "editors/mixer/MixerMtnClass.h"
#include "editors/mixer/MixerP.h"
#include "editors/layer/LayerBarButton.h"
#include "editors/layer/host/LayerContainer.h"
#include "editors/layer/pages/LayerPages.h"
#include "editors/program/CMN_ComCon.h"
#include "editors/program/New_ProgramModule.h"
#include "editors/program/PrgCOMM.h"
#include "editors/select/ProgSelect.h"
#include "editors/setup/New_SetupModule.h"
#include "editors/setup/SetupWin.h"
#include "editors/setup/SetupZoneCon.h"
#include "editors/setup/Setup_Menu_Module.h"
#include "support/DamagedPrograms.h"
#include "midi/DumpReq_Module.h"
#include "midi/InstrumentPresence.h"
#include "midi/Master_Module.h"
#include "midi/MIDI_Module.h"
#include "midi/Mix_Module.h"
#include "midi/SpoolClass.h"
#include "model/ArpBlock.h"
#include "model/Arp_Module.h"
#include "model/Declaration_Module.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/FileDialogs.h"
#include "model/MixerImage.h"
#include "model/FM_Class.h"
#include "model/MtnClass.h"
#include "model/MtnProgClass.h"
#include "model/MultiClass.h"
#include "model/ObjMultiClass.h"
#include "model/ObjectNameTexts.h"
#include "model/ObjProgramClass.h"
#include "model/Program_Banks_Module.h"
#include "model/Win_Manage_Module.h"
#include "platform/ByteBuffer.h"
#include "platform/EventLoop.h"
#include "support/EditorOnSimulator.h"
#include "support/GridClicks.h"
#include "support/HostDriver.h"
#include "support/JourneyHelpers.h"
#include "support/LayerEdits.h"
#include "support/MenuClicks.h"
#include "support/MultiEditMenu.h"
#include "support/MusicianStage.h"
#include "support/PlayableMulti.h"
#include "support/TestEnvironment.h"
#include "support/WidgetEvents.h"
#include "support/WindowTruth.h"

#include <QApplication>
#include <QMenuBar>
#include <QTimer>

#include <optional>

#include <gtest/gtest.h>

Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject* o, ulong timestamp, int k, Qt::KeyboardModifiers mods,
                                              const QString& text, bool autorep, ushort count);

namespace D = Declaration_Module;
namespace W = Win_Manage_Module;
using Int = int64_t;
using testsupport::clickRowOf;

namespace {

using testsupport::clickButton;

// Every question with a Cancel button is answered Cancel and its text kept in `asked`; the
// others take their default answer.
void answerCancelRecording(std::vector<std::string>& asked)
{
    testsupport::setQuestionAnswerer([&asked](const std::string& text, const std::vector<std::string>& buttons) {
        const auto cancel = std::find(buttons.begin(), buttons.end(), "Cancel");
        if (cancel == buttons.end())
            return std::optional<int>();
        asked.push_back(text);
        return std::optional<int>(int(cancel - buttons.begin()));
    });
}

// A mode button of the main window clicked: true once the editor is in `mode` and has settled.
bool switchMode(QWidget& button, Int mode)
{
    clickButton(button);
    return W::Mtn_Mode == mode && testsupport::settle();
}

// A key as the musician types it in a window: a shortcut when one takes it, else the key itself.
void typeKey(QWidget& window, int key)
{
    QWidget* target = window.focusWidget() ? window.focusWidget() : &window;
    if (!qt_sendShortcutOverrideEvent(target, 0, key, {}, QString(), false, 1))
        ctl::key(*target, key, QString());
}

// What the simulated instrument plays on a channel (or zone) slot, read as a program; false when
// it holds nothing there.
bool playedOn(testsupport::SimulatedInstrument& sim, int slot, MtnProgClass& played)
{
    const auto heard = sim.editPrograms.find(slot);
    if (heard == sim.editPrograms.end())
        return false;
    ObjProgramClass image;
    image.CopyFrom(heard->second);
    played.CopyFrom_Obj(image);
    return true;
}

class ModeSwitches : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(editor.startOffLine());
        main = &TMAIN::instance();
        bank = main->BankCnt;
        testsupport::shownMessages().clear();
    }
    void TearDown() override { testsupport::EditorOnSimulator::closeWindows(); }
    QMenuBar& bar() { return *App::instance().menuBar(); }
    static MtnProgClass& editBuffer(Int channel) { return Program_Banks_Module::MtnEDIT[std::size_t(channel)](); }
    static std::string storedName(Int id) { return D::MtnOBJ->Program[std::size_t(id)].Name(); }

    // Every window that shows channel `channel`'s program shows program id.
    void expectChannelShows(Int channel, Int id)
    {
        SCOPED_TRACE(channel);
        const std::string name = storedName(id);
        EXPECT_EQ(D::CUR_Prg[std::size_t(channel)], id);
        EXPECT_EQ(editBuffer(channel).ProgramName(), name);
        if (channel == D::CUR_CHANNEL) {
            EXPECT_NE(bank->LCD_prg->Caption[0].find(name), std::string::npos) << bank->LCD_prg->Caption[0];
            EXPECT_EQ(bank->LCD_prg->Caption[0].find(storedName(2047)), std::string::npos) << bank->LCD_prg->Caption[0];
        }
    }

    testsupport::EditorOnSimulator editor;
    TMAIN* main = nullptr;
    BankCont* bank = nullptr;
};

} // namespace

// What a musician does in the multi window before leaving multi mode.
struct MultiWork {
    const char* name;
    bool duplicateZoneOne; // Edit > Duplicate Zone 1 first, so zone 2 gets the program
    Int program;           // chosen from the zone's program chooser
    bool editProgram;      // then "Edit Program" on the zone strip
};
void PrintTo(const MultiWork& w, std::ostream* os) { *os << w.name; }

class LeavingMultiMode : public ModeSwitches, public ::testing::WithParamInterface<MultiWork> {};

// F6, EDIT, the multi work, then F5 answered with Discard: every channel holds and shows the
// program it had before multi mode, in the main window, its edit buffer and Program Common.
TEST_P(LeavingMultiMode, WithDiscardGivesEveryChannelItsProgramBack)
{
    const MultiWork& work = GetParam();
    std::array<Int, 16> before{};
    for (Int ch = 0; ch < 16; ++ch)
        before[std::size_t(ch)] = D::CUR_Prg[std::size_t(ch)];
    ASSERT_EQ(before[0], 1);
    expectChannelShows(0, 1);

    typeKey(*main, Qt::Key_F6);
    ASSERT_EQ(W::Mtn_Mode, 1);
    clickButton(*bank->ButEDIT);
    ASSERT_TRUE(testsupport::pumpUntil([] { return SetupWin::isOpen(); }));
    SetupWin& setup = *SetupWin::existing();
    const Int zone = work.duplicateZoneOne ? 1 : 0;
    if (work.duplicateZoneOne) {
        Setup_Menu_Module::setRunner([](const std::vector<Setup_Menu_Module::Item>&, Int, Int) {
            return std::optional<Int>(1000); // "Duplicate Zone 1"
        });
        clickButton(*setup.ButtM(1));
        Setup_Menu_Module::setRunner({});
        ASSERT_EQ(Program_Banks_Module::MtnSET().read_ZONE_COUNT(), 2);
    }
    ASSERT_EQ(D::CUR_CHANNEL, zone);

    ctl::click(*setup.ZonePanel->LCD, 20, 22);
    QApplication::processEvents();
    ProgSelect* chooser = ProgSelect::existing();
    ASSERT_NE(chooser, nullptr);
    QvrPrgGridControl& grid = *chooser->PRGSGrid;
    grid.ChangeMode(0, {}, 8191, "All Programs:");
    grid.SetValue(work.program, true);
    grid.setRow(-1);
    ASSERT_TRUE(clickRowOf(grid, work.program));
    ASSERT_EQ(Program_Banks_Module::MtnSET().read_ZONE_Common_Program(zone), work.program);
    if (ProgSelect* c = ProgSelect::existing())
        c->close();
    if (work.editProgram) {
        clickButton(*setup.ZonePanel->ButP);
        ASSERT_TRUE(PrgCOMM::isOpen());
        ASSERT_EQ(editBuffer(0).ProgramName(), storedName(work.program));
    }

    testsupport::setMessageAnswer(0); // "Discard"
    typeKey(*main, Qt::Key_F5);
    ASSERT_EQ(testsupport::shownMessages().size(), 1u);
    ASSERT_EQ(W::Mtn_Mode, 0);
    ASSERT_TRUE(testsupport::settle());
    ASSERT_EQ(D::CUR_CHANNEL, 0);
    for (Int ch = 0; ch < 16; ++ch)
        expectChannelShows(ch, before[std::size_t(ch)]);
    EXPECT_FALSE(D::Zuv_MODE[0]);
    EXPECT_FALSE(D::Zuv_MODE[1]);

    // The program editor opens on it too.
    clickButton(*bank->ButEDIT);
    ASSERT_TRUE(PrgCOMM::isOpen());
    EXPECT_NE(PrgCOMM::instance().LCD().Caption[0].find(storedName(1)), std::string::npos)
        << PrgCOMM::instance().LCD().Caption[0];
}

INSTANTIATE_TEST_SUITE_P(Ways, LeavingMultiMode,
                         ::testing::Values(MultiWork{"InitOrganOnADuplicatedZone", true, 3, false},
                                           MultiWork{"InitFMEditedOnZoneOne", false, 2, true}),
                         [](const ::testing::TestParamInfo<MultiWork>& p) { return p.param.name; });

// Init FM edited (Pan 1 turned up) with Program Common open, then MULTI: Program Common no
// longer stands open on channel 1's program; back in program mode the edit is still there.
TEST_F(ModeSwitches, ProgramCommonDoesNotKeepShowingTheProgramModesProgramInMultiMode)
{
    const Int initFM = 2;
    clickButton(*bank->FrameView_prg->button("All Programs"));
    ASSERT_TRUE(clickRowOf(*bank->PRGGrid, initFM));
    ASSERT_EQ(D::CUR_Prg[0], initFM);
    clickButton(*bank->ButEDIT);
    ASSERT_TRUE(PrgCOMM::isOpen());
    ASSERT_TRUE(testsupport::chooseFromMenu(bar(), "ModePROGRAMEDIT", "PROGRAMEDITLayer"));
    ASSERT_TRUE(LAYR::exists() && D::LAYR_Win);
    const Int panned = testsupport::turnPanOneUp(); // OUTPUT page, Pan 1 dragged up
    ASSERT_NE(panned, 0);
    ASSERT_TRUE(editBuffer(0).UnsavedEdits);
    ASSERT_TRUE(PrgCOMM::isOpen());

    clickButton(*bank->ButMLT);
    ASSERT_EQ(W::Mtn_Mode, 1);
    ASSERT_TRUE(testsupport::settle());
    EXPECT_FALSE(PrgCOMM::isOpen()) << "Program Common still open in multi mode";
    EXPECT_FALSE(D::PrgCOMM_Win);
    EXPECT_FALSE(LAYR::exists() && D::LAYR_Win);

    clickButton(*bank->ButPRG);
    ASSERT_EQ(W::Mtn_Mode, 0);
    ASSERT_TRUE(testsupport::settle());
    EXPECT_EQ(D::CUR_Prg[0], initFM);
    EXPECT_EQ(editBuffer(0).ProgramName(), storedName(initFM));
    EXPECT_EQ(editBuffer(0).LAY_X[0].lprm(79), panned);
    EXPECT_TRUE(editBuffer(0).UnsavedEdits);
    clickButton(*bank->ButEDIT);
    ASSERT_TRUE(PrgCOMM::isOpen());
    EXPECT_NE(PrgCOMM::instance().LCD().Caption[0].find(storedName(initFM)), std::string::npos)
        << PrgCOMM::instance().LCD().Caption[0];
}

namespace {

// On the instrument: the varied stage (it starts with Program Common open on channel 1), whose
// stored multi gives zone 2 Glass Bell.
class ModeSwitchesOnTheInstrument : public testsupport::MusicianStage {
protected:
    static MtnProgClass& editBuffer(Int channel) { return Program_Banks_Module::MtnEDIT[std::size_t(channel)](); }
    BankCont& bank() { return *TMAIN::instance().BankCnt; }
    // The stored multi played on entering multi mode (here and on the instrument) gives zone
    // `zone` program `id`.
    void zonePlays(Int zone, Int id)
    {
        ObjMultiClass& multi = D::MtnOBJ->Multi[1];
        multi.Change_Zone_Prg(zone, id);
        ASSERT_TRUE(multi.OK());
        editor.sim().objects[{11, 1}] = multi.DATA;
        editor.sim().objects[{11, 0}] = multi.DATA;
    }
    // On the instrument, channel 1 picks program 2 of the main list and its Pan 1 is turned up in
    // the layer window: the edit left unsaved. Gives the pan the edit set. Zone 1 of the multi
    // plays program 2 too, so the edit goes on in zone 1 in multi mode (a zone of another program
    // takes its own, and the edit waits for program mode).
    Int editChannelOnesPan()
    {
        start(true);
        if (HasFatalFailure())
            return 0;
        zonePlays(0, 2);
        if (HasFatalFailure())
            return 0;
        EXPECT_TRUE(testsupport::clickRowOf(*bank().PRGGrid, 2));
        EXPECT_TRUE(testsupport::settle());
        D::CUR_LAYER = 0;
        EXPECT_TRUE(testsupport::chooseFromMenu(*App::instance().menuBar(), "ModePROGRAMEDIT", "PROGRAMEDITLayer"));
        EXPECT_TRUE(testsupport::settle());
        const Int panned = testsupport::turnPanOneUp();
        EXPECT_NE(panned, 0);
        EXPECT_TRUE(testsupport::settle());
        EXPECT_TRUE(editBuffer(0).UnsavedEdits);
        return panned;
    }
    // The instrument unplugged: MULTI; plugged in again (told multi mode), then PROGRAM, and the
    // sends that follow the mode change gone. multiSends: before PROGRAM, on line in multi mode,
    // the sends that follow a confirmed multi write's change of multi go (PendingWrite).
    void multiThenProgramModeAtTheReturn(bool multiSends = false)
    {
        auto& sim = editor.sim();
        ASSERT_TRUE(switchMode(*bank().ButMLT, 1));
        ASSERT_TRUE(testsupport::plugTheInstrumentInAgain(sim));
        ASSERT_TRUE(sim.programModePrograms.has_value()) << "the instrument was not told multi mode";
        if (multiSends) {
            InstrumentPresence::modeChanged({}, false);
            ASSERT_TRUE(testsupport::settle());
            ASSERT_TRUE(testsupport::pumpUntil([] { return !SpoolClass::Active(); }));
            ASSERT_TRUE(sim.programModePrograms.has_value());
        }
        ASSERT_TRUE(switchMode(*bank().ButPRG, 0));
        ASSERT_TRUE(testsupport::pumpUntil([] { return !SpoolClass::Active(); }));
        ASSERT_FALSE(sim.programModePrograms.has_value());
    }
    // MULTI (zone 1 playing another program than `name`, channel 1's), then PROGRAM.
    void multiThenProgramMode(const std::string& name)
    {
        ASSERT_TRUE(switchMode(*bank().ButMLT, 1));
        ASSERT_NE(editBuffer(0).ProgramName(), name) << "zone 1 plays channel 1's program";
        ASSERT_TRUE(switchMode(*bank().ButPRG, 0));
    }
    // The long loops give the event loop their turns while it lives.
    struct Turns {
        Turns() { platform::setYieldEnabled(true); }
        ~Turns() { platform::setYieldEnabled(false); }
    };
    // Stores under `id`, here and on the instrument, a copy of program `organ` with one
    // tone-wheel setting of its own.
    void storeAnotherOrgan(Int organ, Int id)
    {
        ObjProgramClass other;
        other.CopyFrom(D::MtnOBJ->Program[std::size_t(organ)].DATA);
        platform::ByteBuffer part = other.GET_Zuv();
        ASSERT_GT(part.size(), 20u);
        part.setByte(20, part.byte(20) == 12 ? 13 : 12);
        other.SET_Zuv(part);
        D::MtnOBJ->Program[std::size_t(id)].CopyFrom(other.DATA);
        editor.sim().objects[{2, int(id)}] = other.DATA;
    }
    // Channel 2 plays Chapel Organ back in program mode, unedited, and the instrument plays
    // the organ part its buffer holds.
    void expectChannelTwoHoldsItsOrganUnedited(Int chapelOrgan, const platform::ByteBuffer& chapel)
    {
        const MtnProgClass& channel = editBuffer(1);
        EXPECT_EQ(D::CUR_Prg[1], chapelOrgan);
        EXPECT_FALSE(channel.UnsavedEdits);
        EXPECT_EQ(channel.DAT_K.toString(), chapel.toString()) << "channel 2's organ part";
        expectTheInstrumentPlaysTheOrganPart(1, channel.DAT_K.toString(), "the instrument's organ part");
    }
    // The instrument's channel (or zone) slot `slot` plays the organ part `part`.
    void expectTheInstrumentPlaysTheOrganPart(int slot, const std::string& part, const char* what)
    {
        const auto heard = editor.sim().editPrograms.find(slot);
        ASSERT_NE(heard, editor.sim().editPrograms.end()) << what;
        ObjProgramClass played;
        played.CopyFrom(heard->second);
        EXPECT_EQ(played.GET_Zuv().toString(), part) << what;
    }
    // Channel 1's organ part (program `organ`, as stored) gets its EQ Width turned, the edit left
    // unsaved; `edited` is given the organ part the edit made.
    void editChannelOnesOrganWidth(Int organ, std::string& edited)
    {
        constexpr Int kWidth = 64;
        const platform::ByteBuffer stored = D::MtnOBJ->Program[std::size_t(organ)].GET_Zuv();
        ASSERT_GT(stored.size(), std::size_t(kWidth));
        editBuffer(0).UpDateZuv(kWidth, stored.byte(kWidth) == 244 ? -20 : -12, true);
        ASSERT_TRUE(testsupport::settle());
        ASSERT_TRUE(editBuffer(0).UnsavedEdits);
        edited = editBuffer(0).DAT_K.toString();
        ASSERT_NE(edited, stored.toString());
    }
};

} // namespace

// Zone 2 current in multi mode; back in program mode channel 2 (not the current channel) takes
// Chapel Organ, an organ program; then MULTI: zone 2's buffer holds
// Glass Bell as the instrument plays it, and no layer of the organ program its channel played a
// moment before.
TEST_F(ModeSwitchesOnTheInstrument, AZoneWhoseChannelPlayedAnOrganProgramTakesItsProgramWhole)
{
    const Int glassBell = 11, chapelOrgan = 12;
    start(true, true);
    ASSERT_FALSE(HasFatalFailure());
    clickButton(*bank().ButMLT);
    ASSERT_TRUE(testsupport::settle());
    ZoneSummaryClass& row = *bank().ZoneArr->ZoneSum(1);
    ASSERT_TRUE(row.isVisible());
    ctl::click(row, 40, row.height() / 2);
    ASSERT_TRUE(testsupport::settle());
    ASSERT_EQ(D::CUR_CHANNEL, 1);
    clickButton(*bank().ButPRG);
    ASSERT_TRUE(testsupport::settle());
    ASSERT_EQ(W::Mtn_Mode, 0);
    ASSERT_EQ(D::CUR_CHANNEL, 0);
    Master_Module::COM_ChangeProgram(1, chapelOrgan, true);
    ASSERT_TRUE(testsupport::settle());
    ASSERT_TRUE(editBuffer(1).Zuvon);

    ASSERT_TRUE(switchMode(*bank().ButMLT, 1));
    EXPECT_EQ(D::CUR_Prg[1], glassBell);
    const MtnProgClass& zone = editBuffer(1);
    ASSERT_EQ(zone.ProgramName(), D::MtnOBJ->Program[std::size_t(glassBell)].Name());
    EXPECT_FALSE(zone.Zuvon);
    EXPECT_FALSE(zone.UnsavedEdits);
    // What the instrument plays for zone 2.
    MtnProgClass played;
    ASSERT_TRUE(playedOn(editor.sim(), 1, played));
    ASSERT_EQ(played.ProgramName(), zone.ProgramName());
    ASSERT_GT(zone.ProgramLayerNo, 0);
    ASSERT_EQ(played.ProgramLayerNo, zone.ProgramLayerNo);
    for (Int n = 0; n < zone.ProgramLayerNo; ++n)
        EXPECT_EQ(zone.layerAt(n).MLbL.toString(), played.layerAt(n).MLbL.toString()) << "layer " << n + 1;
    EXPECT_EQ(zone.DAT_C.toString(), played.DAT_C.toString()) << "the common part";
}

// Channel 2 on Chapel Organ in program mode, MULTI, zone 2 given a user organ program with
// another organ part, PROGRAM with the multi discarded: channel 2's buffer takes Chapel Organ back
// whole, organ part too, as the instrument's channel 2 plays it. (The organ part its display asks
// for once came from the instrument still in multi mode: the zone's, which the channel does not
// play.)
TEST_F(ModeSwitchesOnTheInstrument, BackInProgramModeAnOrganChannelHoldsItsOwnOrganPart)
{
    const Int chapelOrgan = 12, otherOrgan = 4097;
    start(true, true);
    ASSERT_FALSE(HasFatalFailure());
    const platform::ByteBuffer chapel = D::MtnOBJ->Program[std::size_t(chapelOrgan)].GET_Zuv();
    storeAnotherOrgan(chapelOrgan, otherOrgan);
    ASSERT_FALSE(HasFatalFailure());
    Master_Module::COM_ChangeProgram(1, chapelOrgan, true);
    ASSERT_TRUE(testsupport::settle());
    ASSERT_TRUE(editBuffer(1).Zuvon);
    ASSERT_EQ(editBuffer(1).DAT_K.toString(), chapel.toString());

    ASSERT_TRUE(switchMode(*bank().ButMLT, 1));
    ASSERT_TRUE(New_SetupModule::putZoneProgram(1, otherOrgan));
    ASSERT_TRUE(testsupport::settle());
    ASSERT_EQ(D::CUR_Prg[1], otherOrgan);
    ASSERT_NE(editBuffer(1).DAT_K.toString(), chapel.toString());

    testsupport::setMessageAnswer(0); // "Discard"
    ASSERT_TRUE(switchMode(*bank().ButPRG, 0));
    ASSERT_EQ(editBuffer(1).ProgramName(), D::MtnOBJ->Program[std::size_t(chapelOrgan)].Name());
    expectChannelTwoHoldsItsOrganUnedited(chapelOrgan, chapel);
}

// Channel 2 on Chapel Organ in program mode with an organ edit, MULTI into a multi whose zone 2
// plays Chapel Organ too (the edit goes on in zone 2), zone 2 given a user organ
// program (the edit discarded), PROGRAM with the multi discarded: channel 2 is sent Chapel Organ
// again as it was stored. The organ part the channel's display asked for before that send may
// answer after it with the organ part as it was then, the edit in it: the buffer does not take
// it, and holds Chapel Organ's organ part unedited, as the instrument's channel 2 plays it.
TEST_F(ModeSwitchesOnTheInstrument, AnOrganReplyFromBeforeTheProgramWasSentAgainDoesNotBringTheEditBack)
{
    const Int chapelOrgan = 12, otherOrgan = 4097;
    start(true, true);
    ASSERT_FALSE(HasFatalFailure());
    const platform::ByteBuffer chapel = D::MtnOBJ->Program[std::size_t(chapelOrgan)].GET_Zuv();
    ASSERT_GT(chapel.size(), 20u);
    const int edited = chapel.byte(20) == 7 ? 6 : 7;
    storeAnotherOrgan(chapelOrgan, otherOrgan);
    ASSERT_FALSE(HasFatalFailure());
    // Zone 2 plays Chapel Organ as well, so the edit goes on in zone 2 until it is discarded there.
    zonePlays(1, chapelOrgan);
    ASSERT_FALSE(HasFatalFailure());
    Master_Module::COM_ChangeProgram(1, chapelOrgan, true);
    ASSERT_TRUE(testsupport::settle());
    ASSERT_TRUE(editBuffer(1).Zuvon);
    editBuffer(1).UpDateZuv(20, edited, true);
    ASSERT_TRUE(testsupport::settle());
    ASSERT_TRUE(editBuffer(1).UnsavedEdits);

    ASSERT_TRUE(switchMode(*bank().ButMLT, 1));
    testsupport::setMessageAnswer(1); // the edit discarded
    ASSERT_TRUE(New_SetupModule::putZoneProgram(1, otherOrgan));
    ASSERT_TRUE(testsupport::settle());
    ASSERT_EQ(D::CUR_Prg[1], otherOrgan);

    testsupport::setMessageAnswer(0); // "Discard"
    ASSERT_TRUE(switchMode(*bank().ButPRG, 0));
    expectChannelTwoHoldsItsOrganUnedited(chapelOrgan, chapel);
}

// Channel 1 on Chapel Organ in program mode with an organ edit (its EQ Width), then MULTI into a
// multi that gives zone 1 Chapel Organ too: zone 1 keeps the edit, as a zone keeps any edit made
// in program mode, and the instrument's zone 1 is sent it. The organ part zone 1's display asks
// for as the zone is shown answers from before that send (Chapel Organ as stored, which the
// instrument's zone 1 played): the buffer does not take it.
TEST_F(ModeSwitchesOnTheInstrument, MultiKeepsAnOrganEditOfTheCurrentZonesChannel)
{
    const Int chapelOrgan = 12;
    start(true, true);
    ASSERT_FALSE(HasFatalFailure());
    zonePlays(0, chapelOrgan);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(D::CUR_CHANNEL, 0);
    Master_Module::COM_ChangeProgram(0, chapelOrgan, true);
    ASSERT_TRUE(testsupport::settle());
    ASSERT_TRUE(editBuffer(0).Zuvon);
    std::string edited;
    editChannelOnesOrganWidth(chapelOrgan, edited);
    ASSERT_FALSE(HasFatalFailure());

    ASSERT_TRUE(switchMode(*bank().ButMLT, 1));
    ASSERT_EQ(D::CUR_CHANNEL, 0);
    const MtnProgClass& zone = editBuffer(0);
    EXPECT_EQ(D::CUR_Prg[0], chapelOrgan);
    EXPECT_TRUE(zone.UnsavedEdits);
    EXPECT_EQ(zone.DAT_K.toString(), edited) << "zone 1's organ part";
    expectTheInstrumentPlaysTheOrganPart(0, edited, "the instrument's organ part of zone 1");
}

// Multi mode, zone 1 on Chapel Organ: its organ part edited with the organ window open, PROGRAM,
// MULTI: the zone takes its edit back, and the organ window's request of the organ part, answered
// by the instrument's zone before the edit goes there again, does not replace it. The zone keeps
// its edit, and the instrument's zone 1 plays it. (The edit once went: the answer, the stored
// organ part, came before the zone was sent whole, and the send then carried it.)
TEST_F(ModeSwitchesOnTheInstrument, AZonesOrganEditTakenBackInMultiModeIsNotReplacedByTheInstrumentsAnswer)
{
    const Int chapelOrgan = 12;
    start(true, true);
    ASSERT_FALSE(HasFatalFailure());
    zonePlays(0, chapelOrgan);
    ASSERT_FALSE(HasFatalFailure());

    ASSERT_TRUE(switchMode(*bank().ButMLT, 1));
    ASSERT_EQ(D::CUR_CHANNEL, 0);
    ASSERT_EQ(D::CUR_Prg[0], chapelOrgan);
    ASSERT_TRUE(editBuffer(0).Zuvon);
    clickButton(*bank().ButEDIT);
    ASSERT_TRUE(testsupport::settle());
    std::string edited;
    editChannelOnesOrganWidth(chapelOrgan, edited);
    ASSERT_FALSE(HasFatalFailure());

    ASSERT_TRUE(switchMode(*bank().ButPRG, 0));
    ASSERT_TRUE(switchMode(*bank().ButMLT, 1));
    ASSERT_EQ(D::CUR_Prg[0], chapelOrgan);
    EXPECT_TRUE(editBuffer(0).UnsavedEdits);
    EXPECT_EQ(editBuffer(0).DAT_K.toString(), edited) << "zone 1's organ part";
    expectTheInstrumentPlaysTheOrganPart(0, edited, "the instrument's organ part of zone 1");
}

// Channel 4 on 4100, a copy of Init Program told apart from it by Pan 1 of its layer alone; MULTI
// gives zone 4 Init Program; PROGRAM gives channel 4 its 4100 back: its buffer holds 4100's layer
// again, as the instrument's channel 4 plays it. (The buffer once passed for the one program mode
// left, as its name, common part and layer count are the same, and kept zone 4's layer.)
TEST_F(ModeSwitchesOnTheInstrument, BackInProgramModeAChannelTakesBackAProgramThatDiffersFromTheZonesInALayerAlone)
{
    const Int initProgram = 1, copy = 4100;
    start(true, true);
    ASSERT_FALSE(HasFatalFailure());
    MtnProgClass program;
    program.CopyFrom_Obj(D::MtnOBJ->Program[std::size_t(initProgram)]);
    ASSERT_GT(program.ProgramLayerNo, 0);
    program.Store_LayerParameter(0, 79, program.LAY_X[0].lprm(79) == 30 ? 31 : 30);
    D::MtnOBJ->Program[std::size_t(copy)].CopyFrom(program.Render_Obj());
    ASSERT_TRUE(D::MtnOBJ->Program[std::size_t(copy)].OK());
    editor.sim().objects[{2, int(copy)}] = D::MtnOBJ->Program[std::size_t(copy)].DATA;
    Master_Module::COM_ChangeProgram(3, copy, true);
    ASSERT_TRUE(testsupport::settle());
    ASSERT_EQ(D::CUR_Prg[3], copy);
    const std::string layer = editBuffer(3).LAY_X[0].MLbL.toString();

    ASSERT_TRUE(switchMode(*bank().ButMLT, 1));
    ASSERT_EQ(D::CUR_Prg[3], initProgram);
    ASSERT_NE(editBuffer(3).LAY_X[0].MLbL.toString(), layer);

    ASSERT_TRUE(switchMode(*bank().ButPRG, 0));
    EXPECT_EQ(D::CUR_Prg[3], copy);
    EXPECT_FALSE(editBuffer(3).UnsavedEdits);
    EXPECT_EQ(editBuffer(3).LAY_X[0].MLbL.toString(), layer) << "channel 4's layer 1";
    MtnProgClass played;
    ASSERT_TRUE(playedOn(editor.sim(), 3, played));
    EXPECT_EQ(played.LAY_X[0].MLbL.toString(), editBuffer(3).LAY_X[0].MLbL.toString())
        << "the instrument's layer 1 of channel 4";
}

// Channel 1's program edited in program mode, then MULTI with the event loop having its turns
// (showing the zone's program gives one after each layer): the edited buffer still reaches the
// instrument's channel. Sent from inside such a turn, the transfer's acknowledgements would wait
// for the loop's end, and it would stop for want of an answer.
TEST_F(ModeSwitchesOnTheInstrument, AProgramModeEditReachesTheInstrumentAfterMultiWhileTheWindowsStayResponsive)
{
    const Int panned = editChannelOnesPan();
    ASSERT_FALSE(HasFailure());
    ASSERT_GT(editBuffer(0).ProgramLayerNo, 0);

    Turns yielding;
    testsupport::EventLoopTurns turns;
    ASSERT_TRUE(switchMode(*bank().ButMLT, 1));
    EXPECT_GT(turns.count(), 0);
    EXPECT_EQ(panOf(editor.sim().editPrograms[0]), panned) << "the instrument's channel 1 plays the edit";
    EXPECT_TRUE(editBuffer(0).UnsavedEdits);
}

// Two mode changes whose resends both come due in one long loop's turns (input held meanwhile may
// change the mode): the edit reaches the instrument once the loop has ended, and nothing is left
// held. Two sends held behind each other each gave way to the other for good, and the event loop
// stopped.
TEST_F(ModeSwitchesOnTheInstrument, TwoResendsComingDueInOneLongLoopGoOnceItHasEnded)
{
    const Int panned = editChannelOnesPan();
    ASSERT_FALSE(HasFailure());
    // The instrument's channel 1 plays the stored program again, as after a change of mode.
    editor.sim().editPrograms[0] = D::MtnOBJ->Program[std::size_t(D::CUR_Prg[0])].DATA;
    ASSERT_NE(panOf(editor.sim().editPrograms[0]), panned);

    {
        Turns yielding;
        platform::LongLoop loop;
        ASSERT_TRUE(loop.accepted());
        for (int i = 0; i < 2; ++i) {
            InstrumentPresence::modeChanged();
            // The resend's turn comes before this marker's, started after it.
            bool passed = false;
            QTimer::singleShot(0, [&passed] { passed = true; });
            while (!passed)
                loop.yield();
        }
        EXPECT_GT(platform::heldCount(), 0);
    }
    ASSERT_TRUE(testsupport::settle());
    EXPECT_EQ(platform::heldCount(), 0);
    EXPECT_EQ(panOf(editor.sim().editPrograms[0]), panned) << "the instrument's channel 1 plays the edit";
}

// Channel 1's Pan 1 turned up in program mode (the instrument's channel keeps the edit for program
// mode), MULTI and another program for zone 1 (the edit discarded), then the instrument unplugged,
// PROGRAM, and plugged in again: told program mode at its return, the instrument gives channel 1
// the edit back, and is sent channel 1's buffer, which no longer holds it. The same where MULTI
// is pressed again before the return: channel 1's buffer goes once program mode is back, not at
// the return to zone 1 (which it would replace, leaving program mode's channel 1 with the edit);
// and where, back on line in multi mode, a multi write's sends go before PROGRAM.
enum class BeforeTheReturn { InProgramMode, MultiModeAgainBeforeIt, AndAMultiWrittenInIt };
class AProgramModeEditDiscardedInMultiMode : public ModeSwitchesOnTheInstrument,
                                             public ::testing::WithParamInterface<BeforeTheReturn> {};
TEST_P(AProgramModeEditDiscardedInMultiMode, IsTakenBackAtTheInstrumentsReturn)
{
    const bool multiAgain = GetParam() != BeforeTheReturn::InProgramMode;
    ASSERT_NE(editChannelOnesPan(), 0);
    ASSERT_FALSE(HasFailure());
    testsupport::answerEveryQuestionDiscard();
    ASSERT_TRUE(switchMode(*bank().ButMLT, 1));
    ASSERT_EQ(D::CUR_CHANNEL, 0);
    ASSERT_TRUE(clickRowOf(*bank().PRGGrid, 1));
    ASSERT_TRUE(testsupport::settle());
    auto& sim = editor.sim();
    testsupport::unplugTheInstrument(sim);
    ASSERT_TRUE(switchMode(*bank().ButPRG, 0));
    ASSERT_FALSE(editBuffer(0).UnsavedEdits);
    if (multiAgain)
        ASSERT_NO_FATAL_FAILURE(multiThenProgramModeAtTheReturn(GetParam() == BeforeTheReturn::AndAMultiWrittenInIt));
    else
        ASSERT_TRUE(testsupport::plugTheInstrumentInAgain(sim));
    ASSERT_FALSE(sim.programModePrograms.has_value());
    EXPECT_EQ(panOf(sim.editPrograms[0]), editBuffer(0).LAY_X[0].lprm(79)) << "the instrument's channel 1 differs from its buffer";
}
// The sibling road: channel 1's Pan 1 turned up in program mode while the instrument is unplugged,
// then MULTI, and plugged in again (in multi mode), then PROGRAM: program mode's channel 1 takes the
// edit once program mode is back.
TEST_F(ModeSwitchesOnTheInstrument, AProgramModeEditMadeAwayThenMultiModeReachesItsChannelBackInProgramMode)
{
    start(true);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(testsupport::clickRowOf(*bank().PRGGrid, 2));
    ASSERT_TRUE(testsupport::settle());
    D::CUR_LAYER = 0;
    ASSERT_TRUE(testsupport::chooseFromMenu(*App::instance().menuBar(), "ModePROGRAMEDIT", "PROGRAMEDITLayer"));
    ASSERT_TRUE(testsupport::settle());
    auto& sim = editor.sim();
    testsupport::unplugTheInstrument(sim);
    const Int panned = testsupport::turnPanOneUp();
    ASSERT_NE(panned, 0);
    ASSERT_TRUE(testsupport::settle());
    ASSERT_TRUE(editBuffer(0).UnsavedEdits);
    ASSERT_NO_FATAL_FAILURE(multiThenProgramModeAtTheReturn());
    EXPECT_TRUE(editBuffer(0).UnsavedEdits);
    EXPECT_EQ(editBuffer(0).LAY_X[0].lprm(79), panned);
    EXPECT_EQ(panOf(sim.editPrograms[0]), panned) << "the instrument's channel 1 plays another pan than its buffer";
}

// The instrument's panel puts channel 2, not shown, on a program of its own; the channel mixer
// then reads it into channel 2's buffer, which stays on the ID it had. MULTI, whose zone 2 plays
// that ID: zone 2's buffer holds the program the instrument's zone plays, and nothing of what its
// channel held. The ID's program is a stored one the panel's program copies under a name of its own
// (Glass Bell), or one the store lacks, read from the instrument. Unplugged before MULTI, the
// zone's buffer is not known (the store cannot bring the program) until the return reads it. Or,
// unplugged, PROGRAM before the return: program mode takes back channel 2's buffer as the zone
// left it, holding what the instrument's channel 2 plays but not known; the return in program mode
// reads it (so it is known, and channel 2's again), and MULTI then gives zone 2 its program.
struct ZoneOverAChannelPutElsewhere {
    const char* name;
    Int zonesProgram;
    bool stored;
    bool away = false;
    bool programModeFirst = false;
};
void PrintTo(const ZoneOverAChannelPutElsewhere& c, std::ostream* os) { *os << c.name; }

class AZoneOverAChannelThePanelPutElsewhere : public ModeSwitchesOnTheInstrument,
                                              public ::testing::WithParamInterface<ZoneOverAChannelPutElsewhere> {
protected:
    // Stored on the instrument under `id`: the zone's program under `name`.
    void instrumentHolds(Int id, const std::string& name)
    {
        MtnProgClass p;
        p.CopyFrom_Obj(D::MtnOBJ->Program[std::size_t(glassBell)]);
        p.Rename(name);
        ObjProgramClass image;
        image.CopyFrom(p.Render_Obj());
        editor.sim().objects[{2, int(id)}] = image.DATA;
    }
    static bool named(const MtnProgClass& a, const MtnProgClass& b)
    {
        return ObjectNames::shownName(a.ProgramName()) == ObjectNames::shownName(b.ProgramName());
    }
    static constexpr Int glassBell = 11, theirs = 4105, elsewhere = 4106;
};

TEST_P(AZoneOverAChannelThePanelPutElsewhere, LeavesTheZoneHoldingWhatItPlays)
{
    const Int zones = GetParam().zonesProgram;
    start(true, true);
    ASSERT_FALSE(HasFatalFailure());
    auto& sim = editor.sim();
    ASSERT_FALSE(D::MtnOBJ->Program[std::size_t(theirs)].OK());
    if (!GetParam().stored) {
        // Zone 2 of the multi played on entering multi mode gives the program the store lacks.
        instrumentHolds(theirs, "Their Bell");
        D::MtnOBJ->Multi[1].Change_Zone_Prg(1, theirs);
        sim.objects[{11, 1}] = sim.objects[{11, 0}] = D::MtnOBJ->Multi[1].DATA;
    }
    Master_Module::COM_ChangeProgram(1, zones, true);
    ASSERT_TRUE(testsupport::settle());
    ASSERT_EQ(D::CUR_Prg[1], zones);
    MtnProgClass zonesProgram;
    ASSERT_TRUE(playedOn(sim, 1, zonesProgram));
    // Read from the instrument, as showing channel 2 reads it.
    DumpReq_Module::ASK_PROGRAM_COMM(0, 1);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return named(editBuffer(1), zonesProgram); }));
    ASSERT_TRUE(testsupport::settle());
    ASSERT_FALSE(editBuffer(1).UnsavedEdits);
    instrumentHolds(elsewhere, "Not Glass Bell");
    testsupport::playStoredProgram(sim, 1, int(elsewhere));
    sim.send(platform::bytesToString({0xB1, 0x20, int(elsewhere / 128)}));
    sim.send(platform::bytesToString({0xC1, int(elsewhere % 128)}));
    ASSERT_TRUE(testsupport::pumpUntil([] { return InstrumentPresence::playsAnother(1); }));
    ASSERT_TRUE(testsupport::chooseFromMenu(*App::instance().menuBar(), "ModePROGRAMEDIT", "SETUPEDITMixer"));
    ASSERT_TRUE(testsupport::pumpUntil([] { return editBuffer(1).ProgramName().find("Not Glass Bell") == 0; }))
        << "the channel mixer did not read channel 2";
    ASSERT_TRUE(testsupport::settle());

    if (GetParam().away)
        testsupport::unplugTheInstrument(sim);
    ASSERT_TRUE(switchMode(*bank().ButMLT, 1));
    ASSERT_EQ(D::CUR_Prg[1], zones);
    if (GetParam().away) {
        EXPECT_FALSE(editBuffer(1).Origin.known())
            << "off line zone 2's buffer passes for its program: " << editBuffer(1).ProgramName();
        if (GetParam().programModeFirst) {
            ASSERT_TRUE(switchMode(*bank().ButPRG, 0));
            ASSERT_TRUE(testsupport::settle());
        }
        ASSERT_TRUE(testsupport::plugTheInstrumentInAgain(sim));
        ASSERT_TRUE(testsupport::pumpUntil([] { return !SpoolClass::Active(); }));
        ASSERT_TRUE(testsupport::settle());
        if (GetParam().programModeFirst) {
            ASSERT_TRUE(testsupport::pumpUntil([] { return editBuffer(1).Origin.known(); }))
                << "back on line in program mode channel 2's buffer is still not known";
            ASSERT_TRUE(testsupport::settle());
            MtnProgClass channels;
            ASSERT_TRUE(playedOn(sim, 1, channels));
            EXPECT_EQ(ObjectNames::shownName(channels.ProgramName()), "Not Glass Bell");
            EXPECT_TRUE(named(editBuffer(1), channels)) << "channel 2's buffer: " << editBuffer(1).ProgramName();
            ASSERT_TRUE(switchMode(*bank().ButMLT, 1));
            ASSERT_TRUE(testsupport::pumpUntil([] { return editBuffer(1).Origin.known(); }))
                << "zone 2's program was not read";
            ASSERT_TRUE(testsupport::settle());
        }
    }
    MtnProgClass played;
    ASSERT_TRUE(playedOn(sim, 1, played));
    ASSERT_TRUE(named(played, zonesProgram));
    EXPECT_TRUE(named(editBuffer(1), played)) << "zone 2's buffer kept what its channel held: " << editBuffer(1).ProgramName();
    EXPECT_FALSE(editBuffer(1).UnsavedEdits);
}

INSTANTIATE_TEST_SUITE_P(ModeSwitchesOnTheInstrument, AZoneOverAChannelThePanelPutElsewhere,
                         ::testing::Values(ZoneOverAChannelPutElsewhere{"AStoredProgramItCopiesUnderAnotherName", 11, true},
                                           ZoneOverAChannelPutElsewhere{"AProgramTheStoreLacks", 4105, false},
                                           ZoneOverAChannelPutElsewhere{"AProgramTheStoreLacksOffLine", 4105, false, true},
                                           ZoneOverAChannelPutElsewhere{"AProgramTheStoreLacksOffLineThenProgramMode", 4105,
                                                                        false, true, true}),
                         [](const ::testing::TestParamInfo<ZoneOverAChannelPutElsewhere>& info) {
                             return std::string(info.param.name);
                         });

INSTANTIATE_TEST_SUITE_P(ModeSwitchesOnTheInstrument, AProgramModeEditDiscardedInMultiMode,
                         ::testing::Values(BeforeTheReturn::InProgramMode, BeforeTheReturn::MultiModeAgainBeforeIt,
                                           BeforeTheReturn::AndAMultiWrittenInIt),
                         [](const ::testing::TestParamInfo<BeforeTheReturn>& p) {
                             return std::string(p.param == BeforeTheReturn::InProgramMode ? "InProgramMode"
                                                : p.param == BeforeTheReturn::MultiModeAgainBeforeIt
                                                    ? "MultiModeAgainBeforeIt"
                                                    : "AndAMultiWrittenInIt");
                         });

// On the varied stage channel 1 on the instrument holds an arpeggiator and pads of its own, not
// those the store's copy of its program holds, and the editor read them (the arpeggiator at the
// start, the pads at the pads page). MULTI (zone 1 plays another program), then PROGRAM: the buffer holds the channel's arpeggiator and pads again, as the
// instrument's channel 1 still does, not the store's. Then the arpeggiator window, opened while
// the instrument refuses channel 1's parts, shows the channel's mode.
TEST_F(ModeSwitchesOnTheInstrument, BackInProgramModeAChannelHoldsTheArpeggiatorAndPadsItsInstrumentChannelKept)
{
    start(true, true);
    ASSERT_FALSE(HasFatalFailure());
    auto& sim = editor.sim();
    ASSERT_EQ(D::CUR_CHANNEL, 0);
    const Int program = D::CUR_Prg[0];
    const ObjProgramClass& stored = D::MtnOBJ->Program[std::size_t(program)];
    const std::string arp = sim.arpBlocks[0].toString(), pads = sim.padBlocks[0].toString();
    // The pads page read once, as Program Common shows it.
    if (!PrgCOMM::isOpen())
        clickButton(*bank().ButEDIT);
    ASSERT_TRUE(testsupport::settle());
    ASSERT_TRUE(PrgCOMM::isOpen());
    if (!PrgCOMM::instance().padsOn())
        clickButton(*PrgCOMM::instance().ButC(12));
    ASSERT_TRUE(testsupport::settle());
    ASSERT_EQ(editBuffer(0).DAT_ARP.toString(), arp);
    ASSERT_EQ(editBuffer(0).DAT_PAD.toString(), pads);
    ASSERT_NE(stored.WholeArp().toString(), arp);
    ASSERT_NE(stored.WholePads().toString(), pads);

    ASSERT_NO_FATAL_FAILURE(multiThenProgramMode(stored.Name()));
    ASSERT_EQ(D::CUR_Prg[0], program);
    const MtnProgClass& channel = editBuffer(0);
    EXPECT_EQ(channel.ProgramName(), stored.Name());
    EXPECT_FALSE(channel.UnsavedEdits);
    EXPECT_EQ(channel.DAT_ARP.toString(), arp) << "channel 1's arpeggiator";
    EXPECT_EQ(channel.DAT_PAD.toString(), pads) << "channel 1's pads";
    EXPECT_EQ(sim.arpBlocks[0].toString(), arp);

    for (int part = 0; part < 12; ++part)
        for (int sub = 0; sub < 8; ++sub)
            sim.dumpErrors[{2, 0, 0, part, sub}] = 1;
    if (!PrgCOMM::isOpen())
        clickButton(*bank().ButEDIT);
    ASSERT_TRUE(testsupport::settle());
    ASSERT_TRUE(PrgCOMM::isOpen());
    if (PrgCOMM::instance().padsOn())
        clickButton(*PrgCOMM::instance().ButC(12));
    clickButton(*PrgCOMM::instance().ButC(9));
    ASSERT_TRUE(testsupport::settle());
    ArpEdit* window = ArpEdit::existing();
    ASSERT_TRUE(window && window->isVisible());
    const Int mode = ArpBlock::decode(sim.arpBlocks[0], false).values[9];
    ASSERT_NE(mode, ArpBlock::decode(stored.WholeArp(), false).values[9]);
    EXPECT_EQ(Arp_Module::values(window->DomainType, 0)[9], mode) << "the window's Mode";
}

// The FM part, which travels on its own: channel 1 on Init FM, its FM layer's part read from the
// instrument (one byte of it its own); MULTI, then PROGRAM: the buffer holds that part again, as
// the instrument's channel 1 still does, not a blank one. The same where the store lacks the
// program when multi mode begins (a user program not received yet): the buffer then takes back the
// whole copy program mode left, not the one the store would bring.
class TheFMPartBackFromMultiMode : public ModeSwitchesOnTheInstrument, public ::testing::WithParamInterface<bool> {};
TEST_P(TheFMPartBackFromMultiMode, IsWhatItsInstrumentChannelKept)
{
    const bool storeLacksIt = GetParam();
    const Int initFM = 2;
    start(true);
    ASSERT_FALSE(HasFatalFailure());
    auto& sim = editor.sim();
    ASSERT_TRUE(testsupport::clickRowOf(*bank().PRGGrid, initFM));
    ASSERT_TRUE(testsupport::settle());
    ASSERT_EQ(D::CUR_Prg[0], initFM);
    Int layer = 0;
    while (layer < editBuffer(0).ProgramLayerNo && !editBuffer(0).is_FML(layer))
        ++layer;
    ASSERT_LT(layer, editBuffer(0).ProgramLayerNo) << "no FM layer";
    platform::ByteBuffer part(FM_Class::kBlockSize);
    part.setByte(1500, 77);
    sim.fmBlocks[{0, int(layer)}] = part;
    ASSERT_TRUE(DumpReq_Module::ASK_PROGRAM_FM(0, 0, layer));
    ASSERT_TRUE(testsupport::pumpUntil([&] { return editBuffer(0).FM(layer)->DATA == part; }));
    const std::string name = D::MtnOBJ->Program[std::size_t(initFM)].Name();
    if (storeLacksIt) {
        D::MtnOBJ->Program[std::size_t(initFM)].DATA = {};
        ASSERT_FALSE(D::storeHoldsProgram(initFM));
    }

    ASSERT_NO_FATAL_FAILURE(multiThenProgramMode(name));
    ASSERT_EQ(D::CUR_Prg[0], initFM);
    EXPECT_EQ(editBuffer(0).ProgramName(), name);
    EXPECT_FALSE(editBuffer(0).UnsavedEdits);
    EXPECT_EQ(editBuffer(0).FM(layer)->DATA.toString(), part.toString()) << "channel 1's FM part";
    EXPECT_EQ((sim.fmBlocks[{0, int(layer)}]).toString(), part.toString());
}
INSTANTIATE_TEST_SUITE_P(ModeSwitchesOnTheInstrument, TheFMPartBackFromMultiMode, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& p) {
                             return p.param ? std::string("TheStoreLackingItsProgram") : std::string("TheStoreHoldingItsProgram");
                         });

// The instrument's channel 1 holds its own copy of the program it is on, one common setting apart
// from the store's, and the editor reads it; MULTI (zone 1 plays another program), then PROGRAM:
// the store's program did not change meanwhile, and the instrument's channel 1 kept its copy, so
// the buffer takes that copy back, and it is not replaced on the instrument by the store's.
TEST_F(ModeSwitchesOnTheInstrument, BackInProgramModeAChannelsOwnCopyOfAProgramIsNotReplacedByTheStoresCopy)
{
    start(true);
    ASSERT_FALSE(HasFatalFailure());
    auto& sim = editor.sim();
    ASSERT_TRUE(testsupport::clickRowOf(*bank().PRGGrid, 2));
    ASSERT_TRUE(testsupport::settle());
    const Int program = D::CUR_Prg[0];
    ASSERT_EQ(program, 2);
    const ObjProgramClass& stored = D::MtnOBJ->Program[std::size_t(program)];
    ObjProgramClass own;
    own.CopyFrom(stored.DATA);
    own.PAR_SET_Common(40, own.PAR_GET_Common(40) == 2 ? 3 : 2);
    const platform::ByteBuffer common = own.GET_Common();
    ASSERT_NE(common.toString(), stored.GET_Common().toString());
    sim.editPrograms[0] = own.DATA;
    ASSERT_TRUE(DumpReq_Module::ASK_PROGRAM_COMM(0, 0));
    ASSERT_TRUE(testsupport::pumpUntil([&] { return editBuffer(0).DAT_C == common && editBuffer(0).Origin.known(); }));
    ASSERT_TRUE(testsupport::settle());
    ASSERT_FALSE(editBuffer(0).UnsavedEdits);

    ASSERT_NO_FATAL_FAILURE(multiThenProgramMode(stored.Name()));
    ASSERT_TRUE(testsupport::pumpUntil([] { return !SpoolClass::Active(); }));
    ASSERT_TRUE(testsupport::settle());
    ASSERT_EQ(D::CUR_Prg[0], program);
    EXPECT_FALSE(editBuffer(0).UnsavedEdits);
    EXPECT_EQ(editBuffer(0).DAT_C.toString(), common.toString()) << "channel 1's buffer";
    ObjProgramClass played;
    played.CopyFrom(sim.editPrograms[0]);
    EXPECT_EQ(played.GET_Common().toString(), common.toString()) << "the instrument's channel 1";
}

namespace {

// Program Common of the current channel or zone, on its Common page, and its Out Gain turned by
// the wheel: in program mode from the main window's EDIT, in multi mode from the multi window's
// zone strip (the program button of the current zone).
class ProgramsAcrossModes : public ModeSwitchesOnTheInstrument {
protected:
    static constexpr int kOutGain = 55;
    // A program-common value of a program image (the instrument's edit program, a stored one).
    static Int commonValueOf(const platform::ByteBuffer& image, int parameter)
    {
        ObjProgramClass stored;
        stored.CopyFrom(image);
        MtnProgClass program;
        program.CopyFrom_Obj(stored);
        return program.CMN_E[std::size_t(parameter)];
    }
    static Int outGainOf(const platform::ByteBuffer& image) { return commonValueOf(image, kOutGain); }
    // The instrument's multi 1 and edit multi: "Stage Set", three zones on programs 1, 2 and 3.
    static void giveTheInstrumentStageSet(testsupport::SimulatedInstrument& sim)
    {
        MultiClass stage = testsupport::measuredMulti(testsupport::playableMulti(3, "Stage Set"));
        for (int z = 0; z < 3; ++z)
            stage.write_ZONE_Common_Program(z, z + 1);
        sim.objects[{11, 1}] = stage.DATA;
        sim.objects[{11, 0}] = stage.DATA;
        sim.multiFX = stage.DATA.mid(68, 394);
    }
    static std::string storedName(Int id) { return D::MtnOBJ->Program[std::size_t(id)].Name(); }
    static std::string shown(const std::string& name) { return ObjectNames::shownName(name); }
    void openProgramCommon()
    {
        if (W::Mtn_Mode == 1) {
            if (!SetupWin::isOpen())
                clickButton(*bank().ButEDIT);
            ASSERT_TRUE(testsupport::pumpUntil([] { return SetupWin::isOpen(); }));
            ASSERT_TRUE(testsupport::settle());
            clickButton(*SetupWin::existing()->ZonePanel->ButP);
        } else if (!PrgCOMM::isOpen()) {
            clickButton(*bank().ButEDIT);
        }
        ASSERT_TRUE(testsupport::settle());
        ASSERT_TRUE(PrgCOMM::isOpen());
        clickButton(*PrgCOMM::instance().ButC(3)); // "Common"
        ASSERT_TRUE(testsupport::settle());
    }
    // Out Gain turned up by `notches` wheel notches; the value it then shows (0 where it is not shown).
    Int turnOutGain(int notches)
    {
        QvrVirPRGCont* c = New_ProgramModule::QVRCOM(kOutGain);
        if (!c || !PrgCOMM::isOpen())
            return 0;
        testsupport::HostDriver drive(PrgCOMM::instance().CMN_Com());
        for (int i = 0; i < notches; ++i)
            drive.wheel(*c, int(c->width / 2), int(c->Height / 2), -1);
        EXPECT_TRUE(testsupport::settle());
        return c->mValue;
    }
    struct ChannelEdit {
        Int program = 0;
        std::string name;
        Int gain = 0;
    };
    // Program Common opened on the current channel, `place`, and its Out Gain turned up two notches:
    // the program the channel plays, its buffer's name and the gain the buffer now holds.
    ChannelEdit outGainEditedOn(Int place)
    {
        ChannelEdit edit{D::CUR_Prg[place], shown(editBuffer(place).ProgramName())};
        openProgramCommon();
        edit.gain = turnOutGain(2);
        EXPECT_TRUE(editBuffer(place).UnsavedEdits);
        EXPECT_NE(edit.gain, outGainOf(D::MtnOBJ->Program[std::size_t(edit.program)].DATA));
        return edit;
    }
    std::string programCommonCaption() { return PrgCOMM::isOpen() ? PrgCOMM::instance().LCD().Caption[0] : std::string(); }
    void toMode(Int mode)
    {
        testsupport::setMessageAnswer(0); // "Discard", should the multi's changes be asked about
        clickButton(mode == 1 ? *bank().ButMLT : *bank().ButPRG);
        ASSERT_EQ(W::Mtn_Mode, mode);
        ASSERT_TRUE(testsupport::settle());
        ASSERT_TRUE(testsupport::pumpUntil([] { return !SpoolClass::Active(); }));
        ASSERT_TRUE(testsupport::settle());
    }
};

} // namespace

// Channel 1 on the user program 4096 in program mode; MULTI (zone 1 plays Warm Pad), Out Gain of
// zone 1's program turned in Program Common from the multi window: the edit reaches the
// instrument's zone 1. PROGRAM: channel 1 plays 4096 as it did, here and on the instrument, and
// no window names the zone's program under 4096 (the zone's edited buffer once went whole to the
// instrument's channel 1 as its program).
TEST_F(ProgramsAcrossModes, AZonesEditInMultiModeIsNotSentToProgramModesChannelAtTheReturn)
{
    const Int userLead = 4096, warmPad = 10;
    start(true, true);
    ASSERT_FALSE(HasFatalFailure());
    auto& sim = editor.sim();
    ASSERT_TRUE(clickRowOf(*bank().PRGGrid, userLead));
    ASSERT_TRUE(testsupport::settle());
    ASSERT_EQ(D::CUR_Prg[0], userLead);
    const std::string lead = shown(storedName(userLead));
    const Int leadGain = outGainOf(D::MtnOBJ->Program[std::size_t(userLead)].DATA);

    ASSERT_NO_FATAL_FAILURE(toMode(1));
    ASSERT_EQ(shown(editBuffer(0).ProgramName()), shown(storedName(warmPad)));
    ASSERT_NO_FATAL_FAILURE(openProgramCommon());
    const Int gain = turnOutGain(3);
    ASSERT_NE(gain, outGainOf(D::MtnOBJ->Program[std::size_t(warmPad)].DATA));
    ASSERT_TRUE(editBuffer(0).UnsavedEdits);
    EXPECT_EQ(outGainOf(sim.editPrograms[0]), gain) << "the instrument's zone 1";

    ASSERT_NO_FATAL_FAILURE(toMode(0));
    EXPECT_EQ(D::CUR_Prg[0], userLead);
    EXPECT_EQ(shown(editBuffer(0).ProgramName()), lead);
    EXPECT_EQ(editBuffer(0).CMN_E[std::size_t(kOutGain)], leadGain);
    EXPECT_EQ(shown(nameOf(sim.editPrograms[0])), lead) << "the instrument's channel 1";
    EXPECT_EQ(outGainOf(sim.editPrograms[0]), leadGain) << "the instrument's channel 1";
    EXPECT_NE(bank().LCD_prg->Caption[0].find(lead), std::string::npos) << bank().LCD_prg->Caption[0];
}

// Channel 1's program edited in program mode; the multi gives zone 1 a user program that only the
// instrument holds (the editor has not received it). MULTI: the edit waits for program mode, and
// zone 1's buffer takes what the instrument's zone 1 plays, read from it (the mode change had
// decided to send channel 1's edited buffer whole, a send the set-aside edit no longer made; the
// zone's reply was taken for one from before it and dropped, so the zone kept channel 1's program).
// Back in program mode channel 1 has its edit.
TEST_F(ProgramsAcrossModes, AZoneOnAProgramOnlyTheInstrumentHoldsTakesItOverProgramModesEdit)
{
    const Int onlyThere = 4200, glassBell = 11;
    start(true, true);
    ASSERT_FALSE(HasFatalFailure());
    auto& sim = editor.sim();
    ObjProgramClass theirs;
    theirs.CopyFrom(D::MtnOBJ->Program[std::size_t(glassBell)].DATA);
    theirs.ReName(platform::ByteBuffer::fromString("Only There"));
    sim.objects[{2, int(onlyThere)}] = theirs.DATA;
    ASSERT_FALSE(D::MtnOBJ->Program[std::size_t(onlyThere)].OK());
    ASSERT_NO_FATAL_FAILURE(zonePlays(0, onlyThere));
    const auto [program, channelsName, channelGain] = outGainEditedOn(0);
    ASSERT_FALSE(HasFailure());

    ASSERT_NO_FATAL_FAILURE(toMode(1));
    EXPECT_TRUE(testsupport::pumpUntil([] { return shown(editBuffer(0).ProgramName()) == "Only There"; }))
        << "zone 1's buffer holds \"" << shown(editBuffer(0).ProgramName()) << "\"";
    EXPECT_EQ(D::CUR_Prg[0], onlyThere);
    EXPECT_FALSE(editBuffer(0).UnsavedEdits) << "zone 1's buffer";
    EXPECT_EQ(editBuffer(0).CMN_E[std::size_t(kOutGain)], outGainOf(theirs.DATA)) << "zone 1's buffer";
    EXPECT_EQ(shown(nameOf(sim.editPrograms[0])), "Only There") << "the instrument's zone 1";

    ASSERT_NO_FATAL_FAILURE(toMode(0));
    EXPECT_EQ(D::CUR_Prg[0], program);
    EXPECT_EQ(shown(editBuffer(0).ProgramName()), channelsName);
    EXPECT_TRUE(editBuffer(0).UnsavedEdits);
    EXPECT_EQ(editBuffer(0).CMN_E[std::size_t(kOutGain)], channelGain) << "channel 1's own edit";
    EXPECT_EQ(outGainOf(sim.editPrograms[0]), channelGain) << "the instrument's channel 1";
}

// The channel mixer open through MULTI and PROGRAM: each strip's header names the program its
// zone plays in multi mode, by its number and name, and its channel's again in program mode.
TEST_F(ProgramsAcrossModes, TheMixerOpenThroughTheModeChangesNamesWhatEachChannelOrZonePlays)
{
    start(true, true);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(testsupport::chooseFromMenu(*App::instance().menuBar(), "ModePROGRAMEDIT", "SETUPEDITMixer"));
    ASSERT_TRUE(MixerP::exists());
    ASSERT_TRUE(testsupport::pumpUntil([] { return Mix_Module::progress().received == 16; }, 30000));
    ASSERT_TRUE(testsupport::settle());
    MixerMtnClass& mix = MixerP::instance().Mix();
    const auto expectHeaders = [&](const char* mode) {
        for (Int ch = 0; ch < 4; ++ch) {
            SCOPED_TRACE(std::string(mode) + ", strip " + std::to_string(ch + 1));
            ChanButClass* header = mix.ChanBut(ch);
            ASSERT_NE(header, nullptr);
            EXPECT_EQ(header->xNum, std::to_string(D::CUR_Prg[std::size_t(ch)]));
            EXPECT_EQ(header->nCaption, shown(editBuffer(ch).ProgramName()));
        }
    };
    expectHeaders("program mode");
    std::array<Int, 4> programMode{};
    for (Int ch = 0; ch < 4; ++ch)
        programMode[std::size_t(ch)] = D::CUR_Prg[std::size_t(ch)];

    ASSERT_NO_FATAL_FAILURE(toMode(1));
    ASSERT_TRUE(MixerP::exists());
    MultiClass& multi = Program_Banks_Module::MtnSET();
    for (Int zone = 0; zone < 4; ++zone)
        ASSERT_EQ(D::CUR_Prg[std::size_t(zone)], multi.read_ZONE_Common_Program(zone)) << "zone " << zone + 1;
    expectHeaders("multi mode");

    // Zone 1's pan dragged up on its strip: the zone's buffer and the instrument's zone take it.
    constexpr int kPan = 58;
    MixComp& strip = *mix.ChnV(0);
    const Int before = editBuffer(0).CMN_E[kPan];
    testsupport::HostDriver(strip).dragFromTo(strip.control(11), 20, 20, 25, 10, 3);
    ASSERT_TRUE(testsupport::settle());
    const Int panned = editBuffer(0).CMN_E[kPan];
    ASSERT_NE(panned, before);
    ASSERT_TRUE(editBuffer(0).UnsavedEdits);
    const auto instrumentPan = [&] { return commonValueOf(editor.sim().editPrograms[0], kPan); };
    EXPECT_EQ(instrumentPan(), panned) << "the instrument's zone 1";

    ASSERT_NO_FATAL_FAILURE(toMode(0));
    ASSERT_TRUE(MixerP::exists());
    for (Int ch = 0; ch < 4; ++ch)
        ASSERT_EQ(D::CUR_Prg[std::size_t(ch)], programMode[std::size_t(ch)]) << "channel " << ch + 1;
    expectHeaders("program mode again");

    // Multi mode again: zone 1's mixer edit is back, in its buffer and on the instrument.
    ASSERT_NO_FATAL_FAILURE(toMode(1));
    expectHeaders("multi mode again");
    EXPECT_EQ(editBuffer(0).CMN_E[kPan], panned);
    EXPECT_TRUE(editBuffer(0).UnsavedEdits);
    EXPECT_EQ(instrumentPan(), panned) << "the instrument's zone 1";
}

// Multi mode, the channel mixer's Load of a file that puts zone 1 on its program with the file's
// pan: PROGRAM, MULTI: zone 1 has the loaded pan again, in its buffer and on the instrument, as an
// edit made on its strip would. (The loaded image counted as no edit of the zone, so the return
// put the stored program back on the zone, here and on the instrument, unsaid.)
TEST_F(ProgramsAcrossModes, AMixerFileLoadedInMultiModeComesBackWithMultiMode)
{
    start(true, true);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NO_FATAL_FAILURE(toMode(1));
    ASSERT_TRUE(testsupport::chooseFromMenu(*App::instance().menuBar(), "ModePROGRAMEDIT", "SETUPEDITMixer"));
    ASSERT_TRUE(MixerP::exists());
    ASSERT_TRUE(testsupport::settle());
    constexpr int kPan = 58;
    const Int program = D::CUR_Prg[0];
    ASSERT_GE(program, 1);
    constexpr Int kLoaded = 10;
    ASSERT_NE(editBuffer(0).CMN_E[kPan], kLoaded);
    MixerImage::Mixer file;
    file[0].program = program;
    file[0].values[11] = kLoaded; // pan
    const std::string path = platform::preferencesFolder() + "/zone one.vorlan_mix";
    ASSERT_TRUE(platform::writeWholeFile(path, MixerImage::packMixer(0, file)));
    platform::setFileDialogHandler([path](const platform::FileDialogRequest&) -> std::optional<std::string> { return path; });
    MixerP::instance().Mix().ToolB_QvrButAct(80, 0, 0); // Load
    ASSERT_TRUE(testsupport::settle());
    platform::setFileDialogHandler({});
    ASSERT_EQ(editBuffer(0).CMN_E[kPan], kLoaded);
    const auto instrumentPan = [&] { return commonValueOf(editor.sim().editPrograms[0], kPan); };
    ASSERT_TRUE(testsupport::pumpUntil([&] { return instrumentPan() == kLoaded; })) << "the load never reached zone 1";

    ASSERT_NO_FATAL_FAILURE(toMode(0));
    ASSERT_NO_FATAL_FAILURE(toMode(1));
    EXPECT_EQ(D::CUR_Prg[0], program);
    EXPECT_EQ(editBuffer(0).CMN_E[kPan], kLoaded) << "zone 1's buffer";
    EXPECT_TRUE(testsupport::pumpUntil([&] { return instrumentPan() == kLoaded; })) << "the instrument's zone 1";
}

// The instrument's multi 1 is "Stage Set" (three zones on programs 1, 2 and 3) while the
// editor's store still holds its one-zone multi under 1. MULTI, the multi window's "Receive
// Current Multi": the edit multi is the instrument's. Zones 1 and 2 get Pan 1 turned up in the
// layer window; PROGRAM, MULTI: multi mode comes back on the received multi, each zone with its
// edit, in the editor and on the instrument. (The store's copy under 1 once replaced it, here and
// on the instrument, unasked: zone 2's edit then had no zone to go to.)
TEST_F(ProgramsAcrossModes, AReceivedEditMultiComesBackWithItsZonesEditsAtMultiModesReturn)
{
    start(true);
    ASSERT_FALSE(HasFatalFailure());
    auto& sim = editor.sim();
    ASSERT_TRUE(TMAIN_Module::Select_Program(0, 2));
    ASSERT_TRUE(TMAIN_Module::Select_Program(1, 3));
    ASSERT_TRUE(testsupport::settle());
    giveTheInstrumentStageSet(sim);
    const Int storedZones = D::MtnOBJ->Multi[1].FUN_Zone_Count();
    ASSERT_NE(storedZones, 3);

    SetupWin& w = testsupport::openMultiWindowReceived(*App::instance().menuBar(), 3, 0);
    ASSERT_FALSE(HasFatalFailure());
    MultiClass& multi = Program_Banks_Module::MtnSET();
    ASSERT_EQ(shown(multi.Name()), "Stage Set");
    std::array<Int, 2> pans{};
    std::array<std::string, 2> names;
    for (int z : {0, 1}) {
        clickButton(*w.ButZ(z));
        ASSERT_TRUE(testsupport::settle());
        ASSERT_EQ(D::CUR_CHANNEL, z);
        names[std::size_t(z)] = editBuffer(z).ProgramName();
        ASSERT_EQ(shown(names[std::size_t(z)]), shown(storedName(z + 1)));
        D::CUR_LAYER = 0;
        ASSERT_TRUE(testsupport::chooseFromMenu(*App::instance().menuBar(), "ModePROGRAMEDIT", "PROGRAMEDITLayer"));
        ASSERT_TRUE(testsupport::settle());
        pans[std::size_t(z)] = testsupport::turnPanOneUp();
        ASSERT_TRUE(testsupport::settle());
        ASSERT_TRUE(editBuffer(z).UnsavedEdits);
        ASSERT_TRUE(testsupport::pumpUntil([&] { return testsupport::panOfLayerOne(sim.editPrograms[z]) == pans[std::size_t(z)]; }))
            << "zone " << z + 1 << "'s edit never reached the instrument";
    }

    ASSERT_NO_FATAL_FAILURE(toMode(0));
    EXPECT_EQ(D::CUR_Prg[0], 2);
    EXPECT_EQ(D::CUR_Prg[1], 3);
    ASSERT_NO_FATAL_FAILURE(toMode(1));
    for (int z : {0, 1})
        testsupport::pumpUntil([&] { return testsupport::panOfLayerOne(sim.editPrograms[z]) == pans[std::size_t(z)]; });
    ASSERT_TRUE(testsupport::settle());
    EXPECT_EQ(shown(multi.Name()), "Stage Set") << "the store's multi replaced the received one";
    EXPECT_EQ(multi.read_ZONE_COUNT(), 3);
    EXPECT_NE(bank().LCD_mlt->Caption[0].find("Stage Set"), std::string::npos) << bank().LCD_mlt->Caption[0];
    EXPECT_EQ(testsupport::shownNameOf(sim.objects[{11, 0}]), "Stage Set") << "the instrument's edit multi";
    for (int z : {0, 1}) {
        SCOPED_TRACE("zone " + std::to_string(z + 1));
        EXPECT_EQ(D::CUR_Prg[std::size_t(z)], z + 1);
        EXPECT_EQ(editBuffer(z).ProgramName(), names[std::size_t(z)]);
        EXPECT_TRUE(editBuffer(z).UnsavedEdits) << "the zone's edit did not come back";
        EXPECT_EQ(editBuffer(z).LAY_X[0].lprm(79), pans[std::size_t(z)]);
        EXPECT_EQ(testsupport::panOfLayerOne(sim.editPrograms[z]), pans[std::size_t(z)]) << "the instrument's zone";
    }
}

// The received "Stage Set" (zones on programs 1-3), Pan 1 of zones 1 and 2 turned in the layer
// window, then a change of the multi: zone 3 given program 5 in the multi window's zone strip,
// and Pan 1 of that program turned too. PROGRAM, the multi's changes discarded; then back to multi
// mode by the MULTI button or by Mode > MULTI. The question gave up the multi's change only: the
// received Stage Set comes back (zone 3 on program 3 again, here and in the instrument's edit
// multi, which had taken the change), zones 1 and 2 with their edits; zone 3's edit of program
// 5, which no zone of the multi plays now, is said in one line.
class AReceivedMultiChangedAndDiscarded : public ProgramsAcrossModes, public ::testing::WithParamInterface<bool> {};

TEST_P(AReceivedMultiChangedAndDiscarded, ComesBackAsReceivedWithItsZonesEdits)
{
    const bool byMenu = GetParam();
    const Int otherProgram = 5;
    start(true);
    ASSERT_FALSE(HasFatalFailure());
    auto& sim = editor.sim();
    ASSERT_TRUE(TMAIN_Module::Select_Program(0, 2));
    ASSERT_TRUE(TMAIN_Module::Select_Program(1, 3));
    ASSERT_TRUE(testsupport::settle());
    MultiClass stage = testsupport::measuredMulti(testsupport::playableMulti(3, "Stage Set"));
    for (int z = 0; z < 3; ++z)
        stage.write_ZONE_Common_Program(z, z + 1);
    sim.objects[{11, 1}] = stage.DATA;
    sim.objects[{11, 0}] = stage.DATA;
    sim.multiFX = stage.DATA.mid(68, 394);
    D::MtnOBJ->Program[std::size_t(otherProgram)].CopyFrom(D::MtnOBJ->Program[1].DATA);
    D::MtnOBJ->Program[std::size_t(otherProgram)].ReName(platform::ByteBuffer::fromString("Lead Five"));
    for (Int id : {Int(1), Int(2), Int(3), otherProgram})
        sim.objects[{2, int(id)}] = D::MtnOBJ->Program[std::size_t(id)].DATA;
    ASSERT_NE(D::MtnOBJ->Multi[1].FUN_Zone_Count(), 3);

    SetupWin& w = testsupport::openMultiWindowReceived(*App::instance().menuBar(), 3, 0);
    ASSERT_FALSE(HasFatalFailure());
    MultiClass& multi = Program_Banks_Module::MtnSET();
    ASSERT_EQ(shown(multi.Name()), "Stage Set");
    ASSERT_FALSE(W::SetupHasChanged);
    // The instrument's multi 1 is the store's from now on: Stage Set lives in its edit multi only.
    sim.objects[{11, 1}] = D::MtnOBJ->Multi[1].DATA;
    std::array<Int, 3> pans{};
    auto editPanOf = [&](int z) {
        D::CUR_LAYER = 0;
        ASSERT_TRUE(testsupport::chooseFromMenu(*App::instance().menuBar(), "ModePROGRAMEDIT", "PROGRAMEDITLayer"));
        ASSERT_TRUE(testsupport::settle());
        pans[std::size_t(z)] = testsupport::turnPanOneUp();
        ASSERT_TRUE(testsupport::settle());
        ASSERT_TRUE(editBuffer(z).UnsavedEdits);
        ASSERT_TRUE(testsupport::pumpUntil([&] { return testsupport::panOfLayerOne(sim.editPrograms[z]) == pans[std::size_t(z)]; }))
            << "zone " << z + 1 << "'s edit never reached the instrument";
    };
    std::array<std::string, 2> names;
    for (int z : {0, 1}) {
        clickButton(*w.ButZ(z));
        ASSERT_TRUE(testsupport::settle());
        ASSERT_EQ(D::CUR_CHANNEL, z);
        names[std::size_t(z)] = editBuffer(z).ProgramName();
        editPanOf(z);
        ASSERT_FALSE(HasFatalFailure());
    }
    // The change of the multi: zone 3 given another program from its strip's chooser.
    clickButton(*w.ButZ(2));
    ASSERT_TRUE(testsupport::settle());
    ASSERT_EQ(D::CUR_CHANNEL, 2);
    ctl::click(*w.ZonePanel->LCD, 20, 22);
    QApplication::processEvents();
    ProgSelect* chooser = ProgSelect::existing();
    ASSERT_NE(chooser, nullptr);
    QvrPrgGridControl& grid = *chooser->PRGSGrid;
    grid.ChangeMode(0, {}, 8191, "All Programs:");
    grid.SetValue(otherProgram, true);
    grid.setRow(-1);
    ASSERT_TRUE(clickRowOf(grid, otherProgram));
    if (ProgSelect* c = ProgSelect::existing())
        c->close();
    ASSERT_TRUE(testsupport::settle());
    ASSERT_EQ(multi.read_ZONE_Common_Program(2), otherProgram);
    ASSERT_TRUE(W::SetupHasChanged);
    ASSERT_TRUE(testsupport::pumpUntil([&] {
        MultiClass held;
        held.DATA = sim.objects[{11, 0}];
        return held.Calculate_Offsets() && held.read_ZONE_Common_Program(2) == otherProgram;
    })) << "the instrument's edit multi never took the change";
    editPanOf(2);
    ASSERT_FALSE(HasFatalFailure());

    testsupport::shownMessages().clear();
    ASSERT_NO_FATAL_FAILURE(toMode(0)); // the multi's change discarded
    ASSERT_EQ(testsupport::shownMessages().size(), 1u);
    EXPECT_NE(testsupport::shownMessages()[0].find("discard"), std::string::npos) << testsupport::shownMessages()[0];
    testsupport::shownMessages().clear();
    if (byMenu) {
        ASSERT_TRUE(testsupport::chooseFromMenu(*App::instance().menuBar(), "ModeMenu", "ModeSETUP"));
        ASSERT_EQ(W::Mtn_Mode, 1);
        ASSERT_TRUE(testsupport::settle());
        ASSERT_TRUE(testsupport::pumpUntil([] { return !SpoolClass::Active(); }));
        ASSERT_TRUE(testsupport::settle());
    } else {
        ASSERT_NO_FATAL_FAILURE(toMode(1));
    }
    for (int z : {0, 1})
        testsupport::pumpUntil([&] { return testsupport::panOfLayerOne(sim.editPrograms[z]) == pans[std::size_t(z)]; });
    ASSERT_TRUE(testsupport::settle());
    for (int z : {0, 1}) {
        SCOPED_TRACE("zone " + std::to_string(z + 1));
        EXPECT_EQ(D::CUR_Prg[std::size_t(z)], z + 1);
        EXPECT_EQ(editBuffer(z).ProgramName(), names[std::size_t(z)]);
        EXPECT_TRUE(editBuffer(z).UnsavedEdits) << "the zone's edit did not come back";
        EXPECT_EQ(editBuffer(z).LAY_X[0].lprm(79), pans[std::size_t(z)]);
        EXPECT_EQ(testsupport::panOfLayerOne(sim.editPrograms[z]), pans[std::size_t(z)]) << "the instrument's zone";
    }
    EXPECT_EQ(shown(multi.Name()), "Stage Set") << "the store's multi replaced the received one";
    EXPECT_FALSE(W::SetupHasChanged);
    ASSERT_TRUE(multi.Calculate_Offsets());
    ASSERT_EQ(multi.read_ZONE_COUNT(), 3);
    EXPECT_EQ(multi.read_ZONE_Common_Program(2), 3);
    MultiClass instruments;
    EXPECT_TRUE(testsupport::pumpUntil([&] {
        instruments.DATA = sim.objects[{11, 0}];
        return instruments.Calculate_Offsets() && instruments.read_ZONE_Common_Program(2) == 3;
    })) << "the instrument's edit multi kept the discarded change";
    EXPECT_EQ(testsupport::shownNameOf(instruments.DATA), "Stage Set") << "the instrument's edit multi";
    EXPECT_EQ(instruments.DATA.toString(), multi.DATA.toString()) << "the instrument's edit multi";
    // Zone 3 plays its received program again, unedited; its edit of program 5 is said lost.
    EXPECT_EQ(D::CUR_Prg[2], 3);
    EXPECT_EQ(shown(editBuffer(2).ProgramName()), shown(storedName(3)));
    EXPECT_FALSE(editBuffer(2).UnsavedEdits);
    const std::string line = "Zone 3's unsaved edit of program 5 (Lead Five) was not kept: the multi that came back "
                             "does not play that program there.";
    EXPECT_EQ(testsupport::shownMessages(), std::vector<std::string>{line});
}

INSTANTIATE_TEST_SUITE_P(ByTheMultiButtonOrTheModeMenu, AReceivedMultiChangedAndDiscarded, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "ModeMenu" : "MultiButton"; });

// The received "Stage Set" (zones on programs 1-3) with zone 2's Pan 1 turned in the layer
// window, channels 1 and 2 on programs 2 and 3 in program mode; then PROGRAM and MULTI, twice:
// each return brings the received multi back with zone 2's edit, here and on the instrument's
// zone, not only the first.
TEST_F(ProgramsAcrossModes, AReceivedEditMultisZoneEditComesBackAtEveryReturnOfMultiMode)
{
    start(true);
    ASSERT_FALSE(HasFatalFailure());
    auto& sim = editor.sim();
    giveTheInstrumentStageSet(sim);
    // The instrument answers the volume/pan section (asked at every mode change) with the
    // programs of its MIDI channels.
    for (int ch = 0; ch < 16; ++ch)
        sim.channelPrograms[ch] = 1;
    ASSERT_TRUE(TMAIN_Module::Select_Program(0, 2));
    ASSERT_TRUE(TMAIN_Module::Select_Program(1, 3));
    ASSERT_TRUE(testsupport::settle());
    ASSERT_EQ(sim.channelPrograms[1], 3);

    testsupport::openMultiWindowReceived(*App::instance().menuBar(), 3, 1);
    ASSERT_FALSE(HasFatalFailure());
    MultiClass& multi = Program_Banks_Module::MtnSET();
    ASSERT_EQ(shown(multi.Name()), "Stage Set");
    const std::string name = editBuffer(1).ProgramName();
    ASSERT_EQ(shown(name), shown(storedName(2)));
    D::CUR_LAYER = 0;
    ASSERT_TRUE(testsupport::chooseFromMenu(*App::instance().menuBar(), "ModePROGRAMEDIT", "PROGRAMEDITLayer"));
    ASSERT_TRUE(testsupport::settle());
    const Int pan = testsupport::turnPanOneUp();
    ASSERT_TRUE(testsupport::settle());
    ASSERT_TRUE(editBuffer(1).UnsavedEdits);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return testsupport::panOfLayerOne(sim.editPrograms[1]) == pan; }))
        << "zone 2's edit never reached the instrument";

    for (int trip = 1; trip <= 2; ++trip) {
        SCOPED_TRACE("return " + std::to_string(trip));
        ASSERT_TRUE(testsupport::chooseFromMenu(*App::instance().menuBar(), "ModeMenu", "ModePROGRAM"));
        ASSERT_EQ(W::Mtn_Mode, 0);
        ASSERT_TRUE(testsupport::pumpUntil([] { return !SpoolClass::Active(); }));
        ASSERT_TRUE(testsupport::settle());
        EXPECT_EQ(D::CUR_Prg[0], 2);
        EXPECT_EQ(D::CUR_Prg[1], 3);
        ASSERT_NO_FATAL_FAILURE(toMode(1));
        testsupport::pumpUntil([&] { return testsupport::panOfLayerOne(sim.editPrograms[1]) == pan; });
        ASSERT_TRUE(testsupport::settle());
        EXPECT_EQ(shown(multi.Name()), "Stage Set");
        EXPECT_EQ(multi.read_ZONE_COUNT(), 3);
        EXPECT_EQ(D::CUR_Prg[1], 2);
        EXPECT_EQ(editBuffer(1).ProgramName(), name);
        EXPECT_TRUE(editBuffer(1).UnsavedEdits) << "zone 2's edit did not come back";
        EXPECT_EQ(editBuffer(1).LAY_X[0].lprm(79), pan);
        EXPECT_EQ(testsupport::panOfLayerOne(sim.editPrograms[1]), pan) << "the instrument's zone 2";
    }
}

// Off line: channel 1's Init Program edited in program mode (Out Gain); MULTI (zone 1 plays Warm
// Pad): Program Common from the multi window shows Warm Pad, not channel 1's edited program, and
// its Out Gain edit goes to zone 1's buffer; PROGRAM: channel 1 has its own edit back, and nothing
// of the zone's.
TEST_F(ProgramsAcrossModes, OffLineInMultiModeProgramCommonShowsAndEditsTheZonesProgram)
{
    const Int warmPad = 10;
    start(false, true);
    ASSERT_FALSE(HasFatalFailure());
    const Int program = D::CUR_Prg[0];
    const std::string channelsName = shown(storedName(program));
    ASSERT_NO_FATAL_FAILURE(openProgramCommon());
    const Int channelGain = turnOutGain(2);
    ASSERT_TRUE(editBuffer(0).UnsavedEdits);
    ASSERT_NE(channelGain, outGainOf(D::MtnOBJ->Program[std::size_t(program)].DATA));

    ASSERT_NO_FATAL_FAILURE(toMode(1));
    EXPECT_EQ(shown(editBuffer(0).ProgramName()), shown(storedName(warmPad))) << "zone 1's buffer";
    EXPECT_FALSE(editBuffer(0).UnsavedEdits);
    // The zone strip's program button asks nothing over the zone's own program: a question over
    // unsaved edits named channel 1's.
    std::vector<std::string> asked;
    answerCancelRecording(asked);
    ASSERT_NO_FATAL_FAILURE(openProgramCommon());
    EXPECT_TRUE(asked.empty()) << asked.front();
    EXPECT_NE(programCommonCaption().find(shown(storedName(warmPad))), std::string::npos) << programCommonCaption();
    const Int zoneGain = turnOutGain(4);
    EXPECT_EQ(shown(editBuffer(0).ProgramName()), shown(storedName(warmPad)));
    EXPECT_EQ(editBuffer(0).CMN_E[std::size_t(kOutGain)], zoneGain);

    ASSERT_NO_FATAL_FAILURE(toMode(0));
    EXPECT_EQ(D::CUR_Prg[0], program);
    EXPECT_EQ(shown(editBuffer(0).ProgramName()), channelsName);
    EXPECT_TRUE(editBuffer(0).UnsavedEdits);
    EXPECT_EQ(editBuffer(0).CMN_E[std::size_t(kOutGain)], channelGain) << "channel 1's own edit";
}

namespace {

// A road through a change of mode and back, as a musician takes it on the varied stage (channels
// 1-4 of program mode and the multi's zones 1-4 on the same MIDI channels).
struct ModeRoad {
    const char* name;
    bool onInstrument;
    Int channelProgram;     // picked for channel 1 in program mode
    int channelNotches;     // then Out Gain of channel 1 turned up (0: no edit)
    bool zoneOnItsProgram;  // the multi's zone 1 plays channel 1's program (else Warm Pad)
    int zoneNotches;        // in multi mode, Out Gain of zone 1 turned up in Program Common (0: none)
    bool zoneGivenAnother;  // in multi mode, zone 1 given Init FM from the main list (before its edit)
    bool multiAgain;        // after the return, MULTI again (and PROGRAM once more)
    bool awayInMulti = false; // on the instrument: unplugged before MULTI, plugged in again before PROGRAM
};
void PrintTo(const ModeRoad& r, std::ostream* os) { *os << r.name; }

class AModesReturn : public ProgramsAcrossModes, public ::testing::WithParamInterface<ModeRoad> {
protected:
    static constexpr Int kWarmPad = 10, kInitFM = 2;
    // Every open window that shows channel or zone 1 shows its buffer (Program Common, the layer
    // window, the mixer's header, the main display), and the buffer holds `id` with Out Gain `gain`
    // (and on the instrument its channel or zone 1 too, where `instrument`).
    void expectOneHolds(Int id, Int gain, bool edited, bool instrument, const char* where)
    {
        SCOPED_TRACE(where);
        EXPECT_EQ(D::CUR_Prg[0], id);
        EXPECT_EQ(shown(editBuffer(0).ProgramName()), shown(storedName(id)));
        EXPECT_EQ(editBuffer(0).CMN_E[std::size_t(kOutGain)], gain);
        EXPECT_EQ(editBuffer(0).UnsavedEdits, edited);
        for (const std::string& p : testsupport::windowTruth(0).problems())
            ADD_FAILURE() << p;
        if (instrument) {
            auto& sim = editor.sim();
            EXPECT_EQ(shown(nameOf(sim.editPrograms[0])), shown(storedName(id))) << "what the instrument plays";
            EXPECT_EQ(outGainOf(sim.editPrograms[0]), gain) << "what the instrument plays";
        }
    }
    Int storedGain(Int id) { return outGainOf(D::MtnOBJ->Program[std::size_t(id)].DATA); }
};

} // namespace

// Program mode → multi mode → program mode (→ multi mode → program mode), with and without edits
// of channel 1 and of zone 1 (which plays on the same MIDI channel), on the instrument, away from
// it in multi mode, and off line: after each return channel 1 and zone 1 each hold and play what
// the musician last chose there, with its edits; in multi mode every window showing a program shows
// zone 1's, and its edits go to zone 1.
TEST_P(AModesReturn, GivesEachChannelAndZoneWhatWasLastChosenThere)
{
    const ModeRoad& road = GetParam();
    start(road.onInstrument, true);
    ASSERT_FALSE(HasFatalFailure());
    auto& sim = editor.sim();
    const Int channel = road.channelProgram;
    if (road.zoneOnItsProgram) {
        D::MtnOBJ->Multi[1].Change_Zone_Prg(0, channel);
        ASSERT_TRUE(D::MtnOBJ->Multi[1].OK());
        if (road.onInstrument)
            sim.objects[{11, 1}] = sim.objects[{11, 0}] = D::MtnOBJ->Multi[1].DATA;
    }
    const Int zone = road.zoneOnItsProgram ? channel : kWarmPad;
    // Program Common stays open from the stage or the edit; questions over edits are answered
    // Cancel and recorded.
    std::vector<std::string> asked;
    answerCancelRecording(asked);
    if (D::CUR_Prg[0] != channel) {
        ASSERT_TRUE(clickRowOf(*bank().PRGGrid, channel));
        ASSERT_TRUE(testsupport::settle());
    }
    ASSERT_EQ(D::CUR_Prg[0], channel);
    Int channelGain = storedGain(channel);
    if (road.channelNotches > 0) {
        ASSERT_NO_FATAL_FAILURE(openProgramCommon());
        channelGain = turnOutGain(road.channelNotches);
        ASSERT_NE(channelGain, storedGain(channel));
    }
    const bool channelEdited = road.channelNotches > 0;
    const bool live = road.onInstrument && !road.awayInMulti;
    expectOneHolds(channel, channelGain, channelEdited, road.onInstrument, "program mode");

    // Multi mode: zone 1 plays the multi's program (an edit of the same program goes on in it).
    if (road.awayInMulti)
        testsupport::unplugTheInstrument(sim);
    ASSERT_NO_FATAL_FAILURE(toMode(1));
    const bool carried = road.zoneOnItsProgram && channelEdited;
    Int zoneGain = carried ? channelGain : storedGain(zone);
    bool zoneEdited = carried;
    expectOneHolds(zone, zoneGain, zoneEdited, live, "multi mode");
    ASSERT_NO_FATAL_FAILURE(openProgramCommon());
    ASSERT_TRUE(testsupport::chooseFromMenu(*App::instance().menuBar(), "ModePROGRAMEDIT", "SETUPEDITMixer"));
    ASSERT_TRUE(testsupport::settle());
    expectOneHolds(zone, zoneGain, zoneEdited, live, "multi mode, Program Common and the mixer open");
    EXPECT_TRUE(asked.empty()) << asked.front();
    Int zoneNow = zone;
    if (road.zoneGivenAnother) {
        ASSERT_TRUE(clickRowOf(*bank().PRGGrid, kInitFM));
        ASSERT_TRUE(testsupport::settle());
        EXPECT_TRUE(asked.empty()) << "a question over the zone's unedited program: " << asked.front();
        zoneNow = kInitFM;
        zoneGain = storedGain(kInitFM);
        zoneEdited = false;
        expectOneHolds(zoneNow, zoneGain, false, live, "zone 1 given Init FM");
    }
    if (road.zoneNotches > 0) {
        ASSERT_NO_FATAL_FAILURE(openProgramCommon());
        EXPECT_NE(programCommonCaption().find(shown(storedName(zoneNow))), std::string::npos) << programCommonCaption();
        zoneGain = turnOutGain(road.zoneNotches);
        zoneEdited = true;
        expectOneHolds(zoneNow, zoneGain, true, live, "zone 1 edited");
    }
    if (road.awayInMulti) {
        ASSERT_TRUE(testsupport::plugTheInstrumentInAgain(sim));
        ASSERT_TRUE(testsupport::pumpUntil([] { return !SpoolClass::Active(); }));
        ASSERT_TRUE(testsupport::settle());
        expectOneHolds(zoneNow, zoneGain, zoneEdited, true, "multi mode, the instrument back");
    }

    // Program mode again: channel 1 as the musician left it there.
    ASSERT_NO_FATAL_FAILURE(toMode(0));
    expectOneHolds(channel, channelGain, channelEdited, road.onInstrument, "back in program mode");
    if (!road.multiAgain)
        return;

    // Multi mode again, on the multi as stored (a zone pick was discarded with the multi): zone
    // 1's edit of its program comes back where the zone plays it.
    ASSERT_NO_FATAL_FAILURE(toMode(1));
    const bool zoneEditBack = road.zoneNotches > 0 && !road.zoneGivenAnother;
    const Int again = zoneEditBack ? zoneGain : carried ? channelGain : storedGain(zone);
    expectOneHolds(zone, again, zoneEditBack || carried, road.onInstrument, "multi mode again");
    ASSERT_NO_FATAL_FAILURE(toMode(0));
    expectOneHolds(channel, channelGain, channelEdited, road.onInstrument, "program mode again");
}

INSTANTIATE_TEST_SUITE_P(
    ModeSwitchesOnTheInstrument, AModesReturn,
    ::testing::Values(
        ModeRoad{"NoEdits", true, 4096, 0, false, 0, false, true},
        ModeRoad{"AChannelEditOverAZoneOfAnotherProgram", true, 1, 2, false, 0, false, true},
        ModeRoad{"AZoneEditOverAnUneditedChannel", true, 4096, 0, false, 3, false, true},
        ModeRoad{"BothEdited", true, 4096, 2, false, 3, false, true},
        ModeRoad{"BothEditedTheZoneOnTheChannelsProgram", true, 4096, 2, true, 3, false, true},
        ModeRoad{"AChannelEditGoingOnInAZoneOfItsProgram", true, 1, 2, true, 0, false, true},
        ModeRoad{"AZoneGivenAnotherProgramOverAChannelEdit", true, 1, 2, false, 0, true, true},
        ModeRoad{"AZoneGivenAnotherProgramAndEdited", true, 4096, 0, false, 3, true, true},
        ModeRoad{"BothEditedTheInstrumentAwayInMultiMode", true, 4096, 2, false, 3, false, true, true},
        ModeRoad{"OffLineNoEdits", false, 4096, 0, false, 0, false, true},
        ModeRoad{"OffLineBothEdited", false, 1, 2, false, 3, false, true},
        ModeRoad{"OffLineAZoneEditOverAnUneditedChannel", false, 4096, 0, false, 3, false, true},
        ModeRoad{"OffLineBothEditedTheZoneOnTheChannelsProgram", false, 1, 2, true, 3, false, true}),
    [](const ::testing::TestParamInfo<ModeRoad>& p) { return std::string(p.param.name); });

namespace {

// Program mode's channel `channel` edited (Out Gain in Program Common, from the channel bar); in
// multi mode the multi window's Edit menu duplicates zone 1 (a fifth zone) and, where `removeFirst`,
// then removes zone 1, so the zones after it take their buffers up with them.
class ProgramModesEditThroughZoneWork : public ProgramsAcrossModes {
protected:
    void selectChannel(Int index)
    {
        clickButton(*bank().ButCHN);
        ChannelCon& bar = *bank().SETCHANNEL;
        ASSERT_TRUE(bar.isVisible());
        clickButton(*bar.ChanBut(int(index)));
        const QRect r = bar.BarCan4()->geometry();
        ctl::press(bar, r.left(), r.top() + 5); // a press on the bar's edge puts it away
        ASSERT_TRUE(testsupport::settle());
        ASSERT_EQ(D::CUR_CHANNEL, index);
    }
    void selectZone(Int index)
    {
        ZoneSummaryClass& row = *bank().ZoneArr->ZoneSum(index);
        ASSERT_TRUE(row.isVisible());
        ctl::click(row, 40, row.height() / 2);
        ASSERT_TRUE(testsupport::settle());
        ASSERT_EQ(D::CUR_CHANNEL, index);
    }
    void zoneEdit(const std::string& item)
    {
        if (!SetupWin::isOpen())
            clickButton(*bank().ButEDIT);
        ASSERT_TRUE(testsupport::pumpUntil([] { return SetupWin::isOpen(); }));
        ASSERT_TRUE(testsupport::chooseFromMultiEditMenu(*SetupWin::existing(), item));
        ASSERT_TRUE(testsupport::settle());
    }
    // Every unsaved-edits question is recorded and answered Cancel.
    std::vector<std::string> asked;
    void recordQuestions()
    {
        testsupport::setQuestionAnswerer([this](const std::string& text, const std::vector<std::string>& buttons) {
            const auto cancel = std::find(buttons.begin(), buttons.end(), "Cancel");
            if (cancel == buttons.end() || text.find("unsaved edits") == std::string::npos)
                return std::optional<int>();
            asked.push_back(text);
            return std::optional<int>(int(cancel - buttons.begin()));
        });
    }
};

} // namespace

// Off line: channel 5's program edited in program mode; MULTI (four zones, none in place 5): the
// edit waits for program mode. Zone 1 duplicated: the new zone 5 plays zone 1's program, without a
// question over channel 5's edit (the new zone once kept program mode's edited buffer, which its
// windows showed and its questions named), and back in program mode channel 5 has its edit.
TEST_F(ProgramModesEditThroughZoneWork, AZoneAddedInAPlaceWithoutAZoneTakesItsOwnProgram)
{
    start(false, true);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NO_FATAL_FAILURE(selectChannel(4));
    const auto [program, channelsName, channelGain] = outGainEditedOn(4);
    ASSERT_FALSE(HasFailure());

    ASSERT_NO_FATAL_FAILURE(toMode(1));
    ASSERT_EQ(Program_Banks_Module::MtnSET->read_ZONE_COUNT(), 4);
    recordQuestions();
    ASSERT_NO_FATAL_FAILURE(selectZone(0));
    ASSERT_NO_FATAL_FAILURE(zoneEdit("Duplicate Zone 1"));
    ASSERT_EQ(Program_Banks_Module::MtnSET->read_ZONE_COUNT(), 5);
    EXPECT_EQ(D::CUR_CHANNEL, 4);
    EXPECT_EQ(shown(editBuffer(4).ProgramName()), shown(editBuffer(0).ProgramName())) << "zone 5's buffer";
    EXPECT_FALSE(editBuffer(4).UnsavedEdits) << "zone 5's buffer";
    EXPECT_TRUE(asked.empty()) << asked.front();

    ASSERT_NO_FATAL_FAILURE(toMode(0));
    EXPECT_EQ(D::CUR_Prg[4], program);
    EXPECT_EQ(shown(editBuffer(4).ProgramName()), channelsName);
    EXPECT_TRUE(editBuffer(4).UnsavedEdits);
    EXPECT_EQ(editBuffer(4).CMN_E[std::size_t(kOutGain)], channelGain) << "channel 5's own edit";
}

// Off line: channel 2's program edited in program mode; MULTI, where zone 2 plays that very program
// and goes on with the edit. Zone 1 duplicated, then removed: zone 2 moves up into place 1 with its
// buffer, the edit with it. Back in program mode channel 2 has its edit (it was taken for one given
// up in multi mode, as place 2's buffer then held another program unedited, and the stored program
// replaced it).
TEST_F(ProgramModesEditThroughZoneWork, AnEditCarriedIntoAZoneThatMovesUpIsTheChannelsBackInProgramMode)
{
    start(false, true);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NO_FATAL_FAILURE(selectChannel(1));
    const Int program = D::CUR_Prg[1];
    ASSERT_NO_FATAL_FAILURE(zonePlays(1, program));
    const std::string channelsName = shown(editBuffer(1).ProgramName());
    ASSERT_NO_FATAL_FAILURE(openProgramCommon());
    const Int channelGain = turnOutGain(2);
    ASSERT_TRUE(editBuffer(1).UnsavedEdits);
    ASSERT_NE(channelGain, outGainOf(D::MtnOBJ->Program[std::size_t(program)].DATA));

    ASSERT_NO_FATAL_FAILURE(toMode(1));
    ASSERT_EQ(D::CUR_Prg[1], program);
    ASSERT_TRUE(editBuffer(1).UnsavedEdits) << "zone 2 goes on with channel 2's edit";
    recordQuestions();
    ASSERT_NO_FATAL_FAILURE(selectZone(0));
    ASSERT_NO_FATAL_FAILURE(zoneEdit("Duplicate Zone 1"));
    ASSERT_NO_FATAL_FAILURE(selectZone(0));
    ASSERT_NO_FATAL_FAILURE(zoneEdit("Remove Zone 1"));
    ASSERT_EQ(Program_Banks_Module::MtnSET->read_ZONE_COUNT(), 4);
    EXPECT_EQ(shown(editBuffer(0).ProgramName()), channelsName) << "zone 2, now zone 1";
    EXPECT_TRUE(editBuffer(0).UnsavedEdits);
    EXPECT_TRUE(asked.empty()) << asked.front();

    ASSERT_NO_FATAL_FAILURE(toMode(0));
    EXPECT_EQ(D::CUR_Prg[1], program);
    EXPECT_EQ(shown(editBuffer(1).ProgramName()), channelsName);
    EXPECT_TRUE(editBuffer(1).UnsavedEdits);
    EXPECT_EQ(editBuffer(1).CMN_E[std::size_t(kOutGain)], channelGain) << "channel 2's own edit";
}

// Off line: MULTI, zone 1 duplicated (zone 5, the last), its program's Out Gain turned in Program
// Common, then zone 5 removed: its edit goes with it, as the removed zone's edit does where zones
// move up. (Left marked in place 5, which no zone plays, it was taken for a zone's edit, and
// leaving multi mode dropped it without a word: no zone kept it for the return.)
TEST_F(ProgramModesEditThroughZoneWork, TheLastZoneRemovedTakesItsEditWithIt)
{
    start(false, true);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NO_FATAL_FAILURE(toMode(1));
    recordQuestions();
    ASSERT_NO_FATAL_FAILURE(zoneEdit("Duplicate Zone 1"));
    ASSERT_EQ(Program_Banks_Module::MtnSET->read_ZONE_COUNT(), 5);
    ASSERT_NO_FATAL_FAILURE(selectZone(4));
    ASSERT_NO_FATAL_FAILURE(openProgramCommon());
    turnOutGain(2);
    ASSERT_TRUE(editBuffer(4).UnsavedEdits);

    ASSERT_NO_FATAL_FAILURE(zoneEdit("Remove Zone 5"));
    ASSERT_EQ(Program_Banks_Module::MtnSET->read_ZONE_COUNT(), 4);
    EXPECT_FALSE(editBuffer(4).UnsavedEdits) << "place 5, which no zone plays, holds the removed zone's edit";
    EXPECT_EQ(D::CUR_CHANNEL, 3);
    EXPECT_TRUE(asked.empty()) << asked.front();
}

// Channel 1 on the user program 4096, its Out Gain turned on line (the instrument's channel 1
// plays the edit), then the instrument goes; MULTI (zone 1 plays Warm Pad, brought from the store
// into channel 1's buffer) and PROGRAM while it is away: channel 1 takes its edit back and plays
// it, and is not taken as playing another program (the zone's program in the buffer meanwhile was
// once taken for a read of the channel's own); at the return the instrument's channel 1 holds it.
TEST_F(ProgramsAcrossModes, AnEditTakenBackFromUnderAZoneWhileAwayIsWhatTheChannelPlays)
{
    const Int userLead = 4096;
    start(true, true);
    ASSERT_FALSE(HasFatalFailure());
    auto& sim = editor.sim();
    ASSERT_TRUE(clickRowOf(*bank().PRGGrid, userLead));
    ASSERT_TRUE(testsupport::settle());
    ASSERT_NO_FATAL_FAILURE(openProgramCommon());
    const Int gain = turnOutGain(3);
    ASSERT_TRUE(editBuffer(0).UnsavedEdits);
    ASSERT_EQ(outGainOf(sim.editPrograms[0]), gain);
    ASSERT_TRUE(editor.goOffLine());
    clickButton(*bank().ButMLT);
    ASSERT_TRUE(testsupport::settle());
    ASSERT_EQ(W::Mtn_Mode, 1);
    ASSERT_EQ(shown(editBuffer(0).ProgramName()), shown(storedName(10)));
    clickButton(*bank().ButPRG);
    ASSERT_TRUE(testsupport::settle());
    ASSERT_EQ(W::Mtn_Mode, 0);
    EXPECT_TRUE(editBuffer(0).UnsavedEdits);
    EXPECT_FALSE(InstrumentPresence::playsAnother(0)) << "away";
    sim.setSilent(false);
    MIDI_Module::POLL();
    ASSERT_TRUE(testsupport::pumpUntil([] { return !InstrumentPresence::offLine(); }));
    ASSERT_TRUE(testsupport::settle());
    EXPECT_FALSE(InstrumentPresence::playsAnother(0));
    EXPECT_TRUE(editBuffer(0).UnsavedEdits);
    EXPECT_EQ(editBuffer(0).CMN_E[std::size_t(kOutGain)], gain);
    EXPECT_EQ(outGainOf(sim.editPrograms[0]), gain) << "the instrument's channel 1";
}

// The store's copy of the program zone 1 plays names more layers than a program holds (as a
// damaged file gave it), while the instrument holds a sound program of its own under that ID.
// MULTI: the copy is said once and zone 1's buffer takes what the instrument's zone plays, read
// from it (it once went on holding channel 1's program while the zone played the instrument's).
// PROGRAM: channel 1 has its own program back.
TEST_F(ProgramsAcrossModes, AZoneOnADamagedStoredCopyTakesWhatTheInstrumentsZonePlays)
{
    constexpr Int kMany = 310;
    start(true, true);
    ASSERT_FALSE(HasFatalFailure());
    auto& sim = editor.sim();
    const ObjProgramClass many = testsupport::programNamingTooManyLayers("Many");
    D::MtnOBJ->Program[std::size_t(kMany)].CopyFrom(many.DATA);
    ASSERT_TRUE(D::MtnOBJ->Program[std::size_t(kMany)].OK());
    ObjProgramClass theirs;
    theirs.CopyFrom(D::MtnOBJ->Program[std::size_t(11)].DATA);
    theirs.ReName(platform::ByteBuffer::fromString("Theirs Whole"));
    sim.objects[{2, int(kMany)}] = theirs.DATA;
    ASSERT_NO_FATAL_FAILURE(zonePlays(0, kMany));
    const Int program = D::CUR_Prg[0];
    const std::string channelsName = shown(editBuffer(0).ProgramName());
    ASSERT_NE(channelsName, "Theirs Whole");
    testsupport::shownMessages().clear();

    ASSERT_NO_FATAL_FAILURE(toMode(1));
    EXPECT_EQ(D::CUR_Prg[0], kMany);
    EXPECT_TRUE(testsupport::pumpUntil([] { return shown(editBuffer(0).ProgramName()) == "Theirs Whole"; }))
        << "zone 1's buffer holds \"" << shown(editBuffer(0).ProgramName()) << "\"";
    ASSERT_TRUE(testsupport::settle());
    EXPECT_FALSE(editBuffer(0).UnsavedEdits);
    EXPECT_EQ(editBuffer(0).ProgramLayerNo, theirs.FUN_Layer_Count());
    EXPECT_NO_THROW(editBuffer(0).Render_Obj());
    EXPECT_EQ(shown(nameOf(sim.editPrograms[0])), "Theirs Whole") << "the instrument's zone 1";
    EXPECT_EQ(D::MtnOBJ->Program[std::size_t(kMany)].DATA, many.DATA) << "the store's copy as it came";
    const auto& said = testsupport::shownMessages();
    EXPECT_EQ(std::count_if(said.begin(), said.end(),
                            [](const std::string& m) { return m.find("\"Many\" was not put into") != std::string::npos; }),
              1);

    ASSERT_NO_FATAL_FAILURE(toMode(0));
    EXPECT_EQ(D::CUR_Prg[0], program);
    EXPECT_EQ(shown(editBuffer(0).ProgramName()), channelsName);
}
