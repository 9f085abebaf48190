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
