// Journeys through the faults the random musician found, each written out by hand with the
// checks that say what went wrong (the musician's own runs: test_journey_random_musician_fresh,
// the paths it found: test_journey_random_musician_found).
#include "app/App.h"
#include "controls/QvrVirPRGCont.h"
#include "controls/RenameContainer.h"
#include "app/TMAIN.h"
#include "app/mainwin/BankCont.h"
#include "controls/ButtonFrame.h"
#include "app/mainwin/ChannelCon.h"
#include "app/mainwin/ZoneArrayCont.h"
#include "controls/ZoneSummaryClass.h"
#include "controls/ChanButClass.h"
#include "controls/Button_Class.h"
#include "controls/ButtonInOutClass.h"
#include "controls/ControlEvents.h"
#include "controls/LCDClass.h"
#include "controls/QvrBut.h"
#include "controls/QvrGridControl.h"
#include "controls/QvrPrgGridControl.h"
#include "controls/ButtonChanClass.h"
#include "editors/algorithm/AlgWin.h"
#include "editors/arp/ArpEdit.h"
#include "editors/global/MasterVorlan.h"
#include "editors/info/VinfoP.h"
#include "editors/keymap/KeyMSel.h"
#include "controls/SamplesGrid.h"
#include "editors/layer/LAYR.h"
#include "editors/layer/host/LayerContainer.h"
#include "editors/midi/M_BAR_PN.h"
#include "editors/program/PrgCOMM.h"
#include "model/Alg_Fun_Module.h"
#include "model/AlgControl.h"
#include "model/ArpBlock.h"
#include "model/Arp_Module.h"
#include "model/PadBlock.h"
#include "editors/mixer/MixerMtnClass.h"
#include "editors/mixer/MixerP.h"
#include "editors/select/ProgSelect.h"
#include "editors/setup/SetupWin.h"
#include "editors/setup/SetupZoneCon.h"
#include "editors/write/WritePRG.h"
#include "librarian/Prg_LIB.h"
#include "midi/DumpReq_Module.h"
#include "midi/Mix_Module.h"
#include "midi/Pad_NRPN.h"
#include "midi/PendingWrite.h"
#include "midi/SpoolClass.h"
#include "editors/setup/New_SetupModule.h"
#include "midi/Write_Module.h"
#include "platform/Notice.h"
#include "model/Declaration_Module.h"
#include "model/Lib_Prg_Module.h"
#include "model/MtnClass.h"
#include "model/MtnProgClass.h"
#include "model/MultiClass.h"
#include "model/ObjMultiClass.h"
#include "model/ObjProgramClass.h"
#include "model/ObjectNameTexts.h"
#include "model/Global_Module.h"
#include "midi/InstrumentPresence.h"
#include "midi/MIDI_Module.h"
#include "support/JourneyHelpers.h"
#include "model/VPTClass.h"
#include "model/Program_Banks_Module.h"
#include "model/Win_Manage_Module.h"
#include "support/FallsSilentAtAWholeSend.h"
#include "support/SimMaster.h"
#include "support/SimulatedInstrument.h"
#include "support/ChooserClicks.h"
#include "support/LoaderRig.h"
#include "support/EditorOnSimulator.h"
#include "support/GridClicks.h"
#include "support/LayerEdits.h"
#include "support/LoaderRig.h"
#include "support/MenuClicks.h"
#include "support/MultiEditMenu.h"
#include "support/MusicianStage.h"
#include "support/WhileOpen.h"
#include "support/WindowTruth.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QMenu>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

namespace D = Declaration_Module;
using Int = int64_t;

namespace {

class RandomMusicianJourney : public testsupport::MusicianStage {
protected:
    // On the instrument (a varied stage), the multi window open on zone 1 and settled.
    void startInTheMultiWindowOnZoneOne();
    // On the instrument (a varied stage), MULTI pressed, and what it sends gone.
    void startInMultiMode();
};

// ---- A fault the musician found, mended ----------------------------------------------------------

// MULTI, then the main window's EDIT on zone 1: the multi window open and settled.
void openTheMultiWindowOnZoneOne()
{
    BankCont& bank = *TMAIN::instance().BankCnt;
    ctl::click(*bank.ButMLT, 10, 10);
    ASSERT_TRUE(testsupport::settle());
    D::CUR_CHANNEL = 0;
    ctl::click(*bank.ButEDIT, 10, 10);
    ASSERT_TRUE(testsupport::pumpUntil([] { return SetupWin::isOpen(); }));
    ASSERT_TRUE(testsupport::settle());
}

// The pointer onto the multi window's zone display, and its Up key: the current zone stepped onto
// the next program.
void zoneDisplayUp(SetupWin& setup)
{
    QWidget& display = *setup.ZonePanel->LCD;
    const QPointF p(display.width() / 2, display.height() / 2);
    QEnterEvent enter(p, p, display.mapToGlobal(p));
    QApplication::sendEvent(&display, &enter);
    ctl::key(setup, Qt::Key_Up);
    ASSERT_TRUE(testsupport::settle());
}

// The multi write dialog's Write of the edit multi as "Night Multi" under id, carried to the
// instrument's answer and on until the answers a test holds are released.
void multiWrittenTillReleased(Int id, const bool& released)
{
    PendingWrite::saveMultiAs(id, "Night Multi");
    ASSERT_TRUE(testsupport::pumpUntil([] { return !PendingWrite::waiting(); }));
    ASSERT_TRUE(testsupport::pumpUntil([&] { return released; }));
}

// Whether the receive window that reads back has run its closing timer (or is gone); closing
// remembers that the timer was armed once.
bool readBackWindowClosed(bool& closing)
{
    M_BAR_PN* w = M_BAR_PN::existing();
    const bool armed = w && w->TimerClose && w->TimerClose->mode() == platform::Timer::Mode::Single;
    closing = closing || armed;
    return (closing && !armed) || !w || !w->isVisible();
}

void RandomMusicianJourney::startInTheMultiWindowOnZoneOne()
{
    start(true, /*varied=*/true);
    if (HasFatalFailure())
        return;
    openTheMultiWindowOnZoneOne();
}

void RandomMusicianJourney::startInMultiMode()
{
    start(true, /*varied=*/true);
    ASSERT_FALSE(HasFatalFailure());
    ctl::click(*TMAIN::instance().BankCnt->ButMLT, 10, 10);
    ASSERT_TRUE(testsupport::settle());
    ASSERT_TRUE(testsupport::pumpUntil([] { return !SpoolClass::Active(); }));
    ASSERT_EQ(Win_Manage_Module::Mtn_Mode, 1);
    ASSERT_EQ(testsupport::masterState(editor.sim()).mode, 2);
}

// The write dialog's Write of channel's program under id as name, carried to the instrument's
// answer and settled.
void writtenOver(Int channel, Int id, const char* name)
{
    PendingWrite::saveProgramAs(channel, id, name);
    ASSERT_TRUE(testsupport::pumpUntil([] { return !PendingWrite::waiting(); }));
    ASSERT_TRUE(testsupport::settle());
}

// The multi window's Edit > Duplicate Zone 1: zone 2 made and current.
void duplicateZoneOne()
{
    {
        testsupport::ChoosePopupItem duplicate("Duplicate Zone 1");
        ctl::click(*SetupWin::existing()->ButtM(1), 10, 10); // Edit
        ASSERT_TRUE(duplicate.ran());
    }
    ASSERT_TRUE(testsupport::settle());
    ASSERT_EQ(D::CUR_CHANNEL, 1);
}

using testsupport::pickFromTheChooser;

// The layer window opened from the Mode menu on layer 1 and its Pan 1 turned up: the value Pan 1
// took, 0 when the window did not open or the knob took nothing.
int64_t panOneTurnedUpInTheLayerWindow()
{
    D::CUR_LAYER = 0;
    if (!testsupport::chooseFromMenu(*App::instance().menuBar(), "ModePROGRAMEDIT", "PROGRAMEDITLayer") ||
        !testsupport::settle())
        return 0;
    return testsupport::turnPanOneUp();
}

// The channel bar: channel (0-15) chosen, then the bar put away with a press on its edge.
void chooseChannelFromTheBar(int channel)
{
    BankCont& bank = *TMAIN::instance().BankCnt;
    ctl::click(*bank.ButCHN, 10, 10);
    ASSERT_TRUE(bank.SETCHANNEL->isVisible());
    ctl::click(*bank.SETCHANNEL->ChanBut(channel), 10, 10);
    const QRect r = bank.SETCHANNEL->BarCan4()->geometry();
    ctl::press(*bank.SETCHANNEL, r.left(), r.top() + 5);
    ASSERT_TRUE(testsupport::settle());
    ASSERT_EQ(D::CUR_CHANNEL, channel);
}

// The main list's row of id clicked while channel 1 is current, settled: channel 1 plays id.
void channelOneGiven(Int id)
{
    ASSERT_TRUE(testsupport::clickRowOf(*TMAIN::instance().BankCnt->PRGGrid, id));
    ASSERT_TRUE(testsupport::settle());
    ASSERT_EQ(D::CUR_Prg[0], id);
}

// The main window's MULTI (multi) or PROGRAM, settled: the editor is in that mode.
void modeFromTheMainWindow(bool multi)
{
    BankCont& bank = *TMAIN::instance().BankCnt;
    ctl::click(multi ? *bank.ButMLT : *bank.ButPRG, 10, 10);
    ASSERT_TRUE(testsupport::settle());
    ASSERT_EQ(Win_Manage_Module::Mtn_Mode, multi ? 1 : 0);
}

class ZoneProgramChosenAgain : public testsupport::MusicianStageWithParam<bool> {};

// In multi mode, the program the zone already plays chosen again from the zone display's program
// chooser: it plays already, so nothing is asked and the edit of its channel stays, off line and
// on the instrument.
TEST_P(ZoneProgramChosenAgain, KeepsTheEditOfTheZonesChannel)
{
    start(GetParam());
    ASSERT_FALSE(HasFatalFailure());
    openTheMultiWindowOnZoneOne();
    ASSERT_FALSE(HasFatalFailure());
    const int64_t program = Program_Banks_Module::MtnSET().read_ZONE_Common_Program(0);
    const int64_t panned = panOneTurnedUpInTheLayerWindow();
    ASSERT_NE(panned, 0);
    MtnProgClass& edit = Program_Banks_Module::MtnEDIT[0]();
    ASSERT_TRUE(edit.UnsavedEdits);
    const std::string name = edit.ProgramName();
    testsupport::shownMessages().clear();

    SetupWin& setup = *SetupWin::existing();
    ctl::click(*setup.ZonePanel->LCD, 20, 22);
    pickFromTheChooser(program);
    ASSERT_FALSE(HasFatalFailure());

    EXPECT_TRUE(testsupport::shownMessages().empty()) << testsupport::shownMessages().front();
    EXPECT_EQ(Program_Banks_Module::MtnSET().read_ZONE_Common_Program(0), program);
    EXPECT_EQ(edit.ProgramName(), name);
    EXPECT_TRUE(edit.UnsavedEdits);
    EXPECT_EQ(edit.LAY_X[0].lprm(79), panned);
    ASSERT_TRUE(LAYR::isOpen());
    EXPECT_EQ(New_ProgramModule::QVRLAY(79)->mValue, panned);
}

INSTANTIATE_TEST_SUITE_P(OffLineAndOnTheInstrument, ZoneProgramChosenAgain,
                         ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& p) { return p.param ? "OnTheInstrument" : "OffLine"; });

// ---- A zone's edit given up at the channel mixer's paste of its own program ---------------------

// On the instrument in multi mode, zone 1's buffer edited (Pan 1 in the layer window, which reaches
// the instrument's zone), then the channel mixer's Copy Channel 1 and Paste to Channel 1, the
// question over the edit answered Discard: the zone goes on playing its program, but as the store
// holds it, the edit given up, in the buffer and on the instrument, as a paste in program mode puts
// the channel on its program again. Away: the instrument unplugged before the paste and plugged in
// again after it. Cut short: at the return the instrument falls silent as the zone goes whole; the
// zone goes whole at the next return.
enum class PasteRoad { OnLine, Away, AwayCutShortAtTheReturn };
class AZoneEditDiscardedAtAPasteOfItsOwnProgram : public testsupport::MusicianStageWithParam<PasteRoad> {};

TEST_P(AZoneEditDiscardedAtAPasteOfItsOwnProgram, LeavesTheZoneOnItsProgramAsStored)
{
    const bool away = GetParam() != PasteRoad::OnLine;
    start(true);
    ASSERT_FALSE(HasFatalFailure());
    openTheMultiWindowOnZoneOne();
    ASSERT_FALSE(HasFatalFailure());
    const Int program = Program_Banks_Module::MtnSET().read_ZONE_Common_Program(0);
    ASSERT_TRUE(D::MtnOBJ->Program[std::size_t(program)].OK());
    MtnProgClass stored;
    stored.CopyFrom_Obj(D::MtnOBJ->Program[std::size_t(program)]);
    const Int storedPan = stored.LAY_X[0].lprm(79);
    const Int panned = panOneTurnedUpInTheLayerWindow();
    ASSERT_NE(panned, storedPan);
    ASSERT_TRUE(testsupport::settle());
    auto& sim = editor.sim();
    ASSERT_EQ(panOf(sim.editPrograms[0]), panned);
    LAYR::instance().close();
    ASSERT_TRUE(testsupport::settle());
    if (away) {
        testsupport::unplugTheInstrument(sim);
        ASSERT_TRUE(testsupport::settle());
    }

    ASSERT_TRUE(testsupport::chooseFromMenu(*App::instance().menuBar(), "ModePROGRAMEDIT", "SETUPEDITMixer"));
    ASSERT_TRUE(testsupport::settle());
    MixerMtnClass& mix = MixerP::instance().Mix();
    ASSERT_TRUE(testsupport::chooseFromPopup([&] { ctl::click(*mix.ToolB(4), 10, 7); }, "Copy Channel 1 "));
    std::vector<std::string> asked;
    testsupport::setQuestionAnswerer([&](const std::string& text, const std::vector<std::string>& buttons) -> std::optional<int> {
        asked.push_back(text);
        for (std::size_t i = 0; i < buttons.size(); ++i)
            if (buttons[i] == "Discard")
                return int(i);
        return std::nullopt;
    });
    ASSERT_TRUE(testsupport::chooseFromPopup([&] { ctl::click(*mix.ToolB(5), 10, 7); }, "Paste to Channel 1"));
    ASSERT_TRUE(testsupport::settle());
    testsupport::setQuestionAnswerer({});
    ASSERT_EQ(asked.size(), 1u);
    if (GetParam() == PasteRoad::AwayCutShortAtTheReturn) {
        auto* silent = new testsupport::FallsSilentAtAWholeSend;
        sim.addHandlerFirst(std::unique_ptr<testsupport::SimHandler>(silent));
        silent->armed = true;
        sim.setSilent(false);
        MIDI_Module::POLL();
        ASSERT_TRUE(testsupport::pumpUntil([&] { return !silent->armed; })) << "nothing was sent whole";
        ASSERT_TRUE(testsupport::pumpUntil([] { return InstrumentPresence::offLine() && !SpoolClass::Active(); }, 20000));
        ASSERT_TRUE(testsupport::settle());
        ASSERT_NE(panOf(sim.editPrograms[0]), storedPan);
    }
    if (away)
        ASSERT_TRUE(testsupport::plugTheInstrumentInAgain(sim));
    ASSERT_TRUE(testsupport::pumpUntil([] { return !SpoolClass::Active(); }));
    ASSERT_TRUE(testsupport::settle());

    const MtnProgClass& zoneOne = Program_Banks_Module::MtnEDIT[0]();
    EXPECT_FALSE(zoneOne.UnsavedEdits);
    EXPECT_EQ(zoneOne.LAY_X[0].lprm(79), storedPan) << "the buffer kept the edit given up";
    EXPECT_EQ(panOf(sim.editPrograms[0]), storedPan) << "the instrument's zone 1 kept the edit given up";
    EXPECT_EQ(Program_Banks_Module::MtnSET().read_ZONE_Common_Program(0), program);
}

INSTANTIATE_TEST_SUITE_P(OnLineAndAway, AZoneEditDiscardedAtAPasteOfItsOwnProgram,
                         ::testing::Values(PasteRoad::OnLine, PasteRoad::Away, PasteRoad::AwayCutShortAtTheReturn),
                         [](const ::testing::TestParamInfo<PasteRoad>& p) {
                             switch (p.param) {
                             case PasteRoad::OnLine: return "OnLine";
                             case PasteRoad::Away: return "Away";
                             default: return "AwayCutShortAtTheReturn";
                             }
                         });

// ---- Edits kept through a mode change, on the instrument ----------------------------------------

class AnEditKeptThroughAModeChange : public RandomMusicianJourney {
protected:
    Int instrumentPan(int channel) { return panOf(editor.sim().editPrograms[channel]); }

    // In program mode channel 1 edited in the layer window (Pan 1 dragged up), then multi mode,
    // where zone 1 plays another program (the edit waits for program mode, which the instrument's
    // channel 1 keeps meanwhile), and back to program mode: the buffer has the edit again, and so
    // has the instrument's channel 1. (A zone's edit made in multi mode stays with the zone.)
    void editInMultiModeAndGoBack()
    {
        start(true);
        ASSERT_FALSE(HasFatalFailure());
        // Leaving multi mode with its changes: discarded.
        testsupport::setQuestionAnswerer([this](const std::string& text, const std::vector<std::string>& buttons) {
            asked.push_back(text);
            std::optional<int> choice;
            for (std::size_t i = 0; i < buttons.size(); ++i)
                if (buttons[i] == (buttons.size() == 3 ? answer : std::string("Discard")))
                    choice = int(i);
            return choice;
        });
        BankCont& bank = *TMAIN::instance().BankCnt;
        // Program mode's channel 1 plays Init FM, zone 1 of the multi another program.
        ASSERT_NO_FATAL_FAILURE(channelOneGiven(2));
        panned = panOneTurnedUpInTheLayerWindow();
        ASSERT_NE(panned, 0);
        ASSERT_TRUE(testsupport::settle());
        MtnProgClass& edit = Program_Banks_Module::MtnEDIT[0]();
        ASSERT_TRUE(edit.UnsavedEdits);
        ASSERT_EQ(instrumentPan(0), panned); // the edit reached the instrument
        name = edit.ProgramName();
        program = D::CUR_Prg[0];
        openTheMultiWindowOnZoneOne();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_NE(D::CUR_Prg[0], 2);
        ASSERT_FALSE(edit.UnsavedEdits) << "zone 1's buffer holds channel 1's edit";

        ASSERT_NO_FATAL_FAILURE(modeFromTheMainWindow(/*multi=*/false));
        EXPECT_TRUE(edit.UnsavedEdits);
        EXPECT_EQ(edit.LAY_X[0].lprm(79), panned);
        // The instrument's channel 1 holds the edit again, under the edited program's name.
        EXPECT_EQ(instrumentPan(0), panned);
        ObjProgramClass heard;
        heard.CopyFrom(editor.sim().editPrograms[0]);
        EXPECT_EQ(heard.Name(), name);
        asked.clear();
        testsupport::shownMessages().clear();
    }
    // The buffer of channel 1 still holds its edit, and so does the instrument's copy.
    void expectTheEditKept()
    {
        const MtnProgClass& edit = Program_Banks_Module::MtnEDIT[0]();
        EXPECT_TRUE(edit.UnsavedEdits);
        EXPECT_EQ(edit.ProgramName(), name);
        EXPECT_EQ(edit.LAY_X[0].lprm(79), panned);
        EXPECT_EQ(D::CUR_Prg[0], program);
        EXPECT_EQ(instrumentPan(0), panned);
    }

    std::string answer = "Cancel";
    std::vector<std::string> asked;
    Int panned = 0, program = 0;
    std::string name;
};

// Another program for channel 1, the question answered Write and the write dialog cancelled: the
// write dialog's request of the channel's program brings the instrument's copy, which holds the
// edit, and the buffer keeps it.
TEST_F(AnEditKeptThroughAModeChange, StaysWhenTheWriteDialogAsksTheInstrumentForIt)
{
    editInMultiModeAndGoBack();
    ASSERT_FALSE(HasFatalFailure());
    answer = "Write";
    bool cancelled = false;
    testsupport::whenShown<WritePRG>([](WritePRG& d) { ctl::click(*d.CancelB, 10, 10); }, cancelled);
    ASSERT_TRUE(testsupport::clickRowOf(*TMAIN::instance().BankCnt->PRGGrid, 3));
    ASSERT_TRUE(testsupport::pumpUntil([&] { return cancelled; }));
    ASSERT_TRUE(testsupport::settle());
    ASSERT_EQ(asked.size(), 1u);
    expectTheEditKept();
}

