#pragma once
// The value pop-up window of every parameter control but the four master controls that ask for
// the modal one: a plain box without title bar or frame.
#include "controls/ValuePopupWindow.h"
#include "platform/SingleWindow.h"

namespace controls {

// The single instance through the window pattern: instance() makes it hidden, and anew once
// the combo box has closed the last one; exists() is false from its closing on.
class Cnt_POP_nor : public ValuePopupWindow, public SingleWindow<Cnt_POP_nor> {
    friend class SingleWindow<Cnt_POP_nor>;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    Cnt_POP_nor();
};

} // namespace controls
