#include "controls/DrawnRowsModel.h"

#include <QAbstractItemView>
#include <QFont>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

DrawnRowsModel::DrawnRowsModel(int columns, QObject* parent) : QAbstractTableModel(parent), columns_(columns) {}

void DrawnRowsModel::setRows(int rows, CellFn cell)
{
    beginResetModel();
    rows_ = std::max(0, rows);
    cell_ = std::move(cell);
    endResetModel();
}

void DrawnRowsModel::cellsChanged()
{
    if (rows_ > 0)
        emit dataChanged(index(0, 0), index(rows_ - 1, columns_ - 1));
}

void DrawnRowsModel::rowsChanged(int first, int last)
{
    first = std::max(first, 0);
    last = std::min(last, rows_ - 1);
    if (first <= last)
        emit dataChanged(index(first, 0), index(last, columns_ - 1));
}

std::string DrawnRowsModel::cellBytes(int row, int column) const
{
    if (!cell_ || row < 0 || row >= rows_ || column < 0 || column >= columns_)
        return {};
    return cell_(row, column);
}

QString DrawnRowsModel::cellText(int row, int column) const
{
    const std::string bytes = cellBytes(row, column);
    return QString::fromLatin1(bytes.data(), qsizetype(bytes.size()));
}

int DrawnRowsModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

int DrawnRowsModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : columns_; }

QVariant DrawnRowsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: {
        // An empty cell holds nothing, as a cell no item was put in.
        const QString text = cellText(index.row(), index.column());
        return text.isEmpty() ? QVariant() : QVariant(text);
    }
    case Qt::FontRole:
        if (index.column() == italicColumn_ && !cellBytes(index.row(), index.column()).empty()) {
            QFont italic;
            italic.setItalic(true);
            return italic;
        }
        return {};
    default:
        return {};
    }
}

Qt::ItemFlags DrawnRowsModel::flags(const QModelIndex& index) const
{
    return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
}

QVariant DrawnRowsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < headings_.size())
        return headings_[section];
    return QAbstractTableModel::headerData(section, orientation, role);
}

void centreRow(QAbstractItemView& view, int row)
{
    QAbstractItemModel* model = view.model();
    if (!model || row < 0 || row >= model->rowCount())
        return;
    // The scroll bar's range follows the rows only once they are laid out.
    view.doItemsLayout();
    const QModelIndex at = model->index(row, 0);
    view.scrollTo(at, QAbstractItemView::PositionAtCenter);
    // A list that scrolls by whole rows puts the row half a row or more above the middle (it
    // counts the rows above that fit in half the view): moved by the whole rows it stands off.
    const QRect cell = view.visualRect(at);
    if (view.verticalScrollMode() == QAbstractItemView::ScrollPerItem && cell.height() > 0) {
        const double off = double(cell.center().y() - view.viewport()->rect().center().y()) / cell.height();
        QScrollBar* bar = view.verticalScrollBar();
        bar->setValue(bar->value() + int(std::lround(off)));
    }
}
