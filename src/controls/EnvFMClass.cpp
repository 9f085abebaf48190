#include "controls/EnvFMClass.h"

EnvFMClass::EnvFMClass(QWidget* parent) : EnvClass(parent)
{
    MaxX = 99;
    MaxY = 99;
    MinY = 0;
    // The readout always starts five pixels right of the held point; near the right edge the
    // picture cuts it.
    readoutKeptInside = false;
    resize(400, 100);
}

void EnvFMClass::Initialize(Int left, Int top, Int width, Int height)
{
    // Four segments, each at most a quarter of the usable width; levels are stored as they are.
    layOut(left, top, width, height, 6, 4);
    LevelOffset = 0;
    SetValueY(0, 0);
    setCorners();
}

std::string EnvFMClass::readout(std::size_t d) const
{
    return "R: " + std::to_string(ValueX[d]) + " , L: " + std::to_string(ValueY[d]);
}
