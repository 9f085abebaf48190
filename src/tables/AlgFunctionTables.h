#pragma once
// The catalogue of the DSP functions that a layer's algorithm runs in its four blocks A..D.
//
// A block grouping (0..7) joins the blocks into spans of one to four neighbours; each span holds
// one function, whose code is stored with the span's first block. For a block and a code the
// catalogue gives the function's display name and writes the captions and unit codes of its
// parameters into the span's rows of the block tables (DSPType, DSPCnt, DSPMod); from those unit
// codes the range rules give every block field its control range and say which fields are in
// use (DSPCntOn). A function exists only under the wiring of its first block that its table asks
// for (one or two inputs, one or two outputs); under any other wiring the code names "NONE".
//
// Everything here is pure: the block tables and the wiring are passed in. The editor's one set
// of block tables, read by the algorithm page and the value texts, is Alg_Fun_Module's.
// The lookup names nothing for a block outside 0..3 (as for a covered block) and the pad step
// writes nothing there; the span steps and function tables write the rows they are given, and a
// write into a row outside blocks A..D fails (OutOfBoundsException) where it falls, the cells
// written before it keeping their new values.
#include "tables/MenuTree.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace AlgFunctionTables {

using Int = int64_t;

inline constexpr int kBlocks = 4;
inline constexpr int kFields = 16;      // block fields 0..15 (the second index of DSPCntOn)
inline constexpr Int kNoFunction = 60;  // the code that stands for no function ("NONE")
inline constexpr std::string_view kNone = "NONE";

// The block tables. Row r describes block r. DSPType: main caption (the caption of field 0 and
// the block's label), main unit, spare. DSPCnt: fine unit, output unit, pad range ("18" or
// "36"), spare. DSPMod: modulation unit (fields 2, 3, 5, 7, 8), two spares. DSPCntOn: the fields
// in use.
struct BlockTables {
    std::array<std::array<std::string, 3>, kBlocks> DSPType;
    std::array<std::array<std::string, 4>, kBlocks> DSPCnt;
    std::array<std::array<std::string, 3>, kBlocks> DSPMod;
    std::array<std::array<bool, kFields>, kBlocks> DSPCntOn{};
};

// What the lookups read of an algorithm: its grouping and the wiring of each block
// (NoIns: 0 one input, 1 two inputs; NoOuts: 0 one output, 1 two, a span's at its first block).
struct Wiring {
    Int AlgTypeNo = 0;
    std::array<Int, 5> NoIns{};
    std::array<Int, 4> NoOuts{};
};

// ---- One line of a function table ----

// The cells of a block row, in the order of the table columns.
enum Cell : int { Type0, Type1, Type2, Cnt0, Cnt1, Cnt2, Cnt3, Mod0, Mod1, Mod2, kCells };
inline constexpr int kNoRow = -1;
inline constexpr Int kNoCode = -1; // the second code of a function without an alias

// A function's first line carries its codes (an alias beside the main code, or kNoCode) and its name;
// each further line of the same function has neither. row is the line's row of the span (0 for
// the first block) or kNoRow for a function that writes no cell. A cell is nullptr where the
// line does not write it and "" where it clears it.
struct Line {
    std::array<Int, 2> codes;
    const char* name;
    int row;
    std::array<const char*, kCells> cells;
};

// The seven function tables, by span size and the wiring of the span's first block.
std::span<const Line> table100(); // one block, one input, one output
std::span<const Line> table110(); // one block, two inputs, one output
std::span<const Line> table200(); // two blocks, one input, one output
std::span<const Line> table201(); // two blocks, one input, two outputs
std::span<const Line> table211(); // two blocks, two inputs, two outputs
std::span<const Line> table300(); // three blocks, one input, one output
std::span<const Line> table400(); // four blocks, one input, one output

// ---- Lookups ----

// The span that a block starts under a grouping: 1..4 blocks, or 0 where the block is covered
// by an earlier span, or the grouping or block is outside 0..7 / 0..3.
int spanAt(Int grouping, Int block);

