// The zone summary strip.
#include "ControlEvents.h"
#include "model/Declaration_Module.h"
#include "controls/KeyRangePicture.h"
#include "controls/ProgramCategoryNames.h"
#include "controls/ZoneSumClass.h"
#include "controls/ZoneSummaryClass.h"
#include "model/MtnClass.h"

#include "platform/Exceptions.h"

#include <gtest/gtest.h>

#include <functional>
#include <tuple>

namespace {

struct ZoneStrip : ::testing::Test {
    ZoneSummaryClass strip;
    int clicks = 0, pops = 0;
    void SetUp() override
    {
        Declaration_Module::MtnOBJ.reset(std::make_unique<MtnClass>());
        std::string image = "Warm Pad";
        image.resize(64, '\0');
        image[30] = 3; // main category
        Declaration_Module::MtnOBJ->Program[258].DATA = platform::ByteBuffer::fromString(image);
        ProgramCategoryNames::install([](int64_t n) { return "Cat" + std::to_string(n); });
        strip.Click = [this] { ++clicks; };
        strip.Pop = [this] { ++pops; };
        strip.Open();
    }
    void TearDown() override
    {
        ProgramCategoryNames::install(nullptr);
        Declaration_Module::MtnOBJ.clear();
    }
};

// The columns and rows where two fills of the row differ.
QRect differences(const QImage& a, const QImage& b)
{
    QRect r;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                r |= QRect(x, y, 1, 1);
    return r;
}

TEST_F(ZoneStrip, ValuesGiveNameCategoryChannelAndKeys)
{
    strip.SetZone({1, 2, 36, 96, 3});
    EXPECT_EQ(strip.mProgName, "Warm Pad");
    EXPECT_EQ(strip.mCatM, "Cat3");
    EXPECT_EQ(strip.mChan, "Chn: 3");
    EXPECT_EQ(strip.KeyL, 36);
    EXPECT_EQ(strip.MvalueR, 96);
    QImage keys = KeyRangePicture::build(36, 96);
    // One line: the keyboard picture beside the display, the row's ground between them.
    const int keysTop = 1;
    EXPECT_EQ(ZoneSummaryClass::kKeysLeft, 395);
    EXPECT_EQ(strip.IMG.size(), QSize(700, 24));
    EXPECT_EQ(strip.IMG.pixelColor(ZoneSummaryClass::kKeysLeft + 75, keysTop + 11), keys.pixelColor(75, 11));
    EXPECT_EQ(strip.IMG.pixelColor(ZoneSummaryClass::kKeysLeft + 200, keysTop + 11), keys.pixelColor(200, 11));
    // 23 rows of black around the display (336 x 23 at 20, 0); the 24th row is left clear.
    for (int x : {0, 19, 357, 361})
        EXPECT_EQ(strip.IMG.pixelColor(x, 8), QColor(0, 0, 0)) << x;
    EXPECT_EQ(strip.IMG.pixelColor(100, 23).alpha(), 0);
    EXPECT_NE(strip.IMG.pixelColor(20 + 168, 20), QColor(0, 0, 0)) << "the display";
}

// The channel the note router compares is the zone's channel less one, as it comes; a strip never
// filled has channel 0.
TEST_F(ZoneStrip, TheRoutedChannelIsTheZonesChannelLessOne)
{
    EXPECT_EQ(ZoneSummaryClass().Chan, 0);
    for (const auto& [channel, routed] : {std::pair{1, 0}, {16, 15}, {0, -1}, {17, 16}}) {
        strip.SetZone({1, 2, 36, 96, channel});
        EXPECT_EQ(strip.Chan, routed) << channel;
    }
}

TEST_F(ZoneStrip, NumberNameCategoryAndChannelStandInTheirColumnsOnBaseline13)
{
    strip.SetZone({1, 2, 36, 96, 3});
    const QImage full = strip.IMG;
    struct Case {
        const char* what;
        std::function<void()> change;
        int left, right; // where the text starts, give or take its side bearing; where it must end
        bool startsThere;  // the whole text changes, so its first column shows
    };
    // The same program under an ID whose digits all differ.
    Declaration_Module::MtnOBJ->Program[770].DATA = Declaration_Module::MtnOBJ->Program[258].DATA;
    auto& program = Declaration_Module::MtnOBJ->Program[258];
    const Case cases[] = {
        {"name", [&] { program.DATA.setByte(0, 0); }, 70, 229, true},
        {"category", [&] { ProgramCategoryNames::install([](int64_t) { return std::string(); }); }, 230, 309, true},
        {"number", [&] { strip.SetZone({3, 2, 36, 96, 3}); }, 40, 69, true},
        {"channel", [&] { strip.SetZone({1, 2, 36, 96, 13}); }, 310, 361, false}, // "Chn: " stays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        if (std::string(c.what) == "name" || std::string(c.what) == "category")
            strip.SetZone({1, 2, 36, 96, 3});
        const QRect drawn = differences(full, strip.IMG);
        ASSERT_FALSE(drawn.isEmpty());
        EXPECT_GE(drawn.left(), c.left - 1);
        if (c.startsThere)
            EXPECT_LE(drawn.left(), c.left + 3);
        EXPECT_LE(drawn.right(), c.right);
        EXPECT_LE(drawn.bottom(), 13 + 3); // descenders below the baseline
        Declaration_Module::MtnOBJ->Program[258].DATA.setByte(0, 'W');
        ProgramCategoryNames::install([](int64_t n) { return "Cat" + std::to_string(n); });
        strip.SetZone({1, 2, 36, 96, 3});
    }
}

TEST_F(ZoneStrip, TheRowShowsItsZoneNumberOneDigitNumbersFurtherIn)
{
    strip.SetZone({1, 2, 36, 96, 3});
    const QImage bare = strip.IMG; // a row outside the zone array has no number
    struct Case {
        ZoneSummaryClass::Int index;
        int left, right; // the first column the number may start at, and its last one
    };
    for (const Case c : {Case{0, 7, 16}, Case{8, 7, 16}, Case{9, 1, 20}, Case{15, 1, 20}}) {
        strip.Index = c.index;
        strip.SetZone({1, 2, 36, 96, 3});
        const QRect drawn = differences(bare, strip.IMG);
        ASSERT_FALSE(drawn.isEmpty()) << c.index;
        EXPECT_GE(drawn.left(), c.left) << c.index;
        EXPECT_LE(drawn.left(), c.left + 2) << c.index;
        EXPECT_LE(drawn.right(), c.right) << c.index;
        EXPECT_LE(drawn.bottom(), 13) << c.index; // on the row's baseline
        EXPECT_GE(drawn.top(), 2) << c.index;
    }
}

TEST_F(ZoneStrip, KeyboardLabelsAndMarksStandWhereTheRowPlacesThem)
{
    strip.SetZone({1, 2, 60, 60, 3});
    const QImage keys = KeyRangePicture::build(60, 60);
    for (int x : {0, 125, 200, 268})
        for (int y : {0, 9, 17})
            EXPECT_EQ(strip.IMG.pixelColor(395 + x, 1 + y), keys.pixelColor(x, y)) << x << "," << y;
    EXPECT_EQ(strip.IMG.pixelColor(362 + 1, 1 + 1), strip.LabP.pixelColor(1, 1));
    EXPECT_EQ(strip.IMG.pixelColor(666 + 30, 1 + 12), strip.LabP.pixelColor(30, 12));
    EXPECT_EQ(ZoneSummaryClass::markRect(0), QRect(395, 12, 2, 8));
    EXPECT_EQ(ZoneSummaryClass::markRect(127), QRect(660, 12, 2, 8));
    const QImage filled = strip.IMG;
    strip.SetKeyNoteSm(127, false);
    EXPECT_EQ(differences(filled, strip.IMG), QRect(660, 12, 2, 8));
    // In the colour the row's drawing ended with, the key names'.
    EXPECT_EQ(strip.IMG.pixelColor(660, 12), QColor(0xFF, 0xFF, 0xF0));
    EXPECT_EQ(strip.IMG.pixelColor(661, 19), QColor(0xFF, 0xFF, 0xF0));
    strip.ResetKeys();
    EXPECT_TRUE(differences(filled, strip.IMG).isEmpty());
    // A fill between a note and the reset takes the mark away and keeps the note's flag; the
    // reset then restores the place from the new fill and clears the flag.
    strip.SetKeyNoteSm(0, false);
    strip.SetKeyNoteSm(0, false);
    strip.SetZone({1, 2, 0, 127, 3});
    const QImage refilled = strip.IMG;
    EXPECT_TRUE(strip.KeysOn[0]);
    strip.ResetKeys();
    EXPECT_FALSE(strip.KeysOn[0]);
    EXPECT_TRUE(differences(refilled, strip.IMG).isEmpty());
    // A note outside 0-127 raises; a row never filled takes the mark on its blank picture.
    EXPECT_THROW(strip.SetKeyNoteSm(128, false), platform::OutOfBoundsException);
    EXPECT_THROW(strip.ResetKeyNoteSm(-1, false), platform::OutOfBoundsException);
    ZoneSummaryClass blank;
    blank.SetKeyNoteSm(60, false);
    EXPECT_TRUE(blank.KeysOn[60]);
    EXPECT_EQ(blank.IMG.pixelColor(ZoneSummaryClass::markRect(60).topLeft()), QColor(0xFF, 0xFF, 0xF0));
}

TEST_F(ZoneStrip, TheStripOfTheCopyAndImportWindowsHasTwoRows)
{
    // The strip proper: the display row above, the keyboard at (33, 19) below between the
    // labels of its two ends.
    ZoneSumClass two;
    two.Open();
    two.SetZone({1, 2, 36, 96, 3});
    EXPECT_EQ(two.mProgName, "Warm Pad");
    EXPECT_EQ(two.mChan, "Chn: 3");
    ASSERT_EQ(two.IMG.size(), QSize(336, 38));
    EXPECT_EQ(two.size(), QSize(336, 38));
    const QImage keys = KeyRangePicture::build(36, 96);
    for (int x : {75, 200, 5, 260})
        EXPECT_EQ(two.IMG.pixelColor(33 + x, 19 + 11), keys.pixelColor(x, 11)) << x;
    EXPECT_EQ(two.IMG.pixelColor(0, 8), QColor(0, 0, 0));    // the display's frame
    EXPECT_EQ(two.IMG.pixelColor(100, 18), QColor(25, 26, 28)); // the ground between the rows
    EXPECT_EQ(two.IMG.pixelColor(32, 25), QColor(25, 26, 28));
    EXPECT_EQ(two.IMG.pixelColor(1, 25), two.LabP.pixelColor(1, 6)); // the low label box
    // The press and release are the strip's for both.
    two.Click = [this] { ++clicks; };
    ctl::press(two, 100, 30);
    ctl::release(two, 100, 30);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ZoneStrip, ProgramNumbersFromAFileAreRangeChecked)
{
    // Past the store's IDs the number is shown as the name, with no category.
    for (const auto& [high, low, name] : {std::tuple{255, 255, "65535"}, std::tuple{32, 0, "8192"}}) {
        strip.SetZone({high, low, 0, 127, 1});
        EXPECT_EQ(strip.mProgName, name);
        EXPECT_EQ(strip.mCatM, "");
    }
    std::string last = "Last";
    last.resize(64, '\0');
    Declaration_Module::MtnOBJ->Program[8191].DATA = platform::ByteBuffer::fromString(last);
    strip.SetZone({31, 255, 0, 127, 1}); // 8191 is the store's
    EXPECT_EQ(strip.mProgName, "Last");
    ZoneSumClass two;
    two.SetZone({32, 1, 0, 127, 1});
    EXPECT_EQ(two.mProgName, "8193");
    EXPECT_EQ(two.mCatM, "");
    std::string image = "Odd";
    image.resize(64, '\0');
    image[30] = static_cast<char>(200); // a category past the table is named by the table's rule
    Declaration_Module::MtnOBJ->Program[5].DATA = platform::ByteBuffer::fromString(image);
    ProgramCategoryNames::install(nullptr);
    strip.SetZone({0, 5, 0, 127, 1});
    EXPECT_EQ(strip.mProgName, "Odd");
    EXPECT_EQ(ProgramCategoryNames::mainCategory(257), "");
    EXPECT_EQ(ProgramCategoryNames::mainCategory(-1), "");
    // The program is read from the object store: without one the strip fails as it is filled.
    Declaration_Module::MtnOBJ.clear();
    EXPECT_THROW(strip.SetZone({0, 5, 0, 127, 1}), platform::NilObjectException);
}

TEST_F(ZoneStrip, PressSinksReleaseClicksAndContextualClickOnlyPops)
{
    strip.SetZone({1, 2, 36, 96, 3});
    const QImage filled = strip.IMG;
    // A contextual press only pops: no frame.
    EXPECT_FALSE(ctl::press(strip, 100, 10, Qt::RightButton));
    EXPECT_EQ(pops, 1);
    EXPECT_EQ(strip.IMG, filled);
    // The press sinks the row; the release darkens the bottom line and clicks; the frame's top,
    // left and right lines stay until the next fill.
    const int h = ZoneSummaryClass::kHeight, w = ZoneSummaryClass::kWidth;
    EXPECT_TRUE(ctl::press(strip, 100, 10));
    EXPECT_EQ(strip.IMG.pixelColor(100, 0), QColor(0x80, 0x80, 0x80));
    EXPECT_EQ(strip.IMG.pixelColor(100, h - 2), QColor(0xCC, 0xCC, 0xCC));
    ctl::release(strip, 100, 10);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(strip.IMG.pixelColor(100, h - 2), QColor(0x0B, 0x13, 0x1A));
    EXPECT_EQ(strip.IMG.pixelColor(100, 0), QColor(0x80, 0x80, 0x80));
    EXPECT_EQ(strip.IMG.pixelColor(0, 10), QColor(0x80, 0x80, 0x80));
    EXPECT_EQ(strip.IMG.pixelColor(w - 1, 10), QColor(0xCC, 0xCC, 0xCC));
    // A release beside the row raises nothing and leaves the frame with its dark bottom line.
    ctl::press(strip, 100, 10);
    ctl::release(strip, w + 40, 10);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(strip.IMG.pixelColor(100, h - 2), QColor(0x0B, 0x13, 0x1A));
    // The next fill takes the frame away.
    strip.SetZone({1, 2, 36, 96, 3});
    EXPECT_EQ(strip.IMG, filled);
}

} // namespace
