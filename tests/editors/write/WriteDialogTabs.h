#pragma once
// Tab round a write dialog, as a user goes from field to field: twelve presses from the first
// field the dialog shows; none may move the destination (held ID, selected row, caption, typed
// field) or scroll the destination list sideways, and the focus reaches every field, the list
// and the name among them, and leaves the list again.
#include "editors/write/WriteDialogFrame.h"
#include "support/ListRows.h"
#include "support/WidgetEvents.h"

#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableView>

#include <set>

#include <gtest/gtest.h>

namespace writetabs {

inline void tabsKeepTheChoice(WriteDialogFrame& d, const char* what)
{
    SCOPED_TRACE(what);
    const int64_t held = d.heldId();
    const int row = testsupport::listrows::selected(*d.BankList);
    const QString caption = d.DestID->text();
    const QString typed = d.EFT->text();
    QWidget* first = d.EFT->isVisibleTo(&d) ? static_cast<QWidget*>(d.EFT) : d.BankList;
    std::set<QWidget*> reached;
    int inListInARow = 0;
    testsupport::events::tabAround(d, first, 12, [&](QWidget* focus) {
        reached.insert(focus);
        inListInARow = focus == d.BankList ? inListInARow + 1 : 0;
        EXPECT_LT(inListInARow, 2) << "Tab stayed in the destination list";
        EXPECT_EQ(d.heldId(), held) << "Tab moved the destination";
        EXPECT_EQ(testsupport::listrows::selected(*d.BankList), row);
        EXPECT_EQ(d.DestID->text(), caption);
        EXPECT_EQ(d.EFT->text(), typed);
        EXPECT_EQ(d.BankList->horizontalScrollBar()->value(), 0) << "the list scrolled sideways";
    });
    EXPECT_TRUE(reached.count(d.BankList)) << "Tab never reached the list";
    EXPECT_TRUE(reached.count(d.WriteB)) << "Tab never reached Write";
    EXPECT_TRUE(reached.count(d.CancelB)) << "Tab never reached Cancel";
    if (d.NameText->isVisibleTo(&d))
        EXPECT_TRUE(reached.count(d.NameText)) << "Tab never reached the name";
}

} // namespace writetabs
