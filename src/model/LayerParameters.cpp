// The layer parameters by number: where each lives in the 318-byte layer image and how its
// value is read from and written into its byte(s).
#include "model/LayerIntClass.h"

#include "platform/Exceptions.h"
#include "model/Alg_Fun_Module.h"

#include <array>
#include <cstdint>
#include <iterator>
#include <optional>

namespace {

using Int = LayerIntClass::Int;

// Translates numbered layer parameters to and from the bytes of the layer image. A row of kFields
// ties a number to a byte and a Form; findField gets the row, and read and write switch on the
// form, so each form needs a matching case in both. Numbers without a row may still be DSP block
// bytes, which blockByte recognises. SetParameter updates the value tables first and the image
// second, and sends number 22 through its own sustain state path.
enum class Form {
    Byte,        // unsigned byte
    Signed,      // two's-complement byte
    Bits,        // bits `bit` .. `bit + width - 1`
    Inverted7,   // 7 minus bits 0..2 (Hi Velocity)
    InvertedBit, // 1 when the bit is 0 (pedals)
    Word,        // 16-bit, high byte at `byte`, low byte at `low`
    XposePlusShift,   // signed byte plus the timbre shift
    PitchMinusShift,  // signed byte minus the timbre shift
    EnableMin,
    EnableMax,
    LfoMinRate,
};

// bit and width matter to Bits, and bit also to InvertedBit; low is used by Word alone and is -1
// elsewhere.
struct Field {
    int number;
    int byte;
    Form form;
    int bit = 0;
    int width = 1;
    int low = -1;
};

constexpr Field F(int n, int b, Form f) { return {n, b, f, 0, 1, -1}; }
constexpr Field Bits(int n, int b, int bit, int width) { return {n, b, Form::Bits, bit, width, -1}; }
constexpr Field Word(int n, int high, int low) { return {n, high, Form::Word, 0, 1, low}; }
constexpr Field Inv(int n, int b, int bit) { return {n, b, Form::InvertedBit, bit, 1, -1}; }
constexpr Form B = Form::Byte;
constexpr Form S = Form::Signed;

// One row per layer parameter, in the order of the layer parameter list.
constexpr Field kFields[] = {
    Word(0, 142, 143), Word(1, 138, 139), F(2, 132, Form::XposePlusShift), F(3, 134, S), F(4, 135, S),
    Bits(5, 141, 5, 1), Bits(6, 7, 5, 1), F(7, 146, S), Bits(8, 159, 1, 2), F(9, 145, B),
    {10, 4, Form::Inverted7, 0, 3, -1}, Bits(11, 4, 3, 3), Bits(12, 7, 0, 2), Bits(13, 7, 7, 1),
    F(14, 10, B), F(15, 11, B), F(16, 12, B), F(17, 5, B), Bits(18, 7, 2, 1),
    F(19, 1, Form::EnableMin), F(20, 9, Form::EnableMax), Bits(21, 7, 3, 1),
    Inv(22, 6, 1), Inv(23, 6, 2), Inv(24, 6, 3), Bits(25, 6, 0, 1), Bits(26, 6, 4, 1), Bits(27, 6, 5, 1),
    F(28, 85, B), F(29, 87, B), F(30, 89, B), F(31, 91, B), F(32, 93, B), F(33, 95, B), F(34, 97, B),
    F(35, 84, S), F(36, 86, S), F(37, 88, S), F(38, 90, S), F(39, 92, S), F(40, 94, S), F(144, 96, S),
    Bits(41, 62, 0, 1), Bits(42, 83, 0, 3), Bits(43, 83, 3, 5),
    F(44, 101, B), F(45, 103, B), F(46, 105, B), F(47, 107, B), F(48, 109, B), F(49, 111, B), F(50, 113, B),
    F(51, 100, S), F(52, 102, S), F(53, 104, S), F(54, 106, S), F(55, 108, S), F(56, 110, S), F(57, 112, S),
    Bits(58, 99, 0, 3), Bits(59, 99, 3, 5),
    F(60, 117, B), F(61, 119, B), F(62, 121, B), F(63, 123, B), F(64, 125, B), F(65, 127, B), F(66, 129, B),
    F(67, 116, S), F(68, 118, S), F(69, 120, S), F(70, 122, S), F(71, 124, S), F(72, 126, S), F(73, 128, S),
    Bits(74, 115, 0, 3), Bits(75, 115, 3, 5),
    F(76, 208, S), F(79, 221, S), F(80, 209, S), Bits(320, 220, 5, 2),
    F(83, 13, B), Bits(84, 19, 0, 4), Bits(85, 8, 4, 1), F(323, 223, S), F(325, 225, B), F(326, 226, S),
    F(86, 22, B), F(87, 23, B), F(88, 24, B), F(89, 25, B), F(90, 26, B),
    F(91, 28, B), F(92, 29, B), F(93, 30, B), F(94, 31, B), F(95, 32, B),
    F(96, 43, Form::LfoMinRate), F(97, 44, B), F(98, 42, B), F(99, 46, B), F(100, 45, B),
    F(101, 49, Form::LfoMinRate), F(102, 50, B), F(103, 48, B), F(104, 52, B), F(105, 51, B),
    F(106, 2, B), F(107, 3, B),
    F(112, 35, B), F(113, 39, B), F(114, 55, B), F(115, 59, B), F(116, 36, B), F(117, 40, B),
    F(118, 56, B), F(119, 60, B), F(120, 34, B), F(121, 38, B), F(122, 54, B), F(123, 58, B),
    F(124, 63, S), F(125, 68, S), F(126, 72, S), F(127, 77, S), F(128, 64, S), F(129, 69, S),
    F(130, 73, S), F(131, 78, S), F(132, 65, S), F(135, 79, S),
    F(136, 66, B), F(137, 70, B), F(138, 74, B), F(139, 80, B),
    F(140, 67, S), F(141, 71, S), F(142, 75, S), F(143, 81, S),
    F(210, 210, S), F(211, 211, S), F(212, 212, B), F(213, 213, S), F(214, 214, B), F(215, 215, S),
    F(216, 216, S), F(217, 217, B), F(218, 148, Form::PitchMinusShift), F(219, 149, S), F(220, 150, S),
    F(221, 151, S), F(222, 152, B), F(223, 153, S), F(224, 154, B), F(225, 155, S), F(226, 156, S),
    F(227, 157, B), F(228, 161, S),
    Bits(275, 275, 0, 1), Bits(290, 275, 1, 1), Bits(291, 275, 2, 1), Word(277, 276, 277),
    Bits(278, 278, 0, 7), Bits(292, 278, 7, 1), Bits(279, 279, 0, 7), Bits(293, 279, 7, 1),
    F(280, 280, B), F(281, 281, B), F(282, 282, B), F(283, 283, B),
    Word(300, 158, 160), F(301, 131, B),
};

// The first value byte of DSP blocks A to D, and their function code bytes.
constexpr int kBlockFirst[4] = {164, 186, 230, 252};
// Each function code byte lies directly before its block's first value byte, for example 185
// before 186.
constexpr int kBlockFunction[4] = {163, 185, 229, 251};

// Field 0..10 or 13 of a DSP block when n is one of those parameter numbers.
std::optional<int> blockByte(Int n)
{
    // Here the parameter number is itself the byte offset. In block A, 177 is field 13 and is
    // accepted, while 175 and 176 are fields 11 and 12 and give nullopt.
    for (int first : kBlockFirst) {
        const Int f = n - first;
        if ((f >= 0 && f <= 10) || f == 13)
            return static_cast<int>(n);
    }
    return std::nullopt;
}

// Each number's row, found once: a layer's decoding asks for every number three times.
constexpr int kHighestNumber = 511;
const std::array<int16_t, kHighestNumber + 1>& fieldIndex()
{
    // A function-local static is initialised on the first call only; later calls return the same
    // array. A row of -1 means the number has no entry in kFields.
    static const auto index = [] {
        std::array<int16_t, kHighestNumber + 1> rows;
        rows.fill(-1);
        for (std::size_t i = 0; i < std::size(kFields); ++i) {
            const int n = kFields[i].number;
            if (n >= 0 && n <= kHighestNumber && rows[std::size_t(n)] < 0) // the first row of a number holds
                rows[std::size_t(n)] = static_cast<int16_t>(i);
        }
        return rows;
    }();
    return index;
}

const Field* findField(Int n)
{
    // The range test must come before the cast, since a negative number would turn into a huge
    // index.
    if (n < 0 || n > kHighestNumber)
        return nullptr;
    const int16_t row = fieldIndex()[std::size_t(n)];
    return row < 0 ? nullptr : &kFields[row];
}

// Bytes 128 to 255 stand for -128 to -1, so 200 reads as -56.
Int signedByte(uint8_t b) { return b > 127 ? Int(b) - 256 : Int(b); }

Int readBits(uint8_t b, int bit, int width) { return (b >> bit) & ((1 << width) - 1); }

// Replaces only the chosen bits and keeps the rest of the byte. With b 0x81, bit 5, width 2 and
// value 2, the mask is 0x60 and the result 0xC1. Value bits beyond the width are cut off by the
// mask.
uint8_t withBits(uint8_t b, int bit, int width, Int value)
{
    const int mask = ((1 << width) - 1) << bit;
    return static_cast<uint8_t>((b & ~mask) | ((static_cast<int>(value) << bit) & mask));
}

// Bytes 0 to 63 give 64 to 127, 64 to 127 give -127 to -64, and 129 to 255 give -63 to 63. Byte
// 128 also reads as -63, but encodeEnableMin writes 129 for that value.
Int decodeEnableMin(Int b)
{
    if (b <= 63)
        return b + 64;
    if (b <= 128)
        return b - 191;
    return b - 192;
}

Int encodeEnableMin(Int v)
{
    if (v >= 64)
        return v - 64;
    if (v <= -64)
        return v + 191;
    return v + 192;
}

// Byte 0 is the top value 127, bytes 1 to 127 give -127 to -1, and 129 to 255 give 0 to 126. Both
// 128 and 129 read as 0; encodeEnableMax writes 129.
Int decodeEnableMax(Int b)
{
    if (b == 0)
        return 127;
    if (b <= 127)
        return b - 128;
    if (b == 128)
        return 0;
    return b - 129;
}

Int encodeEnableMax(Int v)
{
    if (v >= 127)
        return 0;
    if (v < 0)
        return v + 128;
    return v + 129;
}

// Bytes 185 to 188 carry the negative values -4 to -1; -4 is encoded as 185 and decodes back to
// -4.
Int decodeLfoMinRate(Int b) { return b <= 184 ? b : b - 189; }
Int encodeLfoMinRate(Int v) { return v < 0 ? v + 189 : v; }

Int read(const platform::ByteBuffer& image, const Field& f)
{
    const uint8_t b = image.byte(f.byte);
    switch (f.form) {
    case Form::Byte: return b;
    case Form::Signed: return signedByte(b);
    case Form::Bits: return readBits(b, f.bit, f.width);
    case Form::Inverted7: return 7 - readBits(b, 0, 3);
    case Form::InvertedBit: return readBits(b, f.bit, 1) == 0 ? 1 : 0;
    case Form::Word: return Int(b) * 256 + image.byte(f.low);
    // Byte 146 holds the timbre shift, parameter 7, so the result changes with it even when this
    // field's own byte does not. A byte of 5 with a shift of 2 reads as 7.
    case Form::XposePlusShift: return signedByte(b) + signedByte(image.byte(146));
    case Form::PitchMinusShift: return signedByte(b) - signedByte(image.byte(146));
    case Form::EnableMin: return decodeEnableMin(b);
    case Form::EnableMax: return decodeEnableMax(b);
    case Form::LfoMinRate: return decodeLfoMinRate(b);
    }
    return 0;
}

void write(platform::ByteBuffer& image, const Field& f, Int v)
{
    const uint8_t b = image.byte(f.byte);
    switch (f.form) {
    case Form::Byte:
    // Masking stores a negative value as two's complement: -1 becomes 255, which signedByte turns
    // back into -1.
    case Form::Signed: image.setByte(f.byte, static_cast<int>(v & 0xFF)); break;
    case Form::Bits: image.setByte(f.byte, withBits(b, f.bit, f.width, v)); break;
    // The subtraction mirrors the one in read: value 2 is stored as 5 and reads back as 7 - 5.
    case Form::Inverted7: image.setByte(f.byte, withBits(b, 0, 3, 7 - v)); break;
    case Form::InvertedBit: image.setByte(f.byte, withBits(b, f.bit, 1, v ? 0 : 1)); break;
    case Form::Word:
        image.byte(f.low); // both bytes must be there before either is written
        // A value of 300 is split into high byte 1 and low byte 44.
        image.setByte(f.byte, static_cast<int>((v / 256) & 0xFF));
        image.setByte(f.low, static_cast<int>(v - (v / 256) * 256));
        break;
    case Form::XposePlusShift:
        // Takes the shift off again so that read returns v under the current shift;
        // PitchMinusShift adds it for the same reason.
        image.setByte(f.byte, static_cast<int>((v - signedByte(image.byte(146))) & 0xFF));
        break;
    case Form::PitchMinusShift:
        image.setByte(f.byte, static_cast<int>((v + signedByte(image.byte(146))) & 0xFF));
        break;
    case Form::EnableMin: image.setByte(f.byte, static_cast<int>(encodeEnableMin(v) & 0xFF)); break;
    case Form::EnableMax: image.setByte(f.byte, static_cast<int>(encodeEnableMax(v) & 0xFF)); break;
    case Form::LfoMinRate: image.setByte(f.byte, static_cast<int>(encodeLfoMinRate(v) & 0xFF)); break;
    }
}

// The sustain pedal state 0..3 from bit 1 and bit 6 of byte 6 and bit 2 of byte 17.
Int sustainState(const platform::ByteBuffer& image)
{
    const uint8_t b6 = image.byte(6), b17 = image.byte(17);
    // The order of tests sets the priority: bit 1 of byte 6 gives 0 whatever the other bits hold,
    // and bit 2 of byte 17 outranks bit 6.
    if (b6 & 0x02)
        return 0;
    if (b17 & 0x04)
        return 3;
    return (b6 & 0x40) ? 2 : 1;
}

void writeSustainState(platform::ByteBuffer& image, Int state)
{
    uint8_t b6 = image.byte(6), b17 = image.byte(17);
    // State 0 sets its own bit and leaves the other two alone. The other states clear it and set
    // both remaining bits, because a leftover bit 2 in byte 17 would make state 2 read as 3.
    if (state <= 0) {
        b6 |= 0x02;
    } else {
        b6 &= ~0x02;
        b6 = state == 2 ? (b6 | 0x40) : (b6 & ~0x40);
        b17 = state == 3 ? (b17 | 0x04) : (b17 & ~0x04);
    }
    image.setByte(6, b6);
    image.setByte(17, b17);
}

} // namespace

