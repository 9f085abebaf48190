/*
 * Turns the raw value of a DSP field into the text shown for it. fieldText picks a branch by field
 * number, matches the unit code the caller put in Units, and then adds a plain unit or hands the
 * value to a formatter. Several formatters are piecewise scales in which each band of raw values
 * has its own start and step, so changing one band means checking that it still meets its
 * neighbours. Nothing is kept between calls.
 */
#include "tables/DspValueTexts.h"

#include "tables/FXTextSources.h"
#include "tables/LayerValueTexts.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>

namespace DspValueTexts {

namespace {

// Folds A to Z by hand, so the result does not depend on the locale; other characters stay as they
// are.
std::string lower(std::string s)
{
    for (char& c : s)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return s;
}

bool is(const std::string& code, std::initializer_list<const char*> codes)
{
    // Both sides are folded, so the code lists below may mix spellings such as PwMNu and Pwmn. The
    // whole code has to match: "db" does not match "dbg".
    const std::string c = lower(code);
    for (const char* k : codes)
        if (c == lower(k))
            return true;
    return false;
}

std::string whole(Int v) { return std::to_string(v); }

// v times step with at most one decimal and no trailing zero.
std::string oneDecimal(Int v, int tenthsPerUnit)
{
    // Counts in whole tenths to avoid rounding, and adds the sign at the end because -5 / 10 is 0
    // and would lose it. half(-1) is -5 tenths and gives "-0.5"; half(4) is 20 tenths and gives
    // "2".
    const Int tenths = v * tenthsPerUnit;
    const Int m = std::llabs(tenths);
    std::string t = std::to_string(m / 10);
    if (m % 10 != 0)
        t += "." + std::to_string(m % 10);
    return (tenths < 0 ? "-" : "") + t;
}
std::string half(Int v) { return oneDecimal(v, 5); }
std::string tenth(Int v) { return oneDecimal(v, 1); }

// |magnitude| with places decimals and a point, whatever the locale (printf would write the
// user's separator).
std::string decimals(double magnitude, int places)
{
    // The largest double has 309 digits before the point, so 400 characters hold any finite value
    // at the two or three places used here. The sign is dropped; callers put their own in front.
    char b[400];
    const auto r = std::to_chars(b, b + sizeof b, std::fabs(magnitude), std::chars_format::fixed, places);
    return std::string(b, r.ptr);
}

std::string perKey(Int v, double factor, const char* unit)
{
    return (v < 0 ? "-" : "") + decimals(double(v) * factor, 2) + unit;
}

} // namespace

bool isMIDIModControl(Int s) { return (s >= 1 && s <= 45) || (s >= 64 && s <= 95) || s == 100; }

std::string Fun_BPW(Int v)
{
    // Values 0 to 24 follow no even step and are listed. From 25 on the bands are linear and meet
    // at 0.050, 0.10, 0.20 and 0.50, ending at 5.000 for 150; 50 gives 0.20 + 0.02 * 5 = "0.300
    // Oct". Values outside 0 to 150 show 0.000.
    static const double first[25] = {0.010, 0.010, 0.011, 0.013, 0.014, 0.015, 0.015, 0.016, 0.018,
                                      0.019, 0.020, 0.021, 0.024, 0.025, 0.028, 0.030, 0.031, 0.034,
                                      0.035, 0.038, 0.040, 0.041, 0.044, 0.045, 0.048};
    double o = 0;
    if (v >= 0 && v <= 24)
        o = first[v];
    else if (v >= 25 && v <= 34)
        o = 0.050 + 0.005 * double(v - 25);
    else if (v >= 35 && v <= 44)
        o = 0.10 + 0.01 * double(v - 35);
    else if (v >= 45 && v <= 59)
        o = 0.20 + 0.02 * double(v - 45);
    else if (v >= 60 && v <= 150)
        o = 0.50 + 0.05 * double(v - 60);
    return decimals(o, 3) + " Oct";
}

std::string Fun_BP_Frq(Int v)
{
    // The value is a note number less 60, and note 69 is 440 Hz: 9 gives 440 Hz, 0 gives 262 Hz.
    // Outside -48 to 79 the frequency stays 0, and below -60 there is no note to name.
    Int hz = 0;
    if (v >= -48 && v <= 79)
        hz = std::llround(440.0 * std::pow(2.0, double(v + 60 - 69) / 12.0));
    const std::string name = v + 60 < 0 ? std::string() : FXTextSources::noteName(v + 60);
    return name + " " + whole(hz) + " Hz";
}

std::string Fun_BP_OctK(Int v) { return (v < 0 ? "-" : "") + decimals(double(v) * 0.002, 3) + " Oct/k"; }

std::string Fun_BP_OctV(Int v)
{
    // Works on the magnitude, so both signs share one scale. The bands meet at 0.10 (10), 1.00
    // (55) and 2.00 (75); 20 gives 0.10 + 0.02 * 10 = "0.30 Oct".
    const Int m = std::llabs(v);
    std::string t;
    if (m <= 9)
        t = decimals(double(m) * 0.01, 2);
    else if (m <= 54)
        t = decimals(0.10 + 0.02 * double(m - 10), 2);
    else if (m <= 74)
        t = decimals(1.00 + 0.05 * double(m - 55), 2);
    else if (m <= 105)
        t = decimals(2.0 + 0.1 * double(m - 75), 2);
    if (!t.empty())
        t += " Oct";
    return (v < 0 ? "-" : "") + t;
}

std::string Fun_DBKey(Int v) { return (v < 0 ? "- " : "") + decimals(double(v) * 0.02, 2) + " dB/key"; }

std::string Fun_KStart(Int v)
{
    // One number carries both the key and the polarity: from 0 up it is the note itself, below 0
    // it is the note less 129. So 60 and -69 name the same note, the first as UniP and the second
    // as BiP.
    if (v >= 0)
        return FXTextSources::noteName(v) + " UniP";
    return FXTextSources::noteName(v + 129) + " BiP";
}

std::string Fun_LPN_KtCt(Int v) { return whole(2 * v) + " ct/key"; }

std::string Fun_LPN_VtCt(Int v)
{
    // Steps widen with the magnitude: 12 is 24 ct, 19 is 55, 23 is 90, 32 is 450, 124 is 9600 and
    // 127 is 10800. 13 needs its own case because neither neighbouring line gives 27. Magnitudes
    // above 127, -128 included, have no text.
    const Int m = std::llabs(v);
    Int ct = 0;
    if (m <= 12)
        ct = 2 * m;
    else if (m == 13)
        ct = 27;
    else if (m <= 19)
        ct = 5 * m - 40;
    else if (m <= 23)
        ct = 10 * m - 140;
    else if (m <= 25)
        ct = 20 * m - 380;
    else if (m <= 32)
        ct = 50 * m - 1150;
    else if (m <= 124)
        ct = 100 * m - 2800;
    else if (m <= 127)
        ct = 400 * m - 40000;
    else
        return {};
    return (v < 0 ? "- " : "") + whole(ct) + " ct";
}

std::string Fun_ShapAmt(Int v)
{
    // The scale runs on from 127 to -128, as a signed byte wraps: 127 is 0.780, -128 is 0.79, -127
    // is 0.800, and it climbs to 4.000 at -17. Values from -16 to 1 fall through to 0.005.
    if (v >= 2 && v <= 98)
        return decimals(0.015 + 0.005 * double(v - 2), 3);
    if (v >= 99 && v <= 127)
        return decimals(0.500 + 0.01 * double(v - 99), 3);
    if (v == -128)
        return "0.79";
    if (v >= -127 && v <= -108)
        return decimals(0.800 + 0.01 * double(v + 127), 3);
    if (v >= -107 && v <= -58)
        return decimals(1.000 + 0.02 * double(v + 107), 3);
    if (v >= -57 && v <= -17)
        return decimals(2.000 + 0.05 * double(v + 57), 3);
    return "0.005";
}

std::string Fun_ShapKt(Int v)
{
    // The digits are thousandths padded to three places, so -5 reads "- 0.005x/key". This holds
    // for magnitudes up to 999.
    char b[24];
    std::snprintf(b, sizeof b, "%03lld", static_cast<long long>(std::llabs(v)));
    return std::string(v < 0 ? "- 0." : "0.") + b + "x/key";
}

std::string Fun_ShapV(Int v)
{
    // The bands meet at 0.20 (40), 0.50 (70) and 1.0 (95) and end at 4.000 for 125; 80 gives 0.50
    // + 0.02 * 10 = "0.700". Larger magnitudes have no text.
    const Int m = std::llabs(v);
    double f = 0;
    if (m <= 39)
        f = double(m) * 0.005;
    else if (m <= 69)
        f = 0.20 + 0.01 * double(m - 40);
    else if (m <= 94)
        f = 0.50 + 0.02 * double(m - 70);
    else if (m <= 125)
        f = 1.0 + 0.1 * double(m - 95);
    else
        return {};
    return (v < 0 ? "- " : "") + decimals(f, 3);
}

std::string Fun_Wrap_DB(Int v) { return (v < 0 ? "- " : "") + decimals(double(v) * 0.25, 2) + " dB"; }

std::string fieldText(Int field, Int v, const Units& u, const std::function<std::string(Int)>& sourceName)
{
    switch (field) {
    case 4:
    case 6:
    case 9:
        // An empty sourceName function is allowed; the number itself is then shown.
        return sourceName ? sourceName(v) : whole(v);
    case 0: {
        const std::string& c = u.field0;
        if (is(c, {"ct50"}))
            return whole(v) + " ct";
        if (is(c, {"st"}))
            return whole(v) + " ST";
        if (is(c, {"k-f", "frq"}))
            return Fun_BP_Frq(v);
        if (is(c, {"%q", "%x", "%b"}))
            return whole(v) + " %";
        if (is(c, {"db"}))
            return Fun_Wrap_DB(v);
        if (is(c, {"ndb", "dbg", "dbd", "dbb", "db2"}))
            return whole(v) + " dB";
        if (is(c, {"dbsa"}))
            return half(v) + " dB";
        if (is(c, {"sha"}))
            return Fun_ShapAmt(v);
        if (is(c, {"Pwmn", "Nss", "nu", "nu2", "pan", "num"}))
            return whole(v);
        if (is(c, {"ctlpn"}))
            return Fun_LPN_VtCt(v);
        if (is(c, {"boct"}))
            return Fun_BPW(v);
        return {};
    }
    case 1:
        if (is(u.field1, {"Tune", "Fine"}))
            return whole(v) + " ct";
        if (is(u.field1, {"KStart"}))
            return Fun_KStart(v);
        return {};
    case 2: {
        // Depth codes are shared with fields 3, 5, 7 and 8, but here they choose a per-key text:
        // "ndb" with 5 gives "0.10 dB/key" here and "5 dB" there.
        const std::string& c = u.depth;
        if (is(c, {"50co"}))
            return whole(v) + " c/Oct";
        if (is(c, {"ct"}))
            return Mtn_Labels_Module::PEP1KeyTrk(v);
        if (is(c, {"db", "dbd", "dbt", "ndb", "dbg"}))
            return Fun_DBKey(v);
        if (is(c, {"dbb", "db6", "db3", "db9"}))
            return perKey(v, 0.02, " dB/key");
        if (is(c, {"%x", "%b"}))
            return perKey(v, 0.05, " %/key");
        if (is(c, {"PwMNu", "num", "pan", "Nss"}))
            return whole(v);
        if (is(c, {"ctlpn"}))
            return Fun_LPN_KtCt(v);
        if (is(c, {"sh"}))
            return Fun_ShapKt(v);
        if (is(c, {"boct"}))
            return Fun_BP_OctK(v);
        return {};
    }
    case 3:
    case 5:
    case 7:
    case 8: {
        const std::string& c = u.depth;
        // Only field 3 reads db3 in half dB, so 3 gives "1.5dB" there and "3 dB" in fields 5, 7
        // and 8. The code "db" has a text only in those other three.
        const bool velocity = field == 3;
        if (is(c, {"50co"}))
            return whole(v) + " ct";
        if (is(c, {"ct"}))
            return Mtn_Labels_Module::PEP1VelTrk(v);
        if (velocity && is(c, {"db3"}))
            return half(v) + "dB";
        if (is(c, {"ndb", "dbg", "dbd", "dbt", "dbb", "db6", "db9"}) || (!velocity && is(c, {"db", "db3"})))
            return whole(v) + " dB";
        if (is(c, {"%x", "%b"}))
            return whole(v) + " %";
        if (is(c, {"PwMNu", "num", "pan", "Nss"}))
            return whole(v);
        if (is(c, {"ctlpn"}))
            return Fun_LPN_VtCt(v);
        if (is(c, {"sh"}))
            return Fun_ShapV(v);
        if (is(c, {"boct"}))
            return Fun_BP_OctV(v);
        return {};
    }
    case 10:
        // The code equals the dB reached at value 3: "18" counts in steps of 6 dB, "36" in steps
        // of 12 dB.
        if (u.field10 == "18")
            return whole(v * 6) + " dB";
        if (u.field10 == "36")
            return whole(v * 12) + " dB";
        return {};
    case 13:
        if (is(u.field13, {"Hz"}))
            return tenth(v) + " Hz";
        return {};
    default:
        return {};
    }
}

} // namespace DspValueTexts
