#pragma once
// The value pop-up window of every parameter control but the four master controls that ask for
// the modal one: a plain box without title bar or frame.
#include "controls/ValuePopupWindow.h"

namespace controls {

class Cnt_POP_nor : public ValuePopupWindow {
public:
    // The single instance, created hidden on first use and again after it was closed.
    static Cnt_POP_nor& instance();
    // True while an instance exists (tests; nothing is created).
    static bool exists();

private:
    Cnt_POP_nor();
};

} // namespace controls
