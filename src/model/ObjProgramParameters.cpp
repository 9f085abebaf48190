// Common and organ parameters of a stored program, read and written by number straight in
// the image.
#include "model/Declaration_Module.h"
#include "midi/NRPN_Module.h"
#include "model/ObjProgramClass.h"

namespace {

using Int = ObjProgramClass::Int;

// How a common parameter lives in its byte(s).
enum class Coding { Byte, Signed, MinusOne, Bit0Whole, Gain, Word, Bit0, Low7, Bit7, Flag, Bit1, Bit2 };

// A row maps a run of parameter numbers, both ends included, to one coding. With byte -1 each
// number in the run has its own byte: 40 lands on byte 65 and 51 on byte 76.
struct CommonRow {
    Int first;
    Int last;
    Coding coding;
    int byte; // image byte; -1: parameter + 25
};

// The ranges do not overlap, so row order decides nothing. Parameters may share a byte: 83, 176
// and 177 are bits 0, 1 and 2 of byte 108, while 86 and 186 split byte 111 into its low seven bits
// and its top bit.
constexpr CommonRow kCommonRows[] = {
    {5, 5, Coding::Byte, 30},
    {6, 6, Coding::Byte, 31},
    {8, 8, Coding::Word, 32},
    {35, 35, Coding::Byte, 60},
    {37, 37, Coding::Signed, 62},
    {38, 38, Coding::Byte, 63},
    {40, 51, Coding::MinusOne, -1},
    {52, 52, Coding::Bit0Whole, 77},
    {53, 53, Coding::Signed, 78},
    {55, 55, Coding::Gain, 79},
    {57, 57, Coding::Byte, 82},
    {58, 58, Coding::Signed, 83},
    {61, 79, Coding::Byte, -1},
    {83, 83, Coding::Bit0, 108},
    {84, 84, Coding::Word, 109},
    {86, 86, Coding::Low7, 111},
    {87, 87, Coding::Low7, 112},
    {90, 90, Coding::Byte, 115},
    {91, 91, Coding::Byte, 116},
    {95, 95, Coding::Bit0, 120},
    {96, 96, Coding::Word, 121},
    {100, 100, Coding::Flag, 61},
    {102, 102, Coding::Flag, 61},
    {103, 103, Coding::Flag, 61},
    {104, 104, Coding::Flag, 61},
    {105, 105, Coding::Flag, 61},
    {107, 107, Coding::Bit0, 132},
    {108, 108, Coding::Word, 133},
    {176, 176, Coding::Bit1, 108},
    {177, 177, Coding::Bit2, 108},
    {186, 186, Coding::Bit7, 111},
    {187, 187, Coding::Bit7, 112},
    {765, 765, Coding::Byte, 60},
};

// For a number without a row the result is null and byte stays as it was; the getter then answers
// 0 and the setter does nothing.
const CommonRow* commonRow(Int parameter, std::size_t& byte)
{
    for (const CommonRow& row : kCommonRows)
        if (parameter >= row.first && parameter <= row.last) {
            byte = static_cast<std::size_t>(row.byte < 0 ? parameter + 25 : row.byte);
            return &row;
        }
    return nullptr;
}

Int signedByte(int b) { return b > 127 ? b - 256 : b; }
// Undoes signedByte for -128 to 127: -3 is stored as 253, which reads back as 253 - 256 = -3.
int toByte(Int v) { return static_cast<int>((v < 0 ? v + 256 : v) & 0xFF); }

// Organ parameters that PAR_SET_Zuv stores, and how.
enum class OrganCoding { InvertedSwitch, Switch, Signed, Plain, None };

// A number that yields None is not stored in the image, though it can still be sent. Parameter 0
// is one of them, so PAR_SET_Zuv cannot overwrite the marker byte that Zuvon tests.
OrganCoding organCoding(Int n)
{
    if (n == 5)
        return OrganCoding::InvertedSwitch;
    if (n >= 7 && n <= 9)
        return OrganCoding::Switch;
    if ((n >= 14 && n <= 22) || n == 24 || n == 25 || (n >= 28 && n <= 37) || (n >= 60 && n <= 65) || n == 85)
        return OrganCoding::Signed;
    if (n == 40)
        return OrganCoding::Plain;
    return OrganCoding::None;
}

} // namespace

Int ObjProgramClass::PAR_GET_Common(Int parameter) const
{
    // A shorter image reads 0 for every parameter, even one whose byte is present. The setter asks
    // only for the bytes it touches.
    if (DATA.size() < 152)
        return 0;
    std::size_t b = 0;
    const CommonRow* row = commonRow(parameter, b);
    if (!row)
        return 0;
    const int v = at(b);
    switch (row->coding) {
    case Coding::Byte: return v;
    case Coding::Signed: return signedByte(v);
    case Coding::MinusOne: return v == 255 ? -1 : v;
    case Coding::Bit0Whole: return v % 2;
    // The row names byte 79, but the value, sign included, comes from byte 80 alone.
    case Coding::Gain: return signedByte(at(80));
    case Coding::Word: return 256 * v + at(b + 1);
    case Coding::Bit0: return v % 2;
    case Coding::Low7: return v % 128;
    case Coding::Bit7: return v / 128;
    case Coding::Bit1: return (v / 2) % 2;
    case Coding::Bit2: return (v / 4) % 2;
    case Coding::Flag:
        switch (parameter) {
        case 100: return (v / 4) % 2;
        case 102: return v % 2;
        // Parameters 103 and 105 are stored inverted: a clear bit reads as 1.
        case 103: return (v / 16) % 2 == 0 ? 1 : 0;
        case 104: return (v / 2) % 2;
        default: return (v / 8) % 2 == 0 ? 1 : 0; // 105
        }
    }
    return 0;
}

