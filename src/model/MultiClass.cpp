// The edit multi's image, its zone count, the position computation and storing of received
// sections.
#include "model/MultiClass.h"

#include "model/ObjMultiClass.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"


#include <algorithm>

using platform::ByteBuffer;
using platform::FormatException;
using platform::OutOfBoundsException;

namespace {

constexpr std::size_t kEmptyImageSize = 50000;

// Four bytes at o: -1 when either of the first two is not zero, else the 16-bit value of the last
// two. A count of -1 or 0 means no records.
MultiClass::Int countAt(const ByteBuffer& b, MultiClass::Int o)
{
    if (b.byte(o) != 0 || b.byte(o + 1) != 0)
        return -1;
    return b.uint16(o + 2);
}

MultiClass::Int controlsItem(const ByteBuffer& b, MultiClass::Int r) { return b.byte(r + 3) == 0xFF ? r + 3 : r + 53; }
MultiClass::Int switchesItem(const ByteBuffer& b, MultiClass::Int r) { return b.byte(r + 4) >= 0x80 ? r + 4 : r + 157; }

MultiClass::Int drumPadItem(const ByteBuffer& b, MultiClass::Int r)
{
    switch (countAt(b, r + 3)) {
    case 0: return r + 10;
    case 1: return r + 12;
    case 2: return r + 21;
    case 3: return r + 39;
    case 4: return r + 9;
    default: return r + 6;
    }
}

// End of the arpeggiator block at a (riff block position).
MultiClass::Int arpEnd(const ByteBuffer& b, MultiClass::Int a)
{
    if (b.byte(a + 42) == 1) {
        // Step-sequence form: five step lists.
        MultiClass::Int l0 = a + 52;
        MultiClass::Int l1 = l0 + 6 + b.byte(l0);
        MultiClass::Int l2 = l1 + 6 + b.byte(l1);
        MultiClass::Int l3 = l2 + 4 + b.byte(l2);
        MultiClass::Int l4 = l3 + 6;
        MultiClass::Int l5 = l4 + 4 + b.byte(l4);
        return l5 - 8;
    }
    MultiClass::Int f = a + 49;
    MultiClass::Int n = 0;
    for (int k = 1; k <= 4; ++k) {
        int flag = b.int8(f);
        n = 0;
        if (flag >= 1 && flag <= 127) {
            n = b.int16(f + 2);
            if (n < 0)
                n = 0;
        }
        if (k < 4)
            f = f + 6 + n;
    }
    return f + 3 + n;
}

void beep() { platform::beep(); }

} // namespace

MultiClass::MultiClass() { Constructor(); }

void MultiClass::Constructor()
{
    DATA = ByteBuffer(kEmptyImageSize);
}

std::size_t MultiClass::zi(Int zone)
{
    if (zone < 0 || zone >= kZoneTableSize)
        throw OutOfBoundsException("zone " + std::to_string(zone) + " is outside the zone tables");
    return static_cast<std::size_t>(zone);
}

void MultiClass::Version_Multi()
{
    Version_Mj = DATA.byte(23);
    Version_Mn = DATA.byte(24);
}

MultiClass::Int MultiClass::read_ZONE_COUNT()
{
    if (DATA.size() < 68)
        return 0;
    Version_Multi();
    return DATA.byte(67);
}

void MultiClass::write_ZONE_COUNT(Int n)
{
    if (DATA.size() >= 68)
        DATA.setByte(67, static_cast<int>(n & 0xFF));
}

MultiClass::Int MultiClass::Calc_Zone_Controls_Item(Int pos) const { return controlsItem(DATA, pos); }
MultiClass::Int MultiClass::Calc_Zone_Switches_Item(Int pos) const { return switchesItem(DATA, pos); }

// A record past the table's 101 entries is walked but not entered: failing there would stop the
// computation and leave this zone's and the later zones' positions from the image before.
void MultiClass::enterRecord(std::array<Int, kRecordTableSize>& table, Int record, Int pos)
{
    if (record >= 0 && record < kRecordTableSize)
        table[std::size_t(record)] = pos;
}

MultiClass::Int MultiClass::Calc_Zone_Base(Int, Int pos) { return pos + 35; }

MultiClass::Int MultiClass::Calc_Zone_Controls(Int zone, Int pos)
{
    const std::size_t z = zi(zone);
    Zone_Control_num[z] = countAt(DATA, pos + 5);
    Zone_Offset_Controls[z] = pos;
    Int r = pos + 8;
    for (Int i = 0; i < Zone_Control_num[z]; ++i) {
        enterRecord(Zone_Control_Offsets[z], i, r);
        r = controlsItem(DATA, r);
    }
    return r;
}

