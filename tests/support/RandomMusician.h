#pragma once
// A random musician: a seeded sequence of actions on the whole editor through real mouse and key
// events (channel and zone switches, program picks from every list that offers them, mode
// switches, the editor windows opened and closed, wheel and drag on shown controls, zones
// duplicated and removed, questions answered Write, Discard or Cancel), and after every action
// the checks that every open window shows the program of the channel it belongs to and that no
// edit went unasked. The same seed on the same start plays the same actions.
//
// The actions and the checks are rows of a table each (RandomMusician.cpp); a new one is a row
// and a small function. A new action row changes what every seed plays (the draws change), so a
// run that found a fault is kept as its recorded steps (each action row by name, the draws it
// made and the answers given to the questions it met, the draws given up before each action
// marked "(not done)"), which replay the same path whatever rows are added later.
#include "platform/ByteBuffer.h"

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <array>
#include <vector>

class QWidget;

namespace testsupport {

class EditorOnSimulator;

// Actions that met a fault, each a switch: on where the fault is mended (a fresh seed plays it),
// off while its fault waits on a mend (the row that reads it leaves the action out). All on plays
// every action; a seed found with some left out replays as it was found (`only`).
struct MusicianSwitches {
    // A click in the librarian's bank list in multi mode (it gives the zone the program).
    bool librarianPickInMultiMode = true;
    // A switch of channel or zone (also by a zone duplicated or removed) while Program Common,
    // the layer window or the organ window is open: they show the new channel's program.
    bool channelSwitchWithProgramWindowsOpen = true;
    // An FM program chosen for the channel the open layer window shows: it turns to the FM pages.
    bool fmPickWithLayerWindowOpen = true;
    // Back to program mode while a channel holds an edit: the channel's program and its buffer
    // stay together.
    bool leaveMultiModeWithEdits = true;
    // Back to program mode with the librarian open: its bank list highlights the channel's
    // program again.
    bool leaveMultiModeWithLibrarianOpen = true;
    // In multi mode, another program for the zone the open layer window shows (from the zone
    // display or a mixer strip, the question answered Discard): the layer window shows the new
    // program's values.
    bool zonePickWithLayerWindowOpen = true;
    // In multi mode the zone display's Up or Down key onto an ID that holds no program, then back
    // to program mode: the channel mixer shows program mode's program again.
    bool zoneStepOntoAnEmptyID = true;
    // On the instrument, the replace question answered Write (the write dialog then cancelled)
    // for a channel whose buffer kept an edit through a mode change: the write's request brings
    // the instrument's copy of the channel, which holds the edit too. Answered Cancel instead
    // while left out.
    bool writeOnTheInstrument = true;
    // On the instrument, back to program mode while a channel holds an edit: the instrument's
    // channel plays program mode's program until the editor sends it the buffer, and a later
    // request of the channel's program (the channel mixer's) brings the edit back.
    bool leaveMultiModeWithEditsOnTheInstrument = true;
    // After every action on the instrument, each channel's (each zone's) program on the instrument
    // against its edit buffer, byte for byte, and an edited buffer byte for byte against itself
    // (else by name and layer count). It once met a layer's Alt Method, the envelope loops, a
    // send with its pre/post switch, the FX output switches and the drawbars that the simulated
    // instrument did not take into its copy (it takes them as it keeps them now), and a timbre
    // shift whose pitch moved in the buffer but was never sent (mended).
    bool instrumentCopy = true;
    // Back to program mode (the multi discarded) after a zone was given another program in multi
    // mode (from the librarian, a mixer strip, the zone display), and on into multi mode again.
    // On the instrument it met: a zone stepped onto an ID the store holds no program under, whose
    // buffer kept the program it held while the instrument played the ID's (mended: on line the
    // buffer is asked for what the instrument plays); a duplicated zone without a stored program,
    // whose buffer kept program mode's program while the instrument's place played the copy's
    // (mended alike); the Global Settings window closed with the multi kept, which told the
    // instrument program mode first and so dropped the multi's edits there (mended).
    bool leaveMultiModeAfterAZonePick = true;
    // On the instrument, the arpeggiator window on a channel that played an organ program and
    // then took a standard one (channels 6 and 12 of a varied stage, the only ones whose
    // arpeggiator is off with Latch 1): the window's check once read the hidden Latch control,
    // which shows nothing while the arpeggiator is off. Left out, the check skips such a channel.
    bool arpeggiatorAfterAnOrganProgram = true;
    // Mode > GLOBAL SETTINGS from the menu bar. While the window is open the editor is in program
    // mode and the instrument in its global mode until the main window chooses a mode (the main
    // window coming to the front once told the instrument program mode); the pages show the
    // global settings the editor holds; closed, the instrument is in the editor's mode.
    bool globalSettings = true;
    // Edit > Copy from the menu bar, the untitled window it opens left to end its run (closed when
    // it stays open too long), so a later Edit > Paste pastes what this case copied. On the instrument
    // the fetch may be told the instrument holds no object under the ID, and the store lets go of
    // its copy: the multi display and the info page's title then follow the edit multi and the
    // channel's edit buffer (they once said "Zones: 0" over an edit multi of one zone, and
    // "(0001 )" over channel 1's Init Program).
    bool copy = true;
    // On the instrument, the write dialog's Write of a channel's program under an ID another channel
    // (or zone) plays too: the written channel plays the written program under its ID; the other
    // channel goes on playing the program its buffer holds (the instrument keeps each channel's
    // own copy, and a write on one channel changes no sound on another), and its button and info
    // page name that program. It once met the other channel's button and info page title naming
    // the written program over the buffer it kept ("4096 Musician 11" over "Take 73", "(4096
    // Written 45)" over "Take 66"), and in multi mode the multi window's zone display naming the
    // program the zone's ID held before the write (mended).
    bool writeOverAProgramAnotherChannelPlays = true;
    // In multi mode, a key map picked in the key map selector (opened from the layer window, or
    // a row of the open one): it goes into the current zone's buffer. It once met, off line after
    // Duplicate Zone 2 and Duplicate Zone 3 with zone 3 current, the key map going into channel 1's
    // edit buffer (zone 1, marked edited) while zone 3's buffer kept key map 0 (seed 6630, 73
    // actions); no longer met, the selector picks for the current zone's layer.
    bool keyMapPickInMultiMode = true;
    // The multi window's Edit > Remove Zone: the zones after the removed one move up, and their
    // edit buffers (the programs they play, with their edits) move up with them, here and on the
    // instrument. It once met the buffers left where they were: zone 3 (the old zone 4) went on
    // with the removed zone's buffer, so its channel played and the windows showed another program
    // than the multi gave it, and a pick of that program for the zone left the multi's entry as it
    // was (mended).
    bool removeZone = true;
    // Remove Zone while Program Common's pads page or the arpeggiator window is open: the page
    // went on showing the pads settings of the buffer that stood in the current zone's place
    // ("Pads Channel" 2 over the moved-up buffer's 3; off line, seed 337650, 234 actions), the
    // window that buffer's "Latch" (seed 655697, 119 actions; mended: both read the buffer again).
    bool removeZoneWithPadsPageOpen = true;
    // On the instrument, a multi carried through the write dialog. It met the zones' edits dropped
    // by the change to the written multi, and written multis that differed from the edit multi
    // (the factory multi's bytes past its last zone, a zone's bank and program, and a duplicated
    // zone whose answer, asked before the copy was given its program, put the old "MIDI Program"
    // back into the edit multi), all mended. It met a zone whose edit was written from the replace
    // question (the zone display's Up key, answered Write) under another ID: its buffer held the
    // written "Musician 65" while the edit multi still gave the zone Warm Pad, which the instrument
    // played after the change to the written multi (seed 749632, 98 actions; mended: a program
    // written in multi mode becomes the zone's program in the edit multi, here and on the
    // instrument).
    bool writeMultiOnTheInstrument = true;
    // The main window's INFO on a channel whose buffer holds another program than the store's
    // under its ID: the info page is the buffer's and its title names the buffer's program. It
    // once named the stored program the channel played before it took a library program
    // ("(0010 Warm Pad)" over the buffer's "Chapel Organ", seed 181919's kind, off line; mended:
    // the title names the program the channel plays as its buffer holds it).
    bool infoPageAfterALibraryProgram = true;
    // A library program put on a channel (in multi mode a zone) by its row's SEND: the channel
    // then plays no stored ID. It once kept the ID of the stored program it played, so a later
    // pick of that ID (from a list or for the zone) was taken for the program already playing and
    // brought nothing, and the info page named the stored program (mended).
    bool libraryProgramSent = true;
    // A library row dragged onto the bank list (into the user bank): a channel (zone) that played
    // the ID written over goes on playing its buffer under no stored ID, and so does a program-mode
    // channel kept aside while in multi mode, once program mode is back. It once kept the ID, so the
    // main display and the channel bar named the dropped program while the buffer kept the program
    // it played, and a later pick of the ID for the zone brought nothing; after a drop in multi mode
    // a program-mode channel came back on the ID, mixer strip 5 saying "4096 Init Organ" over the
    // instrument's "User Lead" (mended).
    bool libraryDropOntoTheBank = true;
    // On the instrument, a program renamed in a rename box, and a program or multi carried
    // through the write dialogs: what the instrument plays on each channel keeps its buffer's
    // program and name, also back in program mode after a rename or write made in multi mode. It
    // once met program mode's channel playing the old name on the instrument while its buffer took
    // the new one from the store ("User Lead" over "Take 52"), and a rename over the main display
    // whose pick of the user program met the replace question, answered Write, and so wrote a
    // program in an action left unrecorded (mended).
    bool renameOnTheInstrument = true;
    bool writeThroughTheDialogOnTheInstrument = true;
    // On the instrument, an edit of the arpeggiator, the pads or the CC step sequencer: the value
    // reaches the channel's buffer and the instrument's copy. It once met the instrument's
    // arpeggiator holding another value than the buffer (Mode: 1 over -1; Velocity: 1 over 0),
    // not met again since replies no longer land in a zone's program after MULTI, and a key map
    // row clicked again after a channel switch doing nothing (seeds 572509 and 112195; mended).
    bool soundEditsOnTheInstrument = true;
    // On the instrument, MULTI while a channel holds an organ program it took during the run
    // (picked from a list or a mixer strip): the zones' programs come into their buffers whole.
    // The zone's standard program once kept a byte of the organ program in its layer 1 (Glass
    // Bell on zone 2, byte 17: 32 over 0): the current zone was shown from program mode's
    // buffer before its program came in, and the replies to what that asked landed in it
    // (mended).
    bool multiModeAfterAnOrganPickOnTheInstrument = true;
    // The instrument's side (MusicianInstrumentSide.h), each off while what it met waits on a
    // mend. Away: silent (its ports listed) or unplugged, at once or at an action's first message,
    // and back some actions later. It met, after the return, the instrument playing "Take 62" on
    // channel 13 whose buffer holds "Chapel Organ" (seed 436924, 148 actions), and (with the other
    // rows of the instrument's side on) the replace question's Write off line leaving the channel
    // marked edited, and the Global Settings window opened over Program Common. Since then it met,
    // at the return: the arpeggiator window still saying nothing of it came (seeds 1104-1106,
    // 436924), the instrument left out of its global mode with the Global Settings window open
    // (seed 436924, 48 actions), a program mode edit given up in multi mode while away playing on
    // (seed 1104), the programs given and renamed while away not reaching the instrument's
    // channels and store ("Init FM" over "Take 48", seed 436924, 62 actions; seeds 1104 and 5102
    // alike), an algorithm window's stage input (seed 5103), a zone duplicated while away playing
    // on the instrument what its place played before (seeds 1106, 6103), and a receive cut by the
    // silence saying so in two notices (seeds 6101, 6102), all mended, and a write from the
    // replace question refused while away taken for a write by the musician (seed 3102, its check
    // mended). It met a rename made while away in program mode, then MULTI, naming no channel of
    // program mode at the return (seed 970185), and a pick made while away in program mode (the
    // Global Settings window open or not), the instrument left in multi mode, reaching the zone of
    // that number (seeds 206987, 439530), both mended. Then, after a return and a mode switch:
    // the channel mixer's receive cut short running again before the instrument was told the
    // mode, a zone's program taken for program mode's channel (seeds 590588, 890748), and a rename
    // given back to program mode's channels missing one whose ID a zone's write took meanwhile
    // (seed 206987 at 87 actions), both mended; seed 980406 passes since. A zone put while away on
    // a program the store holds no copy of, left on its old program at the return (seed 463118),
    // and a zone's edit given up at the channel mixer's paste of its own program, kept in its
    // buffer (seed 826017), both mended. Still met: the global settings mode (150043), the channel
    // bar and the main display (358154, 609524, 108729). A write the instrument went away at, said
    // not written with its edit kept, was taken by the write check for one that left the edit
    // marked (seed 7000023; the check mended), and a buffer never read whole, read at the return
    // with its edits sent again first, for an edit lost (seed 7000076; the check mended). Off in
    // the other fresh rows, on in FreshSeeds/AwayAndBack.
    bool instrumentAway = false;
    // Its dumps held on the wire over one of the musician's actions and an edit, then released.
    // With the program changes on, it once met in multi mode zone 1's buffer holding "Init FM"
    // under the edit multi's 10 "Warm Pad" (seed 669531, 93 actions); not met since its two
    // rows stopped counting as one edit of one channel.
    bool instrumentAnswersLate = true;
    // Every request of the current channel's parts refused for one action.
    bool instrumentRefuses = true;
    // A program change on its panel or the control keyboard, in program mode. It met a keyboard
    // program change on channel 1 (not current) over its unsaved edit, and the channel mixer's
    // receive then put the instrument's program into the edited buffer (seed 646098, 119
    // actions); mended: the edit is kept until the question asked when the channel is chosen. It
    // met a rename of a program two channels play sent to a channel the instrument had put on
    // another program (seed 507837, 82 actions), mended. It met a write over the ID that a
    // channel not shown was put on by the instrument: the written program taken for that channel,
    // which still plays the old one (seed 565102, 44 actions), mended: the channel's own is read
    // from the instrument. On in the fresh runs since: of 15 fresh runs on the instrument 14
    // passed, then 13 of 15 (two of the musician's checks took a receive's read, or an edit after a
    // write, for a fault, mended; seed 441818 meets the Global Settings window with Program Common
    // opened after it, with this row off too), then 15 of 15.
    bool instrumentProgramChange = true;
    // The channel mixer's Copy and Paste: a channel to a channel (a zone's strip to another in
    // multi mode), now and then a library program sent to the channel and edited on its strip
    // first, or all channels to all; the quit question asked after.
    bool mixerCopyPaste = true;
    // Tune, Transpose or the tempo turned in the Global Settings window, on the instrument now
    // and then while it does not answer.
    bool globalSettingsEdits = true;
    // When not empty, only the action rows of these names are drawn (a run that plays one road
    // among a few others: the musician's runs on the X platform).
    std::vector<std::string> rowsOnly;
    // Every switch on, or every one off.
    static MusicianSwitches allOn();
    static MusicianSwitches allOff();
    // Every action left out but the one named (a member's name above); all left out for an
    // empty or unknown name: how a seed found before the mends plays as it was found.
    static MusicianSwitches only(const std::string& name);
    // The switches as they stand, with the one named on too.
    static MusicianSwitches plus(const std::string& name);
    // The switches as they stand, with `on` on and `off` off: how a path found before a switch
    // was turned on (or with one left out of the fresh runs played) replays.
    static MusicianSwitches asFound(const std::string& on, const std::string& off);
};

class RandomMusician {
public:
    RandomMusician(EditorOnSimulator& editor, bool onInstrument, uint32_t seed, MusicianSwitches switches = {});
    ~RandomMusician();
    RandomMusician(const RandomMusician&) = delete;
    RandomMusician& operator=(const RandomMusician&) = delete;

