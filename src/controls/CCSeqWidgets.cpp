/*
 * Draws and edits a lane of 64 controller steps, and supplies a step scroller, a value indicator
 * and a general scroll bar. The lane keeps 65 bytes: one value per step, with 255 meaning skip,
 * and the index of the last step. Mouse and wheel edits go through SetValue, which stores the
 * byte, redraws that step in a kept picture and reports it to the host. The lane and the step
 * scroller do not know each other: each raises a callback with its length or position, and the
 * host joins them. An edit is bracketed as one gesture, recorded either by the host's hooks or by
 * the lane's own undo lists.
 */
#include "controls/CCSeqWidgets.h"

#include "controls/CanvasSupport.h"
#include "controls/ControlDrawing.h"
#include "model/Win_Manage_Module.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

using controls::controlFont;
using controls::drawTextAt;
using controls::textWidth;

namespace {

using Int = int64_t;

// The lane pictures, drawn here: the bar background, the coloured bar (drawn from row 139 - v
// down, so it is 157 + 139 rows tall) and the value cap.
const QImage& barBackground()
{
    // Built once, at the first call, and reused by each later paint. The lines fall on rows 12, 28
    // and so on to 156, the last row.
    static const QImage pic = [] {
        QImage img(28, 157, QImage::Format_ARGB32_Premultiplied);
        QPainter p(&img);
        QLinearGradient g(0, 0, 27, 0);
        g.setColorAt(0, QColor(0x30, 0x30, 0x30));
        g.setColorAt(0.5, QColor(0x3A, 0x3A, 0x3A));
        g.setColorAt(1, QColor(0x2C, 0x2C, 0x2C));
        p.fillRect(img.rect(), g);
        p.setPen(QColor(0x24, 0x24, 0x24));
        for (int y = 12; y < 157; y += 16)
            p.drawLine(0, y, 27, y);
        return img;
    }();
    return pic;
}

const QImage& barColoured()
{
    static const QImage pic = [] {
        QImage img(28, 157 + 140, QImage::Format_ARGB32_Premultiplied);
        QPainter p(&img);
        QLinearGradient g(0, 0, 27, 0);
        g.setColorAt(0, QColor(0x1E, 0x6E, 0x8C));
        g.setColorAt(0.5, QColor(0x3C, 0xA8, 0xCC));
        g.setColorAt(1, QColor(0x1A, 0x60, 0x7C));
        p.fillRect(img.rect(), g);
        return img;
    }();
    return pic;
}

const QImage& valueCap()
{
    static const QImage pic = [] {
        QImage img(27, 14, QImage::Format_ARGB32_Premultiplied);
        QPainter p(&img);
        QLinearGradient g(0, 0, 0, 14);
        // Dark enough for the white value text drawn over it.
        g.setColorAt(0, QColor(0x2E, 0x86, 0xA8));
        g.setColorAt(1, QColor(0x1A, 0x5A, 0x74));
        p.fillRect(img.rect(), g);
        p.setPen(QColor(0x8C, 0xD4, 0xEC));
        // drawRect covers one pixel more than the size given, so 26 by 13 outlines the whole 27 x
        // 14 cap.
        p.drawRect(0, 0, 26, 13);
        return img;
    }();
    return pic;
}

Int clampValue(Int v) { return std::clamp<Int>(v, 0, 127); }

// The wheel's vertical delta as the controls read it: scrolling down is positive.
int wheelSign(QWheelEvent* e)
{
    // Qt reports a turn away from the user as positive, so a delta of 120 gives -1 and -120 gives
    // 1. A purely sideways scroll gives 0.
    const int dy = e->angleDelta().y();
    return dy < 0 ? 1 : dy > 0 ? -1 : 0;
}

} // namespace

// ---- SeqCC_Class ------------------------------------------------------------------------------

SeqCC_Class::SeqCC_Class(QWidget* parent, Int lane) : QWidget(parent), lane_(lane), xValue_(65)
{
    setFocusPolicy(Qt::NoFocus);
    // Without tracking, move events arrive only while a mouse button is held.
    setMouseTracking(false);
    resize(432, kHeight);
}

