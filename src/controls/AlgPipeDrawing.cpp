/*
 * Turns the algorithm held in the inherited fields into horizontal pipes, vertical pipes and
 * boxes. drawAlgorithm clears the anchor flags, lets an input pass store where the boxes' inputs
 * and outputs lie, then wires the stages from those anchors and paints the boxes last. For each
 * input the wiring plan names a route, which becomes a run from one of the two input lines, a
 * straight connector or a bridge. Every pipe goes through pipe(), which records it if asked and
 * paints it only while a painter is set. The input pass therefore has to come before any wiring in
 * a painting.
 */
#include "controls/AlgPipeDrawing.h"

#include "platform/Exceptions.h"

#include <QPainter>

#include <string>

namespace {

using Int = AlgPipeDrawing::Int;
using AlgWiring::Port;
using AlgWiring::Route;

// Does no range check: a negative index would turn into a huge one, so callers test the range
// first or pass fixed indices.
std::size_t idx(Int i) { return static_cast<std::size_t>(i); }

} // namespace

AlgPipeDrawing::AlgPipeDrawing(const AlgGeometry::Geometry& g)
    : geometry(g), LineTop(g.LineTop), LineLeft(g.LineLeft), Spacer(g.Spacer), LineWidth(g.LineWidth),
      width(g.width), height(g.height)
{
    // Five input points for four blocks: index 4 is the output's stage, which takes inputs like a
    // block but has no box.
    for (Int s = 0; s <= 4; ++s)
        PointINLeft[idx(s)] = g.inputPoint(s);
}

// ---- Pipes ----

void AlgPipeDrawing::pipe(char kind, Int x, Int y, Int w, Int h)
{
    // Recorded before the painter test and before normalizing, so a connector called outside a
    // painting still leaves its pieces, and the record shows negative heights as computed.
    if (record)
        record->push_back({kind, x, y, w, h});
    if (!painter_)
        return;
    // A leg computed upward (negative height) covers the rows between its two ends, so it still
    // meets the lines it joins; QPainter itself would mirror the picture into that span or drop
    // it, depending on the paint engine.
    QRectF r(static_cast<double>(x), static_cast<double>(y), static_cast<double>(w), static_cast<double>(h));
    // For example, y 20 with height -8 becomes y 12 with height 8.
    r = r.normalized();
    // A leg of zero length is recorded but not painted, which keeps the promise to drawPipe that
    // its rectangle is never empty.
    if (r.width() <= 0 || r.height() <= 0)
        return;
    drawPipe(*painter_, kind == 'H', r);
}

void AlgPipeDrawing::H(Int x, Int y, Int w) { pipe('H', x, y, w, pipeHeight()); }
void AlgPipeDrawing::V(Int x, Int y, Int h) { pipe('V', x, y, verticalPipeWidth(), h); }

// Block 2 with 1 joined covers blocks 2 and 3 and passes; with 2 joined the sum is 4 and it
// raises. The check comes before recording, so a rejected box leaves no piece behind.
QRect AlgPipeDrawing::placeBox(Int first, Int extra)
{
    if (first < 0 || first > 3 || extra < 0 || first + extra > 3)
        throw platform::OutOfBoundsException("algorithm box at block " + std::to_string(first) + " with " +
                                             std::to_string(extra) + " joined");
    const Piece box{'B', geometry.boxLeft(first), geometry.boxTop, geometry.boxWidth(extra), geometry.boxHeight};
    if (record)
        record->push_back(box);
    return QRect(static_cast<int>(box.x), static_cast<int>(box.y), static_cast<int>(box.w), static_cast<int>(box.h));
}

// ---- The painting ----

void AlgPipeDrawing::forgetAnchors()
{
    // Only the flags are cleared. The old coordinates stay in the arrays, so code that reads an
    // anchor has to test its flag first.
    inSet_.fill(false);
    outSet_.fill(false);
    BOXE.fill(false);
}

