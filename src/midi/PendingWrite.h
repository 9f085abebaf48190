#pragma once
// A save-as of a channel's edit program (or of the edit multi) waits for the instrument before
// anything of the editor changes: only its acknowledgement makes the new ID the channel's program
// (the current multi) and reads the stored object back, and it clears the unsaved-edits mark of
// the edit buffer (the edit multi) written. An error reply, or no answer within
// kTimeoutMs (the write's wait on the run watchdog, RunWatchdog.h), leaves the channel's program
// and its edit exactly as they were, and the notice window says so in words: "No instrument
// answered" when it said nothing at all meanwhile, "The instrument did not confirm the write"
// when it said other things. One write waits at a time; a new one replaces an older wait.
// The instrument stores the program as the save-as found its channel: an edit of the buffer made
// while the write waits (its messages reach the channel after the save-as) is not stored. The
// acknowledgement then leaves the buffer marked edited, the store takes the program as it was
// written, and after the change to the written ID (in multi mode once the zone has taken it,
// which asks no question of the buffer) the buffer goes whole to the channel again
// (InstrumentPresence::sendChannels), so the instrument plays the edit the windows show. An edit
// of the edit multi made while its write waits (Win_Manage_Module::SetupEditCount) is kept the
// same way: still marked changed, the store takes the multi as written, and the edit multi goes
// whole after the change to the written multi (InstrumentPresence::modeChanged).
//
// The save-as of FX chains and presets waits here too (waitFor). After a multi save-as the
// edit multi stays as edited (the store's earlier copy of the ID is not brought over it); the
// acknowledgement clears UnsavedEdits or SetupHasChanged, and the edit buffer or edit multi takes
// the written name. Windows follow through programWritten / multiWritten. The change to the
// written multi makes the instrument's zones play their stored programs, so each edit buffer that
// keeps an unsaved edit, and each zone's buffer that holds another program than the one stored
// under the ID the multi gives the zone, is sent to its channel again
// (InstrumentPresence::modeChanged).
#include <cstdint>
#include <functional>
#include <string>

namespace PendingWrite {

using Int = int64_t;

inline constexpr int kTimeoutMs = 3000;

// Sends the save-as of channel's edit program under id with name, and waits. The instrument
// stores what its channel holds: where it changed the channel's program since the buffer was last
// sent whole (InstrumentPresence::playsAnother), the buffer is sent whole first and the save-as
// goes once the instrument has confirmed it, so what is stored is the edit.
void saveProgramAs(Int channel, Int id, const std::string& name);
// Sends the save-as of the edit multi under id with name, and waits.
void saveMultiAs(Int id, const std::string& name);
// What a save-as of channel's edit program (or of the edit multi) that was not carried out
// leaves as it was, said in one sentence: the program (the multi), and its edit where it holds one.
std::string keptUnwrittenProgram(Int channel);
std::string keptUnwrittenMulti();

// Any other save-as (an FX chain, an arpeggiator or CC-sequencer preset): waits for the
// acknowledgement of dump type dumpType and id, which the caller's message then asks for. The
// acknowledgement runs confirmed; a refusal or no answer runs failed with the words the notice
// window shows (what names the object: "FX chain 4100"). The store is the followers' business:
// nothing of it changes here.
struct Followers {
    std::function<void()> confirmed;
    std::function<void(const std::string& why)> failed;
};
void waitFor(Int dumpType, Int id, const std::string& what, Followers followers);
// A save the instrument does not answer (an algorithm's): the read back of what it stored, which
// askAgain asks for, is the save's confirmation (its arrival is the acknowledgement). When nothing
// of the instrument is heard until the wait runs out (an unplug or a silence cut the read back),
// whether it stored the object is not known: one notice says so instead of "not written", and
// askAgain runs again whenever the instrument answers after an off-line spell, until the object
// comes (said once, with what it holds) or the instrument refuses it (said not written).
void waitForReadBack(Int dumpType, Int id, const std::string& what, std::function<void()> askAgain);
// The editor went off line at a silence while a write waited, leaving the write's report to say so
// (a silence already told, as an unplug's lost ports are, is not said again there).
void offLineLeftUntold();

bool waiting();
// Runs `then` once the waiting write is decided (confirmed, refused or given up), after what
// follows it; at once when no write waits.
void whenDecided(std::function<void()> then);
// The receive dispatcher hands on every acknowledgement and every error reply (type byte, ID,
// and for an error its code and text); true when it was the answer to the waiting write.
bool takeAcknowledgement(Int type, Int id);
bool takeRefusal(Int type, Int id, Int code, const std::string& replyText);
// No answer came in time and the instrument said nothing meanwhile (tests call it; the run
// watchdog tells the write how the instrument left it).
void timedOut();
// Forgets a waiting write and the read backs still to come (tests; a restart).
void clear();

// A confirmed program or multi write stores the written object under its ID at once and asks
// for the instrument's copy. Until that copy is in (object transfer type code, ID), it is
// asked for again whenever the instrument answers after an off-line spell. The object transfer
// tells of the copy's arrival, or of the instrument holding nothing under the ID.
void objectReadBack(Int typeCode, Int id);
void askUnreadAgain();
// Any other written object the instrument confirmed (a preset: what names it) is read back
// through the object transfer, and asked for again in the same way until it is in. When its
// read back stops unanswered (an unplug, a silence: readBackStopped, from the transfer's
// watchdog), one notice says the instrument holds it and the editor's copy is still to come;
// asked while the editor is already off line (a read back paced after the acknowledgement, as
// the FX chain's), that notice is said at once and the read back waits for the return.
void readBack(Int typeCode, Int id, const std::string& what);
void readBackStopped(Int typeCode, Int id);

// The windows that follow a confirmed write (the main window lists the user programs or
// multis and selects the new one). Unset, nothing more happens.
extern std::function<void(Int channel, Int id)> programWritten;
extern std::function<void(Int id)> multiWritten;

} // namespace PendingWrite
