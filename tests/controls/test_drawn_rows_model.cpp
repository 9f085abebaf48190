// A list of thousands of rows made as the view draws them: shown, only the rows in view (and
// near it) are asked for their cells; their texts, an empty cell and the italic column reach the
// view as cells of items would; rows set anew forget the selection; the keys and a click choose
// rows as in any list.
#include "ControlEvents.h"
#include "controls/DrawnRowsModel.h"
#include "support/ListRows.h"

#include <QApplication>
#include <QHeaderView>
#include <QTableView>

#include <set>
#include <string>

#include <gtest/gtest.h>

namespace {

namespace rows = testsupport::listrows;

struct DrawnRows : ::testing::Test {
    QTableView view;
    DrawnRowsModel* model = new DrawnRowsModel(3, &view);
    std::set<int> asked;

    void SetUp() override
    {
        view.setModel(model);
        view.verticalHeader()->hide();
        view.verticalHeader()->setDefaultSectionSize(16);
        view.setSelectionMode(QAbstractItemView::SingleSelection);
        view.setSelectionBehavior(QAbstractItemView::SelectRows);
        view.resize(300, 162);
        model->setItalicColumn(2);
        model->setRows(8191, [this](int row, int column) -> std::string {
            asked.insert(row);
            switch (column) {
            case 0: return std::to_string(row + 1);
            case 1: return row % 2 ? std::string("Odd \xE9") : std::string();
            default: return row == 40 ? "Marked" : "";
            }
        });
    }
};

TEST_F(DrawnRows, ShownTheViewAsksOnlyForTheRowsItDraws)
{
    view.show();
    view.scrollTo(model->index(4000, 0), QAbstractItemView::PositionAtCenter);
    asked.clear();
    (void)view.viewport()->grab();
    ASSERT_FALSE(asked.empty());
    const auto [top, bottom] = rows::inView(view);
    EXPECT_LE(*asked.begin(), top);
    EXPECT_GE(*asked.rbegin(), bottom);
    EXPECT_LT(asked.size(), 40u) << "rows asked for: " << asked.size();
    EXPECT_GE(*asked.begin(), 3900);
}

TEST_F(DrawnRows, CellsReachTheViewAsTheBytesTheSourceGives)
{
    EXPECT_EQ(rows::count(view), 8191);
    EXPECT_EQ(rows::columns(view), 3);
    EXPECT_EQ(rows::text(view, 0, 0), "1");
    EXPECT_EQ(rows::text(view, 8190, 0), "8191");
    EXPECT_EQ(rows::text(view, 1, 1), QString::fromLatin1("Odd \xE9"));
    // An empty cell holds nothing, and only a text of the italic column is in italics.
    EXPECT_FALSE(model->index(0, 1).data(Qt::DisplayRole).isValid());
    EXPECT_TRUE(rows::italic(view, 40, 2));
    EXPECT_FALSE(rows::italic(view, 41, 2));
    EXPECT_FALSE(rows::italic(view, 1, 1));
    EXPECT_EQ(model->cellBytes(8191, 0), "");
    EXPECT_EQ(model->flags(model->index(3, 1)), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
}

TEST_F(DrawnRows, TheKeysAndAClickChooseRowsAndRowsSetAnewForgetTheChoice)
{
    view.show();
    view.selectRow(10);
    view.setFocus();
    ctl::key(view, Qt::Key_Down);
    EXPECT_EQ(rows::selected(view), 11);
    ctl::key(view, Qt::Key_End, QString(), Qt::ControlModifier);
    EXPECT_EQ(rows::selected(view), 8190);
    ctl::key(view, Qt::Key_Home, QString(), Qt::ControlModifier);
    EXPECT_EQ(rows::selected(view), 0);
    ctl::key(view, Qt::Key_7, "7");
    EXPECT_EQ(rows::selected(view), 6) << "a typed digit goes to the next row it starts";
    ASSERT_TRUE(rows::click(view, 5000, 1));
    EXPECT_EQ(rows::selected(view), 5000);
    model->setRows(132, [](int row, int) { return std::to_string(row + 1); });
    EXPECT_EQ(rows::count(view), 132);
    EXPECT_EQ(rows::selected(view), -1);
    EXPECT_EQ(rows::text(view, 131, 0), "132");
}

} // namespace

namespace {

// Rows told changed are drawn again where they stand: the views hear of those rows only (those
// past the list's end left out), and the selection stays.
TEST_F(DrawnRows, RowsToldChangedKeepTheRowsAndTheSelection)
{
    view.show();
    view.selectRow(40);
    const rows::RowsTold told(view);
    model->rowsChanged(40, 40);
    model->rowsChanged(8190, 9000);
    EXPECT_TRUE(told.told(40));
    EXPECT_FALSE(told.told(39));
    EXPECT_FALSE(told.told(41));
    EXPECT_TRUE(told.told(8190));
    EXPECT_FALSE(told.told(8191));
    EXPECT_EQ(told.resets(), 0);
    EXPECT_EQ(rows::selected(view), 40);
    EXPECT_EQ(rows::count(view), 8191);
}

} // namespace
