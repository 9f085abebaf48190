// The zone controller lists of the edit multi: continuous-controller records, switch records
// (switches, switch pedals, trigger keys, pads) found by their list index, their fields, and the
// dispatchers by parameter number.
#include "model/MultiClass.h"

#include "platform/Exceptions.h"

MultiClass::RecordRef MultiClass::controlRecord(Int zone, Int index)
{
    std::size_t z = zi(zone);
    Int p = Zone_Offset_Controls[z] + 8;
    const Int count = Zone_Control_num[z];
    for (Int i = 0; i <= count - 1; ++i) {
        Int next = Calc_Zone_Controls_Item(p);
        if (i == index)
            return {p, next - p};
        p = next;
    }
    return {};
}

MultiClass::RecordRef MultiClass::switchRecord(Int zone, Int index)
{
    std::size_t z = zi(zone);
    Int p = Zone_Offset_Switches[z];
    const Int count = Zone_Switch_num[z];
    for (Int i = 0; i <= count - 1; ++i) {
        Int next = Calc_Zone_Switches_Item(p);
        if (i == index)
            return {p, next - p};
        p = next;
    }
    return {};
}

MultiClass::Int MultiClass::read_ZONE_Pad_Destination(Int z, Int i)
{
    // A pad's destination is the one of its switch record, as the pads page shows it.
    const std::size_t zone = zi(z);
    Int p = Zone_Offset_Switches[zone];
    for (Int k = 0; k <= i && k < Zone_Switch_num[zone]; ++k) {
        enterRecord(Zone_Pad_Offset[zone], k, p);
        p = Calc_Zone_Switches_Item(p);
    }
    return read_ZONE_Switch_Destination(z, i);
}

MultiClass::Int MultiClass::offset_ZONE_Control(Int zone, Int index) { return controlRecord(zone, index).pos; }
MultiClass::Int MultiClass::offset_ZONE_Switch(Int zone, Int index) { return switchRecord(zone, index).pos; }
bool MultiClass::has_ZONE_Control(Int zone, Int index) { return controlRecord(zone, index).pos != 0; }
bool MultiClass::has_ZONE_Switch(Int zone, Int index) { return switchRecord(zone, index).pos != 0; }

// A field the record holds (an off record holds only its first bytes): read signed; any other
// field reads 0. Reading on past an off record's end would show bytes of the next record (or
// section) as this controller's settings.
MultiClass::Int MultiClass::readField(const RecordRef& r, Int recordByte, int width) const
{
    if (r.pos == 0 || recordByte + width > r.length)
        return 0;
    Int o = r.pos + 1 + recordByte;
    return width == 1 ? get_Int8(o) : get_Int16(o);
}

// Writes only inside the record: the bytes past an off record belong to the next one.
void MultiClass::writeField(const RecordRef& r, Int recordByte, int width, Int value)
{
    if (r.pos == 0 || recordByte + width > r.length)
        return;
    Int o = r.pos + 1 + recordByte;
    if (width == 1)
        set_Int8(o, value);
    else
        set_Int16(o, value);
}

#define CONTROL_FIELD(Name, Byte, Width)                                                           \
    MultiClass::Int MultiClass::read_ZONE_Control_##Name(Int z, Int i) { return readField(controlRecord(z, i), Byte, Width); } \
    void MultiClass::write_ZONE_Control_##Name(Int z, Int i, Int v) { writeField(controlRecord(z, i), Byte, Width, v); }

MultiClass::Int MultiClass::read_ZONE_Control_Mode(Int z, Int i) { return readField(controlRecord(z, i), 2, 1); }
CONTROL_FIELD(Destination, 3, 2)
CONTROL_FIELD(Scale, 13, 2)
CONTROL_FIELD(Offset, 15, 2)
CONTROL_FIELD(Curve, 17, 1)
CONTROL_FIELD(EntryPos, 20, 1)
CONTROL_FIELD(ExitValue, 22, 1)
#undef CONTROL_FIELD

#define SWITCH_FIELD(Name, Byte, Width)                                                            \
    MultiClass::Int MultiClass::read_ZONE_Switch_##Name(Int z, Int i) { return readField(switchRecord(z, i), Byte, Width); } \
    void MultiClass::write_ZONE_Switch_##Name(Int z, Int i, Int v) { writeField(switchRecord(z, i), Byte, Width, v); }

