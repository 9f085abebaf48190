/*
 * Turns presses, drags, wheel turns and arrow keys into a whole number from Min to Max and paints
 * the handle where it lies. The Qt handlers pass their events to the Event_ methods, which change
 * the value through Increment or SetValue. Range, the value per pixel of handle travel, links
 * pointer positions with handlePos; SetMinMax derives it from the current size and CntType, so it
 * must run again after either changes.
 */
#include "controls/SMSlidVClass.h"

#include "controls/CanvasSupport.h"
#include "controls/WidgetPictures.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <cmath>

using WidgetPictures::picture;

SMSlidVClass::SMSlidVClass(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::ClickFocus); }

void SMSlidVClass::SetMinMax(Int min, Int max)
{
    Min = min;
    Max = max;
    // The handle is 6 pixels long and keeps 1 pixel free at each end, hence the 8: 108 pixels for
    // 0 to 100 give a Range of 1.
    const int L = CntType != 0 ? width() : height();
    // A length of 8 pixels or less has no scale: the handle stays at the start.
    Range = L > 8 ? float(double(max - min) / double(L - 8)) : 0.0f;
}

void SMSlidVClass::SetValue(Int value)
{
    // std::clamp needs ordered bounds, which std::max ensures when Max is below Min. Change is not
    // called from here; callers report.
    value = std::clamp(value, Min, std::max(Min, Max));
    mValue = value;
    reDraw(false);
}

void SMSlidVClass::Increment(Int step)
{
    const Int v = mValue + step;
    // A step past the range is refused whole, not cut: at 9 of 10, a step of 5 changes nothing.
    if (v < Min || v > Max || v == mValue)
        return;
    SetValue(v);
    if (Change)
        Change(mValue);
}

// The top gives Max: with Range 1 and Max 100, y 73 gives 30. Results can leave the range;
// Event_MouseDrag clamps them.
SMSlidVClass::Int SMSlidVClass::GetValueV(Int y) const { return Max - Int(std::floor(double(y - 3) * double(Range))); }
SMSlidVClass::Int SMSlidVClass::GetValueH(Int x) const { return Min + Int(std::floor(double(x - 3) * double(Range))); }

double SMSlidVClass::handlePos() const
{
    if (Range == 0.0f)
        return 1.0;
    return CntType != 0 ? double(mValue - Min) / double(Range) + 1.0 : double(Max - mValue) / double(Range) + 1.0;
}

void SMSlidVClass::GroupChange()
{
    std::vector<Int> out(HSMem.size());
    for (size_t i = 0; i < HSMem.size(); ++i) {
        // Shifting from the start values keeps clamping from adding up: with HSMemX 40, Max 100
        // and a start of 95, mValue 50 gives 100, and going back to 42 gives 97.
        Int v = HSMem[i] + mValue - HSMemX;
        if (v > Max)
            v = Max;
        if (v < Min)
            v = Min;
        out[i] = v;
    }
    if (GroupChanged)
        GroupChanged(out);
}

void SMSlidVClass::reDraw(bool) { update(); }

void SMSlidVClass::Event_Open()
{
    opened_ = true;
    // The size may have changed since the host set the range, so the first show takes the scale
    // again.
    SetMinMax(Min, Max);
}

bool SMSlidVClass::Event_MouseDown(Int x, Int y)
{
    // The start values are asked for before the press can move the slider, since GroupChange
    // measures from them.
    if (GroupON && SetGroups)
        SetGroups();
    const Int p = CntType != 0 ? x : y;
    const Int g = Int(handlePos());
    // Only a press on the handle starts a drag; beside it the value steps once. With a vertical
    // handle at 71, y 71 to 77 grabs it and y 50 adds 1.
    if (g <= p && p <= g + 6)
        return true;
    if (CntType != 0)
        Increment(p < g + 3 ? -1 : 1);
    else
        Increment(p < g + 3 ? 1 : -1);
    return false;
}

