#pragma once
// The layer host panel over the program pages as start-up builds them: the page rectangles made,
// the panel's routing installed on top of the recorded hooks (each routed value is still
// recorded), the layer window open, and a received layer put into the caches.
#include "ProgramPagesBench.h"

#include "editors/layer/host/LayerContainer.h"
#include "tables/LayerBoundsModule.h"

#include <array>
#include <memory>

namespace layerbench {

using namespace programbench;
using Int = int64_t;

// A received layer: every parameter a value inside its control's range, away from the ends.
inline std::array<Int, 501> receivedLayer()
{
    std::array<Int, 501> v{};
    for (Int p = 0; p <= 500; ++p) {
        const QvrVirPRGCont* c = New_ProgramModule::QVRLAY(p);
        if (!c || c->Max <= c->Min)
            continue;
        const Int span = c->Max - c->Min;
        v[static_cast<size_t>(p)] = c->Min + (span > 4 ? 1 + (p * 7) % (span - 2) : span);
    }
    v[6] = 1;    // stereo
    v[41] = 0;   // user amplitude envelope
    v[280] = 1;  // layer-specific FX
    v[7] = 0;
    return v;
}

class LayerPanelBench : public Bench {
protected:
    void SetUp() override
    {
        Bench::SetUp();
        LayerBoundsModule::MakeLayerBounds();
        Declaration_Module::LAYR_Win = true;
        values = receivedLayer();
        New_ProgramModule::APL_StdLayer(0, 0, values);
        panel = std::make_unique<layerhost::LayerContainer>();
        panel->resize(1024, 628);
        panel->installHooks();
        // The parts of the layer window a whole showing reaches, as LAYR hands them.
        panel->keyRangeChanged = [](Int, Int) {};
        panel->headerBarRedraw = [] {};
        panel->functionsRedraw = [] {};
        auto& h = H::hooks();
        // The panel stands for the layer window's program-global part, as LAYR::install hands it.
        h.layerWindowGlobals = [this] { return panel->globalsPanel(); };
        auto route = h.layerWindowLayer;
        h.layerWindowLayer = [this, route](Int p) {
            add("layer window L" + str(p));
            route(p);
        };
        auto routeC = h.layerWindowCommon;
        h.layerWindowCommon = [this, routeC](Int p) {
            add("layer window C" + str(p));
            routeC(p);
        };
        panel->DisplayLayer();
        calls.clear();
    }
    void TearDown() override
    {
        panel.reset();
        Bench::TearDown();
    }

    std::array<Int, 501> values{};
    std::unique_ptr<layerhost::LayerContainer> panel;
};

} // namespace layerbench
