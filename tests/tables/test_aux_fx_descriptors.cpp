// The aux-FX and multi descriptor rows, checked at their edges: the first and last entry of
// each family, the odd ones out, and the numbers each table leaves undescribed.
#include "tables/AuxFXDescriptors.h"
#include "tables/SetupDescriptors.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <stdexcept>
#include <string>

using namespace descriptors;

namespace {

// Turns the null that findRow gives for an absent index into an exception carrying that index.
// GoogleTest reports it as a failure of the running test and leaves the test there, so later cases
// of the same table go unchecked, whereas a failed EXPECT lets the loop go on. The reference
// points at the table's own row, not at a copy.
const ControlDescriptor& rowOf(std::span<const ControlDescriptor> rows, int index)
{
    const ControlDescriptor* r = findRow(rows, index);
    if (!r)
        throw std::runtime_error("no row " + std::to_string(index));
    return *r;
}

// The counterpart of rowOf for the SetContRow tables, which it scans itself. The first row with
// the index wins, so a second row with the same index would go unnoticed here; only the size
// checks in the tests could show it. The returned reference stays good as long as the storage
// behind the span does.
const SetContRow& contOf(std::span<const SetContRow> rows, int index)
{
    for (const auto& r : rows)
        if (r.index == index)
            return r;
    throw std::runtime_error("no row " + std::to_string(index));
}

// Lets one EXPECT_EQ compare a whole placement. The order is left, top, width, height, and the
// braced values in the case tables rely on it.
struct Rect {
    int left, top, width, height;
    bool operator==(const Rect&) const = default;
};
Rect rectOf(const ControlDescriptor& r) { return {r.left, r.top, r.width, r.height}; }

} // namespace

// Entry n of the family has index 3000 + n and left edge 9 + 59 * n: 9 for the first, 68 for the
// second and 9 + 15 * 59 = 894 for the sixteenth.
TEST(MasterFXRows, AllocationEntriesStepBy59AndToggleZeroToOne)
{
    auto rows = masterFXRows();
    EXPECT_EQ(rowOf(rows, 3000).left, 9);
    EXPECT_EQ(rowOf(rows, 3001).left, 68);
    EXPECT_EQ(rowOf(rows, 3015).left, 894);
    const auto& last = rowOf(rows, 3015);
    EXPECT_EQ(std::string(last.caption), "16");
    EXPECT_EQ(last.domainType, 711);
    EXPECT_EQ(last.group, 7);
    EXPECT_EQ(last.param, 100);
    EXPECT_EQ(last.min, 0);
    EXPECT_EQ(last.max, 1);
    EXPECT_TRUE(last.visible);
    // The extra parentheses keep the commas inside the braces from being read as separators of
    // macro arguments.
    EXPECT_EQ((Rect{last.left, last.top, last.width, last.height}), (Rect{894, 7, 40, 32}));
}

