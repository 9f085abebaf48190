#pragma once
// The value combo box of the global settings window's embedded value pop-up (Cntrol_POP_class).
// Return and Enter apply and hide the container, Escape hides it; no key is consumed.
#include "controls/ControlValueCombo.h"

#include <QPointer>

namespace controls {

class Combo_POP_class : public ControlValueCombo {
public:
    explicit Combo_POP_class(QWidget* parent = nullptr) : ControlValueCombo(parent) {}

    QPointer<QWidget> ConForm; // the host container

    // Builds the list for the control; false when its domain has no value list. Widens itself to
    // ConForm, takes the focus and empties its text.
    bool Set_QvrVir(QvrVirPRGCont* control, Int channel, Int layer, Int value);

protected:
    void closeHost() override;
};

} // namespace controls
