#pragma once
// The multi (setup) being edited: one byte image exactly as the instrument stores it (name,
// header, base section, FX section and up to 16 zones of variable length), the per-zone tables
// of where every block of a zone lies, typed field access by section, by parameter number and by
// control group, parameter messages for changes, SysEx packing, bank-file text and zone editing.
//
// Image layout: bytes 0-19 name, 20-22 rest of the header, 23-67 base (23/24 version, 67 zone
// count), 68-461 FX section, zones from 462 back to back. Only this layout is held: images of the
// older layout (smaller base and FX sections, shorter switch records) are refused where they come
// in, never read at these offsets.
//
// Zone indexes are 0-based everywhere (texts show index + 1). Field accessors use the position
// tables as the last Calculate_Offsets left them; they never recompute. A zone index outside the
// 17 table entries raises platform::OutOfBoundsException, as does any byte outside the image.
#include "midi/SpoolList.h"
#include "model/ContentOrigin.h"
#include "platform/ByteBuffer.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class MultiViews;

class MultiClass {
public:
    using Int = int64_t;
    static constexpr int kZoneTableSize = 17;
    // The position table entry of a zone the image does not hold: past every image, so any
    // access through it is refused.
    static constexpr int64_t kNoZone = int64_t(1) << 40;
    static constexpr int kMaxZones = 16;
    // Switch-type controllers per zone (switches, pedals, trigger keys, pads: indexes 0-45).
    static constexpr int kSwitchControllers = 46;
    using ZoneTable = std::array<Int, kZoneTableSize>;

    MultiClass();

    // The windows refreshed by the Display operations and zone editing. Views register with
    // ViewHub<MultiViews> (model/ViewHub.h) while open and every one hears of each change;
    // setViews keeps one registration for this multi (replaced by the next call, removed by
    // nullptr and when the multi goes). The views object is not owned.
    void setViews(MultiViews* views);
    // Stands for every registered view; nullptr while none is.
    MultiViews* views() const;

    // ---- Image, sections and zone positions ------------------------------------------------

    platform::ByteBuffer DATA;
    // Where the edit multi's content came from (model/ContentOrigin.h), in parts: 0 the base, 1
    // the FX section, 2 on the zones. Read when a whole-multi receive ends, or once a base read
    // over content not known has been followed by the FX section and every zone it counts.
    ContentOrigin Origin;
    static constexpr int kOriginBase = 0, kOriginFX = 1, kOriginFirstZone = 2;
    // The edit multi's image as the instrument gave it: taken when a read of it ends, and as the
    // instrument's parts come while the musician has changed nothing; empty once the instrument
    // holds another multi (a write stored the edit multi). Leaving multi mode with the musician's
    // changes discarded brings it back (Mtn_Program_Setup_Module::Change_Mode).
    platform::ByteBuffer InstrumentsImage;
    Int Version_Mj = 0;
    Int Version_Mn = 0;
    ZoneTable Zone_Offset{};
    ZoneTable Zone_Offset_ProgramGroup{}; // program group block position + 1
    ZoneTable Zone_Offset_Switches{};     // first switch record position
    ZoneTable Zone_Offset_Arp{};          // arpeggiator block position + 1
    ZoneTable Zone_Length{};
    std::string pName;
    ZoneTable Zone_Offset_Controls{}; // continuous-controller list position
    ZoneTable Zone_Switch_num{};
    ZoneTable Zone_Control_num{};
    ZoneTable Zone_Riff_Offset{};
    ZoneTable Zone_EntryExit_Offset{};
    ZoneTable O_Zone_Base{}, O_Zone_Controls{}, O_Zone_Switches{}, O_Zone_DrumPads{}, O_Zone_ARP{},
        O_Zone_RIFF{}, O_Zone_Program{}, O_Zone_EntryExit{}, O_Zone_FX{};
    ZoneTable Zone_Offset_Pads{};
    // Record positions by zone and record (records 0-100): the controller and switch lists'
    // records as the position computation passes them, and the pad records the pad destination
    // reader passes.
    static constexpr int kRecordTableSize = 101;
    using RecordTable = std::array<std::array<Int, kRecordTableSize>, kZoneTableSize>;
    RecordTable Zone_Control_Offsets{};
    RecordTable Zone_Switch_Offset{};
    RecordTable Zone_Pad_Offset{};
    // The pad record count of each zone: no operation fills it, so it stays 0 (the pad
    // destination reader counts the zone's switch records, Zone_Switch_num).
    ZoneTable Zone_Pad_num{};

    // Zone values the image does not carry: the "Single Pad" setting and the eight per-key values
    // (sub-parameters 20-28) of each switch-type controller. They arrive in a zone's additional
    // part and are kept per zone, so every zone shows its own: held once for all zones, each
    // zone's part would overwrite the one before, and after a whole multi came in every zone
    // would show (and be edited from) the setting of the last zone received.
    ZoneTable Zone_Single_Pad{};
    std::array<std::array<std::array<Int, 9>, kSwitchControllers>, kZoneTableSize> Zone_Switch_Extra{};

