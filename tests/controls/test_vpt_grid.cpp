// The info page's grid: geometry, selection, paging, wheel and scroll strip, the owner's events
// for text and slider cells, and a few painted pixels.
#include "controls/VptGridControl.h"
#include "controls/WidgetPictures.h"

#include "ControlEvents.h"
#include "midi/ClockWin.h"
#include "model/Declaration_Module.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace {

using Int = VptGridControl::Int;

struct Events {
    std::vector<Int> changed;
    std::vector<std::array<Int, 3>> popCells;
    std::vector<std::array<Int, 4>> pops, downs, drags, ups;
};

// A grid of 10 rows a page: columns 0 (hidden), 40, 340 and a 200-pixel slider column.
struct Grid {
    Grid(Int rows = 30)
    {
        g.resize(640, 360);
        g.RowHeight = 36;
        g.Initialize({0, 40, 340, 200}, 4);
        g.ColType[3] = 1;
        g.Rows = rows;
        for (std::size_t c = 0; c < 4; ++c) {
            g.Color_Back[c] = Qt::black;
            g.Color_BackSel[c] = QColor(64, 64, 64);
            g.Color_Fore[c] = g.Color_ForeSel[c] = QColor(234, 234, 234);
        }
        g.ColorGrid = QColor(0x72, 0x72, 0x72);
        g.ValueChanged = [this](Int r) { e.changed.push_back(r); };
        g.PopCell = [this](Int r, Int c, Int top) { e.popCells.push_back({r, c, top}); };
        g.Pop = [this](Int r, Int c, Int x, Int y) { e.pops.push_back({r, c, x, y}); };
        g.Mouse_Down = [this](Int r, Int c, Int x, Int y) { e.downs.push_back({r, c, x, y}); };
        g.Mouse_Drag = [this](Int r, Int c, Int x, Int y) { e.drags.push_back({r, c, x, y}); };
        g.Mouse_Up = [this](Int r, Int c, Int x, Int y) { e.ups.push_back({r, c, x, y}); };
        g.GetVPCaption = [](Int r, Int c) { return "r" + std::to_string(r) + "c" + std::to_string(c); };
    }
    VptGridControl g;
    Events e;
};

TEST(VptGrid, InitializeLaysOutTheColumns)
{
    VptGridControl g;
    g.RowHeight = 36;
    g.Initialize({0, 40, 340}, 3);
    EXPECT_EQ(g.ColLeft[0], 0);
    EXPECT_EQ(g.ColLeft[1], 0);
    EXPECT_EQ(g.ColLeft[2], 40);
    EXPECT_EQ(g.ColLeft[3], 380);
    EXPECT_EQ(g.CellPic[0].size(), QSize(10, 10));
    EXPECT_EQ(g.CellPic[2].size(), QSize(340, 36));
    EXPECT_EQ(g.GetValue(), -1);
}

TEST(VptGrid, PressesSelectOpenCellsAndPop)
{
    Grid t;
    EXPECT_TRUE(ctl::press(t.g, 100, 36 * 2 + 5));
    EXPECT_EQ(t.e.changed, std::vector<Int>{2});
    // A press on the selected row: the cell's event with the row's top, the press not taken.
    t.g.Event_MouseDown(100, 36 * 2 + 5, false);
    ASSERT_EQ(t.e.popCells.size(), 1u);
    EXPECT_EQ(t.e.popCells[0], (std::array<Int, 3>{2, 2, 72}));
    EXPECT_FALSE(t.g.Event_MouseDown(40, 36 * 2 + 5, false)) << "a column edge hits no column";
    EXPECT_EQ(t.e.popCells.size(), 1u);
    // Below the last row: the last row, raised even when it is selected already.
    t.g.Rows = 5;
    t.g.Event_MouseDown(100, 350, false);
    t.g.Event_MouseDown(100, 351, false);
    EXPECT_EQ(t.e.changed, (std::vector<Int>{2, 4, 4}));
    // A contextual press on another row: selection, then the column from the running widths.
    ctl::press(t.g, 40, 5, Qt::RightButton);
    ASSERT_EQ(t.e.pops.size(), 1u);
    EXPECT_EQ(t.e.pops[0], (std::array<Int, 4>{0, 1, 40, 5}));
    t.g.Rows = 0;
    t.g.SetRow(-1);
    t.g.Event_MouseDown(100, 5, false);
    EXPECT_EQ(t.e.changed.back(), -1);
}

