// Buffers that read their bytes where they stand in a shared text (a file read once): every change
// goes to the buffer's own copy, never to the text or to the other buffers reading it.
#include "platform/ByteBuffer.h"
#include "platform/Exceptions.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <thread>
#include <utility>

using platform::ByteBuffer;

namespace {
std::shared_ptr<const std::string> text() { return std::make_shared<const std::string>("headAB\x81\x7F" "CDtail"); }
} // namespace

TEST(ByteBufferSharing, ReadsTheTextWhereItStands)
{
    const auto t = text();
    const ByteBuffer b = ByteBuffer::sharing(t, 4, 6);
    EXPECT_TRUE(b.shares());
    EXPECT_EQ(b.data(), reinterpret_cast<const uint8_t*>(t->data()) + 4); // no copy
    EXPECT_EQ(b.size(), 6u);
    EXPECT_EQ(b.toString(), std::string("AB\x81\x7F" "CD"));
    EXPECT_EQ(b.byte(2), 0x81);
    EXPECT_EQ(b.uint16(2), 0x817F);
    EXPECT_EQ(b.stringValue(4, 2), "CD");
    EXPECT_EQ(b.mid(1, 2), ByteBuffer::fromString("B\x81"));
    EXPECT_EQ(b, ByteBuffer::fromString("AB\x81\x7F" "CD"));
    EXPECT_THROW(b.byte(6), platform::OutOfBoundsException);
    // Nothing outside the text is shared.
    EXPECT_THROW(ByteBuffer::sharing(t, 10, 7), platform::OutOfBoundsException);
    EXPECT_THROW(ByteBuffer::sharing(nullptr, 0, 1), platform::OutOfBoundsException);
    EXPECT_FALSE(ByteBuffer::sharing(t, 3, 0).shares());
}

TEST(ByteBufferSharing, ABufferMadeToShareInPlace)
{
    // A buffer with bytes of its own, or reading another text, reads the new text where it stands;
    // a request outside the text leaves it as it was.
    const auto t = text();
    ByteBuffer b = ByteBuffer::fromString("own bytes");
    b.share(t, 0, 4);
    EXPECT_TRUE(b.shares());
    EXPECT_EQ(std::as_const(b).data(), reinterpret_cast<const uint8_t*>(t->data()));
    EXPECT_EQ(b.toString(), "head");
    const auto other = std::make_shared<const std::string>("another");
    b.share(other, 2, 3);
    EXPECT_EQ(std::as_const(b).data(), reinterpret_cast<const uint8_t*>(other->data()) + 2);
    EXPECT_EQ(b.toString(), "oth");
    EXPECT_THROW(b.share(t, 12, 3), platform::OutOfBoundsException);
    EXPECT_EQ(b.toString(), "oth");
    b.share(t, 5, 0);
    EXPECT_FALSE(b.shares());
    EXPECT_TRUE(b.empty());
}

TEST(ByteBufferSharing, EveryChangeTakesTheBuffersOwnCopyFirst)
{
    const std::string before = *text();
    const std::vector<std::pair<const char*, std::function<void(ByteBuffer&)>>> changes = {
        {"setByte", [](ByteBuffer& b) { b.setByte(0, 'x'); }},
        {"setUInt16", [](ByteBuffer& b) { b.setUInt16(0, 0x7878); }},
        {"setUInt32", [](ByteBuffer& b) { b.setUInt32(0, 0x78787878); }},
        {"setStringValue", [](ByteBuffer& b) { b.setStringValue(1, "xx"); }},
        {"copyFrom", [](ByteBuffer& b) { b.copyFrom(ByteBuffer::fromString("xx"), 2); }},
        {"append", [](ByteBuffer& b) { b.append(ByteBuffer::fromString("xx")); }},
        {"append a byte", [](ByteBuffer& b) { b.append(uint8_t('x')); }},
        {"append itself", [](ByteBuffer& b) { b.append(b); }},
        {"resize", [](ByteBuffer& b) { b.resize(3); }},
        {"written through data()", [](ByteBuffer& b) { b.data()[5] = 'x'; }},
        {"assign", [](ByteBuffer& b) { b.assign("xyz"); }},
        {"clear", [](ByteBuffer& b) { b.clear(); }},
    };
    for (const auto& [what, change] : changes) {
        auto t = std::make_shared<const std::string>(before);
        ByteBuffer changed = ByteBuffer::sharing(t, 4, 6);
        const ByteBuffer other = ByteBuffer::sharing(t, 4, 6);
        ByteBuffer expected = ByteBuffer::fromString(t->substr(4, 6)); // the same change on an own copy
        change(changed);
        change(expected);
        EXPECT_FALSE(changed.shares()) << what;
        EXPECT_EQ(changed, expected) << what;
        EXPECT_EQ(*t, before) << what;
        EXPECT_EQ(other.toString(), before.substr(4, 6)) << what;
    }
}