    void Constructor();
    static Int Offset_ZoneNo() { return 67; }
    static Int Offset_FXData() { return 68; }
    static Int Len_FXData() { return 394; }
    static Int Offset_Zone_One() { return 462; }
    static constexpr Int kLenBase = 45;
    static constexpr Int kOffsetBase = 23;

    void Version_Multi();
    Int read_ZONE_COUNT();
    Int Number_Of_Zones() { return read_ZONE_COUNT(); }
    void write_ZONE_COUNT(Int n);

    // Recomputes the position tables of zones 0 to count - 1. A failure (a read beyond the image,
    // a zone count beyond the tables) stops it and sounds the alert; the result then is false.
    bool Calculate_Offsets();
    // Zones whose table entries the last computation filled (all of them when it succeeded);
    // the positions of the zones after them are kNoZone, their counts and lengths 0.
    Int Zones_Measured = 0;
    // True when the image holds the zone whole, so its table entries address it.
    bool zoneHeld(Int zone) const;
    // The record and extent steps of the position computation.
    Int Calc_Zone_Controls_Item(Int pos) const;
    Int Calc_Zone_Switches_Item(Int pos) const;
    // The block steps of the position computation, in the zone's order: each takes its block's
    // position in the image and returns the next block's, entering its own table entries of the
    // zone (the controller list its count and position, the switch list its count and first
    // record, the pads, arpeggiator, riff, program group and entry/exit lists their positions).
    Int Calc_Zone_Base(Int zone, Int pos);
    Int Calc_Zone_Controls(Int zone, Int pos);
    Int Calc_Zone_Switches(Int zone, Int pos);
    Int Calc_Zone_DrumPads(Int zone, Int pos);
    Int Calc_Zone_FX(Int zone, Int pos);
    Int Calc_Zone_ARP(Int zone, Int pos);
    Int Calc_Zone_RIFF(Int zone, Int pos);
    Int Calc_Zone_Program(Int zone, Int pos);
    // Returns the entry/exit list's end E (the zone's last two bytes follow it).
    Int Calc_Zone_EntryExit(Int zone, Int pos);
    // The five step lists of a step-sequence arpeggiator block, each from its list position.
    Int cCalc_Pattern_0(Int zone, Int pos) const;
    Int cCalc_Pattern_1(Int zone, Int pos) const;
    Int cCalc_Pattern_2(Int zone, Int pos) const;
    Int cCalc_Pattern_3(Int zone, Int pos) const;
    Int cCalc_Pattern_4(Int zone, Int pos) const;

    // Bytes a zone block measures by the zone layout rules (its blocks walked from its first
    // byte). Raises FormatException or OutOfBoundsException when the block cannot be measured.
    static Int Measure_Zone(const platform::ByteBuffer& block);
    // The program ID a zone block plays (the 16-bit value after its program group's first
    // byte). Raises like Measure_Zone when the block cannot be measured.
    static Int Zone_Program_ID(const platform::ByteBuffer& block);
    // True when the version bytes of an image of the stored-multi form say the older layout.
    static bool Is_Old_Layout(const platform::ByteBuffer& image);

    // Store a received base (45 bytes, zone count at its last byte) with the setup name (also
    // written into the image's name field, zero-padded to 20 bytes), an FX
    // section (394 bytes) and a zone image. Each checks its block first and raises
    // FormatException with nothing changed when it does not fit.
    void Set_Base(const std::string& name, const platform::ByteBuffer& block);
    void Set_FX(const platform::ByteBuffer& block);
    // Replaces zone `zone`, or appends when zone equals the count (refused beyond 16 zones); a zone
    // above the count changes nothing. A block that does not measure as one whole zone is refused.
    // While a setup is being received its base may count more zones than the image holds yet:
    // the zones not there take no bytes, and zones must then arrive in order.
    void Set_Zone(Int zone, const platform::ByteBuffer& block);

    Int get_Int(Int o) const;
    Int get_Int8(Int o) const;
    Int get_uInt8(Int o) const { return get_Int8(o); }
    Int get_Int16(Int o) const;
    Int get_uInt16(Int o) const;
    Int get_Int32(Int o) const;
    void set_Int(Int o, Int v);
    void set_Int8(Int o, Int v) { set_Int(o, v); }
    void set_Int16(Int o, Int v);
    void set_Int32(Int o, Int v);

    // ---- Parameter access by control group -------------------------------------------------

    Int r_MULTI_PAR_VALUE(Int group, Int zone, Int parameter);
    void w_MULTI_PAR_VALUE(Int group, Int zone, Int parameter, Int value);

