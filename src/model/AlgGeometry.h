#pragma once
// The fixed geometry of the two algorithm pictures, as data: the rows of the wire lines, the
// columns of block 1 (the column of block k + 1 lies k * Spacer further right), the input points
// of the stages and where the boxes stand. All values are pixels of the picture, x to the right
// and y downward from its top left corner.
#include "model/AlgWiring.h"

#include <array>
#include <cstdint>

namespace AlgGeometry {

using Int = int64_t;

struct Geometry {
    // Rows: 0 top input line, 1/7/8 upper bridge lines of source blocks 0/1/2, 2 the A line,
    // 3 the middle (single) line, 4 the B line, 5/9/10 lower bridge lines of source blocks 0/1/2,
    // 6 the bottom line that leads the middle input to later blocks.
    std::array<Int, 11> LineTop{};
    // Columns: 1 end of the input stubs, 2 block 1's input point (and the stub length), 3 and 4
    // the left and right edges of block 1's box, 5 its output point, 6 the jog column of runs into
    // input B, 7 block 2's input point, 8 block 2's box edge; 9 and 10 are not used.
    std::array<Int, 11> LineLeft{};
    Int Spacer = 0;
    Int LineWidth = 0;
    Int width = 0, height = 0; // nominal size; the picture is (width - 10) x (height - 8)
    Int boxTop = 0, boxHeight = 0;

    Int pictureWidth() const { return width - 10; }
    Int pictureHeight() const { return height - 8; }
    Int inputPoint(Int stage) const { return LineLeft[2] + stage * Spacer; }
    Int boxLeft(Int first) const { return LineLeft[3] + first * Spacer; }
    Int boxWidth(Int joined) const { return LineLeft[4] - LineLeft[3] + joined * Spacer; }
    // The output point of the box that begins at a block: a few pixels right of the box's end.
    Int outputPoint(Int first, Int joined) const { return LineLeft[5] + (first + joined) * Spacer; }
};

// The editor's diagram: 440 x 82, boxes 22 high on rows 31 to 52.
constexpr Geometry diagram()
{
    Geometry g;
    g.LineTop = {22, 15, 33, 40, 47, 65, 58, 10, 5, 70, 75};
    g.LineLeft = {0, 10, 25, 30, 100, 105, 115, 125, 130, 0, 0};
    g.Spacer = 100;
    g.LineWidth = 3;
    g.width = 450;
    g.height = 90;
    g.boxTop = 31;
    g.boxHeight = 22;
    return g;
}

// The list thumbnail: 110 x 22, boxes 7 high on rows 9 to 15. Its bridge lines are its look:
// block 1's upper one runs on the boxes' last row (15) and block 2's on the A line (10), so the
// boxes drawn last cover them and they show only between boxes; block 3's upper one runs on
// row 1; the lower ones run on rows 19 and 21 (the picture's last row) and block 3's on row 23,
// below the picture.
constexpr Geometry thumbnail()
{
    Geometry g;
    g.LineTop = {7, 15, 10, 12, 14, 19, 17, 10, 1, 21, 23};
    g.LineLeft = {0, 3, 10, 13, 30, 32, 33, 36, 38, 0, 0};
    g.Spacer = 25;
    g.LineWidth = 1;
    g.width = 120;
    g.height = 30;
    g.boxTop = 9;
    g.boxHeight = 7;
    return g;
}

// The box under a point of the diagram: the index of its first block, or -1. The band runs from
// the A line to the lower bridge line of block 1 (both included); a box's edges themselves miss.
Int boxAt(const Geometry& g, Int grouping, Int x, Int y);

} // namespace AlgGeometry
