#pragma once
// The program-common editor window. For now it carries what other parts of the editor use of it:
// its single instance and open flag (Declaration_Module::PrgCOMM_Win), and its request timer
// Dreq, which asks the instrument again for the current channel's program common part (armed
// after edits whose effect the instrument computes). The timer is a shared one of ClockWin, so
// arming it never makes the window.
#include "app/SingleWindow.h"
#include "platform/Timer.h"

#include <QWidget>

class PrgCOMM : public QWidget, public SingleWindow<PrgCOMM> {
    Q_OBJECT
    friend class SingleWindow<PrgCOMM>;

public:
    static platform::Timer& Dreq();

private:
    PrgCOMM();
};
