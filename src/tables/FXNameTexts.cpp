/*
 * Turns raw FX parameter values into display texts without keeping any state. Numeric formatters
 * multiply by a fixed step and pass the result through a digit mask, with or without a sign rule;
 * the others pick a word from a constant table. Room types share one search over groups of
 * consecutive values, which restarts the numbering in each group. Range handling differs by
 * function: some check the value themselves, while the plain number formatters write whatever they
 * are given.
 */
#include "tables/FXNameTexts.h"

#include "tables/NumberTexts.h"
#include "tables/SetupEqCompTexts.h"

namespace FX_Fun_Module {

namespace {

using NumberTexts::listed;
using NumberTexts::masked;
using NumberTexts::whole;

// step * v through the mask, sign dropped (masked formatters without the sign rule).
std::string scaled(int64_t v, double step, int intDigits, int decimals, const char* suffix)
{
    return masked(step * static_cast<double>(v), intDigits, decimals) + suffix;
}

// "-" for a negative v, then the masked magnitude of step * v and the suffix.
std::string signedScaled(int64_t v, double step, int decimals, const char* suffix)
{
    // The lambda receives the magnitude and the sign is written separately, because scaled would
    // drop it. With step 1.5, a v of -3 becomes "-" followed by the text for 4.5.
    return NumberTexts::signedBy(v, [&](int64_t m) { return scaled(m, step, 1, decimals, suffix); });
}

// The order of the names in these lists is the meaning of the raw values, so an entry may not be
// moved or inserted in the middle.
constexpr const char* kLFOConfigs[] = {"Dual 1 Tab", "Link 1 Tab", "Link 2 Tab"};
constexpr const char* kGateSideChains[] = {"L", "R", "(L+R)/2", "(L-R)/2"};
constexpr const char* kLFOModes[] = {"Flange", "Chor Tri", "Chor Trap", "Delay"};
constexpr const char* kDelaySelects[] = {"OFF", "A", "B", "C", "D"};
constexpr const char* kLFOShapes[] = {"Sine", "Saw+", "Saw-", "Pulse", "Triangle", "Expon"}; // from 1
constexpr const char* kCabinets[] = {"Basic", "Lead 12", "2x12", "Open 12", "Open 10", "4x12", "Hot 2x12", "Hot 12"};
constexpr const char* kFilterTypes[] = {"Lowpass", "HighPass", "BandPass", "Notch"};
constexpr const char* kEnvelopeDirections[] = {"FWD", "SYM", "REV"};

// One numbered group of a room-type list: values first..last read word + (v - first + 1).
struct RoomGroup {
    // Both ends are inclusive; first also sets where the numbering starts, at 1.
    int64_t first;
    int64_t last;
    const char* word;
};
// A group with last < first does not occur; "Delay" has no number.
constexpr RoomGroup kBoothGate[] = {
    {0, 2, "Booth "}, {3, 4, "Gate "}, {5, 7, "Room "}, {9, 10, "Plate "},
    {11, 13, "Hall "}, {14, 15, "Large "},
};
constexpr RoomGroup kBoothLarge[] = {
    {0, 2, "Booth "}, {3, 5, "Room "}, {6, 8, "Chamber "}, {9, 10, "Plate "},
    {11, 14, "Hall "}, {15, 18, "Large "},
};
constexpr RoomGroup kRoomDelay[] = {
    {0, 4, "Booth "}, {5, 8, "Room "}, {9, 11, "Plate "}, {12, 15, "Hall "},
};
constexpr RoomGroup kRoomDelay2[] = {
    {0, 2, "Booth "}, {3, 5, "Room "}, {6, 7, "Chamber "}, {8, 8, "Plate "},
    {9, 13, "Hall "}, {14, 15, "Large "},
};

// The groups do not overlap, so at most one matches. In kBoothLarge the value 7 falls into the
// group 6-8 and gives "Chamber 2". A value in no group gives the empty text, unless it is 16 and
// the list has the delay entry.
std::string roomType(std::span<const RoomGroup> groups, int64_t v, bool delayAt16)
{
    for (const RoomGroup& group : groups)
        if (v >= group.first && v <= group.last)
            return group.word + whole(v - group.first + 1);
    return delayAt16 && v == 16 ? "Delay" : std::string();
}

} // namespace

std::string FXF_DB(int64_t v) { return whole(v) + " dB"; }
std::string FXF_Scale1X(int64_t v) { return whole(v) + " X"; }
std::string FXF_PerCent(int64_t v) { return whole(v) + "%"; }
std::string FXF_WetDry(int64_t v) { return whole(v) + "% Wet"; }
std::string FXF_CT01_1(int64_t v) { return whole(v) + " ct"; }
// Multiplied in saturating form because the raw value is not range-checked here and a plain signed
// product could overflow.
std::string FXF_D500mS(int64_t v) { return whole(NumberTexts::saturatedMul(v, 4)) + " mS"; }
std::string FXF_D5000mS(int64_t v) { return whole(NumberTexts::saturatedMul(v, 20)) + " mS"; }
// A tempo of 0 follows the clock it is synchronised to.
std::string FXF_BMP(int64_t v) { return v == 0 ? "Sync" : whole(v) + " bpm"; }
std::string FXF_RoomSize4m(int64_t v) { return scaled(v, 0.05, 1, 2, " M"); }
std::string FXF_ScaleBy2X(int64_t v) { return scaled(v, 0.02, 1, 2, " X"); }
std::string FXF_ScaleBy5X(int64_t v) { return scaled(v, 0.05, 1, 2, " X"); }
std::string FXF_25mS(int64_t v) { return scaled(v, 0.1, 1, 1, " mS"); }

std::string FXF_RoomSize16m(int64_t v)
{
    if (v < 0 || v > 200)
        return {};
    // The two-digit mask starts at 45, which is 9.0 m, not at 50, where the size reaches 10 m.
    return scaled(v, 0.2, v <= 44 ? 1 : 2, 1, " M");
}

std::string FXF_CompRatioM(int64_t v)
{
    // The one-digit mask covers 0-49, ratios 1.0 to 10.8; negative values take the two-digit mask
    // like those from 50 on. A v of 10 gives a ratio of 3.0.
    const bool low = v >= 0 && v <= 49;
    return masked(1.0 + 0.2 * static_cast<double>(v), low ? 1 : 2, 1) + ":1";
}

std::string FXF_Scale01X(int64_t v) { return signedScaled(v, 0.01, 2, " X"); }
std::string FXF_510Hz(int64_t v) { return signedScaled(v, 0.02, 2, " Hz"); }
std::string FXF_1020ct(int64_t v) { return signedScaled(v, 0.04, 2, " Ct"); }
std::string FXF_D20mS(int64_t v) { return signedScaled(v, 0.2, 1, " mS"); }
std::string FXF_Phase360(int64_t v) { return signedScaled(v, 1.5, 1, " deg"); }
std::string FXF_180deg(int64_t v) { return FXF_Phase360(v); }
std::string FXF_Phase360A(int64_t v) { return signedScaled(v, 3.0, 1, " deg"); }

// Anything but 0 counts as on, negative values included.
std::string FXF_OffOn(int64_t v) { return v == 0 ? "OFF" : "ON"; }
std::string FXF_LFOCfg(int64_t v) { return listed(kLFOConfigs, 0, v); }
std::string FXF_GateSC(int64_t v) { return listed(kGateSideChains, 0, v); }
std::string FXF_LFOMode(int64_t v) { return listed(kLFOModes, 0, v); }
std::string FXF_DlySel(int64_t v) { return listed(kDelaySelects, 0, v); }
std::string FXF_LFOShape(int64_t v) { return listed(kLFOShapes, 1, v); }
std::string FXF_CabPst(int64_t v) { return listed(kCabinets, 0, v); }
std::string FXF_FiltType(int64_t v) { return listed(kFilterTypes, 0, v); }

std::string FXF_VibChor(int64_t v)
{
    if (v >= 0 && v <= 2)
        return "V " + whole(v + 1);
    // Numbering restarts for the second kind: 3 gives "C 1" and 5 gives "C 3".
    if (v >= 3 && v <= 5)
        return "C " + whole(v - 2);
    return {};
}

std::string FXF_RevEnv(int64_t v)
{
    // The check also guards the array index below: 26 / 9 is 2, the last direction.
    if (v < 0 || v > 26)
        return {};
    // The value is a three-digit number in base 3: direction, R, S. For 14 the direction is 14 / 9
    // = 1, R is 5 / 3 + 1 = 2 and S is 2 + 1 = 3, so the text is "SYM R2S3".
    const int64_t r = (v % 9) / 3 + 1;
    const int64_t s = v % 3 + 1;
    return std::string(kEnvelopeDirections[v / 9]) + " R" + whole(r) + "S" + whole(s);
}

std::string FXF_BoothGate(int64_t v)
{
    // Value 8 names a chamber without a number, its trailing blank kept.
    return v == 8 ? "Chamber " : roomType(kBoothGate, v, true);
}

std::string FXF_BoothLarge(int64_t v) { return roomType(kBoothLarge, v, false); }
// The list ends at 15, which leaves 16 free for "Delay"; in kBoothLarge 16 belongs to the "Large"
// group, hence the false there.
std::string FXF_RoomDelay(int64_t v) { return roomType(kRoomDelay, v, true); }
std::string FXF_RoomDelay2(int64_t v) { return roomType(kRoomDelay2, v, true); }

std::string FXF_CmpSCMidW(int64_t v) { return WidthTexts::bandwidth(v, NumberTexts::kAnyAbove, true); }

std::string FXF_DphA(int64_t v)
{
    if (v < 0 || v > 143)
        return {};
    // Handled first, as the branch for less than one beat would write "0/12".
    if (v == 0)
        return "0";
    const int64_t beats = v / 12;
    const int64_t twelfths = v % 12;
    if (beats == 0)
        return whole(twelfths) + "/12";
    // A whole number of beats keeps a trailing blank. Fractions are not reduced: 30 gives "2
    // 6/12".
    if (twelfths == 0)
        return whole(beats) + " ";
    return whole(beats) + " " + whole(twelfths) + "/12";
}

} // namespace FX_Fun_Module
