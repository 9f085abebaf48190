#include "midi/PendingWrite.h"
#include "platform/Sentences.h"

#include "midi/ClockWin.h"
#include "midi/DumpReq_Module.h"
#include "midi/Master_Module.h"
#include "midi/Write_Module.h"
#include "midi/IOClass.h"
#include "midi/InstrumentPresence.h"
#include "midi/ObjectModule.h"
#include "midi/RunWatchdog.h"
#include "model/Declaration_Module.h"
#include "model/MtnClass.h"
#include "model/ObjMultiClass.h"
#include "model/MtnProgClass.h"
#include "model/ObjProgramClass.h"
#include "model/MultiClass.h"
#include "model/Program_Banks_Module.h"
#include "model/Win_Manage_Module.h"
#include "platform/Notice.h"

#include <QtGlobal>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace PendingWrite {

std::function<void(Int, Int)> programWritten;
std::function<void(Int)> multiWritten;

namespace {

// Dump type bytes of the save-as messages.
constexpr Int kProgramType = 2, kMultiType = 11;

struct Waiting {
    Int type = 0; // 0: nothing waits
    Int id = 0;
    Int channel = 0;
    std::string what; // other kinds: the object in words
    Followers followers;
    bool own = false; // a program's or multi's save-as, which this module follows itself
    std::string name; // the name the save-as gives it
    // A program's save-as: the edit buffer's edit count and its program as the save-as went,
    // which is what the instrument stores (an edit made while the write waits reaches the
    // instrument's channel after it, and is not in the stored program).
    uint64_t edits = 0;
    std::optional<ObjProgramClass> written;
    // A multi's save-as alike: the edit multi's edit count and its image as the save-as went.
    std::optional<platform::ByteBuffer> multiAsWritten;
    // A save confirmed only by its read back: what asks for that read back.
    std::function<void()> askAgain;
};

bool ownKind(const Waiting& w) { return w.own; }
Waiting g_waiting;
// Programs and multis the instrument confirmed it stored whose read back has not come yet
// (type code, ID): asked for again once the instrument answers after an off-line spell.
std::set<std::pair<Int, Int>> g_unread;
// The other objects read back through the object transfer (a written preset), in words, and
// whether the cut of their read back was told since it was last asked.
struct TransferReadBack {
    std::string what;
    bool told = false;
};
std::map<std::pair<Int, Int>, TransferReadBack> g_unreadTransfers;
// The saves confirmed only by their read back whose read back a cut stopped (dump type, ID): what
// names the object and what asks for it again.
struct UnconfirmedSave {
    std::string what;
    std::function<void()> askAgain;
};
std::map<std::pair<Int, Int>, UnconfirmedSave> g_unconfirmedSaves;

void leftUnanswered(RunWatchdog::Left left);

RunWatchdog::Run& watchdog()
{
    static auto* run = new RunWatchdog::Run(RunWatchdog::Kind::Write, kTimeoutMs, leftUnanswered,
                                            {false, nullptr, true});
    return *run;
}

std::string what(const Waiting& w)
{
    if (!ownKind(w))
        return w.what;
    return w.type == kProgramType ? "program " + std::to_string(w.id) : "multi " + std::to_string(w.id);
}

std::string keeps(const Waiting& w)
{
    if (!ownKind(w))
        return "The editor keeps its copy as it was.";
    return w.type == kProgramType ? keptUnwrittenProgram(w.channel) : keptUnwrittenMulti();
}

// Whether the editor was on line when the write that waits went.
bool g_onLineAtWait = false;
// Whether the editor went off line while the write waited without saying so.
bool g_offLineUntold = false;

void wait(Int type, Int id, Int channel, bool own = true, const std::string& name = {})
{
    g_waiting = {};
    g_waiting.type = type;
    g_waiting.id = id;
    g_waiting.channel = channel;
    g_waiting.own = own;
    g_waiting.name = name;
    if (type == kProgramType && own && channel >= 0 && channel < 16)
        if (const auto& buffer = Program_Banks_Module::MtnEDIT[std::size_t(channel)]; buffer && buffer->holdsProgram()) {
            g_waiting.edits = buffer->EditCount;
            g_waiting.written.emplace();
            g_waiting.written->Convert(*buffer);
        }
    if (type == kMultiType && own && Program_Banks_Module::MtnSET) {
        g_waiting.edits = Win_Manage_Module::SetupEditCount;
        g_waiting.multiAsWritten = Program_Banks_Module::MtnSET->DATA;
    }
    g_onLineAtWait = !InstrumentPresence::offLine();
    g_offLineUntold = false;
    watchdog().wait();
}

// The zones whose edit buffer, unedited, holds another program than the store's under the ID the
// edit multi gives the zone: a library program sent to the zone (it plays no stored ID), a zone
// kept on its program over an ID that holds none, a stored program renamed or written over while
// the zone kept its copy.
std::vector<std::size_t> zonesNotPlayingTheirStoredProgram(MultiClass& multi)
{
    std::vector<std::size_t> zones;
    if (!multi.Calculate_Offsets())
        return zones;
    const Int count = std::min<Int>(16, multi.read_ZONE_COUNT());
    for (Int zone = 0; zone < count; ++zone) {
        const auto& buffer = Program_Banks_Module::MtnEDIT[std::size_t(zone)];
        if (!buffer || !buffer->holdsProgram() || buffer->UnsavedEdits)
            continue;
        const Int id = multi.read_ZONE_Common_Program(zone);
        const bool stored = Declaration_Module::storeHoldsProgram(id);
        if (!stored || Declaration_Module::CUR_Prg[std::size_t(zone)] != id ||
            !(Declaration_Module::MtnOBJ->Program[std::size_t(id)].DATA == buffer->Render_Obj()))
            zones.push_back(std::size_t(zone));
    }
    return zones;
}

Waiting take()
{
    const Waiting w = g_waiting;
    g_waiting = {};
    watchdog().answered();
    return w;
}

// What waits for the end of the write (whenDecided).
std::vector<std::function<void()>> g_afterDecided;

// The waiting write was decided (confirmed, refused or given up): what waited for it runs.
void decided()
{
    const std::vector<std::function<void()>> then = std::move(g_afterDecided);
    g_afterDecided.clear();
    for (const auto& f : then)
        f();
}

} // namespace

