#include "tables/FXM_Exceptions_Module.h"

#include <cmath>

namespace FXM_Exceptions_Module {

namespace {

struct ExceptionRow {
    Int displayType;
    Int unitType;
    Int depth;
    Int adjust;
};

// Target parameter kinds that need an exception.
constexpr ExceptionRow kExceptions[] = {
    {0, 7, 1030, 0},     // percentage
    {0, 8, 1030, 0},     // wet/dry mix
    {90, 26, 1020, 1010}, // tempo-synced delay time in beats
    {47, 2, 1040, 1011}, // LFO rate in hertz
    {49, 0, 1051, 1050}, // gain in decibels
    {2, 2, 822, 22},     // frequency in semitone steps
};

const ExceptionRow* exceptionOf(Int displayType, Int unitType)
{
    for (const ExceptionRow& row : kExceptions)
        if (row.displayType == displayType && row.unitType == unitType)
            return &row;
    return nullptr;
}

// Indices 0-10 of the frequency table, below the equal-tempered part.
constexpr Int kLowHertz[] = {8, 8, 9, 9, 10, 11, 11, 12, 13, 14, 15};

ValueTexts g_texts;

std::string beats(Int b) { return std::to_string(b) + " bts"; }
std::string beatsAnd(Int b, Int k, const char* of) { return std::to_string(b) + " " + std::to_string(k) + of; }

} // namespace

Int FXMOD_Exceptions_Depth(Int displayType, Int unitType, Int, Int, Int)
{
    const ExceptionRow* row = exceptionOf(displayType, unitType);
    return row ? row->depth : 0;
}

Int FXMOD_Exceptions_Adjust(Int displayType, Int unitType, Int, Int, Int)
{
    const ExceptionRow* row = exceptionOf(displayType, unitType);
    return row ? row->adjust : 0;
}

Int semitoneHertz(Int u)
{
    if (u < 0 || u > 139)
        return 0;
    if (u <= 10)
        return kLowHertz[u];
    // Indices 11-30 name the note one semitone above their own; index 31, between 49 and 52 Hz,
    // takes the upper part's rule, 49 Hz.
    const Int note = u <= 30 ? u + 1 : u;
    return static_cast<Int>(std::lround(440.0 * std::pow(2.0, static_cast<double>(note - 69) / 12.0)));
}

Int z_Adjust_8Hz(Int value)
{
    const Int hertz = semitoneHertz(value + 12);
    return hertz > 7459 ? 7459 : hertz;
}

Int Exception_Value_FXM(Int code, Int v)
{
    switch (code) {
    case kDepthPercent:
        return 2 * v;
    case kDepthDelay:
        if (v < 12)
            return v;
        if (v <= 59)
            return 100 * (v / 12) + v % 12;
        if (v <= 77)
            return 100 * (5 + (v - 60) / 6) + 2 * ((v - 60) % 6);
        return v == 78 ? 800 : 0;
    case kAdjustDelay:
        // Hundreds are beats, the rest 24ths, for every value the beat text shows (up to
        // "32 bts"), so the instrument gets the time the user sees: an Adjust past 156 shown as
        // "8 2/24 bts" up to "32 bts" would otherwise go out as 0, no time at all.
        if (v < 24)
            return v;
        if (v <= 119)
            return 100 * (v / 24) + v % 24;
        if (v <= 167)
            return 100 * (5 + (v - 120) / 12) + 2 * ((v - 120) % 12);
        if (v <= 227)
            return 100 * (9 + (v - 168) / 6) + 4 * ((v - 168) % 6);
        if (v <= 254)
            return 100 * (19 + (v - 228) / 2) + 12 * ((v - 228) % 2);
        return 0;
    case kDepthRate:
    case kAdjustRate:
        if (v <= 30)
            return v;
        if (v <= 55)
            return 2 * v - 30;
        if (v <= 79)
            return 5 * v - 195;
        if (v <= 99)
            return 10 * v - 590;
        if (v <= 119)
            return 20 * v - 1580;
        if (v <= 199)
            return 25 * v - 2175;
        return 0;
    case kAdjustGain:
        if (v == -128)
            return 0;
        if (v >= -127 && v <= -97)
            return 10 * v + 480;
        return 5 * v;
    case kDepthFrequency:
    case kDepthGain:
        return v;
    case kAdjustFrequency:
        return z_Adjust_8Hz(v);
    default:
        return 0;
    }
}

std::string FXF_DlyTime(Int v)
{
    if (v < 0 || v > 254)
        return {};
    if (v == 0)
        return "0 bts";
    if (v < 24)
        return std::to_string(v) + "/24 bts";
    Int b = 0;
    Int k = 0;
    if (v <= 119) {
        b = v / 24;
        k = v % 24;
    } else if (v <= 167) {
        b = 5 + (v - 120) / 12;
        k = 2 * ((v - 120) % 12);
    } else if (v <= 227) {
        b = 9 + (v - 168) / 6;
        k = 4 * ((v - 168) % 6);
    } else {
        b = 19 + (v - 228) / 2;
        k = 12 * ((v - 228) % 2);
    }
    return k == 0 ? beats(b) : beatsAnd(b, k, "/24 bts");
}

std::string FXF_DlyTime_X(Int v)
{
    if (v == 0)
        return "0 bts";
    if (v >= 1 && v <= 11)
        return std::to_string(v) + "/12 bts";
    Int b = 0;
    Int k = 0;
    if (v >= 12 && v <= 59) {
        b = v / 12;
        k = v % 12;
    } else if (v >= 60 && v <= 77) {
        b = 5 + (v - 60) / 6;
        k = 2 * ((v - 60) % 6);
    } else if (v == 78) {
        b = 8;
    } else {
        return "0";
    }
    return k == 0 ? beats(b) : beatsAnd(b, k, "/12 bts");
}

std::string Let_FX_VALUELAB_X(Int code, Int displayType, Int unitType, Int value)
{
    if (code == kDepthDelay && displayType == 90 && unitType == 26)
        return FXF_DlyTime_X(value);
    const Int v = code == kDepthPercent ? 2 * value : value;
    if (code == kDepthGain)
        return std::to_string(v) + " dB";
    if (code == kDepthFrequency)
        return g_texts.centText ? g_texts.centText(value) : std::string();
    return g_texts.parameterText ? g_texts.parameterText(displayType, unitType, v) : std::string();
}

void setValueTexts(const ValueTexts& texts) { g_texts = texts; }

} // namespace FXM_Exceptions_Module
