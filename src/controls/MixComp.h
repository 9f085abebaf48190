#pragma once
// The channel strip of the channel mixer: thirteen controls of one MIDI channel's program-common
// parameters (the globals LED, three FX chain name boxes, two send knobs, two PRE/POST buttons, the
// pan knob, the gain fader and three output switches kept out of view).
//
// Each control is a parameter control of the shared core (MixStripControl, a QvrVirPRGCont)
// hosted by the strip, a ControlHost: the host hit-tests strictly and forwards press, drag,
// release and wheel. The strip holds no instrument data and sends nothing: a drag, a toggle or a
// click on a chain box sets CallType and Param and raises QvrMixCompAct; values come back through
// ValueChanged_Hesta. The strip draws every control from its state, pressed looks and the lit
// level LEDs included, so a full repaint shows exactly what a partial one did.
#include "controls/ControlHost.h"
#include "controls/QvrVirPRGCont.h"

#include <array>
#include <functional>
#include <string>

class MixComp;

class MixStripControl : public QvrVirPRGCont {
public:
    MixComp* strip = nullptr;
    // Between a press and its release (the pressed look of a switch, button or chain box).
    bool pressed = false;

    bool EH_MouseDown(Int channel, Int layer, Int x, Int y, bool contextual = false) override;
    void EH_MouseDrag(Int channel, Int layer, Int x, Int y) override;
    void EH_MouseUp(Int channel, Int layer, Int x, Int y) override;
    bool EH_MouseWheel(Int channel, Int layer, Int x, Int y, Int delta) override;
    // No picture of its own: the strip paints the control from its state, so a repaint of the
    // control (its focus changing) has nothing to draw.
    const QImage& f_ImageX(Int channel, Int layer) override;
    void Repaint() override {}
    Int getValue(Int channel, Int layer) override;
};

class MixComp : public ControlHost {
public:
    static constexpr int kControls = 13;
    explicit MixComp(QWidget* parent = nullptr);
    ~MixComp() override;

    // Kinds of report (CallType).
    static constexpr Int kDragged = 1, kChainClicked = 3, kToggled = 4;

    Int ChanNo = 0;
    Int CallType = 0;
    Int Param = 0;
    std::array<Int, kControls> Par_kIndex{};
    std::array<Int, kControls> chValue{};
    std::array<Int, 16> Par_Value{};
    std::array<Int, 16> Par_mValue{};
    // Elements 4 and 8: the send types (parameters 176, 177), kept for the channel image.
    std::array<Int, kControls> dbt{};
    std::array<Int, kControls> KnobIndex{};
    std::array<std::string, kControls> Caption;
    Int DownCntr = -1;
    bool DragOn = false;
    Int bValue = 0;
    Int X_onMouseDown = 0, Y_onMouseDown = 0;
    static constexpr Int THUMBSize = 14;
    Int SliderZone = 156;
    float SliderRange = 0.0f;

    // Raised synchronously after CallType and Param are set.
    std::function<void(MixComp&)> QvrMixCompAct;
    // The name of FX chain n for the chain boxes (the panel sets it; unset, the number).
    std::function<std::string(Int chain)> chainName;

    MixStripControl& control(int c);
    const MixStripControl& control(int c) const;
    Int Min(int c) const;
    Int Max(int c) const;

    // A delivered value: clamped to the control's range; a value equal to the one last applied
    // does nothing; otherwise stored, its text formed and the control redrawn.
    void ValueChanged_Hesta(int c, Int value);
    // The variants of other instrument models: ValueChanged_Hesta serves every model, so these do
    // nothing.
    void ValueChanged_Blm(int c, Int value);
    void ValueChanged_Bvs(int c, Int value);
    void ValueChanged_Lumo(int c, Int value);
    // The control table: each control's parameter, rectangle and kind, the ranges of the click
    // controls, and through SetMinMax those of the knobs and the fader.
    void Initialize_MIX();
    // A knob's or the fader's range; the fader also takes its drag scale (range over its height
    // less the thumb) and its thumb goes to the foot of the range.
    void SetMinMax(int c, Int minimum, Int maximum);
    // The fader's thumb offset for a value.
    void MoveSlider(int c, Int value);
    // The fader's or a knob's value box, and an FX chain name box, drawn at x, y.
    void ValueCaption(QPainter& p, Int x, Int y, const std::string& text);
    void ValueFXCaption(QPainter& p, Int x, Int y, const std::string& text);
    // The whole strip from the control state (the part a repaint asks for); the other models'
    // painters draw nothing (every model shows this look).
    void PaintMe_Hesta(QPainter& p);
    void PaintMe_Blm(QPainter& p);
    void PaintMe_Lumo(QPainter& p);
    void PaintMe_Bvs(QPainter& p);
    // A PRE/POST button raised or pressed at a control's place, with its caption.
    void draw_PP_up(QPainter& p, Int x, Int y, const std::string& text);
    void draw_PP_dn(QPainter& p, Int x, Int y, const std::string& text);
    // The fader's level indicator for a value at (x, y).
    void Draw_LedIndicator(QPainter& p, Int x, Int y, Int value);
    // A drag's value, clamped, reported when it differs from the current value.
    void Send_Change(int c);

    // Knob frame 0..54 of a value; fader value at a strip y (not clamped); fader thumb offset.
    Int GetValueK(int c, Int value) const;
    Int GetValueV(Int y) const;
    Int thumbOffset(Int value) const;
    // The value text of a knob or the fader ("50 %", "-64", "-12 dB").
    std::string valueText(int c, Int value) const;
    // The caption of PRE/POST button c (6 or 10): pressed it reads "PRE" whatever its value.
    std::string prePostCaption(int c) const;
    // The rectangle a control's drawing covers (its value box and meter included).
    QRect drawRect(int c) const;
    // Lit LEDs of the level meter for a gain value (0 below -90, 11 at 24).
    static int litLeds(Int gain);

protected:
    void paintBackground(QPainter& painter) override;
    void paintOverlay(QPainter& painter) override;
    void controlHandled(QvrVirPRGCont* control) override;
    // A press draws the pressed look of a switch, PRE/POST button or chain box, and a release
    // takes it away; a drag, a wheel turn or a key draws nothing here: the value comes back
    // through ValueChanged_Hesta, which draws it.
    void inputHandled(QvrVirPRGCont* control, Forwarded event, bool taken) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    friend class MixStripControl;
    // What a control's drawing shows: its value, knob frame or thumb, text and press. The look
    // the back buffer holds is kept for each control wholly drawn; a delivered value that leaves
    // the look as drawn draws nothing again (a program brought again unchanged).
    struct Look {
        Int value = 0, knob = 0;
        std::string caption;
        bool pressed = false, drawn = false;
        bool operator==(const Look&) const = default;
    };
    Look lookOf(int c) const;
    void paintControl(QPainter& p, int c);
    void drawPrePost(QPainter& p, Int x, Int y, const std::string& text, bool down);
    void raise(Int kind, int c);
    std::array<MixStripControl, kControls> controls_;
    std::array<Look, kControls> drawnLooks_{};
};