// Fills the lane with a ramp from 10 to 73 and a length of one step (last index 0). The host is
// not told through StepChanged.
void SeqCC_Class::InitializeCCS()
{
    resize(width(), kHeight);
    for (Int i = 0; i < 64; ++i)
        xValue_.setByte(std::size_t(i), int(i + 10));
    xValue_.setByte(64, 0);
    draw_All(true);
}

void SeqCC_Class::ResizeMe(Int windowWidth)
{
    // Whole steps with 10 pixels to spare; a window too narrow for one step still shows one.
    const Int fit = std::max<Int>(1, (windowWidth - x() - 10) / kSlot);
    resize(int(fit * kSlot), height());
    // How far the lane can scroll depends on how many slots fit, so a new width needs a new limit.
    set_Scroll_Max();
}

void SeqCC_Class::setMemValues()
{
    if (get_MemValues)
        get_MemValues(xValue_);
    // The callback works on the lane's own buffer and may leave it short; the reads of byte 64
    // that follow need all 65 bytes.
    if (xValue_.size() < 65)
        xValue_.resize(65);
    // The lane has 64 steps: a last-step index past 63 (a sequencer that has had no data holds
    // 255 there) would let the view scroll to steps the lane does not have, and every drag there
    // would read past the lane's 65 bytes. It is held to the lane's last step.
    if (xValue_.byte(64) > 63)
        xValue_.setByte(64, 63);
    set_Scroll_Max();
    draw_All(true);
}

// The pushed counterpart of setMemValues: the caller supplies the bytes, those past the 65th are
// ignored, and StepChanged is not raised.
void SeqCC_Class::SetValueS(const platform::ByteBuffer& steps)
{
    platform::ByteBuffer copy(65);
    for (std::size_t i = 0; i < 65 && i < steps.size(); ++i)
        copy.setByte(i, steps.byte(i));
    if (copy.byte(64) > 63) // the lane's last step at most, as in setMemValues
        copy.setByte(64, 63);
    xValue_ = copy;
    set_Scroll_Max();
    draw_All(true);
}

void SeqCC_Class::SetValue(Int step, Int value, bool send)
{
    if (step < 0 || step > 63)
        return;
    // 255 passes through as the skip mark while everything else is held to 0..127, so 200 becomes
    // 127. The host is given this stored value, not the one asked for.
    const Int v = value == 255 ? 255 : clampValue(value);
    xValue_.setByte(std::size_t(step), int(v));
    draw_Step(step, true);
    if (send && StepChanged)
        StepChanged(step, v);
}

// Steps in the sequence less the slots in view: with last step 63 and 16 slots it is 63 - 16 + 1 =
// 48, which shows steps 48 to 63. It turns negative when everything fits (last step 7 gives -8),
// so users of it must hold positions at 0 or above.
void SeqCC_Class::set_Scroll_Max()
{
    Scroll_Max = static_cast<Int>(std::trunc(double(lastStep()) - double(width()) / kSlot + 1.0));
}

void SeqCC_Class::setSeq_Length(Int last)
{
    // Within the lane's 64 steps, as in setMemValues: the index is stored in a byte.
    last = std::clamp<Int>(last, 0, 63);
    if (last == lastStep())
        return;
    // The length is stored first because the scroll limit, the drawing and the callback all work
    // from it.
    xValue_.setByte(64, int(last));
    set_Scroll_Max();
    draw_All(true);
    if (set_Seq_Scroller)
        set_Seq_Scroller(last, Scroll_Max);
}

// Tells the scroller even when nothing changed. It is needed after setMemValues or SetValueS,
// which take in a new length without raising the callback.
void SeqCC_Class::setSeq_Scroller()
{
    set_Scroll_Max();
    if (set_Seq_Scroller)
        set_Seq_Scroller(lastStep(), Scroll_Max);
}

void SeqCC_Class::ScrollSetLeft(Int first)
{
    set_Scroll_Max();
    // The lower bound is applied last, so a negative Scroll_Max still ends at 0. No callback is
    // raised here, so a scroller that passes on its position does not get it back.
    first = std::max<Int>(0, std::min(first, Scroll_Max));
    if (first == Step_Left)
        return;
    Step_Left = first;
    draw_All(true);
}

