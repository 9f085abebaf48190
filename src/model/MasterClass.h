#pragma once
// The instrument's global (master) settings: the byte images of the five master sections as
// the instrument sends them (7-bit unpacked), read and written by master parameter number, and
// each changed setting sent as a parameter message.
//
// Every field access stays inside its image: a reply shorter than a field's offset reads 0 for
// the missing bytes and drops writes to them, so a short reply never leads outside a buffer.
#include "model/ContentOrigin.h"
#include "platform/ByteBuffer.h"

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

// What the master object tells the rest of the editor after a reply. The model knows no window:
// the main window, mixer and aux-FX window set these; an unset hook does nothing.
struct MasterHooks {
    // An FX-section reply was stored (the master aux-FX window refreshes when open).
    std::function<void()> fxSectionStored;
    // An edit-section reply set the current multi number.
    std::function<void(int64_t multi)> currentMultiChanged;
    // The name of stored program n (for the channel-button captions); unset, the main store's.
    std::function<std::string(int64_t program)> programName;
    // A volume/pan reply: channel c's program and the caption of its channel button (the stored
    // program's); kept is true when the channel was on that program already.
    std::function<void(int channel, int64_t program, const std::string& caption, bool kept)> channelProgramChanged;
    // After all 16 channels; unset, the current channel's program is selected and shown (not
    // in song mode).
    std::function<void()> volumePanApplied;
};

class MasterClass {
public:
    using Int = int64_t;

    MasterClass() { Constructor(); }
    // New images of the five sections, holding what holdInRangeValues gives.
    void Constructor();
    // What the editor holds until the instrument's sections arrive, and off line: every setting
    // of the global settings pages whose image reads a value outside its range (a fresh image
    // reads 0, below "Velocity Map"'s 1) takes its lowest value, the tempo 120 beats per
    // minute; the settings already in range keep their values.
    void holdInRangeValues();
    static constexpr Int kTempoNumber = 400, kHeldTempo = 120;

    MasterHooks hooks;

    // ---- Section images and raw replies ----
    std::string Master_MIDI;            // last main-section reply
    platform::ByteBuffer DAT_M{kMainLength}; // main section (part 0)
    platform::ByteBuffer DAT_F{kFXLength};   // FX section (part 1)
    std::string FXData;                 // last FX-section reply
    std::vector<Int> V = std::vector<Int>(201, 0); // volume/pan list
    platform::ByteBuffer DAT_E{kEditLength}; // edit section (part 2)
    std::string VolpData;               // last volume/pan reply (part 3), set by the receiver
    // Where each section's content came from (model/ContentOrigin.h), by its part (0 MIDI, 1 FX,
    // 2 edit, 3 volume/pan, 5 messages): read once the instrument gave it, not known while a
    // request of it goes unanswered (readBegun) and before any came. The global settings go to
    // the instrument only as their own messages, never whole, whatever these say.
    std::array<ContentOrigin, 6> SectionOrigin;
    // The listed sections together: known when each is, cut short when one is, else not read.
    ContentOrigin originOf(std::initializer_list<int> parts) const;
    std::array<Int, 17> MasterVolume{};
    std::array<Int, 17> MasterPan{};
    std::array<Int, 17> MasterEnable{};
    Int ContrastValue = 32;
    platform::ByteBuffer DAT_MESS{kMessagesLength}; // messages section (part 5)
    // The program of each MIDI channel from the last volume/pan reply.
    std::array<Int, 16> ChannelProgram{};

    // ---- Storing replies (text from the first data byte on, F7 included or not) ----
    // The unpacked length of each section: the images keep these lengths, and a reply of any
    // other length is refused (false) and changes nothing.
    static constexpr std::size_t kMainLength = 200, kFXLength = 500, kEditLength = 1000, kMessagesLength = 200;
    // The volume/pan reply holds 16 channel records of 8 bytes.
    static constexpr std::size_t kVolpLength = 128;
    bool SetMM(const std::string& reply);
    bool SetFX(const std::string& reply);
    bool setEDIT(const std::string& reply);
    bool SetMESS(const std::string& reply);
    // True when a volume/pan reply holds every channel's record.
    static bool VolpComplete(const std::string& reply);
    void UnpackVolp();
    // Does nothing; nothing calls it.
    void Untitled1() {}
    // The caption of channel button c for program p ("01:  " + number + "   " + name).
    std::string channelCaption(int channel, Int program) const;

