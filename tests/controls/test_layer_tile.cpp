// The layer summary tile: mouse areas, entry points, pictures and their geometry.
#include "ControlEvents.h"
#include "SharedLeds.h"
#include "model/Declaration_Module.h"
#include "controls/ButtonLayerClass.h"
#include "controls/KeyRangePicture.h"
#include "model/MtnClass.h"

#include "platform/Exceptions.h"

#include <gtest/gtest.h>

namespace {

// Fixture around one 854 x 34 tile whose callbacks only record what they are given, so a test can
// tell a refused press (empty lists, clicks still 0) from an accepted one.
struct LayerTile : ::testing::Test {
    ButtonLayerClass tile;
    int clicks = 0;
    std::vector<std::pair<long long, long long>> pops;
    std::vector<long long> mutes, solos;
    void SetUp() override
    {
        // These model values are global and outlive the fixture, so they are set here and put back
        // in TearDown; a copy window left at 1 would make the tile refuse presses in the next
        // test.
        Declaration_Module::WinCopyLayer_Win = 0;
        Declaration_Module::MtnOBJ.reset(std::make_unique<MtnClass>());
        std::string km = "Strings";
        // The stored name has a fixed length, "Strings" followed by 15 zero bytes; the captions
        // expected below are "12 Strings" and "Strings", so the padding must not reach them.
        km.resize(22, '\0');
        Declaration_Module::MtnOBJ->KeyMap[12].DATA = platform::ByteBuffer::fromString(km);
        tile.Index = 0;
        tile.resize(854, 34);
        tile.Open();
        tile.Click = [this] { ++clicks; };
        tile.Pop = [this](long long x, long long y) { pops.emplace_back(x, y); };
        tile.PopMute = [this](long long v) { mutes.push_back(v); };
        tile.PopSolo = [this](long long v) { solos.push_back(v); };
    }
    void TearDown() override
    {
        Declaration_Module::MtnOBJ.clear();
        Declaration_Module::WinCopyLayer_Win = 0;
    }
};

TEST_F(LayerTile, MuteAndSoloBoxesToggleAtTheirEdgesOnly)
{
    // The opposite corners of the mute box: it takes x 20 to 32 and y 21 to 29, both ends
    // included. The four points of the loop below lie one pixel outside each side.
    EXPECT_TRUE(ctl::press(tile, 20, 21));
    EXPECT_TRUE(ctl::press(tile, 32, 29));
    for (auto [x, y] : std::vector<std::pair<int, int>>{{19, 25}, {33, 25}, {25, 20}, {25, 30}})
        EXPECT_FALSE(ctl::press(tile, x, y)) << x << "," << y;
    // Two hits turn mute on and off again, and the four misses add nothing to the list.
    EXPECT_EQ(mutes, (std::vector<long long>{1, 0}));
    tile.Mute = 5; // any non-zero value counts as muted
    ctl::press(tile, 25, 25);
    // The toggle goes from 5 to 0, not to 1: a press asks whether the value is zero, not whether
    // it is 1.
    EXPECT_EQ(mutes.back(), 0);
    EXPECT_TRUE(ctl::press(tile, 45, 21));
    EXPECT_TRUE(ctl::press(tile, 56, 29));
    EXPECT_FALSE(ctl::press(tile, 57, 25));
    EXPECT_EQ(solos, (std::vector<long long>{1, 0}));
}

TEST_F(LayerTile, ContextualClickOnlyAsksForTheMenu)
{
    // The press lands inside the mute box on purpose: the right button has to be handled before
    // the box is, or this would toggle Mute as well as report the point.
    EXPECT_TRUE(ctl::press(tile, 25, 25, Qt::RightButton));
    EXPECT_EQ(pops, (std::vector<std::pair<long long, long long>>{{25, 25}}));
    EXPECT_TRUE(mutes.empty());
    EXPECT_EQ(tile.Mute, 0);
}

TEST_F(LayerTile, BodyPressAndTheReleaseRules)
{
    // The body starts at x 70. The refused press at 69 must not count either, as the release below
    // yields one click, not two.
    EXPECT_FALSE(ctl::press(tile, 69, 5));
    EXPECT_TRUE(ctl::press(tile, 70, 5));
    ctl::release(tile, 300, 10);
    EXPECT_EQ(clicks, 1);
    // Each press starts on the body, but the release falls on the left strip, near the right end,
    // left of the body, below the 34 pixel height or left of the tile. None is a click, so the
    // count stays at 1.
    for (auto [x, y] : std::vector<std::pair<int, int>>{{10, 10}, {840, 10}, {60, 25}, {300, 40}, {-5, 10}}) {
        ctl::press(tile, 300, 10);
        ctl::release(tile, x, y);
        EXPECT_EQ(clicks, 1) << x << "," << y;
    }
}

TEST_F(LayerTile, BodyPressSinksTheFrame)
{
    tile.compose();
    QColor restTop = tile.buffer().pixelColor(300, 0);
    ctl::press(tile, 300, 10);
    // Dark top edge (base - 96, clamped) and light bottom edge base + 96 = (106, 106, 124).
    EXPECT_EQ(tile.buffer().pixelColor(300, 0), QColor(0, 0, 0));
    // The base colour is thus (10, 10, 28), and taking 96 from each channel clamps all three to 0
    // at the top edge.
    EXPECT_EQ(tile.buffer().pixelColor(300, 33), QColor(106, 106, 124));
    // Without this the black top edge would prove nothing, since it could have been black before
    // the press.
    EXPECT_NE(restTop, QColor(0, 0, 0));
    EXPECT_EQ(tile.buffer().pixelColor(5, 5), QColor(0x14, 0x16, 0x18)); // the strips stay
}

TEST_F(LayerTile, NothingWhileTheLayerCopyWindowIsOpen)
{
    Declaration_Module::WinCopyLayer_Win = 1;
    EXPECT_FALSE(ctl::press(tile, 300, 10));
    EXPECT_FALSE(ctl::press(tile, 25, 25, Qt::RightButton));
    EXPECT_FALSE(ctl::press(tile, 25, 25));
    EXPECT_TRUE(pops.empty());
    EXPECT_TRUE(mutes.empty());
}

TEST_F(LayerTile, KeyMapNamesABlankLayerAndAnIdOrLineOutsideTheStoreOrTheTileFails)
{
    tile.Set_KeyMap(0, 12);
    EXPECT_EQ(tile.CapKeyMap[0], "12 Strings");
    tile.Set_NameCap("   ");
    EXPECT_EQ(tile.CapName, "Strings");
    tile.Set_NameCap("  Pad");
    EXPECT_EQ(tile.CapName, "  Pad");
    tile.Set_KeyMap(1, 0);
    EXPECT_EQ(tile.CapKeyMap[1], "");
    tile.Set_KeyMap(0, 0);
    EXPECT_EQ(tile.mCapName, "");
    tile.Set_KeyMap(0, 12);
    // An ID outside the store, a line the tile lacks, no store at all: each fails and the tile
    // keeps what it holds.
    EXPECT_THROW(tile.Set_KeyMap(0, 70000), platform::OutOfBoundsException);
    EXPECT_THROW(tile.Set_KeyMap(2, 12), platform::OutOfBoundsException);
    EXPECT_THROW(tile.Set_KeyMap(-1, 12), platform::OutOfBoundsException);
    Declaration_Module::MtnOBJ.clear();
    EXPECT_THROW(tile.Set_KeyMap(1, 12), platform::NilObjectException);
    EXPECT_EQ(tile.CapKeyMap[0], "12 Strings");
    EXPECT_EQ(tile.CapKeyMap[1], "");
    // ID 0 has to be settled before the store is looked up, because the store is still cleared
    // here and any lookup would throw.
    tile.Set_KeyMap(1, 0); // no key map asks the store nothing
    EXPECT_EQ(tile.CapKeyMap[1], "");
}

TEST_F(LayerTile, MarksOutsideTheirSetsDrawNothing)
{
    tile.Set_Mute(1);
    tile.compose();
    QColor lit = tile.buffer().pixelColor(26, 25);
    tile.Set_Mute(7);
    // The setter keeps the value as given, without clamping it to 0 or 1; only the drawing passes
    // over a value that has no mark.
    EXPECT_EQ(tile.Mute, 7);
    tile.compose(); // no failure; the frame shows where the mark would be
    EXPECT_NE(tile.buffer().pixelColor(26, 25), lit);
    tile.hide();
    tile.Set_Solo(1);
    EXPECT_EQ(tile.Solo, 1);
}

// The mute and solo marks are the shared mute and solo LEDs at (20, 20) and (45, 20), by the
// values, in the released and the pressed face and from Set_Mute / Set_Solo alike.
TEST_F(LayerTile, TheMarksAreTheSharedMuteAndSoloLeds)
{
    using Visual_Par_Module::kLedMute;
    using Visual_Par_Module::kLedSolo;
    const std::pair<long long, long long> states[] = {{1, 0}, {0, 1}, {1, 1}, {0, 0}};
    for (auto [mute, solo] : states) {
        // Writing the fields directly draws nothing, so compose() must follow. Further down
        // Set_Mute and Set_Solo are called on a shown tile and the buffer is read with no
        // compose() between.
        tile.Mute = mute;
        tile.Solo = solo;
        tile.compose();
        EXPECT_EQ(ledcheck::missedPixels(tile.buffer(), Visual_Par_Module::led(kLedMute, mute), 20, 20), 0) << mute;
        EXPECT_EQ(ledcheck::missedPixels(tile.buffer(), Visual_Par_Module::led(kLedSolo, solo), 45, 20), 0) << solo;
    }
    tile.show();
    tile.Set_Mute(1);
    tile.Set_Solo(1);
    EXPECT_EQ(ledcheck::missedPixels(tile.buffer(), Visual_Par_Module::led(kLedMute, 1), 20, 20), 0);
    EXPECT_EQ(ledcheck::missedPixels(tile.buffer(), Visual_Par_Module::led(kLedSolo, 1), 45, 20), 0);
    // Pressed on the body, the frame moves but the marks stay.
    ctl::press(tile, 400, 10);
    EXPECT_EQ(ledcheck::missedPixels(tile.buffer(), Visual_Par_Module::led(kLedMute, 1), 20, 20), 0);
    ctl::release(tile, 400, 10);
    // Lit, the mute mark is red and the solo mark yellow.
    const QColor mute = tile.buffer().pixelColor(26, 25), solo = tile.buffer().pixelColor(51, 25);
    EXPECT_GT(mute.red(), 200);
    EXPECT_LT(mute.green(), 140);
    EXPECT_GT(solo.red(), 200);
    EXPECT_GT(solo.green(), 160);
}

TEST_F(LayerTile, HelpTagsOverTheMarks)
{
    ctl::hover(tile, 25, 25);
    EXPECT_EQ(tile.toolTip(), "Mute");
    ctl::hover(tile, 50, 25);
    EXPECT_EQ(tile.toolTip(), "Solo");
    ctl::hover(tile, 300, 5);
    EXPECT_EQ(tile.toolTip(), "");
}

TEST(LayerTilePoints, AsrPointListsTruncateEachSegment)
{
    struct Case {
        long long v, x1, x2, x3;
    };
    // Each segment adds whole pixels to an x that starts at 1: 10 adds none, 11 adds one each (2,
    // 3, 4) and 249 adds 23 each (24, 47, 70). Truncating only the running sum would let the
    // fractions at 10 add up and move the last point off 1.
    for (Case c : {Case{0, 1, 1, 1}, Case{10, 1, 1, 1}, Case{11, 2, 3, 4}, Case{249, 24, 47, 70}}) {
        auto p = ButtonLayerClass::asrPoints(c.v, c.v, c.v, 1);
        EXPECT_EQ(p[5], c.x1) << c.v;
        EXPECT_EQ(p[7], c.x2) << c.v;
        EXPECT_EQ(p[9], c.x3) << c.v;
        EXPECT_EQ(p[8], 1);
    }
    EXPECT_EQ(ButtonLayerClass::asrPoints(0, 0, 0, 0)[8], 0);
}

TEST_F(LayerTile, PicturesAtTheirSizesAndPlaces)
{
    EXPECT_EQ(tile.f_SetNameCap().size(), QSize(150, 18));
    EXPECT_EQ(tile.f_SetKeyMap(0).size(), QSize(120, 12));
    // The tile has two key-map lines: any other fails.
    EXPECT_THROW(tile.f_SetKeyMap(2), platform::OutOfBoundsException);
    EXPECT_THROW(tile.f_SetKeyMap(-1), platform::OutOfBoundsException);
    EXPECT_EQ(tile.f_SetASR().size(), QSize(76, 23));
    QImage gain = tile.f_SetGain();
    EXPECT_EQ(gain.size(), QSize(50, 14));
    EXPECT_EQ(gain.pixelColor(0, 13).alpha(), 0);
    EXPECT_EQ(gain.pixelColor(1, 12).alpha(), 255);
    QImage name = tile.f_SetNameCap();
    EXPECT_EQ(name.pixelColor(0, 5), QColor(0, 0, 0));
    EXPECT_EQ(name.pixelColor(149, 5), QColor(0x5B, 0x5B, 0x5B));
    QImage asr = tile.f_SetASR();
    EXPECT_EQ(asr.pixelColor(0, 10), QColor(0x13, 0x14, 0x15));
    EXPECT_EQ(asr.pixelColor(75, 10), QColor(0x30, 0x31, 0x33));
    // The middle part is 20 pixels narrower than the 854 pixel tile, which leaves room for the
    // strips at the ends.
    EXPECT_EQ(tile.f_MakeLayer().size(), QSize(834, 34));
    // Strips at both ends of the tile, the key range at (465, 8).
    tile.Set_KeyZone(60, 60);
    tile.compose();
    EXPECT_EQ(tile.buffer().pixelColor(5, 5), QColor(0x14, 0x16, 0x18));
    EXPECT_EQ(tile.buffer().pixelColor(850, 5), QColor(0x14, 0x16, 0x18));
    QImage keys = KeyRangePicture::build(60, 60);
    // Key 60 lights the single column 125 of the picture, so tile column 590 must match it and 589
    // must not; a shift of one pixel sideways fails one of the two.
    EXPECT_EQ(tile.buffer().pixelColor(465 + 125, 15), keys.pixelColor(125, 15));
    EXPECT_NE(tile.buffer().pixelColor(465 + 124, 15), keys.pixelColor(125, 15));
}

TEST_F(LayerTile, LabelOnlyForTilesOfASet)
{
    QImage withLabel = tile.f_MakeLayer();
    tile.Index = -1;
    QImage noLabel = tile.f_MakeLayer();
    int differing = 0;
    for (int x = 6; x < 60; ++x)
        for (int y = 4; y < 15; ++y)
            differing += withLabel.pixelColor(x, y) != noLabel.pixelColor(x, y);
    // The area compared has 54 x 11 = 594 pixels. A lower bound is enough to show that a label was
    // drawn, whatever the font's exact shapes.
    EXPECT_GT(differing, 20);
}

TEST_F(LayerTile, ShowAndHidePlaceTheTile)
{
    QWidget host;
    tile.setParent(&host);
    tile.HideMe();
    // At x -100 and 5 wide the tile lies wholly left of its parent's visible area.
    EXPECT_EQ(tile.x(), -100);
    EXPECT_EQ(tile.width(), 5);
    tile.ShowMe();
    EXPECT_EQ(tile.x(), 30);
    EXPECT_EQ(tile.width(), 854);
    // The tile is a member of the fixture, not a heap object, and a QWidget deletes its children
    // when destroyed. It must leave host before host goes out of scope.
    tile.setParent(nullptr);
}

} // namespace
