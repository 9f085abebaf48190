// The edit multi's base section (ribbon, arpeggiator globals, mutes, channels, pads control), the
// setup tempo kept in zone 0's arpeggiator block, and their parameter messages.
#include "model/MultiClass.h"

#include "midi/NRPN_Module.h"

namespace {
// Image offsets of the base fields (base offset + 23).
constexpr MultiClass::Int kRibS1Config = 26, kRibS1Spring = 27, kRibS1Center = 28;
constexpr MultiClass::Int kRibS2Config = 30, kRibS2Spring = 31, kRibS2Center = 32;
constexpr MultiClass::Int kArpGlobal = 33;
constexpr MultiClass::Int kRibS3Config = 34, kRibS3Spring = 35, kRibS3Center = 36;
constexpr MultiClass::Int kRibConfig = 38, kMutes = 39, kAuxFxChannel = 46, kZuvChannel = 48, kPadsControl = 54;
// Zone_Offset_Arp points one byte past the block's start, so the tempo fills bytes 17 and 18 of
// the block. They lie ahead of the step lists, so the place is the same in either form of the
// block.
constexpr MultiClass::Int kTempoField = 16; // from the arpeggiator position
} // namespace

// Each field is one unsigned byte of DATA: a read gives 0 to 255 and a write keeps the low 8 bits,
// so 256 is stored as 0 and -1 as 255. Set_Base overwrites all of these bytes when a base arrives.
#define BASE_FIELD(Name, Offset)                                                                   \
    MultiClass::Int MultiClass::read_BASE_##Name() { return get_Int(Offset); }                      \
    void MultiClass::write_BASE_##Name(Int v) { set_Int(Offset, v); }

BASE_FIELD(Rib_S1_Config, kRibS1Config)
BASE_FIELD(Rib_S1_Spring, kRibS1Spring)
BASE_FIELD(Rib_S1_Center, kRibS1Center)
BASE_FIELD(Rib_S2_Config, kRibS2Config)
BASE_FIELD(Rib_S2_Spring, kRibS2Spring)
BASE_FIELD(Rib_S2_Center, kRibS2Center)
BASE_FIELD(Arp_Global, kArpGlobal)
BASE_FIELD(Rib_S3_Config, kRibS3Config)
BASE_FIELD(Rib_S3_Spring, kRibS3Spring)
BASE_FIELD(Rib_S3_Center, kRibS3Center)
BASE_FIELD(Rib_Config, kRibConfig)
BASE_FIELD(Mutes, kMutes)
BASE_FIELD(AUX_FX_Channel, kAuxFxChannel)
BASE_FIELD(Zuv_Channel, kZuvChannel)
BASE_FIELD(PadsControl, kPadsControl)
#undef BASE_FIELD

MultiClass::Int MultiClass::read_ZONE_Arp_Tempo(Int zone)
{
    // Without that zone the positions are stale: the field is not there, and the bytes at its
    // place belong to another block or to the setup name (a write would overwrite them).
    if (zone >= read_ZONE_COUNT())
        return 0;
    // The value is hundredths of a BPM, signed 16 bits: 12050 is 120.50, and the largest that
    // reads back positive is 32767.
    return get_Int16(Zone_Offset_Arp[zi(zone)] + kTempoField);
}

void MultiClass::write_ZONE_Arp_Tempo(Int zone, Int value)
{
    // With no such zone the write is dropped silently. A zone that is counted but not yet measured
    // passes this test; its position is then kNoZone, and the store throws instead of touching
    // other bytes.
    if (zone >= read_ZONE_COUNT())
        return;
    set_Int16(Zone_Offset_Arp[zi(zone)] + kTempoField, value);
}

MultiClass::Int MultiClass::read_TEMPO_BPM()
{
    Int bpm = read_ZONE_Arp_Tempo(0) / 100;
    // Everything below 20 BPM reads as 19, the mark for "no tempo of its own": a field of 0 gives
    // 19, as does a multi without zones, while 12050 gives 120.
    return bpm < 20 ? 19 : bpm;
}

// There is no separate field for the source; it follows from the tempo. A field below 2000 reads
// as 1, from 2000 up as 0.
MultiClass::Int MultiClass::read_TEMPO_ClockSource() { return read_ZONE_Arp_Tempo(0) / 100 < 20 ? 1 : 0; }

MultiClass::Int MultiClass::read_TEMPO_Fract()
{
    Int t = read_ZONE_Arp_Tempo(0);
    // The remainder below one BPM: 12050 - 100 * 120 = 50.
    return t - 100 * (t / 100);
}