TEST(MasterFXRows, SendFamiliesCarryTheirGroupsRangesAndTexts)
{
    struct Case {
        int index;
        const char* caption;
        int min, max, group, param;
        Rect rect;
        int valueLabWidth;
        bool hasCaption;
    };
    // Mostly the first and last entry of a family, since a wrong step or count shows there. The 59
    // step holds here too: 3203 is entry 3, so its left is 9 + 3 * 59 = 186. The two override
    // outputs at the end are single controls, and the only cases here expected to have no caption.
    const Case cases[] = {
        {3100, "1", 0, 2, 13, 117, {9, 7, 40, 32}, 40, true},
        {3115, "16", 0, 2, 13, 117, {894, 7, 40, 32}, 40, true},
        {3200, "1", 0, 2, 21, 117, {9, 7, 40, 32}, 40, true},
        {3203, "4", 0, 2, 21, 117, {186, 7, 40, 32}, 40, true},
        {3300, "AUX 1 chn 1", -1, 127, 11, 116, {9, 7, 40, 32}, 50, true},
        {3315, "AUX 1 chn 16", -1, 127, 11, 116, {894, 7, 40, 32}, 50, true},
        {3400, "AUX 2 chn 1", -1, 127, 19, 116, {9, 7, 40, 32}, 50, true},
        {3415, "AUX 2 chn 16", -1, 127, 19, 116, {894, 7, 40, 32}, 50, true},
        {3171, "AUX 1 Override Chain Output", 0, 2, 25, 122, {466, 102, 34, 11}, 180, false},
        {3173, "AUX 2 Override Chain Output", 0, 2, 29, 122, {531, 250, 34, 11}, 180, false},
    };
    for (const Case& c : cases) {
        const auto& r = rowOf(masterFXRows(), c.index);
        // With a std::string on one side the characters are compared, not the addresses of two
        // literals.
        EXPECT_EQ(std::string(r.caption), c.caption) << c.index;
        EXPECT_EQ(r.min, c.min) << c.index;
        EXPECT_EQ(r.max, c.max) << c.index;
        EXPECT_EQ(r.group, c.group) << c.index;
        EXPECT_EQ(r.param, c.param) << c.index;
        EXPECT_EQ(rectOf(r), c.rect) << c.index;
        EXPECT_EQ(r.valueLabWidth, c.valueLabWidth) << c.index;
        EXPECT_EQ(r.hasCaption, c.hasCaption) << c.index;
        EXPECT_TRUE(r.visible) << c.index; // the key target only when visible
    }
    // 120 described controls; the override block's other six indices have none.
    EXPECT_EQ(masterFXRows().size(), 120u);
    // The size alone would not notice a described row traded for one of these indices, so the
    // whole table is searched for each of them.
    for (int index : kMasterFXUndescribed)
        for (const auto& r : masterFXRows())
            EXPECT_NE(r.index, index);
}

TEST(MasterFXRows, HostedControlsSitInTheWindowHeaderLines)
{
    struct Case {
        int index;
        Rect rect;
        const char* caption;
        int max, group, valueLabWidth;
        bool bevel;
    };
    // The cases come in pairs, one control for each send. The second of a pair keeps the left edge
    // and the size, sits 148 lower (73 + 148 = 221) and has a group 4 higher (23 + 4 = 27).
    const Case cases[] = {
        {3167, {131, 73, 99, 24}, "Override", 2, 23, 40, false},
        {3169, {131, 221, 99, 24}, "Override", 2, 27, 40, false},
        {3162, {244, 73, 218, 24}, "Chain", 8191, 23, 180, true},
        {3164, {244, 221, 218, 24}, "Chain", 8191, 27, 180, true},
        {3174, {531, 73, 204, 24}, "Mod Override", 255, 23, 130, true},
        {3175, {531, 221, 204, 24}, "Mod Override", 255, 27, 130, true},
    };
    for (const Case& c : cases) {
        const auto& r = rowOf(masterFXRows(), c.index);
        EXPECT_EQ(rectOf(r), c.rect) << c.index;
        EXPECT_EQ(std::string(r.caption), c.caption) << c.index;
        EXPECT_EQ(r.max, c.max) << c.index;
        EXPECT_EQ(r.group, c.group) << c.index;
        EXPECT_EQ(r.align, 1) << c.index;
        EXPECT_EQ(r.valueLabWidth, c.valueLabWidth) << c.index;
        EXPECT_EQ(r.hasBevel, c.bevel) << c.index;
    }
}

