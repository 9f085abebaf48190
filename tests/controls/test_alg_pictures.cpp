// The two algorithm pictures: the editor's diagram (AlgControlPicture, 440 x 82) and the list
// thumbnail (AlgSmControl, 110 x 22). Recorded pipes and boxes in drawing order against the
// geometry, every wire of every grouping and output pattern checked to join its source's output
// stub to its input's stub, a few telling pixels, refused images, stale anchors, and the grid.
#include "model/Declaration_Module.h"
#include "controls/AlgClass.h"
#include "controls/AlgControlPicture.h"
#include "controls/AlgGridClass.h"
#include "controls/AlgSmControl.h"
#include "model/AlgControl.h"
#include "model/MtnClass.h"
#include "platform/Exceptions.h"
#include "model/Alg_Fun_Module.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using Int = AlgPipeDrawing::Int;
using Piece = AlgPipeDrawing::Piece;
using Pieces = std::vector<Piece>;
using AlgWiring::Port;

Piece H(Int x, Int y, Int w, Int h = 3) { return {'H', x, y, w, h}; }
Piece V(Int x, Int y, Int h, Int w = 3) { return {'V', x, y, w, h}; }
Piece B(Int x, Int y, Int w, Int h = 22) { return {'B', x, y, w, h}; }

std::string text(const Pieces& ps)
{
    std::string s;
    for (const Piece& p : ps)
        s += std::string(1, p.kind) + "(" + std::to_string(p.x) + "," + std::to_string(p.y) + "," +
             std::to_string(p.w) + "," + std::to_string(p.h) + ") ";
    return s;
}

QRgb rgbAt(const QImage& img, int x, int y) { return img.pixel(x, y) & 0xFFFFFF; }

void setFields(AlgPipeDrawing& pic, const AlgWiring::AlgFields& f) { static_cast<AlgWiring::AlgFields&>(pic) = f; }

Pieces paintRecorded(AlgPipeDrawing& pic, const std::function<void()>& paint)
{
    Pieces rec;
    pic.record = &rec;
    paint();
    pic.record = nullptr;
    return rec;
}

// ---- The diagram, whole paintings ----

TEST(AlgDiagram, AFreshPictureIsClearedAndHasItsGeometry)
{
    AlgControlPicture pic;
    ASSERT_EQ(pic.GG.size(), QSize(440, 82));
    for (int y = 0; y < 82; y += 9)
        for (int x = 0; x < 440; x += 11)
            ASSERT_EQ(rgbAt(pic.GG, x, y), 0x0B0B0Bu);
    EXPECT_EQ(pic.Spacer, 100);
    EXPECT_EQ(pic.PointINLeft, (std::array<Int, 5>{25, 125, 225, 325, 425}));
    EXPECT_EQ(pic.LineLeft[9], 0);
    EXPECT_EQ(pic.BOXE, (std::array<bool, 5>{}));
}

struct DiagramCase {
    const char* name;
    std::function<void(AlgWiring::AlgFields&)> set;
    Pieces expected;
};

TEST(AlgDiagram, PaintingsDrawTheirPipesAndBoxesInOrder)
{
    const Pieces stubs{H(0, 22, 10), H(0, 40, 10)};
    auto with = [&](Pieces rest) {
        Pieces all = stubs;
        all.insert(all.end(), rest.begin(), rest.end());
        return all;
    };
    const std::vector<DiagramCase> cases{
        {"four single boxes",
         [](AlgWiring::AlgFields& f) {
             f.AlgTypeNo = 0;
             f.ConnectIN = {{{0, 0}, {2, 0}, {2, 0}, {4, 0}, {5, 0}}};
         },
         with({H(25, 40, 25), H(80, 40, 25), H(125, 40, 25), H(180, 40, 25), H(225, 40, 25), H(280, 40, 25),
               H(325, 40, 25), H(380, 40, 25), H(425, 40, 25),
               // block 1 from the top input, block 2 straight from block 1, block 3 over block 2
               H(0, 22, 25), V(25, 22, 18), H(105, 40, 20), H(105, 15, 120), V(225, 15, 25), V(105, 15, 28),
               // block 4 straight from block 3, the output straight from block 4
               H(305, 40, 20), H(405, 40, 20), B(30, 31, 70), B(130, 31, 70), B(230, 31, 70), B(330, 31, 70)})},
        {"one box with a dual output into a dual output",
         [](AlgWiring::AlgFields& f) {
             f.AlgTypeNo = 7;
             f.NoOuts = {1, 1, 1, 1};
             f.NoIns[4] = 1;
             f.ConnectIN = {{{1, 0}, {0, 0}, {0, 0}, {0, 0}, {2, 3}}};
         },
         with({H(25, 40, 25), H(380, 33, 25), H(380, 47, 25), H(425, 33, 25), H(425, 47, 25), H(0, 40, 25),
               H(405, 33, 20), H(405, 47, 20), B(30, 31, 370)})},
        {"two boxes of two, dual output into a dual input, the output over the boxes",
         [](AlgWiring::AlgFields& f) {
             f.AlgTypeNo = 5;
             f.NoOuts = {1, 0, 0, 0};
             f.NoIns = {0, 0, 1, 0, 0};
             f.ConnectIN = {{{0, 0}, {0, 0}, {2, 3}, {0, 0}, {2, 0}}};
         },
         with({H(25, 40, 25), H(180, 33, 25), H(180, 47, 25), H(225, 33, 25), H(225, 47, 25), H(380, 40, 25),
               H(425, 40, 25), H(0, 22, 25), V(25, 22, 18), H(205, 33, 20), H(205, 47, 20), H(205, 15, 220),
               V(425, 15, 25), V(205, 15, 21), B(30, 31, 170), B(230, 31, 170)})},
        {"the inputs into a dual block 2 and along the bottom line to the output",
         [](AlgWiring::AlgFields& f) {
             f.AlgTypeNo = 6;
             f.NoIns = {1, 1, 0, 0, 0};
             f.ConnectIN = {{{1, 1}, {0, 1}, {0, 0}, {0, 0}, {1, 0}}};
         },
         with({H(25, 33, 25), H(25, 47, 25), H(80, 40, 25), H(125, 33, 25), H(125, 47, 25), H(380, 40, 25),
               H(425, 40, 25),
               // block 1: a fork from the middle input's stub to inputs A and B
               H(10, 33, 15), V(10, 33, 10), H(10, 47, 15), V(10, 40, 7),
               // block 2 input A from the top input, input B from the middle input
               H(25, 22, 100), V(125, 22, 11), H(10, 22, 15), H(10, 58, 105), V(115, 47, 14), V(10, 40, 18),
               H(115, 47, 10),
               // the output from the middle input
               H(10, 58, 415), V(425, 40, 21), V(10, 40, 18), B(30, 31, 70), B(130, 31, 270)})},
    };
    for (const DiagramCase& c : cases) {
        AlgControlPicture pic;
        AlgWiring::AlgFields f;
        c.set(f);
        setFields(pic, f);
        const Pieces got = paintRecorded(pic, [&] { pic.SetAlg(); });
        EXPECT_EQ(got, c.expected) << c.name << "\n got:  " << text(got) << "\n want: " << text(c.expected);
    }
}