// Channel 3 current, the channel mixer opened (it brings every channel's program from the
// instrument) and another program chosen from mixer strip 1's chooser, the question answered
// Cancel: nothing changes.
TEST_F(AnEditKeptThroughAModeChange, StaysWhenTheMixerBringsTheChannelsAndAPickIsCancelled)
{
    editInMultiModeAndGoBack();
    ASSERT_FALSE(HasFatalFailure());
    chooseChannelFromTheBar(2);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(testsupport::chooseFromMenu(*App::instance().menuBar(), "ModePROGRAMEDIT", "SETUPEDITMixer"));
    ASSERT_TRUE(testsupport::settle());
    ASSERT_TRUE(MixerP::exists() && MixerP::instance().isVisible());
    expectTheEditKept();

    ChanButClass& plate = *MixerP::instance().Mix().ChanBut(0);
    ctl::click(plate, 10, plate.height() / 2);
    pickFromTheChooser(3);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(asked.size(), 1u);
    expectTheEditKept();
}

// ---- A zone stepped onto an empty ID ------------------------------------------------------------

class ZoneSteppedOntoAnEmptyID : public RandomMusicianJourney {};

// Off line in multi mode, zone 1 plays Init Organ; the zone display's Up key steps the zone onto ID
// 4, which names no stored program: the zone's buffer keeps Init Organ, and the channel is still
// said to hold it (its current program, the channel mixer's header), so every window shows the
// one program the buffer holds.
TEST_F(ZoneSteppedOntoAnEmptyID, LeavesTheZonesChannelOnTheProgramItsBufferHolds)
{
    start(false);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_FALSE(D::MtnOBJ->Program[4].OK());
    openTheMultiWindowOnZoneOne();
    ASSERT_FALSE(HasFatalFailure());
    SetupWin& setup = *SetupWin::existing();
    ctl::click(*setup.ZonePanel->LCD, 20, 22);
    pickFromTheChooser(3);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(D::CUR_Prg[0], 3);
    ASSERT_TRUE(testsupport::chooseFromMenu(*App::instance().menuBar(), "ModePROGRAMEDIT", "SETUPEDITMixer"));
    ASSERT_TRUE(testsupport::settle());
    ASSERT_TRUE(MixerP::exists() && MixerP::instance().isVisible());

    ASSERT_NO_FATAL_FAILURE(zoneDisplayUp(setup));

    EXPECT_EQ(Program_Banks_Module::MtnSET().read_ZONE_Common_Program(0), 4);
    EXPECT_EQ(Program_Banks_Module::MtnEDIT[0]->ProgramName(), D::MtnOBJ->Program[3].Name());
    EXPECT_EQ(D::CUR_Prg[0], 3);
    EXPECT_EQ(testsupport::windowTruth(0).problems(), std::vector<std::string>{});
}

// ---- Two zones on one MIDI channel ----------------------------------------------------------------

class TwoZonesOnOneChannel : public RandomMusicianJourney {};

// On the instrument in multi mode, zone 1 edited (Pan 1 in the layer window), then duplicated: the
// new zone 2 plays on zone 1's MIDI channel too. Init Organ chosen for zone 2 on the zone display
// goes into zone 2's own edit buffer, there and on the instrument; zone 1's buffer and the
// instrument's copy of it keep the edit, also when the channel mixer and zone 1's row bring every
// zone's program from the instrument again. Every window shows each zone's one state.
TEST_F(TwoZonesOnOneChannel, EachZoneKeepsItsOwnEditBuffer)
{
    start(true);
    ASSERT_FALSE(HasFatalFailure());
    BankCont& bank = *TMAIN::instance().BankCnt;
    openTheMultiWindowOnZoneOne();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(Win_Manage_Module::Mtn_Mode, 1);
    MultiClass& multi = Program_Banks_Module::MtnSET();
    const Int zoneOneProgram = multi.read_ZONE_Common_Program(0);
    const Int channel = multi.r_MULTI_PAR_VALUE(43, 0, 3);
    ASSERT_NE(zoneOneProgram, 3);
    const Int panned = panOneTurnedUpInTheLayerWindow();
    ASSERT_NE(panned, 0);
    ASSERT_TRUE(testsupport::settle());
    MtnProgClass& zoneOne = Program_Banks_Module::MtnEDIT[0]();
    ASSERT_TRUE(zoneOne.UnsavedEdits);
    const std::string name = zoneOne.ProgramName();
    ASSERT_EQ(panOf(editor.sim().editPrograms[0]), panned);
    LAYR::instance().close();
    ASSERT_TRUE(testsupport::settle());

    SetupWin& setup = *SetupWin::existing();
    duplicateZoneOne();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(multi.read_ZONE_COUNT(), 2);
    ASSERT_EQ(multi.r_MULTI_PAR_VALUE(43, 1, 3), channel) << "the copy plays on zone 1's channel";
    testsupport::setQuestionAnswerer([](const std::string&, const std::vector<std::string>& buttons) -> std::optional<int> {
        for (std::size_t i = 0; i < buttons.size(); ++i)
            if (buttons[i] == "Cancel")
                return int(i);
        return std::nullopt;
    });
    ctl::click(*setup.ZonePanel->LCD, 20, 22);
    pickFromTheChooser(3);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(multi.read_ZONE_Common_Program(1), 3);

    // The channel mixer brings every zone's program from the instrument; then zone 1 again from
    // its row in the main window.
    ASSERT_TRUE(testsupport::chooseFromMenu(*App::instance().menuBar(), "ModePROGRAMEDIT", "SETUPEDITMixer"));
    ASSERT_TRUE(MixerP::exists());
    ASSERT_TRUE(testsupport::pumpUntil([] { return Mix_Module::progress().received == 16; }))
        << "received " << Mix_Module::progress().received << ", running " << Mix_Module::progress().running << ": "
        << Mix_Module::progress().problem;
    ASSERT_TRUE(testsupport::settle());
    MixerP::instance().close();
    ASSERT_TRUE(testsupport::settle());
    ZoneSummaryClass& row = *bank.ZoneArr->ZoneSum(0);
    ctl::click(row, 40, row.height() / 2);
    ASSERT_TRUE(testsupport::settle());
    ASSERT_EQ(D::CUR_CHANNEL, 0);

    EXPECT_TRUE(zoneOne.UnsavedEdits);
    EXPECT_EQ(zoneOne.ProgramName(), name);
    EXPECT_EQ(zoneOne.LAY_X[0].lprm(79), panned);
    EXPECT_EQ(D::CUR_Prg[0], zoneOneProgram);
    EXPECT_EQ(Program_Banks_Module::MtnEDIT[1]->ProgramName(), D::MtnOBJ->Program[3].Name());
    EXPECT_EQ(D::CUR_Prg[1], 3);
    for (const Int zone : {Int(0), Int(1)})
        EXPECT_EQ(testsupport::windowTruth(zone).problems(), std::vector<std::string>{}) << "zone " << zone + 1;
    // The instrument's copies: zone 1's edited program, zone 2's Init Organ.
    EXPECT_EQ(nameOf(editor.sim().editPrograms[0]), name);
    EXPECT_EQ(panOf(editor.sim().editPrograms[0]), panned);
    EXPECT_EQ(nameOf(editor.sim().editPrograms[1]), D::MtnOBJ->Program[3].Name());
}

// Channel 2 plays Init Organ in program mode; in multi mode (one zone, playing Init Program)
// zone 1 duplicated: the copy, zone 2, plays Init Program in its own place, so its buffer, its
// current program and the instrument's program there are Init Program, and every window says so.
TEST_F(TwoZonesOnOneChannel, TheCopyPlaysItsZonesProgramInItsOwnPlace)
{
    start(true);
    ASSERT_FALSE(HasFatalFailure());
    chooseChannelFromTheBar(1);
    ASSERT_FALSE(HasFatalFailure());
    BankCont& bank = *TMAIN::instance().BankCnt;
    ASSERT_TRUE(testsupport::clickRowOf(*bank.PRGGrid, 3));
    ASSERT_TRUE(testsupport::settle());
    ASSERT_EQ(nameOf(editor.sim().editPrograms[1]), D::MtnOBJ->Program[3].Name());

    openTheMultiWindowOnZoneOne();
    ASSERT_FALSE(HasFatalFailure());
    MultiClass& multi = Program_Banks_Module::MtnSET();
    ASSERT_EQ(multi.read_ZONE_COUNT(), 1);
    const Int program = multi.read_ZONE_Common_Program(0);
    ASSERT_NE(program, 3);
    ASSERT_TRUE(D::MtnOBJ->Program[std::size_t(program)].OK());
    ASSERT_EQ(Program_Banks_Module::MtnEDIT[1]->ProgramName(), D::MtnOBJ->Program[3].Name());
    ASSERT_NO_FATAL_FAILURE(duplicateZoneOne());
    ASSERT_EQ(multi.read_ZONE_Common_Program(1), program);

    const std::string name = D::MtnOBJ->Program[std::size_t(program)].Name();
    EXPECT_EQ(Program_Banks_Module::MtnEDIT[1]->ProgramName(), name);
    EXPECT_EQ(D::CUR_Prg[1], program);
    EXPECT_EQ(nameOf(editor.sim().editPrograms[1]), name);
    EXPECT_EQ(testsupport::windowTruth(1).problems(), std::vector<std::string>{});
}

// ---- A key map picked in multi mode ----------------------------------------------------------------

class KeyMapPickInMultiMode : public testsupport::MusicianStageWithParam<bool> {};

// In multi mode zone 1 duplicated, and the copy duplicated again: zone 3, on zone 1's MIDI
// channel, is current. A key map picked in the key map selector the layer window's key map 1
// opens goes into zone 3's own buffer, marked edited (on the instrument into zone 3's program
// too); zone 1's buffer keeps its key map and no edit.
TEST_P(KeyMapPickInMultiMode, GoesIntoTheCurrentZonesBuffer)
{
    const bool onInstrument = GetParam();
    start(onInstrument);
    ASSERT_FALSE(HasFatalFailure());
    openTheMultiWindowOnZoneOne();
    ASSERT_FALSE(HasFatalFailure());
    duplicateZoneOne();
    ASSERT_FALSE(HasFatalFailure());
    {
        testsupport::ChoosePopupItem duplicate("Duplicate Zone 2");
        ctl::click(*SetupWin::existing()->ButtM(1), 10, 10); // Edit
        ASSERT_TRUE(duplicate.ran());
    }
    ASSERT_TRUE(testsupport::settle());
    ASSERT_EQ(D::CUR_CHANNEL, 2);
    MtnProgClass& zoneOne = Program_Banks_Module::MtnEDIT[0]();
    MtnProgClass& zoneThree = Program_Banks_Module::MtnEDIT[2]();
    ASSERT_TRUE(zoneThree.holdsProgram());
    const Int zoneOneKeyMap = zoneOne.LAY_X[0].lprm(0);

    D::CUR_LAYER = 0;
    ASSERT_TRUE(testsupport::chooseFromMenu(*App::instance().menuBar(), "ModePROGRAMEDIT", "PROGRAMEDITLayer"));
    ASSERT_TRUE(testsupport::settle());
    ASSERT_TRUE(LAYR::isOpen());
    LAYR& w = LAYR::instance();
    for (int i = 0; i < 3 && !w.pages->LRC_Key->isVisible(); ++i) {
        LayerBarButton& keyMaps = *w.ButCT(0); // KEYMAPS
        ctl::click(keyMaps, keyMaps.width() / 2, keyMaps.height() / 2);
    }
    ASSERT_TRUE(w.pages->LRC_Key->isVisible());
    QvrVirPRGCont& keyMapOne = *New_ProgramModule::QVRLAY(0);
    ASSERT_TRUE(keyMapOne.Visible);
    testsupport::HostDriver(*w.pages->LRC_Key)
        .click(keyMapOne, keyMapOne.Align == 1 ? int(keyMapOne.width) - 8 : 8,
               keyMapOne.Align == 1 ? int(keyMapOne.Height / 2) : int(keyMapOne.Height) - 3);
    KeyMSel* sel = KeyMSel::existing();
    ASSERT_TRUE(sel && sel->isVisible());
    for (int i = 0; i < KeyMSel::kCategoryButtons; ++i)
        if (Button_Class* b = sel->ButC(i); b && b->Caption == "All" && b->isVisible())
            ctl::click(*b, b->width() / 2, b->height() / 2);
    // A row naming another key map than the ones the two zones hold.
    SamplesGrid& grid = *sel->SampleG;
    Int row = -1, id = -1;
    for (Int r = grid.IndexTop; r < grid.Rows && r < grid.IndexTop + grid.visibleRows(); ++r) {
        const std::string cell = grid.Cell(r, 0);
        const Int named = cell.empty() ? -1 : std::stoll(cell);
        if (named > 0 && named != zoneOneKeyMap && named != zoneThree.LAY_X[0].lprm(0)) {
            row = r;
            id = named;
            break;
        }
    }
    ASSERT_GT(id, 0) << "no other key map listed";
    ctl::click(grid, 80, int(grid.HeadHeight + (row - grid.IndexTop) * grid.RowHeight + grid.RowHeight / 2));
    ASSERT_TRUE(testsupport::settle());

    EXPECT_EQ(zoneThree.LAY_X[0].lprm(0), id);
    EXPECT_TRUE(zoneThree.UnsavedEdits);
    EXPECT_EQ(zoneOne.LAY_X[0].lprm(0), zoneOneKeyMap);
    EXPECT_FALSE(zoneOne.UnsavedEdits);
    if (onInstrument) {
        auto keyMapThere = [this](int slot) {
            MtnProgClass copy;
            ObjProgramClass stored;
            stored.CopyFrom(editor.sim().editPrograms[slot]);
            copy.CopyFrom_Obj(stored);
            return copy.LAY_X[0].lprm(0);
        };
        EXPECT_TRUE(testsupport::pumpUntil([&] { return keyMapThere(2) == id; }))
            << "the instrument's zone 3 holds key map " << keyMapThere(2);
        EXPECT_EQ(keyMapThere(0), zoneOneKeyMap);
    }
    for (const Int zone : {Int(0), Int(2)})
        EXPECT_EQ(testsupport::windowTruth(zone).problems(), std::vector<std::string>{}) << "zone " << zone + 1;
}

INSTANTIATE_TEST_SUITE_P(OffLineAndOnTheInstrument, KeyMapPickInMultiMode, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& p) { return p.param ? "OnTheInstrument" : "OffLine"; });

// ---- The replace question of a zone not current, answered Write ---------------------------------

class WriteAtTheQuestionOfAnotherZone : public testsupport::MusicianStageWithParam<bool> {};

// In multi mode zone 2 (a copy of zone 1) edited in the layer window, zone 1 current and given
// Init Organ; Init FM from mixer strip 2's chooser, the question about channel 2's edit answered
// Write and the write dialog cancelled. The write was of zone 2's edit, so zone 2 is current, and
// the multi window's zone strip shows zone 2's program, not zone 1's; zone 2 keeps its program
// and its edit. Back in program mode, program mode's channel 1 is current again.
TEST_P(WriteAtTheQuestionOfAnotherZone, MakesThatZoneCurrentInTheMultiWindow)
{
    start(GetParam());
    ASSERT_FALSE(HasFatalFailure());
    BankCont& bank = *TMAIN::instance().BankCnt;
    openTheMultiWindowOnZoneOne();
    ASSERT_FALSE(HasFatalFailure());
    MultiClass& multi = Program_Banks_Module::MtnSET();
    const Int program = multi.read_ZONE_Common_Program(0);
    ASSERT_NE(program, 3);
    SetupWin& setup = *SetupWin::existing();
    duplicateZoneOne();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(multi.read_ZONE_Common_Program(1), program);
    const Int panned = panOneTurnedUpInTheLayerWindow();
    ASSERT_NE(panned, 0);
    MtnProgClass& zoneTwo = Program_Banks_Module::MtnEDIT[1]();
    ASSERT_TRUE(zoneTwo.UnsavedEdits);
    const std::string name = zoneTwo.ProgramName();
    LAYR::instance().close();
    ASSERT_TRUE(testsupport::settle());
    ZoneSummaryClass& row = *bank.ZoneArr->ZoneSum(0);
    ctl::click(row, 40, row.height() / 2);
    ASSERT_TRUE(testsupport::settle());
    ASSERT_EQ(D::CUR_CHANNEL, 0);
    ctl::click(*setup.ZonePanel->LCD, 20, 22);
    pickFromTheChooser(3);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(testsupport::settle());
    ASSERT_EQ(multi.read_ZONE_Common_Program(0), 3);

    std::vector<std::string> asked;
    testsupport::setQuestionAnswerer([&](const std::string& text, const std::vector<std::string>& buttons) {
        asked.push_back(text);
        const std::string wanted = buttons.size() == 3 ? "Write" : "Discard";
        std::optional<int> choice;
        for (std::size_t i = 0; i < buttons.size(); ++i)
            if (buttons[i] == wanted)
                choice = int(i);
        return choice;
    });
    Int offered = -1;
    bool cancelled = false;
    const auto cancelWhenShown = [&] {
        testsupport::whenShown<WritePRG>(
            [&](WritePRG& d) {
                offered = D::CUR_CHANNEL;
                ctl::click(*d.CancelB, 10, 10);
            },
            cancelled);
    };
    ASSERT_TRUE(testsupport::chooseFromMenu(*App::instance().menuBar(), "ModePROGRAMEDIT", "SETUPEDITMixer"));
    ASSERT_TRUE(MixerP::exists());
    ASSERT_TRUE(testsupport::settle());
    cancelWhenShown();
    ChanButClass& plate = *MixerP::instance().Mix().ChanBut(1);
    ctl::click(plate, 10, plate.height() / 2);
    pickFromTheChooser(2);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(testsupport::pumpUntil([&] { return offered >= 0; }));
    ASSERT_TRUE(testsupport::settle());
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_NE(asked[0].find("on channel 2 has unsaved edits"), std::string::npos) << asked[0];
    EXPECT_EQ(offered, 1) << "the write dialog wrote the current channel's buffer";

    EXPECT_EQ(D::CUR_CHANNEL, 1);
    EXPECT_EQ(multi.read_ZONE_Common_Program(1), program);
    EXPECT_EQ(multi.read_ZONE_Common_Program(0), 3);
    EXPECT_EQ(setup.ZonePanel->LCD->Caption[0], SetupZoneCon::programCaptions(program)[0]);
    EXPECT_EQ(testsupport::windowTruth(1).problems(), std::vector<std::string>{});
    EXPECT_TRUE(zoneTwo.UnsavedEdits);
    EXPECT_EQ(zoneTwo.ProgramName(), name);
    EXPECT_EQ(zoneTwo.LAY_X[0].lprm(79), panned);
    MixerP::instance().close();
    ASSERT_TRUE(testsupport::settle());

    // PROGRAM, the multi's changes discarded: program mode's channel 1 is current.
    ASSERT_NO_FATAL_FAILURE(modeFromTheMainWindow(/*multi=*/false));
    EXPECT_EQ(D::CUR_CHANNEL, 0);
    EXPECT_EQ(bank.PRGGrid->Heading, "Channel: 1");
}

INSTANTIATE_TEST_SUITE_P(OffLineAndOnTheInstrument, WriteAtTheQuestionOfAnotherZone,
                         ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& p) { return p.param ? "OnTheInstrument" : "OffLine"; });

// ---- The arpeggiator window beside a switch of channel or zone ------------------------------------

class TheArpeggiatorWindow : public RandomMusicianJourney {
protected:
    // Program Common opened from the menu, then its Arp button.
    static void openFromProgramCommon()
    {
        ASSERT_TRUE(testsupport::chooseFromMenu(*App::instance().menuBar(), "ModePROGRAMEDIT", "PROGRAMEDITCommon"));
        ASSERT_TRUE(testsupport::settle());
        ASSERT_TRUE(PrgCOMM::isOpen());
        Button_Class& arp = *PrgCOMM::instance().ButC(9);
        ctl::click(arp, arp.width() / 2, arp.height() / 2);
        ASSERT_TRUE(testsupport::pumpUntil([] { return ArpEdit::existing() && ArpEdit::existing()->isVisible(); }));
        ASSERT_TRUE(testsupport::settle());
    }
};

// Off line, the arpeggiator window opened on channel 1, then channel 2 chosen from the channel
// bar: the window shows channel 2's arpeggiator, as Program Common shows channel 2's program.
TEST_F(TheArpeggiatorWindow, FollowsTheChannelMadeCurrent)
{
    start(false);
    ASSERT_FALSE(HasFatalFailure());
    openFromProgramCommon();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(ArpEdit::existing()->target(), 0);

    chooseChannelFromTheBar(1);
    ASSERT_FALSE(HasFatalFailure());
    ArpEdit& w = *ArpEdit::existing();
    EXPECT_EQ(w.target(), 1);
    const MtnProgClass& two = Program_Banks_Module::MtnEDIT[1]();
    if (two.DAT_ARP.size() >= ArpBlock::kSettingsBytes) {
        const ArpBlock::Decoded d = ArpBlock::decode(two.DAT_ARP);
        for (const Int n : {9, 8, 7})
            EXPECT_EQ(w.control(n)->mValue, d.values[std::size_t(n)]) << "parameter " << n;
    }
}

