#include "controls/GlassDimmer.h"

#include "controls/ControlLog.h"
#include "controls/ControlPictures.h"

#include <QPainter>

#include <algorithm>
#include <limits>

namespace Global_Module {

namespace {
int side(int64_t v) { return static_cast<int>(std::clamp<int64_t>(v, 0, std::numeric_limits<int>::max())); }
// A level past 0..255 would wrap round in the packed colour (300 would give a dark grey of 44,
// -1 a white one).
int grey(int64_t level) { return static_cast<int>(std::clamp<int64_t>(level, 0, 255)); }
} // namespace

void SetGlass_1(QPainter& g, int64_t x, int64_t y, int64_t width, int64_t height, int64_t level)
{
    const int w = side(width), h = side(height);
    if (w == 0 || h == 0)
        return;
    const QImage& mask = ControlPictures::picture("Glass_1_Mask.bmp");
    if (mask.isNull()) {
        controls::logLine("glass mask picture missing; no glass drawn");
        return;
    }
    const QImage stretched =
        mask.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_Grayscale8);
    QImage sheen(w, h, QImage::Format_ARGB32);
    // A picture too large to be made is null: its scan lines would be written through nothing.
    if (sheen.isNull() || stretched.isNull())
        return;
    const int c = grey(level);
    for (int row = 0; row < h; ++row) {
        auto* line = reinterpret_cast<QRgb*>(sheen.scanLine(row));
        const uchar* m = stretched.constScanLine(row);
        for (int col = 0; col < w; ++col)
            line[col] = qRgba(c, c, c, 255 - m[col]);
    }
    g.drawImage(QPoint(static_cast<int>(x), static_cast<int>(y)), sheen);
}

QImage f_MakeDimmer(int64_t width, int64_t height, int64_t level)
{
    QImage dimmer(side(width), side(height), QImage::Format_ARGB32);
    dimmer.fill(qRgba(0, 0, 0, 255 - grey(level)));
    return dimmer;
}

} // namespace Global_Module