TEST(AlgDiagram, ConnectorsDrawTheirRunsFromThePaintedOutputPoints)
{
    AlgControlPicture pic;
    AlgWiring::AlgFields f; // grouping 0: output points 105, 205, 305, 405
    setFields(pic, f);
    pic.SetAlg();
    struct Case {
        const char* name;
        std::function<void()> call;
        Pieces expected;
    };
    const std::vector<Case> cases{
        {"A to B straight", [&] { pic.Con_OUTA_INB_Str(1); }, {H(205, 33, 10), V(215, 33, 17), H(215, 47, 10)}},
        {"B to A straight", [&] { pic.Con_OUTB_INA_Str(0); }, {V(105, 40, 10), H(105, 40, 20), V(125, 33, 10)}},
        {"A to single straight", [&] { pic.Con_OUTA_IN_Str(2); }, {H(305, 33, 20), V(325, 33, 7)}},
        {"A to B bridge", [&] { pic.Con_OUTA_INB_Bridge(0, 3); },
         {V(105, 15, 21), H(105, 15, 210), V(315, 15, 35), H(315, 47, 10)}},
        {"B to single bridge", [&] { pic.Con_OUTB_IN_Bridge(1, 4); },
         {H(205, 70, 220), V(425, 40, 33), V(205, 47, 23)}},
        {"single to B under the boxes", [&] { pic.Con_OUT_INB_Bridge(2, 4); },
         {H(305, 75, 120), V(305, 40, 38), V(425, 47, 31)}},
        {"a loop over the gap", [&] { pic.Con_OUTA_IN_Bridge(1, 2); },
         {H(205, 10, 20), V(225, 10, 30), V(205, 10, 26)}},
    };
    for (const Case& c : cases) {
        const Pieces got = paintRecorded(pic, c.call);
        EXPECT_EQ(got, c.expected) << c.name << "\n got:  " << text(got);
    }
}

TEST(AlgDiagram, ConnectorIndexesAreCheckedBeforeAnythingIsDrawn)
{
    AlgControlPicture pic;
    pic.SetAlg();
    Pieces rec;
    pic.record = &rec;
    EXPECT_THROW(pic.Con_OUT_IN_Str(4), platform::OutOfBoundsException);
    EXPECT_THROW(pic.Con_OUTB_INB_Str(-1), platform::OutOfBoundsException);
    EXPECT_THROW(pic.Con_OUT_IN_Bridge(4, 4), platform::OutOfBoundsException);
    EXPECT_THROW(pic.Con_OUTB_IN_Bridge(-1, 2), platform::OutOfBoundsException);
    EXPECT_THROW(pic.Con_OUTA_INB_Bridge(0, 5), platform::OutOfBoundsException);
    EXPECT_THROW(pic.Con_OUTB_INA_Bridge(2, -1), platform::OutOfBoundsException);
    EXPECT_THROW(pic.SetInputs(5), platform::OutOfBoundsException);
    EXPECT_THROW(pic.SetInputs(-1), platform::OutOfBoundsException);
    // The output's stage begins no box: its pass draws nothing and marks no box.
    pic.BOXE[4] = true;
    EXPECT_NO_THROW(pic.SetInputs(4));
    EXPECT_FALSE(pic.BOXE[4]);
    pic.record = nullptr;
    EXPECT_TRUE(rec.empty()) << text(rec);
}

// A bridge from block 4 runs along the top edge, and one into a stage at or before its source is
// drawn as its ends give: the connectors choose nothing beyond the bridge row.
TEST(AlgDiagram, ABridgeFromBlockFourOrBackwardsIsDrawnAsItsEndsGive)
{
    AlgControlPicture pic;
    AlgWiring::AlgFields f; // grouping 0: output points 105, 205, 305, 405
    setFields(pic, f);
    pic.SetAlg();
    EXPECT_EQ(paintRecorded(pic, [&] { pic.Con_OUT_IN_Bridge(3, 4); }),
              (Pieces{H(405, 0, 20), V(425, 0, 40), V(405, 0, 43)}));
    EXPECT_EQ(paintRecorded(pic, [&] { pic.Con_OUTB_INA_Bridge(2, 2); }),
              (Pieces{V(305, 47, 28), H(305, 75, -80), V(225, 33, 45)}));
}

// Vertical pipes are 3 pixels wide whatever the horizontal pipe picture's height.
TEST(AlgDiagram, VerticalPipesAreThreeWideWhateverThePipePictures)
{
    struct ThickPipes : AlgControlPicture {
        Int pipeHeight() const override { return 5; }
    } pic;
    pic.SetAlg();
    const Pieces got = paintRecorded(pic, [&] { pic.Con_OUT_IN_Bridge(0, 2); });
    ASSERT_EQ(got.size(), 3u) << text(got);
    EXPECT_EQ(got[0], H(105, 15, 120, 5));
    EXPECT_EQ(got[1], V(225, 15, 25));
    EXPECT_EQ(got[2], V(105, 15, 28));
}

