// The zone common block of the edit multi: channel, ranges, bank and program change, transpose,
// velocity scaling, bend ranges, volume and pan, the zone's program; and the zone parameter
// message.
#include "model/MultiClass.h"

#include "midi/NRPN_Module.h"

// Fields at zone start + k: S signed byte, U unsigned byte, W signed 16-bit.
#define ZONE_S(Name, K)                                                                            \
    MultiClass::Int MultiClass::read_ZONE_Common_##Name(Int z) { return get_Int8(Zone_Offset[zi(z)] + K); } \
    void MultiClass::write_ZONE_Common_##Name(Int z, Int v) { set_Int8(Zone_Offset[zi(z)] + K, v); }
#define ZONE_U(Name, K)                                                                            \
    MultiClass::Int MultiClass::read_ZONE_Common_##Name(Int z) { return get_Int(Zone_Offset[zi(z)] + K); } \
    void MultiClass::write_ZONE_Common_##Name(Int z, Int v) { set_Int(Zone_Offset[zi(z)] + K, v); }
// A W field fills bytes K and K + 1, so the next field starts at K + 2 at the earliest: Transpose
// at 21 takes 21 and 22, and Arp_OffOn follows at 23.
#define ZONE_W(Name, K)                                                                            \
    MultiClass::Int MultiClass::read_ZONE_Common_##Name(Int z) { return get_Int16(Zone_Offset[zi(z)] + K); } \
    void MultiClass::write_ZONE_Common_##Name(Int z, Int v) { set_Int16(Zone_Offset[zi(z)] + K, v); }

// The numbers here are byte offsets in the zone, not the parameter numbers of the two switches
// below. Destination is byte 5 but parameter 4, and Vel_Scale is byte 27 but parameter 31. The
// accessors use Zone_Offset as it stands, so Calculate_Offsets must have run since the image last
// changed its layout.
ZONE_S(Status, 2)
ZONE_U(Channel, 3)
ZONE_S(Destination, 5)
ZONE_S(Bend_Range_Up_ST, 6)
ZONE_W(MIDI_Bank, 11)
ZONE_U(MIDI_Program, 13)
ZONE_S(Entry_Prog_Chg, 14)
ZONE_S(Bank_Mode, 15)
ZONE_U(Key_Zone_Low, 18)
ZONE_U(Key_Zone_High, 19)
ZONE_S(Note_Map, 20)
ZONE_W(Transpose, 21)
ZONE_S(Arp_OffOn, 23)
ZONE_W(Vel_Scale, 27)
ZONE_W(Vel_Offset, 29)
ZONE_U(Velocity_Low, 31)
ZONE_U(Velocity_High, 32)
ZONE_U(Vel_Curve, 33)
ZONE_U(Mode, 34)
ZONE_U(ModeFixed, 35)
#undef ZONE_S
#undef ZONE_U
#undef ZONE_W

MultiClass::Int MultiClass::read_ZONE_Common_Bend_Range_Dn_ST(Int z) { return get_Int8(Zone_Offset_ProgramGroup[zi(z)] + 2); }
// The downward bend range sits in the zone's program group, behind the 16-bit program number in
// bytes 0 and 1, while the upward one is byte 6 of the common block. The two therefore go through
// different offset tables.
void MultiClass::write_ZONE_Common_Bend_Range_Dn_ST(Int z, Int v) { set_Int8(Zone_Offset_ProgramGroup[zi(z)] + 2, v); }
MultiClass::Int MultiClass::read_ZONE_Common_Program(Int z) { return get_Int16(Zone_Offset_ProgramGroup[zi(z)]); }
void MultiClass::write_ZONE_Common_Program(Int z, Int v) { set_Int16(Zone_Offset_ProgramGroup[zi(z)], v); }
MultiClass::Int MultiClass::read_ZONE_Arp_State(Int z) { return get_Int8(Zone_Offset_Arp[zi(z)] + 6); }

