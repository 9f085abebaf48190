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
#include "tables/ControlSettings.h"

#include <cstdint>
#include <optional>
#include <string>

// The descriptor (place, parameter, look) is the one every parameter control keeps
// (tables/ControlSettings.h): ParamType holds the operator instance (0), TPN the point code
// (1..4 envelope rates, 5..8 levels, 304 an operator's "Ratio Fine").
class FMControl : public descriptors::ControlSettings {
public:
    using Int = int64_t;
    static constexpr Int kNoValue = -999;

    // The control's current value.
    Int mValue = 0;

    void InitBounds(Int left, Int top, Int w, Int h, bool visible, Int backStyle)
    {
        storeBounds(left, top, w, h, visible, backStyle);
    }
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
// data of the channel and layer given, not of the current ones: a text made for another layer
// would otherwise show the current layer's fine ratio.
std::string Let_Layer_Label_FM(Int channel, Int layer, Int kind, Int value, Int op);
// The fine part of an operator's ratio in the channel's layer ("000" to "995"); "000" when the
// layer holds no FM data.
std::string PFM_FreqRatioFine(Int channel, Int layer, Int op);
// The fine part of an operator's ratio in the current layer of the current channel's program.
std::string PFM_FreqRatioFine(Int op);

} // namespace FM_Module