    // ---- Base section and tempo --------------------------------------------------------------

    Int read_BASE_Rib_S1_Config();
    void write_BASE_Rib_S1_Config(Int v);
    Int read_BASE_Rib_S1_Spring();
    void write_BASE_Rib_S1_Spring(Int v);
    Int read_BASE_Rib_S1_Center();
    void write_BASE_Rib_S1_Center(Int v);
    Int read_BASE_Rib_S2_Config();
    void write_BASE_Rib_S2_Config(Int v);
    Int read_BASE_Rib_S2_Spring();
    void write_BASE_Rib_S2_Spring(Int v);
    Int read_BASE_Rib_S2_Center();
    void write_BASE_Rib_S2_Center(Int v);
    Int read_BASE_Arp_Global();
    void write_BASE_Arp_Global(Int v);
    Int read_BASE_Rib_S3_Config();
    void write_BASE_Rib_S3_Config(Int v);
    Int read_BASE_Rib_S3_Spring();
    void write_BASE_Rib_S3_Spring(Int v);
    Int read_BASE_Rib_S3_Center();
    void write_BASE_Rib_S3_Center(Int v);
    Int read_BASE_Rib_Config();
    void write_BASE_Rib_Config(Int v);
    Int read_BASE_Mutes();
    void write_BASE_Mutes(Int v);
    Int read_BASE_AUX_FX_Channel();
    void write_BASE_AUX_FX_Channel(Int v);
    Int read_BASE_Zuv_Channel();
    void write_BASE_Zuv_Channel(Int v);
    Int read_BASE_PadsControl();
    void write_BASE_PadsControl(Int v);

    // The setup tempo lives in zone 0's arpeggiator block; with no zone it reads 0 and a write
    // does nothing.
    Int read_ZONE_Arp_Tempo(Int zone);
    void write_ZONE_Arp_Tempo(Int zone, Int value);
    Int read_TEMPO_BPM();
    Int read_TEMPO_ClockSource();
    Int read_TEMPO_Fract();
    void write_TEMPO_BPM(Int v);
    void write_TEMPO_ClockSource(Int v);
    void write_TEMPO_Fract(Int v);

    Int r_MULTI_PAR_VALUE_base(Int parameter);
    void w_MULTI_PAR_VALUE_base(Int parameter, Int value);
    Int r_MULTI_PAR_VALUE_Ribbon_Control(Int zone, Int parameter) { return r_MULTI_PAR_VALUE_Zone_Control(zone, parameter); }
    // Sends one changed base parameter (number = parameter - 1000, or 1025 / 1027 for the tempo).
    // A number without an address sends nothing.
    void SendCommand(Int number, Int value);

    // The arpeggiator sync setting (1021) has no byte in the base: it is held here so the page
    // reads back what was chosen; it is sent, not stored with the setup.
    Int Arp_Sync = 0;

    // ---- FX section ----------------------------------------------------------------------------
    // n is the channel index 0-15; others raise OutOfBoundsException.

    Int read_FX_Allocation(Int n);
    void write_FX_Allocation(Int n, Int v); // the instrument decides the allocation: stores nothing
    Int read_FX_AUX_1_Lev(Int n);
    void write_FX_AUX_1_Lev(Int n, Int v);
    Int read_FX_AUX_2_Lev(Int n);
    void write_FX_AUX_2_Lev(Int n, Int v);
    Int read_FX_AUX_1_Rt(Int n);
    void write_FX_AUX_1_Rt(Int n, Int v);
    Int read_FX_AUX_2_Rt(Int n);
    void write_FX_AUX_2_Rt(Int n, Int v);
    Int read_FX_Override_1_Chain();
    void write_FX_Override_1_Chain(Int v);
    Int read_FX_Override_2_Chain();
    void write_FX_Override_2_Chain(Int v);
    Int read_FX_Override_1_Yes();
    void write_FX_Override_1_Yes(Int v);
    Int read_FX_Override_2_Yes();
    void write_FX_Override_2_Yes(Int v);
    Int read_FX_Override_1_Output();
    void write_FX_Override_1_Output(Int v);
    Int read_FX_Override_2_Output();
    void write_FX_Override_2_Output(Int v);
    Int read_FX_Override_1_Mod();
    void write_FX_Override_1_Mod(Int v);
    Int read_FX_Override_2_Mod();
    void write_FX_Override_2_Mod(Int v);

    Int r_MULTI_PAR_VALUE_fx(Int zone, Int parameter);
    void w_MULTI_PAR_VALUE_fx(Int zone, Int parameter, Int value);
    // Sends one changed FX field by its key; a key without an address sends nothing (false).
    bool UpdFX(Int key, Int value);

    // ---- Zone common block ---------------------------------------------------------------------

