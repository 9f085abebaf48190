// The object-transfer object: fetching objects (open, info, read, data, negative
// acknowledgements) and the state of the transfer under way.
#include "midi/IOClass.h"
#include "platform/Sentences.h"
#include "midi/MonitorTap.h"

#include "midi/InstrumentPresence.h"

#include <map>
#include <string>

#include "model/Declaration_Module.h"
#include "midi/ClockWin.h"
#include "midi/MidiWindows.h"
#include "midi/MIDI_Module.h"
#include "midi/MIDI_codec_Module.h"
#include "midi/ObjectModule.h"
#include "midi/PendingWrite.h"
#include "midi/Opcode_Module.h"
#include "midi/SpoolClass.h"
#include "model/MtnClass.h"
#include "model/ObjProgramClass.h"
#include "platform/Dialogs.h"

#include <QLabel>
#include <QProgressBar>
#include <QtGlobal>

#include <cstdio>

namespace TransferHooks {
namespace {
using Listeners = std::map<std::string, std::function<void(int64_t)>>;
Listeners& hooks()
{
    static Listeners fns;
    return fns;
}
Listeners& deleteHooks()
{
    static Listeners fns;
    return fns;
}
Listeners& storedHooks()
{
    static Listeners fns;
    return fns;
}
// Calls the owner's listener as the table holds it now; false when it has none (taken away by
// a listener told before it: its owner may be gone). The call works on a copy, as a listener may
// replace the table while it runs.
bool callNow(const Listeners& table, const std::string& owner, int64_t typeCode)
{
    const auto now = table.find(owner);
    if (now == table.end() || !now->second)
        return false;
    const std::function<void(int64_t)> fn = now->second;
    fn(typeCode);
    return true;
}
// Each owner the table held when the tell began, in order, as it holds it when its turn comes.
void tell(const Listeners& table, int64_t typeCode)
{
    const Listeners owners = table;
    for (const auto& entry : owners)
        callNow(table, entry.first, typeCode);
}
void put(Listeners& table, const std::string& owner, std::function<void(int64_t)> fn)
{
    if (fn)
        table[owner] = std::move(fn);
    else
        table.erase(owner);
}
} // namespace
void listChanged(int64_t typeCode) { tell(hooks(), typeCode); }
void setListChanged(std::function<void(int64_t)> fn) { setListChanged(std::string(), std::move(fn)); }
void setListChanged(const std::string& owner, std::function<void(int64_t)> fn) { put(hooks(), owner, std::move(fn)); }
void objectDeleted(int64_t typeCode)
{
    // One deletion, one tell for each owner: by its deletion listener when it has one (which
    // lists again what a list change would), otherwise as a list change; whether it has one is
    // asked when its turn comes, as a listener told before may have taken it away.
    const Listeners lists = hooks();
    for (const auto& entry : lists)
        if (!deleteHooks().count(entry.first))
            callNow(hooks(), entry.first, typeCode);
    tell(deleteHooks(), typeCode);
}
void storedChanged(int64_t typeCode) { tell(storedHooks(), typeCode); }
void setStoredChanged(const std::string& owner, std::function<void(int64_t)> fn)
{
    put(storedHooks(), owner, std::move(fn));
}
void setObjectDeleted(const std::string& owner, std::function<void(int64_t)> fn)
{
    put(deleteHooks(), owner, std::move(fn));
}
} // namespace TransferHooks

