/*
 * Lends a borrowed parameter control a widget of its own, painting its picture and passing it
 * mouse input shifted by the control's Left and Top. A press the control accepts sets taken_,
 * which lets later drags and the release through. Initialize must supply the control first; until
 * then nothing is painted and input has no effect.
 */
#include "controls/QvrVirCan.h"

#include "controls/CanvasSupport.h"
#include "controls/QvrVirPRGCont.h"
#include "platform/Exceptions.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

// Tracking delivers moves with no button held, which keep msX and msY current for the wheel.
QvrVirCan::QvrVirCan(QWidget* parent) : QWidget(parent) { setMouseTracking(true); }

void QvrVirCan::Initialize(QvrVirPRGCont* control, Int channel, Int layer)
{
    // No control raises (NilObjectException).
    if (!control)
        throw platform::NilObjectException("no control for the canvas");
    QVRC = control;
    resize(int(control->width), int(control->Height));
    CH = channel;
    LR = layer;
}

void QvrVirCan::reDraw(bool) { update(); }

void QvrVirCan::paintEvent(QPaintEvent*)
{
    if (!QVRC || !isVisible())
        return;
    const QImage& picture = QVRC->f_ImageX(CH, LR);
    QPainter p(this);
    p.drawImage(QPoint(0, 0), picture);
}

void QvrVirCan::mousePressEvent(QMouseEvent* e)
{
    // Cleared first, so a refused press cannot continue an earlier drag.
    taken_ = false;
    if (!QVRC) {
        e->ignore();
        return;
    }
    const QPoint pos = CanvasSupport::pixelAt(e).point();
    const bool contextual = CanvasSupport::isContextual(e);
    // With Left at 200, a press at x 5 on the canvas reaches the control as 205.
    taken_ = QVRC->EH_MouseDown(CH, LR, pos.x() + QVRC->Left, pos.y() + QVRC->Top, contextual);
    if (taken_)
        reDraw(false);
    e->setAccepted(taken_);
}

void QvrVirCan::mouseMoveEvent(QMouseEvent* e)
{
    const QPoint pos = CanvasSupport::pixelAt(e).point();
    if (taken_ && QVRC && (e->buttons() & Qt::LeftButton)) {
        QVRC->EH_MouseDrag(CH, LR, pos.x() + QVRC->Left, pos.y() + QVRC->Top);
        reDraw(false);
        return;
    }
    // Only moves outside a drag are remembered here.
    msX = pos.x();
    msY = pos.y();
}

void QvrVirCan::mouseReleaseEvent(QMouseEvent* e)
{
    if (!taken_ || !QVRC)
        return;
    taken_ = false;
    const QPoint pos = CanvasSupport::pixelAt(e).point();
    QVRC->EH_MouseUp(CH, LR, pos.x() + QVRC->Left, pos.y() + QVRC->Top);
    reDraw(false);
}

void QvrVirCan::wheelEvent(QWheelEvent* e)
{
    if (!QVRC) {
        e->ignore();
        return;
    }
    // The same step as on the control's home page: scrolling down (a negative angle delta in
    // Qt) is a positive step for the control.
    const int dy = e->angleDelta().y();
    // A delta of -120 gives step 1; a purely horizontal scroll gives none, yet is still accepted.
    if (dy != 0)
        QVRC->EH_MouseWheel(CH, LR, msX + QVRC->Left, msY + QVRC->Top, dy < 0 ? 1 : -1);
    reDraw(false);
    e->accept();
}