// Both comparisons are strict, so an x exactly on a slot's left edge belongs to no step and gives
// -1, as does a place beyond the sequence's slots. Callers must test for -1 before using the
// result.
Int SeqCC_Class::FindIndex(Int x) const
{
    // As many slots as the sequence has steps, counted from the first slot: a view left scrolled
    // past a shortened sequence's end still edits the steps it shows.
    for (Int c = 0; c <= lastStep(); ++c)
        if (kSlot * c < x && x < kSlot * c + kSlot)
            return c + Step_Left;
    return -1;
}

void SeqCC_Class::ensureBuffer()
{
    if (buffer_.width() == width() && buffer_.height() == kHeight)
        return;
    // The new picture has to be in place before the loop: draw_Step calls back here when the sizes
    // differ, and would otherwise do so without end. At width 0 the picture is still one pixel
    // wide, but draw_Step turns every slot away before it compares sizes.
    buffer_ = QImage(std::max(1, width()), kHeight, QImage::Format_ARGB32_Premultiplied);
    buffer_.fill(QColor(25, 25, 25));
    for (Int i = Step_Left; i < 64; ++i)
        draw_Step(i, false);
}

void SeqCC_Class::draw_Step(Int i, bool refresh)
{
    if (i < 0 || i > 63)
        return;
    const Int slot = i - Step_Left;
    // Steps scrolled off to the left or beyond the right edge are not drawn; their stored bytes
    // are already up to date and appear when the view reaches them.
    if (slot < 0 || (slot * kSlot) >= width())
        return;
    if (buffer_.width() != width() || buffer_.height() != kHeight) {
        // A rebuild draws every step in view, this one included, so nothing is left to do here.
        ensureBuffer();
        return;
    }
    const Int v = xValue_.byte(std::size_t(i)), last = lastStep();
    const int x = int(slot * kSlot + 2);
    QPainter p(&buffer_);
    // The picture is kept between draws, so the slot is wiped first; otherwise a lowered bar would
    // leave its old top behind.
    p.fillRect(int(slot * kSlot), 0, kSlot, kHeight, QColor(25, 25, 25));
    p.drawImage(QPoint(x, 3), barBackground(), QRect(0, 0, 27, 157));
    // The bar's foot stays at row 160: v = 100 starts at 3 + 39 = 42 and takes 118 rows, v = 0
    // starts at 142 and takes 18. Steps past the last one, and skipped ones, show only the
    // background.
    if (i <= last && v <= 127)
        p.drawImage(QPoint(x, 3 + int(139 - v)), barColoured(), QRect(0, 0, 27, int(157 - (139 - v))));
    // The number strip: what remains of the 13 rows within the canvas.
    p.fillRect(x, 3 + kStripTop, 27, kHeight - 3 - kStripTop, QColor(42, 42, 42));
    p.setFont(controlFont(10));
    p.setPen(QColor(218, 218, 218));
    const std::string number = std::to_string(i + 1);
    drawTextAt(p, x + std::trunc((27 - textWidth(p.font(), number)) / 2), 3 + 164, number);
    if (i <= last) {
        if (v <= 127) {
            // The cap sits on the bar's top edge and the number's baseline 11 rows lower: for v =
            // 100, the cap is at 42 and the text at 53.
            p.drawImage(QPoint(x, 3 + int(139 - v)), valueCap());
            p.setFont(controlFont(9));
            p.setPen(Qt::white);
            const std::string t = std::to_string(v);
            drawTextAt(p, x + std::trunc((27 - textWidth(p.font(), t)) / 2), 3 + double(150 - v), t);
        } else {
            p.setFont(controlFont(8));
            p.setPen(Qt::white);
            drawTextAt(p, x + std::trunc((27 - textWidth(p.font(), "SKIP")) / 2), 3 + 148, "SKIP");
        }
    }
    p.end();
    if (refresh)
        update(int(slot * kSlot), 0, 30, height());
}

