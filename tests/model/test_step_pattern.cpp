// The step pattern: its image both ways, damaged images, and the chord fills and pattern
// functions over partial ranges.
#include "model/StepPattern.h"

#include <gtest/gtest.h>

#include <vector>

using platform::ByteBuffer;
using Int = StepPattern::Int;

namespace {

// The data part of a stored pattern (the image without its name).
ByteBuffer dataPart(std::vector<int> steps, int lengthByte = -1)
{
    // Layout is five header bytes, one length byte, the steps, then three zero bytes, so ten steps
    // give 19 bytes.
    ByteBuffer out;
    for (int b : {0, 1, 1, 0, 0})
        out.append(static_cast<uint8_t>(b));
    // A negative lengthByte means the true step count is written. Any other value is written as
    // given, so a test can store a length that disagrees with the steps that follow.
    out.append(static_cast<uint8_t>(lengthByte < 0 ? static_cast<int>(steps.size()) : lengthByte));
    // The mask keeps the low eight bits, which stores negatives as two's complement: -12 becomes
    // 0xF4.
    for (int v : steps)
        out.append(static_cast<uint8_t>(v & 0xFF));
    for (int i = 0; i < 3; ++i)
        out.append(0);
    return out;
}

// Both ends are included, and from above to gives an empty list.
std::vector<Int> steps(const StepPattern& p, Int from, Int to)
{
    std::vector<Int> out;
    for (Int s = from; s <= to; ++s)
        out.push_back(p.value(s));
    return out;
}

// Values go in from step 0 through setValue, which ignores positions past step 47, so a list
// longer than 48 would lose its tail.
StepPattern withSteps(std::vector<Int> values)
{
    StepPattern p;
    for (std::size_t i = 0; i < values.size(); ++i)
        p.setValue(static_cast<Int>(i), values[i]);
    return p;
}

} // namespace

TEST(StepPatternImage, RendersNameHeaderLengthStepsAndTrailer)
{
    StepPattern p;
    ASSERT_TRUE(p.load(5, dataPart(std::vector<int>(45, 3)), "Arp Up!"));
    p.setValue(0, -12);
    p.setValue(1, -128);
    const ByteBuffer image = p.render();
    // 20 name bytes + 5 header + 1 length + 45 steps + 3 trailer = 74. The steps therefore start
    // at 26 and the trailer at 26 + 45 = 71.
    ASSERT_EQ(image.size(), 74u);
    EXPECT_EQ(image.stringValue(0, 7), "Arp Up!");
    for (std::size_t i = 7; i < 20; ++i)
        EXPECT_EQ(image.byte(i), 0) << i;
    EXPECT_EQ(image.mid(20, 6), ByteBuffer::fromBytes({0, 1, 1, 0, 0, 0x2D}));
    EXPECT_EQ(image.byte(26), 0xF4);
    EXPECT_EQ(image.byte(27), 0x80);
    EXPECT_EQ(image.byte(28), 3);
    EXPECT_EQ(image.mid(71, 3), ByteBuffer::fromBytes({0, 0, 0}));
    // Rendering pads the stored name too: it is 20 long here, while "kept" in the damaged data
    // test, which is never rendered, still reads back as four characters.
    EXPECT_EQ(p.name().size(), 20u);
    EXPECT_EQ(p.id(), 5);
}

TEST(StepPatternImage, NamesAreCutOrPaddedToTwentyBytes)
{
    StepPattern empty;
    // The expected string is built by count because a literal of NULs would end at its first one.
    EXPECT_EQ(empty.render().stringValue(0, 20), std::string(20, '\0'));
    StepPattern longName;
    ASSERT_TRUE(longName.load(1, dataPart({1}), "abcdefghijklmnopqrstuvwx"));
    EXPECT_EQ(longName.render().stringValue(0, 20), "abcdefghijklmnopqrst");
    EXPECT_EQ(longName.name(), "abcdefghijklmnopqrst");
}

TEST(StepPatternImage, ImageReadsBackAsTheSamePattern)
{
    StepPattern p;
    // Bytes from 0x80 up read as negative: 0x81 is 129 - 256 = -127, while 0x7F stays 127.
    ASSERT_TRUE(p.load(1, dataPart({0xF4, 0x80, 0x7F, 0x81, 0}), "x"));
    EXPECT_EQ(steps(p, 0, 4), (std::vector<Int>{-12, -128, 127, -127, 0}));
    const ByteBuffer image = p.render();
    StepPattern again;
    // load takes the name as a separate argument, so the image's first 20 bytes have to be
    // skipped.
    ASSERT_TRUE(again.load(1, image.mid(20, image.size() - 20), "x"));
    EXPECT_EQ(again.length(), 5);
    EXPECT_EQ(steps(again, 0, 4), steps(p, 0, 4));
}

