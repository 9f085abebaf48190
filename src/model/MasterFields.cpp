// The field accessors of the master sections: main pages, MIDI, power, tempo, edit, audio, the
// main model's extra fields and the Belmar Vista fields. Each reads or writes single bytes of
// one image; two-byte fields are composed here, high byte first.
#include "model/MasterClass.h"

using Int = MasterClass::Int;

namespace {

// The 16-bit value as two's complement, 0..65535.
Int wrap16(Int value) { return ((value % 65536) + 65536) % 65536; }

// One row of a mapping between the index the editor works with and the code kept in the image. The
// lookups go from the top and take the first match.
struct CodePair {
    Int index, code;
};

// Serves both directions, so each listed index survives a write and a read: 5 is stored as 2000
// (bytes 7 and 208) and reads back as 5. Index -1 fills both bytes with 255.
constexpr CodePair kSwitchCodes[] = {
    {-1, 65535}, {0, 64}, {1, 66}, {2, 67}, {3, 96}, {4, 97}, {5, 2000}, {6, 2001}, {7, 147}, {8, 157},
};
// Codes written for the controller-override indices -1..6.
constexpr CodePair kControllerWritten[] = {
    {-1, 65535}, {0, 1}, {1, 4}, {2, 7}, {3, 11}, {4, 132}, {5, 147}, {6, 157},
};
// Codes read back as controller-override indices.
constexpr CodePair kControllerRead[] = {
    {-1, 65535}, {0, 1}, {1, 4}, {2, 7}, {3, 11}, {4, 132}, {7, 147}, {8, 157},
};

} // namespace

Int MasterClass::byteAt(const platform::ByteBuffer& image, Int offset)
{
    // Tests the buffer's real size, not the section length constants, and rules out negative
    // offsets before the cast to an unsigned type.
    if (offset < 0 || static_cast<std::size_t>(offset) >= image.size())
        return 0;
    return image.byte(static_cast<std::size_t>(offset));
}

void MasterClass::setByteAt(platform::ByteBuffer& image, Int offset, Int value)
{
    if (offset < 0 || static_cast<std::size_t>(offset) >= image.size())
        return;
    // Keeps the low eight bits, so a negative value is stored as its two's complement byte: -12
    // becomes 244. Some writers below rely on this and pass negative values straight in.
    image.setByte(static_cast<std::size_t>(offset), static_cast<int>(value & 0xFF));
}

Int MasterClass::switchIndex(Int code)
{
    for (const CodePair& p : kSwitchCodes)
        if (p.code == code)
            return p.index;
    // A code without a row comes back as it is, so 70 reads as 70.
    return code;
}

Int MasterClass::switchCode(Int index)
{
    for (const CodePair& p : kSwitchCodes)
        if (p.index == index)
            return p.code;
    return 0;
}

// The flag decides what a code without a row reads as: the code itself when true, index 0 when
// false.
Int MasterClass::controllerIndex(Int code, bool unknownUnchanged)
{
    for (const CodePair& p : kControllerRead)
        if (p.code == code)
            return p.index;
    return unknownUnchanged ? code : 0;
}

Int MasterClass::controllerCode(Int index)
{
    for (const CodePair& p : kControllerWritten)
        if (p.index == index)
            return p.code;
    return 0;
}

// ---- 16-bit setters ----------------------------------------------------------------------

void MasterClass::set_M_Int16(Int offset, Int value)
{
    // The wrap gives a non-negative number to split, as % keeps the sign of a negative one. For -5
    // it gives 65531, stored as 255 and 251.
    Int u = wrap16(value);
    setByteAt(DAT_M, offset, u / 256);
    setByteAt(DAT_M, offset + 1, u % 256);
}

void MasterClass::set_M_uInt16(Int offset, Int value)
{
    // Meant for 0 to 65535: 12050 is stored as 47 and 18. A negative value would lose its sign in
    // the high byte, because the division rounds toward zero: -1 gives 0 and 255.
    Int high = value / 256;
    setByteAt(DAT_M, offset, high);
    setByteAt(DAT_M, offset + 1, value - 256 * high);
}

void MasterClass::set_E_Int16(Int offset, Int value)
{
    Int u = wrap16(value);
    setByteAt(DAT_E, offset, u / 256);
    setByteAt(DAT_E, offset + 1, u % 256);
}

void MasterClass::set_E_uInt16(Int offset, Int value)
{
    Int high = value / 256;
    setByteAt(DAT_E, offset, high);
    setByteAt(DAT_E, offset + 1, value - 256 * high);
}

// ---- One-byte fields ---------------------------------------------------------------------