// Every press starts the shared double-click window, made on its first use; the grid neither sets
// nor reads the double-click flag.
TEST(VptGrid, EveryPressStartsTheDoubleClickWindow)
{
    Grid t;
    Declaration_Module::Double_Click_ON = false;
    t.g.Event_MouseDown(100, 36 * 2 + 5, false);
    ASSERT_TRUE(ClockWin::exists());
    EXPECT_EQ(ClockWin::instance().TW_Cancel_DnlCick->mode(), platform::Timer::Mode::Single);
    EXPECT_FALSE(Declaration_Module::Double_Click_ON);
    ClockWin::instance().TW_Cancel_DnlCick->setMode(platform::Timer::Mode::Off);
}

TEST(VptGrid, SliderCellsReportPressDragAndReleaseInCellCoordinates)
{
    Grid t;
    t.g.SetValue(0, false);
    t.g.IndexTop = 3;
    ctl::press(t.g, 380 + 50, 36 + 10);
    ASSERT_EQ(t.e.downs.size(), 1u);
    EXPECT_EQ(t.e.downs[0], (std::array<Int, 4>{4, 3, 50, 10}));
    EXPECT_TRUE(t.e.changed.empty()) << "a slider press leaves the selection";
    ctl::drag(t.g, 380 + 60, 36 + 12);
    ctl::drag(t.g, 380 + 60, 36 + 20); // same x: nothing
    ctl::drag(t.g, 380 + 70, 36 + 20);
    ASSERT_EQ(t.e.drags.size(), 2u);
    EXPECT_EQ(t.e.drags[1], (std::array<Int, 4>{4, 3, 70, 20}));
    ctl::release(t.g, 380 + 70, 36 + 20);
    ASSERT_EQ(t.e.ups.size(), 1u);
    EXPECT_EQ(t.e.ups[0][2], 70);
    // Below the last row a slider press is not taken.
    t.g.Rows = 4;
    EXPECT_FALSE(t.g.Event_MouseDown(380 + 50, 36 + 10, false));
}

TEST(VptGrid, ArrowKeysPageAndTheWheelMovesOneRow)
{
    Grid t;
    ASSERT_EQ(t.g.rowsPerPage(), 10);
    t.g.SetValue(-1, false);
    EXPECT_FALSE(t.g.Event_KeyDown(65));
    t.g.Event_KeyDown(30);
    EXPECT_TRUE(t.e.changed.empty());
    ctl::key(t.g, Qt::Key_Down);
    EXPECT_EQ(t.e.changed, std::vector<Int>{0});
    t.g.SetValue(22, false);
    ctl::key(t.g, Qt::Key_Down);
    EXPECT_EQ(t.g.GetValue(), 23);
    EXPECT_EQ(t.g.IndexTop, 20);
    t.g.SetValue(29, false);
    t.g.Event_KeyDown(31);
    EXPECT_EQ(t.e.changed.back(), 29);
    ctl::wheel(t.g, 100, 100, true);
    EXPECT_EQ(t.g.IndexTop, 21);
    ctl::wheel(t.g, 100, 100, false);
    ctl::wheel(t.g, 100, 100, false);
    EXPECT_EQ(t.g.IndexTop, 19);
}

TEST(VptGrid, TheStripDragScrollsToTheLastPage)
{
    Grid t;
    const int th = WidgetPictures::gridThumb().height();
    EXPECT_TRUE(t.g.Event_MouseDown(630, 10, false));
    t.g.Event_MouseDrag(630, 360);
    EXPECT_EQ(t.g.IndexTop, 30 - 10);
    t.g.Event_MouseDrag(630, th / 2);
    EXPECT_EQ(t.g.scrollValue(), 0);
    EXPECT_EQ(t.g.IndexTop, 0);
}

