// The stored multi: layouts and the zone offset walk.
#include "model/ObjMultiClass.h"

#include "platform/Exceptions.h"

namespace {

using Int = StoredObject::Int;

constexpr std::size_t kAnalysed = 100;

// Reads of the walk: a read outside the image ends the walk out of bounds.
struct Walker {
    const platform::ByteBuffer& image;

    Int byte(Int k) const
    {
        if (k < 0 || static_cast<std::size_t>(k) >= image.size())
            throw platform::OutOfBoundsException("multi image ends inside a zone (offset " + std::to_string(k) +
                                                 ")");
        return image.byte(static_cast<std::size_t>(k));
    }
    Int int16(Int k) const { return static_cast<int16_t>(static_cast<uint16_t>(byte(k) * 256 + byte(k + 1))); }
    // A 32-bit count or type: -1 unless its two high bytes are 0.
    Int count32(Int k) const
    {
        if (byte(k) != 0 || byte(k + 1) != 0)
            return -1;
        return byte(k + 2) * 256 + byte(k + 3);
    }
};

using Tables = ObjMultiClass::ZoneTables;

// The sections of a zone, each given its start o and returning where the next begins; what a
// section records goes into t for zone z.
Int zoneBase(Tables& t, std::size_t z, Int o)
{
    t.status[z] = o + 2;
    t.channel[z] = o + 3;
    t.lowKey[z] = o + 18;
    t.highKey[z] = o + 19;
    t.velMin[z] = o + 31;
    t.velMax[z] = o + 32;
    return o + 35;
}

Int zoneControls(const Walker& w, Int o)
{
    const Int n = w.count32(o + 5);
    Int p = o + 8;
    for (Int i = 0; i < n; ++i)
        p += w.byte(p + 3) == 255 ? 3 : 53;
    return p;
}

Int zoneSwitches(const Walker& w, bool newLayout, Int o)
{
    const Int n = w.count32(o + 5);
    Int p = o + 8;
    for (Int i = 0; i < n; ++i) {
        // The new layout follows the edit multi's record rule, so both measure one image alike:
        // a switch whose mode byte is negative (128..255) is off and short. Measured by 255
        // alone, a switch off under another negative mode byte would make the stored multi's
        // zone 153 bytes longer than the edit multi's, and a zone handed from one to the other
        // would carry the next zone's bytes.
        const bool isShort = newLayout ? w.byte(p + 4) >= 128 : w.byte(p + 4) == 255;
        p += isShort ? 4 : (newLayout ? 157 : 153);
    }
    return p;
}

Int zoneDrumPads(const Walker& w, Int o)
{
    for (int pad = 0; pad < 8; ++pad) {
        static constexpr Int kPadSize[5] = {10, 12, 21, 39, 9};
        const Int type = w.count32(o + 3);
        o += type >= 0 && type <= 4 ? kPadSize[type] : 6;
    }
    return o;
}

// The five step patterns of the arpeggiator's pattern form: where the next begins.
Int pattern(const Walker& w, int which, Int q)
{
    switch (which) {
    case 0:
    case 1: return q + w.byte(q) + 6;
    case 2:
    case 4: return q + w.byte(q) + 4;
    default: return q + 6;
    }
}

Int zoneArp(const Walker& w, bool newLayout, Tables& t, std::size_t z, Int a)
{
    t.arpOffset[z] = a + 1;
    if (w.byte(a + 42) == 1) {
        Int q = a + 52;
        for (int which = 0; which < 5; ++which)
            q = pattern(w, which, q);
        t.arpLen[z] = q - (a + 1);
        return q - 8;
    }
    Int q = a + 46;
    for (int block = 0; block < 4; ++block) {
        Int size = 6;
        // An arpeggiator block carries extra bytes when its flag is 1..127 (new layout, as the
        // edit multi reads it: counted by any flag but 0, a block the edit multi takes as plain
        // would move the zone's end away from where the edit multi puts it); the older layout
        // counts any flag but 0.
        const Int flag = w.byte(q + 3);
        if (newLayout ? (flag >= 1 && flag <= 127) : flag != 0) {
            const Int extra = w.int16(q + 5);
            if (extra > 0)
                size += extra;
        }
        q += size;
    }
    return q;
}

Int zoneProgram(Tables& t, std::size_t z, Int o)
{
    t.program[z] = o + 1;
    return o + 8;
}

Int zoneEntryExit(const Walker& w, Tables& t, std::size_t z, Int o)
{
    const Int c = w.int16(o);
    t.entryExit[z] = o;
    return o + 1 + 4 * c;
}

Int zoneWalk(const Walker& w, bool newLayout, std::size_t z, Int o, Tables& t)
{
    o = zoneBase(t, z, o);
    o = zoneControls(w, o);
    o = zoneSwitches(w, newLayout, o);
    o = zoneDrumPads(w, o);
    o += 4;   // zone FX
    o = zoneArp(w, newLayout, t, z, o);
    o += 44;  // riff
    o = zoneProgram(t, z, o);
    o = zoneEntryExit(w, t, z, o);
    o += 3;   // zone tail
    // Every section must lie inside the image, the zone's last byte included: a zone cut off by
    // the image's end would be handed out (copied, pasted, sent) as if it were the whole zone.
    w.byte(o - 1);
    return o;
}

} // namespace

