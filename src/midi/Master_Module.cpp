#include "midi/Master_Module.h"

#include "model/Declaration_Module.h"
#include "model/ProgramSelection.h"
#include "midi/ClockWin.h"
#include "midi/DumpReq_Module.h"
#include "midi/IOClass.h"
#include "midi/InstrumentPresence.h"
#include "midi/MIDI_Module.h"
#include "midi/NRPN_Module.h"
#include "midi/ObjectModule.h"
#include "midi/Opcode_Module.h"
#include "model/MtnClass.h"
#include "model/MtnProgClass.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"

namespace Master_Module {

namespace {

void command(std::initializer_list<Int> bytes)
{
    std::string m = MIDI_Module::SYSEX_HEADER();
    for (Int b : bytes)
        m.push_back(char(b));
    m.push_back(char(0xF7));
    MIDI_Module::Send_sysex(m);
}

Int channel() { return Declaration_Module::CUR_CHANNEL; }

std::string trimmed(const std::string& s)
{
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return "";
    const auto last = s.find_last_not_of(" \t\r\n");
    return s.substr(first, last - first + 1);
}

void startDeleteWatch() { ClockWin::instance().DeleteWatch->wait(); }

std::function<void()>& beforeDeleteQuestion()
{
    static std::function<void()> hook;
    return hook;
}

} // namespace

void COM_ChangeProgram(Int ch, Int id, bool bringStored)
{
    // A channel with no program entry is the framework's index error: nothing is sent.
    if (ch < 0 || ch >= Int(Declaration_Module::CUR_Prg.size()))
        throw platform::OutOfBoundsException("no program entry for channel " + std::to_string(ch));
    Declaration_Module::CUR_Prg[std::size_t(ch)] = id;
    COM_PlayProgram(ch, id);
    // The instrument's channel and the editor's now play the same stored program.
    if (ch >= 0 && ch < 16)
        InstrumentPresence::setPlaysAnother(std::size_t(ch), false);
    if (ch == channel())
        ProgramSelection::Select_Prg_Program(ch, id);
    if (bringStored && ch >= 0 && ch < 16 && Declaration_Module::MtnOBJ && id >= 1 && id < MtnClass::kSlots &&
        Declaration_Module::MtnOBJ->Program[std::size_t(id)].OK()) {
        ObjProgramClass& stored = Declaration_Module::MtnOBJ->Program[std::size_t(id)];
        // The instrument plays its own program under the ID now: a stored copy no buffer takes
        // leaves the buffer on the program the channel played before, so the channel's own is
        // read instead.
        if (stored.RefusedForEditBuffer(ch))
            readPlayedProgram(ch);
        else
            stored.Bring_Program_Obj(ch, 0);
    }
}

void COM_PlayProgram(Int ch, Int id)
{
    // What was asked of the channel's edit buffer before now answers with the program it held.
    DumpReq_Module::programChanged(ch);
    InstrumentPresence::programChangeSent(ch, id);
    command({0x20, ch, DumpReq_Module::GET_BANK_N(id), DumpReq_Module::GET_PROG_N(id)});
}

void takePlayedProgram(Int ch, Int id)
{
    namespace D = Declaration_Module;
    if (ch < 0 || ch > 15 || id < 0 || id >= MtnClass::kSlots)
        return;
    // The store's copy of a program the instrument put the channel on while it was not shown
    // may have been written over since: the channel's own is then read from the instrument.
    // So too, said once, a stored copy that names more layers than a program holds, which no
    // edit buffer takes.
    const bool asStored = InstrumentPresence::playedAsStored(std::size_t(ch), id);
    InstrumentPresence::setPlaysAnother(std::size_t(ch), false);
    if (asStored && D::MtnOBJ && D::MtnOBJ->Program[std::size_t(id)].OK() &&
        !D::MtnOBJ->Program[std::size_t(id)].RefusedForEditBuffer(ch)) {
        D::MtnOBJ->Program[std::size_t(id)].Bring_Program_Obj(ch, 0);
        DumpReq_Module::ASK_SUMMARY_PROGRAM(id, 0);
    } else {
        readPlayedProgram(ch);
    }
}

bool readPlayedProgram(Int ch)
{
    if (ch < 0 || ch > 15)
        return false;
    DumpReq_Module::programToBeReadWhole(ch);
    if (DumpReq_Module::ASK_PROGRAM_COMM(0, ch))
        return true;
    // Unasked (off line), the buffer goes on holding the program the channel was on before,
    // which is not the one it plays now: its content is not known until the read comes, and
    // the channel is named as the buffer holds it, as every window names it, not by the
    // stored name (or the ID alone) shown for the pick.
    InstrumentPresence::playedProgramNotRead(std::size_t(ch));
    return false;
}

void COM_ChangeSetup(Int id, bool bringStored)
{
    if (id < 0)
        return;
    Declaration_Module::CUR_SetNo = id;
    InstrumentPresence::multiChangeSent(id);
    command({0x11, DumpReq_Module::GET_BANK_N(id), DumpReq_Module::GET_PROG_N(id)});
    // The stored multi of that ID, read as it is: an ID past the store fails out of bounds (and a
    // store not made as a nil object) after the command went out, the ID kept as current.
    if (bringStored)
        Declaration_Module::MtnOBJ->Multi.at(id).Bring_Multi_Obj(0);
}

void COM_ChangeChannel(Int ch) { command({0x40, ch}); }
void COM_GetChannel() { command({0x33}); }
void COM_FXBOXenter(Int chain) { command({0x12, channel(), chain}); }
void COM_FXBOXleave(Int chain) { command({0x13, channel(), chain}); }

// A box command changes the chain of the program the channel plays: while the question over the
// channel's unsaved edits is coming, the instrument plays another program there, and the command
// waits for the answer with the chain's other edits (InstrumentPresence::heldForQuestion).
void COM_FXBOXInsert(Int chain, Int box)
{
    if (box > 15)
        return;
    if (InstrumentPresence::heldForQuestion(channel(), [=] { COM_FXBOXInsert(chain, box); }))
        return;
    Opcode_Module::ACK_OPCODE = 1301;
    Opcode_Module::ACK_LayerPlus = chain;
    command({0x23, channel(), chain, box});
}

void COM_FXBOXdelete(Int chain, Int box)
{
    if (!InstrumentPresence::heldForQuestion(channel(), [=] { COM_FXBOXdelete(chain, box); }))
        command({0x24, channel(), chain, box});
}
void COM_FXBOXbypass(Int chain, Int box)
{
    if (!InstrumentPresence::heldForQuestion(channel(), [=] { COM_FXBOXbypass(chain, box); }))
        command({0x25, channel(), chain, box});
}
void COM_FXBOXunbypass(Int chain, Int box)
{
    if (!InstrumentPresence::heldForQuestion(channel(), [=] { COM_FXBOXunbypass(chain, box); }))
        command({0x26, channel(), chain, box});
}
void COM_FXBOXChange(Int chain, Int box, Int presetId)
{
    if (InstrumentPresence::heldForQuestion(channel(), [=] { COM_FXBOXChange(chain, box, presetId); }))
        return;
    command({0x48, channel(), chain, box, DumpReq_Module::GET_BANK_N(presetId), DumpReq_Module::GET_PROG_N(presetId)});
}

void COM_ALGEnter(Int ch, Int layer) { NRPN_Module::Send_NRPN_Any(ch, 11, layer, 0, 0, 6, 0); }
void COM_ALGLeave(Int ch, Int layer) { NRPN_Module::Send_NRPN_Any(ch, 11, layer, 0, 0, 8, 0); }
void COM_ALGSave(Int ch, Int layer, Int id) { NRPN_Module::Send_NRPN_Any(ch, 11, layer, 0, 0, 7, id); }
void AL_Out_Mode(Int ch, Int layer, Int state) { NRPN_Module::Send_NRPN_Any(ch, 11, layer, 0, 0, 4, state); }

void AL_Input_no(Int ch, Int layer, Int stage, Int state)
{
    if (state != 0 && state != 1)
        return;
    NRPN_Module::Send_NRPN_Any(ch, 11, layer, 0, stage + 1, 1, state == 0 ? -1 : 1);
}

void AL_Output_no(Int ch, Int layer, Int stage, Int state)
{
    if (state != 0 && state != 1)
        return;
    NRPN_Module::Send_NRPN_Any(ch, 11, layer, 0, stage + 1, 3, state == 0 ? -1 : 1);
}

void AL_Connect_no(Int ch, Int layer, Int connection, Int step)
{
    NRPN_Module::Send_NRPN_Any(ch, 11, layer, 0, connection + 1, 5, step);
}

void COM_Mode(Int mode) { COM_Mode_Blm(mode); }

void COM_Mode_Blm(Int mode)
{
    NRPN_Module::Reset_NRPNs();
    if (mode != 0 && mode != 1)
        return;
    NRPN_Module::Send_NRPN_Any(0, 12, 0, 0, 0, 11, mode + 1);
    InstrumentPresence::modeTold(mode + 1);
}

Int TransferTypeOf(Int dumpType)
{
    switch (dumpType) {
    case 2: return 138;
    case 5: return 149;
    case 8: return 112;
    case 9: return 163;
    case 10: return 164;
    case 11: return 155;
    case 13: return 156;
    case 14: return 103;
    case 16: return 133;
    case 17: return 158;
    case 33: return 168;
    case 55: return 174;
    default: return 0;
    }
}

// Both deletes empty the editor's slot (and refresh the lists of the kind) only when the
// instrument confirms the delete (DeleteConfirmed): emptied as the message leaves, a delete the
// instrument refuses or never hears would lose the object from the editor's copy while the
// instrument keeps it.
void COM_Delete(Int kind, Int id)
{
    if (id < 1)
        return;
    Opcode_Module::ACK_OPCODE = 3000 + kind;
    Opcode_Module::ACK_Type = kind;
    Opcode_Module::ACK_ID = id;
    startDeleteWatch();
    command({kind, DumpReq_Module::GET_BANK_N(id), DumpReq_Module::GET_PROG_N(id), 0x20, 0x00, 0x00, 0x12});
}

void DeleteConfirmed(Int kind, Int id)
{
    if (ClockWin::exists())
        ClockWin::instance().DeleteWatch->answered();
    const Int type = TransferTypeOf(kind);
    if (type == 0 || !Declaration_Module::MtnOBJ || id < 0 || id >= MtnClass::kSlots)
        return;
    Declaration_Module::MtnOBJ->ClearObject(type, id);
    TransferHooks::objectDeleted(type);
}

void COM_Delete_OBJ(Int kind, Int id)
{
    if (id < 1)
        return;
    const std::string label = IOClass::ObjectLabel(kind, id);
    if (beforeDeleteQuestion())
        beforeDeleteQuestion()();
    Declaration_Module::OKSelect = platform::askBox("Delete " + trimmed(label) + "?", {"Cancel", "Yes"}, 0);
    if (Declaration_Module::OKSelect != 1)
        return;
    const std::string message = ObjectModule::I_O_I().DELETE_OBJECT(kind, id);
    startDeleteWatch();
    MIDI_Module::Send_sysex(message);
}

void setBeforeDeleteQuestion(std::function<void()> hook) { beforeDeleteQuestion() = std::move(hook); }

void DeleteTimedOut(RunWatchdog::Left left)
{
    IOClass& io = ObjectModule::I_O_I();
    if (io.DeleteType() != 0) {
        io.DeleteTimedOut(left);
        return;
    }
    if (Opcode_Module::ACK_OPCODE >= 3000 && Opcode_Module::ACK_OPCODE <= 4000) {
        const Int kind = Opcode_Module::ACK_Type, id = Opcode_Module::ACK_ID;
        Opcode_Module::ACK_OPCODE = 0;
        Opcode_Module::ACK_Type = 0;
        Opcode_Module::ACK_ID = 0;
        platform::messageBox(IOClass::DeleteUnansweredText(TransferTypeOf(kind), id, left));
    }
}

} // namespace Master_Module
