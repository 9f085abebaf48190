#pragma once
// The modal value pop-up window ("Tune", "Transpose", "USB Input Level", "Analog In Level" from
// the keyboard): a modal dialog titled "Value" whose combo box tells how to apply.
#include "controls/ValuePopupWindow.h"
#include "platform/SingleWindow.h"

namespace controls {

// The single instance through the window pattern: instance() makes it hidden, and anew once
// the combo box has closed the last one; exists() is false from its closing on.
class Cnt_POP_mod : public ValuePopupWindow, public SingleWindow<Cnt_POP_mod> {
    friend class SingleWindow<Cnt_POP_mod>;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    Cnt_POP_mod();
};

} // namespace controls
