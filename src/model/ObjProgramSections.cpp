// The stored program's fixed-size sections: the common part, the organ segment and the layer
// blocks, raw and in their packed SysEx form, with the version stamps and the layer names.
#include "model/Declaration_Module.h"
#include "midi/MIDI_codec_Module.h"
#include "model/MtnClass.h"
#include "model/ObjProgramClass.h"
#include "platform/Exceptions.h"

#include <optional>

namespace {

using platform::ByteBuffer;

// Exactly 20 characters, the width of the name field, because applyLayerName compares the whole
// field with it. A name that only starts with this text is left alone.
const std::string kLayerPlaceholder = "LayerNameHere0123456";
const std::string kBlankLayerName(20, ' ');
constexpr std::size_t kLayerNameOffset = 290;

// Only a minimum is enforced here. A longer result is returned whole, and the callers or the
// setters they pass it to cut it to the section size.
ByteBuffer unpackAtLeast(const ByteBuffer& packed, std::size_t size, const char* what)
{
    ByteBuffer bytes = MIDI_codec_Module::Data_Unpack(packed);
    if (bytes.size() < size)
        throw platform::FormatException(std::string("a packed ") + what + " must unpack to " + std::to_string(size) +
                                        " bytes, not " + std::to_string(bytes.size()));
    return bytes;
}

// Raw counterpart of unpackAtLeast: a short block raises, a longer one passes and loses its tail
// in the mid() of the caller.
void needBlock(const ByteBuffer& block, std::size_t size, const char* what)
{
    if (block.size() < size)
        throw platform::FormatException(std::string("a ") + what + " must be " + std::to_string(size) +
                                        " bytes, not " + std::to_string(block.size()));
}

// A program holds at most 32 layer blocks: an index past them would read, or write over, the info
// block and the sections after it as if they were a layer.
void checkLayerIndex(ObjProgramClass::Int layer)
{
    if (layer < 0 || layer >= ObjProgramClass::kMaxLayers)
        throw platform::OutOfBoundsException("layer index " + std::to_string(layer) + " outside 0-31");
}

} // namespace

ByteBuffer ObjProgramClass::GET_Common() const
{
    if (!OK())
        return Empty();
    need(kCommonOffset, kCommonSize, "common part");
    return DATA.mid(kCommonOffset, kCommonSize);
}

// The transfer form is mixed: the 20 name bytes go first as they are, and only the common part
// behind them is packed. IMPORT_Common splits the block at the same place.
ByteBuffer ObjProgramClass::EXPORT_Common() const
{
    if (!OK())
        return Empty();
    const ByteBuffer common = GET_Common();
    ByteBuffer block = DATA.mid(0, kNameSize);
    block.append(MIDI_codec_Module::Data_Pack(common));
    return block;
}

void ObjProgramClass::IMPORT_Common(const ByteBuffer& block)
{
    if (!OK())
        return;
    // The extra byte asks for at least some packed data behind the name, and the check keeps the
    // unsigned subtraction on the next line from wrapping round.
    needBlock(block, kNameSize + 1, "common-part transfer block");
    // Unpacked and measured before DATA is touched, so a block that comes out too short raises and
    // leaves the program as it was.
    const ByteBuffer common = unpackAtLeast(block.mid(kNameSize, block.size() - kNameSize), kCommonSize, "common part");
    need(kCommonOffset, kCommonSize, "common part");
    DATA.copyFrom(common.mid(0, kCommonSize), kCommonOffset);
    ReName(block.mid(0, kNameSize));
    Stamp_Version();
}

// Unlike IMPORT_Common this takes the common part unpacked and the name apart from it. Both size
// checks come before ReName, so a refused block doesn't leave a program with a new name and its
// old common part.
void ObjProgramClass::SET_Common(const std::string& name, const ByteBuffer& block)
{
    if (!OK())
        return;
    needBlock(block, kCommonSize, "common part");
    need(kCommonOffset, kCommonSize, "common part");
    ReName(ByteBuffer::fromString(name));
    DATA.copyFrom(block.mid(0, kCommonSize), kCommonOffset);
    Stamp_Version();
}

void ObjProgramClass::Stamp_Version()
{
    // The stamp fills bytes 20 to 29: three letters and two version bytes, twice, making 3 + 2 + 3
    // + 2 = 10.
    need(20, 10, "version stamps");
    DATA.setStringValue(20, std::string("Mtn") + char(4) + char(5) + "Mtn" + char(3) + char(3));
}

ByteBuffer ObjProgramClass::GET_Zuv() const
{
    if (!OK())
        return Empty();
    need(kOrganOffset, kOrganSize, "organ segment");
    return DATA.mid(kOrganOffset, kOrganSize);
}

ByteBuffer ObjProgramClass::EXPORT_Zuv() const
{
    if (!OK())
        return Empty();
    return MIDI_codec_Module::Data_Pack(GET_Zuv());
}

void ObjProgramClass::IMPORT_Zuv(const ByteBuffer& packed)
{
    if (!OK())
        return;
    // SET_Zuv does the writing and the stamping, so packed and raw blocks end in the same state.
    SET_Zuv(unpackAtLeast(packed, kOrganSize, "organ segment"));
}

