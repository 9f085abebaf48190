// The DSP function catalogue: names and block rows of the functions at the edges of every
// grouping, span size and wiring; the span, pad and normalising steps; the field ranges from the
// unit codes; and the function menu of a block, built without showing it.
#include "tables/AlgFunctionTables.h"
#include "model/AlgControl.h"
#include "model/Alg_Fun_Module.h"
#include "platform/Exceptions.h"
#include "tables/MenuTreeTestHelpers.h"

#include <gtest/gtest.h>

#include <functional>

using namespace AlgFunctionTables;

namespace {

// The caption and unit cells of one block row: main caption, main unit, fine unit, output unit,
// pad range, modulation unit.
struct Row {
    std::string caption, unit, fine, output, pad, modulation;
    bool operator==(const Row&) const = default;
};

std::ostream& operator<<(std::ostream& o, const Row& r)
{
    return o << '"' << r.caption << "\" \"" << r.unit << "\" \"" << r.fine << "\" \"" << r.output << "\" \""
             << r.pad << "\" \"" << r.modulation << '"';
}

Row rowOf(const BlockTables& t, int r)
{
    const auto i = static_cast<std::size_t>(r);
    return {t.DSPType[i][0], t.DSPType[i][1], t.DSPCnt[i][0], t.DSPCnt[i][1], t.DSPCnt[i][2], t.DSPMod[i][0]};
}

const Row kEmpty{};
const Row kPadOnly{"", "", "", "", "18", ""};

Wiring wired(Int grouping, Int ins = 0, Int outs = 0)
{
    Wiring w;
    w.AlgTypeNo = grouping;
    w.NoIns.fill(ins);
    w.NoOuts.fill(outs);
    return w;
}

// Tables whose every cell holds a mark, so that a cell a lookup leaves alone shows.
BlockTables marked()
{
    BlockTables t;
    for (int r = 0; r < 4; ++r) {
        for (auto& c : t.DSPType[static_cast<std::size_t>(r)])
            c = "x";
        for (auto& c : t.DSPCnt[static_cast<std::size_t>(r)])
            c = "x";
        for (auto& c : t.DSPMod[static_cast<std::size_t>(r)])
            c = "x";
    }
    return t;
}

bool sameCells(const BlockTables& a, const BlockTables& b)
{
    return a.DSPType == b.DSPType && a.DSPCnt == b.DSPCnt && a.DSPMod == b.DSPMod;
}

} // namespace

