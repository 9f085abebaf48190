// The variable-length tail of a stored program: the info block, the virtual-parameter table,
// the arpeggiator block and the pad block, with their packed dump forms.
//
// A replacement block arriving from outside is checked before it goes in: its length header
// must not claim more bytes than arrived, and its entries must add up to its size, so the
// sections behind it are always found again where the length rules look for them.
#include "midi/MIDI_codec_Module.h"
#include "midi/Write_Module.h"
#include "model/ObjProgramClass.h"
#include "platform/Exceptions.h"

namespace {

using platform::ByteBuffer;
using Int = ObjProgramClass::Int;

// The bytes of a section from offset, length of them, fewer when the image ends sooner.
ByteBuffer sectionCopy(const ByteBuffer& image, Int offset, Int length)
{
    if (offset < 0 || static_cast<std::size_t>(offset) >= image.size() || length <= 0)
        return {};
    const std::size_t o = static_cast<std::size_t>(offset);
    return image.mid(o, std::min(image.size() - o, static_cast<std::size_t>(length)));
}

// Header (0, 0, length) and block, packed and closed by F7.
ByteBuffer packWithHeader(const ByteBuffer& block, Int statedLength)
{
    if (block.size() > ObjProgramClass::kMaxBlock || statedLength > static_cast<Int>(ObjProgramClass::kMaxBlock))
        throw platform::FormatException("a program section of " + std::to_string(block.size()) +
                                        " bytes is too long for its length header");
    ByteBuffer data = ByteBuffer::fromBytes({0, 0, static_cast<int>(statedLength / 256), static_cast<int>(statedLength % 256)});
    data.append(block);
    return MIDI_codec_Module::Data_Pack(data);
}

// The block a packed section carries, its length header removed.
ByteBuffer unpackSection(const ByteBuffer& packed, const char* what)
{
    const ByteBuffer bytes = MIDI_codec_Module::Data_Unpack(packed);
    if (bytes.size() < 4)
        throw platform::FormatException(std::string("a packed ") + what + " holds no length header");
    const std::size_t stated = 256u * bytes.byte(2) + bytes.byte(3);
    const std::size_t arrived = bytes.size() - 4;
    if (stated > arrived)
        throw platform::FormatException(std::string("a packed ") + what + " states " + std::to_string(stated) +
                                        " bytes but carries " + std::to_string(arrived));
    return bytes.mid(4, stated);
}

} // namespace

// ---- Info block ------------------------------------------------------------------------------------

void ObjProgramClass::checkInfoBlock(const ByteBuffer& block)
{
    auto bad = [](const std::string& why) { throw platform::FormatException("an info block " + why); };
    if (block.size() < 4)
        bad("must hold at least its 4 header bytes");
    if (block.size() > kMaxBlock)
        bad("must be shorter than 65536 bytes");
    const std::size_t count = block.uint16(2);
    if (count > 255)
        bad("holds more than 255 entries");
    std::size_t p = 4;
    for (std::size_t i = 0; i < count; ++i) {
        if (p + 8 > block.size())
            bad("ends inside entry " + std::to_string(i));
        const std::size_t length = block.uint16(p + 6);
        if (length > 255)
            bad("has a text longer than 255 bytes");
        p += 8 + length;
        if (p > block.size())
            bad("ends inside the text of entry " + std::to_string(i));
    }
    if (p != block.size())
        bad("is " + std::to_string(block.size()) + " bytes but its entries take " + std::to_string(p));
}

// The length rule and the entry walk give the event loop no turn between entries: they are read
// while a list or a page paints and while a reply is taken apart, and a turn there would run
// other input (another reply, an edit) in the middle of that work.
Int ObjProgramClass::Len_Info() const
{
    const Int o = OF_Info();
    const int count = atOrNone(o + 3);
    Int p = 4;
    for (int i = 0; i < count; ++i)
        p += 8 + atOrNone(o + p + 7);
    return p;
}

