#pragma once
// The MIDI-controller knob: a small self-drawn knob that sends one controller on one MIDI
// channel as it turns (0..127). The algorithm page shows it as the badge of a block source
// that is a MIDI controller. Like the parameter control it is a plain object drawing into its
// own picture, which its host page copies, hit-tests and forwards the mouse to.
#include <QImage>

#include <cstdint>
#include <string>

class QvrCCont {
public:
    using Int = int64_t;

    explicit QvrCCont(Int controller = 0) : CC_NO(controller) {}

    // Rectangle in host coordinates. Back style 2 (the hosts' choice) lays the brushed aluminium
    // under the picture, from x = left, y = 0 of its picture, so neighbouring knobs continue it;
    // any other style a plain dark ground.
    void InitBounds(Int left, Int top, Int w, Int h, bool visible, Int backStyle = 2);
    void InitParams(Int channel, Int controller);
    // The look: stores the kind, the value box's width, the alignment, the bevel and caption
    // flags and the slider size, runs the look preset (InitCOM) and draws the caption.
    void InitApear(Int kind, Int valueBoxWidth, Int align, bool hasBevel, bool hasCaption, Int sliderSize);
    // The look preset: the caption, value and label colours, the value's text size (10 on the
    // Mac, else 11), the knob's left edge and the caption's.
    void InitCOM();
    void SetCaption(const std::string& text);

    // Redraws the picture (width x Height) and returns it: the caption centred at the top, the
    // knob of the parameter controls' filmstrip at (KnLeft, 14) and the bare value below it.
    const QImage& f_ImageX();
    // Takes the value; the picture is painted again only when it differs from the value last
    // painted (nValue), which InitParams and a new picture reset.
    void SetValue(Int value);

    // Control coordinates. A plain press within the knob's 50-pixel column takes the gesture
    // while the knob mode preference (Pref_Control[2]) is 0 "Vertical" or 1 "Circular"; a
    // contextual click does nothing.
    bool EH_MouseDown(Int x, Int y, bool contextual = false);
    // Only a press in the top 64 rows turns the knob. Vertical: one value per pixel from the
    // value at the press, up and to the right raising it. Circular: the pointer's angle round the
    // knob's centre (GetValueK), never jumping from one end of the travel to the other. Each new
    // value is sent at once as a control change.
    void EH_MouseDrag(Int x, Int y);
    // The value of the angle of (x, y) round (c, c), c = width / 2: 0 up to 35 degrees clockwise
    // from straight down, 127 from 325 degrees on.
    Int GetValueK(Int x, Int y) const;
    // Sends the value as a control change on CC_CH, CC_NO; a channel above 15 or a controller
    // above 127 sends nothing. A controller that is a register of the parameter messages
    // (110..119) makes the next parameter message carry its whole address.
    void CEXE_ValueChanged(Int value);

    Int Left = 0, Top = 0, width = 0, Height = 0;
    bool Visible = false;
    // The look (InitApear and its preset). The caption is drawn in LayParCaptionColor, the value
    // in LayParCntColor at LayParCntFontSize; the others are kept for the hosts.
    Int CntType = 0;
    Int ValueLabWidth = 0;
    Int Align = 0;
    bool HasBevel = false;
    bool HasCaption = false;
    Int SliderSize = 0;
    Int LayParCaptionColor = 0;
    Int LayParCntColor = 0;
    Int LayParCntFontSize = 0;
    Int LayParLabColor = 0;
    Int CapLeft = 0;
    float ScaleWN = 1.0f;
    std::string caption;
    Int CC_CH = 0;
    Int CC_NO = 0;
    Int mValue = 0;
    Int nValue = -999;
    // The knob's left edge in the picture and the filmstrip frame last drawn.
    Int KnLeft = 0;
    Int KnobIndex = 0;
    Int BackStyle = 2;
    QImage ImageQ;

private:
    void paintCaption();
    Int knobLeft() const { return KnLeft; }
    bool pressed_ = false;
    Int Cur_X = 0, Cur_Y = 0;
    Int BackValue = 0;
    Int sValue = 0; // the y of a press in vertical mode, kept
};
