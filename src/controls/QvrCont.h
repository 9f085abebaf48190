#pragma once
// The pads control: one pads setting of the program on the current MIDI channel (a pad's key or
// velocity, or one of the five settings common to the pads), shown and edited like every other
// parameter control. It is the parameter control (QvrVirPRGCont) with its own value path: it
// reads its value from the pads block of the current channel's edit buffer (model/PadBlock.h),
// takes its value texts from the pads texts (model/PadValueTexts.h), and an edit goes into that
// edit buffer's pads block and to the instrument as a pads parameter message (midi/Pad_NRPN.h),
// never to a page module. Range and stepping, input, painting, looks and faces are the shared
// control's; this class adds only what differs.
//
// Setting (InitParams): xIndex is the row in its panel (keys 0..7, velocities 8..15 of a pad
// panel; 0..4 on the common panel), Param the setting kind (101..107), Group 457 for a pad panel
// and 456 for the common panel (any other group shows no value texts), and the last argument the
// pad (0..15) as Instance. The look is always the program-common look (InitCOM).
//
// A host shows the control like any other (ControlHost): it copies f_ImageX at (Left, Top) and
// forwards the mouse; after a change that did not come from a forwarded event (the value menu,
// the pop-up, the program selector) the control calls refreshHost.
#include "controls/QvrVirPRGCont.h"

#include <functional>
#include <optional>
#include <string>

class MtnProgClass;

class QvrCont : public QvrVirPRGCont {
public:
    // The pad of the control's panel, 0..15 (0 on the common panel).
    Int Instance = 0;
    // Asked to show the control's picture again after each change of value.
    std::function<void(QvrCont&)> refreshHost;
    // Closes the value pop-up opened for it and tells padControlHooks().controlGone, so nothing
    // keeps the control past its panel.
    ~QvrCont() override;

    // ---- set-up ---------------------------------------------------------------------------------
    void InitParams(Int index, const std::string& cap, Int domainType, Int min, Int max, Int domain, Int spare,
                    Int paramType, Int param, Int group, Int instance) override;

    // ---- value path -----------------------------------------------------------------------------
    // The setting's value in the current channel's edit buffer; nothing when there is no edit
    // buffer or its pads block does not hold the setting (no pads part received yet).
    std::optional<Int> get_PadValue() const;
    // Loads the control from the edit buffer (a value outside the range leaves it as it is);
    // nothing is sent.
    void Put_Value();
    // An edit from outside the control (the pop-up, the program selector): a value inside the
    // range is applied like any edit; others are ignored.
    void set_Value(Int value);
    // Every change of value passes here: the control takes and shows it, its host shows it, and
    // for an edit (send) the edit buffer's pads block takes it and the instrument is told. An
    // edit the pads block cannot hold (none came from the instrument yet) is refused, on line as
    // off line: nothing is sent, the control keeps its value and one notice says why.
    void Value_Changed(Int value, bool send);
    // Sends the current value as the setting's pads parameter message on the current channel.
    void Send_Value();
    // The value text of a value: the pads text for the two pads groups, else the empty text.
    std::string getLabel(Int value) const;
    // Shows a value (its face and value text) when it differs from the one shown and is not below
    // the range; no host refresh, nothing sent.
    using QvrVirPRGCont::SetValue;
    void SetValue(Int value);
    // The value menu at a screen point: one item per value Min..Max, in order, with its text
    // (empty for a value that has none); a choice is applied as an edit.
    using QvrVirPRGCont::Show_Menu;
    void Show_Menu(Int screenX, Int screenY);
    // The pads program control opens the program selector on a press; true when it did.
    bool PopSelect();

    // ---- the shared control's operations this family answers its own way ----------------------
    const QImage& f_ImageX(Int channel, Int layer) override;
    Int getValue(Int channel, Int layer) override;
    std::string ValueText(Int channel, Int layer) override;
    bool EH_MouseDown(Int channel, Int layer, Int x, Int y, bool contextual = false) override;
    bool EH_KeyDown(Int channel, Int layer, const std::string& key) override;
    void EH_MouseMove(Int channel, Int layer, Int x, Int y) override;
    void Increment(Int channel, Int layer, Int step) override;
    // One step by the wheel-direction preference: down for a negative delta, up for a positive
    // one, nothing for 0; whatever the parameter type (only the wheel itself passes over the
    // source selectors).
    void Increase(Int channel, Int layer, Int delta) override;
    void CEXE_ValueChanged(Int channel, Int layer, Int param, Int value) override;
    void CEXE_ValueChanging(Int channel, Int layer, Int param, Int value) override;
    void CEXE_Show_Menu(Int channel, Int layer, Int param, Int value, Int dx, Int dy) override;
    void CEXE_MouseUp(Int channel, Int layer, Int param, Int value) override;
    void CEXE_RightClick(Int channel, Int layer, Int param, Int value) override;
    void CEXE_PopCnt(Int channel, Int layer, Int param, Int value) override;
    void ValueLab(const std::string& text) override;
    // The value text of the value now held, with its value area behind it, by kind (nothing for
    // an LED, a button or a drawbar).
    void PaintValLab() { ValueLab(ValueLabel); }
    // The pads repaint: the value text of panels, sliders and value boxes, the lamp of an LED, the
    // knob and its text; a slider's body and a button's face stay as the value change drew them,
    // and a drawbar is left as it is.
    void Repaint() override;
    // A value box under its caption line draws the caption from CapLeft, as a panel does.
    void SetCaption(const std::string& text) override;

protected:
    // Always the program-common look.
    void applyLookOfDomain() override;
    bool roundThirdTick() const override { return true; }

private:
    MtnProgClass* editBuffer() const;
    bool storeInEditBuffer(Int value);
};

namespace controls {

// What the pads section offers its controls. Unset, a request writes a line to the control log
// and does nothing (the program selector), or the control shows its own value menu (the pop-up).
struct PadControlHooks {
    // The program selector for the pads program control on a channel; it applies a choice with
    // the control's set_Value.
    std::function<void(QvrCont&, int64_t channel)> programSelector;
    // The pads value pop-up beside a value box clicked without moving; it applies a choice with
    // the control's set_Value.
    std::function<void(QvrCont&)> valuePopup;
    // A pads control is going (its panel is torn down): whoever kept it to apply a choice later
    // forgets it.
    std::function<void(QvrCont&)> controlGone;
};
PadControlHooks& padControlHooks();

// The line an edit gets on line when the channel's edit buffer holds no pads block (channel 0-15).
std::string padsNotHeldText(int64_t channel);

} // namespace controls
