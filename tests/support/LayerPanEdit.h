#pragma once
// An edit of the channel's program by mouse: Mode > PROGRAM EDIT > Layer opens the layer window,
// a click on its OUTPUT page, and Pan 1 dragged up. The pan's new value goes to `panned`.
#include "controls/QvrVirPRGCont.h"
#include "editors/layer/LAYR.h"
#include "editors/layer/LayerBarButton.h"
#include "editors/layer/host/LayerContainer.h"
#include "editors/layer/pages/LayerPages.h"
#include "editors/program/New_ProgramModule.h"
#include "model/Declaration_Module.h"
#include "support/HostDriver.h"
#include "support/MenuClicks.h"
#include "support/TestEnvironment.h"

#include <QMenuBar>

#include <cstdint>

#include <gtest/gtest.h>

namespace testsupport {

inline void turnUpLayerPan(QMenuBar& bar, int64_t& panned)
{
    ASSERT_TRUE(chooseFromMenu(bar, "ModePROGRAMEDIT", "PROGRAMEDITLayer"));
    ASSERT_TRUE(LAYR::exists() && Declaration_Module::LAYR_Win);
    ASSERT_TRUE(settle());
    LayerBarButton& output = *LAYR::instance().ButCT(1); // "OUTPUT"
    ctl::click(output, output.width() / 2, output.height() / 2);
    QvrVirPRGCont& pan = *New_ProgramModule::QVRLAY(79);
    ASSERT_TRUE(pan.Visible);
    const int x = int(pan.KnLeft) + 20;
    HostDriver(*LAYR::instance().pages->LRC_Out).dragFromTo(pan, x, 45, x, 5, 8);
    panned = pan.mValue;
}

} // namespace testsupport
