#pragma once
// The controller control of the controllers window: a knob (CntType 3), a vertical slider (4)
// or an on/off button (5) holding one value in Min..Max. It stands on the shared parameter
// canvas (range, knob and slider drags, wheel, value entry) and changes only what is its own:
// the slider's geometry (track from row 14, 26 rows below it, the value read 7 rows below the
// thumb's top), the button that flips at the press, values outside the range refused, and its
// looks (the knob filmstrip at the top, the rubber button, the grooved slider with its scale).
// The mouse and the wheel raise ValueChanged; the host stores the value back with SetValue
// (which repaints when the shown value differs) and sends it. A slider asks its host for its
// caption (GetLabel) and the text of its value box (GetCaption; empty shows the number).
#include "controls/ParameterCanvas.h"

#include <QImage>

#include <functional>
#include <string>

class ParameterANY : public ParameterCanvas {
public:
    static constexpr Int kKnob = 3;
    static constexpr Int kSlider = 4;
    static constexpr Int kButton = 5;

    // index is the control's place in its row of the window (ControlIndex).
    ParameterANY(Int kind, Int index, QWidget* parent = nullptr);

    Int Channel = 0;
    Int CCNumber = 0;
    // True while the mouse button is held on a button.
    bool mDown = false;

    std::function<std::string()> GetCaption, GetLabel;

    // The value shown now.
    Int shownValue() const { return nValue; }
    // Stores v as the held value and repaints when it differs from the shown one; v outside
    // Min..Max is refused (false) and changes nothing. Kept, a value below the range would leave
    // the control holding a value it does not show, so the next wheel step would send a value
    // far from the one on screen; a value above it would show a number no controller carries.
    bool SetValue(Int v) override;
    // Holds v without drawing it; the next SetValue(Value()) shows it (the host's deferred refresh).
    void holdValue(Int v);
    // Flips a button between 0 and 1 and announces it.
    void Toggle();

    // The looks' painters (the repaint picks them by the control's kind; every slider and button
    // draws in the Hesta look). The vertical slider painters of the Lumo and Bvs looks draw
    // nothing; nothing calls them.
    void Draw_Hesta_Up(QPainter& g) { Draw_Hesta(g, false); }
    void Draw_Hesta_Dn(QPainter& g) { Draw_Hesta(g, true); }
    void PaintSlidV_Lumo(QPainter&) {}
    void PaintSlidV_Bvs(QPainter&) {}

protected:
    void layOut() override;
    void resizeEvent(QResizeEvent*) override;
    bool press(Int x, Int y) override;
    void drag(Int x, Int y) override;
    void release(Int x, Int y) override;
    void Repaint(QPainter& g) override;
    void SetCaption(QPainter& g, const std::string& text) override;
    void ValueLab(QPainter& g, const std::string& text) override;
    VSliderRules vSlider() const override { return {26, 16, 7.0, 14}; }
    // The face is kept between paints (the window repaints whole, its controls mostly unchanged):
    // drawn again when the value, the press, a text the host gives or the pictures changed.
    void faceKey(std::vector<Int>& numbers, std::string& texts) const override;

private:
    void PaintKnob(QPainter& g);
    void PaintSlidV_Hesta(QPainter& g);
    void Indic_SliderHestaV(QPainter& g, Int zone);
    void Draw_Hesta(QPainter& g, bool pressed);

    // The control's own picture (the ground filled once, at its making at this size) and whether
    // a caption drawn into it left the bold style on.
    QImage picture_;
    bool captionBold_ = false;
};
