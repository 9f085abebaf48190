/*
 * Turns a raw FX parameter value into display text by means of a constant table keyed by display
 * type and unit type. Let_FX_VALUELAB finds the row through rowOf, and textOf branches on the
 * row's form to scale the value, call a formatter or pick a name. A further pair needs only a row;
 * a further way of formatting needs a Form, a builder function and a case in textOf. A pair
 * without a row gives an empty text, and HasFXValueText tells that apart from a row whose text is
 * empty.
 */
#include "tables/FXBoxValueTexts.h"

#include "tables/FXNameTexts.h"
#include "tables/FXScaleTexts.h"
#include "tables/FXTextSources.h"
#include "tables/NumberTexts.h"

#include <string_view>

namespace FX_Module {

namespace {

using namespace FX_Fun_Module;
using Formatter = std::string (*)(int64_t);

// Decides which fields of a Row textOf reads; the builder functions below fill the remaining
// fields with placeholders.
enum class Form {
    Whole,         // whole (factor * v), then suffix
    Call,          // formatter of v
    Signed,        // "-" and formatter of |v| for a negative v
    CallPlus12,    // formatter of v + 12
    Scaled,        // prefix, factor * v with decimals (magnitude), suffix
    SignedScaled,  // "-" for a negative v, then as Scaled on |v|
    Plain,         // factor * v in plain form, then suffix
    Names,         // '|'-separated names from value first
    Fixed,         // suffix, whatever the value
    FixedBelowZero, // suffix for a negative v, else formatter of v
    NoText,        // a recognised pair without texts
};

// One display and unit pair with what its form needs. The suffix has three uses: an ending after a
// number, the complete text for Fixed, and the text of negative values for FixedBelowZero. The
// texts are held as pointers and views, so they must live as long as the table, as string literals
// do.
struct Row {
    int display;
    int unit;
    Form form;
    Formatter formatter;
    double factor;
    int decimals;
    const char* prefix;
    const char* suffix;
    std::string_view names;
    int first;
};

// Takes the factor as an int, so storing it as a double and converting it back in textOf loses
// nothing.
constexpr Row whole(int d, int u, int factor, const char* suffix)
{
    return {d, u, Form::Whole, nullptr, static_cast<double>(factor), 0, "", suffix, {}, 0};
}
// The formatter receives the value with its sign, so what a negative value looks like is up to the
// formatter; sign is the builder for formatters that are to see only the magnitude.
constexpr Row call(int d, int u, Formatter f) { return {d, u, Form::Call, f, 0, 0, "", "", {}, 0}; }
constexpr Row sign(int d, int u, Formatter f) { return {d, u, Form::Signed, f, 0, 0, "", "", {}, 0}; }
constexpr Row plus12(int d, int u, Formatter f) { return {d, u, Form::CallPlus12, f, 0, 0, "", "", {}, 0}; }
// The prefix comes last with an empty default because only the row for 44/0 has one, "1:".
constexpr Row scaled(int d, int u, double factor, int decimals, const char* suffix, const char* prefix = "")
{
    return {d, u, Form::Scaled, nullptr, factor, decimals, prefix, suffix, {}, 0};
}
constexpr Row signScaled(int d, int u, double factor, int decimals, const char* suffix)
{
    return {d, u, Form::SignedScaled, nullptr, factor, decimals, "", suffix, {}, 0};
}
constexpr Row plain(int d, int u, double factor, const char* suffix)
{
    return {d, u, Form::Plain, nullptr, factor, 0, "", suffix, {}, 0};
}
// first is the value that selects the first name. It is 0 except for the row 118/0, where 1 stands
// for "SLOW" and 2 for "FAST".
constexpr Row names(int d, int u, std::string_view texts, int first = 0)
{
    return {d, u, Form::Names, nullptr, 0, 0, "", "", texts, first};
}
constexpr Row fixed(int d, int u, const char* text) { return {d, u, Form::Fixed, nullptr, 0, 0, "", text, {}, 0}; }
constexpr Row fixedBelowZero(int d, int u, const char* text, Formatter f)
{
    return {d, u, Form::FixedBelowZero, f, 0, 0, "", text, {}, 0};
}
// Keeps the pair known to HasFXValueText although its text is empty.
constexpr Row noText(int d, int u) { return {d, u, Form::NoText, nullptr, 0, 0, "", "", {}, 0}; }

// By display type, then unit type, in the order of the catalogue's display types.
constexpr Row kRows[] = {
    whole(0, 0, 1, ""),
    call(0, 1, FXF_DB),
    whole(0, 3, 1, " ST"),
    whole(0, 4, 1, " ct"),
    call(0, 7, FXF_PerCent),
    call(0, 8, FXF_WetDry),
    whole(0, 19, 1, " x"),
    whole(0, 25, 1, " samps"),
    whole(1, 0, 1, ""),
    call(1, 1, FXF_DB),
    call(1, 7, FXF_PerCent),
    call(1, 8, FXF_WetDry),
    whole(1, 12, 1, " mm"),
    call(1, 19, FXF_Scale1X),
    whole(1, 25, 1, " samps"),
    plus12(2, 2, FXF_25088HZ),
    sign(3, 0, FXF_CmpSCMidW),
    fixedBelowZero(4, 0, "uwbx-m66", FXF_CT5),
    call(6, 0, FXF_OffOn),
    scaled(8, 7, 0.5, 1, "%"),
    whole(9, 25, 10, " Samps"),
    whole(10, 25, 10, " Samp"),
    signScaled(11, 2, 1.0, 2, " Hz"),
    whole(11, 11, 1, "m"),
    sign(11, 19, FXF_ScaleBy5X),
    call(12, 11, FXF_RoomSize4m),
    sign(12, 19, FXF_ScaleBy5X),
    call(13, 11, FXF_RoomSize16m),
    scaled(13, 25, 0.2, 1, "samps"),
    plain(14, 3, 0.2, " ST"),
    call(14, 5, FXF_D20mS),
    plain(14, 11, 0.2, " m"),
    sign(14, 14, FXF_CompRatioM),
    signScaled(15, 0, 0.1, 1, ""),
    signScaled(15, 3, 0.1, 1, " ct"),
    signScaled(15, 4, 0.1, 1, " ct"),
    scaled(16, 0, 0.1, 1, ""),
    call(16, 5, FXF_25mS),
    call(19, 0, FXF_5400ct),
    signScaled(21, 5, 0.4, 1, " mS"),
    signScaled(21, 25, 0.4, 1, " Samps"),
    signScaled(22, 1, 0.5, 1, "dB"),
    call(23, 9, FXF_Phase360),
    call(24, 9, FXF_Phase360A),
    call(25, 2, FXF_510Hz),
    call(25, 19, FXF_ScaleBy2X),
    call(26, 4, FXF_1020ct),
    whole(27, 1, 2, " dB"),
    whole(27, 3, 1, " ST"),
    whole(27, 4, 2, " ct"),
    whole(27, 7, 2, "%"),
    whole(27, 8, 2, "%"),
    whole(27, 12, 2, " mm"),
    whole(27, 16, 2, " bpm"),
    whole(27, 25, 2, " Samps"),
    whole(28, 25, 2, " Samp"),
    call(34, 5, FXF_D500mS),
    whole(34, 35, 4, " Samps"),
    call(35, 5, FXF_D500mS),
    whole(35, 25, 4, " Samp"),
    sign(36, 14, FXF_CompRatio),
    call(36, 16, FXF_D500mS),
    plain(41, 19, 0.01, " X"),
    call(42, 19, FXF_Scale01X),
    call(43, 0, FXTextSources::noteName),
    scaled(44, 0, 0.2, 1, "", "1:"),
    sign(45, 4, FXF_CT01_1),
    sign(45, 5, FXF_D230mS),
    sign(45, 7, FXF_LFODepth),
    sign(45, 10, FXF_D100S),
    sign(45, 15, FXF_D230dbs),
    sign(46, 4, FXF_CT100100),
    call(46, 5, FXF_S200mS),
    sign(46, 7, FXF_DphB),
    sign(46, 10, FXF_D100AS),
    sign(47, 2, FXF_L10Hz),
    sign(47, 19, FXF_10x),
    call(48, 0, FXF_VibChor),
    noText(48, 19),
    call(49, 0, FXF_Gain),
    names(50, 0, "OUT|IN"),
    sign(51, 2, FXF_294Hz),
    sign(51, 19, FXF_25088HZ),
    fixed(52, 19, "x"),
    call(53, 0, FXF_BMP),
    call(54, 0, FXF_RevEnv),
    plain(55, 19, 0.02, "x"),
    sign(58, 5, FXF_D620mS),
    sign(59, 5, FXF_D620AmS),
    call(60, 10, FXF_2150sec),
    sign(60, 19, FXF_12x),
    call(61, 0, FXF_R30inf),
    call(62, 0, FXF_BoothLarge),
    call(64, 0, FXF_LFOShape),
    call(65, 0, FXF_LFOCfg),
    names(66, 0, "Ch->4T|4T->Ch"),
    names(67, 0, "FL->4T|4T->FL"),
    names(68, 0, "Dly->Rvb|Rvb->Dly"),
    names(69, 0, "Dly->Ch|Ch>Dly"),
    names(70, 0, "Ch->Rvb|Rvb->Ch"),
    call(72, 5, FXF_D5000mS),
    call(73, 5, FXF_D5000mS),
    signScaled(75, 19, 0.04, 2, " x"),
    names(76, 0, "FL->Rvb|Rvb->FL"),
    names(77, 0, "FL->DLY|DLY->FL"),
    sign(78, 5, FXF_D720mS),
    call(78, 15, FXF_300db),
    sign(79, 0, FXF_1000),
    sign(79, 5, FXF_D720AmS),
    sign(79, 15, FXF_D300DBS),
    call(79, 25, FXF_Gain),
    call(80, 0, FXF_LFOMode),
    call(81, 0, FXF_CabPst),
    names(84, 0, "L*R|OSC"),
    call(85, 9, FXF_180deg),
    names(86, 0, "Rvb->Shp|Shp->Rvb"),
    call(87, 0, FXF_FiltType),
    names(88, 0, "FL->Shp|Shp->FL"),
    names(89, 0, "FL->Pch|Pch->FL"),
    call(90, 26, FXTextSources::delayBeats),
    sign(91, 26, FXF_DphA),
    sign(92, 10, FXF_D22msd),
    sign(92, 19, FXF_34x),
    names(93, 0, "PreDist|PostDist|Bypass"),
    call(94, 0, FXF_GateSC),
    call(95, 0, FXF_RoomDelay),
    call(96, 0, FXF_R60S),
    names(97, 0, "Rvb->Cmp|Cmp->Rvb"),
    call(98, 0, FXF_RoomDelay2),
    call(99, 0, FXF_BoothGate),
    call(100, 0, FXF_BoothGate),
    names(101, 0, "Triangle|Trapzoid"),
    names(103, 0, "EVEN|ODD|ALL"),
    names(104, 0, "L|R|L&R"),
    names(111, 0, "OUTPUT|INPUT"),
    names(113, 0, "(L+R)/2|L|R"),
    names(114, 0, "L & R|L|R"),
    call(116, 0, FXF_DlySel),
    names(118, 0, "SLOW|FAST", 1),
    names(119, 0, "CW|CCW"),
    whole(122, 9, 1, " deg"),
    names(123, 0, "Normal|No Accel|Stopped"),
    names(124, 0, "RISE|FALL"),
    names(125, 0, "NOTCH|PEAK"),
    names(126, 0, "LOW|MID|HIGH"),
};

// Searches from the top and takes the first match, so a second row for the same pair would have no
// effect. The row's int fields are widened for the comparison, so a large 64-bit type number
// cannot match by being cut down. The pointer stays valid, as the table lives for the whole run.
const Row* rowOf(int64_t displayType, int64_t unitType)
{
    for (const Row& row : kRows)
        if (row.display == displayType && row.unit == unitType)
            return &row;
    return nullptr;
}

std::string scaledText(const Row& row, int64_t v)
{
    // For the row 44/0 a value of 20 gives 0.2 * 20 = 4, written with one decimal behind "1:".
    return row.prefix + NumberTexts::masked(row.factor * static_cast<double>(v), 1, row.decimals) + row.suffix;
}

std::string textOf(const Row& row, int64_t v)
{
    // There is no default label, so a compiler can warn when a new Form has no case here.
    switch (row.form) {
    case Form::Whole:
        // Multiplies in integers, so no rounding enters: the row 9/25 turns 3 into "30 Samps". The
        // saturating product keeps an extreme value from overflowing, which would be undefined for
        // signed integers.
        return NumberTexts::whole(NumberTexts::saturatedMul(v, static_cast<int64_t>(row.factor))) + row.suffix;
    case Form::Call:
        return row.formatter(v);
    case Form::Signed:
        return NumberTexts::signedBy(v, row.formatter);
    case Form::CallPlus12:
        // Shifts the value before formatting, so 0 is shown as the formatter's text for 12. The
        // sum saturates because a value near the 64-bit limit would overflow.
        return row.formatter(NumberTexts::saturatedAdd(v, 12));
    case Form::Scaled:
        return scaledText(row, v);
    case Form::SignedScaled:
        // The scaling runs on the magnitude and the sign is put in front afterwards: in the row
        // 15/0, -25 becomes "-" and 0.1 * 25 = 2.5.
        return NumberTexts::signedBy(v, [&](int64_t m) { return scaledText(row, m); });
    case Form::Plain:
        // No number of decimals is set here, so the field decimals has no effect on these rows. In
        // the row 14/3 a value of 10 gives 0.2 * 10 = 2 before " ST".
        return NumberTexts::plain(row.factor * static_cast<double>(v)) + row.suffix;
    case Form::Names:
        return NumberTexts::barListed(row.names, row.first, v);
    case Form::Fixed:
        return row.suffix;
    case Form::FixedBelowZero:
        // A negative value stops here, so the formatter of such a row is called only with 0 or
        // more.
        return v < 0 ? std::string(row.suffix) : row.formatter(v);
    case Form::NoText:
        break;
    }
    // Reached by NoText, whose case only leaves the switch.
    return {};
}

} // namespace

// For example, 27/1 with the value 6 finds a Whole row with factor 2 and gives "12 dB". The value
// is not checked against the parameter's minimum and maximum; that is left to the caller.
std::string Let_FX_VALUELAB(int64_t displayType, int64_t unitType, int64_t value)
{
    const Row* row = rowOf(displayType, unitType);
    return row ? textOf(*row, value) : std::string();
}

// True for 48/19 as well, although Let_FX_VALUELAB gives an empty text for it; an empty text alone
// therefore does not show that a pair is unknown.
bool HasFXValueText(int64_t displayType, int64_t unitType) { return rowOf(displayType, unitType) != nullptr; }

} // namespace FX_Module
