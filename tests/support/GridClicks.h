#pragma once
// A click on the row of a list grid that shows a value, as a musician clicks it: in its name
// column, dx pixels into it (vary dx between two clicks in a row so they are not taken for a
// double click). False when no row shows the value.
#include "controls/ControlEvents.h" // tests/controls/: real mouse events (ctl::click)
#include "controls/QvrGridBase.h"

#include <cstdint>

namespace testsupport {

inline bool clickRowOf(QvrGridBase& grid, int64_t id, int dx = 20)
{
    int64_t row = -1;
    for (int64_t r = 0; r < grid.getRows() && row < 0; ++r)
        if (grid.rowValue(r) == id)
            row = r;
    if (row < 0)
        return false;
    ctl::click(grid, int(grid.ColWidth[0]) + dx, int(grid.HeadHeight + (row - grid.IndexTop) * grid.RowHeight + 10));
    return true;
}

} // namespace testsupport
