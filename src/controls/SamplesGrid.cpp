#include "controls/SamplesGrid.h"

#include "model/Declaration_Module.h"
#include "controls/CanvasSupport.h"
#include "controls/ControlDrawing.h"
#include "controls/ModuleGraph.h"
#include "midi/ClockWin.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>

namespace {

// The grid that armed the shared double-click flag last: a press in another grid within the
// double-click time is no double click here.
const SamplesGrid* armedGrid = nullptr;

QFont gridFont(int size, bool bold)
{
    QFont f("Arial");
    f.setPixelSize(std::max(size, 1));
    f.setBold(bold);
    return f;
}

} // namespace

SamplesGrid::SamplesGrid(QWidget* parent) : QWidget(parent)
{
    // The keyboard focus is the owner's to give (the key map selector's form does).
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    cells_.reserve(256);
}

void SamplesGrid::Initialize(Int width0, Int width1, Int columns)
{
    Row = -1;
    Cols = columns;
    ColWidth[0] = width0;
    ColWidth[1] = width1;
}

bool SamplesGrid::AddRow(Int id, const std::string& name)
{
    // A row count outside the cells, below zero (the owner sets Rows) or at the capacity, would
    // write the row outside them: the row is not added and Rows stays as it was.
    if (Rows < 0 || Rows >= kCapacity)
        return false;
    const auto r = static_cast<std::size_t>(Rows);
    if (cells_.size() <= r)
        cells_.resize(r + 1);
    cells_[r] = {std::to_string(id), name};
    ++Rows;
    return true;
}

void SamplesGrid::clearRows() { Rows = 0; }