void ObjProgramClass::SET_Zuv(const ByteBuffer& block)
{
    if (!OK())
        return;
    needBlock(block, kOrganSize, "organ segment");
    need(kOrganOffset, kOrganSize, "organ segment");
    DATA.copyFrom(block.mid(0, kOrganSize), kOrganOffset);
    Stamp_Version_Zuv();
}

// Works on the caller's copy of a layer block. DATA keeps the placeholder, so the text follows the
// key map if that is renamed later.
void ObjProgramClass::applyLayerName(ByteBuffer& layer) const
{
    // A placeholder or blank layer name reads as the name of the layer's key map.
    auto keyMapName = [&layer]() -> std::optional<std::string> {
        // The key map ID is stored high byte first: bytes 2 and 5 give 256 * 2 + 5 = 517.
        const ObjProgramClass::Int id = 256 * layer.byte(142) + layer.byte(143);
        // Without a store, or with an ID past its last slot, the layer keeps the name it has.
        if (!Declaration_Module::MtnOBJ || id >= MtnClass::kSlots)
            return std::nullopt;
        std::string name = Declaration_Module::MtnOBJ->KeyMap[id].Name();
        // Brought to exactly 20 bytes, so the write covers the old name completely and can't run
        // into the bytes after the field.
        name.resize(kNameSize, '\0');
        return name;
    };
    if (layer.stringValue(kLayerNameOffset, kNameSize) == kLayerPlaceholder)
        if (auto name = keyMapName())
            layer.setStringValue(kLayerNameOffset, *name);
    if (layer.stringValue(kLayerNameOffset, kNameSize) == kBlankLayerName)
        if (auto name = keyMapName())
            layer.setStringValue(kLayerNameOffset, *name);
}

// Not always byte for byte what is stored, as the name may come from the key map. Handing this
// block back to SET_Layer makes that name permanent.
ByteBuffer ObjProgramClass::GET_Layer(Int layer) const
{
    if (!OK())
        return Empty();
    checkLayerIndex(layer);
    need(OF_Layer(layer), kLayerSize, "such layer block");
    ByteBuffer block = DATA.mid(static_cast<std::size_t>(OF_Layer(layer)), kLayerSize);
    applyLayerName(block);
    return block;
}

ByteBuffer ObjProgramClass::EXPORT_Layer(Int layer) const
{
    if (!OK())
        return Empty();
    checkLayerIndex(layer);
    need(OF_Layer(layer), kLayerSize, "such layer block");
    // Packs the stored bytes directly instead of going through GET_Layer, so a placeholder name is
    // exported unchanged.
    return MIDI_codec_Module::Data_Pack(DATA.mid(static_cast<std::size_t>(OF_Layer(layer)), kLayerSize));
}

void ObjProgramClass::IMPORT_Layer(Int layer, const ByteBuffer& packed)
{
    if (!OK())
        return;
    SET_Layer(layer, unpackAtLeast(packed, kLayerSize, "layer block"));
}

void ObjProgramClass::SET_Layer(Int layer, const ByteBuffer& block)
{
    if (!OK())
        return;
    // The index is checked before OF_Layer is used for the write. IMPORT_Layer unpacks first, so
    // there a short block raises before a bad index does.
    checkLayerIndex(layer);
    needBlock(block, kLayerSize, "layer block");
    need(OF_Layer(layer), kLayerSize, "such layer block");
    DATA.copyFrom(block.mid(0, kLayerSize), static_cast<std::size_t>(OF_Layer(layer)));
    Stamp_Version_Layer(layer);
}

// Reads through GET_Layer, so a placeholder or blank name gives the key map's name, and an index
// outside 0-31 raises.
std::string ObjProgramClass::Name_Layer(Int layer) const
{
    if (!OK())
        return {};
    const ByteBuffer block = GET_Layer(layer);
    std::size_t n = 0;
    while (n < kNameSize && block.byte(kLayerNameOffset + n) != 0)
        ++n;
    // The text ends before the first zero byte: "Pad" followed by zeros gives 3 characters. A
    // field that starts with a zero byte is read at its full 20 bytes.
    return block.stringValue(kLayerNameOffset, n == 0 ? kNameSize : n);
}

void ObjProgramClass::ReName_Layer(Int layer, const ByteBuffer& name)
{
    if (!OK())
        return;
    checkLayerIndex(layer);
    const Int offset = OF_Layer(layer) + static_cast<Int>(kLayerNameOffset);
    need(offset, kNameSize, "such layer block");
    // All 20 bytes are written so that nothing of a longer old name remains: "Warm" is followed by
    // 16 zeros, and a name over 20 bytes is cut.
    for (std::size_t k = 0; k < kNameSize; ++k)
        DATA.setByte(static_cast<std::size_t>(offset) + k, k < name.size() ? name.byte(k) : 0);
}

// A negative layer gives 0 here instead of raising as in GET_Layer.
ObjProgramClass::Int ObjProgramClass::CatM_Layer(Int layer) const
{
    return layer >= 0 ? atOrNone(OF_Layer(layer) + 16) : 0;
}

// Changes the count byte alone. The layer blocks are neither cleared nor filled, so a caller that
// raises the count supplies the new blocks through SET_Layer.
void ObjProgramClass::Change_Layer_Count(Int count)
{
    if (!OK())
        return;
    need(60, 1, "layer count");
    DATA.setByte(60, static_cast<int>(count));
}
