/*
 * Turns stored FM numbers into the text shown for them. FMValueText chooses a rule by kind: a
 * fixed list, a scaled number with a unit, or one of the helpers. A value outside a fixed list
 * falls back to its plain number, so no list is read past its ends. Nothing is looked up in a
 * program here: the caller passes the fine ratio, which only kind 4 uses, and the channel, which
 * only kind 567 uses.
 */
#include "model/FMValueTexts.h"

#include "tables/LayerValueTexts.h"
#include "model/VP_Module.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string_view>

namespace FM_Module {

namespace {

using std::string_view;

std::string number(Int v) { return std::to_string(v); }

// The text of an entry of a fixed list, or the plain number outside it.
template <std::size_t N>
std::string fromList(const std::array<string_view, N>& list, Int v)
{
    return v >= 0 && v < Int(N) ? std::string(list[std::size_t(v)]) : number(v);
}

// An entry's position in these lists is the stored value, so reordering or inserting entries would
// change what existing data shows.
constexpr std::array<string_view, 3> kWaveforms{"Sine", "Sawtooth", "Triangle"};
constexpr std::array<string_view, 3> kInputSources{"Normal", "KeyMap", "Alt Input"};
constexpr std::array<string_view, 4> kCurves{"-Linear", "-Exponential", "+Exponential", "+Linear"};
constexpr std::array<string_view, 5> kLfoShapes{"Triangle", "Saw Down", "Saw Up", "Square", "Sine"};
constexpr std::array<string_view, 2> kCrossfadeSens{"Normal", "Reverse"};
constexpr std::array<string_view, 3> kPanModes{"Fixed", "+MIDI", "Auto"};
constexpr std::array<string_view, 9> kPanTables{"1 DrmPan01", "4 PnoPan40", "5 PnoPan25", "6 PnoPan20", "7 Perc Pan",
                                                "8 GMPan01",  "9 GMPan02",  "10 DrmPan02", "11 DrmPan03"};
constexpr std::array<string_view, 12> kNotes{"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};

// Two decimals with a point, whatever the locale (printf would write the user's separator).
std::string twoDecimals(double v)
{
    // Large enough for any finite double in fixed notation, which can take over 300 digits.
    char buf[400];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 2);
    return std::string(buf, r.ptr);
}

} // namespace

std::string shortRealText(double value)
{
    char buf[64];
    // Without a format or precision this writes the shortest text that reads back as the same
    // double, so 2.0 becomes "2".
    const auto r = std::to_chars(buf, buf + sizeof buf, value);
    std::string s(buf, r.ptr);
    return s == "-0" ? "0" : s;
}

double char_fm_fixed_freqs(Int step)
{
    if (step < 0 || step > 99)
        return 0;
    // One decade in 100 logarithmic steps, as whole numbers: step 0 gives 1000, 30 gives 1995, 99
    // gives 9772.
    return std::round(1000.0 * std::pow(10.0, double(step) / 100.0));
}

std::string PFM_FreqFixed(Int value)
{
    // The hundreds choose the decade and the rest the step: 130 is decade 1, step 30, so 1995 /
    // 100 gives "19.95 Hz". Decades above 3 read like 3, and a negative value with a nonzero step
    // gives "0 Hz".
    const Int decade = value / 100;
    const Int step = value - 100 * decade;
    const double f = char_fm_fixed_freqs(step);
    const double hz = decade <= 0 ? f / 1000 : decade == 1 ? f / 100 : decade == 2 ? f / 10 : f;
    return shortRealText(hz) + " Hz";
}

std::string PFM_keylist(Int key)
{
    if (key == 0)
        return "A-1";
    if (key == 1)
        return "A#-1";
    if (key == 2)
        return "B-1";
    // Key 3 is the first C, so octaves count from there: key 60 gives n = 57, note 9 of octave 4,
    // "A4".
    const Int n = key - 3;
    // A key below 0 has no name: its note would be read before the start of the note list. It
    // shows the plain number, like any value outside a list.
    if (n < 0)
        return number(key);
    return std::string(kNotes[std::size_t(n % 12)]) + number(n / 12);
}

// The index is the place in the list, not the number that opens the name: 1 gives "4 PnoPan40".
std::string PFM_PanTable(Int index) { return fromList(kPanTables, index); }

std::string PFM_srclayer(Int value) { return value < 0 ? "None" : "Layer " + number(value + 1); }

std::string fineRatioText(Int fineRatio)
{
    char buf[32];
    // Each step is 5 thousandths. The zero padding keeps the place value once joined to the coarse
    // ratio: fine 1 must read "005", as 3.5 would be another ratio.
    std::snprintf(buf, sizeof buf, "%03lld", static_cast<long long>(fineRatio * 5));
    return buf;
}

std::string FMValueText(Int kind, Int value, Int channel, Int fineRatio)
{
    switch (kind) {
    case 2: return value == 0 ? "Ratio" : "Fixed";
    case 3: return twoDecimals(double(value) * 0.1) + " Hz";
    // Coarse 3 with fine 50 gives "3.250".
    case 4: return number(value) + "." + fineRatioText(fineRatio);
    case 51: return number(value) + " dB";
    case 60: return Mtn_Labels_Module::PEP1VelTrk(value);
    // Converted to double before dividing, so fractions survive: 15 gives "0.3 dB/key".
    case 70: return shortRealText(double(value) * 2 / 100) + " dB/key";
    case 71: return number(value) + " ST";
    case 101: return fromList(kInputSources, value);
    case 106: return PFM_keylist(value);
    case 108: return fromList(kCurves, value);
    case 130: return fromList(kWaveforms, value);
    // Stored with an offset of 100: 50 shows "-50 ct".
    case 202: return number(value - 100) + " ct";
    case 203: return value == 0 ? "Off" : "On";
    case 208: return fromList(kLfoShapes, value);
    case 222: return PFM_srclayer(value);
    case 303: return "***" + number(value - 2) + " dB/key"; // three marks before the amount
    // Deliberately blank; without this case the default would show the plain number.
    case 304: return {};
    case 312: return fromList(kCrossfadeSens, value);
    case 313: return fromList(kPanModes, value);
    case 314: return PFM_PanTable(value);
    case 315: return value == 0 ? "Off" : "Talm" + number(value);
    case 333: return PFM_FreqFixed(value);
    case 355: return number(value - 99);
    case 502: return number(value) + " ct";
    case 567: return number(value) + " " + VP_Module::get_ModControl(channel, value, false);
    case 911: return number(value) + " dB";
    default: return number(value); // 0, 5, 910, 317 and every kind without a rule
    }
}

} // namespace FM_Module