    Int read_ZONE_Common_Status(Int z);
    void write_ZONE_Common_Status(Int z, Int v);
    Int read_ZONE_Common_Channel(Int z);
    void write_ZONE_Common_Channel(Int z, Int v);
    Int read_ZONE_Common_Destination(Int z);
    void write_ZONE_Common_Destination(Int z, Int v);
    Int read_ZONE_Common_Bend_Range_Up_ST(Int z);
    void write_ZONE_Common_Bend_Range_Up_ST(Int z, Int v);
    Int read_ZONE_Common_MIDI_Bank(Int z);
    void write_ZONE_Common_MIDI_Bank(Int z, Int v);
    Int read_ZONE_Common_MIDI_Program(Int z);
    void write_ZONE_Common_MIDI_Program(Int z, Int v);
    Int read_ZONE_Common_Entry_Prog_Chg(Int z);
    void write_ZONE_Common_Entry_Prog_Chg(Int z, Int v);
    Int read_ZONE_Common_Bank_Mode(Int z);
    void write_ZONE_Common_Bank_Mode(Int z, Int v);
    Int read_ZONE_Common_Key_Zone_Low(Int z);
    void write_ZONE_Common_Key_Zone_Low(Int z, Int v);
    Int read_ZONE_Common_Key_Zone_High(Int z);
    void write_ZONE_Common_Key_Zone_High(Int z, Int v);
    Int read_ZONE_Common_Note_Map(Int z);
    void write_ZONE_Common_Note_Map(Int z, Int v);
    Int read_ZONE_Common_Transpose(Int z);
    void write_ZONE_Common_Transpose(Int z, Int v);
    Int read_ZONE_Common_Arp_OffOn(Int z);
    void write_ZONE_Common_Arp_OffOn(Int z, Int v);
    // Volume/Pan and their exit values are the third and fourth bytes of the zone's first and
    // second entry/exit records; a zone without that record reads -1 and ignores writes.
    Int read_ZONE_Common_Volume(Int z);
    void write_ZONE_Common_Volume(Int z, Int v);
    Int read_ZONE_Common_VolExit(Int z);
    void write_ZONE_Common_VolExit(Int z, Int v);
    Int read_ZONE_Common_Pan(Int z);
    void write_ZONE_Common_Pan(Int z, Int v);
    Int read_ZONE_Common_PanExit(Int z);
    void write_ZONE_Common_PanExit(Int z, Int v);
    Int read_ZONE_Common_Vel_Scale(Int z);
    void write_ZONE_Common_Vel_Scale(Int z, Int v);
    Int read_ZONE_Common_Vel_Offset(Int z);
    void write_ZONE_Common_Vel_Offset(Int z, Int v);
    Int read_ZONE_Common_Velocity_Low(Int z);
    void write_ZONE_Common_Velocity_Low(Int z, Int v);
    Int read_ZONE_Common_Velocity_High(Int z);
    void write_ZONE_Common_Velocity_High(Int z, Int v);
    Int read_ZONE_Common_Vel_Curve(Int z);
    void write_ZONE_Common_Vel_Curve(Int z, Int v);
    Int read_ZONE_Common_Mode(Int z);
    void write_ZONE_Common_Mode(Int z, Int v);
    Int read_ZONE_Common_ModeFixed(Int z);
    void write_ZONE_Common_ModeFixed(Int z, Int v);
    Int read_ZONE_Common_Bend_Range_Dn_ST(Int z);
    void write_ZONE_Common_Bend_Range_Dn_ST(Int z, Int v);
    Int read_ZONE_Common_Program(Int z);
    void write_ZONE_Common_Program(Int z, Int v);
    Int read_ZONE_Arp_State(Int z);

    Int r_MULTI_PAR_VALUE_Zone_Common(Int zone, Int parameter);
    void w_MULTI_PAR_VALUE_Zone_Common(Int zone, Int parameter, Int value);
    void Upd_Zone(Int zone, Int parameter, Int value, Int segment, Int page, Int index);

    // ---- Display, names and zone summary -------------------------------------------------------

    void Display_Base();
    void Display_Zone(Int zone);
    void Display_FX();
    std::array<Int, 5> ZoneSumValues(Int zone);
    std::string Name() const;
    std::string getName() const { return pName; }
    // The multi takes a new name (up to 20 bytes), in its image too.
    void Rename(const std::string& name);
    static std::string ZoneName(Int zone);

    // ---- Controller, switch and key-controller records ------------------------------------------
    // A record that does not exist reads 0 and ignores writes; so do the fields a short (off)
    // record does not hold. Mode writers store nothing.

    Int offset_ZONE_Control(Int zone, Int index);
    Int offset_ZONE_Switch(Int zone, Int index);
    // Whether the zone holds a record of that controller at all (a multi whose zone came without
    // one holds nothing of its assignment).
    bool has_ZONE_Control(Int zone, Int index);
    bool has_ZONE_Switch(Int zone, Int index);

