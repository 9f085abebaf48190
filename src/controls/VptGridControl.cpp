/*
 * Shows a table with one selected row and turns pointer, wheel and key input into calls to the
 * owner's handlers. Input changes Row or IndexTop and requests a repaint; the paint rebuilds
 * PicBuf from the column pictures, the owner's captions and the owner's slider drawing. Painting
 * and hit testing both map y to a row through rowHeight() and IndexTop. Initialize comes before
 * the first paint, with RowHeight already set, because it sizes the column pictures. A press
 * records in DragRow and DragType what the moves after it do.
 */
#include "controls/VptGridControl.h"

#include "controls/CanvasSupport.h"
#include "controls/WidgetPictures.h"
#include "midi/ClockWin.h"
#include "midi/Speech_Module.h"
#include "platform/Timer.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {
constexpr int kStrip = 18;      // the scroll strip's distance from the right edge
constexpr int kTableInset = 24; // the table area ends this far from the right edge
} // namespace

VptGridControl::VptGridControl(QWidget* parent) : QWidget(parent)
{
    Color_Back.fill(Qt::black);
    Color_Fore.fill(Qt::black);
    Color_BackSel.fill(Qt::black);
    Color_ForeSel.fill(Qt::black);
    setFocusPolicy(Qt::StrongFocus);
}

// ColLeft is the running sum of the widths: 40 and 60 give 0, 40 and 100, the last being the
// table's right end. A column without an entry in widths gets width 0 and is not painted. The
// pictures take the present row height, so a later change of RowHeight needs another call.
void VptGridControl::Initialize(const std::vector<Int>& widths, Int count)
{
    Row = -1;
    Cols = std::clamp<Int>(count, 0, kColours);
    ColLeft[0] = 0;
    for (Int c = 0; c < Cols; ++c) {
        const Int w = c < Int(widths.size()) ? widths[std::size_t(c)] : 0;
        ColWidth[std::size_t(c)] = w;
        ColLeft[std::size_t(c + 1)] = ColLeft[std::size_t(c)] + w;
        CellPic[std::size_t(c)] = w > 0 ? QImage(int(w), int(rowHeight()), QImage::Format_ARGB32_Premultiplied)
                                        : QImage(10, 10, QImage::Format_ARGB32_Premultiplied);
        CellPic[std::size_t(c)].fill(Qt::black);
    }
}

// A grid lower than one row (or without a row height yet) counts one row a page: a page of no
// rows would divide by zero.
VptGridControl::Int VptGridControl::rowsPerPage() const { return std::max<Int>(1, height() / rowHeight()); }

// The first row of the page that holds Row: with 10 rows a page, row 25 gives 10 * 2 = 20. Row -1
// gives 0, or -1 with one row a page, which TopIndex ignores.
VptGridControl::Int VptGridControl::CalculateTopInd() const
{
    const Int v = rowsPerPage();
    return v * (Row / v);
}

void VptGridControl::TopIndex(Int n)
{
    // Callers may pass a value worked out below 0, such as one step up from the first row; the
    // view then stays where it is.
    if (n < 0)
        return;
    IndexTop = n;
    reDraw(false);
}

void VptGridControl::SetValue(Int row, bool scroll)
{
    Row = row >= 0 && row <= Rows - 1 ? row : -1;
    if (scroll)
        TopIndex(CalculateTopInd());
    reDraw(false);
}

// Unlike SetValue, takes the row unchecked and does not scroll.
void VptGridControl::SetRow(Int row)
{
    Row = row;
    reDraw(false);
}

void VptGridControl::ResizeMe(Int h, Int)
{
    // Integer division drops the part row: h 210 with rows of 20 gives 205 / 20 = 10 rows, so 200
    // pixels.
    resize(width(), int(rowHeight() * ((h - 5) / rowHeight())));
    reDraw(false);
}

void VptGridControl::reDraw(bool) { update(); }
void VptGridControl::reDrawRect(Int x, Int y, Int w, Int h, bool) { update(int(x), int(y), int(w), int(h)); }

