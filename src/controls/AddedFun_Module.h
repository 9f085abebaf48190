#pragma once
// Painting one frame of a knob filmstrip, and the whole knob the controls share.
#include <cstdint>

class QImage;
class QPainter;
class QRectF;

namespace AddedFun_Module {

// The frame for an angle of 0 (minimum) to 290 (maximum) degrees: angle / 5.3 cut toward zero,
// 0 below 0, 54 above 53; a non-finite angle gives frame 0.
int knobFrame(double angle);
// Draws that 46 x 46 frame at (x, y): from the normal filmstrip for knob types below 2, the pan
// filmstrip for 2, nothing for any other type (or a missing filmstrip, which is logged).
void Paint_Knob(QPainter& graphics, int64_t knobType, int64_t x, int64_t y, float angle);

// The knob's angle for a value in min..max, in single precision: 290 - (range - (value - min)) x
// (290 / range), 0 at the minimum and 290 at the maximum (0 for an empty range).
float knobAngle(int64_t value, int64_t min, int64_t max);
// The 46-pixel knob at (knobLeft, 14) of a control's picture: the scale stamp, the knob's
// 50 x 54 area laid from `ground` (its rectangle `groundSource`; a null picture fills it with
// 141618), the drop shadow at (knobLeft + 4, 22) and the filmstrip frame of the angle.
void paintKnob(QPainter& p, int64_t knobType, int64_t knobLeft, float angle, const QImage& ground,
               const QRectF& groundSource);

} // namespace AddedFun_Module