namespace {

using Int = IOClass::Int;
constexpr Int kLowestId = 1, kHighestId = 8191;

// A message offset of the reply (counted from the F0) in the receive buffer; -1 past its end.
int at(const platform::ByteBuffer& b, std::size_t offset)
{
    const std::size_t i = offset - 1;
    return i < b.size() ? b.byte(i) : -1;
}
Int pair(const platform::ByteBuffer& b, std::size_t offset) { return at(b, offset) + 128 * Int(at(b, offset + 1)); }
Int triple(const platform::ByteBuffer& b, std::size_t offset)
{
    return at(b, offset) + 128 * Int(at(b, offset + 1)) + 16384 * Int(at(b, offset + 2));
}
// The message length of a receive buffer.
std::size_t messageLength(const platform::ByteBuffer& b) { return b.size() + 1; }

std::string fourDigits(Int v)
{
    char text[24];
    std::snprintf(text, sizeof text, "%04lld", static_cast<long long>(v));
    return text;
}

void appendPair(std::string& m, Int v)
{
    m.push_back(char(v % 128));
    m.push_back(char((v / 128) % 128));
}
void appendTriple(std::string& m, Int v)
{
    m.push_back(char(v % 128));
    m.push_back(char((v / 128) % 128));
    m.push_back(char((v / 16384) % 128));
}

std::string frame(int command, Int type, Int id)
{
    std::string m = MIDI_Module::SYSEX_HEADER();
    m.push_back(char(0x5A));
    m.push_back(char(command));
    m.push_back(0);
    appendPair(m, type);
    appendPair(m, id);
    return m;
}

Int chunkIn() { return ObjectModule::Chunk_Size_IN > 0 ? ObjectModule::Chunk_Size_IN : 2048; }

std::string nackText(Int reason)
{
    switch (reason) {
    case IOClass::kNackBadChecksum: return "bad checksum";
    case IOClass::kNackBadTypeOrId: return "no such object";
    case IOClass::kNackNotFound: return "object not found";
    case IOClass::kNackNotPrepared: return "object not prepared";
    case IOClass::kNackSizeOrOffset: return "size or offset bad";
    case IOClass::kNackNoMemory: return "not enough memory";
    case IOClass::kNackBeingEdited: return "the object is being edited";
    case IOClass::kNackMismatch: return "type and ID do not match";
    default: return "refused (code " + std::to_string(reason) + ")";
    }
}

bool meansNoSuchObject(Int reason) { return reason == IOClass::kNackBadTypeOrId || reason == IOClass::kNackNotFound; }

// Receive-progress operation codes by object type code for re-reading an object.
Int rereadCode(Int type)
{
    switch (type) {
    case 138: return 506;
    case 155: return 508;
    case 156: return 501;
    case 112: return 509;
    case 103: return 503;
    case 164: return 505;
    case 163: return 504;
    case 168: return 5045;
    case 174: return 6551;
    default: return 0;
    }
}

} // namespace

IOClass::IOClass() : oName(kNameSlots) {}

void IOClass::Receive(platform::ByteBuffer& buffer)
{
    ++received_;
    const int code = at(buffer, 6);
    switch (code) {
    case kReplyData:
        RepeatReqestCancel();
        Receive_Load(buffer);
        break;
    case kReplyDone:
        RepeatReqestCancel();
        Resp_Dack(buffer);
        break;
    case kReplyNack: {
        RepeatReqestCancel();
        const int reason = messageLength(buffer) > 13 ? at(buffer, 12) : -1;
        Resp_Nack(code, reason >= 0 ? reason : kNackBadTypeOrId);
        break;
    }
    case kReplyInfo:
        RepeatReqestCancel();
        Resp_Info(buffer);
        break;
    default:
        break;
    }
}

std::string IOClass::Open_Object(Int type, Int id)
{
    RepeatReqCancel = false;
    if (!Receive_ON)
        return "";
    if (Range_Hi < id) {
        STOP_RECEIVE();
        RepeatReqestCancel();
        return "Done";
    }
    mOb_Type = Ob_Type;
    mOb_ID = cur_ID;
    std::string m = frame(0x20, type, id);
    m.push_back(char(0xF7));
    MIDI_Module::Send_sysex(m);
    return "";
}

std::string IOClass::Open_Object_Test(Int type, Int id)
{
    std::string m = frame(0x20, type, id);
    m.push_back(char(0xF7));
    MIDI_Module::Send_sysex(m);
    std::string text;
    for (unsigned char c : m) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "%02X  ", c);
        text += hex;
    }
    return text;
}

std::string IOClass::Get_Opened_Obj(Int offset, Int size)
{
    Ob_Offs = offset;
    std::string m = frame(0x00, Ob_Type, cur_ID);
    appendTriple(m, offset);
    appendTriple(m, size);
    m.push_back(char(0xF7));
    MIDI_Module::Send_sysex(m);
    return "";
}