// The pointer's y measured from the top of row: row 12 with IndexTop 10 and rows of 20 starts at
// 40, so y 47 gives 7. A drag that leaves the row gives a negative value or one past the row
// height.
VptGridControl::Int VptGridControl::cellY(Int row, Int y) const { return y - (row - IndexTop) * rowHeight(); }

// ---- Input ----

bool VptGridControl::Event_MouseDown(Int x, Int y, bool contextual)
{
    ClockWin::instance().TW_Cancel_DnlCick->setMode(platform::Timer::Mode::Single);
    DragRow = -1;
    DragType = 0;
    // A press on the strip only arms the drag; scrolling waits for the pointer to move.
    if (x < 0 || x > width() - kStrip) {
        if (y < 0)
            return false;
        DragType = 2;
        return true;
    }
    DragType = 1;
    const Int r = y / rowHeight() + IndexTop;
    // Slider columns are tried before the selection, so a press on a slider leaves Row alone. Both
    // comparisons are strict: a column at 40 of width 60 takes x 41 to 99.
    for (Int c = 0; c < Cols; ++c) {
        if (ColType[std::size_t(c)] != 1 || !(ColLeft[std::size_t(c)] < x && x < ColLeft[std::size_t(c)] + ColWidth[std::size_t(c)]))
            continue;
        if (r > Rows - 1)
            return false;
        DragRow = r;
        Cur_C = c;
        if (Mouse_Down)
            Mouse_Down(r, c, x - ColLeft[std::size_t(c)], cellY(r, y));
        return true;
    }
    // A press on the row already selected goes to its cell instead: the owner gets the row's top
    // within the grid, 40 for y 47 and rows of 20. False keeps the moves and release that follow
    // from being tracked.
    if (r == Row) {
        for (Int c = 0; c < Cols; ++c)
            if (ColLeft[std::size_t(c)] < x && x < ColLeft[std::size_t(c)] + ColWidth[std::size_t(c)]) {
                if (PopCell)
                    PopCell(Row, c, (y / rowHeight()) * rowHeight());
                break;
            }
        return false;
    }
    Row = std::min(std::max<Int>(r, 0), Rows - 1);
    if (ValueChanged)
        ValueChanged(Row);
    reDraw(false);
    if (contextual) {
        // m counts the columns that end left of x: widths 40, 60, 50 and x 70 give totals 40, 100,
        // 150, so m is 1. Right of the last column m equals Cols, which is no column.
        Int m = 0, total = 0;
        for (Int j = 0; j < Cols; ++j) {
            total += ColWidth[std::size_t(j)];
            if (total < x)
                ++m;
        }
        if (Pop)
            Pop(Row, m, x, y);
    }
    return true;
}

void VptGridControl::Event_MouseDrag(Int x, Int y)
{
    if (DragRow >= 0) {
        const Int cx = x - ColLeft[std::size_t(Cur_C)];
        // Only a change in x is reported; a purely vertical move is not.
        if (cx != mCurX) {
            if (Mouse_Drag)
                Mouse_Drag(DragRow, Cur_C, cx, cellY(DragRow, y));
            mCurX = cx;
        }
    } else if (DragType == 2) {
        ZuD_Drag(y);
    }
}

void VptGridControl::Event_MouseUp(Int x, Int y)
{
    if (DragRow >= 0 && Mouse_Up)
        Mouse_Up(DragRow, Cur_C, x - ColLeft[std::size_t(Cur_C)], cellY(DragRow, y));
}

bool VptGridControl::Event_MouseWheel(Int, Int dy)
{
    if (dy < 0)
        TopIndex(IndexTop - 1);
    else if (dy > 0)
        TopIndex(IndexTop + 1);
    return true;
}

bool VptGridControl::Event_KeyDown(int code)
{
    switch (code) {
    case 28:
    case 30: Increment(-1); return true;
    case 29:
    case 31: Increment(1); return true;
    default: return false;
    }
}