void ObjMultiClass::Version_Multi() const
{
    if (DATA.size() < kAnalysed) {
        // Too short to carry a version: nothing is kept from an image held before (its layout
        // would put this image's zone count at the other layout's offset).
        Version_Mj = 0;
        Version_Mn = 0;
        Ob_New = false;
        return;
    }
    Version_Mj = DATA.byte(23);
    Version_Mn = DATA.byte(24);
    Ob_New = Version_Mj == 3 && Version_Mn > 10;
}

StoredObject::Int ObjMultiClass::Offset_ZoneNo() const
{
    // The layout is read from the image every time: a version remembered from the image this
    // object held before would put the zone count at the other layout's offset.
    Version_Multi();
    return Ob_New ? 67 : 49;
}

StoredObject::Int ObjMultiClass::Offset_Zone_One() const
{
    Version_Multi();
    return Ob_New ? 462 : 369;
}

StoredObject::Int ObjMultiClass::FUN_Zone_Count() const
{
    const Int k = Offset_ZoneNo();
    if (static_cast<Int>(DATA.size()) <= k)
        return 0;
    return DATA.byte(static_cast<std::size_t>(k));
}

void ObjMultiClass::Calculate_Offsets() const
{
    if (DATA.size() < kAnalysed)
        return;
    Version_Multi();
    Int o = Offset_Zone_One();
    const Int n = FUN_Zone_Count();
    // The image comes from outside (the instrument, a bank file). A walk whose counts or sizes
    // point past its end ends out of bounds, the entries computed before the failing read kept;
    // every zone reader walks again first, so none answers from such a walk. The walk takes no
    // turn of the event loop between its steps: it reads the image in place, and a turn would
    // let an incoming dump or a timer replace it midway.
    Tables t = tables();
    const Walker w{DATA};
    try {
        for (Int z = 0; z < n; ++z) {
            const std::size_t i = static_cast<std::size_t>(z);
            if (z == kZoneSlots) {
                // Zone 17 has no entry in the tables. Zones 0-16, every entry there is, are this
                // image's by now: they are kept, and the walk ends out of bounds.
                throw platform::OutOfBoundsException("multi with " + std::to_string(n) + " zones: zone " +
                                                     std::to_string(z) + " is past the zone tables");
            }
            t.offset[i] = o;
            o = zoneWalk(w, Ob_New, i, o, t);
            // A zone of no length or less would start the next zone inside it (or before it), and
            // every zone after it would be read at offsets that are no zone's: the walk is refused
            // (FormatException) and the tables keep what they held.
            if (o <= t.offset[i])
                throw platform::FormatException("multi zone " + std::to_string(z) + " has no length");
            t.length[i] = o - t.offset[i];
        }
    } catch (const platform::OutOfBoundsException&) {
        commitTables(t);
        throw;
    }
    commitTables(t);
}

void ObjMultiClass::commitTables(const ZoneTables& t) const
{
    if (tables_)
        *tables_ = t;
    else
        tables_ = std::make_unique<Tables>(t);
}

std::string ObjMultiClass::readProblem() const
{
    try {
        Calculate_Offsets();
    } catch (const platform::FormatException& e) {
        return e.what();
    } catch (const platform::OutOfBoundsException& e) {
        return e.what(); // the image ends inside a zone, or more zones than the tables hold
    }
    return {};
}

std::string ObjMultiClass::pickRefusal(Int id) const
{
    const std::string problem = readProblem();
    if (problem.empty())
        return {};
    return "Multi " + std::to_string(id) + " cannot be read (" + problem + "); nothing was changed.";
}

ObjMultiClass::ZoneTables& ObjMultiClass::ownTables() const
{
    if (!tables_)
        tables_ = std::make_unique<ZoneTables>();
    return *tables_;
}

std::size_t ObjMultiClass::tableEntry(Int zone)
{
    if (zone < 0 || zone >= kZoneSlots)
        throw platform::OutOfBoundsException("zone " + std::to_string(zone) + " outside the zone tables");
    return static_cast<std::size_t>(zone);
}

