/*
 * Answers questions about a layer parameter from constant rows keyed by its number. Captions and
 * ranges are spread once, on first use, from kRows into arrays indexed by number, so label(),
 * minimum() and maximum() need only a bounds check and an array access. Looks stay as spans of
 * numbers and are searched row by row. The two sources are separate: 106, 107 and 144 have a look
 * but no caption. The chooser menu takes its leaf texts from label(), so a number listed there
 * needs a row in kRows to be readable.
 */
#include "tables/LayerMixerTables.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace LayerMixerTables {

namespace {

// One captioned parameter. The number must lie in 0..kLastNumber, because Table uses it as an
// array index without a check, and it must occur once: a second row would overwrite the first
// while labelledCount() counted both. The numbers have gaps (76 is followed by 79), so a row's
// position in kRows is not its number.
struct Row {
    Int number;
    const char* caption;
    Int min, max;
};

// Captions keep their spelling as the instrument's editor lists them ("Env Cnt  Decay Adjust").
constexpr Row kRows[] = {
    {0, "Key Map 1", 0, 999},
    {1, "Key Map 2", 0, 999},
    {2, "XPose", -128, 127},
    {3, "KeyTrack", -120, 120},
    {4, "Vel Track", -123, 123},
    {5, "Alt Method", 0, 1},
    {6, "Stereo", 0, 1},
    {7, "Timbre Shift", -60, 60},
    {8, "Playback Mode", 0, 3},
    {9, "Alt Control", 0, 998},
    {10, "Hi Velocity", 0, 7},
    {11, "Low Velocity", 0, 7},
    {12, "PB Mode", 0, 2},
    {13, "Layer Trigger", 0, 1},
    {14, "Dly Control", 0, 998},
    {15, "Min Delay", 0, 255},
    {16, "Max Delay", 0, 255},
    {17, "Enable", 0, 998},
    {18, "Enable Sense", 0, 1},
    {19, "Enable Min", -127, 127},
    {20, "Enable Max", -127, 127},
    {21, "Opaque", 0, 1},
    {22, "Sus Pedal", 0, 1},
    {23, "Sos Pedal", 0, 1},
    {24, "Frz Pedal", 0, 1},
    {25, "Ign Release", 0, 1},
    {26, "Thr Attack", 0, 1},
    {27, "Hold Until Decay", 0, 1},
    {28, "AMP Env Att 1 Tm", 0, 255},
    {29, "AMP Env Att 2 Tm", 0, 255},
    {30, "AMP Env Att 3 Tm", 0, 255},
    {31, "AMP Env Dec 1 Tm", 0, 255},
    {32, "AMP Env Rel 1 Tm", 0, 255},
    {33, "AMP Env Rel 2 Tm", 0, 255},
    {34, "AMP Env Rel 3 Tm", 0, 255},
    {35, "AMP Env Att 1 %", 0, 100},
    {36, "AMP Env Att 2 %", 0, 100},
    {37, "AMP Env Att 3 %", 0, 100},
    {38, "AMP Env Dec 1 %", 0, 100},
    {39, "AMP Env Rel 1 %", 0, 100},
    {40, "AMP Env Rel 2 %", 0, 100},
    {41, "AMP Env Mode", 0, 1},
    {42, "AMP Env Loop", 0, 6},
    {43, "AMP Env Loop X", 0, 31},
    {44, "Env 2 Att 1 Tm", 0, 255},
    {45, "Env 2 Att 2 Tm", 0, 255},
    {46, "Env 2 Att 3 Tm", 0, 255},
    {47, "Env 2 Dec 1 Tm", 0, 255},
    {48, "Env 2 Rel 1 Tm", 0, 255},
    {49, "Env 2 Rel 2 Tm", 0, 255},
    {50, "Env 2 Rel 3 Tm", 0, 255},
    {51, "Env 2 Att 1 %", -100, 100},
    {52, "Env 2 Att 2 %", -100, 100},
    {53, "Env 2 Att 3 %", -100, 100},
    {54, "Env 2 Dec 1 %", -100, 100},
    {55, "Env 2 Rel 1 %", -100, 100},
    {56, "Env 2 Rel 2 %", -100, 100},
    {57, "Env 2 Rel 3 %", -100, 100},
    {58, "Env 2 Loop", 0, 6},
    {59, "Env 2 Loop X", 0, 31},
    {60, "Env 3 Att 1 Tm", 0, 255},
    {61, "Env 3 Att 2 Tm", 0, 255},
    {62, "Env 3 Att 3 Tm", 0, 255},
    {63, "Env 3 Dec 1 Tm", 0, 255},
    {64, "Env 3 Rel 1 Tm", 0, 255},
    {65, "Env 3 Rel 2 Tm", 0, 255},
    {66, "Env 3 Rel 3 Tm", 0, 255},
    {67, "Env 3 Att 1 %", -100, 100},
    {68, "Env 3 Att 2 %", -100, 100},
    {69, "Env 3 Att 3 %", -100, 100},
    {70, "Env 3 Dec 1 %", -100, 100},
    {71, "Env 3 Rel 1 %", -100, 100},
    {72, "Env 3 Rel 2 %", -100, 100},
    {73, "Env 3 Rel 3 %", -100, 100},
    {74, "Env 3 Loop", 0, 6},
    {75, "Env 3 Loop X", 0, 31},
    {76, "Level", -96, 24},
    {79, "Pan 1", -64, 64},
    {80, "Pan 2", -64, 64},
    {83, "Cross Fade", 0, 998},
    {84, "Pan Table", 0, 9},
    {85, "XFade Sense", 0, 1},
    {86, "ASR 1 Trigger", 0, 998},
    {87, "ASR 1 Mode", 0, 2},
    {88, "ASR 1 Delay", 0, 249},
    {89, "ASR 1 Attack", 0, 249},
    {90, "ASR 1 Release", 0, 249},
    {91, "ASR 2 Trigger", 0, 998},
    {92, "ASR 2 Mode", 0, 2},
    {93, "ASR 2 Delay", 0, 249},
    {94, "ASR 2 Attack", 0, 249},
    {95, "ASR 2 Release", 0, 249},
    {96, "LFO 1 Min Rate", -4, 184},
    {97, "LFO 1 Max Rate", 0, 184},
    {98, "LFO 1 Rate Control", 0, 998},
    {99, "LFO 1 Shape", 0, 59},
    {100, "LFO 1 Phase", 0, 3},
    {101, "LFO 2 Min Rate", -4, 184},
    {102, "LFO 2 Max Rate", 0, 184},
    {103, "LFO 2 Rate Control", 0, 998},
    {104, "LFO 2 Shape", 0, 59},
    {105, "LFO 2 Phase", 0, 3},
    {112, "Fun. 1 Input a", 0, 998},
    {113, "Fun. 2 Input a", 0, 998},
    {114, "Fun. 3 Input a", 0, 998},
    {115, "Fun. 4 Input a", 0, 998},
    {116, "Fun. 1 Input b", 0, 998},
    {117, "Fun. 2 Input b", 0, 998},
    {118, "Fun. 3 Input b", 0, 998},
    {119, "Fun. 4 Input b", 0, 998},
    {120, "Fun. 1 Function", 0, 69},
    {121, "Fun. 2 Function", 0, 69},
    {122, "Fun. 3 Function", 0, 69},
    {123, "Fun. 4 Function", 0, 69},
    {124, "Env Cnt Attack Adjust", -43, 43},
    {125, "Env Cnt  Decay Adjust", -43, 43},
    {126, "Env Cnt  Release Adjust", -43, 43},
    {127, "Env Cnt Impact Adjust", -120, 120},
    {128, "Env Cnt Attack KeyTkr", -43, 43},
    {129, "Env Cnt Decay KeyTrk", -43, 43},
    {130, "Env Cnt Release KeyTrk", -43, 43},
    {131, "Env Cnt Impact KeyTrk", -100, 100},
    {132, "Env Cnt Attack VelTrk", -43, 43},
    {133, "Env Cnt Decay VelTrk", -43, 43},
    {134, "Env Cnt Release VelTrk", -43, 43},
    {135, "Env Cnt Impact VelTrk", -120, 120},
    {136, "Env Cnt Attack Source", 0, 998},
    {137, "Env Cnt Decay Source", 0, 998},
    {138, "Env Cnt Release Source", 0, 998},
    {139, "Env Cnt Impact Source", 0, 998},
    {140, "Env Cnt Attack Depth", -43, 43},
    {141, "Env Cnt Decay Depth", -43, 43},
    {142, "Env Cnt Release Depth", -43, 43},
    {143, "Env Cnt Impact Depth", -120, 120},
    {210, "Level Key Track", -100, 100},
    {211, "Level Vel Track", -96, 96},
    {212, "Level Source 1", 0, 998},
    {213, "Level Depth", -96, 96},
    {214, "Level Depth Ctl", 0, 998},
    {215, "Level Min Depth", -96, 96},
    {216, "Level Max Depth", -96, 96},
    {217, "Level Source 2", 0, 998},
    {218, "Pitch Coarse", -128, 127},
    {219, "Pitch Fine", -100, 100},
    {220, "Pitch Key Track", -120, 120},
    {221, "Pitch Vel Track", -123, 123},
    {222, "Pitch Source 1", 0, 998},
    {223, "Pitch Depth", -123, 123},
    {224, "Pitch Depth Ctl", 0, 998},
    {225, "Pitch Min Depth", -123, 123},
    {226, "Pitch Max Depth", -123, 123},
    {227, "Pitch Source 2", 0, 998},
    {228, "Pitch Hz", -100, 100},
    {277, "Insert Chain", 0, 8191},
    {278, "Aux 1 Send", 0, 120},
    {279, "Aux 2 Send", 0, 120},
    {280, "Layer FX Mode", 0, 2},
    {281, "Use FX From Layer", 0, 31},
    {282, "Aux 1 Mod", 0, 1000},
    {283, "Aux 2 Mod", 0, 1000},
    {290, "Aux 1 Type dB/%", 0, 1},
    {291, "Aux 2 Type dB/%", 0, 1},
    {292, "Aux 1 Pre/Post", 0, 1},
    {293, "Aux 2 Pre/Post", 0, 1},
    {300, "Alg ID#", 1, 8191},
    {301, "Alg Alt Input", 0, 32},
    {320, "Pan Mode", 0, 3},
    {323, "Out Gain", -96, 48},
    {325, "Out Pan Mode", 0, 1},
    {326, "Out Pan", -64, 64},};

// The rows of kRows spread out by number, so that a lookup needs no search. Each array has
// kLastNumber + 1 = 501 slots, because 0 and 500 are both valid indexes.
struct Table {
    std::array<std::string, kLastNumber + 1> label;
    // The braces set every slot to zero before the constructor fills the captioned ones. That is
    // where the range 0..0 of an uncaptioned number such as 77 comes from; its label is an empty
    // string for the same reason.
    std::array<Int, kLastNumber + 1> min{};
    std::array<Int, kLastNumber + 1> max{};
    Table()
    {
        for (const Row& r : kRows) {
            label[static_cast<std::size_t>(r.number)] = r.caption;
            min[static_cast<std::size_t>(r.number)] = r.min;
            max[static_cast<std::size_t>(r.number)] = r.max;
        }
    }
};

// Builds the Table on the first call and returns the same object afterwards. The language makes
// the initialisation of a local static run once even when threads race for it, and the const
// reference keeps callers from altering the shared arrays.
const Table& table()
{
    static const Table t;
    return t;
}

// Tests only that the number can index the arrays, not that it has a caption: 77 passes and yields
// an empty label, while -1 and 501 fail. Every access to table() by a caller's number has to come
// after this test.
bool inTable(Int n) { return n >= 0 && n <= kLastNumber; }

// Numbers and inclusive ranges of numbers.
struct Span {
    // Both ends count, so {10, 12} covers 10, 11 and 12, and a single number n is written {n, n}.
    Int from, to;
};
// A set of numbers that share one look. An initializer_list only refers to its elements, so
// copying a LookRow does not copy its spans; the rows have to stay in static storage as they do
// below.
struct LookRow {
    std::initializer_list<Span> numbers;
    Look look;
};

// The rows behind storedLook(), one for each distinct combination of kind, bevel and width. No
// number appears in two rows, so the order of the rows does not affect the result. To change one
// parameter's look, take its number out of its present span, splitting the span if needed, and put
// it in the row with the wanted look.
const std::initializer_list<LookRow>& lookRows()
{
    static const std::initializer_list<LookRow> rows = {
        {{{10, 12}}, {0, false, 60}},
        {{{13, 13}}, {0, false, 70}},
        {{{18, 18}, {301, 301}, {325, 325}}, {0, false, 80}},
        {{{83, 85}, {212, 212}, {214, 214}, {217, 217}, {222, 222}, {224, 224}, {227, 227}, {281, 281}, {320, 320}},
         {0, false, 100}},
        {{{5, 5}, {8, 9}, {14, 14}, {17, 17}, {98, 99}, {103, 104}, {120, 123}, {136, 139}}, {0, false, 120}},
        {{{112, 119}}, {0, false, 130}},
        {{{277, 277}, {280, 280}}, {0, false, 150}},
        {{{0, 1}}, {0, false, 170}},
        {{{106, 107}, {290, 291}}, {0, true, 40}},
        {{{43, 43}, {59, 59}, {75, 75}}, {0, true, 50}},
        {{{292, 293}, {300, 300}}, {0, true, 60}},
        {{{41, 42}, {58, 58}, {74, 74}}, {0, true, 65}},
        {{{87, 87}, {92, 92}}, {0, true, 72}},
        {{{86, 86}, {91, 91}}, {0, true, 110}},
        {{{282, 283}}, {0, true, 130}},
        {{{6, 6}, {21, 27}}, {1, false, 120}},
        {{{19, 20}}, {2, true, 35}},
        {{{100, 100}, {105, 105}}, {2, true, 50}},
        {{{15, 16}}, {2, true, 60}},
        {{{79, 80}, {278, 279}, {323, 323}, {326, 326}}, {3, true, 40}},
        {{{28, 40}, {44, 57}, {60, 73}, {88, 90}, {93, 95}}, {3, true, 55}},
        {{{96, 97}, {101, 102}}, {3, true, 60}},
        {{{124, 135}, {140, 143}}, {3, true, 80}},
        {{{76, 76}}, {4, true, 50}},
        {{{211, 211}, {215, 216}, {218, 219}, {221, 221}, {225, 226}}, {5, true, 50}},
        {{{144, 144}, {213, 213}, {223, 223}, {228, 228}}, {5, true, 55}},
        {{{2, 2}, {7, 7}}, {5, true, 60}},
        {{{4, 4}}, {5, true, 70}},
        {{{3, 3}}, {5, true, 80}},
        {{{210, 210}, {220, 220}}, {5, true, 90}},
    };
    return rows;
}

// The arrangement window's rows, in the order of the look table: kind, bevel, width, numbers.
const std::initializer_list<LookRow>& arrangementRows()
{
    // Covers the same 173 numbers as lookRows(), with the same bevels and widths; only the stored
    // kinds 2, 3 and 4 have become 5. Parameter 76, for example, is {4, true, 50} there and {5,
    // true, 50} here, while 6 is {1, false, 120} in both. The tables are written out separately,
    // so a new number or width has to be entered in each to keep this relation.
    static const std::initializer_list<LookRow> rows = {
        {{{19, 20}}, {5, true, 35}},
        {{{79, 80}, {278, 279}, {323, 323}, {326, 326}}, {5, true, 40}},
        {{{76, 76}, {100, 100}, {105, 105}, {211, 211}, {215, 216}, {218, 219}, {221, 221}, {225, 226}}, {5, true, 50}},
        {{{28, 40}, {44, 57}, {60, 73}, {88, 90}, {93, 95}, {144, 144}, {213, 213}, {223, 223}, {228, 228}},
         {5, true, 55}},
        {{{2, 2}, {7, 7}, {15, 16}, {96, 97}, {101, 102}}, {5, true, 60}},
        {{{4, 4}}, {5, true, 70}},
        {{{3, 3}, {124, 135}, {140, 143}}, {5, true, 80}},
        {{{210, 210}, {220, 220}}, {5, true, 90}},
        {{{106, 107}, {290, 291}}, {0, true, 40}},
        {{{43, 43}, {59, 59}, {75, 75}}, {0, true, 50}},
        {{{292, 293}, {300, 300}}, {0, true, 60}},
        {{{41, 42}, {58, 58}, {74, 74}}, {0, true, 65}},
        {{{87, 87}, {92, 92}}, {0, true, 72}},
        {{{86, 86}, {91, 91}}, {0, true, 110}},
        {{{282, 283}}, {0, true, 130}},
        {{{10, 12}}, {0, false, 60}},
        {{{13, 13}}, {0, false, 70}},
        {{{18, 18}, {301, 301}, {325, 325}}, {0, false, 80}},
        {{{83, 85}, {212, 212}, {214, 214}, {217, 217}, {222, 222}, {224, 224}, {227, 227}, {281, 281}, {320, 320}},
         {0, false, 100}},
        {{{5, 5}, {8, 9}, {14, 14}, {17, 17}, {98, 99}, {103, 104}, {120, 123}, {136, 139}}, {0, false, 120}},
        {{{112, 119}}, {0, false, 130}},
        {{{277, 277}, {280, 280}}, {0, false, 150}},
        {{{0, 1}}, {0, false, 170}},
        {{{6, 6}, {21, 27}}, {1, false, 120}},
    };
    return rows;
}

// Scans the rows from the top and returns the look of the first span that contains the number. For
// 20 in lookRows() the span {19, 20} matches and gives {2, true, 35}.
std::optional<Look> lookIn(const std::initializer_list<LookRow>& rows, Int number)
{
    for (const LookRow& row : rows)
        for (const Span& s : row.numbers)
            if (number >= s.from && number <= s.to)
                return row.look;
    // No match is reported as an empty optional rather than a default Look, because a default Look
    // has kind 0, which is itself a valid kind. Negative numbers and gaps such as 77 end here, so
    // callers have to test the result before using it.
    return std::nullopt;
}

} // namespace

