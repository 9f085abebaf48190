// The paths on which the random musician found a fault, kept as the steps it recorded (each
// action row by name, the draws it made, the answers it gave), so each replays the same path
// whatever action rows are added later. A step that cannot be done any more, or that draws or
// asks otherwise than recorded, fails the case: the path is lost and wants recording again.
#include "support/MusicianStage.h"
#include "support/RandomMusician.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using testsupport::RandomMusician;

struct Found {
    const char* name;
    bool onInstrument;
    std::vector<std::string> steps;
    // Played on the varied stage (channels on programs of their own, a user program stored).
    bool varied = false;
    // The actions left out of the fresh runs that the path plays too, and those the path was found
    // without (MusicianSwitches members' names, separated by blanks), besides the switches as they
    // stand.
    const char* alsoOn = "";
    const char* leftOut = "";
};
void PrintTo(const Found& f, std::ostream* os) { *os << f.name; }

class FoundFaults : public testsupport::MusicianStageWithParam<Found> {};

TEST_P(FoundFaults, PlayAgainAsTheyFoundIt)
{
    const Found& f = GetParam();
    start(f.onInstrument, f.varied);
    ASSERT_FALSE(HasFatalFailure());
    // Every action and check whose fault is mended (the switches as they stand): a check that
    // waits on its mend stays out, as in the fresh runs.
    RandomMusician musician(editor, f.onInstrument, 0, testsupport::MusicianSwitches::asFound(f.alsoOn, f.leftOut));
    const std::string failure = musician.replay(f.steps);
    EXPECT_TRUE(failure.empty()) << failure;
}

