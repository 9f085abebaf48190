/*
 * Carries an envelope from layout to screen and feeds mouse input to the derived graphic. The
 * first show lays the picture out and marks it as unrendered; a paint then draws the frame and
 * calls picture(), which has Paint_Me(false) render if the mark is set. Value changes and the end
 * of a drag set the same mark through Paint_Me(true). Moves and releases count only after a press
 * that took a handle.
 */
#include "controls/EnvelopeWidget.h"

#include "controls/CanvasSupport.h"
#include "controls/EnvelopeLook.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

EnvelopeWidget::EnvelopeWidget(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
}

void EnvelopeWidget::layOut(Int left, Int top, Int width, Int height, Int lines, int segments)
{
    Eleft = left;
    ETop = top;
    EWidth = std::max<Int>(width, 1);
    EHeight = std::max<Int>(height, 1);
    NumberOfLines = lines;
    EnvColor_B = EnvelopeLook::back();
    EnvColor_D = EnvelopeLook::draw();
    EnvColor_DA = EnvelopeLook::drawAlt();
    EnvColor_F = EnvelopeLook::fill();
    EnvColor_FA = EnvelopeLook::fillAlt();
    EnvColor_G = EnvelopeLook::grid();
    EnvColor_GA = EnvelopeLook::gridAlt();
    for (int k = 1; k <= segments; ++k)
        Box[size_t(k)] = true;
    // A MaxX of 0 or MaxY equal to MinY would divide by zero: such a scale is left at 0.
    ScaleY = MaxY != MinY ? float(double(EHeight - 6) / double(MaxY - MinY)) : 0.0f;
    ScaleX = MaxX != 0 ? float(double(EWidth - 6) / double(segments) / double(MaxX)) : 0.0f;
    // The new image's pixels are undefined until Paint_Me fills them, so a layout has to be
    // followed by a rendering; Event_Open marks one as due.
    SLF = QImage(int(EWidth), int(EHeight), QImage::Format_ARGB32_Premultiplied);
}

bool EnvelopeWidget::takeHandle(Int x, Int y, bool byLevel)
{
    DragOn = false;
    // The lowest index wins where points coincide, as with segments of time 0. XX counts from the
    // picture's edge and x from the widget's: XX 61 with Eleft 5 takes presses from 61 to 71.
    for (Int i = 0; i <= NumberOfLines + 1 && i <= 10; ++i) {
        const size_t k = size_t(i);
        const bool nearTime = XX[k] + Eleft - 6 < x && x < XX[k] + Eleft + 6;
        const bool nearLevel = !byLevel || (YY[k] + ETop - 6 < y && y < YY[k] + ETop + 6);
        if (nearTime && nearLevel && Box[k]) {
            DownIndex = i;
            Down = true;
            CurrentY = y;
            CurrentX = x;
            DragOn = true;
            DValX = ValueX[k];
            DvalY = ValueY[k];
            return true;
        }
    }
    return false;
}

void EnvelopeWidget::reDraw(bool) { update(); }

bool EnvelopeWidget::renderedAtItsPaint(bool refresh)
{
    // False tells Paint_Me to render now, true tells it to return; update() only queues a paint,
    // so many calls can end in one rendering.
    if (!refresh)
        return false;
    unrendered_ = true;
    reDraw(false);
    return true;
}

void EnvelopeWidget::DrawEnv(QPainter& p)
{
    EnvelopeLook::frame(p, width(), height());
    if (const QImage& shown = picture(); !shown.isNull())
        p.drawImage(int(Eleft), int(ETop), shown);
}

void EnvelopeWidget::Event_MouseUp()
{
    DragOn = false;
    Down = false;
    // Down is already false, so the rendering this asks for drops the readout.
    Paint_Me(true);
}

void EnvelopeWidget::Event_Open()
{
    opened_ = true;
    Initialize(5, 5, width() - 9, height() - 9);
    // Set here because a picture() call before the layout uses the mark up on a null image.
    unrendered_ = true;
}

const QImage& EnvelopeWidget::picture() const
{
    if (unrendered_) {
        unrendered_ = false;
        const_cast<EnvelopeWidget*>(this)->Paint_Me(false);
    }
    return SLF;
}

void EnvelopeWidget::showEvent(QShowEvent*)
{
    if (!opened_)
        Event_Open();
}

void EnvelopeWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    DrawEnv(p);
}

void EnvelopeWidget::mousePressEvent(QMouseEvent* e)
{
    const QPoint pt = CanvasSupport::pixelAt(e).point();
    tracking_ = Event_MouseDown(pt.x(), pt.y());
}

void EnvelopeWidget::mouseMoveEvent(QMouseEvent* e)
{
    if (!tracking_ || e->buttons() == Qt::NoButton)
        return;
    const QPoint pt = CanvasSupport::pixelAt(e).point();
    Event_MouseDrag(pt.x(), pt.y());
}

void EnvelopeWidget::mouseReleaseEvent(QMouseEvent*)
{
    if (!tracking_)
        return;
    tracking_ = false;
    Event_MouseUp();
}