MultiClass::Int MultiClass::Calc_Zone_Switches(Int zone, Int pos)
{
    const std::size_t z = zi(zone);
    Zone_Switch_num[z] = countAt(DATA, pos + 5);
    Int r = pos + 8;
    Zone_Offset_Switches[z] = r;
    for (Int i = 0; i < Zone_Switch_num[z]; ++i) {
        enterRecord(Zone_Switch_Offset[z], i, r);
        r = switchesItem(DATA, r);
    }
    return r;
}

MultiClass::Int MultiClass::Calc_Zone_DrumPads(Int zone, Int pos)
{
    Zone_Offset_Pads[zi(zone)] = pos;
    Int r = pos;
    for (int i = 0; i < 8; ++i)
        r = drumPadItem(DATA, r);
    return r;
}

MultiClass::Int MultiClass::Calc_Zone_FX(Int, Int pos) { return pos + 4; }

MultiClass::Int MultiClass::Calc_Zone_ARP(Int zone, Int pos)
{
    Zone_Offset_Arp[zi(zone)] = pos + 1;
    if (DATA.byte(pos + 42) != 1)
        return arpEnd(DATA, pos);
    // Step-sequence form: five step lists from pos + 52.
    Int l = cCalc_Pattern_0(zone, pos + 52);
    l = cCalc_Pattern_1(zone, l);
    l = cCalc_Pattern_2(zone, l);
    l = cCalc_Pattern_3(zone, l);
    return cCalc_Pattern_4(zone, l) - 8;
}

MultiClass::Int MultiClass::cCalc_Pattern_0(Int, Int pos) const { return pos + 6 + DATA.byte(pos); }
MultiClass::Int MultiClass::cCalc_Pattern_1(Int, Int pos) const { return pos + 6 + DATA.byte(pos); }
MultiClass::Int MultiClass::cCalc_Pattern_2(Int, Int pos) const { return pos + 4 + DATA.byte(pos); }
MultiClass::Int MultiClass::cCalc_Pattern_3(Int, Int pos) const { return pos + 6; }
MultiClass::Int MultiClass::cCalc_Pattern_4(Int, Int pos) const { return pos + 4 + DATA.byte(pos); }

MultiClass::Int MultiClass::Calc_Zone_RIFF(Int zone, Int pos)
{
    Zone_Riff_Offset[zi(zone)] = pos;
    return pos + 44;
}

MultiClass::Int MultiClass::Calc_Zone_Program(Int zone, Int pos)
{
    Zone_Offset_ProgramGroup[zi(zone)] = pos + 1;
    return pos + 8;
}

MultiClass::Int MultiClass::Calc_Zone_EntryExit(Int zone, Int pos)
{
    Zone_EntryExit_Offset[zi(zone)] = pos;
    return pos + 1 + 4 * static_cast<Int>(DATA.int16(pos));
}

MultiClass::ZonePositions MultiClass::walkZone(const ByteBuffer& b, Int pos)
{
    ZonePositions z;
    z.base = pos;
    Int c = pos + 35;
    z.controls = c;
    z.controlCount = countAt(b, c + 5);
    Int r = c + 8;
    for (Int i = 0; i < z.controlCount; ++i)
        r = controlsItem(b, r);
    z.switches = r;
    z.switchCount = countAt(b, r + 5);
    r = r + 8;
    for (Int i = 0; i < z.switchCount; ++i)
        r = switchesItem(b, r);
    z.pads = r;
    for (int i = 0; i < 8; ++i)
        r = drumPadItem(b, r);
    z.fx = r;
    z.arp = r + 4;
    z.riff = arpEnd(b, z.arp);
    z.program = z.riff + 44;
    z.entryExit = z.program + 8;
    Int e = z.entryExit + 1 + 4 * static_cast<Int>(b.int16(z.entryExit));
    z.end = e + 3;
    // A zone must end after its own entry/exit list and inside the image: anything else cannot
    // be a zone, and positions from it would address other zones' bytes.
    if (z.end <= z.entryExit + 1 || z.end > static_cast<Int>(b.size()))
        throw FormatException("zone at " + std::to_string(pos) + " does not fit in the multi image");
    return z;
}

bool MultiClass::Calculate_Offsets() { return measureZones(true); }

