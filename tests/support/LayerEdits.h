#pragma once
// What a musician does in the open layer window: its OUTPUT page's Pan 1 dragged up, a point of
// the algorithm picture found on a block's box.
#include "controls/AlgClass.h"
#include "controls/ControlEvents.h"
#include "controls/QvrVirPRGCont.h"
#include "editors/layer/LAYR.h"
#include "editors/layer/LayerBarButton.h"
#include "editors/layer/host/LayerContainer.h"
#include "editors/layer/pages/LayerPages.h"
#include "editors/program/New_ProgramModule.h"
#include "support/HostDriver.h"

#include <QPoint>

#include <cstdint>

namespace testsupport {

// The value Pan 1 shows after the drag; 0 when the layer window or its Pan 1 is not shown.
inline int64_t turnPanOneUp()
{
    if (!LAYR::exists())
        return 0;
    LayerBarButton& output = *LAYR::instance().ButCT(1); // "OUTPUT"
    ctl::click(output, output.width() / 2, output.height() / 2);
    QvrVirPRGCont* pan = New_ProgramModule::QVRLAY(79);
    if (!pan || !pan->Visible)
        return 0;
    const int x = int(pan->KnLeft) + 20;
    HostDriver(*LAYR::instance().pages->LRC_Out).dragFromTo(*pan, x, 45, x, 5, 8);
    return pan->mValue;
}

// A point of the layer window's algorithm picture on the box of block `block`, or (-1, -1).
inline QPoint onBlock(const AlgClass& picture, int64_t block)
{
    for (int y = 0; y < picture.height(); y += 2)
        for (int x = 0; x < picture.width(); x += 2)
            if (AlgClass::diagram && AlgClass::diagram->blockAt(x, y) == block)
                return {x, y};
    return {-1, -1};
}

} // namespace testsupport
