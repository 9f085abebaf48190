#pragma once
// The layer-mix parameter control of the layer mixer and layer arrangement windows: one layer
// parameter of one layer (or, with Domain 99, the parameter number a mixer column shows). It
// is the shared parameter canvas design with the layer rules: values without a text are
// skipped by the wheel, stepping leaves the bands some parameters do not use, key maps are
// checked against the store.
#include "controls/ParameterCanvas.h"

class ParameterLAY : public ParameterCanvas {
public:
    explicit ParameterLAY(QWidget* parent = nullptr);

    bool DB_ON = false;
    bool HasCaption = false;

    // A release after a drag on a value box, with the value reached.
    std::function<void(Int value)> Mouse_UP;

    bool SetValue(Int v) override;
    // Within the range: stores the value, announces it and repaints.
    void PutValue(Int v) override;
    void Increment(Int step) override;
    // One wheel-like step in the direction of n's sign.
    void Increase(Int n);
    // Lays the control out again after the host changed its look.
    void Init();

    // Where a step lands for the parameters whose values skip unused bands: moved past the
    // band in the direction of the step. Other parameters keep the value.
    static Int leaveBand(Int parameter, Int value, Int step);

protected:
    // A step of a parameter whose values skip unused bands (leaveBand), from v, the value the
    // step reached: taken and reported when it lands within the range and off the current
    // value; false, nothing changed, otherwise. The report may close the control.
    bool takeBandStep(Int v, Int step);
    void layOut() override;
    bool press(Int x, Int y) override;
    void release(Int x, Int y) override;
    void wheel(int deltaDown) override;
    void SetCaption(QPainter& g, const std::string& text) override;
    void ValueLab(QPainter& g, const std::string& text) override;
    const char* popupCode() const override { return "LMX"; }
    // The pop-up names the layer parameter.
    Int popupIndex() const override { return ParamType; }
    void focusOutEvent(QFocusEvent*) override;
    void faceKey(std::vector<Int>& numbers, std::string& texts) const override;

    // Where the Align 0 menu box and value box stand: below a caption line, or (a control that
    // draws no caption) at the top.
    Int labelBoxTop_ = 14;
    Int valueBoxTop_ = 13;

private:
    // The next value from c in the direction of step that has a text, searching each
    // candidate once; false when there is none.
    bool searchWithText(Int c, Int step, Int& found);
    // Moves from the value by step to the next value within lo..hi that has a text and
    // announces it; nothing when the first step leaves lo..hi or no value has a text.
    void stepToText(Int lo, Int hi, Int step);
};