    // ---- Access by master parameter number ----
    Int read_Master(Int number) const { return read_Master_Vor(number); }
    void write_Master(Int number, Int value) { write_Master_Vor(number, value); }
    void Upd_TPN(Int number, Int value) { Upd_TPN_Vor(number, value); }

    Int read_Master_Vor(Int number) const;
    void write_Master_Vor(Int number, Int value);
    Int read_Master_Bvs(Int number) const;
    Int read_Master_Lumo(Int number) const;
    Int read_Master_Blm(Int number) const;
    Int read_Master_Hesta(Int number) const { return read_Master_Blm(number); }
    Int read_Master_Mor(Int number) const { return read_Master_Blm(number); }
    // The sibling maps are read-only: their writers take nothing.
    void write_Master_Bvs(Int, Int) {}
    void write_Master_Blm(Int, Int) {}
    void write_Master_Lumo(Int, Int) {}
    void write_Master_Hesta(Int, Int) {}
    void write_Master_Mor(Int, Int) {}

    void Upd_TPN_Vor(Int number, Int value);
    void Upd_TPN_Bvs(Int number, Int value);
    void Upd_TPN_Lumo(Int number, Int value);
    void Upd_TPN_Blm(Int number, Int value) { Upd_TPN_Vor(number, value); }
    void Upd_TPN_Hesta(Int number, Int value) { Upd_TPN_Vor(number, value); }
    void Upd_TPN_Mor(Int number, Int value) { Upd_TPN_Vor(number, value); }

    // ---- FX section ----
    Int r_MASTER_FX(Int number) const;
    void w_MASTER_FX(Int number, Int value);
    void set_F_Int16(Int offset, Int value);
    void set_F_uInt16(Int offset, Int value);
    void UpdFX(Int offset, Int value);
    std::string PackFX() const;

    // ---- 16-bit setters ----
    void set_M_Int16(Int offset, Int value);
    void set_M_uInt16(Int offset, Int value);
    void set_E_Int16(Int offset, Int value);
    void set_E_uInt16(Int offset, Int value);

    // ---- MAIN_1 ----
    Int r_MASTER_MAIN_1_tune() const;
    void w_MASTER_MAIN_1_tune(Int v);
    Int r_MASTER_MAIN_1_transpose() const;
    void w_MASTER_MAIN_1_transpose(Int v);
    Int r_MASTER_MAIN_1_ClockSource() const;
    void w_MASTER_MAIN_1_ClockSource(Int v);
    Int r_MASTER_MAIN_1_OutpairBmode() const;
    void w_MASTER_MAIN_1_OutpairBmode(Int v);
    Int r_MASTER_MAIN_1_FXMode() const;
    void w_MASTER_MAIN_1_FXMode(Int v);
    Int r_MASTER_MAIN_1_Multicontrollers() const;
    void w_MASTER_MAIN_1_Multicontrollers(Int v);
    Int r_MASTER_MAIN_1_AudioOutSM() const;
    void w_MASTER_MAIN_1_AudioOutSM(Int v);

    // ---- MAIN_2 ----
    Int r_MASTER_MAIN_2_VelocityMap() const;
    void w_MASTER_MAIN_2_VelocityMap(Int v);
    Int r_MASTER_MAIN_2_PressureMap() const;
    void w_MASTER_MAIN_2_PressureMap(Int v);
    Int r_MASTER_MAIN_2_Intonation() const;
    void w_MASTER_MAIN_2_Intonation(Int v);
    Int r_MASTER_MAIN_2_IntonationKey() const;
    void w_MASTER_MAIN_2_IntonationKey(Int v);
    Int r_MASTER_MAIN_2_DrumRemap() const;
    void w_MASTER_MAIN_2_DrumRemap(Int v);
    Int r_MASTER_MAIN_2_p209() const;
    void w_MASTER_MAIN_2_p209(Int v);
    Int r_MASTER_MAIN_2_p210() const;
    void w_MASTER_MAIN_2_p210(Int v);
    Int r_MASTER_MAIN_2_SW1A() const;
    void w_MASTER_MAIN_2_SW1A(Int v);
    Int r_MASTER_MAIN_2_SW2A() const;
    void w_MASTER_MAIN_2_SW2A(Int v);
    Int r_MASTER_MAIN_2_p208() const;
    void w_MASTER_MAIN_2_p208(Int v);
    Int r_MASTER_MAIN_2_RotaryOverride() const;
    void w_MASTER_MAIN_2_RotaryOverride(Int v);
    Int r_MASTER_MAIN_2_PedalNoise() const;
    void w_MASTER_MAIN_2_PedalNoise(Int v);
    Int r_MASTER_MAIN_2_KeyVelocityMap() const;
    void w_MASTER_MAIN_2_KeyVelocityMap(Int v);
    Int r_MASTER_MAIN_2_PadVelocityMap() const;
    void w_MASTER_MAIN_2_PadVelocityMap(Int v);
    Int r_MASTER_MAIN_2_PressureOverride() const;
    void w_MASTER_MAIN_2_PressureOverride(Int v);
    Int r_MASTER_MAIN_2_Vor_SW1B() const;
    void w_MASTER_MAIN_2_Vor_SW1B(Int v);
    Int r_MASTER_MAIN_2_Vor_SW2B() const;
    void w_MASTER_MAIN_2_Vor_SW2B(Int v);

