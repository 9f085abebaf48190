#include "controls/AlgGridClass.h"

#include "model/Declaration_Module.h"
#include "controls/CanvasSupport.h"
#include "controls/ModuleGraph.h"
#include "model/MtnClass.h"
#include "platform/Exceptions.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <cstdio>

std::function<std::unique_ptr<AlgThumbnailPainter>()> AlgGridClass::thumbnailFactory;

namespace {

// A column width by its index: the table holds 51 (0..50), and a column past them fails there.
AlgGridClass::Int widthOf(const std::array<AlgGridClass::Int, 51>& widths, AlgGridClass::Int k)
{
    if (k < 0 || k >= static_cast<AlgGridClass::Int>(widths.size()))
        throw platform::OutOfBoundsException("column " + std::to_string(k) + " of the algorithm grid");
    return widths[static_cast<std::size_t>(k)];
}

} // namespace

AlgGridClass::AlgGridClass(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    resize(185, 240);
}

void AlgGridClass::Open()
{
    if (opened_)
        return;
    opened_ = true;
    Row = -1;
    Cols = 2;
    ColWidth[0] = 40;
    ColWidth[1] = 120;
    if (thumbnailFactory)
        AlgGG = thumbnailFactory();
}

void AlgGridClass::showEvent(QShowEvent*) { Open(); }

// The last item a row shows and a selection takes. Only the store's slots are shown (up to 8191,
// fewer where StartAlg moves the rows on: a row past the store's end has no algorithm to read).
// A selection never goes past the item the bottom row shows: held to Rows - 1, the bottom row of a
// grid scrolled to its end would show item Rows while a press on it, or the down arrow, chose the
// item above it, and the window would act on an algorithm other than the one shown chosen.
AlgGridClass::Int AlgGridClass::LastItem() const
{
    return std::min<Int>(Rows, StoreArray<ObjAlgClass>::size() - 1 - StartAlg);
}

int AlgGridClass::thumbHeight() const
{
    return ModuleGraph::Zud_Tmb.isNull() ? 24 : ModuleGraph::Zud_Tmb.height();
}

AlgGridClass::Int AlgGridClass::visibleRows() const
{
    const Int band = height() - HeadHeight;
    return RowHeight == 0 ? band : band / RowHeight;
}

void AlgGridClass::setListIndex(Int v)
{
    Row = v < 0 ? -1 : std::min(v, LastItem());
    if (!HL && Row > 0)
        TopIndex(Row - 1, false);
    reDraw(false);
}

void AlgGridClass::TopIndex(Int v, bool repaint)
{
    if (v < 0)
        return;
    IndexTop = std::min(v, Rows - 1);
    const Int visible = visibleRows();
    // Never above the first row: with fewer rows than the view holds, Rows - visible is negative,
    // and a negative top would have the rows read slots before the store's first.
    if (IndexTop > Rows - visible)
        IndexTop = std::max<Int>(0, Rows - visible);
    if (repaint)
        reDraw(false);
}

void AlgGridClass::reDraw(bool) { update(); }

void AlgGridClass::ColDisplay(Int n)
{
    if (n < 1 || n > Cols)
        return;
    Int w = 4;
    for (Int i = 1; i <= n; ++i)
        w += widthOf(ColWidth, i);
    resize(static_cast<int>(w), height());
    if (isVisible())
        reDraw(false);
}

QImage AlgGridClass::listPicture()
{
    const int W = width(), H = height();
    const double track = H - HeadHeight - thumbHeight();
    // A grid too short for its thumb has no track: no factor is divided by it (a track of no
    // length would make the factor, and the thumb's place from it, infinite or undefined).
    SFactor = track > 0 ? static_cast<float>(static_cast<double>(Rows) / track) : 1.0f;
    QImage img(std::max(1, W - 24), std::max(1, H - 1), QImage::Format_ARGB32_Premultiplied);
    img.fill(ColorBack);
    QPainter p(&img);
    p.fillRect(0, 0, static_cast<int>(ColWidth[0]), H - 1, ColorFixBack);
    p.setPen(ColorFixFore);
    HL = false;
    // A row height of 0 divides nothing: the rows are counted as one pixel high.
    const Int rh = std::max<Int>(1, RowHeight);
    const Int count = std::min<Int>(Rows - 1, (H - 1) / rh);
    const Int last = LastItem();
    for (Int i = 0; i <= count; ++i) {
        const Int n = IndexTop + i + 1;
        if (n > last)
            break;
        char label[24];
        std::snprintf(label, sizeof label, "%03lld", static_cast<long long>(StartAlg + n));
        bool selected = n == Row;
        if (selected) {
            HL = true;
            p.fillRect(0, static_cast<int>(i * rh), W, static_cast<int>(rh - 1), ColorSel);
        }
        p.setFont(CanvasSupport::arial(TextSize, selected));
        p.drawText(QPointF(4, static_cast<double>(i * rh + 20)), QString::fromLatin1(label));
    }
    if (AlgGG && Declaration_Module::MtnOBJ) {
        for (Int i = 0; i <= count; ++i) {
            const Int n = IndexTop + i + 1;
            if (n > last)
                break;
            ObjAlgClass& alg = Declaration_Module::MtnOBJ->Alg[StartAlg + n];
            if (!alg.OK())
                continue;
            std::string image = alg.DATA.toString();
            p.drawImage(static_cast<int>(ColWidth[0] + 4), static_cast<int>(i * rh + 4), AlgGG->paint(image));
        }
    }
    p.setPen(ColorGrid);
    Int x = ColWidth[0];
    for (Int j = 1; j <= Cols - 1; ++j) {
        x += widthOf(ColWidth, j);
        p.drawLine(static_cast<int>(x), 0, static_cast<int>(x), H - 1);
    }
    p.drawRect(0, 0, W - 25, H - 2);
    for (Int k = 1; k <= count; ++k)
        p.drawLine(0, static_cast<int>(k * rh), W - 24, static_cast<int>(k * rh));
    return img;
}