void saveProgramAs(Int channel, Int id, const std::string& name)
{
    if (id < 1)
        return Write_Module::Write_Prog_Obj(name, channel, id); // refused there, with its message
    auto write = [channel, id, name] {
        wait(kProgramType, id, channel, true, name);
        Write_Module::Write_Prog_Obj(name, channel, id);
    };
    // The save-as stores what the instrument's channel holds. Where the instrument changed the
    // channel's program since its buffer was last sent whole, that is another program: the
    // buffer goes first, and the save-as once the instrument holds it, so the edit is stored.
    // A buffer never read whole cannot go first (it would replace what the channel plays with
    // what the editor invented), and the write would then store the other program in place of
    // the edit: refused, edit and program kept.
    if (channel >= 0 && InstrumentPresence::playsAnother(std::size_t(channel))) {
        const auto& buffer = Program_Banks_Module::MtnEDIT[std::size_t(channel)];
        if (buffer && !buffer->Origin.known()) {
            platform::notice("Program " + std::to_string(id) + " was not written: channel " + std::to_string(channel + 1) +
                             " now plays another program and its own was never read whole from the instrument, so "
                             "the write would not store your edit. Your edit is kept.");
            return;
        }
    }
    if (channel >= 0 && InstrumentPresence::playsAnother(std::size_t(channel)))
        InstrumentPresence::sendChannels({std::size_t(channel)}, write, "the write of program " + std::to_string(id));
    else
        write();
}

std::string keptUnwrittenProgram(Int channel)
{
    bool edited = false;
    if (channel >= 0 && channel < 16)
        if (const auto& buffer = Program_Banks_Module::MtnEDIT[std::size_t(channel)])
            edited = buffer->UnsavedEdits;
    return "Channel " + std::to_string(channel + 1) + " keeps its program" + (edited ? " and your edit." : ".");
}

std::string keptUnwrittenMulti()
{
    return Win_Manage_Module::SetupHasChanged ? "The current multi and your edit are kept." : "The current multi is kept.";
}

void saveMultiAs(Int id, const std::string& name)
{
    if (id < 1)
        return Write_Module::Write_Setup_Obj(name, id);
    wait(kMultiType, id, 0, true, name);
    Write_Module::Write_Setup_Obj(name, id);
}

