#pragma once
// A musician's click on the row of a list (an object grid) that shows an object's ID.
#include "controls/ControlEvents.h"
#include "controls/QvrGridBase.h"

#include <QApplication>

#include <cstdint>

namespace testsupport {

// A press on the row of a list that shows id, dx pixels into its name column, with the given
// keys held; false when no row shows it.
inline bool clickRowOf(QvrGridBase& grid, int64_t id, int dx = 20, Qt::KeyboardModifiers keys = Qt::NoModifier)
{
    for (int64_t r = 0; r < grid.getRows(); ++r) {
        if (grid.rowValue(r) != id)
            continue;
        ctl::click(grid, int(grid.ColWidth[0]) + dx, int(grid.HeadHeight + (r - grid.IndexTop) * grid.RowHeight + 10),
                   Qt::LeftButton, keys);
        return true;
    }
    return false;
}

// Where the next of a musician's clicks on rows goes into the name column: moving across it, so
// two clicks never make a double click.
inline int nextRowClickX()
{
    static int turn = 0;
    return 20 + 35 * (turn++ % 3);
}

// A musician's click on the row that shows id, there (nextRowClickX), and what it posted handled;
// false when no row shows it.
inline bool clickRowAcross(QvrGridBase& grid, int64_t id)
{
    const bool found = clickRowOf(grid, id, nextRowClickX());
    QApplication::processEvents();
    return found;
}

} // namespace testsupport