TEST(VptGrid, AGridShorterThanARowStillPages)
{
    Grid t;
    t.g.resize(640, 10);
    t.g.SetValue(5, true);
    EXPECT_EQ(t.g.IndexTop, 5);
    t.g.RowHeight = 0;
    t.g.Event_MouseDown(100, 5, false);
    QImage img(640, 10, QImage::Format_ARGB32);
    QPainter p(&img);
    t.g.RePaint(p);
}

// ResizeMe makes the grid as many whole rows high as fit in the height given less 5 pixels, none
// when not one fits; the width stays.
TEST(VptGrid, ResizeMeTakesTheWholeRowsThatFit)
{
    const std::pair<Int, int> cases[] = {{400, 360}, {401, 396}, {77, 72}, {76, 36}, {41, 36}, {40, 0}, {5, 0}};
    for (const auto& [given, high] : cases) {
        Grid t;
        t.g.ResizeMe(given, 900);
        EXPECT_EQ(t.g.height(), high) << given;
        EXPECT_EQ(t.g.width(), 640) << given;
    }
}

TEST(VptGrid, PaintsTheSelectedRowAndTheGridLines)
{
    Grid t;
    t.g.SetValue(1, false);
    QImage img(640, 360, QImage::Format_ARGB32);
    img.fill(Qt::white);
    {
        QPainter p(&img);
        t.g.RePaint(p);
    }
    EXPECT_EQ(QColor(img.pixel(300, 36 + 3)), QColor(64, 64, 64));
    EXPECT_EQ(QColor(img.pixel(300, 3)), QColor(Qt::black));
    EXPECT_EQ(QColor(img.pixel(40, 100)), QColor(0x72, 0x72, 0x72));
    EXPECT_EQ(QColor(img.pixel(380, 100)), QColor(0x72, 0x72, 0x72));
    // The frame lies on the table area's outer pixels (640 - 24 wide, 360 - 1 high): its right
    // column and its bottom row too.
    EXPECT_EQ(QColor(img.pixel(615, 100)), QColor(0x72, 0x72, 0x72));
    EXPECT_EQ(QColor(img.pixel(500, 358)), QColor(0x72, 0x72, 0x72));
    EXPECT_EQ(QColor(img.pixel(0, 100)), QColor(0x72, 0x72, 0x72));
    EXPECT_EQ(QColor(img.pixel(500, 0)), QColor(0x72, 0x72, 0x72));
    EXPECT_EQ(QColor(img.pixel(500, 359)), QColor(Qt::white)); // the bottom row is the grid's to leave
}

// On its window the grid paints its table area and its scroll strip; the 6-pixel gap between them
// and the bottom pixel row show the window behind.
TEST(VptGrid, TheGapBeforeTheStripAndTheBottomRowShowTheWindowBehind)
{
    const QColor behind(200, 0, 200);
    QWidget window;
    window.resize(640, 360);
    QPalette pal = window.palette();
    pal.setColor(QPalette::Window, behind);
    window.setPalette(pal);
    window.setAutoFillBackground(true);
    Grid t;
    t.g.setParent(&window);
    t.g.move(0, 0);
    t.g.Color_BackGrd = QColor(10, 20, 30);
    const QImage img = window.grab().toImage();
    for (const int x : {616, 618, 621})
        EXPECT_EQ(QColor(img.pixel(x, 100)), behind) << "gap column " << x;
    for (const int x : {0, 300, 615})
        EXPECT_EQ(QColor(img.pixel(x, 359)), behind) << "bottom row at " << x;
    EXPECT_EQ(QColor(img.pixel(300, 3)), QColor(Qt::black)); // a cell of the table
    EXPECT_EQ(QColor(img.pixel(640 - 18, 200)), QColor(56, 58, 65)); // the strip's frame
}

