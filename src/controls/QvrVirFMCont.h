#pragma once
// The parameter control of the FM page: the parameter control (QvrVirPRGCont) with the FM
// value path. It shows one FM setting of the current channel's current layer, either a value of
// the layer's FM data block (DomainType 901, numbered by its byte offset in the block) or an FM
// value kept in the layer image (709, numbered by its byte in the image). Its descriptor comes
// from the model's FM control record of the same number (model/FMControls.h), which stays the
// truth: the frequency-mode rule changes a record's kind, range and visibility, and the control
// takes them again before it shows a value (follow).
//
// Range and stepping, pointer, wheel and key input, painting, looks and the value-text painter
// are the shared control's (the layer look, InitPRG). This class adds only what differs:
// - values are read from the FM data or the layer image (FMControl::valueFor) and value texts
//   come from the FM value texts (FM_Module::Let_Layer_Label_FM);
// - an edit goes through the record (FMControl::CEXE_ValueChanged: FM_Class::Set_FM_Parameter
//   or LayerIntClass::FML_Parameter_set, stored, shown, sent);
// - a two-state panel (Mode, the key syncs) flips with a press instead of opening its menu;
// - the value menus are the FM menus (controls/FM_Menus.h); a value box clicked without moving
//   opens the same menu; a contextual click does nothing;
// - the wheel leaves control-source (567) and source-layer (222) choices alone.
//
// The controls are made once per run from the records (FMPageControls) and shared by every
// canvas of the FM page; they keep only their look and the value last shown.
#include "controls/QvrVirPRGCont.h"

#include <cstdint>
#include <optional>
#include <string>

class FMControl;

class QvrVirFMCont : public QvrVirPRGCont {
public:
    // The control of FM data number `number` (layerImage false) or layer image number `number`,
    // set up from its record; a number without a record gives a control with no picture.
    QvrVirFMCont(bool layerImage, Int number);

    bool layerImage() const { return layerImage_; }
    // The model's record of this control, looked up afresh (nullptr when there is none).
    FMControl* record() const;
    // Takes the record's kind (Param), range and visibility; a changed kind or range redraws the
    // value at the next picture.
    void follow();
    // Makes the value text of mValue by the text kind (Domain) and hands it to ValueLab; a kind
    // without texts leaves ValueLabel as it is. Neither the face nor nValue changes.
    virtual void SetLabel(Int channel, Int layer);
    // Takes the record's form again and shows the value anew, face and value text (the
    // "Frequency" text carries the fine ratio, so its text changes with another control).
    void Relabel(Int channel, Int layer);
    // Shown or not from the next Repaint on; nothing is drawn now.
    virtual void setVisible(bool visible) { Visible = visible; }
    // No effect on this control.
    virtual void CEXE_VIM(Int, Int) {}

    // ---- the shared control's operations this family answers its own way ----------------------
    // Stores the value and shows it (face and value text) when it differs from the one shown.
    void SetValue(Int channel, Int layer, Int value) override;
    Int getValue(Int channel, Int layer) override;
    // Refreshes the value from the data and returns the value text the control then holds.
    std::string ValueText(Int channel, Int layer) override;
    void ValueLab(const std::string& text) override;
    // Draws the face and the value text of mValue when it differs from the one shown (nothing
    // for a value below the range).
    void SetValueFM(Int channel, Int layer);
    // The value-text painter of a control of the FM data; the layer image's is ValueLabPRG.
    void ValueLabFM();
    // The FM page places its captions its own way: a knob's caption (and a lamp's on the caption
    // line) is centred on its measured width, a value box's starts at CapLeft.
    void SetCaption(const std::string& text) override;
    void Increment(Int channel, Int layer, Int step) override;
    // A control of label numbers (text kind 99) steps to the next labelled one; any other steps
    // one wheel unit through Increment, whatever its instance number.
    void Increase(Int channel, Int layer, Int direction) override;
    // The value text of a value by the text kind: 0 the layer parameter's, 5 the algorithm
    // block's, -1 the plain number; nothing for any other kind (the FM text, 6, included).
    std::string FindLabel(Int value) override;
    // A hidden control turns into the brushed metal, stretched over the whole picture; a button
    // keeps the face PicUp or PicDn last drew; every other kind is the shared control's repaint.
    void Repaint() override;
    // A press on a panel first offers itself to Toggle; when Toggle takes it the press is done
    // (and Toggled says so); every other press is the shared control's.
    bool EH_MouseDown(Int channel, Int layer, Int x, Int y, bool contextual = false) override;
    // A two-state control (range 0..1) reports the flip of value (1 for 0, else 0) through
    // CEXE_ValueChanged and answers true; it changes neither mValue nor the picture (the page
    // shows the value when the data has taken it). Any other range: nothing, false. The third
    // argument is not read.
    bool Toggle(Int channel, Int layer, Int parameter, Int value);
    // The last press was taken by Toggle (cleared at every press).
    bool Toggled = false;
    bool EH_MouseWheel(Int channel, Int layer, Int x, Int y, Int delta) override;
    void CEXE_ValueChanged(Int channel, Int layer, Int param, Int value) override;
    void CEXE_Show_Menu(Int channel, Int layer, Int param, Int value, Int dx, Int dy) override;
    void CEXE_MouseUp(Int channel, Int layer, Int param, Int value) override;
    void CEXE_RightClick(Int channel, Int layer, Int param, Int value) override;
    void CEXE_PopCnt(Int channel, Int layer, Int param, Int value) override;
    // An FX box parameter, hidden: the shared set-up, with the caption and panel-label colours of
    // the FM look as well.
    void InitFXR(Int box, Int index, Int w, Int h) override;
    // The FM page has one look: the setup preset gives it too (captions placed by their
    // estimated width, as the layer look places them).
    void InitSTP() { InitPRG(); }

protected:
    // A control of the FM data or of the layer image has the layer page's look; a control of
    // any other domain keeps the places it has.
    void applyLookOfDomain() override;
    bool roundThirdTick() const override { return true; }
    // The FM page's buttons have faces only for the FM data and the FM values of the layer.
    bool hasFacesFor(Int domainType) const override;

private:

    // The value text of mValue by the control's text kind (Domain): 6 the FM text, 0 the layer
    // parameter's, 5 the algorithm block's, -1 the plain number; nothing for any other kind.
    std::optional<std::string> labelText(Int channel, Int layer);
    // The FM value text of mValue (the plain number without a record).
    std::string fmText(Int channel, Int layer);
    // The value pop-up of an FM value of the layer image other than a source or the source
    // layer: its own values with its own texts, applied through this control.
    bool popsOwnValues() const;
    void popOwnValues(Int channel, Int layer, Int dx, Int dy);
    bool layerImage_;
};

namespace FMPageControls {

using Int = int64_t;

// The FM page's controls, made from the model's records on first use (building the records
// first when they are not there): FM data numbers 0..2000 and layer image numbers 0..200;
// nullptr for a number without a record.
QvrVirFMCont* QVR_FM(Int number);
QvrVirFMCont* QVR_LFM(Int number);
QvrVirFMCont* control(bool layerImage, Int number);
// Every control takes its record's form again (kind, range, visibility).
void followAll();
// Drops the controls (tests; a restart of the editor rebuilds the records).
void reset();

} // namespace FMPageControls
