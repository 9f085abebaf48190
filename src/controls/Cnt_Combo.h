#pragma once
// The value combo box of the value pop-up windows (Cnt_POP_nor, Cnt_POP_mod). Unless StandAlone,
// it shows its window when a list is built and closes it on Return, Enter and Escape.
#include "controls/ControlValueCombo.h"

#include <QPointer>

namespace controls {

class Cnt_Combo : public ControlValueCombo {
public:
    explicit Cnt_Combo(QWidget* parent = nullptr) : ControlValueCombo(parent) {}

    QPointer<QWidget> Win; // the host pop-up window

    // Builds the list for the control; false when its domain has no value list (nothing is
    // shown). Not StandAlone: widens itself to Win, shows and focuses Win and itself, empty text.
    bool Set_Me(QvrVirPRGCont* control, Int channel, Int layer, Int value);

protected:
    void closeHost() override;
};

} // namespace controls
