#pragma once
// Checks that a control drew one of the shared LED pictures (Visual_Par_Module's sets) at a place.
#include "controls/Visual_Par_Module.h"

#include <QImage>

namespace ledcheck {

// The number of the picture's opaque pixels that the shot does not show, placed at (x, y); -1
// when the picture is missing. Edge pixels the picture only half covers are not compared, since
// they blend with what lies under them.
inline int missedPixels(const QImage& shot, const QImage* picture, int x, int y)
{
    if (!picture || picture->isNull())
        return -1;
    int missed = 0;
    for (int py = 0; py < picture->height(); ++py)
        for (int px = 0; px < picture->width(); ++px) {
            const QRgb want = picture->pixel(px, py);
            if (qAlpha(want) == 255 && shot.pixel(x + px, y + py) != want)
                ++missed;
        }
    return missed;
}

} // namespace ledcheck
