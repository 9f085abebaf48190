// The algorithm list grid and the algorithm picture.
#include "ControlEvents.h"
#include "model/Declaration_Module.h"
#include "controls/AlgClass.h"
#include "controls/AlgGridClass.h"
#include "model/MtnClass.h"

#include "platform/Exceptions.h"

#include <gtest/gtest.h>

namespace {

struct CountingThumbs : AlgThumbnailPainter {
    static int calls;
    QImage paint(const std::string& image) override
    {
        ++calls;
        QImage img(110, 22, QImage::Format_ARGB32);
        img.fill(image.size() == 24 ? Qt::green : Qt::red);
        return img;
    }
};
int CountingThumbs::calls = 0;

struct Grid : ::testing::Test {
    AlgGridClass grid;
    std::vector<long long> changed;
    std::vector<std::pair<long long, long long>> pops;
    void SetUp() override
    {
        Declaration_Module::MtnOBJ.reset(std::make_unique<MtnClass>());
        grid.resize(185, 240);
        grid.Rows = 2560;
        grid.Open();
        grid.ValueChanged = [this](long long r) { changed.push_back(r); };
        grid.Pop = [this](long long r, long long c) { pops.emplace_back(r, c); };
    }
    void TearDown() override
    {
        AlgGridClass::thumbnailFactory = nullptr;
        Declaration_Module::MtnOBJ.clear();
    }
};

TEST_F(Grid, PressSelectsTheRowAndContextualClickAsksForTheMenu)
{
    EXPECT_EQ(grid.Row, -1);
    EXPECT_TRUE(ctl::press(grid, 50, 5));
    EXPECT_TRUE(ctl::press(grid, 50, 29));
    EXPECT_EQ(changed, (std::vector<long long>{1, 1}));
    EXPECT_FALSE(ctl::press(grid, 100, 65, Qt::RightButton));
    EXPECT_EQ(changed.back(), 3);
    EXPECT_EQ(pops, (std::vector<std::pair<long long, long long>>{{3, 1}}));
    ctl::press(grid, 40, 65, Qt::RightButton);
    EXPECT_EQ(pops.back().second, 0);
    ctl::press(grid, 161, 65, Qt::RightButton);
    EXPECT_EQ(pops.back().second, 2);
    EXPECT_TRUE(ctl::press(grid, 170, 65)); // the scroll strip takes the press
    EXPECT_EQ(grid.DragType, 2);
}

TEST_F(Grid, OnlyDrawnRowsAreSelected)
{
    grid.TopIndex(5000, false);
    EXPECT_EQ(grid.IndexTop, 2560 - 8);
    // The bottom row shows item 2560, the last; pressing it selects it.
    ctl::press(grid, 50, 7 * 30 + 5);
    EXPECT_EQ(changed.back(), 2560);
    // The partly shown row under it holds no item: nothing is selected.
    size_t before = changed.size();
    EXPECT_FALSE(ctl::press(grid, 50, 8 * 30 + 2));
    EXPECT_EQ(changed.size(), before);
    EXPECT_EQ(grid.Row, 2560);
    // The bank grid ends at slot 8191 whatever its row count.
    grid.Rows = 8192;
    grid.StartAlg = 1;
    EXPECT_EQ(grid.LastItem(), 8190);
}

TEST_F(Grid, ArrowKeysStepTheSelectionAndScrollWhenLeavingTheView)
{
    ctl::shot(grid);
    // From no selection the down arrow selects item 0, which no row shows, then item 1; the up
    // arrow goes back through 0 to no selection and stays there.
    for (auto [key, row] : std::vector<std::pair<Qt::Key, long long>>{
             {Qt::Key_Down, 0}, {Qt::Key_Down, 1}, {Qt::Key_Up, 0}, {Qt::Key_Up, -1}, {Qt::Key_Up, -1}}) {
        ctl::key(grid, key);
        ctl::shot(grid);
        EXPECT_EQ(grid.Row, row);
    }
    grid.setListIndex(0);
    EXPECT_EQ(grid.Row, 0);
    grid.setListIndex(1);
    ctl::shot(grid);
    EXPECT_EQ(grid.IndexTop, 0);
    for (int i = 0; i < 8; ++i) {
        ctl::key(grid, Qt::Key_Down);
        ctl::shot(grid); // a paint tells the grid whether the selection is in view
    }
    EXPECT_EQ(grid.Row, 9);
    EXPECT_EQ(grid.IndexTop, 0); // the first step out of view leaves the list
    ctl::key(grid, Qt::Key_Down);
    EXPECT_EQ(grid.Row, 10);
    EXPECT_EQ(grid.IndexTop, 9); // the next one brings the selection to the top
    grid.setListIndex(99999);
    EXPECT_EQ(grid.Row, 2560);
    grid.setListIndex(-7);
    EXPECT_EQ(grid.Row, -1);
    EXPECT_EQ(changed.size(), 0u); // selecting by keys raises nothing
}

TEST_F(Grid, WheelAndThumbScroll)
{
    ctl::wheel(grid, 50, 50, false);
    EXPECT_EQ(grid.IndexTop, 0);
    ctl::wheel(grid, 50, 50, true);
    EXPECT_EQ(grid.IndexTop, 1);
    EXPECT_EQ(grid.Zud_Value, 0); // the thumb stays where it was last dragged
    ctl::press(grid, 175, 10);
    ctl::drag(grid, 175, 1000);
    EXPECT_EQ(grid.IndexTop, 2560 - 8); // the top row shows item Rows - visible + 1
    EXPECT_GE(grid.Zud_Value, 2559);    // and the thumb stays at the bottom of its track
    ctl::drag(grid, 175, -50);
    EXPECT_EQ(grid.IndexTop, 0);
    EXPECT_EQ(grid.Zud_Value, 0);
    grid.TopIndex(40, false);
    ctl::key(grid, Qt::Key_Down);
    EXPECT_EQ(grid.IndexTop, 40);
    EXPECT_EQ(grid.Zud_Value, 0);
}

// The column widths are a table of 51: a column count past it reads a width the table lacks.
TEST_F(Grid, AColumnPastTheWidthTableFailsOutOfBounds)
{
    grid.Cols = 52;
    EXPECT_THROW(grid.ColDisplay(52), platform::OutOfBoundsException);
    EXPECT_THROW(grid.listPicture(), platform::OutOfBoundsException);
    grid.Cols = 51;
    EXPECT_NO_THROW(grid.ColDisplay(50));
    EXPECT_EQ(grid.width(), 4 + 120);
}

TEST_F(Grid, ShortGridsAndEmptyRowCountsDoNotDivideByZero)
{
    grid.resize(185, 10);
    grid.RowHeight = 0;
    ctl::shot(grid);
    ctl::press(grid, 175, 5);
    ctl::drag(grid, 175, 8);
    EXPECT_TRUE(std::isfinite(grid.SFactor));
}

TEST_F(Grid, RowsShowNumbersAndThumbnailsOfFilledSlots)
{
    AlgGridClass::thumbnailFactory = [] { return std::make_unique<CountingThumbs>(); };
    AlgGridClass g;
    g.resize(185, 240);
    g.StartAlg = 1;
    g.Open();
    Declaration_Module::MtnOBJ->Alg[3].DATA = platform::ByteBuffer::fromString(std::string(24, '\1'));
    CountingThumbs::calls = 0;
    QImage list = g.listPicture();
    EXPECT_EQ(CountingThumbs::calls, 1); // only the slot that holds an algorithm
    // Item 2 (slot 3) is the second row: its thumbnail at (44, 34).
    EXPECT_EQ(list.pixelColor(50, 40), QColor(Qt::green));
    EXPECT_EQ(list.pixelColor(50, 10), QColor(0x0F, 0x0F, 0x0F));
    EXPECT_EQ(list.pixelColor(20, 10), QColor(0x41, 0x41, 0x41));
    EXPECT_EQ(list.pixelColor(100, 30), QColor(0x4E, 0x4E, 0x4E)); // row line
}

struct FakeDiagram : AlgDiagram {
    QImage picture() const override
    {
        QImage img(100, 40, QImage::Format_ARGB32);
        img.fill(Qt::blue);
        return img;
    }
    int64_t blockAt(int64_t x, int64_t) const override { return x < 100 ? x / 25 : -1; }
    std::array<bool, 4> blocks() const override { return {false, true, false, true}; }
};

TEST(AlgPicture, PressOnABlockAsksForItsMenuAndDisplayReportsTheBlocks)
{
    FakeDiagram d;
    AlgClass::diagram = &d;
    AlgClass pic;
    std::vector<std::pair<long long, long long>> menus;
    pic.ShowMenu = [&](long long x, long long b) { menus.emplace_back(x, b); };
    EXPECT_FALSE(ctl::press(pic, 60, 10));
    EXPECT_FALSE(ctl::press(pic, 300, 10));
    EXPECT_EQ(menus, (std::vector<std::pair<long long, long long>>{{60, 2}}));
    std::array<bool, 3> seen{};
    pic.SetEvent = [&](bool a, bool b, bool c) { seen = {a, b, c}; };
    pic.DisplayAlg();
    EXPECT_EQ(seen, (std::array<bool, 3>{true, false, true}));
    QImage shot = ctl::shot(pic);
    EXPECT_EQ(shot.pixelColor(10, 10), QColor(Qt::blue));
    EXPECT_EQ(shot.pixelColor(463, 50), QColor(0x30, 0x31, 0x33));
    EXPECT_EQ(shot.pixelColor(300, 50), QColor(0x0B, 0x0B, 0x0B));
    AlgClass::diagram = nullptr;
    EXPECT_FALSE(ctl::press(pic, 60, 10));
    EXPECT_EQ(menus.size(), 1u);
}

} // namespace