#define MASTER_BYTE_FIELD(NAME, IMAGE, OFFSET)                                                    \
    Int MasterClass::r_MASTER_##NAME() const { return byteAt(IMAGE, OFFSET); }                    \
    void MasterClass::w_MASTER_##NAME(Int v) { setByteAt(IMAGE, OFFSET, v); }

// Values are read as 0 to 255 and written without a range check. Several names share a byte, so
// writing one changes the other: DAT_M 30 and 78 each appear twice here, and DAT_M 44, DAT_E 885
// and 889 and DAT_F 237 and 246 are used again by accessors further down.
MASTER_BYTE_FIELD(MAIN_1_ClockSource, DAT_M, 28)
MASTER_BYTE_FIELD(MAIN_1_OutpairBmode, DAT_M, 44)
MASTER_BYTE_FIELD(MAIN_1_FXMode, DAT_M, 74)
MASTER_BYTE_FIELD(MAIN_1_Multicontrollers, DAT_M, 78)
MASTER_BYTE_FIELD(MAIN_1_AudioOutSM, DAT_M, 82)
MASTER_BYTE_FIELD(MAIN_2_VelocityMap, DAT_M, 10)
MASTER_BYTE_FIELD(MAIN_2_PressureMap, DAT_M, 14)
MASTER_BYTE_FIELD(MAIN_2_IntonationKey, DAT_M, 18)
MASTER_BYTE_FIELD(MAIN_2_DrumRemap, DAT_M, 24)
MASTER_BYTE_FIELD(MAIN_2_RotaryOverride, DAT_M, 104)
MASTER_BYTE_FIELD(MAIN_2_PedalNoise, DAT_M, 105)
MASTER_BYTE_FIELD(MAIN_2_KeyVelocityMap, DAT_E, 901)
MASTER_BYTE_FIELD(MAIN_2_PadVelocityMap, DAT_M, 12)
MASTER_BYTE_FIELD(MIDI_Destination, DAT_M, 47)
MASTER_BYTE_FIELD(MIDI_ChangeMultis, DAT_M, 53)
MASTER_BYTE_FIELD(MIDI_ProgramChangeMode, DAT_M, 57)
MASTER_BYTE_FIELD(MIDI_SysexID, DAT_M, 62)
MASTER_BYTE_FIELD(MIDI_BankSelect, DAT_M, 63)
MASTER_BYTE_FIELD(MIDI_LocalKeyboard, DAT_M, 64)
MASTER_BYTE_FIELD(MIDI_Vor_ProgramChange, DAT_M, 52)
MASTER_BYTE_FIELD(MIDI_Vor_OutputClock, DAT_M, 30)
MASTER_BYTE_FIELD(MIDI_Vor_ReceiveTransport, DAT_E, 896)
MASTER_BYTE_FIELD(MIDI_Vor_XmitTransport, DAT_E, 888)
MASTER_BYTE_FIELD(MIDI_Vor_XmitVelocityMap, DAT_M, 49)
MASTER_BYTE_FIELD(POWER_AutoPowerOff, DAT_M, 81)
MASTER_BYTE_FIELD(EDIT_Display, DAT_E, 857)
MASTER_BYTE_FIELD(EDIT_AudioInput, DAT_E, 885)
MASTER_BYTE_FIELD(EDIT_UserType, DAT_E, 889)
MASTER_BYTE_FIELD(EDIT_ShowControllers, DAT_E, 890)
MASTER_BYTE_FIELD(Vor_ShowZoneInfo, DAT_MESS, 15)
MASTER_BYTE_FIELD(Vor_FM_Velocity, DAT_MESS, 59)
MASTER_BYTE_FIELD(Vor_LoadPadsProg, DAT_MESS, 74)
MASTER_BYTE_FIELD(Vor_SongReChannel, DAT_MESS, 39)
MASTER_BYTE_FIELD(Vor_BlinkTempo, DAT_MESS, 56)
MASTER_BYTE_FIELD(Bvs_OutClock, DAT_M, 30)
MASTER_BYTE_FIELD(Bvs_ProgramTempo, DAT_E, 892)
MASTER_BYTE_FIELD(Bvs_SoundSel, DAT_E, 891)
MASTER_BYTE_FIELD(Bvs_SButtons, DAT_E, 893)
MASTER_BYTE_FIELD(Bvs_ZuvTrig, DAT_E, 894)
MASTER_BYTE_FIELD(Bvs_MultiContr, DAT_M, 78)
MASTER_BYTE_FIELD(Bvs_AU_FX, DAT_F, 237)
MASTER_BYTE_FIELD(Bvs_AU_Control, DAT_F, 246)
MASTER_BYTE_FIELD(AUDIO_Analog_In_Mode, DAT_MESS, 21)
MASTER_BYTE_FIELD(AUDIO_Analog_In_Ns_Gate, DAT_MESS, 75)