TEST(StepPatternImage, ShorterPatternKeepsHiddenStepsButDoesNotRenderThem)
{
    StepPattern p;
    ASSERT_TRUE(p.load(1, dataPart(std::vector<int>(48, 9)), "a"));
    // The second load overwrites steps 0 to 15 only. Step 30 keeps its 9 from the first load, and
    // the image shrinks to the 29 fixed bytes plus 16 steps.
    ASSERT_TRUE(p.load(2, dataPart(std::vector<int>(16, 1)), "b"));
    EXPECT_EQ(p.length(), 16);
    EXPECT_EQ(p.value(30), 9);
    EXPECT_EQ(p.render().size(), 29u + 16u);
}

TEST(StepPatternImage, DamagedDataIsRefusedWithAReasonAndChangesNothing)
{
    struct Case {
        const char* what;
        ByteBuffer data;
    };
    ByteBuffer cut = dataPart(std::vector<int>(10, 1));
    // Six bytes of header and length plus nine steps remain, while the length byte still says ten.
    cut.resize(6 + 9);  // ends one step early
    const std::vector<Case> cases = {
        {"4 bytes", ByteBuffer::fromBytes({0, 1, 1, 0})},
        {"5 bytes, no length", ByteBuffer::fromBytes({0, 1, 1, 0, 0})},
        {"length 0", dataPart({}, 0)},
        {"length 49", dataPart(std::vector<int>(49, 1))},
        {"length 255", dataPart(std::vector<int>(3, 1), 255)},
        {"ends before its last step", cut},
    };
    for (const auto& c : cases) {
        // Each case starts from a freshly loaded pattern, so a change made by one refused load
        // cannot leak into the next case.
        StepPattern p;
        ASSERT_TRUE(p.load(7, dataPart({1, 2, 3}), "kept"));
        std::string why;
        EXPECT_FALSE(p.load(9, c.data, "new", &why)) << c.what;
        EXPECT_FALSE(why.empty()) << c.what;
        EXPECT_EQ(p.id(), 7) << c.what;
        EXPECT_EQ(p.name(), "kept") << c.what;
        EXPECT_EQ(p.length(), 3) << c.what;
        EXPECT_EQ(steps(p, 0, 2), (std::vector<Int>{1, 2, 3})) << c.what;
    }
}

TEST(StepPattern, KeyEntryAndBoundedEdits)
{
    StepPattern p;
    // The step value is the key minus 64: 76 gives 12 and 0 gives -64.
    p.setByKey(4, 76);
    EXPECT_EQ(p.value(4), 12);
    p.setByKey(4, 0);
    EXPECT_EQ(p.value(4), -64);
    p.setValue(48, 5);   // past the last step: ignored
    p.setValue(-1, 5);
    EXPECT_EQ(p.value(48), 0);
    // setLength clamps to 1..48, unlike load, which refuses a stored length of 0 or 49.
    p.setLength(0);
    EXPECT_EQ(p.length(), 1);
    p.setLength(100);
    EXPECT_EQ(p.length(), 48);
}

TEST(StepPatternTransforms, ChordFills)
{
    struct Case {
        const char* what;
        Int chord, from, to, root, max;
        std::vector<Int> expected;  // steps from + 1 .. to
    };
    // Steps after the root cycle through the chord's offsets and end on the root: Major adds 4, 7,
    // 0, so root 2 gives 6, 9, 2. The (2) chords run 7, 12, 16, 19, 0. With Max 12 the 16 and 19
    // come out as 0. A root of -128 is added to like any number: -128 + 4 = -124.
    const std::vector<Case> cases = {
        {"Major", StepPattern::Major, 0, 7, 2, 127, {6, 9, 2, 6, 9, 2, 6}},
        {"Basic from step 3", StepPattern::Basic, 3, 9, -5, 127, {-1, -5, -1, -5, -1, -5}},
        {"Major(2) cut", StepPattern::Major2, 0, 7, 0, 127, {7, 12, 16, 19, 0, 7, 12}},
        {"Major(2) zoomed", StepPattern::Major2, 0, 5, 0, 12, {7, 12, 0, 0, 0}},
        {"Major 7 (2)", StepPattern::Major7_2, 0, 5, 0, 127, {7, 10, 12, 16, 19}},
        {"Minor 7 (2)", StepPattern::Minor7_2, 0, 5, 0, 127, {7, 10, 12, 15, 19}},
        {"off root", StepPattern::Major, 0, 2, -128, 127, {-124, -121}},
        {"late range", StepPattern::Minor7, 40, 47, 1, 127, {4, 8, 11, 1, 4, 8, 11}},
    };
    for (const auto& c : cases) {
        StepPattern p = withSteps(std::vector<Int>(48, 50));
        // The root must be in place first, because applyChord is given no root and takes it from
        // step from.
        p.setValue(c.from, c.root);
        p.applyChord(c.chord, c.from, c.to, c.max);
        EXPECT_EQ(steps(p, c.from + 1, c.to), c.expected) << c.what;
        EXPECT_EQ(p.value(c.from), c.root) << c.what;
        if (c.from > 0)
            EXPECT_EQ(p.value(c.from - 1), 50) << c.what;
        // Step 48 does not exist and reads as 0, not the fill value 50, so a range ending at 47
        // has no right neighbour to check.
        if (c.to < 47)
            EXPECT_EQ(p.value(c.to + 1), 50) << c.what;
    }
}

