#pragma once
// The rows of a long list made as the view draws them: a count of rows, a number of columns and a
// function that gives a cell's bytes, asked only for the cells a view shows (or searches), never
// kept. A list of thousands of IDs opens without making an item per cell; what a cell shows is
// what its source holds when it is drawn. The texts are bytes shown as Latin-1, an empty text an
// empty cell. One column may be shown in italics (the cells of it that hold a text).
//
// The write dialogs' destination lists, the loader's "Select new destination..." list and the
// object loader's list of a file's objects use it behind a plain QTableView.
#include <QAbstractTableModel>
#include <QStringList>

class QAbstractItemView;

#include <functional>
#include <string>

class DrawnRowsModel final : public QAbstractTableModel {
public:
    using CellFn = std::function<std::string(int row, int column)>;

    DrawnRowsModel(int columns, QObject* parent);

    // The rows and where their cells come from, together: the views forget every row they showed
    // (and their selection), as for a list filled anew.
    void setRows(int rows, CellFn cell);
    // Every cell may show something else: the views draw again what they show.
    void cellsChanged();
    // The cells of rows first to last may show something else (rows outside the list are left
    // out); the rows and the selection stay.
    void rowsChanged(int first, int last);
    void setItalicColumn(int column) { italicColumn_ = column; }
    // The captions of the columns' heading, for a list that shows one.
    void setHeadings(QStringList headings) { headings_ = std::move(headings); }

    std::string cellBytes(int row, int column) const;
    QString cellText(int row, int column) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    int rows_ = 0;
    int columns_;
    int italicColumn_ = -1;
    CellFn cell_;
    QStringList headings_;
};

// Brings the row to the middle of the view (as near as the list's ends allow), its rows laid out
// first: a view asked before it stood at its size would leave the row at its foot. For the row a
// list opens on, once its window is shown; a click never moves the list (the row it chose stands
// under the pointer).
void centreRow(QAbstractItemView& view, int row);