void VptGridControl::Increment(Int step)
{
    const Int n = Row + step;
    // With no selection (-1) a step down reaches row 0 and a step up is dropped. On the last of 10
    // rows a step down gives 10, which passes and is held at 9, so ValueChanged reports row 9
    // again.
    if (n < 0 || n > Rows)
        return;
    Row = std::min(n, Rows - 1);
    if (ValueChanged)
        ValueChanged(Row);
    TopIndex(CalculateTopInd());
}

bool VptGridControl::scrollingNeeded() const { return Rows * rowHeight() >= height(); }

// Centres the thumb on y and scales its top to a row. With 100 rows, height 220 and a thumb of 20
// the track is 200 and SFactor 0.5, so y 70 gives p 60 and value 30.
void VptGridControl::ZuD_Drag(Int y)
{
    const Int th = WidgetPictures::gridThumb().height();
    // A grid no taller than the thumb has no travel: one pixel keeps the scale from dividing by
    // zero.
    const Int track = std::max<Int>(1, height() - th);
    SFactor = float(Rows) / float(track);
    const Int p = std::clamp<Int>(Int(std::trunc(double(y) - double(th) / 2.0)), 0, track);
    Zud_Value = Int(float(p) * SFactor);
    if (Zud_Value != Zud_mValue) {
        Zud_mValue = Zud_Value;
        // At the track's end the value equals Rows, so the top is held where the last full page
        // begins: 100 rows with 11 fitting give 89.
        TopIndex(std::min(Zud_Value, Rows - height() / rowHeight()));
        reDraw(false);
    }
}

// ---- Painting ----

namespace {

// The scheme's base colour moved by d on each component, held within 0..255.
QColor shade(const std::array<VptGridControl::Int, 3>& base, VptGridControl::Int d)
{
    auto c = [&](int i) { return int(std::clamp<VptGridControl::Int>(base[std::size_t(i)] + d, 0, 255)); };
    return QColor(c(0), c(1), c(2));
}

void line(QPainter& g, QColor colour, VptGridControl::Int x1, VptGridControl::Int y1, VptGridControl::Int x2,
          VptGridControl::Int y2)
{
    g.setPen(colour);
    g.drawLine(int(x1), int(y1), int(x2), int(y2));
}

// The ground both faces share: 21 lines from the base colour + 32 down to the base - 28.
void faceGround(QPainter& g, const std::array<VptGridControl::Int, 3>& base, VptGridControl::Int x,
                VptGridControl::Int y, VptGridControl::Int w)
{
    for (int i = 0; i <= 20; ++i)
        line(g, shade(base, 32 - 3 * i), x, y + i, x + w, y + i);
}

} // namespace

void VptGridControl::PicDn(QPainter& g, Int scheme, Int x, Int y, Int w, Int h) const
{
    if (scheme < 0 || scheme >= Int(RGB_C.size()))
        return;
    const auto& base = RGB_C[std::size_t(scheme)];
    g.save();
    faceGround(g, base, x, y, w);
    // Covers the ground inside a one-pixel border. Light edges at the bottom and right with dark
    // ones at the top and left make the face look pressed in; PicUp keeps the ground and swaps the
    // sides.
    g.fillRect(int(x + 1), int(y + 1), int(w - 2), int(h - 2), shade(base, 12));
    line(g, shade(base, 96), x + 1, y + h - 1, x + w - 2, y + h - 1);
    line(g, shade(base, 96), x + w - 1, y + 1, x + w - 1, y + h - 2);
    line(g, shade(base, -96), x, y + 1, x, y + h - 2);
    line(g, shade(base, -96), x + 1, y, x + w - 2, y);
    g.restore();
}

