#pragma once
// The group control of the layer-mix window: one layer parameter shown as a knob (or any look
// of the layer-mix canvases), whose value is an offset that moves the parameter in every layer
// of the program at once. The owner keeps each layer's value in lmValue and takes a snapshot
// (SetGroups); each change of the control then reports all 32 layers' values counted from the
// snapshot, each held to the range (GroupChange raising GroupChanged). It is the layer-mix
// canvas with no caption line, its look bound to its parameter number.
#include "controls/ParameterLAY.h"

#include <array>

class ParameterLAYM : public ParameterLAY {
public:
    static constexpr int kLayers = 32;
    explicit ParameterLAYM(QWidget* parent = nullptr);

    bool GoupON = false;
    std::array<Int, kLayers + 1> lmValue{};
    std::array<Int, kLayers> HSMem{};
    Int HSMemX = 0;

    // The 32 layers' new values, computed by GroupChange.
    std::function<void(const std::array<Int, kLayers>& values)> GroupChanged;

    // Shows a value from outside without an event: a value below the range is kept but not
    // drawn, one above it is drawn as it is.
    bool SetValue(Int v) override;
    // The snapshot of the layers' values and of the control's value the group change counts from.
    void SetGroups();
    // Every layer's snapshot value moved by the control's change since the snapshot, held to
    // the range; raised as GroupChanged, then the control repaints.
    void GroupChange();
    // The look, bevel and value-box width for ParamType (the slider looks become a knob).
    void SetParLayControl();
    // Binds the control to ParamType for the program of a channel: look, default range and
    // pictures, then layers 0..lastLayer into lmValue (with the ranges that follow another
    // parameter of the layer). Reads only; raises nothing. A channel without a program, a
    // parameter outside 0..500 or a last layer past 32 is limited to what exists.
    void PrepareMix(Int channel, Int lastLayer);
    // The knob's angle: k = 290 / Range kept single, the product and the difference worked out
    // in double and the angle passed on single (0..435 at 159 shows frame 19, not 20).
    double knobAngle() const override;
    // As the layer-mix canvas, except that a direction of 0 on a parameter-number chooser
    // (domain 99) searches from the number shown, as the wheel does without vertical movement.
    void Increase(Int n);

protected:
    void layOut() override;
    // As the layer-mix canvas, except that a wheel event without vertical movement reports the
    // shown value again (for the value and parameter-number domains, when it has a text).
    void wheel(int deltaDown) override;
    // An LED takes a press on its picture only (the mixer's switch takes one a little beyond).
    bool press(Int x, Int y) override;

private:
    // A search of step 0 stands on the value shown: it is reported again when it has a text
    // (caption), and nothing happens when it has none.
    void reportShownWithText();
};
