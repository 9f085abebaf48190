// The setup controller destination menu's tree.
#include "tables/InfoPageBinding.h"
#include "tables/MenuTreeTestHelpers.h"

#include "tables/Modul_Module.h"
#include "tables/SetupDestNames.h"
#include "model/ChannelMenus.h"
#include "model/VP_Module.h"
#include "platform/Exceptions.h"

#include <gtest/gtest.h>

using infopagetest::describe;
using DestinationMenu = infopagetest::InfoPageTest;
using menutest::captions;
using menutest::numberOf;
using menutest::numbers;
using menutest::numberSet;
using menutest::sub;
using MenuTree::Node;

TEST_F(DestinationMenu, DestinationMenuWithNothingDescribed)
{
    const Node menu = Modul_Module::MultiDestMenu_Vor(0);
    // PARAMETERS is absent from this list; it appears only once a numbered controller of the
    // channel is described.
    const std::vector<std::string> expected{"OFF",  "MIDI",  "CONTROLLERS",    "PITCH",        "ARP",  "RIFF",
                                            "DATA", "TEMPO", "PROGRAM CHANGE", "MULTI CHANGE", "ZONE", "Panic"};
    EXPECT_EQ(captions(menu), expected);
    // OFF is -1 here because 0 is a real destination, Bank MSB. In the control-source menu OFF is
    // 0, so the two numberings must not be mixed.
    EXPECT_EQ(numberOf(menu, "OFF"), -1);
    EXPECT_EQ(numberOf(menu, "Panic"), 161);
    const Node& midi = sub(menu, "MIDI");
    // The 113 numbered controllers, 95 from 1 to 95 and 18 from 102 to 119, plus the two bank
    // entries. This has to stop the test on failure because a child is read by index below.
    ASSERT_EQ(midi.children.size(), 115u);
    EXPECT_EQ(numberOf(midi, "Bank MSB 0"), 0);
    // Two entries of this submenu offer 32, one named for the bank and one numbered, so a number
    // alone does not identify an entry.
    EXPECT_EQ(numberOf(midi, "Bank LSB 32"), 32);
    EXPECT_EQ(numberOf(midi, "MIDI 32"), 32);
    EXPECT_EQ(midi.children[2].caption, "MIDI 1");
    EXPECT_EQ(numberOf(midi, "MIDI 5"), 5);
    EXPECT_EQ(numberOf(midi, "MIDI 95"), 95);
    EXPECT_EQ(numberOf(midi, "MIDI 102"), 102);
    EXPECT_EQ(midi.children.back().caption, "MIDI 119");
    for (const Node& leaf : midi.children)
        EXPECT_FALSE(leaf.connected);
    // Samples from the two stretches without numbered entries, 96 to 101 and 120 to 127. Those
    // controllers are offered by name in other groups, such as 96 as Data Incr and 122 as Local.
    for (int64_t n : {96, 97, 101, 120, 127})
        EXPECT_EQ(midi.leafWithTag(n), nullptr) << n;
}

TEST_F(DestinationMenu, DestinationMenuOffersEveryDestinationButTwo)
{
    const Node menu = Modul_Module::MultiDestMenu_Vor(0);
    std::set<int64_t> expected;
    // The range holds 183 values, and leaving out 169 and 179 makes 181. The text for both of
    // those is Unused.
    for (int64_t d = -1; d <= 181; ++d)
        if (d != 169 && d != 179)
            expected.insert(d);
    // A set hides repeats, so this shows only that the right destinations can be reached. The
    // count after it fixes the repeats: 203 entries for 181 destinations means 22 entries offer a
    // number that another entry offers too.
    EXPECT_EQ(numberSet(menu), expected);
    // 90 entries with fixed captions and one numbered entry for each of 1-95 and 102-119.
    EXPECT_EQ(numbers(menu).size(), 90u + 113u);
}