std::string SamplesGrid::Cell(Int row, Int column) const
{
    // A cell outside rows 0 .. kCapacity - 1 and columns 0 .. 5 does not exist: reading it would
    // run off the cells, so it reads as empty.
    if (row < 0 || row >= kCapacity || column < 0 || column > 5)
        return {};
    if (column > 1 || static_cast<std::size_t>(row) >= cells_.size())
        return {};
    return cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

SamplesGrid::Int SamplesGrid::visibleRows() const
{
    if (RowHeight <= 0)
        return 0;
    return std::max<Int>(0, (height() - HeadHeight) / RowHeight);
}

SamplesGrid::Int SamplesGrid::lastSlot() const
{
    if (RowHeight <= 0)
        return -1;
    return std::min<Int>(Rows - 1, (height() - 1) / RowHeight);
}

const QImage& SamplesGrid::thumb() const
{
    if (!ModuleGraph::Zud_Tmb.isNull())
        return ModuleGraph::Zud_Tmb;
    // Before the opening routine has built the shared thumb: the same shape, drawn here.
    static const QImage drawn = [] {
        QImage img(14, 30, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient g(0, 0, 14, 0);
        g.setColorAt(0, QColor(150, 152, 160));
        g.setColorAt(1, QColor(80, 82, 92));
        p.setBrush(g);
        p.setPen(QColor(30, 30, 36));
        p.drawRoundedRect(QRectF(0.5, 0.5, 13, 29), 3, 3);
        p.setPen(QColor(40, 40, 48));
        for (int y : {11, 14, 17})
            p.drawLine(3, y, 10, y);
        return img;
    }();
    return drawn;
}

SamplesGrid::Int SamplesGrid::track() const { return std::max<Int>(0, height() - HeadHeight - thumb().height()); }

SamplesGrid::Int SamplesGrid::thumbTop() const
{
    if (SFactor <= 0)
        return HeadHeight;
    // A value the owner set far past the strip gives a place past what the integer holds, and its
    // conversion would be undefined: the place stops at a bound far out of view either way.
    const double pos = static_cast<double>(Zud_Value) / SFactor;
    constexpr double kFar = 1e15;
    return HeadHeight + static_cast<Int>(std::clamp(pos, -kFar, kFar));
}

void SamplesGrid::TopIndex(Int index, bool redraw)
{
    if (index < 0)
        return;
    IndexTop = std::min(index, Rows - 1);
    const Int visible = visibleRows();
    if (Rows - visible < IndexTop)
        IndexTop = Rows - visible;
    if (IndexTop < 0)
        IndexTop = 0;
    // The thumb follows the list however it was scrolled: left where the last drag put it while
    // the wheel, the keys or a new list moved the rows, it would show a place the list is not at,
    // and the next drag would jump the list away from the rows in view.
    Zud_Value = IndexTop;
    if (redraw)
        reDraw(false);
}

void SamplesGrid::reDraw(bool) { update(); }

void SamplesGrid::setListIndex(Int value)
{
    Row = value;
    if (value < 0)
        Row = -1;
    if (value > Rows - 1)
        Row = Rows - 1;
    // The list scrolls only when the row selected before was not among the rows painted last;
    // the newly selected row then becomes the top row, as far as the list allows.
    if (!HL)
        TopIndex(Row, false);
    reDraw(false);
}

void SamplesGrid::Increment(Int step)
{
    const Int n = Row + step;
    if (n < 0 || n > Rows - 1)
        return;
    setListIndex(n);
    if (ValueChanged)
        ValueChanged(Row);
}

void SamplesGrid::ColDisplay(Int count)
{
    // ColWidth holds columns 0 .. kMaxCols: a count past it would sum widths beyond its end.
    if (count < 1 || count > Cols || count > kMaxCols)
        return;
    Int w = 4;
    for (Int j = 1; j <= count; ++j)
        w += ColWidth[static_cast<std::size_t>(j)];
    // Widths summing past what a widget can be would wrap round in the step down to int.
    resize(static_cast<int>(std::clamp<Int>(w, 0, QWIDGETSIZE_MAX)), height());
    if (isVisible())
        reDraw(false);
}

void SamplesGrid::armDoubleClick(Int x, Int y)
{
    Declaration_Module::Double_Click_ON = true;
    armedGrid = this;
    ClockWin::instance().TW_Cancel_DnlCick->setMode(platform::Timer::Mode::Single);
    xD = x;
    yD = y;
    hasPressPlace_ = true;
}

bool SamplesGrid::Event_MouseDown(Int x, Int y, bool contextual)
{
    if (hasPressPlace_ && x == xD && y == yD && !contextual && Declaration_Module::Double_Click_ON &&
        armedGrid == this) {
        // A second press at the same point while this grid's double-click time runs: a double
        // click, and the next press there counts as a first one again. Once the time has run out
        // (or another grid was pressed since) a press at that point is a first press like any
        // other: it selects its row and reports it, so a row clicked again after a while (the
        // owner may now apply it elsewhere) is never lost.
        hasPressPlace_ = false;
        xD = -1;
        Declaration_Module::Double_Click_ON = false;
        armedGrid = nullptr;
        if (Double_Click)
            Double_Click();
        return false;
    }
    // hasPressPlace_ stands for "xD and yD hold a press": before the first press (and after a
    // wheel) a press at the point they start at would count as the second of a pair, and raise a
    // double click from a single press while another grid holds the flag up.
    armDoubleClick(x, y);
    DragType = 0;
    if (y < HeadHeight)
        return false;
    if (x >= 0 && x <= width() - 18) {
        DragType = 1;
        Int r = RowHeight > 0 ? (y - HeadHeight) / RowHeight + IndexTop : IndexTop;
        r = std::max<Int>(r, 0);
        r = std::min<Int>(r, Rows - 1);
        Row = r;
        if (contextual) {
            reDraw(false);
            // A contextual click marks its row and asks for the menu; the owner's choice in the
            // menu decides what happens, so it is not reported as a selection: reported, a right
            // click only meant to open the menu would apply the row's key map to the layer and
            // send it to the instrument, even when the menu is then dismissed.
            // Cols may be larger than the widths held: the widths past kMaxCols do not exist.
            Int column = 0, sum = 0;
            for (Int j = 0; j < std::min<Int>(Cols, kMaxCols + 1); ++j) {
                sum += ColWidth[static_cast<std::size_t>(j)];
                if (sum < x)
                    column = j + 1;
            }
            if (Pop)
                Pop(Row, column);
            return false;
        }
        if (ValueChanged)
            ValueChanged(Row);
        reDraw(false);
        return true;
    }
    DragType = 2;
    return true;
}

void SamplesGrid::Event_MouseDrag(Int x, Int y)
{
    (void)x;
    if (DragType == 1) {
        if (y > height())
            TopIndex(IndexTop + 1, true);
        else if (y < 0)
            TopIndex(IndexTop - 1, true);
    } else if (DragType == 2) {
        ZuD_Drag(y);
    }
}

void SamplesGrid::ZuD_Drag(Int y)
{
    const Int t = track();
    if (t <= 0)
        return; // no thumb travel: nothing to drag
    SFactor = static_cast<float>(static_cast<double>(Rows) / static_cast<double>(t));
    Int pos = static_cast<Int>(static_cast<double>(y) - HeadHeight - thumb().height() / 2.0);
    pos = std::clamp<Int>(pos, 0, t);
    const Int value = static_cast<Int>(static_cast<double>(pos) * SFactor);
    if (value == Zud_mValue)
        return;
    Zud_mValue = value;
    TopIndex(std::min(value, Rows - visibleRows()), true);
    // Set after TopIndex, which puts the thumb at the top row, and skipped with it when the value
    // is the one applied last: a thumb moved to the pointer while the rows stay where the wheel or
    // the keys put them would show a place the list is not at.
    Zud_Value = value;
}

void SamplesGrid::Event_MouseWheel(Int dy)
{
    if (dy < 0)
        TopIndex(IndexTop - 1, true);
    else if (dy > 0)
        TopIndex(IndexTop + 1, true);
    xD = -999;
    hasPressPlace_ = false;
}

bool SamplesGrid::Event_KeyDown(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Left:
    case Qt::Key_Up: Increment(-1); return true;
    case Qt::Key_Right:
    case Qt::Key_Down: Increment(1); return true;
    default: return false;
    }
}

// ---- painting ----

void SamplesGrid::HeaderPaint(QPainter& p)
{
    const int w = width() - 6, h = static_cast<int>(HeadHeight) - 5;
    if (w <= 0 || h <= 0)
        return;
    QImage pic(w, h, QImage::Format_RGB32);
    pic.fill(Qt::black);
    QPainter g(&pic);
    for (int r = 0; r <= 20 && r < h; ++r) {
        const QColor c = r <= 10 ? QColor(17 + 8 * r, 38 + 8 * r, 76 + 8 * r)
                                 : QColor(169 - 8 * r, 190 - 8 * r, 228 - 8 * r);
        g.setPen(c);
        g.drawLine(0, r, w, r);
    }
    // The heading takes the drawing surface's own font, bold at text size 12.
    QFont heading = g.font();
    heading.setPixelSize(12);
    heading.setBold(true);
    g.setFont(heading);
    g.setPen(ColorHeadFore);
    g.drawText(QPointF(7, 13), QString::fromStdString(Heading));
    g.end();
    p.drawImage(3, 2, pic);
}

void SamplesGrid::RePaint(QPainter& p)
{
    const int W = width(), H = height();
    const Int t = track();
    SFactor = t > 0 ? static_cast<float>(static_cast<double>(Rows) / static_cast<double>(t)) : 0.0f;
    const int pw = W - 24, ph = H - 1;
    painted_ = 0;
    HL = false;
    if (pw <= 0 || ph <= 0)
        return;
    QImage pic(pw, ph, QImage::Format_RGB32);
    pic.fill(ColorBack);
    QPainter g(&pic);
    const int w0 = static_cast<int>(ColWidth[0]);
    g.fillRect(QRect(0, 0, w0, ph), ColorFixBack);
    const Int rh = RowHeight;
    const Int last = lastSlot();
    const QFont plain = gridFont(static_cast<int>(TextSize), false);
    const QFont bold = gridFont(static_cast<int>(TextSize), true);
    // The slots below the list's last row stay empty: a list shorter than the one before would
    // otherwise show the old list's texts, which the cells keep, as rows it does not hold.
    const Int shown = std::min<Int>(last, Rows - 1 - IndexTop);
    // Column 0, slot by slot, with the selected row's band; then column 1.
    for (Int i = 0; i <= shown; ++i) {
        const Int row = IndexTop + i;
        const double base = static_cast<double>(i * rh + 14);
        const bool sel = row == Row;
        if (sel) {
            HL = true;
            g.fillRect(QRect(0, static_cast<int>(i * rh + 1), W, static_cast<int>(rh - 1)), ColorSel);
        }
        g.setFont(sel ? bold : plain);
        g.setPen(ColorFixFore);
        g.drawText(QPointF(4, base), QString::fromStdString(Cell(row, 0)));
        ++painted_;
    }
    g.setPen(ColorFore);
    for (Int i = 0; i <= shown; ++i) {
        const Int row = IndexTop + i;
        g.setFont(row == Row ? bold : plain);
        g.drawText(QPointF(w0 + 4, static_cast<double>(i * rh + 14)),
                   QString::fromStdString(Cell(row, 1)));
    }
    g.setPen(ColorGrid);
    Int x = ColWidth[0];
    // Cols may be larger than the widths held: the lines stop at the last width there is.
    for (Int j = 1; j <= Cols - 1 && j <= kMaxCols; ++j) {
        x += ColWidth[static_cast<std::size_t>(j)];
        g.drawLine(QPointF(static_cast<double>(x), 0), QPointF(static_cast<double>(x), ph));
    }
    g.drawRect(0, 0, pw - 1, ph - 1);
    for (Int k = 1; k <= last; ++k)
        g.drawLine(QPointF(0, static_cast<double>(k * rh)), QPointF(pw, static_cast<double>(k * rh)));
    g.end();
    p.drawImage(3, static_cast<int>(HeadHeight), pic);
}

void SamplesGrid::Zud_Repaint(QPainter& p)
{
    const int W = width(), H = height();
    if (RowHeight <= 0 || Rows * RowHeight < H - HeadHeight)
        return;
    for (int i = 0; i <= 16; ++i) {
        p.setPen(QColor(53 - 3 * i, 53 - 3 * i, 62 - 3 * i));
        p.drawLine(W - 18 + i, static_cast<int>(HeadHeight), W - 18 + i, H);
    }
    p.setPen(QColor(56, 58, 65));
    p.setBrush(Qt::NoBrush);
    // 16 pixels wide and the strip's height (a stroked rectangle covers one pixel more than its
    // size).
    p.drawRoundedRect(QRectF(W - 18, static_cast<double>(HeadHeight), 15, H - HeadHeight - 1), 2, 2);
    // Cut to the painter's int, a place far out of view would come round into the strip.
    p.drawImage(W - 17, controls::icoord(thumbTop()), thumb());
}

void SamplesGrid::paintAll(QPainter& p)
{
    HeaderPaint(p);
    RePaint(p);
    Zud_Repaint(p);
}

QImage SamplesGrid::render()
{
    QImage img(std::max(1, width()), std::max(1, height()), QImage::Format_ARGB32_Premultiplied);
    img.fill(QColor(39, 39, 39));
    QPainter p(&img);
    paintAll(p);
    return img;
}

void SamplesGrid::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    paintAll(p);
}