const Found kFound[] = {
    // The program windows did not follow a switch of channel: the organ window stayed open on
    // channel 2's standard program (Init Organ from the main list, EDIT, channel 2).
    {"OrganWindowFollowsTheChannel_OffLine", false,
     {"pick from the main list: 2", "EDIT:", "switch channel or zone: 1"}},
    {"OrganWindowFollowsTheChannel_OnTheInstrument", true,
     {"pick from the main list: 2", "EDIT:", "switch channel or zone: 1"}},
    // Program Common went on saying "2 Init FM" on channel 4, which holds Init Program.
    {"ProgramCommonFollowsTheChannel", false,
     {"pick from the main list: 1", "open a window: 0", "switch channel or zone: 3"}},
    // The layer window went on showing channel 4's Pan 1 (dragged up) on channel 3.
    {"LayerWindowFollowsTheChannel", false,
     {"switch channel or zone: 3", "open a window: 1", "drag Pan 1:", "switch channel or zone: 2"}},
    // The layer window kept the standard pages for zone 1's Init FM after a zone switch.
    {"LayerWindowFollowsTheZone", false,
     {"switch mode:", "EDIT:", "pick on the zone display: 1", "duplicate a zone:", "pick on the zone display: 0",
      "open a window: 1", "switch channel or zone: 0"}},
    // Back in program mode the channel mixer showed the ID 4 (no program) the zone stepped onto.
    {"MixerAfterAZoneSteppedOntoAnEmptyID", false,
     {"switch mode:", "EDIT:", "pick on the zone display: 2", "step the zone's program: 0", "open a window: 2",
      "switch mode: | Discard"}},
    // Back in program mode the librarian's bank list highlighted the last zone's program 1, not
    // channel 1's 3.
    {"LibrarianBackInProgramMode", true,
     {"pick from the main list: 2", "switch mode:", "open a window: 4", "switch mode:"}},
    // Back in program mode with an edit made in multi mode: the main display said "2 Init FM",
    // the buffer held the edited Init Program.
    {"MainDisplayAfterAnEditInMultiMode", false,
     {"pick from the main list: 1", "switch mode:", "open a window: 1", "drag Pan 1:", "switch mode:"}},
    // In multi mode, zone 1's channel holding an edit of Init FM kept from program mode: Init
    // Organ from the librarian, the question answered Write, the write dialog cancelled: the
    // buffer held the instrument's Init Program, the edit gone unasked.
    {"AnEditKeptThroughMultiModeAndAWriteCancelled", true,
     {"pick from the main list: 1", "open a window: 0", "wheel on a control: 0 0 0", "switch mode:",
      "pick from the librarian: 2 1 | Write"}},
    // Off line, Duplicate Zone told the channel mixer that channel 2 plays ID 0 (the new zone's
    // empty entry) while its buffer kept Init Program; back in program mode mixer strip 2 still
    // said 0 "".
    {"MixerAfterADuplicatedZone", false,
     {"switch mode:", "EDIT:", "duplicate a zone:", "open a window: 2", "switch mode: | Discard"}},
    // Init Organ on channel 1, MULTI, the channel mixer's receive brought Init Organ into
    // channel 1's buffer while zone 1 plays Init Program; an organ edit kept through PROGRAM
    // (the multi discarded): channel button 1 said "01:   1   Init Program" over the buffer's
    // edited Init Organ.
    {"ChannelButtonAfterAnOrganEditThroughPROGRAM", true,
     {"pick from the main list: 2", "switch mode:", "open a window: 2", "EDIT:", "wheel on a control: 0 99 0",
      "switch mode: | Discard"}},
    // Channel 1's edit made in multi mode kept back in program mode, channel 3 current: the
    // channel mixer's opening brought the instrument's Init Organ into channel 1's buffer, the
    // edit gone unasked.
    {"AnEditKeptBackInProgramModeWhenTheMixerOpens", true,
     {"pick from the main list: 2", "switch mode:", "open a window: 1", "drag Pan 1:", "switch mode:",
      "switch channel or zone: 2", "open a window: 2"}},
    // The program an edited zone plays, chosen again on the zone display: the edit went unasked.
    {"ZoneProgramChosenAgain_OffLine", false,
     {"switch mode:", "EDIT:", "open a window: 1", "drag Pan 1:", "pick on the zone display: 0"}},
    {"ZoneProgramChosenAgain_OnTheInstrument", true,
     {"switch mode:", "EDIT:", "open a window: 1", "drag Pan 1:", "pick on the zone display: 0"}},
    // In multi mode, the program the multi gives a zone chosen from the librarian while the
    // zone's channel held another program: nothing was asked and the list highlighted the
    // program the channel did not take.
    {"LibrarianPickOfTheZonesProgram", true,
     {"pick from the main list: 1", "open a window: 0", "wheel on a control: 0 0 0", "switch mode:",
      "open a window: 4", "pick from the librarian: 0 | Cancel"}},
    // A zone duplicated onto zone 1's MIDI channel given another program: the channel mixer's
    // receive brought it into zone 1's edited buffer, the edit gone unasked.
    {"TwoZonesOnOneChannel", true,
     {"switch mode:", "EDIT:", "open a window: 1", "drag Pan 1:", "close a window: 0", "duplicate a zone:",
      "pick on the zone display: 2", "open a window: 2", "switch channel or zone: 0"}},
    // Zone 1's Init Organ stepped onto ID 4 (no program) with the zone display's Up key, then an
    // edit: back in program mode mixer strip 1 showed 4 "".
    {"AZoneSteppedOntoAnEmptyIDAndEdited", false,
     {"switch mode:", "EDIT:", "pick on the zone display: 2", "step the zone's program: 0", "open a window: 2",
      "EDIT:", "wheel on a control: 0 99 0", "switch mode: | Discard"}},
    // A zone duplicated into a place whose buffer held channel 2's program mode Init FM, the
    // instrument's another; the buffer's edit then went by the write dialog's request.
    {"ADuplicatedZonesPlaceAndAWriteCancelled", true,
     {"switch channel or zone: 1", "pick from the main list: 1", "switch mode:", "EDIT:", "duplicate a zone:",
      "open a window: 1", "drag Pan 1:", "pick on the zone display: 2 1 | Write"}},
    // In multi mode, the arpeggiator window opened from Program Common on zone 7, then zone row
    // 1: the window went on showing zone 7's arpeggiator.
    {"ArpeggiatorWindowFollowsTheZone", true,
     {"switch mode:", "EDIT:", "duplicate a zone:", "duplicate a zone:", "duplicate a zone:", "duplicate a zone:",
      "duplicate a zone:", "duplicate a zone:", "open a window: 0", "open a part of the program: 0",
      "switch channel or zone: 0"}},
    // Zone 1 given Init FM from the librarian, then the arpeggiator window opened beside the
    // multi window: the zone that came at its request went into the edit multi but not into the
    // multi window's zone strip, which said "2   Init FM".
    {"ZoneStripBesideTheArpeggiatorWindow", true,
     {"switch mode:", "EDIT:", "open a window: 4", "pick from the librarian: 1", "open a window: 0",
      "open a part of the program: 0"}},
    // On the instrument, Program Common's Write, a name typed and Write: the channel bar's button
    // said "01:  4096   " and Program Common "1   Init Program" over the written "Musician 24"
    // (mended: the confirmed write is stored under its ID and the channel's windows show it;
    // AProgramWritten.ShowsUnderItsNameOnTheChannelButton).
    {"AProgramWrittenFromProgramCommon", true, {"open a window: 0", "a Program Common button: 5 0 0 24"}},
    // Off line, Program Common's File > Initial Program: the channel took program 999, which the
    // store did not know, and its buffer kept the program played before, so the main display said
    // "999   " over a buffer named "Init Program" (mended: the buffer takes the editor's own
    // initial program until the instrument tells 999).
    {"InitialProgramOffLine", false,
     {"pick from the main list: 0", "switch mode:", "switch mode:", "EDIT:", "EDIT:", "a Program Common button: 0 638"}},
    // On the instrument, the arpeggiator window on channel 6, whose arpeggiator is off with
    // Latch 1: the check read "Latch" 0 from the control the window hides while the arpeggiator
    // is off (mended in the check: it reads the controls the window shows; turned on, the
    // arpeggiator shows Latch 1, ArpWindow.AnArpeggiatorTurnedOnShowsTheSettingsItHeldWhileOff).
    {"ArpeggiatorOffShowsOnlyItsMode", true,
     {"switch channel or zone: 5", "EDIT:", "open a part of the program: 0"}},
    // The three copies below were recorded while the musician's instrument answered the object
    // transfer from a store of its own that lacked its programs and multis; it now holds one copy
    // for both, the copy succeeds, and only the first still meets a fault without its mend (the
    // multi display's name line, which showed the stored name with its blanks).
    // On the instrument in multi mode, Edit > Copy of multi 1, which the instrument's object
    // transfer says it does not hold (the store lets go of its copy), then a program from the
    // librarian for zone 1: the multi display said "Zones: 0" over an edit multi of one zone
    // (mended: a change of the edit multi shows the edit multi, not the stored one).
    {"MultiDisplayAfterACopyTheInstrumentCouldNotGive", true,
     {"switch mode:", "open a window: 4", "from the menu bar: 13 0", "pick from the librarian: 1"}},
    // On the instrument, Edit > Copy of program 1, which the instrument's object transfer says
    // it does not hold, then the main window's INFO: the info page was titled "(0001 )" over
    // channel 1's Init Program (mended: a program the store no longer holds is named as the
    // channel's edit buffer holds it).
    {"InfoPageAfterACopyTheInstrumentCouldNotGive", true, {"from the menu bar: 13 0", "open a part of the program: 4"}},
    // On the instrument, the pads page opened on channel 1 and on channel 2, then channel 1 from
    // the channel bar: the page went on showing channel 2's pads ("Pads Control" 1 over channel
    // 1's 0), and a key wheeled there stepped from and sent channel 2's value on channel 1
    // (mended: the open pads page follows the current channel or zone, reads its buffer and asks
    // for its pads; PadsPage.FollowsTheCurrentChannel).
    {"PadsPageFollowsTheChannel", true,
     {"open a window: 0", "open a part of the program: 1", "open a part of the program: 1", "switch channel or zone: 1",
      "open a part of the program: 1", "switch channel or zone: 0"}},
    // In multi mode, Drum Remap dragged on Program Common (channel 1), PROGRAM and MULTI again
    // (Program Common closed), a zone duplicated and zone row 2 chosen: Up in the multi window
    // stepped the closed window's Drum Remap on channel 1, an edit nobody made there (mended: a
    // page going out of sight takes its controls out of the arrow keys' reach;
    // CommonWindow.AnArrowKeyInAnotherWindowLeavesAClosedWindowsControlAlone).
    {"AnArrowKeyAfterProgramCommonClosed", false,
     {"switch mode:", "open a window: 0", "drag on a control: 1 74 281", "switch mode: | Discard", "switch mode:",
      "open a window: 3", "duplicate a zone:", "switch channel or zone: 1", "a key: 3 434"}},
    // On the instrument, the key map page's Timbre Shift turned: the pitch, stored relative to
    // the shift, kept its value and so moved its byte in the buffer's layer, but only the shift
    // went out, so the instrument's layer kept the old pitch byte (mended: the pitch is sent
    // after the shift).
    {"TimbreShiftCarriesThePitchToTheInstrument", true, {"EDIT:", "open a window: 1", "wheel on a control: 80 2 20"}},
    // The same copy of multi 1 the instrument could not give, then PROGRAM and MULTI: the multi
    // display said "Zones: 0" over an edit multi of one zone (mended: the multi display shows the
    // edit multi's zones and name where the store no longer holds the multi chosen).
    {"MultiDisplayBackInMultiModeAfterACopyTheInstrumentCouldNotGive", true,
     {"switch mode:", "from the menu bar: 13 0", "switch mode:", "switch mode:"}},
    // On the instrument, the Global Settings window opened, then the main window brought to the
    // front: its activation told the instrument program mode while the window stayed open
    // (mended: while the window is open the main window's activation leaves the instrument in its
    // global mode; GlobalSettings.TheMainWindowComingToTheFrontLeavesTheInstrumentInItsGlobalMode).
    {"GlobalModeWhileTheMainWindowComesToTheFront", true, {"from the menu bar: 0 0", "the main window to the front:"}},
    // On the instrument, Init FM edited on channel 1, MULTI, the edit discarded for Init Organ
    // from the librarian, PROGRAM with the multi discarded: channel 1's buffer took the stored
    // Init FM again, while the instrument's channel, back in program mode, played the edit
    // (mended: such a buffer is sent to its channel after the mode change).
    {"AProgramModeEditDiscardedInMultiMode", true,
     {"pick from the main list: 1", "open a window: 0", "wheel on a control: 0 0 0", "switch mode:",
      "pick from the librarian: 2 | Discard", "switch mode: | Discard"}},
    // The same with the program mode edit in a layer and zone 1 given Init Program again before
    // PROGRAM: the buffer's stored Init Program passed for the edited one kept from program mode
    // (their common parts are the same), so it was not sent either.
    {"AProgramModeEditDiscardedAndTheProgramChosenAgain", true,
     {"pick from the main list: 0", "open a window: 1", "a block's function: 1 746", "switch mode:",
      "open a window: 4", "pick from the librarian: 1 | Discard", "pick from the librarian: 0", "close a window: 0",
      "switch mode: | Discard"}},
    // In multi mode, Tab three times in the main window (onto the multi list) and Down: the list
    // stepped onto multi 2, which the store does not hold; the instrument and the edit multi went
    // on playing multi 1's zone, but the multi display said "2   " and "Zones: 0" and the zone
    // rows were empty (mended: an ID without a stored multi shows the edit multi that still
    // plays; MainWindowDisplay.AMultiListStepOntoAnEmptyIDShowsTheEditMultiThatStillPlays).
    {"MultiListStepOntoAnEmptyID_OffLine", false,
     {"switch mode:", "a key: 0 908", "a key: 0 469", "a key: 0 813", "a key: 4 439"}},
    {"MultiListStepOntoAnEmptyID_OnTheInstrument", true,
     {"switch mode:", "a key: 0 908", "a key: 0 469", "a key: 0 813", "a key: 4 439"}},
    // In multi mode, zone 2 given Init Organ and edited, zone 1 current, Init FM from mixer strip
    // 2: the question answered Write made channel 2 current as program mode's channel bar does,
    // so the write dialog (cancelled) offered zone 2's edit, but the multi window's zone strip went
    // on showing zone 1's "1   Init Program" over zone 2's Init Organ, and program mode's channel
    // became 2 (mended: the question's Write makes the zone current as a choice of zone does, and
    // program mode's channel stays; WriteAtTheQuestionOfAnotherZone in
    // test_journey_random_musician).
    {"WriteAtTheQuestionOfAnotherZonesStrip_OffLine", false,
     {"switch mode:", "switch channel or zone: 0", "duplicate a zone:", "switch channel or zone: 1",
      "pick on the zone display: 2", "open a window: 0", "wheel on a control: 3 33 839", "switch channel or zone: 0",
      "pick on a mixer strip: 1 1 | Write"}},
    {"WriteAtTheQuestionOfAnotherZonesStrip_OnTheInstrument", true,
     {"switch mode:", "switch channel or zone: 0", "duplicate a zone:", "switch channel or zone: 1",
      "pick on the zone display: 2", "open a window: 0", "wheel on a control: 3 33 839", "switch channel or zone: 0",
      "pick on a mixer strip: 1 1 1 | Write"}},
    // On the instrument, the Global Settings window opened, MULTI from the main window while it
    // stayed open, zone 1 duplicated and zone 2's Pan 1 dragged up, the window closed and the
    // question answered Stay in Multi Mode: the window's closing told the instrument program mode
    // before the question, so it dropped the multi's edits, and the multi mode told after it gave
    // zone 2 its stored program under the buffer's edit (mended: in multi mode the mode goes only
    // with the answer; GlobalSettingsClosedInMultiMode in test_journey_random_musician).
    {"GlobalSettingsClosedInMultiModeAndTheMultiKept", true,
     {"from the menu bar: 0 0", "switch mode:", "EDIT:", "duplicate a zone:", "open a window: 1", "drag Pan 1:",
      "close a window: 2 | Stay in Multi Mode"}},
    // On the instrument, the layer window's Edit Alg Wiring opened the algorithm window on
    // channel 1's layer 1, then channel 4 from the channel bar: the window's inputs buttons went
    // on showing channel 1's algorithm over channel 4's, and a click on one changed channel 4's
    // algorithm while the instrument stayed in channel 1's algorithm editing (mended: the window
    // follows the current channel and layer, leaving the one entered, entering the current one
    // and showing its algorithm).
    {"AlgorithmWindowFollowsTheChannel_OnTheInstrument", true,
     {"open a window: 1", "the algorithm window: 0", "switch channel or zone: 3"}},
    // The user program 4096 picked from the main list and renamed "Take 36" in the main display's
    // rename box: the store and the display took the name, but channel 1, which played it
    // unedited, kept "User Lead" in its buffer (and on the instrument), so the display and the
    // buffer differed and a later write would bring the old name back (mended: a stored
    // program's rename reaches the buffer of every channel that plays it unedited, and the
    // instrument's edit buffer of it).
    {"RenameOfTheProgramAChannelPlays_OffLine", false, {"rename a program: 0 36 0"}, true},
    {"RenameOfTheProgramAChannelPlays_OnTheInstrument", true, {"rename a program: 0 36 0"}, true},
    // Bank program 1 dragged into the library, then the library's program dragged onto the
    // librarian's empty user bank row 4097 (its question answered No): the click that chose the
    // row made 4097 channel 1's program, so the main display said "4097   " while the channel
    // went on holding Init Program (mended: a librarian bank row the store holds no program
    // under is only chosen, as the place a paste or a move writes to; the channel keeps its
    // program).
    {"LibrarianEmptyBankRowChosen_OffLine", false,
     {"drag between the librarian's lists: 0", "drag between the librarian's lists: 2 0 0 1 | No"}, true},
    {"LibrarianEmptyBankRowChosen_OnTheInstrument", true,
     {"drag between the librarian's lists: 0", "drag between the librarian's lists: 2 0 0 1 | No"}, true},
    // Off line, back in program mode, Tab onto the main list, channel 15 (Init Organ, 3) and Down
    // in the list: the step onto ID 4, which the store holds no program under, made 4 channel
    // 15's program, so the main display said "4   " while the channel went on holding Init Organ
    // (mended: off line, where the store is all there is, a pick of an ID it holds no program
    // under leaves the channel its program and the list shows what still plays).
    {"MainListStepOntoAnEmptyIDOffLine", false,
     {"from the menu bar: 17 364", "switch mode:", "from the menu bar: 8 628", "a key: 0 872", "switch mode: | Discard",
      "a key: 0 187", "switch channel or zone: 14", "a key: 4 742"},
     true},
    // In multi mode with the multi window open, the user program 4096 picked from the
    // librarian's user bank for zone 1 and renamed "Take 73" there (Return): the instrument took
    // the renamed program, but zone 1's buffer kept "User Lead", and the zone row and the multi
    // window's zone strip went on naming it so (mended: the librarian's rename reaches the buffer
    // of every zone that plays the program unedited, and stored programs written in multi mode
    // redraw the zone rows and the multi window's zone strip).
    {"LibrarianRenameOfAZonesProgram", true, {"switch mode:", "EDIT:", "rename a program: 1 73 0"}, true},
    // In multi mode zone 1 given the user program 4096 from the zone display, then its Up key onto
    // the empty 4097 (the zone keeps its buffer and plays 4096 still), and 4096 renamed "Take 91"
    // in the librarian: zone 1's buffer kept "User Lead", as the rename reached only zones whose
    // multi entry names the program (mended: also a zone whose entry names an ID the store holds
    // nothing under, which kept the buffer it plays).
    {"LibrarianRenameOfTheProgramAZoneKeptOverAnEmptyID", true,
     {"switch mode:", "EDIT:", "pick on the zone display: 6", "step the zone's program: 0", "rename a program: 1 91 0"},
     true},
    // On the instrument, the algorithm window open on channel 1's layer 1 (the instrument's
    // algorithm told apart from the program's stored one), a stage's inputs button clicked, then
    // the main window's EDIT: the layer page's diagram took the layer's stored algorithm again
    // and the algorithm window, still showing the instrument's, no longer agreed with it
    // (mended: the program shown again on the window's layer, the window asks the instrument for
    // the layer's algorithm and both show its answer; off line the diagram's).
    {"AlgorithmWindowAfterTheProgramIsShownAgain", true, {"open a window: 1", "the algorithm window: 3", "EDIT:"}},
    // The CC step sequencer opened from Program Common on channel 1, its "Add" dragged, then
    // channel 12 from the channel bar: the window went on showing channel 1's settings and steps
    // ("Add" -92 over channel 12's 0) until it was activated again (mended: a switch of channel
    // or zone shows the new one's sequencer at once and asks the instrument for it).
    {"CCSequencerFollowsTheChannel_OffLine", false,
     {"EDIT:", "edit the arpeggiator, pads or sequencer: 2 63 1 71 66", "switch channel or zone: 11"}},
    {"CCSequencerFollowsTheChannel_OnTheInstrument", true,
     {"EDIT:", "edit the arpeggiator, pads or sequencer: 2 63 1 71 66", "switch channel or zone: 11"}},
    // On the instrument, channel 2 on Init FM, zone 1 duplicated in multi mode, PROGRAM with the
    // multi discarded, MULTI (the instrument's place 2 took the copy's Init Program as it went
    // back to its edit multi), zone 1 stepped by its Down key onto ID 0 (no program) and
    // duplicated again: the copy played Init Program on the instrument while channel 2's buffer
    // kept program mode's Init FM (mended: on line a copy whose ID names no stored program plays
    // what the copied zone's channel is said to, and its buffer is asked for what the instrument
    // plays there).
    {"ADuplicatedZoneWithoutAStoredProgram", true,
     {"switch channel or zone: 1", "pick from the main list: 1", "switch channel or zone: 0", "switch mode:", "EDIT:", "duplicate a zone:", "switch mode: | Discard", "switch mode:",
      "switch channel or zone: 0", "step the zone's program: 90", "duplicate a zone:"}},
    // On the instrument, MULTI, zone 3 chosen in the main window (its zone asked for again) and
    // the multi written to 4101: the factory multi's image ran 877 zero bytes past its last zone,
    // which the zone stored into the edit multi dropped while the instrument's copy kept them, so
    // the multi written was not the edit multi (mended: the factory multi ends with its zone).
    {"TheMultiWrittenAfterAZoneCameAgain", true,
     {"switch mode:", "switch channel or zone: 2", "write to a destination: 1 2 63 1 5 4 47 8"}, true},
    // On the instrument, MULTI, zone 3 given Init FM from the zone display and the multi written:
    // the edit multi held the zone's "MIDI Bank" and "MIDI Program" the pick sent, the simulated
    // instrument's copy the old ones (the check was right, the simulated instrument kept only the
    // zone's program ID of those messages; mended there).
    {"TheMultiWrittenAfterAZonesProgramPick", true,
     {"switch mode:", "switch channel or zone: 2", "pick on the zone display: 1", "write to a destination: 1 2 63 1 5 4 47 8"},
     true},
    // On the instrument, channel 9 given the user program 4096 from its mixer strip, channel 4
    // given it from the main list and edited, then another program picked there with the question
    // answered Write and the edit written over 4096 as "Musician 57": the read back of 4096
    // captioned channel button 9 "4096 Musician 57" while channel 9's buffer, and the
    // instrument's channel, still held "User Lead" (mended: a program received names a
    // channel's button as the channel's buffer holds it, the program it plays).
    {"AChannelsButtonAfterAWriteOverTheProgramItPlays", true,
     {"switch channel or zone: 3", "pick on a mixer strip: 6 8", "pick from the main list: 6", "wheel on a control: 1 37 818",
      "pick on a mixer strip: 4 3 0 57 | Write"},
     true},
    // The same with channel 9's own edit of 4096: its button took the written name over the
    // edit it holds.
    {"AnEditedChannelsButtonAfterAWriteOverItsProgram", true,
     {"switch channel or zone: 8", "pick from the main list: 6", "open a window: 0", "wheel on a control: 1 37 818",
      "switch channel or zone: 3", "pick from the main list: 6", "wheel on a control: 1 37 818",
      "pick on a mixer strip: 4 3 0 57 | Write"},
     true},
    // The key map selector open for layer 1 of channel 1's Init Program (a key map picked), then
    // Init FM from the main list (the edit discarded): the selector stayed open for layer 1, an
    // FM layer, and a key map clicked in it changed nothing, said nothing (mended: the selector
    // closes when the current channel's program has no such layer with key maps).
    {"KeyMapSelectorAfterAnFMProgram_OffLine", false,
     {"open a window: 1", "the key map selector: 0 0 0 90", "pick from the main list: 1 | Discard"}},
    {"KeyMapSelectorAfterAnFMProgram_OnTheInstrument", true,
     {"open a window: 1", "the key map selector: 0 0 0 90", "pick from the main list: 1 | Discard"}},
    // On the instrument, Edit > Copy and Edit > Paste in the main window (Paste/Write: the copy of
    // program 1 written over the stored Init FM, 2), then Init FM chosen on channel 2: the editor
    // brought the pasted program, the instrument played its old Init FM (mended in the simulated
    // instrument: a program its object transfer stores is the one its program changes play, as
    // the real one keeps one copy).
    {"APastedProgramPlaysWhereItWasWritten", true,
     {"from the menu bar: 13 0", "pick from the main list: 1", "from the menu bar: 14 0", "switch channel or zone: 1",
      "pick from the main list: 1"}},
    // On the instrument in multi mode, the multi window and the librarian open, zone 1 given Init
    // Organ (3) from the zone display's program chooser and stepped up by its Up key onto ID 4,
    // which the store holds no program under: the zone's channel played 4 (its buffer asked the
    // instrument for it) while the librarian's bank list went on highlighting 3 (mended: a zone
    // given an ID the store does not hold tells the lists that show its program, as a stored one
    // does).
    {"LibrarianFollowsAZoneSteppedOntoAnIDNotStored", true,
     {"switch mode:", "open a window: 3", "open a window: 4", "pick on the zone display: 2",
      "step the zone's program: 49"}},
    // Channel 2 given Init FM, the key map selector opened on channel 1's layer 1 key map 1 (a
    // standard layer), then channel 2 from the channel bar: the selector stayed open for layer 1 of channel 2,
    // an FM layer without key maps, and a row clicked in it wrote the key map's ID through the
    // key map control into the FM layer (mended: the selector closes when the layer it picks for
    // is no standard layer of the current channel's program, and writes nothing there).
    {"KeyMapSelectorFollowsTheChannel", false,
     {"switch channel or zone: 1", "pick from the main list: 1", "switch channel or zone: 0", "open a window: 1",
      "the key map selector: 0 2 1 66", "switch channel or zone: 1"}},
    // On the instrument (a varied stage) in multi mode, zone 1 given Warm Pad and stepped by its keys
    // onto IDs the store holds no program under (the zone's channel then said to play the ID),
    // an edit made, PROGRAM (the edit kept), MULTI, another program from mixer strip 1, PROGRAM
    // with the edit and the multi discarded: channel 1's buffer kept the zone's program under
    // program mode's ID, and mixer strip 1 showed that ID with no name (mended: program mode gets
    // back the buffer it kept where the store cannot bring its program, and a mixer strip names
    // what the channel's buffer holds where the store holds no program under the ID).
    {"BackInProgramModeOnAnIDTheStoreDoesNotHold", true,
     {"switch channel or zone: 11", "switch mode:", "pick from the librarian: 3", "EDIT:", "step the zone's program: 63",
      "step the zone's program: 83", "open a window: 0", "step the zone's program: 78", "step the zone's program: 19",
      "wheel on a control: 9 25 248", "switch mode: | Discard", "switch mode:", "pick on a mixer strip: 4 0 | Discard",
      "switch mode: | Discard"},
     /*varied=*/true},
    // On the instrument, channel 10's program written as "Musician 32" under 4096, then channel
    // 12's Chapel Organ written over 4096 (the arrows in the dialog's list, Return): when the
    // instrument's copy of 4096 came back, channel 10's button said "4096 Chapel Organ" while
    // channel 10 went on playing its buffer's "Musician 32" (mended: a channel whose buffer holds
    // another program than the one stored under its ID keeps the buffer's name).
    {"AnIDWrittenOverFromAnotherChannel", true,
     {"switch channel or zone: 9", "EDIT:", "from the menu bar: 12 207 0 32", "switch channel or zone: 11",
      "write to a destination: 2 1 13 97 71 1 97 4"}},
    // Off line, the chain editor opened from Program Common's insert chain control on channel 1's
    // program (its stored chain 1 shown, a box control turned), then Init FM from the main list,
    // whose program chooses no insert chain, and the chain editor opened again: it showed no box
    // but went on editing the chain shown before, by its name (mended: a program that chooses no
    // stored chain gives the chain editor an empty chain until the instrument's answer).
    {"ChainEditorForAProgramWithoutAChain_OffLine", false,
     {"open a window: 0", "the FX chain selector: 10 10 0 0", "pick from the main list: 1",
      "the FX chain selector: 10 10"}},
    // The same with Init FM chosen from the main list on the selector's own channel (the edit
    // discarded at the question): the list was told before the buffer took the program, so the
    // selector still saw the standard layer and stayed open (mended: it looks once the pick is
    // done).
    {"KeyMapSelectorFollowsTheChannelsProgram", false,
     {"open a window: 1", "the key map selector: 0 2 1 66", "pick from the main list: 1 | Discard"}},
    // On the instrument in multi mode, zone 1's layer 1 edited (an ALG page block's function) and
    // the multi written from the main window's WRITE: the change of multi after the write made
    // the instrument's zone play its stored program again while the zone's buffer kept the
    // unsaved edit, so what sounded was not what the windows showed (mended: after a multi's
    // write each buffer that keeps an edit goes to its channel again, as after a change of mode).
    {"AZonesEditKeptThroughTheWriteOfTheMulti", true,
     {"switch mode:", "open a window: 1", "a block's function: 0 220", "write to a destination: 1 1 80 82 96 1 99 8"}},
    // In multi mode zone 2 given the user program 4096 and stepped onto the empty 4097 (its row
    // names nothing), then zone 3's program written by Edit > Write as "Musician 16" under the
    // first free ID, 4097: the store held it, but zone 2's row went on showing an empty name
    // (mended: stored programs written in multi mode draw the zone rows again, once, after the
    // turn's writes).
    {"ZoneRowAfterAWriteUnderTheIDItNames", true,
     {"switch mode:", "pick on a mixer strip: 3 0", "open a window: 1", "EDIT:", "duplicate a zone:", "duplicate a zone:",
      "switch channel or zone: 1", "pick on a mixer strip: 6 0", "step the zone's program: 9", "switch channel or zone: 2",
      "open a window: 0", "from the menu bar: 12 37 0 16"},
     true},
    // In multi mode Init Program sent from the library to zone 1, which played Warm Pad (10), then
    // Warm Pad chosen for the zone from the librarian's bank list: the zone kept the ID 10 of the
    // program it played, so the pick was taken for the program already playing and the zone's
    // buffer went on holding Init Program (mended: a library program on a channel plays no stored ID).
    {"ALibraryProgramSentToAZone_OffLine", false,
     {"drag between the librarian's lists: 0", "switch mode:", "the library list: 2 0", "pick from the librarian: 3"},
     true},
    {"ALibraryProgramSentToAZone_OnTheInstrument", true,
     {"drag between the librarian's lists: 0", "switch mode:", "the library list: 2 0", "pick from the librarian: 3"},
     true},
    // Off line Init Program sent from the library to channel 1, Pan 1 edited, then Warm Pad chosen and
    // the question answered Write: the write dialog, opened and cancelled, made 1 the ID of the
    // channel, while its display said "0   Init Program" (mended: the dialog offers 1 and leaves the
    // channel's ID alone).
    {"TheWriteDialogOnAChannelThatPlaysALibraryProgram", false,
     {"drag between the librarian's lists: 0", "the library list: 2 0", "open a window: 1", "drag Pan 1:",
      "pick from the main list: 3 | Write"},
     true},
    // On the instrument, Init Program dragged into the library and channel 1 given the user
    // program 4096, then the library row dragged onto the user bank's 4096 (Yes): the main display
    // said "4096   Init Program" while channel 1 went on playing User Lead (mended: a channel that
    // played the ID written over plays no stored ID and names what it holds).
    {"ALibraryProgramDroppedOntoTheProgramAChannelPlays", true,
     {"drag between the librarian's lists: 0", "pick from the main list: 6", "drag between the librarian's lists: 2 0 10 0 | Yes"},
     true},
    // The same in multi mode for zone 1, then 4096 chosen again on the zone display: it was taken
    // for the program already playing and the zone's buffer kept User Lead (mended alike).
    {"AZonePickAfterALibraryProgramDroppedOntoItsProgram", true,
     {"drag between the librarian's lists: 0", "switch mode:", "EDIT:", "pick on the zone display: 6",
      "drag between the librarian's lists: 2 0 10 0 | Yes", "pick on the zone display: 6"},
     true},
    // On the instrument, MULTI after Chapel Organ on mixer strip 2 with zone 2 the zone multi mode
    // comes back to: zone 2's Glass Bell buffer took the organ program's layer 1 (byte 17: 0 over
    // the instrument's 32), from the replies to what showing the zone before its program came in
    // asked (mended: the current zone is shown once the multi's programs are in the zones' buffers).
    {"AZonesProgramAfterItsChannelPlayedAnOrgan", true,
     {"switch mode:", "switch channel or zone: 1", "switch mode:", "pick on a mixer strip: 5 1", "switch mode:"},
     true},
    // Zone 2 (Glass Bell) removed from five zones: the new zone 2 (Chapel Organ, the old zone 3)
    // kept the removed zone's buffer, so Glass Bell from the librarian for it was taken as already
    // playing and the multi kept Chapel Organ (mended: the buffers move up with their zones).
    {"ZonesAfterARemovedOneTakeTheirBuffers_OffLine", false,
     {"switch mode:", "EDIT:", "duplicate a zone:", "switch channel or zone: 1", "remove a zone:",
      "pick from the librarian: 4"},
     true},
    {"ZonesAfterARemovedOneTakeTheirBuffers_OnTheInstrument", true,
     {"switch mode:", "EDIT:", "duplicate a zone:", "switch channel or zone: 1", "remove a zone:",
      "pick from the librarian: 4"},
     true},
    // In multi mode Duplicate Zone 2 and Duplicate Zone 3 with zone 3 current, then key maps
    // picked in the key map selector the layer window opened: they once went into zone 1's buffer
    // while zone 3's kept key map 0 (no longer met: they go into zone 3's buffer).
    {"KeyMapPickedForTheCurrentZone_OffLine", false,
     {"switch mode:", "EDIT:", "duplicate a zone:", "duplicate a zone:", "open a window: 1",
      "the key map selector: 0 0 3 99", "a key map row: 5"}},
    {"KeyMapPickedForTheCurrentZone_OnTheInstrument", true,
     {"switch mode:", "EDIT:", "duplicate a zone:", "duplicate a zone:", "open a window: 1",
      "the key map selector: 0 0 3 99", "a key map row: 5"}},
    // On the instrument in multi mode, zone 2 (Glass Bell, whose "MIDI Program" says 0) duplicated
    // and the multi written: the copy's bank and program went out after the copy was asked for, so
    // its answer put the old "MIDI Program" back into the edit multi while the instrument's copy
    // held 11, and the multi written differed from the one stored (mended: the copy is asked for
    // again after them).
    {"TheMultiWrittenAfterADuplicatedZone", true,
     {"switch mode:", "switch channel or zone: 1", "duplicate a zone:", "write to a destination: 1 2 63 1 5 4 47 8"},
     true},
    // On the instrument, channel 1 given 4096 "User Lead", MULTI, 4096 renamed "Take 52" in the
    // librarian's bank rename box, PROGRAM (the multi discarded): channel 1's buffer took "Take 52"
    // from the store while the instrument's channel 1 went on with program mode's "User Lead"
    // (mended: such a channel is sent its buffer back in program mode).
    {"AProgramRenamedInMultiModeBackInProgramMode", true,
     {"pick from the main list: 6", "switch mode:", "open a window: 4", "rename a program: 1 52 0",
      "switch mode: | Discard"},
     true},
    // On the instrument in multi mode, the multi window open, zone 1 given 4096 "User Lead" and
    // edited, then Init Organ from the librarian with the question answered Write and the edit
    // written over 4096 as "Musician 20": the multi window's zone display went on saying "4096
    // User Lead" (mended: it is drawn again with the zone rows after the turn's writes).
    {"TheMultiWindowsZoneDisplayAfterAWriteOverTheZonesProgram", true,
     {"switch mode:", "EDIT:", "pick on the zone display: 6", "open a window: 4", "open a window: 1", "drag Pan 1:",
      "pick from the librarian: 2 0 20 | Write"},
     true},
    // On the instrument, channel 1 given 4096 "User Lead", channel 2's program written over 4096
    // as "Written 45", channel 1's INFO: the info page was titled "(4096 Written 45)" over the
    // buffer's "User Lead", which channel 1 goes on playing (mended: the title names the buffer's
    // program).
    {"TheInfoPageOfAChannelWhoseIDWasWrittenOver", true,
     {"pick from the main list: 6", "switch channel or zone: 1", "write to a destination: 0 0 50 10 0 30 45 4",
      "switch channel or zone: 0", "open a part of the program: 4"},
     true},
    // A key map picked in the open key map selector, the channel switched, then the same row
    // clicked again: the click was lost as a stray second press, channel 4 kept key map 0.
    {"SameKeyMapRowAfterAChannelSwitch_OffLine", false,
     {"open a window: 1", "the key map selector: 0 2 0 60", "switch channel or zone: 3", "a key map row: 0"}},
    {"SameKeyMapRowAfterAChannelSwitch_OnTheInstrument", true,
     {"open a window: 1", "the key map selector: 0 2 0 60", "switch channel or zone: 3", "a key map row: 0"}},
    // On the instrument channel 2 on User Lead (4096), MULTI, a library row dropped onto 4096 (Yes),
    // PROGRAM: channel 2 came back on 4096 with the program now stored while the instrument's
    // channel went on playing User Lead (mended: it comes back on no stored ID with User Lead).
    {"ALibraryProgramDroppedInMultiModeOntoAProgramModeChannelsProgram", true,
     {"switch channel or zone: 1", "pick from the main list: 6", "open a window: 4", "switch mode:",
      "drag between the librarian's lists: 2 0 18 0 | Yes", "switch mode: | Discard", "EDIT:"},
     true},
    // Off line in multi mode, a zone duplicated, the arpeggiator window (or Program Common's pads
    // page) opened on zone 1, a librarian pick, then Remove Zone 1: the zones after it moved up with
    // their buffers, but the window (the page) went on showing the removed zone's arpeggiator
    // ("Mode" 0 over the moved-up buffer's -1; the pads page's "Pads Control" 0 over 2). Both now
    // read the buffer again when the channel they show is told it plays another program.
    {"TheArpeggiatorWindowAfterRemoveZone", false,
     {"switch mode:", "switch mode: | Discard", "switch mode:", "pick on a mixer strip: 0 1",
      "open a window: 0", "switch channel or zone: 0", "duplicate a zone:",
      "open a part of the program: 0", "switch channel or zone: 0", "pick from the librarian: 4",
      "remove a zone:"},
     true},
    {"ThePadsPageAfterRemoveZone", false,
     {"switch mode:", "switch mode: | Discard", "switch mode:", "pick on a mixer strip: 0 1",
      "open a window: 0", "switch channel or zone: 0", "duplicate a zone:",
      "open a part of the program: 1", "switch channel or zone: 0", "pick from the librarian: 4",
      "remove a zone:"},
     true},
    // On the instrument (seed 993886), channel 7's arpeggiator window open, Warm Pad chosen from
    // the main list, then a wheel down on "Mode": the buffer held Warm Pad's own arpeggiator
    // (Off, which the wheel left as it was) while the instrument went on holding channel 7's
    // earlier arpeggiator, "Mode" 0 (mended in the simulated instrument: a program it plays on
    // a channel brings its own arpeggiator and pads).
    {"TheArpeggiatorOfAProgramChosenOnTheChannel", true,
     {"switch channel or zone: 6", "edit the arpeggiator, pads or sequencer: 0 10 68 3", "pick from the main list: 3",
      "edit the arpeggiator, pads or sequencer: 0 0 44 45"},
     true},
    // On the instrument in multi mode, zone 1 edited, then the librarian's bank rename drawn: its
    // click on the bank's first row asked about the edit, was answered Write and wrote the edit as
    // "Musician 35", and the row gave up. Counted as not done, its question and write were left to
    // the next row drawn, whose start forgot that the write let the edit go, so the zone switch
    // after it found zone 1 "no longer marked edited" (seed 8836; mended: a row that gave up after
    // a question is an action, its write checked with it).
    {"ARowThatGaveUpAfterItsQuestionWasAnsweredWrite", true,
     {"switch mode:", "open a window: 1", "drag Pan 1:", "open a window: 4", "rename a program: 1 0 35 | Write",
      "switch channel or zone: 1"},
     true},
    // On the instrument, channel 16's program written to 4096 as "Written 98", channel 14's Init
    // Organ written over 4096 as "Written 42", channel 16 again, 4096 renamed "Take 15" in the main
    // display's rename box: the display and the button took the stored organ program's layout
    // ("-Zuv-") while channel 16 goes on playing its standard program (mended: they name the
    // channel's buffer, renamed with it).
    {"TheMainDisplayRenamedOverAnIDWrittenOverFromAnotherChannel", true,
     {"switch channel or zone: 15", "write to a destination: 1 0 97 43 0 34 98 4", "switch channel or zone: 13",
      "pick from the librarian: 2", "write to a destination: 2 0 14 69 84 1 30 42 4", "switch channel or zone: 15",
      "rename a program: 0 15 0"},
     true},
    // On the instrument (seed 775921), an organ program edited and written over 4096, MULTI, zones
    // duplicated until one plays 4096 where program mode's channel played Chapel Organ, PROGRAM
    // (the multi discarded): the channel's buffer took Chapel Organ back and its display asked
    // the instrument for the organ part before the instrument left multi mode, so the zone's
    // organ part (4096's) came into the buffer while the channel played Chapel Organ's (mended:
    // the instrument leaves multi mode first).
    {"AnOrganChannelBackInProgramModeAfterItsZonePlayedAnotherOrgan", true,
     {"pick from the main list: 2", "EDIT:", "drag on a control: 55 34 513",
      "write to a destination: 1 0 64 67 79 2 19 29 6", "switch mode: | Stay in Multi Mode", "EDIT:",
      "duplicate a zone:", "rename a program: 1 28 1", "duplicate a zone:", "switch mode: | Discard"},
     true},
    // On the instrument (seed 406751), channel 1 on Init Program edited, a library row dragged
    // onto the bank list: the click on the library row asked about the edit, Write wrote it to
    // 4098 (the first free user ID) as "Musician 68", the bank list then showed 4098, the
    // channel's program, and the drop (asked to replace "Musician 68": Yes) wrote the library
    // program over 4098, so the channel, playing "Musician 68", rightly went on no stored ID. The
    // check of the write looked only after the drop and demanded the channel still play 4098
    // (mended in the check: the write is looked at once the clicks are done, before the drop).
    {"AWriteAskedByTheDropsRowPickThenWrittenOverByTheDrop", true,
     {"drag between the librarian's lists: 2 0 61 1 | Yes", "open a window: 1", "close a window: 2",
      "drag between the librarian's lists: 2 0 21 3 | Cancel", "wheel on a control: 0 84 935",
      "drag between the librarian's lists: 2 0 1 0 68 | Write, Yes"},
     true},
    // On the instrument in multi mode, zone 1 (Warm Pad, 10) edited in the layer window, the zone
    // display's Up key answered Write and the edit written as 4097 "Musician 65", then the multi
    // written (seed 749632): the edit multi still gave zone 1 Warm Pad, which the instrument played
    // after the change to the written multi while the buffer held "Musician 65" (mended: the
    // written program becomes the zone's program in the edit multi, here and on the instrument).
    {"TheMultiWrittenAfterAZonesEditWasWrittenFromTheQuestion", true,
     {"switch mode:", "switch channel or zone: 0", "open a window: 1", "the key map selector: 0 0 18 62",
      "step the zone's program: 47 0 65 | Write", "write to a destination: 0 1 89 24 10 11 70 5"},
     true},
    // On the instrument in multi mode, the library's "Chapel Organ" sent to zone 1 (which then
    // plays no stored ID), then the multi written: the change to the written multi made the
    // instrument's zone 1 play the multi's Warm Pad again while the buffer held "Chapel Organ"
    // (mended: after the change each zone whose buffer holds another program than the one stored
    // under the multi's ID for it is sent its buffer).
    {"TheMultiWrittenAfterALibraryProgramWasSentToAZone", true,
     {"pick from the librarian: 5", "rename a program: 2 0 32 1", "switch mode:", "the library list: 2 0",
      "write to a destination: 1 2 22 39 1 87 7"},
     true},
    // Off line (seed 4107), the layer window open on Init Program, then Init FM from the main
    // list: the window took the FM look and still showed its KEYMAP page, and a press on "Key
    // Map 1" there opened the key map selector for layer 1, an FM layer that takes no key map
    // (mended: the key map controls open the selector only for a layer that takes key maps).
    {"AnFMLayersKeyMapControlOpensNoSelector", false,
     {"open a window: 1", "pick from the main list: 1", "drag on a control: 78 32 1"},
     /*varied=*/true},
    {"AnFMLayersKeyMapControlOpensNoSelector_OnTheInstrument", true,
     {"open a window: 1", "pick from the main list: 1", "drag on a control: 78 32 1"},
     /*varied=*/true},
    // On the instrument (seed 497140), library program Warm Pad sent to channel 1 with the library
    // list's SEND after another program was played there: the buffer took Warm Pad's own
    // arpeggiator, but the dump sent carried none, so the instrument went on holding the
    // arpeggiator the channel had before, and a wheel on "Mode" found the two apart (mended: a
    // program sent to an edit buffer sends its arpeggiator and pads with it).
    {"TheArpeggiatorOfALibraryProgramSentToTheChannel", true,
     {"switch mode:", "the library list: 2 0", "switch mode: | Discard", "rename a program: 1 16 2 | Discard",
      "edit the arpeggiator, pads or sequencer: 2 16 0 0 3 34",
      "write from the replace question: 4 1 89 57 91 2 44 86 3 | Write",
      "edit the arpeggiator, pads or sequencer: 0 3 69 11", "rename a program: 1 10 1", "the library list: 2 0",
      "edit the arpeggiator, pads or sequencer: 0 0 72 45"},
     true},
    // On the instrument in multi mode (seed 2102), a copied program pasted into zone 3, whose
    // entry in the edit multi gives it Chapel Organ: the buffer held the pasted program unmarked,
    // as if it were Chapel Organ, and choosing Chapel Organ again from the librarian brought
    // nothing back (mended: a pasted program is an edit of the channel's program, kept as any
    // edit).
    {"APastedProgramIsAnEdit", true,
     {"from the menu bar: 13 620", "switch mode:", "switch channel or zone: 2", "open a window: 0",
      "from the menu bar: 14 360", "pick from the librarian: 5"},
     true},
    // On the instrument in program mode, channel 1 on Warm Pad edited, the librarian opened, then
    // the librarian's bank rename drawn: its click on the bank's first row asked about the edit,
    // Write wrote it as "Musician 6", and the row gave up. Counted as not done, its question and
    // write showed under the action before it and the next action found channel 1 "no longer
    // marked edited" (seed 632785, in a run built without the mend of a row that gave up); the
    // row is an action now, its write letting the edit go.
    {"ARowThatGaveUpAfterItsQuestionWasAnsweredWriteInProgramMode", true,
     {"pick from the main list: 3", "wheel on a control: 3 66 366", "open a window: 4",
      "rename a program: 1 0 6 | Write", "switch channel or zone: 1"},
     true},
    // On the instrument (seed 335007), the pads page open and the channel's program written to a
    // new ID with the main window's WRITE: the instrument stored the program with the pads its
    // stored image had brought, not the pads the channel held, and the change to the written
    // program played those, so a drag on "Pads Control" found the instrument's pads and the
    // buffer's apart (mended: the instrument's save-as stores the channel's program as it plays
    // it, with the arpeggiator and pads the channel holds).
    {"AWrittenProgramKeepsThePadsTheChannelHolds", true,
     {"the pads page:", "write to a destination: 0 1 33 32 7 54 6", "edit the arpeggiator, pads or sequencer: 1 0 72 69"},
     true},
    // On the instrument (seed 802775), Program Common's Add: the instrument added an FM layer and
    // its program came back with 2 layers (Escape on the receive window as it was about to close
    // made the editor say the program could not be received, though it was in), but the edit
    // buffer was left unmarked under the stored program's name. Edit > Copy from the main window
    // then fetched the stored program under the channel's ID, and its reply put that program's 1
    // layer on the main display, as if the channel played it unedited (mended: a layer the
    // instrument adds, duplicates or deletes on command is an edit of the channel's program).
    {"ALayerAddedOnTheInstrumentIsAnEdit", true,
     {"a Program Common button: 6 757", "the main window to the front:", "from the menu bar: 13 666"},
     true},
    // On the instrument (seed 530759), Edit > Paste into channel 12 with Program Common's pads page
    // open: the copied program's image held no whole pads block, and the buffer took the 22 bytes
    // of its short pads section in place of the channel's pads, which the instrument went on
    // holding (none were sent); the page was left showing the pads of before, so its "Pads
    // Control" said 2 where the buffer held 0 (mended: a paste takes the copied program's pads
    // where its image holds them whole and else keeps the channel's, and the open pads page and
    // arpeggiator window show what the buffer then holds).
    {"APastedProgramsPadsOnThePadsPage", true,
     {"open a part of the program: 3", "switch channel or zone: 8", "rename a program: 2 0 2 2",
      "(not done) edit the arpeggiator, pads or sequencer:", "rename a program: 2 0 64 2",
      "switch channel or zone: 9", "(not done) drag on a control:", "(not done) wheel on a control:",
      "close a window: 0", "EDIT:", "(not done) the algorithm bank:",
      "edit the arpeggiator, pads or sequencer: 0 6 55 73", "(not done) drag Pan 1:", "the library list: 0 7",
      "(not done) a block's function:", "(not done) write from the replace question:", "drag on a control: 9 6 246",
      "pick from the main list: 4 0 97 | Write", "(not done) open a window: 3",
      "edit the arpeggiator, pads or sequencer: 2 78 4 18 72", "close a window: 2", "from the menu bar: 7 732",
      "(not done) the algorithm window:", "a Program Common button: 1 720", "open a part of the program: 1",
      "(not done) the algorithm window:", "(not done) remove a zone:", "open a part of the program: 4",
      "(not done) the algorithm bank:", "the library list: 0 6", "drag between the librarian's lists: 3 0 17",
      "pick from the main list: 4", "drag on a control: 3 94 244", "drag between the librarian's lists: 3 0 17",
      "the object loader: 0", "edit the arpeggiator, pads or sequencer: 1 0 17 81", "(not done) a key map row:",
      "(not done) remove a zone:", "(not done) step the zone's program:", "(not done) a Program Common button:",
      "write to a destination: 2 3 22 81 60 2 17 53 7", "edit the arpeggiator, pads or sequencer: 0 4 34 17",
      "pick from the main list: 5 | Cancel", "from the menu bar: 0 383", "switch channel or zone: 3",
      "the object loader: 2", "(not done) the key map selector:", "drag between the librarian's lists: 1 20",
      "(not done) drag on a control:", "rename a program: 2 0 24 0", "(not done) the algorithm window:",
      "(not done) the key map selector:", "EDIT:", "a Program Common button: 9 816",
      "the FX chain selector: 89 1 96 3", "(not done) step the zone's program:", "the main window to the front:",
      "a key: 1 349", "(not done) pick from the librarian: 6", "(not done) the key map selector:",
      "the FX chain selector: 52 99 0", "write from the replace question: 0 3 97 50 66 0 70 1 | Write",
      "pick from the librarian: 0 | Discard", "close a window: 1", "(not done) write from the replace question:",
      "the pads page:", "edit the arpeggiator, pads or sequencer: 1 35 27 38", "the library list: 2 0 | Cancel",
      "(not done) open a part of the program: 2", "switch channel or zone: 9", "the FX chain selector: 5 59 1",
      "rename a program: 2 0 18 1", "pick from the librarian: 0 | Discard",
      "edit the arpeggiator, pads or sequencer: 1 19 90 36",
      "write from the replace question: 1 2 63 57 58 0 70 7 | Write", "EDIT:", "open a window: 2",
      "the object loader: 2", "(not done) the algorithm bank:", "(not done) open a part of the program: 0",
      "(not done) drag Pan 1:", "(not done) the algorithm bank:", "(not done) drag between the librarian's lists: 1",
      "EDIT:", "(not done) the algorithm bank:", "write to a destination: 1 1 74 63 88 2 79 4",
      "(not done) write from the replace question:", "close a window by its close box: 3",
      "(not done) the algorithm bank:", "(not done) open a part of the program: 3", "pick from the librarian: 5",
      "(not done) the key map selector:", "close a window: 0", "the library list: 1 0", "switch channel or zone: 6",
      "rename a program: 0 88 2", "close a window by its close box: 1", "open a window: 1",
      "switch channel or zone: 11", "EDIT:", "open a part of the program: 4", "rename a program: 2 0 39 2",
      "(not done) the pads page:", "(not done) pick on the zone display:", "drag between the librarian's lists: 0",
      "(not done) the FX chain selector:", "(not done) a block's function:", "close a window: 1",
      "drag between the librarian's lists: 2 0 66 0 | Yes", "(not done) wheel on a control:",
      "(not done) drag between the librarian's lists: 1", "drag between the librarian's lists: 2 0 26 1 | Cancel",
      "(not done) remove a zone:", "pick from the main list: 1", "(not done) pick on the zone display:",
      "(not done) the algorithm bank:", "(not done) the algorithm window:", "switch channel or zone: 2",
      "drag between the librarian's lists: 0", "the library list: 2 0", "close a window by its close box: 0",
      "(not done) drag Pan 1:", "open a window: 2", "(not done) write from the replace question:",
      "(not done) drag Pan 1:", "(not done) wheel on a control:", "(not done) a block's function:",
      "(not done) the key map selector:", "open a window: 2", "(not done) a Program Common button:",
      "pick from the main list: 3", "(not done) the FX chain selector:", "pick from the librarian: 3",
      "(not done) the key map selector:", "the library list: 1 0", "pick from the librarian: 5", "close a window: 0",
      "(not done) wheel on a control:", "(not done) a Program Common button:", "from the menu bar: 7 15",
      "(not done) duplicate a zone:", "write to a destination: 0 0 71 7 11 68 1", "open a window: 0",
      "rename a program: 0 25 1", "switch channel or zone: 13",
      "(not done) drag Pan 1:", "(not done) the algorithm window:", "close a window: 0", "switch mode:",
      "switch channel or zone: 0", "(not done) pick from the main list:", "(not done) open a part of the program: 1",
      "switch mode:", "open a window: 2", "(not done) duplicate a zone:", "a key: 1 763", "switch mode:",
      "switch channel or zone: 2", "pick on a mixer strip: 5 0", "(not done) a block's function:",
      "(not done) pick from the main list:", "(not done) the FX chain selector:", "a key: 3 152",
      "switch channel or zone: 2", "pick from the librarian: 4", "the library list: 2 0",
      "pick on the zone display: 2", "(not done) open a part of the program: 3", "(not done) the algorithm window:",
      "open a window: 2", "close a window by its close box: 0", "(not done) pick from the main list:",
      "(not done) the algorithm bank:", "(not done) a Program Common button:",
      "(not done) pick from the librarian: 6", "the library list: 0 17", "open a window: 0",
      "(not done) pick from the librarian: 6", "pick from the librarian: 1", "drag on a control: 0 20 420",
      "(not done) a Program Common button:", "(not done) the algorithm bank:", "pick on a mixer strip: 0 0",
      "(not done) the algorithm window:", "open a window: 4", "a key: 4 472",
      "write to a destination: 2 0 93 11 9 88 0", "(not done) the algorithm window:", "drag on a control: 0 59 835",
      "(not done) open a part of the program: 2", "drag between the librarian's lists: 1 17",
      "(not done) the FX chain selector:", "close a window: 2", "close a window by its close box: 0",
      "(not done) the key map selector:", "(not done) the FX chain selector:", "the quit question:",
      "(not done) the FX chain selector:", "(not done) edit the arpeggiator, pads or sequencer:",
      "(not done) step the zone's program:", "drag between the librarian's lists: 0",
      "(not done) a Program Common button:", "close a window by its close box: 0", "(not done) wheel on a control:",
      "(not done) pick on the zone display:", "open a window: 3", "from the menu bar: 6 989",
      "(not done) the key map selector:", "(not done) write from the replace question:", "EDIT:",
      "from the menu bar: 12 677", "the library list: 0 3", "switch channel or zone: 3",
      "the main window to the front:", "open a window: 3", "switch channel or zone: 3",
      "(not done) open a part of the program: 2", "wheel on a control: 0 26 202",
      "(not done) a Program Common button:", "pick on a mixer strip: 3 0", "wheel on a control: 0 33 351",
      "pick on the zone display: 2 | Cancel", "close a window by its close box: 1", "(not done) drag Pan 1:",
      "write to a destination: 2 3 20 44 8 69 2", "(not done) a block's function:", "(not done) rename a program: 3",
      "(not done) pick from the librarian: 6", "(not done) pick from the main list:", "from the menu bar: 13 338",
      "open a window: 2", "EDIT:", "a receive: 1", "close a window: 2", "close a window: 0",
      "(not done) the key map selector:", "close a window: 0", "(not done) the FX chain selector:",
      "(not done) drag on a control:", "(not done) the object loader:", "write to a destination: 0 3 6 14 6 17 10 9",
      "(not done) a Program Common button:", "(not done) pick on the zone display:", "open a window: 2",
      "switch channel or zone: 3", "the library list: 1 0", "duplicate a zone:", "remove a zone:", "open a window: 2",
      "duplicate a zone:", "(not done) the key map selector:", "EDIT:", "switch channel or zone: 1",
      "(not done) the algorithm bank:", "(not done) the FX chain selector:", "close a window by its close box: 2",
      "(not done) drag on a control:", "(not done) the pads page:", "(not done) step the zone's program:",
      "write to a destination: 1 0 92 52 86 0 26 24 0", "switch channel or zone: 0", "pick on the zone display: 6",
      "switch channel or zone: 4", "(not done) the algorithm bank:", "(not done) a block's function:",
      "(not done) the algorithm window:", "(not done) a key map row:", "(not done) the algorithm bank:",
      "close a window: 2", "(not done) the key map selector:", "open a window: 0", "switch channel or zone: 3",
      "(not done) open a part of the program: 1", "(not done) the FX chain selector:", "(not done) drag Pan 1:",
      "pick on the zone display: 3 | Cancel", "switch mode: | Discard", "(not done) the algorithm bank:",
      "write to a destination: 2 3 32 61 52 0 80 4", "switch channel or zone: 3",
      "close a window by its close box: 0", "(not done) drag on a control:", "close a window by its close box: 0",
      "(not done) pick on the zone display:", "(not done) the FX chain selector:", "(not done) the key map selector:",
      "pick from the librarian: 5 | Discard", "pick on a mixer strip: 0 13", "EDIT:", "the main window to the front:",
      "(not done) the key map selector:", "EDIT:", "a receive: 1", "(not done) remove a zone:",
      "(not done) the algorithm bank:", "switch channel or zone: 9",
      "(not done) edit the arpeggiator, pads or sequencer:", "the main window to the front:",
      "(not done) the pads page:", "(not done) drag Pan 1:", "switch channel or zone: 1",
      "(not done) a Program Common button:", "open a window: 0", "(not done) the key map selector:",
      "wheel on a control: 5 27 127", "(not done) duplicate a zone:", "(not done) drag Pan 1:",
      "(not done) pick on the zone display:", "open a window: 2", "pick on a mixer strip: 3 14",
      "(not done) the algorithm bank:", "write to a destination: 1 1 55 3 0 6 4 2",
      "edit the arpeggiator, pads or sequencer: 1 0 88 6", "(not done) the algorithm bank:",
      "pick from the librarian: 4 | Discard", "pick from the librarian: 4", "(not done) open a window: 3",
      "(not done) duplicate a zone:", "open a window: 0", "the main window to the front:",
      "(not done) the key map selector:", "open a window: 0", "(not done) remove a zone:",
      "switch channel or zone: 1", "(not done) a Program Common button:", "switch channel or zone: 13",
      "(not done) the algorithm bank:", "switch channel or zone: 11", "drag between the librarian's lists: 1 2",
      "pick from the main list: 0", "(not done) a block's function:", "(not done) pick on the zone display:",
      "from the menu bar: 14 355"},
     true},
    // On the instrument (seed 343198), multi mode: zone 3 stepped onto ID 0 and the multi written
    // so, then Chapel Organ given to zone 3 from mixer strip 3 and the multi's changes discarded on
    // leaving multi mode. The instrument's own edit multi kept zone 3 on Chapel Organ: back in
    // multi mode the zone played that before the written multi came, and its ID 0 left it there,
    // while the editor's buffer kept program mode's Init Organ (mended: on line, a zone on an ID
    // that names no program asks the instrument for what it plays).
    {"AZoneOnNoProgramAfterTheMultisChangesWereDiscarded", true,
     {"pick from the main list: 5", "the library list: 2 0", "rename a program: 1 61 2",
      "drag between the librarian's lists: 0", "close a window: 0", "from the menu bar: 0 811", "switch mode:",
      "switch channel or zone: 2", "pick on the zone display: 0", "step the zone's program: 93",
      "write to a destination: 0 3 89 91 77 2 80 8", "drag between the librarian's lists: 2 1 86 1",
      "pick on a mixer strip: 5 2", "close a window: 3 | Discard", "switch mode:"},
     true},
    // On the instrument (seed 666432), zone 1 given User Lead (4096) and the multi written, then
    // in program mode channel 1 on 4096 and channel 2's edit of it written over 4096 as
    // "Musician 55" through the replace question: the instrument's channel 1 went on playing
    // User Lead, while the editor kept it on 4096. Back in multi mode the written multi's zone 1
    // played the program now stored under 4096, and the editor, finding the zone's buffer on
    // that ID, left User Lead there (mended: a write over an ID puts the other channels that
    // played the program once there on no stored ID, as the librarian's writes do).
    {"AChannelOnTheIDAnotherChannelWroteOver", true,
     {"switch mode:", "pick on a mixer strip: 6 0", "write to a destination: 0 3 89 91 77 2 80 8", "switch mode:",
      "pick from the main list: 6", "switch channel or zone: 1", "pick from the main list: 6", "open a window: 0",
      "wheel on a control: 0 0 0", "pick from the librarian: 3 0 55 | Write", "switch mode:"},
     true},
    // On the instrument (seed 158894), multi mode: zone 4's edit written as "Musician 41" (4098)
    // and edited on, kept through PROGRAM; back in multi mode program mode's channel 4 was kept
    // aside with that edit, zone 1's edit written as "Musician 86" over 4098 through the replace
    // question, and zone 4's buffer discarded. Back in program mode the instrument's channel 4
    // played its edit of Musician 41, which the buffer held, while the mixer strip named the
    // program now stored under 4098 (mended: a write over an ID tells the channels kept aside,
    // and one kept with an edit comes back on no stored ID with it).
    {"AnEditKeptAsideOnAnIDAZoneWroteOver", true,
     {"a receive: 2", "pick from the librarian: 2", "switch channel or zone: 10", "switch mode:",
      "switch channel or zone: 1", "step the zone's program: 91", "open a window: 0", "open a window: 1",
      "pick from the librarian: 0", "switch channel or zone: 0", "the pads page:", "drag Pan 1:",
      "duplicate a zone:", "remove a zone:", "wheel on a control: 130 87 196", "the library list: 2 0 0 41 | Write",
      "step the zone's program: 36", "the key map selector: 0 0 8 47", "switch mode: | Discard", "switch mode:",
      "pick on a mixer strip: 5 0 0 86 | Write", "open a window: 1", "switch channel or zone: 3",
      "pick on the zone display: 0 | Discard", "switch mode: | Discard"},
     true},
    // On the instrument (seed 500031), multi mode: zone 4 stepped down from Init Program onto ID
    // 0 and the multi written so, then Chapel Organ given to zone 4 and the multi's changes
    // discarded on leaving multi mode. Back in multi mode the written multi's zone 4 (ID 0) went
    // on playing the Chapel Organ the instrument's edit multi had given it, while the buffer kept
    // program mode's Warm Pad (mended as the case of seed 343198 above: a zone on an ID that
    // names no program asks the instrument what it plays).
    {"AZoneSteppedOntoNoProgramAndWritten", true,
     {"the FX chain selector: 70 1 49", "switch mode:", "pick on a mixer strip: 5 2",
      "drag between the librarian's lists: 3 0 4", "switch mode:", "open a window: 1", "the library list: 2 0",
      "switch mode:", "switch mode:", "switch mode:", "switch channel or zone: 3", "step the zone's program: 99",
      "write to a destination: 2 2 38 59 3 1 48 61 8", "pick from the librarian: 5", "switch mode: | Discard",
      "pick from the main list: 5", "switch mode:"},
     true},
    // On the instrument (seed 600018): program mode's channel 3 held an edit of User Lead (4096)
    // when the editor went to multi mode, and there the librarian's bank rename named 4096
    // "Take 38". Back in program mode the instrument's channel 3 went on playing the edit of
    // User Lead, which its buffer held, while the channel stayed on 4096 and its mixer strip named
    // Take 38 (mended: a channel kept aside with an edit comes back on no stored ID when its ID
    // was written over or renamed meanwhile).
    {"AnEditKeptAsideWhileItsIDWasRenamed", true,
     {"close a window: 0", "rename a program: 1 54 2", "(not done) the FX chain selector:", "open a window: 0",
      "pick from the main list: 0", "switch mode:", "the library list: 1 0", "(not done) the object loader:",
      "switch channel or zone: 2", "(not done) the pads page:", "rename a program: 1 82 1", "a receive: 0",
      "close a window: 0", "(not done) pick from the main list:", "open a window: 1", "drag on a control: 81 55 939",
      "close a window by its close box: 0", "(not done) wheel on a control:", "switch channel or zone: 3",
      "pick on the zone display: 2", "the main window to the front:", "open a window: 2",
      "drag between the librarian's lists: 2 0 64 2 | No", "pick on the zone display: 2",
      "pick on the zone display: 4", "switch mode: | Discard", "switch channel or zone: 6",
      "edit the arpeggiator, pads or sequencer: 0 10 44 74", "wheel on a control: 5 97 424",
      "drag between the librarian's lists: 1 18", "the quit question:", "switch mode:", "switch mode:",
      "(not done) the key map selector:", "switch channel or zone: 4", "(not done) drag on a control:",
      "close a window: 0", "switch mode:", "rename a program: 1 38 0", "switch channel or zone: 0",
      "switch channel or zone: 3", "duplicate a zone:", "switch mode: | Discard", "EDIT:",
      "switch channel or zone: 5", "switch mode:", "from the menu bar: 5 937", "open a window: 1",
      "(not done) the pads page:", "switch channel or zone: 2", "step the zone's program: 39 | Discard",
      "a key: 2 134", "pick on a mixer strip: 5 0 | Cancel", "switch channel or zone: 0",
      "switch channel or zone: 1", "pick on the zone display: 2", "drag between the librarian's lists: 0",
      "(not done) the FX chain selector:", "close a window: 2", "(not done) the algorithm bank:",
      "from the menu bar: 10 860", "switch channel or zone: 1", "switch mode: | Discard"},
     true},
    // On the instrument (seed 802530), multi mode: zone 1 stepped onto Chapel Organ, its organ part
    // edited and the multi written, so zone 1 plays Chapel Organ; back in program mode channel 1,
    // holding Chapel Organ, its EQ Width edited, then MULTI: the buffer, kept with its edit and
    // to be sent to the instrument's zone 1, took the organ part its display asked for meanwhile,
    // which the instrument answered from before the send, so the edit went unasked here and on
    // the instrument (mended: an organ part asked for between the decision to send a buffer whole
    // and the send is taken for one from before the send;
    // ModeSwitchesOnTheInstrument.MultiKeepsAnOrganEditOfTheCurrentZonesChannel).
    {"AnOrganEditKeptIntoMultiMode", true,
     {"switch channel or zone: 4", "switch mode:", "pick from the librarian: 4", "go from layer to layer:",
      "go from layer to layer: 0", "go from layer to layer: 0", "step the zone's program: 3",
      "go from organ to organ:", "wheel on a control: 111 95 87", "write to a destination: 1 1 64 12 1 6 43 4",
      "switch mode:", "switch channel or zone: 0", "go from organ to organ:", "drag on a control: 19 55 878",
      "switch mode:"},
     true},
    // On the instrument (seed 125121), zone 4's Init Program given a key map in multi mode, kept
    // through PROGRAM and written from the replace question (4099); MULTI gave zone 4 the stored
    // Init Program, and back in program mode channel 4's buffer passed for the one program mode
    // left (the same name, common part and layer count: the key map lives in the layer), so it
    // kept Init Program's layer while the instrument's channel 4 played 4099's (mended: the buffer
    // kept from program mode is told by its layers too;
    // ModeSwitchesOnTheInstrument.BackInProgramModeAChannelTakesBackAProgramThatDiffersFromTheZonesInALayerAlone).
    {"ALayerAloneTellsTheProgramKeptFromProgramMode", true,
     {"switch mode:", "switch mode:", "switch channel or zone: 3", "switch mode:", "switch channel or zone: 3",
      "go from layer to layer:", "the key map selector: 0 1 1 4", "switch mode:",
      "write from the replace question: 2 0 45 72 66 1 94 4 | Write", "switch mode:", "switch mode:"},
     true},
    // Off line (seed 285890), multi mode: Edit > Paste with the multi window in front gave zone 4
    // zone 1's settings, so the edit multi named zone 1's Warm Pad for it, while zone 4's edit
    // buffer, unedited, went on holding Init Program (mended: a pasted zone plays the program it
    // names, as a duplicated zone does; OnLineViews.APastedZonePlaysTheProgramItNames).
    {"APastedZonePlaysItsProgram", false,
     {"drag between the librarian's lists: 1 2", "from the menu bar: 8 657",
      "drag between the librarian's lists: 1 16", "the library list: 1 0", "close a window by its close box: 1",
      "drag on a control: 5 66 386", "pick from the main list: 4 | Cancel", "from the menu bar: 2 963",
      "(not done) the algorithm bank:", "the FX chain selector: 82 0 29", "(not done) the key map selector:",
      "(not done) the algorithm bank:", "go from layer to layer:", "the key map selector: 0 2 0 16", "drag Pan 1:",
      "wheel on a control: 64 77 158", "close a window: 1", "close a window by its close box: 0",
      "(not done) wheel on a control:", "edit the arpeggiator, pads or sequencer: 1 111 87 83",
      "switch channel or zone: 8", "open the arpeggiator window:", "EDIT:", "(not done) step the zone's program:",
      "(not done) edit the arpeggiator, pads or sequencer:", "from the menu bar: 2 193",
      "(not done) the algorithm bank:", "pick from the main list: 1", "open a window: 2",
      "write to a destination: 0 2 59 32 2 98 2", "close a window: 1", "(not done) the algorithm bank:",
      "(not done) wheel on a control:", "(not done) the algorithm window:", "pick from the main list: 5",
      "(not done) the FX chain selector:", "(not done) a block's function:", "the main window to the front:",
      "(not done) remove a zone:", "(not done) the FX chain selector:", "from the menu bar: 7 245",
      "(not done) the key map selector:", "drag between the librarian's lists: 3 0 12",
      "drag between the librarian's lists: 2 0 59 0", "a key: 4 424", "the library list: 0 1",
      "drag between the librarian's lists: 0", "go from organ to organ: 0", "(not done) duplicate a zone:",
      "rename a program: 1 37 0", "EDIT:", "write to a destination: 1 2 52 57 58 1 62 6",
      "close a window by its close box: 0", "(not done) the FX chain selector:", "EDIT:", "switch mode:",
      "(not done) a block's function:", "(not done) the FX chain selector:", "drag between the librarian's lists: 0",
      "(not done) open a part of the program: 1", "switch channel or zone: 2", "close a window by its close box: 1",
      "a key: 2 806", "open the arpeggiator window:", "(not done) edit the arpeggiator, pads or sequencer:",
      "(not done) the FX chain selector:", "close a window by its close box: 0", "the main window to the front:",
      "drag between the librarian's lists: 2 1 32 0", "pick on a mixer strip: 1 1",
      "drag between the librarian's lists: 2 1 3", "switch channel or zone: 0",
      "step the zone's program: 92 | Discard", "(not done) the key map selector:", "(not done) drag Pan 1:", "EDIT:",
      "(not done) edit the arpeggiator, pads or sequencer:", "rename a program: 2 0 4 2",
      "(not done) go from organ to organ:", "(not done) rename a program: 3", "from the menu bar: 4 951",
      "pick on a mixer strip: 0 1", "(not done) the FX chain selector:", "go from layer to layer:",
      "the key map selector: 0 0 9 87", "a receive: 0", "switch mode: | Discard",
      "edit the arpeggiator, pads or sequencer: 0 8 7 33", "the library list: 2 0", "close a window: 0",
      "(not done) pick on the zone display:", "drag between the librarian's lists: 3 0 6",
      "pick from the main list: 6", "switch channel or zone: 15", "(not done) write from the replace question:",
      "(not done) the algorithm bank:", "close a window: 1", "open the arpeggiator window:", "EDIT:",
      "switch channel or zone: 11", "switch mode:", "go from layer to layer:", "(not done) duplicate a zone:",
      "close a window: 0", "(not done) rename a program: 3", "a key: 3 605", "(not done) wheel on a control:",
      "(not done) the key map selector:", "(not done) pick on the zone display:", "(not done) go from organ to organ:",
      "(not done) edit the arpeggiator, pads or sequencer:", "(not done) the key map selector:",
      "switch channel or zone: 2", "switch channel or zone: 0", "pick on the zone display: 3 | Write",
      "(not done) the algorithm window:", "switch channel or zone: 3", "step the zone's program: 69",
      "(not done) write from the replace question:", "(not done) drag Pan 1:", "(not done) go from organ to organ:",
      "the quit question:", "switch channel or zone: 3", "switch channel or zone: 0", "go from layer to layer:",
      "duplicate a zone:", "go from layer to layer: 0", "the library list: 1 0", "open a window: 4",
      "(not done) edit the arpeggiator, pads or sequencer:", "step the zone's program: 48 | Cancel",
      "(not done) open a part of the program: 4", "the library list: 0 15", "pick on a mixer strip: 4 1",
      "from the menu bar: 13 622", "open the arpeggiator window:", "duplicate a zone:",
      "wheel on a control: 91 41 238", "drag between the librarian's lists: 2 0 95 1", "switch channel or zone: 0",
      "(not done) go from organ to organ:", "the FX chain selector: 79 1 69 0", "a Program Common button: 5 273",
      "a receive: 2", "step the zone's program: 95 | Discard", "the quit question:", "(not done) a key map row:",
      "wheel on a control: 45 17 842", "(not done) go from organ to organ:", "the key map selector: 0 1 0 58",
      "the algorithm window: 0", "remove a zone:", "wheel on a control: 78 38 340",
      "close a window by its close box: 2", "(not done) pick from the main list:", "the FX chain selector: 49 80 3",
      "wheel on a control: 42 75 565", "(not done) pick from the main list:",
      "drag between the librarian's lists: 2 0 62 3 | Yes", "the FX chain selector: 93 0 15", "switch mode: | Discard",
      "switch mode:", "a key: 4 359", "(not done) wheel on a control:", "open a window: 3",
      "go from organ to organ: 0", "switch channel or zone: 0", "drag between the librarian's lists: 0",
      "(not done) write from the replace question:", "(not done) remove a zone:", "drag on a control: 0 26 389",
      "go from organ to organ: 0", "a key: 3 398", "(not done) write from the replace question:",
      "switch channel or zone: 0", "open a window: 2", "(not done) drag Pan 1:", "open the arpeggiator window:",
      "(not done) open the arpeggiator window:", "close a window: 4", "wheel on a control: 7 37 213",
      "close a window: 0", "(not done) the key map selector:", "(not done) the algorithm bank:",
      "(not done) the key map selector:", "go from organ to organ: 0", "(not done) a Program Common button:",
      "(not done) the algorithm window:", "(not done) the algorithm bank:", "a key: 0 293",
      "(not done) the FX chain selector:", "duplicate a zone:", "(not done) write from the replace question:",
      "drag on a control: 124 18 333", "open the arpeggiator window:", "(not done) drag Pan 1:",
      "pick on the zone display: 2 | Cancel", "pick from the librarian: 5", "(not done) the object loader:",
      "(not done) a Program Common button:", "(not done) the algorithm bank:", "the library list: 0 5",
      "(not done) rename a program: 0", "remove a zone:", "(not done) open the arpeggiator window:",
      "switch mode: | Stay in Multi Mode", "go from organ to organ: 0", "open a window: 2",
      "(not done) a block's function:", "(not done) the algorithm bank:", "from the menu bar: 8 782",
      "drag between the librarian's lists: 1 15", "(not done) write from the replace question:",
      "(not done) remove a zone:", "switch channel or zone: 3", "(not done) the FX chain selector:",
      "from the menu bar: 18 386", "(not done) rename a program: 3", "(not done) pick from the main list:",
      "the main window to the front:", "switch mode: | Stay in Multi Mode", "switch channel or zone: 1",
      "switch channel or zone: 1", "go from organ to organ: 0", "(not done) edit the arpeggiator, pads or sequencer:",
      "switch channel or zone: 2", "(not done) the FX chain selector:", "open a window: 4",
      "(not done) the FX chain selector:", "pick on the zone display: 1", "EDIT:",
      "(not done) go from organ to organ:", "(not done) open the arpeggiator window:",
      "(not done) write from the replace question:", "(not done) go from organ to organ:",
      "wheel on a control: 0 14 590", "wheel on a control: 0 64 912",
      "(not done) edit the arpeggiator, pads or sequencer:", "switch channel or zone: 2",
      "drag on a control: 0 53 714", "drag on a control: 0 25 877", "switch channel or zone: 1",
      "(not done) a key map row:", "(not done) pick from the main list:", "a receive: 1",
      "(not done) pick from the main list:", "(not done) drag Pan 1:", "(not done) the algorithm bank:",
      "(not done) from the menu bar: 16 767", "(not done) the algorithm bank:", "open a window: 4",
      "(not done) drag Pan 1:", "EDIT:", "(not done) the algorithm window:", "(not done) the pads page:",
      "(not done) open the arpeggiator window:", "(not done) the algorithm bank:", "(not done) the key map selector:",
      "switch channel or zone: 2", "pick from the librarian: 2", "(not done) the algorithm bank:",
      "switch channel or zone: 3", "close a window: 4", "from the menu bar: 14 480", "drag on a control: 0 47 215",
      "pick from the librarian: 0"},
     true},
    // On the instrument (seed 558092), multi mode: zone 3 on 4101, an ID the editor held no
    // program under (its row named nothing), then MIDI > Receive Data > Programs 4100-4102 brought
    // "Received 2" under 4101: the store held it, but zone 3's row went on naming nothing (mended:
    // a program received under an ID a zone of the edit multi names draws the zone rows again;
    // OnLineViews.TheZoneRowsNameTheProgramAReceiveBringsUnderTheirZonesID).
    {"AZoneRowAfterAReceiveUnderTheIDItNames", true,
     {"EDIT:", "close a window: 0", "switch mode:", "switch mode:", "(not done) a block's function:",
      "(not done) the algorithm bank:", "(not done) write from the replace question:",
      "(not done) the key map selector:", "drag between the librarian's lists: 2 0 86 1", "the library list: 0 5",
      "pick from the main list: 0", "(not done) the algorithm bank:", "pick on a mixer strip: 3 2",
      "go from organ to organ: 0", "wheel on a control: 131 60 814", "go from organ to organ: 1",
      "wheel on a control: 144 28 193", "(not done) edit the arpeggiator, pads or sequencer:",
      "(not done) pick on the zone display:", "switch mode:", "(not done) the pads page:", "pick on a mixer strip: 2 3",
      "(not done) the FX chain selector:", "switch mode: | Stay in Multi Mode",
      "(not done) write from the replace question:", "write to a destination: 1 3 6 92 68 2 10 24 4",
      "pick from the librarian: 4", "(not done) pick on the zone display:", "go from layer to layer:",
      "(not done) the algorithm window:", "(not done) the algorithm bank:", "(not done) the key map selector:",
      "drag between the librarian's lists: 2 0 72 2", "pick on a mixer strip: 1 1", "close a window: 0",
      "rename a program: 1 55 2", "a key: 0 416", "(not done) pick from the main list:", "(not done) a key map row:",
      "(not done) wheel on a control:", "open a window: 0", "(not done) write from the replace question:",
      "(not done) step the zone's program:", "the quit question:", "switch channel or zone: 2",
      "(not done) the key map selector:", "switch mode: | Stay in Multi Mode", "open the arpeggiator window:",
      "(not done) the key map selector:", "drag between the librarian's lists: 3 0 14",
      "(not done) the algorithm bank:", "open a window: 1", "(not done) the algorithm bank:",
      "the main window to the front:", "(not done) the object loader:", "EDIT:", "(not done) pick from the main list:",
      "step the zone's program: 99", "open a window: 4", "open a window: 3", "(not done) the algorithm bank:",
      "(not done) the FX chain selector:", "(not done) pick from the main list:", "step the zone's program: 44",
      "switch mode: | Stay in Multi Mode", "(not done) rename a program: 0", "(not done) pick from the main list:",
      "wheel on a control: 0 42 877", "(not done) open the arpeggiator window:", "(not done) a block's function:",
      "go from organ to organ:", "(not done) write from the replace question:", "switch channel or zone: 3",
      "(not done) the FX chain selector:", "(not done) the object loader:", "close a window: 0",
      "(not done) edit the arpeggiator, pads or sequencer:", "(not done) pick from the main list:",
      "switch mode: | Discard", "drag between the librarian's lists: 3 0 18", "(not done) pick on the zone display:",
      "open the arpeggiator window:", "write from the replace question: 3 1 83 46 0 48 29 6 | Write",
      "(not done) the algorithm window:", "open a window: 0", "(not done) go from layer to layer:",
      "(not done) go from layer to layer:", "switch channel or zone: 13", "open a window: 1",
      "(not done) a key map row:", "(not done) open the arpeggiator window:", "drag between the librarian's lists: 0",
      "write to a destination: 0 1 11 42 0 57 5", "edit the arpeggiator, pads or sequencer: 1 0 18 0",
      "the quit question:", "edit the arpeggiator, pads or sequencer: 0 1 10 55", "(not done) the algorithm bank:",
      "go from layer to layer: 3", "write to a destination: 1 0 98 36 7 18 50 5", "pick from the main list: 2",
      "open the arpeggiator window:", "wheel on a control: 56 0 412", "drag between the librarian's lists: 0",
      "go from organ to organ: 3", "pick from the main list: 2", "(not done) write from the replace question:",
      "(not done) open the arpeggiator window:", "(not done) the algorithm window:", "switch mode:",
      "pick from the librarian: 0", "(not done) drag on a control:", "drag between the librarian's lists: 3 0 16",
      "switch channel or zone: 3", "open the arpeggiator window:", "(not done) drag Pan 1:",
      "go from organ to organ: 0", "switch mode: | Stay in Multi Mode", "step the zone's program: 10",
      "open a window: 1", "(not done) rename a program: 3", "(not done) open the arpeggiator window:", "a receive: 1",
      "(not done) drag Pan 1:", "switch channel or zone: 3", "drag on a control: 73 73 886",
      "step the zone's program: 82 | Discard", "pick on a mixer strip: 1 2", "switch channel or zone: 0",
      "switch channel or zone: 2", "(not done) open a part of the program: 4", "(not done) pick from the main list:",
      "(not done) write from the replace question:", "step the zone's program: 73",
      "write to a destination: 1 1 20 64 37 0 95 3", "(not done) edit the arpeggiator, pads or sequencer:",
      "the main window to the front:", "(not done) the algorithm window:", "a key: 3 97", "open a window: 0",
      "go from layer to layer:", "drag Pan 1:", "write to a destination: 1 3 56 25 4 17 74 8",
      "go from layer to layer: 0", "write to a destination: 1 1 15 15 0 95 6", "open a window: 3",
      "(not done) rename a program: 3", "duplicate a zone:", "pick on a mixer strip: 1 1", "close a window: 5", "EDIT:",
      "open a window: 2", "drag Pan 1:", "drag on a control: 62 41 251", "remove a zone:",
      "wheel on a control: 101 75 801", "(not done) the key map selector:", "(not done) the key map selector:",
      "(not done) the algorithm window:", "(not done) a key map row:", "drag on a control: 17 67 44",
      "open a window: 3", "the FX chain selector: 35 22 0 34", "open a window: 1", "close a window: 0",
      "(not done) the algorithm bank:", "EDIT:", "(not done) pick from the main list:", "EDIT:",
      "wheel on a control: 93 12 584", "(not done) the FX chain selector:", "(not done) go from organ to organ:",
      "(not done) the algorithm window:", "(not done) a Program Common button:", "wheel on a control: 48 46 442",
      "(not done) the key map selector:", "wheel on a control: 98 1 80", "from the menu bar: 9 893",
      "(not done) a block's function:", "(not done) the algorithm window:", "switch channel or zone: 1",
      "duplicate a zone:", "(not done) go from organ to organ:", "the algorithm bank: 2 88",
      "drag on a control: 91 64 62", "wheel on a control: 88 60 66", "EDIT:", "(not done) the FX chain selector:",
      "(not done) open a part of the program: 0", "(not done) the FX chain selector:", "EDIT:",
      "drag between the librarian's lists: 3 0 8", "(not done) the FX chain selector:", "open a window: 2",
      "(not done) go from organ to organ:", "close a window by its close box: 3", "switch channel or zone: 4",
      "the key map selector: 0 2 1 47", "(not done) open a part of the program: 2",
      "(not done) pick from the main list:", "drag between the librarian's lists: 3 0 20",
      "(not done) open a part of the program: 3", "drag on a control: 34 49 845",
      "(not done) drag between the librarian's lists: 1", "switch channel or zone: 2", "the quit question:",
      "step the zone's program: 45", "(not done) the algorithm bank:", "(not done) the algorithm bank:",
      "(not done) edit the arpeggiator, pads or sequencer:", "a receive: 0"},
     true},
    // On the instrument (seed 710327), multi mode, five zones: zone 3's Chapel Organ edited in the
    // organ window, zone 4 given Chapel Organ too, then Remove Zone 1: the editor showed the moved
    // buffers, which asks for each organ program's organ part, before it told the instrument to
    // remove the zone, so zone 3's buffer (zone 4's Chapel Organ moved up) took the edited organ
    // part of the zone 3 of before the removal (mended: the removal goes to the instrument first;
    // MultiWindow.ZonesMovedUpByARemovalKeepTheirOwnOrganSettings).
    {"AZoneMovedUpByARemovalKeepsItsOwnOrganPart", true,
     {"switch mode:", "open a window: 3", "duplicate a zone:", "go from organ to organ: 0",
      "drag on a control: 67 94 316", "pick on a mixer strip: 5 3", "switch channel or zone: 0", "remove a zone:"},
     true},
    // On the instrument (seed 745114, the path shortened): channel 4 held an edit of User Lead
    // (4096) when the librarian's bank rename named 4096 "Take 15"; in multi mode zone 4 kept the
    // edit, and with the channel mixer open, Remove Zone 2 took it up into place 3, whose strip
    // then named the stored Take 15. Back in program mode channel 3 went on playing the edit of
    // User Lead, which its buffer held, while its mixer strip still named Take 15 (mended: back in
    // program mode a channel's mixer strip shows the buffer it plays;
    // ChannelMixer.BackInProgramModeAChannelShowsTheEditItsBufferHoldsOnItsHeader).
    {"AnEditTakenUpIntoAnotherPlaceBackInProgramMode", true,
     {"switch channel or zone: 3", "pick from the main list: 6", "wheel on a control: 0 0 0",
      "rename a program: 1 15 0", "switch mode:", "open a window: 3", "switch channel or zone: 3", "duplicate a zone:",
      "open a window: 2", "switch channel or zone: 1", "remove a zone:", "switch mode: | Discard"},
     true},
    // File > Load on the stage's file (the loader's Algorithms), then Escape typed into the Object
    // Loader (seed 9101 on the instrument, the path shortened): the window stayed open, as it
    // took neither Escape nor Ctrl+W, which close every other window the menus open (mended).
    {"ObjectLoaderClosesByEscape_OffLine", false, {"the object loader: 1 3", "close a window by a key: 1 99"}, true},
    {"ObjectLoaderClosesByCtrlW_OnTheInstrument", true, {"the object loader: 1 3", "close a window by a key: 1 0"}, true},
    // On the instrument (seed 332585), multi mode: zone 4's Chapel Organ had its lower transpose
    // wheeled to -1 (byte 255) in the organ window, then Edit > Paste put the Chapel Organ copied
    // before (its lower transpose 0) into the zone. The paste showed the program before it sent
    // it, which asked the instrument for the organ part; the answer came after the send had gone,
    // from the program the instrument held before, and the buffer took the 255 back while the
    // instrument played the pasted 0 (mended: a send of an edit buffer whole is a whole send, as
    // after an off-line spell; LateAnswers.AnAnswerAskedBeforeAPasteGoesLeavesThePastedProgram).
    {"AnAnswerFromBeforeAPasteLeavesThePastedOrganPart", true,
     {"a Program Common button: 7 110", "close a window: 0", "(not done) the algorithm bank:",
      "(not done) the FX chain selector:", "open a window: 1", "the program or multi loader:", "drag Pan 1:", "EDIT:",
      "close a window by a key: 2 28", "write to a destination: 0 2 37 73 18 1 86 3", "close a window: 1",
      "(not done) step the zone's program:", "open a window: 4", "switch channel or zone: 0",
      "(not done) open a window: 3", "the pads page:", "(not done) the algorithm window:",
      "(not done) the FX chain selector: 56", "wheel on a control: 7 89 789", "(not done) open a window: 3",
      "(not done) the key map selector:", "(not done) the algorithm window:",
      "write to a destination: 1 3 13 93 62 0 19 31 0", "(not done) open a window: 3", "go from layer to layer:",
      "the FX chain selector: 58 59 2", "pick from the main list: 2 | Discard", "(not done) wheel on a control:",
      "close a window: 0", "(not done) write from the replace question:", "(not done) the algorithm window:",
      "(not done) a Program Common button:", "from the menu bar: 7 687", "drag between the librarian's lists: 3 0 17",
      "the program or multi loader:", "switch channel or zone: 8", "(not done) drag on a control:",
      "close a window by its close box: 1", "write to a destination: 1 0 69 82 49 0 97 1", "the quit question:",
      "(not done) edit in the open arpeggiator window:", "(not done) wheel on a control:",
      "(not done) drag on a control:", "open a part of the program: 4", "(not done) step the zone's program:",
      "pick from the librarian: 2", "open a window: 2", "(not done) the algorithm bank:", "a receive: 1",
      "(not done) the key map selector:", "close a window: 0", "(not done) wheel on a control:",
      "(not done) the key map selector:", "(not done) the algorithm bank:", "the object loader: 2",
      "rename a program two channels play: 11 99 74", "EDIT:", "(not done) a key map row:",
      "(not done) edit in the open arpeggiator window:", "the object loader: 2", "go from layer to layer:",
      "the algorithm window: 2", "wheel on a control: 141 69 763", "switch mode:", "(not done) a block's function:",
      "(not done) a Program Common button:", "(not done) a block's function:",
      "(not done) open a part of the program: 0", "(not done) write from the replace question:",
      "(not done) rename a program two channels play:", "(not done) the key map selector:",
      "rename a program: 2 0 32 0", "(not done) the algorithm bank:", "(not done) remove a zone:",
      "(not done) edit in the open arpeggiator window:", "(not done) wheel on a control:", "go from organ to organ: 0",
      "switch channel or zone: 2", "close a window by a key: 1 84", "drag between the librarian's lists: 1 3",
      "(not done) the algorithm bank:", "the quit question:", "(not done) drag Pan 1:",
      "write to a destination: 2 2 28 33 3 6 57 3", "(not done) go from layer to layer:",
      "write to a destination: 1 1 21 0 5 84 6", "(not done) write from the replace question:",
      "(not done) the algorithm bank:", "(not done) the key map selector:", "drag on a control: 22 57 637",
      "pick on a mixer strip: 3 3", "(not done) the algorithm window:", "(not done) the algorithm bank:",
      "close a window: 1", "(not done) edit in the open arpeggiator window:",
      "(not done) open a part of the program: 4", "(not done) the algorithm window:", "(not done) a key map row:",
      "(not done) the key map selector:", "pick on the zone display: 1", "(not done) go from organ to organ:",
      "the library list: 2 0", "the library list: 2 0", "a receive: 1", "go from organ to organ:",
      "(not done) the algorithm window:", "pick on a mixer strip: 1 2", "(not done) the FX chain selector:",
      "(not done) open a part of the program: 3", "(not done) go from organ to organ:", "open a window: 4",
      "the library list: 1 0", "(not done) rename a program two channels play:", "(not done) pick from the main list:",
      "(not done) edit in the open arpeggiator window:", "open a window: 1", "open a window: 4",
      "(not done) pick from the main list:", "the library list: 0 16",
      "(not done) edit in the open arpeggiator window:", "(not done) open a part of the program: 2",
      "(not done) rename a program two channels play:", "(not done) pick from the main list:",
      "write to a destination: 0 0 82 38 4 14 78 5", "wheel on a control: 122 4 460", "open the arpeggiator window:",
      "(not done) the key map selector:", "go from layer to layer: 1", "wheel on a control: 124 40 75",
      "pick from the librarian: 5 0 59 | Write", "wheel on a control: 3 99 940", "from the menu bar: 1 508",
      "close a window: 2", "(not done) edit in the open arpeggiator window:", "pick on a mixer strip: 0 0",
      "(not done) the algorithm bank:", "(not done) rename a program two channels play:",
      "(not done) drag between the librarian's lists: 1", "(not done) the key map selector:",
      "wheel on a control: 118 75 470", "open a window: 1", "a receive: 2", "open a window: 1",
      "the FX chain selector: 56 72 5", "switch mode: | Discard", "the quit question:",
      "(not done) the algorithm window:", "(not done) the key map selector:", "open a part of the program: 4",
      "rename a program two channels play: 10 92 97", "(not done) wheel on a control:", "a key: 1 129",
      "pick from the librarian: 3", "close a window: 0", "EDIT:", "rename a program two channels play: 12 14 67",
      "(not done) pick on the zone display:", "a Program Common button: 9 584", "pick from the main list: 2",
      "switch channel or zone: 3", "go from organ to organ: 1", "(not done) the algorithm bank:",
      "(not done) edit in the open arpeggiator window:", "(not done) a block's function:", "switch channel or zone: 1",
      "(not done) a block's function:", "switch mode:", "(not done) the key map selector:",
      "close a window by its close box: 1", "(not done) step the zone's program:",
      "(not done) step the zone's program:", "(not done) the algorithm bank:",
      "(not done) write from the replace question:", "the quit question:", "(not done) the object loader:",
      "switch channel or zone: 0", "switch mode:", "switch channel or zone: 15", "switch channel or zone: 13",
      "the program or multi loader:", "(not done) the key map selector:", "(not done) from the menu bar: 14 764",
      "rename a program: 0 88 2", "the library list: 1 0", "(not done) the algorithm window:", "(not done) drag Pan 1:",
      "open the arpeggiator window:", "the FX chain selector: 35 68 2", "go from layer to layer:",
      "edit in the open arpeggiator window: 12 3 35", "the algorithm bank: 2 60",
      "(not done) open the arpeggiator window:", "EDIT:", "edit in the open arpeggiator window: 8 21 76",
      "switch channel or zone: 1", "a receive: 2", "(not done) open the arpeggiator window:", "close a window: 0",
      "the program or multi loader:", "from the menu bar: 9 251", "switch mode:", "(not done) remove a zone:",
      "a key: 3 365", "(not done) open a part of the program: 0", "open the arpeggiator window:",
      "(not done) go from organ to organ:", "wheel on a control: 3 78 628", "(not done) pick from the librarian: 6",
      "(not done) drag Pan 1:", "drag between the librarian's lists: 2 0 0 | Cancel",
      "(not done) write from the replace question:", "drag on a control: 1 16 558",
      "(not done) write from the replace question:", "switch mode:", "(not done) open a window: 3",
      "switch channel or zone: 0", "(not done) wheel on a control:", "open a window: 4",
      "(not done) drag on a control:", "rename a program two channels play: 9 90", "close a window by a key: 0 94",
      "EDIT:", "(not done) step the zone's program:", "go from layer to layer:", "open the arpeggiator window:",
      "open a window: 0", "close a window by a key: 1 45", "switch mode:", "switch mode:",
      "(not done) the algorithm bank:", "open a window: 2", "(not done) the algorithm window:",
      "(not done) wheel on a control:", "go from organ to organ: 0", "go from organ to organ: 2", "close a window: 1",
      "the program or multi loader:", "(not done) write from the replace question:",
      "(not done) edit the arpeggiator, pads or sequencer:", "switch channel or zone: 4", "(not done) drag Pan 1:",
      "pick from the main list: 2", "EDIT:", "switch channel or zone: 6", "(not done) wheel on a control:",
      "write to a destination: 1 3 30 54 66 2 70 3", "open a window: 2", "(not done) open a window: 3",
      "(not done) duplicate a zone:", "pick from the main list: 5", "pick from the librarian: 5",
      "switch channel or zone: 6", "from the menu bar: 13 930", "(not done) the algorithm bank:",
      "(not done) the key map selector:", "the quit question:", "close a window: 0", "go from organ to organ:",
      "from the menu bar: 9 738", "from the menu bar: 14 716", "rename a program two channels play: 3 52",
      "(not done) the algorithm bank:", "go from layer to layer: 9", "(not done) pick on the zone display:",
      "(not done) duplicate a zone:", "(not done) go from organ to organ:", "wheel on a control: 119 67 65",
      "pick on a mixer strip: 0 8", "the key map selector: 0 2 0 40", "the algorithm bank: 5 57",
      "pick from the librarian: 0 0 43 | Write", "open the arpeggiator window:", "from the menu bar: 0 801",
      "open a window: 2", "edit the arpeggiator, pads or sequencer: 1 0 76 46", "switch channel or zone: 13",
      "wheel on a control: 6 85 275", "(not done) edit in the open arpeggiator window:", "switch mode:",
      "go from layer to layer:", "drag between the librarian's lists: 2 0 38 0 | Cancel",
      "(not done) write from the replace question:", "a receive: 0", "the algorithm bank: 7 12",
      "(not done) pick from the main list:", "wheel on a control: 153 84 790",
      "(not done) rename a program two channels play:", "(not done) edit the arpeggiator, pads or sequencer:",
      "open a window: 2", "write to a destination: 0 1 6 67 45 0 83 1", "EDIT:", "the program or multi loader:",
      "open a window: 3", "wheel on a control: 14 24 325", "write to a destination: 0 1 1 16 3 13 74 3",
      "(not done) pick from the librarian: 2", "open a window: 2", "close a window by a key: 0 66", "EDIT:",
      "(not done) rename a program: 3", "(not done) go from organ to organ:", "pick on the zone display: 1 | Discard",
      "close a window by its close box: 1", "switch channel or zone: 2", "open the arpeggiator window:",
      "write to a destination: 1 3 95 4 3 29 49 9", "switch channel or zone: 2", "(not done) from the menu bar: 14 365",
      "the program or multi loader:", "(not done) pick from the main list:",
      "(not done) edit in the open arpeggiator window:", "(not done) edit in the open arpeggiator window:",
      "(not done) the key map selector:", "(not done) edit the arpeggiator, pads or sequencer:",
      "(not done) the key map selector:", "open a window: 2", "(not done) a key map row:",
      "the program or multi loader:", "the FX chain selector: 13 8 17 16", "(not done) the object loader:",
      "switch channel or zone: 0", "switch mode: | Stay in Multi Mode", "open a window: 3", "(not done) remove a zone:",
      "pick on a mixer strip: 5 1 0 93 | Write", "(not done) edit in the open arpeggiator window:",
      "step the zone's program: 95", "(not done) edit in the open arpeggiator window:", "pick on the zone display: 0",
      "(not done) from the menu bar: 16 480", "wheel on a control: 9 69 916", "(not done) remove a zone:",
      "switch channel or zone: 3", "(not done) go from organ to organ:", "(not done) the algorithm bank:",
      "pick from the librarian: 1", "switch mode: | Stay in Multi Mode", "(not done) pick from the main list:",
      "(not done) the key map selector:", "close a window: 1", "switch channel or zone: 2",
      "(not done) pick from the librarian: 6", "the FX chain selector: 20 71 3", "close a window: 5",
      "switch mode: | Stay in Multi Mode", "the main window to the front:", "write to a destination: 0 1 63 18 7 62 1",
      "switch channel or zone: 0", "write to a destination: 0 2 34 27 2 29 25 2", "close a window: 5",
      "(not done) the key map selector:", "(not done) go from organ to organ:", "(not done) the algorithm window:",
      "write to a destination: 0 1 72 37 3 87 2", "(not done) drag Pan 1:", "(not done) pick from the main list:",
      "drag on a control: 7 13 960", "(not done) rename a program: 3", "write to a destination: 0 2 8 0 10 33 11 8",
      "(not done) pick from the main list:", "go from layer to layer:", "open a window: 0", "close a window: 1",
      "go from layer to layer:", "(not done) pick from the main list:", "(not done) the algorithm bank:",
      "(not done) a block's function:", "(not done) drag Pan 1:", "(not done) edit the arpeggiator, pads or sequencer:",
      "go from layer to layer: 2", "(not done) write from the replace question:", "(not done) the algorithm window:",
      "step the zone's program: 97", "open a part of the program: 0", "close a window: 5 | Stay in Multi Mode",
      "(not done) rename a program: 0", "the quit question:", "step the zone's program: 37", "the library list: 2 0",
      "the program or multi loader:", "write to a destination: 0 0 95 74 70 0 59 3", "(not done) drag Pan 1:",
      "switch channel or zone: 2", "go from layer to layer:", "(not done) go from organ to organ:",
      "pick on a mixer strip: 4 2 | Cancel", "switch channel or zone: 0", "(not done) go from organ to organ:",
      "(not done) a block's function:", "(not done) edit the arpeggiator, pads or sequencer:",
      "(not done) go from organ to organ:", "(not done) remove a zone:", "switch channel or zone: 1",
      "the algorithm bank: 2 7", "close a window by a key: 3 32", "(not done) pick from the main list:",
      "the key map selector: 0 2 2 54", "open the arpeggiator window:", "open a window: 1",
      "close a window by its close box: 2", "(not done) go from organ to organ:", "the program or multi loader:",
      "(not done) open the arpeggiator window:", "(not done) open the arpeggiator window:",
      "close a window by its close box: 2", "(not done) go from organ to organ:", "close a window: 3",
      "write to a destination: 0 1 5 21 7 65 3", "switch mode:", "pick from the librarian: 1 | Cancel", "EDIT:",
      "close a window by a key: 0 57", "write to a destination: 1 0 84 52 35 2 33 36 0",
      "close a window by a key: 1 98", "(not done) a Program Common button:", "close a window by its close box: 0",
      "(not done) open a part of the program: 1", "(not done) edit in the open arpeggiator window:",
      "edit the arpeggiator, pads or sequencer: 2 3 1 0 78 88", "pick from the main list: 0 | Discard",
      "wheel on a control: 1 25 216", "(not done) a block's function:", "the object loader: 2",
      "wheel on a control: 3 80 597", "(not done) the algorithm window:", "the main window to the front:",
      "(not done) the key map selector:", "switch channel or zone: 13", "drag between the librarian's lists: 1 15",
      "close a window by its close box: 0", "close a window by its close box: 1", "(not done) step the zone's program:",
      "close a window: 0", "write to a destination: 1 1 82 21 1 62 4", "(not done) open a part of the program: 2",
      "go from organ to organ: 1", "open a window: 1", "drag on a control: 55 55 70", "switch mode:",
      "(not done) close a window by its close box:", "(not done) edit in the open arpeggiator window:",
      "(not done) the algorithm bank:", "(not done) duplicate a zone:", "(not done) pick from the main list:",
      "(not done) edit the arpeggiator, pads or sequencer:", "(not done) the algorithm bank:",
      "switch channel or zone: 3", "(not done) open a part of the program: 0", "step the zone's program: 34",
      "(not done) drag Pan 1:", "a key: 3 27", "(not done) edit in the open arpeggiator window:",
      "(not done) write from the replace question:", "wheel on a control: 0 74 962", "drag on a control: 0 71 305",
      "(not done) the algorithm window:", "(not done) pick from the main list:", "open the arpeggiator window:",
      "(not done) the key map selector:", "(not done) go from organ to organ:", "from the menu bar: 17 244",
      "the library list: 2 0", "drag between the librarian's lists: 3 0 8", "wheel on a control: 6 91 13",
      "a receive: 0", "from the menu bar: 14 368"},
     true},    // Seed 256274 on the instrument: Program Common's FX page, the insert chain's selector, EDIT; the
    // "Receiving" window closed by Escape, the read of the chain not whole: the chain editor
    // showed box 2's Wet/Dry 25 as the channel's, whose chain on the instrument holds 60 (mended:
    // the chain being edited is the instrument's only once its base and every box came,
    // ContentOrigin; until then the editor's title says the read was cut short).
    {"AChainReadCutShortIsNotShownAsTheInstruments", true,
     {"switch channel or zone: 12", "go from layer to layer:", "a block's function: 1 748", "the object loader: 1 0",
      "open the arpeggiator window:", "edit the arpeggiator, pads or sequencer: 0 3 87 11",
      "write to a destination: 0 1 55 51 65 1 76 1", "(not done) open a window: 3",
      "pick from the main list: 5 | Discard", "close a window by a key: 0 45",
      "(not done) close a window by its close box:", "(not done) the algorithm window:",
      "(not done) close a window by a key:", "switch channel or zone: 13", "the program or multi loader:",
      "the library list: 2 0", "(not done) duplicate a zone:", "(not done) open a part of the program: 3",
      "the object loader: 2", "switch mode:", "(not done) the algorithm bank:", "(not done) the pads page:",
      "(not done) remove a zone:", "pick from the librarian: 1", "a key: 0 219", "switch channel or zone: 3",
      "(not done) the algorithm bank:", "(not done) from the menu bar: 14 131", "go from organ to organ: 0",
      "(not done) the object loader:", "(not done) edit in the open arpeggiator window:",
      "switch channel or zone: 1", "(not done) drag Pan 1:", "(not done) remove a zone:", "the quit question:",
      "(not done) the key map selector:", "(not done) the key map selector:",
      "(not done) edit in the open arpeggiator window:", "(not done) the algorithm bank:",
      "go from organ to organ: 0", "(not done) the algorithm bank:", "(not done) the FX chain selector:",
      "open a window: 2", "(not done) the key map selector:", "(not done) the algorithm bank:",
      "pick on the zone display: 5", "(not done) the algorithm window:", "(not done) the key map selector:",
      "pick on the zone display: 3", "(not done) the algorithm bank:", "pick on a mixer strip: 0 0",
      "drag between the librarian's lists: 1 6", "from the menu bar: 8 803", "duplicate a zone:", "a key: 2 430",
      "(not done) the FX chain selector:", "(not done) open a part of the program: 1", "go from layer to layer:",
      "close a window by a key: 3 13", "drag between the librarian's lists: 1 18", "(not done) remove a zone:",
      "EDIT:", "the program or multi loader:", "EDIT:", "(not done) go from organ to organ:",
      "(not done) go from organ to organ:", "drag between the librarian's lists: 0",
      "switch mode: | Stay in Multi Mode", "drag Pan 1:", "wheel on a control: 80 41 650", "open a window: 0",
      "(not done) pick from the main list:", "the key map selector: 0 0 8 80", "(not done) the object loader:",
      "(not done) go from organ to organ:", "pick on a mixer strip: 2 2", "from the menu bar: 5 594",
      "close a window by its close box: 3", "pick from the librarian: 4 | Cancel", "the library list: 0 17",
      "the algorithm bank: 7 63", "drag between the librarian's lists: 0", "step the zone's program: 40 | Cancel",
      "the algorithm bank: 2 10", "the algorithm window: 0", "(not done) rename a program two channels play:",
      "duplicate a zone:", "(not done) edit in the open arpeggiator window:", "go from layer to layer: 3",
      "switch channel or zone: 2", "duplicate a zone:", "the library list: 1 0", "duplicate a zone:",
      "switch mode: | Stay in Multi Mode", "open a window: 0", "from the menu bar: 17 919",
      "(not done) the FX chain selector:", "EDIT:", "a receive: 0", "pick on a mixer strip: 3 0 | Cancel",
      "close a window: 8", "(not done) the algorithm bank:", "the main window to the front:",
      "drag between the librarian's lists: 1 20", "wheel on a control: 72 9 775", "go from organ to organ: 1",
      "pick from the librarian: 5", "close a window: 1", "close a window by a key: 5 9",
      "drag on a control: 93 27 479", "the main window to the front:", "write to a destination: 1 1 5 40 0 30 73 9",
      "go from organ to organ: 0", "(not done) rename a program: 0", "close a window by a key: 2 4",
      "the program or multi loader:", "rename a program: 1 28 0", "close a window: 2",
      "(not done) the algorithm window:", "(not done) write from the replace question:", "EDIT:",
      "wheel on a control: 0 94 272", "pick on the zone display: 5 1 | Write", "open the arpeggiator window:",
      "the FX chain selector: 39 71 3", "the main window to the front:", "EDIT:", "open a part of the program: 0",
      "the quit question:", "EDIT:", "(not done) edit the arpeggiator, pads or sequencer:",
      "(not done) pick from the main list:", "(not done) open the arpeggiator window:",
      "the library list: 2 1 | Cancel", "the program or multi loader:", "(not done) the algorithm bank:",
      "switch mode: | Stay in Multi Mode", "drag on a control: 11 25 428",
      "(not done) rename a program two channels play:", "(not done) the algorithm bank:",
      "(not done) edit in the open arpeggiator window:", "the FX chain selector: 12 13 6 9",
      "go from layer to layer:", "duplicate a zone:", "(not done) pick from the librarian: 3",
      "go from layer to layer:", "the FX chain selector: 61 42 20 88"},
     true},
    // Seed 821955 on the instrument: zone 3's program written, an ALG page edit made, the edit
    // discarded at the zone display's Down key, multi mode left and entered again: zone 3's buffer
    // kept the discarded edit's layer (byte 185 at 80) while the instrument's zone played the
    // stored program (0) (mended: entering multi mode, an unedited zone buffer that does not hold
    // the stored program its zone now plays takes it).
    {"AZoneBufferLeftWithADiscardedEditTakesTheStoredProgramOnEnteringMultiMode", true,
     {"rename a program two channels play: 14 32 55", "pick from the main list: 3", "the library list: 1 0",
      "(not done) step the zone's program:", "(not done) the algorithm bank:", "the object loader: 0",
      "switch mode:", "(not done) the algorithm window:", "(not done) edit in the open arpeggiator window:",
      "go from organ to organ: 0", "write to a destination: 0 2 93 97 18 2 71 2", "switch mode:",
      "(not done) the FX chain selector:", "pick on a mixer strip: 4 0", "(not done) a key map row:",
      "edit the arpeggiator, pads or sequencer: 2 96 24 36 38", "(not done) duplicate a zone:",
      "open the arpeggiator window:", "edit in the open arpeggiator window: 2 37 76 7 16 98",
      "(not done) a block's function:", "go from layer to layer:", "write to a destination: 2 0 98 27 6 61 0",
      "switch mode:", "(not done) duplicate a zone:", "switch channel or zone: 0",
      "close a window by its close box: 0", "switch channel or zone: 0", "(not done) the FX chain selector:",
      "switch channel or zone: 2", "(not done) pick from the main list:",
      "(not done) write from the replace question:", "wheel on a control: 0 10 667", "go from organ to organ:",
      "the program or multi loader:", "close a window by a key: 2 16", "(not done) go from layer to layer:", "EDIT:",
      "open a window: 3", "the library list: 2 0", "rename a program: 1 | Cancel",
      "(not done) the key map selector:", "open a window: 4", "switch channel or zone: 2",
      "(not done) the algorithm bank:", "pick on a mixer strip: 4 2", "write to a destination: 1 0 56 36 3 8 28 0",
      "(not done) edit in the open arpeggiator window:", "(not done) the FX chain selector:",
      "pick on the zone display: 6", "close a window: 3", "(not done) drag Pan 1:",
      "(not done) the FX chain selector:", "open the arpeggiator window:", "the program or multi loader:",
      "(not done) rename a program two channels play:", "duplicate a zone:", "(not done) pick from the librarian: 1",
      "duplicate a zone:", "pick on the zone display: 4", "wheel on a control: 2 8 32",
      "pick on the zone display: 5 1 | Write", "switch mode: | Stay in Multi Mode", "wheel on a control: 9 96 577",
      "(not done) drag Pan 1:", "the quit question:", "EDIT:", "(not done) rename a program: 3",
      "switch channel or zone: 3", "close a window by its close box: 2",
      "(not done) edit in the open arpeggiator window:", "duplicate a zone:", "(not done) the key map selector:",
      "open a part of the program: 0", "drag between the librarian's lists: 3 0 18", "pick on the zone display: 0",
      "(not done) the key map selector:", "write to a destination: 1 1 3 78 75 1 41 7 4",
      "drag between the librarian's lists: 2 0 15 0 | Yes", "drag on a control: 0 73 23",
      "(not done) a block's function:", "go from layer to layer:",
      "(not done) edit the arpeggiator, pads or sequencer:", "step the zone's program: 90",
      "wheel on a control: 84 69 433", "open a part of the program: 3", "drag Pan 1:",
      "close a window by its close box: 3", "pick on the zone display: 5 1 | Write", "wheel on a control: 9 9 486",
      "(not done) write from the replace question:", "switch channel or zone: 4", "duplicate a zone:",
      "(not done) edit in the open arpeggiator window:", "the algorithm window: 1",
      "pick on a mixer strip: 0 0 | Cancel", "close a window: 7", "duplicate a zone:",
      "(not done) edit in the open arpeggiator window:", "go from layer to layer: 1", "from the menu bar: 18 789",
      "(not done) edit the arpeggiator, pads or sequencer:", "close a window: 4", "close a window by a key: 2 53",
      "(not done) edit in the open arpeggiator window:", "(not done) write from the replace question:",
      "switch channel or zone: 2", "open a part of the program: 2", "the algorithm window: 1",
      "open the arpeggiator window:", "pick from the librarian: 3", "(not done) a key map row:", "drag Pan 1:",
      "EDIT:", "(not done) pick from the main list:", "write to a destination: 1 2 28 27 10 17 54 7",
      "(not done) pick from the main list:", "a block's function: 1 533", "switch channel or zone: 2",
      "(not done) drag between the librarian's lists: 0", "switch channel or zone: 8",
      "close a window by a key: 5 53", "from the menu bar: 0 851 | Stay in Multi Mode", "go from layer to layer: 3",
      "(not done) a key map row:", "switch channel or zone: 3", "switch channel or zone: 7",
      "a Program Common button: 0 534", "duplicate a zone:", "open a window: 1", "from the menu bar: 2 660",
      "(not done) the object loader:", "(not done) edit in the open arpeggiator window:",
      "drag between the librarian's lists: 2 0 45 3 | Cancel", "drag Pan 1:", "the library list: 0 14", "EDIT:",
      "(not done) a key map row:", "close a window by a key: 8 59",
      "(not done) edit in the open arpeggiator window:", "rename a program: 1 14 1",
      "pick on the zone display: 3 | Discard", "open a window: 4", "switch channel or zone: 6",
      "pick on the zone display: 4 1 | Write", "write to a destination: 2 3 1 29 11 4 3 8",
      "(not done) edit the arpeggiator, pads or sequencer:", "(not done) edit in the open arpeggiator window:",
      "the FX chain selector: 45 37 0 81", "the algorithm bank: 2 1", "a block's function: 0 575",
      "(not done) go from organ to organ:", "wheel on a control: 36 74 642", "go from layer to layer: 0",
      "(not done) the algorithm bank:", "write to a destination: 2 3 7 55 63 2 6 65 6",
      "(not done) pick from the main list:", "(not done) go from organ to organ:", "(not done) a block's function:",
      "(not done) open the arpeggiator window:", "open a part of the program: 2", "the FX chain selector: 18 75 2",
      "duplicate a zone:", "close a window by a key: 8 74", "the algorithm bank: 3 36",
      "(not done) pick from the main list:", "(not done) pick from the main list:",
      "drag between the librarian's lists: 0", "close a window: 0",
      "(not done) edit in the open arpeggiator window:", "remove a zone:", "(not done) from the menu bar: 15 726",
      "remove a zone:", "switch channel or zone: 6", "remove a zone:", "switch mode: | Stay in Multi Mode",
      "open the arpeggiator window:", "open a window: 3", "write to a destination: 0 2 15 71 10 0 15 60 4",
      "pick from the librarian: 0", "pick from the librarian: 5", "duplicate a zone:", "the library list: 1 0",
      "switch mode: | Stay in Multi Mode", "duplicate a zone:", "(not done) rename a program: 3", "EDIT:",
      "(not done) pick from the main list:", "open the arpeggiator window:", "pick from the librarian: 4",
      "(not done) the key map selector:", "(not done) open a part of the program: 0", "switch channel or zone: 1",
      "go from organ to organ: 0", "the library list: 2 0", "wheel on a control: 37 87 856", "EDIT:",
      "go from organ to organ: 0", "close a window by a key: 3 43", "(not done) write from the replace question:",
      "pick from the librarian: 1", "the main window to the front:", "pick on a mixer strip: 6 8",
      "wheel on a control: 0 92 103", "(not done) the FX chain selector:", "(not done) the algorithm bank:",
      "open the arpeggiator window:", "open a part of the program: 0", "wheel on a control: 2 29 139",
      "(not done) pick from the main list:", "(not done) the algorithm bank:", "switch channel or zone: 8",
      "(not done) drag between the librarian's lists: 1", "(not done) write from the replace question:",
      "drag between the librarian's lists: 3 0 3", "the quit question:", "the pads page:",
      "(not done) drag between the librarian's lists: 1", "switch channel or zone: 6", "the library list: 0 20",
      "open the arpeggiator window:", "pick on the zone display: 2 | Cancel",
      "(not done) rename a program two channels play:", "drag on a control: 60 3 467",
      "the main window to the front:", "close a window by a key: 1 67",
      "(not done) write from the replace question:", "open a window: 2", "switch channel or zone: 8",
      "(not done) drag Pan 1:", "go from layer to layer:", "write to a destination: 2 2 71 86 61 0 69 4",
      "(not done) the FX chain selector:", "(not done) the FX chain selector:",
      "(not done) edit in the open arpeggiator window:", "a key: 0 717", "close a window: 4",
      "the library list: 1 0", "close a window by a key: 1 76", "the library list: 2 0 | Cancel",
      "(not done) the key map selector:", "switch mode:", "go from layer to layer:",
      "(not done) the algorithm window:", "edit the arpeggiator, pads or sequencer: 0 2 30 97",
      "(not done) the key map selector:", "(not done) drag Pan 1:", "switch channel or zone: 15",
      "pick from the librarian: 1", "edit the arpeggiator, pads or sequencer: 2 23 1 0 20 6", "open a window: 4",
      "switch mode:", "(not done) the object loader:", "(not done) rename a program two channels play:",
      "(not done) open a part of the program: 4", "go from layer to layer:", "switch channel or zone: 3",
      "(not done) pick from the main list:", "open a window: 2", "switch channel or zone: 2",
      "step the zone's program: 58 | Cancel", "step the zone's program: 53 | Discard", "switch mode: | Discard",
      "(not done) open a window: 3", "(not done) drag Pan 1:", "(not done) open a window: 3",
      "edit the arpeggiator, pads or sequencer: 2 10 2 0 29 33", "switch mode:"},
     true},
    // Seed 329439 on the instrument: channel 9 edited, another channel chosen, the instrument's
    // panel put channel 9 on program 1 (not shown, nothing asked yet); the channel mixer opened
    // later received every channel and put the played program into channel 9's edited buffer,
    // asking nothing (mended: while the instrument plays another program over a buffer's unsaved
    // edit, no part it gives replaces the edit until the question over it is answered).
    {"AReceiveAfterAProgramChangeOnAChannelNotShownKeepsItsEdit", true,
     {
        "the instrument's answers come late: 5 6 54 75 0 0 34 209",
        "EDIT:",
        "switch mode:",
        "(not done) close a window:",
        "(not done) edit the arpeggiator, pads or sequencer:",
        "open the arpeggiator window:",
        "(not done) write from the replace question:",
        "pick on a mixer strip: 6 3",
        "open a window: 3",
        "(not done) pick from the main list:",
        "(not done) the algorithm window:",
        "(not done) edit the arpeggiator, pads or sequencer:",
        "the FX chain selector: 68 65 3",
        "(not done) open a part of the program: 4",
        "pick from the librarian: 1 | Cancel",
        "(not done) the key map selector:",
        "open a part of the program: 3",
        "(not done) edit in the open arpeggiator window:",
        "open a part of the program: 1",
        "switch channel or zone: 0",
        "EDIT:",
        "open a window: 3",
        "(not done) open the arpeggiator window:",
        "(not done) edit the arpeggiator, pads or sequencer:",
        "pick on the zone display: 6 | Discard",
        "(not done) a program change on the instrument:",
        "(not done) the instrument comes back:",
        "open a window: 0",
        "the main window to the front:",
        "(not done) pick from the librarian: 6",
        "the instrument's answers come late: 4 3 1",
        "go from layer to layer:",
        "switch channel or zone: 1",
        "(not done) open a part of the program: 4",
        "a receive: 0",
        "a receive: 2",
        "(not done) open the arpeggiator window:",
        "close a window by its close box: 6",
        "the program or multi loader:",
        "the FX chain selector: 88 1 37",
        "(not done) open the arpeggiator window:",
        "(not done) the instrument goes away:",
        "switch mode: | Stay in Multi Mode",
        "from the menu bar: 17 39",
        "(not done) a program change on the instrument:",
        "(not done) rename a program: 0",
        "switch channel or zone: 3",
        "(not done) the pads page:",
        "switch channel or zone: 3",
        "(not done) the library list: 1",
        "the key map selector: 0 0 6 60",
        "(not done) pick from the main list:",
        "(not done) a Program Common button:",
        "write to a destination: 0 2 11 81 77 1 73 7",
        "the main window to the front:",
        "(not done) the object loader:",
        "(not done) the pads page:",
        "(not done) the pads page:",
        "switch channel or zone: 3",
        "drag on a control: 34 22 368",
        "the instrument refuses: 10 2 2",
        "step the zone's program: 63 0 49 | Write",
        "wheel on a control: 109 77 475",
        "(not done) go from organ to organ:",
        "the algorithm bank: 3 22",
        "go from layer to layer: 0",
        "the instrument's answers come late: 11 5 931 1",
        "drag Pan 1:",
        "(not done) write from the replace question:",
        "(not done) edit in the open arpeggiator window:",
        "wheel on a control: 138 56 105",
        "pick from the librarian: 2 | Cancel",
        "the FX chain selector: 47 31 0 68",
        "the program or multi loader:",
        "pick on a mixer strip: 0 3",
        "switch mode: | Stay in Multi Mode",
        "the algorithm window: 1",
        "(not done) edit in the open arpeggiator window:",
        "the FX chain selector: 24 71 4",
        "(not done) pick from the main list:",
        "(not done) remove a zone:",
        "(not done) write from the replace question:",
        "(not done) a program change on the instrument:",
        "(not done) edit in the open arpeggiator window:",
        "close a window: 4",
        "close a window by a key: 0 84",
        "(not done) the instrument goes away:",
        "the algorithm window: 0",
        "the instrument refuses: 7",
        "close a window: 5",
        "(not done) edit in the open arpeggiator window:",
        "write to a destination: 1 1 25 84 23 0 55 4",
        "the algorithm bank: 7 97",
        "close a window: 1",
        "(not done) pick from the librarian: 6",
        "the library list: 0 1",
        "close a window by its close box: 2",
        "switch mode:",
        "(not done) the instrument comes back:",
        "(not done) the instrument comes back:",
        "EDIT:",
        "the object loader: 0",
        "close a window: 1",
        "the FX chain selector: 13 19 5 19",
        "open a part of the program: 0",
        "(not done) a block's function:",
        "close a window: 2",
        "edit in the open arpeggiator window: 4 51 94 10 30 11",
        "pick on a mixer strip: 1 1",
        "the FX chain selector: 86 0 63 3",
        "open a part of the program: 1",
        "a key: 2 749",
        "open a window: 4",
        "drag on a control: 12 54 114",
        "the main window to the front:",
        "the FX chain selector: 99 1 25",
        "(not done) remove a zone:",
        "close a window: 0",
        "go from layer to layer:",
        "the main window to the front:",
        "a key: 3 296",
        "(not done) drag between the librarian's lists: 0",
        "(not done) the FX chain selector:",
        "close a window: 0",
        "the instrument refuses: 10 3 12",
        "a program change on the instrument: 0 31 9 0 84 | Write",
        "(not done) drag on a control:",
        "(not done) the algorithm bank:",
        "go from organ to organ: 1",
        "switch channel or zone: 9",
        "edit the arpeggiator, pads or sequencer: 1 0 37 29",
        "switch channel or zone: 2",
        "go from layer to layer: 5",
        "write to a destination: 1 1 53 43 5 49 7 7",
        "(not done) write from the replace question:",
        "close a window: 2",
        "close a window by its close box: 0",
        "(not done) wheel on a control:",
        "(not done) duplicate a zone:",
        "close a window by its close box: 0",
        "(not done) pick on the zone display:",
        "the program or multi loader:",
        "open a window: 2",
        "(not done) pick on the zone display:",
        "EDIT:",
        "go from organ to organ: 3",
        "(not done) the algorithm bank:",
        "switch channel or zone: 11",
        "the quit question:",
        "switch channel or zone: 8",
        "wheel on a control: 62 5 350",
        "pick from the main list: 2",
        "(not done) the algorithm bank:",
        "(not done) pick on the zone display:",
        "pick on a mixer strip: 3 6",
        "open the arpeggiator window:",
        "the main window to the front:",
        "(not done) edit in the open arpeggiator window:",
        "EDIT:",
        "a program change on the instrument: 1 55 15 1",
        "the library list: 1 0",
        "pick from the main list: 5 | Cancel",
        "(not done) open the arpeggiator window:",
        "switch channel or zone: 14",
        "(not done) write from the replace question:",
        "go from organ to organ: 2",
        "drag on a control: 79 35 772",
        "(not done) the key map selector:",
        "(not done) edit the arpeggiator, pads or sequencer:",
        "wheel on a control: 59 74 26",
        "(not done) remove a zone:",
        "(not done) the algorithm bank:",
        "open a part of the program: 4",
        "switch channel or zone: 1",
        "(not done) a Program Common button:",
        "(not done) the instrument comes back:",
        "edit the arpeggiator, pads or sequencer: 1 0 92 42",
        "(not done) the algorithm window:",
        "rename a program two channels play: 8 9 22 | Discard",
        "EDIT:",
        "switch channel or zone: 5",
        "(not done) wheel on a control:",
        "(not done) the instrument comes back:",
        "switch channel or zone: 6",
        "the main window to the front:",
        "(not done) a block's function:",
        "switch channel or zone: 4",
        "open a window: 2",
        "(not done) the algorithm bank:",
        "(not done) wheel on a control:",
        "switch channel or zone: 9",
        "switch channel or zone: 12",
        "(not done) remove a zone:",
        "(not done) edit in the open arpeggiator window:",
        "(not done) edit in the open arpeggiator window:",
        "(not done) the key map selector:",
        "open the arpeggiator window:",
        "edit the arpeggiator, pads or sequencer: 0 0 55 35",
        "open a window: 4",
        "the object loader: 1 0",
        "(not done) step the zone's program:",
        "switch channel or zone: 12",
        "the quit question:",
        "(not done) open the arpeggiator window:",
        "a program change on the instrument: 0 59 8 0",
        "close a window by a key: 5 53",
        "rename a program two channels play: 5 3 79",
        "(not done) the algorithm window:",
        "the object loader: 0",
        "close a window: 1",
        "open a part of the program: 4",
        "(not done) remove a zone:",
        "(not done) write from the replace question:",
        "(not done) the instrument comes back:",
        "switch channel or zone: 6",
        "(not done) the instrument goes away:",
        "(not done) pick on the zone display:",
        "open the arpeggiator window:",
        "(not done) open the arpeggiator window:",
        "wheel on a control: 6 86 973",
        "drag on a control: 6 83 871",
        "the library list: 2 0",
        "the main window to the front:",
        "go from organ to organ:",
        "the instrument refuses: 3 4",
        "switch channel or zone: 5",
        "open a part of the program: 4",
        "(not done) drag on a control:",
        "the program or multi loader:",
        "rename a program: 2 0 28 2",
        "open a window: 2",
        "the instrument's answers come late: 3 2 1"},
     true, "instrumentProgramChange"},
    // On the instrument, the instrument unplugged while the arpeggiator window was open on a
    // program whose arpeggiator never came, and back: the window went on saying nothing of the
    // arpeggiator came while the buffer held the instrument's (seed 1105, 64 actions).
    {"ArpeggiatorWindowAtTheInstrumentsReturn", true,
     {"(not done) the algorithm bank:", "open a window: 2", "pick from the main list: 3",
      "(not done) write from the replace question:", "drag on a control: 0 15 153", "wheel on a control: 1 81 134",
      "EDIT:", "(not done) the key map selector:", "switch channel or zone: 2", "(not done) the key map selector:",
      "EDIT:", "(not done) write from the replace question:", "(not done) open a part of the program: 2",
      "rename a program two channels play: 0 58 2", "(not done) write from the replace question:",
      "from the menu bar: 5 155", "edit the arpeggiator, pads or sequencer: 1 0 24 16",
      "(not done) edit in the open arpeggiator window:", "open a part of the program: 4",
      "switch channel or zone: 4", "write to a destination: 1 1 58 39 6 40 79 6", "pick from the main list: 6",
      "(not done) the library list: 2", "switch mode:", "(not done) go from organ to organ:",
      "(not done) the key map selector:", "go from layer to layer:", "(not done) pick from the main list:",
      "a receive: 0", "open a window: 0", "switch channel or zone: 1", "the library list: 0 3", "open a window: 1",
      "(not done) pick from the main list:", "(not done) remove a zone:", "open the arpeggiator window:",
      "(not done) the key map selector:", "(not done) the algorithm bank:", "pick on the zone display: 2",
      "(not done) a key map row:", "(not done) edit the arpeggiator, pads or sequencer:",
      "(not done) a Program Common button:", "close a window by a key: 0 14", "(not done) the algorithm window:",
      "(not done) remove a zone:", "wheel on a control: 0 75 376", "pick from the librarian: 2",
      "the instrument's answers come late: 0 1", "(not done) a block's function:", "(not done) drag Pan 1:",
      "close a window by its close box: 1", "open a window: 2", "switch channel or zone: 1",
      "close a window by a key: 2 82", "switch channel or zone: 0", "open a window: 4", "a receive: 2",
      "open a window: 2", "(not done) the FX chain selector:", "pick from the librarian: 1",
      "open the arpeggiator window:", "open a part of the program: 3",
      "the instrument's answers come late: 3 1 2 141 31 60", "(not done) the algorithm window:",
      "step the zone's program: 69 | Discard", "switch mode: | Stay in Multi Mode",
      "(not done) edit in the open arpeggiator window:", "(not done) edit the arpeggiator, pads or sequencer:",
      "the algorithm bank: 6 86", "wheel on a control: 19 2 798", "the FX chain selector: 31 68 5",
      "(not done) write from the replace question:", "open a window: 3", "drag on a control: 34 10 580",
      "the main window to the front:", "go from layer to layer: 1", "open a part of the program: 0",
      "the instrument goes away: 0 0", "switch channel or zone: 3",
      "(not done) edit the arpeggiator, pads or sequencer:", "the key map selector: 0 1 1 32",
      "(not done) the instrument's answers come late:", "drag between the librarian's lists: 2 0 47 3",
      "pick on the zone display: 4 | Discard", "wheel on a control: 122 76 758", "(not done) the algorithm bank:",
      "(not done) a program change on the instrument:", "switch channel or zone: 3", "wheel on a control: 59 9 985",
      "(not done) rename a program two channels play:", "pick on the zone display: 5 | Cancel",
      "the FX chain selector: 69 98 2", "(not done) edit in the open arpeggiator window:",
      "(not done) go from organ to organ:", "close a window by its close box: 6",
      "(not done) the instrument goes away:", "a Program Common button: 1 939", "(not done) remove a zone:",
      "(not done) the instrument's answers come late:", "wheel on a control: 148 50 57",
      "step the zone's program: 44 | Cancel", "the instrument comes back:"},
     true, "instrumentAway", "instrumentProgramChange"},
    // On the instrument, unplugged, Mode > GLOBAL SETTINGS (the multi left, discarded) and back:
    // the instrument stayed in program mode while the Global Settings window was open, as nothing
    // told it its global mode at its return (seed 436924, 48 actions).
    {"GlobalSettingsOpenedWhileTheInstrumentWasAway", true,
     {"switch channel or zone: 12", "(not done) edit in the open arpeggiator window:", "pick from the main list: 6",
      "rename a program two channels play: 5 50 48", "(not done) close a window by its close box:",
      "(not done) a program change on the instrument:", "(not done) duplicate a zone:", "a key: 0 449",
      "(not done) the library list: 1", "the instrument's answers come late: 7 1 0 80 70 4",
      "write to a destination: 1 1 69 86 17 2 62 4", "(not done) open the arpeggiator window:",
      "the library list: 0 8", "(not done) the instrument comes back:", "a key: 2 763",
      "the instrument's answers come late: 5 10 63 803 3 1 0 85 89", "the instrument goes away: 1 0",
      "close a window by a key: 2", "(not done) the instrument's answers come late:", "(not done) drag Pan 1:",
      "open a window: 1", "(not done) pick on the zone display:", "drag on a control: 108 13 473",
      "(not done) rename a program: 3", "pick from the librarian: 4 | Cancel",
      "(not done) edit in the open arpeggiator window:", "a receive: 2", "drag on a control: 105 5 848",
      "go from layer to layer: 3", "(not done) the instrument goes away:",
      "(not done) edit in the open arpeggiator window:", "(not done) pick on the zone display:",
      "the FX chain selector: 55 17", "(not done) the instrument's answers come late:", "switch mode:",
      "(not done) open a part of the program: 3", "(not done) a key map row:", "(not done) pick from the main list:",
      "close a window by its close box: 0", "switch channel or zone: 1", "open a window: 2",
      "switch channel or zone: 0", "(not done) a block's function:", "the quit question:",
      "switch channel or zone: 1", "(not done) pick from the main list:",
      "(not done) edit in the open arpeggiator window:", "a key: 1 749",
      "(not done) edit the arpeggiator, pads or sequencer:", "(not done) the instrument goes away:",
      "open a window: 1", "switch channel or zone: 1", "(not done) edit the arpeggiator, pads or sequencer:",
      "(not done) the FX chain selector:", "switch channel or zone: 2",
      "(not done) edit the arpeggiator, pads or sequencer:", "go from organ to organ:",
      "(not done) pick from the main list:", "(not done) the instrument's answers come late:",
      "(not done) edit in the open arpeggiator window:", "open the arpeggiator window:",
      "(not done) open a part of the program: 4", "(not done) edit in the open arpeggiator window:",
      "open a window: 2", "(not done) the algorithm bank:", "(not done) the object loader:",
      "the program or multi loader:", "(not done) edit in the open arpeggiator window:",
      "(not done) go from organ to organ:", "wheel on a control: 55 55 1",
      "(not done) edit the arpeggiator, pads or sequencer:", "(not done) the key map selector:", "duplicate a zone:",
      "a receive: 0", "switch channel or zone: 0", "the library list: 2 0", "close a window: 2",
      "pick from the librarian: 3", "(not done) wheel on a control:", "(not done) remove a zone:",
      "(not done) the algorithm window:", "the quit question:", "(not done) the key map selector:",
      "the library list: 2 0", "drag between the librarian's lists: 1 18", "(not done) the algorithm window:",
      "the main window to the front:", "(not done) a block's function:", "from the menu bar: 0 434 | Discard",
      "open the arpeggiator window:", "the library list: 1 0", "the instrument comes back:"},
     true, "instrumentAway", "instrumentProgramChange"},
    // Seed 507837 on the instrument: channels 3 and 6 on the user program, the instrument's panel
    // put channel 6 (not shown) on program 4100, then channel 3's main display renamed the user
    // program: the rename was sent to channel 6 too, so the instrument played 4100 there under the
    // new name, and channel 6 chosen held 4100 under its own (mended: a channel the instrument put
    // on another program is named in the editor's buffer only).
    {"ARenameLeavesAChannelTheInstrumentPutOnAnotherProgram", true,
     {"EDIT:", "pick on a mixer strip: 0 10", "switch channel or zone: 13", "(not done) the algorithm bank:",
      "a key: 3 680", "(not done) write from the replace question:", "(not done) pick on the zone display:",
      "(not done) the key map selector:", "rename a program: 2 0 3 2", "a key: 3 536",
      "a Program Common button: 4 139", "rename a program two channels play: 8 35 58",
      "close a window by its close box: 1", "edit the arpeggiator, pads or sequencer: 0 3 50 10",
      "drag on a control: 9 98 864", "switch channel or zone: 1", "open a window: 0", "EDIT:",
      "the program or multi loader:", "(not done) the key map selector:",
      "a program change on the instrument: 0 39 2", "(not done) write from the replace question:",
      "(not done) a block's function:", "(not done) the instrument goes away:",
      "(not done) edit the arpeggiator, pads or sequencer:", "switch mode:", "close a window by a key: 2 1",
      "(not done) drag on a control:", "the instrument's answers come late: 11 17 664 0",
      "(not done) duplicate a zone:", "(not done) the algorithm window:", "(not done) wheel on a control:",
      "(not done) drag Pan 1:", "(not done) open a part of the program: 4", "go from organ to organ: 0",
      "switch channel or zone: 1", "(not done) the object loader:", "(not done) the key map selector:",
      "duplicate a zone:", "switch channel or zone: 0", "(not done) the object loader:", "EDIT:",
      "(not done) the object loader:", "wheel on a control: 0 1 381", "EDIT:", "remove a zone:",
      "(not done) rename a program two channels play:", "(not done) the key map selector:",
      "(not done) the instrument goes away:", "(not done) the object loader:", "(not done) the algorithm bank:",
      "drag between the librarian's lists: 1 12", "(not done) the object loader:",
      "the instrument refuses: 11 0 805 | Stay in Multi Mode", "(not done) the key map selector:",
      "switch channel or zone: 3", "(not done) the key map selector:", "(not done) a block's function:",
      "(not done) edit in the open arpeggiator window:", "the quit question:", "open a window: 4",
      "wheel on a control: 0 37 467", "open the arpeggiator window:", "the instrument's answers come late: 1 3 3",
      "pick from the librarian: 3", "a key: 1 415", "(not done) a block's function:",
      "the FX chain selector: 22 95 2", "duplicate a zone:", "(not done) the instrument comes back:", "a key: 1 67",
      "pick on the zone display: 5", "switch channel or zone: 0", "switch channel or zone: 3",
      "switch mode: | Discard", "close a window by its close box: 3", "(not done) the FX chain selector:",
      "the instrument's answers come late: 10 6 5 0", "(not done) edit the arpeggiator, pads or sequencer:",
      "(not done) from the menu bar: 15 509", "a key: 2 100", "a key: 1 395", "go from organ to organ:",
      "(not done) drag Pan 1:", "(not done) step the zone's program:", "(not done) go from layer to layer:",
      "the instrument's answers come late: 2 2 62 66 248", "open a window: 1", "(not done) the FX chain selector:",
      "(not done) open a window: 3", "close a window: 0", "(not done) open a part of the program: 1", "EDIT:",
      "(not done) edit in the open arpeggiator window:", "a program change on the instrument: 1 67 5 8",
      "open a window: 1", "drag between the librarian's lists: 1 13", "go from organ to organ: 0",
      "(not done) the algorithm bank:", "(not done) write from the replace question:",
      "(not done) the key map selector:", "a receive: 2", "from the menu bar: 4 602", "pick from the main list: 4",
      "(not done) a Program Common button:", "pick from the main list: 3", "pick from the librarian: 0",
      "(not done) wheel on a control:", "(not done) a block's function:",
      "(not done) edit in the open arpeggiator window:", "close a window: 2", "pick from the main list: 6",
      "the library list: 0 3", "a receive: 0", "(not done) the key map selector:",
      "(not done) the instrument goes away:", "switch mode:", "go from organ to organ: 0",
      "(not done) the algorithm window:", "(not done) edit in the open arpeggiator window:",
      "(not done) write from the replace question:", "the library list: 0 3", "switch mode:",
      "close a window by its close box: 1", "open a window: 1", "(not done) go from organ to organ:",
      "(not done) edit in the open arpeggiator window:", "(not done) open a part of the program: 2",
      "(not done) the instrument comes back:", "(not done) edit in the open arpeggiator window:", "close a window: 0",
      "(not done) a block's function:", "the main window to the front:", "go from layer to layer:",
      "(not done) the instrument goes away:", "rename a program two channels play: 6 55 42",
      "from the menu bar: 8 454", "(not done) go from organ to organ:",
      "(not done) drag between the librarian's lists: 1", "open the arpeggiator window:", "open a window: 2",
      "close a window by a key: 2 95", "the program or multi loader:", "(not done) go from organ to organ:",
      "(not done) pick on the zone display:", "switch channel or zone: 5"},
     true, "instrumentProgramChange"},
    // Seed 436924 on the instrument (62 actions): while the instrument was silent, channel 14 was
    // given the user program from the main list; at its return the instrument's channel 14 still
    // played Init FM (mended: the channels are put on the programs given meanwhile).
    {"AProgramPickedWhileTheInstrumentWasAwayReachesItsChannelAtItsReturn", true,
     {"switch channel or zone: 12", "(not done) edit in the open arpeggiator window:", "pick from the main list: 6",
      "rename a program two channels play: 5 50 48", "(not done) close a window by its close box:",
      "(not done) a program change on the instrument:", "(not done) duplicate a zone:", "a key: 0 449",
      "(not done) the library list: 1", "the instrument's answers come late: 7 1 0 80 70 4",
      "write to a destination: 1 1 69 86 17 2 62 4", "(not done) open the arpeggiator window:",
      "the library list: 0 8", "(not done) the instrument comes back:", "a key: 2 763",
      "the instrument's answers come late: 5 10 63 803 3 1 0 85 89", "the instrument goes away: 1 0",
      "close a window by a key: 2", "(not done) the instrument's answers come late:", "(not done) drag Pan 1:",
      "open a window: 1", "(not done) pick on the zone display:", "drag on a control: 108 13 473",
      "(not done) rename a program: 3", "pick from the librarian: 4 | Cancel",
      "(not done) edit in the open arpeggiator window:", "a receive: 2", "drag on a control: 105 5 848",
      "go from layer to layer: 3", "(not done) the instrument goes away:",
      "(not done) edit in the open arpeggiator window:", "(not done) pick on the zone display:",
      "the FX chain selector: 55 17", "(not done) the instrument's answers come late:", "switch mode:",
      "(not done) open a part of the program: 3", "(not done) a key map row:", "(not done) pick from the main list:",
      "close a window by its close box: 0", "switch channel or zone: 1", "open a window: 2",
      "switch channel or zone: 0", "(not done) a block's function:", "the quit question:",
      "switch channel or zone: 1", "(not done) pick from the main list:",
      "(not done) edit in the open arpeggiator window:", "a key: 1 749",
      "(not done) edit the arpeggiator, pads or sequencer:", "(not done) the instrument goes away:",
      "open a window: 1", "switch channel or zone: 1", "(not done) edit the arpeggiator, pads or sequencer:",
      "(not done) the FX chain selector:", "switch channel or zone: 2",
      "(not done) edit the arpeggiator, pads or sequencer:", "go from organ to organ:",
      "(not done) pick from the main list:", "(not done) the instrument's answers come late:",
      "(not done) edit in the open arpeggiator window:", "open the arpeggiator window:",
      "(not done) open a part of the program: 4", "(not done) edit in the open arpeggiator window:",
      "open a window: 2", "(not done) the algorithm bank:", "(not done) the object loader:",
      "the program or multi loader:", "(not done) edit in the open arpeggiator window:",
      "(not done) go from organ to organ:", "wheel on a control: 55 55 1",
      "(not done) edit the arpeggiator, pads or sequencer:", "(not done) the key map selector:", "duplicate a zone:",
      "a receive: 0", "switch channel or zone: 0", "the library list: 2 0", "close a window: 2",
      "pick from the librarian: 3", "(not done) wheel on a control:", "(not done) remove a zone:",
      "(not done) the algorithm window:", "the quit question:", "(not done) the key map selector:",
      "the library list: 2 0", "drag between the librarian's lists: 1 18", "(not done) the algorithm window:",
      "the main window to the front:", "(not done) a block's function:", "from the menu bar: 0 434 | Discard",
      "open the arpeggiator window:", "the library list: 1 0", "the instrument comes back:",
      "(not done) write from the replace question:", "pick from the main list: 5", "EDIT:",
      "(not done) the instrument comes back:", "(not done) edit in the open arpeggiator window:",
      "(not done) open a part of the program: 2", "open the arpeggiator window:",
      "write to a destination: 2 2 88 34 7 91 4", "(not done) pick on the zone display:",
      "(not done) edit the arpeggiator, pads or sequencer:", "(not done) edit the arpeggiator, pads or sequencer:",
      "(not done) the instrument comes back:", "close a window by a key: 4 33", "(not done) the algorithm bank:",
      "(not done) rename a program: 3", "(not done) the FX chain selector:", "the instrument goes away: 0 0",
      "(not done) pick on the zone display:", "rename a program two channels play: 11",
      "(not done) the key map selector:", "(not done) open a part of the program: 1",
      "(not done) a block's function:", "the library list: 2 0", "the program or multi loader:",
      "(not done) wheel on a control:", "(not done) the algorithm window:",
      "(not done) a program change on the instrument:", "open a part of the program: 4",
      "open the arpeggiator window:", "go from organ to organ: 4", "(not done) drag Pan 1:",
      "(not done) the key map selector:", "(not done) remove a zone:", "a key: 2 893", "the instrument comes back:"},
     true, "instrumentAway", "instrumentProgramChange"},
    // Seed 1104 on the instrument (126 actions): while the instrument was unplugged, the user program
    // was given to channels 12 and 15 and renamed ("Take 31") on the main display; at its return the
    // instrument's channel 2 still played it as User Lead and its store held the old name (mended:
    // the rename goes again at the return, after the programs given meanwhile).
    {"ARenameMadeWhileTheInstrumentWasAwayReachesItsChannelsAtItsReturn", true,
     {"(not done) the algorithm window:", "(not done) remove a zone:", "from the menu bar: 17 710",
      "(not done) step the zone's program:", "wheel on a control: 9 82 222", "(not done) the algorithm bank:",
      "(not done) the key map selector:", "(not done) the key map selector:",
      "drag between the librarian's lists: 1 18", "open the arpeggiator window:", "from the menu bar: 1 292",
      "wheel on a control: 0 60 97", "the quit question:", "the FX chain selector: 26 18 4 44",
      "switch channel or zone: 6", "(not done) the algorithm window:",
      "edit the arpeggiator, pads or sequencer: 0 6 39 53", "the instrument refuses: 0 6 1 | Write",
      "(not done) a program change on the instrument:", "edit in the open arpeggiator window: 1 79 18 8 58 70",
      "pick from the main list: 0", "drag on a control: 12 55 214", "the FX chain selector: 35 44 3 69",
      "the object loader: 1 2", "pick from the librarian: 3 | Discard",
      "edit in the open arpeggiator window: 0 15 66 0 27 28 0 90 86", "the object loader: 1 0",
      "open a part of the program: 0", "the instrument goes away: 0 1 6", "(not done) the algorithm bank:",
      "(not done) the algorithm bank:", "the FX chain selector: 40 15 6 65", "open a part of the program: 2",
      "(not done) open the arpeggiator window:", "the main window to the front:",
      "(not done) step the zone's program:", "(not done) open the arpeggiator window:", "go from layer to layer:",
      "close a window: 5", "wheel on a control: 153 29 945", "close a window by a key: 1 27",
      "(not done) open the arpeggiator window:", "close a window by a key: 2 25", "the main window to the front:",
      "go from layer to layer:", "open a window: 4", "(not done) go from organ to organ:",
      "wheel on a control: 95 66 126", "drag between the librarian's lists: 3 0 5", "the key map selector: 0 2 1 10",
      "close a window by its close box: 1", "switch channel or zone: 5",
      "write to a destination: 2 1 81 61 48 0 20 82 6", "the instrument refuses: 3 1", "a key: 4 943", "EDIT:",
      "close a window: 0", "(not done) open a part of the program: 0", "the library list: 1 0",
      "switch channel or zone: 14", "from the menu bar: 0 409", "(not done) drag on a control:",
      "(not done) step the zone's program:", "switch channel or zone: 15", "the program or multi loader:",
      "close a window by its close box: 4", "(not done) a Program Common button:", "(not done) wheel on a control:",
      "(not done) a program change on the instrument:", "close a window by a key: 3 87", "go from layer to layer:",
      "(not done) a program change on the instrument:", "the key map selector: 0 1 2 5", "go from layer to layer: 7",
      "drag on a control: 79 33 928", "pick from the main list: 0", "switch channel or zone: 10",
      "the library list: 1 0", "go from layer to layer: 1", "the main window to the front:",
      "pick from the librarian: 2", "(not done) pick on the zone display:", "go from organ to organ:",
      "open the arpeggiator window:", "rename a program: 0 48 2", "switch channel or zone: 13",
      "(not done) drag Pan 1:", "edit the arpeggiator, pads or sequencer: 0 4 2 68", "wheel on a control: 8 5 199",
      "(not done) the key map selector:", "(not done) duplicate a zone:", "(not done) open a window: 3",
      "(not done) the key map selector:", "close a window: 3", "switch channel or zone: 10", "switch mode:",
      "switch channel or zone: 0", "pick on the zone display: 2 0 43 | Write", "the instrument goes away: 1 0",
      "(not done) the instrument goes away:", "open the arpeggiator window:", "close a window: 1",
      "a Program Common button: 3 296", "switch channel or zone: 3", "(not done) the key map selector:",
      "step the zone's program: 57", "pick on the zone display: 6", "go from layer to layer:",
      "rename a program: 2 0 65 2", "(not done) go from organ to organ:", "(not done) go from organ to organ:",
      "close a window by a key: 0 22", "the main window to the front:",
      "(not done) the instrument's answers come late:", "(not done) write from the replace question:",
      "(not done) the object loader:", "the algorithm bank: 6 25", "switch channel or zone: 0",
      "drag between the librarian's lists: 2 0 5 0", "switch mode: | Stay in Multi Mode",
      "close a window by a key: 3 11", "a key: 0 943", "switch channel or zone: 2", "pick on the zone display: 0",
      "(not done) edit in the open arpeggiator window:", "go from layer to layer:", "rename a program: 1 40 0",
      "open a window: 0", "open a part of the program: 2", "the algorithm bank: 1 36", "the pads page:",
      "(not done) open the arpeggiator window:", "(not done) the instrument goes away:", "switch channel or zone: 3",
      "(not done) pick from the main list:", "(not done) from the menu bar: 14 55",
      "(not done) edit in the open arpeggiator window:", "(not done) the object loader:", "open a window: 2",
      "a block's function: 1 960", "(not done) edit in the open arpeggiator window:", "EDIT:",
      "switch mode: | Discard", "(not done) wheel on a control:", "(not done) a Program Common button:",
      "write to a destination: 0 3 34 52 21 1 37 70 1", "a receive: 1",
      "(not done) edit in the open arpeggiator window:", "open a window: 4", "(not done) the instrument goes away:",
      "(not done) the instrument goes away:", "(not done) edit in the open arpeggiator window:",
      "edit the arpeggiator, pads or sequencer: 0 0 98 12", "the object loader: 2", "open a part of the program: 2",
      "pick on a mixer strip: 5 3 | Cancel", "(not done) write from the replace question:",
      "(not done) the instrument goes away:", "go from layer to layer:",
      "edit the arpeggiator, pads or sequencer: 1 22 95 8", "from the menu bar: 4 174",
      "edit the arpeggiator, pads or sequencer: 0 0 50 99", "(not done) go from organ to organ:",
      "the library list: 1 0", "wheel on a control: 107 98 21", "open a part of the program: 1",
      "write to a destination: 2 0 59 87 30 2 90 4", "the main window to the front:", "a key: 1 929",
      "switch channel or zone: 12", "open a window: 1", "open a window: 0", "(not done) go from organ to organ:",
      "(not done) pick from the librarian: 3", "rename a program two channels play: 7 68",
      "rename a program two channels play: 8 31", "a receive: 0", "(not done) the algorithm window:",
      "edit the arpeggiator, pads or sequencer: 0 5 35 60", "pick on a mixer strip: 0 12",
      "the instrument comes back:"},
     true, "instrumentAway", "instrumentProgramChange"},
    // Seed 5102 on the instrument (117 actions): the user program given to channels and renamed while
    // the instrument was away; at its return channel 7 still played Init Program (mended as above).
    {"AProgramPickedAndRenamedWhileTheInstrumentWasAwayAtItsReturn", true,
     {"(not done) remove a zone:", "rename a program: 2 0 64 2", "go from organ to organ: 4",
      "pick from the main list: 5", "close a window by its close box: 0", "open a window: 0",
      "(not done) open a part of the program: 0", "(not done) pick on the zone display:",
      "(not done) edit in the open arpeggiator window:", "(not done) the key map selector:",
      "the instrument's answers come late: 11 12 390 1 0 111 66 278", "(not done) open a part of the program: 2",
      "rename a program two channels play: 13 80", "(not done) wheel on a control:", "go from layer to layer: 1",
      "drag on a control: 53 93 902", "(not done) a Program Common button:", "(not done) a key map row:",
      "drag on a control: 98 14 909", "(not done) a block's function:", "write to a destination: 2 3 70 14 4 99 6",
      "(not done) write from the replace question:", "(not done) go from organ to organ:", "EDIT:",
      "drag between the librarian's lists: 2 0 44 2", "go from layer to layer: 9", "switch channel or zone: 4",
      "open the arpeggiator window:", "edit in the open arpeggiator window: 1 54 50 2 69 13 1 71 55",
      "(not done) go from organ to organ:", "a receive: 0", "the pads page:",
      "(not done) open the arpeggiator window:", "(not done) the key map selector:", "from the menu bar: 6 49",
      "the object loader: 2", "switch channel or zone: 2", "the instrument's answers come late: 10 2 8 0",
      "pick from the main list: 2", "go from organ to organ:", "(not done) go from layer to layer:",
      "open the arpeggiator window:", "drag on a control: 101 9 930", "wheel on a control: 91 82 327", "a receive: 1",
      "close a window by a key: 0 52", "close a window by its close box: 2", "(not done) a Program Common button:",
      "close a window: 1", "the instrument goes away: 1 0", "(not done) a Program Common button:",
      "the library list: 1 0", "(not done) wheel on a control:", "drag between the librarian's lists: 3 0 11",
      "open the arpeggiator window:", "(not done) drag Pan 1:", "close a window by a key: 0 87",
      "the object loader: 2", "(not done) edit in the open arpeggiator window:",
      "drag between the librarian's lists: 3 0 3", "the quit question:", "(not done) open the arpeggiator window:",
      "(not done) drag on a control:", "(not done) a program change on the instrument:",
      "pick from the main list: 1 1 | Write", "(not done) the algorithm window:",
      "(not done) open the arpeggiator window:", "a key: 4 894", "(not done) the FX chain selector:",
      "go from layer to layer: 10", "wheel on a control: 103 5 327", "(not done) remove a zone:",
      "write from the replace question: 1 0 25 6 7 43 9 0 | Write", "switch channel or zone: 0",
      "(not done) a program change on the instrument:", "the main window to the front:", "the algorithm window: 1",
      "the algorithm bank: 11 41", "rename a program two channels play: 11", "(not done) the FX chain selector:",
      "pick on a mixer strip: 3 13", "switch channel or zone: 0", "go from layer to layer: 4",
      "switch channel or zone: 8", "from the menu bar: 4 571", "(not done) wheel on a control:",
      "go from layer to layer: 2", "(not done) the instrument's answers come late:",
      "(not done) the instrument goes away:", "(not done) the FX chain selector:",
      "(not done) open a part of the program: 2", "(not done) wheel on a control:",
      "edit in the open arpeggiator window: 8 38 6", "(not done) pick on the zone display:",
      "(not done) the FX chain selector:", "the library list: 1 0", "(not done) the algorithm bank:",
      "(not done) the algorithm bank:", "(not done) the algorithm window:", "close a window: 1",
      "(not done) a key map row:", "edit the arpeggiator, pads or sequencer: 2 50 0 0 82 30",
      "(not done) the algorithm bank:", "pick from the librarian: 3",
      "write from the replace question: 2 1 17 88 17 1 65 8 | Write", "a Program Common button: 2 745",
      "switch channel or zone: 10", "go from layer to layer:", "(not done) remove a zone:",
      "(not done) open the arpeggiator window:", "drag between the librarian's lists: 0",
      "edit in the open arpeggiator window: 4 57 93 2 41 39", "the program or multi loader:",
      "the FX chain selector: 44 41", "edit the arpeggiator, pads or sequencer: 2 34 3 0 13 5",
      "(not done) the key map selector:", "go from organ to organ: 4", "rename a program: 2 0 16 1",
      "(not done) the algorithm window:", "(not done) the instrument's answers come late:",
      "open the arpeggiator window:", "(not done) a key map row:", "(not done) the algorithm bank:",
      "(not done) the key map selector:", "pick on a mixer strip: 3 6", "(not done) open the arpeggiator window:",
      "wheel on a control: 75 64 52", "wheel on a control: 24 67 296", "(not done) a block's function:",
      "(not done) rename a program: 3", "(not done) drag Pan 1:", "switch mode:", "go from organ to organ: 0",
      "pick from the librarian: 2", "(not done) open a part of the program: 4", "close a window: 1",
      "(not done) the FX chain selector:", "(not done) a program change on the instrument:",
      "open the arpeggiator window:", "switch channel or zone: 1", "wheel on a control: 0 55 743",
      "switch mode: | Discard", "go from organ to organ:", "(not done) open a part of the program: 0",
      "drag on a control: 97 72 215", "wheel on a control: 1 95 1", "(not done) pick from the librarian: 6", "EDIT:",
      "switch channel or zone: 13", "edit the arpeggiator, pads or sequencer: 1 0 7 81", "open a window: 2",
      "(not done) the algorithm bank:", "go from layer to layer:", "the program or multi loader:",
      "(not done) remove a zone:", "(not done) the instrument goes away:", "the program or multi loader:",
      "pick from the main list: 0", "open a window: 2", "rename a program two channels play: 3 33",
      "open a window: 0", "write to a destination: 1 0 30 60 88 0 94 0", "(not done) step the zone's program:",
      "(not done) edit in the open arpeggiator window:", "(not done) write from the replace question:", "EDIT:",
      "(not done) the FX chain selector: 26", "switch mode:", "(not done) the object loader:",
      "(not done) pick from the librarian: 6", "pick on a mixer strip: 2 1",
      "(not done) edit in the open arpeggiator window:", "(not done) a Program Common button:",
      "(not done) the object loader:", "(not done) edit the arpeggiator, pads or sequencer:",
      "(not done) rename a program: 3", "(not done) a key map row:", "(not done) the object loader:",
      "(not done) the algorithm bank:", "switch mode: | Discard",
      "edit the arpeggiator, pads or sequencer: 0 3 44 11", "open a window: 4", "go from layer to layer:",
      "open a window: 4", "a block's function: 1 679", "edit in the open arpeggiator window: 3 97 30",
      "the algorithm bank: 10 74", "the main window to the front:", "close a window by its close box: 1",
      "(not done) the key map selector:", "close a window: 4", "switch channel or zone: 12",
      "rename a program: 0 82 0", "(not done) write from the replace question:", "open a part of the program: 1",
      "(not done) drag Pan 1:", "(not done) the key map selector:", "the instrument comes back:"},
     true, "instrumentAway", "instrumentProgramChange"},
    // Seed 5103 on the instrument (63 actions): the algorithm window open while the instrument was
    // unplugged and zone 2 given another program; at its return the window went on showing the
    // editor's algorithm of the layer (stage 2 with one input) where the instrument's had two
    // (mended: the window enters the layer's algorithm editing again and shows the instrument's).
    {"AnAlgorithmWindowAtTheInstrumentsReturnShowsItsAlgorithm", true,
     {"(not done) the instrument comes back:", "(not done) remove a zone:", "wheel on a control: 8 84 374",
      "the library list: 0 14", "write to a destination: 1 3 68 97 49 1 86 0", "(not done) the algorithm window:",
      "drag between the librarian's lists: 2 0 27 1 | Yes", "close a window by its close box: 0",
      "the instrument's answers come late: 9 0", "the quit question:", "drag between the librarian's lists: 1 3",
      "(not done) pick from the main list:", "(not done) write from the replace question:", "open a window: 2",
      "(not done) the instrument comes back:", "open a window: 1", "EDIT:", "drag Pan 1:",
      "drag on a control: 69 30 293", "the main window to the front:", "pick from the librarian: 3",
      "close a window by a key: 1 1", "(not done) a Program Common button:", "wheel on a control: 38 41 951",
      "(not done) edit the arpeggiator, pads or sequencer:", "(not done) a program change on the instrument:",
      "step the zone's program: 93 0 72 | Write", "the instrument goes away: 0 1 2",
      "(not done) open a part of the program: 4", "(not done) edit in the open arpeggiator window:",
      "(not done) edit in the open arpeggiator window:", "the algorithm bank: 11 52",
      "switch mode: | Stay in Multi Mode", "duplicate a zone:", "switch channel or zone: 3",
      "the main window to the front:", "(not done) the pads page:", "(not done) edit in the open arpeggiator window:",
      "(not done) the FX chain selector:", "(not done) rename a program two channels play:",
      "(not done) open a part of the program: 2", "pick from the librarian: 5", "step the zone's program: 0",
      "a receive: 1", "(not done) open a part of the program: 3", "(not done) pick from the main list:",
      "open a window: 3", "pick from the librarian: 5", "(not done) a program change on the instrument:",
      "go from organ to organ:", "(not done) write from the replace question:", "the main window to the front:",
      "close a window: 2", "the instrument goes away: 1 0", "close a window: 0",
      "(not done) edit the arpeggiator, pads or sequencer:", "open a window: 4",
      "(not done) a program change on the instrument:", "(not done) the algorithm bank:",
      "(not done) a block's function:", "go from layer to layer: 2", "drag Pan 1:", "wheel on a control: 85 68 571",
      "(not done) a program change on the instrument:", "the algorithm bank: 8 21",
      "(not done) edit in the open arpeggiator window:", "write to a destination: 1 0 86 43 6 74 2", "drag Pan 1:",
      "(not done) edit the arpeggiator, pads or sequencer:", "a block's function: 1 818",
      "(not done) a program change on the instrument:", "close a window by its close box: 1",
      "go from layer to layer: 0", "(not done) write from the replace question:",
      "(not done) pick from the main list:", "(not done) a Program Common button:",
      "(not done) edit in the open arpeggiator window:", "the algorithm bank: 7 58", "wheel on a control: 8 83 981",
      "EDIT:", "switch channel or zone: 1", "(not done) pick from the main list:",
      "(not done) edit in the open arpeggiator window:", "the program or multi loader:",
      "wheel on a control: 70 17 547", "drag between the librarian's lists: 2 0 67 1 | Discard",
      "the algorithm window: 3", "open a window: 1", "the quit question:",
      "(not done) rename a program two channels play:", "the algorithm bank: 5 23",
      "(not done) the instrument's answers come late:", "write to a destination: 0 1 22 61 7 0 2 68 6",
      "wheel on a control: 134 82 426", "(not done) rename a program two channels play:",
      "wheel on a control: 143 10 381", "(not done) write from the replace question:", "a receive: 1",
      "go from layer to layer: 1", "(not done) open a part of the program: 0",
      "(not done) edit in the open arpeggiator window:", "switch channel or zone: 2",
      "(not done) edit the arpeggiator, pads or sequencer:", "go from layer to layer: 1",
      "(not done) the key map selector:", "the instrument comes back:"},
     true, "instrumentAway", "instrumentProgramChange"},
    // Seed 1106 on the instrument: in multi mode, unplugged, zone 5 duplicated from the multi
    // window's Edit menu; at the return the instrument got the multi whole, but its new zone went on
    // playing "Glass Bell" where the editor's buffer held the zone's "Init Program" (mended: a zone
    // the multi put on another stored program meanwhile gets its buffer sent whole).
    {"AZoneDuplicatedWhileTheInstrumentWasAwayPlaysItsProgramAtItsReturn", true,
     {"(not done) the key map selector:", "rename a program two channels play: 8 92 91",
      "(not done) a block's function:", "open the arpeggiator window:", "the instrument's answers come late: 9 4",
      "(not done) remove a zone:", "(not done) open a part of the program: 2", "a receive: 0",
      "(not done) edit the arpeggiator, pads or sequencer:", "open the arpeggiator window:",
      "(not done) open the arpeggiator window:", "the program or multi loader:",
      "(not done) open the arpeggiator window:", "wheel on a control: 2 90 385", "close a window by a key: 0 44",
      "go from layer to layer:", "(not done) duplicate a zone:", "open the arpeggiator window:",
      "the instrument goes away: 1 0", "close a window: 1", "the pads page:", "(not done) a block's function:",
      "(not done) step the zone's program:", "(not done) rename a program two channels play:",
      "go from organ to organ: 0", "(not done) a block's function:", "(not done) go from layer to layer:",
      "open a window: 0", "(not done) the instrument's answers come late:",
      "(not done) rename a program two channels play:", "(not done) go from organ to organ:",
      "drag on a control: 58 52 389", "(not done) edit the arpeggiator, pads or sequencer:",
      "(not done) open a part of the program: 3", "(not done) pick from the main list:",
      "(not done) the key map selector:", "the main window to the front:", "(not done) the algorithm bank:",
      "write to a destination: 2 0 57 40 6 81 8", "(not done) the instrument's answers come late:",
      "(not done) edit in the open arpeggiator window:", "wheel on a control: 57 82 803",
      "(not done) write from the replace question:", "(not done) a program change on the instrument:",
      "switch channel or zone: 3", "duplicate a zone:", "(not done) the key map selector:",
      "drag on a control: 0 39 284", "(not done) a program change on the instrument:",
      "close a window by its close box: 0", "close a window: 0", "(not done) open a part of the program: 4",
      "(not done) pick from the main list:", "(not done) wheel on a control:",
      "(not done) edit the arpeggiator, pads or sequencer:", "(not done) the algorithm bank:",
      "(not done) edit the arpeggiator, pads or sequencer:", "(not done) drag Pan 1:",
      "write to a destination: 2 3 81 13 6 89 1", "open a window: 1", "open the arpeggiator window:",
      "go from layer to layer: 1", "the FX chain selector: 20 18", "(not done) pick from the librarian: 6",
      "the instrument comes back:"},
     true, "instrumentAway", "instrumentProgramChange"},
    // Seed 6101 on the instrument: MIDI > Receive Data > FX Chains, the instrument silent at its
    // first message: the receive's end said where it stopped and, in a notice of its own before
    // it, that the editor now works off line (mended: one line says both).
    {"AnFXChainReceiveCutByASilenceSaysItOnce", true,
     {"the instrument's answers come late: 5 4 36 660 0 3 12 654", "pick from the main list: 0", "a receive: 0",
      "the instrument's answers come late: 4 1 2 7 80 920", "close a window: 1", "open the arpeggiator window:",
      "go from organ to organ: 1", "wheel on a control: 16 76 125",
      "the instrument's answers come late: 2 0 16 33 277", "(not done) the FX chain selector:",
      "go from organ to organ: 0", "the object loader: 0", "pick on a mixer strip: 5 5 0 5 | Write",
      "close a window: 1", "(not done) edit in the open arpeggiator window:", "(not done) a Program Common button:",
      "switch mode:", "the quit question:", "(not done) close a window by its close box:",
      "(not done) a block's function:", "(not done) the algorithm bank:",
      "(not done) close a window by its close box:", "go from layer to layer:", "the key map selector: 0 0 19 47",
      "(not done) edit in the open arpeggiator window:", "drag Pan 1:", "the library list: 2 0 | Cancel",
      "(not done) step the zone's program:", "the key map selector: 0 1 1 50", "switch channel or zone: 1",
      "(not done) the key map selector:", "(not done) pick from the main list:", "duplicate a zone:",
      "open the arpeggiator window:", "the instrument's answers come late: 7 4", "EDIT:", "switch channel or zone: 2",
      "(not done) a block's function:", "drag between the librarian's lists: 3 0 12", "the main window to the front:",
      "go from layer to layer: 2", "the algorithm bank: 0 52", "the algorithm bank: 2 41",
      "(not done) the pads page:", "a key: 4 783", "(not done) the instrument comes back:",
      "(not done) open a part of the program: 1", "switch channel or zone: 3", "(not done) go from organ to organ:",
      "close a window: 0", "go from layer to layer:", "switch mode: | Discard", "rename a program: 2 0 44 1",
      "(not done) drag Pan 1:", "pick from the main list: 2", "switch channel or zone: 11",
      "(not done) edit in the open arpeggiator window:", "the instrument's answers come late: 4 4 1",
      "(not done) the instrument comes back:", "(not done) the algorithm bank:",
      "(not done) step the zone's program:", "(not done) drag on a control:", "(not done) the FX chain selector:",
      "switch channel or zone: 5", "switch channel or zone: 2", "(not done) pick from the librarian: 6",
      "the program or multi loader:", "drag between the librarian's lists: 0",
      "(not done) edit the arpeggiator, pads or sequencer:", "(not done) edit the arpeggiator, pads or sequencer:",
      "(not done) drag Pan 1:", "the program or multi loader:", "(not done) remove a zone:",
      "(not done) pick on the zone display:", "drag between the librarian's lists: 3 1 8",
      "(not done) step the zone's program:", "(not done) step the zone's program:", "pick from the main list: 1",
      "(not done) duplicate a zone:", "(not done) the FX chain selector:", "(not done) the algorithm bank:",
      "(not done) write from the replace question:", "the instrument refuses: 3 0", "from the menu bar: 12 74 1",
      "open the arpeggiator window:", "wheel on a control: 1 22 268",
      "(not done) a program change on the instrument:", "a receive: 0",
      "edit in the open arpeggiator window: 5 28 89 7 20 77", "(not done) the key map selector:",
      "wheel on a control: 4 8 188", "open a window: 0", "go from organ to organ: 0", "the program or multi loader:",
      "(not done) go from layer to layer:", "drag between the librarian's lists: 3 0 18",
      "(not done) edit in the open arpeggiator window:", "the instrument refuses: 8 1", "the library list: 0 4",
      "from the menu bar: 2 284", "rename a program: 1 5 2", "(not done) a program change on the instrument:",
      "from the menu bar: 7 861", "rename a program: 3 5 2", "the object loader: 0",
      "(not done) edit in the open arpeggiator window:", "the program or multi loader:", "open a window: 4",
      "(not done) edit in the open arpeggiator window:", "(not done) edit in the open arpeggiator window:",
      "(not done) the algorithm bank:", "the instrument's answers come late: 0 5 3", "pick from the main list: 6",
      "go from layer to layer:", "(not done) step the zone's program:", "switch mode:", "switch channel or zone: 0",
      "(not done) the key map selector:", "(not done) the pads page:", "wheel on a control: 0 42 922",
      "open the arpeggiator window:", "switch channel or zone: 0", "pick on a mixer strip: 5 1",
      "close a window by a key: 4 23", "open the arpeggiator window:", "(not done) pick from the main list:",
      "close a window by its close box: 1", "pick on the zone display: 3 | Cancel",
      "(not done) pick from the librarian: 6", "duplicate a zone:", "go from organ to organ: 0",
      "rename a program: 1 72 0", "rename a program: 2 0 83 1", "(not done) open a part of the program: 0",
      "switch mode: | Stay in Multi Mode", "(not done) pick from the main list:", "open a window: 3",
      "close a window: 0", "close a window by its close box: 0", "(not done) drag Pan 1:", "go from layer to layer:",
      "the algorithm window: 3", "switch mode: | Stay in Multi Mode", "(not done) go from organ to organ:",
      "(not done) step the zone's program:", "the main window to the front:",
      "(not done) open a part of the program: 4", "the quit question:", "(not done) rename a program: 0",
      "open a window: 3", "the instrument's answers come late: 8 1 1", "(not done) go from organ to organ:",
      "go from layer to layer: 1", "step the zone's program: 7 | Discard", "rename a program: 2 0 96 0",
      "open the arpeggiator window:", "drag on a control: 11 68 410",
      "(not done) edit in the open arpeggiator window:", "the main window to the front:",
      "(not done) edit the arpeggiator, pads or sequencer:", "open a window: 0",
      "pick on the zone display: 3 | Discard", "open a window: 2", "(not done) edit in the open arpeggiator window:",
      "the main window to the front:", "switch channel or zone: 0", "switch channel or zone: 1",
      "(not done) open the arpeggiator window:", "open a part of the program: 0",
      "(not done) pick from the main list:", "switch mode: | Discard", "from the menu bar: 0 139",
      "(not done) edit in the open arpeggiator window:", "(not done) the algorithm bank:", "EDIT:",
      "the FX chain selector: 75 1 64 1", "drag on a control: 3 31 202", "a key: 2 866", "go from layer to layer:",
      "wheel on a control: 73 1 142", "pick from the librarian: 5 0 66 | Write", "a Program Common button: 4 318",
      "open the arpeggiator window:", "(not done) go from organ to organ:", "(not done) open the arpeggiator window:",
      "wheel on a control: 33 67 720", "drag Pan 1:", "pick from the main list: 5 | Cancel",
      "switch channel or zone: 10", "close a window by its close box: 1", "(not done) the key map selector:", "EDIT:",
      "(not done) drag Pan 1:", "write to a destination: 2 2 19 6 10 2 19 4", "close a window by its close box: 1",
      "the FX chain selector: 39 40 5 64", "(not done) open the arpeggiator window:",
      "rename a program two channels play: 6 81 39", "(not done) the algorithm bank:",
      "(not done) the instrument comes back:", "the instrument goes away: 1 1 8 2"},
     true, "instrumentAway", "instrumentProgramChange"},
    // Seed 6102 on the instrument: the same for MIDI > Receive Data > Programs.
    {"AProgramReceiveCutByASilenceSaysItOnce", true,
     {"open a part of the program: 2", "(not done) write from the replace question:", "(not done) remove a zone:",
      "(not done) the key map selector:", "pick on a mixer strip: 2 7", "(not done) drag Pan 1:",
      "(not done) a program change on the instrument:", "go from organ to organ: 1",
      "(not done) the FX chain selector:", "close a window by its close box: 0",
      "(not done) edit in the open arpeggiator window:", "(not done) drag on a control:",
      "(not done) the algorithm window:", "pick on a mixer strip: 2 6", "(not done) the FX chain selector:",
      "switch channel or zone: 10", "go from layer to layer:", "switch channel or zone: 4",
      "drag between the librarian's lists: 3 0 12", "the program or multi loader:", "the main window to the front:",
      "a key: 3 344", "rename a program two channels play: 3 57 71", "(not done) a key map row:",
      "open the arpeggiator window:", "a key: 1 42", "(not done) write from the replace question:",
      "the quit question:", "edit the arpeggiator, pads or sequencer: 1 0 83 42", "switch channel or zone: 10",
      "(not done) pick on the zone display:", "switch channel or zone: 4", "drag Pan 1:", "the algorithm bank: 0 9",
      "switch channel or zone: 0", "switch channel or zone: 12", "switch channel or zone: 12", "close a window: 6",
      "(not done) the instrument comes back:", "edit the arpeggiator, pads or sequencer: 0 1 50 41",
      "(not done) pick on the zone display:", "(not done) write from the replace question:",
      "(not done) the instrument comes back:", "the instrument refuses: 7 1 0 62 73", "a receive: 2",
      "(not done) a program change on the instrument:", "wheel on a control: 157 56 119",
      "wheel on a control: 152 70 175", "the key map selector: 0 2 0 64", "(not done) the instrument comes back:",
      "EDIT:", "a block's function: 1 95", "the instrument's answers come late: 11 1 363 3 0 1 61 14",
      "wheel on a control: 86 97 869", "(not done) a program change on the instrument:", "switch mode:",
      "a receive: 2", "open a window: 4", "the library list: 2 0", "go from organ to organ: 0",
      "(not done) the key map selector:", "write to a destination: 0 0 72 44 8 70 3",
      "(not done) the FX chain selector:", "switch channel or zone: 1",
      "(not done) edit the arpeggiator, pads or sequencer:", "open a window: 0", "go from organ to organ: 0",
      "a key: 0 498", "switch channel or zone: 0", "open a window: 3", "open the arpeggiator window:",
      "open a window: 2", "(not done) rename a program two channels play:", "(not done) the instrument comes back:",
      "(not done) edit in the open arpeggiator window:", "the quit question:",
      "(not done) drag between the librarian's lists: 1", "write to a destination: 0 0 40 81 21 2 73 8",
      "(not done) rename a program: 0", "(not done) the algorithm bank:", "(not done) the object loader:",
      "(not done) drag Pan 1:", "(not done) edit in the open arpeggiator window:",
      "the instrument's answers come late: 8 1 4", "open a window: 0", "the pads page:",
      "(not done) the algorithm bank:", "step the zone's program: 76", "(not done) the pads page:",
      "(not done) open the arpeggiator window:", "close a window: 5", "switch channel or zone: 2",
      "wheel on a control: 0 11 682", "the quit question:", "switch mode: | Discard", "(not done) open a window: 3",
      "(not done) from the menu bar: 15 165", "drag between the librarian's lists: 0", "(not done) drag Pan 1:",
      "(not done) the instrument comes back:", "from the menu bar: 5 912", "close a window by a key: 3 84",
      "go from layer to layer:", "pick from the librarian: 4 | Cancel", "(not done) go from organ to organ:",
      "switch channel or zone: 0", "pick from the main list: 5", "rename a program: 3 14 0", "the quit question:",
      "from the menu bar: 8 436", "(not done) the key map selector:", "the instrument refuses: 4 4",
      "close a window by its close box: 0", "rename a program: 1 16 0", "pick on a mixer strip: 6 13",
      "(not done) duplicate a zone:", "the instrument's answers come late: 5 2", "open a window: 1",
      "a block's function: 1 297", "(not done) go from organ to organ:", "drag on a control: 120 24 350",
      "(not done) the FX chain selector:", "the instrument's answers come late: 11 17 735 3 1 93 91 20",
      "rename a program: 2 0 4 2", "edit the arpeggiator, pads or sequencer: 2 86 10 79 9",
      "edit the arpeggiator, pads or sequencer: 1 21 58 23", "(not done) a program change on the instrument:",
      "(not done) the pads page:", "(not done) edit in the open arpeggiator window:",
      "drag between the librarian's lists: 3 0 17", "the library list: 2 0 0 70 | Write", "EDIT:", "a receive: 2",
      "(not done) edit in the open arpeggiator window:", "close a window: 1", "(not done) from the menu bar: 16 391",
      "close a window by a key: 5 9", "pick from the main list: 6", "write to a destination: 2 1 61 25 10 82 6",
      "close a window by its close box: 3", "(not done) write from the replace question:", "open a window: 2",
      "(not done) the FX chain selector: 8", "(not done) open a window: 3", "wheel on a control: 2 34 664",
      "the FX chain selector: 72 1 74 0", "(not done) the key map selector:",
      "the instrument's answers come late: 4 2 0 2 80 194", "write to a destination: 2 1 99 77 2 1 15 61 0",
      "edit the arpeggiator, pads or sequencer: 0 4 20 66", "go from organ to organ: 3",
      "rename a program two channels play: 9 66 59", "go from layer to layer:", "(not done) go from organ to organ:",
      "write to a destination: 1 0 50 39 8 60 9", "wheel on a control: 77 67 286", "open a window: 4",
      "drag between the librarian's lists: 1 14", "the instrument's answers come late: 3 2 0 135 13 707",
      "switch channel or zone: 11", "(not done) the instrument comes back:", "(not done) duplicate a zone:",
      "the instrument's answers come late: 0 2 1", "(not done) the FX chain selector:", "go from organ to organ:",
      "pick on a mixer strip: 4 2", "(not done) edit in the open arpeggiator window:",
      "write to a destination: 1 3 97 10 0 32 82 2", "drag between the librarian's lists: 2 0 2",
      "(not done) the key map selector:", "go from organ to organ: 1", "(not done) the key map selector:",
      "the instrument goes away: 0 1 8 0"},
     true, "instrumentAway", "instrumentProgramChange"},
    // Seed 3102 on the instrument with the program changes on too: silent, a rename met the question
    // over channel 14's edit, answered Write, and the write dialog's Write was refused off line (the
    // dialog stayed open, was cancelled): the musician took that for a write and found the channel
    // still marked edited (its check mended: a refused write is no write, and is said).
    {"AWriteRefusedOffLineFromTheReplaceQuestionKeepsTheEdit", true,
     {"drag between the librarian's lists: 1 11", "rename a program two channels play: 7 10 21",
      "edit the arpeggiator, pads or sequencer: 1 0 88 32", "go from organ to organ: 1",
      "write to a destination: 0 0 56 79 39 2 21 38 7", "switch channel or zone: 1",
      "(not done) a Program Common button:", "the object loader: 1 2",
      "edit the arpeggiator, pads or sequencer: 1 0 37 77", "pick from the main list: 3", "close a window: 1",
      "the library list: 2 0", "pick on a mixer strip: 0 4", "open a window: 4", "(not done) open a window: 3",
      "(not done) duplicate a zone:", "open a part of the program: 1", "(not done) write to a destination:",
      "a key: 0 358", "close a window: 0", "(not done) the algorithm bank:", "(not done) the algorithm bank:",
      "open the arpeggiator window:", "edit in the open arpeggiator window: 0 99 50 0 74 37 0 22 37",
      "switch channel or zone: 1", "a receive: 2", "(not done) drag Pan 1:", "open a part of the program: 1",
      "(not done) the FX chain selector: 87 1", "(not done) write to a destination:", "close a window: 4",
      "wheel on a control: 8 37 689", "open a part of the program: 3", "(not done) drag Pan 1:",
      "(not done) the algorithm bank:", "wheel on a control: 6 10 548", "(not done) the algorithm bank:",
      "the library list: 0 20", "switch channel or zone: 6", "(not done) the key map selector:",
      "a Program Common button: 6 980", "drag between the librarian's lists: 3 0 14",
      "(not done) the instrument comes back:", "a program change on the instrument: 0 61 14 4", "close a window: 1",
      "(not done) the key map selector:", "wheel on a control: 7 98 103", "(not done) the instrument comes back:",
      "write to a destination: 0 3 95 59 17 1 27 46 6", "go from layer to layer:",
      "(not done) the instrument comes back:", "(not done) duplicate a zone:", "wheel on a control: 24 25 275",
      "the FX chain selector: 46 82 4", "(not done) go from organ to organ:", "drag on a control: 147 15 558",
      "open a part of the program: 2", "EDIT:", "the algorithm bank: 10 54", "a block's function: 0 954",
      "the pads page:", "switch channel or zone: 8", "a key: 0 740", "(not done) a Program Common button:",
      "a program change on the instrument: 1 77 4 3", "open a window: 4", "the algorithm bank: 8 30",
      "a program change on the instrument: 1 61 2 0", "(not done) rename a program: 0", "a block's function: 0 315",
      "the library list: 2 0 0 19 | Write", "(not done) duplicate a zone:", "open a window: 1",
      "(not done) remove a zone:", "the instrument goes away: 0 1 7 1 0 32 89",
      "(not done) open the arpeggiator window:", "(not done) duplicate a zone:", "the algorithm window: 3",
      "switch channel or zone: 3", "edit in the open arpeggiator window: 1 72 22 2 7 4", "close a window: 4",
      "the instrument's answers come late: 1 6 1", "switch channel or zone: 15",
      "(not done) the instrument comes back:", "a key: 0 98", "the instrument goes away: 0 0", "EDIT:",
      "pick on a mixer strip: 0 12", "drag on a control: 89 81 646", "close a window: 2", "the algorithm bank: 10 98",
      "open a part of the program: 1", "pick from the librarian: 3", "from the menu bar: 9 595",
      "the FX chain selector: 62 95 2", "(not done) pick on the zone display:", "switch channel or zone: 13",
      "wheel on a control: 103 31 845", "close a window: 5", "edit in the open arpeggiator window: 3 31 42",
      "wheel on a control: 117 45 469", "(not done) the algorithm window:", "(not done) a key map row:", "EDIT:",
      "write to a destination: 0 3 71 29 4 64 2", "rename a program: 1 0 19 | Write"},
     true, "instrumentAway instrumentProgramChange"},
    // Seed 371965 on the instrument: silent, File > Load's "Send to original locations" refused at
    // once, as off line, where the musician waited for the send's objects in the store as on line
    // (its check mended: a send while the instrument is away is off line's); further, multi mode
    // left, channel 6 put on "Chapel Organ" and then "Init Program" from the main list, and at the
    // return the instrument's channel 6 still played "Chapel Organ" (mended: the program changes
    // sent since it was last heard go again at its return).
    {"AProgramPickedWhileTheInstrumentWasAwayPlaysOnItsChannelAtItsReturn", true,
     {"(not done) the algorithm bank:", "switch mode:", "(not done) the algorithm bank:", "switch channel or zone: 2",
      "(not done) edit in the open arpeggiator window:", "from the menu bar: 7 840",
      "drag between the librarian's lists: 3 0 13", "(not done) rename a program two channels play:", "switch mode:",
      "from the menu bar: 7 263", "rename a program: 0 90 1", "switch channel or zone: 2", "open a window: 1",
      "write to a destination: 1 0 39 26 5 64 9", "the instrument goes away: 0 1 7", "(not done) wheel on a control:",
      "the object loader: 2", "the quit question:", "close a window by a key: 0 6",
      "(not done) the FX chain selector:", "(not done) the FX chain selector:", "go from layer to layer: 0",
      "the key map selector: 0 0 1 11", "(not done) go from organ to organ:",
      "write to a destination: 2 2 99 55 34 0 1 25 2", "EDIT:", "pick from the librarian: 5",
      "(not done) the algorithm window:", "open the arpeggiator window:", "(not done) the algorithm bank:",
      "(not done) the instrument comes back:", "(not done) the key map selector:", "open a window: 2",
      "(not done) edit the arpeggiator, pads or sequencer:", "the quit question:", "from the menu bar: 5 857",
      "drag between the librarian's lists: 0", "close a window: 2", "(not done) step the zone's program:",
      "(not done) a block's function:", "the quit question:", "drag between the librarian's lists: 2 0 51 0 | No",
      "the main window to the front:", "(not done) wheel on a control:", "pick on a mixer strip: 0 13",
      "(not done) the algorithm bank:", "switch channel or zone: 10", "close a window: 0",
      "switch channel or zone: 11", "(not done) open the arpeggiator window:", "(not done) drag on a control:",
      "switch channel or zone: 2", "a key: 3 518", "(not done) open a part of the program: 0",
      "(not done) drag Pan 1:", "close a window: 0", "(not done) wheel on a control:", "pick from the main list: 6",
      "switch channel or zone: 14", "(not done) drag on a control:", "(not done) open the arpeggiator window:",
      "switch channel or zone: 3", "(not done) open a part of the program: 1", "EDIT:",
      "(not done) the algorithm bank:", "pick from the main list: 3", "EDIT:", "open a window: 4",
      "wheel on a control: 8 82 273", "EDIT:", "the instrument's answers come late: 6 3 2 85 28 74 67",
      "(not done) drag Pan 1:", "go from organ to organ: 0", "(not done) edit in the open arpeggiator window:",
      "open a part of the program: 4", "(not done) write from the replace question:", "open the arpeggiator window:",
      "switch mode:", "switch mode:", "pick on a mixer strip: 3 1", "(not done) wheel on a control:",
      "(not done) edit in the open arpeggiator window:", "(not done) duplicate a zone:", "switch mode:",
      "switch channel or zone: 0", "close a window: 0", "(not done) edit the arpeggiator, pads or sequencer:",
      "switch channel or zone: 1", "(not done) a program change on the instrument:", "pick on a mixer strip: 2 0",
      "(not done) open a part of the program: 2", "(not done) remove a zone:", "wheel on a control: 0 51 13",
      "switch channel or zone: 2", "EDIT:", "drag on a control: 0 0 126", "switch channel or zone: 1",
      "(not done) edit in the open arpeggiator window:", "(not done) the key map selector:",
      "the instrument goes away: 0 0", "(not done) the FX chain selector:",
      "drag between the librarian's lists: 2 0 49 1", "switch channel or zone: 3",
      "(not done) edit in the open arpeggiator window:", "go from organ to organ: 1", "go from organ to organ: 0",
      "(not done) open a part of the program: 1", "go from organ to organ: 0", "switch mode: | Discard",
      "the object loader: 0", "close a window by its close box: 0",
      "(not done) edit the arpeggiator, pads or sequencer:", "(not done) a block's function:",
      "(not done) a Program Common button:", "pick from the main list: 1", "the object loader: 1 3",
      "pick from the main list: 5", "open the arpeggiator window:", "(not done) go from layer to layer:",
      "go from organ to organ: 2", "go from organ to organ: 2", "(not done) open the arpeggiator window:",
      "(not done) go from layer to layer:", "pick from the main list: 5", "open a window: 4",
      "drag between the librarian's lists: 3 0 9", "(not done) pick on the zone display:",
      "(not done) open the arpeggiator window:", "(not done) open a part of the program: 0",
      "(not done) pick from the librarian: 0", "go from organ to organ: 0", "(not done) open the arpeggiator window:",
      "pick from the main list: 5", "close a window: 2", "(not done) go from layer to layer:",
      "(not done) the instrument goes away:", "(not done) a block's function:", "pick from the main list: 0",
      "(not done) drag Pan 1:", "the instrument comes back:"},
     true, "instrumentAway", "instrumentProgramChange"},
    // Seed 6103 on the instrument: unplugged in program mode, channel 12 put on "Glass Bell", multi
    // mode entered and zone 5 duplicated, then back: the duplicated zone 6 played "Warm Pad" on the
    // instrument over the buffer's "Init FM" (as seed 1106), and once that was mended, leaving multi
    // mode the instrument's channel 12 played "Chapel Organ" again (mended: a program change kept
    // from before a mode changed meanwhile goes before the mode is told).
    {"AProgramPickedWhileAwayBeforeMultiModePlaysWhenProgramModeIsBack", true,
     {"(not done) the algorithm window:", "the instrument goes away: 0 0", "from the menu bar: 5 698",
      "(not done) drag Pan 1:", "(not done) duplicate a zone:", "drag between the librarian's lists: 2 0 45 3",
      "open a part of the program: 4", "EDIT:", "(not done) the algorithm bank:", "close a window by a key: 0 51",
      "open the arpeggiator window:", "the instrument comes back:", "(not done) step the zone's program:",
      "the quit question:", "edit in the open arpeggiator window: 12 58 66 9 72 9 4 91 87",
      "edit in the open arpeggiator window: 5 93 50 5 67 0 9 17 56", "go from organ to organ: 4",
      "(not done) the key map selector:", "(not done) the algorithm bank:", "the main window to the front:",
      "close a window by its close box: 1", "(not done) edit the arpeggiator, pads or sequencer:",
      "pick on a mixer strip: 3 5", "(not done) open a window: 3", "pick from the main list: 2",
      "drag between the librarian's lists: 1 5", "open a window: 0", "open the arpeggiator window:",
      "(not done) write from the replace question:", "rename a program: 0 21 1",
      "(not done) pick on the zone display:", "(not done) drag between the librarian's lists: 0",
      "(not done) a program change on the instrument:", "from the menu bar: 9 847",
      "edit in the open arpeggiator window: 9 24 44", "(not done) drag on a control:", "open a window: 0",
      "(not done) a block's function:", "(not done) the algorithm window:", "(not done) a block's function:",
      "drag between the librarian's lists: 2 0 59 2 | Yes", "(not done) a block's function:",
      "close a window by its close box: 3", "(not done) the algorithm window:", "go from layer to layer:",
      "the instrument's answers come late: 6 3 2 31 2 0 79 45", "the library list: 2 0 | Cancel",
      "pick from the main list: 3 | Cancel", "close a window by its close box: 3", "a block's function: 0 632",
      "drag on a control: 55 49 88", "(not done) open a window: 3", "(not done) the instrument comes back:",
      "pick from the librarian: 0 | Discard", "(not done) pick on the zone display:", "close a window: 3",
      "close a window by a key: 1 93", "switch channel or zone: 12", "wheel on a control: 2 71 63",
      "rename a program two channels play: 5 44 | Cancel", "go from organ to organ: 1",
      "(not done) the algorithm bank:", "open the arpeggiator window:", "(not done) pick from the librarian: 6",
      "drag between the librarian's lists: 2 0 2 | Yes", "the instrument goes away: 1 1 1 7",
      "pick from the main list: 0", "the quit question:", "pick from the main list: 5", "pick on a mixer strip: 3 15",
      "drag between the librarian's lists: 0", "(not done) edit the arpeggiator, pads or sequencer:",
      "(not done) a Program Common button:", "(not done) wheel on a control:",
      "(not done) open a part of the program: 3", "(not done) pick from the librarian: 6",
      "(not done) the algorithm bank:", "rename a program: 3 6 2", "(not done) a key map row:",
      "rename a program: 1 62 0", "the library list: 2 0", "go from layer to layer:", "the algorithm bank: 4 84",
      "pick on a mixer strip: 4 11", "the program or multi loader:", "close a window by a key: 3 56",
      "the key map selector: 0 0 0 15", "edit the arpeggiator, pads or sequencer: 2 93 7 54 78",
      "switch channel or zone: 7", "(not done) the instrument goes away:", "drag between the librarian's lists: 0",
      "the algorithm window: 2", "edit the arpeggiator, pads or sequencer: 0 3 58 31", "switch channel or zone: 4",
      "(not done) drag Pan 1:", "(not done) a key map row:", "drag between the librarian's lists: 0",
      "(not done) open a window: 3", "(not done) a block's function:", "from the menu bar: 17 769",
      "(not done) remove a zone:", "(not done) open a window: 3", "wheel on a control: 128 34 296",
      "wheel on a control: 2 72 531", "rename a program: 2 2 1 1", "a Program Common button: 1 134", "switch mode:",
      "(not done) edit the arpeggiator, pads or sequencer:", "write to a destination: 0 3 11 75 38 0 25 91 9",
      "switch channel or zone: 2", "open the arpeggiator window:", "(not done) the instrument goes away:",
      "(not done) edit in the open arpeggiator window:", "(not done) the instrument's answers come late:",
      "close a window: 0", "switch channel or zone: 1", "the main window to the front:",
      "(not done) the FX chain selector:", "(not done) pick from the main list:", "duplicate a zone:",
      "(not done) the algorithm bank:", "open a window: 2", "(not done) the key map selector:",
      "(not done) the instrument's answers come late:", "go from layer to layer:",
      "(not done) the instrument refuses:", "switch channel or zone: 3", "the quit question:",
      "step the zone's program: 11", "wheel on a control: 134 57 795",
      "(not done) a program change on the instrument:", "(not done) the instrument goes away:",
      "(not done) edit in the open arpeggiator window:", "open a window: 0", "(not done) rename a program: 3",
      "duplicate a zone:", "the instrument comes back:", "a Program Common button: 12 227",
      "(not done) open the arpeggiator window:", "(not done) rename a program: 3",
      "(not done) pick from the main list:", "go from layer to layer: 1", "switch channel or zone: 2",
      "the instrument's answers come late: 5 0 37 483 4", "open the arpeggiator window:", "the quit question:",
      "(not done) drag Pan 1:", "(not done) the algorithm bank:", "(not done) open the arpeggiator window:",
      "(not done) rename a program two channels play:", "(not done) a block's function:",
      "(not done) rename a program two channels play:", "(not done) pick from the main list:",
      "(not done) the algorithm bank:", "(not done) write from the replace question:", "step the zone's program: 62",
      "(not done) a block's function:", "pick on the zone display: 0", "close a window: 4",
      "wheel on a control: 0 30 518", "remove a zone:", "(not done) rename a program: 3",
      "rename a program: 2 0 78 2", "wheel on a control: 0 67 967", "(not done) go from organ to organ:",
      "switch channel or zone: 3", "(not done) edit in the open arpeggiator window:",
      "(not done) open a part of the program: 4", "drag on a control: 0 10 241",
      "(not done) edit in the open arpeggiator window:", "wheel on a control: 0 17 47", "switch channel or zone: 1",
      "the quit question:", "(not done) the instrument comes back:", "the library list: 0 14",
      "(not done) drag Pan 1:", "a key: 4 32", "write to a destination: 1 1 50 56 31 0 30 62 6",
      "wheel on a control: 0 12 539", "step the zone's program: 90",
      "(not done) edit in the open arpeggiator window:", "(not done) the algorithm window:",
      "(not done) a key map row:", "(not done) rename a program two channels play:",
      "the instrument's answers come late: 9 1 | Stay in Multi Mode", "a key: 4 636",
      "(not done) the algorithm bank:", "(not done) pick from the main list:", "switch channel or zone: 0",
      "pick from the librarian: 5 0 75 | Write", "the quit question:",
      "(not done) rename a program two channels play:", "close a window by its close box: 4",
      "(not done) the pads page:", "(not done) a program change on the instrument:", "drag on a control: 0 7 19",
      "pick on a mixer strip: 2 1", "switch mode: | Discard"},
     true, "instrumentAway", "instrumentProgramChange"},
    // Seed 565102 on the instrument: the instrument's panel put channel 6 (not shown) on program 4096,
    // then channel 1's edit was written over 4096; channel 6 chosen took the store's new 4096 while the
    // instrument's channel 6 plays the old one (mended: the channel's program is read from the
    // instrument once the store's copy was written over).
    {"AWriteOverAProgramAChannelNotShownWasPutOnLeavesItPlayingTheOldOne", true,
     {"switch channel or zone: 13", "open the arpeggiator window:", "the library list: 0 9",
      "go from layer to layer:", "close a window: 1", "close a window by a key: 1 59", "from the menu bar: 8 527",
      "(not done) open the arpeggiator window:", "(not done) a key map row:", "(not done) drag Pan 1:",
      "(not done) the instrument comes back:", "pick from the main list: 5", "go from organ to organ:",
      "go from organ to organ: 2", "pick from the main list: 2", "(not done) edit in the open arpeggiator window:",
      "the object loader: 2", "drag between the librarian's lists: 1 1", "(not done) the FX chain selector:",
      "(not done) edit in the open arpeggiator window:", "(not done) the library list: 2",
      "(not done) the instrument comes back:", "close a window by its close box: 0",
      "(not done) open a part of the program: 0", "(not done) wheel on a control:", "go from layer to layer: 9",
      "(not done) open a part of the program: 0", "the key map selector: 0 2 2 91", "the algorithm window: 0",
      "open the arpeggiator window:", "write to a destination: 0 0 24 64 84 0 73 1", "EDIT:",
      "(not done) rename a program: 0", "the key map selector: 0 1 2 38", "(not done) the instrument goes away:",
      "drag between the librarian's lists: 0", "write to a destination: 0 2 76 63 23 0 4 90 9",
      "rename a program: 1 97 2", "the main window to the front:", "(not done) step the zone's program:",
      "the library list: 0 13", "(not done) step the zone's program:", "the algorithm bank: 5 20",
      "(not done) open the arpeggiator window:", "a program change on the instrument: 0 68 5 7", "a key: 3 490",
      "drag Pan 1:", "(not done) the instrument goes away:", "write to a destination: 1 0 40 6 5 64 4",
      "pick from the main list: 6", "open a part of the program: 1", "switch channel or zone: 0",
      "edit the arpeggiator, pads or sequencer: 2 79 3 33 57", "close a window by its close box: 4",
      "edit in the open arpeggiator window: 7 97 27", "(not done) open the arpeggiator window:",
      "write from the replace question: 1 3 65 2 0 47 44 2 | Write", "open a window: 4",
      "a Program Common button: 11 792", "open a window: 0", "switch channel or zone: 13",
      "(not done) the key map selector:", "(not done) the instrument goes away:", "(not done) drag on a control:",
      "open the arpeggiator window:", "go from organ to organ: 1"},
     true, "instrumentProgramChange"},
    // Seed 669531 on the instrument, answers held: the channel mixer's receive asked for channel 1
    // while the arpeggiator of channel 13 was edited; the late answer and the parts it pulled in gave
    // channel 1's buffer the instrument's own arpeggiator and pads of channel 1, which the musician took
    // for an edit of one channel reaching another (mended in its check: another channel's buffer may
    // take the instrument's own).
    {"AReceiveOfAnotherChannelDuringAnArpeggiatorEditReadsThatChannelsOwn", true,
     {"a key: 4 117", "open a window: 0", "(not done) step the zone's program:", "pick from the main list: 6",
      "the instrument's answers come late: 1 7 0 8 16 575", "(not done) the algorithm window:",
      "(not done) the key map selector:", "the quit question:", "(not done) the key map selector:",
      "close a window by a key: 0 88", "drag between the librarian's lists: 2 0 34 3 | Cancel", "close a window: 0",
      "(not done) a Program Common button:", "(not done) edit in the open arpeggiator window:",
      "(not done) the key map selector:", "(not done) the algorithm bank:",
      "write from the replace question: 2 3 48 15 7 62 1 | Write", "switch channel or zone: 0",
      "switch channel or zone: 4", "the program or multi loader:", "switch mode:", "go from layer to layer:",
      "the library list: 2 0", "(not done) pick from the main list:",
      "(not done) edit in the open arpeggiator window:", "switch mode:", "close a window: 1",
      "(not done) the algorithm bank:", "the main window to the front:", "the library list: 2 0",
      "(not done) the instrument comes back:", "rename a program two channels play: 1 17 32",
      "go from layer to layer:", "(not done) edit in the open arpeggiator window:", "open the arpeggiator window:",
      "the FX chain selector: 62 42 10 83", "open a window: 4", "close a window: 0",
      "rename a program two channels play: 11 92 84", "the main window to the front:",
      "write to a destination: 0 0 3 46 6 71 8", "the algorithm bank: 4 9", "close a window by a key: 1 10",
      "(not done) open a part of the program: 0", "the algorithm bank: 7 12",
      "(not done) edit in the open arpeggiator window:", "a program change on the instrument: 1 60 14 3",
      "a key: 4 898", "the program or multi loader:", "(not done) a Program Common button:",
      "the algorithm window: 0", "the main window to the front:", "the library list: 2 0",
      "the instrument refuses: 8 2", "the instrument refuses: 4 0", "(not done) the algorithm bank:", "switch mode:",
      "close a window by a key: 1 55", "(not done) the FX chain selector:", "switch mode:",
      "(not done) a Program Common button:", "EDIT:", "(not done) the key map selector:",
      "open the arpeggiator window:", "rename a program: 0 87 0", "(not done) duplicate a zone:",
      "pick from the main list: 1", "close a window by a key: 2 75", "pick from the librarian: 0",
      "the instrument's answers come late: 4 0 1", "wheel on a control: 2 22 328", "the pads page:",
      "close a window by a key: 1 66", "go from organ to organ: 2",
      "(not done) edit the arpeggiator, pads or sequencer:", "drag between the librarian's lists: 3 0 20",
      "go from organ to organ: 2", "switch channel or zone: 12", "a receive: 1", "(not done) the algorithm window:",
      "close a window: 0", "(not done) the instrument comes back:", "(not done) pick on the zone display:",
      "(not done) the algorithm bank:", "the instrument's answers come late: 4 1 0", "(not done) drag on a control:",
      "(not done) the algorithm bank:", "the instrument's answers come late: 6 1", "(not done) drag on a control:",
      "(not done) open a part of the program: 2", "the library list: 0 8", "close a window by a key: 0 90",
      "(not done) the instrument comes back:", "open the arpeggiator window:", "switch mode:",
      "(not done) pick on the zone display:", "go from organ to organ: 0", "(not done) the instrument comes back:",
      "drag between the librarian's lists: 2 0 16 2 | Cancel", "wheel on a control: 124 59 541", "close a window: 2",
      "(not done) a block's function:", "(not done) the instrument comes back:",
      "(not done) open a part of the program: 0", "wheel on a control: 61 69 595", "open a window: 2",
      "write to a destination: 0 1 59 87 1 0 97 6", "(not done) pick from the main list:",
      "the instrument's answers come late: 6 2 48 26 728", "drag on a control: 83 58 560",
      "(not done) the algorithm bank:", "wheel on a control: 119 88 124", "the instrument refuses: 4 1",
      "(not done) the key map selector:", "close a window: 1", "(not done) step the zone's program:",
      "drag between the librarian's lists: 2 0 1 | Cancel", "wheel on a control: 94 20 815",
      "drag between the librarian's lists: 0", "switch mode:", "(not done) wheel on a control:",
      "the instrument's answers come late: 11 11 961 3 1 0 93 30", "switch mode:",
      "(not done) the instrument goes away:", "write to a destination: 1 3 95 73 68 1 66 8",
      "(not done) a program change on the instrument:", "(not done) the key map selector:",
      "(not done) edit in the open arpeggiator window:", "(not done) a Program Common button:",
      "(not done) rename a program two channels play:", "(not done) rename a program: 0",
      "(not done) open a part of the program: 2", "(not done) write from the replace question:",
      "(not done) drag on a control:", "drag between the librarian's lists: 3 0 14",
      "(not done) edit the arpeggiator, pads or sequencer:", "(not done) drag Pan 1:",
      "(not done) the FX chain selector:", "switch mode:", "(not done) wheel on a control:",
      "the instrument's answers come late: 0 0 1", "write from the replace question: 5 2 40 62 26 1 76 2 | Write",
      "pick from the main list: 4", "close a window by a key: 0 13", "(not done) step the zone's program:",
      "open a part of the program: 4", "(not done) a block's function:", "(not done) the pads page:", "a receive: 0",
      "the instrument's answers come late: 10 3 1 3 0 1 1 82"},
     true, "instrumentProgramChange"},
    // Seed 890373 on the instrument, answers held: in multi mode a mixer strip's program chooser over
    // channel 4's edit, the question answered Write, then Coarse dragged on channel 4 before the held
    // answers came; the musician took the mark of that later edit for the write leaving the buffer
    // marked edited (mended in its check: only a mark with no edit since Write counts).
    {"AnEditAfterAWriteFromTheQuestionIsNotTheWritesMark", true,
     {"drag between the librarian's lists: 0", "(not done) the algorithm window:",
      "the instrument's answers come late: 9 4", "(not done) remove a zone:", "(not done) the key map selector:",
      "drag between the librarian's lists: 1 5", "(not done) the pads page:", "(not done) the key map selector:",
      "close a window: 0", "(not done) pick from the main list:", "(not done) duplicate a zone:",
      "(not done) close a window:", "write to a destination: 0 3 65 19 9 90 2", "the main window to the front:",
      "the instrument's answers come late: 7 2", "(not done) edit in the open arpeggiator window:",
      "(not done) wheel on a control:", "(not done) close a window:", "(not done) duplicate a zone:", "switch mode:",
      "EDIT:", "pick from the librarian: 0", "close a window by a key: 1 57", "(not done) step the zone's program:",
      "EDIT:", "(not done) step the zone's program:", "switch channel or zone: 4", "switch channel or zone: 2",
      "open a part of the program: 4", "pick from the main list: 5", "(not done) the algorithm bank:",
      "(not done) step the zone's program:", "(not done) the algorithm window:", "switch channel or zone: 8", "EDIT:",
      "open a window: 4", "a program change on the instrument: 1 89 3 7", "close a window by its close box: 0",
      "pick from the main list: 0", "the main window to the front:", "open a window: 2", "rename a program: 0 8 1",
      "switch channel or zone: 10", "a program change on the instrument: 1 87 6 6", "(not done) wheel on a control:",
      "close a window: 1", "(not done) the algorithm bank:", "(not done) edit in the open arpeggiator window:",
      "(not done) edit in the open arpeggiator window:", "close a window by its close box: 0",
      "(not done) the algorithm window:", "(not done) open a part of the program: 0",
      "(not done) the FX chain selector:", "rename a program two channels play: 12 76 28",
      "pick from the main list: 6", "the instrument's answers come late: 10 2 6 0",
      "(not done) edit in the open arpeggiator window:", "(not done) the algorithm bank:",
      "close a window by a key: 0 38", "pick from the main list: 2", "pick from the main list: 3",
      "(not done) write from the replace question:", "switch mode:", "from the menu bar: 4 968", "EDIT:",
      "wheel on a control: 0 84 122", "drag on a control: 0 42 162", "switch channel or zone: 2",
      "go from organ to organ:", "write to a destination: 0 0 27 88 60 0 73 4", "(not done) go from layer to layer:",
      "step the zone's program: 95", "wheel on a control: 0 26 81", "open a window: 3",
      "(not done) the algorithm window:", "drag on a control: 0 34 196",
      "(not done) rename a program two channels play:", "pick from the librarian: 1",
      "(not done) the instrument goes away:", "(not done) open a part of the program: 1", "(not done) drag Pan 1:",
      "switch channel or zone: 3", "(not done) go from organ to organ:", "the instrument's answers come late: 7 1",
      "(not done) the instrument comes back:", "(not done) open a part of the program: 1",
      "(not done) open a part of the program: 4", "EDIT:", "(not done) open a part of the program: 2",
      "rename a program: 1 63 1", "pick from the librarian: 3", "(not done) the pads page:",
      "(not done) remove a zone:", "(not done) drag Pan 1:", "the program or multi loader:",
      "wheel on a control: 0 55 878", "the quit question:", "go from layer to layer:",
      "(not done) the instrument comes back:", "duplicate a zone:", "(not done) the FX chain selector:",
      "a key: 1 999", "write to a destination: 1 3 50 99 50 2 85 9", "(not done) open a part of the program: 3",
      "drag Pan 1:", "drag between the librarian's lists: 3 0 4", "remove a zone:",
      "(not done) pick from the main list:", "(not done) edit the arpeggiator, pads or sequencer:",
      "(not done) rename a program two channels play:", "(not done) go from organ to organ:",
      "drag on a control: 96 14 249", "open the arpeggiator window:", "switch channel or zone: 2",
      "the instrument's answers come late: 4 4 1", "switch channel or zone: 0", "(not done) pick from the main list:",
      "switch channel or zone: 0", "the instrument's answers come late: 10 1 3 0 33 2 137 84 51 | Write"},
     true, "instrumentProgramChange"},
    // Seed 491973 on the instrument: Mode > PROGRAM EDIT > Channel Mixer, then Pan 1 dragged on channel
    // 11; the mixer's receive gave channel 4's buffer the name as the instrument holds it (no blanks
    // after it) and channel 16's the program the instrument plays there, which the musician took for
    // channel 11's edit reaching them (mended in its check: names whatever blanks end them, and a buffer
    // that took what the instrument plays).
    {"AReceiveOfAnotherChannelDuringALayerEditReadsWhatItPlays", true,
     {"(not done) the instrument comes back:", "a key: 1 593", "from the menu bar: 1 443", "go from layer to layer:",
      "go from layer to layer: 8", "go from layer to layer: 0", "switch channel or zone: 8",
      "(not done) the instrument comes back:", "pick from the main list: 5", "open the arpeggiator window:",
      "(not done) the algorithm window:", "close a window by a key: 2 93", "(not done) a block's function:", "EDIT:",
      "(not done) open a window: 3", "(not done) open a part of the program: 0",
      "(not done) step the zone's program:", "write to a destination: 1 0 31 20 4 61 3",
      "(not done) open a part of the program: 0", "wheel on a control: 61 84 994",
      "(not done) drag between the librarian's lists: 2", "(not done) open a window: 3", "EDIT:",
      "rename a program: 1 4 2 | Discard", "(not done) write from the replace question:",
      "edit the arpeggiator, pads or sequencer: 1 59 47 44", "open a part of the program: 4",
      "close a window by its close box: 2", "the quit question:", "(not done) step the zone's program:",
      "go from organ to organ: 0", "(not done) go from layer to layer:", "(not done) the algorithm window:",
      "close a window by a key: 0 66", "switch channel or zone: 3", "pick from the main list: 3", "a key: 3 452",
      "open the arpeggiator window:", "open a window: 2", "switch mode:", "close a window: 0",
      "(not done) drag Pan 1:", "the library list: 2 0", "(not done) edit in the open arpeggiator window:",
      "(not done) a block's function:", "(not done) write from the replace question:",
      "(not done) the FX chain selector:", "open the arpeggiator window:",
      "(not done) edit the arpeggiator, pads or sequencer:", "(not done) the algorithm window:",
      "a Program Common button: 3 852", "a Program Common button: 3 376",
      "the instrument's answers come late: 5 5 13 345 2 1 65 253", "(not done) the algorithm window:",
      "(not done) step the zone's program:", "the main window to the front:", "(not done) pick from the main list:",
      "switch channel or zone: 3", "wheel on a control: 6 23 622", "(not done) the instrument comes back:",
      "pick on the zone display: 6 | Discard", "(not done) drag between the librarian's lists: 0",
      "(not done) edit the arpeggiator, pads or sequencer:", "(not done) edit the arpeggiator, pads or sequencer:",
      "(not done) the key map selector:", "drag between the librarian's lists: 2 0 71 2", "the library list: 0 17",
      "open a window: 4", "open a window: 1", "(not done) rename a program: 0", "close a window by a key: 1 41",
      "drag between the librarian's lists: 2 0 99 0", "(not done) duplicate a zone:", "the quit question:",
      "go from organ to organ: 0", "(not done) rename a program two channels play:",
      "(not done) edit in the open arpeggiator window:", "write to a destination: 0 2 48 38 0 43 5 0",
      "drag on a control: 129 54 645", "(not done) edit in the open arpeggiator window:",
      "(not done) the algorithm window:", "pick on a mixer strip: 6 3", "(not done) the algorithm bank:",
      "close a window by a key: 0 25", "the program or multi loader:", "go from layer to layer: 2",
      "duplicate a zone:", "switch channel or zone: 3", "wheel on a control: 98 23 903", "open a window: 3",
      "step the zone's program: 72 0 86 | Write", "the algorithm bank: 11 79",
      "drag between the librarian's lists: 3 0 17", "(not done) edit the arpeggiator, pads or sequencer:",
      "drag Pan 1:", "switch mode: | Discard", "(not done) edit in the open arpeggiator window:",
      "(not done) drag between the librarian's lists: 1", "rename a program two channels play: 5 97",
      "close a window: 2", "(not done) wheel on a control:",
      "write from the replace question: 3 1 6 50 88 0 2 98 5 | Write", "close a window by a key: 0 54",
      "the instrument's answers come late: 9 1", "close a window by a key: 0 47", "(not done) the key map selector:",
      "open a window: 0", "(not done) pick from the main list:", "(not done) edit in the open arpeggiator window:",
      "close a window by a key: 0 19", "(not done) rename a program: 3", "pick on a mixer strip: 6 2 | Cancel",
      "(not done) write from the replace question:", "(not done) edit the arpeggiator, pads or sequencer:",
      "(not done) the instrument comes back:", "(not done) the algorithm window:", "open a window: 4",
      "(not done) the key map selector:", "(not done) open a part of the program: 4",
      "(not done) pick from the main list:", "from the menu bar: 6 936", "(not done) pick from the main list:",
      "(not done) rename a program: 0", "switch mode:", "go from organ to organ: 3", "close a window: 0",
      "a program change on the instrument: 1 5 4", "go from organ to organ: 0", "close a window by its close box: 0",
      "(not done) step the zone's program:", "switch channel or zone: 8", "switch channel or zone: 15",
      "the instrument's answers come late: 8 0 4", "the instrument's answers come late: 6 4",
      "the instrument refuses: 6", "a program change on the instrument: 0 13 4",
      "edit the arpeggiator, pads or sequencer: 2 88 1 93 98", "drag between the librarian's lists: 1 13",
      "a Program Common button: 1 4", "wheel on a control: 6 35 781", "close a window: 0",
      "open the arpeggiator window:", "go from layer to layer:", "edit in the open arpeggiator window: 3 39 43",
      "(not done) go from organ to organ:", "pick from the main list: 2 0 6 | Write", "wheel on a control: 27 92 25",
      "rename a program: 1 62 0", "(not done) duplicate a zone:", "drag Pan 1:", "the object loader: 1 2",
      "switch channel or zone: 10", "a receive: 2", "(not done) open a window: 3", "(not done) drag Pan 1:",
      "edit in the open arpeggiator window: 5 54 13 0 60 27 1 77 99", "(not done) open the arpeggiator window:",
      "a key: 2 142", "open a window: 4", "pick from the main list: 3", "the instrument's answers come late: 3 2 1",
      "the algorithm bank: 2 19"},
     true, "instrumentProgramChange"},
    // Seed 6102 on the instrument: multi mode entered while the instrument was away, then back;
    // later a zone duplicated and the multi written: the instrument's stored copy differed from the
    // edit multi written in the multi's FX section (the instrument was never put on the multi the
    // editor chose meanwhile).
    {"AMultiModeEnteredWhileAwayWritesTheEditMultiTheEditorShows", true,
     {"open a part of the program: 2", "(not done) write from the replace question:", "(not done) remove a zone:",
      "(not done) the key map selector:", "pick on a mixer strip: 2 7", "(not done) drag Pan 1:",
      "(not done) a program change on the instrument:", "go from organ to organ: 1",
      "(not done) the FX chain selector:", "close a window by its close box: 0",
      "(not done) edit in the open arpeggiator window:", "(not done) drag on a control:",
      "(not done) the algorithm window:", "pick on a mixer strip: 2 6", "(not done) the FX chain selector:",
      "switch channel or zone: 10", "go from layer to layer:", "switch channel or zone: 4",
      "drag between the librarian's lists: 3 0 12", "the program or multi loader:", "the main window to the front:",
      "a key: 3 344", "rename a program two channels play: 3 57 71", "(not done) a key map row:",
      "open the arpeggiator window:", "a key: 1 42", "(not done) write from the replace question:",
      "the quit question:", "edit the arpeggiator, pads or sequencer: 1 0 83 42", "switch channel or zone: 10",
      "(not done) pick on the zone display:", "switch channel or zone: 4", "drag Pan 1:", "the algorithm bank: 0 9",
      "switch channel or zone: 0", "switch channel or zone: 12", "switch channel or zone: 12", "close a window: 6",
      "(not done) the instrument comes back:", "edit the arpeggiator, pads or sequencer: 0 1 50 41",
      "(not done) pick on the zone display:", "(not done) write from the replace question:",
      "(not done) the instrument comes back:", "the instrument refuses: 7 1 0 62 73", "a receive: 2",
      "(not done) a program change on the instrument:", "wheel on a control: 157 56 119",
      "wheel on a control: 152 70 175", "the key map selector: 0 2 0 64", "(not done) the instrument comes back:",
      "EDIT:", "a block's function: 1 95", "the instrument's answers come late: 11 1 363 3 0 1 61 14",
      "wheel on a control: 86 97 869", "(not done) a program change on the instrument:", "switch mode:",
      "a receive: 2", "open a window: 4", "the library list: 2 0", "go from organ to organ: 0",
      "(not done) the key map selector:", "write to a destination: 0 0 72 44 8 70 3",
      "(not done) the FX chain selector:", "switch channel or zone: 1",
      "(not done) edit the arpeggiator, pads or sequencer:", "open a window: 0", "go from organ to organ: 0",
      "a key: 0 498", "switch channel or zone: 0", "open a window: 3", "open the arpeggiator window:",
      "open a window: 2", "(not done) rename a program two channels play:", "(not done) the instrument comes back:",
      "(not done) edit in the open arpeggiator window:", "the quit question:",
      "(not done) drag between the librarian's lists: 1", "write to a destination: 0 0 40 81 21 2 73 8",
      "(not done) rename a program: 0", "(not done) the algorithm bank:", "(not done) the object loader:",
      "(not done) drag Pan 1:", "(not done) edit in the open arpeggiator window:",
      "the instrument's answers come late: 8 1 4", "open a window: 0", "the pads page:",
      "(not done) the algorithm bank:", "step the zone's program: 76", "(not done) the pads page:",
      "(not done) open the arpeggiator window:", "close a window: 5", "switch channel or zone: 2",
      "wheel on a control: 0 11 682", "the quit question:", "switch mode: | Discard", "(not done) open a window: 3",
      "(not done) from the menu bar: 15 165", "drag between the librarian's lists: 0", "(not done) drag Pan 1:",
      "(not done) the instrument comes back:", "from the menu bar: 5 912", "close a window by a key: 3 84",
      "go from layer to layer:", "pick from the librarian: 4 | Cancel", "(not done) go from organ to organ:",
      "switch channel or zone: 0", "pick from the main list: 5", "rename a program: 3 14 0", "the quit question:",
      "from the menu bar: 8 436", "(not done) the key map selector:", "the instrument refuses: 4 4",
      "close a window by its close box: 0", "rename a program: 1 16 0", "pick on a mixer strip: 6 13",
      "(not done) duplicate a zone:", "the instrument's answers come late: 5 2", "open a window: 1",
      "a block's function: 1 297", "(not done) go from organ to organ:", "drag on a control: 120 24 350",
      "(not done) the FX chain selector:", "the instrument's answers come late: 11 17 735 3 1 93 91 20",
      "rename a program: 2 0 4 2", "edit the arpeggiator, pads or sequencer: 2 86 10 79 9",
      "edit the arpeggiator, pads or sequencer: 1 21 58 23", "(not done) a program change on the instrument:",
      "(not done) the pads page:", "(not done) edit in the open arpeggiator window:",
      "drag between the librarian's lists: 3 0 17", "the library list: 2 0 0 70 | Write", "EDIT:", "a receive: 2",
      "(not done) edit in the open arpeggiator window:", "close a window: 1", "(not done) from the menu bar: 16 391",
      "close a window by a key: 5 9", "pick from the main list: 6", "write to a destination: 2 1 61 25 10 82 6",
      "close a window by its close box: 3", "(not done) write from the replace question:", "open a window: 2",
      "(not done) the FX chain selector: 8", "(not done) open a window: 3", "wheel on a control: 2 34 664",
      "the FX chain selector: 72 1 74 0", "(not done) the key map selector:",
      "the instrument's answers come late: 4 2 0 2 80 194", "write to a destination: 2 1 99 77 2 1 15 61 0",
      "edit the arpeggiator, pads or sequencer: 0 4 20 66", "go from organ to organ: 3",
      "rename a program two channels play: 9 66 59", "go from layer to layer:", "(not done) go from organ to organ:",
      "write to a destination: 1 0 50 39 8 60 9", "wheel on a control: 77 67 286", "open a window: 4",
      "drag between the librarian's lists: 1 14", "the instrument's answers come late: 3 2 0 135 13 707",
      "switch channel or zone: 11", "(not done) the instrument comes back:", "(not done) duplicate a zone:",
      "the instrument's answers come late: 0 2 1", "(not done) the FX chain selector:", "go from organ to organ:",
      "pick on a mixer strip: 4 2", "(not done) edit in the open arpeggiator window:",
      "write to a destination: 1 3 97 10 0 32 82 2", "drag between the librarian's lists: 2 0 2",
      "(not done) the key map selector:", "go from organ to organ: 1", "(not done) the key map selector:",
      "the instrument goes away: 0 1 8 0", "wheel on a control: 17 27 762", "the main window to the front:",
      "drag on a control: 77 55 299", "rename a program: 2 0 41 1", "(not done) duplicate a zone:",
      "(not done) open a part of the program: 3", "(not done) open a part of the program: 1",
      "switch channel or zone: 5", "(not done) edit the arpeggiator, pads or sequencer:", "close a window: 3",
      "rename a program: 3 21 1", "(not done) the FX chain selector:", "(not done) the algorithm bank:",
      "go from organ to organ: 2", "write to a destination: 0 0 6 73 42 1 29 33 2", "rename a program: 3 78 0",
      "switch mode:", "(not done) drag Pan 1:", "switch channel or zone: 3", "the instrument comes back:",
      "close a window by its close box: 1", "(not done) a key map row:", "the instrument's answers come late: 1 1 4",
      "open the arpeggiator window:", "the instrument's answers come late: 4 2 0 6 0 734", "a receive: 0",
      "go from layer to layer:", "drag between the librarian's lists: 2 0 69 1 | No",
      "pick on the zone display: 2 0 98 | Write", "the instrument's answers come late: 3 2 0 155 34 319",
      "duplicate a zone:", "write to a destination: 2 0 7 66 31 2 63 4"},
     true, "instrumentAway", "instrumentProgramChange"},
    // Seed 441818 on the instrument: Mode > GLOBAL SETTINGS, then EDIT and Program Common's Arp in the
    // same action with the instrument's answers held; the Global Settings window had closed the
    // program windows as it opened, and Program Common opened after it (EDIT in program mode), which
    // the musician took for a window left open by the opening (mended in its check: the windows open
    // are looked at as the window opens).
    {"ProgramCommonOpenedAfterTheGlobalSettingsIsNotOneTheyLeftOpen", true,
     {"the main window to the front:", "pick from the librarian: 3", "the FX chain selector: 3 63 2",
      "(not done) a block's function:", "open a window: 2", "(not done) the instrument comes back:",
      "open a window: 2", "close a window: 2", "open a part of the program: 2", "drag on a control: 8 83 618",
      "(not done) open a window: 3", "(not done) a key map row:", "go from layer to layer:", "open a window: 0",
      "edit the arpeggiator, pads or sequencer: 0 0 10 40", "pick from the librarian: 1 | Cancel",
      "write to a destination: 2 2 87 6 6 33 30 5",
      "the instrument's answers come late: 7 2 23 1 0 35 65 0 71 19 189", "(not done) the instrument comes back:",
      "a block's function: 0 756", "EDIT:", "switch channel or zone: 1", "the program or multi loader:",
      "(not done) the algorithm bank:", "(not done) the key map selector:", "pick on a mixer strip: 0 12",
      "close a window by its close box: 2", "(not done) open the arpeggiator window:",
      "the FX chain selector: 54 41 13 66", "(not done) step the zone's program:", "(not done) drag Pan 1:",
      "drag on a control: 123 23 600", "close a window by a key: 0 61", "a key: 4 964",
      "(not done) the FX chain selector:", "(not done) the instrument goes away:", "(not done) the algorithm bank:",
      "(not done) the algorithm window:", "(not done) rename a program: 3", "(not done) the algorithm bank:",
      "write to a destination: 1 1 80 76 61 0 51 5", "a key: 0 948", "(not done) a Program Common button:",
      "(not done) the library list: 1", "open a window: 1", "switch channel or zone: 7",
      "(not done) edit in the open arpeggiator window:", "the library list: 2 0",
      "edit the arpeggiator, pads or sequencer: 1 0 36 0", "edit the arpeggiator, pads or sequencer: 1 0 46 66",
      "pick from the main list: 3 | Cancel", "switch channel or zone: 8", "(not done) open a part of the program: 3",
      "a program change on the instrument: 1 65 12 2", "(not done) open a part of the program: 1",
      "the library list: 1 0", "(not done) drag on a control:", "(not done) the key map selector:",
      "(not done) the key map selector:", "(not done) the pads page:", "rename a program: 2 0 67 0",
      "rename a program: 0 57 0", "(not done) the algorithm window:",
      "the instrument's answers come late: 11 0 649 3 0 6 81 87"},
     true},
    // Seed 228298, on the instrument: a pads drag that moved nothing on a buffer whose answers
    // were held, then the answers released: the value they brought was taken for the edit.
    {"APadsValueALateAnswerBroughtIsNoEdit", true,
     {
      "(not done) the key map selector:", "rename a program two channels play: 2 20 40",
      "the instrument's answers come late: 9 3", "open a window: 4", "(not done) duplicate a zone:",
      "(not done) rename a program two channels play:", "close a window by a key: 0 14",
      "(not done) drag on a control:", "the main window to the front:", "drag between the librarian's lists: 3 0 10",
      "the instrument's answers come late: 10 3 0 2", "switch channel or zone: 3", "(not done) the pads page:",
      "open the arpeggiator window:", "write to a destination: 1 2 34 35 1 75 0", "(not done) remove a zone:",
      "the instrument refuses: 10 4 0", "(not done) edit in the open arpeggiator window:", "open a window: 2",
      "pick on the zone display: 1", "close a window by a key: 2 50", "switch channel or zone: 1",
      "(not done) the algorithm bank:", "(not done) the instrument comes back:", "step the zone's program: 0",
      "close a window by its close box: 0", "pick from the librarian: 4", "wheel on a control: 0 32 622",
      "(not done) pick from the main list:", "(not done) the key map selector:", "a key: 3 486",
      "(not done) open a part of the program: 2", "the library list: 1 0", "(not done) the FX chain selector:",
      "(not done) the FX chain selector:", "close a window by a key: 0 43",
      "(not done) write from the replace question:", "wheel on a control: 0 3 585", "switch channel or zone: 1",
      "switch mode: | Stay in Multi Mode", "go from layer to layer:", "pick from the librarian: 5",
      "(not done) the algorithm window:", "(not done) edit the arpeggiator, pads or sequencer:",
      "wheel on a control: 0 2 119", "(not done) the algorithm bank:", "open a window: 0",
      "pick from the librarian: 2", "open a window: 1", "open a window: 4", "(not done) go from layer to layer:",
      "(not done) the algorithm bank:", "wheel on a control: 70 58 744", "step the zone's program: 98 | Cancel",
      "the main window to the front:", "open a window: 2", "write to a destination: 2 3 27 51 98 1 34 44 6",
      "(not done) rename a program two channels play:", "close a window: 2", "switch channel or zone: 2",
      "(not done) remove a zone:", "close a window by a key: 2 69", "(not done) a block's function:",
      "close a window by its close box: 0", "open a window: 2", "(not done) wheel on a control:",
      "pick from the librarian: 0", "(not done) wheel on a control:", "(not done) pick from the main list:",
      "open a window: 0", "the instrument's answers come late: 9 3 | Stay in Multi Mode",
      "the instrument's answers come late: 1 0 1", "(not done) edit in the open arpeggiator window:",
      "drag on a control: 4 11 67", "the program or multi loader:",
      "(not done) edit in the open arpeggiator window:", "wheel on a control: 6 64 425",
      "(not done) the algorithm bank:", "(not done) pick from the main list:", "EDIT:",
      "a Program Common button: 4 147", "go from organ to organ: 0", "a receive: 0",
      "(not done) edit in the open arpeggiator window:", "switch mode: | Stay in Multi Mode",
      "(not done) the algorithm window:", "(not done) pick from the main list:",
      "(not done) rename a program two channels play:", "close a window by a key: 2 61",
      "the instrument refuses: 1 1", "open a window: 2", "(not done) go from layer to layer:",
      "(not done) a block's function:", "pick from the librarian: 5 | Cancel",
      "(not done) edit in the open arpeggiator window:", "switch mode: | Discard", "(not done) wheel on a control:",
      "close a window by its close box: 0", "(not done) a Program Common button:", "(not done) drag on a control:",
      "pick on a mixer strip: 0 7", "(not done) a Program Common button:", "close a window: 0",
      "switch channel or zone: 9", "(not done) write from the replace question:",
      "close a window by its close box: 1", "(not done) drag on a control:", "pick from the librarian: 5",
      "(not done) edit in the open arpeggiator window:", "(not done) a block's function:", "close a window: 0",
      "rename a program: 3 51 0", "(not done) the algorithm bank:", "(not done) the algorithm bank:",
      "(not done) the key map selector:", "the object loader: 2", "a receive: 1",
      "(not done) edit in the open arpeggiator window:", "the instrument's answers come late: 11 2 784 3 1 0 94 62"},
     true},
    // Seed 528784, on the instrument, with the instrument away: zone programs picked while it was
    // away, and at its return zone 3 still played the program it had (the edit multi's dump names
    // a zone's program but leaves what the zone plays).
    {"AZoneProgramPickedWhileTheInstrumentWasAwayReachesTheZoneAtItsReturn", true,
     {
      "switch channel or zone: 8", "pick from the librarian: 0", "open a window: 0", "open a part of the program: 3",
      "the program or multi loader:", "(not done) remove a zone:", "write to a destination: 2 1 58 89 75 2 22 25 6",
      "pick from the main list: 6", "open the arpeggiator window:", "write to a destination: 2 1 1 36 0 90 5",
      "pick from the librarian: 1", "(not done) step the zone's program:", "from the menu bar: 8 615",
      "(not done) drag Pan 1:", "go from organ to organ: 2", "(not done) the FX chain selector:",
      "drag between the librarian's lists: 2 0 85 1", "(not done) a block's function:", "EDIT:",
      "switch channel or zone: 14", "(not done) the instrument comes back:", "close a window by its close box: 0",
      "(not done) the FX chain selector:", "the instrument goes away: 0 0", "pick from the librarian: 4",
      "go from organ to organ: 0", "drag on a control: 110 84 689", "drag on a control: 128 32 494",
      "(not done) open a part of the program: 3", "the library list: 1 0",
      "drag between the librarian's lists: 3 0 1", "(not done) edit the arpeggiator, pads or sequencer:",
      "(not done) open a window: 3", "switch channel or zone: 1", "(not done) write from the replace question:",
      "(not done) the key map selector:", "switch channel or zone: 3", "(not done) write from the replace question:",
      "(not done) the algorithm bank:", "(not done) pick on the zone display:", "open a window: 0",
      "drag between the librarian's lists: 1 16", "open a part of the program: 0", "close a window by a key: 3 20",
      "(not done) the instrument refuses:", "pick from the librarian: 1", "go from organ to organ: 0",
      "(not done) the instrument goes away:", "(not done) edit in the open arpeggiator window:",
      "close a window by a key: 0 90", "switch mode:", "(not done) drag on a control:", "switch mode:",
      "the main window to the front:", "(not done) from the menu bar: 16 244", "(not done) drag Pan 1:",
      "write to a destination: 2 0 37 70 86 0 4 76 5", "switch channel or zone: 3", "(not done) a key map row:",
      "(not done) the algorithm bank:", "close a window: 0", "(not done) the algorithm bank:",
      "open the arpeggiator window:", "(not done) the key map selector:", "(not done) a block's function:",
      "(not done) a key map row:", "(not done) duplicate a zone:", "switch mode:", "open a window: 0", "EDIT:",
      "(not done) a key map row:", "close a window by its close box: 1", "(not done) the algorithm bank:",
      "(not done) the instrument goes away:", "the program or multi loader:", "switch mode:",
      "pick from the librarian: 3", "(not done) the key map selector:", "drag between the librarian's lists: 3 0 20",
      "pick from the main list: 6", "from the menu bar: 9 308", "(not done) edit in the open arpeggiator window:",
      "EDIT:", "write to a destination: 0 0 50 37 9 46 33 7", "(not done) drag between the librarian's lists: 0",
      "(not done) the instrument refuses:", "(not done) the key map selector:", "go from layer to layer:",
      "the algorithm bank: 9 90", "(not done) the instrument's answers come late:", "switch mode:",
      "(not done) duplicate a zone:", "close a window by its close box: 1", "close a window by a key: 0 40",
      "(not done) the instrument's answers come late:", "(not done) edit in the open arpeggiator window:",
      "go from organ to organ: 0", "(not done) edit the arpeggiator, pads or sequencer:",
      "(not done) go from organ to organ:", "wheel on a control: 45 72 766", "open a window: 4",
      "(not done) the algorithm bank:", "the main window to the front:", "rename a program: 1 25 1 | Discard",
      "(not done) the instrument's answers come late:", "(not done) go from organ to organ:",
      "rename a program: 2 0 38 0", "(not done) edit the arpeggiator, pads or sequencer:",
      "wheel on a control: 0 74 77", "write to a destination: 1 3 13 96 24 0 36 81 9",
      "(not done) the FX chain selector:", "duplicate a zone:", "go from layer to layer:", "remove a zone:",
      "(not done) edit in the open arpeggiator window:", "the library list: 2 0", "the algorithm bank: 4 28",
      "open a window: 4", "(not done) edit in the open arpeggiator window:", "drag on a control: 98 41 523",
      "(not done) go from organ to organ:", "the key map selector: 0 2 0 49", "close a window: 1",
      "a key map row: 1", "(not done) the object loader:", "switch channel or zone: 1", "pick on a mixer strip: 1 2",
      "(not done) go from organ to organ:", "duplicate a zone:", "(not done) pick from the main list:",
      "drag on a control: 135 82 682", "switch mode: | Stay in Multi Mode",
      "(not done) write from the replace question:", "(not done) the instrument's answers come late:",
      "open a window: 3", "(not done) go from organ to organ:", "open a window: 1",
      "(not done) edit in the open arpeggiator window:", "open a window: 1",
      "(not done) open a part of the program: 1", "switch channel or zone: 3",
      "(not done) a program change on the instrument:", "(not done) a Program Common button:",
      "switch channel or zone: 2", "(not done) write from the replace question:",
      "switch mode: | Stay in Multi Mode", "(not done) go from organ to organ:", "close a window: 1",
      "(not done) go from organ to organ:", "wheel on a control: 76 86 101", "the program or multi loader:",
      "(not done) the pads page:", "(not done) the key map selector:", "close a window by a key: 1 51",
      "switch channel or zone: 2", "(not done) drag Pan 1:", "the instrument comes back:"},
     true, "instrumentAway", "instrumentProgramChange"},
    // Seed 451366, on the instrument, with the instrument away: the same after zones were
    // duplicated and removed, 178 actions.
    {"AZoneProgramPickedWhileAwayAfterZonesMovedReachesTheZone", true,
     {
      "pick from the main list: 1", "switch mode:", "(not done) the instrument comes back:", "a key: 3 97",
      "(not done) the algorithm bank:", "(not done) open a part of the program: 0", "the quit question:",
      "(not done) the key map selector:", "(not done) rename a program: 3",
      "drag between the librarian's lists: 3 0 18", "(not done) drag on a control:",
      "(not done) a Program Common button:", "(not done) pick from the main list:", "close a window by a key: 0 48",
      "(not done) close a window by a key:", "(not done) edit the arpeggiator, pads or sequencer:",
      "go from layer to layer:", "(not done) edit in the open arpeggiator window:", "go from layer to layer: 0",
      "wheel on a control: 123 73 275", "(not done) rename a program two channels play:", "a receive: 1",
      "(not done) edit the arpeggiator, pads or sequencer:", "(not done) edit the arpeggiator, pads or sequencer:",
      "(not done) the FX chain selector:", "pick from the librarian: 5", "(not done) pick from the main list:",
      "close a window by a key: 0 99", "(not done) edit the arpeggiator, pads or sequencer:",
      "(not done) edit in the open arpeggiator window:", "the program or multi loader:",
      "(not done) the instrument comes back:", "(not done) the algorithm bank:", "EDIT:",
      "close a window by its close box: 0", "go from organ to organ:", "EDIT:", "(not done) the pads page:",
      "go from organ to organ: 0", "(not done) a program change on the instrument:",
      "drag between the librarian's lists: 3 0 17", "switch channel or zone: 0", "(not done) remove a zone:",
      "(not done) open a part of the program: 4", "the library list: 1 0", "open a window: 3",
      "(not done) edit in the open arpeggiator window:", "switch channel or zone: 3", "(not done) drag Pan 1:",
      "a receive: 0", "drag between the librarian's lists: 0", "duplicate a zone:", "(not done) the algorithm bank:",
      "(not done) pick from the main list:", "pick on the zone display: 5", "the program or multi loader:",
      "switch channel or zone: 0", "(not done) edit the arpeggiator, pads or sequencer:",
      "switch channel or zone: 1", "(not done) the FX chain selector:", "switch channel or zone: 1",
      "the library list: 1 0", "go from organ to organ:", "(not done) go from layer to layer:",
      "(not done) the algorithm bank:", "the library list: 0 11",
      "the instrument's answers come late: 5 84 19 431 2 135 0 706", "(not done) go from layer to layer:",
      "the main window to the front:", "(not done) the key map selector:",
      "(not done) edit in the open arpeggiator window:", "the instrument goes away: 0 1 5 131 66 532",
      "open the arpeggiator window:", "(not done) a Program Common button:", "close a window by a key: 1 83",
      "(not done) open the arpeggiator window:", "close a window by its close box: 0", "(not done) drag Pan 1:",
      "(not done) drag Pan 1:", "(not done) the instrument comes back:", "the instrument refuses: 0",
      "(not done) the algorithm bank:", "(not done) open a part of the program: 2", "duplicate a zone:",
      "(not done) rename a program two channels play:", "(not done) open the arpeggiator window:",
      "(not done) pick from the main list:", "duplicate a zone:", "(not done) the algorithm window:",
      "switch mode: | Stay in Multi Mode", "(not done) the instrument comes back:", "the library list: 2 0",
      "wheel on a control: 0 40 541", "the instrument goes away: 1 1 6", "(not done) the algorithm window:",
      "(not done) the algorithm bank:", "close a window: 1", "(not done) edit in the open arpeggiator window:",
      "a key: 1 304", "open a window: 3", "open a window: 2", "drag between the librarian's lists: 1 17",
      "go from organ to organ: 3", "(not done) open a part of the program: 2", "close a window by its close box: 0",
      "the quit question:", "a receive: 1", "the quit question:",
      "the instrument's answers come late: 3 0 2 140 93 645", "write to a destination: 1 3 83 59 73 2 28 62 3",
      "(not done) pick from the main list:", "step the zone's program: 0 | Discard", "switch channel or zone: 1",
      "(not done) the algorithm bank:", "(not done) edit the arpeggiator, pads or sequencer:", "the quit question:",
      "write to a destination: 0 1 53 79 79 0 68 2", "(not done) the algorithm window:", "switch mode:",
      "rename a program two channels play: 7 26 19", "EDIT:", "open a part of the program: 1", "close a window: 4",
      "wheel on a control: 1 91 818", "switch mode:", "drag between the librarian's lists: 3 0 0",
      "open the arpeggiator window:", "(not done) duplicate a zone:", "rename a program: 1 49 1",
      "(not done) pick on the zone display:", "(not done) step the zone's program:",
      "(not done) edit in the open arpeggiator window:", "(not done) a program change on the instrument:",
      "the program or multi loader:", "switch channel or zone: 1", "(not done) the algorithm bank:",
      "duplicate a zone:", "(not done) open a part of the program: 1", "switch channel or zone: 1",
      "go from organ to organ:", "the library list: 0 13", "the quit question:", "(not done) rename a program: 3",
      "open the arpeggiator window:", "(not done) edit in the open arpeggiator window:",
      "(not done) pick from the main list:", "go from organ to organ: 4", "(not done) the instrument comes back:",
      "open a window: 2", "the main window to the front:", "wheel on a control: 54 80 558", "duplicate a zone:",
      "(not done) a program change on the instrument:", "(not done) the instrument comes back:",
      "(not done) the key map selector:", "(not done) open the arpeggiator window:",
      "drag between the librarian's lists: 0", "duplicate a zone:", "a key: 4 250",
      "(not done) the key map selector:", "open a window: 4", "open a window: 4",
      "the instrument's answers come late: 3 4 1", "close a window by its close box: 5",
      "close a window by a key: 2 47", "(not done) the algorithm window:", "close a window: 1",
      "drag between the librarian's lists: 2 1 74 3", "(not done) the algorithm bank:",
      "(not done) rename a program two channels play:", "close a window: 3", "pick on the zone display: 2",
      "(not done) the algorithm bank:", "drag between the librarian's lists: 1 20",
      "(not done) edit the arpeggiator, pads or sequencer:", "switch mode: | Discard",
      "(not done) the algorithm bank:", "(not done) a Program Common button:",
      "(not done) write from the replace question:", "go from organ to organ: 5", "(not done) a block's function:",
      "switch mode:", "go from organ to organ: 3", "(not done) open a part of the program: 3",
      "write to a destination: 1 3 34 29 0 49 62 6", "(not done) go from layer to layer:", "switch mode:",
      "(not done) a program change on the instrument:", "(not done) edit the arpeggiator, pads or sequencer:",
      "(not done) open a window: 3", "(not done) edit the arpeggiator, pads or sequencer:",
      "pick from the librarian: 0", "(not done) the instrument comes back:", "(not done) the key map selector:",
      "the quit question:", "(not done) the algorithm bank:", "(not done) duplicate a zone:",
      "(not done) edit in the open arpeggiator window:", "(not done) the pads page:",
      "(not done) wheel on a control:", "(not done) the instrument comes back:",
      "(not done) the instrument comes back:", "a receive: 2", "(not done) the algorithm bank:",
      "open the arpeggiator window:", "the FX chain selector: 38 65 1", "(not done) the instrument comes back:",
      "open a part of the program: 1", "pick from the main list: 0", "(not done) the key map selector:",
      "(not done) pick on the zone display:", "(not done) the algorithm bank:",
      "pick from the main list: 4 | Discard", "(not done) remove a zone:", "(not done) a key map row:",
      "close a window by a key: 1 73", "close a window: 1", "open a window: 1", "(not done) a key map row:",
      "open a window: 2", "switch channel or zone: 2", "(not done) the algorithm bank:",
      "(not done) drag on a control:", "the instrument goes away: 1 1 9", "switch channel or zone: 3",
      "the main window to the front:", "open a window: 3", "switch channel or zone: 4", "duplicate a zone:",
      "(not done) the algorithm bank:", "go from layer to layer: 1", "a key: 0 533",
      "switch mode: | Stay in Multi Mode", "open a window: 3", "(not done) go from organ to organ:",
      "close a window: 0", "switch mode: | Discard", "the library list: 2 0",
      "(not done) edit in the open arpeggiator window:", "pick from the main list: 0",
      "(not done) the key map selector:", "close a window by a key: 0 86", "rename a program: 2 1 38 2",
      "(not done) drag Pan 1:", "(not done) the instrument's answers come late:", "pick from the main list: 3",
      "close a window: 0", "go from organ to organ: 0", "switch channel or zone: 12", "rename a program: 2 1 57 1",
      "drag between the librarian's lists: 3 1 8", "switch mode:", "(not done) rename a program two channels play:",
      "(not done) wheel on a control:", "(not done) the pads page:",
      "(not done) edit in the open arpeggiator window:", "(not done) write from the replace question:",
      "(not done) step the zone's program:", "(not done) the algorithm window:",
      "(not done) open a part of the program: 4", "go from organ to organ: 3", "close a window: 2",
      "from the menu bar: 9 249", "(not done) the instrument goes away:", "open a window: 4",
      "(not done) the key map selector:", "the main window to the front:", "go from organ to organ: 2",
      "(not done) the algorithm window:", "the library list: 0 17", "pick on the zone display: 3",
      "close a window: 0", "a key: 1 559", "(not done) edit the arpeggiator, pads or sequencer:",
      "the program or multi loader:", "(not done) the instrument's answers come late:",
      "switch mode: | Stay in Multi Mode", "drag between the librarian's lists: 3 1 5",
      "(not done) the instrument's answers come late:", "go from organ to organ: 2", "step the zone's program: 16",
      "open the arpeggiator window:", "(not done) the instrument goes away:", "close a window: 3",
      "(not done) a Program Common button:", "the library list: 2 0",
      "(not done) edit the arpeggiator, pads or sequencer:", "switch channel or zone: 2",
      "(not done) edit the arpeggiator, pads or sequencer:", "remove a zone:", "remove a zone:",
      "(not done) pick from the main list:", "a key: 0 915", "write to a destination: 2 2 76 83 77 1 64 5",
      "(not done) pick from the main list:", "(not done) edit in the open arpeggiator window:",
      "(not done) edit in the open arpeggiator window:", "the library list: 0 3",
      "(not done) a Program Common button:", "(not done) the algorithm bank:", "close a window: 0",
      "go from organ to organ: 2", "(not done) open a part of the program: 1", "open the arpeggiator window:",
      "(not done) edit the arpeggiator, pads or sequencer:", "(not done) the instrument's answers come late:",
      "(not done) a block's function:", "(not done) a key map row:",
      "(not done) edit in the open arpeggiator window:", "pick on the zone display: 5", "remove a zone:",
      "pick on the zone display: 0", "(not done) the algorithm window:",
      "(not done) the instrument's answers come late:", "(not done) edit the arpeggiator, pads or sequencer:",
      "from the menu bar: 9 674", "(not done) the key map selector:", "the program or multi loader:",
      "close a window by a key: 0 25", "(not done) the key map selector:", "(not done) the key map selector:",
      "the main window to the front:", "(not done) the FX chain selector:", "open a window: 4", "close a window: 1",
      "the instrument comes back:"},
     true, "instrumentAway", "instrumentProgramChange"},
    {"ADiscardAfterTheInstrumentPutAChannelOnANamesakeTakesItsLayers", true,
     {"a receive: 0", "copy and paste in the channel mixer: 1 0 19 2 0 0 5", "(not done) the algorithm bank:",
      "from the menu bar: 0 241", "edit the arpeggiator, pads or sequencer: 1 70 16 20",
      "the multi written over zone edits: 2", "(not done) rename a program two channels play:",
      "(not done) rename a program two channels play:", "(not done) a late answer over an edit of the same part: 64",
      "(not done) pick on the zone display:", "the main window to the front:", "rename a program: 2 0 50 1",
      "open a window: 1", "rename a program: 2 0 90 0", "edit the global settings: 55 1 2 1 2 1 1 1",
      "a late answer over an edit of the same part: 10 7 2 35", "the library list: 2 0",
      "(not done) edit in the open arpeggiator window:", "wheel on a control: 3 75 149",
      "(not done) the algorithm window:", "write to a destination: 2 1 54 55 94 2 75 4", "the library list: 2 0",
      "(not done) a block's function:", "open the arpeggiator window:", "(not done) open the arpeggiator window:",
      "a late answer over an edit of the same part: 11", "(not done) duplicate a zone:",
      "(not done) the algorithm bank:", "(not done) the FX chain selector:", "open a window: 2",
      "(not done) the key map selector:", "(not done) the instrument comes back:",
      "(not done) the algorithm window:", "(not done) write from the replace question:", "go from layer to layer: 4",
      "the algorithm bank: 6 94", "drag on a control: 80 62 723", "switch channel or zone: 12",
      "(not done) from the menu bar: 16 253", "drag Pan 1:", "(not done) the FX chain selector:",
      "a late answer over an edit of the same part: 8", "close a window by its close box: 0",
      "a late answer over an edit of the same part:", "the library list: 0 2", "close a window by its close box: 1",
      "rename a program: 1 76 1", "(not done) drag between the librarian's lists: 1",
      "(not done) a Program Common button:", "(not done) the key map selector:", "the library list: 1 0",
      "(not done) a block's function:", "(not done) remove a zone:", "open a window: 0",
      "(not done) a zone's edit given up across modes: 82", "the program or multi loader:",
      "the instrument's answers come late: 3 3 0 2 16 319", "edit the global settings: 46 0 2 0 2",
      "switch channel or zone: 14", "(not done) the instrument comes back:", "from the menu bar: 0 903",
      "(not done) write from the replace question:", "the instrument's answers come late: 9 4",
      "(not done) pick from the main list:", "(not done) the pads page:", "close a window by its close box: 0",
      "the quit question:", "(not done) the object loader:",
      "(not done) a program change on the instrument on a channel not shown:",
      "(not done) rename a program two channels play:", "(not done) open a part of the program: 3",
      "the quit question:", "(not done) a program change on the instrument on a channel not shown:",
      "(not done) the FX chain selector:", "(not done) the FX chain selector:", "(not done) the key map selector:",
      "a late answer over an edit of the same part: 17", "(not done) edit the arpeggiator, pads or sequencer:",
      "close a window: 1", "open the arpeggiator window:", "(not done) step the zone's program:", "open a window: 4",
      "a late answer over an edit of the same part:", "(not done) the algorithm bank:",
      "open a part of the program: 4", "(not done) duplicate a zone:", "the library list: 1 0",
      "(not done) open the arpeggiator window:", "(not done) drag Pan 1:", "close a window: 3",
      "drag between the librarian's lists: 3 0 11", "pick from the main list: 5",
      "(not done) edit in the open arpeggiator window:", "the main window to the front:",
      "(not done) edit the arpeggiator, pads or sequencer:", "(not done) pick from the librarian: 6",
      "(not done) drag Pan 1:", "close a window: 2", "(not done) edit in the open arpeggiator window:",
      "close a window by a key: 0 90", "(not done) the instrument comes back:",
      "a late answer over an edit of the same part:", "wheel on a control: 6 75 456",
      "(not done) step the zone's program:", "wheel on a control: 43 33 974",
      "(not done) edit the arpeggiator, pads or sequencer:", "(not done) the FX chain selector:",
      "(not done) edit in the open arpeggiator window:", "write from the replace question: 3 3 68 21 9 53 1 | Write",
      "open a part of the program: 4", "a program change on the instrument: 1 84 12 6",
      "drag between the librarian's lists: 0", "go from organ to organ: 1",
      "write to a destination: 1 0 89 37 6 98 8", "(not done) edit the arpeggiator, pads or sequencer:",
      "drag on a control: 107 73 738", "close a window by a key: 1 0",
      "write from the replace question: 5 3 93 14 1 9 6 6 | Write", "switch channel or zone: 11",
      "drag on a control: 73 65 418", "switch channel or zone: 12 | Discard"},
     true},
};

