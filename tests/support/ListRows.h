#pragma once
// The rows of a list view (a table of rows) as a musician sees them, whatever makes them: the
// number of rows, a cell's text, whether it is in italics, the selected row, and a click on a row
// through the view's own place of the cell, with real mouse events. The same for a list of items
// and for one whose rows are made as they are drawn.
#include "support/WidgetEvents.h"

#include <QAbstractItemView>
#include <QFont>
#include <QItemSelectionModel>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace testsupport::listrows {

// The rows whose cells the list's model told its views to draw again (dataChanged) since it
// was made, and whether the rows were reset meanwhile (which forgets the selection).
class RowsTold {
public:
    explicit RowsTold(const QAbstractItemView& list)
    {
        if (QAbstractItemModel* model = list.model()) {
            QObject::connect(model, &QAbstractItemModel::dataChanged, &context_,
                             [this](const QModelIndex& from, const QModelIndex& to) {
                                 ranges_.emplace_back(from.row(), to.row());
                             });
            QObject::connect(model, &QAbstractItemModel::modelReset, &context_, [this] { ++resets_; });
        }
    }
    bool told(int row) const
    {
        for (const auto& [first, last] : ranges_)
            if (first <= row && row <= last)
                return true;
        return false;
    }
    // How many tells covered the row.
    int times(int row) const
    {
        int n = 0;
        for (const auto& [first, last] : ranges_)
            n += first <= row && row <= last;
        return n;
    }
    int resets() const { return resets_; }

private:
    QObject context_;
    std::vector<std::pair<int, int>> ranges_;
    int resets_ = 0;
};

inline int count(const QAbstractItemView& list) { return list.model() ? list.model()->rowCount() : 0; }
inline int columns(const QAbstractItemView& list) { return list.model() ? list.model()->columnCount() : 0; }

// What the cell shows; empty outside the list.
inline QString text(const QAbstractItemView& list, int row, int column)
{
    if (!list.model())
        return {};
    return list.model()->index(row, column).data(Qt::DisplayRole).toString();
}
inline std::string bytes(const QAbstractItemView& list, int row, int column)
{
    return text(list, row, column).toLatin1().toStdString();
}

inline bool italic(const QAbstractItemView& list, int row, int column)
{
    const QVariant font = list.model() ? list.model()->index(row, column).data(Qt::FontRole) : QVariant();
    return font.isValid() && font.value<QFont>().italic();
}

// The row whose cell of the column shows text (exactly, ignoring blanks at the ends); -1: none.
inline int rowShowing(const QAbstractItemView& list, int column, const QString& shown)
{
    for (int r = 0; r < count(list); ++r)
        if (text(list, r, column).trimmed() == shown)
            return r;
    return -1;
}

// The first selected row; -1 when none is.
inline int selected(const QAbstractItemView& list)
{
    if (!list.selectionModel())
        return -1;
    const auto rows = list.selectionModel()->selectedRows();
    int first = -1;
    for (const QModelIndex& r : rows)
        if (first < 0 || r.row() < first)
            first = r.row();
    return first;
}

// The row the list holds as current (where the keys go on from); -1 when none.
inline int current(const QAbstractItemView& list) { return list.currentIndex().isValid() ? list.currentIndex().row() : -1; }

// The rows wholly or partly in view, from the top: [first, last]; {-1, -1} when none.
inline std::pair<int, int> inView(const QAbstractItemView& list)
{
    const QModelIndex top = list.indexAt(QPoint(2, 1));
    const QModelIndex bottom = list.indexAt(QPoint(2, list.viewport()->height() - 2));
    const int last = bottom.isValid() ? bottom.row() : count(list) - 1;
    return {top.isValid() ? top.row() : -1, top.isValid() ? last : -1};
}

// The middle of the row's cell of the column, brought into view; an empty point when the row
// is not in the list.
inline std::optional<QPoint> cellMiddle(QAbstractItemView& list, int row, int column)
{
    if (!list.model() || row < 0 || row >= count(list))
        return std::nullopt;
    const QModelIndex at = list.model()->index(row, column);
    list.scrollTo(at);
    const QRect r = list.visualRect(at);
    if (!r.isValid())
        return std::nullopt;
    return r.center();
}

// A click on the row's cell of the column, with the keys held; false when the row is not in
// the list.
inline bool click(QAbstractItemView& list, int row, int column = 0, Qt::KeyboardModifiers keys = Qt::NoModifier)
{
    const auto p = cellMiddle(list, row, column);
    if (!p)
        return false;
    events::mouse(list.viewport(), QEvent::MouseButtonPress, *p, Qt::LeftButton, Qt::LeftButton, keys);
    events::mouse(list.viewport(), QEvent::MouseButtonRelease, *p, Qt::LeftButton, Qt::NoButton, keys);
    return true;
}

// How far the middle of the row stands from the middle of the view, in pixels (down > 0); empty
// when the row is out of view.
inline std::optional<int> offCentre(const QAbstractItemView& list, int row)
{
    if (!list.model() || row < 0 || row >= count(list))
        return std::nullopt;
    const QRect r = list.visualRect(list.model()->index(row, 0));
    if (!r.isValid() || !list.viewport()->rect().intersects(r))
        return std::nullopt;
    return r.center().y() - list.viewport()->rect().center().y();
}

// The row put at the top of the view, far from its middle, as the musician's scrolling leaves it.
inline void showAtTop(QAbstractItemView& list, int row)
{
    if (list.model())
        list.scrollTo(list.model()->index(row, 0), QAbstractItemView::PositionAtTop);
}

// A double click (press, release, double-click press, release) where the row's cell stands now,
// the list not scrolled first; false when the row is out of view.
inline bool doubleClickWhereItStands(QAbstractItemView& list, int row, int column = 0)
{
    if (!list.model() || row < 0 || row >= count(list))
        return false;
    const QRect r = list.visualRect(list.model()->index(row, column));
    if (!r.isValid() || !list.viewport()->rect().contains(r.center()))
        return false;
    events::doubleClick(list.viewport(), r.center());
    return true;
}

inline bool doubleClick(QAbstractItemView& list, int row, int column = 0)
{
    const auto p = cellMiddle(list, row, column);
    if (p)
        events::doubleClick(list.viewport(), *p);
    return p.has_value();
}

} // namespace testsupport::listrows
