// Fixed-width names, the one-step file save, the string collection, key codes and window
// centring.
#include "model/Declaration_Module.h"
#include "model/MacModule.h"
#include "platform/Miscellaneous.h"
#include "platform/STCollection.h"
#include "platform/Exceptions.h"
#include "platform/Files.h"
#include "support/TestEnvironment.h"

#include <QWidget>
#include <gtest/gtest.h>

using namespace std::string_literals;

namespace {

// One input with a width in bytes and the result expected from each of the two helpers. The two
// results are equal where nothing is padded, as when the name is cut or the width is 0.
struct PadCase {
    std::string in;
    int64_t n;
    std::string zeroPadded;
    std::string blankPadded;
};

// Both helpers bring the name to exactly n bytes and differ only in the fill: NameStrN adds zero
// bytes, NameStr adds blanks. "ABC" at width 20 gains 17 fill bytes, the 25-letter name loses its
// last five, and width 0 empties the string.
TEST(NameHelpers, PadOrCutToWidth)
{
    const std::string name25 = "ABCDEFGHIJKLMNOPQRSTUVWXY";
    const std::string name20 = "ABCDEFGHIJKLMNOPQRST";
    const PadCase cases[] = {
        {"", 20, std::string(20, '\0'), std::string(20, ' ')},
        {"ABC", 20, "ABC" + std::string(17, '\0'), "ABC" + std::string(17, ' ')},
        {name25, 20, name20, name20},
        {name20, 20, name20, name20},
        {"ABC", 0, "", ""},
    };
    for (const auto& c : cases) {
        // Each helper changes its argument in place, so each gets its own copy and the table row
        // stays as the failure message prints it.
        std::string a = c.in, b = c.in;
        MacModule::NameStrN(a, c.n);
        MacModule::NameStr(b, c.n);
        EXPECT_EQ(a, c.zeroPadded) << c.in;
        EXPECT_EQ(b, c.blankPadded) << c.in;
    }
}

TEST(NameHelpers, WidthCountsBytesNotCharacters)
{
    // "ä" is two bytes in UTF-8: the cut falls inside it and the length is still exact.
    std::string name = "\xC3\xA4\xC3\xA4\xC3\xA4";
    // Three bytes take one whole "ä" (C3 A4) and the first byte of the next, so the result is no
    // longer valid UTF-8.
    MacModule::NameStrN(name, 3);
    EXPECT_EQ(name, "\xC3\xA4\xC3"s);
}

TEST(NameHelpers, FixNameIsAlwaysEighteenBytes)
{
    EXPECT_EQ(MacModule::FixName(""), std::string(18, '\0'));
    // At most 16 bytes come from the name and the last two are zero: 30 letters keep 16, "Piano"
    // gets 13 zeros. The s suffix is needed because a plain literal turned into a string would end
    // at its first zero byte.
    EXPECT_EQ(MacModule::FixName("ABCDEFGHIJKLMNOP"), "ABCDEFGHIJKLMNOP\0\0"s);
    EXPECT_EQ(MacModule::FixName(std::string(30, 'x')), std::string(16, 'x') + "\0\0"s);
    EXPECT_EQ(MacModule::FixName("Piano"), "Piano" + std::string(13, '\0'));
}

TEST(NameHelpers, MidStr)
{
    // The position p counts from 1. In the first row "XYZ" covers bytes 2 to 4 of "ABCDE". A
    // shorter source still takes out the whole span, so "X" there gives "AXE". At p=5 the target
    // may grow past its old end, at p=6 it stays as it was, and so it does in the two "AB" rows,
    // whose source is longer than the target.
    struct Case {
        std::string target;
        int64_t p, n;
        std::string source, expected;
    };
    const Case cases[] = {
        {"ABCDE", 2, 3, "XYZ", "AXYZE"},
        {"ABCDE", 2, 3, "X", "AXE"},
        {"ABCDE", 5, 3, "XYZ", "ABCDXYZ"},
        {"ABCDE", 5, 3, "X", "ABCDX"},
        {"ABCDE", 6, 3, "XYZ", "ABCDE"},
        {"AB", 1, 1, "XYZ", "AB"},
        {"AB", 2, 5, "XYZ", "AB"},
        {"ABCDE", 1, 1, "Z", "ZBCDE"},
    };
    for (const auto& c : cases) {
        std::string t = c.target;
        MacModule::MidStr(t, c.p, c.n, c.source);
        EXPECT_EQ(t, c.expected) << c.target << " p=" << c.p << " n=" << c.n << " src=" << c.source;
    }
}

TEST(NameHelpers, SaveFileReplacesWholeContent)
{
    testsupport::TempFolders folders;
    const std::string path = folders.path("bank.txt");
    ASSERT_TRUE(MacModule::Save_File(path, std::string(100, 'a')));
    // The second text is much shorter than the first, so any of the 100 old bytes left behind
    // would show in the comparison below.
    ASSERT_TRUE(MacModule::Save_File(path, "new"));
    EXPECT_EQ(platform::readWholeFile(path), "new");
    ASSERT_TRUE(MacModule::Save_File(path, ""));
    EXPECT_EQ(platform::fileLength(path), 0);
    // A missing folder is not made on the way: the save returns false, and the file saved before
    // stays as it was, present and empty.
    EXPECT_FALSE(MacModule::Save_File(folders.path("no/such/folder/x.txt"), "data"));
    EXPECT_EQ(platform::readWholeFile(path), "");
}

// Fills the collection through Add, so every test that starts from it relies on Add keeping the
// order given.
STCollection collectionOf(std::initializer_list<std::string> items)
{
    STCollection c;
    for (const auto& i : items)
        c.Add(i);
    return c;
}

// Only the first Count entries are the content; anything Item holds beyond them is left out. Count
// must not exceed the size of Item, or the end iterator would lie outside it.
std::vector<std::string> itemsOf(const STCollection& c)
{
    return std::vector<std::string>(c.Item.begin(), c.Item.begin() + c.Count);
}

TEST(STCollection, AddClearReplace)
{
    STCollection c;
    EXPECT_EQ(c.Count, 0);
    c.Add("one");
    EXPECT_EQ(c.Count, 1);
    EXPECT_EQ(c.Item[0], "one");
    c.Clear();
    c.Add("two");
    EXPECT_EQ(itemsOf(c), std::vector<std::string>{"two"});
    auto three = collectionOf({"A", "B", "C"});
    // Indexes count from 0, so 3 is one past the last of three items and the call changes nothing.
    // Index 1 below replaces "B".
    three.Replace(3, "X");
    EXPECT_EQ(itemsOf(three), (std::vector<std::string>{"A", "B", "C"}));
    three.Replace(1, "X");
    EXPECT_EQ(itemsOf(three), (std::vector<std::string>{"A", "X", "C"}));
}

TEST(STCollection, Remove)
{
    auto c = collectionOf({"0", "1", "2", "3", "4"});
    // The two bounds are inclusive and may come in either order: (2, 0) removes items 0 to 2, and
    // (3, 9) below is given low end first.
    c.Remove(2, 0);
    EXPECT_EQ(itemsOf(c), (std::vector<std::string>{"3", "4"}));
    auto d = collectionOf({"0", "1", "2", "3", "4"});
    // The whole range lies past the last index, 4, so nothing is removed.
    d.Remove(5, 7);
    EXPECT_EQ(d.Count, 5);
    auto e = collectionOf({"0", "1", "2", "3", "4"});
    e.Remove(3, 9); // a range past the end removes up to the last item only
    EXPECT_EQ(itemsOf(e), (std::vector<std::string>{"0", "1", "2"}));
    auto f = collectionOf({"0", "1", "2"});
    f.Remove(1, 1);
    EXPECT_EQ(itemsOf(f), (std::vector<std::string>{"0", "2"}));
    // A negative bound throws, whereas one past the end is cut back or ignored.
    EXPECT_THROW(f.Remove(-1, 0), platform::OutOfBoundsException);
}

TEST(STCollection, InsertExchangeRemoveFirst)
{
    auto c = collectionOf({"A", "B", "C"});
    // The new items go in front of the one at the index, so "B" moves from 1 to 3. An index past
    // the end, such as 99, appends them.
    c.Insert({"t1", "t2"}, 1);
    EXPECT_EQ(itemsOf(c), (std::vector<std::string>{"A", "t1", "t2", "B", "C"}));
    auto d = collectionOf({"A", "B", "C"});
    d.Insert({"t1", "t2"}, 99);
    EXPECT_EQ(itemsOf(d), (std::vector<std::string>{"A", "B", "C", "t1", "t2"}));
    d.Insert({}, 0);
    EXPECT_EQ(d.Count, 5);
    auto e = collectionOf({"A", "B", "C"});
    e.ExhangeTwo(0, 2);
    EXPECT_EQ(itemsOf(e), (std::vector<std::string>{"C", "B", "A"}));
    e.ExhangeTwo(0, 3);
    EXPECT_EQ(itemsOf(e), (std::vector<std::string>{"C", "B", "A"}));
    e.ExhangeTwo(-1, 3); // an index past the end: nothing is read, so nothing fails
    EXPECT_EQ(itemsOf(e), (std::vector<std::string>{"C", "B", "A"}));
    // Here the other index is valid, so -1 is really used to reach an item and throws. With (-1,
    // 3) the check against the end came first.
    EXPECT_THROW(e.ExhangeTwo(-1, 0), platform::OutOfBoundsException);
    auto f = collectionOf({"A"});
    f.Remove1st();
    EXPECT_EQ(f.Count, 0);
    // On an empty collection this does nothing, so Count stays 0 and does not go negative.
    f.Remove1st();
    EXPECT_EQ(f.Count, 0);
    auto g = collectionOf({"A", "B", "C"});
    g.Remove1st();
    EXPECT_EQ(itemsOf(g), (std::vector<std::string>{"B", "C"}));
}

TEST(DeclarationModule, SelectKey)
{
    // Only the first byte decides, so "\x1bxyz" gives the same code as "\x1b" alone. An empty key
    // and bytes without a code of their own both give -999.
    const std::pair<std::string, int64_t> cases[] = {
        {"", -999}, {"\x03", 100}, {"\r", 100}, {"\x1b", 999}, {"\x1bxyz", 999}, {"\x1c", -1},
        {"\x1f", -1}, {"\x1d", 1}, {"\x1e", 1}, {"a", -999}, {"\xff", -999},
    };
    // The cast makes byte 0xFF print as 255; a signed char would print it as -1.
    for (const auto& [key, code] : cases)
        EXPECT_EQ(Declaration_Module::Select_Key(key), code) << int(key.empty() ? 0 : (unsigned char)key[0]);
}

TEST(Miscellaneous, AssertSize)
{
    EXPECT_EQ(Miscellaneous::AssertSize(-5, 0, 100), 0);
    EXPECT_EQ(Miscellaneous::AssertSize(150, 0, 100), 100);
    EXPECT_EQ(Miscellaneous::AssertSize(50, 0, 100), 50);
    EXPECT_EQ(Miscellaneous::AssertSize(50, 80, 20), 80); // minimum tested first
    // With the bounds crossed, 100 is not below 80, so the maximum applies and gives 20, although
    // that is under the minimum.
    EXPECT_EQ(Miscellaneous::AssertSize(100, 80, 20), 20);
}

TEST(Miscellaneous, CentredPosition)
{
    // Half of what is left over: (1440 - 400) / 2 is 520. A window larger than the screen would
    // give a negative position, 877 - 1000 for the tall one, and is put at 0 instead.
    auto p = Miscellaneous::centredPosition(1440, 877, 400, 300);
    EXPECT_EQ(p.left, 520);
    EXPECT_EQ(p.top, 288); // 577 / 2 cut toward zero
    auto tall = Miscellaneous::centredPosition(1440, 877, 400, 1000);
    EXPECT_EQ(tall.top, 0);
    auto wide = Miscellaneous::centredPosition(1440, 877, 2000, 300);
    EXPECT_EQ(wide.left, 0);
}

TEST(Miscellaneous, CenterWithSizeShowsAndMoves)
{
    QWidget w;
    w.resize(200, 100);
    // The widget has not been shown before, so being visible afterwards is this call's work. The
    // position is only checked not to be negative, as the screen's size depends on the machine.
    Miscellaneous::CenterWithSize(&w);
    EXPECT_TRUE(w.isVisible());
    EXPECT_GE(w.x(), 0);
    EXPECT_GE(w.y(), 0);
    EXPECT_THROW(Miscellaneous::CenterWithSize(nullptr), platform::NilObjectException);
}

} // namespace