bool MultiClass::measureZones(bool alert)
{
    bool whole = true;
    Zones_Measured = 0;
    try {
        Version_Multi();
        Int pos = Offset_Zone_One();
        if (DATA.size() < 100) {
            forgetZonesFrom(0);
            return true;
        }
        Int n = read_ZONE_COUNT();
        // No turn of the event loop is given inside the walk: a timer or a window that a turn
        // ran would read (or write through) position tables half computed, at other zones' bytes.
        for (Int z = 0; z < n; ++z) {
            std::size_t i = zi(z);
            // The zone is checked whole first (it must end inside the image, after its own
            // entry/exit list); the block steps then enter its positions.
            walkZone(DATA, pos);
            Zone_Offset[i] = O_Zone_Base[i] = pos;
            const Int c = Calc_Zone_Base(z, pos);
            O_Zone_Controls[i] = c;
            const Int s = Calc_Zone_Controls(z, c);
            O_Zone_Switches[i] = s;
            const Int d = Calc_Zone_Switches(z, s);
            O_Zone_DrumPads[i] = d;
            const Int f = Calc_Zone_DrumPads(z, d);
            O_Zone_FX[i] = f;
            const Int a = Calc_Zone_FX(z, f);
            O_Zone_ARP[i] = a;
            const Int r = Calc_Zone_ARP(z, a);
            O_Zone_RIFF[i] = r;
            const Int g = Calc_Zone_RIFF(z, r);
            O_Zone_Program[i] = g;
            const Int x = Calc_Zone_Program(z, g);
            O_Zone_EntryExit[i] = x;
            pos = Calc_Zone_EntryExit(z, x) + 3;
            Zone_Length[i] = pos - Zone_Offset[i];
            Zones_Measured = z + 1;
        }
    } catch (const std::exception&) {
        if (alert)
            beep();
        whole = false;
    }
    // The entries of zones this image does not hold (yet) are cleared: positions left from an
    // earlier, longer image would address bytes past this one, or another zone's, and a
    // position of 0 the image's name. A cleared position lies past every image, so a read or
    // write of such a zone is refused and changes nothing.
    forgetZonesFrom(Zones_Measured);
    return whole;
}

void MultiClass::forgetZonesFrom(Int first)
{
    const std::size_t from = std::size_t(std::clamp<Int>(first, 0, kZoneTableSize));
    for (ZoneTable* t : {&Zone_Offset, &Zone_Offset_ProgramGroup, &Zone_Offset_Switches, &Zone_Offset_Arp,
                         &Zone_Offset_Controls, &Zone_Riff_Offset, &Zone_EntryExit_Offset, &O_Zone_Base,
                         &O_Zone_Controls, &O_Zone_Switches, &O_Zone_DrumPads, &O_Zone_ARP, &O_Zone_RIFF,
                         &O_Zone_Program, &O_Zone_EntryExit, &O_Zone_FX, &Zone_Offset_Pads})
        for (std::size_t i = from; i < t->size(); ++i)
            (*t)[i] = kNoZone;
    for (ZoneTable* t : {&Zone_Length, &Zone_Switch_num, &Zone_Control_num})
        for (std::size_t i = from; i < t->size(); ++i)
            (*t)[i] = 0;
    for (RecordTable* t : {&Zone_Control_Offsets, &Zone_Switch_Offset, &Zone_Pad_Offset})
        for (std::size_t i = from; i < t->size(); ++i)
            (*t)[i].fill(kNoZone);
}

bool MultiClass::zoneHeld(Int zone) const { return zone >= 0 && zone < Zones_Measured; }

MultiClass::Int MultiClass::Measure_Zone(const ByteBuffer& block) { return walkZone(block, 0).end; }

MultiClass::Int MultiClass::Zone_Program_ID(const ByteBuffer& block)
{
    return block.uint16(static_cast<std::size_t>(walkZone(block, 0).program + 1));
}

bool MultiClass::Is_Old_Layout(const ByteBuffer& image)
{
    // The stored multi decides the layout from the version bytes; asking it keeps the two objects
    // agreeing on every image that passes between them.
    if (image.size() < 100)
        return false;
    ObjMultiClass probe;
    probe.DATA = image;
    probe.Version_Multi();
    return !probe.Ob_New;
}

