#pragma once
// Shared pictures of the drawn controls, and drawing a picture into a graphics context.
#include <QImage>

class QPainter;

namespace ModuleGraph {

// 32-bit pictures with their masks applied (alpha), built by the opening routine.
extern QImage Knob_Filmstrip;
extern QImage KnobPan_Filmstrip;
extern QImage Knob_Shadow;
extern QImage LCD_IMG;
extern QImage slid_HPX;
extern QImage slid_VPX;
extern QImage Zud_HestaTmb_V;
extern QImage Zud_HestaTmb_H;
extern QImage Zud_Tmb;
extern QImage i_connected;

// Draws the picture at (x, y) at its own size; raises NilObjectException for no graphics
// context or a null picture.
void draw_picture(QPainter* graphics, const QImage& picture, int64_t x, int64_t y);

} // namespace ModuleGraph