#undef MASTER_BYTE_FIELD

// ---- Signed pairs: the high byte is only the sign ------------------------------------------

Int MasterClass::r_MASTER_MAIN_1_tune() const
{
    // The low byte alone carries the amount, so only -256 to 255 survive a write and a read. For
    // example, -12 is stored as 255 and 244, and 244 - 256 gives -12 again.
    return byteAt(DAT_M, 3) > 127 ? byteAt(DAT_M, 4) - 256 : byteAt(DAT_M, 4);
}
void MasterClass::w_MASTER_MAIN_1_tune(Int v) { set_M_Int16(3, v); }

Int MasterClass::r_MASTER_MAIN_1_transpose() const
{
    return byteAt(DAT_M, 7) > 127 ? byteAt(DAT_M, 8) - 256 : byteAt(DAT_M, 8);
}
void MasterClass::w_MASTER_MAIN_1_transpose(Int v) { set_M_Int16(7, v); }

// ---- Unsigned words ----------------------------------------------------------------------

Int MasterClass::r_MASTER_MAIN_2_Intonation() const { return wordAt(DAT_M, 15); }
void MasterClass::w_MASTER_MAIN_2_Intonation(Int v) { set_M_uInt16(15, v); }

Int MasterClass::r_MASTER_AUDIO_Analog_In_FX_Chain() const { return wordAt(DAT_F, 230); }
void MasterClass::w_MASTER_AUDIO_Analog_In_FX_Chain(Int v)
{
    // The high byte has to be stored first, because the next line reads it back to work out the
    // low one: 300 stores 1, then 300 - 256 = 44.
    setByteAt(DAT_F, 230, v / 256);
    setByteAt(DAT_F, 231, v - 256 * byteAt(DAT_F, 230));
}

Int MasterClass::r_MASTER_Bvs_AU_FXChain() const { return wordAt(DAT_F, 230); }
void MasterClass::w_MASTER_Bvs_AU_FXChain(Int v)
{
    // Writes the same two bytes as the Analog_In_FX_Chain setter, but takes the low byte from the
    // value itself, so the order of these two lines does not matter.
    setByteAt(DAT_F, 230, v / 256);
    setByteAt(DAT_F, 231, v % 256);
}

Int MasterClass::r_MASTER_Bvs_DefaultSong() const { return wordAt(DAT_M, 35); }
void MasterClass::w_MASTER_Bvs_DefaultSong(Int v) { set_M_uInt16(35, v); }

Int MasterClass::r_MASTER_Bvs_AU_Level() const
{
    // Here both bytes count, as one two's complement word: 255 and 250 make 65530, which reads as
    // -6.
    Int w = wordAt(DAT_E, 884);
    return w > 32767 ? w - 65536 : w;
}
void MasterClass::w_MASTER_Bvs_AU_Level(Int v)
{
    // Byte 884 holds only the sign, so the level has to lie within -256 to 255. For -6 the bytes
    // become 250 at 885 and 255 at 884.
    if (v >= 0) {
        setByteAt(DAT_E, 885, v);
        setByteAt(DAT_E, 884, 0);
    } else {
        setByteAt(DAT_E, 885, v + 256);
        setByteAt(DAT_E, 884, 255);
    }
}

// ---- Switch and controller overrides -----------------------------------------------------

Int MasterClass::r_MASTER_MAIN_2_SW1A() const { return switchIndex(wordAt(DAT_M, 94)); }
void MasterClass::w_MASTER_MAIN_2_SW1A(Int v) { set_M_uInt16(94, switchCode(v)); }
Int MasterClass::r_MASTER_MAIN_2_SW2A() const { return switchIndex(wordAt(DAT_M, 96)); }
void MasterClass::w_MASTER_MAIN_2_SW2A(Int v) { set_M_uInt16(96, switchCode(v)); }
Int MasterClass::r_MASTER_MAIN_2_p208() const { return switchIndex(wordAt(DAT_M, 98)); }
void MasterClass::w_MASTER_MAIN_2_p208(Int v) { set_M_uInt16(98, switchCode(v)); }
// Uses the same word as p208, so a write through either name changes both.
Int MasterClass::r_MASTER_MAIN_2_Vor_SW1B() const { return switchIndex(wordAt(DAT_M, 98)); }
void MasterClass::w_MASTER_MAIN_2_Vor_SW1B(Int v) { set_M_uInt16(98, switchCode(v)); }
Int MasterClass::r_MASTER_MAIN_2_Vor_SW2B() const { return switchIndex(wordAt(DAT_M, 100)); }
void MasterClass::w_MASTER_MAIN_2_Vor_SW2B(Int v) { set_M_uInt16(100, switchCode(v)); }