    Int read_ZONE_Control_Mode(Int z, Int i);
    Int read_ZONE_Control_Destination(Int z, Int i);
    Int read_ZONE_Control_Scale(Int z, Int i);
    Int read_ZONE_Control_Offset(Int z, Int i);
    Int read_ZONE_Control_Curve(Int z, Int i);
    Int read_ZONE_Control_EntryPos(Int z, Int i);
    Int read_ZONE_Control_ExitValue(Int z, Int i);
    void write_ZONE_Control_Mode(Int z, Int i, Int v) {}
    void write_ZONE_Control_Destination(Int z, Int i, Int v);
    void write_ZONE_Control_Scale(Int z, Int i, Int v);
    void write_ZONE_Control_Offset(Int z, Int i, Int v);
    void write_ZONE_Control_Curve(Int z, Int i, Int v);
    void write_ZONE_Control_EntryPos(Int z, Int i, Int v);
    void write_ZONE_Control_ExitValue(Int z, Int i, Int v);

    Int read_ZONE_Switch_Mode(Int z, Int i);
    Int read_ZONE_Switch_Type(Int z, Int i);
    Int read_ZONE_Switch_Destination(Int z, Int i);
    Int read_ZONE_Switch_ONValue(Int z, Int i);
    Int read_ZONE_Switch_OFFValue(Int z, Int i);
    Int read_ZONE_Switch_EntryState(Int z, Int i);
    Int read_ZONE_Switch_ExitState(Int z, Int i);
    Int read_ZONE_Switch_Velocity(Int z, Int i);
    Int read_ZONE_Switch_Trigger(Int z, Int i);
    Int read_ZONE_Switch_Do(Int z, Int i);
    Int read_ZONE_Switch_DoKey(Int z, Int i) { return read_ZONE_Switch_Trigger(z, i); }
    Int read_ZONE_Switch_Key(Int z, Int i, Int key);
    void write_ZONE_Switch_Mode(Int z, Int i, Int v) {}
    void write_ZONE_Switch_Type(Int z, Int i, Int v);
    void write_ZONE_Switch_Destination(Int z, Int i, Int v);
    void write_ZONE_Switch_ONValue(Int z, Int i, Int v);
    void write_ZONE_Switch_OFFValue(Int z, Int i, Int v);
    void write_ZONE_Switch_EntryState(Int z, Int i, Int v);
    void write_ZONE_Switch_ExitState(Int z, Int i, Int v);
    void write_ZONE_Switch_Velocity(Int z, Int i, Int v);
    void write_ZONE_Switch_Trigger(Int z, Int i, Int v);
    void write_ZONE_Switch_Do(Int z, Int i, Int v);
    void write_ZONE_Switch_DoKey(Int z, Int i, Int v) { write_ZONE_Switch_Trigger(z, i, v); }
    void write_ZONE_Switch_Key(Int z, Int i, Int key, Int v);

    // Sets the mode (-1 off, 0 MIDI CC, 1 notes) of continuous controller or switch-type
    // controller `index` of a zone, laying its record out anew for a change to or from off.
    // False (nothing changed) for a mode outside -1..1 or a controller the zone does not hold.
    bool Set_Controller_Mode(Int zone, bool isSwitch, Int index, Int mode);
    Int r_MULTI_PAR_VALUE_Zone_Control(Int zone, Int parameter);
    void w_MULTI_PAR_VALUE_Zone_Control(Int zone, Int parameter, Int value);
    Int r_MULTI_PAR_VALUE_Zone_Switch(Int zone, Int parameter);
    void w_MULTI_PAR_VALUE_Zone_Switch(Int zone, Int parameter, Int value);
    Int r_MULTI_PAR_VALUE_Zone_KeyCon(Int zone, Int parameter);
    void w_MULTI_PAR_VALUE_Zone_KeyCon(Int zone, Int parameter, Int value);

    // Sub-parameters 20-28 of switch-type controller `index` of a zone (held outside the image).
    Int read_Switch_Extra(Int zone, Int index, Int sub) const;
    void write_Switch_Extra(Int zone, Int index, Int sub, Int value);

    // ---- Pad records (switch list indexes 30-45) ------------------------------------------------

