// The wiring of an algorithm as data: boxes of the groupings, what a source number names at a
// stage, which run each input gets, the output's connector cases, and the decoding of a stored
// algorithm's image with the renumbering of its sources.
#include "model/AlgControl.h"
#include "model/AlgGeometry.h"
#include "model/AlgWiring.h"
#include "tables/AlgFunctionTables.h"
#include "model/Alg_Fun_Module.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace AlgWiring;

AlgFields fields(Int grouping, std::array<Int, 4> outs = {})
{
    AlgFields f;
    f.AlgTypeNo = grouping;
    f.NoOuts = outs;
    clearJoinedOutputs(f);
    return f;
}

std::string boxText(Int grouping)
{
    std::string s;
    for (const Box& b : boxesOf(grouping))
        s += std::to_string(b.joined + 1);
    return s;
}

// "S2" straight from block 2, "B0A" bridge from block 0 out of output A, "T"/"M" the inputs, "-".
std::string wireText(const Wire& w)
{
    switch (w.route) {
    case Route::None: return "-";
    case Route::TopInput: return "T";
    case Route::MiddleInput: return "M";
    default: break;
    }
    std::string s = w.route == Route::Straight ? "S" : "B";
    s += std::to_string(w.from);
    if (w.out == Port::A)
        s += "A";
    if (w.out == Port::B)
        s += "B";
    return s;
}

std::string wireAt(AlgFields f, Int stage, Port in, Int source)
{
    f.ConnectIN[std::size_t(stage)][in == Port::B ? 1 : 0] = source;
    return wireText(wireInto(f, stage, in));
}

TEST(AlgWiring, GroupingsMakeTheirBoxes)
{
    const std::vector<std::string> expected{"1111", "211", "121", "31", "112", "22", "13", "4"};
    for (Int g = 0; g < 8; ++g)
        EXPECT_EQ(boxText(g), expected[std::size_t(g)]) << g;
    EXPECT_EQ(boxText(8), "");
    EXPECT_TRUE(beginsBox(9, 0));
    EXPECT_FALSE(beginsBox(9, 1));
    EXPECT_FALSE(beginsBox(0, 4));
    EXPECT_FALSE(beginsBox(0, -1));
}

// Block 4's input: the box just before block 4 is joined straight, every earlier box by a bridge
// from its own first block; a number past the boxes before block 4 names nothing.
TEST(AlgWiring, Block4InputTakesStraightRunsFromTheBoxBeforeItAndBridgesFromEarlierOnes)
{
    struct Row {
        Int grouping;
        std::array<Int, 4> outs;
        std::vector<std::string> bySource; // sources 2, 3, ...
    };
    const std::vector<Row> rows{
        {0, {0, 0, 0, 0}, {"B0", "B1", "S2", "-", "-"}},
        {0, {0, 0, 1, 0}, {"B0", "B1", "S2A", "S2B", "-"}},
        {0, {0, 1, 0, 0}, {"B0", "B1A", "B1B", "S2", "-"}},
        {0, {1, 0, 0, 0}, {"B0A", "B0B", "B1", "S2", "-"}},
        {0, {1, 1, 1, 0}, {"B0A", "B0B", "B1A", "B1B", "S2A", "S2B", "-"}},
        {1, {0, 0, 0, 0}, {"B0", "S2", "-"}},
        {1, {1, 0, 1, 0}, {"B0A", "B0B", "S2A", "S2B", "-"}},
        {2, {0, 1, 0, 0}, {"B0", "S1A", "S1B", "-"}},
        {2, {1, 0, 0, 0}, {"B0A", "B0B", "S1", "-"}},
        {3, {0, 0, 0, 0}, {"S0", "-", "-"}},
        {3, {1, 0, 0, 0}, {"S0A", "S0B", "-", "-"}},
    };
    for (const Row& r : rows) {
        const AlgFields f = fields(r.grouping, r.outs);
        for (std::size_t i = 0; i < r.bySource.size(); ++i)
            for (Port in : {Port::Single, Port::A, Port::B})
                EXPECT_EQ(wireAt(f, 3, in, Int(i) + 2), r.bySource[i]) << r.grouping << " source " << i + 2;
    }
    // Block 4 inside a box is not wired; the inputs and strange values.
    EXPECT_EQ(wireAt(fields(4), 3, Port::Single, 0), "-");
    EXPECT_EQ(wireAt(fields(0), 3, Port::Single, 0), "T");
    EXPECT_EQ(wireAt(fields(0), 3, Port::B, 1), "M");
    EXPECT_EQ(wireAt(fields(0), 3, Port::Single, -1), "-");
}