void SeqCC_Class::draw_All(bool refresh)
{
    if (buffer_.width() != width() || buffer_.height() != kHeight) {
        ensureBuffer();
    } else {
        // Wipes the whole picture because slots past step 63 are not reached by the loop and would
        // keep what an earlier scroll position put there.
        buffer_.fill(QColor(25, 25, 25));
        for (Int i = Step_Left; i < 64; ++i)
            draw_Step(i, false);
    }
    if (refresh)
        update();
}

const QImage& SeqCC_Class::picture()
{
    ensureBuffer();
    return buffer_;
}

void SeqCC_Class::paintEvent(QPaintEvent*)
{
    ensureBuffer();
    QPainter p(this);
    p.drawImage(0, 0, buffer_);
}

void SeqCC_Class::mousePressEvent(QMouseEvent* e)
{
    SlidDown = false;
    const CanvasSupport::PixelPoint at = CanvasSupport::pixelAt(e);
    const Int x = at.x, y = at.y;
    // Whichever mouse button presses, a contextual click included.
    CurrentCnt = FindIndex(x);
    if (CurrentCnt < 0)
        return;
    // A second button pressed while one is held goes on with the same gesture (one undo step).
    if (!gesture_) {
        gesture_ = true;
        // A host that sets EditStarting does the recording itself; otherwise the lane takes its
        // own copy. Either way this must come before the first SetValue, or the old values are
        // lost.
        if (EditStarting)
            EditStarting();
        else
            undo_Pre();
    }
    // A press on the number strip marks the step as skipped and returns with SlidDown still false,
    // so moving on from there does not overwrite the mark. A press on the bar changes nothing
    // until the pointer moves.
    if (y >= kStripTop && y < kHeight) {
        SetValue(CurrentCnt, 255, true);
        return;
    }
    SlidDown = true;
}

void SeqCC_Class::mouseReleaseEvent(QMouseEvent* e)
{
    SlidDown = false;
    // The gesture ends when the last button held is let go.
    if (!gesture_ || e->buttons() != Qt::NoButton)
        return;
    gesture_ = false;
    if (EditDone)
        EditDone();
    else
        undo_Add(undoStamp() + 1);
}

void SeqCC_Class::mouseMoveEvent(QMouseEvent* e)
{
    if (!SlidDown || e->buttons() == Qt::NoButton)
        return;
    // Matches the drawing, where the cap for v starts at row 142 - v: y = 43 gives 100, y = 10
    // gives 133 and is held to 127, and y = 150 gives -7 and is held to 0.
    const Int v = clampValue(143 - CanvasSupport::pixelAt(e).y);
    CurrentCnt = FindIndex(CanvasSupport::pixelAt(e).x);
    // Skips repeats, so the host hears of a step only when its value changes. One drag can paint
    // across many steps, as the step is looked up afresh on each move.
    if (CurrentCnt >= 0 && xValue_.byte(std::size_t(CurrentCnt)) != v)
        SetValue(CurrentCnt, v, true);
}

void SeqCC_Class::wheelEvent(QWheelEvent* e)
{
    // The event stays ignored even when it edits a step, so Qt also offers it to the parent.
    e->ignore();
    CurrentCnt = FindIndex(CanvasSupport::pixelAt(e).x);
    if (CurrentCnt < 0)
        return;
    // A skipped step counts from 0, since 255 is a mark and not a level. With a preference of 5, a
    // value of 3 turned upwards becomes -2, which clampValue holds at 0.
    Int c = xValue_.byte(std::size_t(CurrentCnt));
    if (c == 255)
        c = 0;
    const Int pref = Win_Manage_Module::Pref_Control[0];
    const int s = wheelSign(e);
    if (s < 0)
        c -= pref;
    else if (s > 0)
        c += pref;
    // Each wheel step is a gesture of its own (unless it turns during a drag).
    const bool own = !gesture_;
    if (own) {
        if (EditStarting)
            EditStarting();
        else
            undo_Pre();
    }
    SetValue(CurrentCnt, clampValue(c), true);
    if (own) {
        if (EditDone)
            EditDone();
        else
            undo_Add(undoStamp() + 1);
    }
}