    Int r_MULTI_PAR_VALUE_Zone_Pad(Int zone, Int parameter);
    void w_MULTI_PAR_VALUE_Zone_Pad(Int zone, Int parameter, Int value);
    Int read_ZONE_Pad_Type(Int z, Int i) { return read_ZONE_Switch_Type(z, i); }
    void write_ZONE_Pad_Type(Int z, Int i, Int v) { write_ZONE_Switch_Type(z, i, v); }
    Int read_ZONE_Pad_Mode(Int z, Int i) { return read_ZONE_Switch_Mode(z, i); }
    void write_ZONE_Pad_Mode(Int z, Int i, Int v) {}
    // A pad's destination is the one of its switch record, as the pads page shows it.
    // The records it passes on the way (the switch list's, up to i) are entered in Zone_Pad_Offset.
    Int read_ZONE_Pad_Destination(Int z, Int i);
    void write_ZONE_Pad_Destination(Int z, Int i, Int v) { write_ZONE_Switch_Destination(z, i, v); }
    Int read_ZONE_Pad_ONValue(Int z, Int i) { return read_ZONE_Switch_ONValue(z, i); }
    void write_ZONE_Pad_ONValue(Int z, Int i, Int v) { write_ZONE_Switch_ONValue(z, i, v); }
    Int read_ZONE_Pad_OFFValue(Int z, Int i) { return read_ZONE_Switch_OFFValue(z, i); }
    void write_ZONE_Pad_OFFValue(Int z, Int i, Int v) { write_ZONE_Switch_OFFValue(z, i, v); }
    Int read_ZONE_Pad_EntryState(Int z, Int i) { return read_ZONE_Switch_EntryState(z, i); }
    void write_ZONE_Pad_EntryState(Int z, Int i, Int v) { write_ZONE_Switch_EntryState(z, i, v); }
    Int read_ZONE_Pad_ExitState(Int z, Int i) { return read_ZONE_Switch_ExitState(z, i); }
    void write_ZONE_Pad_ExitState(Int z, Int i, Int v) { write_ZONE_Switch_ExitState(z, i, v); }
    Int read_ZONE_Pad_Velocity(Int z, Int i) { return read_ZONE_Switch_Velocity(z, i); }
    void write_ZONE_Pad_Velocity(Int z, Int i, Int v) { write_ZONE_Switch_Velocity(z, i, v); }
    Int read_ZONE_Pad_Key(Int z, Int i, Int key) { return read_ZONE_Switch_Key(z, i, key); }
    void write_ZONE_Pad_Key(Int z, Int i, Int key, Int v) { write_ZONE_Switch_Key(z, i, key, v); }
    Int read_ZONE_Pad_Trigger(Int z, Int i) { return read_ZONE_Switch_Trigger(z, i); }
    void write_ZONE_Pad_Trigger(Int z, Int i, Int v) { write_ZONE_Switch_Trigger(z, i, v); }
    Int read_ZONE_Pad_Do(Int z, Int i) { return read_ZONE_Switch_Do(z, i); }
    void write_ZONE_Pad_Do(Int z, Int i, Int v) { write_ZONE_Switch_Do(z, i, v); }

    // ---- Switch data blocks ---------------------------------------------------------------------

    static platform::ByteBuffer Switch_ON_Data();
    static platform::ByteBuffer Switch_OFF_Data();
    // Switches record `index` of a zone on (state >= 0) or off (state < 0) by replacing it with a
    // full or short record, keeping the switch list chained, and recomputes the positions. False
    // (nothing changed) when the record does not exist or already has that form.
    bool Replace_Switch(Int zone, Int index, Int state);

    // ---- Riff block -----------------------------------------------------------------------------

