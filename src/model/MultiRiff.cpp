// The zone riff block of the edit multi (44 bytes at the zone's riff position): song, loop, key
// ranges, sync, tempo, start and stop times (also as bar, beat and tick) and scaling.
//
// Block bytes: 2 Active, 3-6 Song, 7 Loop, 8 RecChannel, 9 Transpose, 10 RootNote, 11-14 trigger
// and release keys, 15 CondRel, 16 Local, 17 SyncZone, 18 SyncType, 19-20 Tempo, 21 RelSyncZone,
// 22 RelSyncType, 23 SrcTrack, 24 Velocity, 25-26 Duration, 27-30 Start, 31-34 Stop, 36-37
// TickOffset. Every value has its own bytes, so no write changes another value.
#include "model/MultiClass.h"

namespace {
constexpr MultiClass::Int kTicksPerBeat = 960, kTicksPerBar = 3840;
}

#define RIFF_S8(Name, K)                                                                           \
    MultiClass::Int MultiClass::read_RIFF_##Name(Int z) { return get_uInt8(Zone_Riff_Offset[zi(z)] + K); } \
    void MultiClass::write_RIFF_##Name(Int z, Int v) { set_Int8(Zone_Riff_Offset[zi(z)] + K, v); }
#define RIFF_S16(Name, K)                                                                          \
    MultiClass::Int MultiClass::read_RIFF_##Name(Int z) { return get_Int16(Zone_Riff_Offset[zi(z)] + K); } \
    void MultiClass::write_RIFF_##Name(Int z, Int v) { set_Int16(Zone_Riff_Offset[zi(z)] + K, v); }
#define RIFF_S32(Name, K)                                                                          \
    MultiClass::Int MultiClass::read_RIFF_##Name(Int z) { return get_Int32(Zone_Riff_Offset[zi(z)] + K); } \
    void MultiClass::write_RIFF_##Name(Int z, Int v) { set_Int32(Zone_Riff_Offset[zi(z)] + K, v); }

RIFF_S8(Active, 2)
RIFF_S32(Song, 3)
RIFF_S8(Loop, 7)
RIFF_S8(RecChannel, 8)
RIFF_S8(Transpose, 9)
RIFF_S8(RootNote, 10)
RIFF_S8(TriggerLow, 11)
RIFF_S8(TriggerHigh, 12)
RIFF_S8(ReleaseLow, 13)
RIFF_S8(ReleaseHigh, 14)
RIFF_S8(CondRel, 15)
RIFF_S8(Local, 16)
RIFF_S8(SyncZone, 17)
RIFF_S8(SyncType, 18)
RIFF_S16(Tempo, 19)
RIFF_S8(RelSyncZone, 21)
RIFF_S8(RelSyncType, 22)
RIFF_S8(SrcTrack, 23)
RIFF_S16(Duration, 25)
RIFF_S32(Start_1, 27)
RIFF_S32(Stop_1, 31)
RIFF_S16(TickOffset, 36)
#undef RIFF_S8
#undef RIFF_S16
#undef RIFF_S32

MultiClass::Int MultiClass::read_RIFF_Velocity(Int z) { return get_Int(Zone_Riff_Offset[zi(z)] + 24); }
void MultiClass::write_RIFF_Velocity(Int z, Int v) { set_Int8(Zone_Riff_Offset[zi(z)] + 24, v); }

MultiClass::Int MultiClass::read_RIFF_TempoBPM(Int z)
{
    Int t = read_RIFF_Tempo(z);
    return t > 19 ? t / 100 : 120;
}

// The riff's own tempo in whole BPM is kept in the tempo field (hundredths of a BPM), so it
// reads back as written; the codes (-2, -1, 0) stay as they are until a tempo is chosen.
void MultiClass::write_RIFF_TempoBPM(Int z, Int v)
{
    if (v > 0)
        write_RIFF_Tempo(z, v * 100 + read_RIFF_TempoFractional(z));
}

