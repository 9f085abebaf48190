#pragma once
// The three pages of the FX modulation window that edit the chain's function generators, LFOs
// and ASR envelopes. Each is a ControlHost over a punched skin with its group captions, showing
// controls of the FX function table by index (New_FXModule::functionControl), looked up again
// whenever the table is rebuilt. The pages' own rules:
// - every press on a panel (a value menu) raises MOD_Changed, on which the window asks for the
//   chain again;
// - the wheel acts on the control under the pointer where it turned, and leaves the modulation
//   source selectors alone;
// - the Functions page has a constant slider under each input; the ASR page an envelope graphic
//   per ASR bound to its three time knobs in both directions.
#include "controls/ControlHost.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

class EnvASRClass;
class HSlider;
class QLabel;

class FXHostPage : public ControlHost {
public:
    struct Caption {
        const char* text;
        Int x, baseline;
    };
    FXHostPage(QWidget* parent, std::vector<Int> hosted, std::vector<Caption> captions, std::vector<Int> noWheel,
               bool wheelOutsideUsed);

    // (index, value) after a press on a panel changed its value.
    std::function<void(Int index, Int value)> MOD_Changed;

    // Looks the hosted controls up again in the table.
    void resolveControls();
    // Redraws the control of a table index after its value changed (an index the page does not
    // host leaves the page as it is).
    virtual void Par_SetValueF(Int index);
    // Redraws every hosted control from its value (ShowFun, ShowFXLFO, ShowMeF).
    void showAll();
    const std::vector<Int>& hosted() const { return CntP; }
    // The table index of the hosted control strictly containing the point, first in list order;
    // -1 for none.
    Int FindControl(Int x, Int y) const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

    std::vector<Int> CntP;
    Int msX = 0, msY = 0; // the last mouse move; the wheel acts there

private:
    void makeSkin();
    std::vector<Caption> captions_;
    std::vector<Int> noWheel_;
    bool wheelOutsideUsed_;
};

// "FUNCTION 1" .. "FUNCTION 4": input a, input b and function type of each, with a constant
// slider under each input.
class FXFunCon : public FXHostPage {
public:
    explicit FXFunCon(QWidget* parent = nullptr);
    void Par_SetValueF(Int index) override;
    void ShowFun() { showAll(); }
    void SliD_Change(Int index, Int value);
    std::array<QLabel*, 3> ST{};
    std::array<HSlider*, 8> SliD{}; // inputs 112..119
    HSlider* slider(Int index) const;
    // Puts labels and sliders under the controls they belong to.
    void placeChildren();
};

// "LFO 1", "LFO 2": rate control, minimum and maximum rate, phase and shape of each.
class FXLFOCon : public FXHostPage {
public:
    explicit FXLFOCon(QWidget* parent = nullptr);
    void ShowFXLFO() { showAll(); }
};

// "ASR 1", "ASR 2": trigger, mode, delay, attack and release of each, and an envelope graphic.
class FXASRCon : public FXHostPage {
public:
    explicit FXASRCon(QWidget* parent = nullptr);
    void Par_SetValueF(Int index) override;
    void ShowMeF() { showAll(); }
    void EnvASR_ValueChangedX(Int graphic, Int point, Int value);
    std::array<EnvASRClass*, 2> EnvASR{};
};