TEST(SetupFXRows, FamiliesOfEachChannelStepBy60)
{
    auto rows = setupFXRows();
    EXPECT_EQ(rows.size(), 136u);
    struct Case {
        int index;
        const char* caption;
        int left, min, max, group, param, valueLabWidth;
    };
    // An index is a family base plus the zone counted from 0, while the caption counts from 1:
    // 3104 is base 3100 with offset 4, so it reads "5" and starts at 9 + 4 * 60 = 249. Offset 15
    // gives 909 at a step of 60, but 894 in the 3000 family with its step of 59.
    const Case cases[] = {
        {3000, "1", 9, 0, 1, 13, 100, 40},
        {3015, "16", 894, 0, 1, 13, 100, 40}, // over the knobs, 59 apart
        {3104, "5", 249, 0, 2, 19, 117, 40},
        {3215, "16", 909, 0, 2, 25, 117, 40},
        {3300, "AUX 1", 9, -1, 100, 17, 69, 50},
        {3415, "AUX 2", 909, -1, 100, 23, 69, 50},
        {3515, "AUX 1 chn 16", 909, -1, 127, 15, 100, 40},
        {3600, "AUX 2 chn 1", 9, -1, 127, 21, 100, 40},
        {3700, "Out  1", 9, -1, 127, 46, 100, 40},
    };
    for (const Case& c : cases) {
        const auto& r = rowOf(rows, c.index);
        EXPECT_EQ(std::string(r.caption), c.caption) << c.index;
        EXPECT_EQ(r.left, c.left) << c.index;
        EXPECT_EQ(r.top, 7) << c.index;
        EXPECT_EQ(r.min, c.min) << c.index;
        EXPECT_EQ(r.max, c.max) << c.index;
        EXPECT_EQ(r.group, c.group) << c.index;
        EXPECT_EQ(r.param, c.param) << c.index;
        EXPECT_EQ(r.valueLabWidth, c.valueLabWidth) << c.index;
        EXPECT_EQ(r.domainType, 713) << c.index;
    }
    // Every zone's allocation and send entries can be clicked and take keys (zones 5-16 too).
    for (int base : {3000, 3100, 3200, 3300, 3400})
        for (int n = 0; n < 16; ++n)
            EXPECT_TRUE(rowOf(rows, base + n).visible) << base + n;
}

TEST(SetupFXRows, OverridesOfBothSends)
{
    struct Case {
        int index;
        Rect rect;
        const char* caption;
        int max, group, param;
        bool bevel;
        int sliderSize;
    };
    // Paired by send as in the master table, but with other numbers: the second send sits 166
    // lower (72 + 166 = 238), again with a group 4 higher. "Override" ends at 1 here and at 2 in
    // the master rows, so the two tables can't share these entries.
    const Case cases[] = {
        {3167, {70, 72, 50, 32}, "Override", 1, 27, 102, false, 0},
        {3169, {70, 238, 50, 32}, "Override", 1, 31, 102, false, 0},
        {3162, {130, 72, 160, 32}, "Chain", 8191, 27, 101, true, 0},
        {3164, {130, 238, 160, 32}, "Chain", 8191, 31, 101, true, 0},
        {3171, {300, 72, 50, 32}, "Output", 2, 29, 122, false, 1},
        {3173, {300, 238, 50, 32}, "Output", 2, 33, 122, false, 1},
        {3174, {370, 72, 130, 32}, "Mod Override", 255, 27, 103, true, 0},
        {3175, {370, 238, 130, 32}, "Mod Override", 255, 31, 103, true, 0},
    };
    for (const Case& c : cases) {
        const auto& r = rowOf(setupFXRows(), c.index);
        EXPECT_EQ(rectOf(r), c.rect) << c.index;
        EXPECT_EQ(std::string(r.caption), c.caption) << c.index;
        EXPECT_EQ(r.max, c.max) << c.index;
        EXPECT_EQ(r.group, c.group) << c.index;
        EXPECT_EQ(r.param, c.param) << c.index;
        EXPECT_EQ(r.hasBevel, c.bevel) << c.index;
        EXPECT_EQ(r.sliderSize, c.sliderSize) << c.index;
    }
    // The begin and end iterators come from two separate calls, so setupFXUndescribed has to hand
    // out the same storage each time; a container returned by value would give iterators of two
    // different temporaries. Going through a set makes the order of the numbers irrelevant.
    const std::set<int> undescribed(setupFXUndescribed().begin(), setupFXUndescribed().end());
    // These six and the eight indices in the cases above fill 3162 to 3175 without a gap or an
    // overlap.
    EXPECT_EQ(undescribed, (std::set<int>{3163, 3165, 3166, 3168, 3170, 3172}));
    // Asks findRow directly, because absence is the expected result and rowOf would throw on it.
    for (int n : undescribed)
        EXPECT_EQ(findRow(setupFXRows(), n), nullptr) << n;
    const auto& channel = setupAuxFXChannelRow();
    EXPECT_EQ(rectOf(channel), (Rect{20, 410, 194, 22}));
    EXPECT_EQ(channel.max, 15);
    EXPECT_EQ(channel.param, 60);
    EXPECT_EQ(channel.group, 3);
    EXPECT_EQ(channel.align, 1);
    EXPECT_EQ(channel.valueLabWidth, 100);
}

