#pragma once
// A musician's pick in the program chooser that has just opened.
#include "editors/select/ProgSelect.h"
#include "support/GridClicks.h"
#include "support/TestEnvironment.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdint>

namespace testsupport {

// The program chooser just opened: program id picked with the mouse among every ID, the chooser
// closed and its answers settled.
inline void pickFromTheChooser(int64_t id)
{
    QApplication::processEvents();
    ProgSelect* chooser = ProgSelect::existing();
    ASSERT_TRUE(chooser && chooser->isVisible());
    chooser->PRGSGrid->ChangeMode(0, {}, 8191, "All Programs:");
    chooser->PRGSGrid->SetValue(id, true);
    chooser->PRGSGrid->setRow(-1);
    ASSERT_TRUE(clickRowOf(*chooser->PRGSGrid, id));
    chooser->close();
    ASSERT_TRUE(settle());
}

} // namespace testsupport