bool LayerIntClass::hasField(Int n) { return findField(n) != nullptr || blockByte(n).has_value(); }

// The second element is the low byte of a 16-bit value, otherwise -1; a number without a field
// gives -1 twice. Byte 146 is not reported for the shifted forms, nor byte 17 for number 22.
std::array<int, 2> LayerIntClass::fieldBytes(Int n)
{
    if (const Field* f = findField(n))
        return {f->byte, f->form == Form::Word ? f->low : -1};
    if (auto b = blockByte(n))
        return {*b, -1};
    return {-1, -1};
}

// Number 22 goes through its table row here and so yields only 0 or 1, not the four sustain
// states.
LayerIntClass::Int LayerIntClass::lprm(Int n) const
{
    if (const Field* f = findField(n))
        return read(MLbL, *f);
    if (auto b = blockByte(n))
        return signedByte(MLbL.byte(*b));
    throw platform::OutOfBoundsException("layer parameter " + std::to_string(n) + " has no field in the image");
}

// Block must be 0 to 3, as it indexes the offset tables directly. Field 14 is the function code
// passed through AlgFU; other fields count from the block's first byte, so block 1 field 2 reads
// byte 188.
LayerIntClass::Int LayerIntClass::blockField(int block, Int field) const
{
    if (field == 14)
        return Alg_Fun_Module::AlgFU(MLbL.byte(kBlockFunction[block]));
    return signedByte(MLbL.byte(static_cast<std::size_t>(kBlockFirst[block] + field)));
}

