#include "controls/ModuleGraph.h"

#include "platform/Exceptions.h"

#include <QPainter>

namespace ModuleGraph {

// These start as null images, and draw_picture raises for a null one, so they must be assigned
// before the first drawing.
QImage Knob_Filmstrip;
QImage KnobPan_Filmstrip;
QImage Knob_Shadow;
QImage LCD_IMG;
QImage slid_HPX;
QImage slid_VPX;
QImage Zud_HestaTmb_V;
QImage Zud_HestaTmb_H;
QImage Zud_Tmb;
QImage i_connected;

void draw_picture(QPainter* graphics, const QImage& picture, int64_t x, int64_t y)
{
    // Both are checked before anything is painted, so a failed call leaves the target untouched.
    if (!graphics || picture.isNull())
        throw platform::NilObjectException("draw_picture: no graphics or picture");
    graphics->drawImage(QPoint(static_cast<int>(x), static_cast<int>(y)), picture);
}

} // namespace ModuleGraph