// Leaves out byte 64, so undo and redo restore step values but not the sequence length.
std::array<uint8_t, 64> SeqCC_Class::presentSteps() const
{
    std::array<uint8_t, 64> steps{};
    for (std::size_t i = 0; i < steps.size(); ++i)
        steps[i] = uint8_t(xValue_.byte(i));
    return steps;
}

void SeqCC_Class::undo_Pre() { pre_ = presentSteps(); }

// Closes what undo_Pre opened. It returns false, and records nothing, when there was no undo_Pre
// or when the steps ended as they began.
bool SeqCC_Class::undo_Add(Int stamp)
{
    if (!pre_)
        return false;
    const std::array<uint8_t, 64> before = *pre_;
    // Cleared before the comparison, so a gesture without effect leaves no old copy for a later
    // call.
    pre_.reset();
    if (before == presentSteps())
        return false;
    undo_.push_back({stamp, before});
    if (undo_.size() > kUndoDepth)
        undo_.erase(undo_.begin());
    // A new edit starts from the present state, so the steps undone before it can no longer be
    // redone. The list above it drops its oldest entry once it grows past kUndoDepth.
    redo_.clear();
    return true;
}

// Goes through SetValue so that the host and the picture follow, and only for steps that differ.
// Steps past the present last one are left alone.
void SeqCC_Class::putBack(const std::array<uint8_t, 64>& steps)
{
    for (Int i = 0; i <= lastStep() && i < 64; ++i)
        if (xValue_.byte(std::size_t(i)) != steps[std::size_t(i)])
            SetValue(i, steps[std::size_t(i)], true);
}

// Serves undo and redo alike, with the two lists exchanged: the present steps go onto the other
// list under the same stamp before the old ones are put back, so the move can be reversed.
void SeqCC_Class::stepHistory(std::vector<Snapshot>& from, std::vector<Snapshot>& to)
{
    if (from.empty())
        return;
    const Snapshot entry = from.back();
    from.pop_back();
    to.push_back({entry.stamp, presentSteps()});
    putBack(entry.steps);
}

void SeqCC_Class::undo_Apply() { stepHistory(undo_, redo_); }

void SeqCC_Class::undo_Redo() { stepHistory(redo_, undo_); }

// ---- StepScroll_Class -------------------------------------------------------------------------

StepScroll_Class::StepScroll_Class(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    resize(323, 18);
}

// Pixels per scroll position, with the 24-pixel thumb taken off the track: at width 323 and
// Scroll_Max 12, 299 / 13 = 23.
float StepScroll_Class::scUnit() const
{
    return static_cast<float>(double(width() - 24) / double(Scroll_Max + 1));
}

void StepScroll_Class::setSeq_Length(Int last, Int scrollMax)
{
    if (last == SeqLen && scrollMax == Scroll_Max)
        return;
    SeqLen = last;
    Scroll_Max = scrollMax;
    draw();
    update();
}

void StepScroll_Class::ScrollSetLeft(Int n)
{
    n = std::max<Int>(0, std::min(n, Scroll_Max));
    // Stops here when the place is unchanged, so a host that sends the position back from
    // Scroll_SetLeft causes no endless round.
    if (n == Step_Left)
        return;
    Step_Left = n;
    if (Scroll_SetLeft)
        Scroll_SetLeft(n);
    draw();
    update();
}

void StepScroll_Class::draw()
{
    const int W = std::max(1, width());
    if (pic_.width() != W)
        pic_ = QImage(W, 18, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&pic_);
    p.fillRect(0, 0, W, 18, QColor(0x2A, 0x2A, 0x2A));
    // mousePressEvent reads this flag to decide whether a drag may start, so it is kept in step
    // with Scroll_Max on each draw. With nothing to scroll, the strip stays plain.
    Scroll_Visible = Scroll_Max >= 1;
    if (!Scroll_Visible)
        return;
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x52, 0x52, 0x52));
    // Corners 5 by 5: arcs of 2.5 pixels' radius.
    p.drawRoundedRect(QRectF(0, 2, W, 14), 2.5, 2.5);
    p.setFont(controlFont(12, true));
    p.setPen(Qt::white);
    drawTextAt(p, 6, 12, "-");
    drawTextAt(p, W - 12, 14, "+");
    // The last position is set against the right edge by hand: at width 323 and Scroll_Max 12, the
    // unit alone would put it at 276 instead of 299.
    const double left = Step_Left < Scroll_Max ? double(scUnit()) * double(Step_Left) : W - 24;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x73, 0x73, 0x73));
    p.drawRoundedRect(QRectF(left, 2, 24, 14), 2.5, 2.5);
}