    // Plays up to `actions` actions, checking after each; stops at the first failed check.
    // Empty when every check held, else the report: the seed, the actions so far, the check and
    // the recorded steps.
    std::string play(int actions);
    // Plays recorded steps (as `recorded()` gives them) one after the other, checking after each;
    // a step that cannot be done now, or that asks for other draws or answers than it recorded,
    // is a failure too (the replay left the recorded path).
    std::string replay(const std::vector<std::string>& steps);

    // One played action as a line: "row name: draws | answers", e.g.
    // "pick from the main list: 2 | Discard".
    const std::vector<std::string>& recorded() const { return recorded_; }

    // The actions played so far, one line each.
    const std::vector<std::string>& steps() const { return steps_; }

    // The seed a fresh run plays, drawn when it starts: VORLAN_MUSICIAN_SEED when set, else a
    // fresh one. The action count: VORLAN_MUSICIAN_ACTIONS when set, else `otherwise`.
    static uint32_t freshSeed();
    static int actionCount(int otherwise);

    // ---- What the rows use (public for the tables in the .cpp) ------------------------------
    struct Row;
    struct Check;
    // An edit buffer's parts by name (name, common, organ, each layer), as bytes.
    using Parts = std::vector<std::pair<std::string, std::string>>;
    // A draw of 0..n-1 for the action being played: from the seed (and recorded), or in a replay
    // the recorded one.
    int pick(int n);
    bool chance(int percent) { return pick(100) < percent; }
    // Whether the run plays on the instrument and the editor is on line now (the instrument's
    // side may take it away for a while: the actions and checks then play as off line).
    bool onInstrument() const;
    // Whether the run plays on the instrument at all (away or not).
    bool runsOnInstrument() const { return onInstrument_; }
    EditorOnSimulator& editor() { return editor_; }
    const MusicianSwitches& switches() const { return switches_; }
    // Plays the action row of that name now, as part of the action being played (its draws and
    // answers are this action's): its description, empty when it could not be done.
    std::string actAs(const std::string& rowName);
    // Notes a fact the checks use after the action (a channel whose edit may go, an edit made).
    void editMayGo(int64_t channel) { mayDrop_.push_back(channel); }
    void editsChannel(int64_t channel) { editing_.push_back(channel); }
    // The action's input edits this channel's (zone's) program and nothing else: every other
    // channel's buffer stays as the last check saw it, so an edit that lands on another channel
    // is caught on its first check, off line too.
    void editsOnly(int64_t channel)
    {
        editsChannel(channel);
        editsOnly_ = channel;
    }
    // The action plays more than one of the rows (the instrument's side around them): what one
    // of them edits is not all the action changes.
    void editsMoreThanOneChannel() { editsOnly_ = -1; }
    // The action's input changed a layer of the channel's buffer at once (before any answer of
    // the instrument could bring the layer back): that edit's message is looked for among those sent.
    void layerEditedAtOnce(int64_t channel) { layerEdited_ = channel; }
    // Zone `zone` of `count` was removed: what the checks keep of each zone's buffer moves up
    // with it, and the removed zone's edit (now in place count - 1, which no zone plays) may go
    // (the last zone's too, which moves nowhere).
    void zonesMovedUp(int64_t zone, int64_t count);
    // A modal window the action opened: looked at by check (its failure is the action's) and
    // closed as its close button does.
    void lookAtModal(QWidget* window, std::string (*check)());
    // A problem the action saw in a window it has closed again: the action's failure.
    void failLater(const std::string& problem)
    {
        if (pending_.empty() && !problem.empty())
            pending_ = problem;
    }
    // A program the action wrote through the write dialog is looked at now, before a later step
    // of the same action (a drop from the library onto its ID) writes over what it stored.
    void checkWriteNow();
    // The text of the last quit question, and whether one was asked during this action.
    std::string quitQuestion;
    // What the editor held as it was asked: edits of the multi and of the open chain editor's
    // chain; global settings turned while the instrument did not answer, not heard since; the
    // global settings (and the master FX) that may wait for the instrument: turned while it did not
    // answer and heard at the last check at most, or their sections changed since it was last heard.
    // And the edits the other mode keeps aside as the checks follow them: program mode's channels'
    // in multi mode, the zones' in program mode.
    struct QuitHeld {
        bool multi = false, chain = false, globalTurned = false, globalChanged = false, masterFXChanged = false;
        bool programModesAside = false, zonesAside = false;
    };
    QuitHeld quitHeld_;
    // The editor said it could not receive the instrument's program after a layer command (its
    // receive window closed by the musician): it knows its copy is not the instrument's, and
    // the byte-for-byte comparison with the instrument stops for the run.
    bool instrumentCopyUnconfirmed = false;

private:
    std::string answer(const std::string& text, const std::vector<std::string>& buttons);
    // The answer to a question among `options` (drawn, or in a replay the recorded one).
    std::string chooseAnswer(const std::vector<std::string>& options);
    std::string playOne(int n, const Row& row);
    std::string afterAction();
    void closeWriteDialogWhenShown();
    std::string writtenProblem();
    std::string checkAll();
    std::string quitQuestionProblem() const;
    // At a change between program and multi mode (seen at a check, or after a mode switch played
    // within an action): the edits followed are the new mode's, the other mode's kept aside.
    void followMode();
    // Whether the checks follow an edit the other mode keeps aside: in multi mode one of program
    // mode's channels, in program mode a zone's (false in another mode, or where the mode changed
    // since the checks last followed it).
    bool editAside(int mode) const;
    Parts fingerprint(int64_t channel) const;
    std::string report(const std::string& failure) const;

