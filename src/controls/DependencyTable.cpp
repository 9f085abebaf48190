/*
 * Fills a table widget from a DependencyList and passes box toggles and cell clicks on to optional
 * callbacks. showList copies the list's rows into fresh items, so a later change to the list shows
 * only after another call. While it fills, filling_ keeps the item changes it causes from being
 * reported as the user's toggles. Painting is left to the base class until setGridLines is called;
 * from then on paintEvent adds the row and column lines itself.
 */
#include "controls/DependencyTable.h"

#include <QHeaderView>
#include <QPainter>

namespace {

// Latin-1 maps each byte to one character, so any byte string gets through unchanged and cellText
// can turn it back into the same bytes.
QString bytesText(const std::string& s) { return QString::fromLatin1(s.data(), int(s.size())); }

} // namespace

const QColor& DependencyTable::evenRow()
{
    static const QColor c(0xF1, 0xF6, 0xFE);
    return c;
}

const QColor& DependencyTable::oddRow()
{
    static const QColor c(0xFF, 0xFF, 0xFF);
    return c;
}

const QColor& DependencyTable::gridColour()
{
    static const QColor c(0xC8, 0xCD, 0xD6);
    return c;
}

void DependencyTable::setGridLines(Qt::PenStyle betweenRows, Qt::PenStyle betweenColumns)
{
    // Nothing clears this flag again: from the first call the base class's grid stays off and
    // paintEvent draws the lines, even if both styles are Qt::NoPen.
    ownGrid_ = true;
    rowLines_ = betweenRows;
    columnLines_ = betweenColumns;
    setShowGrid(false);
    viewport()->update();
}

void DependencyTable::paintEvent(QPaintEvent* event)
{
    // The base class paints first, as the cells' backgrounds would otherwise cover the lines.
    QTableWidget::paintEvent(event);
    if (!ownGrid_ || rowCount() == 0)
        return;
    // The lines lie on the last pixel row and column of each cell, where the table's own grid
    // would stand, and only over the rows there are.
    const int right = columnViewportPosition(columnCount() - 1) + columnWidth(columnCount() - 1) - 1;
    // Viewport positions follow the scrolling. Three rows of 20 pixels, unscrolled, give 40 + 20 -
    // 1 = 59; scrolled down by 20 they give 39.
    const int bottom = rowViewportPosition(rowCount() - 1) + rowHeight(rowCount() - 1) - 1;
    QPainter p(viewport());
    if (rowLines_ != Qt::NoPen) {
        // A pen of width 0 is cosmetic: one pixel wide under any scaling.
        p.setPen(QPen(gridColour(), 0, rowLines_));
        for (int r = 0; r < rowCount(); ++r) {
            const int y = rowViewportPosition(r) + rowHeight(r) - 1;
            p.drawLine(0, y, right, y);
        }
    }
    if (columnLines_ != Qt::NoPen) {
        p.setPen(QPen(gridColour(), 0, columnLines_));
        for (int c = 0; c < columnCount(); ++c) {
            const int x = columnViewportPosition(c) + columnWidth(c) - 1;
            p.drawLine(x, 0, x, bottom);
        }
    }
}

DependencyTable::DependencyTable(QWidget* parent) : QTableWidget(0, DependencyRow::kColumns, parent)
{
    QStringList headings;
    for (const char* h : DependencyList::Headings())
        headings << h;
    setHorizontalHeaderLabels(headings);
    const auto& widths = DependencyList::Widths();
    for (int c = 0; c < DependencyRow::kColumns; ++c)
        setColumnWidth(c, widths[std::size_t(c)]);
    // "PROG_16" and "Lr INS 12" with the cell's margins need a few pixels more than 60 in the
    // system font, or they end in "...".
    setColumnWidth(DependencyList::KindColumn, 64);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setStretchLastSection(false);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    setSortingEnabled(false);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(DependencyList::kRowHeight);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setWordWrap(false);
    setShowGrid(true);
    setStyleSheet("QTableWidget { background: white; color: black; gridline-color: #C8CDD6; }"
                  "QTableWidget::item:selected { background: #3875D7; color: white; }");
    // cellChanged also fires when showList puts items in, hence the test of filling_. Only column
    // 0 has a box; changes elsewhere are ignored.
    connect(this, &QTableWidget::cellChanged, this, [this](int row, int column) {
        if (filling_ || column != 0)
            return;
        if (QTableWidgetItem* box = item(row, 0); box && CheckToggled)
            CheckToggled(row, box->checkState() == Qt::Checked);
    });
    connect(this, &QTableWidget::cellClicked, this, [this](int row, int column) {
        if (CellClick)
            CellClick(row, column);
    });
}

void DependencyTable::showList(const DependencyList* list, bool rightAlignBox)
{
    filling_ = true;
    // Read before the rows go, since removing them also removes the selection.
    const int selected = selectedRow();
    // Going through zero rows deletes the old items, which the table owns.
    setRowCount(0);
    const int n = list ? int(list->Count()) : 0;
    setRowCount(n);
    for (int row = 0; row < n; ++row) {
        const DependencyRow& r = list->Row(std::size_t(row));
        const QColor& back = row % 2 == 0 ? evenRow() : oddRow();
        for (int c = 0; c < DependencyRow::kColumns; ++c) {
            // Column 0 holds the box alone, so cellText gives an empty string for it.
            auto* cell = new QTableWidgetItem(c == 0 ? QString() : bytesText(r.cells[std::size_t(c)]));
            cell->setBackground(back);
            cell->setForeground(Qt::black);
            const bool centred = c == DependencyList::CurrentId || c == DependencyList::NewId || c == DependencyList::Status;
            cell->setTextAlignment(centred ? Qt::AlignCenter
                                           : c == 0 && rightAlignBox ? Qt::AlignRight | Qt::AlignVCenter
                                                                     : Qt::AlignLeft | Qt::AlignVCenter);
            if (c == 0) {
                // The flags must include ItemIsUserCheckable for a click to toggle the box; the
                // table's NoEditTriggers blocks only text editing.
                cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
                cell->setCheckState(r.checked ? Qt::Checked : Qt::Unchecked);
            } else {
                cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            }
            if (c == DependencyList::Object && r.bold) {
                QFont f = font();
                f.setBold(true);
                cell->setFont(f);
            }
            // Comes after the black set above, which would otherwise replace the red.
            if (c == DependencyList::Status && r.cells[std::size_t(c)] == "!")
                cell->setForeground(QColor(0xC0, 0x10, 0x10));
            setItem(row, c, cell);
        }
    }
    // The selection is restored by row number, not by object: with row 4 selected, a new list of 3
    // rows leaves nothing selected.
    if (selected >= 0 && selected < n)
        selectRow(selected);
    filling_ = false;
}

int DependencyTable::selectedRow() const
{
    const auto rows = selectionModel() ? selectionModel()->selectedRows() : QModelIndexList();
    return rows.isEmpty() ? -1 : rows.first().row();
}

std::string DependencyTable::cellText(int row, int column) const
{
    const QTableWidgetItem* cell = item(row, column);
    return cell ? cell->text().toLatin1().toStdString() : std::string();
}

QRect DependencyTable::cellRect(int row, int column) const
{
    const QTableWidgetItem* cell = item(row, column);
    // The rectangle moves with the scrolling, and is null where the cell has no item.
    return cell ? visualItemRect(cell) : QRect();
}
