#pragma once
// The editor's list grid: object lists of the selectors, libraries, copy and import windows and
// info panels. Rows are named to the host by their values; the host answers each visible cell
// (GetCaption, or GetPicDn / GetPicUp in display mode 1) on every repaint.
#include "controls/QvrGridBase.h"

class QvrGridControl : public QvrGridBase {
public:
    explicit QvrGridControl(QWidget* parent = nullptr) : QvrGridBase(parent) {}

    // Called once by the host before anything is shown: three column widths, the column count
    // (at most 50) and the buffer's background.
    void Initialize(Int width0, Int width1, Int width2, Int columnCount, QColor background);

    // Display mode 1's cell pictures (selected row, other rows); no picture leaves the cell empty.
    std::function<QImage(Int value, Int column)> GetPicDn;
    std::function<QImage(Int value, Int column)> GetPicUp;

    // Paints the one visible row whose value is the given one straight into g, in the grid's own
    // coordinates and over what g holds: the selection bar of the current row (from the rows
    // area's start to 8 pixels short of the last column's right edge) and columns 0 to 2. Nothing
    // when no visible row has that value. The grid's own repaints are always whole.
    void PaintRow(QPainter& g, Int value);

protected:
    void paintRows(QPainter& p) override;
    bool rowContent(Int v, std::string& key) const override;

private:
    void RePaint0(QPainter& p);
    void RePaint1(QPainter& p);
    void RePaint2(QPainter& p);
    void DrawRow0(QPainter& p, Int column, Int v, int x, int baseline, bool selected);
    void DrawRow2(QPainter& p, Int column, Int v, int x, int baseline, bool selected);
    void paintBackground(QPainter& p, int W, int H);
    void gridLinesFull(QPainter& p, int W, int H, Int L);
    QImage cellPicture(bool selected, Int v, Int column);
};
