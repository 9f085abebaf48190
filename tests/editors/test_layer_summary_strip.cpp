// The layer summary strip: tiles shown per layer count, the scroller's range and positions, and
// what a tile's click, mute and solo ask of the editor.
#include "model/Declaration_Module.h"
#include "editors/layer/host/LayerSumCon.h"

#include "support/LoopTurns.h"

#include <gtest/gtest.h>

using layerhost::LayerSumCon;
using Int = int64_t;

namespace {

// Counts with isVisibleTo rather than isVisible, because the strip itself is not shown in these
// tests and isVisible would be false for its tiles. A parked tile is moved, not hidden, so
// scrolling is checked through y() instead.
int visibleTiles(const LayerSumCon& s)
{
    int n = 0;
    for (Int i = 0; i < LayerSumCon::kTiles; ++i)
        n += s.LYR(i)->isVisibleTo(&s);
    return n;
}

} // namespace

TEST(LayerSummaryStrip, ShowsOneTilePerLayerFromTheTop)
{
    LayerSumCon s;
    s.Set_BLayers(0);
    EXPECT_EQ(visibleTiles(s), 1);
    EXPECT_EQ(s.LYR(0)->y(), 0);
    EXPECT_FALSE(s.ScrollMe()->isVisibleTo(&s));
    // Going up to eight tiles and back down to four checks that surplus tiles are hidden again.
    // The argument is the index of the last layer, so 7 means eight layers.
    s.Set_BLayers(7);
    EXPECT_EQ(visibleTiles(s), 8);
    s.Set_BLayers(3);
    EXPECT_EQ(visibleTiles(s), 4);
    // Tiles are 40 pixels high, so tile 3 starts at 3 * 40 = 120.
    EXPECT_EQ(s.LYR(3)->y(), 120);
    EXPECT_EQ(s.LYR(0)->x(), 30);
    EXPECT_EQ(s.LYR(0)->width(), 854);
    // Indexes on either side of the tile range answer with a null pointer.
    EXPECT_EQ(s.LYR(32), nullptr);
    EXPECT_EQ(s.LYR(-1), nullptr);
}

TEST(LayerSummaryStrip, ThirtyTwoLayersScrollOneTilePerStep)
{
    LayerSumCon s;
    s.Set_BLayers(31);
    EXPECT_EQ(s.LYR(31)->y(), 1240);
    EXPECT_TRUE(s.ScrollMe()->isVisibleTo(&s));
    EXPECT_EQ(s.ScrollMe()->Max, 24);
    // At position 3 tile i stands at (i - 3) * 40, and the tiles above the position go to kParked.
    s.ScrollMe()->SetPosition(3, false);
    for (Int i : {0, 1, 2})
        EXPECT_EQ(s.LYR(i)->y(), LayerSumCon::kParked);
    EXPECT_EQ(s.LYR(3)->y(), 0);
    EXPECT_EQ(s.LYR(4)->y(), 40);
}

// A strip 40 pixels high holding 32 layers scrolls past its last tile: every tile is parked.
TEST(LayerSummaryStrip, APositionPastTheLastTileParksEveryTile)
{
    LayerSumCon s;
    s.resize(955, 40);
    s.Set_BLayers(31);
    // An ASSERT, since position 32 below means nothing unless the range reaches it.
    ASSERT_EQ(s.ScrollMe()->Max, 32);
    s.ScrollMe()->SetPosition(32, false);
    for (Int i = 0; i < LayerSumCon::kTiles; ++i)
        EXPECT_EQ(s.LYR(i)->y(), LayerSumCon::kParked) << i;
    s.ScrollMe()->SetPosition(31, false);
    EXPECT_EQ(s.LYR(31)->y(), 0);
    EXPECT_EQ(s.LYR(30)->y(), LayerSumCon::kParked);
}

TEST(LayerSummaryStrip, HeightEqualToTheLayersHidesTheScroller)
{
    LayerSumCon s;
    s.resize(955, 320);
    // The argument times the tile height, 8 * 40, equals the strip's 320 pixels, and at equality
    // the scroller stays hidden.
    s.Set_BLayers(8);
    EXPECT_FALSE(s.ScrollMe()->isVisibleTo(&s));
}

TEST(LayerSummaryStrip, TileEventsReachTheEditorForThatLayer)
{
    Declaration_Module::CUR_CHANNEL = 4;
    LayerSumCon s;
    std::vector<std::string> calls;
    s.actions.editLayer = [&](Int ch, Int l) { calls.push_back("edit " + std::to_string(ch) + "/" + std::to_string(l)); };
    s.actions.muteLayer = [&](Int ch, Int l, Int m) {
        calls.push_back("mute " + std::to_string(ch) + "/" + std::to_string(l) + " mode " + std::to_string(m));
    };
    s.actions.soloLayer = [&](Int ch, Int l, Int on) {
        calls.push_back("solo " + std::to_string(ch) + "/" + std::to_string(l) + " " + std::to_string(on));
    };
    s.actions.popLayerMenu = [&](Int l, Int x, Int y) {
        calls.push_back("menu " + std::to_string(l) + " at " + std::to_string(x) + "," + std::to_string(y));
    };
    s.actions.windowOrigin = [] { return QPoint(100, 200); };
    s.Set_BLayers(7);
    s.LYR(5)->Click();
    // The mute argument reaches the editor one higher, 0 as mode 1 and 1 as mode 2, while the solo
    // argument goes through unchanged.
    s.LYR(5)->PopMute(0);
    s.LYR(5)->PopMute(1);
    s.LYR(2)->PopSolo(1);
    // Window origin, tile place and click point add up: x is 100 + 30 + 10 = 140, y is 200 + 40 +
    // 5 = 245.
    s.LYR(1)->Pop(10, 5);
    EXPECT_EQ(calls, (std::vector<std::string>{"edit 4/5", "mute 4/5 mode 1", "mute 4/5 mode 2", "solo 4/2 1",
                                               "menu 1 at 140,245"}));
    // The channel is shared state that outlives the test, so it is put back.
    Declaration_Module::CUR_CHANNEL = 0;
}

// Showing the layers and scrolling give a turn of the event loop after each tile.
TEST(LayerSummaryStrip, ShowingAndScrollingGiveATurnAfterEachTile)
{
    LayerSumCon s;
    const int shown = testsupport::turnsDuring([&] { s.Set_BLayers(31); });
    const int scrolled = testsupport::turnsDuring([&] { s.ScrollMe()->SetPosition(3, false); });
    // Both counts are lower bounds, so additional turns do not fail the test.
    EXPECT_GE(shown, 31) << "tiles 1 to 31";
    EXPECT_GE(scrolled, 32) << "tiles 0 to 31";
    EXPECT_EQ(s.LYR(4)->y(), 40);
}