void ObjProgramClass::PAR_SET_Common(Int parameter, Int value)
{
    std::size_t b = 0;
    const CommonRow* row = commonRow(parameter, b);
    if (!row || !OK())
        return;
    // Checked before the old byte is read, so an image that is too short throws and stays
    // unchanged.
    need(static_cast<Int>(b), row->coding == Coding::Word || row->coding == Coding::Gain ? 2 : 1, "common parameter");
    const Int v = value;
    const int old = DATA.byte(b);
    auto put = [this, b](Int x) { DATA.setByte(b, static_cast<int>(x & 0xFF)); };
    switch (row->coding) {
    case Coding::Byte: put(v); break;
    case Coding::Signed: put(toByte(v)); break;
    case Coding::MinusOne:
    // Both codings replace the whole byte; -1 becomes 255, which MinusOne reads back as -1.
    case Coding::Bit0Whole: put(v < 0 ? 255 : v); break;
    // Byte 79 carries the sign and byte 80 the value: -3 is written as 255, 253.
    case Coding::Gain:
        DATA.setByte(79, v < 0 ? 255 : 0);
        DATA.setByte(80, toByte(v));
        break;
    case Coding::Word: write16(b, b + 1, v); break;
    // The value is added to the kept bits without a mask, so it must be 0 or 1.
    case Coding::Bit0: put((old / 2) * 2 + v); break;
    case Coding::Low7: put((old / 128) * 128 + v); break;
    case Coding::Bit7: put(v * 128 + old % 128); break;
    case Coding::Bit1: put(v * 2 + old % 2 + (old / 4) * 4); break;
    case Coding::Bit2: put(v * 4 + old % 4); break;
    case Coding::Flag: {
        // Used by the inverted flags 103 and 105: a value of 1 clears the bit, anything else sets
        // it.
        const Int w = v != 1 ? 1 : 0;
        switch (parameter) {
        // Rebuilds byte 61 around bit 2, the bit GlobalsON reads: with 11 stored and value 1 the
        // sum is 4 + 3 + 8 = 15.
        case 100: put(v * 4 + old % 4 + (old / 8) * 8); break;
        case 102: put((old / 2) * 2 + v); break;
        case 103: put(w * 16 + old % 16 + (old / 32) * 32); break;
        case 104: put(v * 2 + old % 2 + (old / 4) * 4); break;
        default: put(w * 8 + old % 8 + (old / 16) * 16); break; // 105
        }
        break;
    }
    }
}

Int ObjProgramClass::PAR_GET_Zuv(Int parameter) const
{
    // Image byte 157 + n whatever n is; a position before the image or past its end reads 0.
    const Int b = static_cast<Int>(kOrganOffset) + parameter;
    if (b < 0)
        return 0;
    return at(static_cast<std::size_t>(b));
}

// Stores first, then sends, so a failed bounds check also stops the message. Without a usable
// image, or for a number that is not stored, the value is sent as given.
void ObjProgramClass::PAR_SET_Zuv(Int parameter, Int value, bool send)
{
    Int v = value;
    const OrganCoding coding = organCoding(parameter);
    if (coding != OrganCoding::None && OK()) {
        const std::size_t b = kOrganOffset + static_cast<std::size_t>(parameter);
        need(static_cast<Int>(b), 1, "organ parameter");
        switch (coding) {
        // Switches are sent as the stored byte, 0 or 255, not as the caller's value. Here 0 stores
        // and sends 255, and any other value gives 0.
        case OrganCoding::InvertedSwitch: DATA.setByte(b, v == 0 ? 255 : 0); v = DATA.byte(b); break;
        case OrganCoding::Switch: DATA.setByte(b, v == 1 ? 255 : 0); v = DATA.byte(b); break;
        // The image gets the encoded byte while v keeps its sign for sending. PAR_GET_Zuv does not
        // decode, so a stored -3 reads back as 253.
        case OrganCoding::Signed: DATA.setByte(b, toByte(v)); break;
        case OrganCoding::Plain: DATA.setByte(b, static_cast<int>(v & 0xFF)); break;
        case OrganCoding::None: break;
        }
    }
    if (send)
        Send_NRPN_Zuv(Declaration_Module::CUR_CHANNEL, parameter, v);
}

void ObjProgramClass::Send_NRPN_Zuv(Int channel, Int parameter, Int value) const
{
    NRPN_Module::Send_NRPN_Zuv(channel, parameter, value);
}
