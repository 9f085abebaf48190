// The stored multi: bank-file chunk, base and zone import and export, zone program changes and
// queuing the multi for the instrument.
#include "model/ObjMultiClass.h"

#include "model/Declaration_Module.h"
#include "model/Program_Banks_Module.h"
#include "midi/IOClass.h"
#include "midi/MIDI_codec_Module.h"
#include "midi/ObjectModule.h"
#include "midi/SpoolClass.h"
#include "model/MtnClass.h"
#include "model/MultiClass.h"
#include "model/StoredObjectViews.h"
#include "model/ViewHub.h"
#include "platform/Exceptions.h"

namespace {

constexpr std::size_t kBaseEnd = ObjMultiClass::kBaseStart + ObjMultiClass::kBaseLength; // 68

void redrawMultiGrid()
{
    StoredObjectViews::views();
    tellAll(&StoredObjectViews::Views::multiGridRedraw);
}

} // namespace

void ObjMultiClass::ReName(const platform::ByteBuffer& name)
{
    if (!OK())
        return;
    StoredObject::ReName(name);
}

std::string ObjMultiClass::Format_STP(Int id) const
{
    const std::string digits = StoredObjects::fourDigits(id);
    std::string chunk(kKind.startTag);
    chunk += digits;
    chunk += kInnerStart;
    chunk += DATA.toString();
    chunk += kInnerEnd;
    chunk += kKind.endTag;
    chunk += digits;
    return chunk;
}

void ObjMultiClass::U_Format_STP(const platform::ByteBuffer& text)
{
    // The chunk is cut where Format_STP put its tags: after the outer start tag, its digits and
    // the inner start tag, up to the inner end tag that the outer end tag and the same digits
    // follow. So an image that holds a tag by chance still comes back whole. A chunk is read
    // whatever the length of the text: an empty multi's chunk is 48 bytes, and passing over a
    // short text would keep the old image where the file holds an empty one.
    // The bank readers hand over a chunk's body alone, cut out by its numbered tags: it begins
    // with the inner start tag and is read as the text between the outer tags.
    const std::string all = text.toString();
    const std::string outer = all.compare(0, kInnerStart.size(), kInnerStart) == 0
                                  ? all
                                  : StoredObjects::chunkBody(kKind.startTag, kKind.endTag, all);
    if (outer.compare(0, kInnerStart.size(), kInnerStart) != 0 || outer.size() < kInnerStart.size() + kInnerEnd.size() ||
        outer.compare(outer.size() - kInnerEnd.size(), kInnerEnd.size(), kInnerEnd) != 0)
        throw platform::FormatException("multi chunk without its image tags");
    DATA = platform::ByteBuffer::fromString(
        outer.substr(kInnerStart.size(), outer.size() - kInnerStart.size() - kInnerEnd.size()));
}

void ObjMultiClass::IMPORT_Base(const platform::ByteBuffer& block)
{
    // Every byte the base needs is checked before the first is copied: copying up to the first
    // missing one would leave the image half-written under its old name. The refusal is the one
    // the copy would meet (out of bounds).
    if (DATA.size() < kBaseEnd)
        throw platform::OutOfBoundsException("the multi holds no base to take a base into");
    if (block.size() < kNameSize)
        throw platform::OutOfBoundsException("multi base block without its name");
    const platform::ByteBuffer base = MIDI_codec_Module::Data_Unpack(block.mid(kNameSize, block.size() - kNameSize));
    if (base.size() < kBaseLength)
        throw platform::OutOfBoundsException("multi base of " + std::to_string(base.size()) + " bytes");
    for (std::size_t i = 0; i < kBaseLength; ++i)
        DATA.setByte(kBaseStart + i, base.byte(i));
    ReName(block.mid(0, kNameSize));
    Stamp_Version();
}

