// The Belmar and Hesta faces of the general button: bars and keys built from pictures, the
// caption centred on them.
#include "controls/Button_Class.h"

#include "controls/ButtonArt.h"
#include "controls/CanvasSupport.h"

#include <QPainter>

// Styles 100 and 101 differ only in their picture set; for example, a pressed style 100 loads
// "blm_but_L_dn.bmp" as its left end. Other styles that arrive here get the caption alone on a
// transparent ground.
QImage Button_Class::Draw_Belmar(bool pressed)
{
    const int W = std::max(1, width()), H = std::max(1, height());
    QImage img(W, H, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    if (Style == 100 || Style == 101) {
        const std::string set = Style == 100 ? "blm_but_" : "blm_b_but_";
        const std::string dn = pressed ? "_dn" : "";
        const QImage& left = ButtonArt::picture(set + "L" + dn + ".bmp");
        const QImage& centre = ButtonArt::picture(set + "C" + dn + ".bmp");
        const QImage& right = ButtonArt::picture(set + "R" + dn + ".bmp");
        p.drawImage(0, 0, left);
        p.drawImage(20, 0, centre);
        // Drawn last so that it covers the centre piece where that runs into the final 20 pixels.
        p.drawImage(W - 20, 0, right);
    }
    p.setFont(CanvasSupport::arial(FontSize, false));
    p.setPen(TextColor);
    p.drawText(QPointF(centredCaptionLeft(FontSize), FontSize + (pressed ? 5 : 4)), QString::fromStdString(Caption));
    return img;
}

// The face is 24 rows high whatever the widget's height.
QImage Button_Class::Draw_Hesta(bool pressed)
{
    const int W = std::max(1, width());
    QImage img(W, 24, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    {
        QPainter p(&img);
        const QImage& faceArt = ButtonArt::picture(pressed ? "hesta_rub_1.bmp" : "hesta_rub_0.bmp");
        p.drawImage(0, 0, faceArt);
        // The right end is cut from column 100 of the same art: at W = 90 it lands at 66.
        p.drawImage(QPoint(W - 24, 0), faceArt, QRect(100, 0, 24, 24));
        // Written to the member itself, so a size given by the host is replaced.
        FontSize = 11;
        p.setFont(CanvasSupport::arial(FontSize, false));
        p.setPen(QColor(243, 243, 243));
        p.drawText(QPointF(centredCaptionLeft(FontSize), FontSize + (pressed ? 6 : 5)), QString::fromStdString(Caption));
    }
    // The masks work on the finished image, so the painter's block closes first.
    ButtonArt::applyMask(img, ButtonArt::picture("hesta_rub_maskL.bmp"), 0, 0);
    ButtonArt::applyMask(img, ButtonArt::picture("hesta_rub_maskR.bmp"), W - 3, 0);
    return img;
}
