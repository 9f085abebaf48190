/*
 * Turns a master parameter's value into its display text, chosen by a label code. Let_MASTER_Label
 * is the general entry: its switch handles codes that need a computed text or a stored object
 * name, 500 to 520 go on to MFS_Audio_io, and the remaining codes are looked up in a constant
 * table of lists. A value that its list does not name takes the row's fallback, and a code without
 * a row gives the plain decimal. ValueMenuItems runs a range of values through the same function
 * and leaves out those without a text.
 */
#include "model/MasterValueTexts.h"

#include "tables/NumberTexts.h"
#include "model/ObjectNameTexts.h"

#include <span>
#include <string_view>

namespace {

using NumberTexts::whole;

// What a list row gives for a value it does not list.
enum class Otherwise { Empty, Text, Decimal };

// A label code whose texts are a list: texts separated by '|' for the values first, first + 1,
// ...; an empty entry has no text of its own.
struct ListRow {
    int64_t code;
    // May be negative: code 240 starts at -1, so -1 gives "None", 0 gives "Sustain" and 8 gives
    // "Arp Latch".
    int64_t first;
    std::string_view texts;
    Otherwise otherwise;
    // Must be set in rows marked T, because listText builds a std::string from it and a null
    // pointer there is undefined behaviour. The other rows leave it null.
    const char* otherText;
};

constexpr auto E = Otherwise::Empty;
constexpr auto T = Otherwise::Text;
constexpr auto D = Otherwise::Decimal;

// Searched by code, so the order of the rows is free. A row for a code that the switch in
// Let_MASTER_Label handles, or for one from 500 to 520, would never be looked up.
constexpr ListRow kMasterLists[] = {
    {3, 0, "None", T, "Flat"},
    {206, 0, "Off|On", E, nullptr},
    {207, 0, "ALL KEYS UP|IMMEDIATE", E, nullptr},
    {208, 1, "OMNI|POLY|MULTI", E, nullptr},
    {209, 0, "NORMAL|IGNORE", E, nullptr},
    {210, 0, "Extended|Ostra|Q Access", E, nullptr},
    {211, 1, "Ctl 0|Ctl 32|Ctl 0/32", E, nullptr},
    {213, 0, "None|GM", E, nullptr},
    {215, 0, "Normal|Mirror Primary Outputs", E, nullptr},
    {216, 0, "Internal|External", E, nullptr},
    {217, 0, "Variable|Fixed", E, nullptr},
    {218, 0, "INTERNAL|1 TP40H|2 TP40L|3 TP10MDF|4 TP8LF|5 TP40Lv1", E, nullptr},
    {223, 0, "C|C#|D|D#|E|F|F#|G|G#|A|A#|B", E, nullptr},
    {224, 0, "GLOBAL|BANK", E, nullptr},
    {225, 0, "Performance|Multitrack", E, nullptr},
    {230, 0, "List|Large|Quick Access ", E, nullptr},
    {231, 1, "Yes|Yes (incl. Pedals)", T, "No"},
    {232, 0, "Off", T, "On"},
    {233, 0, "15 min|30 min|1 hour|2 hours|4 hours|8 hours", E, nullptr},
    {234, 0, "Off", T, "On"},
    {235, 0, "Normal", T, "Mirror"},
    {236, 0, "Auto", T, "Stereo"},
    {237, 0, "Instant", T, "PassEntry"},
    {238, 0, "Off", T, "On"},
    {239, 0, "Regular", T, "Advanced"},
    {240, -1, "None|Sustain|Sostenuto|Soft|Data Inc|Data Dec|Quick Acc Inc|Quick Acc Dec|Arp On/Off|Arp Latch", D,
     nullptr},
    {241, 0, "Button + Pedal", T, "Button"},
    {242, 1, "Immediate", T, "AllKeysUp"},
    {243, -1, "None|ModWheel|Foot|Volume|Expression|Pressure|Quick Acc Inc|Quick Acc Dec", D, nullptr},
    {244, 0, "Off", T, "On"},
    {250, 0, "", E, nullptr},
    {280, 1, "On", T, "Off"},
    {281, 0, "Program", T, "System"},
    {283, 0, "Octave|Arp|Rec/Play", E, nullptr},
    {285, 0, "Low", T, "High"},
    {286, 0, "Instant", T, "PassEntr"},
    {288, 0, "Off", T, "On"},
    {290, 0, "No Real Time Control", T, "Current Channel"},
    {300, 0, "Category|Category Buttons", T, "Enter Button"},
    {302, 0, "1 - 100", T, "1 - 127"},
    {303, 0, "Auto", T, "Manual"},
    {307, 0, "None", T, "GM"},
    {406, 0, "Off|System RT|MMC|All", E, nullptr},
};

// Every row falls back to the decimal, so a value past the list still shows: code 506 gives
// "Mono/Left" for 1 and "2" for 2.
constexpr ListRow kAudioLists[] = {
    {500, 0, "Out Pair A|USB Only|Out Pair A + USB", D, nullptr},
    {501, 0, "Out Pair B|USB Only|Out Pair B + USB", D, nullptr},
    {502, 0, "Out Pair A|Out Pair B|Out Pair A+B|None", D, nullptr},
    {504, 0, "Out Pair A|Out Pair B|Out Pair A+B|USB|Out Pair A+USB|Out Pair B+USB|Out Pair A+B+USB", D, nullptr},
    {506, 0, "Stereo|Mono/Left", D, nullptr},
    {507, 0, "Off|On", D, nullptr},
    {508, 0, "No|Yes", D, nullptr},
    {510, 0, "No real time ctl|Current chain ctl", D, nullptr},
    {511, 0, "Normal|Analog Only", D, nullptr},
    {512, 0, "Normal|Mirror Out Pair A", D, nullptr},
    {513, 0, "Auto|Stereo", D, nullptr},
};

// Picked by position, not searched: the rows have to stay in step with the index constants below.
// Code 3 here is unrelated to code 3 in kMasterLists.
constexpr ListRow kNamedLists[] = {
    {0, 0, "NONE|LOCAL|MIDI|MIDI+LOCAL|USB|USB +LOCAL|USB +MIDI|USB+MIDI+LOCAL", E, nullptr},
    {1, 0, "44.1 KHz|48 KHz|88.2 KHz|96 KHz|176.4 KHz|192 KHz|EXT 20-60 K|EXT 60-120 K|EXT 120-220 K|MUTED", E,
     nullptr},
    {2, 1, "Linear|Easy|Easier|Easiest|Hard|Harder|Hardest", E, nullptr},
    {3, 1, "Linear|Light 1|Light 2|Light 3|Hard 1|Hard 2|Hard 3|Piano Touch|Easy Touch|GM Receive", E, nullptr},
};
constexpr int64_t kDestinations = 0;
constexpr int64_t kDigitalOutRates = 1;
constexpr int64_t kPressureMaps = 2;
constexpr int64_t kVelocityMaps = 3;

// With code 231, whose list starts at 1, the value 1 gives "Yes" and 2 gives "Yes (incl. Pedals)",
// while 0 and 3 are not listed and give the fallback "No".
std::string listText(const ListRow& row, int64_t v)
{
    std::string text = NumberTexts::barListed(row.texts, row.first, v);
    if (!text.empty())
        return text;
    switch (row.otherwise) {
    case Otherwise::Text:
        return row.otherText;
    case Otherwise::Decimal:
        return whole(v);
    case Otherwise::Empty:
        break;
    }
    // ValueMenuItems relies on this empty text to keep the value out of a menu.
    return {};
}

// Null means the code has no list; both callers then write the plain decimal.
const ListRow* rowOf(std::span<const ListRow> rows, int64_t code)
{
    for (const ListRow& row : rows)
        if (row.code == code)
            return &row;
    return nullptr;
}

// The decimal of v, the separator and the trimmed stored name; the decimal alone where the
// store holds no object.
std::string numberAndName(ObjectNames::Kind kind, int64_t v, const char* separator)
{
    const auto name = ObjectNames::storedName(kind, v);
    // The separator is written only together with a name, so 12 without a stored object gives "12"
    // with no trailing space.
    return name ? whole(v) + separator + ObjectNames::trimmed(*name) : whole(v);
}

} // namespace

