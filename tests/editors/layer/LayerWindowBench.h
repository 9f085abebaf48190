#pragma once
// A layer bench with the layer window: the program-common and layer control sets built, a layer domain installed, and
// the window opened at a size that shows its pages, with nothing of its opening left in the sent
// messages.
#include "editors/layer/LayerTestBench.h"

#include "controls/ControlDomains.h"
#include "editors/layer/LAYR.h"
#include "editors/layer/RenWin.h"
#include "editors/program/New_ProgramModule.h"
#include "model/AlgControl.h"
#include "model/Alg_Fun_Module.h"

#include <QApplication>

#include <memory>

namespace layertest {

template <class Domain = LayerDispatch>
class LayerWindowBench : public LayerBench {
protected:
    void SetUp() override
    {
        LayerBench::SetUp();
        New_ProgramModule::resetAll();
        // Both control sets, as start-up builds them before any window.
        New_ProgramModule::Initialize_QVRCOM();
        New_ProgramModule::Initialize_QVRLAY();
        // The algorithm model, as start-up makes it before any window.
        Alg_Fun_Module::AlgCnt = std::make_shared<AlgControl>();
        controls::setDomain(controls::kLayer, std::make_shared<Domain>());
        LAYR::hooks() = {};
    }
    void TearDown() override
    {
        delete LAYR::existing();
        delete RenWin::existing();
        LAYR::hooks() = {};
        controls::clearDomains();
        New_ProgramModule::resetAll();
        Alg_Fun_Module::AlgCnt.reset();
        LayerBench::TearDown();
    }
    // Shows the layer window on `layer`; `activate` runs its activation as a window manager would.
    LAYR& openWindow(int layer, bool activate)
    {
        D::CUR_LAYER = layer;
        LAYR& w = LAYR::instance();
        w.NoDump = true;
        w.resize(1024, 500);
        w.show();
        QApplication::processEvents();
        w.UpdateLR();
        if (activate)
            w.Event_Activate();
        sim.transport().clearSent();
        return w;
    }
};

} // namespace layertest
