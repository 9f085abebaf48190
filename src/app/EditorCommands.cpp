#include "app/EditorCommands.h"

#include "app/App.h"
#include "model/Declaration_Module.h"
#include "model/Program_Banks_Module.h"
#include "editors/shell/Win_Manage_Windows.h"
#include "model/Win_Manage_Module.h"
#include "app/mainwin/MainFunctions.h"
#include "editors/layer/Copy_Module.h"
#include "editors/layer/LAYR.h"
#include "editors/layer/Paste_Module_Layer.h"
#include "model/ModToVP_module.h"
#include "tables/Mtn_File_Module.h"
#include "files/SingleObjectFiles.h"
#include "editors/midi/M_BAR_PN.h"
#include "editors/setup/RecMLT.h"
#include "editors/setup/Setup_Menu_Module.h"
#include "midi/InstrumentPresence.h"
#include "midi/Sent_Module.h"
#include "model/MtnClass.h"
#include "model/MtnProgClass.h"
#include "model/MultiClass.h"
#include "model/ObjMultiClass.h"
#include "model/ObjProgramClass.h"
#include "model/ZoneClipboard.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"

namespace D = Declaration_Module;
namespace W = Win_Manage_Module;

namespace {

using Int = int64_t;
constexpr Int kProgramKind = 138;
constexpr Int kMultiKind = 155;
constexpr Int kLastId = 8191;
constexpr std::size_t kNameField = 20;

Int currentProgram()
{
    const Int ch = D::CUR_CHANNEL;
    return ch >= 0 && ch < Int(D::CUR_Prg.size()) ? D::CUR_Prg[std::size_t(ch)] : 0;
}

MtnProgClass& editProgram(Int channel)
{
    if (channel < 0 || channel > 15)
        throw platform::OutOfBoundsException("MIDI channel " + std::to_string(channel));
    return Program_Banks_Module::MtnEDIT[std::size_t(channel)]();
}

// The bank-file chunk of a clipboard entry: from its chunk tag on; empty when it has none.
std::string chunkOf(const std::string& entry, std::string_view tag)
{
    const std::size_t at = entry.find(tag, kNameField);
    return at == std::string::npos ? std::string() : entry.substr(at);
}

// A whole stored program read from the program entry; false (reported) when it holds none.
bool readProgramEntry(const std::string& entry, ObjProgramClass& program)
{
    const std::string chunk = chunkOf(entry, ObjProgramClass::kKind.startTag);
    try {
        if (!chunk.empty())
            program.U_Format_PRG(platform::ByteBuffer::fromString(chunk));
    } catch (const platform::FormatException&) {
        program.DATA = {};
    }
    if (!program.OK() || !program.Complete()) {
        platform::messageBox("The clipboard does not hold a whole program. Nothing was changed or sent.");
        return false;
    }
    return true;
}

bool readMultiEntry(const std::string& entry, ObjMultiClass& multi)
{
    const std::string chunk = chunkOf(entry, ObjMultiClass::kKind.startTag);
    try {
        if (!chunk.empty())
            multi.U_Format_STP(platform::ByteBuffer::fromString(chunk));
    } catch (const platform::FormatException&) {
        multi.DATA = {};
    }
    if (!multi.OK()) {
        platform::messageBox("The clipboard does not hold a whole multi. Nothing was changed or sent.");
        return false;
    }
    return true;
}

// The Edit items follow the clipboard at once: a copy reports the front editor again. Left to the
// next report, the first copy in a window left its Paste disabled with the copy on the clipboard
// until another window came to the front: the menu said there was nothing to paste.
void refreshEditMenu() { App::instance().FRM_FunctionSet(W::FRMcur); }

void copyProgramOfChannel()
{
    Copy_Module::CALL_Program_Copy(0, D::CUR_CHANNEL);
    refreshEditMenu();
}

void pasteLayer()
{
    if (Copy_Module::Copy_Layer.empty())
        return;
    // The shared layer paste sends nothing for data too short to be a layer and refuses, with
    // the reason, an image that is not a whole layer.
    Paste_Module_Layer::Paste_Layer_Fun_One(D::CUR_CHANNEL, D::CUR_LAYER, 1,
                                            Mtn_File_Module::U_Format_DATA(Copy_Module::Copy_Layer));
}

void programEditor(const std::string& command)
{
    if (command == "c")
        copyProgramOfChannel();
    else if (command == "p")
        EditorCommands::PasteProgramToChannel(D::CUR_CHANNEL);
    else if (command == "w")
        TMAIN_Module::open("write-program");
}

void layerEditor(const std::string& command)
{
    if (command == "c") {
        Copy_Module::CALL_Layer_Copy(0, D::CUR_CHANNEL, D::CUR_LAYER);
        refreshEditMenu();
    } else if (command == "p") {
        pasteLayer();
    } else if (command == "w") {
        TMAIN_Module::open("write-program");
    } else if (command == "r") {
        if (D::LAYR_Win && LAYR::exists())
            LAYR::instance().RenameMe();
    }
}

void algorithmEditor(const std::string& command)
{
    if (command == "c") {
        EditorCommands::CopyAlgorithm(D::CUR_CHANNEL, D::CUR_LAYER);
        refreshEditMenu();
    } else if (command == "p") {
        EditorCommands::PasteAlgorithm(D::CUR_CHANNEL, D::CUR_LAYER);
    } else if (command == "w") {
        TMAIN_Module::open("write-alg");
    }
}

void multiEditor(const std::string& command)
{
    // The current zone is held in the current channel while the multi window is in front.
    if (command == "c")
        EditorCommands::CopyZone(D::CUR_CHANNEL);
    else if (command == "p")
        Setup_Menu_Module::PasteZoneOnCurrent();
    else if (command == "w")
        W::Editor_ROM_Functions(kMultiKind, 3, D::CUR_SetNo);
}

} // namespace

