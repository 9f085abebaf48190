#include "controls/EnvelopeWidget.h"

#include <QMouseEvent>
#include <QPainter>

EnvelopeWidget::EnvelopeWidget(QWidget* parent) : QWidget(parent) {}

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
    const QPoint pt = e->position().toPoint();
    tracking_ = Event_MouseDown(pt.x(), pt.y());
}

void EnvelopeWidget::mouseMoveEvent(QMouseEvent* e)
{
    if (!tracking_ || e->buttons() == Qt::NoButton)
        return;
    const QPoint pt = e->position().toPoint();
    Event_MouseDrag(pt.x(), pt.y());
}

void EnvelopeWidget::mouseReleaseEvent(QMouseEvent*)
{
    if (!tracking_)
        return;
    tracking_ = false;
    Event_MouseUp();
}
