#pragma once
// Whether an instrument answered the identity request: the request arms a watchdog, the
// identity reply stops it. When no reply came in time the editor says so plainly (the main
// window's title, the MIDI setup window's status line and the texts of requests that go
// unanswered) and stays usable; the next reply clears it.
//
// The connection's life. The port watch MIDI_OSX_Module::WatchPorts_Action (a ClockWin timer,
// once a second from the MIDI layer's start) takes the editor off line with one notice when the
// chosen ports leave the listing (portsGone; the MIDI system's stop does the same after its own
// box), opens them again by name and asks when they are listed again, and asks every few seconds
// while off line. Any message of the instrument brings it back on line. The identification after
// an off-line spell puts each channel on the program a program change sent since the instrument
// was last heard put it on (programChangeSent), tells it a change between program and multi mode
// made meanwhile and the multi chosen meanwhile (multiChangeSent; the instrument's edit multi is
// then that multi as stored, and the edit multi goes where it differs from it), then sends each
// edit buffer edited since the instrument was last heard whole to its channel
// (MtnProgClass::EditCount, the transmit spool), and in multi mode each zone's buffer
// the edit multi put on another stored program meanwhile (a zone duplicated or pasted: the multi's
// dump does not make the zone play it), the edit multi first when it changed since then (kept
// marked changed); a zone put on a program the store holds no copy of is given its zone messages
// again after the multi, and its program (a duplicated or pasted zone has no message of it), and
// then read whole (only the instrument holds that program); so the
// instrument holds what the editor shows; only a buffer whose
// content is known goes whole (MtnProgClass::Origin, model/ContentOrigin.h): one never read gets
// its edits' parameter messages again (programMessageSent) and is then read, so what the
// instrument's channel plays is never replaced by a program the editor invented. One never read
// that kept its edit through a change between program and multi mode is not read while the editor
// is in the other mode: the channel of its number plays another program there, which the read
// would put in place of the edit; it stays, marked as playing another program (setPlaysAnother),
// and one line says it was not sent whole, as at an on-line change of mode. A whole send that
// stops short leaves its buffers and the edit multi marked unsent (editsUnsent): no answer of the
// instrument replaces them, and they go again at the next return on line; modeChanged does the
// same after a change between program and multi mode (from Mtn_Program_Setup_Module::Change_Mode).
// Part messages (NRPN_Module::Send_NRPN_Part) follow such a buffer once the spool's last message
// is acknowledged (SpoolClass::WhenAllConfirmed). From the decision until the instrument has
// confirmed the send, a part of such a channel's program or of the edit multi the instrument
// sends (a window's request answered meanwhile, even one asked while the spool goes) is from
// before the send and leaves the buffer or the multi as it is (DumpReq_Module::wholeSendDue). The global settings' messages sent since the
// instrument was last heard go again at the identification itself, before its requests of the
// master's sections (settingMessageSent); the FX chain edits' messages go again after the buffers
// sent whole (chainMessageSent). "Heard" is an answer of the instrument (heard): the editor's own
// sends (a mode change's buffers sent whole) show nothing reached it, so what was sent before them
// stays kept for the return should the instrument have fallen silent meanwhile.
//
// What marks a buffer edited: every edit stored in an edit buffer, whichever part (common, layers,
// organ, FM data and FM layer fields, arpeggiator, pads, the program's sequencer), goes through
// MtnProgClass::NoteEdit, and a layer image put into a program (initialised, pasted, loaded from a
// file) through Sent_Module::Send_Edit_Layer. An opened output and a return on line forget the
// parameter-message address cache.
//
// Off line no dump request goes (DumpReq_Module::Dump_Request): nothing would answer it, and the
// windows show what the editor holds at once. What needs the instrument is refused once
// (refuseOffLine, refuseWriteOffLine; an edit
// the editor's copy cannot hold, such as a pads setting without a pads block or an info-page
// entry, is refused with one line and the control keeps its value). A write dialog whose Write the
// instrument carries out names it (WriteDialogFrame::instrumentWrite): off line that Write is
// refused at once and the dialog stays open with its choice; the info page's Write, which sends
// before it opens the program write dialog, is refused before anything is sent or opened; the
// loaders refuse their sends before any write dialog opens. A road whose end is a send or a
// receive is refused before its question or window: the bulk transmit and receive dialogs do not
// open, a bank file's offer to send what it loaded is not asked, the librarian's writes into the
// bank ask nothing first.
#include "midi/RunWatchdog.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QObject;