// Returns a copy, so the caller may change the text without touching the shared table.
std::string label(Int number) { return inTable(number) ? table().label[static_cast<std::size_t>(number)] : std::string(); }
// The 0 returned for an unknown number looks like a genuine limit; an empty label() is what shows
// that the number has no row.
Int minimum(Int number) { return inTable(number) ? table().min[static_cast<std::size_t>(number)] : 0; }
Int maximum(Int number) { return inTable(number) ? table().max[static_cast<std::size_t>(number)] : 0; }
// Counts rows, not distinct numbers, so it equals the number of captions only while kRows has no
// duplicates.
int labelledCount() { return static_cast<int>(std::size(kRows)); }

std::optional<Look> storedLook(Int number) { return lookIn(lookRows(), number); }
std::optional<Look> arrangementLook(Int number) { return lookIn(arrangementRows(), number); }

// Decides by number alone and needs no table entry: 275 belongs to the group although it has
// neither a caption nor a look. The sends 278 and 279 are left to isAuxSend(), so the two tests
// never both hold. 280 and 281 are in neither.
bool isOwnFx(Int n)
{
    switch (n) {
    case 275: case 277: case 282: case 283: case 290: case 291: case 292: case 293: case 323: case 325: case 326:
        return true;
    default:
        return false;
    }
}

