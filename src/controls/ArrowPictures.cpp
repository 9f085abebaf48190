/*
 * Draws small filled arrows as images and keeps each one under its name. picture() looks in its
 * map first; on a miss it picks size, direction and colours by name, draws through arrow() or
 * moveButton(), and stores the result. moveButton() itself calls arrow() and lays the result on a
 * dark rounded face.
 */
#include "controls/ArrowPictures.h"

#include <QPainter>
#include <QPainterPath>

#include <map>

namespace ArrowPictures {

namespace {

// An arrow pointing right or left, filled, centred in a picture of w x h.
QImage arrow(int w, int h, bool right, QColor fill, QColor rim, int shaftHeight)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal cy = h / 2.0;
    // The head takes 45% of the width, but no more than 90% of the height: 66 x 18 gives min(29.7,
    // 16.2) = 16.2, and 28 x 21 gives min(12.6, 18.9) = 12.6.
    const qreal head = std::min<qreal>(w * 0.45, h * 0.9);
    const qreal sh = shaftHeight / 2.0;
    QPainterPath path;
    if (right) {
        path.moveTo(1, cy - sh);
        path.lineTo(w - head, cy - sh);
        path.lineTo(w - head, 1);
        path.lineTo(w - 1, cy);
        path.lineTo(w - head, h - 1);
        path.lineTo(w - head, cy + sh);
        path.lineTo(1, cy + sh);
    } else {
        path.moveTo(w - 1, cy - sh);
        path.lineTo(head, cy - sh);
        path.lineTo(head, 1);
        path.lineTo(1, cy);
        path.lineTo(head, h - 1);
        path.lineTo(head, cy + sh);
        path.lineTo(w - 1, cy + sh);
    }
    path.closeSubpath();
    p.setPen(QPen(rim, 1));
    p.setBrush(fill);
    p.drawPath(path);
    return img;
}

// A tall move button: a dark face with the arrow across its middle.
QImage moveButton(bool right)
{
    QImage img(38, 95, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(0x60, 0x60, 0x60));
    p.setBrush(QColor(0x26, 0x28, 0x2C));
    p.drawRoundedRect(QRectF(0.5, 0.5, 37, 94), 5, 5);
    // The offsets centre the 28 x 21 arrow in the 38 x 95 face: (38 - 28) / 2 = 5 and (95 - 21) /
    // 2 = 37.
    p.drawImage(5, 37, arrow(28, 21, right, QColor(0xE2, 0xB3, 0x10), QColor(0x8A, 0x6A, 0x05), 9));
    return img;
}

} // namespace

const QImage& picture(const std::string& name)
{
    static std::map<std::string, QImage> cache;
    if (auto it = cache.find(name); it != cache.end())
        return it->second;
    QImage img;
    if (name == "Arrowright_X")
        img = arrow(66, 18, true, QColor(0xDA, 0xBC, 0x54), QColor(0x7A, 0x66, 0x20), 6);
    else if (name == "Arrowright.png")
        img = moveButton(true);
    else if (name == "Arrowleft.png")
        img = moveButton(false);
    else if (name == "ArrowRedLeft.png")
        img = arrow(30, 14, false, QColor(0xD8, 0x3A, 0x2E), QColor(0x70, 0x18, 0x10), 5);
    else if (name == "Arrowright_Lib.png")
        img = arrow(12, 11, true, QColor(0xE2, 0xB3, 0x10), QColor(0x8A, 0x6A, 0x05), 4);
    // A std::map does not move its elements, so references handed out earlier stay valid as
    // pictures are added. An unknown name is stored as well, with its null image.
    return cache.emplace(name, img).first->second;
}

} // namespace ArrowPictures