void VptGridControl::PicUp(QPainter& g, Int scheme, Int x, Int y, Int w, Int h) const
{
    if (scheme < 0 || scheme >= Int(RGB_C.size()))
        return;
    const auto& base = RGB_C[std::size_t(scheme)];
    g.save();
    faceGround(g, base, x, y, w);
    line(g, shade(base, -64), x, y + h - 2, x + w - 2, y + h - 2);
    line(g, shade(base, -64), x + w - 2, y + 1, x + w - 2, y + h - 2);
    const QColor dark(39, 39, 39);
    line(g, dark, x + 1, y + h - 1, x + w - 2, y + h - 1);
    line(g, dark, x + w - 1, y + 1, x + w - 1, y + h - 2);
    line(g, dark, x, y + 1, x, y + h - 2);
    line(g, shade(base, 64), x + 1, y + 1, x + 1, y + h - 3);
    line(g, shade(base, 96), x + 1, y, x + w - 2, y);
    g.restore();
}

QFont VptGridControl::cellFont(bool bold) const
{
    return TextSize > 0 ? CanvasSupport::arial(TextSize, bold) : CanvasSupport::plain(12, bold);
}

void VptGridControl::DrawCell(Int c, Int r, bool selected, Int y)
{
    const auto ci = std::size_t(c);
    if (ColType[ci] == 1) {
        DrawSliderH(c, r, y);
        return;
    }
    // One picture serves all rows of the column, so the fill must cover the whole cell to remove
    // the text of the row drawn before. DrawSliderH does not fill, which leaves that to
    // GetPicture.
    QImage& pic = CellPic[ci];
    {
        QPainter g(&pic);
        g.fillRect(0, 0, int(ColWidth[ci]), int(rowHeight()), selected ? Color_BackSel[ci] : Color_Back[ci]);
        g.setPen(selected ? Color_ForeSel[ci] : Color_Fore[ci]);
        const QFont f = cellFont(selected);
        g.setFont(f);
        const std::string t = GetVPCaption ? GetVPCaption(r, c) : std::string();
        const QString text = QString::fromUtf8(t.data(), qsizetype(t.size()));
        const int tx = ColCentred[ci] ? int((double(ColWidth[ci]) - CanvasSupport::textWidth(f, t)) / 2) : 5;
        const int ty = int((rowHeight() - TextSize) / 2 + TextSize);
        g.drawText(tx, ty, text);
    }
    QPainter b(&PicBuf);
    b.drawImage(int(ColLeft[ci]), int(y), pic);
}

void VptGridControl::DrawSliderH(Int c, Int r, Int y)
{
    const auto ci = std::size_t(c);
    QImage& pic = CellPic[ci];
    if (GetPicture) {
        QPainter g(&pic);
        GetPicture(g, c, r);
    }
    {
        QPainter b(&PicBuf);
        // A slider without a caption is complete here; with one, the picture is laid down again
        // with the text in it.
        b.drawImage(int(ColLeft[ci]), int(y), pic);
    }
    const std::string t = GetVPCaption ? GetVPCaption(r, c) : std::string();
    if (t.empty())
        return;
    {
        QPainter g(&pic);
        g.setPen(Color_Fore[ci]);
        const QFont f = cellFont(false);
        g.setFont(f);
        g.drawText(int((double(ColWidth[ci]) - CanvasSupport::textWidth(f, t)) / 2), int(TextSize + 22),
                   QString::fromUtf8(t.data(), qsizetype(t.size())));
    }
    QPainter b(&PicBuf);
    b.drawImage(int(ColLeft[ci]), int(y), pic);
}

