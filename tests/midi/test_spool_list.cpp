// The transmit spool's list on its own: items with their kinds, how far sending has come, queuing
// one list behind another, and which objects' copies are put back.
#include "midi/SpoolList.h"

#include <gtest/gtest.h>

using platform::ByteBuffer;

namespace {

ByteBuffer imageOf(uint8_t fill)
{
    ByteBuffer b;
    b.resize(4);
    for (std::size_t i = 0; i < 4; ++i)
        b.setByte(i, fill);
    return b;
}

TEST(SpoolList, ItemsKeepMessageTextAndKind)
{
    SpoolList list;
    list.Add("\xF0\x01\xF7", "first");
    list.Add(SpoolItem{"\xF0\x02\xF7", "second", 11});
    list.Add("\xF0\x03\xF7", "third", -1);
    ASSERT_EQ(list.Count(), 3u);
    EXPECT_EQ(list.MessageOf(1), "\xF0\x02\xF7");
    EXPECT_EQ(list.DescriptionOf(2), "third");
    const int64_t kinds[] = {0, 11, -1};
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(list.KindOf(i), kinds[i]) << i;
    EXPECT_EQ(list.KindOf(3), 0); // beyond the list
    EXPECT_THROW(list.MessageOf(3), std::out_of_range);
}

TEST(SpoolList, PointerCountsSentItems)
{
    SpoolList list;
    EXPECT_TRUE(list.AllSent());
    list.Add("a", "A");
    list.Add("b", "B");
    list.SetPointer(1);
    EXPECT_FALSE(list.AllSent());
    list.SetPointer(2);
    EXPECT_TRUE(list.AllSent());
    list.ClearMessages();
    EXPECT_EQ(list.Count(), 0u);
    EXPECT_EQ(list.Pointer(), 0u);
}

TEST(SpoolList, MovedBehindAnotherListKeepsItsSavesOnItsOwnItems)
{
    SpoolList running;
    running.Add("r0", "R0", 11);
    running.Add("r1", "R1", -1);
    SpoolList later;
    later.Add("l0", "L0", 12);
    later.Add("l1", "L1", -1);
    later.KeepForUndo(12, 7, imageOf(0x55), 1);

    later.MoveBehind(running);
    EXPECT_TRUE(later.Empty());
    EXPECT_EQ(later.UndoCount(), 0u);
    ASSERT_EQ(running.Count(), 4u);
    EXPECT_EQ(running.MessageOf(2), "l0");
    EXPECT_EQ(running.KindOf(2), 12);
    EXPECT_EQ(running.KindOf(3), -1);

    // The moved save is item 3 now: acknowledging up to item 2 does not confirm it.
    running.ConfirmUpTo(2);
    auto restore = running.TakeUnconfirmed();
    ASSERT_EQ(restore.size(), 1u);
    EXPECT_EQ(restore[0].saveIndex, 3u);
    EXPECT_EQ(restore[0].id, 7);
    EXPECT_EQ(restore[0].image.byte(0), 0x55);
}

TEST(SpoolList, UnconfirmedCopiesComeBackLatestFirstAndOnlyOnce)
{
    SpoolList list;
    for (int i = 0; i < 4; ++i)
        list.Add("m", "M");
    // The same object queued twice: the copy from before the first must be restored last.
    list.KeepForUndo(12, 9, imageOf(2), 1);
    list.KeepForUndo(12, 3, imageOf(1), 2);
    list.KeepForUndo(12, 3, imageOf(3), 3);
    list.ConfirmUpTo(1); // the save of object 9 arrived
    auto restore = list.TakeUnconfirmed();
    ASSERT_EQ(restore.size(), 2u);
    EXPECT_EQ(restore[0].image.byte(0), 3);
    EXPECT_EQ(restore[1].image.byte(0), 1);
    EXPECT_TRUE(list.TakeUnconfirmed().empty());
    EXPECT_EQ(list.Count(), 4u); // the messages are not the undo data's to drop
}

} // namespace
