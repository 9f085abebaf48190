#pragma once
// One FX box of the chain being edited: the caption "FX n", the on/off LED (bypass), a display
// with the box's preset line and algorithm line, the buttons "Select", "Edit" and "More", and the
// box's parameter controls (New_FXModule::QVRFXR row BoxNumber, shared with the extra box
// window's panel showing the same box). A rack panel shows the first row of ten controls; the
// extra panel (MoreON) shows every row of the algorithm and sizes its window to them.
#include "controls/ControlHost.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

class Button_Class;
class LCDClass;

class FXRackCon : public ControlHost {
public:
    using Int = int64_t;
    static constexpr int kLedX = 167, kLedY = 9;

    explicit FXRackCon(QWidget* parent = nullptr);
    ~FXRackCon() override;

    Int BoxNumber = 0;
    bool MoreON = false;
    bool Initalized = false;
    bool FX_ON = true;
    Int RACKID = 0;
    Int Xlines = 0;
    Int FXPresetNo = 0;
    bool exists = false;
    Int Cur_Cnt = 0;
    bool LEDP_ON = false;

    std::array<Button_Class*, 3> ButC{};
    LCDClass* LCD = nullptr;

    // The extra window follows the panel's rows: its height and its OK button's top.
    std::function<void(Int height, Int okTop)> sizeWindow;

    void setBox(Int box);
    void InitializeR();
    void InitializeMoreR();
    void HideMe();
    void Select_FX(Int algorithm, Int count, const std::string& category);
    void Select_FXPR(Int presetId);
    void Par_SetValueF(Int parameter);
    void Par_SetVisibleF(Int parameter, bool visible);
    void Set_OnOff(bool on);
    void Set_Mod(Int parameter, bool on);
    Int FindControl(Int x, Int y) const;
    void ButC_Click(int index);
    // Draws "FX " and the box number (from 1).
    void PaintCaption(QPainter& g);
    // Composes the whole panel again: skin, caption, LED, the visible controls, the extra footer.
    void drawBuff();
    // The LED's hit area (strict bounds).
    static bool onLed(Int x, Int y);
    // The extra panel's rows below the first for a parameter count (unchanged outside 1..73).
    static Int rowsFor(Int count, Int current);

protected:
    void paintBackground(QPainter& painter) override;
    void paintOverlay(QPainter& painter) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void bindControls();
    void prepare(Int first, Int last, Int algorithm, Int count, const std::array<bool, 71>& marks);
    // The rack panels' skin, made once per run at the first panel's size; the extra panel's,
    // made again for its rows on every algorithm. The flag changes nothing.
    void Punch(Int width, Int height, bool flag);
    void PunchMore(Int width, Int height, bool flag);
    QImage moreSkin_;
};