// Image offset of byte `byte` (0-3) of entry/exit record `record` (0-based) of a zone, or 0 when
// the zone's list has no such record.
MultiClass::Int MultiClass::entryExitByte(Int z, Int record, Int byte) const
{
    // The list opens with a 16-bit record count, followed by records of 4 bytes each.
    Int x = Zone_EntryExit_Offset[zi(z)];
    // A count of 1 gives a zone its volume but no pan: record 0 passes, record 1 does not.
    if (get_Int16(x) <= record)
        return 0;
    // With the list at 200, byte 2 of record 1 is at 200 + 2 + 4 + 2 = 208. The result lies at
    // least 2 past the list's start, which leaves 0 free to mean "no record".
    return x + 2 + 4 * record + byte;
}

// Volume and Pan are the third bytes of the first and second entry/exit records, their exit
// values the fourth bytes.
MultiClass::Int MultiClass::read_ZONE_Common_Volume(Int z)
{
    Int o = entryExitByte(z, 0, 2);
    // -1 tells the caller that the zone has no volume record; offset 0 must not be read, as it is
    // the start of the image and not a zone's byte.
    return o ? get_Int8(o) : -1;
}
void MultiClass::write_ZONE_Common_Volume(Int z, Int v)
{
    // Without the record the value is dropped. No record is added, so the image keeps its length
    // and the zone offsets stay valid.
    if (Int o = entryExitByte(z, 0, 2))
        set_Int8(o, v);
}
MultiClass::Int MultiClass::read_ZONE_Common_VolExit(Int z)
{
    // Same record as the volume, so a zone has both values or neither.
    Int o = entryExitByte(z, 0, 3);
    return o ? get_Int8(o) : -1;
}
void MultiClass::write_ZONE_Common_VolExit(Int z, Int v)
{
    if (Int o = entryExitByte(z, 0, 3))
        set_Int8(o, v);
}
MultiClass::Int MultiClass::read_ZONE_Common_Pan(Int z)
{
    // Pan needs a list of at least two records; a zone can have a volume and still read -1 here.
    Int o = entryExitByte(z, 1, 2);
    return o ? get_Int8(o) : -1;
}
void MultiClass::write_ZONE_Common_Pan(Int z, Int v)
{
    if (Int o = entryExitByte(z, 1, 2))
        set_Int8(o, v);
}
MultiClass::Int MultiClass::read_ZONE_Common_PanExit(Int z)
{
    Int o = entryExitByte(z, 1, 3);
    return o ? get_Int8(o) : -1;
}
void MultiClass::write_ZONE_Common_PanExit(Int z, Int v)
{
    if (Int o = entryExitByte(z, 1, 3))
        set_Int8(o, v);
}

// Reads a zone value by its parameter number. An unknown number gives 0, which a known parameter
// can also hold, while volume, pan and their exit values give -1 when their record is absent.
MultiClass::Int MultiClass::r_MULTI_PAR_VALUE_Zone_Common(Int z, Int p)
{
    switch (p) {
    case 2: return read_ZONE_Common_Status(z);
    case 3: return read_ZONE_Common_Channel(z);
    case 4: return read_ZONE_Common_Destination(z);
    case 11: return read_ZONE_Common_MIDI_Bank(z);
    case 12: return read_ZONE_Common_MIDI_Program(z);
    case 13: return read_ZONE_Common_Entry_Prog_Chg(z);
    case 14: return read_ZONE_Common_Bank_Mode(z);
    case 17: return read_ZONE_Common_Key_Zone_Low(z);
    case 18: return read_ZONE_Common_Key_Zone_High(z);
    case 19: return read_ZONE_Common_Note_Map(z);
    case 21: return read_ZONE_Common_Transpose(z);
    case 22: return read_ZONE_Common_Arp_OffOn(z);
    case 26: return read_ZONE_Common_Volume(z);
    case 27: return read_ZONE_Common_VolExit(z);
    case 28: return read_ZONE_Common_Pan(z);
    case 29: return read_ZONE_Common_PanExit(z);
    // From here the parameter numbers run well ahead of the byte offsets: parameter 31 reads bytes
    // 27 and 28, whereas byte 31 is Velocity_Low, parameter 34.
    case 31: return read_ZONE_Common_Vel_Scale(z);
    case 33: return read_ZONE_Common_Vel_Offset(z);
    case 34: return read_ZONE_Common_Velocity_Low(z);
    case 35: return read_ZONE_Common_Velocity_High(z);
    case 36: return read_ZONE_Common_Vel_Curve(z);
    case 37: return read_ZONE_Common_Mode(z);
    case 38: return read_ZONE_Common_ModeFixed(z);
    case 5: return read_ZONE_Common_Bend_Range_Up_ST(z);
    case 95: return read_ZONE_Common_Bend_Range_Dn_ST(z);
    // This value is kept in a table beside the image, not in the zone's bytes, so code that copies
    // or shifts zones has to carry it along separately, as duplicating and removing a zone do.
    case 96: return Zone_Single_Pad[zi(z)];
    default: return 0;
    }
}