StoredObject::Int ObjMultiClass::Calc_Zone_Base(Int zone, Int o) const { return zoneBase(ownTables(), tableEntry(zone), o); }
StoredObject::Int ObjMultiClass::Calc_Zone_Controls(Int, Int o) const { return zoneControls(Walker{DATA}, o); }
StoredObject::Int ObjMultiClass::Calc_Zone_Switches(Int, Int o) const { return zoneSwitches(Walker{DATA}, Ob_New, o); }
StoredObject::Int ObjMultiClass::Calc_Zone_DrumPads(Int, Int o) const { return zoneDrumPads(Walker{DATA}, o); }
StoredObject::Int ObjMultiClass::Calc_Zone_FX(Int, Int o) const { return o + 4; }
StoredObject::Int ObjMultiClass::Calc_Zone_ARP(Int zone, Int o) const
{
    return zoneArp(Walker{DATA}, Ob_New, ownTables(), tableEntry(zone), o);
}
StoredObject::Int ObjMultiClass::Calc_Zone_RIFF(Int, Int o) const { return o + 44; }
StoredObject::Int ObjMultiClass::Calc_Zone_Program(Int zone, Int o) const { return zoneProgram(ownTables(), tableEntry(zone), o); }
StoredObject::Int ObjMultiClass::Calc_Zone_EntryExit(Int zone, Int o) const
{
    return zoneEntryExit(Walker{DATA}, ownTables(), tableEntry(zone), o);
}
StoredObject::Int ObjMultiClass::Calc_Pattern_0(Int, Int q) const { return pattern(Walker{DATA}, 0, q); }
StoredObject::Int ObjMultiClass::Calc_Pattern_1(Int, Int q) const { return pattern(Walker{DATA}, 1, q); }
StoredObject::Int ObjMultiClass::Calc_Pattern_2(Int, Int q) const { return pattern(Walker{DATA}, 2, q); }
StoredObject::Int ObjMultiClass::Calc_Pattern_3(Int, Int q) const { return pattern(Walker{DATA}, 3, q); }
StoredObject::Int ObjMultiClass::Calc_Pattern_4(Int, Int q) const { return pattern(Walker{DATA}, 4, q); }

const ObjMultiClass::ZoneTables& ObjMultiClass::tables() const
{
    static const ZoneTables none{};
    return tables_ ? *tables_ : none;
}

ObjMultiClass::ObjMultiClass(const ObjMultiClass& other)
    : StoredObject(other), mDATA(other.mDATA), Version_Mj(other.Version_Mj), Version_Mn(other.Version_Mn),
      Ob_New(other.Ob_New), tables_(other.tables_ ? std::make_unique<ZoneTables>(*other.tables_) : nullptr)
{
}

ObjMultiClass& ObjMultiClass::operator=(const ObjMultiClass& other)
{
    if (this != &other)
        *this = ObjMultiClass(other);
    return *this;
}

void ObjMultiClass::checkZone(Int zone) const
{
    // A zone at or above the count has no entries of this image: the tables hold what another
    // image's walk left there, or 0 (the name's bytes), and the reader would answer from them.
    if (DATA.size() < kAnalysed)
        throw platform::OutOfBoundsException("multi image of " + std::to_string(DATA.size()) + " bytes has no zones");
    Calculate_Offsets();
    if (zone < 0 || zone >= FUN_Zone_Count())
        throw platform::OutOfBoundsException("zone " + std::to_string(zone) + " not in the multi");
}

StoredObject::Int ObjMultiClass::FUN_Zone_Program(Int zone) const
{
    checkZone(zone);
    return Walker{DATA}.int16(Ob_Zone_program()[static_cast<std::size_t>(zone)]);
}

StoredObject::Int ObjMultiClass::Zone_Version(Int zone) const
{
    checkZone(zone);
    return Walker{DATA}.byte(Ob_Zone_Status()[static_cast<std::size_t>(zone)] - 1);
}

std::array<StoredObject::Int, 5> ObjMultiClass::ZoneSumValues(Int zone) const
{
    checkZone(zone);
    const std::size_t z = static_cast<std::size_t>(zone);
    const Walker w{DATA};
    const Int start = Zone_Offset()[z];
    const Int p = Ob_Zone_program()[z];
    return {w.byte(p), w.byte(p + 1), w.byte(start + 18), w.byte(start + 19), w.byte(start + 3)};
}

std::vector<StoredObject::Int> ObjMultiClass::Get_ObjDep_Setup() const
{
    std::vector<Int> programs;
    const Int n = std::min<Int>(FUN_Zone_Count(), 16);
    for (Int z = 0; z < n; ++z)
        programs.push_back(FUN_Zone_Program(z));
    return programs;
}

namespace {
platform::ByteBuffer range(const platform::ByteBuffer& image, std::size_t start, std::size_t length)
{
    if (image.size() <= start)
        return {};
    return image.mid(start, std::min(length, image.size() - start));
}
} // namespace

platform::ByteBuffer ObjMultiClass::GET_BASE() const { return OK() ? range(DATA, kBaseStart, kBaseLength) : Empty(); }

platform::ByteBuffer ObjMultiClass::GET_FXData() const { return OK() ? range(DATA, kFXStart, kFXLength) : Empty(); }

platform::ByteBuffer ObjMultiClass::GET_ZONE(Int zone) const
{
    if (!OK())
        return Empty();
    checkZone(zone);
    const std::size_t z = static_cast<std::size_t>(zone);
    return range(DATA, static_cast<std::size_t>(Zone_Offset()[z]), static_cast<std::size_t>(Zone_Length()[z]));
}
