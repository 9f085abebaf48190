#include "controls/MSButton.h"

#include "platform/Exceptions.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

MSButton::MSButton(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::NoFocus); }

void MSButton::SetCaption(const std::string& caption)
{
    Caption = caption;
    update();
}

void MSButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QRect r = rect();
    // The silver face: light at the top, darker at the bottom; darker all over while pressed.
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    QColor top = Down ? QColor(0x9A, 0x9A, 0x9A) : QColor(0xE8, 0xE8, 0xE8);
    QColor bottom = Down ? QColor(0x70, 0x70, 0x70) : QColor(0xB4, 0xB4, 0xB4);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(r, g);
    p.setPen(QColor(0x5A, 0x5A, 0x5A));
    p.drawRect(r.adjusted(0, 0, -1, -1));
    QFont f = font();
    f.setPixelSize(FontSize);
    p.setFont(f);
    p.setPen(ForeColor);
    p.drawText(r.adjusted(0, topOffset, 0, 0), Qt::AlignCenter, QString::fromStdString(Caption));
}

void MSButton::mousePressEvent(QMouseEvent*)
{
    Down = true;
    update();
}

void MSButton::mouseReleaseEvent(QMouseEvent* e)
{
    bool inside = rect().contains(e->position().toPoint());
    Down = false;
    update();
    if (inside && Changed)
        platform::guardEvent("button", Changed);
}
