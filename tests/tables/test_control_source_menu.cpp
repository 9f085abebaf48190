// The control-source menu's tree and its physical-control submenus.
#include "tables/InfoPageBinding.h"
#include "tables/MenuTreeTestHelpers.h"

#include "tables/Modul_Module.h"
#include "model/VP_Module.h"
#include "model/ChannelMenus.h"
#include "platform/Exceptions.h"
#include "support/LoopTurns.h"

#include <gtest/gtest.h>

#include <algorithm>

using infopagetest::describe;
using ControlSourceMenu = infopagetest::InfoPageTest;
using menutest::captions;
using menutest::numberOf;
using menutest::numbers;
using menutest::numberSet;
using menutest::sub;
using MenuTree::Node;

namespace {

// Order matters here: the test with nothing bound pairs this list by index with its list of sizes,
// so a caption added or moved here needs the same change there.
const std::vector<std::string> kPhysical{"Vorlan SLIDERS", "Vorlan KNOBS", "Vorlan SWITCHES", "Vorlan PEDALS", "MIDI"};

// The menu without its physical-control submenus: the entries this menu defines itself.
Node ownEntries(Node menu)
{
    // The menu arrives by value, so erasing changes a copy and the caller's tree keeps its
    // physical submenus. Only direct children are compared; a nested entry with one of these
    // captions would stay.
    std::erase_if(menu.children, [](const Node& c) {
        return std::find(kPhysical.begin(), kPhysical.end(), c.caption) != kPhysical.end();
    });
    return menu;
}

} // namespace

TEST_F(ControlSourceMenu, FullMenuTopLevelInOrder)
{
    const Node menu = Modul_Module::ModContolMenu_Vor(0, false);
    // Compared as a list, so a swapped, missing or repeated caption fails as well as a misspelt
    // one.
    const std::vector<std::string> expected{
        "OFF",         "ON",       "-ON",      "Vorlan SLIDERS", "Vorlan KNOBS", "Vorlan SWITCHES",
        "Vorlan PEDALS", "MIDI",   "WHEEL",    "KEY / NOTE",     "CONTROLLERS",  "VELOCITY",
        "PRESSURE",    "RANDOM",   "ENVELOPE", "LFO",            "FUNCTIONS",    "CLOCK",
        "G Phase 1",   "G Phase 2", "V Trig 1", "V Trig 2",      "Atk State",    "Roll Off",
    };
    EXPECT_EQ(captions(menu), expected);
    EXPECT_EQ(numberOf(menu, "OFF"), 0);
    EXPECT_EQ(numberOf(menu, "ON"), 127);
    EXPECT_EQ(numberOf(menu, "-ON"), 128);
    EXPECT_EQ(numberOf(menu, "Roll Off"), 252);
    EXPECT_EQ(numberOf(sub(menu, "CONTROLLERS"), "Data+MPr"), 117);
    EXPECT_EQ(numberOf(sub(menu, "WHEEL"), "MPrs+MW"), 253);
    EXPECT_EQ(captions(sub(menu, "LFO")), (std::vector<std::string>{"LFO 1", "LFO 1 PH", "LFO 2"}));
    EXPECT_EQ(sub(menu, "CLOCK").children.size(), 13u);
    EXPECT_EQ(sub(menu, "CONTROLLERS").children.size(), 18u);
    // Its own eighty entries carry eighty different numbers.
    const Node own = ownEntries(menu);
    // The list keeps repeats and the set drops them, so 80 in both means no number occurs twice.
    // The physical submenus have to be taken out first because they share numbers: 3, for one,
    // stands under both the knobs and MIDI.
    EXPECT_EQ(numbers(own).size(), 80u);
    EXPECT_EQ(numberSet(own).size(), 80u);
    // OFF carries 0, which must count as a real number and not as an entry without one.
    EXPECT_NE(numberSet(own).count(0), 0u);
}

