#pragma once
// What the three set-up calls of a parameter control store: its place on the page, what it
// edits, and its look. Every parameter control (controls/QvrVirPRGCont and its families) and the
// model's FM control records (model/FMControls) keep their descriptor here, so the storing is
// one piece of code; each adds only what its own calls do beyond it (a picture, a look preset,
// a value range rule).
//
//   storeBounds(left, top, width, height, visible, backStyle)
//   storeParams(xIndex, caption, domainType, min, max, domain, paramType, param, group, tpn)
//   storeApear(cntType, valueLabWidth, align, hasBevel, hasCaption, sliderSize)
//
// The FM controls use ParamType for their operator instance (always 0) and TPN for their point
// code (1..4 envelope rates, 5..8 levels, 304 a fine ratio).
#include <cstdint>
#include <string>

namespace descriptors {

struct ControlSettings {
    using Int = int64_t;

    // storeBounds
    Int Left = 0;
    Int Top = 0;
    Int width = 0;
    Int Height = 0;
    bool Visible = false;
    Int BackStyle = 0;
    // storeParams
    Int xIndex = 0;
    std::string caption;
    Int DomainType = 0;
    Int Min = 0;
    Int Max = 0;
    Int Domain = 0;
    Int ParamType = 0;
    Int Param = 0;
    Int Group = 0;
    Int TPN = 0;
    // storeApear
    Int CntType = 0;
    Int ValueLabWidth = 0;
    Int Align = 0;
    bool HasBevel = false;
    bool HasCaption = false;
    Int SliderSize = 0;
    // Set apart from the three calls: the knob face (1 standard, 2 pan).
    Int KnobType = 0;

    void storeBounds(Int left, Int top, Int w, Int h, bool visible, Int backStyle)
    {
        Left = left;
        Top = top;
        width = w;
        Height = h;
        Visible = visible;
        BackStyle = backStyle;
    }
    void storeParams(Int index, const std::string& cap, Int domainType, Int min, Int max, Int domain, Int paramType,
                     Int param, Int group, Int tpn)
    {
        xIndex = index;
        caption = cap;
        DomainType = domainType;
        Min = min;
        Max = max;
        Domain = domain;
        ParamType = paramType;
        Param = param;
        Group = group;
        TPN = tpn;
    }
    void storeApear(Int cntType, Int valueLabWidth, Int align, bool hasBevel, bool hasCaption, Int sliderSize)
    {
        CntType = cntType;
        ValueLabWidth = valueLabWidth;
        Align = align;
        HasBevel = hasBevel;
        HasCaption = hasCaption;
        SliderSize = sliderSize;
    }
};

} // namespace descriptors