    // ---- MIDI ----
    Int r_MASTER_MIDI_Destination() const;
    void w_MASTER_MIDI_Destination(Int v);
    Int r_MASTER_MIDI_ChangeMultis() const;
    void w_MASTER_MIDI_ChangeMultis(Int v);
    Int r_MASTER_MIDI_ProgramChangeMode() const;
    void w_MASTER_MIDI_ProgramChangeMode(Int v);
    Int r_MASTER_MIDI_SysexID() const;
    void w_MASTER_MIDI_SysexID(Int v);
    Int r_MASTER_MIDI_BankSelect() const;
    void w_MASTER_MIDI_BankSelect(Int v);
    Int r_MASTER_MIDI_LocalKeyboard() const;
    void w_MASTER_MIDI_LocalKeyboard(Int v);
    Int r_MASTER_MIDI_Vor_ProgramChange() const;
    void w_MASTER_MIDI_Vor_ProgramChange(Int v);
    Int r_MASTER_MIDI_Vor_OutputClock() const;
    void w_MASTER_MIDI_Vor_OutputClock(Int v);
    Int r_MASTER_MIDI_Vor_ReceiveTransport() const;
    void w_MASTER_MIDI_Vor_ReceiveTransport(Int v);
    Int r_MASTER_MIDI_Vor_XmitTransport() const;
    void w_MASTER_MIDI_Vor_XmitTransport(Int v);
    Int r_MASTER_MIDI_Vor_XmitVelocityMap() const;
    void w_MASTER_MIDI_Vor_XmitVelocityMap(Int v);
    // Takes a value and does nothing; nothing calls it.
    void e_XmitVelocityMap(Int) {}

    // ---- POWER, TEMPO, EDIT ----
    Int r_MASTER_POWER_PowerOfftime() const;
    void w_MASTER_POWER_PowerOfftime(Int v);
    Int r_MASTER_POWER_AutoPowerOff() const;
    void w_MASTER_POWER_AutoPowerOff(Int v);
    Int r_MASTER_POWER_ShowParameter() const { return r_MASTER_EDIT_UserType(); }
    Int r_MASTER_TEMPO_bpm() const;
    void w_MASTER_TEMPO_bpm(Int v);
    Int r_MASTER_TEMPO_Fraction() const;
    void w_MASTER_TEMPO_fraction(Int v);
    Int r_MASTER_EDIT_Display() const;
    void w_MASTER_EDIT_Display(Int v);
    Int r_MASTER_EDIT_AudioInput() const;
    void w_MASTER_EDIT_AudioInput(Int v);
    Int r_MASTER_EDIT_UserType() const;
    void w_MASTER_EDIT_UserType(Int v);
    Int r_MASTER_EDIT_ShowControllers() const;
    void w_MASTER_EDIT_ShowControllers(Int v);
    Int r_MASTER_EDIT_Contrast() const { return ContrastValue; }
    void w_MASTER_EDIT_Contrast(Int v) { ContrastValue = v; }

    // ---- Messages-image fields of the main model ----
    Int r_MASTER_Vor_ShowZoneInfo() const;
    void w_MASTER_Vor_ShowZoneInfo(Int v);
    Int r_MASTER_Vor_FM_Velocity() const;
    void w_MASTER_Vor_FM_Velocity(Int v);
    Int r_MASTER_Vor_LoadPadsProg() const;
    void w_MASTER_Vor_LoadPadsProg(Int v);
    Int r_MASTER_Vor_SongReChannel() const;
    void w_MASTER_Vor_SongReChannel(Int v);
    Int r_MASTER_Vor_BlinkTempo() const;
    void w_MASTER_Vor_BlinkTempo(Int v);