bool LayerIntClass::SetParameter(Int n, Int value)
{
    // Thrown before anything is stored, so a bad number leaves tables and image unchanged.
    if (n < 0 || n >= kTableSize)
        throw platform::OutOfBoundsException("layer parameter " + std::to_string(n));
    // DAT_L keeps just on or off for number 22, while PED_VALUE keeps the full state.
    DAT_L[n] = n == 22 ? (value > 0 ? 1 : 0) : value;
    if (n == 22)
        PED_VALUE[22] = value;
    else if (n >= 23 && n <= 27)
        PED_VALUE[n] = value;
    // False means the image was not written, although the tables above already hold the value.
    if (MLbL.size() < kImageSize)
        return false;
    // Number 22 also has a row in kFields, so it must be caught before findField; that row covers
    // one bit and could not tell states 1, 2 and 3 apart.
    if (n == 22) {
        if (sustainState(MLbL) != value)
            writeSustainState(MLbL, value);
        return true;
    }
    if (const Field* f = findField(n)) {
        // Writing only on a difference keeps a byte whose value has two encodings, such as an
        // EnableMin byte of 128 when -63 is set.
        if (read(MLbL, *f) != value)
            write(MLbL, *f, value);
        return true;
    }
    if (auto b = blockByte(n)) {
        MLbL.setByte(*b, static_cast<int>(value & 0xFF));
        return true;
    }
    return false;
}