Int MasterClass::r_MASTER_MAIN_2_p209() const { return controllerIndex(wordAt(DAT_M, 86), true); }
void MasterClass::w_MASTER_MAIN_2_p209(Int v) { set_M_uInt16(86, controllerCode(v)); }
// Passes false where p209 passes true: an unlisted code such as 20 reads as 0 here and as 20
// there.
Int MasterClass::r_MASTER_MAIN_2_p210() const { return controllerIndex(wordAt(DAT_M, 88), false); }
void MasterClass::w_MASTER_MAIN_2_p210(Int v) { set_M_uInt16(88, controllerCode(v)); }

Int MasterClass::r_MASTER_MAIN_2_PressureOverride() const
{
    // The high byte alone marks "no override", whatever the low byte holds, so no value from 65280
    // up can be read back as a number.
    if (byteAt(DAT_M, 102) == 255)
        return -1;
    return wordAt(DAT_M, 102);
}
void MasterClass::w_MASTER_MAIN_2_PressureOverride(Int v)
{
    // Every negative value is stored alike, so -5 reads back as -1.
    if (v < 0) {
        setByteAt(DAT_M, 102, 255);
        setByteAt(DAT_M, 103, 255);
        return;
    }
    // Byte 102 goes first, since the low byte is worked out from what it then holds: 513 stores 2,
    // then 513 - 512 = 1.
    setByteAt(DAT_M, 102, v / 256);
    setByteAt(DAT_M, 103, v - 256 * byteAt(DAT_M, 102));
}

// ---- Power-off time and tempo ------------------------------------------------------------

namespace {
// The position in this list is the setting's value, while the image holds the minutes: value 5 is
// stored as 480, bytes 1 and 224. The reader's loop bound and the writer's range test both depend
// on there being six entries.
constexpr Int kPowerOffMinutes[] = {15, 30, 60, 120, 240, 480};
}

Int MasterClass::r_MASTER_POWER_PowerOfftime() const
{
    Int minutes = wordAt(DAT_M, 79);
    for (Int i = 0; i < 6; ++i)
        if (kPowerOffMinutes[i] == minutes)
            return i;
    // Minutes that are not in the list read as the first entry.
    return 0;
}
void MasterClass::w_MASTER_POWER_PowerOfftime(Int v)
{
    // The range test also guards the array access; a value outside 0 to 5 stores 0 minutes, which
    // reads back as 0.
    set_M_uInt16(79, v >= 0 && v <= 5 ? kPowerOffMinutes[v] : 0);
}

// The word counts hundredths of a beat per minute: 12050 is 120 with a fraction of 50.
Int MasterClass::r_MASTER_TEMPO_bpm() const { return wordAt(DAT_M, 25) / 100; }
Int MasterClass::r_MASTER_TEMPO_Fraction() const { return wordAt(DAT_M, 25) % 100; }
// Keeps the stored fraction: with 12050 in the image, writing 98 gives 9850. The word holds at
// most 65535, so whole beats above 655 do not fit.
void MasterClass::w_MASTER_TEMPO_bpm(Int v) { set_M_uInt16(25, wordAt(DAT_M, 25) % 100 + 100 * v); }
// Keeps the whole beats: with 12050 in the image, writing 25 gives 12025. The fraction has to be 0
// to 99, as 130 would carry over and read as 121 beats.
void MasterClass::w_MASTER_TEMPO_fraction(Int v) { set_M_uInt16(25, 100 * (wordAt(DAT_M, 25) / 100) + v); }

// ---- Audio routing word (messages image 72-73), levels and flags ---------------------------

namespace {
// Replaces bits [shift, shift + width) of the routing word with value, keeping the others.
void setRoutingField(MasterClass& m, Int shift, Int width, Int value)
{
    Int w = MasterClass::wordAt(m.DAT_MESS, 72);
    Int mask = ((Int{1} << width) - 1) << shift;
    // The value is not masked, so it must fit the width: 4 in the two-bit field at shift 2 would
    // add 16 and change the field above. With a word of 70, writing 3 there clears 4 and adds 12,
    // giving 78.
    w = (w & ~mask) + value * (Int{1} << shift);
    MasterClass::setByteAt(m.DAT_MESS, 72, w / 256);
    MasterClass::setByteAt(m.DAT_MESS, 73, w % 256);
}
} // namespace