namespace EditorCommands {

void CopyZone(Int zone)
{
    if (zone < 0 || zone > 15 || !Program_Banks_Module::MtnSET)
        return;
    Copy_Module::CALL_Zone_Copy(0, zone);
    refreshEditMenu();
}

bool PasteZone(Int zone)
{
    if (Copy_Module::Copy_Zone.empty() || !Program_Banks_Module::MtnSET)
        return false;
    std::string problem;
    auto block = ZoneClipboard::decode(Copy_Module::Copy_Zone, &problem);
    if (!block) {
        platform::messageBox(problem + " Nothing was changed or sent.");
        return false;
    }
    return Program_Banks_Module::MtnSET->Function_Paste_Zone(zone, *block);
}

} // namespace EditorCommands

namespace Win_Manage_Module {

void Editor_ROM_Functions(Int kind, Int action, Int number)
{
    if (number < 1 || number > kLastId || (kind != kProgramKind && kind != kMultiKind))
        return;
    const bool program = kind == kProgramKind;
    switch (action) {
    case 1:
        M_BAR_PN::instance().ShowRecR(program ? 2008 : 2009, -1, 0, 0, number);
        break;
    case 2:
        // Off line the paste is refused before the store takes the entry: stored first, the
        // program or multi under that number was no longer the instrument's, though nothing was
        // written there, and choosing it later showed (and for a multi played to its zones) what
        // the instrument does not hold.
        if (!(program ? Copy_Module::Copy_Program[0] : Copy_Module::Copy_Setup[0]).empty() &&
            !InstrumentPresence::refuseWriteOffLine((program ? "program " : "multi ") + std::to_string(number),
                                                    program ? "The stored program stays as it was."
                                                            : "The stored multi stays as it was.")
                 .empty())
            return;
        if (program) {
            const std::string& entry = Copy_Module::Copy_Program[0];
            if (entry.empty())
                return;
            ObjProgramClass read;
            if (!readProgramEntry(entry, read))
                return;
            ObjProgramClass& stored = D::MtnOBJ->Program[number];
            stored.CopyFrom(read.DATA);
            stored.Send_ROM(number, true);
        } else {
            const std::string& entry = Copy_Module::Copy_Setup[0];
            if (entry.empty())
                return;
            ObjMultiClass read;
            if (!readMultiEntry(entry, read))
                return;
            ObjMultiClass& stored = D::MtnOBJ->Multi[number];
            stored.CopyFrom(read.DATA);
            stored.Send_ROM(number, true);
        }
        break;
    case 3:
        // The multi dialog is for the multi named; the program dialog is for the current channel's.
        // A program's write opens its dialog too: left to the multi alone, the main window's
        // Edit > Write in program mode would do nothing and say nothing.
        TMAIN_Module::open(program ? "write-program" : "write-multi", program ? 0 : number);
        break;
    default:
        break;
    }
}

} // namespace Win_Manage_Module

