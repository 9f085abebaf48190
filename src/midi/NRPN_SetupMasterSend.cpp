// Setup (multi), global (master) and global FX parameter messages. They always go out on MIDI
// channel 0.
#include "midi/NRPN_Module.h"

#include "midi/DumpReq_Module.h"
#include "tables/SetupDescriptors.h"

#include <cmath>
#include <optional>

namespace NRPN_Module {

namespace {

// Links one global parameter number to the number sent on controller 114; lookup scans arrays of
// these.
struct Pair {
    int key, value;
};

// Global common parameters -> controller 114 (controller 112 = 0).
constexpr Pair kMasterCommon[] = {
    {2, 0},  {4, 1},  {6, 2},  {8, 3},  {10, 4}, {12, 5}, {14, 6}, {16, 7},  {18, 8},  {20, 9},  {21, 10},
    {22, 11}, {24, 12}, {26, 13}, {29, 15}, {30, 16}, {32, 17}, {33, 18}, {34, 19}, {36, 20}, {40, 21}, {70, 22},
};

// Global MIDI parameters -> controller 114 (controller 112 = 1).
constexpr Pair kMasterMidi[] = {
    {42, 0}, {43, 1}, {45, 2}, {47, 3}, {48, 4}, {49, 5}, {50, 6}, {51, 7},
    {52, 8}, {53, 9}, {55, 10}, {57, 11}, {58, 12}, {59, 13}, {60, 14}, {62, 15},
};

// The optional keeps a missing key apart from a mapped 0, such as key 2 in kMasterCommon.
std::optional<int> lookup(const Pair* begin, const Pair* end, Int key)
{
    for (auto p = begin; p != end; ++p)
        if (p->key == key)
            return p->value;
    return std::nullopt;
}

// How applyRule changes a value before it goes out: through one of three destination or time
// tables, by subtracting 32, or not at all.
enum class ValueRule { None, PowerOffTime, SwitchDestination, ControllerDestination, Minus32 };

// Where one global parameter goes on one model. There is no address1 here because sendModel passes
// 0 for it.
struct ModelAddress {
    int msgClass, address2, address3, parameter; // class 0: no entry for that model
    ValueRule rule;
};

// One column per model; sendModel picks the column through a member pointer. The columns can
// differ in address and in rule: 209 is a controller destination on blm but a switch destination
// on bvs and lumo. Two parameters may share an address, as 110 and 111 do, so an address does not
// lead back to one parameter.
struct ModelRow {
    int globalParameter;
    ModelAddress blm, bvs, lumo;
};

using R = ValueRule;
// The class of 0 is what sendModel tests, so a parameter marked this way sends nothing for that
// model.
constexpr ModelAddress kNone{0, 0, 0, 0, R::None};

// Per-model global parameters: Blm (main model), Bvs and Lumo, one row per global parameter.
constexpr ModelRow kModelRows[] = {
    {80, kNone, {14, 0, 0, 13, R::None}, {14, 0, 0, 13, R::None}},
    {81, kNone, {14, 3, 0, 9, R::None}, {14, 3, 0, 9, R::None}},
    {82, kNone, {14, 3, 0, 8, R::None}, {14, 3, 0, 8, R::None}},
    {83, kNone, {14, 3, 0, 10, R::None}, {14, 3, 0, 10, R::None}},
    {85, kNone, {14, 3, 0, 11, R::None}, {14, 3, 0, 11, R::None}},
    {86, kNone, {14, 0, 0, 32, R::None}, {14, 0, 0, 32, R::None}},
    {87, kNone, {14, 3, 0, 3, R::None}, {14, 3, 0, 3, R::None}},
    {88, kNone, {15, 6, 0, 0, R::None}, {15, 6, 0, 0, R::None}},
    {89, kNone, {15, 6, 0, 1, R::None}, {15, 6, 0, 1, R::None}},
    {90, kNone, {15, 6, 0, 2, R::None}, {15, 6, 0, 2, R::None}},
    {103, {14, 3, 0, 2, R::None}, {14, 3, 0, 2, R::None}, {14, 7, 0, 6, R::Minus32}},
    {104, {14, 3, 0, 5, R::None}, {14, 3, 0, 5, R::None}, {14, 3, 0, 5, R::None}},
    {105, {14, 0, 0, 24, R::None}, {14, 0, 0, 24, R::None}, {14, 0, 0, 24, R::None}},
    {106, {14, 0, 0, 25, R::PowerOffTime}, {14, 0, 0, 25, R::PowerOffTime}, {14, 0, 0, 25, R::PowerOffTime}},
    {107, {14, 3, 0, 3, R::None}, {14, 3, 0, 3, R::None}, {14, 3, 0, 3, R::None}},
    {109, {14, 0, 0, 21, R::None}, {14, 0, 0, 21, R::None}, {14, 0, 0, 21, R::None}},
    {110, {14, 0, 0, 0, R::None}, {14, 0, 0, 0, R::None}, {14, 0, 0, 0, R::None}},
    {111, {14, 0, 0, 0, R::None}, {14, 0, 0, 0, R::None}, {14, 0, 0, 0, R::None}},
    {112, kNone, kNone, {14, 3, 0, 4, R::None}},
    {204, {14, 0, 0, 30, R::None}, {14, 0, 0, 30, R::None}, {14, 0, 0, 30, R::None}},
    {205, {14, 3, 0, 4, R::None}, {14, 3, 0, 4, R::None}, {14, 3, 0, 4, R::None}},
    {206, {14, 0, 0, 28, R::SwitchDestination}, {14, 0, 0, 28, R::SwitchDestination}, {14, 0, 0, 28, R::SwitchDestination}},
    {207, {14, 0, 1, 28, R::SwitchDestination}, {14, 0, 2, 28, R::SwitchDestination}, {14, 0, 2, 28, R::SwitchDestination}},
    {208, {14, 0, 2, 28, R::SwitchDestination}, {14, 0, 1, 28, R::SwitchDestination}, {14, 0, 1, 28, R::SwitchDestination}},
    {209, {14, 0, 0, 27, R::ControllerDestination}, {14, 0, 3, 28, R::SwitchDestination}, {14, 0, 3, 28, R::SwitchDestination}},
    {210, {14, 0, 1, 27, R::ControllerDestination}, {14, 0, 0, 27, R::ControllerDestination}, {14, 0, 0, 27, R::ControllerDestination}},
    {211, {14, 0, 0, 29, R::None}, {14, 0, 0, 29, R::None}, {14, 0, 0, 29, R::None}},
    {242, {14, 0, 2, 28, R::SwitchDestination}, kNone, kNone},
    {243, {14, 0, 3, 28, R::SwitchDestination}, kNone, kNone},
    {301, {14, 1, 0, 5, R::None}, {14, 1, 0, 5, R::None}, {14, 1, 0, 5, R::None}},
};

// The three tables below are indexed by the value being sent. Their lengths are repeated as counts
// in applyRule (6, 9 and 5), so a change of length must be made there too: too small a count lets
// the new entries go out as bare indexes, too large a one reads past the table.
constexpr int kPowerOffMinutes[] = {15, 30, 60, 120, 240, 480};
constexpr int kSwitchDestinations[] = {64, 66, 67, 96, 97, 2000, 2001, 147, 157};
constexpr int kControllerDestinations[] = {1, 4, 7, 11, 132};

// Gives the number to send for a chosen value. With PowerOffTime, 2 becomes 60; with
// SwitchDestination, 5 becomes 2000; with ControllerDestination, 4 becomes 132, while 5 is past
// the table and stays 5.
Int applyRule(ValueRule rule, Int v)
{
    auto mapped = [v](const int* table, int count) -> Int {
        return v >= 0 && v < count ? table[v] : v; // -1 "None" and unlisted values pass unchanged
    };
    switch (rule) {
    case ValueRule::PowerOffTime: return mapped(kPowerOffMinutes, 6);
    case ValueRule::SwitchDestination: return mapped(kSwitchDestinations, 9);
    case ValueRule::ControllerDestination: return mapped(kControllerDestinations, 5);
    // Used by parameter 103 on lumo, where 40 goes out as 8; there is no range check here.
    case ValueRule::Minus32: return v - 32;
    case ValueRule::None: break;
    }
    return v;
}

// Sends a global parameter to the address its row holds for the chosen model. A parameter without
// a row is dropped silently, and the caller is not told whether anything went out.
void sendModel(ModelAddress ModelRow::*model, Int globalParameter, Int value)
{
    for (const auto& row : kModelRows)
        if (row.globalParameter == globalParameter) {
            const ModelAddress& a = row.*model;
            if (a.msgClass != 0)
                Send_NRPN_Any(0, a.msgClass, 0, a.address2, a.address3, a.parameter, applyRule(a.rule, value));
            // The first matching row ends the search even if it sent nothing, so a second row for
            // the same parameter would never be reached.
            return;
        }
}

} // namespace

// Setup parameters go out as class 4, and the result of the send is not passed on to the caller.
void Send_NRPN_SetB(Int address2, Int address3, Int parameter, Int value)
{
    Send_NRPN_Any(0, 4, 0, address2, address3, parameter, value);
}

void Send_NRPN_SetFX(Int address2, Int address3, Int parameter, Int value)
{
    Send_NRPN_Any(0, 6, 0, address2, address3, parameter, value);
}

// Sends one zone parameter as class 5, with the zone as address1. The channel is the caller's,
// unlike the other senders here, which fix it at 0. zoneParameter serves only to recognise the
// riff tempo; the address comes from the last three arguments.
void Send_NRPN_Setup_Zone(Int channel, Int zone, Int zoneParameter, Int value, Int address2, Int address3,
                          Int parameter)
{
    // The riff tempo arrives as tempo x 100 (+ fraction); the instrument takes the whole tempo.
    if (zoneParameter == 276 && value > 1000)
        value /= 100;
    // A riff tempo of 12050 has become 120 by now, as the integer division drops the fraction.
    Send_NRPN_Any(channel, 5, zone, address2, address3, parameter, value);
}

// Places go out one lower, with 255 standing for place 0: 1 is sent as 0 and 127 as 126.
Int zoneProgramPlaceSent(Int place) { return place == 0 ? 255 : place - 1; }

// Splits a program ID into a bank and a place within 128. ID 300 gives bank 2 and place 44, and
// the place goes out as 43.
void Send_NRPN_Zone_Program(Int zone, Int id)
{
    constexpr Int kBank = 11, kPlace = 12;
    // The outer loop runs over the fields, so the bank goes out before the place whatever order
    // the descriptor rows have.
    for (const Int field : {kBank, kPlace})
        for (const descriptors::SetContRow& row : descriptors::zoneRows())
            if (row.index == field)
                Send_NRPN_Setup_Zone(0, zone, field, field == kBank ? id / 128 : zoneProgramPlaceSent(id % 128),
                                     row.segment, row.instance, row.parameter);
}

// Tells whether an address is that of a zone's program place, the second field
// Send_NRPN_Zone_Program sends. The bank field does not count, and zones outside 0 to 15 are
// turned down at once.
bool isZoneProgramMessage(Int msgClass, Int address1, Int address2, Int address3, Int parameter)
{
    constexpr Int kZoneClass = 5, kPlace = 12;
    if (msgClass != kZoneClass || address1 < 0 || address1 > 15)
        return false;
    // The first place row decides the answer, match or not; the return after the loop is reached
    // only when the descriptors hold no place row.
    for (const descriptors::SetContRow& row : descriptors::zoneRows())
        if (row.index == kPlace)
            return address2 == row.segment && address3 == row.instance && parameter == row.parameter;
    return false;
}

// Parameters missing from kMasterCommon are dropped without a sign to the caller. The numbers are
// not evenly spaced (26 goes to 13, but 29 to 15), so they must be looked up, not calculated.
void Send_NRPN_MstComm(Int globalParameter, Int value)
{
    if (auto p = lookup(std::begin(kMasterCommon), std::end(kMasterCommon), globalParameter))
        Send_NRPN_Any(0, 14, 0, 0, 0, *p, value);
}

// Works as Send_NRPN_MstComm does, but with its own table and address2 set to 1, which keeps
// parameter 0 here apart from parameter 0 there.
void Send_NRPN_MstMIDI(Int globalParameter, Int value)
{
    if (auto p = lookup(std::begin(kMasterMidi), std::end(kMasterMidi), globalParameter))
        Send_NRPN_Any(0, 14, 0, 1, 0, *p, value);
}

void Send_NRPN_MstFX(Int address2, Int address3, Int parameter, Int value)
{
    Send_NRPN_Any(0, 15, 0, address2, address3, parameter, value);
}

bool Send_NRPN_MstCOMP(Int position, Int value)
{
    // Positions below 225 would give a negative parameter number: no such address.
    if (position < 225)
        return false;
    // Two positions per parameter, (225, 226) -> 0, (227, 228) -> 1 ...: rounding towards zero
    // would move the even positions below 231 one parameter up.
    const Int parameter = static_cast<Int>(std::floor((static_cast<double>(position) - 231.0) / 2.0)) + 3;
    // Position 226 gives -2.5, which floor takes to -3, so the parameter is 0; position 232 gives
    // 0.5, then 0, so the parameter is 3.
    return Send_NRPN_Any(0, 15, 0, 5, 0, parameter, value);
}

bool Send_NRPN_MstCERoute(Int position, Int value)
{
    // Only the two routing positions have an address; sending 284 would overwrite another field.
    Int parameter;
    if (position == 282)
        parameter = 8;
    else if (position == 283)
        parameter = 9;
    else
        return false;
    return Send_NRPN_Any(0, 15, 0, 0, 0, parameter, value);
}

// Sends a tempo as class 5 with address2 set to 5, splitting the value itself instead of leaving
// that to Send_NRPN_Any.
void Send_NRPN_MstTempo(Int parameter, Int value)
{
    // These limits are the values that fit fourteen bits once 8192 is added: -8192 becomes 0 and
    // 8191 becomes 16383.
    if (value < -8192 || value > 8191) {
        Send_NRPN_Any(0, 5, 0, 5, 0, parameter, value); // refused, with its line
        return;
    }
    const Halves h = Split(value);
    // The setting is reported only after the send succeeded, with the same two halves that went
    // out, so a failed send is not recorded as sent.
    if (Send_NRPN(0, 5, 0, 5, 0, parameter, h.msb, h.lsb))
        settingSent(5, 5, 0, parameter, h.msb, h.lsb);
}

// The three model senders differ only in the column they read, which matters for 207 and 208:
// address3 is 1 and 2 on blm, but 2 and 1 on bvs and lumo.
void Send_NRPN_MstBelmarBlm(Int globalParameter, Int value) { sendModel(&ModelRow::blm, globalParameter, value); }
void Send_NRPN_MstBelmarBvs(Int globalParameter, Int value) { sendModel(&ModelRow::bvs, globalParameter, value); }
void Send_NRPN_MstBelmarLumo(Int globalParameter, Int value) { sendModel(&ModelRow::lumo, globalParameter, value); }

} // namespace NRPN_Module