    // ---- Belmar Vista fields ----
    Int r_MASTER_Bvs_OutClock() const;
    void w_MASTER_Bvs_OutClock(Int v);
    Int r_MASTER_Bvs_ProgramTempo() const;
    void w_MASTER_Bvs_ProgramTempo(Int v);
    Int r_MASTER_Bvs_SoundSel() const;
    void w_MASTER_Bvs_SoundSel(Int v);
    Int r_MASTER_Bvs_SButtons() const;
    void w_MASTER_Bvs_SButtons(Int v);
    Int r_MASTER_Bvs_DefaultSong() const;
    void w_MASTER_Bvs_DefaultSong(Int v);
    Int r_MASTER_Bvs_ZuvTrig() const;
    void w_MASTER_Bvs_ZuvTrig(Int v);
    Int r_MASTER_Bvs_MultiContr() const;
    void w_MASTER_Bvs_MultiContr(Int v);
    Int r_MASTER_Bvs_AU_Level() const;
    void w_MASTER_Bvs_AU_Level(Int v);
    Int r_MASTER_Bvs_AU_FX() const;
    void w_MASTER_Bvs_AU_FX(Int v);
    Int r_MASTER_Bvs_AU_FXChain() const;
    void w_MASTER_Bvs_AU_FXChain(Int v);
    Int r_MASTER_Bvs_AU_Control() const;
    void w_MASTER_Bvs_AU_Control(Int v);

    // ---- AUDIO ----
    Int r_MASTER_AUDIO_Synth_A_Dest() const;
    void w_MASTER_AUDIO_Synth_A_Dest(Int v);
    Int r_MASTER_AUDIO_Synth_B_Dest() const;
    void w_MASTER_AUDIO_Synth_B_Dest(Int v);
    Int r_MASTER_AUDIO_USB_Input_Dest() const;
    void w_MASTER_AUDIO_USB_Input_Dest(Int v);
    Int r_MASTER_AUDIO_USB_Input_Level() const;
    void w_MASTER_AUDIO_USB_Input_Level(Int v);
    Int r_MASTER_AUDIO_Analog_In_Dest() const;
    void w_MASTER_AUDIO_Analog_In_Dest(Int v);
    Int r_MASTER_AUDIO_Analog_In_Level() const;
    void w_MASTER_AUDIO_Analog_In_Level(Int v);
    Int r_MASTER_AUDIO_Analog_In_Mode() const;
    void w_MASTER_AUDIO_Analog_In_Mode(Int v);
    Int r_MASTER_AUDIO_Analog_In_Ns_Gate() const;
    void w_MASTER_AUDIO_Analog_In_Ns_Gate(Int v);
    Int r_MASTER_AUDIO_Analog_In_FX() const;
    void w_MASTER_AUDIO_Analog_In_FX(Int v);
    Int r_MASTER_AUDIO_Analog_In_FX_Chain() const;
    void w_MASTER_AUDIO_Analog_In_FX_Chain(Int v);
    Int r_MASTER_AUDIO_Analog_In_FX_Ctl() const;
    void w_MASTER_AUDIO_Analog_In_FX_Ctl(Int v);
    Int r_MASTER_AUDIO_Analog_In_FX_Dest() const;
    void w_MASTER_AUDIO_Analog_In_FX_Dest(Int v);
    Int r_MASTER_AUDIO_Out_Pair_B_Mode() const;
    void w_MASTER_AUDIO_Out_Pair_B_Mode(Int v);
    Int r_MASTER_AUDIO_Audio_Out_SM() const;
    void w_MASTER_AUDIO_Audio_Out_SM(Int v);

    // Bounds-safe byte access: outside the image a read gives 0 and a write is dropped.
    static Int byteAt(const platform::ByteBuffer& image, Int offset);
    static void setByteAt(platform::ByteBuffer& image, Int offset, Int value);
    static Int wordAt(const platform::ByteBuffer& image, Int offset)
    {
        return byteAt(image, offset) * 256 + byteAt(image, offset + 1);
    }

    // Switch-override and controller-override codes (shared by several pairs).
    static Int switchIndex(Int code);
    static Int switchCode(Int index);
    static Int controllerIndex(Int code, bool unknownUnchanged);
    static Int controllerCode(Int index);

private:
    Int volpEntry(std::size_t index) const { return index < V.size() ? V[index] : 0; }
};