void AlgPipeDrawing::drawAlgorithm(QPainter& p)
{
    painter_ = &p;
    forgetAnchors();
    // Holds a reference to painter_ itself and nulls it on every way out, exceptions included, so
    // no later call can paint through a painter that is gone.
    struct Done {
        QPainter*& p;
        ~Done() { p = nullptr; }
    } done{painter_};

    H(0, LineTop[0], LineLeft[1]);
    H(0, LineTop[3], LineLeft[1]);
    // The pass runs over all blocks before any wire is drawn, because a wire needs the output
    // point of its source as well as the input height of its own stage.
    for (Int i = 0; i < 4; ++i)
        SetInputs(i);
    SetOutputMode();
    AlgWiring::clearJoinedOutputs(*this);
    ConnectIN0();
    for (Int k = 1; k <= 3; ++k) {
        // A block joined to the one before it has no inputs of its own to wire.
        if (!AlgWiring::beginsBox(AlgTypeNo, k))
            continue;
        // Input kind 0 is one input, 1 is two. Any other kind also takes the two-input branch, but
        // connectStage then draws nothing because the input pass set no flag for it.
        if (NoIns[idx(k)] == 0) {
            connectStage(k, Port::Single);
        } else {
            connectStage(k, Port::A);
            connectStage(k, Port::B);
        }
    }
    if (NoIns[4] == 0) {
        ConnectIN4S();
    } else {
        ConnectIN4DA();
        ConnectIN4DB();
    }
    // Painted last, so a box covers whatever part of a pipe lies under it.
    for (const AlgWiring::Box& b : AlgWiring::boxesOf(AlgTypeNo))
        MakeBox(b.first, b.joined);
}

// Relies on forgetAnchors having run: a block that begins no box, or has an unknown input kind,
// leaves its flags alone rather than clearing them.
void AlgPipeDrawing::SetInputs(Int i)
{
    if (i < 0 || i > 4)
        throw platform::OutOfBoundsException("algorithm block " + std::to_string(i));
    const auto n = idx(i);
    // The output's stage begins no box.
    if (i == 4) {
        BOXE[n] = false;
        return;
    }
    BOXE[n] = AlgWiring::beginsBox(AlgTypeNo, i);
    if (!BOXE[n])
        return;
    const Int x = PointINLeft[n];
    if (NoIns[n] == 0) {
        PointINTop[n][0] = LineTop[3];
        H(x, LineTop[3], LineLeft[2]);
        inSet_[n] = true;
    } else if (NoIns[n] == 1) {
        PointINTop[n][0] = LineTop[2];
        PointINTop[n][1] = LineTop[4];
        H(x, LineTop[2], LineLeft[2]);
        H(x, LineTop[4], LineLeft[2]);
        inSet_[n] = true;
    }
    // Stored under the box's first block, so connectors name a joined box by the block it begins
    // at.
    PointOutLeft[n] = geometry.outputPoint(i, AlgWiring::joinedAfter(AlgTypeNo, i));
    // Set for any output kind; an unknown kind merely gets no stubs.
    outSet_[n] = true;
    // The stub ends exactly at the output point, so a connector starting there continues it
    // without a gap.
    const Int stubLeft = PointOutLeft[n] - LineLeft[2];
    if (NoOuts[n] == 0) {
        H(stubLeft, LineTop[3], LineLeft[2]);
        PointOutTop[n][0] = LineTop[3];
    } else if (NoOuts[n] == 1) {
        H(stubLeft, LineTop[2], LineLeft[2]);
        H(stubLeft, LineTop[4], LineLeft[2]);
        PointOutTop[n][0] = LineTop[2];
        PointOutTop[n][1] = LineTop[4];
    }
}

void AlgPipeDrawing::SetOutputMode()
{
    const Int x = PointINLeft[4];
    if (NoIns[4] == 0) {
        PointINTop[4][0] = LineTop[3];
        H(x, LineTop[3], LineLeft[2]);
        inSet_[4] = true;
    } else if (NoIns[4] == 1) {
        PointINTop[4][0] = LineTop[2];
        PointINTop[4][1] = LineTop[4];
        H(x, LineTop[2], LineLeft[2]);
        H(x, LineTop[4], LineLeft[2]);
        inSet_[4] = true;
    }
}

// ---- Stage wiring ----