// A connector asked for a block that does not begin a box in the latest painting draws nothing:
// its output point would be where an earlier algorithm had a box.
TEST(AlgDiagram, NoWireIsDrawnFromTheAnchorsOfAnEarlierPainting)
{
    AlgControlPicture pic;
    AlgWiring::AlgFields f;
    setFields(pic, f);
    pic.SetAlg(); // four boxes: every output point set
    f.AlgTypeNo = 7;
    setFields(pic, f);
    pic.SetAlg();
    const Pieces got = paintRecorded(pic, [&] {
        pic.Con_OUT_IN_Str(2);
        pic.Con_OUT_IN_Bridge(1, 4);
        pic.Con_OUT_IN_Str(0); // block 1 begins the one box: drawn
    });
    EXPECT_EQ(got, (Pieces{H(405, 40, 20)}));
    // An algorithm drawn as unknown places no box at all.
    f.AlgTypeNo = 9;
    setFields(pic, f);
    pic.SetAlg();
    EXPECT_TRUE(paintRecorded(pic, [&] { pic.Con_OUT_IN_Str(0); }).empty());
}

TEST(AlgDiagram, ANamelessSourceDrawsNoWire)
{
    struct Case {
        AlgWiring::Int grouping, stage, source;
        std::array<AlgWiring::Int, 4> outs;
    };
    // Output B of a single output, an output of a block inside a box, a number past the boxes.
    for (const Case& c : std::vector<Case>{{0, 4, 6, {}}, {1, 3, 4, {}}, {0, 2, 5, {1, 0, 0, 0}}, {7, 4, 3, {}},
                                           {0, 4, -4, {}}, {9, 4, 2, {}}}) {
        AlgControlPicture pic;
        AlgWiring::AlgFields f;
        f.AlgTypeNo = c.grouping;
        f.NoOuts = c.outs;
        f.ConnectIN[std::size_t(c.stage)][0] = c.source;
        setFields(pic, f);
        pic.SetAlg();
        using Stage = void (AlgPipeDrawing::*)();
        const std::array<Stage, 5> single{&AlgPipeDrawing::ConnectIN0, &AlgPipeDrawing::ConnectIN1S,
                                          &AlgPipeDrawing::ConnectIN2S, &AlgPipeDrawing::ConnectIN3S,
                                          &AlgPipeDrawing::ConnectIN4S};
        const Pieces got = paintRecorded(pic, [&] { (pic.*single[std::size_t(c.stage)])(); });
        EXPECT_TRUE(got.empty()) << c.grouping << " stage " << c.stage << " source " << c.source << ": " << text(got);
    }
}

// The input pass and the boxes of every grouping under both output and input kinds, in drawing
// order: the boxes that begin at each block, how many blocks each joins and where its output point
// stands, as the layout tables give them for both pictures.
struct BoxRow {
    int first, joined;
    Int diagramOut, thumbOut;
};
const std::array<std::vector<BoxRow>, 8> kBoxTable{{
    {{0, 0, 105, 32}, {1, 0, 205, 57}, {2, 0, 305, 82}, {3, 0, 405, 107}},
    {{0, 1, 205, 57}, {2, 0, 305, 82}, {3, 0, 405, 107}},
    {{0, 0, 105, 32}, {1, 1, 305, 82}, {3, 0, 405, 107}},
    {{0, 2, 305, 82}, {3, 0, 405, 107}},
    {{0, 0, 105, 32}, {1, 0, 205, 57}, {2, 1, 405, 107}},
    {{0, 1, 205, 57}, {2, 1, 405, 107}},
    {{0, 0, 105, 32}, {1, 2, 405, 107}},
    {{0, 3, 405, 107}},
}};

template <typename Picture>
void inputPassAndBoxesOfEveryGrouping(bool diagram)
{
    const Int h = diagram ? 3 : 1, stub = diagram ? 25 : 10;
    const Int A = diagram ? 33 : 10, M = diagram ? 40 : 12, Bl = diagram ? 47 : 14;
    for (Int g = 0; g < 8; ++g)
        for (int kinds = 0; kinds < 4; ++kinds) {
            const bool dualIn = kinds & 1, dualOut = kinds & 2;
            Picture pic;
            AlgWiring::AlgFields f;
            f.AlgTypeNo = g;
            f.NoIns.fill(dualIn ? 1 : 0);
            f.NoOuts.fill(dualOut ? 1 : 0);
            setFields(pic, f);
            const Pieces got = paintRecorded(pic, [&] { pic.SetAlg(); });
            Pieces want{H(0, diagram ? 22 : 7, diagram ? 10 : 3, h), H(0, M, diagram ? 10 : 3, h)};
            Pieces boxes;
            for (const BoxRow& b : kBoxTable[std::size_t(g)]) {
                const Int in = (diagram ? 25 : 10) + b.first * (diagram ? 100 : 25);
                const Int out = diagram ? b.diagramOut : b.thumbOut;
                if (dualIn) {
                    want.push_back(H(in, A, stub, h));
                    want.push_back(H(in, Bl, stub, h));
                } else {
                    want.push_back(H(in, M, stub, h));
                }
                if (dualOut) {
                    want.push_back(H(out - stub, A, stub, h));
                    want.push_back(H(out - stub, Bl, stub, h));
                } else {
                    want.push_back(H(out - stub, M, stub, h));
                }
                boxes.push_back(diagram ? B(30 + 100 * b.first, 31, 70 + 100 * b.joined)
                                        : B(13 + 25 * b.first, 9, 17 + 25 * b.joined, 7));
            }
            const Int outStage = diagram ? 425 : 110;
            if (dualIn) {
                want.push_back(H(outStage, A, stub, h));
                want.push_back(H(outStage, Bl, stub, h));
            } else {
                want.push_back(H(outStage, M, stub, h));
            }
            const std::string what = "grouping " + std::to_string(g) + " kinds " + std::to_string(kinds);
            ASSERT_GE(got.size(), want.size() + boxes.size()) << what;
            EXPECT_EQ(Pieces(got.begin(), got.begin() + std::ptrdiff_t(want.size())), want)
                << what << "\n got:  " << text(got) << "\n want: " << text(want);
            EXPECT_EQ(Pieces(got.end() - std::ptrdiff_t(boxes.size()), got.end()), boxes) << what;
            for (std::size_t i = 0; i < kBoxTable[std::size_t(g)].size(); ++i) {
                const BoxRow& b = kBoxTable[std::size_t(g)][i];
                EXPECT_EQ(pic.PointOutLeft[std::size_t(b.first)], diagram ? b.diagramOut : b.thumbOut) << what;
            }
        }
}

TEST(AlgDiagram, InputPassAndBoxesOfEveryGroupingAndKind) { inputPassAndBoxesOfEveryGrouping<AlgControlPicture>(true); }

