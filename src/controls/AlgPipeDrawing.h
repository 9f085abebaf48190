#pragma once
// The drawing shared by the two algorithm pictures (the editor's diagram, AlgControlPicture, and
// the list thumbnail, AlgSmControl): the input pass that places every box's inputs and output
// point, the wiring of each stage, and the straight and bridge connectors that draw one wire as
// pipes. A picture supplies its geometry (model/AlgGeometry.h), its pipe pictures and its boxes.
//
// Which wire a stage's input gets is the model's plan (model/AlgWiring.h); a source that names no
// output draws nothing. The anchors (input heights, output points) are set afresh by every
// painting, and a connector asked for a box whose anchors this painting has not set draws
// nothing, so no wire is ever drawn from where an earlier algorithm had its boxes. Index
// arguments are checked: a source block or a stage outside its range raises OutOfBoundsException
// before anything is drawn.
#include "model/AlgGeometry.h"
#include "model/AlgWiring.h"

#include <QImage>
#include <QRect>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

class QPainter;

class AlgPipeDrawing : public AlgWiring::AlgFields {
public:
    using Int = int64_t;
    using Port = AlgWiring::Port;

    // One piece of a painting: 'H' a horizontal pipe, 'V' a vertical pipe (x, y, w, h as the
    // geometry computes them, negative heights included), 'B' a box (its rectangle).
    struct Piece {
        char kind = 'H';
        Int x = 0, y = 0, w = 0, h = 0;
        bool operator==(const Piece&) const = default;
    };

    explicit AlgPipeDrawing(const AlgGeometry::Geometry& geometry);
    virtual ~AlgPipeDrawing() = default;

    // The fixed geometry.
    const AlgGeometry::Geometry geometry;
    std::array<Int, 11> LineTop{};
    std::array<Int, 11> LineLeft{};
    std::array<Int, 5> PointINLeft{};
    Int Spacer = 0;
    Int LineWidth = 0;
    Int width = 0;
    Int height = 0;

    // The anchors of the painting in progress.
    std::array<bool, 5> BOXE{};
    std::array<std::array<Int, 2>, 5> PointINTop{};
    std::array<Int, 4> PointOutLeft{};
    std::array<std::array<Int, 2>, 4> PointOutTop{};

    // When set, every pipe and box drawn is appended here in drawing order.
    std::vector<Piece>* record = nullptr;

    // The input pass of block i (0..3) and of the output. SetInputs(4) only marks that the
    // output's stage begins no box; another index raises OutOfBoundsException.
    void SetInputs(Int i);
    void SetOutputMode();

    // The wiring of the stages: block 1, block 2 (single input, input A, input B), block 3,
    // block 4 and the output.
    void ConnectIN0();
    void ConnectIN1S();
    void ConnectIN1DA();
    void ConnectIN1DB();
    void ConnectIN2S();
    void ConnectIN2DA();
    void ConnectIN2DB();
    void ConnectIN3S();
    void ConnectIN3DA();
    void ConnectIN3DB();
    void ConnectIN4S();
    void ConnectIN4DA();
    void ConnectIN4DB();

    // The output's connector case of a source under each grouping (AlgWiring::outputCase): -1 for
    // a source that names no output of that grouping's boxes.
    Int ConnectIN4Z0(Int v) const { return outputCaseUnder(0, v); }
    Int ConnectIN4Z1(Int v) const { return outputCaseUnder(1, v); }
    Int ConnectIN4Z2(Int v) const { return outputCaseUnder(2, v); }
    Int ConnectIN4Z3(Int v) const { return outputCaseUnder(3, v); }
    Int ConnectIN4Z4(Int v) const { return outputCaseUnder(4, v); }
    Int ConnectIN4Z5(Int v) const { return outputCaseUnder(5, v); }
    Int ConnectIN4Z6(Int v) const { return outputCaseUnder(6, v); }
    Int ConnectIN4Z7(Int v) const { return outputCaseUnder(7, v); }

    // Straight runs across the gap from the box at block s to the input just after it.
    void Con_OUT_IN_Str(Int s);
    void Con_OUT_INA_Str(Int s);
    void Con_OUT_INB_Str(Int s);
    void Con_OUTA_INA_Str(Int s);
    void Con_OUTA_INB_Str(Int s);
    void Con_OUTB_INA_Str(Int s);
    void Con_OUTB_INB_Str(Int s);
    void Con_OUTA_IN_Str(Int s);
    void Con_OUTB_IN_Str(Int s);

    // Bridges from the box at block s (0..2) to stage d (2..4) along that block's bridge line,
    // above the boxes (upper) or below them (lower: every wire out of output B, and a single
    // output into input B).
    void Con_OUTA_INA_Bridge(Int s, Int d);
    void Con_OUT_IN_Bridge(Int s, Int d);
    void Con_OUTA_INB_Bridge(Int s, Int d);
    void Con_OUTB_INA_Bridge(Int s, Int d);
    void Con_OUTB_INB_Bridge(Int s, Int d);
    void Con_OUTA_IN_Bridge(Int s, Int d);
    void Con_OUT_INA_Bridge(Int s, Int d);
    void Con_OUT_INB_Bridge(Int s, Int d);
    void Con_OUTB_IN_Bridge(Int s, Int d);

protected:
    // Draws the algorithm held in the fields: the two input stubs, the input pass, the output's
    // stubs, the wiring of every stage the grouping has, and the boxes last. Expects the
    // background painted; fields outside their ranges draw less (no box for a grouping outside
    // the eight, no stubs or wires for an input or output kind other than one or two).
    void drawAlgorithm(QPainter& painter);
    // No box is placed: a painting that draws no algorithm leaves no anchors for connectors.
    void forgetAnchors();
    // A pipe of the picture: its own picture stretched into the rectangle (never empty, height
    // and width positive).
    virtual void drawPipe(QPainter& painter, bool horizontal, const QRectF& r) = 0;
    // The box that begins at block `first` with `extra` blocks joined after it.
    virtual void MakeBox(Int first, Int extra) = 0;
    // The horizontal pipe's own height.
    virtual Int pipeHeight() const = 0;
    // The width of every vertical pipe: 3 pixels, whatever the pipe pictures' sizes.
    virtual Int verticalPipeWidth() const { return 3; }
    // Checks a box's blocks (raising OutOfBoundsException outside 0..3), records it and gives its
    // rectangle in the picture.
    QRect placeBox(Int first, Int extra);
    QPainter* painter() const { return painter_; }

private:
    void H(Int x, Int y, Int w);
    void V(Int x, Int y, Int h);
    void pipe(char kind, Int x, Int y, Int w, Int h);
    Int outputCaseUnder(Int grouping, Int v) const;
    void connectStage(Int stage, Port in);
    void inputLineWire(Int stage, Port in, Int source);
    void drawWire(const AlgWiring::Wire& w, Int stage, Port in);
    // Where a run from the box at block s starts; none when this painting placed no box there.
    // Raises OutOfBoundsException for s outside 0..3.
    std::optional<Int> runStart(Int s) const;
    struct BridgeEnds {
        Int from, to, row;
    };
    // A bridge's output point, input point and bridge line (the top edge, 0, from block 4); none
    // when this painting placed no box at block s. Raises OutOfBoundsException for s outside 0..3
    // or d outside 0..4.
    std::optional<BridgeEnds> bridgeEnds(Int s, Int d, bool lower) const;

    QPainter* painter_ = nullptr;
    std::array<bool, 5> inSet_{};
    std::array<bool, 4> outSet_{};
};