namespace EditorCommands {

bool PasteProgramToChannel(Int channel)
{
    const std::string& entry = Copy_Module::Copy_Program[0];
    if (entry.empty())
        return false;
    MtnProgClass& p = editProgram(channel);
    ObjProgramClass read;
    if (!readProgramEntry(entry, read))
        return false;
    try {
        // The edit buffer takes the program whole or not at all.
        MtnProgClass scratch;
        scratch.CopyFrom_Obj(read);
    } catch (const platform::FormatException&) {
        platform::messageBox("The clipboard does not hold a whole program. Nothing was changed or sent.");
        return false;
    }
    const platform::ByteBuffer ownPads = p.DAT_PAD;
    p.CopyFrom_Obj(read);
    // The pads go with the program where its image holds them whole, as the instrument sends
    // them; the image's short pads section is no block the instrument takes. A program copied
    // without them (a channel's program, whose text holds none) sends none: the instrument's
    // channel keeps its pads, and so does the buffer.
    const platform::ByteBuffer pads = read.WholePads();
    p.DAT_PAD = pads.empty() ? ownPads : pads;
    // A pasted program is an edit of the channel's program, as a pasted layer is: the buffer no
    // longer holds the stored program the channel plays, and keeps the paste as any edit (a pick
    // of that program again keeps it, another program asks first).
    p.NoteEdit();
    p.Origin.made();
    p.Bring_Program(channel);
    // The open arpeggiator window and pads page show the blocks the buffer now holds, as after
    // a pick; left as they were they would show, and step from, the program before.
    if (!p.DAT_ARP.empty())
        p.Display_Arp();
    p.Display_Pads();
    p.Send(channel, 0, true);
    return true;
}

void CopyAlgorithm(Int channel, Int layer)
{
    if (layer < 0 || layer > 32)
        throw platform::OutOfBoundsException("layer " + std::to_string(layer));
    Mtn_File_Module::FunctionRecord boxes[4];
    const ModToVP_module::BoxTable* tables[4] = {&ModToVP_module::Mod_A_Box, &ModToVP_module::Mod_B_Box,
                                                 &ModToVP_module::Mod_C_Box, &ModToVP_module::Mod_D_Box};
    for (int b = 0; b < 4; ++b)
        for (int i = 0; i < ModToVP_module::kBoxEntries; ++i)
            boxes[b][std::size_t(i)] = (*tables[b])[std::size_t(layer)][std::size_t(i)];
    const std::string alg = editProgram(channel).LAY_X[std::size_t(layer)].MakeAlg();
    Copy_Module::Copy_Alg = Mtn_File_Module::S_Format_mTn_AlgFun(alg, boxes[0], boxes[1], boxes[2], boxes[3]);
}

bool PasteAlgorithm(Int channel, Int layer)
{
    if (Copy_Module::Copy_Alg.empty())
        return false;
    std::string alg;
    Mtn_File_Module::U_Format_Mtn_Alg(Copy_Module::Copy_Alg, alg);
    // Without whole algorithm data the layer's own algorithm would be sent in its place.
    if (alg.empty()) {
        platform::messageBox("The clipboard holds no algorithm that can be pasted. Nothing was sent.");
        return false;
    }
    Sent_Module::Send_Edit_Alg(channel, layer, alg, 1, true);
    return true;
}

void install()
{
    Copy_Module::install();
    Paste_Module_Layer::install();
    W::setEditCommandHandler(100, &programEditor);
    W::setEditCommandHandler(102, &programEditor);
    W::setEditCommandHandler(101, &layerEditor);
    W::setEditCommandHandler(103, &algorithmEditor);
    W::setEditCommandHandler(200, &multiEditor);
    auto stored = [](Int kind, Int action) {
        return [kind, action](Int, Int) {
            W::Editor_ROM_Functions(kind, action, kind == kProgramKind ? currentProgram() : D::CUR_SetNo);
            refreshEditMenu();
        };
    };
    TMAIN_Module::setOpener("copy-program", stored(kProgramKind, 1));
    TMAIN_Module::setOpener("paste-program", stored(kProgramKind, 2));
    TMAIN_Module::setOpener("copy-multi", stored(kMultiKind, 1));
    TMAIN_Module::setOpener("paste-multi", stored(kMultiKind, 2));
}

} // namespace EditorCommands
