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
    // One step in the direction of n: on a parameter-number chooser (domain 99) the wheel's
    // search with a step of 1, -1 or 0 (a direction of 0 searches from the number shown); any
    // other domain steps by the wheel preference, with no search for a text.
    void Increase(Int n);
    // Steps the value by n within the range and raises ValueChanged; it asks for no repaint (the
    // host's SetValue repaints). Layer parameter 300 changes nothing; the control sources leave
    // the numbers that name no source.
    void Increment(Int step) override;
    // A hook of the label box's press, run after ShowMenu; it does nothing.
    void SetMenus() {}
    // Opens the value-entry pop-up ("LMX", the parameter number) over the control, at the
    // control's place moved by x and y, for the given window.
    void PopCnt(Int x, Int y, QWidget* window);
    using ParameterCanvas::PopCnt;

protected:
    void layOut() override;
    // As the layer-mix canvas, except that the searches of the value and parameter-number domains
    // give the event loop a turn after each value without a text, and a wheel event without
    // vertical movement reports the shown value again (when it has a text).
    void wheel(int deltaDown) override;
    // An LED takes a press on its picture only (the mixer's switch takes one a little beyond); a
    // label box raises ShowMenu, then runs SetMenus.
    bool press(Int x, Int y) override;
    // Above Max becomes Max, then below Min becomes Min.
    Int clampToRange(Int v) const override;
    // The looks without a caption line: the caption is drawn only when SetCaption is called, and
    // the knob's painting leaves KnobIndex (the value box's press point) alone.
    void Repaint(QPainter& g) override;
    // Stores the caption and draws it for the label box and the LED (Align 0 or 1).
    void SetCaption(QPainter& g, const std::string& text) override;

private:
    // A search of step 0 stands on the value shown: it is reported again when it has a text
    // (caption), and nothing happens when it has none.
    void reportShownWithText();
    // The wheel's search from the value moved by step: the first value within lo..hi that has a
    // text is put; past hi it goes on at wrapTo, below lo it ends. The event loop has a turn after
    // each value without a text.
    void searchAndPut(Int lo, Int hi, Int wrapTo, Int step);
    bool hasText(Int v) const;
};