const QImage& StepScroll_Class::picture()
{
    draw();
    return pic_;
}

void StepScroll_Class::paintEvent(QPaintEvent*)
{
    draw();
    QPainter p(this);
    p.drawImage(0, 0, pic_);
}

void StepScroll_Class::mousePressEvent(QMouseEvent* e)
{
    ScrollDown = false;
    const Int x = CanvasSupport::pixelAt(e).x;
    // At position 0 the thumb itself lies under these 24 pixels, so the press falls through and
    // can start a drag.
    if (x < 24 && Step_Left > 0) {
        ScrollSetLeft(Step_Left - 1);
        return;
    }
    if (x > width() - 24) {
        ScrollSetLeft(Step_Left + 1);
        return;
    }
    ScrollDown = Scroll_Visible;
}

void StepScroll_Class::mouseMoveEvent(QMouseEvent* e)
{
    // The thumb follows whichever button pressed it.
    if (!ScrollDown || e->buttons() == Qt::NoButton)
        return;
    // A strip exactly as wide as its thumb has no track: the pointer's place would be divided by
    // nothing and give no step at all.
    const float unit = scUnit();
    if (unit == 0.0f)
        return;
    // The pointer's place counts from the strip's left edge, wherever the thumb was taken: with a
    // unit of 23, x = 100 gives position 4.
    ScrollSetLeft(Int(std::trunc(e->position().x() / double(unit))));
}

void StepScroll_Class::wheelEvent(QWheelEvent* e)
{
    e->ignore();
    const int s = wheelSign(e);
    if (s < 0)
        ScrollSetLeft(Step_Left - 1);
    else if (s > 0)
        ScrollSetLeft(Step_Left + 1);
}

// ---- ccIndClass -------------------------------------------------------------------------------

ccIndClass::ccIndClass(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    resize(4, 128);
}

void ccIndClass::setValue(Int v)
{
    Value = v;
    update();
}

QImage ccIndClass::picture() const
{
    // A height of at least 3 leaves one row inside the frame.
    const int W = std::max(1, width()), H = std::max(3, height());
    QImage img(W, H, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    p.fillRect(0, 0, W, H, QColor(0x62, 0x62, 0x62));
    p.fillRect(1, 1, std::max(1, W - 2), H - 2, QColor(0x1A, 0x1A, 0x1A));
    if (Value > 0) {
        // Scales 128 levels to the inner height: at H = 128, k is 126 / 128, so a Value of 64
        // starts at row 63 and fills the lower half.
        const float k = float(H - 2) / 128.0f;
        const float y = float(128 - Value) * k;
        // From y down to H - 2: a full value reaches the frame's top row less a pixel.
        p.fillRect(QRectF(1, y, std::max(1, W - 2), double(H - 2) - y), QColor(0xC4, 0xC4, 0xC4));
    }
    return img;
}

void ccIndClass::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(0, 0, picture());
}

// ---- SQ_ScrollClass ---------------------------------------------------------------------------

