/*
 * Draws the rows of a list grid in one of three ways chosen by DisplayType: plain texts, pictures
 * supplied by the host, or shaded cells. paintRows picks the painter, which lays the ground, walks
 * the screen positions down from IndexTop, turns each into a row value, draws its cells and puts
 * the lines on last. rowContent has to ask for the same captions as the text painters, because its
 * keys decide whether a kept row is drawn again. PaintRow stands apart: it draws one row, found by
 * its value, on the painter it is given.
 */
#include "controls/QvrGridControl.h"
#include "controls/ControlDrawing.h"

#include <QPainter>

#include <algorithm>

namespace {
QString q(const std::string& s) { return QString::fromStdString(s); }
} // namespace

void QvrGridControl::Initialize(Int width0, Int width1, Int width2, Int columnCount, QColor background)
{
    initColumns({width0, width1, width2}, columnCount, background);
}

void QvrGridControl::paintRows(QPainter& p)
{
    switch (DisplayType) {
    case 0: RePaint0(p); break;
    case 1: RePaint1(p); break;
    case 2: RePaint2(p); break;
    default: break;
    }
}

bool QvrGridControl::rowContent(Int v, std::string& key) const
{
    // Display mode 1 draws the host's pictures: never told by texts.
    if (DisplayType == 1)
        return false;
    if (v < 0 || (DisplayType != 0 && DisplayType != 2))
        return true;
    // The texts RePaint0 and RePaint2 ask for: the number, then columns 1 and 2.
    keyText(key, caption(v, 0));
    // Follows the painters' column limits: RePaint0 draws column 1 even when Cols is 1, while
    // RePaint2 stops at Cols - 1. With Cols = 1 this gives 1 in mode 0 and 0 in mode 2. A caption
    // drawn but left out of the key could change without its row being redrawn.
    const Int last = DisplayType == 0 ? (Cols > 2 ? 2 : 1) : std::min<Int>(Cols - 1, 2);
    for (Int k = 1; k <= last; ++k)
        keyText(key, caption(v, k));
    return true;
}

void QvrGridControl::paintBackground(QPainter& p, int W, int H)
{
    p.fillRect(0, 0, W, H, ColorBack);
    p.fillRect(0, 0, int(ColWidth[0]), H, ColorFixBack);
}

void QvrGridControl::DrawRow0(QPainter& p, Int column, Int v, int x, int baseline, bool selected)
{
    if (column == 0) {
        drawNumberCell(p, v, x, baseline, selected, width());
        return;
    }
    if (column != 1 && column != 2)
        return;
    p.setPen(column == 1 ? ColorFore : ColorForeCatM);
    p.setFont(rowFont(selected, TextSize));
    if (v >= 0)
        controls::drawTextCached(p, QPoint(x, baseline), q(caption(v, column)));
}

void QvrGridControl::DrawRow2(QPainter& p, Int column, Int v, int x, int baseline, bool selected)
{
    if (column != 1 && column != 2)
        return;
    // The caller's baseline lies 14 below the row's top, so cy is that top again: position 3 at
    // height 20 has baseline 74 and cy 60.
    const int cx = x - 4, cy = baseline - 14, cw = int(ColWidth[size_t(column)]), ch = int(RowHeight);
    if (selected)
        PicDn(p, int(column), cx, cy, cw, ch, 21);
    else
        PicUp(p, int(column), cx, cy, cw, ch, 21);
    if (column == 1)
        p.setPen(selected ? ColorForeSel : ColorFore);
    else
        p.setPen(ColorForeCatM);
    p.setFont(rowFont(selected, TextSize));
    if (v >= 0)
        controls::drawTextCached(p, QPoint(x + 2, baseline), q(caption(v, column)));
}

void QvrGridControl::gridLinesFull(QPainter& p, int W, int H, Int L)
{
    p.setPen(ColorGrid);
    p.setBrush(Qt::NoBrush);
    int x = int(ColWidth[0]);
    // The width is added before drawing, so each line marks a column's right edge and none falls
    // at column 0's own. Widths 40, 100, 60 give lines at 140 and 200.
    for (Int k = 1; k <= Cols - 1; ++k) {
        x += int(ColWidth[size_t(k)]);
        p.drawLine(x, 0, x, H);
    }
    p.drawRect(0, 0, W - 1, H - 1);
    for (Int j = 0; j <= L; ++j) {
        const int y = int((j + 1) * RowHeight);
        p.drawLine(0, y, W, y);
    }
}

