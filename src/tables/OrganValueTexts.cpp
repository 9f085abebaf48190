#include "tables/OrganValueTexts.h"

#include "tables/LayerValueTexts.h"

#include <array>
#include <cmath>
#include <cstdlib>

namespace Zuv_Module {

namespace {

std::string whole(int64_t v) { return std::to_string(v); }

// |units| / 10^decimals with that many decimals, no sign (exact: the values are whole units).
std::string fixedPoint(int64_t units, int decimals)
{
    int64_t scale = 1;
    for (int i = 0; i < decimals; ++i)
        scale *= 10;
    const int64_t m = units < 0 ? -units : units;
    std::string frac = std::to_string(m % scale);
    while (static_cast<int>(frac.size()) < decimals)
        frac.insert(frac.begin(), '0');
    return std::to_string(m / scale) + (decimals > 0 ? "." + frac : std::string());
}

template <std::size_t N>
std::string pick(const std::array<const char*, N>& texts, int64_t v)
{
    return v >= 0 && v < static_cast<int64_t>(N) ? std::string(texts[static_cast<std::size_t>(v)]) : std::string();
}

constexpr std::array<const char*, 6> kLeakModes = {"None", "Type A", "Type X", "Type Y", "Type Z", "Type R"};
constexpr std::array<const char*, 2> kSpeeds = {"Slow", "Fast"};
constexpr std::array<const char*, 4> kRotaryPedals = {"None", "Sustain", "Sostenuto", "Soft"};
constexpr std::array<const char*, 4> kOrganMaps = {"Equal", "Quelm's", "Dribo's", "Yarth's"};
constexpr std::array<const char*, 4> kWheelMaps = {"Equal", "Bright", "Mellow", "Junky"};
constexpr std::array<const char*, 2> kPercVolumes = {"Soft", "Loud"};
constexpr std::array<const char*, 2> kHarmonics = {"Low", "High"};
constexpr std::array<const char*, 3> kNoteModes = {"Normal", "Hard", "Perc Hard"};
constexpr std::array<const char*, 2> kDrawbarModes = {"PRESET", "LIVE"};
constexpr std::array<const char*, 2> kDrawbarSteps = {"1 - 127", "0 - 8"};

// Leakage: v x 1.51 x 0.5 - 96 truncated toward zero, -1 shown as 0.
std::string leakage(int64_t v)
{
    // In thousandths, so 1.51 x 0.5 = 0.755 is exact.
    const int64_t milli = v * 755 - 96000;
    int64_t n = milli / 1000; // C++ division truncates toward zero
    if (n == -1)
        n = 0;
    return whole(n) + " dB";
}

// Kind 24: d = v x 0.5 - 96, "0 dB" at 0, "-x.x dB" below, nothing above.
std::string halfDbBelowZero(int64_t v)
{
    const int64_t tenths = v * 5 - 960;
    if (tenths == 0)
        return "0 dB";
    if (tenths > 0 || tenths < -9990)
        return {};
    return "-" + fixedPoint(tenths, 1) + " dB";
}

} // namespace

std::string Let_Zuv_Label(int64_t kind, int64_t v)
{
    switch (kind) {
    case 0: return whole(v);
    case 1: return Mtn_Labels_Module::PEPEnvDBAdj(v);
    case 2: return Zuv_25088_Frq(v);
    case 3: return whole(2 * v) + " ST";
    case 4: return leakage(v);
    case 5: return pick(kLeakModes, v);
    case 6: return pick(kSpeeds, v);
    case 7:
        if (v >= 0 && v <= 2)
            return "Vib " + whole(v + 1);
        if (v >= 3 && v <= 5)
            return "Chr " + whole(v - 2);
        return {};
    case 8: return whole(v) + " dB";
    case 9: return pick(kRotaryPedals, v);
    case 10: return whole(v) + " ST";
    case 11: return pick(kOrganMaps, v);
    case 12: return pick(kWheelMaps, v);
    case 13: return pick(kPercVolumes, v);
    case 14: return pick(kHarmonics, v);
    case 15: return whole(v) + " %";
    case 16: return (v < 0 ? "-" : "") + fixedPoint(v, 1) + " dB";
    case 17: return Zuv_01_510s(v);
    case 18: return v == 0 ? std::string(" None") : " DrawBar  " + whole(v);
    case 20: return fixedPoint(5 + 5 * v, 3) + " s";
    case 21: return pick(kNoteModes, v);
    case 22: return pick(kDrawbarModes, v);
    case 23: return pick(kDrawbarSteps, v);
    case 24: return halfDbBelowZero(v);
    case 26: return v == 0 ? "OFF" : "ON";
    default: return {};
    }
}

std::string Zuv_25088_Frq(int64_t n)
{
    int64_t f = 0;
    if (n >= 0 && n <= 127)
        f = static_cast<int64_t>(std::floor(440.0 * std::pow(2.0, (static_cast<double>(n) - 57.0) / 12.0) + 0.5));
    return whole(f) + " Hz";
}

std::string Zuv_01_510s(int64_t v)
{
    const int64_t hundredths = (v == 0 || v == 1) ? 1 + v : 2 + 2 * (v - 2);
    // Like every text with decimals here, the time shows its magnitude; this row puts no sign.
    return fixedPoint(hundredths, 2) + " s";
}

MenuTree::Node organValueMenu(int64_t kind, int64_t first, int64_t last)
{
    MenuTree::Node root = MenuTree::Node::submenu("");
    // Each text shows as it stands: " None" keeps its leading blank, and a value without a text
    // is still a row of the menu (the drawbars).
    for (int64_t v = first; v <= last; ++v)
        root.add(MenuTree::Node::leaf(Let_Zuv_Label(kind, v), v)).asWritten = true;
    return root;
}

int64_t VibChorSelect_set(int64_t selector)
{
    static constexpr int64_t kValue[6] = {0, 25, 50, 75, 100, 127};
    return selector >= 1 && selector <= 5 ? kValue[selector] : 0;
}

int64_t VibChorSelect_get(int64_t v)
{
    if (v < 22 || v > 127)
        return 0;
    if (v < 43)
        return 1;
    if (v < 64)
        return 2;
    if (v < 85)
        return 3;
    if (v < 106)
        return 4;
    return 5;
}

} // namespace Zuv_Module