void VptGridControl::RePaint(QPainter& g)
{
    const int W = std::max(1, width() - kTableInset), H = std::max(1, height() - 1);
    PicBuf = QImage(W, H, QImage::Format_ARGB32_Premultiplied);
    PicBuf.fill(Color_BackGrd);
    {
        // Qt allows one painter on an image at a time. This one must end with its block, since
        // DrawCell and DrawSliderH open their own on PicBuf.
        QPainter b(&PicBuf);
        b.fillRect(0, 0, int(ColWidth[0]), H, Color_Back[0]);
    }
    // The highest line index, not a number of rows: height 211 with rows of 20 gives 10, so up to
    // 11 lines, the last cut off by the buffer. Without rows it is -1 and the loop does not run.
    const Int count = std::min<Int>(Rows - 1, (height() - 1) / rowHeight());
    for (Int j = 0; j <= count; ++j) {
        const Int r = j + IndexTop;
        if (r > Rows - 1)
            break;
        for (Int c = 0; c < Cols; ++c)
            if (ColWidth[std::size_t(c)] > 0)
                DrawCell(c, r, r == Row, j * rowHeight());
    }
    {
        QPainter b(&PicBuf);
        b.setPen(ColorGrid);
        Int x = ColWidth[0];
        for (Int c = 1; c < Cols; ++c) {
            x += ColWidth[std::size_t(c)];
            b.drawLine(int(x), 0, int(x), H);
        }
        // The frame runs round the buffer's outer pixels (a stroked rectangle covers one pixel
        // more than its size).
        b.drawRect(0, 0, W - 1, H - 1);
        for (Int k = 1; k <= count + 1; ++k)
            b.drawLine(0, int(k * rowHeight()), W, int(k * rowHeight()));
    }
    g.drawImage(0, 0, PicBuf);
}

void VptGridControl::Zud_Repaint(QPainter& g)
{
    const int x0 = width() - kStrip, h = height();
    if (!scrollingNeeded()) {
        g.fillRect(x0, 0, 17, h, Color_BackGrd);
        return;
    }
    for (int i = 0; i <= 16; ++i) {
        g.setPen(QColor(53 - 3 * i, 53 - 3 * i, 62 - 3 * i));
        g.drawLine(x0 + i, 0, x0 + i, h);
    }
    g.setPen(QColor(56, 58, 65));
    g.setBrush(Qt::NoBrush);
    g.drawRoundedRect(x0, 0, 15, h - 1, 2, 2); // 16 pixels wide, the whole height
    const QImage& thumb = WidgetPictures::gridThumb();
    const Int track = std::max<Int>(1, h - thumb.height());
    // The scale of ZuD_Drag, worked out anew because Rows or the height may have changed, and used
    // in reverse: value 30 at 0.5 puts the thumb at 60.
    SFactor = float(Rows) / float(track);
    // Scrolling is needed only with rows, so the scale is above 0 here; the guard keeps a
    // division by zero out all the same.
    const int ty = SFactor > 0 ? int(float(Zud_Value) / SFactor) : 0;
    g.drawImage(x0, ty, thumb);
}

void VptGridControl::paintEvent(QPaintEvent*)
{
    // The table area and the scroll strip are painted; the gap between them and the bottom pixel
    // row are not, so the window behind shows there.
    QPainter g(this);
    RePaint(g);
    Zud_Repaint(g);
}

void VptGridControl::mousePressEvent(QMouseEvent* e)
{
    const auto p = CanvasSupport::pixelAt(e);
    setFocus(Qt::MouseFocusReason);
    // Moves and the release reach the handlers below only after a press that returned true.
    tracking_ = Event_MouseDown(p.x, p.y, CanvasSupport::isContextual(e));
}

void VptGridControl::mouseMoveEvent(QMouseEvent* e)
{
    if (!tracking_ || e->buttons() == Qt::NoButton)
        return;
    const auto p = CanvasSupport::pixelAt(e);
    Event_MouseDrag(p.x, p.y);
}

void VptGridControl::mouseReleaseEvent(QMouseEvent* e)
{
    if (!tracking_)
        return;
    // Cleared before the owner's Mouse_Up runs, so a handler that opens its own event loop finds
    // the drag over.
    tracking_ = false;
    const auto p = CanvasSupport::pixelAt(e);
    Event_MouseUp(p.x, p.y);
}

void VptGridControl::wheelEvent(QWheelEvent* e)
{
    e->setAccepted(Event_MouseWheel(0, CanvasSupport::wheelDown(e)));
}

void VptGridControl::keyPressEvent(QKeyEvent* e)
{
    if (!Event_KeyDown(CanvasSupport::keyCode(e)))
        QWidget::keyPressEvent(e);
}

void VptGridControl::focusInEvent(QFocusEvent* e)
{
    Speech_Module::Talk(iTalk);
    QWidget::focusInEvent(e);
}
