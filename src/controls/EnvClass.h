#pragma once
// The seven-segment envelope graphic of the layer editor: each segment's time is its length and
// its level the height of its breakpoint. Dragging a breakpoint's handle changes the time with
// horizontal and the level with vertical movement (one unit per pixel), within 0..MaxX and
// 0..MaxY, and reports each change through ValueChangedX / ValueChangedY. The envelope is
// rendered into a kept picture whenever a value changes; a paint only frames and copies it.
#include "controls/EnvelopeWidget.h"

#include <QColor>
#include <QImage>

#include <array>
#include <cstdint>
#include <functional>

class EnvClass : public EnvelopeWidget {
public:
    explicit EnvClass(QWidget* parent = nullptr);

    std::array<bool, 11> Box{};
    Int CurrentX = 0, CurrentY = 0;
    bool Down = false;
    Int DownIndex = 0;
    bool DragOn = false;
    Int DValX = 0, DvalY = 0;
    Int EHeight = 0, Eleft = 0, ETop = 0, EWidth = 0;
    Int MaxX = 255;
    Int MaxY = 200;
    Int MinY = 0;
    Int NumberOfLines = 6;
    float ScaleY = 0;
    std::array<bool, 13> SkipY{};
    std::array<Int, 13> ValueX{};
    std::array<Int, 13> ValueY{};
    std::array<Int, 13> XX{};
    std::array<Int, 13> YY{};
    Int xxx = 0, yyy = 0;
    float ScaleX = 0;
    std::array<Int, 23> XY{};
    bool AltCol = false;
    QColor EnvColor_D, EnvColor_F, EnvColor_B, EnvColor_DA, EnvColor_FA, EnvColor_G, EnvColor_GA;
    // The stored level that stands for 0 %: 100 on the bipolar envelopes (MaxY 200), 0 on the
    // amplitude envelope, whose level is stored as it is. Initialize sets it from MaxY.
    Int LevelOffset = 100;

    std::function<void(Int segment, Int time)> ValueChangedX;
    std::function<void(Int segment, Int level)> ValueChangedY;

    void Initialize(Int left, Int top, Int width, Int height);
    void SetValueX(Int index, Int time);
    void SetValueY(Int index, Int level);
    void Paint_Me(bool refresh);
    void reDraw(bool erase);
    void DrawEnv(QPainter& p) override;
    const QImage& picture() const { return SLF; }

    // Lays the picture out for the control's size and renders it once (the first show does it).
    void Event_Open() override;
    bool Event_MouseDown(Int x, Int y) override;
    void Event_MouseDrag(Int x, Int y) override;
    void Event_MouseUp() override;

private:
    QImage SLF;
};