// On the instrument in multi mode, the multi window open on zone 1, whose program the instrument
// changed by itself: the arpeggiator window opened from Program Common asks for the zone, and the
// zone that comes shows in the multi window's zone strip too.
TEST_F(TheArpeggiatorWindow, OpenBesideTheMultiWindowLeavesTheZoneStripTrue)
{
    start(true);
    ASSERT_FALSE(HasFatalFailure());
    openTheMultiWindowOnZoneOne();
    ASSERT_FALSE(HasFatalFailure());
    const Int before = Program_Banks_Module::MtnSET().read_ZONE_Common_Program(0);
    const Int other = before == 3 ? 2 : 3;
    {
        MultiClass onTheInstrument;
        onTheInstrument.DATA = editor.sim().objects[{11, 0}];
        ASSERT_TRUE(onTheInstrument.Calculate_Offsets());
        onTheInstrument.write_ZONE_Common_Program(0, other);
        editor.sim().objects[{11, 0}] = onTheInstrument.DATA;
    }
    openFromProgramCommon();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(testsupport::pumpUntil([&] { return Program_Banks_Module::MtnSET().read_ZONE_Common_Program(0) == other; }));
    ASSERT_TRUE(testsupport::settle());
    EXPECT_EQ(testsupport::windowTruth(0).problems("multi window zone strip"), std::vector<std::string>{});
}

// ---- A library program sent to a channel --------------------------------------------------------

// The library holds one program, "Lib Organ" (Chapel Organ under another name), which no ID of the
// store holds; the librarian is open on its category and on the ROM bank.
class ALibraryProgramOnTheStage : public testsupport::MusicianStage {
protected:
    void startWithALibraryProgram(bool onInstrument)
    {
        onInstrument_ = onInstrument;
        start(onInstrument, /*varied=*/true);
        ASSERT_FALSE(HasFatalFailure());
        MtnProgClass organ;
        organ.CopyFrom_Obj(D::MtnOBJ->Program[12]);
        organ.Rename("Lib Organ");
        ObjProgramClass entry;
        entry.CopyFrom(organ.Render_Obj());
        const Int category = entry.CatM() >= 0 && entry.CatM() < Prg_LIB::kCategories ? entry.CatM() : 0;
        ASSERT_TRUE(Lib_Prg_Module::Libra_Program_AddItem(entry, category));
        BankCont& bank = *TMAIN::instance().BankCnt;
        ctl::click(*bank.mButLIB, 10, 10);
        lib = Prg_LIB::existing();
        ASSERT_TRUE(lib && lib->isVisible());
        QLabel& name = *lib->CatN[std::size_t(category)];
        ctl::click(name, 5, name.height() / 2);
        ASSERT_EQ(lib->LIBGrid->getRows(), 1);
        ASSERT_EQ(lib->LibCur_objBank, 0);
    }
    // The library row's SEND (its third column): the current channel takes the program.
    void sendTheLibraryProgram()
    {
        QvrGridControl& list = *lib->LIBGrid;
        ctl::click(list, int(list.ColWidth[0] + list.ColWidth[1] + 15), int(list.HeadHeight + 10));
        const std::size_t channel = std::size_t(D::CUR_CHANNEL);
        ASSERT_TRUE(testsupport::pumpUntil([&] { return Program_Banks_Module::MtnEDIT[channel]->ProgramName() == "Lib Organ"; }));
        if (onInstrument_)
            ASSERT_TRUE(testsupport::pumpUntil([&] { return nameOf(editor.sim().editPrograms[int(channel)]) == "Lib Organ"; }));
        ASSERT_TRUE(testsupport::settle());
    }
    Prg_LIB* lib = nullptr;
    bool onInstrument_ = false;
};

class ALibraryProgramSent : public ALibraryProgramOnTheStage, public ::testing::WithParamInterface<bool> {
protected:
    void startWithALibraryProgram() { ALibraryProgramOnTheStage::startWithALibraryProgram(GetParam()); }
};

// In program mode channel 4 plays Warm Pad (10) and takes the library program: it plays no stored
// ID, so the main display, the channel button and the info page name the library program and the
// bank lists highlight nothing; Warm Pad chosen again from the librarian's bank list comes back.
TEST_P(ALibraryProgramSent, PlaysNoStoredIDAndAPickOfTheProgramItPlayedBringsThatBack)
{
    startWithALibraryProgram();
    ASSERT_FALSE(HasFatalFailure());
    chooseChannelFromTheBar(3);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(D::CUR_Prg[3], 10);
    sendTheLibraryProgram();
    ASSERT_FALSE(HasFatalFailure());

    BankCont& bank = *TMAIN::instance().BankCnt;
    EXPECT_EQ(D::CUR_Prg[3], 0);
    EXPECT_EQ(bank.LCD_prg->Caption[0].rfind("10 ", 0), std::string::npos) << bank.LCD_prg->Caption[0];
    EXPECT_NE(lib->PRGGrid->GetValue(), 10) << "the librarian highlights Warm Pad";
    EXPECT_EQ(testsupport::windowTruth(3).problems(), std::vector<std::string>{});
    ctl::click(*bank.ButINFO, 10, 10);
    VinfoP* info = VinfoP::existing();
    ASSERT_TRUE(info && info->isVisible()) << "INFO shows the page of the program the channel plays";
    EXPECT_NE(info->windowTitle().toStdString().find("Lib Organ"), std::string::npos) << info->windowTitle().toStdString();
    info->close();
    ASSERT_TRUE(testsupport::settle());
    // The write dialog offers an ID to write to; opened and cancelled, the channel still plays no
    // stored ID.
    bool shown = false;
    testsupport::whenShown<WritePRG>([](WritePRG& d) { d.close(); }, shown);
    ctl::click(*bank.mButWRITE, 10, 10);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return shown; }));
    ASSERT_TRUE(testsupport::settle());
    EXPECT_EQ(D::CUR_Prg[3], 0);
    EXPECT_EQ(testsupport::windowTruth(3).problems(), std::vector<std::string>{});

    ASSERT_TRUE(testsupport::clickRowOf(*lib->PRGGrid, 10));
    ASSERT_TRUE(testsupport::settle());
    EXPECT_EQ(D::CUR_Prg[3], 10);
    EXPECT_EQ(Program_Banks_Module::MtnEDIT[3]->ProgramName(), D::MtnOBJ->Program[10].Name());
    if (GetParam())
        EXPECT_EQ(nameOf(editor.sim().editPrograms[3]), nameOf(D::MtnOBJ->Program[10].DATA));
    EXPECT_EQ(testsupport::windowTruth(3).problems(), std::vector<std::string>{});
}

// In multi mode zone 1 plays Warm Pad (10) and takes the library program; Warm Pad chosen again for
// the zone from the librarian's bank list is not taken for the program already playing: the zone's
// buffer, and the instrument's, hold Warm Pad again.
TEST_P(ALibraryProgramSent, ToAZoneAPickOfTheZonesProgramBringsThatBack)
{
    startWithALibraryProgram();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NO_FATAL_FAILURE(modeFromTheMainWindow(/*multi=*/true));
    ASSERT_EQ(D::CUR_CHANNEL, 0);
    ASSERT_EQ(Program_Banks_Module::MtnSET().read_ZONE_Common_Program(0), 10);
    sendTheLibraryProgram();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(D::CUR_Prg[0], 0);

    ASSERT_TRUE(testsupport::clickRowOf(*lib->PRGGrid, 10));
    ASSERT_TRUE(testsupport::settle());
    EXPECT_EQ(Program_Banks_Module::MtnSET().read_ZONE_Common_Program(0), 10);
    EXPECT_EQ(D::CUR_Prg[0], 10);
    EXPECT_EQ(Program_Banks_Module::MtnEDIT[0]->ProgramName(), D::MtnOBJ->Program[10].Name());
    if (GetParam())
        EXPECT_EQ(nameOf(editor.sim().editPrograms[0]), nameOf(D::MtnOBJ->Program[10].DATA));
    EXPECT_EQ(testsupport::windowTruth(0).problems(), std::vector<std::string>{});
}

class ALibraryProgramMovedOntoTheBank : public ALibraryProgramOnTheStage {
protected:
    // On the instrument, with the library program, channel 1 given the user program 4096 (User
    // Lead) from the main list.
    void startWithChannelOneOnUserLead()
    {
        startWithALibraryProgram(true);
        ASSERT_FALSE(HasFatalFailure());
        channelOneGiven(4096);
    }
    // The librarian on the user bank, its row of 4096 chosen.
    void chooseUserLeadInTheBankList()
    {
        ctl::click(*lib->ButBankF, 20, 10);
        ASSERT_EQ(lib->LibCur_objBank, 1);
        ASSERT_TRUE(testsupport::clickRowOf(*lib->PRGGrid, 4096));
    }
    // The library program chosen and the librarian's move button: the question answered Yes, the
    // library program is written over 4096 and the store holds it.
    void moveTheLibraryProgramOntoUserLead()
    {
        chooseUserLeadInTheBankList();
        ASSERT_FALSE(HasFatalFailure());
        ctl::click(*lib->LIBGrid, int(lib->LIBGrid->ColWidth[0]) + 20, int(lib->LIBGrid->HeadHeight + 10));
        testsupport::setMessageAnswer(0); // Yes
        ctl::click(*lib->MoveToBankBut, 10, 10);
        ASSERT_TRUE(testsupport::pumpUntil([] { return D::MtnOBJ->Program[4096].Name().rfind("Lib Organ", 0) == 0; }));
        ASSERT_TRUE(testsupport::settle());
    }
    // The librarian's bank list renames 4096 Renamed Lead, as a user does, and the store holds it.
    void renameUserLeadInTheBankList()
    {
        chooseUserLeadInTheBankList();
        ASSERT_FALSE(HasFatalFailure());
        lib->menuItemChosen("mnuBankRename");
        ASSERT_TRUE(lib->RenameCon->isVisible());
        QLineEdit& field = *lib->RenameCon->field();
        field.selectAll();
        testsupport::typeText(field, "Renamed Lead");
        ctl::click(*lib->RenameCon->okButton(), 5, 5);
        ASSERT_TRUE(testsupport::pumpUntil([] { return D::MtnOBJ->Program[4096].Name().rfind("Renamed Lead", 0) == 0; }));
        ASSERT_TRUE(testsupport::settle());
    }
};

// On the instrument channel 1 plays the user program 4096 (User Lead), and the librarian's move
// button writes the library program over 4096 (the question answered Yes). The channel goes on
// playing User Lead, as the instrument's channel does, which the store no longer holds: it plays no
// stored ID, its displays name User Lead, and 4096 chosen again brings the program now stored.
TEST_F(ALibraryProgramMovedOntoTheBank, LeavesAChannelThatPlayedTheIDOnTheProgramItHolds)
{
    ASSERT_NO_FATAL_FAILURE(startWithChannelOneOnUserLead());
    BankCont& bank = *TMAIN::instance().BankCnt;
    ASSERT_EQ(Program_Banks_Module::MtnEDIT[0]->ProgramName(), D::MtnOBJ->Program[4096].Name());
    const std::string played = Program_Banks_Module::MtnEDIT[0]->ProgramName();

    ASSERT_NO_FATAL_FAILURE(moveTheLibraryProgramOntoUserLead());

    EXPECT_EQ(Program_Banks_Module::MtnEDIT[0]->ProgramName(), played);
    EXPECT_EQ(nameOf(editor.sim().editPrograms[0]), played);
    EXPECT_EQ(D::CUR_Prg[0], 0);
    EXPECT_EQ(bank.LCD_prg->Caption[0].find("Lib Organ"), std::string::npos) << bank.LCD_prg->Caption[0];
    EXPECT_EQ(testsupport::windowTruth(0).problems(), std::vector<std::string>{});

    ASSERT_TRUE(testsupport::clickRowOf(*bank.PRGGrid, 4096));
    ASSERT_TRUE(testsupport::settle());
    EXPECT_EQ(D::CUR_Prg[0], 4096);
    EXPECT_EQ(Program_Banks_Module::MtnEDIT[0]->ProgramName().rfind("Lib Organ", 0), 0u);
    EXPECT_EQ(testsupport::windowTruth(0).problems(), std::vector<std::string>{});
}

// On the instrument channel 1 plays User Lead (4096), and the librarian's bank list renames 4096.
// The program written back under 4096 is the one the channel plays, renamed: the channel goes on
// playing 4096 under its new name, in its buffer, on the instrument's channel and on its displays.
TEST_F(ALibraryProgramMovedOntoTheBank, RenamedInTheBankListStaysOnTheChannelThatPlaysItUnderItsNewName)
{
    ASSERT_NO_FATAL_FAILURE(startWithChannelOneOnUserLead());
    BankCont& bank = *TMAIN::instance().BankCnt;

    renameUserLeadInTheBankList();
    ASSERT_FALSE(HasFatalFailure());

    EXPECT_EQ(D::CUR_Prg[0], 4096);
    EXPECT_EQ(ObjectNames::shownName(Program_Banks_Module::MtnEDIT[0]->ProgramName()), "Renamed Lead");
    EXPECT_EQ(ObjectNames::shownName(nameOf(editor.sim().editPrograms[0])), "Renamed Lead");
    EXPECT_NE(bank.LCD_prg->Caption[0].find("Renamed Lead"), std::string::npos) << bank.LCD_prg->Caption[0];
    EXPECT_FALSE(Program_Banks_Module::MtnEDIT[0]->UnsavedEdits);
    EXPECT_EQ(testsupport::windowTruth(0).problems(), std::vector<std::string>{});
}

// On the instrument channel 1 plays User Lead (4096) in program mode; in multi mode the librarian's
// move button writes the library program over 4096. Back in program mode the channel goes on
// playing User Lead, as the instrument's channel did all along: it plays no stored ID, and its
// displays and buffer name User Lead, not the program now stored under 4096.
TEST_F(ALibraryProgramMovedOntoTheBank, InMultiModeLeavesAProgramModeChannelOnTheProgramItHolds)
{
    ASSERT_NO_FATAL_FAILURE(startWithChannelOneOnUserLead());
    BankCont& bank = *TMAIN::instance().BankCnt;
    const std::string played = Program_Banks_Module::MtnEDIT[0]->ProgramName();
    ASSERT_NO_FATAL_FAILURE(modeFromTheMainWindow(/*multi=*/true));

    ASSERT_NO_FATAL_FAILURE(moveTheLibraryProgramOntoUserLead());

    ASSERT_NO_FATAL_FAILURE(modeFromTheMainWindow(/*multi=*/false));
    EXPECT_EQ(D::CUR_Prg[0], 0);
    EXPECT_EQ(Program_Banks_Module::MtnEDIT[0]->ProgramName(), played);
    EXPECT_EQ(nameOf(editor.sim().editPrograms[0]), played);
    EXPECT_EQ(bank.LCD_prg->Caption[0].find("Lib Organ"), std::string::npos) << bank.LCD_prg->Caption[0];
    EXPECT_EQ(testsupport::windowTruth(0).problems(), std::vector<std::string>{});
}

// On the instrument channel 1 plays User Lead (4096) in program mode; in multi mode the librarian's
// bank list renames 4096. Back in program mode the channel goes on playing 4096 under its new name,
// on the instrument's channel too, as after the main display's rename of a stored program: a
// rename is the program the channel played, not another written over it.
TEST_F(ALibraryProgramMovedOntoTheBank, RenamedInTheBankListInMultiModePlaysUnderItsNewNameBackInProgramMode)
{
    ASSERT_NO_FATAL_FAILURE(startWithChannelOneOnUserLead());
    BankCont& bank = *TMAIN::instance().BankCnt;
    ASSERT_NO_FATAL_FAILURE(modeFromTheMainWindow(/*multi=*/true));

    renameUserLeadInTheBankList();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(testsupport::windowTruth(0).problems(), std::vector<std::string>{});

    ASSERT_NO_FATAL_FAILURE(modeFromTheMainWindow(/*multi=*/false));
    EXPECT_EQ(D::CUR_Prg[0], 4096);
    EXPECT_EQ(ObjectNames::shownName(Program_Banks_Module::MtnEDIT[0]->ProgramName()), "Renamed Lead");
    EXPECT_EQ(ObjectNames::shownName(nameOf(editor.sim().editPrograms[0])), "Renamed Lead");
    EXPECT_FALSE(Program_Banks_Module::MtnEDIT[0]->UnsavedEdits);
    EXPECT_EQ(testsupport::windowTruth(0).problems(), std::vector<std::string>{});
}

// On the instrument only: off line the library's SEND is refused in one line and the channel keeps
// its program (librarian_test_program_librarian).
INSTANTIATE_TEST_SUITE_P(OnTheInstrument, ALibraryProgramSent, ::testing::Values(true),
                         [](const ::testing::TestParamInfo<bool>&) { return "OnTheInstrument"; });

} // namespace

// ---- A program written on the instrument ------------------------------------------------------------

class AProgramWritten : public RandomMusicianJourney {};

// On the instrument, Program Common's Write, a name typed and Write: once the instrument has
// stored it, channel 1's button in the channel bar names the written program under its new ID,
// as the main display and the edit buffer do (the bar's caption comes with the instrument's
// channel list, which names the program from the store).
TEST_F(AProgramWritten, ShowsUnderItsNameOnTheChannelButton)
{
    start(true);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(testsupport::chooseFromMenu(*App::instance().menuBar(), "ModePROGRAMEDIT", "PROGRAMEDITCommon"));
    ASSERT_TRUE(testsupport::settle());
    ASSERT_TRUE(PrgCOMM::isOpen());
    bool written = false;
    testsupport::whenShown<WritePRG>(
        [](WritePRG& d) {
            d.NameText->setText("Night Organ");
            ctl::click(*d.WriteB, 10, 10);
        },
        written);
    Button_Class& write = *PrgCOMM::instance().ButC(5);
    ctl::click(write, write.width() / 2, write.height() / 2);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return written; }));
    const int64_t id = D::CUR_Prg[0];
    ASSERT_TRUE(testsupport::pumpUntil([&] { return D::CUR_Prg[0] != 1 && editor.sim().objects.count({2, int(D::CUR_Prg[0])}); }));
    ASSERT_TRUE(testsupport::settle());
    (void)id;
    const MtnProgClass& edit = Program_Banks_Module::MtnEDIT[0]();
    EXPECT_EQ(edit.ProgramName(), testsupport::heldName("Night Organ")); // as the instrument's channel holds it
    EXPECT_FALSE(edit.UnsavedEdits);
    const std::string& caption = TMAIN::instance().BankCnt->SETCHANNEL->ChanBut(0)->Caption();
    EXPECT_NE(caption.find(std::to_string(D::CUR_Prg[0])), std::string::npos) << caption;
    EXPECT_NE(caption.find("Night Organ"), std::string::npos) << caption;
    EXPECT_EQ(testsupport::windowTruth(0).problems(), std::vector<std::string>{});
}

// ---- A zone's program written over in multi mode ------------------------------------------------

class AZonesProgramWrittenOver : public RandomMusicianJourney {};

// On the instrument (a varied stage), the multi window open on zone 1, which is given the user
// program 4096 ("User Lead"), then the zone's program written over 4096 as "Night Organ": once
// the instrument has stored it, the multi window's zone display names the written program, as
// the zone's buffer and the main window's zone row do.
TEST_F(AZonesProgramWrittenOver, IsNamedInTheMultiWindowsZoneDisplay)
{
    constexpr Int kUser = 4096;
    startInTheMultiWindowOnZoneOne();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(D::MtnOBJ->Program[kUser].OK());
    ASSERT_TRUE(New_SetupModule::putZoneProgram(0, kUser)); // as the zone display's program chooser gives it
    ASSERT_TRUE(testsupport::settle());
    SetupZoneCon* zone = SetupWin::instance().ZonePanel;
    ASSERT_NE(zone, nullptr);
    ASSERT_NE(zone->LCD->Caption[0].find("User Lead"), std::string::npos) << zone->LCD->Caption[0];
    writtenOver(0, kUser, "Night Organ");
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_NE(Program_Banks_Module::MtnEDIT[0]().ProgramName().find("Night Organ"), std::string::npos);
    EXPECT_NE(zone->LCD->Caption[0].find("Night Organ"), std::string::npos) << zone->LCD->Caption[0];
    EXPECT_EQ(testsupport::windowTruth(0).problems(), std::vector<std::string>{});
}

