/*
 * Turns raw setup, arpeggiator, riff and pad values into display text, each function depending on
 * its argument alone. Values that run without gaps index a plain array through listed, whose
 * second argument is the raw value of the first entry, so the order of an array's entries is part
 * of the data format. Sparse values use Named pairs and nameOf. The remaining functions compute
 * their text from the number, some after range checks. An empty result means the value has no
 * text, and value lists then skip it.
 */
#include "tables/SetupValueTexts.h"

#include "tables/NumberTexts.h"

namespace Mtn_Labels_Module {

using NumberTexts::listed;
using NumberTexts::Named;
using NumberTexts::whole;

namespace {

// A. Arpeggiator beat.
constexpr const char* kArpBeats[] = {"Quarter Notes", "8th Notes",     "8th Triplets", "16th Notes",
                                     "16th Triplets", "32nd Notes",    "32nd Triplets"};
// B. Arpeggiator limit option.
constexpr const char* kArpLimits[] = {"Stop",        "Reset",          "Unipolar",     "Bipolar",
                                      "Float Reset", "Float Unipolar", "Float Bipolar"};
// C. Arpeggiator latch mode.
constexpr const char* kArpLatches[] = {"Keys",     "Overplay",  "Arpeg",        "Add",        "Auto",
                                       "Pedals",   "AutoHold",  "1NoteAuto",    "1NoteAutoLow",
                                       "1NoteAutoHi"};
// D. Arpeggiator play order.
constexpr const char* kArpOrders[] = {"Played",  "Upwards", "Downwards", "UpDown",      "UpDown Repeat",
                                      "Random",  "Shuffle", "Walking",   "Simultaneous"};
// E. Arpeggiator velocity mode.
constexpr const char* kArpVelocities[] = {
    "First",      "Played",     "Last",       "Aftertouch", "MIDI 109",   "Fixed",      "Pattern",
    "Human1",     "Human2",     "Human3",     "Human4",     "Chimp1",     "Chimp2",     "Chimp3",
    "Chimp4",     "MissNotes1", "MissNotes2", "MissNotes3", "MissNotes4", "MissNotes5", "MissNotes6",
    "MissNotes7", "MissNotes8", "MissNotes9"};
// F. Zone bank-select mode.
constexpr const char* kBankModes[] = {"---", "Ctl 0", "Ctl 32", "Ctl 0/32", "Ostra"};
// G. Sync type.
constexpr const char* kSyncTypes[] = {"NONE",  "Down Beat", "Any Beat", "DownBeat Wait", "Any Beat Wait", "Start",
                                      "Loop",  "Stop",      "Start Wait", "Loop Wait",   "Stop Wait"};
// H. Zone note map.
constexpr const char* kNoteMaps[] = {"OFF",    "Linear", "1 of 2", "2 of 2", "1 of 3",  "2 of 3",  "3 of 3",
                                     "1 of 4", "2 of 4", "3 of 4", "4 of 4", "Inverse", "Constant"};
// I. Velocity curve, from 1.
constexpr const char* kVelCurves[] = {"Linear",      "Compress",    "Expand",        "Crossfade",     "Bump",
                                      "Rvrs Linear", "Rvrs Expand", "Rvrs Compress", "Rvrs Crossfade"};
// J. Pad parameter names, by parameter number.
constexpr Named kPadParams[] = {
    {-1, "NONE"},
    {1, "Env Control"},
    {10, "Pan"},
    {11, "Expression"},
    {14, "FX Ins3:Pitch"},
    {17, "FX Ins2:Revb Time"},
    {18, "+Aux FX Wet/Dry"},
    {19, "Kick Leyer Vol"},
    {20, "+Snare Lyr Vol"},
    {21, "Syn Hi Hat Lay Vol"},
    {23, "Crash Ride\xC3\xA9HH Lyr Vol"},
    {26, "FX Ins2:Delay Time"},
    {64, "Sustain"},
    {66, "Sostenuto"},
};

// Read with a first value of -1, so -1 is "NONE", 0 is "OFF" and 1 is "ON".
constexpr const char* kEntryStates[] = {"NONE", "OFF", "ON"};
constexpr const char* kRibbonSections[] = {"One Section", "Three Sections"};
constexpr const char* kRibbonModes[] = {"Absolute", "Relative"};
constexpr const char* kSwitchTypes[] = {"Momentary", "Toggled"};
// Read with a first value of -2: -2 is "SEQUENCE", -1 is "MULTI" and 0 is "EXTERNAL".
constexpr const char* kTempoSources[] = {"SEQUENCE", "MULTI", "EXTERNAL"};
constexpr const char* kDrumPadModes[] = {"---", "Note", "Chord", "Switch", "Riff"};
constexpr const char* kFXOutputs[] = {"Auto", "A", "B"};
constexpr const char* kFXRoutings[] = {"PRG", "POST", "PRE"};
// Paired with explicit values because 3 and 4 have no name; a plain array would need filler
// entries there.
constexpr Named kZoneStatus[] = {{1, "Muted"}, {2, "Active"}, {5, "Solo + Muted"}, {6, "Solo"}};

} // namespace

std::string SEP_ArpBeat(int64_t v) { return listed(kArpBeats, 0, v); }
std::string SEP_ArpLimit(int64_t v) { return listed(kArpLimits, 0, v); }
std::string SEP_ArpLatch(int64_t v) { return listed(kArpLatches, 0, v); }
std::string SEP_ArpOrder(int64_t v) { return listed(kArpOrders, 0, v); }
// Any nonzero value, negative ones included, counts as synchronised, so this text is never empty.
std::string SEP_ArpSync(int64_t v) { return v == 0 ? "Not In Sync" : "Sync Mode"; }
std::string SEP_ArpVel(int64_t v) { return listed(kArpVelocities, 0, v); }
std::string SEP_RibNum(int64_t v) { return listed(kRibbonSections, 0, v); }
std::string SEP_BankMode(int64_t v) { return listed(kBankModes, 0, v); }
std::string SEP_Estate(int64_t v) { return listed(kEntryStates, -1, v); }
std::string SEP_RSyncType(int64_t v) { return listed(kSyncTypes, 0, v); }
// The raw value is one above the number shown, leaving 0 free for "no value": 1 gives "0" and 128
// gives "127".
std::string SEP_EnEx(int64_t v) { return v == 0 ? "----" : whole(v - 1); }
std::string SEP_RibSec(int64_t v) { return listed(kRibbonModes, 0, v); }

std::string SEP_RTempo(int64_t v)
{
    // An empty lookup is a result here, not a gap: a value outside -2..0 reads "BPM", so 120 gives
    // "BPM" and not "120".
    const std::string text = listed(kTempoSources, -2, v);
    return text.empty() ? "BPM" : text;
}

std::string SEP_BMP(int64_t v) { return whole(v) + " bpm"; }
// Tracks are stored from 0 and shown from 1, so 0 gives "1"; -1 stands for all of them.
std::string SEP_RSrcTrack(int64_t v) { return v == -1 ? "ALL" : whole(v + 1); }

// The ranges sit side by side and cover 0..35 without a gap, so moving one bound means moving its
// neighbour and the offset subtracted with it.
std::string SEP_RSyncZone(int64_t v)
{
    if (v == 0)
        return "First Available";
    if (v >= 1 && v <= 16)
        return "Riff " + whole(v);
    if (v == 17)
        return "Main Seq.";
    // Subtracting 17 restarts the count at 1: 18 gives "Arp 1" and 33 gives "Arp 16".
    if (v >= 18 && v <= 33)
        return "Arp " + whole(v - 17);
    if (v == 34)
        return "First Riff Avl";
    if (v == 35)
        return "First Arp Avl";
    return {};
}

std::string SEP_NoteMap(int64_t v) { return listed(kNoteMaps, 0, v); }
std::string SEP_Status(int64_t v) { return NumberTexts::nameOf(kZoneStatus, v); }
std::string SEP_SWType(int64_t v) { return listed(kSwitchTypes, 0, v); }
// The curves count from 1, so 1 is "Linear", 9 is "Rvrs Crossfade" and 0 has no text.
std::string SEP_VelCurve(int64_t v) { return listed(kVelCurves, 1, v); }
std::string SEP_ArpBeatsNew(int64_t v) { return "1/" + whole(v); }
std::string SEP_DrumPadMode(int64_t v) { return listed(kDrumPadModes, 0, v); }

std::string SEP_PadParam(int64_t v)
{
    // Numbers without a name fall back to a numbered text, so 12 gives "Param 12" and no value is
    // left out of a list.
    const std::string name = NumberTexts::nameOf(kPadParams, v);
    return name.empty() ? "Param " + whole(v) : name;
}

std::string PEPFXOUT(int64_t v) { return listed(kFXOutputs, 0, v); }
std::string SEP_FXChnRT(int64_t v) { return listed(kFXRoutings, 0, v); }

std::string SEP_InpCh(int64_t v)
{
    // Two raw values share this text, so the text alone cannot be turned back into the value.
    if (v == -1 || v == 0)
        return "None";
    if (v >= 1 && v <= 16)
        return whole(v) + " Local + MIDI";
    // The same sixteen channels again, without the local source: 17 gives "1 MIDI" and 32 gives
    // "16 MIDI".
    if (v >= 17 && v <= 32)
        return whole(v - 16) + " MIDI";
    if (v == 33)
        return "Any Local + MIDI";
    if (v == 34)
        return "Any MIDI";
    return {};
}

std::string SEP_PadControl(int64_t v)
{
    if (v == 0)
        return "Switches";
    if (v >= 1 && v <= 16)
        return "Arp Zone " + whole(v);
    // Zones restart at 1 in this second block: 17 gives "CC Seq Zone 1", while 16 is still "Arp
    // Zone 16".
    if (v >= 17 && v <= 32)
        return "CC Seq Zone " + whole(v - 16);
    return {};
}

} // namespace Mtn_Labels_Module