ByteBuffer ObjProgramClass::GET_Info() const
{
    if (!OK())
        return Empty();
    return sectionCopy(DATA, OF_Info(), Len_Info());
}

ByteBuffer ObjProgramClass::PACK_Info_Data() const
{
    if (!OK())
        return Empty();
    // An image that ends before its info block has none to send: packed, a block of no bytes (not
    // even its 4 header bytes) would go to the instrument as a malformed info part.
    const ByteBuffer block = GET_Info();
    if (block.empty())
        return Empty();
    return packWithHeader(block, static_cast<Int>(block.size()));
}

void ObjProgramClass::IMPORT_Info(const ByteBuffer& packed)
{
    const Int o = OF_Info();
    if (!OK() || DATA.size() < static_cast<std::size_t>(o))
        return;
    SET_Info(unpackSection(packed, "info block"));
}

void ObjProgramClass::SET_Info(const ByteBuffer& block)
{
    const Int o = OF_Info();
    if (!OK() || DATA.size() < static_cast<std::size_t>(o))
        return;
    checkInfoBlock(block);
    replaceSection(o, Len_Info(), block);
    Stamp_Version_Info();
}

void ObjProgramClass::Stamp_Version_Info()
{
    const Int o = OF_Info();
    need(o, 2, "info block");
    DATA.setByte(static_cast<std::size_t>(o), 1);
    DATA.setByte(static_cast<std::size_t>(o) + 1, 2);
}

Int ObjProgramClass::VP_Version_IP() const
{
    const Int o = OF_Info();
    return 256 * atOrNone(o) + atOrNone(o + 1);
}

Int ObjProgramClass::VP_Item_Count_IP() const
{
    const Int o = OF_Info();
    return 256 * atOrNone(o + 2) + atOrNone(o + 3);
}

namespace {

// Block offset of entry k of an info block at o, or -1 when there is no entry k.
template <class ReadByte>
Int infoEntry(Int o, Int count, Int k, ReadByte at)
{
    if (k < 0 || k >= count)
        return -1;
    Int p = 4;
    for (Int i = 0; i < k; ++i)
        p += 8 + 256 * at(o + p + 6) + at(o + p + 7);
    return o + p;
}

} // namespace

Int ObjProgramClass::VP_ip_Cnt_No(Int entry) const
{
    const Int e = infoEntry(OF_Info(), VP_Item_Count_IP(), entry, [this](Int x) { return atOrNone(x); });
    return e < 0 ? 0 : 256 * atOrNone(e + 2) + atOrNone(e + 3);
}

Int ObjProgramClass::VP_ip_Cnt_Val(Int entry) const
{
    const Int e = infoEntry(OF_Info(), VP_Item_Count_IP(), entry, [this](Int x) { return atOrNone(x); });
    if (e < 0)
        return 0;
    const Int v = 256 * atOrNone(e + 4) + atOrNone(e + 5);
    return v <= 127 ? v : -1;
}

std::string ObjProgramClass::VP_ip_String(Int entry) const
{
    const Int e = infoEntry(OF_Info(), VP_Item_Count_IP(), entry, [this](Int x) { return atOrNone(x); });
    if (e < 0)
        return {};
    const Int length = 256 * atOrNone(e + 6) + atOrNone(e + 7);
    std::string text = sectionCopy(DATA, e + 8, length).toString();
    // A terminator byte below 15 at the end is not part of the text.
    if (!text.empty() && static_cast<unsigned char>(text.back()) < 15)
        text.pop_back();
    return text;
}

// ---- Virtual-parameter table -------------------------------------------------------------------------

void ObjProgramClass::checkVirtualTable(const ByteBuffer& table)
{
    // A table is taken only whole, its size as its entry count states: the arpeggiator and pad
    // blocks are found after the table by that count, and a table of another size would have
    // them read (and sent, and filed) from the wrong bytes. Refused, the program keeps its table.
    if (table.size() < 4)
        throw platform::FormatException("a virtual-parameter table must hold at least its 4 header bytes");
    const std::size_t expected = 4 + 4 * static_cast<std::size_t>(table.uint16(2));
    if (table.size() != expected || table.size() > kMaxBlock)
        throw platform::FormatException("a virtual-parameter table of " + std::to_string(table.uint16(2)) +
                                        " entries must be " + std::to_string(expected) + " bytes, not " +
                                        std::to_string(table.size()));
}