    Int read_RIFF_Active(Int z);
    void write_RIFF_Active(Int z, Int v);
    Int read_RIFF_Song(Int z);
    void write_RIFF_Song(Int z, Int v);
    Int read_RIFF_Loop(Int z);
    void write_RIFF_Loop(Int z, Int v);
    Int read_RIFF_RecChannel(Int z);
    void write_RIFF_RecChannel(Int z, Int v);
    Int read_RIFF_Transpose(Int z);
    void write_RIFF_Transpose(Int z, Int v);
    Int read_RIFF_RootNote(Int z);
    void write_RIFF_RootNote(Int z, Int v);
    Int read_RIFF_TriggerLow(Int z);
    void write_RIFF_TriggerLow(Int z, Int v);
    Int read_RIFF_TriggerHigh(Int z);
    void write_RIFF_TriggerHigh(Int z, Int v);
    Int read_RIFF_ReleaseLow(Int z);
    void write_RIFF_ReleaseLow(Int z, Int v);
    Int read_RIFF_ReleaseHigh(Int z);
    void write_RIFF_ReleaseHigh(Int z, Int v);
    Int read_RIFF_CondRel(Int z);
    void write_RIFF_CondRel(Int z, Int v);
    Int read_RIFF_Local(Int z);
    void write_RIFF_Local(Int z, Int v);
    Int read_RIFF_SyncZone(Int z);
    void write_RIFF_SyncZone(Int z, Int v);
    Int read_RIFF_SyncType(Int z);
    void write_RIFF_SyncType(Int z, Int v);
    Int read_RIFF_RelSyncZone(Int z);
    void write_RIFF_RelSyncZone(Int z, Int v);
    Int read_RIFF_RelSyncType(Int z);
    void write_RIFF_RelSyncType(Int z, Int v);
    Int read_RIFF_Tempo(Int z);
    void write_RIFF_Tempo(Int z, Int v);
    // The hundredths of the riff's own tempo, kept in its tempo field (0 while the tempo is a code).
    Int read_RIFF_TempoFractional(Int z);
    void write_RIFF_TempoFractional(Int z, Int v);
    Int read_RIFF_SrcTrack(Int z);
    void write_RIFF_SrcTrack(Int z, Int v);
    Int read_RIFF_Start_1(Int z);
    void write_RIFF_Start_1(Int z, Int v);
    Int read_RIFF_Start_2(Int z) { return 0; }
    void write_RIFF_Start_2(Int z, Int v) {}
    Int read_RIFF_Stop_1(Int z);
    void write_RIFF_Stop_1(Int z, Int v);
    Int read_RIFF_Stop_2(Int z) { return 0; }
    void write_RIFF_Stop_2(Int z, Int v) {}
    Int read_RIFF_Velocity(Int z);
    void write_RIFF_Velocity(Int z, Int v);
    Int read_RIFF_Duration(Int z);
    void write_RIFF_Duration(Int z, Int v);
    Int read_RIFF_TickOffset(Int z);
    void write_RIFF_TickOffset(Int z, Int v);
    Int read_RIFF_TempoBPM(Int z);
    void write_RIFF_TempoBPM(Int z, Int v);
    Int read_RIFF_RiffStartMS(Int z);
    void write_RIFF_RiffStartMS(Int z, Int v);
    Int read_RIFF_RiffStartLS(Int z);
    void write_RIFF_RiffStartLS(Int z, Int v);
    Int read_RIFF_RiffStartFraction(Int z);
    void write_RIFF_RiffStartFraction(Int z, Int v);
    Int read_RIFF_RiffStopMS(Int z);
    void write_RIFF_RiffStopMS(Int z, Int v);
    Int read_RIFF_RiffStopLS(Int z);
    void write_RIFF_RiffStopLS(Int z, Int v);
    Int read_RIFF_RiffStopFraction(Int z);
    void write_RIFF_RiffStopFraction(Int z, Int v);

    Int r_MULTI_PAR_VALUE_riff(Int zone, Int parameter);
    void w_MULTI_PAR_VALUE_riff(Int zone, Int parameter, Int value);

    // ---- Arpeggiator block (read only) -------------------------------------------------------------

    Int read_ZONE_Arp_KeyRangeL(Int z);
    Int read_ZONE_Arp_KeyRangeH(Int z);
    Int read_ZONE_Arp_Latch(Int z);
    Int read_ZONE_Arp_PlayOrder(Int z);
    Int read_ZONE_Arp_VelocityPattern(Int z);
    Int read_ZONE_Arp_Beats(Int z);
    Int read_ZONE_Arp_Duration(Int z);
    Int read_ZONE_Arp_Velocity(Int z);
    Int read_ZONE_Arp_VelocityFixed(Int z);
    Int read_ZONE_Arp_ShiftAmt(Int z);
    Int read_ZONE_Arp_ShiftLimit(Int z);
    Int read_ZONE_Arp_LimitOption(Int z);
    Int read_ZONE_Arp_ShiftMode(Int z);
    Int read_ZONE_Arp_SyncType(Int z);
    Int read_ZONE_Arp_DurationMode(Int z);
    Int read_ZONE_Arp_DurationPattern(Int z);
    Int read_ZONE_Arp_Mode(Int z);
    Int read_ZONE_Arp_ShiftPattern(Int z);
    Int read_ZONE_Arp_NumberSteps(Int z);
    Int read_ZONE_Arp_ArpPreset(Int z) { return 0; }
    Int read_ZONE_Arp_SQ_NOTE(Int z, Int step);
    Int read_ZONE_Arp_SQ_VEL(Int z, Int step);
    Int read_ZONE_Arp_SQ_DUR(Int z, Int step);
    Int read_ZONE_Arp_SQ_BEAT(Int z, Int step);
    Int r_MULTI_PAR_VALUE_arp(Int zone, Int parameter);
    // Stores an arpeggiator edit in the zone's segment (MultiArpWrite.cpp): a setting by its
    // parameter number, a step value by row (0 note, 1 velocity, 2 duration, 3 beat). False, the
    // image unchanged, for a parameter without a fixed field (Mode and Number Steps change the
    // segment's length: the zone is read again from the instrument instead), a step outside the
    // zone's pattern or a byte outside its segment.
    bool write_ZONE_Arp(Int zone, Int parameter, Int value);
    bool write_ZONE_Arp_SQ(Int zone, Int row, Int step, Int value);

    // ---- SysEx transfer -----------------------------------------------------------------------------