// On the instrument (a varied stage), the multi window open on zone 1, whose program is not 4097,
// and the zone's program written as 4097 "Night Organ": once the instrument has stored it, 4097 is
// the zone's program in the edit multi, here and on the instrument, and the zone display names
// it; then the multi written: after the change to the written multi the instrument's zone 1
// plays "Night Organ", as the zone's buffer says.
TEST_F(AZonesProgramWrittenOver, UnderAnotherIDIsTheZonesProgramInTheMultiWritten)
{
    constexpr Int kWritten = 4097, kMulti = 4106;
    startInTheMultiWindowOnZoneOne();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(Program_Banks_Module::MtnSET().read_ZONE_Common_Program(0), kWritten);
    writtenOver(0, kWritten, "Night Organ");
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(D::CUR_Prg[0], kWritten);
    EXPECT_EQ(Program_Banks_Module::MtnSET().read_ZONE_Common_Program(0), kWritten);
    MultiClass theirs;
    theirs.DATA = editor.sim().objects[{11, 0}];
    ASSERT_TRUE(theirs.Calculate_Offsets());
    EXPECT_EQ(theirs.read_ZONE_Common_Program(0), kWritten);
    SetupZoneCon* zone = SetupWin::instance().ZonePanel;
    ASSERT_NE(zone, nullptr);
    EXPECT_NE(zone->LCD->Caption[0].find("Night Organ"), std::string::npos) << zone->LCD->Caption[0];

    PendingWrite::saveMultiAs(kMulti, "Night Multi"); // the multi write dialog's Write
    ASSERT_TRUE(testsupport::pumpUntil([] { return !PendingWrite::waiting(); }));
    ASSERT_TRUE(testsupport::settle());
    EXPECT_EQ(editor.sim().currentMulti, kMulti);
    EXPECT_EQ(nameOf(editor.sim().editPrograms[0]), testsupport::heldName("Night Organ"));
    EXPECT_EQ(testsupport::windowTruth(0).problems(), std::vector<std::string>{});
}

// On the instrument (a varied stage), the multi window open on zone 1, its layer edited, and the
// zone's program written as 4097 "Night Organ" (not the zone's program); while the instrument's
// acknowledgement is on its way Pan 1 is dragged down, and the instrument's zone takes it. Once
// the acknowledgement comes, 4097 is the zone's program in the edit multi without a question (the
// write put the zone there), the buffer keeps the later edit marked unsaved, and the instrument's
// zone 1 plays it.
TEST_F(AZonesProgramWrittenOver, WithAnEditWhileTheWriteWaitsKeepsTheEditUnsavedAndPlaysIt)
{
    constexpr Int kWritten = 4097;
    startInTheMultiWindowOnZoneOne();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(Program_Banks_Module::MtnSET().read_ZONE_Common_Program(0), kWritten);
    ASSERT_NE(panOneTurnedUpInTheLayerWindow(), 0);
    ASSERT_TRUE(testsupport::settle());
    auto& sim = editor.sim();
    MtnProgClass& edit = Program_Banks_Module::MtnEDIT[0]();
    auto instrumentsLayerOne = [&sim]() -> std::string {
        const auto heard = sim.editPrograms.find(0);
        if (heard == sim.editPrograms.end() || heard->second.empty())
            return {};
        ObjProgramClass stored;
        stored.CopyFrom(heard->second);
        MtnProgClass copy;
        copy.CopyFrom_Obj(stored);
        return copy.LAY_X[0].MLbL.toString();
    };
    const std::string h = sim.header();
    // The acknowledgement of the save-as under kWritten (program type, a stored ID) is held.
    sim.holdBack([h](const std::string& a) {
        return a.size() == h.size() + 8 && a.compare(0, h.size(), h) == 0 && uint8_t(a[h.size()]) == 2 &&
               (a[h.size() + 1] != 0 || a[h.size() + 2] != 0);
    });
    PendingWrite::saveProgramAs(0, kWritten, "Night Organ"); // the write dialog's Write
    ASSERT_TRUE(testsupport::pumpUntil([&] { return sim.heldCount() > 0; }));
    ASSERT_TRUE(PendingWrite::waiting());
    const std::string written = edit.LAY_X[0].MLbL.toString();
    // Pan 1 dragged down, on the layer window's OUTPUT page the first turn left shown.
    QvrVirPRGCont* pan = New_ProgramModule::QVRLAY(79);
    ASSERT_TRUE(LAYR::exists() && pan && pan->Visible);
    const int x = int(pan->KnLeft) + 20;
    testsupport::HostDriver(*LAYR::instance().pages->LRC_Out).dragFromTo(*pan, x, 5, x, 45, 8);
    const std::string layer = edit.LAY_X[0].MLbL.toString();
    ASSERT_NE(layer, written) << "Pan 1 dragged down changed nothing";
    ASSERT_TRUE(testsupport::pumpUntil([&] { return instrumentsLayerOne() == layer; }));
    testsupport::shownMessages().clear();

    sim.holdBack({});
    sim.releaseHeld();
    ASSERT_TRUE(testsupport::pumpUntil([] { return !PendingWrite::waiting() && !SpoolClass::Active(); }));
    ASSERT_TRUE(testsupport::pumpUntil([&] { return sim.transport().pending() == 0; }) && testsupport::settle());

    EXPECT_TRUE(testsupport::shownMessages().empty()) << testsupport::shownMessages().front();
    EXPECT_EQ(D::CUR_Prg[0], kWritten);
    EXPECT_EQ(Program_Banks_Module::MtnSET().read_ZONE_Common_Program(0), kWritten);
    EXPECT_TRUE(edit.UnsavedEdits) << "the edit made while the write waited is not marked unsaved";
    EXPECT_EQ(edit.LAY_X[0].MLbL.toString(), layer);
    EXPECT_EQ(instrumentsLayerOne(), layer) << "the instrument's zone 1 does not play the edit";
    EXPECT_EQ(testsupport::windowTruth(0).problems(), std::vector<std::string>{});
}

// ---- A send that began while the multi written was read back ------------------------------------

class AZoneSentWhileTheWrittenMultiIsReadBack : public RandomMusicianJourney {};

// On the instrument (a varied stage), in multi mode, zone 1's layer edited, then the multi written:
// once the instrument has stored it, the editor reads it back (in the receive-progress window) and
// sends zone 1's buffer again, as the change to the written multi made the zone play its stored
// program; the send begins while the read back runs, in that window. The instrument's answers to
// the send are held until the read back has ended (its window's closing timer has run), as on a
// slow machine: the send goes on to its end all the same, and the instrument's zone 1 plays the
// edit.
TEST_F(AZoneSentWhileTheWrittenMultiIsReadBack, GoesOnToItsEnd)
{
    constexpr Int kMulti = 4106;
    startInTheMultiWindowOnZoneOne();
    ASSERT_FALSE(HasFatalFailure());
    const int64_t pan = panOneTurnedUpInTheLayerWindow();
    ASSERT_NE(pan, 0);
    ASSERT_TRUE(Program_Banks_Module::MtnEDIT[0]().holdsEdit());
    auto& sim = editor.sim();
    const std::string h = sim.header();
    // The instrument's acknowledgements of what goes to an edit buffer (program type, ID 0).
    sim.holdBack([h](const std::string& a) {
        return a.size() == h.size() + 8 && a.compare(0, h.size(), h) == 0 && uint8_t(a[h.size()]) == 2 &&
               a[h.size() + 1] == 0 && a[h.size() + 2] == 0;
    });
    // Held until the read back's window has run its closing timer (or is gone).
    bool closing = false, released = false;
    QTimer watch;
    watch.setInterval(0);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (released)
            return;
        if (readBackWindowClosed(closing)) {
            if (sim.heldCount() > 0) {
                released = true;
                sim.releaseHeld();
            }
        }
    });
    watch.start();
    multiWrittenTillReleased(kMulti, released); // the multi write dialog's Write
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(testsupport::pumpUntil([] { return !SpoolClass::Active() && !(M_BAR_PN::existing() && M_BAR_PN::existing()->isVisible()); }));
    watch.stop();
    ASSERT_TRUE(testsupport::settle());
    EXPECT_TRUE(closing) << "the read back's window ran no closing timer";
    EXPECT_EQ(sim.currentMulti, kMulti);
    EXPECT_EQ(panOf(sim.editPrograms[0]), pan) << "the instrument's zone 1 does not play the zone's edit";
    EXPECT_EQ(testsupport::windowTruth(0).problems(), std::vector<std::string>{});
}

// The reverse order: the send's answers taken at once, the read back's answers held until the
// send has ended. The send's end leaves the window to the read back, which is taken whole, so
// nothing is left to ask for again.
TEST_F(AZoneSentWhileTheWrittenMultiIsReadBack, LeavesTheReadBackItsWindow)
{
    constexpr Int kMulti = 4106;
    startInTheMultiWindowOnZoneOne();
    ASSERT_FALSE(HasFatalFailure());
    const int64_t pan = panOneTurnedUpInTheLayerWindow();
    ASSERT_NE(pan, 0);
    auto& sim = editor.sim();
    const std::string h = sim.header();
    // After the instrument acknowledged the multi's save, what it sends longer than an
    // acknowledgement (the read back's answers) is held; the acknowledgements go at once.
    bool saved = false, released = false, shownAtRelease = false;
    sim.holdBack([h, &saved](const std::string& a) {
        if (a.size() == h.size() + 8 && a.compare(0, h.size(), h) == 0 && uint8_t(a[h.size()]) == 11)
            saved = true;
        return saved && a.size() > h.size() + 8;
    });
    // The send has ended once the zone's common part (its last message) went to zone 1's edit
    // buffer and no spool runs.
    const std::size_t sentBefore = sim.received().size();
    const std::string common = h + platform::bytesToString({2, 0, 0, 0, 0, 0, 1});
    auto zoneSent = [&] {
        const auto& got = sim.received();
        for (std::size_t i = sentBefore; i < got.size(); ++i)
            if (got[i].compare(0, common.size(), common) == 0)
                return true;
        return false;
    };
    QTimer watch;
    watch.setInterval(0);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (released || !zoneSent() || SpoolClass::Active() || sim.heldCount() == 0)
            return;
        shownAtRelease = M_BAR_PN::existing() && M_BAR_PN::existing()->isVisible();
        released = true;
        sim.releaseHeld();
    });
    watch.start();
    multiWrittenTillReleased(kMulti, released);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(testsupport::pumpUntil([] { return !(M_BAR_PN::existing() && M_BAR_PN::existing()->isVisible()); }));
    watch.stop();
    ASSERT_TRUE(testsupport::settle());
    EXPECT_TRUE(shownAtRelease) << "the send's end closed the window of the read back";
    EXPECT_EQ(panOf(sim.editPrograms[0]), pan) << "the instrument's zone 1 does not play the zone's edit";
    const std::size_t before = sim.received().size();
    PendingWrite::askUnreadAgain();
    ASSERT_TRUE(testsupport::settle());
    EXPECT_EQ(sim.received().size(), before) << "the written multi's read back was not taken";
    EXPECT_EQ(testsupport::windowTruth(0).problems(), std::vector<std::string>{});
}

// ---- A program written over the one another channel plays -----------------------------------------

class AProgramWrittenOverAnotherChannels : public RandomMusicianJourney {};

// On the instrument (a varied stage), channel 1 given the user program 4096 ("User Lead"), then
// channel 2's program written over 4096 as "Night Organ": channel 1 goes on playing its buffer's
// "User Lead", here and on the instrument, and its info page (INFO) is titled with that program,
// whose page it shows, not with the one the store now holds under the ID.
TEST_F(AProgramWrittenOverAnotherChannels, LeavesThatChannelAndItsInfoPageOnItsProgram)
{
    constexpr Int kUser = 4096;
    start(true, /*varied=*/true);
    ASSERT_FALSE(HasFatalFailure());
    BankCont& bank = *TMAIN::instance().BankCnt;
    ASSERT_NO_FATAL_FAILURE(channelOneGiven(kUser));
    const std::string before = Program_Banks_Module::MtnEDIT[0]().ProgramName();
    ASSERT_NE(before.find("User Lead"), std::string::npos) << before;
    chooseChannelFromTheBar(1);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(D::CUR_Prg[1], kUser);
    writtenOver(1, kUser, "Night Organ");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(D::MtnOBJ->Program[kUser].Name().find("Night Organ"), std::string::npos);
    chooseChannelFromTheBar(0);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(Program_Banks_Module::MtnEDIT[0]().ProgramName(), before);
    ObjProgramClass heard;
    heard.CopyFrom(editor.sim().editPrograms[0]);
    EXPECT_NE(heard.Name().find("User Lead"), std::string::npos) << heard.Name();
    ctl::click(*bank.ButINFO, 10, 10);
    ASSERT_TRUE(testsupport::pumpUntil([] { return VinfoP::existing() && VinfoP::existing()->isVisible(); }));
    ASSERT_TRUE(testsupport::settle());
    const std::string title = VinfoP::existing()->windowTitle().toStdString();
    EXPECT_NE(title.find("User Lead"), std::string::npos) << title;
    EXPECT_EQ(title.find("Night Organ"), std::string::npos) << title;
    VinfoP::existing()->closeWithoutAsking();
}

// ---- A program renamed in multi mode ---------------------------------------------------------------

class AProgramRenamedInMultiMode : public RandomMusicianJourney {};

// On the instrument (a varied stage), channel 1 given the user program 4096, MULTI, 4096 renamed
// as the librarian's rename box does, then PROGRAM (the multi discarded): channel 1's buffer
// takes the renamed program again, and the instrument's channel 1, which had kept program mode's
// copy under the old name, is sent it, so both hold the new name.
TEST_F(AProgramRenamedInMultiMode, PlaysUnderItsNewNameOnTheInstrumentBackInProgramMode)
{
    constexpr Int kUser = 4096;
    start(true, /*varied=*/true);
    ASSERT_FALSE(HasFatalFailure());
    testsupport::setQuestionAnswerer([](const std::string&, const std::vector<std::string>& buttons) {
        std::optional<int> choice;
        for (std::size_t i = 0; i < buttons.size(); ++i)
            if (buttons[i] == "Discard")
                choice = int(i);
        return choice;
    });
    BankCont& bank = *TMAIN::instance().BankCnt;
    ASSERT_TRUE(D::MtnOBJ->Program[kUser].OK());
    ASSERT_NO_FATAL_FAILURE(channelOneGiven(kUser));
    const std::string before = Program_Banks_Module::MtnEDIT[0]().ProgramName();
    ASSERT_NO_FATAL_FAILURE(modeFromTheMainWindow(/*multi=*/true));
    Write_Module::Change_ProgNameRom(kUser, "Renamed Lead");
    ASSERT_TRUE(testsupport::settle());
    ASSERT_NO_FATAL_FAILURE(modeFromTheMainWindow(/*multi=*/false));
    ASSERT_EQ(D::CUR_Prg[0], kUser);
    const MtnProgClass& buffer = Program_Banks_Module::MtnEDIT[0]();
    EXPECT_NE(buffer.ProgramName().find("Renamed Lead"), std::string::npos) << buffer.ProgramName();
    ObjProgramClass heard;
    heard.CopyFrom(editor.sim().editPrograms[0]);
    EXPECT_NE(heard.Name().find("Renamed Lead"), std::string::npos) << "the instrument's channel 1 holds \"" << heard.Name()
                                                                    << "\" (before: \"" << before << "\")";
    EXPECT_EQ(testsupport::windowTruth(0).problems(), std::vector<std::string>{});
}

// ---- The Global Settings window closed in multi mode ----------------------------------------------

class GlobalSettingsClosedInMultiMode : public RandomMusicianJourney {};

// On the instrument, the Global Settings window opened, then MULTI from the main window while it
// stayed open (the instrument then plays the multi), zone 1 duplicated and zone 2's program
// edited; the window closed and the question about the multi's changes answered Stay in Multi
// Mode: the editor stays in multi mode, and the instrument still plays zone 2's edit (told
// program mode before the question, it had dropped its multi edits, and the multi mode that
// followed gave zone 2 its stored program back under the buffer's edit).
TEST_F(GlobalSettingsClosedInMultiMode, AndTheMultiKeptLeavesTheInstrumentPlayingTheZonesEdit)
{
    start(true);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(testsupport::chooseFromMenu(*App::instance().menuBar(), "ModeMenu", "ModeMASTER"));
    ASSERT_TRUE(testsupport::settle());
    ASSERT_TRUE(MasterVorlan::isOpen());
    openTheMultiWindowOnZoneOne();
    ASSERT_FALSE(HasFatalFailure());
    duplicateZoneOne();
    ASSERT_FALSE(HasFatalFailure());
    const int64_t panned = panOneTurnedUpInTheLayerWindow();
    ASSERT_NE(panned, 0);
    ASSERT_TRUE(testsupport::settle());
    const MtnProgClass& edit = Program_Banks_Module::MtnEDIT[1]();
    ASSERT_TRUE(edit.UnsavedEdits);
    ASSERT_EQ(panOf(editor.sim().editPrograms[1]), panned); // the edit reached the instrument
    ASSERT_TRUE(Win_Manage_Module::SetupHasChanged);

    testsupport::setMessageAnswer(1); // Stay in Multi Mode
    testsupport::shownMessages().clear();
    MasterVorlan& global = *MasterVorlan::existing();
    ctl::click(*global.ExitC, 20, 8);
    ASSERT_TRUE(testsupport::settle());
    ASSERT_EQ(testsupport::shownMessages().size(), 1u);
    EXPECT_EQ(Win_Manage_Module::Mtn_Mode, 1);
    EXPECT_FALSE(MasterVorlan::isOpen());
    EXPECT_TRUE(edit.UnsavedEdits);
    EXPECT_EQ(edit.LAY_X[0].lprm(79), panned);
    EXPECT_EQ(panOf(editor.sim().editPrograms[1]), panned) << "the instrument plays zone 2 without its edit";
}

// ---- A zone given a program the store does not hold, on the instrument ---------------------------

// On the instrument, ID 4 holds a program ("Zone Bell", Pan 1 at 33) the editor's store does not
// hold (a user program not received yet).
class AZoneGivenAProgramTheStoreLacks : public RandomMusicianJourney {
protected:
    void startWithAProgramOnlyTheInstrumentHolds()
    {
        start(true);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_FALSE(D::MtnOBJ->Program[4].OK());
        MtnProgClass bell;
        bell.CopyFrom_Obj(D::MtnOBJ->Program[1]);
        bell.Rename("Zone Bell");
        bell.Store_LayerParameter(0, 79, 33);
        ObjProgramClass image;
        image.CopyFrom(bell.Render_Obj());
        editor.sim().objects[{2, 4}] = image.DATA;
    }
    // In multi mode with the instrument unplugged, zone 1 given ID 4 from the zone display's
    // chooser: only the edit multi takes it (the buffer keeps its program, which the store holds).
    void zoneOneGivenFourWhileAway()
    {
        startWithAProgramOnlyTheInstrumentHolds();
        ASSERT_FALSE(HasFatalFailure());
        openTheMultiWindowOnZoneOne();
        ASSERT_FALSE(HasFatalFailure());
        testsupport::unplugTheInstrument(editor.sim());
        ASSERT_TRUE(testsupport::settle());
        SetupWin& setup = *SetupWin::existing();
        ctl::click(*setup.ZonePanel->LCD, 20, 22);
        pickFromTheChooser(4);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_EQ(Program_Banks_Module::MtnSET().read_ZONE_Common_Program(0), 4);
    }
    // The current multi (stored and on the instrument, its edit multi too) with zone 1 playing ID 4.
    void currentMultisZoneOnePlaysFour()
    {
        const Int id = std::max<Int>(D::CUR_MULTI, 1);
        ObjMultiClass& stored = D::MtnOBJ->Multi[std::size_t(id)];
        MultiClass multi;
        multi.DATA = stored.DATA;
        ASSERT_TRUE(multi.Calculate_Offsets());
        multi.write_ZONE_Common_Program(0, 4);
        stored.CopyFrom(multi.DATA);
        editor.sim().objects[{11, int(id)}] = multi.DATA;
        editor.sim().objects[{11, 0}] = multi.DATA;
    }
    // The instrument plays Zone Bell on zone 1, and so the zone's buffer comes to hold it too,
    // with the zone's channel said to play 4: every window shows what sounds.
    void expectZoneOneToHoldWhatItPlays()
    {
        ASSERT_EQ(nameOf(editor.sim().editPrograms[0]), "Zone Bell"); // the instrument plays it
        EXPECT_TRUE(testsupport::pumpUntil([] { return Program_Banks_Module::MtnEDIT[0]->ProgramName() == "Zone Bell"; }))
            << "zone 1's buffer holds \"" << Program_Banks_Module::MtnEDIT[0]->ProgramName() << "\"";
        ASSERT_TRUE(testsupport::settle());
        const MtnProgClass& buffer = Program_Banks_Module::MtnEDIT[0]();
        EXPECT_EQ(buffer.LAY_X[0].lprm(79), 33);
        EXPECT_FALSE(buffer.UnsavedEdits);
        EXPECT_EQ(D::CUR_Prg[0], 4);
        EXPECT_EQ(testsupport::windowTruth(0).problems(), std::vector<std::string>{});
    }
};