void waitFor(Int dumpType, Int id, const std::string& what, Followers followers)
{
    wait(dumpType, id, 0, false);
    g_waiting.what = what;
    g_waiting.followers = std::move(followers);
}

void waitForReadBack(Int dumpType, Int id, const std::string& what, std::function<void()> askAgain)
{
    waitFor(dumpType, id, what, {});
    g_waiting.askAgain = std::move(askAgain);
}

bool waiting() { return g_waiting.type != 0; }

void offLineLeftUntold() { g_offLineUntold = true; }

void whenDecided(std::function<void()> then)
{
    if (!then)
        return;
    if (!waiting())
        return then();
    g_afterDecided.push_back(std::move(then));
}

bool takeAcknowledgement(Int type, Int id)
{
    // A save whose read back a cut stopped: its object came, so the instrument holds it.
    if (const auto unconfirmed = g_unconfirmedSaves.find({type, id}); unconfirmed != g_unconfirmedSaves.end()) {
        const std::string named = unconfirmed->second.what;
        g_unconfirmedSaves.erase(unconfirmed);
        if (!waiting() || type != g_waiting.type || id != g_waiting.id) {
            platform::notice("The instrument holds " + named + ", and the editor's copy of it is read back.");
            return true;
        }
    }
    if (!waiting() || type != g_waiting.type || id != g_waiting.id)
        return false;
    const Waiting w = take();
    if (!ownKind(w)) {
        if (w.followers.confirmed)
            w.followers.confirmed();
        decided();
        return true;
    }
    // Stored on the instrument: the new ID becomes current there and here, and is read back.
    if (w.type == kProgramType) {
        MtnProgClass* edit = w.channel >= 0 && w.channel < 16 && Program_Banks_Module::MtnEDIT[std::size_t(w.channel)]
                                 ? Program_Banks_Module::MtnEDIT[std::size_t(w.channel)].get()
                                 : nullptr;
        // The channel now plays the stored program, under the name it was written with, held as
        // the instrument's channel and store hold it (padded with blanks), as a change to the
        // stored program brings it: the buffer is the store's program, so it renders as the store
        // holds it, and the instrument's common part of the channel names what the buffer does.
        // (The name fields show it without the blanks.)
        // An edit made while the write waited is not in what the instrument stored: the buffer
        // keeps it, still marked edited, the store takes the program as it was written, and the
        // buffer goes whole to the channel once the channel (in multi mode the zone) is on the
        // stored program. Until then the buffer stands as written: what follows the write (a
        // zone given the written ID, which brings the stored program) asks nothing of it and
        // loses nothing of it.
        const bool editedSince = edit && w.written && edit->EditCount != w.edits;
        if (edit) {
            edit->UnsavedEdits = false;
            edit->Rename(Write_Module::HeldNameOfWritten(w.name));
        }
        // The instrument confirmed it: the store holds what the channel held under the ID until
        // the read back brings the instrument's own copy, so whatever names that ID meanwhile
        // (the channel list that follows the change of program; the lists after an unplug)
        // names the written program.
        const bool stored = edit && edit->holdsProgram() && Declaration_Module::MtnOBJ && w.id >= 0 &&
                            w.id < StoreArray<ObjProgramClass>::size();
        // It goes in as every stored copy of an edit buffer does: whole, each part the channel
        // lacks in its empty form, so the pads stay the pads.
        // Its name as the instrument's read back will bring it.
        if (stored) {
            ObjProgramClass& program = Declaration_Module::MtnOBJ->Program[w.id];
            program.Convert(*edit);
            program.ReName(platform::ByteBuffer::fromString(Write_Module::HeldNameOfWritten(w.name)));
        }
        g_unread.insert({ObjProgramClass::kKind.typeCode, w.id});
        Master_Module::COM_ChangeProgram(w.channel, w.id);
        // The channel's windows (its display, its button, Program Common) show the program under
        // its new ID and name before the read back is in.
        if (edit)
            edit->Display_Common(w.channel);
        if (stored) {
            StoredProgramViews::current()->redrawProgramGrid();
            TransferHooks::listChanged(ObjProgramClass::kKind.typeCode);
        }
        // With an edit made meanwhile, what follows the write (a zone given the written ID brings
        // the store's program) comes before the read back is asked for, while the store holds
        // what the buffer does, so nothing of the edit is lost to the instrument's copy.
        if (!editedSince)
            DumpReq_Module::ASK_ROM_PROGRAM(w.id);
        if (programWritten)
            programWritten(w.channel, w.id);
        if (editedSince) {
            DumpReq_Module::ASK_ROM_PROGRAM(w.id);
            edit->NoteEdit();
            if (stored) {
                ObjProgramClass& program = Declaration_Module::MtnOBJ->Program[w.id];
                program = *w.written;
                program.ReName(platform::ByteBuffer::fromString(Write_Module::HeldNameOfWritten(w.name)));
            }
            InstrumentPresence::sendChannels({std::size_t(w.channel)});
            edit->Display_Common(w.channel);
        }
    } else {
        // The instrument stored its edit multi, which is the edit multi here: the store's
        // earlier copy under that ID (read back next) is not brought over it, so the zones and
        // the values the image does not carry (per-key velocities) stay as they were edited.
        // What was edited is stored now, as a written program's edits are.
        // An edit of the multi made while the write waited is not in what the instrument stored:
        // the edit multi keeps it, still marked changed, the store takes the multi as it was
        // written, and the edit multi goes whole to the instrument after the change of multi.
        const bool editedSince = w.multiAsWritten && Win_Manage_Module::SetupEditCount != w.edits;
        Win_Manage_Module::SetupHasChanged = editedSince;
        Declaration_Module::CUR_MULTI = w.id;
        Master_Module::COM_ChangeSetup(w.id, false);
        MultiClass* multi = Program_Banks_Module::MtnSET ? Program_Banks_Module::MtnSET.get() : nullptr;
        // The change of multi makes the instrument's zones play their stored programs again: each
        // edit buffer that keeps an unsaved edit goes to its channel again, as after a change of
        // mode, and so does each zone's buffer that holds another program than the one stored
        // under the ID the multi gives the zone, so the instrument plays what the windows show.
        InstrumentPresence::modeChanged(multi ? zonesNotPlayingTheirStoredProgram(*multi) : std::vector<std::size_t>{},
                                        editedSince && multi);
        if (multi) {
            // The instrument plays the multi stored now: the image it gave before is no longer
            // what leaving multi mode with later changes discarded brings back (the stored one is).
            multi->InstrumentsImage = {};
            // Named as the instrument's edit multi (the stored multi it changes to) holds it.
            multi->Rename(Write_Module::HeldNameOfWritten(w.name));
            multi->Display_Base();
            // The store holds what the instrument stored until its read back comes.
            if (Declaration_Module::MtnOBJ && w.id < StoreArray<ObjMultiClass>::size() && multi->Calculate_Offsets()) {
                ObjMultiClass& stored = Declaration_Module::MtnOBJ->Multi[w.id];
                stored.CopyFrom(editedSince ? *w.multiAsWritten : multi->DATA);
                stored.ReName(platform::ByteBuffer::fromString(Write_Module::HeldNameOfWritten(w.name)));
                TransferHooks::listChanged(ObjMultiClass::kKind.typeCode);
            }
        }
        g_unread.insert({ObjMultiClass::kKind.typeCode, w.id});
        DumpReq_Module::ASK_ROM_SETUP(w.id);
        if (multiWritten)
            multiWritten(w.id);
    }
    decided();
    return true;
}