TEST(AlgThumbnail, InputPassAndBoxesOfEveryGroupingAndKind) { inputPassAndBoxesOfEveryGrouping<AlgSmControl>(false); }

// ---- Every wire joins its source's stub to its input's stub ----

struct Rect {
    Int x0, y0, x1, y1; // inclusive
    bool touches(const Rect& o) const { return x0 <= o.x1 + 1 && o.x0 <= x1 + 1 && y0 <= o.y1 + 1 && o.y0 <= y1 + 1; }
};

Rect rectOf(const Piece& p)
{
    Int y = p.y, h = p.h;
    if (h < 0) {
        y += h;
        h = -h;
    }
    return {p.x, y, p.x + p.w - 1, y + h - 1};
}

// Checks one recorded wire: all pieces joined to each other, one touching the source's stub,
// one touching the input's stub; a bridge runs along its source block's bridge line.
void checkWire(const AlgPipeDrawing& pic, const Pieces& wire, const Rect& from, const Rect& to, Int bridgeRow,
               const std::string& what)
{
    ASSERT_FALSE(wire.empty()) << what;
    std::vector<Rect> rs;
    for (const Piece& p : wire)
        if (p.h != 0 && p.w != 0)
            rs.push_back(rectOf(p));
    std::vector<bool> joined(rs.size(), false);
    joined[0] = true;
    for (bool grew = true; grew;) {
        grew = false;
        for (std::size_t i = 0; i < rs.size(); ++i)
            for (std::size_t j = 0; j < rs.size(); ++j)
                if (joined[i] && !joined[j] && rs[i].touches(rs[j]))
                    joined[j] = grew = true;
    }
    for (std::size_t i = 0; i < rs.size(); ++i)
        EXPECT_TRUE(joined[i]) << what << ": piece " << i << " stands apart in " << text(wire);
    bool start = false, end = false;
    for (const Rect& r : rs) {
        start = start || r.touches(from);
        end = end || r.touches(to);
    }
    EXPECT_TRUE(start) << what << ": does not leave its source in " << text(wire);
    EXPECT_TRUE(end) << what << ": does not reach its input in " << text(wire);
    if (bridgeRow >= 0) {
        bool along = false;
        for (const Piece& p : wire)
            along = along || (p.kind == 'H' && p.y == bridgeRow);
        EXPECT_TRUE(along) << what << ": no run on bridge line " << bridgeRow << " in " << text(wire);
    }
    (void)pic;
}

Int portRow(const AlgPipeDrawing& pic, Port p)
{
    return p == Port::A ? pic.LineTop[2] : p == Port::B ? pic.LineTop[4] : pic.LineTop[3];
}

template <typename Picture>
void everyWireJoinsItsStubs(Int pipeH)
{
    using Stage = void (AlgPipeDrawing::*)();
    const std::array<std::array<Stage, 3>, 5> methods{{
        {nullptr, nullptr, nullptr},
        {&AlgPipeDrawing::ConnectIN1S, &AlgPipeDrawing::ConnectIN1DA, &AlgPipeDrawing::ConnectIN1DB},
        {&AlgPipeDrawing::ConnectIN2S, &AlgPipeDrawing::ConnectIN2DA, &AlgPipeDrawing::ConnectIN2DB},
        {&AlgPipeDrawing::ConnectIN3S, &AlgPipeDrawing::ConnectIN3DA, &AlgPipeDrawing::ConnectIN3DB},
        {&AlgPipeDrawing::ConnectIN4S, &AlgPipeDrawing::ConnectIN4DA, &AlgPipeDrawing::ConnectIN4DB},
    }};
    int wires = 0;
    Picture pic;
    const AlgGeometry::Geometry& g = pic.geometry;
    for (Int grouping = 0; grouping < 8; ++grouping) {
        const AlgWiring::Boxes boxes = AlgWiring::boxesOf(grouping);
        for (int pattern = 0; pattern < (1 << boxes.count); ++pattern) {
            for (Int stage = 1; stage <= 4; ++stage) {
                if (!AlgWiring::stageIsWired(grouping, stage))
                    continue;
                for (Port in : {Port::Single, Port::A, Port::B}) {
                    for (Int source = 0; source <= 9; ++source) {
                        AlgWiring::AlgFields f;
                        f.AlgTypeNo = grouping;
                        for (int b = 0; b < boxes.count; ++b)
                            f.NoOuts[std::size_t(boxes.box[std::size_t(b)].first)] = (pattern >> b) & 1;
                        f.NoIns[std::size_t(stage)] = in == Port::Single ? 0 : 1;
                        f.ConnectIN[std::size_t(stage)][in == Port::B ? 1 : 0] = source;
                        const AlgWiring::Wire w = AlgWiring::wireInto(f, stage, in);
                        if (w.route == AlgWiring::Route::None)
                            continue;
                        setFields(pic, f);
                        pic.SetAlg();
                        const auto port = static_cast<std::size_t>(in);
                        const Pieces wire = paintRecorded(pic, [&] { (pic.*methods[std::size_t(stage)][port])(); });
                        const Int yIn = portRow(pic, in);
                        const Int xIn = g.inputPoint(stage);
                        const Rect to{xIn, yIn, xIn + g.LineLeft[2] - 1, yIn + pipeH - 1};
                        Rect from{};
                        Int bridgeRow = -1;
                        if (w.route == AlgWiring::Route::TopInput || w.route == AlgWiring::Route::MiddleInput) {
                            const Int y = w.route == AlgWiring::Route::TopInput ? g.LineTop[0] : g.LineTop[3];
                            from = {0, y, g.LineLeft[1] - 1, y + pipeH - 1};
                        } else {
                            const Int x = g.outputPoint(w.from, AlgWiring::joinedAfter(grouping, w.from));
                            const Int y = portRow(pic, w.out);
                            from = {x - g.LineLeft[2], y, x - 1, y + pipeH - 1};
                            if (w.route == AlgWiring::Route::Bridge) {
                                const bool lower = w.out == Port::B || (w.out == Port::Single && in == Port::B);
                                static constexpr std::array<std::size_t, 3> upper{1, 7, 8}, below{5, 9, 10};
                                bridgeRow = g.LineTop[(lower ? below : upper)[std::size_t(w.from)]];
                            } else {
                                for (const Piece& p : wire)
                                    EXPECT_TRUE(p.x >= x && p.x + p.w <= x + g.LineLeft[7] - g.LineLeft[5] + 3)
                                        << "straight run leaves its gap: " << text(wire);
                            }
                        }
                        checkWire(pic, wire, from, to, bridgeRow,
                                  "grouping " + std::to_string(grouping) + " pattern " + std::to_string(pattern) +
                                      " stage " + std::to_string(stage) + " input " +
                                      std::to_string(static_cast<int>(in)) + " source " + std::to_string(source));
                        ++wires;
                    }
                }
            }
        }
    }
    EXPECT_GT(wires, 500);
}