TEST(SetupEQRows, OddOnesOutOfTheEqualiserAndCompressor)
{
    auto rows = setupEQRows();
    EXPECT_EQ(rows.size(), 43u);
    EXPECT_EQ(rowOf(rows, 2217).max, 150); // the third width stops one short
    EXPECT_EQ(rowOf(rows, 2211).max, 151);
    EXPECT_EQ(rowOf(rows, 2209).min, 0); // the last two frequencies start at 0
    EXPECT_EQ(rowOf(rows, 2193).min, -11);
    EXPECT_EQ(rowOf(rows, 2237).min, -128); // compressor gains reach "OFF"
    EXPECT_EQ(rowOf(rows, 2195).min, -127);
    // These two limits differ by just one, so both are pinned: a row copied from the other would
    // otherwise pass.
    EXPECT_EQ(rowOf(rows, 2245).max, 254);
    EXPECT_EQ(rowOf(rows, 2247).max, 255);
    EXPECT_FALSE(rowOf(rows, 2282).visible);
    EXPECT_FALSE(rowOf(rows, 2283).visible);
    EXPECT_TRUE(rowOf(rows, 2284).visible);
    const auto& knob = rowOf(rows, 2277);
    EXPECT_EQ(knob.cntType, 3);
    EXPECT_EQ(knob.align, 1);
    EXPECT_TRUE(knob.hasBevel);
    EXPECT_EQ(knob.sliderSize, 140);
    EXPECT_EQ(rectOf(knob), (Rect{757, 111, 60, 80}));
    // A contrast to the knob above: control type and alignment are both 0 here, against 3 and 1
    // there.
    const auto& panel = rowOf(rows, 2233);
    EXPECT_EQ(panel.cntType, 0);
    EXPECT_EQ(panel.align, 0);
    EXPECT_EQ(panel.max, 2);
    EXPECT_EQ(rowOf(rows, 2284).align, 1);
    EXPECT_EQ(rowOf(rows, 2284).backStyle, 1);
    EXPECT_EQ(rowOf(rows, 2189).backStyle, 0);
}

TEST(SetupRows, ZoneCommonParameters)
{
    auto rows = zoneRows();
    EXPECT_EQ(rows.size(), 28u);
    struct Case {
        int index;
        const char* caption;
        int min, max, segment, parameter, param;
    };
    // The columns parameter and param are separate fields with unrelated numbers: "Single Pad" has
    // parameter 38 but param 17. Instance 0 and group 43 are the same for every case, so the loop
    // checks them as constants.
    const Case cases[] = {
        {2, "Active", 1, 2, 0, 0, 5},          {3, "Channel", 1, 16, 0, 1, 2},
        {11, "MIDI Bank", 0, 2048, 0, 8, 0},   {31, "Vel Scale", -300, 300, 1, 0, 12},
        {38, "", 0, 127, 1, 6, 0},             {40, "Input Channel.", 0, 34, 0, 36, 167},
        {93, "Program Assign", 0, 8191, 0, 14, 1}, {96, "Single Pad", 0, 1, 0, 38, 17},
    };
    for (const Case& c : cases) {
        const auto& r = contOf(rows, c.index);
        EXPECT_EQ(std::string(r.caption), c.caption) << c.index;
        EXPECT_EQ(r.min, c.min) << c.index;
        EXPECT_EQ(r.max, c.max) << c.index;
        EXPECT_EQ(r.segment, c.segment) << c.index;
        EXPECT_EQ(r.instance, 0) << c.index;
        EXPECT_EQ(r.parameter, c.parameter) << c.index;
        EXPECT_EQ(r.param, c.param) << c.index;
        EXPECT_EQ(r.group, 43) << c.index;
    }
}