void QvrGridControl::RePaint0(QPainter& p)
{
    const int W = width() - 24, H = height() - 1;
    paintBackground(p, W, H);
    const Int L = lastRowPosition();
    const auto X = columnX();
    for (Int j = 0; j <= L; ++j) {
        const Int r = IndexTop + j;
        if (r > Rows - 1)
            break;
        if (!rowPainted(j))
            continue;
        const int baseline = int(j * RowHeight) + 14;
        const Int v = rowValue(r);
        const bool sel = r == Row;
        DrawRow0(p, 0, v, X[0], baseline, sel);
        DrawRow0(p, 1, v, X[1], baseline, sel);
        if (Cols > 2)
            DrawRow0(p, 2, v, X[2], baseline, sel);
    }
    gridLinesFull(p, W, H, L);
}

QImage QvrGridControl::cellPicture(bool selected, Int v, Int column)
{
    const auto& handler = selected ? GetPicDn : GetPicUp;
    if (!handler)
        return {};
    // Only exceptions derived from std::exception are caught; others leave the paint.
    try {
        return handler(v, column);
    } catch (const std::exception&) {
        // As a failing caption: this cell stays empty and the other rows are still drawn.
        return {};
    }
}

void QvrGridControl::RePaint1(QPainter& p)
{
    const int W = width() - 24, H = height() - 1;
    paintBackground(p, W, H);
    const Int L = lastRowPosition();
    const auto X = columnX();
    for (Int j = 0; j <= L; ++j) {
        const Int r = IndexTop + j;
        if (r > Rows - 1)
            break;
        if (!rowPainted(j))
            continue;
        const int top = int(j * RowHeight);
        const Int v = rowValue(r);
        const bool sel = r == Row;
        DrawRow0(p, 0, v, X[0], top + 14, sel);
        // A row with a negative value keeps its number cell, but the host is not asked for its
        // pictures.
        if (v < 0)
            continue;
        for (Int k = 1; k <= Cols - 1; ++k) {
            const QImage pic = cellPicture(sel, v, k);
            if (!pic.isNull())
                p.drawImage(X[size_t(k)], top, pic);
        }
    }
    gridLinesFull(p, W, H, L);
}

void QvrGridControl::PaintRow(QPainter& g, Int target)
{
    const Int L = lastRowPosition();
    const auto X = columnX();
    for (Int j = 0; j <= L; ++j) {
        const Int r = IndexTop + j;
        if (r > Rows - 1)
            return;
        const Int v = rowValue(r);
        if (v != target)
            continue;
        // HeadHeight is added here, unlike in the RePaint methods, so g counts from above the
        // header: position 2 with height 20 and header 24 gives 78.
        const int baseline = int(HeadHeight + j * RowHeight) + 14;
        const bool current = r == Row;
        // The bar starts one pixel below the row's top and is one pixel shorter than the row, so
        // it stays within it.
        if (current)
            g.fillRect(3, baseline - 13, X[size_t(std::min<Int>(Cols, kMaxCols))] - 12, int(RowHeight) - 1, ColorSel);
        g.setFont(rowFont(current, TextSize));
        const QColor colours[] = {ColorFixFore, ColorFore, ColorForeCatM};
        for (Int column = 0; column <= 2; ++column) {
            g.setPen(colours[column]);
            if (v >= 0)
                g.drawText(QPoint(X[size_t(column)] + 3, baseline), q(caption(v, column)));
        }
        return;
    }
}

void QvrGridControl::RePaint2(QPainter& p)
{
    const int W = width() - 24, H = height() - 1;
    paintBackground(p, W, H);
    const Int L = lastRowPosition();
    const auto X = columnX();
    for (Int j = 0; j <= L; ++j) {
        const Int r = IndexTop + j;
        if (r > Rows - 1)
            break;
        if (!rowPainted(j))
            continue;
        const int baseline = int(j * RowHeight) + 14;
        const Int v = rowValue(r);
        // Selection comes from drawnSelected here, not from comparing with Row as in the other two
        // modes.
        const bool sel = drawnSelected(r);
        DrawRow0(p, 0, v, X[0], baseline, sel);
        // DrawRow2 returns at once for columns above 2, so extra columns stay plain ground.
        for (Int k = 1; k <= Cols - 1; ++k)
            DrawRow2(p, k, v, X[size_t(k)], baseline, sel);
    }
    column0Lines(p, H, L);
}
