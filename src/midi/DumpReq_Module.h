#pragma once
// Dump requests: the messages that ask the instrument for one part of an object. Each request is
// the SysEx header, object type, ID / 128, ID % 128, slot, part, sub, mode 0 and F7. An ID of 0
// addresses the instrument's edit objects (slot 0, or the MIDI channel where the request names
// one); any other ID addresses the stored object of that ID, with slot 32.
//
// The ASK_ROM_ operations fetch a whole stored object through the object transfer instead, in
// the receive-progress window; they return when that window has closed.
#include <cstdint>
#include <string>

class QLabel;
class QProgressBar;
namespace platform {
class Timer;
}

namespace DumpReq_Module {

using Int = int64_t;

inline constexpr Int kStoredSlot = 32;

// The two 7-bit halves of an object ID as dump messages carry it: ID / 128 and ID % 128.
Int GET_BANK_N(Int id);
Int GET_PROG_N(Int id);

// The request message itself (nothing sent); empty when a field does not fit a data byte (0-127).
std::string requestMessage(Int id, Int type, Int slot, Int part, Int sub);
// Sends it; false when a field is out of range (refused here, with a warning, before anything is
// built), when the editor is off line (InstrumentPresence::offLine: nothing would answer, and
// nothing goes) or the transport refused it. Every ASK_ below goes through it.
bool Dump_Request(Int id, Int type, Int slot, Int part, Int sub);
// The last request Dump_Request sent (empty before the first), and what a request names as a
// notice says it ("multi 5", "channel 2's program").
const std::string& lastRequestSent();
std::string requestedName(Int id, Int type, Int slot);

bool ASK_PROGRAM_COMM(Int id, Int channel);
bool ASK_PROGRAM_LAYER(Int id, Int channel, Int layer);
bool ASK_PROGRAM_Zuv(Int id, Int channel);
bool ASK_SUMMARY_PROGRAM(Int id, Int channel);
bool ASK_PROGRAM_INFO(Int id, Int channel);
bool ASK_PROGRAM_VPT(Int id, Int channel);
bool ASK_PROGRAM_ARP(Int id, Int channel);
bool ASK_PROGRAM_EXTRA(Int id, Int channel);
bool ASK_PROGRAM_FM(Int id, Int channel, Int layer);
bool ASK_PROGRAM_CCS(Int id, Int channel);
bool ASK_PROGRAM_PAD(Int id, Int channel);

// The parts of the instrument's edit objects the windows ask for: a channel's edit buffer (common
// 0, layer 1 with the layer, organ 2, info page 4, parameter table 5, arpeggiator 6, FM 9 with the
// layer, CC sequencer 10, pads 11), the edit multi (base 0, FX section 1, zone 2 and the zone's
// sequencer 4 with the zone), the FX chain being edited (base 0, info block 4, box 16 + n with the
// chain), the master's sections and a layer's algorithm (ASK_ALG). Each request for an edit
// object (ID 0) is remembered with the count of the object's edits and whole sends of that
// moment (before it goes: the answer may come while it goes out), one mechanism for every
// object: a program's edits are its buffer's edit count; the multi's base, FX section and each zone (its
// data, arpeggiator and sequencer), the FX chains and the master count the edits sent to the
// instrument (setupEditSent, chainEditSent, masterEditSent). A reply answers the oldest request
// of its part still waiting. When the object was edited after that request went out, the reply
// may hold the part as it was before the edit (the instrument took the edit after answering): it
// must not replace the editor's copy, which holds the edit, and the part is asked for again, so
// the editor's copy comes to equal the instrument's with the edit in both. The parts a whole
// send carries (a program's 0, 1, 2, 4, 5, 6 with its dump; the multi's base, FX section and
// zones with its own): when the object was sent whole after the request (bufferSentWhole), or
// the send was decided and is not confirmed yet, the reply holds what the instrument held before
// the send, and the editor's copy, which the send carried, is kept (nothing is asked again).
// True for such a reply (the request again has been sent when the instrument is there). Every
// reply of the instrument to such a part answers its request; judge false (a run's own reply,
// taken whatever it holds) only marks it answered, and false comes back.
bool replyPredatesEdit(Int channel, Int part, Int sub, bool judge = true);
// The same for the edit multi's parts (part 0 base, 1 FX section, 2 zone `sub`, 4 zone `sub`'s
// sequencer) and for the FX chain being edited (part 0 base, 4 info block, 16 + n box n; chain
// the sub-index of the reply).
bool setupReplyPredatesEdit(Int part, Int sub, bool judge = true);
bool chainReplyPredatesEdit(Int part, Int chain, bool judge = true);
// An edit went to the instrument: of the edit multi's base (part 0), its FX section (1) or a
// zone (part 2, the zone in sub: its data, its arpeggiator, its sequencer); of an FX chain
// being edited; of a global setting.
void setupEditSent(Int part, Int sub = 0);
void chainEditSent();
void masterEditSent();
// How many edits a whole edit object has had so far, all its parts told: a channel's edit buffer
// (type 2, its buffer's edit count, with its whole sends and the program changes the editor made
// there), the edit multi (11, every edit of its base, FX section and zones sent) or the FX chain
// being edited (13, every edit of a chain sent). A run that holds an object's parts aside until
// its end compares it at the end with its count at the start.
uint64_t editsOfObject(Int type, Int channel);
// Whether a block request of the channel's edit buffer (part, sub) went out less than
// kBlockReplyMs ago and its reply has not come yet: a window that shows the block again asks no
// second time while the first answer is on its way.
bool blockAwaited(Int channel, Int part, Int sub);
// How many of the editor's block requests of the channel's edit buffer (part, sub) a reply has
// answered so far: one that grows since a request went out tells that it (or one asked with
// it) has its answer.
uint64_t blockAnswered(Int channel, Int part, Int sub);
// The instrument answered a request without the part (an error reply, or a data reply that
// carries no data, naming the request's type, ID, slot, part and sub-index): that answers the
// oldest request of its subject still waiting, so the next reply of the part answers the request
// it was sent for, not this one.
void answeredWithoutPart(Int type, Int id, Int slot, Int part, Int sub);
// The objects sent whole: a channel's edit buffer (its channel, 0-15) and the edit multi.
inline constexpr Int kEditMulti = 16;
// The object is sent whole: the replies to the requests asked before it answer from before the
// send, and so does what the instrument says of it until it has confirmed the whole send
// (wholeSendOver).
void bufferSentWhole(Int object);
// The instrument confirmed the object's whole send, or the send is over without (the spool
// stopped short).
void wholeSendOver(Int object);
// The editor changed the program the channel (0-15) plays: the instrument's edit buffer of the
// channel holds another program now, and the replies to the requests asked before answer with
// the program it held before; the editor's copy, which took the program chosen, is kept.
void programChanged(Int channel);
// The send is decided, to go after the current input handling: the replies to the requests
// asked before the decision, and to those asked from then until the send goes
// (bufferSentWhole), answer from before the send.
void bufferToBeSentWhole(Int object);
// The object's decided send does not go after all (it is not sent whole): the replies to the
// requests asked from now on answer from the instrument's copy as it is.
void wholeSendNotToGo(Int object);
// The turn of the decided sends came: each went, or is no longer to go.
void decidedSendsDone();
// The object is to be sent whole and the instrument has not confirmed the send yet: what the
// instrument says of it until then is from before the send (its answers come in the order it
// was asked), which carries the editor's copy.
bool wholeSendDue(Int object);
// The channel (0-15) took a program the editor holds no copy of (the instrument put it there):
// until the instrument's copy comes the buffer holds the program the channel played before, so
// the next common part it gives brings every layer and block too, though its name and layer count
// be the buffer's (programReadWhole takes the mark).
void programToBeReadWhole(Int channel);
bool programReadWhole(Int channel);
// Whether the channel's mark is still there: its common part has not come since (the instrument
// went away before it answered). The mark stays; programReadWhole takes it.
bool programToBeReadWholeStill(Int channel);
// Requests unanswered for this long are no longer waited for.
inline constexpr int kBlockReplyMs = 5000;
// Forgets every waiting request (tests).
void forgetBlockRequests();
// The instrument is back after a silence: what it was asked before and never answered it lost,
// and an answer that comes now answers what is asked now (not a request from before the silence,
// which would take it for an answer from before the edits and sends made since).
void requestsLost();
// A layer's algorithm: ID 0 asks for the algorithm of the channel's edit buffer's layer,
// remembered as the parts above (its edits: the algorithm editor's messages and dumps,
// algorithmEditSent, and the program's own, EditCount; a whole send of the program carries it).
bool ASK_ALG(Int id, Int channel, Int layer);
// The layer's algorithm asked for before such an edit or a whole send: true for such a reply
// (asked for again after an edit); judge false only marks it answered.
bool algorithmReplyPredatesEdit(Int channel, Int layer, bool judge = true);
// An edit of the layer's algorithm went to the instrument (a step of the algorithm editor, an
// algorithm dump).
void algorithmEditSent(Int channel, Int layer);
bool ASK_SETUP_BASE(Int id);
bool ASK_SETUP_FX(Int id);
bool ASK_SETUP_ZONE(Int id, Int zone);
// ID -1 sends nothing; another non-zero ID first shows stored setup ID on the main window's
// zone strip.
bool ASK_SUMMARY_SETUP(Int id);
bool ASK_SETUP_CCS(Int id, Int zone);
bool ASK_SETUP_ZONE_ADD(Int id, Int zone);
bool ASK_FX_CHAIN(Int id, Int channel, Int chain);
bool ASK_FX_CHAINBOX(Int id, Int channel, Int box, Int chain);
bool ASK_FX_VP(Int id, Int channel, Int chain);
// Only for an ID above 0 (slot 0, the caller's part and sub-index).
bool ASK_FX_PRESET(Int id, Int part, Int sub);
bool ASK_MASTER_MIDI();
bool ASK_MASTER_FX();
bool ASK_MASTER_EDIT();
bool ASK_MASTER_VOLP();
bool ASK_MASTER_MESS();
// A master's section asked for before a global setting went out (masterEditSent, from
// NRPN_Module::Send_NRPN), as the parts above: true for such a reply (asked for again).
bool masterReplyPredatesEdit(Int part);

// A whole stored object by object transfer, shown in the receive-progress window; IDs below 1
// do nothing.
void ASK_ROM_PROGRAM(Int id);
void ASK_ROM_SETUP(Int id);
void ASK_ROM_FXCHAIN(Int id);
void ASK_ROM_ALG(Int id);
// Reads FX chain ID back into the FX-chain write dialog's own status text, progress bar and
// close timer after the dialog has written it; IDs below 1 do nothing.
void ASK_ROM_FXCHAIN_WRITE(Int id, QLabel* stat, QProgressBar* bar, platform::Timer* closeTimer);

} // namespace DumpReq_Module