TEST(ByteBufferSharing, CopiesHoldTheirOwnBytesAndMovesKeepTheText)
{
    auto t = text();
    const std::weak_ptr<const std::string> alive = t;
    ByteBuffer moved;
    {
        ByteBuffer b = ByteBuffer::sharing(std::move(t), 4, 2);
        const ByteBuffer copy = b; // a copied object never keeps a file's text
        EXPECT_FALSE(copy.shares());
        EXPECT_EQ(copy.toString(), "AB");
        ByteBuffer assigned = ByteBuffer::fromString("zzzz");
        assigned = b;
        EXPECT_FALSE(assigned.shares());
        EXPECT_EQ(assigned, b);
        moved = std::move(b);
    }
    EXPECT_TRUE(moved.shares());
    EXPECT_FALSE(alive.expired()); // the text lives as long as a buffer reads it
    EXPECT_EQ(moved.toString(), "AB");
    moved.setByte(0, 'Z');
    EXPECT_TRUE(alive.expired()); // its last reader took its own copy
    EXPECT_EQ(moved.toString(), "ZB");
}

TEST(ByteBufferSharing, HeldBytesStayAsTheyWereWhileTheBufferChangesAndAReaderOnAnotherThreadReadsThem)
{
    ByteBuffer b = ByteBuffer::fromString("Held Program");
    const ByteBuffer::Held first = b.hold();
    ASSERT_EQ(std::string(reinterpret_cast<const char*>(first.data), first.size), "Held Program");
    // Holding again copies nothing: the same bytes, where the buffer now reads them.
    EXPECT_TRUE(b.shares());
    const ByteBuffer::Held again = b.hold();
    EXPECT_EQ(again.data, first.data);
    EXPECT_EQ(std::as_const(b).data(), first.data);
    // A change takes the buffer's own copy; what was held stays, read on another thread meanwhile.
    std::string readThere;
    std::thread reader([&] { readThere.assign(reinterpret_cast<const char*>(first.data), first.size); });
    b.setByte(0, 'S');
    b.append(uint8_t('!'));
    reader.join();
    EXPECT_EQ(readThere, "Held Program");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(first.data), first.size), "Held Program");
    EXPECT_EQ(b.toString(), "Seld Program!");
    EXPECT_FALSE(b.shares());
    // An empty buffer holds nothing.
    ByteBuffer none;
    EXPECT_EQ(none.hold().size, 0u);
    EXPECT_EQ(none.hold().text, nullptr);
}

TEST(ByteBufferSharing, BuffersWhoseTextAKeeperHoldsReadAsSharingOnesWhereverTheyGo)
{
    auto keeper = text();
    const std::weak_ptr<const std::string> alive = keeper;
    ByteBuffer b = ByteBuffer::fromString("own bytes");
    b.shareKept(keeper, 4, 6);
    EXPECT_TRUE(b.shares());
    EXPECT_EQ(std::as_const(b).data(), reinterpret_cast<const uint8_t*>(keeper->data()) + 4); // no copy
    EXPECT_EQ(keeper.use_count(), 1); // the keeper's count is the only one
    EXPECT_EQ(b, ByteBuffer::fromString("AB\x81\x7F" "CD"));
    EXPECT_THROW(b.shareKept(keeper, 12, 3), platform::OutOfBoundsException);
    EXPECT_EQ(b.toString(), std::string("AB\x81\x7F" "CD")); // left as it was
    // Copied, it holds its own bytes; held, the holder has a count of its own.
    const ByteBuffer copy = b;
    EXPECT_FALSE(copy.shares());
    ByteBuffer::Held held = b.hold();
    EXPECT_EQ(held.text, keeper);
    EXPECT_EQ(held.data, std::as_const(b).data());
    // Moved elsewhere (constructed or assigned), it takes its own count: it outlives the keeper.
    ByteBuffer moved = std::move(b);
    ByteBuffer assigned = ByteBuffer::fromString("zz");
    ByteBuffer second;
    second.shareKept(keeper, 0, 4);
    assigned = std::move(second);
    EXPECT_TRUE(b.empty());
    EXPECT_FALSE(b.shares());
    EXPECT_TRUE(second.empty());
    keeper.reset();
    held = {};
    EXPECT_FALSE(alive.expired());
    EXPECT_TRUE(moved.shares());
    EXPECT_EQ(moved.toString(), std::string("AB\x81\x7F" "CD"));
    EXPECT_EQ(assigned.toString(), "head");
    moved.setByte(0, 'Z'); // a change takes its own copy
    EXPECT_EQ(moved.toString(), std::string("ZB\x81\x7F" "CD"));
    EXPECT_FALSE(alive.expired());
    assigned.clear();
    EXPECT_TRUE(alive.expired());
    EXPECT_EQ(copy.toString(), std::string("AB\x81\x7F" "CD"));
    // An empty part of the text is no sharing.
    auto other = text();
    ByteBuffer none = ByteBuffer::fromString("x");
    none.shareKept(other, 3, 0);
    EXPECT_FALSE(none.shares());
    EXPECT_TRUE(none.empty());
}