void AlgGridClass::Zud_Repaint(QPainter& g)
{
    const int W = width(), H = height();
    const Int b = H - HeadHeight;
    if (Rows * RowHeight < b)
        return;
    for (int i = 0; i <= 16; ++i) {
        g.setPen(QColor(53 - 3 * i, 53 - 3 * i, 62 - 3 * i));
        g.drawLine(W - 18 + i, static_cast<int>(HeadHeight), W - 18 + i, static_cast<int>(HeadHeight + b));
    }
    g.setPen(QColor(0x38, 0x3A, 0x41));
    g.setBrush(Qt::NoBrush);
    g.drawRoundedRect(QRectF(W - 18, static_cast<double>(HeadHeight), 15, static_cast<double>(b - 1)), 1, 1);
    const double y = HeadHeight + (SFactor != 0 ? Zud_Value / SFactor : 0.0);
    if (!ModuleGraph::Zud_Tmb.isNull()) {
        g.drawImage(QPointF(W - 17, y), ModuleGraph::Zud_Tmb);
    } else {
        // No bundle thumb loaded: a plain one of the same place and size.
        g.fillRect(QRectF(W - 16, y, 12, thumbHeight()), QColor(110, 112, 122));
    }
}

void AlgGridClass::paintEvent(QPaintEvent*)
{
    Open();
    QImage list = listPicture();
    QPainter p(this);
    p.drawImage(3, static_cast<int>(HeadHeight), list);
    Zud_Repaint(p);
}

void AlgGridClass::ZuD_Drag(Int y)
{
    const double track = height() - HeadHeight - thumbHeight();
    // No track (a grid too short for its thumb): nothing to divide by, the thumb cannot move.
    if (track <= 0)
        return;
    SFactor = static_cast<float>(static_cast<double>(Rows) / track);
    Int pos = static_cast<Int>(std::trunc(y - HeadHeight - thumbHeight() / 2.0));
    pos = std::clamp<Int>(pos, 0, static_cast<Int>(track));
    Zud_Value = static_cast<Int>(std::trunc(pos * static_cast<double>(SFactor)));
    if (Zud_Value == Zud_mValue)
        return;
    Zud_mValue = Zud_Value;
    TopIndex(std::min(Zud_Value, Rows - visibleRows()), false);
    reDraw(false);
}

void AlgGridClass::mousePressEvent(QMouseEvent* e)
{
    Open();
    DragType = 0;
    const CanvasSupport::PixelPoint at = CanvasSupport::pixelAt(e);
    const Int x = at.x, y = at.y;
    const int W = width();
    if (x >= 0 && x <= W - 18) {
        DragType = 1;
        Int item = (RowHeight == 0 ? y : y / RowHeight) + 1 + IndexTop;
        // Only a shown row is selected: a press below the last item selects nothing. Held to the
        // last item instead, a press on the empty bottom row of the bank window scrolled to its
        // end would choose algorithm 8191 and put it on the layer, unasked.
        if (item < 1 || item > LastItem()) {
            e->ignore();
            return;
        }
        Row = item;
        if (ValueChanged)
            ValueChanged(Row);
        reDraw(false);
        if (CanvasSupport::isContextual(e)) {
            Int column = 0, sum = 0;
            for (Int c = 0; c < Cols; ++c) {
                sum += widthOf(ColWidth, c);
                if (sum < x)
                    ++column;
            }
            if (Pop)
                Pop(Row, column);
            e->ignore();
            return;
        }
        e->accept();
        return;
    }
    if (y >= HeadHeight) {
        DragType = 2;
        e->accept();
        return;
    }
    e->ignore();
}

void AlgGridClass::mouseMoveEvent(QMouseEvent* e)
{
    if (e->buttons() == Qt::NoButton)
        return;
    const Int y = CanvasSupport::pixelAt(e).y;
    if (DragType == 1) {
        if (y > height())
            TopIndex(IndexTop + 1, true);
        else if (y < 0)
            TopIndex(IndexTop - 1, true);
    } else if (DragType == 2) {
        ZuD_Drag(y);
    }
}

void AlgGridClass::wheelEvent(QWheelEvent* e)
{
    const int down = CanvasSupport::wheelDown(e);
    if (down < 0)
        TopIndex(IndexTop - 1, true);
    else if (down > 0)
        TopIndex(IndexTop + 1, true);
    e->ignore();
}

void AlgGridClass::keyPressEvent(QKeyEvent* e)
{
    const int code = CanvasSupport::keyCode(e);
    if (code == 28 || code == 30)
        setListIndex(Row - 1);
    else if (code == 29 || code == 31)
        setListIndex(Row + 1);
    e->ignore();
}
