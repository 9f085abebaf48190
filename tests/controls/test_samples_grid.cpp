// The self-drawn key map grid: the row store's end, geometry that cannot divide by zero, only the
// rows in view painted, scrolling by the arrows once the selection left the painted rows, the
// thumb dragged through a long list, and second presses at the same point.
#include "ControlEvents.h"
#include "controls/SamplesGrid.h"
#include "model/Declaration_Module.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QImage>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include <gtest/gtest.h>

namespace {

struct Grid : ::testing::Test {
    Grid()
    {
        // The key map selector's values for its grid.
        g.RowHeight = 18;
        g.HeadHeight = 20;
        g.TextSize = 12;
        g.ColorBack = QColor(15, 15, 15);
        g.ColorFixBack = QColor(49, 49, 49);
        g.ColorFixFore = QColor(192, 192, 192);
        g.ColorFore = QColor(198, 198, 0);
        g.ColorGrid = QColor(64, 64, 64);
        g.ColorHeadFore = QColor(221, 221, 221);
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
    g.Rows = -3; // a row count the owner set below the cells: refused the same way
    EXPECT_FALSE(g.AddRow(1, "under"));
    EXPECT_EQ(g.Rows, -3);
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

TEST_F(Grid, TheArrowsScrollOnlyOnceTheSelectionLeftThePaintedRowsAndTheThumbFollowsTheList)
{
    fill(100);
    int changes = 0;
    g.ValueChanged = [&](SamplesGrid::Int) { ++changes; };
    g.setListIndex(0);
    g.render();
    ASSERT_TRUE(g.HL);
    const SamplesGrid::Int last = g.lastSlot(); // the lowest painted slot, partly clipped
    for (SamplesGrid::Int i = 0; i < last + 1; ++i) {
        g.Increment(1);
        g.render();
    }
    // The row past the lowest painted slot is selected out of view; the list has not moved.
    EXPECT_EQ(g.ListIndex(), last + 1);
    EXPECT_EQ(g.IndexTop, 0);
    EXPECT_FALSE(g.HL);
    // The next key brings the newly selected row to the top.
    g.Increment(1);
    EXPECT_EQ(g.ListIndex(), last + 2);
    EXPECT_EQ(g.IndexTop, last + 2);
    EXPECT_EQ(changes, last + 2);
    g.Increment(-300); // outside the list: nothing
    EXPECT_EQ(changes, last + 2);
    // Selecting a row out of view near the end puts the last screenful at the top.
    g.render();
    g.setListIndex(5);
    EXPECT_EQ(g.IndexTop, last + 2); // row last + 2 was painted: no scroll
    g.render();
    g.setListIndex(99);
    EXPECT_EQ(g.IndexTop, 100 - g.visibleRows());
    g.TopIndex(0, false);
    g.render();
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

TEST_F(Grid, ASecondPressAtTheSamePointIsADoubleClickOnlyInTime)
{
    fill(30);
    int changes = 0, doubles = 0;
    g.ValueChanged = [&](SamplesGrid::Int) { ++changes; };
    g.Double_Click = [&] { ++doubles; };
    const SamplesGrid::Int y = g.HeadHeight + 2 * g.RowHeight + 5;
    EXPECT_TRUE(g.Event_MouseDown(60, y, false));
    EXPECT_EQ(g.Row, 2);
    EXPECT_FALSE(g.Event_MouseDown(60, y, false)); // within the double-click time
    EXPECT_EQ(doubles, 1);
    EXPECT_EQ(changes, 1);
    // Pressed once more at that point: a first press again.
    EXPECT_TRUE(g.Event_MouseDown(60, y, false));
    EXPECT_EQ(changes, 2);
    // The double-click time runs out; the next press at the same point is a first press: it
    // selects its row again (the arrow moved the choice away) and reports it.
    g.render(); // row 2 in view: the arrow does not scroll
    g.Increment(1);
    EXPECT_EQ(changes, 3);
    Declaration_Module::Double_Click_ON = false;
    EXPECT_TRUE(g.Event_MouseDown(60, y, false));
    EXPECT_EQ(g.Row, 2);
    EXPECT_EQ(changes, 4);
    EXPECT_EQ(doubles, 1);
    // In time after it, a press there is a double click once more.
    EXPECT_FALSE(g.Event_MouseDown(60, y, false));
    EXPECT_EQ(doubles, 2);
    EXPECT_EQ(changes, 4);
    // A press in the header only arms the double click.
    EXPECT_FALSE(g.Event_MouseDown(60, 5, false));
    EXPECT_FALSE(g.Event_MouseDown(60, 5, false));
    EXPECT_EQ(doubles, 3);
    EXPECT_EQ(g.Row, 2);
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

// The wheel scrolls one row and is passed on; the header is drawn bold at text size 12 in the
// drawing surface's own font, not a chosen one.
TEST_F(Grid, TheWheelScrollsOneRowAndIsPassedOnAndTheHeaderTakesTheSurfacesFont)
{
    fill(100);
    QWheelEvent towards(QPointF(50, 100), QPointF(50, 100), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                        Qt::NoScrollPhase, false);
    towards.setAccepted(true);
    QCoreApplication::sendEvent(&g, &towards);
    EXPECT_EQ(g.IndexTop, 1);
    EXPECT_FALSE(towards.isAccepted()) << "the wheel goes on to the window";

    g.Heading = "WWWWWWWWWW";
    const QImage img = g.render();
    // The rightmost column of the header's text ink.
    int right = -1;
    for (int x = 0; x < img.width() - 20; ++x)
        for (int y = 3; y < 20; ++y)
            if (img.pixelColor(x, y).red() > 200 && img.pixelColor(x, y).green() > 200)
                right = std::max(right, x);
    auto inkEnd = [&](QFont f) {
        f.setPixelSize(12);
        f.setBold(true);
        return 3 + 7 + QFontMetrics(f).horizontalAdvance(QString::fromStdString(g.Heading));
    };
    const int surface = inkEnd(QFont()), arial = inkEnd(QFont("Arial"));
    ASSERT_GT(std::abs(surface - arial), 4) << "the two fonts cannot be told apart here";
    EXPECT_NEAR(right, surface, 3);
}

TEST_F(Grid, ColDisplayWidensForColumnsFromTheSecondOn)
{
    g.Cols = 3;
    g.ColWidth[2] = 30;
    g.ColWidth[3] = 25;
    struct Case {
        SamplesGrid::Int count;
        int width;
    };
    // 4 + the widths of columns 1 .. count (column 0 is not counted); a count outside 1 .. Cols
    // leaves the width as it was (500).
    const Case cases[] = {{1, 204}, {2, 234}, {3, 259}, {0, 500}, {4, 500}, {-1, 500}};
    for (const Case& c : cases) {
        g.resize(500, 380);
        g.ColDisplay(c.count);
        EXPECT_EQ(g.width(), c.width) << c.count;
        EXPECT_EQ(g.height(), 380) << c.count;
    }
}

TEST_F(Grid, AShorterListShowsNoRowsOfTheListBefore)
{
    fill(30);
    fill(25);
    g.TopIndex(99, false); // as far down as the list goes: 20 rows fit, rows 5 .. 24
    EXPECT_EQ(g.IndexTop, 5);
    g.render();
    // Slots 20 and 21 (the last one cut by the bottom edge) would show rows 25 and 26, which
    // only the list before held.
    EXPECT_EQ(g.rowsPaintedLast(), 20);
    // The cells keep the longer list's texts until rows are added over them.
    EXPECT_EQ(g.Cell(25, 1), "Map 26");
    g.clearRows();
    EXPECT_EQ(g.Cell(0, 0), "1");
    g.AddRow(7, "Seven");
    EXPECT_EQ(g.Cell(0, 1), "Seven");
    EXPECT_EQ(g.Cell(1, 1), "Map 2");
}

// What the grid holds is what it was given: a new grid starts at zero, black and empty; the
// column count is kept as given, also past the widths held; the thumb stands where its value
// puts it, also past the strip.
TEST_F(Grid, ItHoldsWhatItIsGiven)
{
    SamplesGrid fresh;
    EXPECT_EQ(fresh.Row, 0);
    EXPECT_EQ(fresh.RowHeight, 0);
    EXPECT_EQ(fresh.HeadHeight, 0);
    EXPECT_EQ(fresh.TextSize, 0);
    EXPECT_EQ(fresh.Cols, 0);
    for (const QColor& c : {fresh.ColorBack, fresh.ColorSel, fresh.ColorFore, fresh.ColorGrid, fresh.ColorFixBack,
                            fresh.ColorFixFore, fresh.ColorHead, fresh.ColorHeadFore})
        EXPECT_EQ(c, QColor(0, 0, 0));
    EXPECT_EQ(fresh.GIndex + fresh.CatDisplayMode + fresh.Zud_AValue + fresh.Zud_PValue, 0);
    EXPECT_FALSE(fresh.Foc);
    EXPECT_EQ(fresh.focusPolicy(), Qt::NoFocus);
    g.Initialize(40, 200, 60);
    EXPECT_EQ(g.Cols, 60);
    g.ColDisplay(55); // past the widths held: nothing
    EXPECT_EQ(g.width(), 234);
    fill(100);
    g.render();
    g.Zud_Value = 5000;
    EXPECT_EQ(g.thumbTop(), g.HeadHeight + SamplesGrid::Int(5000.0 / double(g.SFactor)));
}

// A drag on the strip of a list whose rows do not fill the list area, or of an empty one, moves
// the thumb's value and leaves the list where it is.
TEST_F(Grid, ADragOnTheStripOfAShortOrEmptyListMovesOnlyTheThumbsValue)
{
    for (int rows : {5, 0}) {
        SCOPED_TRACE(rows);
        fill(rows);
        g.Zud_Value = 3;
        g.Zud_mValue = 3;
        EXPECT_TRUE(g.Event_MouseDown(g.width() - 5, 200 + rows, false));
        EXPECT_EQ(g.DragType, 2);
        g.Event_MouseDrag(g.width() - 5, 300);
        const SamplesGrid::Int t = g.track();
        const double thumbHeight = double(g.height() - g.HeadHeight - t);
        const auto pos = std::clamp<SamplesGrid::Int>(SamplesGrid::Int(300 - g.HeadHeight - thumbHeight / 2), 0, t);
        const auto expected = static_cast<SamplesGrid::Int>(double(pos) * double(float(double(rows) / double(t))));
        EXPECT_EQ(g.Zud_Value, expected);
        EXPECT_EQ(g.Zud_mValue, expected);
        EXPECT_EQ(g.IndexTop, 0);
    }
}

// Column 1 is drawn after column 0 and the selection band: a name reaching down into the next
// slot shows over that slot's band.
TEST_F(Grid, TheNamesAreDrawnOverTheSelectionBand)
{
    g.clearRows();
    g.AddRow(1, "gjpqy gjpqy"); // descenders only on the row above the band
    g.AddRow(2, "");
    g.AddRow(3, "");
    g.TextSize = 40;
    g.setListIndex(1);
    const QImage img = g.render();
    // The band of slot 1 lies from y 19 to 35 of the list picture, drawn at (3, 20).
    int inked = 0;
    for (int y = 20 + 19; y < 20 + 35; ++y)
        for (int x = 3 + 44; x < 3 + 200; ++x) {
            const QColor c = img.pixelColor(x, y);
            if (c.red() > 100 && c.green() > 100 && c.blue() < 60)
                ++inked;
        }
    EXPECT_GT(inked, 0);
}

// A thumb value far past the strip puts the thumb far below the control, out of view, however
// far: its place never comes round into the strip.
TEST_F(Grid, AThumbFarPastTheStripStaysOutOfView)
{
    fill(100);
    g.render();
    g.Zud_Value = 1000;
    const QImage below = g.render();
    // 2^32 + 100 pixels down: a place that, cut to 32 bits, would be 100 pixels into the strip.
    g.Zud_Value = SamplesGrid::Int(std::ldexp(1.0, 32) * double(g.SFactor) + 100.0 * double(g.SFactor));
    EXPECT_EQ(g.render(), below);
    g.Zud_Value = std::numeric_limits<SamplesGrid::Int>::max();
    EXPECT_EQ(g.render(), below);
}
