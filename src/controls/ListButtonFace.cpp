#include "controls/ListButtonFace.h"

#include "controls/CanvasSupport.h"

#include <QPainter>

#include <cmath>

using CanvasSupport::shade;

namespace ListButtonFace {

void released(QPainter& p, int W, int H, int64_t R, int64_t G, int64_t B, int lastShadedRow)
{
    for (int y = 0; y <= lastShadedRow; ++y) {
        p.setPen(shade(R, G, B, 32 - 3 * y));
        p.drawLine(0, y, W, y);
    }
    p.setPen(shade(R, G, B, -64));
    p.drawLine(0, H - 2, W - 2, H - 2);
    p.drawLine(W - 2, 1, W - 2, H - 2);
    p.setPen(QColor(39, 39, 39));
    p.drawLine(1, H - 1, W - 2, H - 1);
    p.drawLine(W - 1, 1, W - 1, H - 2);
    p.drawLine(0, 1, 0, H - 2);
    p.setPen(shade(R, G, B, 64));
    p.drawLine(1, 1, 1, H - 3);
    p.drawLine(1, 1, W - 3, 1);
}

void pressed(QPainter& p, int W, int H, int64_t R, int64_t G, int64_t B)
{
    p.fillRect(1, 1, W - 2, H - 2, shade(R, G, B, 12));
    p.setPen(shade(R, G, B, 96));
    p.drawLine(1, H - 1, W - 2, H - 1);
    p.drawLine(W - 1, 1, W - 1, H - 2);
    p.setPen(shade(R, G, B, -96));
    p.drawLine(0, 1, 0, H - 2);
    p.drawLine(1, 0, W - 2, 0);
}

int64_t captionLeft(int64_t width, const std::string& caption, bool notCentered)
{
    if (notCentered)
        return 6;
    auto t = static_cast<int64_t>(std::trunc(static_cast<double>(width) - 5.5 * static_cast<double>(caption.size())));
    return t / 2;
}

} // namespace ListButtonFace