// The hundredths are the tempo field's own, read and written there. A fraction that read 0 and
// stored nothing would go to the instrument and be lost from the multi: the next write or save of
// the multi, or a new whole BPM, would send the tempo without them.
MultiClass::Int MultiClass::read_RIFF_TempoFractional(Int z)
{
    const Int t = read_RIFF_Tempo(z);
    return t > 19 ? t % 100 : 0;
}

// A riff on a tempo of its own takes them on its whole BPM as read, also while its field holds a
// small value (the 1 that choosing "BPM" leaves, for which 120.00 BPM went out); the codes of
// the sequence's, the multi's and the external tempo keep theirs.
void MultiClass::write_RIFF_TempoFractional(Int z, Int v)
{
    if (read_RIFF_Tempo(z) > 0 && v >= 0 && v <= 99)
        write_RIFF_Tempo(z, read_RIFF_TempoBPM(z) * 100 + v);
}

// piece 0 bar, 1 beat, 2 tick
void MultiClass::writeRiffPiece(Int zone, bool start, int piece, Int value)
{
    Int t = start ? read_RIFF_Start_1(zone) : read_RIFF_Stop_1(zone);
    Int bar = t / kTicksPerBar + 1, beat = (t % kTicksPerBar) / kTicksPerBeat + 1, tick = t % kTicksPerBeat;
    (piece == 0 ? bar : piece == 1 ? beat : tick) = value;
    Int n = tick + beat * kTicksPerBeat + bar * kTicksPerBar - (kTicksPerBar + kTicksPerBeat);
    if (start)
        write_RIFF_Start_1(zone, n);
    else
        write_RIFF_Stop_1(zone, n);
}

MultiClass::Int MultiClass::read_RIFF_RiffStartMS(Int z) { return read_RIFF_Start_1(z) / kTicksPerBar + 1; }
MultiClass::Int MultiClass::read_RIFF_RiffStartLS(Int z) { return (read_RIFF_Start_1(z) % kTicksPerBar) / kTicksPerBeat + 1; }
MultiClass::Int MultiClass::read_RIFF_RiffStartFraction(Int z) { return read_RIFF_Start_1(z) % kTicksPerBeat; }
MultiClass::Int MultiClass::read_RIFF_RiffStopMS(Int z) { return read_RIFF_Stop_1(z) / kTicksPerBar + 1; }
MultiClass::Int MultiClass::read_RIFF_RiffStopLS(Int z) { return (read_RIFF_Stop_1(z) % kTicksPerBar) / kTicksPerBeat + 1; }
MultiClass::Int MultiClass::read_RIFF_RiffStopFraction(Int z) { return read_RIFF_Stop_1(z) % kTicksPerBeat; }
void MultiClass::write_RIFF_RiffStartMS(Int z, Int v) { writeRiffPiece(z, true, 0, v); }
void MultiClass::write_RIFF_RiffStartLS(Int z, Int v) { writeRiffPiece(z, true, 1, v); }
void MultiClass::write_RIFF_RiffStartFraction(Int z, Int v) { writeRiffPiece(z, true, 2, v); }
void MultiClass::write_RIFF_RiffStopMS(Int z, Int v) { writeRiffPiece(z, false, 0, v); }
void MultiClass::write_RIFF_RiffStopLS(Int z, Int v) { writeRiffPiece(z, false, 1, v); }
void MultiClass::write_RIFF_RiffStopFraction(Int z, Int v) { writeRiffPiece(z, false, 2, v); }

