/*
 * Paints the brushed-metal ground that panels lie on, a divider line group and two kinds of text
 * label, all straight into QImage pictures. A ground request goes through the picture cache first;
 * only on a miss is the skin painted and the caller's own drawing laid over it. Both label
 * functions share one helper and differ only in size, weight, colour and placing.
 */
#include "controls/Graphics_Module.h"

#include "controls/ControlDrawing.h"
#include "controls/WidgetPictures.h"

#include <QFontMetricsF>
#include <QPainter>

namespace Graphics_Module {

QImage keptGroupGround(const QString& kind, QSize size, const std::function<void(QPainter&)>& draw)
{
    const qint64 metal = WidgetPictures::picture("BlackBrushedAluminum.png").cacheKey();
    return controls::keptPicture(kind, size, metal, [&] {
        QImage pic(size, QImage::Format_ARGB32_Premultiplied);
        pic.fill(Qt::black);
        // The skin goes down before the caller draws, since its bands would cover anything already
        // there. Its painter has ended by then, and the block below ends the second one before the
        // picture is moved out.
        PunchGroupSkin(pic);
        {
            QPainter p(&pic);
            draw(p);
        }
        return controls::opaqueWithoutAlpha(std::move(pic));
    });
}

void PunchGroupSkin(QImage& target)
{
    // A panel without its picture yet (no size) gets no skin and raises nothing: a failure
    // thrown from here would end the paint or the build of the panel that asked.
    if (target.isNull())
        return;
    const int W = target.width(), H = target.height();
    const QImage& metal = WidgetPictures::picture("BlackBrushedAluminum.png");
    QPainter p(&target);
    // Bands start every 115 rows while a stretched one is 116 high, so each covers the last row of
    // the one above and no gap shows. The part of a band below the target is clipped.
    for (int y = 0; y <= H; y += 115) {
        if (W < 1030)
            p.drawImage(0, y, metal);
        else
            p.drawImage(QRect(0, y, W, 116), metal, QRect(0, 0, 1030, 116));
    }
    // The shading line runs straight down column 1.
    p.setPen(QColor(0x2A, 0x2A, 0x2A));
    p.drawLine(1, 1, 1, H);
    p.setPen(QColor(0, 0, 0));
    p.drawLine(0, H - 1, W - 1, H - 1);
    p.drawLine(W - 1, 0, W - 1, H);
    p.setPen(QColor(0x57, 0x5C, 0x63));
    p.drawLine(0, 0, W, 0);
    p.drawLine(0, 0, 0, H);
}

void PunchFxcSkin(QImage& target) { PunchGroupSkin(target); }

namespace {
QImage label(const std::string& text, int64_t width, int height, int size, bool bold, QColor colour, bool centred,
             int baseline)
{
    // A width of zero or less still gives a picture one pixel wide, as a painter cannot work on a
    // null image.
    QImage img(int(std::max<int64_t>(width, 1)), height, QImage::Format_ARGB32_Premultiplied);
    img.fill(QColor(0x14, 0x16, 0x18));
    QPainter p(&img);
    QFont f("Arial");
    f.setPixelSize(size);
    f.setBold(bold);
    p.setFont(f);
    p.setPen(colour);
    const QString s = QString::fromStdString(text);
    int x = 0;
    // Text 30 wide in a label of 40 starts at 5; text wider than the label starts left of 0 and is
    // cut at both ends.
    if (centred)
        x = int((double(width) - QFontMetricsF(f).horizontalAdvance(s)) / 2.0);
    p.drawText(QPoint(x, baseline), s);
    return img;
}
} // namespace

QImage f_DrawMltLabelLg(const std::string& text, int64_t width)
{
    return label(text, width, 14, 12, true, QColor(0xF4, 0xF4, 0xF4), false, 12);
}

QImage f_DrawMltLabelSmCnt(const std::string& text, int64_t width)
{
    return label(text, width, 13, 11, false, QColor(0xCF, 0xCF, 0xCF), true, 11);
}

} // namespace Graphics_Module

void Graphics_Module::PunchSectionDivider(QImage& target, int y, int width)
{
    QPainter p(&target);
    p.setPen(Qt::black);
    p.drawLine(0, y, width, y);
    p.fillRect(0, y + 1, width, 4, QColor(20, 22, 24));
    p.setPen(QColor(87, 92, 99));
    p.drawLine(0, y + 5, width, y + 5);
}