// A function table applied to the span that starts at block: writes the cells of the code's
// function and returns its name; a code it does not know sets the pad range "18" of the first
// row and gives "NONE". A write past block D fails out of bounds there.
std::string ALGFUN0_100(BlockTables& t, Int block, Int code);
std::string ALGFUN0_110(BlockTables& t, Int block, Int code);
std::string ALGFUN0_200(BlockTables& t, Int block, Int code);
std::string ALGFUN0_201(BlockTables& t, Int block, Int code);
std::string ALGFUN0_211(BlockTables& t, Int block, Int code);
std::string ALGFUN0_300(BlockTables& t, Int block, Int code);
std::string ALGFUN0_400(BlockTables& t, Int block, Int code);

// The span steps for spans of 1..4 blocks: clear the span's caption and unit cells, then ask
// the function table of the first block's wiring. A wiring value other than 0 or 1 gives "";
// a wiring that has no table gives "NONE" with the pad range "18".
std::string ALGFUN0_1(BlockTables& t, const Wiring& w, Int block, Int code);
std::string ALGFUN0_2(BlockTables& t, const Wiring& w, Int block, Int code);
std::string ALGFUN0_3(BlockTables& t, const Wiring& w, Int block, Int code);
std::string ALGFUN0_4(BlockTables& t, const Wiring& w, Int block, Int code);
// The span step of the block's span under the wiring's grouping; "" for a covered block.
std::string spanStep(BlockTables& t, const Wiring& w, Int block, Int code);

// The name of the function with that code at that block, "NONE" or "" (covered block, grouping
// outside 0..7); rewrites the span's rows, and after "NONE" runs the pad step.
std::string ALGTSETCAPTION(BlockTables& t, const Wiring& w, Int block, Int code);
void ALGTSETPAD(BlockTables& t, const Wiring& w, Int block, Int code);

// The box caption of block b of grouping g, its first block wired noIns / noOuts, running the
// function with that code: the function's name, "NONE", or "" for a covered block. Pure: it
// writes no tables. This is the caption the algorithm diagrams draw in a block's box.
std::string blockCaption(Int grouping, Int block, Int noIns, Int noOuts, Int code);

// The span steps of every span-first block, in block order, with the four blocks' codes: the
// rows of all four blocks as the algorithm shows them. Gives the four box captions.
std::array<std::string, kBlocks> configure(BlockTables& t, const Wiring& w, const std::array<Int, kBlocks>& codes);

// ---- Field ranges ----

struct Range {
    Int min = 0, max = 0;
    bool operator==(const Range&) const = default;
};

// Unit codes compare without regard to the case of ASCII letters, whatever the locale.
bool sameUnit(std::string_view a, std::string_view b);

// The range of field f of block row b from the unit code the tables hold for it; nothing for a
// source field (4, 6, 9), a field with no range table (11, 12, 14, 15) or a code no row lists.
std::optional<Range> fieldRange(const BlockTables& t, Int block, Int field);

// Decides field f of block b: DSPCntOn(b, f) becomes true for a source field and for a field
// given a range, false otherwise; gives the range to set on the field's control, or nothing
// (the control keeps its range). A block outside 0..3 or a field outside 0..15 fails out of
// bounds (the flag has no element there).
std::optional<Range> Let_AlgModMinMax(BlockTables& t, Int block, Int field);

// ---- The function menu of a block ----

// "NONE" (tag 60), a separator, then every function the catalogue names for the block under the
// wiring, codes 1..127 in order, aliases left out; tags are the codes. codes maps a chosen tag to
// the code applied: a listed code to itself, 60 ("NONE") to 0. empty: nothing is listed (a
// covered block, a grouping outside 0..7), so no menu is shown.
struct FunctionMenu {
    MenuTree::Node root;
    std::array<Int, 128> codes{};
    bool empty = true;
    // The function code a chosen tag applies, or nothing (a tag of no item, a separator).
    std::optional<Int> codeOf(Int tag) const;
};
FunctionMenu functionMenu(const Wiring& w, Int block);

// The alias codes that name the same functions as 2, 3, 4, 51, 15, 16 and 45.
bool isAlias(Int code);

} // namespace AlgFunctionTables
