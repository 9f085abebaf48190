// Master parameter numbers -> field accessors: the main model's map (read and write) and the
// read-only maps of the sibling models.
#include "model/MasterClass.h"

using Int = MasterClass::Int;

namespace {

using Reader = Int (MasterClass::*)() const;
using Writer = void (MasterClass::*)(Int);

// One field may stand under several numbers: in the main map 82 and 141 both write through
// w_MASTER_Bvs_SoundSel, yet only 141 reads it back. The same number may also lead to another
// field in a sibling map: 205 is the pad velocity map in kMainMap and the user type in
// kSiblingCommon.
struct MapRow {
    int number;
    // The sibling methods call this without a null test, so every row of kSiblingCommon and
    // kVistaLumo needs a reader: calling through a null member pointer is undefined behaviour.
    Reader read;   // nullptr: the map does not read this number
    Writer write;  // nullptr: the map does not write this number
};

using M = MasterClass;

// The main model, in the order of its parameter numbers.
constexpr MapRow kMainMap[] = {
    {4, &M::r_MASTER_MAIN_1_tune, &M::w_MASTER_MAIN_1_tune},
    {6, &M::r_MASTER_MAIN_1_transpose, &M::w_MASTER_MAIN_1_transpose},
    {8, &M::r_MASTER_MAIN_2_VelocityMap, &M::w_MASTER_MAIN_2_VelocityMap},
    {10, &M::r_MASTER_MAIN_2_PressureMap, &M::w_MASTER_MAIN_2_PressureMap},
    {12, &M::r_MASTER_MAIN_2_Intonation, &M::w_MASTER_MAIN_2_Intonation},
    {14, &M::r_MASTER_MAIN_2_IntonationKey, &M::w_MASTER_MAIN_2_IntonationKey},
    {43, &M::r_MASTER_MIDI_Destination, &M::w_MASTER_MIDI_Destination},
    {53, &M::r_MASTER_MIDI_ProgramChangeMode, &M::w_MASTER_MIDI_ProgramChangeMode},
    {58, &M::r_MASTER_MIDI_SysexID, &M::w_MASTER_MIDI_SysexID},
    {59, &M::r_MASTER_MIDI_BankSelect, &M::w_MASTER_MIDI_BankSelect},
    {60, &M::r_MASTER_MIDI_LocalKeyboard, &M::w_MASTER_MIDI_LocalKeyboard},
    {70, &M::r_MASTER_MAIN_1_FXMode, &M::w_MASTER_MAIN_1_FXMode},
    {80, nullptr, &M::w_MASTER_Bvs_OutClock},
    {81, nullptr, &M::w_MASTER_Bvs_ProgramTempo},
    {82, nullptr, &M::w_MASTER_Bvs_SoundSel},
    {83, nullptr, &M::w_MASTER_Bvs_SButtons},
    {84, nullptr, &M::w_MASTER_Bvs_DefaultSong},
    {85, nullptr, &M::w_MASTER_Bvs_ZuvTrig},
    {86, nullptr, &M::w_MASTER_Bvs_MultiContr},
    {87, nullptr, &M::w_MASTER_Bvs_AU_Level},
    {88, nullptr, &M::w_MASTER_Bvs_AU_FX},
    {89, nullptr, &M::w_MASTER_Bvs_AU_FXChain},
    {90, nullptr, &M::w_MASTER_Bvs_AU_Control},
    {103, &M::r_MASTER_EDIT_Display, &M::w_MASTER_EDIT_Display},
    {104, &M::r_MASTER_EDIT_ShowControllers, &M::w_MASTER_EDIT_ShowControllers},
    {105, &M::r_MASTER_POWER_AutoPowerOff, &M::w_MASTER_POWER_AutoPowerOff},
    {106, &M::r_MASTER_POWER_PowerOfftime, &M::w_MASTER_POWER_PowerOfftime},
    {107, &M::r_MASTER_EDIT_AudioInput, &M::w_MASTER_EDIT_AudioInput},
    {109, &M::r_MASTER_MAIN_1_OutpairBmode, &M::w_MASTER_MAIN_1_OutpairBmode},
    {110, &M::r_MASTER_MAIN_1_AudioOutSM, &M::w_MASTER_MAIN_1_AudioOutSM},
    {111, &M::r_MASTER_MAIN_1_Multicontrollers, &M::w_MASTER_MAIN_1_Multicontrollers},
    {140, &M::r_MASTER_Vor_ShowZoneInfo, &M::w_MASTER_Vor_ShowZoneInfo},
    {141, &M::r_MASTER_Bvs_SoundSel, &M::w_MASTER_Bvs_SoundSel},
    {142, &M::r_MASTER_Vor_FM_Velocity, &M::w_MASTER_Vor_FM_Velocity},
    {143, &M::r_MASTER_Bvs_DefaultSong, &M::w_MASTER_Bvs_DefaultSong},
    {144, &M::r_MASTER_Vor_LoadPadsProg, &M::w_MASTER_Vor_LoadPadsProg},
    {145, &M::r_MASTER_Vor_SongReChannel, &M::w_MASTER_Vor_SongReChannel},
    {146, &M::r_MASTER_Vor_BlinkTempo, &M::w_MASTER_Vor_BlinkTempo},
    {147, &M::r_MASTER_Bvs_ProgramTempo, &M::w_MASTER_Bvs_ProgramTempo},
    {148, &M::r_MASTER_MAIN_2_DrumRemap, &M::w_MASTER_MAIN_2_DrumRemap},
    {149, &M::r_MASTER_MAIN_2_PedalNoise, &M::w_MASTER_MAIN_2_PedalNoise},
    {205, &M::r_MASTER_MAIN_2_PadVelocityMap, &M::w_MASTER_MAIN_2_PadVelocityMap},
    {206, &M::r_MASTER_MAIN_2_SW1A, &M::w_MASTER_MAIN_2_SW1A},
    {207, &M::r_MASTER_MAIN_2_SW2A, &M::w_MASTER_MAIN_2_SW2A},
    {209, &M::r_MASTER_MAIN_2_p209, &M::w_MASTER_MAIN_2_p209},
    {210, &M::r_MASTER_MAIN_2_p210, &M::w_MASTER_MAIN_2_p210},
    {211, &M::r_MASTER_MAIN_2_RotaryOverride, &M::w_MASTER_MAIN_2_RotaryOverride},
    {240, &M::r_MASTER_MAIN_2_PressureOverride, &M::w_MASTER_MAIN_2_PressureOverride},
    {241, &M::r_MASTER_MAIN_2_KeyVelocityMap, &M::w_MASTER_MAIN_2_KeyVelocityMap},
    {242, &M::r_MASTER_MAIN_2_Vor_SW1B, &M::w_MASTER_MAIN_2_Vor_SW1B},
    {243, &M::r_MASTER_MAIN_2_Vor_SW2B, &M::w_MASTER_MAIN_2_Vor_SW2B},
    {301, &M::r_MASTER_MIDI_ChangeMultis, &M::w_MASTER_MIDI_ChangeMultis},
    {340, &M::r_MASTER_MIDI_Vor_ProgramChange, &M::w_MASTER_MIDI_Vor_ProgramChange},
    {341, &M::r_MASTER_MAIN_1_ClockSource, &M::w_MASTER_MAIN_1_ClockSource},
    {342, &M::r_MASTER_MIDI_Vor_OutputClock, &M::w_MASTER_MIDI_Vor_OutputClock},
    {343, &M::r_MASTER_MIDI_Vor_ReceiveTransport, &M::w_MASTER_MIDI_Vor_ReceiveTransport},
    {344, &M::r_MASTER_MIDI_Vor_XmitTransport, &M::w_MASTER_MIDI_Vor_XmitTransport},
    {345, &M::r_MASTER_MIDI_Vor_XmitVelocityMap, &M::w_MASTER_MIDI_Vor_XmitVelocityMap},
    {400, &M::r_MASTER_TEMPO_bpm, &M::w_MASTER_TEMPO_bpm},
    {401, &M::r_MASTER_TEMPO_Fraction, &M::w_MASTER_TEMPO_fraction},
    {500, &M::r_MASTER_AUDIO_Synth_A_Dest, &M::w_MASTER_AUDIO_Synth_A_Dest},
    {501, &M::r_MASTER_AUDIO_Synth_B_Dest, &M::w_MASTER_AUDIO_Synth_B_Dest},
    {502, &M::r_MASTER_AUDIO_USB_Input_Dest, &M::w_MASTER_AUDIO_USB_Input_Dest},
    {503, &M::r_MASTER_AUDIO_USB_Input_Level, &M::w_MASTER_AUDIO_USB_Input_Level},
    {504, &M::r_MASTER_AUDIO_Analog_In_Dest, &M::w_MASTER_AUDIO_Analog_In_Dest},
    {505, &M::r_MASTER_AUDIO_Analog_In_Level, &M::w_MASTER_AUDIO_Analog_In_Level},
    {506, &M::r_MASTER_AUDIO_Analog_In_Mode, &M::w_MASTER_AUDIO_Analog_In_Mode},
    {507, &M::r_MASTER_AUDIO_Analog_In_Ns_Gate, &M::w_MASTER_AUDIO_Analog_In_Ns_Gate},
    {508, &M::r_MASTER_AUDIO_Analog_In_FX, &M::w_MASTER_AUDIO_Analog_In_FX},
    {509, &M::r_MASTER_AUDIO_Analog_In_FX_Chain, &M::w_MASTER_AUDIO_Analog_In_FX_Chain},
    {510, &M::r_MASTER_AUDIO_Analog_In_FX_Ctl, &M::w_MASTER_AUDIO_Analog_In_FX_Ctl},
    {511, &M::r_MASTER_AUDIO_Analog_In_FX_Dest, &M::w_MASTER_AUDIO_Analog_In_FX_Dest},
    {512, &M::r_MASTER_AUDIO_Out_Pair_B_Mode, &M::w_MASTER_AUDIO_Out_Pair_B_Mode},
    {513, &M::r_MASTER_AUDIO_Audio_Out_SM, &M::w_MASTER_AUDIO_Audio_Out_SM},
};

// Numbers every sibling map reads with the same accessor as the main model.
constexpr MapRow kSiblingCommon[] = {
    {4, &M::r_MASTER_MAIN_1_tune, nullptr},
    {6, &M::r_MASTER_MAIN_1_transpose, nullptr},
    {8, &M::r_MASTER_MAIN_2_VelocityMap, nullptr},
    {10, &M::r_MASTER_MAIN_2_PressureMap, nullptr},
    {12, &M::r_MASTER_MAIN_2_Intonation, nullptr},
    {14, &M::r_MASTER_MAIN_2_IntonationKey, nullptr},
    {20, &M::r_MASTER_MAIN_2_DrumRemap, nullptr},
    {24, &M::r_MASTER_MAIN_1_ClockSource, nullptr},
    {43, &M::r_MASTER_MIDI_Destination, nullptr},
    {53, &M::r_MASTER_MIDI_ProgramChangeMode, nullptr},
    {58, &M::r_MASTER_MIDI_SysexID, nullptr},
    {59, &M::r_MASTER_MIDI_BankSelect, nullptr},
    {60, &M::r_MASTER_MIDI_LocalKeyboard, nullptr},
    {70, &M::r_MASTER_MAIN_1_FXMode, nullptr},
    {104, &M::r_MASTER_EDIT_ShowControllers, nullptr},
    {105, &M::r_MASTER_POWER_AutoPowerOff, nullptr},
    {106, &M::r_MASTER_POWER_PowerOfftime, nullptr},
    {107, &M::r_MASTER_EDIT_AudioInput, nullptr},
    {109, &M::r_MASTER_MAIN_1_OutpairBmode, nullptr},
    {110, &M::r_MASTER_MAIN_1_AudioOutSM, nullptr},
    {111, &M::r_MASTER_MAIN_1_Multicontrollers, nullptr},
    {205, &M::r_MASTER_EDIT_UserType, nullptr},
    {206, &M::r_MASTER_MAIN_2_SW1A, nullptr},
    {207, &M::r_MASTER_MAIN_2_SW2A, nullptr},
    {208, &M::r_MASTER_MAIN_2_p208, nullptr},
    {209, &M::r_MASTER_MAIN_2_p209, nullptr},
    {210, &M::r_MASTER_MAIN_2_p210, nullptr},
    {211, &M::r_MASTER_MAIN_2_RotaryOverride, nullptr},
    {301, &M::r_MASTER_MIDI_ChangeMultis, nullptr},
    {400, &M::r_MASTER_TEMPO_bpm, nullptr},
    {401, &M::r_MASTER_TEMPO_Fraction, nullptr},
};

// Belmar Vista and Lumo only.
constexpr MapRow kVistaLumo[] = {
    {32, &M::r_MASTER_Bvs_DefaultSong, nullptr},
    {80, &M::r_MASTER_Bvs_OutClock, nullptr},
    {81, &M::r_MASTER_Bvs_ProgramTempo, nullptr},
    {82, &M::r_MASTER_Bvs_SoundSel, nullptr},
    {83, &M::r_MASTER_Bvs_SButtons, nullptr},
    {85, &M::r_MASTER_Bvs_ZuvTrig, nullptr},
    {86, &M::r_MASTER_Bvs_MultiContr, nullptr},
    {87, &M::r_MASTER_Bvs_AU_Level, nullptr},
    {88, &M::r_MASTER_Bvs_AU_FX, nullptr},
    {89, &M::r_MASTER_Bvs_AU_FXChain, nullptr},
    {90, &M::r_MASTER_Bvs_AU_Control, nullptr},
};

// Takes the table by array reference, so the length N is deduced and tables of different sizes
// share the search without a separate count. The result points into the constant table and stays
// valid; null means the number has no row.
template <std::size_t N>
const MapRow* findRow(const MapRow (&map)[N], Int number)
{
    // The first match wins, so a second row with the same number would never be reached. The scan
    // does not use the order of the numbers, so a new row may go anywhere in its table.
    for (const MapRow& row : map)
        if (row.number == number)
            return &row;
    return nullptr;
}

bool inRange(Int n, Int first, Int last) { return n >= first && n <= last; }
// Takes every second number, both ends included: for 189 to 203 it accepts 189, 191 and so on up
// to 203, and refuses 190.
bool oddInRange(Int n, Int first, Int last) { return inRange(n, first, last) && n % 2 != 0; }

// The FX numbers of the main model's map (205..211, 241 and 243 are main fields there).
bool isMainFXNumber(Int n)
{
    // The odd runs stop around numbers that have rows of their own: 203 is followed by 213, which
    // leaves 205 to 211 to the table, and 239 by 245, which leaves 240 to 243. No number accepted
    // here has a row in kMainMap, and since this test comes first, such a row would have no
    // effect. The blocks from 3000 to 3400 take sixteen numbers each, so 3015 is accepted and 3016
    // is not.
    return oddInRange(n, 189, 203) || oddInRange(n, 213, 217) || oddInRange(n, 231, 239) || oddInRange(n, 245, 279) ||
           inRange(n, 282, 284) || inRange(n, 3000, 3015) || inRange(n, 3100, 3115) || inRange(n, 3200, 3215) ||
           inRange(n, 3300, 3315) || inRange(n, 3400, 3415) || n == 3162 || n == 3164 || n == 3167 || n == 3169 ||
           n == 3171 || inRange(n, 3173, 3175);
}

// The siblings read 241 and 243 from the FX image as well.
bool isSiblingFXNumber(Int n) { return isMainFXNumber(n) || n == 241 || n == 243; }

} // namespace