// In multi mode, zone 1 given ID 4 from the zone display's chooser.
TEST_F(AZoneGivenAProgramTheStoreLacks, BringsTheProgramTheInstrumentPlaysIntoTheZonesBuffer)
{
    startWithAProgramOnlyTheInstrumentHolds();
    ASSERT_FALSE(HasFatalFailure());
    openTheMultiWindowOnZoneOne();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(nameOf(editor.sim().editPrograms[0]), "Zone Bell");

    SetupWin& setup = *SetupWin::existing();
    ctl::click(*setup.ZonePanel->LCD, 20, 22);
    pickFromTheChooser(4);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(Program_Banks_Module::MtnSET().read_ZONE_Common_Program(0), 4);
    expectZoneOneToHoldWhatItPlays();
}

// MULTI, the current multi's zone 1 playing ID 4.
TEST_F(AZoneGivenAProgramTheStoreLacks, AMultiWhoseZonePlaysItBringsItIntoTheZonesBuffer)
{
    startWithAProgramOnlyTheInstrumentHolds();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NO_FATAL_FAILURE(currentMultisZoneOnePlaysFour());

    ASSERT_NO_FATAL_FAILURE(modeFromTheMainWindow(/*multi=*/true));
    expectZoneOneToHoldWhatItPlays();
}

// The same while program mode's channel 1 holds an edit (Pan 1 turned up in the layer window): the
// edit stays with program mode's channel, and zone 1's buffer comes to hold what the instrument's
// zone plays. The mode change had decided to send the buffer whole for the channel's edit, so the
// zone's program, asked for then, was dropped as an answer from before the send, and the zone's
// buffer went on holding the channel's edit (the random musician's seed 723358: an Aux 1 pre/post
// switch of program mode's channel 1 in zone 1's buffer, which the instrument's zone did not play).
// Back in program mode the channel has its edit again.
TEST_F(AZoneGivenAProgramTheStoreLacks, OverAnEditOfProgramModesChannelBringsWhatTheZonePlaysIntoItsBuffer)
{
    startWithAProgramOnlyTheInstrumentHolds();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NO_FATAL_FAILURE(currentMultisZoneOnePlaysFour());
    ASSERT_EQ(D::CUR_CHANNEL, 0);
    const Int panned = panOneTurnedUpInTheLayerWindow();
    ASSERT_NE(panned, 0);
    ASSERT_TRUE(Program_Banks_Module::MtnEDIT[0]->UnsavedEdits);
    const std::string channelsProgram = Program_Banks_Module::MtnEDIT[0]->ProgramName();
    LAYR::instance().close();
    ASSERT_TRUE(testsupport::settle());

    ASSERT_NO_FATAL_FAILURE(modeFromTheMainWindow(/*multi=*/true));
    expectZoneOneToHoldWhatItPlays();

    ASSERT_NO_FATAL_FAILURE(modeFromTheMainWindow(/*multi=*/false));
    const MtnProgClass& channel = Program_Banks_Module::MtnEDIT[0]();
    EXPECT_EQ(channel.ProgramName(), channelsProgram);
    EXPECT_TRUE(channel.UnsavedEdits);
    EXPECT_EQ(channel.LAY_X[0].lprm(79), panned);
}

// ---- A channel given a program the store does not hold, on the instrument ------------------------

// The same in program mode: the random musician's seed 538590 on the instrument stepped a channel
// by the main list onto an ID the store holds no program under; the channel went to the ID but its
// buffer kept the program it played before, so the main display named another program than the
// channel's buffer holds and the instrument plays.
class AChannelGivenAProgramTheStoreLacks : public AZoneGivenAProgramTheStoreLacks {};

// Channel 1 given ID 4 from the main window's program list: its buffer comes to hold what the
// instrument plays there, and the main display says so.
TEST_F(AChannelGivenAProgramTheStoreLacks, APickFromTheMainListBringsWhatTheInstrumentPlaysIntoTheBuffer)
{
    startWithAProgramOnlyTheInstrumentHolds();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(Win_Manage_Module::Mtn_Mode, 0);
    ASSERT_EQ(D::CUR_CHANNEL, 0);
    ASSERT_NE(Program_Banks_Module::MtnEDIT[0]->ProgramName(), "Zone Bell");

    BankCont& bank = *TMAIN::instance().BankCnt;
    ASSERT_TRUE(testsupport::clickRowOf(*bank.PRGGrid, 4));
    ASSERT_TRUE(testsupport::settle());
    expectZoneOneToHoldWhatItPlays();
    const std::string& display = bank.LCD_prg->Caption[0];
    EXPECT_EQ(display.rfind("4 ", 0), 0u) << display;
    EXPECT_NE(display.find("Zone Bell"), std::string::npos) << display;
}

// Zone 1 given ID 4 while the instrument was away (zoneOneGivenFourWhileAway). Plugged in
// again, the instrument's zone 1 plays Zone Bell, and the zone's buffer comes to hold it too: the
// multi's dump alone would leave the zone on what it played before, the buffer on the other.
TEST_F(AZoneGivenAProgramTheStoreLacks, WhileTheInstrumentWasAwayIsPutOnItAndReadAtItsReturn)
{
    zoneOneGivenFourWhileAway();
    ASSERT_FALSE(HasFatalFailure());
    auto& sim = editor.sim();
    ASSERT_NE(Program_Banks_Module::MtnEDIT[0]->ProgramName(), "Zone Bell");

    ASSERT_TRUE(testsupport::plugTheInstrumentInAgain(sim));
    ASSERT_TRUE(testsupport::pumpUntil([] { return !SpoolClass::Active(); }));
    expectZoneOneToHoldWhatItPlays();
}

// The same with the librarian and the channel mixer open: while the instrument is away they show
// the program zone 1's channel still holds; at the return, where the zone is put on ID 4, the
// librarian's bank list highlights 4 and the mixer's zone 1 header names it, as when the zone is
// given it on line. (The random musician's seed 742938, with the instrument away: the zone display's
// Up key onto an ID the store holds no program under, then the return; the librarian went on
// highlighting the zone's former program.)
TEST_F(AZoneGivenAProgramTheStoreLacks, WhileTheInstrumentWasAwayIsShownInTheLibrarianAndTheMixerAtItsReturn)
{
    zoneOneGivenFourWhileAway();
    ASSERT_FALSE(HasFatalFailure());
    auto& sim = editor.sim();
    const Int before = D::CUR_Prg[0];
    ASSERT_NE(before, 4);
    BankCont& bank = *TMAIN::instance().BankCnt;
    ctl::click(*bank.mButLIB, 10, 10);
    Prg_LIB* lib = Prg_LIB::existing();
    ASSERT_TRUE(lib && lib->isVisible());
    ASSERT_EQ(lib->LibCur_objBank, 0);
    ASSERT_TRUE(testsupport::chooseFromMenu(*App::instance().menuBar(), "ModePROGRAMEDIT", "SETUPEDITMixer"));
    ASSERT_TRUE(testsupport::settle());
    ASSERT_TRUE(MixerP::exists() && MixerP::instance().isVisible());
    const auto highlighted = [lib] {
        std::vector<Int> rows;
        for (Int r = 0; r < lib->PRGGrid->getRows(); ++r)
            if (lib->PRGGrid->isSelected(r))
                rows.push_back(lib->PRGGrid->rowValue(r));
        return rows;
    };
    ASSERT_EQ(highlighted(), std::vector<Int>{before});

    ASSERT_TRUE(testsupport::plugTheInstrumentInAgain(sim));
    ASSERT_TRUE(testsupport::pumpUntil([] { return !SpoolClass::Active(); }));
    expectZoneOneToHoldWhatItPlays();
    EXPECT_EQ(highlighted(), std::vector<Int>{4});
    EXPECT_EQ(MixerP::instance().Mix().ChanBut(0)->xNum, "4");
    MixerP::instance().close();
    lib->close();
}

// The same, with the instrument falling silent while the zone's program is being read at its return:
// the editor says which read was left unanswered, and the zone is read again at the next return, so
// its buffer comes to hold what the instrument plays there.
TEST_F(AZoneGivenAProgramTheStoreLacks, WhoseReadAtTheReturnASilenceCutShortIsReadAtTheNextReturn)
{
    zoneOneGivenFourWhileAway();
    ASSERT_FALSE(HasFatalFailure());
    auto& sim = editor.sim();

    // Zone 1's program common, as the instrument answers for its edit buffer, held on its way.
    const std::string common = sim.header() + platform::bytesToString({2, 0, 0, 0, 0, 0});
    sim.holdBack([common](const std::string& m) { return m.compare(0, common.size(), common) == 0; });
    ASSERT_TRUE(testsupport::plugTheInstrumentInAgain(sim));
    ASSERT_TRUE(testsupport::pumpUntil([&sim] { return sim.heldCount() > 0; }));
    ASSERT_EQ(nameOf(sim.editPrograms[0]), "Zone Bell");
    sim.setSilent(true);
    sim.holdBack({});
    ASSERT_TRUE(testsupport::pumpUntil([] { return InstrumentPresence::offLine(); }, 20000));
    ASSERT_TRUE(testsupport::settle());
    ASSERT_NE(Program_Banks_Module::MtnEDIT[0]->ProgramName(), "Zone Bell");
    EXPECT_NE(platform::noticeCaption().find("channel 1's program"), std::string::npos) << platform::noticeCaption();

    ASSERT_TRUE(testsupport::plugTheInstrumentInAgain(sim));
    expectZoneOneToHoldWhatItPlays();
}

// Zone 1 given ID 4 on line (its buffer comes to hold Zone Bell); then, with the instrument away,
// zone 2 given zone 1's settings, ID 4 among them, which the store holds no program under: by
// Edit > Duplicate Zone 1 (zone 2 added), or by Copy Zone 1 and Paste Zone on zone 2 (duplicated
// on line before). Plugged in again, the instrument's zone 2 plays Zone Bell, and so does the
// zone's buffer: the multi's dump alone would leave zone 2 on what it played before.
class AZoneCopiedWhileAway : public AZoneGivenAProgramTheStoreLacks, public ::testing::WithParamInterface<bool> {};