bool takeRefusal(Int type, Int id, Int code, const std::string& replyText)
{
    // A save whose read back a cut stopped, asked for again: the instrument holds nothing there.
    if (const auto unconfirmed = g_unconfirmedSaves.find({type, id}); unconfirmed != g_unconfirmedSaves.end()) {
        const std::string named = unconfirmed->second.what;
        g_unconfirmedSaves.erase(unconfirmed);
        if (!waiting() || type != g_waiting.type || id != g_waiting.id) {
            platform::notice(platform::sentenceStart(named) + " was not written: the instrument holds none under its ID (error " +
                             std::to_string(code) + "). Write it again.");
            return true;
        }
    }
    if (!waiting() || type != g_waiting.type || id != g_waiting.id)
        return false;
    const Waiting w = take();
    qWarning("write of %s refused: %s", what(w).c_str(), replyText.c_str());
    const std::string why =
        "The instrument did not store " + what(w) + " (error " + std::to_string(code) + "). " + keeps(w);
    platform::notice(why);
    if (w.followers.failed)
        w.followers.failed(why);
    decided();
    return true;
}

void timedOut() { leftUnanswered(RunWatchdog::Left::Silent); }

namespace {

// The write's wait ran out. An instrument that said other things meanwhile is there: it did not
// confirm the write, and no silence is blamed.
void leftUnanswered(RunWatchdog::Left left)
{
    if (!waiting())
        return;
    const Waiting w = take();
    // A save confirmed only by its read back, with nothing heard since it went: the save may have
    // reached the instrument before the cut, so "not written" could be false. It is said as not
    // known, and the read back is asked for again at the return.
    if (left == RunWatchdog::Left::Silent && w.askAgain) {
        g_unconfirmedSaves[{w.type, w.id}] = {w.what, w.askAgain};
        std::string why = "No instrument answered after the save of " + w.what +
                          " went: whether the instrument stored it is known once its copy is read back, which is "
                          "asked for again as soon as the instrument answers.";
        if (g_offLineUntold && InstrumentPresence::offLine())
            why += " " + platform::sentenceStart(InstrumentPresence::offLineNowText());
        platform::notice(why);
        decided();
        return;
    }
    const std::string head =
        left == RunWatchdog::Left::Silent ? "No instrument answered" : "The instrument did not confirm the write";
    std::string why = platform::afterColon(head, what(w) + " was not written. ") + keeps(w) +
                      " Check the MIDI connection in MIDI Setup and write again.";
    // Another request's wait that ran out while the write waited took the editor off line
    // without a word of its own: the silence is one, and this report says so.
    if (left == RunWatchdog::Left::Silent && g_onLineAtWait && InstrumentPresence::offLine())
        why += " " + platform::sentenceStart(InstrumentPresence::offLineNowText());
    platform::notice(why);
    if (w.followers.failed)
        w.followers.failed(why);
    decided();
}

} // namespace