void IOClass::startRun(Int type, Int first, Int last, Int offset, Int length, Int action)
{
    // Off line nothing would answer: said in one line, and the window waiting on the run closes.
    StoredInRun = -1;
    if (InstrumentPresence::refuseOffLine("receiving objects")) {
        Receive_ON = false;
        Expected_Size = 0;
        if (Controls_ON) {
            Controls_ON = false;
            if (TimerTM)
                TimerTM->setMode(platform::Timer::Mode::Single);
        }
        return;
    }
    Receive_ON = true;
    StoredInRun = 0;
    StoppedAt = 0;
    StopWhy.clear();
    StopTookOffLine = false;
    set_OBJ_id(first);
    Ob_Type = type;
    Ob_Offs = offset;
    RQ_Len = length;
    Range_Lo = cur_ID;
    // No stored object lies past the last ID: a run asked to go further ends there rather than
    // ask the instrument for objects it cannot hold and wait on each (and a refusal of such an ID
    // would empty a store slot that does not exist, past the end of the store's arrays).
    Range_Hi = std::min<Int>(last, kHighestId);
    // A run starts clean: chunks still under way for an earlier run, or what it had read, would
    // otherwise be taken into the new run's first object (data replies are dropped until the new
    // object's information reply sets its size).
    Expected_Size = 0;
    RecBlock.clear();
    Repeats = 0;
    Misfits = 0;
    // A run whose first ID lies past its last sets no negative maximum: the bar would take it as
    // its minimum too, and keep it, so a later run's progress would be drawn against it.
    if (Controls_ON && PBar)
        PBar->setMaximum(int(std::max<Int>(0, Range_Hi - Range_Lo)));
    Action_Type = action;
    // The object the watchdog last asked for again is kept across runs: when a run waits on it
    // once more, the user is asked before it is asked for again.
    if (first < kLowestId && first <= Range_Hi) {
        // ID 0 is no stored object: in a request it names the edit buffer, whose answer would be
        // taken into the store as an object of its own. The run starts at the first real ID.
        set_OBJ_id(kLowestId);
    }
    MES = Open_Object(Ob_Type, cur_ID);
    // The first open is guarded too, so a silent instrument cannot hold the run forever.
    if (Receive_ON)
        RepeatReqest();
}

void IOClass::REQUEST_ROM_BANK(Int type, Int first, Int last, Int offset, Int length)
{
    startRun(type, first, last, offset, length, kBankRun);
}

void IOClass::REQUEST_ROM_BANK_NAME(Int type, Int first, Int last, Int offset, Int length)
{
    startRun(type, first, last, offset, length, kNamesRun);
}

void IOClass::REQUEST_ROM_ONE(Int type, Int first, Int last, Int offset, Int length)
{
    startRun(type, first, last, offset, length, kOneObject);
}

void IOClass::STOP_RECEIVE()
{
    RepeatReqestCancel();
    Receive_ON = false;
    ClockWin::instance().TimerRR->answered();
    Expected_Size = 0;
    if (Controls_ON) {
        Controls_ON = false;
        if (TimerTM)
            TimerTM->setMode(platform::Timer::Mode::Single);
    }
}

void IOClass::CancelReceive()
{
    RepeatReqestCancel();
    Receive_ON = false;
    ClockWin::instance().TimerRR->answered();
    Expected_Size = 0;
    Controls_ON = false;
    PBar = nullptr;
    StatLab = nullptr;
    TimerTM = nullptr;
}

void IOClass::PREPARE_CONTROLS(QProgressBar* bar, QLabel* text, platform::Timer* timer)
{
    Controls_ON = true;
    WatcherTellsStop = false;
    PBar = bar;
    StatLab = text;
    TimerTM = timer;
}

void IOClass::RepeatReqest()
{
    RepeatReq = true;
    ClockWin::instance().TimerRR->wait();
}

void IOClass::RepeatReqestCancel()
{
    if (!RepeatReq)
        return;
    RepeatReq = false;
    ClockWin::instance().TimerRR->answered();
}

void IOClass::status(const std::string& text)
{
    if (Controls_ON && StatLab)
        StatLab->setText(QString::fromLatin1(text.data(), int(text.size())));
}

void IOClass::progress(Int value)
{
    if (Controls_ON && PBar)
        PBar->setValue(int(value));
}

void IOClass::Clean_Object(Int type, Int id)
{
    if (type == 157 || type == 158 || !MtnClass::HasType(type))
        return;
    Declaration_Module::MtnOBJ->ClearObject(type, id);
}