TEST_P(AZoneCopiedWhileAway, OntoAProgramTheStoreLacksIsPutOnItAtTheReturn)
{
    const bool paste = GetParam();
    startWithAProgramOnlyTheInstrumentHolds();
    ASSERT_FALSE(HasFatalFailure());
    openTheMultiWindowOnZoneOne();
    ASSERT_FALSE(HasFatalFailure());
    SetupWin& setup = *SetupWin::existing();
    auto& sim = editor.sim();
    if (paste) {
        ASSERT_TRUE(testsupport::chooseFromMultiEditMenu(setup, "Duplicate Zone 1"));
        ASSERT_TRUE(testsupport::settle());
        ctl::click(*setup.ButZ(0), 10, 10);
        ASSERT_TRUE(testsupport::settle());
        ASSERT_EQ(D::CUR_CHANNEL, 0);
    }
    ctl::click(*setup.ZonePanel->LCD, 20, 22);
    pickFromTheChooser(4);
    ASSERT_FALSE(HasFatalFailure());
    expectZoneOneToHoldWhatItPlays();
    ASSERT_FALSE(HasFatalFailure());
    if (paste) {
        ASSERT_TRUE(testsupport::chooseFromMultiEditMenu(setup, "Copy Zone 1"));
        ctl::click(*setup.ButZ(1), 10, 10);
        ASSERT_TRUE(testsupport::settle());
        ASSERT_EQ(D::CUR_CHANNEL, 1);
    }
    ASSERT_NE(nameOf(sim.editPrograms[1]), "Zone Bell");

    testsupport::unplugTheInstrument(sim);
    ASSERT_TRUE(testsupport::settle());
    ASSERT_TRUE(testsupport::chooseFromMultiEditMenu(setup, paste ? "Paste Zone " : "Duplicate Zone 1"));
    ASSERT_TRUE(testsupport::settle());
    ASSERT_EQ(Program_Banks_Module::MtnSET().read_ZONE_Common_Program(1), 4);

    ASSERT_TRUE(testsupport::plugTheInstrumentInAgain(sim));
    ASSERT_TRUE(testsupport::pumpUntil([] { return !SpoolClass::Active(); }));
    EXPECT_EQ(nameOf(sim.editPrograms[1]), "Zone Bell") << "the instrument's zone 2";
    EXPECT_TRUE(testsupport::pumpUntil([] { return Program_Banks_Module::MtnEDIT[1]->ProgramName() == "Zone Bell"; }))
        << "zone 2's buffer holds \"" << Program_Banks_Module::MtnEDIT[1]->ProgramName() << "\"";
    ASSERT_TRUE(testsupport::settle());
    EXPECT_EQ(D::CUR_Prg[1], 4);
    EXPECT_FALSE(Program_Banks_Module::MtnEDIT[1]->UnsavedEdits);
    EXPECT_EQ(testsupport::windowTruth(1).problems(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(ByADuplicateOrAPaste, AZoneCopiedWhileAway, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& p) { return p.param ? "Paste" : "Duplicate"; });

// ---- A mode changed while the instrument was away -------------------------------------------------

// The instrument falls silent from the next message it is sent on (with afterTheIdentity, the
// next after the identity request, which it answers), and takes none of it.
struct SilentFromTheNextMessage : testsupport::SimHandler {
    explicit SilentFromTheNextMessage(bool afterTheIdentity = false) : waitsForTheIdentity(afterTheIdentity) {}
    bool waitsForTheIdentity;
    bool silenced = false;
    bool handle(testsupport::SimulatedInstrument& s, const std::string& msg) override
    {
        if (silenced)
            return false;
        if (waitsForTheIdentity) {
            waitsForTheIdentity = msg != MIDI_Module::identityRequest();
            return false;
        }
        silenced = true;
        s.setSilent(true);
        return true;
    }
};

class AModeChangedWhileTheInstrumentWasAway : public RandomMusicianJourney {
protected:
    SilentFromTheNextMessage& silentFromTheNextMessage(bool afterTheIdentity)
    {
        auto silence = std::make_unique<SilentFromTheNextMessage>(afterTheIdentity);
        SilentFromTheNextMessage& handler = *silence;
        editor.sim().addHandlerFirst(std::move(silence));
        return handler;
    }
    // Off line once the unanswered sends stop, the instrument still in multi mode; plugged in
    // again, it is in program mode, as the editor is.
    void offLineThenInProgramModeAtTheReturn()
    {
        auto& sim = editor.sim();
        ASSERT_TRUE(testsupport::pumpUntil([] { return InstrumentPresence::offLine(); }, 15000));
        ASSERT_TRUE(testsupport::settle());
        ASSERT_EQ(testsupport::masterState(sim).mode, 2) << "the mode message reached the instrument";
        ASSERT_TRUE(testsupport::plugTheInstrumentInAgain(sim));
        EXPECT_EQ(testsupport::masterState(sim).mode, 1) << "the instrument is not in program mode";
        EXPECT_FALSE(sim.programModePrograms.has_value()) << "the instrument plays its zones";
    }
};

// On the instrument (a varied stage), the instrument unplugged, MULTI pressed (and, in the second
// row, PROGRAM after it once back in multi mode), then plugged in again: the instrument is told
// the mode at its return, so each channel (zone) plays the program its buffer holds.
TEST_F(AModeChangedWhileTheInstrumentWasAway, IsToldItAtItsReturn)
{
    start(true, /*varied=*/true);
    ASSERT_FALSE(HasFatalFailure());
    BankCont& bank = *TMAIN::instance().BankCnt;
    auto& sim = editor.sim();
    auto awayThenPress = [&](QWidget& button) {
        testsupport::unplugTheInstrument(sim);
        ctl::click(button, 10, 10);
        ASSERT_TRUE(testsupport::settle());
        ASSERT_TRUE(testsupport::plugTheInstrumentInAgain(sim));
    };
    for (bool multi : {true, false}) {
        SCOPED_TRACE(multi ? "MULTI" : "PROGRAM");
        awayThenPress(multi ? *bank.ButMLT : *bank.ButPRG);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_EQ(Win_Manage_Module::Mtn_Mode, multi ? 1 : 0);
        EXPECT_EQ(sim.programModePrograms.has_value(), multi) << "the instrument plays the other mode";
        for (int ch = 0; ch < 4; ++ch) {
            ObjProgramClass heard;
            heard.CopyFrom(sim.editPrograms[ch]);
            EXPECT_EQ(ObjectNames::shownName(heard.Name()),
                      ObjectNames::shownName(Program_Banks_Module::MtnEDIT[std::size_t(ch)]().ProgramName()))
                << "channel " << ch + 1;
        }
    }
}

// On the instrument (a varied stage): channel 1 edited in program mode, MULTI, the instrument
// unplugged, zone 1's pads edited (its parameter message kept for the return), PROGRAM, then
// plugged in again. The instrument is told program mode and channel 1's edit goes back whole; the
// zone's pads message belongs to the zone's program, which the instrument no longer plays, and
// must not go to channel 1's program (the same channel number in program mode).
TEST_F(AModeChangedWhileTheInstrumentWasAway, AZonesMessageKeptMeanwhileReachesNoChannelOfProgramMode)
{
    start(true, /*varied=*/true);
    ASSERT_FALSE(HasFatalFailure());
    auto& sim = editor.sim();
    ASSERT_EQ(D::CUR_CHANNEL, 0);
    const int64_t panned = panOneTurnedUpInTheLayerWindow();
    ASSERT_NE(panned, 0);
    ASSERT_TRUE(testsupport::settle());
    ASSERT_NO_FATAL_FAILURE(modeFromTheMainWindow(true));
    ASSERT_EQ(D::CUR_CHANNEL, 0);
    testsupport::unplugTheInstrument(sim);
    // The zone's pads "Control" setting, 77 (parameter 32 of the pads' class and addresses).
    constexpr int64_t kPadControl = 103, kValue = 77;
    Pad_NRPN::Send_NRPN_Pad(0, kPadControl, 0, 0, kValue);
    ASSERT_NO_FATAL_FAILURE(modeFromTheMainWindow(false));
    const std::size_t before = sim.received().size();
    ASSERT_TRUE(testsupport::plugTheInstrumentInAgain(sim));
    ASSERT_TRUE(testsupport::pumpUntil([] { return !SpoolClass::Active(); }));
    ASSERT_TRUE(testsupport::settle());
    EXPECT_FALSE(sim.programModePrograms.has_value()) << "the instrument is not back in program mode";
    EXPECT_EQ(panOf(sim.editPrograms[0]), panned) << "channel 1's edit did not go back";
    // Controllers 114 and 119 of channel 1: parameter 32 and the value's low half.
    const auto& sent = sim.received();
    for (std::size_t i = before; i < sent.size(); ++i) {
        const std::string& m = sent[i];
        if (m.size() == 3 && uint8_t(m[0]) == 0xB0 && uint8_t(m[1]) == 114 && uint8_t(m[2]) == 32)
            for (std::size_t j = i + 1; j < sent.size() && j <= i + 3; ++j)
                EXPECT_FALSE(sent[j].size() == 3 && uint8_t(sent[j][0]) == 0xB0 && uint8_t(sent[j][1]) == 119 &&
                             uint8_t(sent[j][2]) == kValue)
                    << "the zone's pads message went to channel 1's program";
    }
}

// The same with MULTI chosen again before the instrument is plugged in: the zone's pads message
// goes to the zone it was sent to at the return.
TEST_F(AModeChangedWhileTheInstrumentWasAway, AZonesMessageKeptMeanwhileReachesItsZoneWhenMultiModeIsBack)
{
    start(true, /*varied=*/true);
    ASSERT_FALSE(HasFatalFailure());
    auto& sim = editor.sim();
    ASSERT_NO_FATAL_FAILURE(modeFromTheMainWindow(true));
    ASSERT_EQ(D::CUR_CHANNEL, 0);
    testsupport::unplugTheInstrument(sim);
    constexpr int64_t kPadControl = 103, kValue = 77;
    // As the pads page stores the edit in the zone's buffer and sends it.
    Program_Banks_Module::MtnEDIT[0]().NoteEdit();
    Pad_NRPN::Send_NRPN_Pad(0, kPadControl, 0, 0, kValue);
    ASSERT_NO_FATAL_FAILURE(modeFromTheMainWindow(false));
    ASSERT_NO_FATAL_FAILURE(modeFromTheMainWindow(true));
    const std::size_t before = sim.received().size();
    ASSERT_TRUE(testsupport::plugTheInstrumentInAgain(sim));
    ASSERT_TRUE(testsupport::pumpUntil([] { return !SpoolClass::Active(); }));
    ASSERT_TRUE(testsupport::settle());
    ASSERT_TRUE(sim.programModePrograms.has_value()) << "the instrument is not back in multi mode";
    // Controllers 114 and 119 of channel 1 (zone 1): parameter 32 and the value's low half.
    bool reached = false;
    const auto& sent = sim.received();
    for (std::size_t i = before; i < sent.size(); ++i)
        if (sent[i].size() == 3 && uint8_t(sent[i][0]) == 0xB0 && uint8_t(sent[i][1]) == 114 && uint8_t(sent[i][2]) == 32)
            for (std::size_t j = i + 1; j < sent.size() && j <= i + 3; ++j)
                reached = reached || (sent[j].size() == 3 && uint8_t(sent[j][0]) == 0xB0 && uint8_t(sent[j][1]) == 119 &&
                                      uint8_t(sent[j][2]) == kValue);
    EXPECT_TRUE(reached) << "the zone's pads message did not go again at the return";
}

// ---- Two zones sent again while the written multi is read back ------------------------------------

class TwoZonesSentWhileTheWrittenMultiIsReadBack : public RandomMusicianJourney,
                                                   public ::testing::WithParamInterface<bool> {};

// On the instrument (a varied stage), in multi mode, zones 1 and 2 edited, then the multi written:
// the instrument stores it, the editor reads it back and sends both zones' buffers again. Either
// the zones' acknowledgements are held until the read back's window has run its closing timer, or
// the read back's answers are held until the send has ended: both runs go on to their end, both
// zones play their edits on the instrument, and nothing says the instrument did not answer.
TEST_P(TwoZonesSentWhileTheWrittenMultiIsReadBack, BothGoOnToTheirEnd)
{
    const bool sendWaits = GetParam();
    constexpr Int kMulti = 4106;
    start(true, /*varied=*/true);
    ASSERT_FALSE(HasFatalFailure());
    openTheMultiWindowOnZoneOne();
    ASSERT_FALSE(HasFatalFailure());
    const int64_t pan1 = panOneTurnedUpInTheLayerWindow();
    ASSERT_NE(pan1, 0);
    chooseChannelFromTheBar(1);
    ASSERT_FALSE(HasFatalFailure());
    const int64_t pan2 = testsupport::turnPanOneUp();
    ASSERT_NE(pan2, 0);
    ASSERT_TRUE(testsupport::settle());
    auto& sim = editor.sim();
    const std::string h = sim.header();
    testsupport::shownMessages().clear();
    if (sendWaits) {
        // The acknowledgements of what goes to an edit buffer (program type, ID 0).
        sim.holdBack([h](const std::string& a) {
            return a.size() == h.size() + 8 && a.compare(0, h.size(), h) == 0 && uint8_t(a[h.size()]) == 2 &&
                   a[h.size() + 1] == 0 && a[h.size() + 2] == 0;
        });
    } else {
        // The object transfer's answers (the read back).
        sim.holdBack([h](const std::string& a) { return a.size() > h.size() && uint8_t(a[h.size()]) == 0x5A; });
    }
    bool closing = false, released = false;
    QTimer watch;
    watch.setInterval(0);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (released || sim.heldCount() == 0)
            return;
        const bool release = sendWaits ? readBackWindowClosed(closing) : !SpoolClass::Active();
        if (release) {
            released = true;
            sim.releaseHeld();
        }
    });
    watch.start();
    multiWrittenTillReleased(kMulti, released);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(testsupport::pumpUntil(
        [] { return !SpoolClass::Active() && !(M_BAR_PN::existing() && M_BAR_PN::existing()->isVisible()); }));
    watch.stop();
    ASSERT_TRUE(testsupport::settle());
    EXPECT_EQ(sim.currentMulti, kMulti);
    EXPECT_EQ(panOf(sim.editPrograms[0]), pan1) << "the instrument's zone 1 does not play the zone's edit";
    EXPECT_EQ(panOf(sim.editPrograms[1]), pan2) << "the instrument's zone 2 does not play the zone's edit";
    for (const std::string& m : testsupport::shownMessages())
        EXPECT_EQ(m.find("did not answer"), std::string::npos) << m;
    EXPECT_FALSE(InstrumentPresence::offLine());
    EXPECT_EQ(testsupport::windowTruth(0).problems(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(EitherOrder, TwoZonesSentWhileTheWrittenMultiIsReadBack, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& p) {
                             return p.param ? "TheSendWaits" : "TheReadBackWaits";
                         });

// On the instrument, the instrument unplugged and Mode > GLOBAL SETTINGS chosen, then plugged in
// again: the instrument is told its global mode at its return, as the window is open; the window
// closed, it is back in program mode.
TEST_F(AModeChangedWhileTheInstrumentWasAway, TheGlobalSettingsWindowOpenedMeanwhileIsToldAtItsReturn)
{
    start(true, /*varied=*/true);
    ASSERT_FALSE(HasFatalFailure());
    auto& sim = editor.sim();
    testsupport::unplugTheInstrument(sim);
    ASSERT_TRUE(testsupport::chooseFromMenu(*App::instance().menuBar(), "ModeMenu", "ModeMASTER"));
    ASSERT_TRUE(testsupport::pumpUntil([] { return MasterVorlan::existing() && MasterVorlan::existing()->isVisible(); }));
    ASSERT_TRUE(testsupport::settle());
    ASSERT_TRUE(testsupport::plugTheInstrumentInAgain(sim));
    EXPECT_EQ(testsupport::masterState(sim).mode, 3) << "the instrument is not in its global mode";
    MasterVorlan::existing()->close();
    ASSERT_TRUE(testsupport::settle());
    EXPECT_EQ(testsupport::masterState(sim).mode, 1) << "the instrument is not back in program mode";
}

// On the instrument (a varied stage), in multi mode: PROGRAM pressed, and the instrument silent from
// the first message it is then sent on (the mode message lost). The sends that follow the mode
// change go, unanswered, and the editor goes off line. Plugged in again, the instrument is told
// program mode, as the editor is in: the sends that followed the mode message do not show that
// the instrument heard it.
TEST_F(AModeChangedWhileTheInstrumentWasAway, IsToldItAtItsReturnThoughItFellSilentAtTheModeMessage)
{
    ASSERT_NO_FATAL_FAILURE(startInMultiMode());
    BankCont& bank = *TMAIN::instance().BankCnt;
    const SilentFromTheNextMessage& handler = silentFromTheNextMessage(false);
    ctl::click(*bank.ButPRG, 10, 10);
    ASSERT_TRUE(handler.silenced) << "PROGRAM sent nothing";
    ASSERT_EQ(Win_Manage_Module::Mtn_Mode, 0);
    ASSERT_NO_FATAL_FAILURE(offLineThenInProgramModeAtTheReturn());
}

// On the instrument (a varied stage), in multi mode, unplugged, PROGRAM pressed; plugged in again,
// the instrument answers who it is and falls silent from the next message on (the mode message
// told at the return lost). Channel 2 shown then asks, unanswered, and the editor goes off line.
// Plugged in again, the instrument is told program mode: the return's sends, which nothing
// answered, do not show that it heard the mode.
TEST_F(AModeChangedWhileTheInstrumentWasAway, IsToldItAtTheNextReturnThoughItFellSilentAtTheReturnsModeMessage)
{
    ASSERT_NO_FATAL_FAILURE(startInMultiMode());
    BankCont& bank = *TMAIN::instance().BankCnt;
    auto& sim = editor.sim();
    testsupport::unplugTheInstrument(sim);
    ctl::click(*bank.ButPRG, 10, 10);
    ASSERT_TRUE(testsupport::settle());
    ASSERT_EQ(Win_Manage_Module::Mtn_Mode, 0);
    const SilentFromTheNextMessage& handler = silentFromTheNextMessage(true);
    sim.setSilent(false);
    MIDI_Module::POLL();
    ASSERT_TRUE(testsupport::pumpUntil([] { return !InstrumentPresence::offLine(); }));
    ASSERT_TRUE(testsupport::pumpUntil([&handler] { return handler.silenced; })) << "the return sent nothing";
    ASSERT_TRUE(testsupport::settle());
    ctl::click(*bank.SETCHANNEL->ChanBut(1), 10, 10);
    ASSERT_NO_FATAL_FAILURE(offLineThenInProgramModeAtTheReturn());
}

// ---- What went just before a mode change, lost to a silence ----------------------------------------

// A message the instrument fell silent at, made on line just before MULTI was pressed.
struct LostBeforeAModeChange {
    const char* name;
    void (*made)();                                               // with the instrument about to fall silent
    std::string (*missing)(testsupport::SimulatedInstrument& sim); // what the instrument lacks, or ""
};

class AMessageLostJustBeforeAModeChange : public RandomMusicianJourney,
                                          public ::testing::WithParamInterface<LostBeforeAModeChange> {};

// On the instrument (a varied stage), in program mode, channel 4 shown on the user program 4096;
// the instrument falls silent at the row's message, and MULTI is pressed before the editor has
// heard anything: the mode change's sends are no answer. Once the editor is off line the
// instrument is plugged in again, and at its return it is sent what it lost.
TEST_P(AMessageLostJustBeforeAModeChange, ReachesTheInstrumentAtItsReturn)
{
    start(true, /*varied=*/true);
    ASSERT_FALSE(HasFatalFailure());
    BankCont& bank = *TMAIN::instance().BankCnt;
    auto& sim = editor.sim();
    ctl::click(*bank.SETCHANNEL->ChanBut(3), 10, 10);
    ASSERT_TRUE(testsupport::settle());
    ASSERT_TRUE(testsupport::clickRowOf(*bank.PRGGrid, 4096));
    ASSERT_TRUE(testsupport::settle());
    ASSERT_NE(GetParam().missing(sim), "") << "the instrument holds it already";
    auto silence = std::make_unique<SilentFromTheNextMessage>();
    SilentFromTheNextMessage& handler = *silence;
    sim.addHandlerFirst(std::move(silence));

    GetParam().made();
    ASSERT_TRUE(handler.silenced) << "the row sent nothing";
    ctl::click(*bank.ButMLT, 10, 10);
    ASSERT_EQ(Win_Manage_Module::Mtn_Mode, 1);
    ASSERT_TRUE(testsupport::pumpUntil([] { return InstrumentPresence::offLine(); }, 15000));
    ASSERT_TRUE(testsupport::settle());
    ASSERT_TRUE(testsupport::plugTheInstrumentInAgain(sim));
    EXPECT_EQ(GetParam().missing(sim), "");
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, AMessageLostJustBeforeAModeChange,
    ::testing::Values(
        LostBeforeAModeChange{"AProgramChange",
                              [] {
                                  // Channel 4, shown, given the user program 4097 from the main list.
                                  ASSERT_TRUE(testsupport::clickRowOf(*TMAIN::instance().BankCnt->PRGGrid, 4097));
                              },
                              [](testsupport::SimulatedInstrument& sim) -> std::string {
                                  const platform::ByteBuffer& played =
                                      sim.programModePrograms ? (*sim.programModePrograms)[3] : sim.editPrograms[3];
                                  return played == sim.objects[{2, 4097}]
                                             ? ""
                                             : "program mode's channel 4 plays " + testsupport::nameOf(played);
                              }},
        LostBeforeAModeChange{"ARename",
                              [] {
                                  // 4096 renamed on the main display of channel 4, which plays it.
                                  ASSERT_TRUE(testsupport::renameOnTheMainDisplay("Take 47"));
                              },
                              [](testsupport::SimulatedInstrument& sim) -> std::string {
                                  const std::string name = testsupport::shownNameOf(sim.objects[{2, 4096}]);
                                  return name == "Take 47" ? "" : "the instrument's 4096 is named " + name;
                              }}),
    [](const ::testing::TestParamInfo<LostBeforeAModeChange>& info) { return std::string(info.param.name); });

// ---- A request the instrument fell silent at ---------------------------------------------------------

class ARequestLostToASilence : public RandomMusicianJourney {};

// On the instrument (a varied stage), channel 4 shown; its program's common part is asked for and
// the instrument falls silent at the request, so the editor goes off line. Off line, Pan 1 turned
// in the layer window; plugged in again (the buffer goes whole at the return). Then the control
// keyboard puts channel 4 on 999, which the store holds none under, and the question over the edit
// is answered Discard: the instrument's answer to the editor's request for it is no answer to
// the request lost before the silence, and the buffer, the name display and every window take the
// program the channel plays.
TEST_F(ARequestLostToASilence, IsNoRequestTheNextAnswerIsTakenForAtTheReturn)
{
    start(true, /*varied=*/true);
    ASSERT_FALSE(HasFatalFailure());
    BankCont& bank = *TMAIN::instance().BankCnt;
    auto& sim = editor.sim();
    constexpr int kTheirs = 999;
    ASSERT_FALSE(D::MtnOBJ->Program[kTheirs].OK());
    MtnProgClass theirs;
    theirs.CopyFrom_Obj(D::MtnOBJ->Program[12]);
    theirs.Rename("Their Bell");
    sim.objects[{2, kTheirs}] = theirs.Render_Obj();
    ctl::click(*bank.SETCHANNEL->ChanBut(3), 10, 10);
    ASSERT_TRUE(testsupport::settle());

    sim.setSilent(true);
    ASSERT_TRUE(DumpReq_Module::ASK_PROGRAM_COMM(0, 3));
    ASSERT_TRUE(testsupport::pumpUntil([] { return InstrumentPresence::offLine(); }, 15000));
    ASSERT_TRUE(testsupport::settle());
    ASSERT_NE(panOneTurnedUpInTheLayerWindow(), 0);
    ASSERT_TRUE(testsupport::settle());
    ASSERT_TRUE(testsupport::plugTheInstrumentInAgain(sim));

    testsupport::answerEveryQuestionDiscard();
    testsupport::playStoredProgram(sim, 3, kTheirs);
    sim.send(platform::bytesToString({0xB3, 0x20, kTheirs / 128}));
    sim.send(platform::bytesToString({0xC3, kTheirs % 128}));
    ASSERT_TRUE(testsupport::pumpUntil([] { return D::CUR_Prg[3] == kTheirs; }));
    ASSERT_TRUE(testsupport::settle());
    EXPECT_EQ(ObjectNames::shownName(Program_Banks_Module::MtnEDIT[3]().ProgramName()), "Their Bell");
    EXPECT_NE(bank.LCD_prg->Caption[0].find("Their Bell"), std::string::npos) << bank.LCD_prg->Caption[0];
    EXPECT_EQ(testsupport::windowTruth(3).problems(), std::vector<std::string>{});
}

// ---- A pick and a rename made while the instrument was away -----------------------------------------

class WhileTheInstrumentWasAway : public RandomMusicianJourney {
protected:
    // Channel ch shown from the channel bar and given stored program id from the main list.
    static void pick(Int ch, Int id)
    {
        BankCont& bank = *TMAIN::instance().BankCnt;
        ctl::click(*bank.SETCHANNEL->ChanBut(int(ch)), 10, 10);
        ASSERT_TRUE(testsupport::settle());
        ASSERT_TRUE(testsupport::clickRowOf(*bank.PRGGrid, id));
        ASSERT_TRUE(testsupport::settle());
        ASSERT_EQ(D::CUR_Prg[std::size_t(ch)], id);
    }
    void unplug()
    {
        testsupport::unplugTheInstrument(editor.sim());
        ASSERT_TRUE(testsupport::settle());
    }
    // MULTI or PROGRAM pressed (the editor then in mode), and what it sends gone.
    static void pressMode(Button_Class& button, int mode)
    {
        ctl::click(button, 10, 10);
        ASSERT_TRUE(testsupport::settle());
        ASSERT_TRUE(testsupport::pumpUntil([] { return !SpoolClass::Active(); }));
        ASSERT_EQ(Win_Manage_Module::Mtn_Mode, mode);
    }
    // On the instrument (a varied stage), MULTI pressed (the instrument told multi mode), then
    // unplugged.
    void awayInMultiMode()
    {
        start(true, /*varied=*/true);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_NO_FATAL_FAILURE(pressMode(*TMAIN::instance().BankCnt->ButMLT, 1));
        ASSERT_TRUE(editor.sim().programModePrograms.has_value()) << "the instrument was not told multi mode";
        ASSERT_NO_FATAL_FAILURE(unplug());
    }
    // On the instrument (a varied stage), unplugged, then channel ch given program id.
    void pickedAway(Int ch, Int id)
    {
        start(true, /*varied=*/true);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_NO_FATAL_FAILURE(unplug());
        ASSERT_NO_FATAL_FAILURE(pick(ch, id));
    }
    // Still unplugged, MULTI pressed; plugged in again (multi mode told, the zones play), then
    // PROGRAM, and the sends that follow the mode change confirmed.
    void multiMeanwhileThenProgramMode()
    {
        BankCont& bank = *TMAIN::instance().BankCnt;
        auto& sim = editor.sim();
        ctl::click(*bank.ButMLT, 10, 10);
        ASSERT_TRUE(testsupport::settle());
        ASSERT_EQ(Win_Manage_Module::Mtn_Mode, 1);
        ASSERT_TRUE(testsupport::plugTheInstrumentInAgain(sim));
        ASSERT_TRUE(sim.programModePrograms.has_value()) << "the instrument was not told multi mode";
        ctl::click(*bank.ButPRG, 10, 10);
        ASSERT_TRUE(testsupport::settle());
        ASSERT_TRUE(testsupport::pumpUntil([] { return !SpoolClass::Active(); }));
        ASSERT_EQ(Win_Manage_Module::Mtn_Mode, 0);
        ASSERT_FALSE(sim.programModePrograms.has_value());
    }
    // On the instrument (a varied stage), channels 1 and 2 on the user program 4096, unplugged,
    // and 4096 renamed on channel 1's main display.
    void renamedAway(const std::string& name)
    {
        start(true, /*varied=*/true);
        ASSERT_FALSE(HasFatalFailure());
        for (Int ch : {1, 0})
            ASSERT_NO_FATAL_FAILURE(pick(ch, 4096));
        ASSERT_NO_FATAL_FAILURE(unplug());
        ASSERT_TRUE(testsupport::renameOnTheMainDisplay(name));
        ASSERT_TRUE(testsupport::settle());
        ASSERT_EQ(ObjectNames::shownName(D::MtnOBJ->Program[4096].Name()), name);
    }
};

// On the instrument (a varied stage), channels 1 and 2 play the user program 4096; the instrument
// unplugged, channel 1's main display renames 4096; then plugged in again: at its return the
// instrument stores the name under 4096 and both its channels play the program under it.
TEST_F(WhileTheInstrumentWasAway, ARenameReachesTheInstrumentsStoreAndEveryChannelThatPlaysItAtItsReturn)
{
    ASSERT_NO_FATAL_FAILURE(renamedAway("Take 42"));
    auto& sim = editor.sim();
    for (int ch : {0, 1})
        ASSERT_NE(ObjectNames::shownName(nameOf(sim.editPrograms[ch])), "Take 42") << "it reached the instrument";

    ASSERT_TRUE(testsupport::plugTheInstrumentInAgain(sim));
    for (int ch : {0, 1})
        EXPECT_EQ(ObjectNames::shownName(nameOf(sim.editPrograms[ch])), "Take 42") << "channel " << ch + 1;
    EXPECT_EQ(ObjectNames::shownName(nameOf(sim.objects[{2, 4096}])), "Take 42") << "the instrument's 4096";
    EXPECT_EQ(testsupport::windowTruth(0).problems(), std::vector<std::string>{});
}

// The same rename made while the instrument was away, with MULTI pressed after it: at its return
// the instrument is in multi mode, where the rename reaches its store and the zones only, while it
// keeps program mode's channels as they were; once PROGRAM is pressed, both channels that play
// 4096 unedited play it under its new name.
TEST_F(WhileTheInstrumentWasAway, ARenameThenMultiModeReachesTheChannelsThatPlayItBackInProgramMode)
{
    ASSERT_NO_FATAL_FAILURE(renamedAway("Take 43"));
    ASSERT_NO_FATAL_FAILURE(multiMeanwhileThenProgramMode());
    auto& sim = editor.sim();
    EXPECT_EQ(ObjectNames::shownName(nameOf(sim.objects[{2, 4096}])), "Take 43") << "the instrument's 4096";
    for (int ch : {0, 1}) {
        ASSERT_EQ(D::CUR_Prg[std::size_t(ch)], 4096);
        EXPECT_EQ(ObjectNames::shownName(nameOf(sim.editPrograms[ch])), "Take 43") << "channel " << ch + 1;
        EXPECT_EQ(testsupport::windowTruth(ch).problems(), std::vector<std::string>{}) << "channel " << ch + 1;
    }
}

// On the instrument (a varied stage), channel 16 (no zone's) on the user program 4096, the
// instrument unplugged, 4096 renamed on its main display and MULTI pressed; plugged in again (the
// rename waits for program mode's channels), then zone 1's program written over 4096 and PROGRAM:
// channel 16 is on no stored ID now, and still plays the renamed program, under its new name.
TEST_F(WhileTheInstrumentWasAway, ARenameThenMultiModeReachesAChannelWhoseIdWasWrittenOverMeanwhile)
{
    start(true, /*varied=*/true);
    ASSERT_FALSE(HasFatalFailure());
    BankCont& bank = *TMAIN::instance().BankCnt;
    auto& sim = editor.sim();
    ASSERT_NO_FATAL_FAILURE(pick(15, 4096));
    ASSERT_NO_FATAL_FAILURE(unplug());
    ASSERT_TRUE(testsupport::renameOnTheMainDisplay("Take 44"));
    ASSERT_TRUE(testsupport::settle());
    ASSERT_EQ(ObjectNames::shownName(D::MtnOBJ->Program[4096].Name()), "Take 44");
    ASSERT_NO_FATAL_FAILURE(pressMode(*bank.ButMLT, 1));
    ASSERT_TRUE(testsupport::plugTheInstrumentInAgain(sim));
    ASSERT_TRUE(sim.programModePrograms.has_value()) << "the instrument was not told multi mode";
    ASSERT_NE(ObjectNames::shownName(nameOf((*sim.programModePrograms)[15])), "Take 44") << "named in multi mode";
    writtenOver(0, 4096, "Night Organ");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(ObjectNames::shownName(D::MtnOBJ->Program[4096].Name()), "Night Organ");

    ASSERT_NO_FATAL_FAILURE(pressMode(*bank.ButPRG, 0));
    ASSERT_FALSE(sim.programModePrograms.has_value());
    EXPECT_EQ(D::CUR_Prg[15], 0);
    EXPECT_EQ(ObjectNames::shownName(Program_Banks_Module::MtnEDIT[15]().ProgramName()), "Take 44");
    EXPECT_EQ(ObjectNames::shownName(nameOf(sim.editPrograms[15])), "Take 44")
        << "the instrument's channel 16 plays the program under its old name";
    EXPECT_EQ(testsupport::windowTruth(15).problems(), std::vector<std::string>{});
}

// On the instrument (a varied stage), the instrument unplugged, channel 4 given the user program
// 4096 from the main list; then plugged in again: at its return the instrument's channel 4 plays
// 4096, as the editor shows.
TEST_F(WhileTheInstrumentWasAway, AProgramPickedReachesItsChannelAtItsReturn)
{
    ASSERT_NO_FATAL_FAILURE(pickedAway(3, 4096));
    auto& sim = editor.sim();
    const std::string picked = ObjectNames::shownName(D::MtnOBJ->Program[4096].Name());
    ASSERT_NE(ObjectNames::shownName(nameOf(sim.editPrograms[3])), picked) << "it reached the instrument";

    ASSERT_TRUE(testsupport::plugTheInstrumentInAgain(sim));
    EXPECT_TRUE(sim.editPrograms[3] == D::MtnOBJ->Program[4096].DATA)
        << "the instrument's channel 4 plays " << nameOf(sim.editPrograms[3]);
    EXPECT_EQ(testsupport::windowTruth(3).problems(), std::vector<std::string>{});
}

// On the instrument (a varied stage), the instrument unplugged, channel 4 given the user program
// 4096 from the main list, then channel 1 shown; plugged in again, and the instrument's own panel
// puts its channel 4 on another stored program before the editor has it identified: that change
// came after the pick, so the instrument's channel 4 stays on it.
TEST_F(WhileTheInstrumentWasAway, AProgramTheInstrumentPutItsChannelOnAtItsReturnIsNotReplacedByThePick)
{
    ASSERT_NO_FATAL_FAILURE(pickedAway(3, 4096));
    BankCont& bank = *TMAIN::instance().BankCnt;
    auto& sim = editor.sim();
    ctl::click(*bank.SETCHANNEL->ChanBut(0), 10, 10);
    ASSERT_TRUE(testsupport::settle());
    int other = 0;
    for (const auto& [key, image] : sim.objects)
        if (key.first == 2 && key.second >= 1 && key.second != 4096 && !image.empty() &&
            !(image == sim.objects[{2, 4096}])) {
            other = key.second;
            break;
        }
    ASSERT_NE(other, 0);

    sim.setSilent(false);
    testsupport::playStoredProgram(sim, 3, other);
    sim.send(platform::bytesToString({0xB3, 0x20, other / 128}));
    sim.send(platform::bytesToString({0xC3, other % 128}));
    ASSERT_TRUE(testsupport::plugTheInstrumentInAgain(sim));
    EXPECT_TRUE((sim.editPrograms[3] == sim.objects[{2, other}]))
        << "the instrument's channel 4 plays " << nameOf(sim.editPrograms[3]) << ", not "
        << nameOf(sim.objects[{2, other}]);
    ctl::click(*bank.SETCHANNEL->ChanBut(3), 10, 10);
    ASSERT_TRUE(testsupport::settle());
    EXPECT_EQ(D::CUR_Prg[3], other) << "channel 4 shown does not take what the instrument plays";
    EXPECT_EQ(testsupport::windowTruth(3).problems(), std::vector<std::string>{});
}

// On the instrument (a varied stage), unplugged, channel 4 given the user program 4096 and its
// Pan 1 turned in the layer window; plugged in again: the program change goes before the edited
// buffer goes whole (after it, it would replace the instrument's edit buffer), so the instrument's
// channel 4 plays 4096 with the edit.
TEST_F(WhileTheInstrumentWasAway, AProgramPickedThenEditedReachesItsChannelWithTheEdit)
{
    ASSERT_NO_FATAL_FAILURE(pickedAway(3, 4096));
    auto& sim = editor.sim();
    const Int panned = panOneTurnedUpInTheLayerWindow();
    ASSERT_NE(panned, 0);
    ASSERT_TRUE(testsupport::settle());

    ASSERT_TRUE(testsupport::plugTheInstrumentInAgain(sim));
    EXPECT_EQ(panOf(sim.editPrograms[3]), panned) << "the instrument's channel 4 lost the edit";
    EXPECT_EQ(ObjectNames::shownName(nameOf(sim.editPrograms[3])),
              ObjectNames::shownName(D::MtnOBJ->Program[4096].Name()));
    EXPECT_EQ(testsupport::windowTruth(3).problems(), std::vector<std::string>{});
}

// On the instrument (a varied stage), unplugged, channel 4 given the user program 4096 and MULTI
// pressed; plugged in again (multi mode told, the zones play), then PROGRAM: the instrument's
// channel 4 plays 4096 in program mode, as the editor shows.
TEST_F(WhileTheInstrumentWasAway, AProgramPickedThenMultiModeReachesItsChannelBackInProgramMode)
{
    ASSERT_NO_FATAL_FAILURE(pickedAway(3, 4096));
    ASSERT_NO_FATAL_FAILURE(multiMeanwhileThenProgramMode());
    auto& sim = editor.sim();
    ASSERT_EQ(D::CUR_Prg[3], 4096);
    EXPECT_EQ(ObjectNames::shownName(nameOf(sim.editPrograms[3])),
              ObjectNames::shownName(D::MtnOBJ->Program[4096].Name()))
        << "the instrument's channel 4 plays another program in program mode";
}

// The same with the instrument unplugged in multi mode, and PROGRAM pressed before the pick (made
// with the Global Settings window open, or not): at its return the pick reaches program mode's
// channel 4, not the zone the instrument still played.
class AProgramPickedInProgramModeBetweenMultiModes : public WhileTheInstrumentWasAway,
                                                     public ::testing::WithParamInterface<bool> {};
TEST_P(AProgramPickedInProgramModeBetweenMultiModes, ReachesItsChannel)
{
    const bool globalSettingsOpen = GetParam();
    start(true, /*varied=*/true);
    ASSERT_FALSE(HasFatalFailure());
    BankCont& bank = *TMAIN::instance().BankCnt;
    auto& sim = editor.sim();
    ASSERT_NO_FATAL_FAILURE(pressMode(*bank.ButMLT, 1));
    ASSERT_TRUE(sim.programModePrograms.has_value()) << "the instrument was not told multi mode";
    ASSERT_NO_FATAL_FAILURE(unplug());
    ASSERT_NO_FATAL_FAILURE(pressMode(*bank.ButPRG, 0));
    if (globalSettingsOpen) {
        ASSERT_TRUE(testsupport::chooseFromMenu(*App::instance().menuBar(), "ModeMenu", "ModeMASTER"));
        ASSERT_TRUE(testsupport::pumpUntil([] { return MasterVorlan::existing() && MasterVorlan::existing()->isVisible(); }));
        ASSERT_TRUE(testsupport::settle());
    }
    ASSERT_NO_FATAL_FAILURE(pick(3, 4096));
    if (globalSettingsOpen) {
        MasterVorlan::existing()->close();
        ASSERT_TRUE(testsupport::settle());
    }
    ASSERT_NO_FATAL_FAILURE(pressMode(*bank.ButMLT, 1));

    ASSERT_TRUE(testsupport::plugTheInstrumentInAgain(sim));
    ASSERT_TRUE(testsupport::pumpUntil([] { return !SpoolClass::Active(); }));
    ASSERT_NO_FATAL_FAILURE(pressMode(*bank.ButPRG, 0));
    ASSERT_EQ(D::CUR_Prg[3], 4096);
    EXPECT_EQ(ObjectNames::shownName(nameOf(sim.editPrograms[3])),
              ObjectNames::shownName(D::MtnOBJ->Program[4096].Name()))
        << "the instrument's channel 4 plays another program in program mode";
}
INSTANTIATE_TEST_SUITE_P(WhileTheInstrumentWasAway, AProgramPickedInProgramModeBetweenMultiModes, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& p) {
                             return p.param ? std::string("WithTheGlobalSettingsOpen") : std::string("InProgramMode");
                         });

// On the instrument (a varied stage), unplugged; channel 4 given 4096 with the Global Settings
// window open, then, the window closed, given program 1, and MULTI pressed; plugged in again and
// PROGRAM: the instrument's channel 4 plays program 1, the later pick, as the editor shows
// (the global mode plays program mode's channels, so its picks and program mode's are one line).
TEST_F(WhileTheInstrumentWasAway, TwoPicksOfOneChannelInTheGlobalModeThenProgramModeEndOnTheLater)
{
    start(true, /*varied=*/true);
    ASSERT_FALSE(HasFatalFailure());
    BankCont& bank = *TMAIN::instance().BankCnt;
    auto& sim = editor.sim();
    ASSERT_NO_FATAL_FAILURE(unplug());
    ASSERT_TRUE(testsupport::chooseFromMenu(*App::instance().menuBar(), "ModeMenu", "ModeMASTER"));
    ASSERT_TRUE(testsupport::pumpUntil([] { return MasterVorlan::existing() && MasterVorlan::existing()->isVisible(); }));
    ASSERT_TRUE(testsupport::settle());
    ASSERT_NO_FATAL_FAILURE(pick(3, 4096));
    MasterVorlan::existing()->close();
    ASSERT_TRUE(testsupport::settle());
    ASSERT_NO_FATAL_FAILURE(pick(3, 1));
    ASSERT_NO_FATAL_FAILURE(pressMode(*bank.ButMLT, 1));

    ASSERT_TRUE(testsupport::plugTheInstrumentInAgain(sim));
    ASSERT_TRUE(testsupport::pumpUntil([] { return !SpoolClass::Active(); }));
    ASSERT_NO_FATAL_FAILURE(pressMode(*bank.ButPRG, 0));
    ASSERT_EQ(D::CUR_Prg[3], 1);
    ASSERT_NE(ObjectNames::shownName(D::MtnOBJ->Program[1].Name()), ObjectNames::shownName(D::MtnOBJ->Program[4096].Name()));
    EXPECT_EQ(ObjectNames::shownName(nameOf(sim.editPrograms[3])), ObjectNames::shownName(D::MtnOBJ->Program[1].Name()))
        << "the instrument's channel 4 plays the earlier pick";
}

// On the instrument (a varied stage), MULTI, the instrument unplugged, PROGRAM, and the channel
// mixer opened and asked to receive (its receive stops at once, the instrument away); then plugged
// in again: the receive runs again once the instrument is told program mode, so each channel's
// buffer takes what program mode's channel plays, not the zone of that number.
TEST_F(WhileTheInstrumentWasAway, TheMixersReceiveCutShortTakesProgramModesChannelsAtItsReturn)
{
    ASSERT_NO_FATAL_FAILURE(awayInMultiMode());
    BankCont& bank = *TMAIN::instance().BankCnt;
    auto& sim = editor.sim();
    ASSERT_NE(nameOf(sim.editPrograms[0]), nameOf((*sim.programModePrograms)[0])) << "zone 1 plays channel 1's";
    ASSERT_NO_FATAL_FAILURE(pressMode(*bank.ButPRG, 0));
    ASSERT_TRUE(TMAIN_Module::open("mixer"));
    ASSERT_TRUE(TMAIN_Module::open("mixer-receive"));
    ASSERT_TRUE(testsupport::settle());
    ASSERT_FALSE(Mix_Module::receiving());

    ASSERT_TRUE(testsupport::plugTheInstrumentInAgain(sim));
    ASSERT_TRUE(testsupport::pumpUntil([] { return Mix_Module::progress().received == 16 && !Mix_Module::receiving(); }))
        << "the mixer's receive did not run again at the return";
    ASSERT_TRUE(testsupport::settle());
    ASSERT_FALSE(sim.programModePrograms.has_value()) << "the instrument was not told program mode";
    for (int ch = 0; ch < 4; ++ch) {
        EXPECT_EQ(ObjectNames::shownName(Program_Banks_Module::MtnEDIT[std::size_t(ch)]().ProgramName()),
                  ObjectNames::shownName(nameOf(sim.editPrograms[ch])))
            << "channel " << ch + 1;
        EXPECT_EQ(testsupport::windowTruth(ch).problems(), std::vector<std::string>{}) << "channel " << ch + 1;
    }
    MixerP::instance().close();
}

// On the instrument (a varied stage), in multi mode, unplugged, zone 2 given the user program 4096
// from the main list; plugged in again: the instrument's zone 2 plays 4096 and its edit multi names
// it for zone 2.
TEST_F(WhileTheInstrumentWasAway, AProgramPickedOnAZoneReachesTheZoneAtItsReturn)
{
    ASSERT_NO_FATAL_FAILURE(startInMultiMode());
    BankCont& bank = *TMAIN::instance().BankCnt;
    auto& sim = editor.sim();
    ASSERT_NO_FATAL_FAILURE(unplug());
    ZoneSummaryClass& row = *bank.ZoneArr->ZoneSum(1);
    ASSERT_TRUE(row.isVisible());
    ctl::click(row, 40, row.height() / 2);
    ASSERT_TRUE(testsupport::settle());
    ASSERT_TRUE(testsupport::clickRowOf(*bank.PRGGrid, 4096));
    ASSERT_TRUE(testsupport::settle());
    ASSERT_EQ(ObjectNames::shownName(Program_Banks_Module::MtnEDIT[1]().ProgramName()),
              ObjectNames::shownName(D::MtnOBJ->Program[4096].Name()));

    ASSERT_TRUE(testsupport::plugTheInstrumentInAgain(sim));
    EXPECT_EQ(ObjectNames::shownName(nameOf(sim.editPrograms[1])),
              ObjectNames::shownName(D::MtnOBJ->Program[4096].Name()))
        << "the instrument's zone 2 plays another program";
    EXPECT_TRUE((sim.objects[{11, 0}] == Program_Banks_Module::MtnSET->DATA)) << "the instrument's edit multi differs";
    EXPECT_EQ(testsupport::windowTruth(1).problems(), std::vector<std::string>{});
}

// On the instrument (a varied stage): MULTI, EDIT on zone 1, the zone display's Up key (zone 1
// stepped onto the next stored program, which the instrument's edit multi then names), PROGRAM
// with the multi's change discarded; unplugged, MULTI again (the current multi chosen: zone 1 on
// its program as stored) and the Up key again, so the edit multi is again as the instrument last
// had it. Plugged in again, the multi chosen makes the instrument's edit multi the stored one: the
// step goes too, and the instrument's zone 1 plays the program its buffer holds.
TEST_F(WhileTheInstrumentWasAway, AZoneStepMadeAgainAfterTheMultiIsChosenAwayReachesTheZoneAtTheReturn)
{
    start(true, /*varied=*/true);
    ASSERT_FALSE(HasFatalFailure());
    auto& sim = editor.sim();
    BankCont& bank = *TMAIN::instance().BankCnt;
    openTheMultiWindowOnZoneOne();
    ASSERT_FALSE(HasFatalFailure());
    SetupWin& setup = *SetupWin::existing();
    const int64_t from = Program_Banks_Module::MtnSET().read_ZONE_Common_Program(0);
    ASSERT_TRUE(D::MtnOBJ->Program[std::size_t(from + 1)].OK()) << "no stored program above " << from;
    ASSERT_NO_FATAL_FAILURE(zoneDisplayUp(setup));
    ASSERT_TRUE(testsupport::pumpUntil([] { return !SpoolClass::Active(); }));
    ASSERT_EQ(Program_Banks_Module::MtnSET().read_ZONE_Common_Program(0), from + 1);
    ASSERT_EQ(ObjectNames::shownName(nameOf(sim.editPrograms[0])),
              ObjectNames::shownName(D::MtnOBJ->Program[std::size_t(from + 1)].Name()));
    testsupport::answerEveryQuestionDiscard();
    ASSERT_NO_FATAL_FAILURE(pressMode(*bank.ButPRG, 0));

    ASSERT_NO_FATAL_FAILURE(unplug());
    openTheMultiWindowOnZoneOne();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(Win_Manage_Module::Mtn_Mode, 1);
    ASSERT_EQ(Program_Banks_Module::MtnSET().read_ZONE_Common_Program(0), from);
    ASSERT_NO_FATAL_FAILURE(zoneDisplayUp(*SetupWin::existing()));
    ASSERT_EQ(Program_Banks_Module::MtnSET().read_ZONE_Common_Program(0), from + 1);

    ASSERT_TRUE(testsupport::plugTheInstrumentInAgain(sim));
    ASSERT_TRUE(testsupport::pumpUntil([] { return !SpoolClass::Active(); }));
    ASSERT_TRUE(testsupport::settle());
    EXPECT_EQ(ObjectNames::shownName(nameOf(sim.editPrograms[0])),
              ObjectNames::shownName(Program_Banks_Module::MtnEDIT[0]().ProgramName()))
        << "the instrument's zone 1 plays another program";
    EXPECT_EQ(testsupport::windowTruth(0).problems(), std::vector<std::string>{});
}

// On the instrument (a varied stage), program mode, channel 2 on the user program 4096 and channel
// 1 shown: the instrument's panel puts channel 2 on another stored program. MULTI: zone 2 in its
// place starts unmarked (marked, a rename of the program it plays named the editor's buffer and
// not the instrument's zone). Zone 2's Pan 1
// turned and the zone's program written to a user ID (the zone then plays it), then program mode
// back with the multi discarded (by PROGRAM, or by Mode > GLOBAL SETTINGS): the instrument gives
// its channel 2 back the program its panel put it on, and the editor still knows that (what a zone
// was sent or written reached the zone, not program mode's channel): chosen, channel 2 shows it.
// Where zone 1 renamed 4096 in multi mode meanwhile, channel 2's buffer of it is not sent whole
// over what the instrument's channel 2 plays.
struct PanelChangeRoad {
    const char* name;
    bool byTheGlobalSettings;
    bool renamedInMulti;
};
class ProgramModeBackAfterAPanelChange : public RandomMusicianJourney,
                                         public ::testing::WithParamInterface<PanelChangeRoad> {};

TEST_P(ProgramModeBackAfterAPanelChange, AChannelNotShownKeepsWhatThePanelPutItOn)
{
    start(true, /*varied=*/true);
    ASSERT_FALSE(HasFatalFailure());
    BankCont& bank = *TMAIN::instance().BankCnt;
    auto& sim = editor.sim();
    constexpr Int kUser = 4096;
    for (int ch : {1, 0}) {
        ctl::click(*bank.SETCHANNEL->ChanBut(ch), 10, 10);
        ASSERT_TRUE(testsupport::settle());
        if (ch == 1)
            ASSERT_TRUE(testsupport::clickRowOf(*bank.PRGGrid, kUser));
        ASSERT_TRUE(testsupport::settle());
    }
    ASSERT_EQ(D::CUR_CHANNEL, 0);
    ASSERT_EQ(D::CUR_Prg[1], kUser);
    int other = 0;
    for (const auto& [key, image] : sim.objects)
        if (key.first == 2 && key.second >= 2 && key.second != kUser && !image.empty() &&
            D::MtnOBJ->Program[std::size_t(key.second)].OK() &&
            ObjectNames::shownName(D::MtnOBJ->Program[std::size_t(key.second)].Name()) !=
                ObjectNames::shownName(D::MtnOBJ->Program[kUser].Name())) {
            other = key.second;
            break;
        }
    ASSERT_NE(other, 0);
    testsupport::playStoredProgram(sim, 1, other);
    sim.send(platform::bytesToString({0xB1, 0x20, other / 128}));
    sim.send(platform::bytesToString({0xC1, other % 128}));
    ASSERT_TRUE(testsupport::pumpUntil([] { return InstrumentPresence::playsAnother(1); }));
    ASSERT_TRUE(testsupport::settle());

    ctl::click(*bank.ButMLT, 10, 10);
    ASSERT_TRUE(testsupport::settle());
    ASSERT_TRUE(testsupport::pumpUntil([] { return !SpoolClass::Active(); }));
    ASSERT_EQ(Win_Manage_Module::Mtn_Mode, 1);
    // Zone 2 plays what the multi gives it: a rename of that program must reach the instrument's zone.
    EXPECT_FALSE(InstrumentPresence::playsAnother(1)) << "zone 2 took program mode's channel 2 mark";
    if (GetParam().renamedInMulti) {
        ZoneSummaryClass& first = *bank.ZoneArr->ZoneSum(0);
        ctl::click(first, 40, first.height() / 2);
        ASSERT_TRUE(testsupport::settle());
        ASSERT_TRUE(testsupport::clickRowOf(*bank.PRGGrid, kUser));
        ASSERT_TRUE(testsupport::settle());
        ASSERT_TRUE(testsupport::pumpUntil([] { return !SpoolClass::Active(); }));
        ASSERT_EQ(D::CUR_Prg[0], kUser);
        ASSERT_TRUE(testsupport::renameOnTheMainDisplay("Take 77"));
        ASSERT_TRUE(testsupport::pumpUntil([] { return !SpoolClass::Active(); }));
        ASSERT_TRUE(testsupport::settle());
        ASSERT_EQ(ObjectNames::shownName(D::MtnOBJ->Program[kUser].Name()), "Take 77");
    }
    ZoneSummaryClass& row = *bank.ZoneArr->ZoneSum(1);
    ASSERT_TRUE(row.isVisible());
    ctl::click(row, 40, row.height() / 2);
    ASSERT_TRUE(testsupport::settle());
    ASSERT_EQ(D::CUR_CHANNEL, 1);
    ASSERT_NE(panOneTurnedUpInTheLayerWindow(), 0);
    ASSERT_TRUE(testsupport::settle());
    constexpr Int kWritten = 4110;
    ASSERT_NE(kWritten, other);
    PendingWrite::saveProgramAs(1, kWritten, "Zone Two");
    ASSERT_TRUE(testsupport::pumpUntil([] { return !PendingWrite::waiting() && !SpoolClass::Active(); }));
    ASSERT_TRUE(testsupport::settle());
    ASSERT_EQ(D::CUR_Prg[1], kWritten) << "zone 2 does not play the program written from it";

    testsupport::answerEveryQuestionDiscard();
    if (GetParam().byTheGlobalSettings) {
        ASSERT_TRUE(testsupport::chooseFromMenu(*App::instance().menuBar(), "ModeMenu", "ModeMASTER"));
        ASSERT_TRUE(testsupport::pumpUntil([] { return MasterVorlan::existing() && MasterVorlan::existing()->isVisible(); }));
        ASSERT_TRUE(testsupport::settle());
        MasterVorlan::existing()->close();
    } else {
        ctl::click(*bank.ButPRG, 10, 10);
    }
    ASSERT_TRUE(testsupport::settle());
    ASSERT_TRUE(testsupport::pumpUntil([] { return !SpoolClass::Active(); }));
    ASSERT_TRUE(testsupport::settle());
    ASSERT_EQ(Win_Manage_Module::Mtn_Mode, 0);
    EXPECT_TRUE(sim.editPrograms[1] == D::MtnOBJ->Program[std::size_t(other)].DATA)
        << "the instrument's channel 2 plays " << nameOf(sim.editPrograms[1]);
    EXPECT_TRUE(InstrumentPresence::playsAnother(1)) << "channel 2's buffer stands for what the instrument plays there";

    ctl::click(*bank.SETCHANNEL->ChanBut(1), 10, 10);
    ASSERT_TRUE(testsupport::settle());
    ASSERT_EQ(D::CUR_CHANNEL, 1);
    EXPECT_EQ(D::CUR_Prg[1], other) << "channel 2 shown does not take what the instrument plays";
    EXPECT_EQ(ObjectNames::shownName(Program_Banks_Module::MtnEDIT[1]().ProgramName()),
              ObjectNames::shownName(nameOf(sim.editPrograms[1])));
    EXPECT_TRUE(sim.editPrograms[1] == D::MtnOBJ->Program[std::size_t(other)].DATA)
        << "the instrument's channel 2 was sent another program";
    EXPECT_EQ(testsupport::windowTruth(1).problems(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Roads, ProgramModeBackAfterAPanelChange,
                         ::testing::Values(PanelChangeRoad{"ByProgram", false, false},
                                           PanelChangeRoad{"ByTheGlobalSettings", true, false},
                                           PanelChangeRoad{"AfterARenameInMulti", false, true}),
                         [](const ::testing::TestParamInfo<PanelChangeRoad>& p) { return std::string(p.param.name); });

// On the instrument (a varied stage; the multi has four zones), a stored program renamed in multi
// mode while zone 1 plays it, then PROGRAM: channel 1, where it plays the program, takes the name,
// and so does each channel beyond the zones that plays it, here and on the instrument, as a rename made in program
// mode names them. Program 1's channels 7 and 13 were never read: they are sent nothing and told
// of nothing (what they hold is not known, and no send was asked of them); program 12's channels
// 6 and 12 were read whole.
struct RenamedInMulti {
    const char* name;
    Int id;
    bool read;
};
class ARenameInMultiMode : public RandomMusicianJourney, public ::testing::WithParamInterface<RenamedInMulti> {};

TEST_P(ARenameInMultiMode, ReachesTheChannelsThatPlayItBackInProgramModeExceptThoseNeverRead)
{
    start(true, /*varied=*/true);
    ASSERT_FALSE(HasFatalFailure());
    BankCont& bank = *TMAIN::instance().BankCnt;
    auto& sim = editor.sim();
    const Int id = GetParam().id;
    const std::string renamed = "Take " + std::to_string(70 + id);
    std::map<std::size_t, platform::ByteBuffer> beyond;
    for (std::size_t ch = 4; ch < 16; ++ch)
        if (D::CUR_Prg[ch] == id) {
            ASSERT_EQ(Program_Banks_Module::MtnEDIT[ch]().Origin.known(), GetParam().read) << "channel " << ch + 1;
            beyond[ch] = sim.editPrograms[int(ch)];
        }
    ASSERT_FALSE(beyond.empty()) << "the stage has no channel beyond the zones on program " << id;
    ctl::click(*bank.ButMLT, 10, 10);
    ASSERT_TRUE(testsupport::settle());
    ASSERT_TRUE(testsupport::pumpUntil([] { return !SpoolClass::Active(); }));
    ASSERT_LE(Program_Banks_Module::MtnSET->read_ZONE_COUNT(), 4);
    ZoneSummaryClass& first = *bank.ZoneArr->ZoneSum(0);
    ctl::click(first, 40, first.height() / 2);
    ASSERT_TRUE(testsupport::settle());
    ASSERT_TRUE(testsupport::clickRowOf(*bank.PRGGrid, id));
    ASSERT_TRUE(testsupport::settle());
    ASSERT_TRUE(testsupport::pumpUntil([] { return !SpoolClass::Active(); }));
    // The stored program's rename box's action (the main display renames the multi here).
    Write_Module::Change_ProgNameRom(id, renamed);
    ASSERT_TRUE(testsupport::pumpUntil([] { return !SpoolClass::Active(); }));
    ASSERT_TRUE(testsupport::settle());
    ASSERT_EQ(ObjectNames::shownName(D::MtnOBJ->Program[std::size_t(id)].Name()), renamed);

    testsupport::shownMessages().clear();
    testsupport::answerEveryQuestionDiscard();
    ctl::click(*bank.ButPRG, 10, 10);
    ASSERT_TRUE(testsupport::settle());
    ASSERT_TRUE(testsupport::pumpUntil([] { return !SpoolClass::Active(); }));
    ASSERT_TRUE(testsupport::settle());
    ASSERT_EQ(Win_Manage_Module::Mtn_Mode, 0);
    for (const std::string& m : testsupport::shownMessages())
        EXPECT_EQ(m.find("never read"), std::string::npos) << m;
    if (D::CUR_Prg[0] == id)
        EXPECT_EQ(ObjectNames::shownName(nameOf(sim.editPrograms[0])), renamed) << "channel 1";
    for (const auto& [ch, played] : beyond) {
        ASSERT_EQ(D::CUR_Prg[ch], id);
        if (!GetParam().read) {
            EXPECT_TRUE(sim.editPrograms[int(ch)] == played) << "channel " << ch + 1 << " was sent another program";
            continue;
        }
        EXPECT_EQ(ObjectNames::shownName(Program_Banks_Module::MtnEDIT[ch]().ProgramName()), renamed)
            << "channel " << ch + 1 << "'s buffer";
        EXPECT_EQ(ObjectNames::shownName(nameOf(sim.editPrograms[int(ch)])), renamed)
            << "the instrument's channel " << ch + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(Channels, ARenameInMultiMode,
                         ::testing::Values(RenamedInMulti{"NeverRead", 1, false}, RenamedInMulti{"ReadWhole", 12, true}),
                         [](const ::testing::TestParamInfo<RenamedInMulti>& p) { return std::string(p.param.name); });

namespace {
// The instrument falls silent at the first whole program dump it is sent (and takes nothing of
// it): the send stops short.
struct FallsSilentAtAWholeSend : testsupport::SimHandler {
    bool armed = false;
    bool handle(testsupport::SimulatedInstrument& sim, const std::string& m) override
    {
        if (!armed || m.size() < 200 || m.compare(0, sim.header().size(), sim.header()) != 0)
            return false;
        armed = false;
        sim.setSilent(true);
        return true;
    }
};
} // namespace

// On the instrument (a varied stage), channels 1 and 2 on the user program 4096; unplugged,
// channel 1's main display renames 4096, and channel 3, given program 1, has its Pan 1 turned.
// Plugged in again, the instrument falls silent as channel 3's edit goes whole: the rename, which
// waits on that send, is said not done; and at the next return it reaches the instrument's store
// and both its channels.
TEST_F(WhileTheInstrumentWasAway, ARenameASecondSilenceCutShortIsSaidAndGoesAtTheNextReturn)
{
    ASSERT_NO_FATAL_FAILURE(renamedAway("Take 43"));
    auto& sim = editor.sim();
    ASSERT_NO_FATAL_FAILURE(pick(2, 1));
    ASSERT_NE(panOneTurnedUpInTheLayerWindow(), 0);
    ASSERT_TRUE(testsupport::settle());

    auto* silent = new testsupport::FallsSilentAtAWholeSend;
    sim.addHandlerFirst(std::unique_ptr<testsupport::SimHandler>(silent));
    silent->armed = true;
    testsupport::shownMessages().clear();
    sim.setSilent(false);
    MIDI_Module::POLL();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return !silent->armed; })) << "channel 3 was not sent whole";
    ASSERT_TRUE(testsupport::pumpUntil([] { return InstrumentPresence::offLine() && !SpoolClass::Active(); }, 20000));
    ASSERT_TRUE(testsupport::settle());
    ASSERT_NE(ObjectNames::shownName(nameOf(sim.objects[{2, 4096}])), "Take 43");
    const std::vector<std::string>& said = testsupport::shownMessages();
    EXPECT_TRUE(std::any_of(said.begin(), said.end(), [](const std::string& m) {
        return m.find("the programs renamed while the instrument was gone") != std::string::npos;
    })) << "said: " << ::testing::PrintToString(said);

    ASSERT_TRUE(testsupport::plugTheInstrumentInAgain(sim));
    EXPECT_EQ(ObjectNames::shownName(nameOf(sim.objects[{2, 4096}])), "Take 43") << "the instrument's 4096";
    for (int ch : {0, 1})
        EXPECT_EQ(ObjectNames::shownName(nameOf(sim.editPrograms[ch])), "Take 43") << "channel " << ch + 1;
}

// On the instrument (a varied stage), in multi mode on multi 1, unplugged; zone 2 given 4096 from
// the main list, then multi 1 chosen again from the multi list (its zone 2 plays its own program);
// plugged in again: the instrument's zone 2 plays what the editor's zone 2 holds, not the pick the
// multi's choice undid.
TEST_F(WhileTheInstrumentWasAway, AZonePickThenAMultiChosenEndsOnTheMultisZone)
{
    ASSERT_NO_FATAL_FAILURE(awayInMultiMode());
    BankCont& bank = *TMAIN::instance().BankCnt;
    auto& sim = editor.sim();
    ZoneSummaryClass& row = *bank.ZoneArr->ZoneSum(1);
    ctl::click(row, 40, row.height() / 2);
    ASSERT_TRUE(testsupport::settle());
    ASSERT_TRUE(testsupport::clickRowOf(*bank.PRGGrid, 4096));
    ASSERT_TRUE(testsupport::settle());
    ASSERT_TRUE(testsupport::clickRowOf(*bank.SpGrid, 1));
    ASSERT_TRUE(testsupport::settle());
    const std::string shown = ObjectNames::shownName(Program_Banks_Module::MtnEDIT[1]().ProgramName());
    ASSERT_NE(shown, ObjectNames::shownName(D::MtnOBJ->Program[4096].Name()));

    ASSERT_TRUE(testsupport::plugTheInstrumentInAgain(sim));
    ASSERT_TRUE(testsupport::pumpUntil([] { return !SpoolClass::Active(); }));
    ASSERT_TRUE(testsupport::settle());
    EXPECT_EQ(ObjectNames::shownName(nameOf(sim.editPrograms[1])), shown) << "the instrument's zone 2";
}

// On the instrument (a varied stage), the instrument unplugged and MULTI pressed (the multi the
// editor shows chosen meanwhile), then plugged in again: at its return the instrument's current
// multi is that multi, so its edit multi holds what the editor's does.
TEST_F(WhileTheInstrumentWasAway, AMultiChosenMeanwhileIsTheInstrumentsAtItsReturn)
{
    start(true, /*varied=*/true);
    ASSERT_FALSE(HasFatalFailure());
    BankCont& bank = *TMAIN::instance().BankCnt;
    auto& sim = editor.sim();
    const int before = sim.currentMulti;
    testsupport::unplugTheInstrument(sim);
    ASSERT_TRUE(testsupport::settle());
    ctl::click(*bank.ButMLT, 10, 10);
    ASSERT_TRUE(testsupport::settle());
    ASSERT_EQ(Win_Manage_Module::Mtn_Mode, 1);
    ASSERT_EQ(sim.currentMulti, before) << "it reached the instrument";

    ASSERT_TRUE(testsupport::plugTheInstrumentInAgain(sim));
    ASSERT_TRUE(testsupport::pumpUntil([] { return !SpoolClass::Active(); }));
    ASSERT_TRUE(testsupport::settle());
    EXPECT_EQ(sim.currentMulti, D::CUR_SetNo) << "the instrument's current multi";
    EXPECT_EQ(testsupport::windowTruth(0).problems(), std::vector<std::string>{});
}

// On the instrument (a varied stage), the layer window's Edit Alg Wiring on channel 1's layer 1;
// the instrument unplugged (the window says it shows the editor's algorithm), its algorithm of the
// layer changed meanwhile on its side; then plugged in again: the window asks for it, and its
// stage 1 inputs button shows what the instrument holds.
TEST_F(WhileTheInstrumentWasAway, AnAlgorithmWindowShowsTheInstrumentsAlgorithmAtItsReturn)
{
    start(true, /*varied=*/true);
    ASSERT_FALSE(HasFatalFailure());
    auto& sim = editor.sim();
    D::CUR_LAYER = 0;
    ASSERT_TRUE(testsupport::chooseFromMenu(*App::instance().menuBar(), "ModePROGRAMEDIT", "PROGRAMEDITLayer"));
    ASSERT_TRUE(testsupport::pumpUntil([] { return LAYR::isOpen(); }));
    ASSERT_TRUE(testsupport::settle());
    ctl::click(*LAYR::instance().pages->ButALG, 50, 10);
    ASSERT_TRUE(AlgWin::isOpen());
    AlgWin& w = *AlgWin::existing();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return !w.awaitingAnswer(); }));
    ASSERT_TRUE(testsupport::settle());
    const std::pair<int, int> key{int(D::CUR_CHANNEL), 0};
    ASSERT_TRUE(sim.editAlgorithms.count(key));
    ASSERT_EQ(w.INNO[0]->Value, sim.editAlgorithms[key].byte(15) != 0 ? 1 : 0);

    testsupport::unplugTheInstrument(sim);
    w.activateWindow();
    ASSERT_TRUE(testsupport::settle());
    ASSERT_TRUE(w.Status->isVisibleTo(&w)) << "off line the window does not say what it shows";
    const int theirs = w.INNO[0]->Value == 0 ? 1 : 0;
    sim.editAlgorithms[key].setByte(15, uint8_t(theirs));

    ASSERT_TRUE(testsupport::plugTheInstrumentInAgain(sim));
    ASSERT_TRUE(testsupport::pumpUntil([&] { return !w.awaitingAnswer(); }));
    EXPECT_EQ(w.INNO[0]->Value, theirs) << "the window shows another algorithm than the instrument's";
    EXPECT_EQ(Alg_Fun_Module::AlgCnt->NoIns[0] != 0 ? 1 : 0, theirs);
    EXPECT_FALSE(w.Status->isVisibleTo(&w)) << w.Status->text().toStdString();
}

