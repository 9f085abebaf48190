#pragma once
// Program Common's "Prog FX" page, then a click on its insert chain control: the chain chooser
// that opens, or nullptr when a step failed (said as a test failure).
#include "controls/Button_Class.h"
#include "controls/ControlEvents.h"
#include "controls/QvrVirPRGCont.h"
#include "editors/program/CMN_FXCon.h"
#include "editors/program/New_ProgramModule.h"
#include "editors/program/PrgCOMM.h"
#include "editors/select/FXSelect.h"
#include "support/HostDriver.h"

#include <gtest/gtest.h>

namespace testsupport {

inline FXSelect* openInsertChainChooser()
{
    if (!PrgCOMM::isOpen()) {
        ADD_FAILURE() << "Program Common is not open";
        return nullptr;
    }
    Button_Class& fx = *PrgCOMM::instance().ButC(2); // "Prog FX"
    ctl::click(fx, fx.width() / 2, fx.height() / 2);
    CMN_FXCon& panel = PrgCOMM::instance().CMN_FX();
    QvrVirPRGCont* insert = New_ProgramModule::QVRCOM(84);
    if (!panel.isVisible() || !insert) {
        ADD_FAILURE() << "no insert chain control on a shown Prog FX page";
        return nullptr;
    }
    HostDriver(panel).click(*insert, int(insert->width / 2), int(insert->Height / 2));
    FXSelect* selector = FXSelect::existing();
    EXPECT_NE(selector, nullptr) << "no chain chooser";
    return selector;
}

} // namespace testsupport