INSTANTIATE_TEST_SUITE_P(Paths, FoundFaults, ::testing::ValuesIn(kFound),
                         [](const ::testing::TestParamInfo<Found>& p) { return std::string(p.param.name); });

// A notice a press shows is closed on the event loop's next turn, before the action's next press,
// on an idle machine as on a busy one. Off line, the pads page opened on a program that brought no
// pads says so, and the wheel in it says that the edit needs the instrument: two notices, each
// closed by itself. (Closed whenever a timer next looked, the first was still open at the wheel
// on an idle machine, which then said both in one window, and closed before it on a busy one, so
// a run and its replay went different ways.) Busy: every click's release and every wheel turn takes
// 30 ms longer, as on a loaded machine.
class ANoticeAPressShows : public testsupport::MusicianStageWithParam<bool> {};

class BusyMachine : public QObject {
public:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::MouseButtonRelease || e->type() == QEvent::Wheel) {
            QElapsedTimer t;
            t.start();
            while (t.elapsed() < 30) {
            }
        }
        return false;
    }
};

TEST_P(ANoticeAPressShows, IsClosedBeforeTheActionsNextPress)
{
    start(false, true);
    ASSERT_FALSE(HasFatalFailure());
    BusyMachine busy;
    if (GetParam())
        QApplication::instance()->installEventFilter(&busy);
    RandomMusician musician(editor, false, 0, testsupport::MusicianSwitches::allOn());
    const std::string failure =
        musician.replay({"pick from the main list: 6", "edit the arpeggiator, pads or sequencer: 1 0 99 23"});
    QApplication::instance()->removeEventFilter(&busy);
    ASSERT_TRUE(failure.empty()) << failure;
    const auto& steps = musician.steps();
    const auto last = std::find_if(steps.rbegin(), steps.rend(), [](const std::string& s) { return s.rfind("2. ", 0) == 0; });
    ASSERT_NE(last, steps.rend());
    EXPECT_NE(last->find("the pads page"), std::string::npos) << *last;
    const auto closed = std::count_if(steps.rbegin(), last, [](const std::string& s) {
        return s.find("closed the window \"Vorlan Editor\"") != std::string::npos;
    });
    std::string all;
    for (const std::string& s : steps)
        all += s + "\n";
    EXPECT_EQ(closed, 2) << all;
}

INSTANTIATE_TEST_SUITE_P(IdleAndBusy, ANoticeAPressShows, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& p) { return p.param ? "Busy" : "Idle"; });

} // namespace