// ---- A window that holds nothing of the instrument's, at its return -------------------------------

class TheInstrumentBack : public testsupport::MusicianStageWithParam<bool> {};

// On the instrument (a varied stage), in program mode and in multi mode (a zone's program): the
// instrument unplugged before any arpeggiator came, Program Common and its Arp (the window says
// nothing of the arpeggiator came), then plugged in again: the window asks for it, and shows what
// the instrument holds.
TEST_P(TheInstrumentBack, AnArpeggiatorWindowThatHeldNothingShowsTheInstrumentsArpeggiator)
{
    {
        const bool multi = GetParam();
        start(true, /*varied=*/true);
        ASSERT_FALSE(HasFatalFailure());
        if (multi)
            ASSERT_NO_FATAL_FAILURE(modeFromTheMainWindow(true));
        auto& sim = editor.sim();
        testsupport::unplugTheInstrument(sim);
        ASSERT_TRUE(testsupport::chooseFromMenu(*App::instance().menuBar(), "ModePROGRAMEDIT", "PROGRAMEDITCommon"));
        ASSERT_TRUE(testsupport::pumpUntil([] { return PrgCOMM::isOpen(); }));
        ctl::click(*PrgCOMM::instance().ButC(9), 10, 10); // "Arp"
        ASSERT_TRUE(testsupport::pumpUntil([] { return ArpEdit::isOpen(); }));
        ASSERT_TRUE(testsupport::settle());
        ArpEdit& arp = *ArpEdit::existing();
        ASSERT_EQ(arp.DomainType, Arp_Module::kProgram);
        ASSERT_TRUE(arp.missingLine()->isVisibleTo(&arp));

        ASSERT_TRUE(testsupport::plugTheInstrumentInAgain(sim));
        EXPECT_FALSE(arp.missingLine()->isVisibleTo(&arp)) << "the window still says nothing came";
        const MtnProgClass& buffer = Program_Banks_Module::MtnEDIT[std::size_t(D::CUR_CHANNEL)]();
        EXPECT_GE(buffer.DAT_ARP.size(), ArpBlock::kSettingsBytes) << "nothing of the instrument's arpeggiator came";
    }
}

INSTANTIATE_TEST_SUITE_P(ProgramAndMultiMode, TheInstrumentBack, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& p) { return p.param ? "Multi" : "Program"; });