TEST_F(ControlSourceMenu, GlobalsOnlyMenuLeavesOutTheNoteLevelSources)
{
    const Node full = ownEntries(Modul_Module::ModContolMenu_Vor(0, false));
    const Node reduced = ownEntries(Modul_Module::ModContolMenu_Vor(0, true));
    std::set<int64_t> missing;
    const std::set<int64_t> kept = numberSet(reduced);
    // This finds only what the reduced form lost, not what it might have gained. The count further
    // down closes that gap: 80 entries less the 26 listed leaves 54, so an added or repeated entry
    // would make the total too high.
    for (int64_t n : numberSet(full))
        if (!kept.count(n))
            missing.insert(n);
    const std::set<int64_t> noteLevel{124, 97,  98,  99,  96,  100, 101, 104, 105, 102, 103, 108, 109,
                                      110, 121, 122, 123, 126, 114, 115, 112, 118, 106, 107, 125, 252};
    EXPECT_EQ(missing, noteLevel);
    EXPECT_EQ(numbers(reduced).size(), 54u);
    // Leaving out sources could strip a group bare, so the groups that remain must still hold
    // something to choose.
    for (const Node& group : reduced.children)
        if (!group.isLeaf())
            EXPECT_FALSE(group.children.empty()) << group.caption;
    EXPECT_EQ(captions(sub(reduced, "KEY / NOTE")), (std::vector<std::string>{"G Key Num", "G Low Key", "G Hi Key"}));
    EXPECT_EQ(captions(sub(reduced, "ENVELOPE")), (std::vector<std::string>{"ASR 2", "AMP ENV"}));
    EXPECT_EQ(captions(sub(reduced, "FUNCTIONS")), (std::vector<std::string>{"FUN 2", "FUN 4"}));
    EXPECT_EQ(captions(sub(reduced, "LFO")), (std::vector<std::string>{"LFO 2"}));
    // In the full menu V Trig 1, V Trig 2, Atk State and Roll Off follow this entry; the reduced
    // form drops those four, which makes G Phase 2 the last.
    EXPECT_EQ(reduced.children.back().caption, "G Phase 2");
}

TEST_F(ControlSourceMenu, PhysicalSubmenusAreTheSameInBothForms)
{
    // One control is described before either menu is built, so the comparison covers an annotated
    // entry too: 22 falls in the MIDI submenu's run from 20 to 31.
    describe(0, 22, "Drive");
    const Node full = Modul_Module::ModContolMenu_Vor(0, false);
    const Node reduced = Modul_Module::ModContolMenu_Vor(0, true);
    for (const std::string& caption : kPhysical)
        EXPECT_EQ(sub(full, caption), sub(reduced, caption)) << caption;
}

TEST_F(ControlSourceMenu, PhysicalSubmenusWithNothingBound)
{
    const Node menu = Modul_Module::ModContolMenu_Vor(0, false);
    // In the order of kPhysical: sliders, knobs, switches, pedals, MIDI.
    const std::vector<size_t> sizes{10, 9, 11, 7, 39};
    for (size_t k = 0; k < kPhysical.size(); ++k) {
        const Node& s = sub(menu, kPhysical[k]);
        EXPECT_EQ(s.children.size(), sizes[k]) << kPhysical[k];
        for (const Node& item : s.children) {
            EXPECT_FALSE(item.connected) << item.caption;
            // A description is added to a caption in parentheses, so an opening parenthesis here
            // would mean that an entry was annotated with nothing bound.
            EXPECT_EQ(item.caption.find('('), std::string::npos) << item.caption;
        }
    }
    const Node& knobs = sub(menu, "Vorlan KNOBS");
    // The numbers follow the order of the knobs and not their own: 73 comes before 72, as their
    // control captions are KNOB 2 and KNOB 3.
    EXPECT_EQ(numbers(knobs), (std::vector<int64_t>{71, 73, 72, 79, 14, 17, 18, 3, 9}));
    EXPECT_EQ(numbers(sub(menu, "Vorlan SWITCHES")),
              (std::vector<int64_t>{80, 81, 82, 83, 85, 86, 87, 89, 90, 254, 29}));
    EXPECT_EQ(numbers(sub(menu, "Vorlan PEDALS")), (std::vector<int64_t>{64, 66, 67, 69, 11, 4, 255}));
    // The caption Switch 4 exists twice, as 69 among the pedals and 83 among the switches, so a
    // lookup by caption has to start from the right submenu.
    EXPECT_EQ(numberOf(sub(menu, "Vorlan PEDALS"), "Switch 4"), 69);
    EXPECT_EQ(numberOf(sub(menu, "Vorlan SWITCHES"), "Switch 4"), 83);
    // The same 254 also appears in the switches' list above, since this entry combines a slider
    // with a switch.
    EXPECT_EQ(numberOf(sub(menu, "Vorlan SLIDERS"), "Slider 9+Switch 9"), 254);
    const Node& midi = sub(menu, "MIDI");
    EXPECT_EQ(midi.children.front().caption, "MIDI 3");
    EXPECT_EQ(numberOf(midi, "MIDI 12"), 12);
    EXPECT_EQ(midi.children.back().caption, "MIDI 95");
    // The single numbers 3 and 9 come first, then five runs with both ends included: 2 + 4 + 12 +
    // 10 + 7 + 4 = 39, the size expected above.
    std::vector<int64_t> expected{3, 9};
    // The first pair is spelled out so that the list's element type can be deduced from it; the
    // bare braces after it are then converted to that type.
    for (auto [lo, hi] : {std::pair{12, 15}, {20, 31}, {70, 79}, {84, 90}, {92, 95}})
        for (int n = lo; n <= hi; ++n)
            expected.push_back(n);
    EXPECT_EQ(numbers(midi), expected);
}

