#pragma once
// The on-screen piano's vertical wheel (pitch or modulation): a track picture with a thumb,
// holding 0..127. It is the shared parameter canvas's vertical slider with the wheel's own
// geometry (the whole control is the track, the value read 10 rows below the thumb's top, no
// value strip) and look. Dragging, the mouse wheel and the up / down keys change it, show the
// new value and raise ValueChanged; SetValue (a value from the instrument) redraws without
// raising anything. The pitch wheel starts at the centre, 64. mValue is the wheel's value (drawn
// and reported); nValue the value last drawn, which holds none from the opening until the first
// SetValue: the modulation wheel opens at 0, and its first change of any size, to 0 too, is
// reported and drawn.
#include "controls/ParameterCanvas.h"

#include <functional>

class ParameterP : public ParameterCanvas {
public:
    static constexpr Int kModulation = 30;
    static constexpr Int kPitch = 31;

    ParameterP(Int kind, QWidget* parent = nullptr);

    // kModulation or kPitch.
    const Int WheelKind;
    // The mouse was released after a press on the wheel (the piano springs the pitch wheel back).
    std::function<void()> Released;

    void SetMinMax(Int min, Int max, bool redraw) override;
    // One step of the user's: a step out of the range, or onto the value last drawn, does
    // nothing; otherwise the value is taken, ValueChanged raised, and the value drawn.
    void Increment(Int step) override;
    // Asks for the whole control to be painted again.
    using ParameterCanvas::Repaint;
    void Repaint();
    // Draws the whole control into g: the track, and the thumb at 4 and (Max - value) / Range,
    // through a picture of the control's size.
    void PaintVertic(QPainter& g);

protected:
    void layOut() override;
    bool press(Int x, Int y) override;
    void drag(Int x, Int y) override;
    void release(Int x, Int y) override;
    void Repaint(QPainter& g) override;
    void keyPressEvent(QKeyEvent*) override;
    VSliderRules vSlider() const override;
};