// Block 3's input, with the loop over block 2's bridge line that its single input (and input A
// from block 2's single output) takes when block 3 has a dual output.
TEST(AlgWiring, Block3InputFollowsItsTableIncludingTheLoopsFromBlock2)
{
    struct Row {
        Int grouping;
        std::array<Int, 4> outs;
        Int source;
        std::string single, a, b;
    };
    const std::vector<Row> rows{
        {0, {0, 0, 0, 0}, 2, "B0", "B0", "B0"},
        {1, {0, 0, 0, 0}, 2, "S0", "S0", "S0"},
        {0, {1, 0, 0, 0}, 2, "B0A", "B0A", "B0A"},
        {5, {1, 0, 0, 0}, 2, "S0A", "S0A", "S0A"},
        {0, {1, 1, 0, 0}, 3, "B0B", "B0B", "B0B"},
        {4, {1, 0, 0, 0}, 3, "B0B", "B0B", "B0B"},
        {1, {1, 0, 0, 0}, 3, "S0B", "S0B", "S0B"},
        {0, {0, 1, 1, 0}, 3, "S1A", "S1A", "S1A"},
        {0, {0, 0, 0, 0}, 3, "S1", "S1", "S1"},
        {0, {1, 1, 1, 0}, 4, "B1A", "S1A", "S1A"},
        {0, {1, 1, 0, 0}, 4, "S1A", "S1A", "S1A"},
        {0, {1, 0, 1, 0}, 4, "B1", "B1", "S1"},
        {4, {1, 0, 0, 0}, 4, "S1", "S1", "S1"},
        {0, {0, 1, 1, 0}, 4, "B1B", "S1B", "S1B"},
        {0, {0, 1, 0, 0}, 4, "S1B", "S1B", "S1B"},
        {0, {1, 1, 1, 0}, 5, "B1B", "S1B", "S1B"},
        {4, {1, 1, 0, 0}, 5, "S1B", "S1B", "S1B"},
        // Numbers that name no output before block 3 draw nothing.
        {0, {0, 0, 0, 0}, 4, "-", "-", "-"},
        {1, {0, 0, 0, 0}, 3, "-", "-", "-"},
        {0, {1, 0, 0, 0}, 5, "-", "-", "-"},
        {0, {0, 0, 1, 0}, 5, "-", "-", "-"},
        {0, {0, 0, 0, 0}, 6, "-", "-", "-"},
    };
    for (const Row& r : rows) {
        const AlgFields f = fields(r.grouping, r.outs);
        EXPECT_EQ(wireAt(f, 2, Port::Single, r.source), r.single) << r.grouping << " source " << r.source;
        EXPECT_EQ(wireAt(f, 2, Port::A, r.source), r.a) << r.grouping << " source " << r.source;
        EXPECT_EQ(wireAt(f, 2, Port::B, r.source), r.b) << r.grouping << " source " << r.source;
    }
    EXPECT_EQ(wireAt(fields(2), 2, Port::Single, 2), "-"); // block 3 inside a box
}