TEST_F(ControlSourceMenu, BoundControlsAreAnnotated)
{
    // The descriptions have to be in place before the menu is built, because the captions and
    // connected flags are read from the finished tree. The five numbers cover a pedal, a switch, a
    // controller found in two submenus, and the two combined entries 254 and 255.
    describe(7, 66, "Sostenuto");
    describe(7, 29, "Morph");
    describe(7, 12, "Cutoff");
    describe(7, 254, "Combo");
    describe(7, 255, "Soft");
    const Node menu = Modul_Module::ModContolMenu_Vor(7, false);
    const Node& pedals = sub(menu, "Vorlan PEDALS");
    for (const Node& item : pedals.children) {
        // Number 255 is described as well, yet it has to come out unconnected: of the pedals only
        // 66 takes its description.
        const bool bound = *item.tag == 66;
        EXPECT_EQ(item.connected, bound) << item.caption;
        if (bound)
            EXPECT_EQ(item.caption, "Sw.Pedal 2a (Sostenuto)");
    }
    EXPECT_EQ(pedals.children.back().caption, "Soft Pedal + MW");
    const Node& switches = sub(menu, "Vorlan SWITCHES");
    EXPECT_EQ(switches.children.back().caption, "Variation (Morph)");
    EXPECT_TRUE(switches.children.back().connected);
    EXPECT_EQ(sub(menu, "Vorlan SLIDERS").children.front().caption, "Slider 1 (Cutoff)");
    // Number 254 was described as Combo, but a combined entry keeps its plain caption.
    EXPECT_EQ(sub(menu, "Vorlan SLIDERS").children.back().caption, "Slider 9+Switch 9");
    // Controller 12 is both Slider 1 and MIDI 12, so its one description has to show up in both
    // submenus.
    const Node* midi12 = sub(menu, "MIDI").leafWithTag(12);
    // Stops the test here if the entry is missing, since the next lines dereference the pointer.
    ASSERT_NE(midi12, nullptr);
    EXPECT_EQ(midi12->caption, "MIDI 12 (Cutoff)");
    EXPECT_TRUE(midi12->connected);
    // Another channel's menu shows none of it.
    EXPECT_EQ(sub(Modul_Module::ModContolMenu_Vor(6, false), "Vorlan SLIDERS").children.front().caption, "Slider 1");
}

TEST_F(ControlSourceMenu, AStrayChannelFailsOutOfBounds)
{
    describe(0, 12, "Cutoff");
    // The nearest values outside the valid channels 0 to 15, one at each end.
    for (int64_t channel : {int64_t(-1), int64_t(16)}) {
        EXPECT_THROW(Modul_Module::ModContolMenu_Vor(channel, false), platform::OutOfBoundsException) << channel;
        EXPECT_THROW(Modul_Module::ModContolMenu_Vor(channel, true), platform::OutOfBoundsException) << channel;
        // The single lookup has to fail in the same way as the two menus, even for a controller
        // that channel 0 describes.
        EXPECT_THROW(VP_Module::VP_get_ModControl_Hesta(channel, 12), platform::OutOfBoundsException) << channel;
    }
}

// The event loop gets a turn after each annotated physical control (34) and each MIDI entry (39).
TEST_F(ControlSourceMenu, FillingThePhysicalSubmenusGivesATurnAfterEachPass)
{
    // The 34 is the 10 + 9 + 11 + 7 = 37 entries of the sliders, knobs, switches and pedals less
    // the three combined ones, 254 twice and 255 once, which take no annotation. The reduced form
    // gives the same total because its physical submenus are the same. Adding a physical control
    // changes this sum.
    for (bool globalsOnly : {false, true})
        EXPECT_EQ(testsupport::turnsDuring([&] { Modul_Module::ModContolMenu_Vor(0, globalsOnly); }), 34 + 39)
            << globalsOnly;
}