Int ObjProgramClass::Len_VPS() const
{
    const Int o = OF_VPS();
    return (256 * atOrNone(o + 2) + atOrNone(o + 3)) * 4 + 4;
}

ByteBuffer ObjProgramClass::GET_VPS() const
{
    if (!OK())
        return Empty();
    return sectionCopy(DATA, OF_VPS(), Len_VPS());
}

ByteBuffer ObjProgramClass::PACK_VirTable_Data() const
{
    if (!OK())
        return Empty();
    const ByteBuffer table = GET_VPS();
    if (table.empty())
        return Empty();
    return packWithHeader(table, static_cast<Int>(table.size()));
}

void ObjProgramClass::IMPORT_VirPar(const ByteBuffer& packed)
{
    const Int o = OF_VPS();
    if (!OK() || DATA.size() < static_cast<std::size_t>(o))
        return;
    const ByteBuffer table = unpackSection(packed, "virtual-parameter table");
    checkVirtualTable(table);
    // The table keeps the version it arrived with.
    replaceSection(o, Len_VPS(), table);
}

Int ObjProgramClass::VP_Version_VP() const
{
    const Int o = OF_VPS();
    return 256 * atOrNone(o) + atOrNone(o + 1);
}

Int ObjProgramClass::VP_Item_Count_VP() const
{
    const Int o = OF_VPS();
    return 256 * atOrNone(o + 2) + atOrNone(o + 3);
}

Int ObjProgramClass::VP_vp_subsystem(Int entry) const
{
    return entry >= 0 && entry < VP_Item_Count_VP() ? atOrNone(OF_VPS() + 4 + 4 * entry) : 0;
}

Int ObjProgramClass::VP_vp_control_id(Int entry) const
{
    return entry >= 0 && entry < VP_Item_Count_VP() ? atOrNone(OF_VPS() + 5 + 4 * entry) : 0;
}

Int ObjProgramClass::VP_vp_value(Int entry) const
{
    return entry >= 0 && entry < VP_Item_Count_VP() ? atOrNone(OF_VPS() + 6 + 4 * entry) : 0;
}

Int ObjProgramClass::VP_vp_midi_cc(Int entry) const
{
    return entry >= 0 && entry < VP_Item_Count_VP() ? atOrNone(OF_VPS() + 7 + 4 * entry) : 0;
}

Int ObjProgramClass::VP_MostCount() const { return std::max(VP_Item_Count_IP(), VP_Item_Count_VP()); }

// ---- Arpeggiator and pad blocks ------------------------------------------------------------------------

Int ObjProgramClass::Len_ARP() const
{
    if (!OK())
        return 0;
    const Int o = OF_ARP();
    return atOrNone(o + 41) == 1 ? static_cast<Int>(kArpSize) + 4 * atOrNone(o + 51) : static_cast<Int>(kArpSize);
}

ByteBuffer ObjProgramClass::GET_ARP() const
{
    if (!OK())
        return Empty();
    return sectionCopy(DATA, OF_ARP(), Len_ARP());
}

ByteBuffer ObjProgramClass::PACK_Arp_Data(bool on) const
{
    if (!OK())
        return Empty();
    ByteBuffer block = GET_ARP();
    if (block.empty())
        return Empty();
    if (on && block.size() > 6)
        block.setByte(6, 1);
    return packWithHeader(block, Len_ARP());
}

ByteBuffer ObjProgramClass::GET_PAD() const
{
    if (!OK())
        return Empty();
    return sectionCopy(DATA, OF_PAD(), static_cast<Int>(kPadSize));
}
