// A layer panel kept to the end of the process (as a benchmark or a late owner keeps it) goes
// without painting: its pages are destroyed after the painting machinery may already be gone.
#include "editors/LayerPagesBench.h"

#include <cstdlib>

namespace {

using namespace layerbench;

// Made before main, so it is destroyed after everything painting set up during the run.
std::unique_ptr<layerhost::LayerContainer> g_kept;

class PageTeardown : public LayerPanelBench {};

TEST_F(PageTeardown, APanelDestroyedAtProcessExitPaintsNothingAndEndsCleanly)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            g_kept = std::move(panel);
            g_kept->resize(1024, 2100);
            g_kept->DisplayLayer();
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
