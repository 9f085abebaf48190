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

    // Rectangle in host coordinates; `background` is the piece of the host's panel under it,
    // drawn behind the knob (nothing for a null picture).
    void InitBounds(Int left, Int top, Int w, Int h, bool visible, const QImage& background = QImage());
    void InitParams(Int channel, Int controller);
    void SetCaption(const std::string& text);

    // Redraws the knob with its value and returns its picture (width x Height).
    const QImage& f_ImageX();

    // Control coordinates. A plain press on the knob takes the gesture; a contextual click
    // does nothing.
    bool EH_MouseDown(Int x, Int y, bool contextual = false);
    // Upward drag raises the value, one step per pixel; each new value is sent at once.
    void EH_MouseDrag(Int x, Int y);

    Int Left = 0, Top = 0, width = 0, Height = 0;
    bool Visible = false;
    std::string caption;
    Int CC_CH = 0;
    Int CC_NO = 0;
    Int mValue = 0;
    QImage ImageQ;

private:
    QImage background_;
    bool pressed_ = false;
    Int pressY_ = 0;
    Int pressValue_ = 0;
};
