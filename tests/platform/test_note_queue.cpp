// The note queue (integer triples, first in first out) and the where-used table holder.
#include "platform/ColClass.h"
#include "platform/DoubleIntClass.h"
#include "platform/Exceptions.h"

#include <QtGlobal>

#include <gtest/gtest.h>

namespace {

QStringList g_log;
void keepLog(QtMsgType, const QMessageLogContext&, const QString& text) { g_log << text; }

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

TEST(NoteQueue, AFullQueueLosesTheNewTriplesAndSaysSoOnceUntilDrained)
{
    g_log.clear();
    const QtMessageHandler previous = qInstallMessageHandler(keepLog);
    ColClass q;
    for (int i = 0; i < ColClass::kCapacity; ++i)
        q.Add(i % 16, i % 128, i);
    EXPECT_EQ(q.Count, 2001);
    EXPECT_EQ(q.C[2000], 2000);
    EXPECT_TRUE(g_log.isEmpty());
    for (int i = ColClass::kCapacity; i < 5000; ++i)
        q.Add(i % 16, i % 128, i);
    EXPECT_EQ(q.Count, ColClass::kCapacity);
    EXPECT_EQ(q.dropped(), 5000 - ColClass::kCapacity);
    EXPECT_EQ(q.C[0], 0); // the first 2001 notes, oldest first; the later ones are lost
    EXPECT_EQ(q.C[2000], 2000);
    // A full queue read once takes one more.
    q.Remove();
    q.Add(3, 61, 7777);
    EXPECT_EQ(q.Count, ColClass::kCapacity);
    EXPECT_EQ(q.C[0], 1);
    EXPECT_EQ(q.C[2000], 7777);
    EXPECT_EQ(g_log.filter("note queue full").size(), 1);
    // Read empty, a later flood is told again.
    while (q.Count > 0)
        q.Remove();
    for (int i = 0; i < ColClass::kCapacity + 1; ++i)
        q.Add(0, 60, 1);
    qInstallMessageHandler(previous);
    EXPECT_EQ(g_log.filter("note queue full").size(), 2);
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