TEST(AlgDiagram, EveryWireOfEveryGroupingAndOutputPatternJoinsItsStubs) { everyWireJoinsItsStubs<AlgControlPicture>(3); }

TEST(AlgThumbnail, EveryWireOfEveryGroupingAndOutputPatternJoinsItsStubs) { everyWireJoinsItsStubs<AlgSmControl>(1); }

// ---- The diagram's pixels ----

TEST(AlgDiagram, PixelsShowBoxesCaptionsPipesAndStubs)
{
    AlgControl model;
    model.AlgTypeNo = 0;
    model.NoIns[4] = 1;
    model.Caption = {"Filter", "WWWWWWWWWWWWWWWWWWWWWWWWWWWW", "", "Amp"};
    AlgControlPicture pic;
    pic.SetAlg(model);
    const QImage& gg = pic.GG;
    auto bg = [&](int x, int y) { return rgbAt(gg, x, y) == 0x0B0B0Bu; };
    EXPECT_FALSE(bg(60, 35)); // inside box 1
    EXPECT_TRUE(bg(115, 34)); // the gap between boxes 1 and 2, off every line
    EXPECT_TRUE(bg(60, 29));  // above the boxes
    EXPECT_EQ(rgbAt(gg, 5, 41), 0xF4F6F8u); // the middle input's stub, its light middle row
    // The output's two stubs show to the picture's edge.
    EXPECT_EQ(rgbAt(gg, 439, 34), 0xF4F6F8u);
    EXPECT_EQ(rgbAt(gg, 439, 48), 0xF4F6F8u);
    // White caption text in box 1; the long caption of box 2 stops at the box's edge.
    bool white = false;
    for (int x = 38; x < 95; ++x)
        for (int y = 34; y < 48; ++y) {
            const QColor c = QColor::fromRgb(gg.pixel(x, y));
            white = white || (c.red() > 0xE0 && c.green() > 0xE0 && c.blue() > 0xE0);
        }
    EXPECT_TRUE(white);
    for (int x = 201; x < 223; ++x)
        for (int y = 31; y <= 38; ++y)
            ASSERT_TRUE(bg(x, y)) << x << "," << y;
    // An algorithm outside the codings is "Unknown algorithm", not a guess: no box is drawn.
    model.AlgTypeNo = 8;
    pic.SetAlg(model);
    EXPECT_FALSE(pic.problem().empty());
    for (int x = 30; x < 400; x += 7)
        EXPECT_TRUE(bg(x, 31)) << x;
    bool marked = false;
    for (int x = 160; x < 280; ++x)
        for (int y = 30; y < 52; ++y)
            marked = marked || !bg(x, y);
    EXPECT_TRUE(marked);
}

// ---- The thumbnail ----

std::string algImage(std::initializer_list<std::pair<int, int>> bytes)
{
    std::string s(24, '\0');
    for (int o = 5; o <= 13; o += 2)
        s[std::size_t(o)] = 10;
    for (auto [o, v] : bytes)
        s[std::size_t(o)] = static_cast<char>(v);
    return s;
}

TEST(AlgThumbnail, AFreshThumbnailIsClearedWithWhitePipePictures)
{
    AlgSmControl sm;
    ASSERT_EQ(sm.GG.size(), QSize(110, 22));
    for (int y = 0; y < 22; ++y)
        for (int x = 0; x < 110; ++x)
            ASSERT_EQ(rgbAt(sm.GG, x, y), 0x0B0B0Bu);
    EXPECT_EQ(sm.PipeSMH.size(), QSize(100, 1));
    EXPECT_EQ(rgbAt(sm.PipeSMH, 57, 0), 0xFFFFFFu);
    EXPECT_EQ(rgbAt(sm.PipeSMV, 0, 99), 0xFFFFFFu);
    EXPECT_EQ(sm.PointINLeft, (std::array<Int, 5>{10, 35, 60, 85, 110}));
}

TEST(AlgThumbnail, FourBoxesAndTheirStubs)
{
    AlgSmControl sm;
    const Pieces got = paintRecorded(sm, [&] { ASSERT_TRUE(sm.SetMe(algImage({}))); });
    // Boxes last, at columns 13, 38, 63, 88, rows 9 to 15.
    ASSERT_GE(got.size(), 4u);
    EXPECT_EQ(Pieces(got.end() - 4, got.end()),
              (Pieces{B(13, 9, 17, 7), B(38, 9, 17, 7), B(63, 9, 17, 7), B(88, 9, 17, 7)}));
    const QImage& gg = sm.GG;
    EXPECT_EQ(rgbAt(gg, 13, 9), 0x000000u);  // frame
    EXPECT_EQ(rgbAt(gg, 29, 15), 0x000000u);
    EXPECT_EQ(rgbAt(gg, 20, 12), 0x808080u); // fill
    EXPECT_EQ(rgbAt(gg, 30, 12), 0xFFFFFFu); // block 1's output stub past its box
    EXPECT_EQ(rgbAt(gg, 10, 12), 0xFFFFFFu); // block 1's input stub before its box
    EXPECT_EQ(rgbAt(gg, 1, 7), 0xFFFFFFu);   // the top input's beginning
    EXPECT_EQ(rgbAt(gg, 1, 12), 0xFFFFFFu);  // the middle input's beginning
    EXPECT_EQ(rgbAt(gg, 33, 18), 0x0B0B0Bu);
}