// FX numbers go to the FX accessor under their own number, the rest through kMainMap. A number
// without a row or without a reader gives 0, which the caller cannot tell from a field that holds
// 0.
Int MasterClass::read_Master_Vor(Int number) const
{
    if (isMainFXNumber(number))
        return r_MASTER_FX(number);
    const MapRow* row = findRow(kMainMap, number);
    // Both tests are needed: 81 has a row but no reader and gives 0, while 147 reads the program
    // tempo. The parentheses around this->*row->read are required, because a call binds tighter
    // than ->*.
    return row && row->read ? (this->*row->read)() : 0;
}

// Looks a number up in the same order as read_Master_Vor and hands the value on unchanged. A
// number that is not mapped is dropped without a report, as the method returns nothing.
void MasterClass::write_Master_Vor(Int number, Int value)
{
    if (isMainFXNumber(number)) {
        w_MASTER_FX(number, value);
        return;
    }
    const MapRow* row = findRow(kMainMap, number);
    // The rows 80 to 90 have a writer only, so a value written under 80 does not come back from
    // read_Master_Vor(80), which gives 0.
    if (row && row->write)
        (this->*row->write)(value);
}

// Tries the FX numbers, then 103, then the shared table, then the table of the two models. These
// sets do not overlap, so their order decides nothing as they stand; a number added to two of them
// would be answered by the earlier one. read_Master_Lumo falls back on this method, so a change
// here reaches that model too.
Int MasterClass::read_Master_Bvs(Int number) const
{
    // This has to be the sibling test: with isMainFXNumber, 241 and 243 would find no row below
    // and give 0.
    if (isSiblingFXNumber(number))
        return r_MASTER_FX(number);
    // 103 has no row in kSiblingCommon, because Lumo answers it with another field.
    if (number == 103)
        return r_MASTER_EDIT_Display();
    if (const MapRow* row = findRow(kSiblingCommon, number))
        return (this->*row->read)();
    // 80, for instance, reads the out clock here, while the main model's map only writes it.
    if (const MapRow* row = findRow(kVistaLumo, number))
        return (this->*row->read)();
    return 0;
}

// Differs from read_Master_Bvs in two numbers and leaves the rest to it, FX numbers included.
Int MasterClass::read_Master_Lumo(Int number) const
{
    // Has to come before the fallback, which would answer 103 with r_MASTER_EDIT_Display.
    if (number == 103)
        return r_MASTER_EDIT_Contrast();
    // The fallback has no entry for 112 and would give 0.
    if (number == 112)
        return r_MASTER_POWER_ShowParameter();
    return read_Master_Bvs(number);
}

// Follows the steps of read_Master_Bvs without the kVistaLumo table, so 32 and 80 to 90 give 0
// here. It does not call that method, so a change to the steps they share has to be made in both.
Int MasterClass::read_Master_Blm(Int number) const
{
    if (isSiblingFXNumber(number))
        return r_MASTER_FX(number);
    if (number == 103)
        return r_MASTER_EDIT_Display();
    // Of the four maps only this one answers 204; the main model reaches the same accessor under
    // 149.
    if (number == 204)
        return r_MASTER_MAIN_2_PedalNoise();
    // Shared numbers can differ from the main model's: the clock source is 24 here and 341 in
    // kMainMap.
    if (const MapRow* row = findRow(kSiblingCommon, number))
        return (this->*row->read)();
    return 0;
}