TEST(StepPatternTransforms, FunctionsOverPartialRanges)
{
    struct Case {
        const char* what;
        Int code, from, to, min, max;
        std::vector<Int> before, after;  // steps 0..n-1
    };
    // A step of -128 counts as off, and Invert and Octave Down leave it alone. Octave Up moves 115
    // to 127 but leaves 116 as it was, since 128 would pass Max; it does not clamp.
    const std::vector<Case> cases = {
        {"Reverse from 0", StepPattern::Reverse, 0, 3, -127, 127, {1, 2, 3, 4, 5}, {4, 3, 2, 1, 5}},
        {"Reverse mirrors a later range", StepPattern::Reverse, 2, 5, -127, 127,
         {1, 2, 3, 4, 5, 6, 7}, {1, 2, 6, 5, 4, 3, 7}},
        {"Invert", StepPattern::Invert, 1, 3, -127, 127, {5, 5, -128, -7, 5}, {5, -5, -128, 7, 5}},
        {"Octave Up stays at or below Max", StepPattern::OctaveUp, 0, 1, -127, 127, {115, 116, 1}, {127, 116, 1}},
        {"Octave Down leaves an off step", StepPattern::OctaveDown, 0, 1, -127, 127, {-128, 0, 1}, {-128, -12, 1}},
        {"Reset only the range", StepPattern::Reset, 1, 2, -127, 127, {4, 4, 4, 4}, {4, 0, 0, 4}},
        {"Paste before any copy", StepPattern::PasteSteps, 0, 1, -127, 127, {4, 4, 4}, {0, 0, 4}},
        {"empty range", StepPattern::Reset, 3, 1, -127, 127, {4, 4, 4, 4}, {4, 4, 4, 4}},
        {"unknown code", 5, 0, 3, -127, 127, {4, 4, 4, 4}, {4, 4, 4, 4}},
    };
    for (const auto& c : cases) {
        std::vector<Int> before = c.before;
        StepPattern p = withSteps(before);
        p.applyFunction(c.code, c.from, c.to, c.min, c.max);
        EXPECT_EQ(steps(p, 0, static_cast<Int>(c.after.size()) - 1), c.after) << c.what;
    }
}

TEST(StepPatternTransforms, InvertTwiceGivesThePatternBackThroughTheImage)
{
    std::vector<Int> all;
    // This gives 43 values, -128 to 124, and the resize fills the last five steps with off steps.
    // None needs clamping when negated: -122 becomes 122 and 124 becomes -124.
    for (Int v = -128; v <= 127; v += 6)
        all.push_back(v);
    all.resize(48, -128);
    StepPattern p = withSteps(all);
    p.applyFunction(StepPattern::Invert, 0, 47, -127, 127);
    const ByteBuffer image = p.render();
    StepPattern q;
    ASSERT_TRUE(q.load(0, image.mid(20, image.size() - 20), ""));
    q.applyFunction(StepPattern::Invert, 0, 47, -127, 127);
    EXPECT_EQ(steps(q, 0, 47), all);
}

TEST(StepPatternTransforms, CopyPasteAndRandomize)
{
    StepPattern p = withSteps({1, 2, 3});
    p.setLength(2);
    p.applyFunction(StepPattern::CopySteps, 5, 1, -127, 127);  // copies whatever the range
    // Step 2 is copied although the length is 2 and the range is empty.
    EXPECT_EQ(p.copied(2), 3);
    p.applyFunction(StepPattern::Reset, 0, 2, -127, 127);
    // Pasting keeps positions: step 1 gets copied step 1, not the first copied value. Step 0 lies
    // outside the range and keeps the 0 from Reset.
    p.applyFunction(StepPattern::PasteSteps, 1, 2, -127, 127);
    EXPECT_EQ(steps(p, 0, 2), (std::vector<Int>{0, 2, 3}));

    StepPattern r;
    r.applyFunction(StepPattern::Randomize, 0, 47, -12, 12);
    // The bounds alone would also pass if one constant were written everywhere, so at least one
    // step must differ from step 0.
    bool varied = false;
    for (Int s = 0; s < 48; ++s) {
        EXPECT_GE(r.value(s), -12);
        EXPECT_LE(r.value(s), 12);
        varied = varied || r.value(s) != r.value(0);
    }
    EXPECT_TRUE(varied);
}