void SMSlidVClass::Event_MouseDrag(Int x, Int y)
{
    Int v = CntType != 0 ? GetValueH(x) : GetValueV(y);
    if (v > Max)
        v = Max;
    if (v < Min)
        v = Min;
    if (v == nValue)
        return;
    nValue = v;
    SetValue(v);
    if (Change)
        Change(v);
    if (GroupON)
        GroupChange();
}

bool SMSlidVClass::Event_KeyDown(int c)
{
    if (c == 28 || c == 30)
        Increment(-1);
    else if (c == 29 || c == 31)
        Increment(1);
    return false;
}

bool SMSlidVClass::Event_MouseWheel(Int, Int dy)
{
    if (Index == -1)
        return false;
    if (dy < 0)
        Increment(-1);
    else if (dy > 0)
        Increment(1);
    return false;
}

void SMSlidVClass::PaintSlidV(QPainter& g)
{
    const int W = width(), H = height();
    QImage buf(W, H, QImage::Format_ARGB32_Premultiplied);
    buf.fill(Qt::transparent);
    QPainter p(&buf);
    for (int y = 0; y <= H; y += 40)
        p.drawImage(0, y, picture("EnvZudVM"));
    p.drawImage(0, 0, picture("EnvZudVT"));
    p.drawImage(0, H - 10, picture("EnvZudVB"));
    p.fillRect(QRectF(1, handlePos(), W - 3, 6), QColor(0x9D, 0x9D, 0x9D));
    p.end();
    g.drawImage(0, 0, buf);
}

void SMSlidVClass::PaintSlidH(QPainter& g)
{
    const int W = width(), H = height();
    QImage buf(W, H, QImage::Format_ARGB32_Premultiplied);
    buf.fill(Qt::transparent);
    QPainter p(&buf);
    for (int x = 0; x <= W; x += 40)
        p.drawImage(x, 0, picture("EnvZudHM"));
    p.drawImage(0, 0, picture("EnvZudHL"));
    p.drawImage(W - 10, 0, picture("EnvZudHR"));
    p.fillRect(QRectF(handlePos(), 1, 6, H - 3), QColor(0x9D, 0x9D, 0x9D));
    p.end();
    g.drawImage(0, 0, buf);
}

void SMSlidVClass::showEvent(QShowEvent*)
{
    if (!opened_)
        Event_Open();
}

void SMSlidVClass::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (CntType != 0)
        PaintSlidH(p);
    else
        PaintSlidV(p);
}

void SMSlidVClass::mousePressEvent(QMouseEvent* e)
{
    const QPoint pt = CanvasSupport::pixelAt(e).point();
    tracking_ = Event_MouseDown(pt.x(), pt.y());
}

void SMSlidVClass::mouseMoveEvent(QMouseEvent* e)
{
    if (!tracking_ || e->buttons() == Qt::NoButton)
        return;
    const QPoint pt = CanvasSupport::pixelAt(e).point();
    Event_MouseDrag(pt.x(), pt.y());
}

void SMSlidVClass::mouseReleaseEvent(QMouseEvent*) { tracking_ = false; }

void SMSlidVClass::wheelEvent(QWheelEvent* e)
{
    // Qt counts a turn away from the user as positive; negated, it lowers the value by 1, however
    // large the turn.
    const int dy = -e->angleDelta().y();
    Event_MouseWheel(0, dy);
    // A turn that steps the slider stays with it: the panel behind it does not scroll under the
    // pointer as well. A slider of no set takes no turn and passes it on.
    e->setAccepted(dy != 0 && Index != -1);
}

void SMSlidVClass::keyPressEvent(QKeyEvent* e)
{
    int c = 0;
    switch (e->key()) {
    case Qt::Key_Left: c = 28; break;
    case Qt::Key_Right: c = 29; break;
    case Qt::Key_Up: c = 30; break;
    case Qt::Key_Down: c = 31; break;
    default: QWidget::keyPressEvent(e); return;
    }
    // The arrow stays with the slider: passed on, the window's own arrow handling would step the
    // parameter control last under the pointer as well, a second edit sent from one key.
    Event_KeyDown(c);
}