void objectReadBack(Int typeCode, Int id)
{
    g_unread.erase({typeCode, id});
    g_unreadTransfers.erase({typeCode, id});
}

void readBack(Int typeCode, Int id, const std::string& what)
{
    g_unreadTransfers[{typeCode, id}] = {what, false};
    IOClass& io = ObjectModule::I_O_I();
    if (InstrumentPresence::offLine() && !io.Receive_ON) {
        // Gone since it confirmed the write (a read back paced after the acknowledgement): the
        // one line says what the instrument holds, not only that receiving needs it, and a
        // window that waits on the read back is let go.
        readBackStopped(typeCode, id);
        io.STOP_RECEIVE();
        return;
    }
    io.REQUEST_ROM_ONE(typeCode, id, id, 0, 0);
}

void readBackStopped(Int typeCode, Int id)
{
    const auto it = g_unreadTransfers.find({typeCode, id});
    if (it == g_unreadTransfers.end() || it->second.told)
        return;
    it->second.told = true;
    platform::notice("The instrument stored " + it->second.what +
                     ", but the editor's copy of it was not read back: it is read once the instrument answers again.");
}

void askUnreadAgain()
{
    // The object transfer reads one object at a time: the first written object still unread.
    if (!g_unreadTransfers.empty() && !ObjectModule::I_O_I().Receive_ON) {
        auto& [key, readBackOf] = *g_unreadTransfers.begin();
        readBackOf.told = false;
        ObjectModule::I_O_I().REQUEST_ROM_ONE(key.first, key.second, key.second, 0, 0);
    }
    // The saves confirmed only by their read back: each asked for again (its own road).
    const auto unconfirmed = g_unconfirmedSaves;
    for (const auto& [key, save] : unconfirmed)
        if (save.askAgain)
            save.askAgain();
    const auto unread = g_unread;
    for (const auto& [typeCode, id] : unread) {
        if (typeCode == ObjProgramClass::kKind.typeCode)
            DumpReq_Module::ASK_ROM_PROGRAM(id);
        else if (typeCode == ObjMultiClass::kKind.typeCode)
            DumpReq_Module::ASK_ROM_SETUP(id);
    }
}

void clear()
{
    g_waiting = {};
    g_afterDecided.clear();
    g_unread.clear();
    g_unreadTransfers.clear();
    g_unconfirmedSaves.clear();
    watchdog().answered();
}

} // namespace PendingWrite
