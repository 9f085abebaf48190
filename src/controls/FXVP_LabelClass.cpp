/*
 * Renders a caption plate into a picture of its own and then copies that picture to the caller's
 * painter. Making the picture also stores the width and height that every paint scales by, so a
 * new size means making it again. Each paint redraws the whole plate as the visible flag stands at
 * that moment, so a change of the flag shows with the next paint.
 */
#include "controls/FXVP_LabelClass.h"

#include "controls/ControlDrawing.h"
#include "controls/ControlPictures.h"

#include <QPainter>

#include <algorithm>
#include <cstdint>

void FXVP_LabelClass::Initialize(Int w, Int h)
{
    // A size the picture cannot have (none, or beyond what can be made) leaves no picture, and
    // Paint then draws nothing.
    PB = QImage(int(std::clamp<Int>(w, 0, INT32_MAX)), int(std::clamp<Int>(h, 0, INT32_MAX)),
                QImage::Format_ARGB32_Premultiplied);
    PB.fill(Qt::black);
    Width = w;
    Height = h;
}

void FXVP_LabelClass::Paint(QPainter& target, const std::string& text, Int x, Int y)
{
    if (PB.isNull())
        return;
    {
        // The enclosing block ends this painter before PB is copied to the target.
        QPainter p(&PB);
        const double w = double(Width), h = double(Height);
        if (Visible) {
            const QImage& lcd = ControlPictures::picture("LCD_pic.jpg");
            if (!lcd.isNull())
                p.drawImage(QRectF(0, 0, w, h), lcd, QRectF(0, 0, 160, 38));
            else
                p.fillRect(QRectF(0, 0, w, h), QColor(0x30, 0x34, 0x30));
            // A frame that leaves the corners to the face.
            p.setPen(Qt::black);
            p.drawLine(QPointF(0, 1), QPointF(0, h - 2));
            p.drawLine(QPointF(w - 1, 1), QPointF(w - 1, h - 2));
            p.drawLine(QPointF(1, 0), QPointF(w - 2, 0));
            p.drawLine(QPointF(1, h - 1), QPointF(w - 2, h - 1));
            p.setFont(controls::controlFont(12));
            p.setPen(QColor(0xFF, 0x80, 0x00));
            p.setClipRect(QRectF(0, 0, w, h));
            controls::drawTextAt(p, 4, 14, text);
        } else {
            // Source mode replaces the old pixels, alpha included, so an earlier LCD face cannot
            // show through the metal.
            p.setCompositionMode(QPainter::CompositionMode_Source);
            const QImage& metal = ControlPictures::picture("BlackBrushedAluminum.png");
            if (!metal.isNull())
                p.drawImage(QRectF(0, 0, w, h), metal, QRectF(10, 0, w, h));
            else
                p.fillRect(QRectF(0, 0, w, h), QColor(0x14, 0x16, 0x18));
        }
    }
    target.drawImage(QPointF(double(x), double(y)), PB);
}
