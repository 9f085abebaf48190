// A layer panel kept to the end of the process (as a benchmark or a late owner keeps it) goes
// without painting: its pages are destroyed after the painting machinery may already be gone.
#include "model/Program_Banks_Module.h"
#include "model/LayerMap.h"
#include "model/MtnProgClass.h"
#include "controls/QvrVirPRGCont.h"
#include "editors/layer/host/LayerContainer.h"
#include "editors/program/New_ProgramModule.h"
#include "tables/LayerBoundsModule.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <memory>

namespace {

namespace NP = New_ProgramModule;

// Made before main, so it is destroyed after everything painting set up during the run.
std::unique_ptr<layerhost::LayerContainer> g_kept;

// The panel as the layer-pages benchmark builds it, kept in g_kept, then the process ends.
[[noreturn]] void buildKeepAndExit()
{
    LayerBoundsModule::MakeLayerBounds();
    NP::Initialize_QVRCOM();
    NP::Initialize_QVRLAY();
    NP::installDomains();
    Program_Banks_Module::configLayerMap();
    Program_Banks_Module::MtnEDIT[0].create();
    std::array<int64_t, 501> v{};
    for (int i = 0; i <= 500; ++i)
        if (const QvrVirPRGCont* c = NP::QVRLAY(i))
            v[size_t(i)] = (c->Min + c->Max) / 2;
    NP::APL_StdLayer(0, 0, v);
    g_kept = std::make_unique<layerhost::LayerContainer>();
    g_kept->resize(1024, 2100);
    g_kept->keyRangeChanged = [](int64_t, int64_t) {};
    g_kept->headerBarRedraw = [] {};
    g_kept->functionsRedraw = [] {};
    g_kept->DisplayLayer();
    std::exit(0);
}

TEST(PageTeardown, APanelDestroyedAtProcessExitPaintsNothingAndEndsCleanly)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(buildKeepAndExit(), ::testing::ExitedWithCode(0), "");
}

} // namespace