// The first, last and unusual function of every table, each looked up at a span-first block
// of a grouping where its span fits, under the wiring its table asks for.
TEST(AlgFunctionCatalogue, FunctionsAtTheEdgesOfEveryTableFillTheirRows)
{
    struct Case {
        Int grouping, block, ins, outs, code;
        std::string name;
        std::vector<Row> rows; // rows block, block + 1, ...
    };
    const Case cases[] = {
        // One block, one input: first, GAIN (pad cleared then set), WRAP, last.
        {0, 0, 0, 0, 15, "LOPASS", {{"LP Freq", "frq", "Fine", "", "18", "ctlpn"}}},
        {0, 3, 0, 0, 98, "GAIN", {{"Gain", "dbg", "", "", "18", "dbg"}}},
        {0, 1, 0, 0, 78, "WRAP", {{"Wrap", "db", "Kstart", "", "18", "db"}}},
        {0, 2, 0, 0, 72, "SAW ", {{"Saw Pch", "st", "Tune", "Hz", "18", "ct"}}},
        {4, 1, 0, 0, 104, "ALPASS", {{"AP Freq", "Frq", "Fine", "", "18", "ctlpn"}}},
        // One block, two inputs.
        {0, 0, 1, 0, 75, "XFADE", {{"XFade", "%x", "", "", "18", "%x"}}},
        {3, 3, 1, 0, 80, "xGAIN", {{"xGAIN", "dbb", "", "", "18", "dbb"}}},
        // Two blocks, one input, one output: first, the shared-cell operators, last.
        {1, 0, 0, 0, 2, "2 POLE LOWPASS", {{"LP Freq", "frq", "Fine", "", "36", "ctlpn"}, {"LP Res", "dbsa", "", "", "18", "db3"}}},
        {2, 1, 0, 0, 74, "SHAPED SAW", {{"Saw Pch", "st", "Tune", "Hz", "", "ct"}, {"Shape", "nu", "KStart", "nu", "18", "PwMNu"}}},
        {4, 2, 0, 0, 92, "2 PARAM SHAPER", {{"Shape 1", "ndb", "dbg", "", "18", "dbg"}, {"Shape 2", "", "", "", "", "dbg"}}},
        {5, 2, 0, 0, 99, "QUANTIZE", {{"Quantize", "%q", "KStart", "", "18", "dbg"}, kEmpty}},
        {5, 0, 0, 0, 114, "FM OPERATOR", {{"LP Freq", "frq", "Fine", "", "36", "ctlpn"}, {"LP Res", "dbsa", "", "", "18", "db3"}}},
        {1, 0, 0, 0, 120, "FM TRI OPERATOR", {{"AP Freq", "frq", "Fine", "", "18", "ctlpn"}, {"AP Width", "boct", "", "", "", "boct"}}},
        // Two blocks, one input and two outputs; two inputs and two outputs.
        {4, 2, 0, 1, 93, "PANNER", {{"Pan", "Pan", "", "", "", "Pan"}, {"Pan Gain", "dbg", "", "", "", "dbb"}}},
        {5, 2, 1, 1, 81, "BAL/WID", {{"Balance", "num", "", "", "18", "num"}, {"Bal Width", "%b", "", "", "", "%b"}}},
        // Three blocks, from block A and from block B.
        {3, 0, 0, 0, 94, "PARAMETRIC EQ", {{"EQ Freq", "k-f", "Fine", "", "18", "ctlpn"}, {"EQ Width", "boct", "", "", "", "boct"}, {"EQ Amp", "db2", "", "", "", "db6"}}},
        {6, 1, 0, 0, 100, "PWM ", {{"PWM Pch", "st", "Tune", "Hz", "", "ct"}, {"PWM Width", "nu2", "", "", "", "num"}, kPadOnly}},
        {6, 1, 0, 0, 106, "3 POLE ALLPASS", {{"AP Freq", "k-f", "Fine", "", "18", "ctlpn"}, {"AP Width", "boct", "", "", "", "boct"}, {"AP Sep", "ctlpn", "Fine", "", "", "ct"}}},
        // Four blocks: first, the rows that differ, the nameless slave and the last.
        {7, 0, 0, 0, 65, "4 POLE LOWPASS W/SEP", {{"LP Freq", "frq", "Fine", "", "36", "ctlpn"}, {"LP Res", "dbsa", "", "", "", "db3"}, {"LP Sep 1", "ctlpn", "Fine", "", "", "ct"}, {"LP Sep 2", "ctlpn", "Fine", "", "18", "ct"}}},
        {7, 0, 0, 0, 96, "TWIN PEAKS W/SEP", {{"TP Freq", "frq", "Fine", "", "36", "ctlpn"}, {"TP Width 1", "boct", "", "", "", "boct"}, {"TP Width 2", "boct", "", "", "", "boct"}, {"HP Sep 2", "ctlpn", "Fine", "", "", "ct"}}},
        {7, 0, 0, 0, 110, "SUPER SAW", {{"Saw Pch", "st", "Tune", "", "", "ct"}, {"Detune", "ct50", "", "", "", "50co"}, kEmpty, kPadOnly}},
        {7, 0, 0, 0, 112, ">> SYNC SQUARE (slave)", {kEmpty, kEmpty, kEmpty, kEmpty}},
        {7, 0, 0, 0, 113, "TRIPLE SAW", {{"Saw Pch", "st", "Tune", "", "18", "ct"}, {"Detune", "ct50", "", "", "18", "50co"}, kPadOnly, kPadOnly}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("code " + std::to_string(c.code));
        BlockTables t = marked();
        EXPECT_EQ(ALGTSETCAPTION(t, wired(c.grouping, c.ins, c.outs), c.block, c.code), c.name);
        for (std::size_t k = 0; k < c.rows.size(); ++k)
            EXPECT_EQ(rowOf(t, int(c.block + k)), c.rows[k]) << "row " << c.block + k;
        // The spare cells stay as they were; only WRAP clears DSPType(b,2).
        EXPECT_EQ(t.DSPType[std::size_t(c.block)][2], c.code == 78 ? "" : "x");
        EXPECT_EQ(t.DSPCnt[std::size_t(c.block)][3], "x");
        EXPECT_EQ(t.DSPMod[std::size_t(c.block)][1], "x");
        // Rows outside the span are not touched.
        for (Int r = 0; r < 4; ++r)
            if (r < c.block || r >= c.block + Int(c.rows.size()))
                EXPECT_EQ(t.DSPType[std::size_t(r)][0], "x") << "row " << r;
    }
}

TEST(AlgFunctionCatalogue, EveryGroupingStartsItsSpansAndCoversTheRest)
{
    const std::array<std::array<int, 4>, 8> spans{{
        {1, 1, 1, 1}, {2, 0, 1, 1}, {1, 2, 0, 1}, {3, 0, 0, 1}, {1, 1, 2, 0}, {2, 0, 2, 0}, {1, 3, 0, 0}, {4, 0, 0, 0},
    }};
    for (Int g = 0; g < 8; ++g)
        for (Int b = 0; b < 4; ++b)
            EXPECT_EQ(spanAt(g, b), spans[std::size_t(g)][std::size_t(b)]) << g << "/" << b;
    for (auto [g, b] : std::vector<std::pair<Int, Int>>{{-1, 0}, {8, 0}, {0, -1}, {0, 4}, {7, 99}})
        EXPECT_EQ(spanAt(g, b), 0) << g << "/" << b;

    // A covered block names nothing and leaves the rows its span's first block wrote.
    BlockTables t;
    const Wiring w = wired(1);
    ASSERT_EQ(ALGTSETCAPTION(t, w, 0, 2), "2 POLE LOWPASS");
    const BlockTables before = t;
    for (Int code : {2, 15, 60, 127})
        EXPECT_EQ(ALGTSETCAPTION(t, w, 1, code), "");
    EXPECT_TRUE(sameCells(t, before));
    for (Int b : {1, 2, 3})
        EXPECT_EQ(ALGTSETCAPTION(t, wired(7), b, 109), "");
    EXPECT_EQ(ALGTSETCAPTION(t, wired(7), 0, 109), "4 POLE MORVE LP");
}

// A code is named only under its table's wiring; under another the span is cleared but for
// the first row's pad range.
TEST(AlgFunctionCatalogue, AFunctionNeedsTheWiringOfItsTable)
{
    struct Case {
        Int grouping, block, ins, outs, code;
        std::string name;
    };
    const Case cases[] = {
        {0, 2, 0, 0, 15, "LOPASS"}, {0, 2, 1, 0, 15, "NONE"},  {0, 2, 0, 1, 15, "NONE"},
        {0, 0, 0, 0, 93, "NONE"},   {0, 0, 0, 1, 93, "NONE"},  {0, 0, 1, 1, 93, "NONE"}, // two-block code in a one-block span
        {0, 1, 0, 0, 75, "NONE"},   {0, 1, 1, 0, 75, "XFADE"}, {0, 1, 1, 0, 70, "NONE"},
        {5, 2, 1, 1, 81, "BAL/WID"}, {5, 2, 1, 0, 81, "NONE"}, {5, 2, 0, 0, 81, "NONE"},
        {5, 0, 0, 1, 93, "PANNER"}, {5, 0, 0, 0, 93, "NONE"},  {5, 0, 1, 0, 2, "NONE"},
        {3, 0, 1, 0, 94, "NONE"},   {7, 0, 0, 1, 65, "NONE"},  {7, 0, 0, 0, 94, "NONE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.grouping) + " block " + std::to_string(c.block) + " code " + std::to_string(c.code));
        BlockTables t = marked();
        EXPECT_EQ(ALGTSETCAPTION(t, wired(c.grouping, c.ins, c.outs), c.block, c.code), c.name);
        if (c.name == "NONE") {
            EXPECT_EQ(rowOf(t, int(c.block)), kPadOnly);
            for (int k = 1; k < spanAt(c.grouping, c.block); ++k)
                EXPECT_EQ(rowOf(t, int(c.block) + k), kEmpty);
        }
    }
    // A wiring value other than 0 or 1 names nothing and sets no pad range.
    Wiring odd = wired(0);
    odd.NoIns[1] = 2;
    BlockTables t = marked();
    EXPECT_EQ(ALGTSETCAPTION(t, odd, 1, 15), "");
    EXPECT_EQ(rowOf(t, 1), kEmpty);
}

TEST(AlgFunctionCatalogue, CodesOfNoFunctionAndOutsideValuesNameNone)
{
    for (Int code : std::initializer_list<Int>{0, 1, 60, 36, 61, 115, 121, 127, 128, 200, -1, -3, INT64_MIN, INT64_MAX}) {
        SCOPED_TRACE(code);
        BlockTables t = marked();
        EXPECT_EQ(ALGTSETCAPTION(t, wired(0), 3, code), "NONE");
        EXPECT_EQ(rowOf(t, 3), kPadOnly);
        t = marked();
        EXPECT_EQ(ALGTSETCAPTION(t, wired(7), 0, code), "NONE");
        EXPECT_EQ(rowOf(t, 0), kPadOnly);
        EXPECT_EQ(rowOf(t, 3), kEmpty);
    }
    // The pad step of grouping 3 reruns the one-block step of block D: the rows end the same.
    BlockTables once = marked(), twice = marked();
    ALGFUN0_1(once, wired(3), 3, 60);
    EXPECT_EQ(ALGTSETCAPTION(twice, wired(3), 3, 60), "NONE");
    EXPECT_TRUE(sameCells(once, twice));
}

TEST(AlgFunctionCatalogue, GroupingsAndBlocksOutsideTheTablesWriteNothing)
{
    for (Int g : {-1, 8, 100}) {
        BlockTables t = marked();
        for (Int b = 0; b < 4; ++b)
            EXPECT_EQ(ALGTSETCAPTION(t, wired(g), b, 15), "") << g;
        EXPECT_TRUE(sameCells(t, marked()));
    }
    // The lookup and the pad step of a block outside 0..3 name nothing and write nothing.
    BlockTables t = marked();
    for (Int b : std::initializer_list<Int>{-1, 4, 1000, INT64_MIN}) {
        EXPECT_EQ(ALGTSETCAPTION(t, wired(0), b, 15), "");
        ALGTSETPAD(t, wired(0), b, 15);
    }
    EXPECT_TRUE(sameCells(t, marked()));
}

// The span steps and the function tables write the rows they are given: a write into a row past
// block D (or before A) fails there, and the cells written before it keep their new values.
TEST(AlgFunctionCatalogue, AWritePastTheFourRowsFailsWhereItFalls)
{
    const Row lowpass{"LP Freq", "frq", "Fine", "", "36", "ctlpn"};
    const Row cleared{"", "", "", "", "", ""};
    struct Case {
        const char* what;
        std::function<std::string(BlockTables&)> call;
        std::vector<std::pair<int, Row>> rows; // the rows changed before the failure
    };
    const std::vector<Case> cases{
        {"one-block table at row 4", [](BlockTables& t) { return ALGFUN0_100(t, 4, 15); }, {}},
        {"one-block table at row -1, no function", [](BlockTables& t) { return ALGFUN0_110(t, -1, 60); }, {}},
        {"one-block step at row 4", [](BlockTables& t) { return ALGFUN0_1(t, wired(0), 4, 15); }, {}},
        {"two-block table from row 3", [](BlockTables& t) { return ALGFUN0_200(t, 3, 2); }, {{3, lowpass}}},
        {"two-block step from row 3", [](BlockTables& t) { return ALGFUN0_2(t, wired(0), 3, 2); }, {{3, cleared}}},
        {"three-block step from row 2", [](BlockTables& t) { return ALGFUN0_3(t, wired(0), 2, 94); },
         {{2, cleared}, {3, cleared}}},
        {"four-block table from row 1", [](BlockTables& t) { return ALGFUN0_400(t, 1, 65); },
         {{1, lowpass}, {2, {"LP Res", "dbsa", "x", "x", "x", "db3"}}, {3, {"LP Sep 1", "ctlpn", "Fine", "x", "x", "ct"}}}},
    };
    for (const Case& c : cases) {
        BlockTables t = marked();
        EXPECT_THROW(c.call(t), platform::OutOfBoundsException) << c.what;
        BlockTables expected = marked();
        for (const auto& [r, row] : c.rows) {
            const auto i = static_cast<std::size_t>(r);
            expected.DSPType[i][0] = row.caption;
            expected.DSPType[i][1] = row.unit;
            expected.DSPCnt[i][0] = row.fine;
            expected.DSPCnt[i][1] = row.output;
            expected.DSPCnt[i][2] = row.pad;
            expected.DSPMod[i][0] = row.modulation;
        }
        EXPECT_TRUE(sameCells(t, expected)) << c.what;
    }
    // What fits in the rows is written as usual: code 112 writes no cell, a code of no function
    // only the first row's pad range.
    BlockTables t = marked();
    EXPECT_EQ(ALGFUN0_400(t, 1, 112), ">> SYNC SQUARE (slave)");
    EXPECT_TRUE(sameCells(t, marked()));
    EXPECT_EQ(ALGFUN0_400(t, 3, 60), "NONE");
    EXPECT_EQ(t.DSPCnt[3][2], "18");
}

TEST(AlgFunctionCatalogue, AliasesNameAndWriteAsTheirMainCodes)
{
    struct Pair {
        Int grouping, alias, main;
    };
    for (const Pair& p : {Pair{1, 5, 2}, Pair{1, 7, 3}, Pair{1, 9, 4}, Pair{1, 11, 51}, Pair{0, 22, 15}, Pair{0, 23, 16},
                          Pair{0, 34, 45}}) {
        BlockTables a = marked(), m = marked();
        const std::string name = ALGTSETCAPTION(a, wired(p.grouping), 0, p.alias);
        EXPECT_NE(name, "NONE") << p.alias;
        EXPECT_EQ(name, ALGTSETCAPTION(m, wired(p.grouping), 0, p.main)) << p.alias;
        EXPECT_TRUE(sameCells(a, m)) << p.alias;
        EXPECT_EQ(Alg_Fun_Module::AlgFU(p.alias), p.main);
        EXPECT_TRUE(isAlias(p.alias));
        EXPECT_FALSE(isAlias(p.main));
    }
    for (auto [code, normal] : std::vector<std::pair<Int, Int>>{
             {0, 60}, {57, 60}, {60, 60}, {108, 60}, {36, 36}, {127, 127}, {200, 200}, {-3, -3}, {15, 15}})
        EXPECT_EQ(Alg_Fun_Module::AlgFU(code), normal) << code;
}

// Every code of the catalogue is named by exactly one table and wiring; the count of named
// codes matches the catalogue's: 57 functions, 64 codes with the aliases.
TEST(AlgFunctionCatalogue, EachNamedCodeBelongsToOneTable)
{
    int named = 0, main = 0;
    for (Int code = 0; code <= 127; ++code) {
        int tables = 0;
        BlockTables t;
        for (auto* f : {&ALGFUN0_100, &ALGFUN0_110, &ALGFUN0_200, &ALGFUN0_201, &ALGFUN0_211, &ALGFUN0_300, &ALGFUN0_400})
            tables += f(t, 0, code) != "NONE" ? 1 : 0;
        EXPECT_LE(tables, 1) << code;
        named += tables;
        main += tables && !isAlias(code) ? 1 : 0;
        // A function's main code survives normalising; nothing named becomes "NONE".
        if (tables && !isAlias(code))
            EXPECT_EQ(Alg_Fun_Module::AlgFU(code), code) << code;
    }
    EXPECT_EQ(named, 64);
    EXPECT_EQ(main, 57);
}

TEST(AlgFunctionCatalogue, BoxCaptionsComeFromThePureLookup)
{
    EXPECT_EQ(blockCaption(0, 2, 0, 0, 15), "LOPASS");
    EXPECT_EQ(blockCaption(0, 2, 1, 0, 15), "NONE");
    EXPECT_EQ(blockCaption(5, 2, 1, 1, 81), "BAL/WID");
    EXPECT_EQ(blockCaption(5, 3, 1, 1, 81), "");
    EXPECT_EQ(blockCaption(9, 0, 0, 0, 15), "");
    EXPECT_EQ(blockCaption(0, 7, 0, 0, 15), "");
    BlockTables t;
    Wiring w = wired(4);
    w.NoIns[1] = 1;
    EXPECT_EQ(configure(t, w, {15, 76, 2, 99}), (std::array<std::string, 4>{"LOPASS", "MIX ", "2 POLE LOWPASS", ""}));
    EXPECT_EQ(rowOf(t, 1), (Row{"Mix", "dbb", "", "", "18", "dbb"}));
    EXPECT_EQ(rowOf(t, 3), (Row{"LP Res", "dbsa", "", "", "18", "db3"}));
}

// ---- Field ranges ----

TEST(AlgFieldRanges, UnitCodesGiveEachFieldItsRange)
{
    struct Case {
        Row row;
        std::vector<std::pair<Int, std::optional<Range>>> fields;
    };
    using R = std::optional<Range>;
    const R none;
    const Case cases[] = {
        // LOPASS: frequency, fine, cents-style modulation, pad, no output.
        {{"LP Freq", "frq", "Fine", "", "18", "ctlpn"},
         {{0, Range{-48, 79}}, {1, Range{-100, 100}}, {2, Range{-125, 125}}, {3, Range{-127, 127}}, {5, Range{-127, 127}},
          {7, Range{-127, 127}}, {8, Range{-127, 127}}, {10, Range{0, 3}}, {13, none}}},
        // Pitch functions: "st" coarse, "Hz" output.
        {{"Sin Pch", "st", "Tune", "Hz", "36", "ct"},
         {{0, Range{-120, 60}}, {1, Range{-100, 100}}, {2, Range{-120, 120}}, {3, Range{-123, 123}}, {10, Range{0, 3}},
          {13, Range{-100, 100}}}},
        // Letter case does not matter: "Frq", "Kstart", "PAN".
        {{"AP Freq", "Frq", "Kstart", "hz", "", "PAN"},
         {{0, Range{-48, 79}}, {1, Range{-128, 127}}, {2, Range{-125, 125}}, {3, Range{-100, 100}}, {10, none}, {13, Range{-100, 100}}}},
        // "db": no velocity tracking; "%b" a single value; "f" key tracking only.
        {{"Treble", "db", "", "", "", "db"}, {{0, Range{-122, 48}}, {2, Range{-100, 100}}, {3, none}, {5, Range{-96, 96}}, {1, none}}},
        {{"Bal Width", "%b", "", "", "", "f"}, {{0, Range{127, 127}}, {2, Range{-100, 100}}, {3, none}, {5, none}, {8, none}}},
        {{"XFade", "%x", "", "", "", "%x"}, {{0, Range{0, 100}}, {3, Range{0, 100}}, {7, Range{-100, 100}}}},
        {{"Detune", "ct50", "", "", "", "50co"}, {{0, Range{0, 50}}, {2, Range{-50, 50}}, {8, Range{-50, 50}}}},
        {{"Master Wid", "Nss", "", "", "", "Nss"}, {{0, Range{1, 99}}, {3, Range{-100, 100}}}},
        // An empty or unknown code: no range; fields without tables never get one.
        {{"", "", "", "", "", ""}, {{0, none}, {1, none}, {2, none}, {10, none}, {13, none}}},
        {{"Odd", "Hz", "st", "frq", "54", "Tune"}, {{0, none}, {1, none}, {2, none}, {10, none}, {13, none}}},
        {{"Gain", "dbg", "", "", "18", "dbg"}, {{11, none}, {12, none}, {14, none}, {15, none}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row.caption);
        BlockTables t;
        t.DSPType[2] = {c.row.caption, c.row.unit, ""};
        t.DSPCnt[2] = {c.row.fine, c.row.output, c.row.pad, ""};
        t.DSPMod[2][0] = c.row.modulation;
        for (const auto& [field, range] : c.fields) {
            EXPECT_EQ(fieldRange(t, 2, field), range) << "field " << field;
            EXPECT_EQ(Let_AlgModMinMax(t, 2, field), range) << "field " << field;
            EXPECT_EQ(t.DSPCntOn[2][std::size_t(field)], range.has_value()) << "field " << field;
        }
    }
}

TEST(AlgFieldRanges, SourceFieldsAreAlwaysInUseAndStrayArgumentsFailOutOfBounds)
{
    BlockTables t;
    for (Int f : {4, 6, 9}) {
        EXPECT_EQ(Let_AlgModMinMax(t, 1, f), std::nullopt);
        EXPECT_TRUE(t.DSPCntOn[1][std::size_t(f)]);
    }
    t.DSPCntOn[1][11] = true;
    EXPECT_EQ(Let_AlgModMinMax(t, 1, 11), std::nullopt);
    EXPECT_FALSE(t.DSPCntOn[1][11]);
    const auto before = t.DSPCntOn;
    for (auto [b, f] : std::vector<std::pair<Int, Int>>{{-1, 0}, {4, 0}, {0, -1}, {0, 16}, {INT64_MAX, 2}, {-1, 4}})
        EXPECT_THROW(Let_AlgModMinMax(t, b, f), platform::OutOfBoundsException) << b << ", " << f;
    EXPECT_EQ(t.DSPCntOn, before);
}

TEST(AlgFieldRanges, UnitCodesFoldOnlyAsciiLetters)
{
    EXPECT_TRUE(sameUnit("Frq", "frq"));
    EXPECT_TRUE(sameUnit("KStart", "kSTART"));
    EXPECT_TRUE(sameUnit("%B", "%b"));
    EXPECT_TRUE(sameUnit("", ""));
    EXPECT_FALSE(sameUnit("frq", "frq "));
    EXPECT_FALSE(sameUnit("db", "dbb"));
    EXPECT_FALSE(sameUnit("\xC9", "\xE9")); // Latin-1 letters are not folded
    EXPECT_FALSE(sameUnit("[", "{"));       // nor the characters 32 apart from ASCII letters
    EXPECT_FALSE(sameUnit("@", "`"));
}

// ---- The function menu ----

TEST(AlgFunctionMenu, AOneInputBlockListsItsFunctionsInCodeOrder)
{
    const FunctionMenu m = functionMenu(wired(0), 2);
    ASSERT_FALSE(m.empty);
    const std::vector<std::string> expected{"NONE", "-",      "LOPASS", "HIPASS", "SHAPER", "DIST",   "SW+SHP",
                                            "TREBLE", "SINE", "SAW ",   "WRAP",   "TRI ",   "SQUARE", "PWMOD",
                                            "NOISE", "LPNOIZ", "GAIN",  "ALPASS"};
    EXPECT_EQ(menutest::captions(m.root), expected);
    const std::vector<int64_t> tags{60, 0, 15, 16, 19, 20, 27, 45, 70, 72, 78, 82, 83, 85, 88, 89, 98, 104};
    EXPECT_EQ(menutest::numbers(m.root), tags);
    // The code table: each listed function applies its code, "NONE" applies 0, anything else
    // (the separator, an alias, a code not listed, values outside 0..127) applies nothing.
    EXPECT_EQ(m.codeOf(15), 15);
    EXPECT_EQ(m.codeOf(104), 104);
    EXPECT_EQ(m.codeOf(60), 0);
    for (Int tag : std::initializer_list<Int>{0, 22, 34, 2, 127, 128, -1, 999, INT64_MIN})
        EXPECT_EQ(m.codeOf(tag), std::nullopt) << tag;
}

TEST(AlgFunctionMenu, WiringAndSpanChooseTheFunctionsListed)
{
    Wiring twoIn = wired(0, 1, 0);
    EXPECT_EQ(menutest::captions(functionMenu(twoIn, 0).root),
              (std::vector<std::string>{"NONE", "-", "XFADE", "MIX ", "MIX -", "+ GAIN", "xGAIN"}));
    EXPECT_EQ(menutest::captions(functionMenu(wired(5, 0, 1), 2).root), (std::vector<std::string>{"NONE", "-", "PANNER"}));
    // A two-block span lists its functions once each, aliases under their main codes.
    const FunctionMenu two = functionMenu(wired(1), 0);
    EXPECT_EQ(menutest::numbers(two.root),
              (std::vector<int64_t>{60, 0, 2, 3, 4, 51, 64, 66, 67, 73, 74, 84, 86, 87, 90, 92, 97, 99, 105, 114, 119, 120}));
    const FunctionMenu four = functionMenu(wired(7), 0);
    EXPECT_NE(four.root.leafWithTag(111), nullptr);
    EXPECT_EQ(four.root.leafWithTag(112)->caption, ">> SYNC SQUARE (slave)");
    EXPECT_EQ(menutest::numbers(four.root).size(), 12u);
    // Covered blocks, groupings outside 0..7, a wiring without a table: nothing to show.
    EXPECT_TRUE(functionMenu(wired(1), 1).empty);
    EXPECT_TRUE(functionMenu(wired(8), 0).empty);
    EXPECT_TRUE(functionMenu(wired(0), 4).empty);
    EXPECT_TRUE(functionMenu(wired(3, 1, 0), 0).empty);
}

// The editor's lookups read the grouping and wiring of the algorithm model, which the opening
// routine makes before any window: without one there is nothing to read.
TEST(AlgFunctionCatalogue, TheEditorsLookupsNeedTheAlgorithmModel)
{
    const auto kept = Alg_Fun_Module::AlgCnt;
    Alg_Fun_Module::AlgCnt.reset();
    EXPECT_THROW(Alg_Fun_Module::ALGTSETCAPTION(0, 15), platform::NilObjectException);
    EXPECT_THROW(Alg_Fun_Module::ALGFUN0_1(0, 15), platform::NilObjectException);
    EXPECT_THROW(Alg_Fun_Module::ALGTSETPAD(0, 15), platform::NilObjectException);
    EXPECT_THROW(Alg_Fun_Module::configure({15, 15, 15, 15}), platform::NilObjectException);
    Alg_Fun_Module::AlgCnt = std::make_shared<AlgControl>();
    EXPECT_EQ(Alg_Fun_Module::ALGTSETCAPTION(2, 15), "LOPASS"); // grouping 0, one input, one output
    Alg_Fun_Module::AlgCnt = kept;
}