TEST(SetupRows, RiffKnobAndRibbonAssignments)
{
    EXPECT_EQ(riffRows().size(), 33u);
    const auto& bpm = contOf(riffRows(), 292);
    // The std::array on each side deduces its element type from the values, which must all have
    // the same type; a field changed to another integer type would stop this from compiling.
    EXPECT_EQ(std::string(bpm.caption), "Tempo BPM");
    EXPECT_EQ((std::array{bpm.min, bpm.max, bpm.segment, bpm.instance, bpm.parameter}),
              (std::array{20, 400, 6, 0, 14}));
    EXPECT_EQ(contOf(riffRows(), 291).min, -16000);
    EXPECT_EQ(contOf(riffRows(), 250).segment, 0); // the position parts have no address
    EXPECT_EQ(contOf(riffRows(), 286).parameter, 20);

    EXPECT_EQ(knobRows().size(), 63u);
    const auto& mode = contOf(knobRows(), 277);
    EXPECT_EQ(std::string(mode.caption), "Mode");
    EXPECT_EQ((std::array{mode.min, mode.max, mode.group, mode.segment, mode.instance, mode.parameter}),
              (std::array{-1, 0, 370, 2, 27, 14}));
    EXPECT_EQ(contOf(knobRows(), 190).param, 188);

    EXPECT_EQ(ribbonAssignmentRows().size(), 18u);
    // Index 126 ends in 6. The loop below rejects a last digit of 7, the digit of the "Mode" row
    // 277 in the knob table, so a row 127 would fail it.
    const auto& curve = contOf(ribbonAssignmentRows(), 126);
    EXPECT_EQ((std::array{curve.min, curve.max, curve.segment, curve.instance, curve.parameter}),
              (std::array{1, 9, 2, 12, 7}));
    for (const auto& r : ribbonAssignmentRows())
        EXPECT_NE(r.index % 10, 7) << "a ribbon section has no mode";
    // The ribbon settings are full control descriptors with a placement, hence rowOf and rectOf
    // here instead of contOf.
    const auto& centre = rowOf(ribbonSettingRows(), 1009);
    EXPECT_EQ(rectOf(centre), (Rect{220, 60, 50, 30}));
    EXPECT_EQ(centre.cntType, 5);
    EXPECT_EQ(centre.max, 127);
}

TEST(SetupRows, CommonControlsAndPlacements)
{
    const auto& clock = rowOf(commonRows(), 1026);
    EXPECT_TRUE(clock.hasBevel);
    EXPECT_EQ(clock.group, 4);
    // Checks only the distance between the two rows, so moving both together keeps this valid.
    EXPECT_EQ(rowOf(commonRows(), 1027).top, rowOf(commonRows(), 1025).top + 40);
    EXPECT_FALSE(rowOf(commonRows(), 1021).visible);
    // The negative left edge is expected data: clamping it to 0 or storing it unsigned would break
    // the row.
    EXPECT_EQ(rowOf(commonRows(), 1016).left, -1115);

    // Unlike rowOf and contOf this returns a copy, because the deduced return type drops the
    // reference. A missing index throws here as well.
    auto placeOf = [](std::span<const PlacementRow> rows, int index) {
        for (const auto& r : rows)
            if (r.index == index)
                return r;
        throw std::runtime_error("no placement " + std::to_string(index));
    };
    const auto pan = placeOf(zoneStripPlacement(), 28);
    EXPECT_EQ((std::array{pan.left, pan.top, pan.width, pan.height, pan.backStyle, pan.cntType}),
              (std::array{353, 112, 60, 78, 2, 3}));
    EXPECT_FALSE(placeOf(zoneStripPlacement(), 93).visible);
    EXPECT_EQ(zoneStripPlacement().size(), 24u);
    const auto velocity = placeOf(riffPagePlacement(), 288);
    EXPECT_EQ((std::array{velocity.left, velocity.top, velocity.width, velocity.sliderSize}),
              (std::array{450, 208, 310, 200}));
    EXPECT_FALSE(placeOf(riffPagePlacement(), 265).visible);
    EXPECT_EQ(placeOf(riffPagePlacement(), 255).left, -100);
}
