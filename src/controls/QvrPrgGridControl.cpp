#include "controls/QvrPrgGridControl.h"
#include "controls/ControlDrawing.h"

#include "controls/WidgetPictures.h"

#include <QPainter>

namespace {
QString q(const std::string& s) { return QString::fromStdString(s); }
} // namespace

void QvrPrgGridControl::Initialize(Int width0, Int width1, Int width2, Int width3, Int columnCount,
                                   QColor background)
{
    initColumns({width0, width1, width2, width3}, columnCount, background);
}

QvrPrgGridControl::IconChoice QvrPrgGridControl::iconFor(Int m, Int s)
{
    switch (m) {
    case 0: return {"unassigned_Cat_sm", 0};
    case 1: return {"Piano_Cat_sm", s == 2 ? 1 : s == 3 ? 2 : s == 4 ? 3 : 0};
    case 2: return {"epiano_cat_sm", s == 1 ? 1 : s == 2 ? 2 : s == 3 ? 3 : 0};
    case 3: return {"clavier_cat_sm", s == 2 ? 1 : 0};
    case 4: return {"Organ_Cat_sm", s == 2 ? 1 : s == 3 ? 2 : s == 4 ? 3 : 0};
    case 5: return {"strings_Cat_sm", s == 1 ? 1 : 0};
    case 6: return {"pads_Cat_sm", 0};
    case 7: return {s == 2 ? "leads_Cat_sm" : s == 3 ? "synbass_Cat_sm" : "synth_Cat_sm", 0};
    case 8: return {"Brass_Cat_sm", 0};
    case 9: return {"Ensemble_Cat_sm", 0};
    case 10: return {"hybrid_cat_sm", 0};
    case 11: return {s == 2 ? "Bass_cat_sm" : "Guitar_Cat_sm", (s == 1 || s == 2) ? 1 : 0};
    case 12: return {s == 2 ? "Perc_Cat_sm" : "Drums_Cat_sm", 0};
    case 13: return {"Misc_Cat_sm", 0};
    default: return {nullptr, 0};
    }
}

QvrPrgGridControl::Int QvrPrgGridControl::category(const std::function<Int(Int)>& handler, Int value) const
{
    if (!handler)
        return 0;
    return askedOnce(value, &handler == &GetCatM ? 0 : 1, [&] {
        // A failing handler gives category 0 and the repaint goes on, as a failing caption does
        // (stopped here, the rows below would keep the names and icons of programs no longer
        // listed there).
        try {
            return handler(value);
        } catch (const std::exception&) {
            return Int(0);
        }
    });
}

void QvrPrgGridControl::DrawICON_Vor(QPainter& p, Int v, int x, int y)
{
    const Int m = category(GetCatM, v);
    const Int s = category(GetCatS, v);
    const IconChoice c = iconFor(m, s);
    if (c.picture) {
        const QImage& pic = WidgetPictures::picture(c.picture);
        p.drawImage(QRect(x, y, 46, 22), pic, QRect(0, 23 * c.frame, 46, 22));
    }
    p.setPen(Qt::black);
    p.setBrush(Qt::NoBrush);
    p.drawRect(x, y, 45, 21);
    p.drawRect(x + 1, y + 1, 43, 19);
    p.drawRect(x + 1, y + 2, 43, 17);
    p.drawRect(x + 1, y + 3, 43, 17);
}

void QvrPrgGridControl::DrawRow2(QPainter& p, Int column, Int v, int x, int baseline, bool selected)
{
    const int cx = x - 4, cy = baseline - 14, cw = int(ColWidth[size_t(column)]), ch = int(RowHeight);
    const int lines = int(RowHeight) + 1;
    if (column == 2) {
        if (selected)
            PicDn(p, 2, cx, cy, cw, ch, lines);
        else
            PicUp(p, 2, cx, cy, cw, ch, lines);
        p.setPen(selected ? ColorForeSel : ColorFore);
        p.setFont(rowFont(selected, TextSize));
        if (v >= 0)
            controls::drawTextCached(p, QPoint(x + 2, baseline), q(caption(v, 1)));
    } else if (column == 3) {
        if (selected)
            PicDn(p, 3, cx, cy, cw, ch, lines);
        else
            PicUp(p, 3, cx, cy, cw, ch, lines);
        p.setPen(selected ? ColorForeCatM : QColor(0xA6, 0xD1, 0xFD));
        // The category text has its own size, set for this cell only: the rows after it keep
        // the grid's TextSize rather than inheriting a size left over from this cell (left at 12,
        // a grid of another size would draw its first row in its own size and every other row at
        // 12).
        p.setFont(rowFont(selected, 11));
        if (v >= 0)
            controls::drawTextCached(p, QPoint(x + 2, baseline - 1), q(caption(v, 2)));
    }
}

bool QvrPrgGridControl::rowContent(Int v, std::string& key) const
{
    // What paintRows asks for, in the order a row is painted: the number, the name (column 2)
    // and the category text (column 3) when the value is not negative, then the categories for
    // the icon drawn after them.
    if (v >= 0) {
        keyText(key, caption(v, 0));
        for (Int k = 2; k <= Cols - 1 && k <= 3; ++k)
            keyText(key, caption(v, k - 1));
    }
    keyNumber(key, category(GetCatM, v));
    keyNumber(key, category(GetCatS, v));
    return true;
}

void QvrPrgGridControl::paintRows(QPainter& p)
{
    const int W = width() - 24, H = height() - 1;
    p.fillRect(0, 0, W, H, ColorBack);
    p.fillRect(0, 0, int(ColWidth[0]), H, ColorFixBack);
    const Int L = lastRowPosition();
    const auto X = columnX();
    for (Int j = 0; j <= L; ++j) {
        const int top = int(j * RowHeight);
        const int baseline = top + 14;
        const Int r = j + IndexTop;
        if (r > Rows - 1)
            break;
        if (!rowPainted(j))
            continue;
        const Int v = rowValue(r);
        const bool sel = drawnSelected(r);
        drawNumberCell(p, v, X[0], baseline, sel, width());
        for (Int k = 2; k <= Cols - 1; ++k)
            DrawRow2(p, k, v, X[size_t(k)], baseline, sel);
        DrawICON_Vor(p, v, X[1], top);
    }
    column0Lines(p, H, L);
}
