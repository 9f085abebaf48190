#pragma once
// The seven-segment envelope graphic of the layer editor: each segment's time is its length and
// its level the height of its breakpoint. Dragging a breakpoint's handle changes the time with
// horizontal and the level with vertical movement (one unit per pixel), within 0..MaxX and
// 0..MaxY, and reports each change through ValueChangedX / ValueChangedY. The envelope is
// rendered into a kept picture whenever a value changes; a paint only frames and copies it.
#include "controls/EnvelopeWidget.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

class EnvClass : public EnvelopeWidget {
public:
    explicit EnvClass(QWidget* parent = nullptr);

    std::array<bool, 13> SkipY{};
    Int yyy = 0;
    std::array<Int, 23> XY{};
    // The stored level that stands for 0 %: 100 on the bipolar envelopes (MaxY 200), 0 on the
    // amplitude envelope, whose level is stored as it is. Initialize sets it from MaxY.
    Int LevelOffset = 100;

    std::function<void(Int segment, Int level)> ValueChangedY;

    void Initialize(Int left, Int top, Int width, Int height) override;
    void SetValueX(Int index, Int time);
    void SetValueY(Int index, Int level);
    void Paint_Me(bool refresh) override;

    bool Event_MouseDown(Int x, Int y) override;
    void Event_MouseDrag(Int x, Int y) override;

protected:
    // The readout drawn beside the held point.
    virtual std::string readout(std::size_t point) const;
    // Whether a readout that would run past the right edge is drawn left of the point instead.
    bool readoutKeptInside = true;
    // The outline's fixed corners: bottom-left below the picture, the start of the curve, and
    // the two corners right of it.
    void setCorners();
};
