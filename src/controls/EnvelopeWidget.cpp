#include "controls/EnvelopeWidget.h"

#include "platform/Exceptions.h"

#include <QMouseEvent>
#include <QPainter>

#include <string>

EnvelopeWidget::EnvelopeWidget(const char* eventName, QWidget* parent)
    : QWidget(parent), eventName_(eventName)
{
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
    const QPoint pt = e->position().toPoint();
    platform::guardEvent((std::string(eventName_) + " press").c_str(),
                         [&] { tracking_ = Event_MouseDown(pt.x(), pt.y()); });
}

void EnvelopeWidget::mouseMoveEvent(QMouseEvent* e)
{
    if (!tracking_ || e->buttons() == Qt::NoButton)
        return;
    const QPoint pt = e->position().toPoint();
    platform::guardEvent((std::string(eventName_) + " drag").c_str(), [&] { Event_MouseDrag(pt.x(), pt.y()); });
}

void EnvelopeWidget::mouseReleaseEvent(QMouseEvent*)
{
    if (!tracking_)
        return;
    tracking_ = false;
    platform::guardEvent((std::string(eventName_) + " release").c_str(), [&] { Event_MouseUp(); });
}
