#pragma once
// The rate/level envelope graphic of the FM page: four rates and four levels of an operator (or
// of the pitch envelope) as a filled curve. A point's x value is 99 minus its rate, its y value
// its level; dragging one of points 1-4 changes them (one unit per pixel) within 0..MaxX and
// 0..MaxY and reports each change through ValueChangedX / ValueChangedY with the point and its
// new value. The readout beside the held point reads "R: " x " , L: " y. It shares its drawing,
// handles and drag with the layer editor's envelope graphic.
#include "controls/EnvClass.h"

class EnvFMClass : public EnvClass {
public:
    explicit EnvFMClass(QWidget* parent = nullptr);

    void Initialize(Int left, Int top, Int width, Int height) override;

protected:
    std::string readout(std::size_t point) const override;
};