// A buffer's own block: grows as bytes are appended and the buffer resized, keeps its bytes as it
// grows, reads zero bytes where it grew by resize, and is used again by a copy that fits.
TEST(ByteBufferSharing, OwnBytesGrowShrinkAndAreCopiedIntoTheBlockHeld)
{
    ByteBuffer b;
    EXPECT_TRUE(b.empty());
    for (int i = 0; i < 1000; ++i)
        b.append(uint8_t(i));
    ASSERT_EQ(b.size(), 1000u);
    for (int i = 0; i < 1000; ++i)
        ASSERT_EQ(b.byte(std::size_t(i)), uint8_t(i)) << i;
    b.resize(1004);
    EXPECT_EQ(b.uint32(1000), 0u);
    EXPECT_EQ(b.byte(999), uint8_t(999));
    b.resize(3);
    EXPECT_EQ(b.toString(), std::string("\x00\x01\x02", 3));
    b.append(b);
    EXPECT_EQ(b.toString(), std::string("\x00\x01\x02\x00\x01\x02", 6));
    const uint8_t* block = b.data();
    const ByteBuffer abc = ByteBuffer::fromString("abc");
    b = abc;
    EXPECT_EQ(b.data(), block); // into the block it holds
    EXPECT_EQ(b.toString(), "abc");
    b.clear();
    EXPECT_TRUE(b.empty());
    b.append(uint8_t('z'));
    EXPECT_EQ(b.toString(), "z");
    ByteBuffer moved = std::move(b);
    EXPECT_EQ(moved.toString(), "z");
    EXPECT_TRUE(b.empty());
    EXPECT_EQ(ByteBuffer(5), ByteBuffer::fromBytes({0, 0, 0, 0, 0}));
}

// A buffer made to read another part of the text it reads keeps the one count it holds of it.
TEST(ByteBufferSharing, ReadingAnotherPartOfTheSameTextTakesNoSecondCount)
{
    const auto t = text();
    ByteBuffer b;
    b.share(t, 0, 4);
    EXPECT_EQ(t.use_count(), 2);
    b.share(t, 4, 6);
    EXPECT_EQ(t.use_count(), 2);
    EXPECT_EQ(b.toString(), std::string("AB\x81\x7F" "CD"));
    b.setByte(0, 'x');
    EXPECT_EQ(t.use_count(), 1);
    EXPECT_EQ(b.toString(), std::string("xB\x81\x7F" "CD"));
}

// A stored object's second image: empty, and no buffer, until it is given bytes; a copy holds a
// copy of them.
TEST(ByteBufferSharing, ASpareBufferReadsEmptyUntilFilledAndCopiesWhatItHolds)
{
    platform::SpareBuffer spare;
    EXPECT_TRUE(spare.empty());
    EXPECT_EQ(spare.size(), 0u);
    EXPECT_EQ(spare, ByteBuffer());
    spare = ByteBuffer::fromString("second");
    EXPECT_EQ(spare, ByteBuffer::fromString("second"));
    platform::SpareBuffer copy = spare;
    spare = ByteBuffer::fromString("third");
    EXPECT_EQ(copy.get().toString(), "second");
    EXPECT_EQ(static_cast<const ByteBuffer&>(spare).toString(), "third");
    spare = ByteBuffer();
    EXPECT_TRUE(spare.empty());
    copy = spare;
    EXPECT_TRUE(copy.empty());
}