void MultiClass::Set_Base(const std::string& name, const ByteBuffer& block)
{
    if (static_cast<Int>(block.size()) < kLenBase)
        throw FormatException("multi base of " + std::to_string(block.size()) + " bytes: " +
                              std::to_string(kLenBase) + " expected (older multi format?)");
    // A count past 16 names zones the tables cannot place: every zone past them would fail to
    // be stored, shown or sent, and the multi would be taken as holding them.
    if (block.byte(kLenBase - 1) > kMaxZones)
        throw FormatException("multi base says " + std::to_string(block.byte(kLenBase - 1)) +
                              " zones: at most 16 are possible");
    // The base carries the image's version bytes (image bytes 23 and 24). A version of the older
    // layout would make the stored multi read this image at the older offsets.
    ByteBuffer probe(100);
    probe.setByte(23, block.byte(0));
    probe.setByte(24, block.byte(1));
    if (Is_Old_Layout(probe))
        throw FormatException("multi base of version " + std::to_string(block.byte(0)) + "." +
                              std::to_string(block.byte(1)) + ": the older multi format cannot be edited");
    if (DATA.size() < static_cast<std::size_t>(kOffsetBase + kLenBase))
        throw OutOfBoundsException("multi image too short for its base");
    Rename(name);
    for (Int i = 0; i < kLenBase; ++i)
        DATA.setByte(kOffsetBase + i, block.byte(i));
}

void MultiClass::Rename(const std::string& name)
{
    auto zero = name.find('\0');
    pName = (zero == std::string::npos ? name : name.substr(0, zero)).substr(0, 20);
    // The image keeps the name, so a copy of it (a stored multi) is named too.
    if (DATA.size() < 20)
        return;
    for (std::size_t i = 0; i < 20; ++i)
        DATA.setByte(i, i < pName.size() ? static_cast<uint8_t>(pName[i]) : 0);
}

void MultiClass::Set_FX(const ByteBuffer& block)
{
    if (static_cast<Int>(block.size()) < Len_FXData())
        throw FormatException("multi FX section of " + std::to_string(block.size()) + " bytes: " +
                              std::to_string(Len_FXData()) + " expected (older multi format?)");
    if (DATA.size() < static_cast<std::size_t>(Offset_FXData() + Len_FXData()))
        throw OutOfBoundsException("multi image too short for its FX section");
    for (Int i = 0; i < Len_FXData(); ++i)
        DATA.setByte(Offset_FXData() + i, block.byte(i));
}

void MultiClass::Set_Zone(Int zone, const ByteBuffer& block)
{
    if (zone < 0)
        throw OutOfBoundsException("zone " + std::to_string(zone));
    const Int n = read_ZONE_COUNT();
    if (zone > n)
        return;
    // The instrument holds at most 16 zones: a 17th would be kept, saved and sent as a multi it
    // cannot take.
    if (zone >= kMaxZones)
        throw FormatException("a multi holds at most 16 zones");
    if (DATA.size() < static_cast<std::size_t>(Offset_Zone_One()))
        throw FormatException("multi image too short to hold zones");
    if (Measure_Zone(block) != static_cast<Int>(block.size()))
        throw FormatException("zone block of " + std::to_string(block.size()) + " bytes measures " +
                              std::to_string(Measure_Zone(block)) + " bytes");
    // Zones past the first one that cannot be measured have not arrived (a receive in progress).
    // No alert sounds for them here, nor after the store: while a multi is received its count
    // names zones not yet there, and the alert would sound for every zone that arrives.
    const Int present = measureZones(false) ? n : std::min(Zones_Measured, n);
    if (zone > present)
        throw FormatException("zone " + std::to_string(zone + 1) + " cannot be stored before zone " +
                              std::to_string(present + 1));

    ByteBuffer image = DATA.mid(0, Offset_Zone_One());
    const Int m = zone == n ? n + 1 : n;
    image.setByte(67, static_cast<int>(m));
    for (Int i = 0; i < m; ++i) {
        if (i == zone)
            image.append(block);
        else if (i < present)
            image.append(DATA.mid(Zone_Offset[zi(i)], Zone_Length[zi(i)]));
    }
    DATA = std::move(image);
    measureZones(false);
}

MultiClass::Int MultiClass::get_Int(Int o) const { return DATA.byte(o); }
MultiClass::Int MultiClass::get_Int8(Int o) const { return DATA.int8(o); }
MultiClass::Int MultiClass::get_Int16(Int o) const { return DATA.int16(o); }
MultiClass::Int MultiClass::get_uInt16(Int o) const { return DATA.uint16(o); }
MultiClass::Int MultiClass::get_Int32(Int o) const { return DATA.int32(o); }
// A field that does not lie whole inside the image is refused before any of its bytes is
// written (OutOfBoundsException), so a failed store never leaves half a field behind.
void MultiClass::set_Int(Int o, Int v) { DATA.setByte(o, static_cast<int>(v & 0xFF)); }
void MultiClass::set_Int16(Int o, Int v) { DATA.setUInt16(o, static_cast<unsigned>(v & 0xFFFF)); }
void MultiClass::set_Int32(Int o, Int v) { DATA.setUInt32(o, static_cast<uint32_t>(v & 0xFFFFFFFF)); }
