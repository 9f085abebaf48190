#pragma once
// A musician's clicks in the box import window: the first stored chain of its list, then that
// chain's second box.
#include "controls/ControlEvents.h"
#include "editors/fx/WinCopyFXBox.h"

#include <gtest/gtest.h>

namespace testsupport {

inline void chooseFirstChainsSecondBox(WinCopyFXBox& d)
{
    QvrGridControl& grid = *d.FXGrid;
    ctl::click(grid, int(grid.ColWidth[0]) + 20, int(grid.HeadHeight + (0 - grid.IndexTop) * grid.RowHeight + 10));
    if (d.ButL[1]->isVisible())
        ctl::click(*d.ButL[1], 20, 10);
    else
        ADD_FAILURE() << "choosing stored chain 1 showed no box 2";
}

} // namespace testsupport