TEST_F(DestinationMenu, DestinationMenuGroups)
{
    const Node menu = Modul_Module::MultiDestMenu_Vor(0);
    const Node& controllers = sub(menu, "CONTROLLERS");
    EXPECT_EQ(controllers.children.size(), 30u);
    // Volume is one such repeat: controller 7 is also in the MIDI submenu as MIDI 7.
    EXPECT_EQ(numberOf(controllers, "Volume"), 7);
    EXPECT_EQ(numberOf(controllers, "Local"), 122);
    // This group is not limited to MIDI controller numbers; Pressure lies above 127.
    EXPECT_EQ(numberOf(controllers, "Pressure"), 132);
    EXPECT_EQ(controllers.children.back().caption, "Pressure");
    const Node& arp = sub(menu, "ARP");
    EXPECT_EQ(arp.children.size(), 19u);
    EXPECT_EQ(numberOf(arp, "Arp Shift"), 152);
    EXPECT_EQ(numberOf(arp, "-Arp Shift"), 170);
    EXPECT_EQ(numberOf(arp, "Arp Gliss"), 159);
    // Each ARP entry offers a number its caption names: no second "Arp Shift" setting 170.
    int arpShifts = 0;
    // Counted in a loop because looking up a number by caption does not tell how many entries
    // share that caption.
    for (const Node& leaf : arp.children)
        arpShifts += leaf.caption == "Arp Shift" ? 1 : 0;
    EXPECT_EQ(arpShifts, 1);
    // Unlike the menu as a whole, this group may not offer the same number twice.
    EXPECT_EQ(numbers(arp).size(), numberSet(arp).size());
    EXPECT_EQ(numberOf(sub(menu, "TEMPO"), "Tempo"), 133);
    EXPECT_EQ(numberOf(sub(menu, "ZONE"), "Mute Zone"), 149);
    EXPECT_EQ(numberOf(sub(menu, "DATA"), "Key Number"), 134);
    EXPECT_EQ(numberOf(sub(menu, "PITCH"), "Transpose Down"), 146);
    EXPECT_EQ(numberOf(sub(menu, "PROGRAM CHANGE"), "Prog Goto"), 138);
    EXPECT_EQ(numberOf(sub(menu, "MULTI CHANGE"), "Multi GoTo"), 141);
    EXPECT_EQ(numberOf(sub(menu, "RIFF"), "Riff OFF"), 164);
    // No submenu is empty, so none can be chosen for a wrong destination.
    EXPECT_EQ(menu.child("MISCELLANEOUS"), nullptr);
    for (const Node& c : menu.children)
        if (!c.isLeaf())
            EXPECT_FALSE(c.children.empty()) << c.caption;
}

TEST_F(DestinationMenu, DescribedControllersMoveToParameters)
{
    // Controllers 7 and 105 lie in the two numbered runs, so they are the ones expected to move;
    // 96 and 122 lie outside both.
    describe(9, 7, "Reverb Mix");
    describe(9, 105, "Tone");
    describe(9, 96, "Step");   // offered by name only
    describe(9, 122, "Local"); // likewise
    const Node menu = Modul_Module::MultiDestMenu_Vor(9);
    // Guards the reads at index 1 below, which would be undefined on a shorter list.
    ASSERT_GE(menu.children.size(), 2u);
    EXPECT_EQ(menu.children[1].caption, "PARAMETERS");
    const Node& parameters = menu.children[1];
    // Exactly two: the descriptions of 96 and 122 add nothing here.
    ASSERT_EQ(parameters.children.size(), 2u);
    EXPECT_EQ(parameters.children[0].caption, "MIDI 7 (Reverb Mix)");
    EXPECT_EQ(*parameters.children[0].tag, 7);
    EXPECT_TRUE(parameters.children[0].connected);
    EXPECT_EQ(parameters.children[1].caption, "MIDI 105 (Tone)");
    const Node& midi = sub(menu, "MIDI");
    // The entries move and are not copied: 115 less 2 leaves 113, and the total over the whole
    // menu stays as it was.
    EXPECT_EQ(midi.children.size(), 113u);
    EXPECT_EQ(midi.leafWithTag(7), nullptr);
    // The entries with fixed captions stay in their groups under their plain names, even though 7
    // and 96 are now described.
    EXPECT_EQ(numberOf(sub(menu, "CONTROLLERS"), "Volume"), 7);
    EXPECT_EQ(numberOf(sub(menu, "DATA"), "Data Incr"), 96);
    // Still one numbered entry per controller.
    EXPECT_EQ(numbers(menu).size(), 90u + 113u);
}

// A channel outside 0-15 has no info page to ask: the out-of-bounds failure; a channel whose info
// page is not made yet: the nil-object failure. No menu is built either way.
TEST_F(DestinationMenu, DestinationMenuOfAStrayChannelFails)
{
    describe(0, 7, "Reverb Mix");
    EXPECT_THROW(Modul_Module::MultiDestMenu_Vor(16), platform::OutOfBoundsException);
    EXPECT_THROW(Modul_Module::MultiDestMenu_Vor(-5), platform::OutOfBoundsException);
    // This empties only channel 0's entry and has to follow the call to describe, which needs the
    // object. Channel 3 still has its own, so its menu can be built afterwards.
    VP_Module::INFOVP[0].clear();
    EXPECT_THROW(Modul_Module::MultiDestMenu_Vor(0), platform::NilObjectException);
    EXPECT_NO_THROW(Modul_Module::MultiDestMenu_Vor(3));
}