// The fraction is read back first so that it survives: 12050 with a new BPM of 90 becomes 9050. A
// BPM of 19 or less also turns the clock source to 1.
void MultiClass::write_TEMPO_BPM(Int v) { write_ZONE_Arp_Tempo(0, v * 100 + read_TEMPO_Fract()); }
// Source 0 stores 120.00 whatever tempo was there, and any other source stores 0, so the earlier
// BPM and fraction are lost either way.
void MultiClass::write_TEMPO_ClockSource(Int v) { write_ZONE_Arp_Tempo(0, v == 0 ? 12000 : 0); }
// On a field of 0 the BPM reads 19, so a fraction of 50 stores 1950, still below 2000, and the
// clock source stays 1. A fraction of 100 or more would carry into the BPM.
void MultiClass::write_TEMPO_Fract(Int v) { write_ZONE_Arp_Tempo(0, read_TEMPO_BPM() * 100 + v); }

MultiClass::Int MultiClass::r_MULTI_PAR_VALUE_base(Int p)
{
    // Numbers 110 to 139 are zone controls, answered here from zone 0.
    if (p >= 110 && p <= 139)
        return r_MULTI_PAR_VALUE_Zone_Control(0, p);
    switch (p) {
    case 1003: return read_BASE_Rib_S1_Config();
    case 1004: return read_BASE_Rib_S1_Spring();
    case 1005: return read_BASE_Rib_S1_Center();
    case 1007: return read_BASE_Rib_S2_Config();
    case 1008: return read_BASE_Rib_S2_Spring();
    case 1009: return read_BASE_Rib_S2_Center();
    case 1011: return read_BASE_Rib_S3_Config();
    case 1012: return read_BASE_Rib_S3_Spring();
    case 1013: return read_BASE_Rib_S3_Center();
    case 1015: return read_BASE_Rib_Config();
    case 1016: return read_BASE_Mutes();
    case 1020: return read_BASE_Arp_Global();
    // Arp_Sync is a member outside DATA, so replacing the image or its base leaves it unchanged.
    case 1021: return Arp_Sync;
    case 1022: return read_BASE_AUX_FX_Channel();
    case 1024: return read_BASE_Zuv_Channel();
    case 1025: return read_TEMPO_BPM();
    case 1026: return read_TEMPO_ClockSource();
    case 1027: return read_TEMPO_Fract();
    case 1029: return read_BASE_PadsControl();
    default: return 0;
    }
}

// Changes only this object; the instrument is told separately, through SendCommand. Unknown
// numbers are ignored.
void MultiClass::w_MULTI_PAR_VALUE_base(Int p, Int v)
{
    if (p >= 110 && p <= 139) {
        w_MULTI_PAR_VALUE_Zone_Control(0, p, v);
        return;
    }
    switch (p) {
    case 1003: write_BASE_Rib_S1_Config(v); break;
    case 1004: write_BASE_Rib_S1_Spring(v); break;
    case 1005: write_BASE_Rib_S1_Center(v); break;
    case 1007: write_BASE_Rib_S2_Config(v); break;
    case 1008: write_BASE_Rib_S2_Spring(v); break;
    case 1009: write_BASE_Rib_S2_Center(v); break;
    case 1011: write_BASE_Rib_S3_Config(v); break;
    case 1012: write_BASE_Rib_S3_Spring(v); break;
    case 1013: write_BASE_Rib_S3_Center(v); break;
    case 1015: write_BASE_Rib_Config(v); break;
    case 1016: write_BASE_Mutes(v); break;
    case 1020: write_BASE_Arp_Global(v); break;
    case 1021: Arp_Sync = v; break;
    case 1022: write_BASE_AUX_FX_Channel(v); break;
    case 1024: write_BASE_Zuv_Channel(v); break;
    case 1025: write_TEMPO_BPM(v); break;
    case 1026: write_TEMPO_ClockSource(v); break;
    case 1027: write_TEMPO_Fract(v); break;
    case 1029: write_BASE_PadsControl(v); break;
    default: break;
    }
}

// Sends a value without storing it. Apart from the two tempo numbers, parameters come here without
// their leading 1000: 1004 is passed as 4 and goes out at address 1/0/1.
void MultiClass::SendCommand(Int number, Int value)
{
    if (number == 1025 || number == 1027) {
        NRPN_Module::Send_NRPN_Any(0, 5, 0, 5, 0, number == 1025 ? 24 : 25, value);
        return;
    }
    Int a = 0, b = 0, c = 0;
    if (number >= 3 && number <= 5) {
        a = 1, b = 0, c = number - 3;
    } else if (number >= 7 && number <= 9) {
        a = 1, b = 1, c = number - 7;
    } else if (number >= 11 && number <= 13) {
        a = 1, b = 2, c = number - 11;
    } else if (number == 15) {
        c = 2;
    } else if (number >= 16 && number <= 21) {
        // 16 to 21 become 3 to 8, following on from the 2 of number 15; for example 20 gives 7.
        c = number - 13;
    } else if (number == 22) {
        c = 9;
    } else if (number == 24) {
        c = 10;
    } else if (number == 29) {
        c = 11;
    } else {
        // No base parameter has this number: sending it with address 0/0/0 would change another
        // setting of the instrument.
        return;
    }
    NRPN_Module::Send_NRPN_SetB(a, b, c, value);
}
