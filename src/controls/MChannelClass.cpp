#include "controls/MChannelClass.h"

#include <QCursor>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

MChannelClass::MChannelClass(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    resize(110, 18);
}

void MChannelClass::SetChannel(int channel)
{
    Cap = "Channel " + std::to_string(channel + 1);
    update();
}

void MChannelClass::showEvent(QShowEvent*)
{
    if (opened_)
        return;
    opened_ = true;
    if (OpenMe)
        OpenMe();
    // Whatever size the form or the OpenMe handler gave it, the selector opens at 110 x 18.
    resize(110, 18);
}

void MChannelClass::DrawArrDown(QPainter& p, int x, int y)
{
    for (int k = 0; k < 5; ++k)
        p.drawLine(x + k, y + k, x + 8 - k, y + k);
}

void MChannelClass::DrawMe(QPainter& p)
{
    p.fillRect(rect(), Qt::black);
    p.setPen(QColor(0xB6, 0xB6, 0xB6));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    QFont f = font(); // the system font
    f.setPixelSize(12);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QPoint(5, 14), QString::fromStdString(Cap));
    p.setPen(QColor(0xC0, 0xC0, 0xC0));
    DrawArrDown(p, 96, 7);
}

void MChannelClass::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    DrawMe(p);
}

void MChannelClass::PopChan()
{
    QMenu menu(this);
    for (int k = 1; k <= 16; ++k)
        menu.addAction(QString("Channel %1").arg(k))->setData(k + 99);
    menu_ = &menu;
    // Shown at the mouse and waited for; dismissing it does nothing.
    QAction* chosen = menu.exec(QCursor::pos());
    menu_ = nullptr;
    if (!chosen)
        return;
    const int v = chosen->data().toInt() - 100;
    if (v < 0 || v > 15)
        return;
    if (Changed)
        Changed(v);
    SetChannel(v);
}

void MChannelClass::mousePressEvent(QMouseEvent*) { PopChan(); }