SQ_ScrollClass::SQ_ScrollClass(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    // Tells Qt not to clear the widget before painting, which holds only as long as pic_ covers
    // all of it; Paint_Me therefore fills the whole picture first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// Pixels of thumb travel per unit of Value. The 96 is the two 18-pixel arrows and the 60-pixel
// thumb: length 296 and Max 100 give 2. A result of 0 means there is nothing to scroll, and
// callers must not divide by it.
float SQ_ScrollClass::ratio() const
{
    if (Max <= 0 || length() <= 96)
        return 0.0f;
    return static_cast<float>(double(length() - 96) / double(Max));
}

Int SQ_ScrollClass::CalculateTop() const { return 18 + Int(std::trunc(double(Value) * double(ratio()))); }

void SQ_ScrollClass::SetPosition(Int v, bool notify)
{
    if (v == Value)
        return;
    v = std::clamp<Int>(v, 0, std::max<Int>(0, Max));
    // Tested again after the clamp, so pushing against an end raises no Changed.
    if (v == Value)
        return;
    Value = v;
    if (notify && Changed)
        Changed();
    // Follows the callback, so a caption the host renews in Changed is the one GetCaption returns
    // for this picture.
    Paint_Me();
}

void SQ_ScrollClass::Increase(Int d) { SetPosition(std::clamp<Int>(Value + d, 0, std::max<Int>(0, Max)), true); }

void SQ_ScrollClass::setBounds(Int left, Int top, Int w, Int h)
{
    setGeometry(int(left), int(top), int(w), int(h));
    Paint_Me();
}

// Sets the length along the scrolling direction only: the width when Orient is 1, the height
// otherwise.
void SQ_ScrollClass::setSize(Int n)
{
    if (n == length())
        return;
    if (Orient == 1)
        resize(int(n), height());
    else
        resize(width(), int(n));
    Paint_Me();
}

void SQ_ScrollClass::Paint_Me()
{
    const int W = std::max(1, width()), H = std::max(1, height());
    pic_ = QImage(W, H, QImage::Format_ARGB32_Premultiplied);
    pic_.fill(QColor(0x80, 0x80, 0x80));
    QPainter p(&pic_);
    // Draws one end button; dir turns the triangle: 0 left, 1 right, 2 up, anything else down.
    auto arrow = [&](QRect r, bool pressed, int dir) {
        p.fillRect(r, pressed ? QColor(0x30, 0x30, 0x30) : QColor(0x48, 0x48, 0x48));
        p.setPen(QColor(0x28, 0x28, 0x28));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r.adjusted(0, 0, -1, -1));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xD0, 0xD0, 0xD0));
        const QPointF c = QRectF(r).center();
        QPolygonF tri;
        if (dir == 0)
            tri << QPointF(c.x() - 3, c.y()) << QPointF(c.x() + 2, c.y() - 4) << QPointF(c.x() + 2, c.y() + 4);
        else if (dir == 1)
            tri << QPointF(c.x() + 3, c.y()) << QPointF(c.x() - 2, c.y() - 4) << QPointF(c.x() - 2, c.y() + 4);
        else if (dir == 2)
            tri << QPointF(c.x(), c.y() - 3) << QPointF(c.x() - 4, c.y() + 2) << QPointF(c.x() + 4, c.y() + 2);
        else
            tri << QPointF(c.x(), c.y() + 3) << QPointF(c.x() - 4, c.y() - 2) << QPointF(c.x() + 4, c.y() - 2);
        p.drawPolygon(tri);
    };
    const Int S = length();
    // The thumb's offset from the end of the first arrow; the drawing below adds the 18 back.
    const Int t = CalculateTop() - 18;
    if (Orient == 1) {
        p.fillRect(18, 0, int(std::max<Int>(0, S - 36)), H, QColor(0x80, 0x80, 0x80));
        p.setPen(QColor(0x38, 0x38, 0x38));
        p.drawRect(18, 0, int(std::max<Int>(1, S - 36)) - 1, H - 1);
        QLinearGradient g(0, 0, 0, H);
        g.setColorAt(0, QColor(0x5A, 0x5A, 0x5A));
        g.setColorAt(1, QColor(0x3A, 0x3A, 0x3A));
        p.fillRect(QRect(int(18 + t), 1, 60, H - 2), g);
        if (GetCaption) {
            const std::string caption = GetCaption();
            if (!caption.empty()) {
                p.fillRect(int(18 + t + 15), 2, 30, 11, QColor(0x57, 0x57, 0x57));
                p.setFont(controlFont(11, true));
                p.setPen(Qt::white);
                drawTextAt(p, double(18 + t) + std::trunc((60 - textWidth(p.font(), caption)) / 2), 12, caption);
            }
        }
        arrow(QRect(0, 0, 18, 18), Down_DEC == 1, 0);
        arrow(QRect(int(S - 18), 0, 18, 18), Down_INC == 1, 1);
    } else {
        QLinearGradient g(0, 0, W, 0);
        g.setColorAt(0, QColor(0x5A, 0x5A, 0x5A));
        g.setColorAt(1, QColor(0x3A, 0x3A, 0x3A));
        p.fillRect(QRect(1, int(18 + t), W - 2, 60), g);
        arrow(QRect(0, 0, 18, 18), Down_DEC == 1, 2);
        arrow(QRect(0, int(S - 18), 18, 18), Down_INC == 1, 3);
    }
    p.end();
    update();
}