MultiClass::Int MultiClass::read_ZONE_Switch_Mode(Int z, Int i) { return readField(switchRecord(z, i), 3, 1); }
SWITCH_FIELD(Type, 2, 1)
SWITCH_FIELD(Destination, 4, 2)
SWITCH_FIELD(ONValue, 24, 2)
SWITCH_FIELD(OFFValue, 26, 2)
SWITCH_FIELD(EntryState, 32, 1)
SWITCH_FIELD(ExitState, 34, 1)
SWITCH_FIELD(Velocity, 44, 1)
SWITCH_FIELD(Trigger, 53, 1)
SWITCH_FIELD(Do, 54, 1)
#undef SWITCH_FIELD

// Keys 1 to 8 only: the record bytes on either side of the keys are the velocity and the trigger,
// so a key outside 0-7 would read another field as a key, or write over it.
MultiClass::Int MultiClass::read_ZONE_Switch_Key(Int z, Int i, Int key)
{
    if (key < 0 || key > 7)
        return 0;
    return readField(switchRecord(z, i), 45 + key, 1);
}

void MultiClass::write_ZONE_Switch_Key(Int z, Int i, Int key, Int v)
{
    if (key >= 0 && key <= 7)
        writeField(switchRecord(z, i), 45 + key, 1, v);
}

MultiClass::Int MultiClass::read_Switch_Extra(Int zone, Int index, Int sub) const
{
    std::size_t z = zi(zone);
    if (index < 0 || index >= kSwitchControllers || sub < 20 || sub > 28)
        throw platform::OutOfBoundsException("switch controller " + std::to_string(index) + " value " +
                                             std::to_string(sub));
    return Zone_Switch_Extra[z][index][sub - 20];
}

// The per-key values are held here, not in the page's control (one control serves every zone):
// the edit is kept where the page reads it back, or it would be lost at the next refresh.
void MultiClass::write_Switch_Extra(Int zone, Int index, Int sub, Int value)
{
    std::size_t z = zi(zone);
    if (index < 0 || index >= kSwitchControllers || sub < 20 || sub > 28)
        throw platform::OutOfBoundsException("switch controller " + std::to_string(index) + " value " +
                                             std::to_string(sub));
    Zone_Switch_Extra[z][index][sub - 20] = value;
}

MultiClass::Int MultiClass::r_MULTI_PAR_VALUE_Zone_Control(Int zone, Int p)
{
    Int i = p / 10, k = p - i * 10;
    switch (k) {
    case 0: return read_ZONE_Control_Destination(zone, i);
    case 2: return read_ZONE_Control_Scale(zone, i);
    case 3: return read_ZONE_Control_Offset(zone, i);
    case 4: return read_ZONE_Control_EntryPos(zone, i);
    case 5: return read_ZONE_Control_ExitValue(zone, i);
    case 6: return read_ZONE_Control_Curve(zone, i);
    case 7: return read_ZONE_Control_Mode(zone, i);
    default: zi(zone); return 0;
    }
}

void MultiClass::w_MULTI_PAR_VALUE_Zone_Control(Int zone, Int p, Int v)
{
    Int i = p / 10, k = p - i * 10;
    switch (k) {
    case 0: write_ZONE_Control_Destination(zone, i, v); break;
    case 2: write_ZONE_Control_Scale(zone, i, v); break;
    case 3: write_ZONE_Control_Offset(zone, i, v); break;
    case 4: write_ZONE_Control_EntryPos(zone, i, v); break;
    case 5: write_ZONE_Control_ExitValue(zone, i, v); break;
    case 6: write_ZONE_Control_Curve(zone, i, v); break;
    case 7: Set_Controller_Mode(zone, false, i, v); break;
    default: zi(zone); break;
    }
}

