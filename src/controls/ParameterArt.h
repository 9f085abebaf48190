#pragma once
// The pictures the parameter canvases draw with, drawn in code and cached: slider track slices,
// the slider thumbs (the shared bundle thumbs when loaded), the small drop arrow, the red LED
// set, the knob face for an angle, the brushed-metal backdrop of the send rows and the FX
// caption box.
#include <QImage>

#include <cstdint>
#include <string>

class QPainter;

namespace ParameterArt {

// "slidHP_L.bmp", "slidHP_C.bmp", "slidHP_R.bmp", "slidVP_T.bmp", "slidVP_C.bmp",
// "slidVP_B.bmp", "SmallArr.png", "BlackBrushedAluminum.png", "MixChanFX.png"; raises
// NilObjectException for another name.
const QImage& picture(const std::string& fileName);

// The thumbs of the horizontal (43 x 17) and vertical (17 x 43) sliders.
const QImage& thumbH();
const QImage& thumbV();

// Draws the 46 x 46 knob face for an angle 0-290 degrees at (x, y): frame angle / 5.3 of the
// knob filmstrip for type 0 or 1, of the pan-knob filmstrip for type 2, nothing for other types.
// A drawn knob stands in while the filmstrips are not loaded.
void paintKnob(QPainter& g, int64_t type, int64_t x, int64_t y, double angle);
// The frame a knob angle shows: angle / 5.3 truncated, limited to 0-54.
int knobFrame(double angle);

} // namespace ParameterArt
