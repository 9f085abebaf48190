#pragma once
// The small ASR envelope graphic: delay along the base line, attack up to the peak, release back
// down. Dragging near the end of a segment changes its time (one unit per pixel, 0..MaxX) and
// reports it through ValueChangedX; the levels are fixed.
#include "controls/EnvelopeWidget.h"

#include <QColor>
#include <QImage>

#include <array>
#include <cstdint>
#include <functional>

class EnvASRClass : public EnvelopeWidget {
public:
    explicit EnvASRClass(QWidget* parent = nullptr);

    std::array<bool, 11> Box{};
    Int CurrentX = 0, CurrentY = 0;
    bool Down = false;
    Int DownIndex = 0;
    bool DragOn = false;
    Int DValX = 0, DvalY = 0;
    Int EHeight = 0, Eleft = 0, ETop = 0, EWidth = 0;
    Int MaxX = 249;
    Int MaxY = 100;
    Int MinY = 0;
    Int NumberOfLines = 3;
    float ScaleY = 0;
    std::array<Int, 13> ValueX{};
    std::array<Int, 13> ValueY{};
    std::array<Int, 13> XX{};
    std::array<Int, 13> YY{};
    Int xxx = 0;
    float ScaleX = 0;
    std::array<Int, 15> XY{};
    bool AltCol = false;
    QColor EnvColor_D, EnvColor_F, EnvColor_B, EnvColor_DA, EnvColor_FA, EnvColor_G, EnvColor_GA;

    std::function<void(Int segment, Int time)> ValueChangedX;

    void Initialize(Int left, Int top, Int width, Int height);
    void SetValueX(Int index, Int time);
    void SetValueY(Int index, Int level);
    void Paint_Me(bool refresh);
    void reDraw(bool erase);
    void DrawEnv(QPainter& p) override;
    const QImage& picture() const { return SLF; }

    void Event_Open() override;
    bool Event_MouseDown(Int x, Int y) override;
    void Event_MouseDrag(Int x, Int y) override;
    void Event_MouseUp() override;

private:
    QImage SLF;
};
