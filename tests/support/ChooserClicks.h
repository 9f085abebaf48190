#pragma once
// A musician's pick in the program chooser that has just opened.
#include "editors/select/ProgSelect.h"
#include "support/GridClicks.h"
#include "support/TestEnvironment.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdint>

namespace testsupport {

// The program chooser just opened: the row of program id, shown among every ID, clicked `dx`
// pixels into its name column, then the chooser closed. False when no chooser was open or its
// list showed no row of id.
inline bool chooseInOpenChooser(int64_t id, int dx = 20)
{
    QApplication::processEvents();
    ProgSelect* chooser = ProgSelect::existing();
    if (!chooser || !chooser->isVisible())
        return false;
    QvrGridBase& grid = *chooser->PRGSGrid;
    grid.ChangeMode(0, {}, 8191, "All Programs:");
    grid.SetValue(id, true);
    grid.setRow(-1);
    const bool found = clickRowOf(grid, id, dx);
    QApplication::processEvents();
    if (ProgSelect* still = ProgSelect::existing(); still && still->isVisible())
        still->close();
    return found;
}

// The same, as a test's step: program id picked, the chooser closed and its answers settled.
inline void pickFromTheChooser(int64_t id)
{
    ASSERT_TRUE(chooseInOpenChooser(id)) << "no program chooser open, or no row of program " << id;
    ASSERT_TRUE(settle());
}

} // namespace testsupport
