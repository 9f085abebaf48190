// The FX modulation source menu's tree.
#include "tables/MenuTreeTestHelpers.h"

#include "tables/FXSourceNames.h"
#include "tables/Modul_Module.h"

#include <gtest/gtest.h>

using menutest::captions;
using menutest::numberOf;
using menutest::numbers;
using menutest::numberSet;
using menutest::sub;
using MenuTree::Node;

// Compares the captions as an ordered list, so moving an entry fails as surely as renaming one.
TEST(FXSourceMenu, TopLevelInOrder)
{
    const Node menu = Modul_Module::ModFXMenu_Vor();
    const std::vector<std::string> expected{
        "OFF",      "ON",       "Vorlan SLIDERS", "Vorlan KNOBS", "Vorlan SWITCHES", "WHEEL",
        "PEDAL",    "KEY / NOTE", "CONTROLLERS",  "VELOCITY",     "PRESSURE",        "RANDOM",
        "ENVELOPE", "LFO",      "FUNCTIONS",      "CLOCK",        "MIDI",            "G Phase 1",
        "G Phase 2", "V Trig 1", "V Trig 2",      "Atk State",    "Roll Off",        "Slider 9+Switch 9",
    };
    EXPECT_EQ(captions(menu), expected);
    // Counts every selectable entry, repeats included: 117 outside the MIDI submenu plus its 95.
    EXPECT_EQ(numbers(menu).size(), 212u);
    for (const Node& c : menu.children)
        if (!c.isLeaf())
            EXPECT_FALSE(c.children.empty()) << c.caption;
}

// The set of numbers ignores repeats, which are expected because many numbers appear both under a
// name and under MIDI.
TEST(FXSourceMenu, OffersEverySourceButMinusOnAndTheUnnamedHighNumbers)
{
    const Node menu = Modul_Module::ModFXMenu_Vor();
    std::set<int64_t> expected;
    for (int64_t n = 0; n <= 127; ++n)
        expected.insert(n);
    // Above 127 only these eight are offered; 128 and 133 to 251 must stay out.
    for (int64_t n : {129, 130, 131, 132, 252, 253, 254, 255})
        expected.insert(n);
    EXPECT_EQ(numberSet(menu), expected);
    // Without the MIDI submenu: 117 fixed entries, 117 different numbers.
    Node fixed = menu;
    // Works on a copy, so the full menu is still there for the name check at the end. The MIDI
    // entries have to go first because they repeat numbers of the named ones.
    std::erase_if(fixed.children, [](const Node& c) { return c.caption == "MIDI"; });
    // An equal count of entries and of different numbers proves that no two named entries share a
    // number.
    EXPECT_EQ(numbers(fixed).size(), 117u);
    EXPECT_EQ(numberSet(fixed).size(), 117u);
    // Every number it offers has a name on the FX pages.
    for (int64_t n : numberSet(menu))
        EXPECT_FALSE(FXSourceNames::name(n).empty()) << n;
}

// A picked entry is known only by its number, so a wrong number here would select another source
// under the right caption.
TEST(FXSourceMenu, EntriesAndTheirNumbers)
{
    const Node menu = Modul_Module::ModFXMenu_Vor();
    EXPECT_EQ(numberOf(menu, "OFF"), 0);
    EXPECT_EQ(numberOf(menu, "ON"), 127);
    EXPECT_EQ(numberOf(menu, "Roll Off"), 252);
    EXPECT_EQ(numberOf(menu, "Slider 9+Switch 9"), 254);
    EXPECT_EQ(numberOf(sub(menu, "WHEEL"), "MPrs+MW"), 253);
    EXPECT_EQ(numberOf(sub(menu, "WHEEL"), "Data + Mpr"), 41);
    EXPECT_EQ(numberOf(sub(menu, "PEDAL"), "Soft Pedal + MW"), 255);
    // Knob numbers do not rise with the knob: Knob 2 is 73 and Knob 3 is 72.
    EXPECT_EQ(numberOf(sub(menu, "Vorlan KNOBS"), "Knob 2"), 73);
    EXPECT_EQ(numberOf(sub(menu, "Vorlan KNOBS"), "Knob 3"), 72);
    EXPECT_EQ(numberOf(sub(menu, "CONTROLLERS"), "Data+MP"), 117);
    // These lists are compared in menu order, which is not numeric order.
    EXPECT_EQ(numbers(sub(menu, "FUNCTIONS")), (std::vector<int64_t>{112, 113, 118, 119, 39, 42}));
    EXPECT_EQ(numbers(sub(menu, "LFO")), (std::vector<int64_t>{114, 115, 116, 40}));
    EXPECT_EQ(numbers(sub(menu, "ENVELOPE")), (std::vector<int64_t>{110, 111, 38, 120, 121, 122, 123, 126}));
    const Node& midi = sub(menu, "MIDI");
    // Stops the test if the count is wrong, since front() and back() on an empty list are
    // undefined.
    ASSERT_EQ(midi.children.size(), 95u);
    EXPECT_EQ(midi.children.front().caption, "MIDI 01");
    EXPECT_EQ(numberOf(midi, "MIDI 07"), 7);
    EXPECT_EQ(numberOf(midi, "MIDI 15"), 15);
    EXPECT_EQ(midi.children.back().caption, "MIDI 95");
}

// The switches return the numbers the instrument's switches send, so the FX page shows the
// switch that was picked: the caption and the name tables agree.
TEST(FXSourceMenu, SwitchesReturnTheNumbersTheirNamesGive)
{
    const Node menu = Modul_Module::ModFXMenu_Vor();
    const Node& switches = sub(menu, "Vorlan SWITCHES");
    // The numbers skip 84 and 88, so they cannot be computed as 80 plus the switch: Switch 5 is
    // 85, but Switch 8 is 89.
    EXPECT_EQ(numbers(switches), (std::vector<int64_t>{29, 80, 81, 82, 83, 85, 86, 87, 89, 90}));
    EXPECT_EQ(numberOf(switches, "Switch 5"), 85);
    EXPECT_EQ(numberOf(switches, "Switch 8"), 89);
    EXPECT_EQ(numberOf(switches, "Switch 9"), 90);
    EXPECT_EQ(FXSourceNames::name(numberOf(switches, "Switch 9")), "Switch 9");
}

// Subtracts the named numbers from 1 to 95; what is left can be reached only through the MIDI
// submenu. With the 117 named numbers these 19 make up the 136 different ones the menu offers.
TEST(FXSourceMenu, NumbersOfferedOnlyAsMIDI)
{
    Node fixed = Modul_Module::ModFXMenu_Vor();
    std::erase_if(fixed.children, [](const Node& c) { return c.caption == "MIDI"; });
    const std::set<int64_t> named = numberSet(fixed);
    std::set<int64_t> onlyMidi;
    for (int64_t n = 1; n <= 95; ++n)
        if (!named.count(n))
            onlyMidi.insert(n);
    // 84 is no switch of the instrument, so it is offered as MIDI 84 only; Switch 9 is 90.
    const std::set<int64_t> expected{15, 16, 19, 20, 21, 30, 31, 70, 74, 75, 76, 77, 78, 84, 88, 92, 93, 94, 95};
    EXPECT_EQ(onlyMidi, expected);
}

// Guards against state kept between calls, such as entries being appended to a shared tree twice.
TEST(FXSourceMenu, TwoCallsBuildTheSameTree) { EXPECT_EQ(Modul_Module::ModFXMenu_Vor(), Modul_Module::ModFXMenu_Vor()); }
