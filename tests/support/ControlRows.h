#pragma once
// Descriptor-like rows for control tests, sheets and benchmarks: one row describes a control's
// place, parameter and look, as the page descriptor tables will, and make() builds it with
// InitBounds, InitParams and InitApear.
#include "controls/QvrVirPRGCont.h"

#include <memory>
#include <string>

namespace testsupport {

struct ControlRow {
    // place
    int64_t left, top, width, height, backStyle;
    // parameter
    int64_t index;
    const char* caption;
    int64_t domainType, min, max, domain, paramType, param, group;
    // look
    int64_t cntType, valueLabWidth, align;
    bool hasBevel, hasCaption;
    int64_t sliderSize;
};

// A family built on the parameter control comes as Control.
template <class Control = QvrVirPRGCont>
inline std::unique_ptr<QvrVirPRGCont> make(const ControlRow& r)
{
    std::unique_ptr<QvrVirPRGCont> c = std::make_unique<Control>();
    c->InitBounds(r.left, r.top, r.width, r.height, true, r.backStyle);
    c->InitParams(r.index, r.caption, r.domainType, r.min, r.max, r.domain, 5555, r.paramType, r.param, r.group, 1111);
    c->InitApear(r.cntType, r.valueLabWidth, r.align, r.hasBevel, r.hasCaption, r.sliderSize);
    return c;
}

// One typical row of each kind in a domain, placed at (left, top).
inline ControlRow knobRow(int64_t domainType, int64_t left = 0, int64_t top = 0)
{
    return {left, top, 80, 78, 2, 40, "Cutoff", domainType, 0, 127, domainType == 709 ? 0 : 1, 0, 0, 10,
            3, 50, 0, false, true, 0};
}
inline ControlRow vSliderRow(int64_t domainType, int64_t left = 0, int64_t top = 0)
{
    return {left, top, 60, 150, 1, 41, "Level", domainType, 0, 127, -1, 0, 0, 10, 4, 40, 0, true, true, 0};
}
inline ControlRow hSliderRow(int64_t domainType, int64_t left = 0, int64_t top = 0)
{
    return {left, top, 240, 34, 1, 42, "Pan", domainType, -64, 63, -1, 0, 0, 10, 2, 40, 0, true, true, 150};
}
inline ControlRow ledRow(int64_t domainType, int64_t left = 0, int64_t top = 0)
{
    return {left, top, 60, 32, 1, 43, "Mono", domainType, 0, 1, -1, 0, 0, 10, 1, 40, 0, false, true, 0};
}
inline ControlRow valueBoxRow(int64_t domainType, int64_t left = 0, int64_t top = 0)
{
    return {left, top, 90, 30, 1, 44, "Transpose", domainType, -48, 48, -1, 0, 0, 10, 5, 70, 0, true, true, 50};
}
inline ControlRow panelRow(int64_t domainType, int64_t left = 0, int64_t top = 0)
{
    return {left, top, 90, 34, 1, 45, "Key Mode", domainType, 0, 99, -1, 0, 0, 10, 0, 90, 0, false, true, 0};
}
inline ControlRow drawbarRow(int64_t left = 0, int64_t top = 0, int64_t index = 72)
{
    return {left, top, 40, 164, 1, index, "", 707, 0, 8, 0, 0, 25, 1, 77, 30, 0, true, false, 0};
}
inline ControlRow buttonRow(int64_t domainType, int64_t index, int64_t left = 0, int64_t top = 0)
{
    return {left, top, 34, 11, 1, index, "Out Main/Sub", domainType, 0, 1, 0, 0, 0, 10, 11, 0, 0, false, false, 0};
}

} // namespace testsupport