void AlgPipeDrawing::ConnectIN0()
{
    if (!BOXE[0] || !inSet_[0])
        return;
    const Int xI = PointINLeft[0];
    const Int yS = PointINTop[0][0];
    // Current only when block 1 has two inputs; the single-input branch returns without using it.
    const Int yB = PointINTop[0][1];
    if (NoIns[0] == 0) {
        const Int s = ConnectIN[0][0];
        // Source 0 is the top input line and 1 the middle one; any other source draws nothing for
        // block 1.
        if (s == 0) {
            H(0, LineTop[0], xI);
            V(xI, LineTop[0], yS - LineTop[0]);
        } else if (s == 1) {
            H(0, yS, xI);
        }
        return;
    }
    if (NoIns[0] != 1)
        return;
    const Int s = ConnectIN[0][0];
    if (s == 0) {
        H(0, LineTop[0], LineLeft[2]);
        V(LineLeft[2], LineTop[0], yS - LineTop[0]);
    } else if (s == 1) {
        H(LineLeft[1], yS, LineLeft[2] - LineLeft[1]);
        // Adding LineWidth takes the leg through the middle line's own thickness. With yS 8, the
        // middle line at 10 and LineWidth 1, the height is 3 and rows 8 to 10 are covered.
        V(LineLeft[1], yS, LineTop[3] - yS + LineWidth);
    }
    const Int t = ConnectIN[0][1];
    if (t == 0) {
        H(0, LineTop[0], LineLeft[2]);
        V(LineLeft[2], LineTop[0], yB - LineTop[0]);
    } else if (t == 1) {
        H(LineLeft[1], yB, LineLeft[2] - LineLeft[1]);
        V(LineLeft[1], LineTop[3], yB - LineTop[3]);
    }
}

// Entry points for wiring one stage input by itself. drawAlgorithm calls connectStage directly for
// blocks 2 to 4, so a change to the wiring belongs there.
void AlgPipeDrawing::ConnectIN1S() { connectStage(1, Port::Single); }
void AlgPipeDrawing::ConnectIN1DA() { connectStage(1, Port::A); }
void AlgPipeDrawing::ConnectIN1DB() { connectStage(1, Port::B); }
void AlgPipeDrawing::ConnectIN2S() { connectStage(2, Port::Single); }
void AlgPipeDrawing::ConnectIN2DA() { connectStage(2, Port::A); }
void AlgPipeDrawing::ConnectIN2DB() { connectStage(2, Port::B); }
void AlgPipeDrawing::ConnectIN3S() { connectStage(3, Port::Single); }
void AlgPipeDrawing::ConnectIN3DA() { connectStage(3, Port::A); }
void AlgPipeDrawing::ConnectIN3DB() { connectStage(3, Port::B); }
void AlgPipeDrawing::ConnectIN4S() { connectStage(4, Port::Single); }
void AlgPipeDrawing::ConnectIN4DA() { connectStage(4, Port::A); }
void AlgPipeDrawing::ConnectIN4DB() { connectStage(4, Port::B); }

Int AlgPipeDrawing::outputCaseUnder(Int grouping, Int v) const
{
    // Works on a copy of the fields, so asking about another grouping leaves the algorithm being
    // drawn untouched.
    AlgWiring::AlgFields f = *this;
    f.AlgTypeNo = grouping;
    return AlgWiring::outputCase(f, v);
}

// The box flag is tested for blocks only, since the output's stage never has one and would
// otherwise get no wires.
void AlgPipeDrawing::connectStage(Int stage, Port in)
{
    // The stage's input heights must come from this painting's input pass.
    if (!inSet_[idx(stage)] || (stage < 4 && !BOXE[idx(stage)]))
        return;
    const AlgWiring::Wire w = AlgWiring::wireInto(*this, stage, in);
    switch (w.route) {
    case Route::None: return;
    case Route::TopInput: inputLineWire(stage, in, 0); return;
    case Route::MiddleInput: inputLineWire(stage, in, 1); return;
    case Route::Straight:
    case Route::Bridge: drawWire(w, stage, in); return;
    }
}

