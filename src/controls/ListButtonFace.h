#pragma once
// The bevelled faces and caption rule that the channel button and the layer selector button
// share: a 21-row gradient with shadow, outline and highlight at rest, an inverted bevel on a
// flat face when pressed.
#include <cstdint>
#include <string>

class QPainter;

namespace ListButtonFace {

// The released bevel over W x H from the base colour (r, g, b); the gradient covers rows
// 0..lastShadedRow (a picture button shades its whole height).
void released(QPainter& p, int w, int h, int64_t r, int64_t g, int64_t b, int lastShadedRow = 20);
// The pressed face: flat base + 12, light bottom and right edges, dark top and left ones.
void pressed(QPainter& p, int w, int h, int64_t r, int64_t g, int64_t b);
// Caption offset: 6 when not centred, else (W - 5.5 x bytes) truncated, halved toward zero.
int64_t captionLeft(int64_t width, const std::string& caption, bool notCentered);

} // namespace ListButtonFace
