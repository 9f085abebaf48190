// The list grid, the program grid and the drawn scroll bar, driven by real mouse, wheel and key
// events: selection, double click, row drag, keys, wheel and the own scroll strip with a list of
// 8,191 rows.
#include "ControlEvents.h"

#include "model/Declaration_Module.h"
#include "midi/Speech_Module.h"
#include "controls/LscrollClass.h"
#include "controls/QvrGridControl.h"
#include "controls/QvrPrgGridControl.h"
#include "midi/ClockWin.h"
#include "platform/Exceptions.h"

#include <QFontMetrics>
#include <QPainter>
#include <QListWidget>
#include <QScrollBar>
#include <QMimeData>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <stdexcept>

using namespace controltest;

namespace {

using Int = int64_t;

// A host that records every event of its grid.
struct Host {
    std::vector<std::pair<Int, Int>> changed;
    std::vector<Int> pops;
    int doubles = 0;
    int headers = 0;
    int captionCalls = 0;
    std::vector<std::string> keys;

    template <class Grid>
    void attach(Grid& g)
    {
        g.ValueChanged = [this](Int v, Int c) { changed.emplace_back(v, c); };
        g.Pop = [this](Int v, Int, Int, Int) { pops.push_back(v); };
        g.Double_Click = [this] { ++doubles; };
        g.PopHeader = [this](Int) { ++headers; };
        g.GetCaption = [this](Int v, Int c) {
            ++captionCalls;
            return c == 0 ? std::to_string(v) : "Name " + std::to_string(v);
        };
        g.Key_Down = [this](const std::string& k) {
            keys.push_back(k);
            return true;
        };
    }
};

// A list grid as the hosts make it: 362 x 424, rows of 20, a 24-pixel header, scheme 1.
struct ListGrid : ::testing::Test {
    QvrGridControl grid;
    Host host;
    void SetUp() override
    {
        Declaration_Module::Double_Click_ON = false;
        grid.resize(362, 424);
        grid.Initialize(40, 160, 100, 3, QColor(0x14, 0x16, 0x18));
        grid.SetCustomColors(1, false);
        host.attach(grid);
        grid.ChangeMode(0, {}, 8191, "All Presets:");
    }
    // The y of the middle of screen row j.
    static int rowY(int j) { return 24 + 20 * j + 10; }
    void expireDoubleClick() { ClockWin::instance().TW_Cancel_DnlCick->fire(); }
};

TEST_F(ListGrid, PressSelectsOneRowAndReportsItsValueAndColumn)
{
    click(&grid, QPoint(60, rowY(3)));
    EXPECT_EQ(grid.Row, 3);
    EXPECT_EQ(grid.GetValue(), 4);
    ASSERT_EQ(host.changed.size(), 1u);
    EXPECT_EQ(host.changed[0], std::make_pair(Int(4), Int(1)));
    // A press on the last pixel of a column or right of the last column reports column 0.
    expireDoubleClick();
    click(&grid, QPoint(39, rowY(1)));
    EXPECT_EQ(host.changed.back().second, 0);
    expireDoubleClick();
    click(&grid, QPoint(320, rowY(1)));
    EXPECT_EQ(host.changed.back().second, 0);
    EXPECT_EQ(grid.Selected(), std::vector<Int>{2});
}

// A press given in fractions of a pixel (a scaled screen) lands in the pixel it lies in: the
// last fraction of a row is still that row, the last of the header still the header.
TEST_F(ListGrid, APressAtAFractionOfAPixelTakesThePixelUnderThePointer)
{
    struct Case {
        double y;
        Int row; // -1: the header
    };
    const Case cases[] = {{24 + 20 * 3 + 19.6, 3}, {24 + 20 * 5 + 19.5, 5}, {23.6, -1}};
    for (const Case& c : cases) {
        expireDoubleClick();
        const size_t changes = host.changed.size();
        const int headers = host.headers;
        press(&grid, QPointF(60, c.y));
        release(&grid, QPointF(60, c.y));
        if (c.row < 0) {
            EXPECT_EQ(host.headers, headers + 1) << c.y;
            EXPECT_EQ(host.changed.size(), changes) << c.y;
        } else {
            EXPECT_EQ(grid.Row, c.row) << c.y;
            EXPECT_EQ(host.headers, headers) << c.y;
        }
    }
}

TEST_F(ListGrid, HeaderPressReportsThePopHeaderOnly)
{
    click(&grid, QPoint(60, 10));
    EXPECT_EQ(host.headers, 1);
    EXPECT_TRUE(host.changed.empty());
}

TEST_F(ListGrid, SecondPressNearTheFirstIsADoubleClickOfThisGridOnly)
{
    click(&grid, QPoint(60, rowY(2)));
    click(&grid, QPoint(64, rowY(2) + 2));
    EXPECT_EQ(host.doubles, 1);
    EXPECT_EQ(host.changed.size(), 1u) << "the repeat selects nothing";

    // After the double-click window closed the repeat is a fresh first press, not a lost click.
    click(&grid, QPoint(60, rowY(5)));
    expireDoubleClick();
    click(&grid, QPoint(61, rowY(5)));
    EXPECT_EQ(host.doubles, 1);
    EXPECT_EQ(host.changed.size(), 3u);

    // Another grid armed the shared flag: a press at this grid's remembered place is no double
    // click here.
    QvrGridControl other;
    other.resize(362, 424);
    other.Initialize(40, 160, 100, 3, Qt::black);
    other.ChangeMode(0, {}, 50, "");
    Host otherHost;
    otherHost.attach(other);
    expireDoubleClick();
    click(&grid, QPoint(60, rowY(7)));
    click(&other, QPoint(60, rowY(1)));
    click(&grid, QPoint(60, rowY(7)));
    EXPECT_EQ(host.doubles, 1);
    EXPECT_EQ(otherHost.doubles, 0);
    EXPECT_EQ(host.changed.back().first, 8) << "the press was taken as a click";
}

TEST_F(ListGrid, AGridThatArmedTheDoubleClickAndClosedLeavesNoTrace)
{
    {
        QvrGridControl closing;
        closing.resize(362, 424);
        closing.Initialize(40, 160, 100, 3, Qt::black);
        closing.ChangeMode(0, {}, 50, "");
        click(&closing, QPoint(60, rowY(1)));
        EXPECT_TRUE(Declaration_Module::Double_Click_ON);
    }
    // The window is gone while the flag is still up: this grid's press is an ordinary one.
    click(&grid, QPoint(60, rowY(1)));
    click(&grid, QPoint(200, rowY(6)));
    EXPECT_EQ(host.doubles, 0);
    EXPECT_EQ(host.changed.size(), 2u);
}

TEST_F(ListGrid, FocusSpeaksTheGridsDescription)
{
    grid.iTalk = "Select Effect";
    grid.show();
    grid.setFocus();
    QApplication::processEvents();
    EXPECT_EQ(Speech_Module::SpeakText, "Select Effect");
}

TEST_F(ListGrid, ContextualClickSelectsThenPops)
{
    click(&grid, QPoint(60, rowY(4)), Qt::RightButton);
    ASSERT_EQ(host.changed.size(), 1u);
    ASSERT_EQ(host.pops.size(), 1u);
    EXPECT_EQ(host.pops[0], 5);
    // The platform's contextual test decides: a Ctrl (Command) click is a plain click here.
    click(&grid, QPoint(60, rowY(6)), Qt::LeftButton, Qt::ControlModifier);
    EXPECT_EQ(host.changed.size(), 2u);
    EXPECT_EQ(host.pops.size(), 1u);
}

TEST_F(ListGrid, ShiftDragSelectsARangeAndAPressInsideStartsARowDrag)
{
    grid.MultiSelect = true;
    std::vector<std::string> drags;
    auto saved = QvrGridBase::dragStarter;
    QvrGridBase::dragStarter = [&](QvrGridBase&, QMimeData* data) {
        drags.push_back(data->data(data->formats().value(0)).toStdString());
        delete data;
    };
    grid.GetDragType = [] { return std::string("Bank Preset"); };

    press(&grid, QPoint(60, rowY(5)), Qt::LeftButton, Qt::ShiftModifier);
    drag(&grid, QPoint(60, rowY(2)), Qt::ShiftModifier);
    release(&grid, QPoint(60, rowY(2)));
    EXPECT_TRUE(host.changed.empty());
    EXPECT_EQ(grid.Selected(), (std::vector<Int>{3, 4, 5, 6}));

    expireDoubleClick();
    click(&grid, QPoint(60, rowY(3)));
    ASSERT_EQ(drags.size(), 1u);
    EXPECT_EQ(drags[0], "Bank Preset");
    EXPECT_EQ(grid.Selected().size(), 4u) << "starting a drag keeps the range";

    // The next press inside the range is an ordinary click.
    expireDoubleClick();
    click(&grid, QPoint(60, rowY(4)));
    EXPECT_EQ(drags.size(), 1u);
    EXPECT_EQ(grid.Selected(), std::vector<Int>{5});
    ASSERT_EQ(host.changed.size(), 1u);

    // A contextual click keeps the selection and only pops.
    grid.SelectAll();
    click(&grid, QPoint(60, rowY(9)), Qt::RightButton);
    EXPECT_EQ(host.pops.size(), 1u);
    EXPECT_EQ(grid.Selected().size(), 8191u);
    QvrGridBase::dragStarter = saved;
}

TEST_F(ListGrid, ArrowKeysMoveTheSelectionAndOtherKeysGoToTheHost)
{
    key(&grid, Qt::Key_Down);
    EXPECT_EQ(grid.Row, 0);
    key(&grid, Qt::Key_Up);
    EXPECT_EQ(grid.Row, 0);
    ASSERT_EQ(host.changed.size(), 1u);
    EXPECT_EQ(host.changed[0], std::make_pair(Int(1), Int(1)));
    // Arrowing past the page puts the next page at the top.
    for (int i = 0; i < 20; ++i)
        key(&grid, Qt::Key_Right);
    EXPECT_EQ(grid.Row, 20);
    EXPECT_EQ(grid.IndexTop, 20);
    key(&grid, Qt::Key_A, "a");
    ASSERT_EQ(host.keys.size(), 1u);
    EXPECT_EQ(host.keys[0], "a");
    // The last row: down selects it again and reports it again.
    grid.SetValue(8191, true);
    const size_t before = host.changed.size();
    key(&grid, Qt::Key_Down);
    EXPECT_EQ(grid.Row, 8190);
    EXPECT_EQ(host.changed.size(), before + 1);

    grid.MultiSelect = true;
    key(&grid, Qt::Key_Up);
    EXPECT_EQ(grid.Row, 8190) << "a multi-selection grid takes no arrows";
}

TEST_F(ListGrid, WheelOverTheRowsAndOverTheStripScrollsOneRow)
{
    hover(&grid, QPoint(60, rowY(2)));
    for (int i = 0; i < 3; ++i)
        wheel(&grid, QPoint(60, rowY(2)), true);
    EXPECT_EQ(grid.IndexTop, 3);
    EXPECT_EQ(grid.Value, 3);
    wheel(&grid, QPoint(60, rowY(2)), false);
    EXPECT_EQ(grid.IndexTop, 2);
    hover(&grid, QPoint(355, rowY(2)));
    wheel(&grid, QPoint(355, rowY(2)), true);
    EXPECT_EQ(grid.Value, 3);
    EXPECT_EQ(grid.IndexTop, 3);

    // A grid whose rows all fit does not move.
    grid.ChangeMode(0, {}, 20, "");
    hover(&grid, QPoint(60, rowY(2)));
    wheel(&grid, QPoint(60, rowY(2)), true);
    EXPECT_EQ(grid.IndexTop, 0);
}

// A turn with no vertical step (a sideways swipe) over the rows moves nothing but still brings the
// scroll position to the top row and forgets the remembered press: the next press at that place
// is a first press again.
TEST_F(ListGrid, ASidewaysTurnOverTheRowsForgetsThePressPlace)
{
    click(&grid, QPoint(60, rowY(2)));
    EXPECT_TRUE(grid.Event_MouseWheel(60, rowY(2), 5, 0));
    EXPECT_EQ(grid.IndexTop, 0);
    click(&grid, QPoint(61, rowY(2)));
    EXPECT_EQ(host.doubles, 0);
    EXPECT_EQ(host.changed.size(), 2u) << "the press after the turn is a first press";
    // Over the strip such a turn does nothing at all.
    hover(&grid, QPoint(355, rowY(2)));
    const Int value = grid.Value;
    EXPECT_TRUE(grid.Event_MouseWheel(355, rowY(2), 5, 0));
    EXPECT_EQ(grid.Value, value);
}

// The turn scrolls by the strip or by the rows as the last move found the pointer, not where the
// wheel turns: at the bottom the strip stops at its end, while the rows go one row further.
TEST_F(ListGrid, AWheelTurnScrollsByThePlaceOfTheLastMove)
{
    grid.DrawMe();
    press(&grid, QPoint(355, 60));
    drag(&grid, QPoint(355, 2000));
    release(&grid, QPoint(355, 2000));
    ASSERT_EQ(grid.IndexTop, 8171);
    hover(&grid, QPoint(60, rowY(2)));
    wheel(&grid, QPoint(355, rowY(2)), true);
    EXPECT_EQ(grid.IndexTop, 8172) << "a turn over the strip after a move over the rows";
    EXPECT_EQ(grid.Value, 8171);
    wheel(&grid, QPoint(60, rowY(2)), false);
    hover(&grid, QPoint(355, rowY(2)));
    wheel(&grid, QPoint(60, rowY(2)), true);
    EXPECT_EQ(grid.IndexTop, 8171) << "a turn over the rows after a move over the strip";
    EXPECT_EQ(grid.Value, 8171);
}

TEST_F(ListGrid, ThumbDragOnTheOwnStripReachesBothEndsOf8191Rows)
{
    grid.DrawMe();
    // P = 21 rows of the whole height, so Max = 8191 + 1 - 21.
    EXPECT_EQ(grid.Max, 8171);
    press(&grid, QPoint(355, 60));
    EXPECT_EQ(grid.IndexTop, 0) << "a press on the strip does not page";
    drag(&grid, QPoint(355, 2000));
    EXPECT_EQ(grid.Value, 8171);
    EXPECT_EQ(grid.IndexTop, 8171);
    drag(&grid, QPoint(355, 224));
    EXPECT_GT(grid.Value, 3000);
    EXPECT_LT(grid.Value, 5000);
    drag(&grid, QPoint(355, -50));
    EXPECT_EQ(grid.Value, 0);
    release(&grid, QPoint(355, -50));
    // The thumb is drawn at the top of the strip at position 0 and near its foot at Max.
    grid.DrawMe();
    EXPECT_EQ(grid.CalculateTop(), 0);
}

// The clamped top-row setter: 424 high in rows of 20 holds P = 21 rows.
TEST_F(ListGrid, TheClampedTopRowSetterKeepsTheTopWhereTheRowsFillTheGrid)
{
    const struct {
        Int rows, row, top, max;
    } cases[] = {
        {8191, 50, 50, 8171},   {8191, -3, 0, 8171}, {8191, 8171, 8171, 8171},
        {8191, 9000, 8171, 8171}, {10, 5, 0, 9},     {21, 1, 1, 20},
    };
    for (const auto& c : cases) {
        grid.ChangeMode(0, {}, c.rows, "");
        grid.IndexTop = 7;
        grid.setTopIndex_n(c.row, false);
        EXPECT_EQ(grid.IndexTop, c.top) << c.rows << " rows, row " << c.row;
        EXPECT_EQ(grid.Max, c.max) << c.rows << " rows, row " << c.row;
    }
}

// The header's heading is drawn bold at text size 12 in the drawing surface's own font, from
// x 7 of the band that starts at x 3.
TEST_F(ListGrid, TheHeadingTakesTheSurfacesOwnFont)
{
    grid.ChangeMode(0, {}, 8191, "WWWWWWWWWW");
    grid.DrawMe();
    const QImage& img = grid.buffer();
    int right = -1;
    for (int x = 0; x < img.width() - 20; ++x)
        for (int y = 2; y < 21; ++y)
            if (img.pixelColor(x, y).red() > 150)
                right = std::max(right, x);
    auto inkEnd = [&](QFont f) {
        f.setPixelSize(12);
        f.setBold(true);
        return 3 + 7 + QFontMetrics(f).horizontalAdvance(QString::fromStdString(grid.Heading));
    };
    const int surface = inkEnd(QFont()), arial = inkEnd(QFont("Arial"));
    ASSERT_GT(std::abs(surface - arial), 4) << "the two fonts cannot be told apart here";
    EXPECT_NEAR(right, surface, 3);
}

TEST_F(ListGrid, RepaintAsksOnlyForTheVisibleRows)
{
    grid.SetValue(4000, true);
    host.captionCalls = 0;
    grid.DrawMe();
    // L = 423 / 20 = 21: 22 row positions, three captions each.
    EXPECT_EQ(host.captionCalls, 22 * 3);
    EXPECT_LE(grid.IndexTop, 3999);
    EXPECT_GT(grid.IndexTop + 22, 3999);
}

TEST_F(ListGrid, AFailingRowHandlerDoesNotEndTheRepaint)
{
    int later = 0;
    grid.GetCaption = [&](Int v, Int c) -> std::string {
        if (v == 2)
            throw std::runtime_error("host failed");
        if (v > 2 && c == 0)
            ++later;
        return std::to_string(v);
    };
    grid.DrawMe();
    EXPECT_EQ(later, 20) << "rows after the failing one are still painted";
}

TEST_F(ListGrid, SelectedRowShowsTheSelectionBarAndPressedCells)
{
    grid.SetValue(3, false);
    grid.DrawMe();
    const QImage& img = grid.buffer();
    // Column 0 of screen row 2 carries the bar (scheme 1: #696969) at x = 3 + 30.
    EXPECT_EQ(img.pixelColor(3 + 30, 24 + 40 + 10), QColor(0x69, 0x69, 0x69));
    EXPECT_NE(img.pixelColor(3 + 30, 24 + 20 + 10), QColor(0x69, 0x69, 0x69));
    // The strip is drawn (rows do not fit) in its darkening ramp.
    EXPECT_EQ(img.pixelColor(362 - 17 + 1, 24 + 300).red(), 50);
    // Its outline has corners 2 by 2 (a rounding of one pixel): the bottom right corner keeps
    // the pixel beside the cut corner (a rounding of two pixels would cut it off too; the thumb
    // covers the top at position 0).
    EXPECT_EQ(img.pixelColor(362 - 17 + 15, 423), QColor(0x38, 0x3A, 0x41));
    EXPECT_EQ(img.pixelColor(362 - 17 + 15, 422), QColor(0x38, 0x3A, 0x41));
    EXPECT_NE(img.pixelColor(362 - 17, 423), QColor(0x38, 0x3A, 0x41));
}

TEST(GridLimits, ShortHostArraysAreRefusedAndManyColumnsAndAZeroMaxClamped)
{
    QvrGridControl g;
    g.resize(300, 40);
    g.Initialize(40, 160, 100, 80, Qt::black);
    EXPECT_EQ(g.Cols, 50);
    g.ChangeMode(1, {0, 4096, 4097, 4100}, 3, "List");
    EXPECT_EQ(g.Rows, 3);
    g.setRows(10);
    EXPECT_EQ(g.Rows, 3);
    g.SetValue(4100, false);
    EXPECT_EQ(g.Row, 2);
    // The host promised five values but handed three (plus the unused entry 0), or none: the list
    // is not taken, and the grid keeps the one it had.
    EXPECT_THROW(g.ChangeMode(1, {0, 1, 2, 3}, 5, "Other"), platform::OutOfBoundsException);
    EXPECT_THROW(g.ChangeMode(1, {}, 4, ""), platform::OutOfBoundsException);
    EXPECT_EQ(g.Rows, 3);
    EXPECT_EQ(g.Heading, "List");
    EXPECT_EQ(g.GetValue(), 4100);
    EXPECT_EQ(g.UAU, (std::vector<Int>{4096, 4097, 4100}));
    g.ChangeMode(1, {0}, 0, "");
    EXPECT_EQ(g.Rows, 0);
    // One row that does not fit: Max is 0 and neither the thumb nor a drag divides by it.
    g.ChangeMode(0, {}, 1, "");
    g.DrawMe();
    EXPECT_EQ(g.Max, 0);
    EXPECT_EQ(g.CalculateTop(), 0);
    press(&g, QPoint(290, 30));
    drag(&g, QPoint(290, 35));
    EXPECT_EQ(g.Value, 0);
}

TEST(GridLimits, DisplayModesPaintTheirCells)
{
    QvrGridControl g;
    g.resize(300, 200);
    g.Initialize(40, 200, 0, 2, Qt::black);
    g.SetCustomColors(7, false);
    g.ChangeMode(0, {}, 30, "FX");
    int pics = 0;
    g.DisplayType = 1;
    g.GetPicUp = [&](Int, Int) {
        ++pics;
        QImage img(185, 20, QImage::Format_RGB32);
        img.fill(QColor(0, 200, 0));
        return img;
    };
    g.DrawMe();
    EXPECT_GT(pics, 0);
    EXPECT_EQ(g.buffer().pixelColor(3 + 100, 24 + 10), QColor(0, 200, 0));
    g.DisplayType = 9;
    pics = 0;
    g.DrawMe();
    EXPECT_EQ(pics, 0);
}

// The row geometry of the list grid: columns at 40, 160 and 100 pixels put the texts at X = 4, 44,
// 204 and the bevelled cells of mode 2 at the columns' left edges, row 2 at its top 40 (screen 64
// under the 24-pixel header); each mode asks for the columns it paints, and a grid 404 high paints
// 21 rows.
TEST(GridRows, CellsStandAtTheirColumnsAndEachModeAsksForItsColumns)
{
    QvrGridControl g;
    g.resize(360, 200);
    g.Initialize(40, 160, 100, 3, Qt::black);
    g.SetCustomColors(1, false);
    const Int bases[3][3] = {{0, 0, 0}, {50, 60, 70}, {10, 20, 30}};
    for (int k = 1; k <= 2; ++k)
        for (int c = 0; c < 3; ++c)
            g.RGB_C[k][c] = bases[k][c];
    g.ChangeMode(0, {}, 30, "List");
    std::map<Int, int> asked; // column -> requests
    g.GetCaption = [&](Int, Int column) {
        ++asked[column];
        return std::string();
    };
    g.DrawMe();
    const QImage& img = g.buffer();
    // Row 2, column 1: the top edge in base + 96, the left edge in the fixed dark grey.
    EXPECT_EQ(img.pixelColor(3 + 41, 24 + 40), QColor(146, 156, 166));
    EXPECT_EQ(img.pixelColor(3 + 40, 24 + 46), QColor(39, 39, 39));
    // Column 2 starts at 200.
    EXPECT_EQ(img.pixelColor(3 + 201, 24 + 40), QColor(106, 116, 126));
    EXPECT_EQ(img.pixelColor(3 + 200, 24 + 46), QColor(39, 39, 39));

    struct Case {
        Int mode, cols, rows, height;
        std::map<Int, int> columns; // requests per column for one paint
    };
    const Case cases[] = {
        {2, 3, 30, 200, {{0, 10}, {1, 10}, {2, 10}}},
        {2, 1, 30, 200, {{0, 10}}},
        {0, 2, 30, 200, {{0, 10}, {1, 10}}},
        {0, 1, 30, 200, {{0, 10}, {1, 10}}},
        {1, 4, 30, 200, {{0, 10}}},
        {2, 3, 0, 200, {}},
        {2, 3, 30, 404, {{0, 21}, {1, 21}, {2, 21}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode) + " cols " + std::to_string(c.cols) + " rows " +
                     std::to_string(c.rows) + " height " + std::to_string(c.height));
        QvrGridControl h;
        h.resize(360, int(c.height));
        h.Initialize(40, 160, 100, c.cols, Qt::black);
        h.DisplayType = c.mode;
        h.ChangeMode(0, {}, c.rows, "");
        std::map<Int, int> got;
        int pictures = 0;
        h.GetCaption = [&](Int, Int column) {
            ++got[column];
            return std::string("x");
        };
        h.GetPicUp = [&](Int, Int) {
            ++pictures;
            return QImage();
        };
        h.GetPicDn = h.GetPicUp;
        h.DrawMe();
        EXPECT_EQ(got, c.columns);
        EXPECT_EQ(pictures, c.mode == 1 ? 10 * 3 : 0);
    }
}

TEST(GridRows, PaintRowDrawsTheOneRowOfThatValueOverWhatIsThere)
{
    QvrGridControl g;
    g.resize(360, 200);
    g.Initialize(40, 160, 100, 2, Qt::black);
    g.SetCustomColors(1, false);
    g.ChangeMode(0, {}, 30, "List");
    g.Row = 4;
    std::vector<std::pair<Int, Int>> asked;
    g.GetCaption = [&](Int v, Int column) {
        asked.emplace_back(v, column);
        return std::string();
    };
    QImage target(360, 200, QImage::Format_RGB32);
    target.fill(Qt::white);
    {
        QPainter p(&target);
        g.PaintRow(p, 77); // no visible row has the value 77
    }
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(target.pixelColor(100, 100), QColor(Qt::white));
    {
        QPainter p(&target);
        g.PaintRow(p, 5); // row 4, the current one, on screen row 4
    }
    // Columns 0 to 2 whatever Cols is.
    EXPECT_EQ(asked, (std::vector<std::pair<Int, Int>>{{5, 0}, {5, 1}, {5, 2}}));
    // The bar from x 3 to 8 short of the last column's right edge (X(2) = 204), between the lines.
    const int top = 24 + 4 * 20;
    EXPECT_EQ(target.pixelColor(3, top + 5), g.ColorSel);
    EXPECT_EQ(target.pixelColor(3 + 192 - 1, top + 5), g.ColorSel);
    EXPECT_EQ(target.pixelColor(3 + 192, top + 5), QColor(Qt::white));
    EXPECT_EQ(target.pixelColor(100, top), QColor(Qt::white));
    EXPECT_EQ(target.pixelColor(100, top + 20), QColor(Qt::white));
}

// ---- program grid ----

struct ProgramGrid : ::testing::Test {
    QvrPrgGridControl grid;
    Host host;
    int catCalls = 0;
    void SetUp() override
    {
        Declaration_Module::Double_Click_ON = false;
        grid.resize(362, 424);
        grid.Initialize(40, 46, 144, 120, 4, QColor(0x03, 0x04, 0x05));
        grid.SetCustomColors(1, false);
        host.attach(grid);
        grid.GetCatM = [this](Int v) {
            ++catCalls;
            return v % 14;
        };
        grid.GetCatS = [](Int) { return Int(0); };
    }
};

// The rows are read from the host at every paint: a paint that finds every shown row as it was
// shows the picture kept; a name changed without a word to the grid shows at the next paint,
// and only its row looks different.
TEST_F(ListGrid, AChangedNameShowsAtTheNextPaintInItsRowAlone)
{
    std::map<Int, std::string> names;
    grid.GetCaption = [&](Int v, Int c) -> std::string {
        ++host.captionCalls;
        if (c == 0)
            return std::to_string(v);
        const auto it = names.find(v);
        return it != names.end() ? it->second : "Name " + std::to_string(v);
    };
    grid.show();
    grid.DrawMe();
    const QImage before = grid.buffer().copy();
    // A mark in the buffer stays through a paint that finds nothing changed, though the host
    // was asked for every shown row again.
    const_cast<QImage&>(grid.buffer()).setPixelColor(300, rowY(8), QColor(255, 0, 255));
    host.captionCalls = 0;
    grid.DrawMe();
    EXPECT_EQ(host.captionCalls, 22 * 3);
    EXPECT_EQ(grid.buffer().pixelColor(300, rowY(8)), QColor(255, 0, 255));
    // Value 4 is screen row 3.
    names[4] = "WWWW WWWW WWWW";
    const QImage shown = grid.grab().toImage().convertToFormat(QImage::Format_RGB32);
    auto rowDiffers = [&](int j) {
        for (int y = 24 + 20 * j + 1; y < 24 + 20 * (j + 1); ++y)
            for (int x = 0; x < 330; ++x)
                if (QPoint(x, y) != QPoint(300, rowY(8)) && shown.pixel(x, y) != before.pixel(x, y))
                    return true;
        return false;
    };
    EXPECT_TRUE(rowDiffers(3));
    for (int j : {0, 1, 2, 4, 5, 8, 19})
        EXPECT_FALSE(rowDiffers(j)) << j;
    // Only the changed row was drawn again: the mark in row 8 is still there.
    EXPECT_EQ(shown.pixelColor(300, rowY(8)), QColor(255, 0, 255));
}

// The program grid's rows are also told by their categories: a category changed shows its icon
// at the next paint.
TEST_F(ProgramGrid, AChangedCategoryShowsAtTheNextPaint)
{
    Int first = 1;
    grid.GetCatM = [&](Int v) { return v == 1 ? first : Int(0); };
    grid.ChangeMode(0, {}, 8191, "All");
    grid.DrawMe();
    const QColor piano = grid.buffer().pixelColor(3 + 60, 24 + 10);
    first = 8;
    grid.DrawMe();
    EXPECT_NE(grid.buffer().pixelColor(3 + 60, 24 + 10), piano);
    first = 1;
    grid.DrawMe();
    EXPECT_EQ(grid.buffer().pixelColor(3 + 60, 24 + 10), piano);
}

TEST_F(ProgramGrid, ValuesAreProgramNumbersAndSetValueScrollsIntoView)
{
    std::vector<Int> list{0};
    for (Int v = 129; v <= 256; ++v)
        list.push_back(v);
    grid.ChangeMode(1, list, 128, "Bank 2");
    grid.SetValue(200, true);
    EXPECT_EQ(grid.Row, 71);
    EXPECT_LE(grid.IndexTop, 71);
    EXPECT_GT(grid.IndexTop + 20, 71);
    grid.ChangeMode(0, {}, 8191, "All");
    grid.SetValue(100, false);
    EXPECT_EQ(grid.Row, 99);
    EXPECT_EQ(grid.GetValue(), 100);
    grid.SetValue(8192, false);
    EXPECT_EQ(grid.Row, -1);
    EXPECT_TRUE(grid.Selected().empty());
}

TEST_F(ProgramGrid, EveryPaintedRowAsksItsCategoryAndShowsAFramedIcon)
{
    grid.ChangeMode(0, {}, 8191, "All");
    grid.DrawMe();
    EXPECT_EQ(catCalls, 22);
    const QImage& img = grid.buffer();
    // The black border of the first row's icon at x 44 of the row picture, y 0..3.
    EXPECT_EQ(img.pixelColor(3 + 44, 24 + 1), QColor(Qt::black));
    EXPECT_EQ(img.pixelColor(3 + 60, 24 + 2), QColor(Qt::black));
    // Inside the border the category picture shows, not black.
    EXPECT_NE(img.pixelColor(3 + 60, 24 + 10), QColor(Qt::black));
}

// Within a row the host is asked for the number, the name and the category text first, then for
// the two categories of the icon drawn after them; rows from the top.
TEST_F(ProgramGrid, ARowAsksItsCaptionsThenItsCategories)
{
    std::vector<std::string> asked;
    grid.GetCaption = [&](Int v, Int kind) {
        asked.push_back("caption " + std::to_string(v) + "/" + std::to_string(kind));
        return std::to_string(v);
    };
    grid.GetCatM = [&](Int v) {
        asked.push_back("main " + std::to_string(v));
        return Int(1);
    };
    grid.GetCatS = [&](Int v) {
        asked.push_back("sub " + std::to_string(v));
        return Int(0);
    };
    grid.ChangeMode(0, {}, 2, "All");
    grid.DrawMe();
    EXPECT_EQ(asked, (std::vector<std::string>{"caption 1/0", "caption 1/1", "caption 1/2", "main 1", "sub 1",
                                               "caption 2/0", "caption 2/1", "caption 2/2", "main 2", "sub 2"}));
}

// The category column draws at its own size of 11 for its cell alone: with a TextSize of 10 the
// rows after the first draw their numbers, names and categories exactly as the first does, not
// at a size left over from the category cell before them.
TEST_F(ProgramGrid, EveryRowKeepsTheGridsTextSizeAfterTheCategoryCell)
{
    grid.TextSize = 10;
    grid.GetCatM = [](Int) { return Int(6); };
    grid.GetCaption = [](Int, Int kind) { return std::string(kind == 0 ? "88" : "WWW WWW"); };
    grid.ChangeMode(0, {}, 8191, "All");
    grid.Row = -1;
    grid.DrawMe();
    const QImage& img = grid.buffer();
    int differing = 0;
    for (int dy = 2; dy < 20; ++dy)
        for (int x = 3; x < 3 + 338; ++x)
            for (int j : {1, 2, 5})
                if (img.pixel(x, 24 + dy) != img.pixel(x, 24 + 20 * j + dy))
                    ++differing;
    EXPECT_EQ(differing, 0);
    // The rows do show text at size 10: the same grid at 12 draws them otherwise.
    QvrPrgGridControl at12;
    at12.resize(362, 424);
    at12.Initialize(40, 46, 144, 120, 4, QColor(0x03, 0x04, 0x05));
    at12.SetCustomColors(1, false);
    at12.GetCatM = grid.GetCatM;
    at12.GetCaption = grid.GetCaption;
    at12.ChangeMode(0, {}, 8191, "All");
    at12.Row = -1;
    at12.TextSize = 12;
    at12.DrawMe();
    int sizeShows = 0;
    for (int dy = 2; dy < 20; ++dy)
        for (int x = 3; x < 3 + 230; ++x)
            if (img.pixel(x, 24 + 20 + dy) != at12.buffer().pixel(x, 24 + 20 + dy))
                ++sizeShows;
    EXPECT_GT(sizeShows, 0);
}

TEST(ProgramGridIcons, CategoryTableChoosesPictureAndFrame)
{
    struct Case {
        Int m, s;
        const char* pic;
        int frame;
    };
    const Case cases[] = {
        {7, 2, "leads_Cat_sm", 0}, {7, 3, "synbass_Cat_sm", 0}, {7, 5, "synth_Cat_sm", 0},
        {2, 3, "epiano_cat_sm", 3}, {1, 1, "Piano_Cat_sm", 0},  {4, 5, "Organ_Cat_sm", 0},
        {11, 2, "Bass_cat_sm", 1},  {11, 1, "Guitar_Cat_sm", 1}, {11, 0, "Guitar_Cat_sm", 0},
        {12, 1, "Drums_Cat_sm", 0}, {12, 2, "Perc_Cat_sm", 0},
    };
    for (const auto& c : cases) {
        auto got = QvrPrgGridControl::iconFor(c.m, c.s);
        ASSERT_NE(got.picture, nullptr);
        EXPECT_STREQ(got.picture, c.pic) << c.m << "/" << c.s;
        EXPECT_EQ(got.frame, c.frame) << c.m << "/" << c.s;
    }
    EXPECT_EQ(QvrPrgGridControl::iconFor(14, 0).picture, nullptr);
    EXPECT_EQ(QvrPrgGridControl::iconFor(-1, 0).picture, nullptr);
}

TEST_F(ProgramGrid, DoubleClickAndWheelWorkAsInTheListGrid)
{
    grid.ChangeMode(0, {}, 8191, "All");
    click(&grid, QPoint(150, 24 + 50));
    click(&grid, QPoint(152, 24 + 51));
    EXPECT_EQ(host.doubles, 1);
    EXPECT_EQ(host.changed.size(), 1u);
    hover(&grid, QPoint(150, 100));
    wheel(&grid, QPoint(150, 100), true);
    EXPECT_EQ(grid.IndexTop, 1);
}

// ---- drawn scroll bar ----

TEST(DrawnScrollBar, PositionsAreClampedAndReportedOnce)
{
    LscrollClass bar;
    bar.resize(16, 200);
    int changes = 0;
    bar.Changed = [&] { ++changes; };
    bar.Value = 3;
    bar.SetPosition(-5, true);
    EXPECT_EQ(bar.Value, 0);
    EXPECT_EQ(changes, 1);
    bar.SetPosition(-1, true);
    EXPECT_EQ(changes, 1);
    bar.SetPosition(500, true);
    EXPECT_EQ(bar.Value, 100);
}

TEST(DrawnScrollBar, EndSquaresPagesThumbDragAndWheel)
{
    LscrollClass bar;
    bar.resize(16, 200);
    bar.Value = 4;
    click(&bar, QPoint(8, 5));
    EXPECT_EQ(bar.Value, 0) << "the vertical end squares step by LargeChange";
    click(&bar, QPoint(8, 195));
    EXPECT_EQ(bar.Value, 10);
    const int t = int(bar.CalculateTop());
    click(&bar, QPoint(8, t - 1));
    EXPECT_EQ(bar.Value, 0);
    const int t0 = int(bar.CalculateTop());
    click(&bar, QPoint(8, t0 + 43));
    EXPECT_EQ(bar.Value, 10);
    // On the thumb: no move; the drag follows the thumb's centre.
    const int t1 = int(bar.CalculateTop());
    press(&bar, QPoint(8, t1 + 20));
    EXPECT_EQ(bar.Value, 10);
    drag(&bar, QPoint(8, 37));
    EXPECT_EQ(bar.Value, 0);
    drag(&bar, QPoint(8, 900));
    EXPECT_EQ(bar.Value, 100);
    release(&bar, QPoint(8, 900));
    wheel(&bar, QPoint(8, 100), false);
    EXPECT_EQ(bar.Value, 99);

    LscrollClass hbar;
    hbar.Orient = 1;
    hbar.resize(200, 16);
    hbar.Value = 4;
    click(&hbar, QPoint(5, 8));
    EXPECT_EQ(hbar.Value, 3) << "the horizontal end squares step by one";
    wheel(&hbar, QPoint(100, 8), true);
    EXPECT_EQ(hbar.Value, 4);
}

// The end squares of a horizontal bar step by one, the track beside them pages: a press at a
// fraction of a pixel counts by the pixel it lies in.
TEST(DrawnScrollBar, APressAtAFractionOfAPixelTakesThePixelUnderThePointer)
{
    struct Case {
        double x;
        Int value;
    };
    LscrollClass bar;
    bar.Orient = 1;
    bar.resize(200, 16);
    bar.Value = 50;
    const Int pageDown = std::max<Int>(0, 50 - bar.LargeChange), pageUp = std::min<Int>(100, 50 + bar.LargeChange);
    ASSERT_GT(bar.CalculateTop(), 17) << "the thumb must lie clear of the left end square";
    ASSERT_LT(bar.CalculateTop() + 42, 183) << "and of the right one";
    const Case cases[] = {{15.6, 49}, {184.6, pageUp}, {16.2, pageDown}, {185.2, 51}};
    for (const Case& c : cases) {
        bar.Value = 50;
        press(&bar, QPointF(c.x, 8));
        release(&bar, QPointF(c.x, 8));
        EXPECT_EQ(bar.Value, c.value) << c.x;
    }
}

// The horizontal track draws only its outline and the thumb: whatever lies under the bar shows
// through the track's inside, and the outline is the track's dark grey.
TEST(DrawnScrollBar, AHorizontalTrackDrawsItsOutlineAndLeavesItsInsideUnpainted)
{
    LscrollClass bar;
    bar.Orient = 1;
    bar.resize(200, 16);
    const QColor under(200, 30, 40);
    QImage img(200, 16, QImage::Format_ARGB32);
    img.fill(under);
    bar.render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
    // Value 0: the thumb covers the track's first 42 pixels, from x 16 of the bar.
    EXPECT_EQ(img.pixelColor(120, 8), under);
    EXPECT_EQ(img.pixelColor(150, 5), under);
    EXPECT_EQ(img.pixelColor(120, 0), QColor(0x40, 0x40, 0x40));
    EXPECT_EQ(img.pixelColor(120, 15), QColor(0x40, 0x40, 0x40));
}

// The bar steps by the turn and leaves it unhandled, so that the turn goes on to its host.
TEST(DrawnScrollBar, TheWheelStepsTheBarAndLeavesTheTurnUnhandled)
{
    struct Case {
        int orient;
        QSize size;
        QPointF at;
    } cases[] = {{0, {16, 200}, {8, 100}}, {1, {200, 16}, {100, 8}}};
    for (const Case& c : cases) {
        LscrollClass bar;
        bar.Orient = c.orient;
        bar.resize(c.size);
        bar.Value = 5;
        QWheelEvent e(c.at, bar.mapToGlobal(c.at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(&bar, &e);
        EXPECT_EQ(bar.Value, 6) << "orient " << c.orient;
        EXPECT_FALSE(e.isAccepted()) << "orient " << c.orient;
    }
}

TEST(DrawnScrollBar, ZeroMaxDoesNotDivide)
{
    LscrollClass bar;
    bar.resize(16, 200);
    bar.Max = 0;
    EXPECT_EQ(bar.CalculateTop(), 16);
    press(&bar, QPoint(8, 30));
    drag(&bar, QPoint(8, 150));
    EXPECT_EQ(bar.Value, 0);
    QImage img(16, 200, QImage::Format_ARGB32);
    bar.render(&img);
}

TEST(DrawnScrollBar, DrivesAListWidget)
{
    QListWidget list;
    for (int i = 0; i < 30; ++i)
        list.addItem(QString("Row %1").arg(i));
    list.resize(150, 200);
    list.show();
    QApplication::processEvents();
    const int rowH = list.sizeHintForRow(0);
    ASSERT_GT(rowH, 0);
    LscrollClass bar;
    bar.resize(16, 50);
    bar.LSB = &list;
    bar.SetMax(false);
    const int rows = 200 / rowH;
    EXPECT_EQ(bar.Max, 30 - rows + 1);
    EXPECT_EQ(bar.height(), 200);
    bar.SetPosition(5, false);
    QApplication::processEvents();
    EXPECT_EQ(list.indexAt(QPoint(5, 2)).row(), 5);
}

} // namespace

// ---- rows drawn again alone ----

namespace {

// What the host answers, read at every paint.
struct Shown {
    std::map<Int, std::string> names;
    std::map<Int, Int> categories;
    Int selected = -1;
    Int rows = 8191;
};

void setUpList(QvrGridControl& g, const Shown& s, Int displayType)
{
    g.resize(362, 424);
    g.Initialize(40, 160, 100, 3, QColor(0x14, 0x16, 0x18));
    g.SetCustomColors(1, false);
    g.DisplayType = displayType == 1 ? 2 : displayType;
    if (displayType == 1)
        g.TextSize = 22; // texts taller than their row reach into the row above
    g.GetCaption = [&s](Int v, Int c) -> std::string {
        if (c == 0)
            return std::to_string(v);
        const auto it = s.names.find(v);
        return it != s.names.end() && c == 1 ? it->second : "Name " + std::to_string(v);
    };
    g.ChangeMode(0, {}, 8191, "All Presets:");
    g.SetValue(s.selected, false);
}

void setUpPrograms(QvrPrgGridControl& g, const Shown& s)
{
    g.resize(362, 424);
    g.Initialize(40, 46, 144, 120, 4, QColor(0x03, 0x04, 0x05));
    g.SetCustomColors(1, false);
    g.GetCaption = [&s](Int v, Int c) -> std::string {
        if (c == 0)
            return std::to_string(v);
        const auto it = s.names.find(v);
        return it != s.names.end() && c == 1 ? it->second : "Prog " + std::to_string(v);
    };
    g.GetCatM = [&s](Int v) {
        const auto it = s.categories.find(v);
        return it != s.categories.end() ? it->second : v % 14;
    };
    g.GetCatS = [](Int) { return Int(0); };
    g.ChangeMode(0, {}, s.rows, "All");
    g.SetValue(s.selected, false);
}

struct RowChange {
    const char* what;
    int grid; // 0, 2: the list grid in that display mode, 1: in mode 2 with large type; 3: the program grid, 4: with five rows
    std::function<void(Shown&)> change;
    std::vector<int> changedRows; // screen rows that must look different
};

// How many pixels of two pictures of one size differ, the pixel at `except` left out.
int pixelsApart(const QImage& a, const QImage& b, QPoint except)
{
    int apart = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (QPoint(x, y) != except && a.pixel(x, y) != b.pixel(x, y))
                ++apart;
    return apart;
}
} // namespace

// A paint that finds some shown rows changed (a name, a category, the selection moved) draws
// those rows' bands again and nothing else: the result is pixel for pixel what a whole redraw of
// the new state gives, the changed rows show it, and a row far from them is not drawn again.
TEST(GridRowRedraw, AChangedRowIsDrawnAloneWithTheWholeRedrawsPixels)
{
    const std::vector<RowChange> cases = {
        {"name in the list", 2, [](Shown& s) { s.names[4] = "WWWW WWWW WWWW"; }, {3}},
        {"name in large type", 1, [](Shown& s) { s.names[6] = "Tall Name"; }, {4, 5}},
        {"name in the plain list", 0, [](Shown& s) { s.names[6] = "Changed"; }, {5}},
        {"selection moved in the list", 2, [](Shown& s) { s.selected = 10; }, {2, 9}},
        {"selection moved in the plain list", 0, [](Shown& s) { s.selected = 10; }, {2, 9}},
        {"category under a neighbour", 3, [](Shown& s) { s.categories[6] = 8; }, {5}},
        {"names in adjacent program rows", 3, [](Shown& s) { s.names[6] = "Lead Square"; s.names[7] = "Pad Wide"; },
         {5, 6}},
        {"selection moved in the programs", 3, [](Shown& s) { s.selected = 8; }, {2, 7}},
        // The last row's icon reaches two pixels into the empty ground below a short list.
        {"category of the last row of a short list", 4, [](Shown& s) { s.categories[5] = 12; }, {4}},
    };
    for (const RowChange& c : cases) {
        SCOPED_TRACE(c.what);
        Shown shown;
        shown.selected = 3;
        if (c.grid == 4)
            shown.rows = 5;
        QvrGridControl listA, listB;
        QvrPrgGridControl progA, progB;
        QvrGridBase& a = c.grid >= 3 ? static_cast<QvrGridBase&>(progA) : listA;
        QvrGridBase& b = c.grid >= 3 ? static_cast<QvrGridBase&>(progB) : listB;
        if (c.grid >= 3)
            setUpPrograms(progA, shown);
        else
            setUpList(listA, shown, c.grid);
        a.DrawMe();
        const QImage before = a.buffer().copy();
        // A mark far from every change: a whole redraw would clear it.
        const QPoint mark(200, 24 + 20 * 17 + 10);
        const_cast<QImage&>(a.buffer()).setPixelColor(mark, QColor(255, 0, 255));
        Shown next = shown;
        c.change(next);
        shown = next;
        a.SetValue(shown.selected, false);
        a.DrawMe();
        if (c.grid >= 3)
            setUpPrograms(progB, shown);
        else
            setUpList(listB, shown, c.grid);
        b.DrawMe();
        const QImage& got = a.buffer();
        const QImage& whole = b.buffer();
        ASSERT_EQ(got.size(), whole.size());
        EXPECT_EQ(pixelsApart(got, whole, mark), 0);
        EXPECT_EQ(got.pixelColor(mark), QColor(255, 0, 255));
        auto rowDiffers = [&](int j) {
            for (int y = 24 + 20 * j; y < 24 + 20 * (j + 1); ++y)
                for (int x = 0; x < got.width(); ++x)
                    if (QPoint(x, y) != mark && got.pixel(x, y) != before.pixel(x, y))
                        return true;
            return false;
        };
        for (int j : c.changedRows)
            EXPECT_TRUE(rowDiffers(j)) << j;
        EXPECT_FALSE(rowDiffers(15));
    }
}

// Another channel's list (a new heading, the selection on that channel's program) draws the header
// and the rows whose selection changed, nothing else: pixel for pixel what a whole redraw gives.
TEST(GridRowRedraw, ANewHeadingIsDrawnWithTheChangedRowsAloneWithTheWholeRedrawsPixels)
{
    Shown shown;
    shown.selected = 3;
    QvrPrgGridControl a, b;
    setUpPrograms(a, shown);
    a.Heading = "Channel: 1";
    a.DrawMe();
    const QImage before = a.buffer().copy();
    const QPoint mark(200, 24 + 20 * 17 + 10);
    const_cast<QImage&>(a.buffer()).setPixelColor(mark, QColor(255, 0, 255));
    shown.selected = 8;
    a.Heading = "Channel: 12";
    a.SetValue(shown.selected, false);
    a.DrawMe();
    setUpPrograms(b, shown);
    b.Heading = "Channel: 12";
    b.DrawMe();
    const QImage& got = a.buffer();
    const QImage& whole = b.buffer();
    ASSERT_EQ(got.size(), whole.size());
    EXPECT_EQ(pixelsApart(got, whole, mark), 0);
    EXPECT_EQ(got.pixelColor(mark), QColor(255, 0, 255)) << "the rows far from the change were drawn again";
    int header = 0;
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < got.width(); ++x)
            header += got.pixel(x, y) != before.pixel(x, y);
    EXPECT_GT(header, 0) << "the header shows the new heading";
}
