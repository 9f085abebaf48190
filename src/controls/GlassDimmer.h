#pragma once
// Translucent layers over drawn content: the glass sheen shaped by its mask picture, and the
// uniformly translucent black dimmer of panels that open over a window.
#include <QImage>

#include <cstdint>

class QPainter;

namespace Global_Module {

// A grey of the given level over (x, y, width, height), opaque where the glass mask is black
// and invisible where it is white; the mask is stretched to the rectangle.
void SetGlass_1(QPainter& g, int64_t x, int64_t y, int64_t width, int64_t height, int64_t level);
// Black with opacity (255 - level) / 255 over width x height; a new picture the caller owns.
QImage f_MakeDimmer(int64_t width, int64_t height, int64_t level);

} // namespace Global_Module
