#include "editors/program/PrgCOMM.h"

#include "app/Declaration_Module.h"
#include "midi/ClockWin.h"

platform::Timer& PrgCOMM::Dreq() { return *ClockWin::instance().PrgCOMM_Dreq; }

PrgCOMM::PrgCOMM()
{
    setAttribute(Qt::WA_DeleteOnClose);
    attachWindow(this, {.openFlag = &Declaration_Module::PrgCOMM_Win, .frontEditorCode = 100});
}