namespace {

enum class SwitchFamily { Switch, Key, Pad };

void checkZone(MultiClass::Int zone)
{
    if (zone < 0 || zone >= MultiClass::kZoneTableSize)
        throw platform::OutOfBoundsException("zone " + std::to_string(zone) + " is outside the zone tables");
}

// The switch, key and pad dispatchers share one field table; they differ in sub-parameters 8, 9
// (keys only) and 19 (not for pads).
MultiClass::Int switchRead(MultiClass& m, SwitchFamily family, MultiClass::Int zone, MultiClass::Int p)
{
    checkZone(zone);
    MultiClass::Int i = p / 100, k = p - i * 100;
    if (k >= 10 && k <= 17)
        return m.read_ZONE_Switch_Key(zone, i, k - 10);
    if (k >= 20 && k <= 28)
        return m.read_Switch_Extra(zone, i, k);
    switch (k) {
    case 0: return m.read_ZONE_Switch_Destination(zone, i);
    case 2: return m.read_ZONE_Switch_ONValue(zone, i);
    case 3: return m.read_ZONE_Switch_OFFValue(zone, i);
    case 4: return m.read_ZONE_Switch_EntryState(zone, i);
    case 5: return m.read_ZONE_Switch_ExitState(zone, i);
    case 6: return m.read_ZONE_Switch_Type(zone, i);
    case 7: return m.read_ZONE_Switch_Mode(zone, i);
    case 8: return family == SwitchFamily::Key ? m.read_ZONE_Switch_DoKey(zone, i) : 0;
    case 9: return family == SwitchFamily::Key ? m.read_ZONE_Switch_Do(zone, i) : 0;
    case 18: return m.read_ZONE_Switch_Velocity(zone, i);
    case 19: return family != SwitchFamily::Pad ? m.read_ZONE_Switch_Trigger(zone, i) : 0;
    default: return 0;
    }
}

void switchWrite(MultiClass& m, SwitchFamily family, MultiClass::Int zone, MultiClass::Int p, MultiClass::Int v)
{
    checkZone(zone);
    MultiClass::Int i = p / 100, k = p - i * 100;
    if (k >= 10 && k <= 17) {
        m.write_ZONE_Switch_Key(zone, i, k - 10, v);
        return;
    }
    if (k >= 20 && k <= 28) {
        m.write_Switch_Extra(zone, i, k, v);
        return;
    }
    switch (k) {
    case 0: m.write_ZONE_Switch_Destination(zone, i, v); break;
    case 2: m.write_ZONE_Switch_ONValue(zone, i, v); break;
    case 3: m.write_ZONE_Switch_OFFValue(zone, i, v); break;
    case 4: m.write_ZONE_Switch_EntryState(zone, i, v); break;
    case 5: m.write_ZONE_Switch_ExitState(zone, i, v); break;
    case 6: m.write_ZONE_Switch_Type(zone, i, v); break;
    case 8:
        if (family == SwitchFamily::Key)
            m.write_ZONE_Switch_DoKey(zone, i, v);
        break;
    case 9:
        if (family == SwitchFamily::Key)
            m.write_ZONE_Switch_Do(zone, i, v);
        break;
    case 18: m.write_ZONE_Switch_Velocity(zone, i, v); break;
    case 19:
        if (family != SwitchFamily::Pad)
            m.write_ZONE_Switch_Trigger(zone, i, v);
        break;
    case 7: m.Set_Controller_Mode(zone, true, i, v); break;
    default: break;
    }
}

} // namespace

MultiClass::Int MultiClass::r_MULTI_PAR_VALUE_Zone_Switch(Int zone, Int p) { return switchRead(*this, SwitchFamily::Switch, zone, p); }
void MultiClass::w_MULTI_PAR_VALUE_Zone_Switch(Int zone, Int p, Int v) { switchWrite(*this, SwitchFamily::Switch, zone, p, v); }
MultiClass::Int MultiClass::r_MULTI_PAR_VALUE_Zone_KeyCon(Int zone, Int p) { return switchRead(*this, SwitchFamily::Key, zone, p); }
void MultiClass::w_MULTI_PAR_VALUE_Zone_KeyCon(Int zone, Int p, Int v) { switchWrite(*this, SwitchFamily::Key, zone, p, v); }
MultiClass::Int MultiClass::r_MULTI_PAR_VALUE_Zone_Pad(Int zone, Int p) { return switchRead(*this, SwitchFamily::Pad, zone, p); }
void MultiClass::w_MULTI_PAR_VALUE_Zone_Pad(Int zone, Int p, Int v) { switchWrite(*this, SwitchFamily::Pad, zone, p, v); }
