#pragma once
// The modal value pop-up window ("Tune", "Transpose", "USB Input Level", "Analog In Level" from
// the keyboard): a modal dialog titled "Value" whose combo box tells how to apply.
#include "controls/ValuePopupWindow.h"

namespace controls {

class Cnt_POP_mod : public ValuePopupWindow {
public:
    static Cnt_POP_mod& instance();
    static bool exists();

private:
    Cnt_POP_mod();
};

} // namespace controls
