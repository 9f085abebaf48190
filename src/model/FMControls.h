#pragma once
// The FM page controls as the model knows them: one record per control, kept for the whole run in
// two arrays keyed by the number the control edits (the FM data number in QVR_FM, the layer image
// number in QVR_LFM), built once from the descriptor rows (tables/FMDescriptors.h). A record holds
// what the three set-up calls gave the control and what the model changes later: an operator's
// mode switches its "Frequency" control's kind and range and shows or hides its "Ratio Fine"
// (FM_Class::Par_Exemptions_FM_main). The FM page draws each control from its record and hands
// edits back through PutValue; the model tells the page what changed through ProgramViews.
//
// The records serve every channel and layer: the value shown is read for the current channel and
// layer when the control is drawn (valueFor).
#include <cstdint>
#include <optional>
#include <string>

class FMControl {
public:
    using Int = int64_t;
    static constexpr Int kNoValue = -999;

    // InitBounds
    Int Left = 0, Top = 0, width = 0, Height = 0;
    bool Visible = false;
    Int BackStyle = 0;
    // InitParams
    Int xIndex = 0;
    std::string caption;
    Int DomainType = 0; // 901 FM data block, 709 layer image
    Int Min = 0, Max = 0;
    Int Domain = 0;     // 6: value text by Param
    Int Instance = 0;
    Int Param = 0;      // value kind
    Int Group = 0;      // control group
    Int Flag = 0;       // envelope point 1..8, 304 ratio fine
    // InitApear
    Int CntType = 0, ValueLabWidth = 0, Align = 0;
    bool HasBevel = false, HasCaption = false;
    Int SliderSize = 0;
    Int KnobType = 0;   // 2: the pan knob strip
    // The control's current value.
    Int mValue = 0;

    void InitBounds(Int left, Int top, Int w, Int h, bool visible, Int backStyle);
    void InitParams(Int index, const std::string& text, Int domainType, Int min, Int max, Int domain, Int unused,
                    Int instance, Int param, Int group, Int flag);
    void InitApear(Int cntType, Int valueLabWidth, Int align, bool hasBevel, bool hasCaption, Int sliderSize);
    // A new range; an LED keeps 0..1.
    void SetMinMax(Int min, Int max);
    void setVisible(bool visible) { Visible = visible; }

    // A value inside Min..Max becomes the control's value and is applied to the channel's layer
    // like any edit (stored, shown, sent); a value outside the range is ignored. False when it
    // was ignored, the layer has no such data, or the instrument could not be told.
    bool PutValue(Int channel, Int layer, Int value);
    // Applies an edit: 901 to the layer's FM data (FM_Class::Set_FM_Parameter), 709 to the layer
    // image (LayerIntClass::FML_Parameter_set).
    bool CEXE_ValueChanged(Int channel, Int layer, Int number, Int value);
    // The value for the channel's layer, read from its FM data or layer image; nothing when the
    // channel or layer holds no such data (an FM layer at index 8 or above has no FM data block).
    std::optional<Int> valueFor(Int channel, Int layer) const;
    // The value text of a value, for the channel and layer (Domain 6).
    std::string labelFor(Int channel, Int layer, Int value) const;
};

namespace FM_Module {

using Int = int64_t;

// The FM control arrays: FM data numbers 0..2000 and layer image numbers 0..200. nullptr for a
// number without a control, also outside the arrays.
FMControl* QVR_FM(Int number);
FMControl* QVR_LFM(Int number);

// Set once the controls are built.
extern bool FM_initialized;
// Builds every FM control once per run (the nine builders of FM_Class, in their order); later
// calls return at once.
void Initialize_FM();
// Drops every control and the flag (tests, and a restart of the editor).
void resetControls();

// The value text of an FM control: kind is its Param, operator its Group - 400 (main controls of
// operator n pass n). The ratio text (kind 4) joins the fine ratio of that operator in the FM
// data of the channel and layer given.
std::string Let_Layer_Label_FM(Int channel, Int layer, Int kind, Int value, Int op);
// The fine part of an operator's ratio in the channel's layer ("000" to "995"); "000" when the
// layer holds no FM data.
std::string PFM_FreqRatioFine(Int channel, Int layer, Int op);

} // namespace FM_Module