bool isAuxSend(Int n) { return n == 278 || n == 279; }

// Builds a new tree on each call, since the result depends on globalsOn, and returns it by value.
// With globalsOn false it holds 164 leaves; the captioned numbers 0, 1, 6, 323, 325 and 326 are in
// no group and so cannot be chosen here.
MenuTree::Node parameterChooser(bool globalsOn)
{
    struct Group {
        const char* caption;
        // The order here is the order of the leaves and need not be numeric: "LAYER" puts 10 and
        // 11 last, and "LAYER FX" lists the Aux 1 entries before those of Aux 2.
        std::initializer_list<Int> numbers;
        bool global; // replaced by "Program GLB" while Globals is on
    };
    static const std::initializer_list<Group> groups = {
        {"KEYMAP", {2, 3, 4, 5, 7, 8, 9}, false},
        {"LAYER", {12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 10, 11}, false},
        {"PITCH", {218, 219, 220, 221, 222, 223, 224, 225, 226, 227, 228}, false},
        {"AMP", {76, 210, 211, 212, 213, 214, 215, 216, 217}, false},
        {"ALG", {300, 301}, false},
        {"OUTPUT", {79, 80, 84, 320, 83, 85}, false},
        {"LFO 1", {96, 97, 98, 99, 100}, false},
        {"LFO 2", {101, 102, 103, 104, 105}, true},
        {"ASR 1", {86, 87, 88, 89, 90}, false},
        {"ASR 2", {91, 92, 93, 94, 95}, true},
        {"FUNCTION 1", {112, 116, 120}, false},
        {"FUNCTION 2", {113, 117, 121}, false},
        {"FUNCTION 3", {114, 118, 122}, false},
        {"FUNCTION 4", {115, 119, 123}, false},
        {"AMP ENV", {28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43}, false},
        {"ENV 2", {44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59}, false},
        {"ENV 3", {60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75}, false},
        {"ENV CONTROLS", {124, 125, 126, 127, 128, 129, 130, 131, 132, 133, 134, 135, 136, 137, 138, 139, 140, 141, 142, 143},
         false},
        {"LAYER FX", {280, 281, 277, 278, 282, 290, 292, 279, 283, 291, 293}, false},
    };
    MenuTree::Node root;
    for (const Group& g : groups) {
        // Held by reference so that the leaves go into the node that add returned; a copy would
        // collect them outside the tree.
        MenuTree::Node& sub = root.add(MenuTree::Node::submenu(g.caption));
        // The submenu itself has already been added, so its caption and position stay the same and
        // only its contents are replaced. The continue keeps the group's own numbers from
        // following the placeholder.
        if (g.global && globalsOn) {
            // The tag -1 is no parameter number: label(-1) is empty and storedLook(-1) has no
            // value. Whoever handles the choice must recognise it before treating the tag as a
            // parameter.
            sub.add(MenuTree::Node::leaf("Program GLB", -1));
            continue;
        }
        // The number serves as both the key for the caption and the tag, so a leaf always carries
        // the parameter its text names.
        for (Int n : g.numbers)
            sub.add(MenuTree::Node::leaf(label(n), n));
    }
    return root;
}

} // namespace LayerMixerTables