void AlgPipeDrawing::inputLineWire(Int stage, Port in, Int source)
{
    const Int xI = PointINLeft[idx(stage)];
    const Int y = PointINTop[idx(stage)][in == Port::B ? 1 : 0];
    const Int L1 = LineLeft[1], L2 = LineLeft[2];
    const Int top = LineTop[0], middle = LineTop[3], bottom = LineTop[6];
    if (in != Port::B) {
        if (source == 0) {
            H(L2, top, xI - L2);
            V(xI, top, y - top);
            // Closes the stretch between the input stub, which drawAlgorithm ends at LineLeft[1],
            // and the run starting at LineLeft[2].
            H(L1, top, L2 - L1);
        } else {
            H(L1, bottom, xI - L1);
            V(xI, y, bottom - y + LineWidth);
            V(L1, middle, bottom - middle);
        }
        return;
    }
    // Into input B the wire turns beside input A's column and enters from the left.
    const Int d = LineLeft[7] - LineLeft[6];
    // With xI 40 and d 3, the run ends at 37, the vertical leg stands at 37 and a piece 3 wide
    // leads into input B's stub at 40.
    if (source == 0) {
        H(L2, top, xI - d - L2);
        V(xI - d, top, y - top);
        H(xI - d, y, d);
        H(L1, top, L2 - L1);
    } else {
        H(L1, bottom, xI - L1 - d);
        V(xI - d, y, bottom - y + LineWidth);
        V(L1, middle, bottom - middle);
        H(xI - d, y, d);
    }
}

// Picks the connector from a table: the row is the source's output, the column the stage's input.
// Output B into input A is [2][1], Con_OUTB_INA. This depends on Port numbering Single, A and B as
// 0, 1 and 2, so reordering that enum would swap connectors silently.
void AlgPipeDrawing::drawWire(const AlgWiring::Wire& w, Int stage, Port in)
{
    using Str = void (AlgPipeDrawing::*)(Int);
    using Bridge = void (AlgPipeDrawing::*)(Int, Int);
    // By the source's output (single, A, B) and the input (single, A, B).
    static constexpr std::array<std::array<Str, 3>, 3> kStraight{{
        {&AlgPipeDrawing::Con_OUT_IN_Str, &AlgPipeDrawing::Con_OUT_INA_Str, &AlgPipeDrawing::Con_OUT_INB_Str},
        {&AlgPipeDrawing::Con_OUTA_IN_Str, &AlgPipeDrawing::Con_OUTA_INA_Str, &AlgPipeDrawing::Con_OUTA_INB_Str},
        {&AlgPipeDrawing::Con_OUTB_IN_Str, &AlgPipeDrawing::Con_OUTB_INA_Str, &AlgPipeDrawing::Con_OUTB_INB_Str},
    }};
    static constexpr std::array<std::array<Bridge, 3>, 3> kBridge{{
        {&AlgPipeDrawing::Con_OUT_IN_Bridge, &AlgPipeDrawing::Con_OUT_INA_Bridge, &AlgPipeDrawing::Con_OUT_INB_Bridge},
        {&AlgPipeDrawing::Con_OUTA_IN_Bridge, &AlgPipeDrawing::Con_OUTA_INA_Bridge,
         &AlgPipeDrawing::Con_OUTA_INB_Bridge},
        {&AlgPipeDrawing::Con_OUTB_IN_Bridge, &AlgPipeDrawing::Con_OUTB_INA_Bridge,
         &AlgPipeDrawing::Con_OUTB_INB_Bridge},
    }};
    const auto o = static_cast<std::size_t>(w.out);
    const auto i = static_cast<std::size_t>(in);
    // connectStage passes only straight and bridge wires, so the other branch is always a bridge.
    // A straight run needs no stage, as its length is the fixed gap between neighbouring boxes.
    if (w.route == Route::Straight)
        (this->*kStraight[o][i])(w.from);
    else
        (this->*kBridge[o][i])(w.from, stage);
}

// ---- Connectors ----

std::optional<Int> AlgPipeDrawing::runStart(Int s) const
{
    if (s < 0 || s > 3)
        throw platform::OutOfBoundsException("algorithm source block " + std::to_string(s));
    // A valid block that begins no box in this painting is not an error: the connector simply
    // draws nothing.
    if (!outSet_[idx(s)])
        return std::nullopt;
    return PointOutLeft[idx(s)];
}

std::optional<AlgPipeDrawing::BridgeEnds> AlgPipeDrawing::bridgeEnds(Int s, Int d, bool lower) const
{
    if (s < 0 || s > 3)
        throw platform::OutOfBoundsException("algorithm bridge from block " + std::to_string(s));
    if (d < 0 || d > 4)
        throw platform::OutOfBoundsException("algorithm bridge into stage " + std::to_string(d));
    // Only the source needs a flag. The stage's x was fixed by the constructor and holds for every
    // algorithm.
    if (!outSet_[idx(s)])
        return std::nullopt;
    // Blocks 1 to 3 have bridge lines; a bridge from block 4 runs along the top edge.
    static constexpr std::array<std::size_t, 3> kUpper{1, 7, 8}, kLower{5, 9, 10};
    const Int row = s <= 2 ? LineTop[(lower ? kLower : kUpper)[idx(s)]] : 0;
    return BridgeEnds{PointOutLeft[idx(s)], PointINLeft[idx(d)], row};
}

