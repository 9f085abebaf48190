// Stored-object writes, save-as messages, renames and category changes.
#include "midi/Write_Module.h"

#include "model/Declaration_Module.h"
#include "model/MacModule.h"
#include "model/Program_Banks_Module.h"
#include "midi/FIFOClass.h"
#include "midi/InstrumentPresence.h"
#include "midi/Master_Module.h"
#include "midi/Model_Module.h"
#include "midi/Mtn_MIDI_Declarations_Module.h"
#include "midi/ObjectModule.h"
#include "midi/Sent_Module.h"
#include "model/MtnClass.h"
#include "model/MtnProgClass.h"
#include "model/MultiClass.h"
#include "model/Win_Manage_Module.h"
#include "platform/Dialogs.h"

#include <algorithm>

namespace Write_Module {

std::function<void(Int, Int, Int)> AlgorithmSavedAs;

namespace {

constexpr Int kProgram = 2, kSetup = 11, kFXChain = 13, kStored = 32;
constexpr Int kArpPreset = 6, kCCSPreset = 15, kFirstUserId = 4096;

bool refused(Int id)
{
    if (id >= 1)
        return false;
    platform::messageBox("Cannot save object with ID# 0!");
    return true;
}

std::string saveAsData(const std::string& name) { return SysExName(name) + char(0xF7); }

MtnProgClass& editProgram(Int channel)
{
    if (channel < 0 || channel > 15 || channel >= Int(Program_Banks_Module::MtnEDIT.size()))
        throw platform::OutOfBoundsException("MIDI channel " + std::to_string(channel));
    return Program_Banks_Module::MtnEDIT[std::size_t(channel)]();
}

} // namespace

std::string Write_ProgCom(Int id, const std::string& block, bool)
{
    if (block.empty() || refused(id))
        return "";
    Model_Module::Dump_Send(id, kProgram, kStored, 0, 0, block, 1);
    return "";
}

std::string Write_SetupBase(Int id, const std::string& block, bool)
{
    if (refused(id) || block.empty())
        return "";
    Declaration_Module::MtnOBJ->Multi.at(id).IMPORT_Base(platform::ByteBuffer::fromString(block));
    Model_Module::Dump_Send(id, kSetup, kStored, 0, 0, block, 1);
    return "";
}

std::string Write_Prog_Info(Int id, const platform::ByteBuffer& block, bool)
{
    if (!refused(id))
        Model_Module::Dump_Send(id, kProgram, kStored, 4, 0, block.toString(), 3);
    return "";
}

std::string Write_Prog_VPS(Int id, const platform::ByteBuffer& block, bool)
{
    if (!refused(id))
        Model_Module::Dump_Send(id, kProgram, kStored, 5, 0, block.toString(), 3);
    return "";
}

void Write_Prog_Obj(const std::string& name, Int channel, Int id)
{
    if (!refused(id))
        Model_Module::Dump_Send(id, kProgram, channel, 0, 0, saveAsData(name), 17);
}

void Write_Setup_Obj(const std::string& name, Int id)
{
    if (!refused(id))
        Model_Module::Dump_Send(id, kSetup, 0, 0, 0, saveAsData(name), 17);
}

void Write_FXChain_Obj(const std::string& name, Int id, Int chain)
{
    if (refused(id))
        return;
    Model_Module::Dump_Send(id, kFXChain, 0, 0, chain, saveAsData(name), 17);
    Master_Module::COM_FXBOXleave(ObjectModule::Cur_Chain);
    // The chain is read back by the FX-chain write dialog once the instrument confirms the save,
    // not on a timer from here: a save the instrument refused or never answered is then said as
    // such instead of ending as a read-back that looks like success.
}

void Write_Alg_As(Int channel, Int layer, Int id)
{
    if (refused(id))
        return;
    Master_Module::COM_ALGSave(channel, layer, id);
    if (AlgorithmSavedAs)
        AlgorithmSavedAs(channel, layer, id);
    if (Mtn_MIDI_Declarations_Module::FIFO)
        Mtn_MIDI_Declarations_Module::FIFO->RequestStoredAlgorithm(id, channel, layer);
}

namespace {
void savePresetAs(Int kind, const std::string& name, Int id, Int firstWritable)
{
    if (id < firstWritable) {
        platform::messageBox("Cannot save object to the ROM area.");
        return;
    }
    Model_Module::Dump_Send(id, kind, 0, 0, 0, saveAsData(name), 17);
}
} // namespace

void Write_ArpPreset_Obj(const std::string& name, Int id) { savePresetAs(kArpPreset, name, id, kFirstUserId); }
// CC-sequencer presets are written under any ID from 1 on.
void Write_CCSPreset_Obj(const std::string& name, Int id) { savePresetAs(kCCSPreset, name, id, 1); }

void Change_ProgNameRom(Int id, const std::string& name)
{
    // Checked first, so a refused write leaves the stored name as it was.
    if (refused(id))
        return;
    // Named as the instrument will answer it (the name field the common part carries, padded
    // with blanks): zero-filled, the store's copy would differ byte for byte from the program the
    // instrument holds and answers, and the store would read as holding another program.
    ObjProgramClass& program = Declaration_Module::MtnOBJ->Program.at(id);
    program.ReName(platform::ByteBuffer::fromString(HeldName(name)));
    program.Write_ProgCom(id);
    // The channels playing the program take the name too: their edit buffers would keep the old
    // one, and writing a channel's program back under its ID would put the old name over the
    // rename (the rename lost without a word).
    Rename_ChannelsPlaying(id, name);
    // Kept until the instrument is heard: one that did not hear it gets it at its return.
    InstrumentPresence::storedProgramRenamed(id, name);
}

void Rename_StoredAgain(Int id, const std::string& name)
{
    // The store may hold another program under the ID by now (loaded, written over): that one is
    // not renamed.
    const auto& store = Declaration_Module::MtnOBJ;
    if (!store || id < 1 || id >= MtnClass::kSlots)
        return;
    ObjProgramClass& program = store->Program[std::size_t(id)];
    if (!program.OK() || program.Name() != HeldName(name))
        return;
    program.Write_ProgCom(id);
    Rename_ChannelsPlaying(id, name);
}

namespace {
// The name field the instrument's edit buffer holds once the channel's common part carries the
// name (MtnProgClass::PackCommon: 16 bytes, zero-padded): padded with blanks.
std::string heldEditName(const std::string& name) { return HeldName(MacModule::FixName(name)); }

// The instrument's edit buffer takes the name as typed (its field zero-padded), and the channel's
// edit buffer then holds it as the instrument's holds it (the common part applied as sent reads
// its zero-padded field as the name). Without `toTheInstrument` only the editor's buffer is
// named, the common part applied as if sent.
void nameEditBuffer(Int channel, const std::string& name, bool toTheInstrument = true)
{
    MtnProgClass& program = editProgram(channel);
    program.pName = MacModule::FixName(name);
    if (toTheInstrument) {
        Sent_Module::Send_Edit_ProgCom(channel, "", 1, true);
    } else if (Mtn_MIDI_Declarations_Module::FIFO) {
        program.CollectCommon();
        Mtn_MIDI_Declarations_Module::FIFO->Receive_Edit_Prog_Comm(channel, program.PackCommon());
    }
    program.pName = heldEditName(name);
}
} // namespace

void Rename_ChannelsPlaying(Int id, const std::string& name, bool orOnNoId)
{
    // In multi mode a channel is a zone, which plays the program the edit multi gives it.
    const bool multi = Win_Manage_Module::Mtn_Mode == 1;
    MultiClass* setup = Program_Banks_Module::MtnSET ? Program_Banks_Module::MtnSET.get() : nullptr;
    if (multi)
        InstrumentPresence::storedProgramRenamedInMultiMode(id, name);
    if (multi && (!setup || !setup->Calculate_Offsets()))
        return;
    const Int channels = multi ? std::min<Int>(16, setup->read_ZONE_COUNT()) : 16;
    for (Int channel = 0; channel < channels && channel < Int(Declaration_Module::CUR_Prg.size()); ++channel) {
        const auto& buffer = Program_Banks_Module::MtnEDIT[std::size_t(channel)];
        // A zone stepped onto an ID the store holds no program under kept its buffer, and plays
        // what it held.
        const Int named = multi ? setup->read_ZONE_Common_Program(channel) : id;
        const bool namedHeld = named >= 1 && named < MtnClass::kSlots && Declaration_Module::MtnOBJ &&
                               Declaration_Module::MtnOBJ->Program[std::size_t(named)].OK();
        // The ID written over since the rename: a channel that went on playing the renamed program
        // is on no stored ID, its buffer holding the program under the new name.
        const bool onNoId = orOnNoId && !multi && Declaration_Module::CUR_Prg[std::size_t(channel)] == 0 && buffer &&
                            buffer->holdsProgram() && heldEditName(buffer->ProgramName()) == heldEditName(name);
        const bool plays =
            (Declaration_Module::CUR_Prg[std::size_t(channel)] == id && (named == id || !namedHeld)) || onNoId;
        if (!plays || !buffer || buffer->UnsavedEdits)
            continue;
        // The instrument put the channel on another program from its panel: the buffer is the
        // editor's copy of the renamed one and takes the name, but what the channel plays there
        // is that other program, which no rename of this one may name. A buffer never read whole
        // goes to no channel either: its common part would replace what the channel plays.
        nameEditBuffer(channel, name, !InstrumentPresence::playsAnother(std::size_t(channel)) && buffer->Origin.known());
    }
}

void Change_ProgNameEdit(Int channel, const std::string& name)
{
    // A new name for the edited program is an edit of it, as an edit of any of its values.
    // The name goes with the whole common part, so a buffer the instrument never gave whole
    // refuses it: the common part sent from it would replace the program the channel plays with
    // values the editor never had from it.
    if (InstrumentPresence::refuseNotKnown(std::size_t(channel), "it was not renamed"))
        return;
    MtnProgClass& program = editProgram(channel);
    // Compared as the instrument holds both: a name differing only in its padding is the same.
    if (heldEditName(program.pName) != heldEditName(name))
        program.NoteEdit();
    nameEditBuffer(channel, name);
}

void Change_ProgCatMEdit(Int channel, Int category)
{
    // As for a new name: the category goes with the whole common part, which from a buffer the
    // instrument never gave whole would replace the channel's program with values never read.
    if (InstrumentPresence::refuseNotKnown(std::size_t(channel), "its category was not changed"))
        return;
    editProgram(channel).ProgramCatM = category;
    Sent_Module::Send_Edit_ProgCom(channel, "", 1, true);
}

void Change_ProgCatSEdit(Int channel, Int category)
{
    // Refused as the main category is, for the same reason.
    if (InstrumentPresence::refuseNotKnown(std::size_t(channel), "its category was not changed"))
        return;
    editProgram(channel).ProgramCatS = category;
    Sent_Module::Send_Edit_ProgCom(channel, "", 1, true);
}

void Change_ProgCatMRom(Int id, Int category)
{
    ObjProgramClass& program = Declaration_Module::MtnOBJ->Program.at(id);
    if (!program.OK())
        return;
    // Off line refused before the store takes the category: taken, the stored program was no
    // longer the instrument's, though nothing was written there, and a pick of it brought a
    // category into the channel's buffer that the instrument's program lacks.
    if (!InstrumentPresence::refuseWriteOffLine("program " + std::to_string(id) + "'s category",
                                                "The program keeps its category.")
             .empty())
        return;
    program.ReCatM(category);
    program.Send_ROM(id, true);
}

void Change_SetupNameEdit(const std::string& name)
{
    MultiClass& setup = Program_Banks_Module::MtnSET();
    setup.pName = name;
    setup.Send_Edit_SetupBase();
}

void Change_SetupNameRom(Int id, const std::string& name)
{
    // Checked first, as for a program: renamed before the refusal, the store would name the
    // setup otherwise than the instrument, which was sent nothing.
    if (refused(id))
        return;
    ObjMultiClass& setup = Declaration_Module::MtnOBJ->Multi.at(id);
    setup.ReName(platform::ByteBuffer::fromString(HeldName(name)));
    Write_SetupBase(id, setup.EXPORT_Base().toString());
}

void Change_ProgLayerNameEdit(Int channel, Int layer, const std::string& name)
{
    MtnProgClass& program = editProgram(channel);
    if (layer < 0 || layer >= Int(program.LAY_X.size()))
        throw platform::OutOfBoundsException("layer " + std::to_string(layer));
    LayerIntClass& renamed = program.LAY_X[std::size_t(layer)];
    const platform::ByteBuffer before = renamed.MLbL;
    renamed.RenameLayer(name);
    // A layer's new name is an edit of the program, as an edit of any of the layer's values.
    if (!(renamed.MLbL == before))
        program.NoteEdit();
    Sent_Module::Send_Edit_Layer(channel, layer, platform::ByteBuffer(), 1);
}

} // namespace Write_Module
