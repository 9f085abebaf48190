// A stored program on its way to the instrument: section dump messages for an edit buffer or a
// stored program, the whole object through the object-transfer protocol, and single-section
// writes sent at once.
//
// A program without an image sends nothing at all: every message it would make would carry no
// data and no closing F7.
#include "model/Declaration_Module.h"
#include "midi/IOClass.h"
#include "midi/InstrumentPresence.h"
#include "midi/Model_Module.h"
#include "midi/ObjectModule.h"
#include "midi/SpoolClass.h"
#include "midi/Write_Module.h"
#include "model/MtnClass.h"
#include "model/MtnProgClass.h"
#include "model/ObjProgramClass.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"

namespace {

using Int = ObjProgramClass::Int;
constexpr Int kProgramDumpType = 2;
constexpr Int kStoredSlot = 32;
const char* const kNoIdZero = "Cannot save object with ID# 0!";

SpoolClass& spool()
{
    if (!Write_Module::SendSpool)
        throw platform::NilObjectException("no transmit spool");
    return *Write_Module::SendSpool;
}

ObjProgramClass& storedProgram(Int id)
{
    StoredObjects::checkId(id);
    return Declaration_Module::MtnOBJ->Program[id];
}

} // namespace

void ObjProgramClass::Spool_PRG(Int id, Int slot) const
{
    if (!OK())
        return;
    SpoolClass& out = spool();
    // Every message is built before the first is queued, so a program that cannot be sent
    // queues nothing.
    struct Item {
        std::string message;
        std::string text;
        Int kind;
    };
    std::vector<Item> queued;
    const bool edit = id == 0;
    if (!edit)
        StoredObjects::checkId(id);
    const Int slotByte = edit ? slot : kStoredSlot;
    const std::string idText = StoredObjects::fourDigits(id);
    const std::string name = Name();
    auto add = [&](Int part, Int sub, const platform::ByteBuffer& data, Int mode, const std::string& text, Int kind) {
        queued.push_back({Model_Module::Dump_Print(id, kProgramDumpType, slotByte, part, sub, data.toString(), mode), text, kind});
    };
    auto addEmptyLayer = [&](Int layer) {
        queued.push_back({edit ? Write_Module::Print_Edit_ZeroLayer(slot, layer, 3) : Write_Module::Print_ZeroLayer(id, layer),
                          edit ? " *** " : "", -1});
    };
    auto layerText = [&](Int layer) {
        const std::string number = std::to_string(layer + 1);
        return edit ? name + " Layer " + number : idText + " " + name + " Layer " + number;
    };

    if (Zuvon()) {
        const platform::ByteBuffer layer0 = EXPORT_Layer(0);
        if (!layer0.empty()) {
            add(1, 0, layer0, 3, layerText(0), 1);
            addEmptyLayer(1);
        }
        const platform::ByteBuffer organ = EXPORT_Zuv();
        if (!organ.empty())
            add(2, 0, organ, 3, edit ? name + " Zuv Segment" : idText + " " + " Zuv Seg", 2);
    } else {
        queued.push_back({edit ? Write_Module::Print_Edit_ZeroZuv(slot, 3) : Write_Module::Print_ZeroZuv(id),
                          edit ? " *** " : "", -1});
        // Every layer the count names; a count past the 32 layer blocks a program holds raises at
        // the first index past them, before anything is queued.
        Int i = 0;
        for (; i < FUN_Layer_Count(); ++i) {
            const platform::ByteBuffer layer = EXPORT_Layer(i);
            if (!layer.empty())
                add(1, i, layer, 3, layerText(i), 1);
        }
        if (i < kMaxLayers)
            addEmptyLayer(i);
    }
    const platform::ByteBuffer info = PACK_Info_Data();
    if (!info.empty())
        add(4, 0, info, 3, edit ? " Info Page " : idText + " Info Page ", 4);
    const platform::ByteBuffer table = PACK_VirTable_Data();
    if (!table.empty())
        add(5, 0, table, 3, edit ? " Virtual Param Table " : idText + " Virtual Param Table ", 5);
    // An edit buffer also takes the program's own arpeggiator and pads: without them the
    // instrument would play this program with the arpeggiator and pads of the one it held before.
    if (edit)
        for (const MtnProgClass::DumpMessage& m : MtnProgClass::BlockDumps(slot, WholeArp(), WholePads()))
            queued.push_back({m.message, m.status, m.kind});
    add(0, 0, EXPORT_Common(), 1, edit ? "Common" : idText + " " + name + " Common ", 0);
    for (const Item& item : queued)
        out.Add(item.message, item.text, item.kind);
    out.MarkObject(edit ? RunReport::Item{"channel", slot + 1, name} : RunReport::Item{"program", id, name});
    // Confirmed, a channel's edit buffer plays this program, whatever the panel put it on before.
    if (edit)
        InstrumentPresence::bufferSentWhole(std::size_t(slot));
}

