// The note queue (integer triples, first in first out) and the where-used table holder.
#include "platform/ColClass.h"
#include "platform/DoubleIntClass.h"
#include "platform/Exceptions.h"

#include <gtest/gtest.h>

namespace {

TEST(NoteQueue, OldestFirst)
{
    ColClass q;
    q.Remove();
    EXPECT_EQ(q.Count, 0);
    q.Add(1, 60, 100);
    q.Add(1, 62, 90);
    q.Add(2, 64, 80);
    q.Remove();
    ASSERT_EQ(q.Count, 2);
    EXPECT_EQ((std::array<int64_t, 3>{q.A[0], q.B[0], q.C[0]}), (std::array<int64_t, 3>{1, 62, 90}));
    EXPECT_EQ((std::array<int64_t, 3>{q.A[1], q.B[1], q.C[1]}), (std::array<int64_t, 3>{2, 64, 80}));
}

// The queue holds 2001 triples; the next Add raises the out-of-bounds failure before anything is
// stored, and a read one makes room for one more.
TEST(NoteQueue, AFullQueueRefusesTheNextTripleWithAnOutOfBoundsFailure)
{
    ColClass q;
    for (int i = 0; i < ColClass::kCapacity; ++i)
        q.Add(i % 16, i % 128, i);
    EXPECT_EQ(q.Count, 2001);
    EXPECT_EQ(q.C[2000], 2000);
    EXPECT_THROW(q.Add(3, 61, 7777), platform::OutOfBoundsException);
    EXPECT_EQ(q.Count, 2001);
    EXPECT_EQ((std::array<int64_t, 3>{q.A[0], q.B[0], q.C[0]}), (std::array<int64_t, 3>{0, 0, 0}));
    EXPECT_EQ((std::array<int64_t, 3>{q.A[2000], q.B[2000], q.C[2000]}), (std::array<int64_t, 3>{0, 80, 2000}));
    q.Remove();
    EXPECT_EQ(q.Count, 2000);
    EXPECT_EQ(q.C[0], 1); // the second-oldest
    q.Add(3, 61, 7777);
    EXPECT_EQ(q.Count, 2001);
    EXPECT_EQ(q.C[2000], 7777);
}

TEST(WhereUsedTable, AllZeroAndBounded)
{
    DoubleIntClass t;
    EXPECT_EQ(t.Values(9000, 40), 0);
    t.Values(8191, 3) = 4097;
    EXPECT_EQ(std::as_const(t).Values(8191, 3), 4097);
    EXPECT_THROW(t.Values(9001, 0), platform::OutOfBoundsException);
    EXPECT_THROW(t.Values(0, 41), platform::OutOfBoundsException);
}

} // namespace
