// Setup page access: a control group and parameter number, with a zone, routed to the section
// that holds the value.
#include "model/MultiClass.h"

namespace {

// Group 372 is not listed here because its reads go to the first zone, or to the base, rather than
// to the zone passed in.
bool isControlGroup(MultiClass::Int g) { return g == 37 || g == 370 || g == 7 || g == 70 || g == 441; }
bool isFxGroup(MultiClass::Int g)
{
    return g == 13 || g == 19 || g == 25 || g == 17 || g == 23 || g == 15 || g == 21 || g == 46;
}
// The same eight numbers as the switch in r_MULTI_PAR_VALUE_fx and its write twin, so a number
// added here needs a case there too. They lie between the channel ranges 3100-3115 and 3200-3215
// and cannot be taken for a channel's row.
bool isOverride(MultiClass::Int p)
{
    return p == 3162 || p == 3174 || p == 3171 || p == 3167 || p == 3164 || p == 3175 || p == 3173 || p == 3169;
}

} // namespace

// The first matching test returns, so the order decides when both group and number would match.
MultiClass::Int MultiClass::r_MULTI_PAR_VALUE(Int group, Int zone, Int p)
{
    if (group == 4)
        return r_MULTI_PAR_VALUE_base(p);
    // Here p picks the section too: 1000 still reads zone 0's controls, 1001 the base.
    if (group == 372)
        // The ribbon sections are controllers of the first zone, whatever zone is shown.
        return p > 1000 ? r_MULTI_PAR_VALUE_base(p) : r_MULTI_PAR_VALUE_Zone_Control(0, p);
    if (group == 3)
        return r_MULTI_PAR_VALUE_base(p);
    if (group == 43)
        return r_MULTI_PAR_VALUE_Zone_Common(zone, p);
    if (isControlGroup(group))
        return r_MULTI_PAR_VALUE_Zone_Control(zone, p);
    if (group == 39 || group == 41)
        return r_MULTI_PAR_VALUE_Zone_Switch(zone, p);
    if (group == 45)
        return r_MULTI_PAR_VALUE_Zone_Pad(zone, p);
    if (group == 111)
        return r_MULTI_PAR_VALUE_Zone_KeyCon(zone, p);
    if (group == 35)
        return r_MULTI_PAR_VALUE_riff(zone, p);
    // The FX section ignores the zone; the channel is in p, so 3405 reads the aux-2 level of
    // channel index 5.
    if (isFxGroup(group))
        return r_MULTI_PAR_VALUE_fx(zone, p);
    // Comes before the arpeggiator test: 3167 under group 470 reads an FX override.
    if (isOverride(p))
        return r_MULTI_PAR_VALUE_fx(zone, p);
    if (group == 470)
        return r_MULTI_PAR_VALUE_arp(zone, p);
    // An unknown group reads as 0, which the caller cannot tell from a stored 0.
    return 0;
}

void MultiClass::w_MULTI_PAR_VALUE(Int group, Int zone, Int p, Int v)
{
    if (group == 4 || group == 372 || group == 3)
        w_MULTI_PAR_VALUE_base(p, v);
    if (group == 43)
        w_MULTI_PAR_VALUE_Zone_Common(zone, p, v);
    else if (isControlGroup(group))
        w_MULTI_PAR_VALUE_Zone_Control(zone, p, v);
    else if (group == 39 || group == 41)
        w_MULTI_PAR_VALUE_Zone_Switch(zone, p, v);
    else if (group == 45)
        w_MULTI_PAR_VALUE_Zone_Pad(zone, p, v);
    else if (group == 111)
        w_MULTI_PAR_VALUE_Zone_KeyCon(zone, p, v);
    if (group == 35)
        w_MULTI_PAR_VALUE_riff(zone, p, v);
    // An override number in an FX group passes this test and the next, storing the same value
    // twice.
    if (isFxGroup(group))
        w_MULTI_PAR_VALUE_fx(zone, p, v);
    // The override rows are recognised by number whatever their group.
    if (isOverride(p))
        w_MULTI_PAR_VALUE_fx(zone, p, v);
}