MultiClass::Int MultiClass::r_MULTI_PAR_VALUE_riff(Int z, Int p)
{
    switch (p) {
    case 250: return read_RIFF_RiffStartMS(z);
    case 251: return read_RIFF_RiffStartLS(z);
    case 252: return read_RIFF_RiffStartFraction(z);
    case 253: return read_RIFF_RiffStopMS(z);
    case 254: return read_RIFF_RiffStopLS(z);
    case 255: return read_RIFF_RiffStopFraction(z);
    case 257: return read_RIFF_Active(z);
    case 260: return read_RIFF_Song(z);
    case 262: return read_RIFF_Loop(z);
    case 263: return read_RIFF_RecChannel(z);
    case 264: return read_RIFF_Transpose(z);
    case 265: return read_RIFF_RootNote(z);
    case 266: return read_RIFF_TriggerLow(z);
    case 267: return read_RIFF_TriggerHigh(z);
    case 268: return read_RIFF_ReleaseLow(z);
    case 269: return read_RIFF_ReleaseHigh(z);
    case 270: return read_RIFF_CondRel(z);
    case 271: return read_RIFF_Local(z);
    case 272: return read_RIFF_SyncZone(z);
    case 273: return read_RIFF_SyncType(z);
    case 274: return read_RIFF_RelSyncZone(z);
    case 275: return read_RIFF_RelSyncType(z);
    case 276: return read_RIFF_Tempo(z);
    case 277: return read_RIFF_TempoFractional(z);
    case 278: return read_RIFF_SrcTrack(z);
    case 281: return read_RIFF_Start_1(z);
    case 282: return read_RIFF_Start_2(z);
    case 285: return read_RIFF_Stop_1(z);
    case 286: return read_RIFF_Stop_2(z);
    case 288: return read_RIFF_Velocity(z);
    case 290: return read_RIFF_Duration(z);
    case 291: return read_RIFF_TickOffset(z);
    case 292: return read_RIFF_TempoBPM(z);
    default: return 0;
    }
}

void MultiClass::w_MULTI_PAR_VALUE_riff(Int z, Int p, Int v)
{
    switch (p) {
    case 250: write_RIFF_RiffStartMS(z, v); break;
    case 251: write_RIFF_RiffStartLS(z, v); break;
    case 252: write_RIFF_RiffStartFraction(z, v); break;
    case 253: write_RIFF_RiffStopMS(z, v); break;
    case 254: write_RIFF_RiffStopLS(z, v); break;
    case 255: write_RIFF_RiffStopFraction(z, v); break;
    case 257: write_RIFF_Active(z, v); break;
    case 260: write_RIFF_Song(z, v); break;
    case 262: write_RIFF_Loop(z, v); break;
    case 263: write_RIFF_RecChannel(z, v); break;
    case 264: write_RIFF_Transpose(z, v); break;
    case 265: write_RIFF_RootNote(z, v); break;
    case 266: write_RIFF_TriggerLow(z, v); break;
    case 267: write_RIFF_TriggerHigh(z, v); break;
    case 268: write_RIFF_ReleaseLow(z, v); break;
    case 269: write_RIFF_ReleaseHigh(z, v); break;
    case 270: write_RIFF_CondRel(z, v); break;
    case 271: write_RIFF_Local(z, v); break;
    case 272: write_RIFF_SyncZone(z, v); break;
    case 273: write_RIFF_SyncType(z, v); break;
    case 274: write_RIFF_RelSyncZone(z, v); break;
    case 275: write_RIFF_RelSyncType(z, v); break;
    case 276: write_RIFF_Tempo(z, v); break;
    case 277: write_RIFF_TempoFractional(z, v); break;
    case 278: write_RIFF_SrcTrack(z, v); break;
    case 281: write_RIFF_Start_1(z, v); break;
    case 282: write_RIFF_Start_2(z, v); break;
    case 285: write_RIFF_Stop_1(z, v); break;
    case 286: write_RIFF_Stop_2(z, v); break;
    case 288: write_RIFF_Velocity(z, v); break;
    case 290: write_RIFF_Duration(z, v); break;
    case 291: write_RIFF_TickOffset(z, v); break;
    case 292: write_RIFF_TempoBPM(z, v); break;
    default: break;
    }
}