void AlgPipeDrawing::Con_OUT_IN_Str(Int s)
{
    const std::optional<Int> start = runStart(s);
    if (!start)
        return;
    const Int x0 = *start;
    H(x0, LineTop[3], LineLeft[7] - LineLeft[5]);
}

void AlgPipeDrawing::Con_OUTA_INA_Str(Int s)
{
    const std::optional<Int> start = runStart(s);
    if (!start)
        return;
    const Int x0 = *start;
    H(x0, LineTop[2], LineLeft[7] - LineLeft[5]);
}

void AlgPipeDrawing::Con_OUTB_INB_Str(Int s)
{
    const std::optional<Int> start = runStart(s);
    if (!start)
        return;
    const Int x0 = *start;
    H(x0, LineTop[4], LineLeft[7] - LineLeft[5]);
}

void AlgPipeDrawing::Con_OUT_INA_Str(Int s)
{
    const std::optional<Int> start = runStart(s);
    if (!start)
        return;
    const Int x0 = *start;
    const Int G = LineLeft[7] - LineLeft[5];
    H(x0, LineTop[3], G);
    V(x0 + G, LineTop[2], LineTop[3] - LineTop[2] + LineWidth);
}

void AlgPipeDrawing::Con_OUTA_IN_Str(Int s)
{
    const std::optional<Int> start = runStart(s);
    if (!start)
        return;
    const Int x0 = *start;
    const Int G = LineLeft[7] - LineLeft[5];
    H(x0, LineTop[2], G);
    V(x0 + G, LineTop[2], LineTop[3] - LineTop[2]);
}

void AlgPipeDrawing::Con_OUTB_IN_Str(Int s)
{
    const std::optional<Int> start = runStart(s);
    if (!start)
        return;
    const Int x0 = *start;
    V(x0, LineTop[3], LineTop[4] - LineTop[3] + LineWidth);
    H(x0, LineTop[3], LineLeft[7] - LineLeft[5]);
}

void AlgPipeDrawing::Con_OUTB_INA_Str(Int s)
{
    const std::optional<Int> start = runStart(s);
    if (!start)
        return;
    const Int x0 = *start;
    const Int G = LineLeft[7] - LineLeft[5];
    // Output B first steps up to the middle line and crosses the gap there; the second step, up to
    // input A, is made at the far side.
    V(x0, LineTop[3], LineTop[4] - LineTop[3] + LineWidth);
    H(x0, LineTop[3], G);
    V(x0 + G, LineTop[2], LineTop[3] - LineTop[2] + LineWidth);
}

void AlgPipeDrawing::Con_OUT_INB_Str(Int s)
{
    const std::optional<Int> start = runStart(s);
    if (!start)
        return;
    const Int x0 = *start;
    const Int M = LineLeft[6] - LineLeft[5];
    H(x0, LineTop[3], M);
    V(x0 + M, LineTop[3], LineTop[4] - LineTop[3] + LineWidth);
    H(x0 + M, LineTop[4], LineLeft[7] - LineLeft[6]);
}

void AlgPipeDrawing::Con_OUTA_INB_Str(Int s)
{
    const std::optional<Int> start = runStart(s);
    if (!start)
        return;
    const Int x0 = *start;
    const Int M = LineLeft[6] - LineLeft[5];
    H(x0, LineTop[2], M);
    V(x0 + M, LineTop[2], LineTop[4] - LineTop[2] + LineWidth);
    H(x0 + M, LineTop[4], LineLeft[7] - LineLeft[6]);
}

void AlgPipeDrawing::Con_OUT_IN_Bridge(Int s, Int d)
{
    const std::optional<BridgeEnds> e = bridgeEnds(s, d, false);
    if (!e)
        return;
    const Int x0 = e->from, x1 = e->to, U = e->row;
    H(x0, U, x1 - x0);
    V(x1, U, LineTop[3] - U);
    // The output stub ends just left of x0, so this leg must include the output row itself to join
    // it. The leg at x1 can stop above its row, since the input stub begins at x1.
    V(x0, U, LineTop[3] - U + LineWidth);
}