void SamplesGrid::mousePressEvent(QMouseEvent* e)
{
    const CanvasSupport::PixelPoint pt = CanvasSupport::pixelAt(e);
    pressCaptured_ = Event_MouseDown(pt.x, pt.y, CanvasSupport::isContextual(e));
}

void SamplesGrid::mouseDoubleClickEvent(QMouseEvent* e)
{
    // Qt reports the second press of a quick pair here: it is a press like any other.
    mousePressEvent(e);
}

void SamplesGrid::mouseMoveEvent(QMouseEvent* e)
{
    if (!pressCaptured_ || !(e->buttons() & Qt::LeftButton))
        return;
    const CanvasSupport::PixelPoint pt = CanvasSupport::pixelAt(e);
    Event_MouseDrag(pt.x, pt.y);
}

void SamplesGrid::mouseReleaseEvent(QMouseEvent*) { pressCaptured_ = false; }

void SamplesGrid::wheelEvent(QWheelEvent* e)
{
    // Turning the wheel towards the user moves down the list.
    Event_MouseWheel(-e->angleDelta().y());
    // The grid scrolls and passes the wheel on, not handled.
    e->ignore();
}

void SamplesGrid::keyPressEvent(QKeyEvent* e)
{
    if (!Event_KeyDown(e->key()))
        QWidget::keyPressEvent(e);
}