namespace Mtn_Labels_Module {

std::string MSF_Destin(int64_t v) { return listText(kNamedLists[kDestinations], v); }
std::string MSF_DigiOut(int64_t v) { return listText(kNamedLists[kDigitalOutRates], v); }
std::string MSF_PressMap(int64_t v) { return listText(kNamedLists[kPressureMaps], v); }
std::string MSF_VeloMap(int64_t v) { return listText(kNamedLists[kVelocityMaps], v); }

std::string MFS_Audio_io(int64_t code, int64_t v)
{
    switch (code) {
    case 503:
        return whole(v) + " dB";
    case 505:
        // Only -87 itself reads as off; -86 gives "-86 dB".
        return v == -87 ? "off" : whole(v) + " dB";
    case 509:
        return v < 1 ? "None" : numberAndName(ObjectNames::Kind::FXChain, v, " ");
    default:
        break;
    }
    const ListRow* row = rowOf(kAudioLists, code);
    // A code without a row, such as 514, ends as the plain decimal.
    return row ? listText(*row, v) : whole(v);
}

} // namespace Mtn_Labels_Module

namespace Mtn_MIDI_MODE_Module {

std::string Let_MASTER_Label(int64_t code, int64_t v)
{
    using ObjectNames::Kind;
    switch (code) {
    case 200:
        return numberAndName(Kind::Multi, v, " ");
    case 201:
        return Mtn_Labels_Module::MSF_Destin(v);
    case 202:
        // The value counts from 0 and the text from 1, so 0 gives "1".
        return whole(v + 1);
    case 203:
        return whole(v) + " ST";
    case 204:
        return Mtn_Labels_Module::MSF_VeloMap(v);
    case 205:
        return Mtn_Labels_Module::MSF_PressMap(v);
    case 212:
        return v == 0 ? "None" : "Chn: " + whole(v);
    case 214:
        return Mtn_Labels_Module::MSF_DigiOut(v);
    case 219:
        return whole(v) + " bpm";
    case 220:
        // From 60000 up the value means no song and the name store is not asked. Below that, two
        // spaces part number and name, where the other codes use one.
        return v >= 60000 ? "None" : numberAndName(Kind::Song, v, "  ");
    case 221:
        return whole(v) + " ct";
    case 222:
        return Mtn_Labels_Module::MSF_Inton(v);
    case 226:
        return NumberTexts::masked(static_cast<double>(v), 2, 0); // a mask writes no sign
    case 245:
        // The value carries an offset of 32: 0 gives "-32", 32 gives "0" and 40 gives "8".
        return whole(v - 32);
    case 284:
        return v <= 0 ? "None " : numberAndName(Kind::Song, v, " ");
    case 287:
        return v < -87 ? "OFF" : whole(v) + " dB";
    case 289:
        return v <= 0 ? "None " : numberAndName(Kind::FXChain, v, " ");
    case 402:
        return v < 0 ? "None" : whole(v) + "%";
    case 1200:
        return Mtn_Labels_Module::PEPSETUPNAMEclean(v);
    case 1220:
        return Mtn_Labels_Module::PEPSONGNAMEclean(v);
    default:
        break;
    }
    if (code >= 500 && code <= 520)
        return Mtn_Labels_Module::MFS_Audio_io(code, v);
    const ListRow* row = rowOf(kMasterLists, code);
    // A code with a row may still give an empty text, as 206 does for 2, while a code without one
    // gives the number.
    return row ? listText(*row, v) : whole(v);
}

// Works from the number alone and looks up no stored name: -1 gives "None", 0 "New Song" and 7
// "Song 7".
std::string Default_Song(int64_t song)
{
    if (song < 0)
        return "None";
    return song == 0 ? "New Song" : "Song " + whole(song);
}

// Both ends are included, and the result is empty when first is above last. Each item keeps its
// value beside its text because left out values shift the positions: code 208 over 0 to 3 gives
// three items, and the first, "OMNI", carries the value 1.
std::vector<ValueMenuItem> ValueMenuItems(int64_t code, int64_t first, int64_t last)
{
    std::vector<ValueMenuItem> items;
    for (int64_t v = first; v <= last; ++v) {
        std::string text = Let_MASTER_Label(code, v);
        if (!text.empty())
            items.push_back({std::move(text), v});
        // Leaving before the increment matters then: ++v would overflow, which is undefined for a
        // signed type, and v <= last could never turn false.
        if (v == last) // last may be the largest value there is
            break;
    }
    return items;
}

} // namespace Mtn_MIDI_MODE_Module
