// The self-drawn key map grid: the row store's end, geometry that cannot divide by zero, only the
// rows in view painted, the selection kept in view, and the thumb dragged through a long list.
#include "ControlEvents.h"
#include "controls/SamplesGrid.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

struct Grid : ::testing::Test {
    Grid()
    {
        g.Initialize(40, 200, 2);
        g.resize(234, 380);
    }
    void fill(int n)
    {
        g.clearRows();
        for (int i = 1; i <= n; ++i)
            g.AddRow(i, "Map " + std::to_string(i));
        g.TopIndex(0, false);
    }
    SamplesGrid g;
};

} // namespace

TEST_F(Grid, TheRowStoreRefusesRowsPastItsEnd)
{
    for (SamplesGrid::Int i = 0; i < SamplesGrid::kCapacity; ++i)
        ASSERT_TRUE(g.AddRow(i, "x"));
    EXPECT_FALSE(g.AddRow(99999, "over"));
    EXPECT_EQ(g.Rows, SamplesGrid::kCapacity);
    EXPECT_EQ(g.Cell(SamplesGrid::kCapacity - 1, 0), std::to_string(SamplesGrid::kCapacity - 1));
    EXPECT_EQ(g.Cell(SamplesGrid::kCapacity, 0), "");
    EXPECT_EQ(g.Cell(-1, 1), "");
    EXPECT_EQ(g.Cell(0, 5), "");
}

TEST_F(Grid, GeometryThatWouldDivideByZeroIsHarmless)
{
    fill(30);
    g.RowHeight = 0;
    EXPECT_EQ(g.visibleRows(), 0);
    EXPECT_FALSE(g.render().isNull());
    EXPECT_EQ(g.rowsPaintedLast(), 0);
    g.Event_MouseDown(50, 100, false); // chooses the top row instead of dividing
    EXPECT_EQ(g.ListIndex(), 0);
    g.RowHeight = 18;
    g.resize(234, 30); // the strip is shorter than its thumb
    EXPECT_EQ(g.track(), 0);
    g.ZuD_Drag(25);
    EXPECT_EQ(g.IndexTop, 0);
    EXPECT_FALSE(g.render().isNull());
    EXPECT_EQ(g.SFactor, 0.0f);
    g.resize(234, 2); // narrower than the header
    EXPECT_FALSE(g.render().isNull());
}

TEST_F(Grid, OnlyTheRowsInViewArePainted)
{
    fill(8191);
    g.TopIndex(4000, false);
    const QImage img = g.render();
    EXPECT_EQ(g.rowsPaintedLast(), 22); // the slots that reach into the 380 pixels, the last ones clipped
    EXPECT_TRUE(g.HL == false);
    // The scroll strip is drawn for a long list, not for a short one.
    EXPECT_EQ(img.pixelColor(234 - 10, 372), QColor(29, 29, 38));
    // The strip: 17 shaded lines from (53, 53, 62) to (5, 5, 14) under a frame 16 wide in
    // (56, 58, 65), its right edge on the strip's 16th column.
    EXPECT_EQ(img.pixelColor(234 - 18, 300), QColor(56, 58, 65));
    EXPECT_EQ(img.pixelColor(234 - 3, 300), QColor(56, 58, 65));
    EXPECT_EQ(img.pixelColor(234 - 2, 300), QColor(5, 5, 14));
    fill(5);
    const QImage shortList = g.render();
    EXPECT_EQ(g.rowsPaintedLast(), 5);
    EXPECT_NE(shortList.pixelColor(234 - 10, 372), QColor(29, 29, 38));
}

TEST_F(Grid, TheSelectionStaysInViewAndTheThumbFollowsTheList)
{
    fill(100);
    int changes = 0;
    g.ValueChanged = [&](SamplesGrid::Int) { ++changes; };
    g.setListIndex(18);
    for (int i = 0; i < 5; ++i)
        g.Increment(1);
    EXPECT_EQ(g.ListIndex(), 23);
    EXPECT_EQ(g.IndexTop, 23 - g.visibleRows() + 1);
    EXPECT_EQ(changes, 5);
    g.Increment(-30); // outside the list: nothing
    EXPECT_EQ(changes, 5);
    const auto topThumb = g.thumbTop();
    g.TopIndex(1000, false); // past the end: the last screenful
    EXPECT_EQ(g.IndexTop, 100 - g.visibleRows());
    g.render();
    EXPECT_GT(g.thumbTop(), topThumb);
    // Dragging the thumb to the foot of its strip shows the end of the list.
    g.Event_MouseDown(234 - 10, 40, false);
    g.Event_MouseDrag(234 - 10, 379);
    EXPECT_EQ(g.IndexTop, 100 - g.visibleRows());
    g.Event_MouseDrag(234 - 10, 20);
    EXPECT_EQ(g.IndexTop, 0);
}

namespace {

// A press given in fractions of a pixel (a scaled screen) lands in the pixel it lies in: the
// last fraction of a row is still that row.
TEST_F(Grid, APressAtAFractionOfAPixelTakesThePixelUnderThePointer)
{
    fill(30);
    const std::pair<double, SamplesGrid::Int> cases[] = {
        {double(g.HeadHeight + 3 * g.RowHeight) - 0.4, 2}, {double(g.HeadHeight + 5 * g.RowHeight) - 0.5, 4},
        {double(g.HeadHeight + 5 * g.RowHeight) + 0.2, 5}};
    for (auto [y, row] : cases) {
        controltest::press(&g, QPointF(60.0 + row, y)); // a new place each time: no double click
        controltest::release(&g, QPointF(60.0 + row, y));
        EXPECT_EQ(g.Row, row) << y;
    }
}

} // namespace
