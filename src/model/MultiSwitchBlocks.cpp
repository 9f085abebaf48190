// Switching a zone's switch record on (full, 157 bytes) or off (short, 4 bytes): the default
// content of a newly assigned switch and the replacement of one record in the zone.
#include "model/MultiClass.h"

using platform::ByteBuffer;

namespace {
// The switch-on block: byte j is meant for record position + j (byte 0 lies before the record).
constexpr int kSwitchOn[153] = {
    255, 0, 11, 0, 0, 0, 66,                                      // 0-6: leading, Type, Mode, Destination
    0, 0, 0, 1, 0, 0, 0, 12, 0, 66,                               // 7-16
    0, 0, 0, 1, 0, 0, 0, 12,                                      // 17-24
    0, 127, 0, 0,                                                 // 25-28: ON value, OFF value
    0, 0, 0, 0,                                                   // 29-32
    255, 0, 255,                                                  // 33-35: Entry State, -, Exit State
    0, 0, 0, 0, 1, 0, 0, 0, 0,                                    // 36-44
    96,                                                           // 45: Velocity
    255, 255, 255, 255, 255, 255, 255, 255,                       // 46-53: Key 1-8
    255, 0, 255, 0, 2,                                            // 54-58: Trigger, Do, carried
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,         // 59-76
    1,                                                            // 77
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, // 78-97
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, // 98-117
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, // 118-137
    0,                                                            // 138
    1,                                                            // 139
    0, 0, 0, 0, 0, 0, 0, 0, 0,                                    // 140-148
    1,                                                            // 149
    0, 0, 0,                                                      // 150-152
};
} // namespace

ByteBuffer MultiClass::Switch_ON_Data()
{
    ByteBuffer b(153);
    for (int i = 0; i < 153; ++i)
        b.setByte(i, kSwitchOn[i]);
    return b;
}

ByteBuffer MultiClass::Switch_OFF_Data() { return ByteBuffer(4); }

bool MultiClass::Replace_Switch(Int zone, Int index, Int state)
{
    const std::size_t z = zi(zone);
    const RecordRef r = switchRecord(zone, index);
    if (r.pos == 0)
        return false;
    const bool full = r.length == 157;
    if ((state >= 0) == full)
        return false;

    // The new record keeps the old one's leading bytes and type, so the list stays chained by
    // its mode byte: a full record of 157 bytes with mode "MIDI CC", or a short one marked off.
    ByteBuffer record;
    if (state >= 0) {
        record = Switch_ON_Data().mid(1, 152);
        record.resize(157);
    } else {
        record = ByteBuffer(4);
        record.setByte(3, 0xFF);
    }
    for (int i = 0; i < 3; ++i)
        record.setByte(i, DATA.byte(r.pos + 1 + i));

    const Int zoneStart = Zone_Offset[z];
    const Int recordStart = r.pos + 1 - zoneStart;
    ByteBuffer block = DATA.mid(zoneStart, recordStart);
    block.append(record);
    const Int after = recordStart + r.length;
    block.append(DATA.mid(zoneStart + after, Zone_Length[z] - after));
    Set_Zone(zone, block);
    return true;
}
