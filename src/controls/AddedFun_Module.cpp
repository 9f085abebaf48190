#include "controls/AddedFun_Module.h"

#include "controls/ControlLog.h"
#include "controls/ControlPictures.h"

#include <QPainter>

#include <cmath>

namespace AddedFun_Module {

int knobFrame(double angle)
{
    if (!std::isfinite(angle))
        return 0;
    const double f = std::trunc(angle / 5.3);
    if (f < 0)
        return 0;
    if (f > 53)
        return 54;
    return static_cast<int>(f);
}

void Paint_Knob(QPainter& graphics, int64_t knobType, int64_t x, int64_t y, float angle)
{
    if (knobType > 2)
        return;
    const QImage& strip = ControlPictures::picture(knobType == 2 ? "KnobPan_Filmstrip" : "Knob_Filmstrip");
    if (strip.isNull()) {
        controls::logLine("knob filmstrip missing; knob drawn without its frame");
        return;
    }
    const int frame = knobFrame(angle);
    graphics.drawImage(QPointF(static_cast<double>(x), static_cast<double>(y)), strip,
                       QRectF(ControlPictures::kKnobPitch * frame, 0, ControlPictures::kKnobFrame,
                              ControlPictures::kKnobFrame));
}

} // namespace AddedFun_Module