// The high byte must be written first, because the low byte is worked out from byte 142 as read
// back. An id of 1000 gives 3 and 1000 - 768 = 232.
void LayerIntClass::lprm_000s_KeyMap1(Int id)
{
    const Int high = (id / 256) & 0xFF;
    MLbL.setByte(142, static_cast<int>(high));
    MLbL.setByte(143, static_cast<int>(id - 256 * MLbL.byte(142)));
}

void LayerIntClass::lprm_001s_Keymap2(Int id)
{
    const Int high = (id / 256) & 0xFF;
    MLbL.setByte(138, static_cast<int>(high));
    // Depends on the byte 138 written just above, so the two writes cannot be swapped.
    MLbL.setByte(139, static_cast<int>(id - 256 * MLbL.byte(138)));
}

void LayerIntClass::lprm_003s(Int value) { MLbL.setByte(134, static_cast<int>(value & 0xFF)); }
void LayerIntClass::lprm_004s(Int value) { MLbL.setByte(135, static_cast<int>(value & 0xFF)); }
// Changing this shift also changes what parameters 2 and 218 read, in opposite directions, while
// their own bytes stay as they are.
void LayerIntClass::lprm_007s(Int value) { MLbL.setByte(146, static_cast<int>(value & 0xFF)); }

void LayerIntClass::lprm_005s(Int value)
{
    const int old = MLbL.byte(141);
    // Keeps bits 6 and 7 through the division and bits 0 to 4 through the remainder, then puts
    // value in bit 5. With old 170 and value 0 this gives 128 + 10 = 138. Value must be 0 or 1,
    // since it is added without a mask and 2 would carry into bit 6.
    MLbL.setByte(141, (old / 64) * 64 + (old % 32) + 32 * static_cast<int>(value));
}
