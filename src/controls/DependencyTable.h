#pragma once
// The dependency list of an arrangement as a table: one row per object of a DependencyList, the
// "Send " check box in the first column, rows painted alternately pale blue and white, the kind,
// ID and state columns as the loaders show them. A heading never sorts. It reports a toggled box
// and a click in a cell (after the table's own selection handling) through callbacks; the model
// stays the arrangement's.
#include "model/DependencyList.h"

#include <QTableWidget>

#include <functional>
#include <string>

class DependencyTable : public QTableWidget {
public:
    explicit DependencyTable(QWidget* parent = nullptr);

    // Shows the rows of the list (none for null); keeps the selected row where it still exists.
    // rightAlignBox: the check box column aligned to the right (a list gathered from the instrument).
    void showList(const DependencyList* list, bool rightAlignBox);
    // The selected row; -1 for none.
    int selectedRow() const;
    std::string cellText(int row, int column) const;
    // The screen rectangle of a cell, for the tests' clicks (in the viewport's coordinates).
    QRect cellRect(int row, int column) const;

    // A box of column 0 was toggled by the user: the row and its new state.
    std::function<void(int row, bool on)> CheckToggled;
    // A click in a cell.
    std::function<void(int row, int column)> CellClick;

    static const QColor& evenRow();
    static const QColor& oddRow();
    static const QColor& gridColour();

    // The grid lines between rows and between columns, each a pen style (Qt::NoPen: none);
    // unset, the table draws a solid grid of its own.
    void setGridLines(Qt::PenStyle betweenRows, Qt::PenStyle betweenColumns);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool filling_ = false;
    bool ownGrid_ = false;
    Qt::PenStyle rowLines_ = Qt::SolidLine;
    Qt::PenStyle columnLines_ = Qt::SolidLine;
};