TEST(AlgThumbnail, BridgeLinesRunOnTheirRowsAndTheBoxesCoverWhatPassesThem)
{
    AlgSmControl sm;
    EXPECT_EQ(sm.LineTop, (std::array<Int, 11>{7, 15, 10, 12, 14, 19, 17, 10, 1, 21, 23}));
    // Block 3 over block 2 from block 1: the upper bridge runs on the boxes' last row, so box 2
    // (drawn last) covers it with its frame and it shows only between the boxes.
    AlgWiring::AlgFields f;
    f.ConnectIN[2][0] = 2;
    setFields(sm, f);
    const Pieces got = paintRecorded(sm, [&] { sm.SetAlg(); });
    const Pieces bridge{H(32, 15, 28, 1)};
    EXPECT_NE(std::search(got.begin(), got.end(), bridge.begin(), bridge.end()), got.end()) << text(got);
    EXPECT_EQ(rgbAt(sm.GG, 34, 15), 0xFFFFFFu);
    EXPECT_EQ(rgbAt(sm.GG, 57, 15), 0xFFFFFFu);
    EXPECT_EQ(rgbAt(sm.GG, 45, 15), 0x000000u);
    for (int y = 2; y < 7; ++y) // nothing runs above the boxes between the lines of rows 1 and 7
        EXPECT_EQ(rgbAt(sm.GG, 45, y), 0x0B0B0Bu) << y;
}

TEST(AlgThumbnail, Block4FromTheInputsDrawsItsPipesOnTheRows)
{
    AlgSmControl sm;
    // Block 4 single from the top input: x 10..84 on row 7, down columns 85..87 rows 7..11.
    Pieces got = paintRecorded(sm, [&] { ASSERT_TRUE(sm.SetMe(algImage({{11, 10}}))); });
    auto contains = [](const Pieces& ps, const Pieces& run) {
        return std::search(ps.begin(), ps.end(), run.begin(), run.end()) != ps.end();
    };
    EXPECT_TRUE(contains(got, {H(10, 7, 75, 1), V(85, 7, 5), H(3, 7, 7, 1)})) << text(got);
    // From the middle input along row 17 and up columns 85..87.
    got = paintRecorded(sm, [&] { ASSERT_TRUE(sm.SetMe(algImage({{11, 1}}))); });
    EXPECT_TRUE(contains(got, {H(3, 17, 82, 1), V(85, 12, 6), V(3, 12, 5)})) << text(got);
    EXPECT_EQ(rgbAt(sm.GG, 50, 17), 0xFFFFFFu);
    EXPECT_EQ(rgbAt(sm.GG, 85, 16), 0xFFFFFFu);
    EXPECT_EQ(rgbAt(sm.GG, 87, 16), 0xFFFFFFu); // three pixels wide, where the runs are one high
    EXPECT_EQ(rgbAt(sm.GG, 88, 16), 0x0B0B0Bu);
    // Input B from the top input turns at 82 and enters along row 14.
    got = paintRecorded(sm, [&] { ASSERT_TRUE(sm.SetMe(algImage({{11, 10}, {12, 10}}))); });
    EXPECT_TRUE(contains(got, {H(10, 7, 72, 1), V(82, 7, 7), H(82, 14, 3, 1), H(3, 7, 7, 1)})) << text(got);
}

// An input-B byte of 0 makes the stage single and writes no input-B source: the one an earlier
// image gave stays.
TEST(AlgThumbnail, AStageWithOneInputKeepsTheInputBSourceHeldBefore)
{
    AlgSmControl sm;
    ASSERT_TRUE(sm.SetMe(algImage({{12, 1}, {14, 10}}))); // block 4 and the output dual
    EXPECT_EQ(sm.NoIns[3], 1);
    EXPECT_EQ(sm.ConnectIN[3][1], 1);
    EXPECT_EQ(sm.NoIns[4], 1);
    EXPECT_EQ(sm.ConnectIN[4][1], 0);
    ASSERT_TRUE(sm.SetMe(std::string(24, '\0')));
    EXPECT_EQ(sm.AlgTypeNo, 0);
    EXPECT_EQ(sm.NoOuts, (std::array<Int, 4>{}));
    for (std::size_t s = 0; s < 5; ++s) {
        EXPECT_EQ(sm.NoIns[s], 0) << s;
        EXPECT_EQ(sm.ConnectIN[s][0], 0) << s;
    }
    EXPECT_EQ(sm.ConnectIN[3][1], 1);
    ASSERT_TRUE(sm.SetMe(algImage({{12, 6}})));
    EXPECT_EQ(sm.ConnectIN[3][1], 4); // block 3's output, renumbered
}

TEST(AlgThumbnail, ARefusedImageDrawsUnknownAndKeepsTheFields)
{
    AlgSmControl sm;
    ASSERT_TRUE(sm.SetMe(algImage({{1, 2}, {2, 2}, {3, 2}, {23, 1}, {13, 8}}))); // one box, dual output
    const AlgWiring::AlgFields before = sm;
    EXPECT_EQ(rgbAt(sm.GG, 50, 12), 0x808080u);
    for (const std::string& bad : {algImage({}).substr(0, 23), algImage({{13, 11}}), algImage({{9, 6}}), std::string("x")}) {
        EXPECT_FALSE(sm.SetMe(bad));
        EXPECT_FALSE(sm.problem().empty());
        EXPECT_TRUE(static_cast<const AlgWiring::AlgFields&>(sm) == before);
        int grey = 0;
        bool mark = false;
        for (int y = 0; y < 22; ++y)
            for (int x = 0; x < 110; ++x) {
                grey += rgbAt(sm.GG, x, y) == 0x808080u;
                mark = mark || rgbAt(sm.GG, x, y) != 0x0B0B0Bu;
            }
        // The one box covered 92 x 7 pixels of grey; the text may hold a few of its shade.
        EXPECT_LT(grey, 20) << "the previous thumbnail shows through";
        EXPECT_TRUE(mark) << "the unknown picture is empty";
    }
    EXPECT_TRUE(sm.SetMe(algImage({})));
    EXPECT_TRUE(sm.problem().empty());
}

TEST(AlgThumbnail, AGroupingOutsideTheEightDrawsBlockOneAndTheOutputWithoutABox)
{
    AlgSmControl sm;
    ASSERT_TRUE(sm.SetMe(algImage({{1, 2}, {2, 2}, {3, 2}, {23, 1}, {13, 8}}))); // one box
    sm.AlgTypeNo = 9;
    sm.SetAlg();
    EXPECT_TRUE(sm.problem().empty());
    EXPECT_TRUE(sm.BOXE[0]);
    EXPECT_FALSE(sm.BOXE[1] || sm.BOXE[2] || sm.BOXE[3]);
    EXPECT_EQ(sm.PointOutLeft[0], 32);
    int grey = 0, white = 0;
    for (int y = 0; y < sm.GG.height(); ++y)
        for (int x = 0; x < sm.GG.width(); ++x) {
            grey += rgbAt(sm.GG, x, y) == 0x808080u;
            white += rgbAt(sm.GG, x, y) == 0xFFFFFFu;
        }
    EXPECT_EQ(grey, 0) << "a box was drawn";
    EXPECT_GT(white, 0) << "block 1's pipes are missing";
}

