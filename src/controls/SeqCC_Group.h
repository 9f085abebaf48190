#pragma once
// A parameter panel of the CC step sequencer window: the controls of one lane (index 0..3) or
// the shared settings (index 4), on the group skin. The host canvas (ControlHost) composes,
// hit-tests and forwards the mouse and the wheel; every control reads its value from the current
// channel's edit buffer, so what the panel shows is what the buffer holds. It takes no focus and
// frames no control: keys stay with the window.
#include "controls/ControlHost.h"

#include <cstdint>

class QvrVirCCSCont;

class SeqCC_Group : public ControlHost {
public:
    SeqCC_Group(QWidget* parent, Int index);
    Int index() const { return index_; }

    // The current channel and layer, asked afresh at every call.
    Int channel() const override;
    Int layer() const override;
    // Redraws the first listed control of that parameter number; nothing when it is hidden.
    void Par_SetValbyOffs(Int param);
    // Shows or hides control n of the sequencer's table and redraws its place here; a number of
    // no control raises platform::NilObjectException.
    void Par_SetVisibleF(Int n, bool visible);
    QvrVirCCSCont* control(Int number) const;

protected:
    // Every paint composes the visible controls over the places it shows from the buffer's values
    // of the moment, so a value that changed without Par_SetValbyOffs is right again at once.
    void paintEvent(QPaintEvent* event) override;

private:
    Int index_;
};
