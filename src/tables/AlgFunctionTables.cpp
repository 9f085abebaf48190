/*
 * Looks a function code up in constant tables and copies the matching lines' captions and unit
 * codes into the caller's block tables. A lookup goes from spanStep, which finds the span's size
 * by grouping, to step, which clears the span and picks a table by wiring, to apply, which writes
 * the cells and gives the name. The range functions then read those unit codes back and search the
 * range tables with them, so a block's span step has to run before its ranges are asked for. The
 * diagram captions and the function menu take the same path on scratch tables, which leaves the
 * shown algorithm's rows alone. No state is kept here between calls.
 */
#include "tables/AlgFunctionTables.h"

#include "platform/Exceptions.h"

#include <algorithm>

namespace AlgFunctionTables {

namespace {

// Cells a line does not write, and cells it clears.
constexpr const char* _ = nullptr;
// Must stay a non-null pointer: apply tests the pointer and not the text, so this value overwrites
// a cell while _ leaves it as it was.
constexpr const char* CLR = "";

// Columns of every line: codes, name, row of the span, then DSPType(r, 0..2), DSPCnt(r, 0..3),
// DSPMod(r, 0..2).

constexpr Line kALGFUN0_100[] = {
    {{15, 22}, "LOPASS", 0, {"LP Freq", "frq", _, "Fine", CLR, "18", _, "ctlpn", _, _}},
    {{16, 23}, "HIPASS", 0, {"HP Freq", "frq", _, "Fine", CLR, "18", _, "ctlpn", _, _}},
    {{19, -1}, "SHAPER", 0, {"Shp Amt", "sha", _, "KStart", CLR, "18", _, "sh", _, _}},
    {{20, -1}, "DIST", 0, {"Dist", "dbd", _, "KStart", CLR, "18", _, "dbd", _, _}},
    {{27, -1}, "SW+SHP", 0, {"Pch Coar", "st", _, "Tune", "Hz", "18", _, "ct", _, _}},
    {{34, 45}, "TREBLE", 0, {"Treble", "db", _, CLR, CLR, "18", _, "dbt", _, _}},
    {{70, -1}, "SINE", 0, {"Sin Pch", "st", _, "Tune", "Hz", "18", _, "ct", _, _}},
    {{72, -1}, "SAW ", 0, {"Saw Pch", "st", _, "Tune", "Hz", "18", _, "ct", _, _}},
    {{78, -1}, "WRAP", 0, {"Wrap", "db", CLR, "Kstart", CLR, "18", _, "db", _, _}},
    {{82, -1}, "TRI ", 0, {"Tri Pch", "st", _, "Tune", "Hz", "18", _, "ct", _, _}},
    {{83, -1}, "SQUARE", 0, {"Squ Pch", "st", _, "Tune", "Hz", "18", _, "ct", _, _}},
    {{85, -1}, "PWMOD", 0, {"PWM", "Pwmn", _, CLR, CLR, "18", _, "PwMNu", _, _}},
    {{88, -1}, "NOISE", 0, {"Noise", "ndb", _, CLR, CLR, "18", _, "ndb", _, _}},
    {{89, -1}, "LPNOIZ", 0, {"Noiz Frq", "frq", _, "Fine", CLR, "18", _, "ctlpn", _, _}},
    {{98, -1}, "GAIN", 0, {"Gain", "dbg", _, CLR, CLR, "18", _, "dbg", _, _}}, // the pad range is cleared, then "18"
    {{104, -1}, "ALPASS", 0, {"AP Freq", "Frq", _, "Fine", CLR, "18", _, "ctlpn", _, _}},
};

// These lines leave the fine and output unit cells unwritten and rely on step having cleared them.
// Applied directly after code 70 (SINE), code 75 would leave "Tune" and "Hz" standing in the row,
// and fields 1 and 13 would still get ranges.
constexpr Line kALGFUN0_110[] = {
    {{75, -1}, "XFADE", 0, {"XFade", "%x", _, _, _, "18", _, "%x", _, _}},
    {{76, -1}, "MIX ", 0, {"Mix", "dbb", _, _, _, "18", _, "dbb", _, _}},
    {{77, -1}, "MIX -", 0, {"Mix", "dbb", _, _, _, "18", _, "dbb", _, _}},
    {{79, -1}, "+ GAIN", 0, {"+ GAIN", "dbb", _, _, _, "18", _, "dbb", _, _}},
    {{80, -1}, "xGAIN", 0, {"xGAIN", "dbb", _, _, _, "18", _, "dbb", _, _}},
};

// The lines of one function must stay together, named line first, because apply reads on until the
// next name. A second line may set no more than the pad range (code 73), and a function may have
// no second line at all (code 99); the second row's captions then stay as step cleared them.
constexpr Line kALGFUN0_200[] = {
    {{2, 5}, "2 POLE LOWPASS", 0, {"LP Freq", "frq", _, "Fine", CLR, "36", _, "ctlpn", _, _}},
    {{-1, -1}, nullptr, 1, {"LP Res", "dbsa", _, _, _, "18", _, "db3", _, _}},
    {{3, 7}, "BAND PASS", 0, {"BP Freq", "frq", _, "Fine", CLR, _, _, "ctlpn", _, _}},
    {{-1, -1}, nullptr, 1, {"BP Width", "boct", _, _, _, _, _, "boct", _, _}},
    {{4, 9}, "NOTCH", 0, {"Notch Freq", "frq", _, "Fine", CLR, _, _, "ctlpn", _, _}},
    {{-1, -1}, nullptr, 1, {"Notch Width", "boct", _, _, _, _, _, "boct", _, _}},
    {{11, 51}, "PARA MID", 0, {"Mid Freq", "frq", _, "Fine", CLR, _, _, "ctlpn", _, _}},
    {{-1, -1}, nullptr, 1, {"Mid Level", "dbb", _, _, _, _, _, "db9", _, _}},
    {{64, -1}, "SINE", 0, {"Sin Pch", "st", _, "Tune", "Hz", _, _, "ct", _, _}},
    {{-1, -1}, nullptr, 1, {"Sin Amp", "ndb", _, _, _, "18", _, "db6", _, _}},
    {{66, -1}, "SINE+", 0, {"Sin+Pch", "st", _, "Tune", "Hz", _, _, "ct", _, _}},
    {{-1, -1}, nullptr, 1, {"Sin+Amp", "ndb", _, _, _, "18", _, "db3", _, _}},
    {{67, -1}, "2 POLE HIPASS", 0, {"HP Freq", "frq", _, "Fine", CLR, "36", _, "ctlpn", _, _}},
    {{-1, -1}, nullptr, 1, {"HP Res", "dbsa", _, _, _, "18", _, "db3", _, _}},
    {{73, -1}, "SAW ", 0, {"Saw Pch", "st", _, "Tune", "Hz", _, _, "ct", _, _}},
    {{-1, -1}, nullptr, 1, {_, _, _, _, _, "18", _, _, _, _}},
    {{74, -1}, "SHAPED SAW", 0, {"Saw Pch", "st", _, "Tune", "Hz", _, _, "ct", _, _}},
    {{-1, -1}, nullptr, 1, {"Shape", "nu", _, "KStart", "nu", "18", _, "PwMNu", _, _}},
    {{84, -1}, "PWM ", 0, {"PWM Pch", "st", _, "Tune", "Hz", "18", _, "ct", _, _}},
    {{-1, -1}, nullptr, 1, {"PWM Wid", "nu2", _, _, _, "18", _, "PwMNu", _, _}},
    {{86, -1}, "LOW SHELF", 0, {"Shelf Freq", "frq", _, "Fine", CLR, "18", _, "ctlpn", _, _}},
    {{-1, -1}, nullptr, 1, {"Shelf Amp", "db2", _, _, _, _, _, "db6", _, _}},
    {{87, -1}, "HIGH SHELF", 0, {"Shelf Freq", "frq", _, "Fine", CLR, "18", _, "ctlpn", _, _}},
    {{-1, -1}, nullptr, 1, {"Shelf Amp", "db2", _, _, _, _, _, "db6", _, _}},
    {{90, -1}, "RES NOISE", 0, {"Noiz Frq", "frq", _, "Fine", CLR, "18", _, "ctlpn", _, _}},
    {{-1, -1}, nullptr, 1, {"Noiz Q", "db2", _, _, _, _, _, "db3", _, _}},
    {{92, -1}, "2 PARAM SHAPER", 0, {"Shape 1", "ndb", _, "dbg", CLR, "18", _, "dbg", _, _}},
    {{-1, -1}, nullptr, 1, {"Shape 2", CLR, _, _, _, _, _, "dbg", _, _}},
    {{97, -1}, "SQUARE", 0, {"Squ Pch", "st", _, "Tune", "Hz", _, _, "ct", _, _}},
    {{-1, -1}, nullptr, 1, {_, _, _, _, _, "18", _, _, _, _}},
    {{99, -1}, "QUANTIZE", 0, {"Quantize", "%q", _, "KStart", CLR, "18", _, "dbg", _, _}},
    {{105, -1}, "2 POLE ALLPASS", 0, {"AP Freq", "frq", _, "Fine", CLR, "18", _, "ctlpn", _, _}},
    {{-1, -1}, nullptr, 1, {"AP Width", "boct", _, _, _, _, _, "boct", _, _}},
    {{114, -1}, "FM OPERATOR", 0, {"LP Freq", "frq", _, "Fine", CLR, "36", _, "ctlpn", _, _}},
    {{-1, -1}, nullptr, 1, {"LP Res", "dbsa", _, _, _, "18", _, "db3", _, _}},
    {{119, -1}, "FM SAW OPERATOR", 0, {"AP Freq", "frq", _, "Fine", CLR, "18", _, "ctlpn", _, _}},
    {{-1, -1}, nullptr, 1, {"AP Width", "boct", _, _, _, _, _, "boct", _, _}},
    {{120, -1}, "FM TRI OPERATOR", 0, {"AP Freq", "frq", _, "Fine", CLR, "18", _, "ctlpn", _, _}},
    {{-1, -1}, nullptr, 1, {"AP Width", "boct", _, _, _, _, _, "boct", _, _}},
};

// The unit "Pan" is listed as "pan" in the range tables and is found because units compare without
// case: field 0 gets -64..64 and field 2 gets -125..125.
constexpr Line kALGFUN0_201[] = {
    {{93, -1}, "PANNER", 0, {"Pan", "Pan", _, _, _, _, _, "Pan", _, _}},
    {{-1, -1}, nullptr, 1, {"Pan Gain", "dbg", _, _, _, _, _, "dbb", _, _}},
};

// Reached for a span of two blocks whose first block has both wiring values 1, the last entry of
// the wiring array in ALGFUN0_2.
constexpr Line kALGFUN0_211[] = {
    {{81, -1}, "BAL/WID", 0, {"Balance", "num", _, _, _, "18", _, "num", _, _}},
    {{-1, -1}, nullptr, 1, {"Bal Width", "%b", _, _, _, _, _, "%b", _, _}},
};

// The three rows of a function are looked up separately afterwards. For code 94, field 0 ranges
// over -48..79 in the first row ("k-f"), 0..150 in the second ("boct") and -24..48 in the third
// ("db2").
constexpr Line kALGFUN0_300[] = {
    {{94, -1}, "PARAMETRIC EQ", 0, {"EQ Freq", "k-f", _, "Fine", _, "18", _, "ctlpn", _, _}},
    {{-1, -1}, nullptr, 1, {"EQ Width", "boct", _, _, _, _, _, "boct", _, _}},
    {{-1, -1}, nullptr, 2, {"EQ Amp", "db2", _, _, _, _, _, "db6", _, _}},
    {{95, -1}, "STEEP RESONANT BASS", 0, {"Bass Freq", "k-f", _, "Fine", _, "36", _, "ctlpn", _, _}},
    {{-1, -1}, nullptr, 1, {"Bass Res", "dbsa", _, _, _, _, _, "db6", _, _}},
    {{-1, -1}, nullptr, 2, {"Bass Amp", "db2", _, _, _, _, _, "db6", _, _}},
    {{100, -1}, "PWM ", 0, {"PWM Pch", "st", _, "Tune", "Hz", _, _, "ct", _, _}},
    {{-1, -1}, nullptr, 1, {"PWM Width", "nu2", _, _, _, _, _, "num", _, _}},
    {{-1, -1}, nullptr, 2, {_, _, _, _, _, "18", _, _, _, _}},
    {{106, -1}, "3 POLE ALLPASS", 0, {"AP Freq", "k-f", _, "Fine", _, "18", _, "ctlpn", _, _}},
    {{-1, -1}, nullptr, 1, {"AP Width", "boct", _, _, _, _, _, "boct", _, _}},
    {{-1, -1}, nullptr, 2, {"AP Sep", "ctlpn", _, "Fine", _, _, _, "ct", _, _}},
};

// The row number is explicit because lines need not cover every row: codes 109 and 110 have lines
// for rows 0, 1 and 3, so row 2 stays cleared. Code 112 uses kNoRow: its name is returned, but its
// whole span stays blank, without even a pad range.
constexpr Line kALGFUN0_400[] = {
    {{65, -1}, "4 POLE LOWPASS W/SEP", 0, {"LP Freq", "frq", _, "Fine", CLR, "36", _, "ctlpn", _, _}},
    {{-1, -1}, nullptr, 1, {"LP Res", "dbsa", _, _, _, _, _, "db3", _, _}},
    {{-1, -1}, nullptr, 2, {"LP Sep 1", "ctlpn", _, "Fine", _, _, _, "ct", _, _}},
    {{-1, -1}, nullptr, 3, {"LP Sep 2", "ctlpn", _, "Fine", _, "18", _, "ct", _, _}},
    {{69, -1}, "4 POLE HIPASS W/SEP", 0, {"HP Freq", "frq", _, "Fine", CLR, "36", _, "ctlpn", _, _}},
    {{-1, -1}, nullptr, 1, {"HP Res", "dbsa", _, _, _, _, _, "db3", _, _}},
    {{-1, -1}, nullptr, 2, {"HP Sep 1", "ctlpn", _, "Fine", _, _, _, "ct", _, _}},
    {{-1, -1}, nullptr, 3, {"HP Sep 2", "ctlpn", _, "Fine", _, "18", _, "ct", _, _}},
    {{96, -1}, "TWIN PEAKS W/SEP", 0, {"TP Freq", "frq", _, "Fine", CLR, "36", _, "ctlpn", _, _}},
    {{-1, -1}, nullptr, 1, {"TP Width 1", "boct", _, _, _, _, _, "boct", _, _}},
    {{-1, -1}, nullptr, 2, {"TP Width 2", "boct", _, _, _, _, _, "boct", _, _}},
    {{-1, -1}, nullptr, 3, {"HP Sep 2", "ctlpn", _, "Fine", _, _, _, "ct", _, _}},
    {{101, -1}, "HIFREQ STIMULATOR", 0, {"HF Freq", "frq", _, "Fine", CLR, "36", _, "ctlpn", _, _}},
    {{-1, -1}, nullptr, 1, {"Gain", "dbg", _, _, _, _, _, "dbg", _, _}},
    {{-1, -1}, nullptr, 2, {"Gain", "dbg", _, _, _, _, _, "dbg", _, _}},
    {{107, -1}, "SYNC SAW", 0, {"Sync Pch", "st", _, "Tune", "Hz", _, _, "ct", _, _}},
    {{-1, -1}, nullptr, 1, {"Sync Off", "st", _, "Tune", "Hz", "18", _, "ctlpn", _, _}},
    {{109, -1}, "4 POLE MORVE LP", 0, {"LP Freq", "frq", _, "Fine", CLR, "36", _, "ctlpn", _, _}},
    {{-1, -1}, nullptr, 1, {"LP Res", "dbsa", _, _, _, _, _, "db3", _, _}},
    {{-1, -1}, nullptr, 3, {_, _, _, _, _, "18", _, _, _, _}},
    {{110, -1}, "SUPER SAW", 0, {"Saw Pch", "st", _, "Tune", _, _, _, "ct", _, _}},
    {{-1, -1}, nullptr, 1, {"Detune", "ct50", _, _, _, _, _, "50co", _, _}},
    {{-1, -1}, nullptr, 3, {_, _, _, _, _, "18", _, _, _, _}},
    {{111, -1}, "SYNC SQUARE (master) >>", 0, {"Sync Pch", "st", _, "Tune", "Hz", _, _, "ct", _, _}},
    {{-1, -1}, nullptr, 1, {"Sync Off", "st", _, "Tune", "Hz", "18", _, "ctlpn", _, _}},
    {{-1, -1}, nullptr, 2, {"Master Wid", "Nss", _, _, _, _, _, "Nss", _, _}},
    {{-1, -1}, nullptr, 3, {"Slave Wid", "Nss", _, _, _, _, _, "Nss", _, _}},
    {{112, -1}, ">> SYNC SQUARE (slave)", kNoRow, {_, _, _, _, _, _, _, _, _, _}},
    {{113, -1}, "TRIPLE SAW", 0, {"Saw Pch", "st", _, "Tune", _, "18", _, "ct", _, _}},
    {{-1, -1}, nullptr, 1, {"Detune", "ct50", _, _, _, "18", _, "50co", _, _}},
    {{-1, -1}, nullptr, 2, {_, _, _, _, _, "18", _, _, _, _}},
    {{-1, -1}, nullptr, 3, {_, _, _, _, _, "18", _, _, _, _}},
};

// Span size that each block position starts, per grouping (0: covered).
constexpr std::array<std::array<int, kBlocks>, 8> kGroupings{{
    {1, 1, 1, 1}, // 0: 1+1+1+1
    {2, 0, 1, 1}, // 1: 2+1+1
    {1, 2, 0, 1}, // 2: 1+2+1
    {3, 0, 0, 1}, // 3: 3+1
    {1, 1, 2, 0}, // 4: 1+1+2
    {2, 0, 2, 0}, // 5: 2+2
    {1, 3, 0, 0}, // 6: 1+3
    {4, 0, 0, 0}, // 7: 4
}};

// ---- Field ranges, by unit code ----

struct UnitRange {
    // Compared through sameUnit, so the case of the letters does not matter. The first matching
    // row wins, so a second row with the same code in one table would never be reached.
    const char* code;
    Int min, max;
};

// Field 0 ("Coarse"), from the main unit DSPType(b,1).
constexpr UnitRange kCoarse[] = {
    {"st", -120, 60},
    {"k-f", -48, 79},
    {"%", -100, 100},
    {"%q", 0, 100},
    {"db", -122, 48},
    {"dbg", -96, 48},
    {"dbd", -96, 18},
    {"frq", -48, 79},
    {"dec", -100, 100},
    {"sha", -128, 127},
    {"num", -100, 100},
    {"Pwmn", 1, 99},
    {"ndb", -96, 24},
    {"%x", 0, 100},
    {"dbb", -96, 16},
    {"db2", -24, 48},
    {"dbsa", -24, 96},
    {"nu", 0, 127},
    {"nu2", 1, 99},
    {"pan", -64, 64},
    {"%b", 127, 127},
    {"ctlpn", -127, 127},
    {"boct", 0, 150},
    {"ct50", 0, 50},
    {"Nss", 1, 99},
};

// Field 1 ("Fine"), from the fine unit DSPCnt(b,0).
constexpr UnitRange kFine[] = {
    {"Tune", -100, 100},
    {"Fine", -100, 100},
    {"KStart", -128, 127},
};

// The tracking and depth fields, from the modulation unit DSPMod(b,0): field 2 "KeyTrack",
// field 3 "Vel Track", and fields 5, 7, 8 "Depth", "Min Depth", "Max Depth" (kNoRange: the field
// does not exist for that unit).
struct OptRange {
    // Tells a field that does not exist from one that has a range; the zeros stored with false are
    // not a range of 0..0 and must not be handed out.
    bool on;
    Int min, max;
    constexpr OptRange(Int lo, Int hi) : on(true), min(lo), max(hi) {}
    constexpr OptRange() : on(false), min(0), max(0) {}
};
// One row answers for five block fields: key track for field 2, velocity track for field 3, and
// depth for fields 5, 7 and 8 together.
struct ModRange {
    const char* code;
    OptRange keyTrack, velTrack, depth;
};
constexpr OptRange kNoRange{};
// The same unit code can mean another range here than in kCoarse: "dbg" gives -96..48 as a main
// unit, but -125..125 for key tracking. With "db", the modulation unit of WRAP, field 2 gets
// -100..100 while field 3 gets nothing and is marked as not in use.
constexpr ModRange kModulation[] = {
    {"ct", {-120, 120}, {-123, 123}, {-123, 123}},
    {"db", {-100, 100}, kNoRange, {-96, 96}},
    {"dbd", {-100, 100}, {-96, 96}, {-96, 96}},
    {"dbt", {-100, 100}, {-96, 96}, {-96, 96}},
    {"f", {-100, 100}, kNoRange, kNoRange},
    {"num", {-100, 100}, {-100, 100}, {-100, 100}},
    {"PwMNu", {-100, 100}, {-100, 100}, {-100, 100}},
    {"ndb", {-100, 100}, {-60, 60}, {-96, 96}},
    {"ctlpn", {-125, 125}, {-127, 127}, {-127, 127}},
    {"dbg", {-125, 125}, {-127, 127}, {-127, 127}},
    {"sh", {-100, 100}, {-125, 125}, {-125, 125}},
    {"%x", {-100, 100}, {0, 100}, {-100, 100}},
    {"dbb", {-100, 100}, {-127, 127}, {-127, 127}},
    {"db6", {-100, 100}, {-60, 60}, {-60, 60}},
    {"db3", {-100, 100}, {-60, 60}, {-60, 60}},
    {"db9", {-100, 100}, {-96, 96}, {-96, 96}},
    {"pan", {-125, 125}, {-100, 100}, {-100, 100}},
    {"%b", {-100, 100}, {-127, 127}, {-127, 127}},
    {"boct", {-100, 100}, {-105, 105}, {-105, 105}},
    {"50co", {-50, 50}, {-50, 50}, {-50, 50}},
    {"Nss", {-100, 100}, {-100, 100}, {-100, 100}},
};

// Field 10 "Pad", from the pad range DSPCnt(b,2), and field 13 "Output", from the output unit
// DSPCnt(b,1).
constexpr UnitRange kPad[] = {
    {"18", 0, 3},
    {"36", 0, 3},
};
// With this single row, field 13 is in use just where a function writes "Hz", as the pitch
// functions do. The output unit "nu" of SHAPED SAW has no row, so the field stays off there.
constexpr UnitRange kOutput[] = {
    {"Hz", -100, 100},
};

// A cleared cell matches no row, so a row without a function yields no range rather than a default
// one.
std::optional<Range> find(std::span<const UnitRange> rows, std::string_view code)
{
    for (const UnitRange& r : rows)
        if (sameUnit(r.code, code))
            return Range{r.min, r.max};
    return std::nullopt;
}

bool validBlock(Int block) { return block >= 0 && block < kBlocks; }

// A block row by its index: a row outside blocks A..D is no row of the tables, and writing it
// fails there (out of bounds), the cells written before it keeping their new values.
std::size_t rowOf(Int row)
{
    // Checked before the cast below, since a negative row would turn into a huge unsigned index.
    if (!validBlock(row))
        throw platform::OutOfBoundsException("block row " + std::to_string(row) + " of the DSP block tables");
    return static_cast<std::size_t>(row);
}

// Maps a table column to its cell by the order of the Cell enum. Cnt2 is 5 and Cnt0 is 3, so Cnt2
// lands in DSPCnt[row][2]. Reordering the enum, or changing the width of one of the three arrays,
// breaks this mapping and the column order of the tables. The cell number itself is not checked;
// callers pass 0 to kCells - 1.
std::string& cellOf(BlockTables& t, Int block, int cell)
{
    const std::size_t row = rowOf(block);
    if (cell < Cnt0)
        return t.DSPType[row][static_cast<std::size_t>(cell - Type0)];
    if (cell < Mod0)
        return t.DSPCnt[row][static_cast<std::size_t>(cell - Cnt0)];
    return t.DSPMod[row][static_cast<std::size_t>(cell - Mod0)];
}

// One selection on the code over a function table whose functions span `span` blocks.
std::string apply(std::span<const Line> table, BlockTables& t, Int block, Int code)
{
    for (std::size_t i = 0; i < table.size(); ++i) {
        const Line& first = table[i];
        // Without the kNoCode test, a code of -1 would match the first function that has no alias,
        // SHAPER in the table for one block, because its second code is -1 too.
        const bool listed = code != kNoCode && (first.codes[0] == code || first.codes[1] == code);
        // Continuation lines have no name and are passed over here; they are read by the inner
        // loop, together with the named line they belong to.
        if (!first.name || !listed)
            continue;
        // The named line itself passes by k == i, and the next named line ends the function. Code
        // 65 thus writes four lines, to the rows block to block + 3.
        for (std::size_t k = i; k < table.size() && (k == i || !table[k].name); ++k) {
            const Line& line = table[k];
            // Has to come before the cells are written: kNoRow is -1, and added to the block it
            // would address the row before the span.
            if (line.row == kNoRow)
                continue;
            for (int c = 0; c < kCells; ++c)
                if (const char* v = line.cells[static_cast<std::size_t>(c)])
                    cellOf(t, block + line.row, c) = v;
        }
        return first.name;
    }
    // An unlisted code still leaves the first row a pad range, so field 10 keeps its 0..3 although
    // nothing else in the row has a unit. Code 0 and kNoFunction (60) end here as well, as no
    // table lists them.
    cellOf(t, block, Cnt2) = "18";
    return std::string(kNone);
}

// Clears the caption and unit cells of the span's rows; the spare cells are left alone.
void clearSpan(BlockTables& t, Int first, int span)
{
    for (Int row = first; row < first + span; ++row) {
        // A span running past the last block fails at the first bad row, after the rows before it
        // were cleared: first 3 with span 2 clears row 3 and fails at row 4.
        const std::size_t r = rowOf(row);
        t.DSPType[r][0].clear();
        t.DSPType[r][1].clear();
        t.DSPCnt[r][0].clear();
        t.DSPCnt[r][1].clear();
        t.DSPCnt[r][2].clear();
        t.DSPMod[r][0].clear();
    }
}

using Table = std::string (*)(BlockTables&, Int, Int);

// The span step of a span of `span` blocks: by the first block's wiring (inputs, outputs), the
// table of each of the four combinations, or none.
std::string step(BlockTables& t, const Wiring& w, Int block, Int code, int span, const std::array<Table, 4>& byWiring)
{
    // Runs before anything else for two reasons. Tables leave cells unwritten, and those must not
    // keep the previous function's units. It also checks the block through rowOf, so the wiring
    // arrays below are indexed with a valid block.
    clearSpan(t, block, span);
    const auto b = static_cast<std::size_t>(block);
    const Int ins = w.NoIns[b];
    const Int outs = w.NoOuts[b];
    // Keeps the index below within 0..3. The rows stay cleared on this way out, without a pad
    // range, unlike the "NONE" case further down.
    if ((ins != 0 && ins != 1) || (outs != 0 && outs != 1))
        return {};
    // One input and one output give index 0; two inputs (1) and one output (0) give 1 * 2 + 0 = 2,
    // which is ALGFUN0_110 for a span of one block. Only the first block's wiring counts for the
    // whole span.
    if (Table table = byWiring[static_cast<std::size_t>(ins * 2 + outs)])
        return table(t, block, code);
    t.DSPCnt[b][2] = "18";
    return std::string(kNone);
}

} // namespace

// The spans view constant tables with static storage, so callers may keep them for as long as the
// program runs.
std::span<const Line> table100() { return kALGFUN0_100; }
std::span<const Line> table110() { return kALGFUN0_110; }
std::span<const Line> table200() { return kALGFUN0_200; }
std::span<const Line> table201() { return kALGFUN0_201; }
std::span<const Line> table211() { return kALGFUN0_211; }
std::span<const Line> table300() { return kALGFUN0_300; }
std::span<const Line> table400() { return kALGFUN0_400; }

int spanAt(Int grouping, Int block)
{
    if (grouping < 0 || grouping >= static_cast<Int>(kGroupings.size()) || !validBlock(block))
        return 0;
    // Each grouping's sizes add up to four and each span ends by the last block, which keeps the
    // rows written through spanStep in bounds. Under grouping 2, block 1 gives 2 and block 2,
    // which it covers, gives 0.
    return kGroupings[static_cast<std::size_t>(grouping)][static_cast<std::size_t>(block)];
}

// The seven table functions share one signature so that step can hold them as pointers. They do
// not clear the span first, so a cell the line leaves out keeps its old content; the ALGFUN0_1 to
// ALGFUN0_4 steps do clear it.
std::string ALGFUN0_100(BlockTables& t, Int block, Int code) { return apply(kALGFUN0_100, t, block, code); }
std::string ALGFUN0_110(BlockTables& t, Int block, Int code) { return apply(kALGFUN0_110, t, block, code); }
std::string ALGFUN0_200(BlockTables& t, Int block, Int code) { return apply(kALGFUN0_200, t, block, code); }
std::string ALGFUN0_201(BlockTables& t, Int block, Int code) { return apply(kALGFUN0_201, t, block, code); }
std::string ALGFUN0_211(BlockTables& t, Int block, Int code) { return apply(kALGFUN0_211, t, block, code); }
std::string ALGFUN0_300(BlockTables& t, Int block, Int code) { return apply(kALGFUN0_300, t, block, code); }
std::string ALGFUN0_400(BlockTables& t, Int block, Int code) { return apply(kALGFUN0_400, t, block, code); }

// Wiring order of the tables: (one input, one output), (one input, two outputs),
// (two inputs, one output), (two inputs, two outputs).
std::string ALGFUN0_1(BlockTables& t, const Wiring& w, Int block, Int code)
{
    return step(t, w, block, code, 1, {&ALGFUN0_100, nullptr, &ALGFUN0_110, nullptr});
}

std::string ALGFUN0_2(BlockTables& t, const Wiring& w, Int block, Int code)
{
    return step(t, w, block, code, 2, {&ALGFUN0_200, &ALGFUN0_201, nullptr, &ALGFUN0_211});
}

std::string ALGFUN0_3(BlockTables& t, const Wiring& w, Int block, Int code)
{
    return step(t, w, block, code, 3, {&ALGFUN0_300, nullptr, nullptr, nullptr});
}

std::string ALGFUN0_4(BlockTables& t, const Wiring& w, Int block, Int code)
{
    return step(t, w, block, code, 4, {&ALGFUN0_400, nullptr, nullptr, nullptr});
}

std::string spanStep(BlockTables& t, const Wiring& w, Int block, Int code)
{
    // A covered block, a bad block and a bad grouping all give 0 and take the default, before any
    // cell is touched. That is what keeps a covered block from wiping the rows its span's first
    // block wrote.
    switch (spanAt(w.AlgTypeNo, block)) {
    case 1: return ALGFUN0_1(t, w, block, code);
    case 2: return ALGFUN0_2(t, w, block, code);
    case 3: return ALGFUN0_3(t, w, block, code);
    case 4: return ALGFUN0_4(t, w, block, code);
    default: return {};
    }
}

std::string ALGTSETCAPTION(BlockTables& t, const Wiring& w, Int block, Int code)
{
    std::string name = spanStep(t, w, block, code);
    // An empty name skips the pad step. For groupings other than 0 the pad step repeats the span
    // step with the same input and so leaves the same rows; the name returned is the one from the
    // first run.
    if (name == kNone)
        ALGTSETPAD(t, w, block, code);
    return name;
}

void ALGTSETPAD(BlockTables& t, const Wiring& w, Int block, Int code)
{
    // Grouping 0 has one block per span, so setting the one pad cell is enough and the captions
    // and other units stay. Every other grouping goes through the full span step, which rewrites
    // the span's captions and units too.
    if (w.AlgTypeNo == 0) {
        if (validBlock(block))
            t.DSPCnt[static_cast<std::size_t>(block)][2] = "18";
        return;
    }
    spanStep(t, w, block, code);
}

std::string blockCaption(Int grouping, Int block, Int noIns, Int noOuts, Int code)
{
    // Needed before the wiring is filled in, because the block indexes its arrays directly.
    if (!validBlock(block))
        return {};
    // Setting the wiring of this one block is enough, as the step reads no other block's inputs or
    // outputs.
    Wiring w;
    w.AlgTypeNo = grouping;
    w.NoIns[static_cast<std::size_t>(block)] = noIns;
    w.NoOuts[static_cast<std::size_t>(block)] = noOuts;
    BlockTables scratch;
    return spanStep(scratch, w, block, code);
}

std::array<std::string, kBlocks> configure(BlockTables& t, const Wiring& w, const std::array<Int, kBlocks>& codes)
{
    std::array<std::string, kBlocks> captions;
    // Covered blocks give "" and their codes are ignored. Under grouping 5, with one input and one
    // output everywhere and codes 2 and 64 at blocks 0 and 2, the captions are "2 POLE LOWPASS",
    // "", "SINE" and "".
    for (Int b = 0; b < kBlocks; ++b)
        captions[static_cast<std::size_t>(b)] = spanStep(t, w, b, codes[static_cast<std::size_t>(b)]);
    return captions;
}

// ---- Field ranges ----

bool sameUnit(std::string_view a, std::string_view b)
{
    auto fold = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    // The sizes are compared first, since std::equal is given no end for b and would read past a
    // shorter one. The folding matters for the tables as written: WRAP has "Kstart" where kFine
    // lists "KStart".
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) {
               return fold(x) == fold(y);
           });
}