void SQ_ScrollClass::paintEvent(QPaintEvent*)
{
    // A resize that came from a layout does not pass through setSize or setBounds, so the picture
    // is renewed here.
    if (pic_.size() != size())
        Paint_Me();
    QPainter p(this);
    p.drawImage(0, 0, pic_);
}

void SQ_ScrollClass::mousePressEvent(QMouseEvent* e)
{
    DragON = false;
    Down_DEC = 0;
    Down_INC = 0;
    captured_ = false;
    const CanvasSupport::PixelPoint at = CanvasSupport::pixelAt(e);
    const Int x = at.x, y = at.y;
    // Qt gives the macOS Control key as MetaModifier, so a Control-click there asks for the menu
    // too. The scroll callbacks are not raised for it.
    if (e->button() == Qt::RightButton || (e->modifiers() & Qt::MetaModifier)) {
        if (Pop_up)
            Pop_up(x, y);
        return;
    }
    if (On_mouseDown)
        On_mouseDown();
    // The order of the tests divides the bar. With length 296 and the thumb at 68, places below 18
    // and above 278 are arrows, 18 to 67 pages back, 68 to 128 takes the thumb, and 129 to 278
    // pages forward.
    const Int p = Orient == 1 ? x : y, S = length(), c = CalculateTop();
    if (p < 18) {
        Down_DEC = 1;
        captured_ = true;
        if (Arrow_Start)
            Arrow_Start(-1);
        // Painted before the step because Increase paints nothing when Value is already at its
        // end, and the arrow must still look pressed.
        Paint_Me();
        Increase(-1);
    } else if (p > S - 18) {
        Down_INC = 1;
        captured_ = true;
        if (Arrow_Start)
            Arrow_Start(1);
        Paint_Me();
        Increase(1);
    } else if (p < c) {
        Increase(-LargeChange);
    } else if (p <= c + 60) {
        DragON = true;
        captured_ = true;
    } else {
        Increase(LargeChange);
    }
}

void SQ_ScrollClass::mouseMoveEvent(QMouseEvent* e)
{
    if (!captured_ || !DragON)
        return;
    const float r = ratio();
    if (r <= 0.0f)
        return;
    const double p = Orient == 1 ? e->position().x() : e->position().y();
    // 48 is the first arrow plus half the thumb, so the thumb's centre follows the pointer: at 2
    // pixels per unit, 148 gives 50, whose thumb spans 118 to 178.
    SetPosition(Int(std::trunc(float(p - 48) / r)), true);
}

void SQ_ScrollClass::mouseReleaseEvent(QMouseEvent*)
{
    if (!captured_)
        return;
    captured_ = false;
    // On_mouseUp and Arrow_Stop follow an arrow press only. DragON stays set after a drag, which
    // is why mouseMoveEvent also asks for captured_.
    if (DragON)
        return;
    if (On_mouseUp)
        On_mouseUp();
    Down_DEC = 0;
    Down_INC = 0;
    if (Arrow_Stop)
        Arrow_Stop();
    Paint_Me();
}

void SQ_ScrollClass::wheelEvent(QWheelEvent* e)
{
    e->ignore();
    if (On_mouseWheel)
        On_mouseWheel();
    const int s = wheelSign(e);
    // Turning the wheel up raises Value here, the reverse of StepScroll_Class, where it moves
    // towards the first step.
    if (s < 0)
        Increase(1);
    else if (s > 0)
        Increase(-1);
}