TEST(AlgWiring, Block2InputComesFromBlock1OrTheInputs)
{
    EXPECT_EQ(wireAt(fields(0), 1, Port::Single, 2), "S0");
    EXPECT_EQ(wireAt(fields(0, {1, 0, 0, 0}), 1, Port::A, 2), "S0A");
    EXPECT_EQ(wireAt(fields(0, {1, 0, 0, 0}), 1, Port::B, 3), "S0B");
    // Output B of a single output names nothing.
    EXPECT_EQ(wireAt(fields(0), 1, Port::Single, 3), "-");
    EXPECT_EQ(wireAt(fields(1), 1, Port::Single, 0), "-"); // block 2 joined to block 1
    EXPECT_EQ(wireAt(fields(0), 0, Port::Single, 2), "-"); // block 1 has only the inputs
}

// The output's connector cases of every grouping (3 r + p bridges, 9 + 3 b + p straight runs).
TEST(AlgWiring, OutputConnectorCasesNumberTheBoxesFromTheLeft)
{
    struct Row {
        Int grouping;
        std::array<Int, 4> outs;
        std::vector<Int> cases; // sources 2, 3, ...
    };
    const std::vector<Row> rows{
        {0, {0, 0, 0, 0}, {0, 3, 6, 18, -1}},
        {0, {1, 1, 1, 1}, {1, 2, 4, 5, 7, 8, 19, 20, -1}},
        {0, {0, 1, 0, 0}, {0, 4, 5, 6, 18, -1}},
        {1, {0, 0, 0, 0}, {0, 6, 18, -1}},
        {2, {0, 1, 0, 1}, {0, 4, 5, 19, 20, -1}},
        {3, {1, 0, 0, 0}, {1, 2, 18, -1}},
        {4, {1, 1, 0, 0}, {1, 2, 4, 5, 15, -1}},
        {5, {1, 0, 1, 0}, {1, 2, 16, 17, -1}},
        {6, {1, 0, 0, 0}, {1, 2, 12, -1}},
        {7, {0, 0, 0, 0}, {9, -1}},
        {7, {1, 0, 0, 0}, {10, 11, -1}},
    };
    for (const Row& r : rows) {
        const AlgFields f = fields(r.grouping, r.outs);
        for (std::size_t i = 0; i < r.cases.size(); ++i)
            EXPECT_EQ(outputCase(f, Int(i) + 2), r.cases[i]) << r.grouping << " source " << i + 2;
        EXPECT_EQ(outputCase(f, 0), -1);
        EXPECT_EQ(outputCase(f, -3), -1);
    }
    EXPECT_EQ(outputCase(fields(9), 2), -1);
    EXPECT_EQ(wireText(wireOfCase(7)), "B2A");
    EXPECT_EQ(wireText(wireOfCase(20)), "S3B");
    EXPECT_EQ(wireText(wireOfCase(21)), "-");
    EXPECT_EQ(wireAt(fields(6, {1, 0, 0, 0}), 4, Port::B, 3), "B0B");
    EXPECT_EQ(wireAt(fields(6, {1, 0, 0, 0}), 4, Port::A, 4), "S1");
}

TEST(AlgWiring, ShapesOutsideTheCodingsAreNamed)
{
    EXPECT_EQ(shapeProblem(fields(0)), "");
    EXPECT_NE(shapeProblem(fields(8)), "");
    AlgFields f = fields(1);
    f.NoIns[1] = 2; // inside the box of blocks 1 and 2: not drawn, not a problem
    EXPECT_EQ(shapeProblem(f), "");
    f.NoIns[2] = 2;
    EXPECT_NE(shapeProblem(f), "");
    AlgFields g = fields(0, {0, 3, 0, 0});
    EXPECT_NE(shapeProblem(g), "");
}

// ---- The stored image ----

// An image with every source at the top input (10), then the bytes given.
std::string image(std::initializer_list<std::pair<int, int>> bytes)
{
    std::string s(24, '\0');
    for (int o = 5; o <= 14; o += 2)
        s[std::size_t(o)] = 10;
    for (auto [o, v] : bytes)
        s[std::size_t(o)] = static_cast<char>(v);
    return s;
}