// The scroll strip, when scrolling is needed: 17 shaded lines from (53, 53, 62) down to
// (5, 5, 14) and a frame 16 wide in (56, 58, 65), its right edge on the strip's 16th column.
TEST(VptGrid, TheScrollStripIsShadedAndFramedSixteenWide)
{
    Grid t;
    QImage img(640, 360, QImage::Format_ARGB32);
    img.fill(Qt::white);
    t.g.render(&img);
    const int x0 = 640 - 18, y = 200; // below the thumb, which rests at the top
    EXPECT_EQ(QColor(img.pixel(x0, y)), QColor(56, 58, 65));
    EXPECT_EQ(QColor(img.pixel(x0 + 15, y)), QColor(56, 58, 65));
    EXPECT_EQ(QColor(img.pixel(x0 + 16, y)), QColor(5, 5, 14));
    EXPECT_EQ(QColor(img.pixel(x0 + 8, y)), QColor(53 - 24, 53 - 24, 62 - 24));
}

// The thumb stands where the last strip drag's value puts it for the rows the grid holds now,
// even below the strip; with text size 0 the baseline is half the row height.
TEST(VptGrid, TheThumbFollowsTheLastDragsValueAndSizeZeroTextStandsMidRow)
{
    Grid t(300);
    t.g.Event_MouseDown(630, 10, false);
    t.g.Event_MouseDrag(630, 360);
    ASSERT_GT(t.g.scrollValue(), 200);
    t.g.Rows = 20; // still more than a page: the strip is drawn
    QImage img(640, 360, QImage::Format_ARGB32);
    img.fill(Qt::white);
    t.g.render(&img);
    const int x0 = 640 - 18;
    EXPECT_EQ(QColor(img.pixel(x0 + 8, 350)), QColor(53 - 24, 53 - 24, 62 - 24)) << "no thumb at the foot";

    Grid u;
    u.g.TextSize = 0;
    u.g.GetVPCaption = [](Int, Int) { return std::string("WWWW"); };
    QImage cells(640, 360, QImage::Format_ARGB32);
    cells.fill(Qt::white);
    {
        QPainter p(&cells);
        u.g.RePaint(p);
    }
    int lowest = -1;
    for (int y = 1; y < 35; ++y)
        for (int x = 45; x < 80; ++x)
            if (QColor(cells.pixel(x, y)) != QColor(Qt::black))
                lowest = std::max(lowest, y);
    EXPECT_LE(lowest, 36 / 2) << "the text stands on baseline 18";
    EXPECT_GE(lowest, 36 / 2 - 2);
}

} // namespace

TEST(VptGrid, ButtonFacesShadeTheSchemesColourAndDrawTheirEdges)
{
    VptGridControl grid;
    grid.RGB_C[2] = {100, 110, 250};
    auto face = [&](bool pressed) {
        QImage pic(40, 24, QImage::Format_RGB32);
        pic.fill(Qt::white);
        QPainter p(&pic);
        if (pressed)
            grid.PicDn(p, 2, 0, 0, 40, 24);
        else
            grid.PicUp(p, 2, 0, 0, 40, 24);
        return pic;
    };
    const QImage down = face(true), up = face(false);
    struct Pixel {
        const QImage* pic;
        int x, y;
        QColor colour;
    } pixels[] = {
        {&down, 5, 5, QColor(112, 122, 255)},  // the pressed face's fill: base + 12
        {&down, 5, 23, QColor(196, 206, 255)}, // its bottom edge: base + 96, held at 255
        {&down, 0, 5, QColor(4, 14, 154)},     // its left edge: base - 96
        {&up, 5, 10, QColor(102, 112, 252)},   // the raised face's ground, line 10: base + 2
        {&up, 5, 0, QColor(196, 206, 255)},    // its top edge: base + 96
        {&up, 1, 5, QColor(164, 174, 255)},    // its inner left edge: base + 64
        {&up, 0, 5, QColor(39, 39, 39)},       // its outer left edge
        {&up, 5, 22, QColor(36, 46, 186)},     // its inner bottom edge: base - 64
    };
    for (const Pixel& px : pixels)
        EXPECT_EQ(px.pic->pixelColor(px.x, px.y), px.colour) << px.x << "," << px.y;
    // A scheme outside 0..5 draws nothing.
    QImage none(10, 10, QImage::Format_RGB32);
    none.fill(Qt::white);
    {
        QPainter p(&none);
        grid.PicUp(p, 6, 0, 0, 10, 10);
    }
    EXPECT_EQ(none.pixelColor(5, 5), QColor(Qt::white));
}
