// The stored multi: layouts and the zone offset walk.
#include "model/ObjMultiClass.h"

#include "platform/Exceptions.h"

namespace {

using Int = StoredObject::Int;

constexpr std::size_t kAnalysed = 100;

// Reads of the walk: a read outside the image refuses the whole walk.
struct Walker {
    const platform::ByteBuffer& image;

    Int byte(Int k) const
    {
        if (k < 0 || static_cast<std::size_t>(k) >= image.size())
            throw platform::FormatException("multi image ends inside a zone (offset " + std::to_string(k) + ")");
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

Int zoneWalk(const Walker& w, bool newLayout, std::size_t z, Int o, Tables& t)
{
    // 1 zone common block
    t.status[z] = o + 2;
    t.channel[z] = o + 3;
    t.lowKey[z] = o + 18;
    t.highKey[z] = o + 19;
    t.velMin[z] = o + 31;
    t.velMax[z] = o + 32;
    o += 35;
    // 2 continuous controllers
    {
        const Int n = w.count32(o + 5);
        Int p = o + 8;
        for (Int i = 0; i < n; ++i)
            p += w.byte(p + 3) == 255 ? 3 : 53;
        o = p;
    }
    // 3 switches
    {
        const Int n = w.count32(o + 5);
        Int p = o + 8;
        for (Int i = 0; i < n; ++i) {
            // The new layout follows the edit multi's record rule, so both measure one image alike:
            // a switch whose mode byte is negative (128..255) is off and short.
            const bool isShort = newLayout ? w.byte(p + 4) >= 128 : w.byte(p + 4) == 255;
            p += isShort ? 4 : (newLayout ? 157 : 153);
        }
        o = p;
    }
    // 4 drum pads
    for (int pad = 0; pad < 8; ++pad) {
        static constexpr Int kPadSize[5] = {10, 12, 21, 39, 9};
        const Int type = w.count32(o + 3);
        o += type >= 0 && type <= 4 ? kPadSize[type] : 6;
    }
    // 5 zone FX
    o += 4;
    // 6 arpeggiator
    {
        const Int a = o;
        t.arpOffset[z] = a + 1;
        if (w.byte(a + 42) == 1) {
            Int q = a + 52;
            q += w.byte(q) + 6;
            q += w.byte(q) + 6;
            q += w.byte(q) + 4;
            q += 6;
            q += w.byte(q) + 4;
            t.arpLen[z] = q - (a + 1);
            o = q - 8;
        } else {
            Int q = a + 46;
            for (int block = 0; block < 4; ++block) {
                Int size = 6;
                // An arpeggiator block carries extra bytes when its flag is 1..127 (new layout, as the
                // edit multi reads it); the older layout counts any flag but 0.
                const Int flag = w.byte(q + 3);
                if (newLayout ? (flag >= 1 && flag <= 127) : flag != 0) {
                    const Int extra = w.int16(q + 5);
                    if (extra > 0)
                        size += extra;
                }
                q += size;
            }
            o = q;
        }
    }
    // 7 riff
    o += 44;
    // 8 program block
    t.program[z] = o + 1;
    o += 8;
    // 9 entry/exit
    {
        const Int c = w.int16(o);
        t.entryExit[z] = o;
        o = o + 1 + 4 * c;
    }
    // 10 zone tail
    o += 3;
    // Every section must lie inside the image, the zone's last byte included.
    w.byte(o - 1);
    return o;
}

} // namespace

void ObjMultiClass::Version_Multi() const
{
    if (DATA.size() < kAnalysed) {
        // Too short to carry a version: nothing is kept from an image held before.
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
    if (n > kZoneSlots)
        throw platform::FormatException("multi with " + std::to_string(n) + " zones");
    // The walk fills copies; the tables change only when every zone lies inside the image.
    Tables t = tables();
    const Walker w{DATA};
    for (Int z = 0; z < n; ++z) {
        const std::size_t i = static_cast<std::size_t>(z);
        t.offset[i] = o;
        o = zoneWalk(w, Ob_New, i, o, t);
        if (o <= t.offset[i])
            throw platform::FormatException("multi zone " + std::to_string(z) + " has no length");
        t.length[i] = o - t.offset[i];
    }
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