void IOClass::Resp_Nack(Int /*code*/, Int reason)
{
    if (deleteType_ != 0 && !Receive_ON) {
        // The answer to the pending delete.
        if (meansNoSuchObject(reason)) {
            confirmDelete(); // the instrument holds nothing there: the mirror follows it
        } else {
            const std::string label = ObjectLabel(deleteType_, deleteId_);
            endDelete();
            platform::messageBox(platform::afterColon("The instrument did not delete " + label, nackText(reason)) + ".");
        }
        return;
    }
    if (!Receive_ON) {
        // A refused write: the spool stops, and the objects it had not stored are left as they were.
        // Dropped here, the refusal would go untold: the spool would wait for ever on a done reply
        // that never comes, and the user would take the write for made.
        if (Write_Module::SendSpoolON && Write_Module::SendSpool)
            Write_Module::SendSpool->Refused(platform::afterColon("The instrument refused the transfer", nackText(reason)) + ".");
        return;
    }
    const Int id = cur_ID;
    if (meansNoSuchObject(reason)) {
        // The instrument holds nothing there: a written object's read back is no longer awaited.
        PendingWrite::objectReadBack(Ob_Type, id);
        if (Controls_ON) {
            status("Checking... " + fourDigits(id));
            Clean_Object(Ob_Type, id);
            progress(id - Range_Lo);
            TransferHooks::listChanged(Ob_Type);
        }
    } else {
        // A refusal is no gap: the editor's copy stays.
        const std::string text = "Object ID# " + std::to_string(id) + " not received: " + nackText(reason) + ".";
        if (Action_Type == kOneObject) {
            status(text);
            STOP_RECEIVE();
            platform::messageBox(text);
            return;
        }
        status(text);
        progress(id - Range_Lo);
    }
    // The run goes on with the next ID; past the last one (at once in a one-object run) the open
    // ends the run.
    set_OBJ_id(id + 1);
    Repeats = 0;
    RepeatReqest();
    MES = Open_Object(Ob_Type, cur_ID);
}

void IOClass::Resp_Info(const platform::ByteBuffer& b)
{
    if (messageLength(b) < 17)
        return;
    const Int type = pair(b, 8), id = pair(b, 10), size = triple(b, 12);
    auto nameField = [&b] {
        std::string name;
        const std::size_t length = messageLength(b);
        for (std::size_t off = 16; off < 36 && off + 1 < length; ++off)
            name.push_back(char(at(b, off)));
        return Opcode_Module::TrimSpaceName(platform::ByteBuffer::fromString(name));
    };
    // With no transfer action begun yet, the reply is only recorded: its fields, its name in the
    // names table and the status. (An ID past the names table is dropped.)
    if (Action_Type != kBankRun && Action_Type != kOneObject && Action_Type != kNamesRun && Action_Type != kDelete) {
        if (id < 0 || id >= Int(oName.size()))
            return;
        Ob_Type = type;
        set_OBJ_id(id);
        Ob_Len = size;
        oName[std::size_t(id)] = nameField();
        status("Receiving... " + fourDigits(id) + "  " + oName[std::size_t(id)]);
        progress(id - Range_Lo);
        return;
    }
    // The field carries up to 16383 but the store holds IDs up to 8191: an ID past it would index
    // past the store's arrays (a song's rename, the stored object). ID 0 is the store's own slot
    // (empty, or the built-in key map): an object read into it would overwrite that, and be kept
    // where no save or send reaches it.
    if (id < kLowestId || id > kHighestId)
        return;
    if (Action_Type == kDelete && deleteType_ != 0 && !Receive_ON) {
        // The instrument still reports an object under the deleted ID: the delete has its answer.
        // A kind that can be received alone is read again as it is now; any other stays in the
        // store as it is (the instrument holds an object there, so its copy is not emptied).
        // A reply for another object (a late answer of an earlier run) is not the delete's: read
        // again, it would replace that object's copy in the editor's store, edits made since and all.
        if (type != deleteType_ || id != deleteId_)
            return;
        endDelete();
        if (const Int code = rereadCode(type); code != 0)
            MidiWindows::ShowRecR(code, -1, 0, 0, id);
        return;
    }
    // Replies for no run, or for another object than the one opened, are stale: dropped. Taken
    // by the kept action, a late one would read an object nobody asked for and store it over the
    // editor's copy (edits made since and all), or move the run's current ID off the object it
    // opened, so the run's next open would skip or repeat IDs.
    if (!Receive_ON || type != Ob_Type || id != cur_ID)
        return;
    Ob_Len = size;
    oName[std::size_t(id)] = nameField();

    if (Action_Type == kBankRun || Action_Type == kOneObject) {
        Expected_Size = Ob_Len;
        // Each object is assembled from an empty buffer, never onto an earlier object's bytes.
        RecBlock.clear();
        Misfits = 0;
        if (Expected_Size <= 0) {
            // Nothing to read: the object is skipped as empty.
            Expected_Size = 0;
            status("Empty object ID# " + fourDigits(id));
            nextAfterObject();
            return;
        }
        MES = Get_Opened_Obj(0, std::min(Ob_Len, chunkIn()));
        // The first read is watched too: a lost reply would otherwise hold the run for ever.
        RepeatReqest();
        status("Receiving... " + fourDigits(id) + "  " + oName[std::size_t(id)]);
        progress(id - Range_Lo);
    } else if (Action_Type == kNamesRun) {
        if (type == 112 && Declaration_Module::MtnOBJ)
            Declaration_Module::MtnOBJ->Song.at(id).ReName(platform::ByteBuffer::fromString(oName[std::size_t(id)]));
        set_OBJ_id(id + 1);
        MES = Open_Object(Ob_Type, cur_ID);
        if (Receive_ON) {
            // Watched like every other open: a silent instrument would hold the names run for ever.
            RepeatReqest();
            status("Receiving... " + fourDigits(id) + "  " + oName[std::size_t(id)]);
            progress(id - Range_Lo);
        }
    }
}

