#pragma once
// The wiring of a layer's algorithm as data: which of the four DSP blocks form boxes under a
// grouping, what a source number of a stage names, and by which run each drawn input is wired
// (from an algorithm input, straight across the gap before the stage, or over the boxes in
// between along a bridge line). Both algorithm pictures, the editor's diagram and the list
// thumbnail, draw from these plans with their own geometry, so they always agree.
//
// Blocks are indexed 0 to 3 from the left; stage k is the input side of block k (k = 0..3) or of
// the output (k = 4). Source numbers are the diagram's: 0 the top input, 1 the middle input, then
// the outputs of the boxes before the stage from the left, one number for a single output and
// two (output A, then output B) for a dual output.
#include <array>
#include <cstdint>
#include <string>

namespace AlgWiring {

using Int = int64_t;

// The fields of an algorithm that the pictures draw, under the names the editor uses.
struct AlgFields {
    Int AlgTypeNo = 0;                             // grouping 0..7: bit 0 joins blocks 1-2, bit 1 2-3, bit 2 3-4
    std::array<Int, 5> NoIns{};                    // stage 0..4: 0 single input, 1 dual input
    std::array<Int, 4> NoOuts{};                   // box at its first block: 0 single output, 1 dual
    std::array<std::array<Int, 2>, 5> ConnectIN{}; // stage 0..4: source of input A (or the single), of B
    bool operator==(const AlgFields&) const = default;
};

enum class Port { Single = 0, A = 1, B = 2 };

struct Box {
    int first = 0;  // block index of the box's first block
    int joined = 0; // blocks joined after it
    int last() const { return first + joined; }
};

struct Boxes {
    std::array<Box, 4> box{};
    int count = 0;
    const Box* begin() const { return box.data(); }
    const Box* end() const { return box.data() + count; }
};

bool isGrouping(Int grouping);
// Block 0 always begins a box; another block when it is not joined to the one before it (for a
// grouping outside 0..7 only block 0 does). A block index outside 0..3 begins nothing.
bool beginsBox(Int grouping, Int block);
// The blocks joined after a block that begins a box (0 for any other block or grouping).
int joinedAfter(Int grouping, Int block);
// The boxes of a grouping from the left; none outside 0..7.
Boxes boxesOf(Int grouping);
// The stages that are wired under a grouping: the input of every block that begins a box, and the
// output (stage 4) always.
bool stageIsWired(Int grouping, Int stage);

// Sets the output kind of every block joined to the one before it to 0: such a block has no
// output of its own.
void clearJoinedOutputs(AlgFields& f);

// What the fields cannot be drawn by: a grouping outside 0..7, or an input or output kind other
// than 0 and 1 at a wired stage or a box. Empty when the algorithm can be drawn.
std::string shapeProblem(const AlgFields& f);

// What a source number names at a stage.
struct Named {
    enum Kind { Nothing, TopInput, MiddleInput, Output } kind = Nothing;
    Box box{};             // the source box, for an output
    Port port = Port::Single;
};
Named nameSource(const AlgFields& f, Int stage, Int source);

// How one input is wired.
enum class Route { None, TopInput, MiddleInput, Straight, Bridge };
struct Wire {
    Route route = Route::None;
    int from = 0;              // first block of the source box (straight runs and bridges)
    Port out = Port::Single;   // the source box's output
};
// The wire into input `in` (Single, or A and B of a dual input) of a stage. A source that names
// nothing under the grouping and output kinds draws no wire: drawn from the port its number would
// name (output B of a box with a single output, say), the wire would leave the box where it has no
// output and show a connection the algorithm does not make. Expects joined outputs cleared.
Wire wireInto(const AlgFields& f, Int stage, Port in);

// The output's connector case: 3 r + p for a bridge from the box at block r (r = 0..2), 9 + 3 b + p
// for the straight run from the last box at block b, p = 0 single output, 1 output A, 2 output B;
// -1 for a source that names no output of the grouping's boxes (and for 0 and 1, the inputs).
// Such a source draws no wire: a case read from the decoder tables for it would draw a bridge from
// the first box (case 0), or a run from a box it does not name, a wire the algorithm does not have.
Int outputCase(const AlgFields& f, Int source);
// The wire a connector case stands for (None for -1 and anything outside 0..20).
Wire wireOfCase(Int connectorCase);

// A stored algorithm's 24-byte image decoded into the diagram's fields: the grouping from bytes
// 1-3, each box's output kind from the byte of its last block (20-23, odd is dual), the sources of
// every stage from bytes 5-14 (an input-B byte of 0 is a single input; 10 is the top input), and
// the image's source numbers (by each box's last block) turned into the diagram's. A join byte
// above 3 carries into the grouping as its halving gives (4 in byte 1 is grouping 2, 16 is 8); a
// grouping outside 0..7 has no output kinds and keeps the image's source numbers. An image that
// is shorter than 24 bytes, or that holds a source that names nothing its stage can be fed by, is
// refused: `problem` says why and `fields` stays empty.
struct Decoded {
    AlgFields fields;
    std::string problem;
    bool ok() const { return problem.empty(); }
};
Decoded decodeImage(const std::string& image);
constexpr std::size_t kImageSize = 24;

} // namespace AlgWiring