    platform::ByteBuffer EXPORT_BASE();
    platform::ByteBuffer EXPORT_FX();
    platform::ByteBuffer EXPORT_ZONE(Int zone);
    platform::ByteBuffer GET_ZONE(Int zone);
    std::string PackBase();
    std::string PackFX();
    std::string PackZone(Int zone);
    // Received payloads (what follows the mode byte). Each is checked whole before anything is
    // stored: a malformed or older-layout payload raises FormatException and changes nothing.
    void Unpack_Base(const std::string& payload);
    void Unpack_FX(const std::string& payload);
    void Unpack_Zone(Int zone, const std::string& payload);
    void Send_Edit_SetupBase();
    void Send_Edit_SetupZone(Int zone, Int mode);
    // The whole setup's messages (zones, FX, base) with their descriptions and spool kinds.
    using SpoolEntry = SpoolItem;
    std::vector<SpoolEntry> Spool_Messages(Int id);
    void Spool(Int id);
    void Send(Int id, bool newSpool);
    void Request_Current_Zone();
    // Loads a stored multi's image. False (with a message, edit object unchanged) when the image
    // is of the older layout or cannot be measured; an image under 100 bytes is ignored (false).
    bool OBJ_Set_Multi_Data(const platform::ByteBuffer& image);
    // Applies a zone's additional part (per-key values and "Single Pad"). A payload too short for
    // its records raises FormatException and changes nothing.
    void Additional_Zone_Data(Int zone, const std::string& payload);

    // ---- Bank-file text -----------------------------------------------------------------------------

    std::string Format_STP(Int number);
    // Reads a chunk of the Format_STP form back into the edit object (the content between the
    // 14-byte opening and the closing marker, or the whole chunk). False with nothing changed when
    // the text is not a whole, valid chunk.
    bool U_Format_STP(const std::string& text);

    // ---- Zone insert, duplicate, delete and paste ---------------------------------------------------

    void Function_Duplicate_Zone(Int z);
    void Function_Delete_Zone(Int z);
    // True when zone z was replaced by the block, which takes zone z's channel. A block under 200
    // bytes is left alone without a word, a zone past the one after the last is told in a message
    // box, and a block that is not one whole zone fails as the zone is stored (to the caller).
    bool Function_Paste_Zone(Int z, platform::ByteBuffer& block);
    bool Function_Paste_Zone_From(Int id, Int source, Int z);
    Int FindUnusedZoneChannel();
    // Appends the block as a new last zone (its channel set to the last summary channel), sends it
    // and the base and makes it current. False when refused.
    bool Insert_Zone(const platform::ByteBuffer& block);

    // ---- Controller lookup --------------------------------------------------------------------------

    Int Find_Controller_Match(Int zone, Int base, Int value);
    Int Find_Controller_Volume(Int zone);
    Int Find_Controller_Pan(Int zone);
    Int is_Controller_Volume(Int zone, Int p);
    Int is_Controller_Pan(Int zone, Int p);
    static std::vector<Int> Array_controller_Slider_Blm();
    static std::vector<Int> Array_controller_Slider_Hesta();
    static std::vector<Int> Array_controller_Slider_Lumo();

private:
    void forgetZonesFrom(Int first);
    static void enterRecord(std::array<Int, kRecordTableSize>& table, Int record, Int pos);
    // Where the blocks of one zone lie, as the walk over its bytes finds them.
    struct ZonePositions {
        Int base = 0, controls = 0, controlCount = 0, switches = 0, switchCount = 0, pads = 0, fx = 0, arp = 0,
            riff = 0, program = 0, entryExit = 0, end = 0;
    };
    // Table entry of a zone; raises OutOfBoundsException outside 0-16.
    static std::size_t zi(Int zone);
    static ZonePositions walkZone(const platform::ByteBuffer& image, Int pos);
    // The position computation; alert: sound the alert when it stops early.
    bool measureZones(bool alert);
    // Record field helpers: position of the record or 0, and its length in bytes.
    struct RecordRef {
        Int pos = 0;
        Int length = 0;
    };
    RecordRef controlRecord(Int zone, Int index);
    RecordRef switchRecord(Int zone, Int index);
    Int readField(const RecordRef& r, Int recordByte, int width) const;
    void writeField(const RecordRef& r, Int recordByte, int width, Int value);
    Int entryExitByte(Int zone, Int record, Int byte) const;
    void writeRiffPiece(Int zone, bool start, int piece, Int value);
    std::string dumpMessage(Int id, Int slot, Int part, Int sub, Int mode, const std::string& payload) const;
    void loadImage(platform::ByteBuffer image, const std::string& name);

    // The registration setViews keeps; a copy of the multi registers nothing.
    struct OwnViews {
        MultiViews* view = nullptr;
        OwnViews() = default;
        OwnViews(const OwnViews&) {}
        OwnViews& operator=(const OwnViews&) { return *this; }
        ~OwnViews();
    };
    OwnViews ownViews_;
};