// From the lowest bit up, the word holds two bits each for Synth A, Synth B and USB input, three
// for analog input and one for its FX destination. In each reader the modulo drops the higher
// fields and the division the lower ones: 713 reads as 1, 2, 0, 3 and 1.
Int MasterClass::r_MASTER_AUDIO_Synth_A_Dest() const { return wordAt(DAT_MESS, 72) % 4; }
void MasterClass::w_MASTER_AUDIO_Synth_A_Dest(Int v) { setRoutingField(*this, 0, 2, v); }
Int MasterClass::r_MASTER_AUDIO_Synth_B_Dest() const { return wordAt(DAT_MESS, 72) % 16 / 4; }
void MasterClass::w_MASTER_AUDIO_Synth_B_Dest(Int v) { setRoutingField(*this, 2, 2, v); }
Int MasterClass::r_MASTER_AUDIO_USB_Input_Dest() const { return wordAt(DAT_MESS, 72) % 64 / 16; }
void MasterClass::w_MASTER_AUDIO_USB_Input_Dest(Int v) { setRoutingField(*this, 4, 2, v); }
Int MasterClass::r_MASTER_AUDIO_Analog_In_Dest() const { return wordAt(DAT_MESS, 72) % 512 / 64; }
// This field spans both bytes, its top bit being the lowest bit of byte 72, so it cannot be
// changed by writing byte 73 alone.
void MasterClass::w_MASTER_AUDIO_Analog_In_Dest(Int v) { setRoutingField(*this, 6, 3, v); }
Int MasterClass::r_MASTER_AUDIO_Analog_In_FX_Dest() const { return byteAt(DAT_MESS, 72) / 2 % 2; }
void MasterClass::w_MASTER_AUDIO_Analog_In_FX_Dest(Int v)
{
    Int b = byteAt(DAT_MESS, 72);
    // Takes out bit 1 and puts the new one in, leaving the analog input's top bit in bit 0 alone:
    // 3 with a value of 0 becomes 1. The value must be 0 or 1, or it spills into the bits above.
    setByteAt(DAT_MESS, 72, b - 2 * (b / 2 % 2) + 2 * v);
}

Int MasterClass::r_MASTER_AUDIO_USB_Input_Level() const
{
    Int b = byteAt(DAT_E, 889);
    // Any byte other than 0 stands for a negative level: 250 reads as -6.
    return b == 0 ? 0 : b - 256;
}
// Takes zero or a negative level from -255 up; a positive one would read back negative, 3 as -253.
void MasterClass::w_MASTER_AUDIO_USB_Input_Level(Int v) { setByteAt(DAT_E, 889, v == 0 ? 0 : v + 256); }

Int MasterClass::r_MASTER_AUDIO_Analog_In_Level() const
{
    Int b = byteAt(DAT_E, 885);
    // Bytes 0 to 10 are levels as they stand and the rest are negative, so the range is -245 to
    // 10: 244 reads as -12.
    return b <= 10 ? b : b - 256;
}
void MasterClass::w_MASTER_AUDIO_Analog_In_Level(Int v) { setByteAt(DAT_E, 885, v); }

// The reader turns any non-zero byte into 1, but the writer stores the value as given, and
// Bvs_AU_FX reads the same byte unreduced.
Int MasterClass::r_MASTER_AUDIO_Analog_In_FX() const { return byteAt(DAT_F, 237) != 0 ? 1 : 0; }
void MasterClass::w_MASTER_AUDIO_Analog_In_FX(Int v) { setByteAt(DAT_F, 237, v); }
Int MasterClass::r_MASTER_AUDIO_Analog_In_FX_Ctl() const { return byteAt(DAT_F, 246) != 0 ? 1 : 0; }
void MasterClass::w_MASTER_AUDIO_Analog_In_FX_Ctl(Int v) { setByteAt(DAT_F, 246, v); }
Int MasterClass::r_MASTER_AUDIO_Out_Pair_B_Mode() const { return byteAt(DAT_M, 44) != 0 ? 1 : 0; }
// Reduces the value to 0 or 1 before storing, whereas the MAIN_1_OutpairBmode writer puts its
// value into this same byte unreduced.
void MasterClass::w_MASTER_AUDIO_Out_Pair_B_Mode(Int v) { setByteAt(DAT_M, 44, v != 0 ? 1 : 0); }
// The flag is bit 1 of the byte, so a stored 2 reads as 1.
Int MasterClass::r_MASTER_AUDIO_Audio_Out_SM() const { return byteAt(DAT_M, 85) / 2 % 2; }
void MasterClass::w_MASTER_AUDIO_Audio_Out_SM(Int v) { setByteAt(DAT_M, 85, v * 2); }
