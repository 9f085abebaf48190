#pragma once
// Painting one frame of a knob filmstrip.
#include <cstdint>

class QPainter;

namespace AddedFun_Module {

// The frame for an angle of 0 (minimum) to 290 (maximum) degrees: angle / 5.3 cut toward zero,
// 0 below 0, 54 above 53; a non-finite angle gives frame 0.
int knobFrame(double angle);
// Draws that 46 x 46 frame at (x, y): from the normal filmstrip for knob types below 2, the pan
// filmstrip for 2, nothing for any other type (or a missing filmstrip, which is logged).
void Paint_Knob(QPainter& graphics, int64_t knobType, int64_t x, int64_t y, float angle);

} // namespace AddedFun_Module
