#pragma once
// The pictures of the buttons, tiles and zone bars, drawn in code at the sizes their widgets
// need and cached by their bundle file names for the rest of the run: the Belmar button slices,
// the Hesta key face and its end masks, the algorithm input/output pictures, the layer tile's
// background and display artwork, and the two keyboard pictures.
// A mask here is a picture whose alpha marks what stays of the face it is drawn on.
#include <QImage>

#include <cstdint>
#include <string>

namespace ButtonArt {

// The picture of that bundle file name ("blm_but_L.bmp", "uOct127.bmp", "LCD_pic.jpg" ...);
// raises NilObjectException for a name it does not know.
const QImage& picture(const std::string& fileName);

// The label box the zone bars and summary strips put under their note names and numbers, and
// the layer tile's gain badge background: a grey ridge lightest at row 10, framed dark at the
// top and left and lighter at the bottom and right, three corners transparent.
QImage bevel(int64_t width, int64_t height);

// Sets every pixel of the picture to transparent where the mask is transparent, at (x, y).
void applyMask(QImage& picture, const QImage& mask, int x, int y);

} // namespace ButtonArt