namespace InstrumentPresence {

inline constexpr int kAnswerMs = 2500;
inline constexpr const char* kNoAnswerText = "No instrument answered";

// The identity request went out; the watchdog starts.
void identityAsked();
// Off line, the port watch asks now and then whether the instrument is back (the identity
// request). Nothing waits on that request: an answer puts the editor back on line, and its
// watchdog running out leaves it off line as it was.
void askWhetherBack();
// Whether timer is the watchdog of that background request, still running, with no other
// identity request asked since (tests waiting for the editor's deferred work leave it out).
bool isBackgroundAskWatchdog(const QObject* timer);
// An instrument answered.
void identified();
// No instrument answered the last identity request in time.
bool noAnswer();
// The watchdog ran out (its action; tests call it).
void answerTimedOut();
// Back to the start (every start of the editor, tests).
void reset();
// Nothing of an earlier run is kept: no message to send again, no channel marked, no question coming.
bool keptNothing();
// The mode changed: the instrument's channels play the new mode's programs (back in program mode
// each channel's own, in multi mode the zones'), so an edit buffer that kept an edit through the
// change holds what the instrument's channel does not. Each such buffer is sent whole to its
// channel after the current input handling, as the edits made off line are once the instrument
// is back (one send serves both). So is each channel of `alsoSend`: back in program mode, a
// buffer that took its stored program again while the instrument's channel still holds program
// mode's edit of it (the edit was discarded in multi mode). With multiToo the edit multi goes
// first, whole (a multi write stored it as it was before a later edit). Off line nothing is sent.
void modeChanged(const std::vector<std::size_t>& alsoSend = {}, bool multiToo = false);
// Sends the listed channels' edit buffers whole to their channels at once, through the transmit
// spool, with the part messages kept for them (a channel whose buffer holds no program is left
// out); the buffers stay marked edited. The caller has checked that the instrument answers.
// thenConfirmed runs once the instrument has confirmed the send (at once when nothing is to be
// sent; never when the spool stops short, which says what was not sent and, named by whatWaits,
// what thenConfirmed would have done). ifStoppedShort runs instead when the send stops short,
// also behind another spool that stops, once the stop is said (SpoolClass::WhenStoppedShort).
void sendChannels(const std::vector<std::size_t>& channels, std::function<void()> thenConfirmed = {},
                  std::string whatWaits = {}, std::function<void()> ifStoppedShort = {});
// Whether the instrument's channel (0-15) may play another program than the channel's edit
// buffer holds: set when the instrument changed the channel's program while the buffer kept an
// edit (ReceiveHooks::playedOverEdits), cleared when the buffer is sent whole or takes the played
// program (Master_Module::takePlayedProgram). While it is set, a write of the buffer sends it
// whole first (PendingWrite::saveProgramAs), so the instrument stores the edit and not what it
// plays; a buffer never read whole cannot go first, and its write is refused in one line. While it
// is set over an unsaved edit, no part of the channel's program the instrument gives replaces the
// edit (the receive dispatcher leaves it): the question over the edit decides. Set, it drops the
// program changes kept for the channel (programChangeSent): what the instrument did later
// is not undone at its return.
void setPlaysAnother(std::size_t channel, bool another);
// A channel's edit buffer queued whole on the transmit spool: once the instrument has confirmed
// every message, the channel plays that buffer, whatever its panel or keyboard put it on before.
// Until then the buffer is still to go whole: a send refused or cut short leaves it to go again at
// the instrument's return (bufferToGoWhole).
void bufferSentWhole(std::size_t channel);
// The channel's buffer is to go whole again: its last whole send stopped short (or is still on
// its way), so the instrument may not hold what the buffer shows.
bool bufferToGoWhole(std::size_t channel);
// Off line: the channel's buffer is to go whole at the instrument's return, edited since it was
// last heard or not (an edit kept at a question answered while it was away goes back to the
// channel): marked as a whole send that stopped short is, so no answer replaces it meanwhile.
void sendWholeAtReturn(std::size_t channel);
// The channel's buffer (or the edit multi) holds edits whose whole send stopped short: the
// instrument does not hold them. No answer of the instrument replaces them (the receive
// dispatcher leaves the editor's copy), and they go again once it is back after an off-line
// spell. Cleared by a confirmed whole send, or once the edits are given up.
bool editsUnsent(std::size_t channel);
bool multiEditsUnsent();
bool playsAnother(std::size_t channel);
// The question over the channel's unsaved edits, raised because the instrument put the channel on
// another program (ReceiveHooks::playedOverEdits), is on its way or up. Until it is answered an
// edit of the buffer belongs to the program the windows show, not to the one the instrument plays:
// no edit of the program goes to the channel (Discard gives the edit up, Write and Cancel send the
// buffer whole). Cleared by the answer (ProgramReplace); what was held for it and not taken
// (takeHeldForQuestion) is given up then.
// Also coming while the instrument's panel or keyboard put the channel, while another was shown,
// on another program over an unsaved edit (program mode): asked once the channel is chosen.
void setQuestionComing(std::size_t channel, bool coming);
bool questionComing(std::size_t channel);
// The edit was kept at a question over it (Write or Cancel) and goes back to the channel: the
// program the panel or keyboard put the channel on waits for no question any more (the channel
// still plays another program until the send is confirmed).
void changeAnswered(std::size_t channel);
// An edit of the channel's program made while its question is coming that the buffer's whole send
// does not carry (its FX chains, a layer's algorithm, the parts kept apart: FM data, arpeggiator,
// pads, sequencer; a part sent whole): `send` sends it as it would have gone. Write and Cancel take
// them (takeHeldForQuestion) to send after the buffer, in the order they were made; Discard gives
// them up.
void holdForQuestion(std::size_t channel, std::function<void()> send);
std::vector<std::function<void()>> takeHeldForQuestion(std::size_t channel);
// Holds `send` for the channel (a number outside 0-15 holds nothing) if its question is coming;
// true if it was held.
bool heldForQuestion(int64_t channel, std::function<void()> send);
// The instrument put the channel, not the one shown, on stored program id in program mode (a
// program change made on its panel, also while a box was up): it plays another program than the
// buffer holds, and once the channel is shown it is taken as a program change on the shown
// channel is (CommandModule::Select_ProgramChannel): asked over unsaved edits, else brought in.
void playedWhileNotShown(std::size_t channel, int64_t id);
// That program while the channel still plays it (the editor has not put the channel on another).
std::optional<int64_t> playedWhileNotShown(std::size_t channel);
// Whether the store still holds, under id, the program the instrument's channel took when it put
// the channel on id while another was shown (true when it did not: the channel has no such
// program). A write over id since then stored another program there, while the channel plays on
// the one it took: only the instrument can give that one.
bool playedAsStored(std::size_t channel, int64_t id);
// Program mode left (for multi mode, the global settings): the instrument keeps its program-mode
// channels as they are meanwhile, each on the program it plays, and its channels then play the
// zones. The channels' marks above are kept with them and cleared for the zones;
// programModeBack gives them back once program mode returns (what a zone was sent or written
// meanwhile reached a zone, not the channel). So are the channels whose buffer took a copy off
// line that goes whole at the instrument's return (storedCopyTaken), and those to be read then
// (playedProgramUnread): a return in another mode leaves them waiting. programModeBack gives those
// to be sent now, on line, to the caller; readPlayedUnread (modeBack: once the buffers are program
// mode's again) asks for those to be read (on line, in program mode; nothing otherwise).
void programModeLeft();
std::vector<std::size_t> programModeBack();
void readPlayedUnread(bool modeBack);

// ---- Working off line ----
// Once the instrument has not answered (the identity request, or any wait for an answer that ran
// out), the editor is off line: what needs an answer is refused at once instead of waited for.
// Any message of the instrument puts it back on line.
bool offLine();
// A wait for the instrument's answer ran out: from now on the editor works off line, and says
// so once (a notice). A run whose window reports where it stopped says it in that report
// (offLineNowText) and passes tell false: one silence, one line.
void waitTimedOut(const std::string& what, bool tell = true);
// What going off line after a silence means, as its notice says it: "the editor now works off
// line and does at once what needs no answer. It is back on line as soon as ...".
std::string offLineNowText();
// A window's wait for what it asked ran out, and the run watchdog told how the instrument left
// it: silent, as waitTimedOut; having said other things meanwhile, it is there, so one notice
// says that what was asked did not come and that receiving stopped, and the editor stays on line.
void waitLeft(const std::string& what, RunWatchdog::Left left);
// What that notice says when the instrument said other things ("what": "FX chain").
std::string notSentText(const std::string& what);
// A request that needs the instrument's answer went out (every dump request: a window's as it
// opens, a write dialog's, a receive's). When the instrument says nothing at all within
// kAnswerMs of the first such request since it was last heard (or, for one sent while an earlier
// one waited, within kAnswerMs of the message that answered the one before it), the editor goes
// off line as after
// a receive's wait (waitTimedOut: one notice naming what was asked, the title and the setup
// window's status off line, the port watch asking whether it is back); what is edited from the
// last message heard on is sent once it answers again. what: "channel 1's program". The time
// counts from the request's sending, and runs out only once the editor has taken what reached
// it by then: an answer a yielding long loop holds restarts the wait, and one posted to an event
// loop a loaded machine turns late is taken before the wait is judged.
void requestSent(const std::string& what);
// A message of the instrument came in.
void heard();
// How many messages of the instrument came in so far: a wait that takes the count when it starts
// knows afterwards whether the instrument said anything meanwhile.
unsigned long heardCount();
// Before a request that needs the instrument's answer: off line it is refused with one line in
// the notice window ("No instrument answered: <what> needs the instrument.") and true comes
// back; on line false, and the request goes ahead.
bool refuseOffLine(const std::string& what);
// Off line, channels passed over because the editor's store holds no program under the ID they
// were to be put on: one notice names each channel and ID, and that each keeps its program.
void sayPassedOver(const std::vector<std::pair<int64_t, int64_t>>& channelsAndIds);
// The line refuseOffLine shows.
std::string offLineText(const std::string& what);
// Before a send of channel's program, or of its common part, whole from the editor's buffer: a
// buffer the instrument never gave whole would put what the editor invented on the channel in
// place of what it plays, so it is refused with one line ("Channel 1's program was never read
// whole from the instrument: <notDone>, so as not to replace what the channel plays.") and true
// comes back; a known buffer gives false and the send goes ahead.
bool refuseNotKnown(std::size_t channel, const std::string& notDone);
// Before a write the instrument carries out (what: "program 4096"), the one refusal every write
// path shares: off line it is refused at once with one line in the notice window ("No instrument
// answered: writing <what> needs the instrument. Nothing was written. <keeps>"), before anything
// is sent or any dialog opens, and that line comes back; on line an empty text.
std::string refuseWriteOffLine(const std::string& what, const std::string& keeps);
// The line a window shows off line over the values it holds in place of the instrument's:
// "No instrument answered: <shown>." (shown: "the pages show the global settings the editor holds").
std::string heldValuesText(const std::string& shown);

// ---- The instrument's ports ----
// How the user gets back on line, said wherever the editor says it went off line.
inline constexpr const char* kReconnectText =
    "It is back on line as soon as the instrument answers; \"MIDI PORT CONNECTIONS\" in MIDI Setup "
    "connects its ports again now.";
// The instrument's chosen ports went away (unplugged, or the MIDI system stopped): the editor
// works off line from now on (the main window's title and the MIDI setup status say so) and
// keeps everything it holds, edits included. tell: one notice names the ports and says how to
// connect again (false where the loss was told already).
void portsGone(const std::string& ports, bool tell);

// ---- Program parts the whole program's dump does not carry ----
// A parameter message of such a part (FM data, arpeggiator, pads, CC sequencer) went out. Until
// the instrument is next heard it may not have reached it (ports go unnoticed until the next
// look, and off line nothing does): the last message to each address is kept, and when its
// channel's edit buffer is sent again (after an off-line spell or a mode change) the kept
// messages follow, in the order they went, once the instrument has confirmed the whole program.
// A channel number names a zone in multi mode and a channel of program mode otherwise, so a kept
// message (this kind, and the program's and the FX chain's below) goes again only while the editor
// is in the one it was sent in: after a switch made while the instrument was away it would reach
// another program than it was sent to.
void partMessageSent(int64_t channel, int64_t msgClass, int64_t address1, int64_t address2, int64_t address3,
                     int64_t parameter, int64_t msb, int64_t lsb);

// A parameter message of a channel's program went out (its common part, a layer, the organ:
// classes 1-3). Kept the same way; once the instrument answers again after an off-line spell
// they go again in place of the whole send for a buffer whose content is not known
// (MtnProgClass::Origin, model/ContentOrigin.h), and that buffer is then read.
void programMessageSent(int64_t channel, int64_t msgClass, int64_t address1, int64_t address2, int64_t address3,
                        int64_t parameter, int64_t msb, int64_t lsb);
// A parameter message of the edit multi went out (its base, zones and FX section: classes 4-6 on
// the first channel). Kept the same way; after an off-line spell they go again in place of the
// edit multi's whole send while its content is not known (MultiClass::Origin), and the multi is
// then read. An answer shows only that what went before the request it answers reached the
// instrument: one on its way as it fell silent comes after messages it never took, so these stay
// kept until a request asked after them is answered. A zone whose program message is kept so at
// the return, in multi mode, its buffer holding the stored program the edit multi names, goes
// whole: the multi, unchanged by a choice of its own program for the zone, does not carry it.
void multiMessageSent(int64_t msgClass, int64_t address1, int64_t address2, int64_t address3, int64_t parameter,
                      int64_t msb, int64_t lsb);

// A program change went to the channel (0-15): it plays stored program id from now on. Until the
// instrument is next heard it may not have reached it: the last one to each channel in each mode
// is kept, and once it answers again after an off-line spell it goes again in the mode it was made
// in (those of an earlier mode each after that mode is told, where the instrument was left in
// another; those of the mode now after it is told), ahead of the buffers sent whole, so the
// channel plays the program the editor put it on.
void programChangeSent(int64_t channel, int64_t id);

// A change-multi command went: the instrument's edit multi takes stored multi id. Kept the same
// way (the last one, with the mode told then); once the instrument answers again after an
// off-line spell it goes again in that mode as a program change does, before the zones' program
// changes and the edit multi's send.
void multiChangeSent(int64_t id);

// ---- FX chain edits ----
// A parameter message of the FX chain being edited went out (the chain editor's boxes, base and
// modulation rows: classes 7 and 8 on its channel). No dump of the program carries it: the last
// message to each address since the instrument was last heard is kept, and once it answers again
// after an off-line spell the kept messages go again, in the order they went, after the edit
// buffers sent whole then (once the instrument has confirmed them), so its edit chain holds what
// the chain editor shows.
void chainMessageSent(int64_t channel, int64_t msgClass, int64_t address1, int64_t address2, int64_t address3,
                      int64_t parameter, int64_t msb, int64_t lsb);

// ---- Global settings ----
// A global setting's message went out (the master's classes on the first channel, and the global
// tempo's messages, NRPN_Module::Send_NRPN_MstTempo). No dump of the
// editor carries the global settings: the last message to each address since the instrument was
// last heard is kept, and once it answers again after an off-line spell the kept messages go
// again at once, in the order they went, before anything is asked of it (the identification's
// own requests of the master's sections among them), so the instrument, the editor's master
// and the global settings window hold the edits made meanwhile.
void settingMessageSent(int64_t msgClass, int64_t address2, int64_t address3, int64_t parameter, int64_t msb,
                        int64_t lsb);
// Whether the editor alone holds global settings (or, with masterFX, master FX settings) edited
// while no instrument answers: the kept messages wait for it, and quitting now would lose them.
bool settingsWaitForInstrument(bool masterFX = false);

// ---- Programs played ----
// ---- Stored programs renamed ----
// A stored program was renamed (the main display's rename box, Write_Module::Change_ProgNameRom):
// its common part went to the instrument's store, and the channels that play it unedited took
// the name. Until the instrument is next heard it may not have reached it: the last name of each
// ID is kept, and once it answers again after an off-line spell the ID's common part goes again
// with the name the store holds, and the channels that then play it unedited take it
// (Write_Module::Rename_ChannelsPlaying), after the edit buffers sent whole then (once the
// instrument has confirmed them; a send that stops short names the renames as not done, and they
// wait for its next return). Back in multi mode, program mode's channels take the name once
// program mode returns.
void storedProgramRenamed(int64_t id, const std::string& name);
// The channels that play stored program id unedited in multi mode took its new name (in the
// editor, and on the instrument once it heard it); program mode's channels, which the instrument
// keeps as they were through multi mode, did not. Back in program mode each channel that plays it
// is renamed as a rename made then renames it (Write_Module::Rename_ChannelsPlaying).
void storedProgramRenamedInMultiMode(int64_t id, const std::string& name);

// Zone z of n was removed in multi mode and the edit buffers after it moved up with their zones
// (the removed zone's buffer to place n - 1): what is kept of each buffer to be sent again moves
// with it, and the removed zone's kept part messages go. Until the instrument is heard again each
// place a buffer moved into is marked: should it not have heard the removal, its zone there still
// plays the program of the zone that was there before, so at a return in multi mode the moved
// buffers go whole (those of content not known excepted: they would be read there).
void zoneBuffersMovedUp(int64_t z, int64_t n);

// The channel's edit buffer took the store's copy of the program it plays in place of edits given
// up, which the instrument's copy of it still holds (a zone put on the program it plays already):
// the buffer goes whole, on line now, off line at the instrument's return.
void storedCopyTaken(std::size_t channel);
// The instrument put the channel on a program the editor could not read then (off line): its
// buffer, not known, is read at the instrument's return, unless it is known again by then.
void playedProgramUnread(std::size_t channel);
// The channel was put on a program the editor holds no copy of, and the read of it was not had:
// not asked (off line), or left unanswered as the instrument went. Its buffer goes on holding the
// program the channel was on before, which is not the one it plays: its content is not known
// (an edit of it goes as its own message, never the buffer whole over what the channel plays),
// it is read at the instrument's return (playedProgramUnread), and the channel is named as the
// buffer holds it, as every window names it, not by the stored name (or the ID alone) shown for
// the pick.
void playedProgramNotRead(std::size_t channel);

// The instrument was told a mode (the mode message's value: 1 program, 2 multi, 3 its global
// mode), heard or not: one told while it did not answer is told again at its return.
void modeTold(int64_t value);

// Told whenever noAnswer() changes (the main window sets it for its title).
extern std::function<void()> changed;
// Called back on line once what was edited meanwhile has gone to the instrument (its send
// confirmed, or at once when nothing went): a window that holds nothing of the instrument's asks
// for it again then, so its answer is not taken for one from before the send.
extern std::function<void()> backOnLine;

} // namespace InstrumentPresence
