/*
 * Draws one line of text over a chosen background and raises Click on release. The text's x is
 * worked out in setCaption and Event_Open, not in the paint, so a later change of width or
 * Centered moves the text only when one of them runs again.
 */
#include "controls/LabelClass.h"

#include "controls/CanvasSupport.h"
#include "controls/WidgetPictures.h"

#include <QMouseEvent>
#include <QPainter>

LabelClass::LabelClass(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TranslucentBackground); }

void LabelClass::setCaption(const std::string& text)
{
    mCaption = text;
    // Assumes 5.5 pixels per byte of text: width 100 and 10 bytes leave 45, halved to 22. A text
    // estimated wider than the label gets a negative start.
    CapLeft = Centered ? Int(double(width()) - 5.5 * double(text.size())) / 2 : 4;
    reDraw(false);
}

void LabelClass::Event_Open()
{
    opened_ = true;
    // At 7.5 pixels per byte, width 100 and 10 bytes start at 12. This replaces what setCaption
    // stored before the first showing.
    CapLeft = Centered ? Int(double(width()) - 7.5 * double(mCaption.size())) / 2 : 4;
}

void LabelClass::reDraw(bool) { update(); }

void LabelClass::DrawLCD(QPainter& p)
{
    p.drawImage(QRect(0, 0, width(), height()), WidgetPictures::picture("LCD_pic.jpg"), QRect(0, 0, 160, 38));
}

void LabelClass::DrawBorder(QPainter& p)
{
    const int W = width(), H = height();
    // Fill and lines both leave the four corner pixels untouched, which rounds the frame slightly.
    p.fillRect(1, 0, W - 2, H, BackColor);
    p.setPen(Qt::black);
    p.drawLine(0, 1, 0, H - 2);
    p.drawLine(W - 1, 1, W - 1, H - 2);
    p.drawLine(1, 0, W - 2, 0);
    p.drawLine(1, H - 1, W - 2, H - 1);
}

void LabelClass::PaintMe(QPainter* p)
{
    if (!p)
        return;
    if (ClearBack) {
        p->setCompositionMode(QPainter::CompositionMode_Clear);
        p->fillRect(rect(), Qt::transparent);
        // Back to normal drawing, or the text would erase pixels instead of colouring them.
        p->setCompositionMode(QPainter::CompositionMode_SourceOver);
    } else if (HasBackGround) {
        DrawLCD(*p);
    } else if (HasBorder) {
        DrawBorder(*p);
    } else {
        p->fillRect(rect(), BackColor);
    }
    QFont f("Arial");
    f.setPixelSize(int(std::max<Int>(FontSize, 1)));
    f.setBold(Bold);
    p->setFont(f);
    p->setPen(TextColor);
    p->drawText(QPoint(int(CapLeft), int(FontSize + 1)), QString::fromStdString(mCaption));
}

void LabelClass::showEvent(QShowEvent*)
{
    if (!opened_)
        Event_Open();
}

void LabelClass::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    PaintMe(&p);
    // Runs after the text, with p still open on the label.
    if (PaintMore)
        PaintMore();
}

void LabelClass::mousePressEvent(QMouseEvent* e) { e->accept(); }

void LabelClass::mouseReleaseEvent(QMouseEvent* e)
{
    const QPoint pt = CanvasSupport::pixelAt(e).point();
    if (pt.x() >= 0 && pt.x() <= width() && pt.y() >= 0 && pt.y() <= height() && Click)
        Click();
}