void AlgPipeDrawing::Con_OUT_INA_Bridge(Int s, Int d)
{
    const std::optional<BridgeEnds> e = bridgeEnds(s, d, false);
    if (!e)
        return;
    const Int x0 = e->from, x1 = e->to, U = e->row;
    H(x0, U, x1 - x0);
    V(x1, U, LineTop[2] - U);
    V(x0, U, LineTop[3] - U + LineWidth);
}

void AlgPipeDrawing::Con_OUT_INB_Bridge(Int s, Int d)
{
    const std::optional<BridgeEnds> e = bridgeEnds(s, d, true);
    if (!e)
        return;
    const Int x0 = e->from, x1 = e->to, L = e->row;
    H(x0, L, x1 - x0);
    V(x0, LineTop[3], L - LineTop[3] + LineWidth);
    // The horizontal run stops just before x1, so this leg has to reach through the bridge line's
    // thickness to close the corner.
    V(x1, LineTop[4], L - LineTop[4] + LineWidth);
}

void AlgPipeDrawing::Con_OUTA_IN_Bridge(Int s, Int d)
{
    const std::optional<BridgeEnds> e = bridgeEnds(s, d, false);
    if (!e)
        return;
    const Int x0 = e->from, x1 = e->to, U = e->row;
    H(x0, U, x1 - x0);
    V(x1, U, LineTop[3] - U);
    V(x0, U, LineTop[2] - U + LineWidth);
}

void AlgPipeDrawing::Con_OUTA_INA_Bridge(Int s, Int d)
{
    const std::optional<BridgeEnds> e = bridgeEnds(s, d, false);
    if (!e)
        return;
    const Int x0 = e->from, x1 = e->to, U = e->row;
    V(x0, U, LineTop[2] - U + LineWidth);
    H(x0, U, x1 - x0);
    V(x1, U, LineTop[2] - U);
}

void AlgPipeDrawing::Con_OUTA_INB_Bridge(Int s, Int d)
{
    const std::optional<BridgeEnds> e = bridgeEnds(s, d, false);
    if (!e)
        return;
    const Int x0 = e->from, x1 = e->to, U = e->row;
    // It comes down beside input A's column and enters input B along the B line.
    const Int t = LineLeft[6] + (d - 1) * Spacer;
    V(x0, U, LineTop[2] - U + LineWidth);
    H(x0, U, x1 - x0 - (LineLeft[6] - LineLeft[5]));
    // The column moves one Spacer per stage: stage 2 gives LineLeft[6] plus one Spacer, stage 4
    // plus three. LineWidth carries the leg through the B line, where the last piece sets off.
    V(t, U, LineTop[4] - U + LineWidth);
    H(t, LineTop[4], LineLeft[7] - LineLeft[6]);
}

void AlgPipeDrawing::Con_OUTB_IN_Bridge(Int s, Int d)
{
    const std::optional<BridgeEnds> e = bridgeEnds(s, d, true);
    if (!e)
        return;
    const Int x0 = e->from, x1 = e->to, L = e->row;
    H(x0, L, x1 - x0);
    V(x1, LineTop[3], L - LineTop[3] + LineWidth);
    // Needs no LineWidth at the lower end, because the run along the bridge line starts at x0 and
    // already covers that corner.
    V(x0, LineTop[4], L - LineTop[4]);
}

void AlgPipeDrawing::Con_OUTB_INA_Bridge(Int s, Int d)
{
    const std::optional<BridgeEnds> e = bridgeEnds(s, d, true);
    if (!e)
        return;
    const Int x0 = e->from, x1 = e->to, L = e->row;
    V(x0, LineTop[4], L - LineTop[4]);
    H(x0, L, x1 - x0);
    V(x1, LineTop[2], L - LineTop[2] + LineWidth);
}

void AlgPipeDrawing::Con_OUTB_INB_Bridge(Int s, Int d)
{
    const std::optional<BridgeEnds> e = bridgeEnds(s, d, true);
    if (!e)
        return;
    const Int x0 = e->from, x1 = e->to, L = e->row;
    V(x0, LineTop[4], L - LineTop[4]);
    H(x0, L, x1 - x0);
    V(x1, LineTop[4], L - LineTop[4] + LineWidth);
}
