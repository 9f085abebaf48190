#include "controls/QvrGridBase.h"
#include "platform/Exceptions.h"
#include "controls/CanvasSupport.h"
#include "controls/ColourScheme.h"
#include "controls/ControlDrawing.h"

#include "model/Declaration_Module.h"
#include "model/MacModule.h"
#include "midi/Speech_Module.h"
#include "controls/WidgetPictures.h"
#include "midi/ClockWin.h"

#include <QDrag>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QRegion>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <tuple>

namespace {

// The grid that armed the one shared double-click flag: only that grid may take the repeat (a
// first press on another grid would otherwise open or apply the row it lands on, one click after
// a click elsewhere).
QvrGridBase* armedGrid = nullptr;

QString q(const std::string& s) { return QString::fromStdString(s); }

} // namespace

std::function<void(QvrGridBase&, QMimeData*)> QvrGridBase::dragStarter = [](QvrGridBase& grid, QMimeData* data) {
    auto* drag = new QDrag(&grid);
    drag->setMimeData(data);
    drag->exec(Qt::CopyAction | Qt::MoveAction);
};

QvrGridBase::QvrGridBase(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QvrGridBase::~QvrGridBase()
{
    if (armedGrid == this)
        armedGrid = nullptr;
}

void QvrGridBase::initColumns(const std::vector<Int>& widths, Int columnCount, QColor background)
{
    BUFF = QImage(10, 10, QImage::Format_RGB32);
    gWidth = gHeight = 10;
    BackCokor = background;
    setRow(-1);
    // At most the 50 columns the width table holds: a count past it would have every paint and
    // press read widths the table lacks.
    Cols = std::clamp<Int>(columnCount, 0, kMaxCols);
    for (size_t k = 0; k < widths.size() && k <= size_t(kMaxCols); ++k)
        ColWidth[k] = widths[k];
}

// ---- values and selection ----

QvrGridBase::Int QvrGridBase::rowValue(Int r) const
{
    if (ModeX == 0)
        return r + 1;
    return r >= 0 && r < Int(UAU.size()) ? UAU[size_t(r)] : -1;
}

void QvrGridBase::ChangeMode(Int mode, const std::vector<Int>& values, Int count, const std::string& heading)
{
    // A negative count is no list: the grid takes it as empty (a negative row count would make
    // the selection and scroll arithmetic run below the first row).
    count = std::max<Int>(count, 0);
    // The host's list carries an unused entry 0, so it must hold count + 1 values; a shorter one
    // fails out of bounds before anything is taken (taken in part, the grid would show the old
    // rows under some of the new values).
    if (mode == 1 && Int(values.size()) < count + 1)
        throw platform::OutOfBoundsException("a list of " + std::to_string(count) + " rows holds only " +
                                             std::to_string(std::max<Int>(Int(values.size()) - 1, 0)) + " values");
    ModeX = mode;
    if (mode == 1) {
        UAU.assign(values.begin() + 1, values.begin() + 1 + count);
    } else if (mode != 0 && count > Int(UAU.size())) {
        // Another value mode reads the rows' values from the list the grid holds: no more rows
        // than it has values (a row past them has no value to show or report).
        count = Int(UAU.size());
    }
    Heading = heading;
    Rows = count;
    setRow(-1);
    IndexTop = 0;
    Value = 0; // the thumb goes back to the top with the list
    mV = 0;
    PaintMe();
}

void QvrGridBase::SetValue(Int value, bool scroll)
{
    Int found = -1;
    if (ModeX != 0) {
        for (Int i = 0; i < Rows && i < Int(UAU.size()); ++i)
            if (UAU[size_t(i)] == value) {
                found = i;
                break;
            }
    } else if (value >= 1 && value <= Rows) {
        found = value - 1;
    }
    setRow(found);
    if (scroll) {
        TopIndex(CalculateTopInd(), false);
        keepThumbWithTop();
    }
    PaintMe();
}

QvrGridBase::Int QvrGridBase::GetValue() const { return Row < 0 ? Row : rowValue(Row); }

void QvrGridBase::ResizeMe(Int availableHeight, Int)
{
    // Rows of no height fit no whole number of times: nothing to divide by, the size stays.
    if (RowHeight <= 0)
        return;
    const Int rows = (availableHeight - HeadHeight - 5) / RowHeight;
    resize(width(), int(HeadHeight + RowHeight * std::max<Int>(rows, 0)));
    PaintMe();
}

void QvrGridBase::SetCustomColors(Int scheme, bool repaint)
{
    const std::array<Global_Module::Rgb, 13> s = Global_Module::SetGridColors(scheme);
    ColorFixBack = QColor::fromRgb(s[0]);
    ColorFixFore = QColor::fromRgb(s[1]);
    ColorBack = QColor::fromRgb(s[2]);
    ColorFore = QColor::fromRgb(s[3]);
    ColorForeCatM = QColor::fromRgb(s[4]);
    ColorGrid = QColor::fromRgb(s[5]);
    for (int k = 1; k <= 2; ++k) {
        const QColor c = QColor::fromRgb(s[size_t(5 + k)]);
        RGB_C[k][0] = c.red();
        RGB_C[k][1] = c.green();
        RGB_C[k][2] = c.blue();
    }
    ColorSel = QColor::fromRgb(s[8]);
    ColorForeSel = QColor::fromRgb(s[9]);
    if (repaint)
        PaintMe();
}

QvrGridBase::Int QvrGridBase::GetCurRow(Int y) const
{
    Int r = IndexTop;
    if (RowHeight != 0)
        r += (y - HeadHeight) / RowHeight;
    if (r < 0)
        r = 0;
    if (r > Rows - 1)
        r = Rows - 1;
    return r;
}

bool QvrGridBase::isSelected(Int row) const { return std::min(Row, RowSel) <= row && row <= std::max(Row, RowSel); }

QvrGridBase::Int QvrGridBase::GetCurCol(Int x) const
{
    Int left = -1;
    for (Int k = 0; k < Cols; ++k) {
        if (left < x && x < left + ColWidth[size_t(k)])
            return k;
        left += ColWidth[size_t(k)];
    }
    return 0;
}

void QvrGridBase::setRows(Int count)
{
    // No negative count, and no more rows than the values held while the rows take their values
    // from the list (a row past them has no value to show or report).
    count = std::max<Int>(count, 0);
    if (ModeX != 0)
        count = std::min(count, Int(UAU.size()));
    Rows = count;
    PaintMe();
}

void QvrGridBase::setRow(Int row)
{
    Row = row;
    RowSel = row;
}

std::vector<QvrGridBase::Int> QvrGridBase::Selected() const
{
    std::vector<Int> out;
    const Int lo = std::max<Int>(std::min(Row, RowSel), 0);
    const Int hi = std::min(std::max(Row, RowSel), Rows - 1);
    if (Row < 0 && RowSel < 0)
        return out;
    for (Int r = lo; r <= hi; ++r)
        out.push_back(rowValue(r));
    return out;
}

void QvrGridBase::SelectAll()
{
    if (Rows <= 0)
        return;
    Row = 0;
    RowSel = Rows - 1;
    MultiSelectON = true;
    PaintMe();
}

void QvrGridBase::reDraw(bool) { update(); }

// ---- scrolling ----

bool QvrGridBase::i_ScrollON() const { return height() - HeadHeight < Rows * RowHeight; }

QvrGridBase::Int QvrGridBase::thumbHeight() const { return WidgetPictures::gridThumb().height(); }

float QvrGridBase::i_GetRatio() const
{
    const Int total = Rows * RowHeight;
    return total == 0 ? 0.0f : float(double(height() - HeadHeight - thumbHeight()) / double(total));
}

void QvrGridBase::TopIndex(Int row, bool repaint)
{
    if (row < 0)
        return;
    IndexTop = row;
    if (repaint)
        PaintMe();
}

void QvrGridBase::setTopIndex_n(Int row, bool repaint)
{
    const Int P = RowHeight > 0 ? height() / RowHeight : 0;
    if (Rows < P || row < 0) {
        TopIndex(0, false);
        SetMax(false);
    } else if (row > Rows - P + 1) {
        TopIndex(Rows - P + 1, false);
        SetMax(false);
    } else {
        TopIndex(row, false);
        SetMax(false);
        if (repaint)
            PaintMe();
    }
}

void QvrGridBase::SetMax(bool repaint)
{
    Max = Rows - 1;
    const Int P = RowHeight > 0 ? height() / RowHeight : 0;
    if (Max >= P)
        Max = Max - P + 2;
    if (repaint)
        PaintMe();
}

void QvrGridBase::SetPosition(Int position, bool repaint)
{
    if (position == Value)
        return;
    position = std::max<Int>(position, 0);
    position = std::min(position, Max);
    position = std::max<Int>(position, 0);
    if (position == Value)
        return;
    Value = position;
    TopIndex(position, false);
    if (repaint)
        PaintMe();
}

void QvrGridBase::Increase_n(Int step)
{
    SetPosition(std::clamp<Int>(Value + step, 0, std::max<Int>(Max, 0)), false);
    PaintMe();
}

QvrGridBase::Int QvrGridBase::CalculateTop() const
{
    // A Max of 0 (a single row that does not fit) keeps the thumb at the top.
    if (Max <= 0)
        return 0;
    const float r = float(double(height() - HeadHeight - thumbHeight()) / double(Max));
    return Int(double(Value) * double(r));
}

void QvrGridBase::keepThumbWithTop()
{
    SetMax(false);
    Value = std::clamp<Int>(IndexTop, 0, std::max<Int>(Max, 0));
}

QvrGridBase::Int QvrGridBase::CalculateTopInd() const
{
    if (Row < 0 || RowHeight <= 0)
        return 0;
    Int P = Int(double(height() - HeadHeight) / double(RowHeight));
    if (P <= 0)
        P = 1;
    return Int(double(Row) / double(P)) * P;
}

void QvrGridBase::Increment(Int step)
{
    const Int n = Row + step;
    if (n < 0 || n > Rows)
        return;
    setRow(std::min(n, Rows - 1));
    QPointer<QvrGridBase> self(this);
    if (ValueChanged)
        ValueChanged(GetValue(), 1);
    if (!self)
        return;
    TopIndex(CalculateTopInd(), false);
    keepThumbWithTop();
    PaintMe();
}

// ---- input ----

void QvrGridBase::armDoubleClick(Int x, Int y)
{
    TryOnce = false;
    Declaration_Module::Double_Click_ON = true;
    armedGrid = this;
    ClockWin::instance().TW_Cancel_DnlCick->setMode(platform::Timer::Mode::Single);
    xD = x;
    yD = y;
    hasPressPlace = true;
}

bool QvrGridBase::MultiSelCom(Int x, Int y)
{
    MultiSelectON = pressShift_;
    if (MultiSelectON)
        return false;
    if (pressContextual_) {
        if (Pop)
            Pop(GetValue(), GetCurCol(x), x, y);
        return true;
    }
    if (x >= width() - 18)
        return false;
    // An empty grid with nothing selected has no row under the pointer (-1, which the empty range
    // -1..-1 would hold): a press there drags nothing.
    if (Row >= 0 && Rows > 0 && isSelected(GetCurRow(y))) {
        if (TryOnce)
            return false;
        TryOnce = true;
        StartDrag(x, y);
        return true;
    }
    return false;
}

bool QvrGridBase::Event_MouseDown(Int x, Int y, bool contextual, bool shift)
{
    pressShift_ = shift;
    pressContextual_ = contextual;
    DragON = false;
    if (y < HeadHeight) {
        if (PopHeader)
            PopHeader(Row);
        return false;
    }
    if (hasPressPlace && xD - 5 < x && x < xD + 5 && yD - 5 < y && y < yD + 5 && !contextual) {
        hasPressPlace = false;
        if (Declaration_Module::Double_Click_ON && armedGrid == this) {
            Declaration_Module::Double_Click_ON = false;
            armedGrid = nullptr;
            if (Double_Click)
                Double_Click();
            return false;
        }
        // The double-click window has closed (or another grid armed it): this is a new first
        // press. Thrown away, the click would leave another row selected under it (one the keys
        // chose since, or none), and a press in one grid would double-click another that a
        // press had armed at the same place.
    }
    if (MultiSelect && MultiSelCom(x, y))
        return false;
    armDoubleClick(x, y);
    if (x < width() - 18) {
        // The pressed row is both ends of the selection; with Shift held the drag that follows
        // extends the range from it.
        setRow(GetCurRow(y));
        PaintMe();
        if (MultiSelectON)
            return true;
        QPointer<QvrGridBase> self(this);
        const Int col = GetCurCol(x);
        if (ValueChanged)
            ValueChanged(GetValue(), col);
        if (self && contextual && Pop)
            Pop(GetValue(), col, x, y);
        return false;
    }
    DragON = true;
    return true;
}

void QvrGridBase::Event_MouseDrag(Int x, Int y, bool shift)
{
    (void)x;
    if (MultiSelect)
        MultiSelectON = shift;
    if (MultiSelectON) {
        RowSel = GetCurRow(y);
        PaintMe();
        return;
    }
    if (DragON && i_ScrollON()) {
        SetMax(false);
        if (Max <= 0) {
            SetPosition(0, false);
            PaintMe();
            return;
        }
        const Int TH = thumbHeight();
        const float a = float(double(y) - double(TH) / 2.0 - double(HeadHeight));
        const float b = float(double(height() - TH - HeadHeight) / double(Max));
        const float p = b == 0 ? 0.0f : float(a / b);
        if (p == mV)
            return;
        mV = p;
        SetPosition(Int(p), false);
        PaintMe();
    }
}

bool QvrGridBase::Event_MouseWheel(Int, Int, Int, Int dy)
{
    if (!i_ScrollON())
        return true;
    // The strip or the rows as the last mouse move found them. Either way the turn only scrolls
    // the list by a row; no value changes.
    if (msX > width() - 20) {
        if (dy != 0)
            Increase_n(dy < 0 ? -1 : 1);
        return true;
    }
    if (dy < 0)
        TopIndex(IndexTop - 1, false);
    else if (dy > 0 && RowHeight > 0 && double(IndexTop) < double(Rows) - double(height()) / double(RowHeight) + 2)
        TopIndex(IndexTop + 1, false);
    SetMax(false);
    SetPosition(IndexTop, false);
    PaintMe();
    hasPressPlace = false;
    return true;
}

bool QvrGridBase::Event_KeyDown(const std::string& key, bool shift)
{
    if (MultiSelect) {
        MultiSelectON = shift;
        // Shown again at once: without it the list would go on showing a range it no longer
        // draws as selected until something else repaints it.
        PaintMe();
        return true;
    }
    const unsigned char c = key.empty() ? 0 : static_cast<unsigned char>(key[0]);
    if (c == 28 || c == 30) {
        Increment(-1);
        return true;
    }
    if (c == 29 || c == 31) {
        Increment(1);
        return true;
    }
    return Key_Down ? Key_Down(key) : false;
}

void QvrGridBase::Event_GotFocus() { Speech_Module::Talk(iTalk); }

void QvrGridBase::StartDrag(Int, Int y)
{
    const std::string text = GetDragType ? GetDragType() : std::string();
    auto* data = new QMimeData;
    data->setData(MacModule::MACX ? "Panel" : "Text", QByteArray::fromStdString(text));
    (void)y;
    dragStarter(*this, data);
}

// ---- Qt events ----

void QvrGridBase::mousePressEvent(QMouseEvent* e)
{
    const CanvasSupport::PixelPoint p = CanvasSupport::pixelAt(e);
    tracking_ = Event_MouseDown(p.x, p.y, CanvasSupport::isContextual(e), e->modifiers() & Qt::ShiftModifier);
}

void QvrGridBase::mouseMoveEvent(QMouseEvent* e)
{
    const CanvasSupport::PixelPoint p = CanvasSupport::pixelAt(e);
    if (tracking_ && e->buttons() != Qt::NoButton)
        Event_MouseDrag(p.x, p.y, e->modifiers() & Qt::ShiftModifier);
    else
        Event_MouseMove(p.x, p.y);
}

void QvrGridBase::mouseReleaseEvent(QMouseEvent*) { tracking_ = false; }

void QvrGridBase::wheelEvent(QWheelEvent* e)
{
    // Turning the wheel towards the user scrolls down the list: a positive step here.
    const int dy = -e->angleDelta().y();
    const CanvasSupport::PixelPoint p = CanvasSupport::pixelAt(e);
    bool handled = true;
    handled = Event_MouseWheel(p.x, p.y, 0, dy);
    e->setAccepted(handled);
}

void QvrGridBase::keyPressEvent(QKeyEvent* e)
{
    // Escape and the Command-key (Ctrl) combinations are the window's (Escape and Ctrl+W close
    // it): a list takes none of them, so they go on to the window that holds it.
    if (e->key() == Qt::Key_Escape || (e->modifiers() & Qt::ControlModifier)) {
        e->ignore();
        return;
    }
    std::string key;
    switch (e->key()) {
    case Qt::Key_Left: key = "\x1c"; break;
    case Qt::Key_Right: key = "\x1d"; break;
    case Qt::Key_Up: key = "\x1e"; break;
    case Qt::Key_Down: key = "\x1f"; break;
    default: key = e->text().toStdString(); break;
    }
    bool handled = false;
    handled = Event_KeyDown(key, e->modifiers() & Qt::ShiftModifier);
    if (!handled)
        QWidget::keyPressEvent(e);
}

void QvrGridBase::enterEvent(QEnterEvent* e)
{
    QWidget::enterEvent(e);
    if (MouseEnter)
        MouseEnter();
}

void QvrGridBase::focusInEvent(QFocusEvent* e)
{
    QWidget::focusInEvent(e);
    Event_GotFocus();
}

void QvrGridBase::paintEvent(QPaintEvent*)
{
    DrawMe();
    QPainter p(this);
    if (!BUFF.isNull())
        p.drawImage(0, 0, BUFF);
}

// ---- rendering ----

void QvrGridBase::keyNumber(std::string& key, Int n) { key.append(reinterpret_cast<const char*>(&n), sizeof n); }

void QvrGridBase::keyText(std::string& key, const std::string& text)
{
    keyNumber(key, Int(text.size()));
    key += text;
}

std::string QvrGridBase::frameKey(std::vector<std::string>& rowKeys) const
{
    rowKeys.clear();
    std::string key;
    key.reserve(1024);
    const auto colour = [&key](const QColor& c) { keyNumber(key, Int(c.rgba())); };
    // The selection is told row by row (below), so a new selection redraws only the rows it
    // changes.
    for (Int n : {Int(width()), Int(height()), Rows, RowHeight, IndexTop, TextSize, Cols, HeadHeight,
                  DisplayType, ModeX, Int(MultiSelectON), Int(TryOnce), Value, Max,
                  Int(WidgetPictures::gridThumb().cacheKey())})
        keyNumber(key, n);
    for (Int w : ColWidth)
        keyNumber(key, w);
    for (const auto& rgb : RGB_C)
        for (Int c : rgb)
            keyNumber(key, c);
    for (const QColor& c : {ColorBack, ColorSel, ColorFore, ColorGrid, ColorFixBack, ColorFixFore, ColorHeadFore,
                            ColorForeCatM, ColorForeSel, BackCokor})
        colour(c);
    // The heading is told apart: a new one (another channel's list) redraws the header alone.
    const Int L = lastRowPosition();
    for (Int j = 0; j <= L; ++j) {
        const Int r = IndexTop + j;
        if (r > Rows - 1)
            break;
        const Int v = rowValue(r);
        std::string row;
        keyNumber(row, v);
        keyNumber(row, Int(r == Row) | Int(drawnSelected(r)) << 1);
        if (!rowContent(v, row))
            return {};
        rowKeys.push_back(std::move(row));
    }
    return key;
}

bool QvrGridBase::rowPainted(Int position) const { return position >= paintFirst_ && position <= paintLast_; }

bool QvrGridBase::drawChangedRows(const std::vector<std::string>& rowKeys)
{
    if (rowKeys.size() != drawnRows_.size() || RowHeight <= 0)
        return false;
    const int W = width();
    const int H = height() - 1;
    QRegion bands;
    Int first = -1, last = -1;
    // A row's painting reaches a little into its neighbours' bands (cell grounds and icons a few
    // pixels below it, large texts above it), so a changed row is drawn again with the bands
    // above and below it: every row that can reach those three bands is drawn again in its
    // order, clipped to them, over the grounds and lines laid again there. Inside the bands that
    // lays exactly what a whole redraw lays, also where the old content of the changed row had
    // reached.
    for (size_t j = 0; j < rowKeys.size(); ++j) {
        if (rowKeys[j] == drawnRows_[j])
            continue;
        bands += QRect(0, int((Int(j) - 1) * RowHeight), std::max(0, W - 24), int(3 * RowHeight));
        if (first < 0)
            first = Int(j);
        last = Int(j);
    }
    if (first < 0)
        return true;
    const Int reach = (24 + RowHeight - 1) / RowHeight; // rows a row's painting can reach below it
    QPainter p(&BUFF);
    p.translate(3, int(HeadHeight));
    p.setClipRect(0, 0, std::max(0, W - 24), H);
    p.setClipRegion(bands, Qt::IntersectClip);
    paintFirst_ = std::max<Int>(0, first - 1 - reach);
    paintLast_ = last + 2;
    struct Whole {
        QvrGridBase& grid;
        ~Whole()
        {
            grid.paintFirst_ = 0;
            grid.paintLast_ = std::numeric_limits<Int>::max();
        }
    } whole{*this};
    paintRows(p);
    return true;
}

void QvrGridBase::DrawMe()
{
    const bool resized = width() != gWidth || height() != gHeight || BUFF.isNull();
    if (resized) {
        BUFF = QImage(std::max(1, width()), std::max(1, height()), QImage::Format_RGB32);
        gWidth = width();
        gHeight = height();
        BUFF.fill(BackCokor);
    }
    SetMax(false);
    // The rows are read live from the host at every paint; what shows the same as the kept
    // picture is not drawn again. The host is asked once: the painting takes the answers the
    // key was made of.
    struct Asking {
        const QvrGridBase& grid;
        explicit Asking(const QvrGridBase& g) : grid(g) { grid.asking_ = true; }
        ~Asking()
        {
            grid.asking_ = false;
            grid.askedTexts_.clear();
            grid.askedNumbers_.clear();
        }
    } asking(*this);
    std::vector<std::string> rowKeys;
    std::string key = frameKey(rowKeys);
    // The same frame: only the rows whose content or selection changed are drawn again, and the
    // header when its heading changed (it covers its own band whole, as a whole redraw lays it).
    if (!resized && !key.empty() && key == drawnKey_ && drawChangedRows(rowKeys)) {
        drawnRows_ = std::move(rowKeys);
        if (Heading != drawnHeading_) {
            QPainter p(&BUFF);
            HeaderPaint(p);
            drawnHeading_ = Heading;
        }
        return;
    }
    drawnKey_ = std::move(key);
    drawnRows_ = std::move(rowKeys);
    drawnHeading_ = Heading;
    QPainter p(&BUFF);
    HeaderPaint(p);
    p.save();
    const int W = width();
    const int H = height() - 1;
    p.translate(3, int(HeadHeight));
    p.setClipRect(0, 0, std::max(0, W - 24), H);
    paintRows(p);
    p.restore();
    Paint_Scroll(p);
}

void QvrGridBase::HeaderPaint(QPainter& p)
{
    if (HeadHeight <= 0)
        return;
    const int W = width();
    const int h = int(HeadHeight) - 5;
    if (h <= 0)
        return;
    p.save();
    p.translate(3, 2);
    p.setClipRect(0, 0, W, h);
    for (int row = 0; row < h && row <= 20; ++row) {
        const int g = row <= 14 ? 9 + 5 * row : 69 - 10 * (row - 15);
        p.setPen(QColor(g, g, g));
        p.drawLine(0, row, W, row);
    }
    // The heading in the drawing surface's own font (the rows take Arial).
    p.setFont(CanvasSupport::plain(12, true));
    p.setPen(ColorHeadFore);
    p.drawText(QPoint(7, 16), q(Heading));
    p.restore();
}

void QvrGridBase::Paint_Scroll(QPainter& p)
{
    const int h = height() - int(HeadHeight);
    if (h <= 0)
        return;
    p.save();
    p.translate(width() - 17, int(HeadHeight));
    p.setClipRect(0, 0, 18, h);
    if (i_ScrollON()) {
        for (int x = 0; x <= 16; ++x) {
            p.setPen(QColor(53 - 3 * x, 53 - 3 * x, 62 - 3 * x));
            p.drawLine(x, 0, x, h);
        }
        p.setPen(QColor(0x38, 0x3A, 0x41));
        // Corners of 2 by 2 pixels: a rounding of radius 1.
        p.drawRoundedRect(QRectF(0.5, 0.5, 15, h - 1), 1, 1);
        p.drawImage(0, int(CalculateTop()), WidgetPictures::gridThumb());
    } else {
        p.fillRect(0, 0, 18, h, ColorBack);
    }
    p.restore();
}

std::string QvrGridBase::caption(Int value, Int column) const
{
    if (!GetCaption)
        return {};
    if (asking_) {
        for (const auto& [asked, text] : askedTexts_)
            if (asked == std::make_pair(value, column))
                return text;
    }
    std::string text;
    try {
        text = GetCaption(value, column);
    } catch (const std::exception&) {
        // A failing handler leaves this cell empty; the rest of the list is still drawn. The rows
        // are drawn straight into the grid's picture, so a repaint that stopped here would leave
        // the rows below showing what they showed before: names of objects no longer listed
        // beside the new ones, and a click on such a row picks an object it does not name.
    }
    if (asking_)
        askedTexts_.emplace_back(std::make_pair(value, column), text);
    return text;
}

QvrGridBase::Int QvrGridBase::askedOnce(Int value, Int slot, const std::function<Int()>& ask) const
{
    if (asking_) {
        for (const auto& [asked, n] : askedNumbers_)
            if (asked == std::make_pair(value, slot))
                return n;
    }
    const Int n = ask();
    if (asking_)
        askedNumbers_.emplace_back(std::make_pair(value, slot), n);
    return n;
}

QFont QvrGridBase::rowFont(bool bold, Int size) const
{
    QFont f("Arial");
    f.setPixelSize(int(std::max<Int>(size, 1)));
    f.setBold(bold);
    return f;
}

std::vector<int> QvrGridBase::columnX() const
{
    std::vector<int> X(size_t(kMaxCols) + 1, 0);
    X[0] = 4;
    for (Int k = 1; k <= Cols && k <= kMaxCols; ++k)
        X[size_t(k)] = X[size_t(k - 1)] + int(ColWidth[size_t(k - 1)]);
    return X;
}

QvrGridBase::Int QvrGridBase::lastRowPosition() const
{
    if (RowHeight <= 0)
        return -1;
    Int L = Int(double(height() - 1) / double(RowHeight));
    if (L > Rows - 1)
        L = Rows - 1;
    return L;
}

bool QvrGridBase::drawnSelected(Int r) const
{
    if (MultiSelectON || TryOnce)
        return r == Row || isSelected(r);
    return r == Row;
}

void QvrGridBase::column0Lines(QPainter& p, int H, Int L) const
{
    p.setPen(ColorGrid);
    p.setBrush(Qt::NoBrush);
    p.drawRect(0, 0, int(ColWidth[0]) - 1, H - 1);
    for (Int j = 0; j <= L; ++j) {
        const int y = int((j + 1) * RowHeight);
        p.drawLine(0, y, int(ColWidth[0]), y);
    }
}

namespace {
// Cell backgrounds are the same for every cell of a column; drawing them once and copying
// keeps a repaint of a full screen of rows cheap.
using CellKey = std::tuple<int, int, int, int, int, bool, int>;
std::map<CellKey, QImage>& cellCache()
{
    static std::map<CellKey, QImage> cache;
    return cache;
}
} // namespace

void QvrGridBase::PicDn(QPainter& p, int k, int x, int y, int w, int h, int lines) const
{
    const int r = int(RGB_C[k][0]), g = int(RGB_C[k][1]), b = int(RGB_C[k][2]);
    if (w <= 0 || h <= 0)
        return;
    CellKey key{r, g, b, w, h, true, lines};
    auto& cache = cellCache();
    auto it = cache.find(key);
    if (it == cache.end()) {
        QImage img(w + 1, std::max(h, lines), QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        QPainter c(&img);
        for (int i = 0; i < lines; ++i) {
            c.setPen(WidgetPictures::shade(r, g, b, 32 - 3 * i));
            c.drawLine(0, i, w, i);
        }
        c.fillRect(1, 1, w - 2, h - 2, WidgetPictures::shade(r, g, b, 12));
        c.setPen(WidgetPictures::shade(r, g, b, 96));
        c.drawLine(1, h - 1, w - 2, h - 1);
        c.drawLine(w - 1, 1, w - 1, h - 2);
        c.setPen(WidgetPictures::shade(r, g, b, -96));
        c.drawLine(0, 1, 0, h - 2);
        c.drawLine(1, 0, w - 2, 0);
        c.end();
        if (cache.size() > 64)
            cache.clear();
        it = cache.emplace(key, img).first;
    }
    p.drawImage(x, y, it->second);
}

void QvrGridBase::PicUp(QPainter& p, int k, int x, int y, int w, int h, int lines) const
{
    const int r = int(RGB_C[k][0]), g = int(RGB_C[k][1]), b = int(RGB_C[k][2]);
    if (w <= 0 || h <= 0)
        return;
    CellKey key{r, g, b, w, h, false, lines};
    auto& cache = cellCache();
    auto it = cache.find(key);
    if (it == cache.end()) {
        QImage img(w + 1, std::max(h, lines), QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        QPainter c(&img);
        for (int i = 0; i < lines; ++i) {
            c.setPen(WidgetPictures::shade(r, g, b, 32 - 3 * i));
            c.drawLine(0, i, w, i);
        }
        c.setPen(WidgetPictures::shade(r, g, b, -64));
        c.drawLine(0, h - 2, w - 2, h - 2);
        c.drawLine(w - 2, 1, w - 2, h - 2);
        c.setPen(QColor(39, 39, 39));
        c.drawLine(1, h - 1, w - 2, h - 1);
        c.drawLine(w - 1, 1, w - 1, h - 2);
        c.drawLine(0, 1, 0, h - 2);
        c.setPen(WidgetPictures::shade(r, g, b, 64));
        c.drawLine(1, 1, 1, h - 3);
        c.setPen(WidgetPictures::shade(r, g, b, 96));
        c.drawLine(1, 0, w - 2, 0);
        c.end();
        if (cache.size() > 64)
            cache.clear();
        it = cache.emplace(key, img).first;
    }
    p.drawImage(x, y, it->second);
}

void QvrGridBase::drawNumberCell(QPainter& p, Int v, int x, int baseline, bool selected, int rowPictureWidth)
{
    if (selected)
        p.fillRect(0, baseline - 13, rowPictureWidth, int(RowHeight) - 1, ColorSel);
    p.setPen(ColorFixFore);
    p.setFont(rowFont(selected, TextSize));
    if (v >= 0)
        controls::drawTextCached(p, QPoint(x, baseline), q(caption(v, 0)));
}
