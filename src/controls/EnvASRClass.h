#pragma once
// The small ASR envelope graphic: delay along the base line, attack up to the peak, release back
// down. Dragging near the end of a segment changes its time (one unit per pixel, 0..MaxX) and
// reports it through ValueChangedX; the levels are fixed.
#include "controls/EnvelopeWidget.h"

#include <array>
#include <cstdint>
#include <functional>

class EnvASRClass : public EnvelopeWidget {
public:
    explicit EnvASRClass(QWidget* parent = nullptr);

    std::array<Int, 15> XY{};

    void Initialize(Int left, Int top, Int width, Int height) override;
    void SetValueX(Int index, Int time);
    void SetValueY(Int index, Int level);
    void Paint_Me(bool refresh) override;

    bool Event_MouseDown(Int x, Int y) override;
    void Event_MouseDrag(Int x, Int y) override;
};
