/*
 * Shows a caption that lets clicks through to what lies beneath; setting it queues a repaint,
 * which draws through PaintMe.
 */
#include "controls/StatClass.h"

#include <QPainter>

StatClass::StatClass(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void StatClass::setCaption(const std::string& text)
{
    mCaption = text;
    reDraw(false);
}

void StatClass::reDraw(bool) { update(); }

void StatClass::PaintMe(QPainter& p)
{
    if (mCaption.empty())
        return;
    QFont f("Arial");
    // Qt refuses a pixel size of 0 or less.
    f.setPixelSize(int(std::max<Int>(FontSize, 1)));
    p.setFont(f);
    p.setPen(TextColor);
    // The y is the text's baseline: 13 at the default size 12.
    p.drawText(QPoint(4, int(FontSize + 1)), QString::fromStdString(mCaption));
}

void StatClass::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    PaintMe(p);
}