// Counterpart of r_MULTI_PAR_VALUE_Zone_Common: the case numbers of both switches must stay in
// step, or a value would be written to one field and read back from another. The value is passed
// on without a range check here, and an unknown parameter changes nothing.
void MultiClass::w_MULTI_PAR_VALUE_Zone_Common(Int z, Int p, Int v)
{
    switch (p) {
    case 2: write_ZONE_Common_Status(z, v); break;
    case 3: write_ZONE_Common_Channel(z, v); break;
    case 4: write_ZONE_Common_Destination(z, v); break;
    case 11: write_ZONE_Common_MIDI_Bank(z, v); break;
    case 12: write_ZONE_Common_MIDI_Program(z, v); break;
    case 13: write_ZONE_Common_Entry_Prog_Chg(z, v); break;
    case 14: write_ZONE_Common_Bank_Mode(z, v); break;
    case 17: write_ZONE_Common_Key_Zone_Low(z, v); break;
    case 18: write_ZONE_Common_Key_Zone_High(z, v); break;
    case 19: write_ZONE_Common_Note_Map(z, v); break;
    case 21: write_ZONE_Common_Transpose(z, v); break;
    case 22: write_ZONE_Common_Arp_OffOn(z, v); break;
    // Parameters 26 to 29 have no effect on a zone whose entry/exit list lacks the record; the
    // caller gets no sign of it.
    case 26: write_ZONE_Common_Volume(z, v); break;
    case 27: write_ZONE_Common_VolExit(z, v); break;
    case 28: write_ZONE_Common_Pan(z, v); break;
    case 29: write_ZONE_Common_PanExit(z, v); break;
    case 31: write_ZONE_Common_Vel_Scale(z, v); break;
    case 33: write_ZONE_Common_Vel_Offset(z, v); break;
    case 34: write_ZONE_Common_Velocity_Low(z, v); break;
    case 35: write_ZONE_Common_Velocity_High(z, v); break;
    case 36: write_ZONE_Common_Vel_Curve(z, v); break;
    case 37: write_ZONE_Common_Mode(z, v); break;
    case 38: write_ZONE_Common_ModeFixed(z, v); break;
    case 5: write_ZONE_Common_Bend_Range_Up_ST(z, v); break;
    case 95: write_ZONE_Common_Bend_Range_Dn_ST(z, v); break;
    case 96: Zone_Single_Pad[zi(z)] = v; break;
    default: break;
    }
}

// Only passes the change on as a message and leaves the image alone, so a caller that wants the
// editor's copy to follow must also write the value there.
void MultiClass::Upd_Zone(Int zone, Int parameter, Int value, Int segment, Int page, Int index)
{
    NRPN_Module::Send_NRPN_Setup_Zone(0, zone, parameter, value, segment, page, index);
}