TEST(AlgThumbnail, FieldsOutsideTheirRangesChangeOnlyWhatIsDrawn)
{
    for (Int grouping : {0, 3, 7, 8, 12, -1})
        for (Int kind : {2, 5, -1}) {
            AlgSmControl sm;
            ASSERT_TRUE(sm.SetMe(algImage({{1, 2}, {23, 1}, {13, 8}})));
            sm.AlgTypeNo = grouping;
            sm.NoIns = {kind, 0, kind, 1, kind};
            sm.NoOuts = {kind, kind, 0, 1};
            for (auto& stage : sm.ConnectIN)
                stage = {9, 5};
            EXPECT_NO_THROW(sm.SetAlg()) << grouping << " " << kind;
            int grey = 0;
            for (int y = 0; y < sm.GG.height(); ++y)
                for (int x = 0; x < sm.GG.width(); ++x)
                    grey += rgbAt(sm.GG, x, y) == 0x808080u;
            // The boxes of the grouping are drawn; a grouping outside the eight has none.
            EXPECT_EQ(grey > 0, grouping >= 0 && grouping <= 7) << grouping << " " << kind;
        }
}

// A join byte above 3 draws the grouping its halving gives: 4 in byte 1 is blocks 2 and 3 joined,
// the picture of 2 in byte 2. Past the eight groupings the output kinds stay as they were.
TEST(AlgThumbnail, AJoinByteAboveThreeDrawsTheGroupingItCarriesInto)
{
    AlgSmControl sm;
    ASSERT_TRUE(sm.SetMe(algImage({{2, 2}, {13, 6}})));
    const QImage joined = sm.GG.copy();
    ASSERT_TRUE(sm.SetMe(algImage({{1, 4}, {13, 6}}))) << sm.problem();
    EXPECT_EQ(sm.AlgTypeNo, 2);
    EXPECT_TRUE(sm.GG == joined) << "4 in byte 1 draws another picture than blocks 2 and 3 joined";

    ASSERT_TRUE(sm.SetMe(algImage({{20, 1}, {21, 1}, {22, 1}, {23, 1}})));
    ASSERT_TRUE(sm.SetMe(algImage({{1, 16}, {13, 8}}))) << sm.problem();
    EXPECT_EQ(sm.AlgTypeNo, 8);
    EXPECT_EQ(sm.NoOuts, (std::array<Int, 4>{1, 1, 1, 1}));
    EXPECT_EQ(sm.ConnectIN[4][0], 8);
    int grey = 0;
    for (int y = 0; y < sm.GG.height(); ++y)
        for (int x = 0; x < sm.GG.width(); ++x)
            grey += rgbAt(sm.GG, x, y) == 0x808080u;
    EXPECT_EQ(grey, 0) << "a grouping outside the eight drew a box";
}

TEST(AlgThumbnail, AnEmptyImageChangesNothing)
{
    AlgSmControl sm;
    ASSERT_TRUE(sm.SetMe(algImage({{1, 2}, {2, 2}, {3, 2}, {23, 1}, {13, 8}}))); // one box
    const AlgWiring::AlgFields before = sm;
    const QImage picture = sm.GG.copy();
    EXPECT_FALSE(sm.SetMe(""));
    EXPECT_TRUE(static_cast<const AlgWiring::AlgFields&>(sm) == before);
    EXPECT_TRUE(sm.GG == picture) << "an empty image redrew the thumbnail";
    EXPECT_TRUE(sm.problem().empty());
}

TEST(AlgThumbnail, AStoredAlgorithmsPictureIsItsOwn)
{
    const QImage one = AlgSmControl::thumbnailOf(algImage({{1, 2}, {2, 2}, {3, 2}}));
    const QImage four = AlgSmControl::thumbnailOf(algImage({}));
    EXPECT_EQ(rgbAt(one, 34, 12), 0x808080u);  // inside the one box
    EXPECT_EQ(rgbAt(four, 34, 12), 0x0B0B0Bu); // the gap between blocks 1 and 2
    EXPECT_NE(rgbAt(AlgSmControl::thumbnailOf("short"), 55, 11), 0x808080u);
}

