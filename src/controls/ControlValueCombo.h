#pragma once
// A value combo box that serves one parameter control: it builds the list by the control's
// domain and applies a chosen value with the control's PutValue (with the channel and layer the
// host passed with the click), which reports it to the control's page like any other edit.
#include "controls/ValueComboBox.h"

class QvrVirPRGCont;

namespace controls {

class ControlValueCombo : public ValueComboBox {
public:
    // Each change of the text applies the value it finds, as the musician types.
    explicit ControlValueCombo(QWidget* parent = nullptr) : ValueComboBox(parent) { applyWhileTyping = true; }

    QvrVirPRGCont* STSC = nullptr; // the control being edited

protected:
    // Builds the rows for the control; false when its domain has no value list. A failure of a
    // label function or of the object store ends the build and passes to the caller.
    bool buildFor(QvrVirPRGCont& control, Int channel, Int layer, Int value);
    void apply(Int value) override;
};

} // namespace controls