// The join bytes of a grouping.
std::vector<std::pair<int, int>> joins(Int g)
{
    return {{1, (g & 1) ? 2 : 0}, {2, (g & 2) ? 2 : 0}, {3, (g & 4) ? 2 : 0}};
}

// Every row of the numbering: an output source given by the image's number (by each box's last
// block) becomes the diagram's consecutive number; a number that names no output is refused.
TEST(AlgImage, OutputSourcesAreRenumberedForEveryGroupingAndOutputPattern)
{
    struct Row {
        Int grouping;
        std::array<int, 4> outBytes;   // bytes 20..23
        std::array<Int, 8> byNumber;   // image numbers 2..9 to the diagram's, -1 refused
    };
    const std::vector<Row> rows{
        {0, {0, 0, 0, 1}, {2, -1, 3, -1, 4, -1, 5, 6}},
        {0, {0, 0, 1, 1}, {2, -1, 3, -1, 4, 5, 6, 7}},
        {0, {0, 1, 0, 1}, {2, -1, 3, 4, 5, -1, 6, 7}},
        {0, {0, 1, 1, 1}, {2, -1, 3, 4, 5, 6, 7, 8}},
        {0, {1, 0, 0, 1}, {2, 3, 4, -1, 5, -1, 6, 7}},
        {0, {1, 0, 1, 1}, {2, 3, 4, -1, 5, 6, 7, 8}},
        {0, {1, 1, 0, 1}, {2, 3, 4, 5, 6, -1, 7, 8}},
        {0, {1, 1, 1, 1}, {2, 3, 4, 5, 6, 7, 8, 9}},
        {1, {0, 0, 0, 1}, {-1, -1, 2, -1, 3, -1, 4, 5}},
        {1, {0, 0, 1, 1}, {-1, -1, 2, -1, 3, 4, 5, 6}},
        {1, {0, 1, 0, 1}, {-1, -1, 2, 3, 4, -1, 5, 6}},
        {1, {0, 1, 1, 1}, {-1, -1, 2, 3, 4, 5, 6, 7}},
        {2, {0, 0, 0, 1}, {2, -1, -1, -1, 3, -1, 4, 5}},
        {2, {0, 0, 1, 1}, {2, -1, -1, -1, 3, 4, 5, 6}},
        {2, {1, 0, 0, 1}, {2, 3, -1, -1, 4, -1, 5, 6}},
        {2, {1, 0, 1, 1}, {2, 3, -1, -1, 4, 5, 6, 7}},
        {3, {0, 0, 0, 1}, {-1, -1, -1, -1, 2, -1, 3, 4}},
        {3, {0, 0, 1, 1}, {-1, -1, -1, -1, 2, 3, 4, 5}},
        {4, {0, 0, 0, 1}, {2, -1, 3, -1, -1, -1, 4, 5}},
        {4, {0, 1, 0, 1}, {2, -1, 3, 4, -1, -1, 5, 6}},
        {4, {1, 0, 0, 1}, {2, 3, 4, -1, -1, -1, 5, 6}},
        {4, {1, 1, 0, 1}, {2, 3, 4, 5, -1, -1, 6, 7}},
        {5, {0, 0, 0, 1}, {-1, -1, 2, -1, -1, -1, 3, 4}},
        {5, {0, 1, 0, 1}, {-1, -1, 2, 3, -1, -1, 4, 5}},
        {6, {0, 0, 0, 1}, {2, -1, -1, -1, -1, -1, 3, 4}},
        {6, {1, 0, 0, 1}, {2, 3, -1, -1, -1, -1, 4, 5}},
        {7, {0, 0, 0, 1}, {-1, -1, -1, -1, -1, -1, 2, 3}},
    };
    for (const Row& r : rows) {
        for (Int n = 2; n <= 9; ++n) {
            auto bytes = joins(r.grouping);
            for (int k = 0; k < 4; ++k)
                bytes.push_back({20 + k, r.outBytes[std::size_t(k)]});
            bytes.push_back({13, int(n)});
            std::string img = image({});
            for (auto [o, v] : bytes)
                img[std::size_t(o)] = static_cast<char>(v);
            const Decoded d = decodeImage(img);
            const Int want = r.byNumber[std::size_t(n - 2)];
            if (want < 0) {
                EXPECT_FALSE(d.ok()) << r.grouping << " number " << n;
            } else {
                ASSERT_TRUE(d.ok()) << r.grouping << " number " << n << ": " << d.problem;
                EXPECT_EQ(d.fields.ConnectIN[4][0], want) << r.grouping << " number " << n;
            }
        }
    }
}