// What QPainter makes of a picture drawn into a rectangle of negative height, and that the pipes
// never hand it one: a leg computed upward covers the rows between its ends.
TEST(AlgThumbnail, NegativeHeightLegsCoverTheSpanBetweenTheirEnds)
{
    QImage white(1, 100, QImage::Format_RGB32);
    white.fill(Qt::white);
    QImage raw(10, 30, QImage::Format_RGB32);
    raw.fill(Qt::black);
    {
        QPainter p(&raw);
        p.drawImage(QRectF(2, 20, 3, -6), white, QRectF(white.rect()));
    }
    int rawRows = 0;
    for (int y = 0; y < 30; ++y) {
        rawRows += (raw.pixel(3, y) & 0xFFFFFF) == 0xFFFFFFu;
    }
    // The raster engine does not draw the span 14..19: it runs from row 20 down to the picture's
    // edge, so a leg handed over as computed would smear below the line it should stop at.
    EXPECT_EQ(rawRows, 10);
    EXPECT_EQ(raw.pixel(3, 29) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(raw.pixel(3, 14) & 0xFFFFFF, 0u);

    // An upper bridge line below the ports makes the legs point upward; the pipes hand QPainter
    // the span between the two ends, so the legs still meet the rows they join.
    AlgSmControl sm;
    sm.LineTop[1] = 19;
    AlgWiring::AlgFields f; // block 3 over block 2 from block 1: Con_OUT_IN_Bridge (0, 2)
    f.ConnectIN[2][0] = 2;
    setFields(sm, f);
    const Pieces got = paintRecorded(sm, [&] { sm.SetAlg(); });
    const Pieces bridge{H(32, 19, 28, 1), V(60, 19, -7), V(32, 19, -6)};
    EXPECT_NE(std::search(got.begin(), got.end(), bridge.begin(), bridge.end()), got.end()) << text(got);
    for (int y = 12; y <= 18; ++y)
        EXPECT_EQ(rgbAt(sm.GG, 60, y), 0xFFFFFFu) << y;
    for (int y = 13; y <= 18; ++y)
        EXPECT_EQ(rgbAt(sm.GG, 32, y), 0xFFFFFFu) << y;
    EXPECT_EQ(rgbAt(sm.GG, 32, 20), 0x0B0B0Bu);
}

// ---- The grid ----

struct GridRows : ::testing::Test {
    void SetUp() override
    {
        Declaration_Module::MtnOBJ.reset(std::make_unique<MtnClass>());
        AlgSmControl::installThumbnails();
    }
    void TearDown() override
    {
        AlgGridClass::thumbnailFactory = nullptr;
        Declaration_Module::MtnOBJ.clear();
    }
};

TEST_F(GridRows, ABadRowShowsUnknownNotThePreviousRowsPicture)
{
    auto& store = Declaration_Module::MtnOBJ->Alg;
    store[1].DATA = platform::ByteBuffer::fromString(algImage({{1, 2}, {2, 2}, {3, 2}})); // one box
    store[2].DATA = platform::ByteBuffer::fromString(std::string(10, '\x02'));          // short
    store[3].DATA = platform::ByteBuffer::fromString(algImage({}));                     // four boxes
    AlgGridClass grid;
    grid.resize(185, 240);
    grid.Open();
    const QImage list = grid.listPicture();
    // Thumbnails stand at x 44, rows at 4 + 30 n; a box's fill is grey.
    auto greyIn = [&](int row) {
        int grey = 0;
        for (int y = 4 + 30 * row; y < 26 + 30 * row; ++y)
            for (int x = 44; x < 154; ++x)
                grey += (list.pixel(x, y) & 0xFFFFFF) == 0x808080u;
        return grey;
    };
    EXPECT_GT(greyIn(0), 100);
    EXPECT_LT(greyIn(1), 20); // "unknown": at most a few text pixels of the boxes' grey
    EXPECT_GT(greyIn(2), 100);
    EXPECT_EQ(list.pixel(44 + 70, 4 + 30 * 2 + 12) & 0xFFFFFF, 0x808080u); // row 3: box 3 at x 63..79
}

// ---- The canvas shows the editor's model ----

struct WhiteDiagram : AlgDiagram {
    QImage picture() const override
    {
        QImage img(440, 82, QImage::Format_RGB32);
        img.fill(Qt::white);
        return img;
    }
    int64_t blockAt(int64_t, int64_t) const override { return -1; }
    std::array<bool, 4> blocks() const override { return {}; }
};

TEST(AlgCanvas, ADiagramAsWideAsTheCanvasCoversTheFrameWhereItReachesIt)
{
    WhiteDiagram white;
    AlgClass::diagram = &white;
    AlgClass canvas;
    canvas.resize(440, 90);
    const QImage shown = canvas.grab().toImage();
    AlgClass::diagram = nullptr;
    EXPECT_EQ(rgbAt(shown, 100, 40), 0xFFFFFFu);
    // Drawn from x 4 on, 440 wide: the right-hand frame lines lie under it.
    for (int x : {437, 438, 439})
        EXPECT_EQ(rgbAt(shown, x, 40), 0xFFFFFFu) << x;
    // It ends at row 84: the bottom frame lines below it stay.
    EXPECT_EQ(rgbAt(shown, 100, 84), 0xFFFFFFu);
    for (int y : {87, 88, 89})
        EXPECT_NE(rgbAt(shown, 100, y), 0xFFFFFFu) << y;
}

TEST(AlgCanvas, ShowsTheModelsDiagramAndFollowsItsChanges)
{
    Alg_Fun_Module::AlgCnt = std::make_shared<AlgControl>();
    AlgControlPicture::installDiagram();
    ASSERT_NE(AlgClass::diagram, nullptr);
    QImage first = AlgClass::diagram->picture();
    EXPECT_EQ(first.size(), QSize(440, 82));
    EXPECT_NE(rgbAt(first, 160, 40), 0x0B0B0Bu); // four boxes: block 2's box
    Alg_Fun_Module::AlgCnt->AlgTypeNo = 7;
    Alg_Fun_Module::AlgCnt->SetAlg();
    EXPECT_EQ(AlgClass::diagram->blocks(), (std::array<bool, 4>{true, false, false, false}));
    QImage second = AlgClass::diagram->picture();
    EXPECT_NE(rgbAt(second, 115, 35), rgbAt(first, 115, 35)); // the gap is now inside the one box
    EXPECT_EQ(AlgClass::diagram->blockAt(115, 40), 0);
    Alg_Fun_Module::AlgCnt.reset();
    AlgClass::diagram = nullptr;
}

// Without the algorithm model (or without a diagram at all) the picture draws its frame and then
// fails, DisplayAlg fails after asking for its repaint, and no block event reaches the host.
TEST(AlgCanvas, WithoutTheAlgorithmModelPaintingAndDisplayingFail)
{
    Alg_Fun_Module::AlgCnt.reset();
    AlgControlPicture::installDiagram();
    AlgClass canvas;
    canvas.resize(440, 90);
    int setEvents = 0;
    canvas.SetEvent = [&](bool, bool, bool) { ++setEvents; };
    for (bool installed : {true, false}) {
        if (!installed)
            AlgClass::diagram = nullptr;
        QImage shown(440, 90, QImage::Format_RGB32);
        shown.fill(Qt::white);
        {
            QPainter g(&shown);
            EXPECT_THROW(canvas.Repaint(g), platform::NilObjectException) << installed;
        }
        EXPECT_EQ(rgbAt(shown, 100, 40), 0x0B0B0Bu); // the frame's ground was drawn first
        EXPECT_EQ(rgbAt(shown, 100, 89), 0x303133u);
        EXPECT_THROW(canvas.DisplayAlg(), platform::NilObjectException) << installed;
        if (installed) {
            EXPECT_THROW(AlgClass::diagram->blockAt(115, 40), platform::NilObjectException);
            EXPECT_THROW(AlgClass::diagram->blocks(), platform::NilObjectException);
        }
    }
    EXPECT_EQ(setEvents, 0);
}

} // namespace
