/*
 * Draws the pictures one below another into a single image on the first call of strip() and keeps
 * it; frameOf finds one algorithm's part with the same pitch the drawing used.
 */
#include "controls/FMAlgorithmStrip.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>

namespace FMAlgorithmStrip {

namespace {

QImage make()
{
    QImage img(kWidth, kPitch * (kAlgorithms - 1) + kHeight, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QFont small(QStringLiteral("Arial"));
    small.setPixelSize(10);
    small.setBold(true);
    QFont big(QStringLiteral("Arial"));
    big.setPixelSize(34);
    big.setBold(true);
    for (int a = 1; a <= kAlgorithms; ++a) {
        // Set in by half a pixel, the one-pixel border falls on whole pixels: the second picture
        // covers rows 76 to 150 and leaves row 151 clear.
        const QRectF r(0.5, (a - 1) * kPitch + 0.5, kWidth - 1, kHeight - 1);
        QLinearGradient g(r.topLeft(), r.bottomLeft());
        g.setColorAt(0, QColor(0x2a, 0x35, 0x66));
        g.setColorAt(1, QColor(0x10, 0x15, 0x30));
        p.setPen(QColor(0x0a, 0x0d, 0x1e));
        p.setBrush(g);
        p.drawRoundedRect(r, 4, 4);
        p.setPen(QColor(0x9c, 0xa6, 0xd8));
        p.setFont(small);
        p.drawText(QRectF(r.left(), r.top() + 5, r.width(), 14), Qt::AlignHCenter | Qt::AlignTop,
                   QStringLiteral("ALGORITHM"));
        p.setPen(QColor(0xff, 0xff, 0xff));
        p.setFont(big);
        p.drawText(QRectF(r.left(), r.top() + 18, r.width(), r.height() - 20), Qt::AlignCenter, QString::number(a));
    }
    return img;
}

} // namespace

const QImage& strip()
{
    // Drawing text needs Qt's application object, so the first call has to come after that is
    // made.
    static const QImage s = make();
    return s;
}

QRect frameOf(int algorithm)
{
    if (algorithm < 1 || algorithm > kAlgorithms)
        return {};
    return {0, (algorithm - 1) * kPitch, kWidth, kHeight};
}

} // namespace FMAlgorithmStrip