TEST(AlgImage, DecodesGroupingKindsAndInputs)
{
    // Blocks 1 and 2 joined; the box's output kind is read at its last block (byte 21).
    Decoded d = decodeImage(image({{1, 3}, {20, 1}, {21, 0}, {9, 4}, {10, 10}}));
    ASSERT_TRUE(d.ok()) << d.problem;
    EXPECT_EQ(d.fields.AlgTypeNo, 1);
    EXPECT_EQ(d.fields.NoOuts, (std::array<Int, 4>{0, 0, 0, 0}));
    EXPECT_EQ(d.fields.NoIns[2], 1); // input B byte 10: the top input, so a dual input
    EXPECT_EQ(d.fields.ConnectIN[2][0], 2);
    EXPECT_EQ(d.fields.ConnectIN[2][1], 0);
    // 24 zero bytes: grouping 0, every input single from the top input.
    d = decodeImage(std::string(24, '\0'));
    ASSERT_TRUE(d.ok());
    EXPECT_EQ(d.fields.NoIns, (std::array<Int, 5>{}));
    // Odd output bytes are dual, even ones single.
    d = decodeImage(image({{20, 3}, {21, 2}}));
    ASSERT_TRUE(d.ok());
    EXPECT_EQ(d.fields.NoOuts[0], 1);
    EXPECT_EQ(d.fields.NoOuts[1], 0);
}

// A join byte is halved as it stands: above 3 it carries into the next join or past the eight
// groupings, and a grouping outside them keeps the image's source numbers.
TEST(AlgImage, AJoinByteAboveThreeCarriesIntoTheGrouping)
{
    const struct {
        int byte1, byte2, byte3;
        Int grouping;
    } cases[] = {{3, 0, 0, 1}, {1, 0, 0, 0}, {4, 0, 0, 2}, {4, 2, 0, 4}, {16, 0, 0, 8}, {0, 0, 9, 16}};
    for (const auto& c : cases) {
        const Decoded d = decodeImage(image({{1, c.byte1}, {2, c.byte2}, {3, c.byte3}}));
        ASSERT_TRUE(d.ok()) << c.byte1 << " " << c.byte2 << " " << c.byte3 << ": " << d.problem;
        EXPECT_EQ(d.fields.AlgTypeNo, c.grouping) << c.byte1 << " " << c.byte2 << " " << c.byte3;
    }
    // 4 in byte 1 is the grouping of blocks 2 and 3 joined: the box's output (6) is number 3.
    Decoded d = decodeImage(image({{1, 4}, {13, 6}}));
    ASSERT_TRUE(d.ok()) << d.problem;
    EXPECT_EQ(d.fields.ConnectIN[4][0], 3);
    d = decodeImage(image({{1, 16}, {13, 8}, {14, 9}}));
    EXPECT_EQ(d.fields.ConnectIN[4], (std::array<Int, 2>{8, 9}));
    EXPECT_EQ(d.fields.NoOuts, (std::array<Int, 4>{}));
}