void IOClass::readNext()
{
    const Int held = Int(RecBlock.size());
    const Int size = std::min(chunkIn(), Expected_Size - held);
    MES = Get_Opened_Obj(held, size);
    RepeatReqest();
}

void IOClass::Receive_Load(const platform::ByteBuffer& b)
{
    const std::size_t length = messageLength(b);
    if (length < 21 || Expected_Size <= 0 || !Receive_ON)
        return;
    const Int type = pair(b, 8), id = pair(b, 10), offset = triple(b, 12), size = triple(b, 15);
    if (id < kLowestId || id > kHighestId || type != Ob_Type || id != cur_ID)
        return;
    Ob_Offs = offset;
    Ob_Len = size;
    const platform::ByteBuffer packed = b.mid(17, length - 21);
    platform::ByteBuffer chunk = MIDI_codec_Module::Data_Unpack(packed);

    if (Int(chunk.size()) + 2 <= size) {
        // The chunk came short of its own size field: a damaged reply is not stored, of any kind
        // (stored, a short object would stand in the store as if whole). The message names the
        // object that came short, not the next ID a bank run goes on to, and it is shown before
        // the run goes on: shown after, the next damaged reply would raise a second box inside
        // the first one's loop.
        const std::string text = oName[std::size_t(id)] + "exp Len " + std::to_string(size) + " rec size: " +
                                 std::to_string(chunk.size());
        status(text);
        // The compare window is shown the image the store keeps in its place.
        if (Declaration_Module::MtnOBJ && MtnClass::HasType(type))
            MonitorTap::objectStored(type, id, Declaration_Module::MtnOBJ->ObjectOf(type, id).DATA);
        RecBlock.clear();
        Expected_Size = 0;
        if (Action_Type == kOneObject)
            STOP_RECEIVE();
        // Two bytes short is not stored either, but only a shortfall of three or more is told.
        if (size - Int(chunk.size()) > 2)
            platform::messageBox(text);
        if (Action_Type != kOneObject)
            nextAfterObject();
        return;
    }
    if (offset != Int(RecBlock.size()) || chunk.empty() || size <= 0) {
        // Out of place (a late reply to an earlier read) or empty: ask again for the piece that
        // is missing, but not for ever.
        misfit();
        return;
    }
    if (Int(chunk.size()) > size)
        chunk = chunk.mid(0, std::size_t(size));
    RecBlock.append(chunk);
    Misfits = 0;
    const Int held = Int(RecBlock.size());
    if (held < Expected_Size) {
        if (StatLab && Controls_ON)
            StatLab->setText(StatLab->text() + "-");
        readNext();
        return;
    }
    // Every kind, algorithms too, is stored at the size the info reply announced: bytes a reply
    // brings beyond it are not the object's and never reach the store.
    storeObject(RecBlock.mid(0, std::size_t(Expected_Size)));
    nextAfterObject();
}