std::optional<Range> fieldRange(const BlockTables& t, Int block, Int field)
{
    if (!validBlock(block))
        return std::nullopt;
    const auto b = static_cast<std::size_t>(block);
    // Takes the wanted column as a pointer to member, so the fields share one search by the row's
    // modulation unit.
    auto modulation = [&](OptRange ModRange::*column) -> std::optional<Range> {
        for (const ModRange& r : kModulation)
            if (sameUnit(r.code, t.DSPMod[b][0])) {
                const OptRange& o = r.*column;
                // The search ends at the matching row even when that row has no range for the
                // column; the field then counts as absent.
                return o.on ? std::optional<Range>(Range{o.min, o.max}) : std::nullopt;
            }
        return std::nullopt;
    };
    switch (field) {
    case 0: return find(kCoarse, t.DSPType[b][1]);
    case 1: return find(kFine, t.DSPCnt[b][0]);
    case 2: return modulation(&ModRange::keyTrack);
    case 3: return modulation(&ModRange::velTrack);
    case 5:
    case 7:
    case 8: return modulation(&ModRange::depth);
    case 10: return find(kPad, t.DSPCnt[b][2]);
    case 13: return find(kOutput, t.DSPCnt[b][1]);
    default: return std::nullopt;
    }
}

// Works from the units left by the last span step, so it has to be called again for each field
// after the function, wiring or grouping changes. For LOPASS, field 0 gets -48..79 and is on,
// while field 13 is off because its output unit was cleared.
std::optional<Range> Let_AlgModMinMax(BlockTables& t, Int block, Int field)
{
    // The use flag of a block outside A..D or a field outside 0..15 is no element of the table.
    if (field < 0 || field >= kFields)
        throw platform::OutOfBoundsException("field " + std::to_string(field) + " of a DSP block");
    bool& on = t.DSPCntOn[rowOf(block)][static_cast<std::size_t>(field)];
    on = false;
    // These fields need no unit, so they are marked as in use even in a row that holds no
    // function. An empty result therefore does not mean that a field is unused; the flag tells.
    if (field == 4 || field == 6 || field == 9) {
        on = true;
        return std::nullopt;
    }
    std::optional<Range> range = fieldRange(t, block, field);
    on = range.has_value();
    return range;
}

