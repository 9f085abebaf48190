/*
 * Paints the mixer's small pictures with QPainter instead of loading them from image files. A name
 * given to picture() is looked up among the finished images first; on a miss the matching maker
 * function runs once and its result is kept in a static map. The makers share blank() for a
 * cleared canvas, and strip() uses caption() for its text. Since strip() draws text, a
 * QGuiApplication must exist before it is first asked for.
 */
#include "controls/MixerPictures.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>

#include <functional>
#include <map>

namespace MixerPictures {

namespace {

// QImage leaves its pixels uninitialised, so the fill is what makes every spot a maker doesn't
// paint transparent instead of random.
QImage blank(int w, int h)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

// A section caption of the strip picture, in bold Arial of the given size in pixels.
void caption(QPainter& p, int x, int y, const char* text, QColor colour = QColor(0x9A, 0xA8, 0xB0), int size = 9)
{
    QFont f("Arial");
    f.setPixelSize(size);
    f.setBold(true);
    p.setFont(f);
    p.setPen(colour);
    // The point is the left end of the text's baseline, so the letters stand above y: a caption at
    // y 13 in 9 pixel type fills roughly rows 6 to 13.
    p.drawText(QPoint(x, y), QString::fromLatin1(text));
}

// The strip: a dark brushed column with a panel for each section and its caption.
QImage strip()
{
    QImage img = blank(58, 584);
    QPainter p(&img);
    QLinearGradient g(0, 0, 58, 0);
    g.setColorAt(0, QColor(0x2A, 0x2E, 0x33));
    g.setColorAt(0.5, QColor(0x34, 0x39, 0x3F));
    g.setColorAt(1, QColor(0x24, 0x27, 0x2B));
    p.fillRect(img.rect(), g);
    p.setPen(QColor(0x4A, 0x50, 0x57));
    p.drawLine(0, 0, 57, 0);
    p.drawLine(0, 0, 0, 583);
    p.setPen(QColor(0x12, 0x14, 0x16));
    p.drawLine(57, 1, 57, 583);
    // A sunken panel: dark line on its top row, light line on the row just below the fill.
    // section(1, 16) fills rows 1 to 16 and puts the light line on row 17.
    auto section = [&](int top, int height) {
        p.fillRect(1, top, 56, height, QColor(0x1C, 0x1F, 0x23));
        p.setPen(QColor(0x10, 0x11, 0x13));
        p.drawLine(1, top, 56, top);
        p.setPen(QColor(0x44, 0x4A, 0x50));
        p.drawLine(1, top + height, 56, top + height);
    };
    section(1, 16);
    caption(p, 4, 13, "GLB");
    caption(p, 3, 31, "INSERT");
    caption(p, 3, 67, "AUX 1");
    section(150, 26);
    caption(p, 3, 160, "SEND 1", QColor(0x70, 0x7C, 0x84), 8);
    caption(p, 3, 192, "AUX 2");
    section(275, 26);
    caption(p, 3, 285, "SEND 2", QColor(0x70, 0x7C, 0x84), 8);
    caption(p, 3, 319, "PAN");
    caption(p, 3, 403, "GAIN");
    // The value box background the fader and knob captions sit on (at 1, 100 in the picture).
    p.fillRect(1, 100, 54, 11, QColor(0x14, 0x16, 0x18));
    return img;
}

QImage fxBox()
{
    QImage img = blank(54, 12);
    QPainter p(&img);
    p.fillRect(img.rect(), QColor(0x0E, 0x26, 0x36));
    p.setPen(QColor(0x3C, 0x6A, 0x86));
    // A one-pixel pen draws a rectangle one pixel wider and higher than its size, so 53 x 11 lands
    // on the outermost pixels of the 54 x 12 picture.
    p.drawRect(0, 0, 53, 11);
    return img;
}

QImage led(int state)
{
    QImage img = blank(14, 10);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // State 1 is lit, 2 is the half-bright pressed look, and any other number falls back to the
    // dark, unlit body.
    const QColor body = state == 1 ? QColor(0xFF, 0x9A, 0x1E) : state == 2 ? QColor(0x80, 0x50, 0x18) : QColor(0x4A, 0x32, 0x1C);
    p.setPen(QColor(0x08, 0x08, 0x08));
    p.setBrush(body);
    // The half-pixel inset centres the antialiased outline on whole pixels, which keeps it sharp.
    p.drawRoundedRect(QRectF(0.5, 0.5, 13, 9), 3, 3);
    if (state == 1) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xFF, 0xE0, 0xA0));
        p.drawEllipse(QRectF(3, 2, 5, 3));
    }
    return img;
}

QImage prePost(bool down)
{
    QImage img = blank(38, 14);
    QPainter p(&img);
    // Only 12 of the 14 rows are filled; the bottom two stay transparent. Pressed and raised
    // differ by the fill and by which edges are light, the upper left or the lower right.
    p.fillRect(0, 0, 38, 12, down ? QColor(0x1A, 0x1C, 0x1E) : QColor(0x3A, 0x3F, 0x44));
    p.setPen(down ? QColor(0x00, 0x00, 0x00) : QColor(0x60, 0x66, 0x6C));
    p.drawLine(0, 0, 37, 0);
    p.drawLine(0, 0, 0, 11);
    p.setPen(down ? QColor(0x60, 0x66, 0x6C) : QColor(0x08, 0x08, 0x08));
    p.drawLine(1, 11, 37, 11);
    p.drawLine(37, 1, 37, 11);
    return img;
}

QImage label()
{
    QImage img = blank(58, 44);
    QPainter p(&img);
    QLinearGradient g(0, 0, 0, 44);
    g.setColorAt(0, QColor(0x1E, 0x34, 0x40));
    g.setColorAt(1, QColor(0x10, 0x1C, 0x24));
    p.fillRect(img.rect(), g);
    p.setPen(QColor(0x3E, 0x5E, 0x6E));
    p.drawRect(0, 0, 57, 43);
    return img;
}

QImage editButton()
{
    QImage img = blank(15, 16);
    QPainter p(&img);
    p.fillRect(0, 0, 15, 16, QColor(0x2E, 0x4A, 0x58));
    p.setPen(QColor(0x5E, 0x86, 0x98));
    p.drawLine(0, 0, 14, 0);
    p.drawLine(0, 0, 0, 15);
    p.setPen(QColor(0xE0, 0xF0, 0xF0));
    // A small pencil.
    p.drawLine(4, 11, 10, 5);
    p.drawLine(5, 12, 11, 6);
    p.drawPoint(3, 12);
    return img;
}

} // namespace

// Names are matched exactly, capitals included: "ILedR1m" has a capital L where the two other LED
// names have a small one. An unknown name isn't stored, so asking for it again adds nothing to the
// map.
const QImage& picture(const std::string& name)
{
    static std::map<std::string, QImage> made;
    static const std::map<std::string, std::function<QImage()>> makers{
        {"MixChan", strip},
        {"MixChanFX", fxBox},
        {"IledR0m", [] { return led(0); }},
        {"ILedR1m", [] { return led(1); }},
        {"IledR2m", [] { return led(2); }},
        {"PP_Button_up", [] { return prePost(false); }},
        {"PP_Button_dn", [] { return prePost(true); }},
        {"MixLab", label},
        {"Edsmbut", editButton},
    };
    static const QImage none;
    auto it = made.find(name);
    if (it != made.end())
        return it->second;
    auto maker = makers.find(name);
    if (maker == makers.end())
        return none;
    // A std::map never moves its elements, so references handed out earlier stay valid while
    // further pictures are added.
    return made.emplace(name, maker->second()).first->second;
}

} // namespace MixerPictures