void IOClass::misfit()
{
    if (++Misfits <= kMaxMisfits) {
        readNext();
        return;
    }
    // The instrument keeps answering with pieces that do not fit: the object is given up and
    // the editor's copy stays, as after a refusal.
    const Int id = cur_ID;
    const std::string text = "Object ID# " + std::to_string(id) + " not received: the instrument's replies did not fit.";
    Misfits = 0;
    RecBlock.clear();
    status(text);
    if (Action_Type == kOneObject) {
        STOP_RECEIVE();
        platform::messageBox(text);
        return;
    }
    progress(id - Range_Lo);
    nextAfterObject();
}

void IOClass::storeObject(const platform::ByteBuffer& object)
{
    ++StoredInRun;
    if (!Declaration_Module::MtnOBJ || !MtnClass::HasType(Ob_Type))
        return;
    StoredObject& slot = Declaration_Module::MtnOBJ->ObjectOf(Ob_Type, cur_ID);
    slot.PUT(object, platform::ByteBuffer::fromString(Ob_Type == 149 ? std::string() : oName[std::size_t(cur_ID)]));
    // The compare window shows the image as the store now holds it, the name in front, and
    // follows that slot of the store from then on.
    MonitorTap::objectStored(Ob_Type, cur_ID, slot.DATA);
    if (Action_Type != kBankRun)
        TransferHooks::listChanged(Ob_Type);
    PendingWrite::objectReadBack(Ob_Type, cur_ID);
    if (Ob_Type == ObjProgramClass::kKind.typeCode)
        StoredProgramViews::current()->programReceived(cur_ID);
}

void IOClass::nextAfterObject()
{
    Expected_Size = 0;
    if (Action_Type == kBankRun || Action_Type == kNamesRun) {
        set_OBJ_id(cur_ID + 1);
        Repeats = 0;
        RepeatReqest();
        MES = Open_Object(Ob_Type, cur_ID);
        if (Action_Type == kBankRun && !Receive_ON)
            TransferHooks::listChanged(Ob_Type);
    } else if (Action_Type == kOneObject) {
        STOP_RECEIVE();
    }
}

void IOClass::Resp_Dack(const platform::ByteBuffer& /*buffer*/)
{
    // With no write under way, a done reply answers the pending delete: the editor's copy is
    // emptied only now. Ignored, the store would go on holding an object the instrument no longer
    // has, and a delete the instrument never made would look the same as one it made.
    if (deleteType_ != 0 && !Receive_ON && !Write_Module::SendSpoolON) {
        confirmDelete();
        return;
    }
    if (Write_Module::SendSpoolON && Write_Module::SendSpool)
        Write_Module::SendSpool->Send();
}

void IOClass::confirmDelete()
{
    const Int type = deleteType_, id = deleteId_;
    endDelete();
    if (Declaration_Module::MtnOBJ && MtnClass::HasType(type)) {
        Declaration_Module::MtnOBJ->ClearObject(type, id);
        TransferHooks::objectDeleted(type);
    }
}

void IOClass::endDelete()
{
    deleteType_ = 0;
    deleteId_ = 0;
    if (ClockWin::exists())
        ClockWin::instance().DeleteWatch->answered();
}

std::string IOClass::DeleteUnansweredText(Int type, Int id, RunWatchdog::Left left)
{
    const char* head = left == RunWatchdog::Left::Silent ? "The instrument did not answer the delete of "
                                                         : "The instrument did not confirm the delete of ";
    return head + ObjectLabel(type, id) + "; nothing was deleted.";
}

void IOClass::DeleteTimedOut(RunWatchdog::Left left)
{
    if (deleteType_ == 0)
        return;
    const std::string text = DeleteUnansweredText(deleteType_, deleteId_, left);
    endDelete();
    platform::messageBox(text);
}