void ObjMultiClass::IMPORT_Zone(Int zone, const platform::ByteBuffer& block)
{
    checkZone(zone);
    const std::size_t z = static_cast<std::size_t>(zone);
    const std::size_t start = static_cast<std::size_t>(Zone_Offset()[z]);
    const std::size_t length = static_cast<std::size_t>(Zone_Length()[z]);
    // As for the base: refused whole, before a byte is copied, where the copy would stop short.
    const platform::ByteBuffer bytes = MIDI_codec_Module::Data_Unpack(block);
    if (bytes.size() < length)
        throw platform::OutOfBoundsException("zone block of " + std::to_string(bytes.size()) + " bytes for a zone of " +
                                        std::to_string(length));
    if (start + length > DATA.size())
        throw platform::OutOfBoundsException("multi image ends inside zone " + std::to_string(zone));
    for (std::size_t i = 0; i < length; ++i)
        DATA.setByte(start + i, bytes.byte(i));
    Stamp_Version_Zone(zone);
}

platform::ByteBuffer ObjMultiClass::EXPORT_Base() const
{
    platform::ByteBuffer block = DATA.mid(0, std::min(kNameSize, DATA.size()));
    platform::ByteBuffer base;
    if (DATA.size() > kBaseStart)
        base = DATA.mid(kBaseStart, std::min(kBaseLength, DATA.size() - kBaseStart));
    block.append(MIDI_codec_Module::Data_Pack(base));
    return block;
}

platform::ByteBuffer ObjMultiClass::EXPORT_FXData() const
{
    platform::ByteBuffer fx;
    if (DATA.size() > kFXStart)
        fx = DATA.mid(kFXStart, std::min(kFXLength, DATA.size() - kFXStart));
    return MIDI_codec_Module::Data_Pack(fx);
}

void ObjMultiClass::Change_Zone_Prg(Int zone, Int program)
{
    if (DATA.size() <= 100)
        return;
    if (program < 0 || program > 8191)
        throw platform::OutOfBoundsException("program " + std::to_string(program) + " outside 0-8191");
    checkZone(zone);
    const std::size_t p = static_cast<std::size_t>(Ob_Zone_program()[static_cast<std::size_t>(zone)]);
    // Both bytes of the ID or neither: an image ending between them would keep the new high byte
    // beside the old low one, a zone playing a program nobody chose.
    if (p + 2 > DATA.size())
        throw platform::OutOfBoundsException("zone program outside the image");
    DATA.setUInt16(p, static_cast<unsigned>(program));
}

void ObjMultiClass::New_Setup()
{
    Stamp_Version();
    ReName(platform::ByteBuffer::fromString("INITIAL"));
}

void ObjMultiClass::Spool_Object(Int id, bool onlyIfChanged)
{
    if (!OK())
        return;
    StoredObject::Spool_Object(id, onlyIfChanged);
    redrawMultiGrid();
}

void ObjMultiClass::Spool_Object_USER(Int id)
{
    if (!OK())
        return;
    ObjectModule::I_O_I().SPOOL_OBJECT(spoolBody(), Name(), kKind.typeCode, id, statusText(id));
    // The store is reached after the queuing: an ID it lacks, or no store, fails there.
    StoredObjects::checkId(id);
    Declaration_Module::MtnOBJ->Multi[id].mCopyFrom(DATA);
}

void ObjMultiClass::Send_ROM(Int id, bool freshSpool)
{
    if (freshSpool)
        Write_Module::SendSpool = std::make_unique<SpoolClass>();
    Spool_Object(id, false);
    if (!Write_Module::SendSpool)
        throw platform::NilObjectException("no transmit spool");
    Write_Module::SendSpool->Start(1);
}

void ObjMultiClass::Bring_Multi_Obj(Int)
{
    if (!OK())
        return;
    Program_Banks_Module::MtnSET->OBJ_Set_Multi_Data(DATA);
}

void ObjMultiClass::SetV_SetupSum() const
{
    using V = StoredObjectViews::Views;
    StoredObjectViews::views();
    const Int k = std::min<Int>(FUN_Zone_Count() - 1, 15);
    tellAll(&V::zoneStrip, k);
    for (Int z = 0; z <= k; ++z)
        tellAll(&V::zoneTile, z, ZoneSumValues(z));
}