void ObjProgramClass::Send_EDIT(Int slot) const
{
    Write_Module::SendSpool = std::make_unique<SpoolClass>();
    Spool_PRG(0, slot);
    Write_Module::SendSpool->Start(1);
}

void ObjProgramClass::Spool_Object(Int id, bool redraw, bool onlyIfChanged)
{
    if (!OK())
        return;
    StoredObject::Spool_Object(id, onlyIfChanged);
    if (redraw)
        StoredProgramViews::current()->redrawProgramGrid();
}

void ObjProgramClass::Spool_Object_USER(Int id)
{
    if (!OK())
        return;
    ObjProgramClass& mirror = storedProgram(id);
    ObjectModule::I_O_I().SPOOL_OBJECT(spoolBody(), Name(), kKind.typeCode, id, statusText(id));
    mirror.mCopyFrom(DATA);
}

void ObjProgramClass::Send_ROM(Int id, bool freshSpool)
{
    if (freshSpool)
        Write_Module::SendSpool = std::make_unique<SpoolClass>();
    Spool_Object(id, false, false);
    StoredProgramViews::current()->redrawProgramGrid();
    if (!Write_Module::SendSpool)
        throw platform::NilObjectException("no transmit spool");
    Write_Module::SendSpool->Start(1);
}

void ObjProgramClass::Write_ProgCom(Int id, bool) const
{
    if (id < 1) {
        platform::messageBox(kNoIdZero);
        return;
    }
    if (!OK())
        return;
    // The write touches no stored program: any ID its two ID bytes carry goes out. Past 16383 the
    // first ID byte would be 128 or more, read by the instrument as a status byte that cuts the
    // message short.
    if (id > 16383)
        throw platform::OutOfBoundsException("object ID " + std::to_string(id) + " does not fit a write message");
    Model_Module::Dump_Send(id, kProgramDumpType, kStoredSlot, 0, 0, EXPORT_Common().toString(), 1);
}

void ObjProgramClass::Write_Prog_Info(Int id, const platform::ByteBuffer& packedInfo)
{
    if (id < 1) {
        platform::messageBox(kNoIdZero);
        return;
    }
    // A program without an image cannot take the block in: the stored program would then take
    // this program's empty info section in place of its own while the instrument got the new
    // block, and the two would no longer agree. An empty block would go out with no data and no
    // closing F7. Either way nothing changes and nothing is sent.
    if (!OK() || packedInfo.empty())
        return;
    ObjProgramClass& mirror = storedProgram(id);
    // Checked and taken in before anything goes out: a block that is not an info block raises
    // here and nothing is sent.
    IMPORT_Info(packedInfo);
    if (&mirror != this)
        mirror.SET_Info(GET_Info());
    Model_Module::Dump_Send(id, kProgramDumpType, kStoredSlot, 4, 0, packedInfo.toString(), 3);
}

std::string ObjProgramClass::Write_Zuv(Int id, bool) const
{
    if (id < 1) {
        platform::messageBox(kNoIdZero);
        return {};
    }
    if (!OK())
        return {};
    ObjProgramClass& mirror = storedProgram(id);
    const platform::ByteBuffer organ = EXPORT_Zuv();
    Model_Module::Dump_Send(id, kProgramDumpType, kStoredSlot, 2, 0, organ.toString(), 3);
    mirror.IMPORT_Zuv(organ);
    return {};
}
