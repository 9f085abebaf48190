/*
 * Supplies the fixed data from which the setup controls are numbered, described and placed, and
 * hands it out as read-only spans. A control's description and its place can sit in separate
 * tables that run in different orders, so the rows belong together by index, not by position. The
 * knob and ribbon tables are computed: a builder expands a short field list over the instances,
 * and the accessor keeps the result in a function-local static. The other tables are literal
 * arrays. An index is unique only within its own set of controls: 250 is both a riff control and
 * the Destination field of controller 25.
 */
#include "tables/SetupDescriptors.h"

namespace descriptors {

namespace {

// Reaches the controls only through full(); a SetContRow has no column for it.
constexpr int kTpn = 1111;
// The domain, also filled in by full(). SetContRow has no domain column either, so code that
// applies such rows has to supply this number itself.
constexpr int kSetup = 713;

// Segment, instance and parameter together form the address, and parameter numbers restart in each
// segment: Active and Vel Scale both have parameter 0 and differ only in segment, 0 against 1. The
// rows are not sorted by index (26, 28, 27, 29, and 93 before 5), so look a control up by its
// index. Not every switch counts from zero; Active runs from 1 to 2.
constexpr SetContRow kZoneRows[] = {
    {2, "Active", 1, 2, 43, 0, 0, 0, 5},
    {3, "Channel", 1, 16, 43, 0, 0, 1, 2},
    {4, "Destination", 0, 7, 43, 0, 0, 2, 6},
    {11, "MIDI Bank", 0, 2048, 43, 0, 0, 8, 0},
    {12, "MIDI Program", 0, 127, 43, 0, 0, 9, 4},
    {13, "Entry Prog Chg", 0, 1, 43, 0, 0, 10, 9},
    {14, "Bank Mode", 0, 4, 43, 0, 0, 11, 7},
    {17, "Key Zone Low", 0, 127, 43, 0, 0, 15, 1000},
    {18, "Key Zone High", 0, 127, 43, 0, 0, 16, 1000},
    {19, "Note Map", 0, 12, 43, 0, 0, 17, 11},
    {21, "Transpose", -128, 127, 43, 0, 0, 18, 10},
    {22, "Arp Off/On", 0, 1, 43, 0, 0, 19, 9},
    {26, "Volume", -1, 127, 43, 0, 0, 23, 16},
    {28, "Pan", -1, 127, 43, 0, 0, 25, 16},
    {27, "Exit Vol", -1, 127, 43, 0, 0, 24, 16},
    {29, "Exit Pan", -1, 127, 43, 0, 0, 26, 16},
    {31, "Vel Scale", -300, 300, 43, 1, 0, 0, 12},
    {33, "Offset", -128, 127, 43, 1, 0, 1, 0},
    {34, "Velocity Low", 0, 127, 43, 1, 0, 2, 0},
    {35, "Velocity High", 0, 127, 43, 1, 0, 3, 0},
    {36, "Vel Curve", 1, 9, 43, 1, 0, 4, 14},
    {37, "Mode", 0, 1, 43, 1, 0, 5, 83},
    {38, "", 0, 127, 43, 1, 0, 6, 0},
    {40, "Input Channel.", 0, 34, 43, 0, 0, 36, 167},
    {93, "Program Assign", 0, 8191, 43, 0, 0, 14, 1},
    {5, "Bend Range Up ST", -1, 127, 43, 0, 0, 3, 17},
    {95, "Bend Range Dn ST", -1, 127, 43, 0, 0, 34, 17},
    {96, "Single Pad", 0, 1, 43, 0, 0, 38, 17},
};

// Two controls share address 6/0/14: 276 Tempo, range -2 to 1, and 292 Tempo BPM, range 20 to 400.
// The ranges do not overlap, but the address alone does not tell which control is meant. The last
// six rows have zeros in the address columns, and 0/0/0 is also the address of zone control 2, so
// those zeros do not identify a position part. Bar and beat count from 1 and the tick from 0, up
// to 959.
constexpr SetContRow kRiffRows[] = {
    {257, "Active", 0, 1, 35, 6, 0, 0, 9},
    {260, "Song", 1, 8191, 35, 6, 0, 1, 71},
    {262, "Loop", 1, 2, 35, 6, 0, 2, 70},
    {263, "Rec Channel", 0, 1, 35, 6, 0, 3, 9},
    {264, "Transpose", 0, 1, 35, 6, 0, 4, 9},
    {265, "Root Note", 0, 127, 35, 6, 0, 5, 1000},
    {266, "Trigger Low", 0, 127, 35, 6, 0, 6, 1000},
    {267, "Trigger High", 0, 127, 35, 6, 0, 7, 1000},
    {268, "Release Low", 0, 127, 35, 6, 0, 8, 1000},
    {269, "Release High", 0, 127, 35, 6, 0, 9, 1000},
    {270, "Cond Rel", 0, 1, 35, 6, 0, 10, 9},
    {271, "Local", 0, 1, 35, 6, 0, 11, 9},
    {272, "Sync Zone", 0, 35, 35, 6, 0, 12, 40},
    {273, "Sync Type", 0, 10, 35, 6, 0, 13, 41},
    {274, "Rel Sync Zone", 0, 35, 35, 6, 0, 24, 40},
    {275, "Rel Sync Type", 0, 10, 35, 6, 0, 25, 41},
    {276, "Tempo", -2, 1, 35, 6, 0, 14, 43},
    {277, "Tempo Fractional", 0, 0, 35, 6, 0, 15, 0},
    {278, "Src Track", -1, 127, 35, 6, 0, 16, 42},
    {281, "Start", 0, 0, 35, 6, 0, 17, 0},
    {282, "Start", 0, 0, 35, 6, 0, 18, 0},
    {285, "Stop", 0, 0, 35, 6, 0, 19, 0},
    {286, "Stop", 0, 0, 35, 6, 0, 20, 0},
    {288, "Velocity", 0, 255, 35, 6, 0, 21, 12},
    {290, "Duration", 1, 1000, 35, 6, 0, 22, 12},
    {291, "Tick Offset", -16000, 16000, 35, 6, 0, 23, 0},
    {292, "Tempo BPM", 20, 400, 35, 6, 0, 14, 27},
    // The position parts: edited as bar, beat and tick, sent as the whole position.
    {250, "Riff Start MS", 1, 100, 35, 0, 0, 0, 0},
    {251, "Riff Start LS", 1, 4, 35, 0, 0, 0, 0},
    {252, "Riff Start Fraction", 0, 959, 35, 0, 0, 0, 0},
    {253, "Riff Stop MS", 1, 100, 35, 0, 0, 0, 0},
    {254, "Riff Stop LS", 1, 4, 35, 0, 0, 0, 0},
    {255, "Riff Stop Fraction", 0, 959, 35, 0, 0, 0, 0},
};

// The fields of one continuous controller: offset, caption, range, message parameter, text kind.
struct FieldRow {
    // Added to ten times the controller number to give the control index, so it has to stay below
    // 10 or the fields of neighbouring controllers would collide.
    int offset;
    const char* caption;
    // Two similar names with different roles: parameter is the last part of the message address,
    // param the value-text kind.
    int min, max, parameter, param;
};
// Offset and message parameter are separate numberings: offset 2 (Scale) is parameter 1 and offset
// 7 (Mode) is parameter 14. The knobs and the ribbon sections both expand this list, so an edit
// here changes both.
constexpr FieldRow kControllerFields[] = {
    {0, "Destination", -1, 181, 0, 188}, {2, "Scale", -300, 300, 1, 19}, {3, "Add", -128, 127, 2, 0},
    {4, "Entry", -1, 127, 5, 37},        {5, "Exit", -1, 127, 6, 37},    {6, "Curve", 1, 9, 7, 14},
    {7, "Mode", -1, 0, 14, 67},
};

// Expands the field list into 63 rows, nine controllers by seven fields, grouped by controller.
std::vector<SetContRow> buildKnobs()
{
    std::vector<SetContRow> rows;
    // The controller number serves twice, in the index and as the message instance. For c = 19 the
    // Scale field becomes control 192 with address 2/19/1; the last row, Mode of c = 27, is
    // control 277.
    for (int c = 19; c <= 27; ++c)
        for (const FieldRow& f : kControllerFields)
            rows.push_back({10 * c + f.offset, f.caption, f.min, f.max, 370, 2, c, f.parameter, f.param});
    return rows;
}

// A ribbon section has the controller fields but no mode.
std::vector<SetContRow> buildRibbonAssignments()
{
    std::vector<SetContRow> rows;
    // Sections 1 to 3 act as controllers 11 to 13. Section 2's Entry field is therefore control
    // 124 with address 2/12/5. Leaving out offset 7 gives six fields per section, the same six
    // that kRibbonPlaces positions.
    for (int n = 1; n <= 3; ++n)
        for (const FieldRow& f : kControllerFields)
            if (f.offset != 7)
                rows.push_back({10 * (10 + n) + f.offset, f.caption, f.min, f.max, 372, 2, 10 + n, f.parameter,
                                f.param});
    return rows;
}

// Builds a complete descriptor from one argument list. The many neighbouring int parameters
// convert silently, so a swapped pair still compiles; note that param and group come before the
// position here.
ControlDescriptor full(int index, const char* caption, int min, int max, int param, int group, int left, int top,
                       int width, int height, bool visible, int backStyle, int cntType, int valueLabWidth, int align,
                       bool bevel, bool hasCaption, int sliderSize)
{
    // The initializer follows the member order of ControlDescriptor, which puts the position first
    // and takes the index in two places.
    return ControlDescriptor{index, left, top, width, height, visible, backStyle, index, caption, kSetup, min, max, 0,
                             0, param, group, kTpn, cntType, valueLabWidth, align, bevel, hasCaption, sliderSize};
}

std::vector<ControlDescriptor> buildRibbonSettings()
{
    std::vector<ControlDescriptor> rows;
    for (int n = 1; n <= 3; ++n) {
        // Each section owns a block of four numbers and uses the first three: 1003-1005, 1007-1009
        // and 1011-1013.
        const int b = 1003 + 4 * (n - 1);
        rows.push_back(full(b, "Configuration", 0, 1, 23, 372, 10, 60, 130, 22, true, 1, 0, 130, 1, false, false, 0));
        rows.push_back(full(b + 1, "Spring", 0, 1, 9, 372, 160, 60, 50, 30, true, 1, 0, 50, 1, false, false, 140));
        rows.push_back(full(b + 2, "Center", 0, 127, 0, 372, 220, 60, 50, 30, true, 1, 5, 50, 1, true, false, 140));
    }
    return rows;
}

// Places on a ribbon section panel, by field offset (the same on all three panels).
struct RibbonPlace {
    // Offsets have the same meaning as in FieldRow, which is what lets a place be matched to its
    // assignment row.
    int offset, left, width, cntType, valueLabWidth;
    bool bevel;
    int sliderSize;
};
// Listed from left to right on the panel, so Curve (offset 6) comes before Entry and Exit (4 and
// 5). The placement rows thus differ in order from the assignment rows and have to be paired by
// index.
constexpr RibbonPlace kRibbonPlaces[] = {
    {0, 290, 130, 0, 130, false, 0}, {2, 440, 50, 5, 50, true, 140}, {3, 500, 50, 5, 50, true, 140},
    {6, 580, 100, 0, 100, false, 140}, {4, 700, 50, 5, 50, true, 140}, {5, 760, 50, 5, 50, true, 0},
};

// Uses the same index formula as buildRibbonAssignments(); if one changes, the other has to follow
// or places and descriptions no longer meet. Top, height and the remaining flags are the same for
// all rows.
std::vector<PlacementRow> buildRibbonPlacement()
{
    std::vector<PlacementRow> rows;
    for (int n = 1; n <= 3; ++n)
        for (const RibbonPlace& p : kRibbonPlaces)
            rows.push_back({10 * (10 + n) + p.offset, p.left, 60, p.width, 22, true, 1, p.cntType, p.valueLabWidth, 1,
                            p.bevel, false, p.sliderSize});
    return rows;
}

// full() is an ordinary function, so this array may be filled during start-up. A static
// initializer in another source file should not count on commonRows() being ready.
const ControlDescriptor kCommonRows[] = {
    full(1024, "Zuv Channel", 0, 15, 60, 3, 100, 40, 180, 24, true, 1, 0, 80, 1, false, true, 0),
    full(1026, "Clock source", 0, 1, 216, 4, 100, 80, 180, 24, true, 1, 0, 80, 1, true, true, 0),
    full(1029, "Pads Control", 0, 32, 241, 3, 100, 120, 180, 24, true, 1, 0, 80, 1, false, true, 0),
    full(1025, "", 20, 320, 250, 4, 100, 200, 220, 19, true, 0, 2, 1, 1, false, true, 220),
    full(1027, "", 0, 99, 250, 4, 100, 240, 220, 19, true, 0, 2, 1, 1, false, true, 220),
    full(1016, "Mutes", 0, 1, 61, 3, -1115, 98, 194, 22, true, 1, 0, 100, 1, false, true, 0),
    full(1020, "Arp Globals", 0, 10, 28, 3, -1150, 75, 127, 22, true, 1, 0, 52, 1, false, true, 0),
    full(1021, "Arp Sync", 0, 1, 62, 3, 115, 98, 165, 22, false, 1, 0, 100, 1, false, true, 0),
};

// Places 24 of the 28 zone controls; 22, 27, 29 and 40 are described but have no row here. The
// five rows marked invisible (17, 18, 93, 34, 35) are also those whose rectangle lies outside the
// 850 x 200 strip, above it or to its right.
constexpr PlacementRow kZoneStrip[] = {
    {2, 223, 8, 50, 32, true, 0, 1, 40, 0, false, true, 0},
    {3, 15, 54, 98, 24, true, 0, 0, 40, 1, false, true, 0},
    {4, 15, 78, 190, 24, true, 0, 0, 112, 1, false, true, 0},
    {11, 15, 126, 103, 24, true, 0, 5, 50, 1, true, true, 140},
    {12, 15, 150, 103, 24, true, 0, 5, 30, 1, true, true, 140},
    {13, 143, 150, 112, 17, true, 0, 1, 30, 1, false, true, 0},
    {14, 143, 126, 133, 24, true, 0, 0, 65, 1, true, true, 140},
    {17, 420, -27, 58, 24, false, 0, 5, 70, 1, true, true, 140},
    {18, 764, -27, 58, 24, false, 0, 5, 70, 1, true, true, 140},
    {19, 418, 62, 128, 22, true, 0, 0, 70, 1, false, true, 0},
    {21, 418, 38, 128, 22, true, 0, 5, 60, 1, true, true, 140},
    {26, 283, 9, 55, 180, true, 0, 4, 40, 0, true, true, 120},
    {28, 353, 112, 60, 78, true, 2, 3, 40, 1, true, true, 140},
    {93, 128, -36, 189, 24, false, 0, 0, 220, 1, true, true, 140},
    {5, 573, 126, 160, 22, true, 1, 5, 50, 1, true, true, 140},
    {95, 573, 150, 160, 22, true, 1, 5, 50, 1, true, true, 140},
    {34, 938, 9, 58, 24, false, 0, 5, 70, 1, true, true, 140},
    {35, 938, 141, 58, 24, false, 0, 5, 70, 1, true, true, 140},
    {37, 573, 38, 135, 22, true, 0, 0, 80, 1, false, true, 0},
    {31, 573, 88, 100, 22, true, 0, 5, 45, 1, true, true, 140},
    {33, 680, 88, 80, 22, true, 0, 5, 38, 1, true, true, 140},
    {36, 573, 62, 187, 22, true, 0, 0, 110, 1, false, true, 0},
    {38, 720, 38, 40, 22, true, 0, 5, 38, 1, true, true, 140},
    {96, 573, 174, 100, 22, true, 1, 1, 50, 1, false, true, 140},
};

// Hidden rows come in two kinds. The key controls 265-269 are invisible but have real places on
// the page, while 292 and 250-255 share a dummy rectangle that ends at the page's top left corner.
// Controls 277, 281, 282, 285 and 286, whose range is 0 to 0, have no row.
constexpr PlacementRow kRiffPage[] = {
    {257, 105, 21, 63, 24, true, 1, 1, 130, 1, false, true, 0},
    {260, 185, 21, 291, 24, true, 1, 0, 250, 1, true, true, 140},
    {262, 185, 182, 125, 24, true, 1, 0, 80, 1, false, true, 0},
    {263, 46, 208, 93, 24, true, 1, 1, 130, 1, false, true, 0},
    {264, 46, 182, 93, 24, true, 1, 1, 130, 1, false, true, 0},
    {270, 46, 260, 93, 24, true, 1, 1, 130, 1, false, true, 0},
    {271, 46, 286, 93, 24, true, 1, 1, 130, 1, false, true, 0},
    {272, 570, 56, 190, 24, true, 1, 0, 110, 1, false, true, 0},
    {273, 570, 82, 190, 24, true, 1, 0, 110, 1, false, true, 0},
    {278, 330, 182, 98, 24, true, 1, 5, 40, 1, true, true, 0},
    {288, 450, 208, 310, 24, true, 1, 2, 50, 1, true, true, 200},
    {290, 450, 182, 310, 24, true, 1, 2, 50, 1, true, true, 200},
    {291, 185, 208, 125, 24, true, 1, 5, 60, 1, true, true, 0},
    {274, 570, 108, 190, 24, true, 1, 0, 110, 1, false, true, 0},
    {275, 570, 134, 190, 24, true, 1, 0, 110, 1, false, true, 0},
    {276, 185, 234, 150, 24, true, 1, 0, 100, 1, false, true, 0},
    {265, 31, 102, 50, 20, false, 0, 5, 46, 1, true, true, 0},
    {266, 8, 55, 50, 20, false, 0, 5, 46, 1, true, true, 0},
    {267, 60, 55, 50, 20, false, 0, 5, 46, 1, true, true, 0},
    {268, 8, 79, 50, 20, false, 0, 5, 46, 1, true, true, 0},
    {269, 60, 79, 50, 20, false, 0, 5, 46, 1, true, true, 0},
    {292, -100, -100, 100, 100, false, 1, 0, 100, 1, false, true, 0},
    {250, -100, -100, 100, 100, false, 1, 0, 100, 1, false, true, 0},
    {251, -100, -100, 100, 100, false, 1, 0, 100, 1, false, true, 0},
    {252, -100, -100, 100, 100, false, 1, 0, 100, 1, false, true, 0},
    {253, -100, -100, 100, 100, false, 1, 0, 100, 1, false, true, 0},
    {254, -100, -100, 100, 100, false, 1, 0, 100, 1, false, true, 0},
    {255, -100, -100, 100, 100, false, 1, 0, 100, 1, false, true, 0},
};

// A range may span numbers without a descriptor row, such as 6 to 10 here, so a lookup by number
// has to allow for no match.
constexpr NumberRange kZoneNumbers[] = {{2, 96}};
// The knob fields lie in 190-277. The ribbon fields 110-136 are absent because kCommonNumbers
// covers them.
constexpr NumberRange kControllerNumbers[] = {{0, 27}, {30, 37}, {80, 97}, {40, 77}, {140, 187}, {190, 277}};
// Each block starts at a multiple of 100. Trigger-key blocks run to 30, the others to 28.
constexpr NumberRange kSwitchNumbers[] = {
    // switch pedals
    {500, 528}, {600, 628}, {700, 728}, {1700, 1728},
    // trigger keys 1-12
    {1800, 1830}, {1900, 1930}, {2000, 2030}, {2100, 2130}, {2200, 2230}, {2300, 2330},
    {2400, 2430}, {2500, 2530}, {2600, 2630}, {2700, 2730}, {2800, 2830}, {2900, 2930},
    // switches
    {100, 128}, {200, 228}, {300, 328}, {400, 428}, {800, 828}, {900, 928}, {1000, 1028}, {1100, 1128},
    {1200, 1228}, {1300, 1328}, {1400, 1428}, {1500, 1528}, {1600, 1628},
    // pads 1-16
    {3000, 3028}, {3100, 3128}, {3200, 3228}, {3300, 3328}, {3400, 3428}, {3500, 3528}, {3600, 3628},
    {3700, 3728}, {3800, 3828}, {3900, 3928}, {4000, 4028}, {4100, 4128}, {4200, 4228}, {4300, 4328},
    {4400, 4428}, {4500, 4528},
};
// The first range holds the ribbon settings and the setup-wide controls, the second the ribbon
// assignment fields.
constexpr NumberRange kCommonNumbers[] = {{1003, 1029}, {110, 140}};
constexpr NumberRange kRiffNumbers[] = {{250, 292}};

} // namespace

std::span<const SetContRow> zoneRows() { return kZoneRows; }
std::span<const SetContRow> riffRows() { return kRiffRows; }

std::span<const SetContRow> knobRows()
{
    // Built on the first call and kept until the program ends, so the returned span stays valid; a
    // plain local vector would leave it dangling.
    static const std::vector<SetContRow> rows = buildKnobs();
    return rows;
}

std::span<const ControlDescriptor> ribbonSettingRows()
{
    static const std::vector<ControlDescriptor> rows = buildRibbonSettings();
    return rows;
}

std::span<const SetContRow> ribbonAssignmentRows()
{
    static const std::vector<SetContRow> rows = buildRibbonAssignments();
    return rows;
}

std::span<const PlacementRow> ribbonAssignmentPlacement()
{
    static const std::vector<PlacementRow> rows = buildRibbonPlacement();
    return rows;
}

std::span<const ControlDescriptor> commonRows() { return kCommonRows; }
std::span<const PlacementRow> zoneStripPlacement() { return kZoneStrip; }
std::span<const PlacementRow> riffPagePlacement() { return kRiffPage; }
std::span<const NumberRange> zoneNumbers() { return kZoneNumbers; }
std::span<const NumberRange> controllerNumbers() { return kControllerNumbers; }
std::span<const NumberRange> switchNumbers() { return kSwitchNumbers; }
std::span<const NumberRange> commonNumbers() { return kCommonNumbers; }
std::span<const NumberRange> riffNumbers() { return kRiffNumbers; }

} // namespace descriptors