// ---- The function menu ----

bool isAlias(Int code)
{
    switch (code) {
    // The alias is not tied to one position in a table line: 5 is the second code of its line, but
    // 11 and 34 are the first of theirs. This list alone decides which of the two codes the menu
    // leaves out.
    case 5: case 7: case 9: case 11: case 22: case 23: case 34: return true;
    default: return false;
    }
}

std::optional<Int> FunctionMenu::codeOf(Int tag) const
{
    if (tag <= 0 || tag >= static_cast<Int>(codes.size()))
        return std::nullopt;
    // Entry 60 keeps its initial 0, because no table lists that code. Choosing "NONE" therefore
    // applies code 0, and the comparison below would wrongly reject it.
    if (tag == kNoFunction)
        return codes[static_cast<std::size_t>(tag)];
    const Int code = codes[static_cast<std::size_t>(tag)];
    // An entry that was not listed still holds 0 and so differs from its tag, which turns away
    // aliases and functions that do not fit the wiring.
    return code == tag ? std::optional<Int>(code) : std::nullopt;
}

FunctionMenu functionMenu(const Wiring& w, Int block)
{
    FunctionMenu m;
    // Added before anything is known of the block, so the root has two entries even when no
    // function follows; empty, not the root, tells whether there is something to choose.
    m.root.add(MenuTree::Node::leaf(std::string(kNone), kNoFunction));
    m.root.add(MenuTree::Node::leaf("-", 0));
    // Every code is looked up in tables of the menu's own. Looked up in the shown algorithm's
    // block tables, the rows of the block's span would be left holding the captions and units of
    // the last code listed (127) once the menu is dismissed, and the algorithm page's ranges and
    // value texts would read another function's units until the next lookup.
    BlockTables scratch;
    // For a single block with one input and one output this lists 15, 16, 19, 20, 27 and so on,
    // with TREBLE under 45 and not 34. Where the wiring has no table, every code gives "NONE" and
    // the menu stays empty.
    for (Int c = 1; c <= 127; ++c) {
        const std::string name = ALGTSETCAPTION(scratch, w, block, c);
        if (name.empty() || name == kNone || isAlias(c))
            continue;
        m.root.add(MenuTree::Node::leaf(name, c));
        m.codes[static_cast<std::size_t>(c)] = c;
        m.empty = false;
    }
    return m;
}

} // namespace AlgFunctionTables