    EditorOnSimulator& editor_;
    bool onInstrument_;
    uint32_t seed_;
    MusicianSwitches switches_;
    std::mt19937 rng_;
    std::vector<std::string> steps_;
    // The steps as recorded, and the one being played: its draws and answers so far; in a replay
    // the draws and answers it has still to give, and where the replay left its path.
    std::vector<std::string> recorded_;
    std::vector<int> draws_;
    std::vector<std::string> answers_;
    bool replaying_ = false;
    std::vector<int> toDraw_;
    std::vector<std::string> toAnswer_;
    std::string offPath_;
    // The channel whose program a write dialog wrote during this action, -1 none.
    int64_t written_ = -1;
    // That channel's edit count as Write was pressed: an edit after the write (the action's own,
    // before held answers come) marks the buffer edited again.
    uint64_t writtenEdits_ = 0;
    // How many messages were shown as Write was pressed.
    std::size_t writtenSaid_ = 0;
    // Whether, as Write was pressed, the channel played another program than its buffer and the
    // buffer had never been read whole (the editor refuses that write), and what the instrument
    // then held under the dialog's ID (empty: none).
    bool writtenOverAnother_ = false;
    int64_t writtenId_ = 0;
    platform::ByteBuffer writtenStoredBefore_;
    // Whether that write was already looked at during the action (checkWriteNow).
    bool writeChecked_ = false;
    // This musician's turn among the musicians of the run: a timer it set finds it gone when the
    // turn moved on.
    int turn_ = 0;
    std::vector<int64_t> mayDrop_, editing_;
    int64_t layerEdited_ = -1;
    int64_t editsOnly_ = -1;
public:
    // Channels that have held an organ program, and zones given a program in this visit of
    // multi mode (for the switches above).
    std::vector<bool> heldOrgan = std::vector<bool>(16, false), pickedZone = std::vector<bool>(16, false);
    // Channels whose buffer held an organ program when the run started.
    std::vector<bool> startedOrgan = std::vector<bool>(16, false);
    // The Global Settings window: opened by this action (from closed), and a mode chosen in the
    // main window while it stayed open (the instrument then left its global mode).
    bool globalOpening = false, globalModeLeft = false;
    // The program windows it left open as it opened, looked at right then (the action may open
    // one after it: EDIT works in the program mode it switched to).
    std::string globalLeftOpen;
private:
    std::string pending_;
    // Each channel's edit as the last check saw it: held or not, and its bytes.
    struct Held {
        bool edited = false;
        Parts bytes;
        // What the instrument played on the channel then (on the instrument).
        std::string instrument;
        // Whether the buffer's content was known then (read from the instrument, or made).
        bool known = true;
    };
    std::string instrumentPlays(int64_t channel) const;
    std::vector<Held> held_;
    // The other mode's (program mode's channels, multi mode's zones): each mode takes its own
    // edits back at its return, the zones' only on the same program.
    std::vector<Held> heldAside_ = std::vector<Held>(16);
    int heldMode_ = 0;
    // Each zone's program at the last look in multi mode, and whether its buffer's edit then was
    // program mode's edit carried into the zone (a zone on the channel's program), which a
    // Discard there gives up for program mode too.
    std::array<int64_t, 16> zoneProgram_{};
    std::array<bool, 16> carried_{};
};

} // namespace testsupport
