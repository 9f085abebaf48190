// The layer tile's picture builders: name caption, key-map lines, ASR thumbnail, gain badge,
// key range and the whole layer frame.
#include "controls/ButtonArt.h"
#include "controls/ButtonLayerClass.h"
#include "controls/CanvasSupport.h"
#include "controls/ColourScheme.h"
#include "controls/KeyRangePicture.h"
#include "platform/Exceptions.h"

#include <QPainter>
#include <QPolygon>

namespace {

// Sizes are raised to at least 1 because a QImage with a zero side is null and a QPainter cannot
// draw on it. The fill is needed as well, since a new QImage holds undefined pixels.
QImage newPicture(int w, int h)
{
    QImage img(std::max(1, w), std::max(1, h), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

// Reads the list as x, y pairs from element 1, so i = 1, 3, ... 13 gives seven points: (pts[1],
// pts[2]) up to (pts[13], pts[14]).
QPolygon polygonOf(const std::array<int64_t, 15>& pts)
{
    QPolygon poly;
    for (int i = 1; i + 1 < 15; i += 2)
        poly << QPoint(static_cast<int>(pts[i]), static_cast<int>(pts[i + 1]));
    return poly;
}

} // namespace

QImage ButtonLayerClass::f_SetNameCap() const
{
    QImage img = newPicture(150, 18);
    QPainter p(&img);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // The 160 x 38 part of the art is squeezed into 150 x 18, hence the smooth transform hint set
    // before it.
    p.drawImage(QRectF(0, 0, 150, 18), ButtonArt::picture("LCD_pic.jpg"), QRectF(0, 0, 160, 38));
    p.setPen(QColor(0xFF, 0xFF, 0xFF));
    p.setFont(CanvasSupport::arial(11, true));
    p.drawText(QPointF(6, 13), QString::fromStdString(CapName));
    // The border follows the text, so a name too long for the picture is clipped at its side and
    // still shows an unbroken right edge.
    p.setPen(QColor(0, 0, 0));
    p.drawLine(0, 0, 150, 0);
    p.drawLine(0, 0, 0, 17);
    p.setPen(QColor(0x5B, 0x5B, 0x5B));
    p.drawLine(0, 17, 150, 17);
    p.drawLine(149, 0, 149, 17);
    return img;
}

QImage ButtonLayerClass::f_SetKeyMap(Int line) const
{
    const QImage& art = ButtonArt::picture("LaySumImg_C.bmp");
    QImage sample = newPicture(5, 6);
    {
        QPainter s(&sample);
        // Shrinks a five-pixel-wide column of the art, from row 5 to its bottom, into about five
        // rows; the pixel at (2, 2) then serves as the column's typical colour.
        s.drawImage(QRectF(0, 0.5, 5, 5), art, QRectF(5, 5, 5, art.height() - 5));
    }
    QColor back = sample.pixelColor(2, 2);
    back.setAlpha(255);
    if (line != 0 && line != 1)
        throw platform::OutOfBoundsException("key-map line " + std::to_string(line));
    QImage img = newPicture(120, 12);
    QPainter p(&img);
    p.fillRect(0, 0, 120, 12, back);
    p.setPen(QColor(0xD2, 0xD2, 0xD2));
    p.setFont(CanvasSupport::arial(10, false));
    p.drawText(QPointF(0, 9), QString::fromStdString(CapKeyMap[static_cast<std::size_t>(line)]));
    return img;
}

// Draws the curves on their own 70 x 17 picture, which clips points lying outside it, then sets
// that inside a three-pixel bevel: 3 + 70 + 3 = 76 wide and 3 + 17 + 3 = 23 high.
QImage ButtonLayerClass::f_SetASR() const
{
    const QColor fill = QColor::fromRgb(Global_Module::GetColor_Envelope_Fill());
    QImage inner = newPicture(70, 17);
    {
        QPainter p(&inner);
        p.fillRect(0, 0, 70, 17, fill);
        p.setPen(QColor(0x7F, 0x7F, 0x7F));
        p.setBrush(QColor(0x49, 0x52, 0x41));
        // AX2 goes first so that the shape of AX1 lies over it where the two overlap.
        p.drawPolygon(polygonOf(AX2));
        p.setBrush(QColor(0x4B, 0x4B, 0x4B));
        p.drawPolygon(polygonOf(AX1));
    }
    QImage img = newPicture(76, 23);
    QPainter p(&img);
    p.fillRect(0, 0, 76, 23, fill);
    p.setPen(QColor(0x30, 0x31, 0x33));
    p.drawLine(1, 22, 74, 22);
    p.drawLine(75, 0, 75, 22);
    p.setPen(QColor(0x41, 0x42, 0x44));
    p.drawLine(0, 21, 74, 21);
    p.drawLine(74, 0, 74, 21);
    p.setPen(QColor(0x38, 0x39, 0x36));
    p.drawLine(0, 20, 73, 20);
    p.drawLine(73, 0, 73, 20);
    // The dark top and left lines come after the light ones and so win the shared corner pixels,
    // such as (0, 20).
    p.setPen(QColor(0x13, 0x14, 0x15));
    p.drawLine(0, 0, 76, 0);
    p.drawLine(0, 0, 0, 22);
    p.setPen(QColor(0x0C, 0x0C, 0x0C));
    p.drawLine(1, 1, 74, 1);
    p.drawLine(1, 1, 1, 21);
    p.drawLine(2, 2, 73, 2);
    p.drawLine(2, 2, 2, 20);
    p.drawImage(3, 3, inner);
    return img;
}

QImage ButtonLayerClass::f_SetGain() const
{
    QImage img = newPicture(50, 14);
    {
        QPainter p(&img);
        // The tile makes its bevel as it opens, at its first showing: a gain told before that
        // (a host filling the tile before it shows) would otherwise find none and fail.
        p.drawImage(0, 0, LabP[0].isNull() ? ButtonArt::bevel(50, 14) : LabP[0]);
        p.setPen(QColor(0xCF, 0xCF, 0xCF));
        p.setFont(CanvasSupport::plain(11, false));
        p.drawText(QPointF(8, 11), QString::fromStdString(CapGain));
    }
    // Clearing the four corner pixels rounds the badge. It is done once the painter's block has
    // closed, as it writes to the image directly.
    img.setPixelColor(0, 0, Qt::transparent);
    img.setPixelColor(49, 0, Qt::transparent);
    img.setPixelColor(0, 13, Qt::transparent);
    img.setPixelColor(49, 13, Qt::transparent);
    return img;
}

QImage ButtonLayerClass::f_SetKeyZone() const { return KeyRangePicture::build(KeyL, KeyR); }

// Builds the frame from the fields as they stand now, calling the other builders for the parts.
// The places are fixed: the thumbnail starts at 745 and is 76 wide, so it shows whole only when W
// is at least 821, a tile 841 wide. The mute and solo marks are not part of this picture.
QImage ButtonLayerClass::f_MakeLayer() const
{
    const int W = width() - 20, H = height();
    QImage img = newPicture(W, H);
    QPainter p(&img);
    const QImage& art = ButtonArt::picture("LaySumImg_C.bmp");
    // Repeats the art every 40 pixels; the last copy may be cut by the right edge or fall just
    // outside it.
    for (int x = 0; x <= W; x += 40)
        p.drawImage(x, 0, art);
    p.setPen(QColor(0xEF, 0xEF, 0xEF));
    p.setFont(CanvasSupport::arial(10, true));
    // Index counts from 0 and the label from 1, so Index 0 reads "LAYER 1".
    if (Index >= 0)
        p.drawText(QPointF(6, 14), QString::fromStdString("LAYER " + std::to_string(Index + 1)));
    p.drawImage(65, 9, f_SetNameCap());
    p.drawImage(225, 6, f_SetKeyMap(0));
    p.drawImage(225, 18, f_SetKeyMap(1));
    p.setFont(CanvasSupport::arial(10, false));
    p.drawText(QPointF(387, 11), QStringLiteral("Level"));
    p.drawImage(375, 15, f_SetGain());
    p.drawImage(455, 8, f_SetKeyZone());
    p.drawImage(745, 5, f_SetASR());
    return img;
}