TEST(AlgImage, ShortOrMiswiredImagesAreRefusedWithAReason)
{
    EXPECT_FALSE(decodeImage("").ok());
    EXPECT_FALSE(decodeImage(image({}).substr(0, 23)).ok());
    EXPECT_TRUE(decodeImage(image({}) + "more").ok());
    EXPECT_FALSE(decodeImage(image({{5, 2}})).ok());  // block 1 fed by an output
    EXPECT_FALSE(decodeImage(image({{7, 4}})).ok());  // block 2 fed by block 2's own output
    EXPECT_FALSE(decodeImage(image({{13, 11}})).ok()); // no such number
    // A stage inside a box is not drawn: whatever it holds does not matter.
    EXPECT_TRUE(decodeImage(image({{1, 2}, {7, 77}})).ok());
}

// ---- The model ----

TEST(AlgModel, SetAlgClearsJoinedOutputsAndMarksTheBoxes)
{
    AlgControl m;
    m.AlgTypeNo = 5;
    m.NoOuts = {1, 1, 1, 1};
    m.SetAlg();
    EXPECT_EQ(m.NoOuts, (std::array<Int, 4>{1, 0, 1, 0}));
    EXPECT_EQ(m.BOXE, (std::array<bool, 5>{true, false, true, false, false}));
}

TEST(AlgModel, GetBoxFindsTheBoxUnderAPoint)
{
    AlgControl m;
    struct Case {
        Int grouping, x, y, box;
    };
    for (const Case& c : std::vector<Case>{{0, 31, 40, 0},   {0, 30, 40, -1},  {0, 99, 40, 0},   {0, 100, 40, -1},
                                           {0, 115, 40, -1}, {1, 115, 40, 0},  {1, 150, 40, 0},  {7, 399, 50, 0},
                                           {0, 50, 33, 0},   {0, 50, 65, 0},   {0, 50, 32, -1},  {0, 50, 66, -1},
                                           {4, 350, 40, 2},  {6, 401, 40, -1}, {8, 50, 40, -1}}) {
        m.AlgTypeNo = c.grouping;
        EXPECT_EQ(m.GetBox(c.x, c.y), c.box) << c.grouping << " " << c.x << "," << c.y;
    }
}

TEST(AlgModel, CaptionsNameTheFunctionsOfEveryBoxUnderTheModelsOwnKinds)
{
    // The editor's current model has other kinds; the captions follow the model configured.
    Alg_Fun_Module::AlgCnt = std::make_shared<AlgControl>();
    Alg_Fun_Module::AlgCnt->NoIns.fill(1);
    Alg_Fun_Module::AlgCnt->NoOuts.fill(1);
    AlgControl m;
    m.ALGTYPECONFIG(15, 20, 60, 15);
    EXPECT_EQ(m.Caption, (std::array<std::string, 4>{"LOPASS", "DIST", "NONE", "LOPASS"}));
    // A box takes the code of its first block; the blocks inside it get no caption.
    m.AlgTypeNo = 3; // 31
    m.ALGTYPECONFIG(7, 15, 15, 20);
    EXPECT_EQ(m.Caption[0], AlgFunctionTables::blockCaption(3, 0, 0, 0, 7));
    EXPECT_EQ(m.Caption[1], "");
    EXPECT_EQ(m.Caption[2], "");
    EXPECT_EQ(m.Caption[3], "DIST");
    // A one-block box with a dual output runs no function; a kind of 2 has no caption at all.
    m.AlgTypeNo = 0;
    m.NoOuts = {1, 0, 0, 0};
    m.NoIns = {0, 2, 0, 0, 0};
    m.ALGTYPECONFIG(15, 15, 15, 15);
    EXPECT_EQ(m.Caption, (std::array<std::string, 4>{"NONE", "", "LOPASS", "LOPASS"}));
    // A grouping outside 0..7 keeps the captions.
    m.AlgTypeNo = 9;
    m.ALGTYPECONFIG(20, 20, 20, 20);
    EXPECT_EQ(m.Caption[3], "LOPASS");
    Alg_Fun_Module::AlgCnt.reset();
}

} // namespace
