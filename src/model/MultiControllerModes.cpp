// A controller's mode in the zone's controller lists. An "Off" controller keeps a short record
// (continuous 3 bytes, switch 4); a controller in use a full one (53 and 157 bytes), so a change
// to or from "Off" lays the record out anew: the bytes before the mode stay, a new full record
// gets zero settings until the instrument sends its own. A mode edit that stored nothing would
// leave the old record in the image while the instrument takes the new mode, so the next save or
// send of the multi would carry the stale record and its length.
#include "model/MultiClass.h"

#include "platform/Exceptions.h"

bool MultiClass::Set_Controller_Mode(Int zone, bool isSwitch, Int index, Int mode)
{
    if (mode < -1 || mode > 1)
        return false;
    const RecordRef r = isSwitch ? switchRecord(zone, index) : controlRecord(zone, index);
    if (r.pos == 0)
        return false;
    const Int modeByte = isSwitch ? 3 : 2;
    const Int offLength = isSwitch ? 4 : 3;
    const Int fullLength = isSwitch ? 157 : 53;
    const bool full = r.length == fullLength;
    if ((full && mode >= 0) || (!full && mode < 0)) {
        if (r.length <= modeByte)
            return false;
        writeField(r, modeByte, 1, mode);
        return true;
    }
    if (r.length != (full ? fullLength : offLength))
        return false;
    // The record between r.pos + 1 and r.pos + r.length is replaced.
    const std::size_t start = static_cast<std::size_t>(r.pos + 1);
    const std::size_t end = start + static_cast<std::size_t>(r.length);
    platform::ByteBuffer record = DATA.mid(start, static_cast<std::size_t>(modeByte));
    record.append(static_cast<uint8_t>(mode & 0xFF));
    if (mode >= 0)
        record.append(platform::ByteBuffer(static_cast<std::size_t>(fullLength - modeByte - 1)));
    platform::ByteBuffer image = DATA.mid(0, start);
    image.append(record);
    image.append(DATA.mid(end, DATA.size() - end));
    const platform::ByteBuffer before = DATA;
    DATA = image;
    if (!Calculate_Offsets()) {
        DATA = before;
        Calculate_Offsets();
        return false;
    }
    return true;
}
