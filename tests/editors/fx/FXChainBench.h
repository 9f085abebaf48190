/*
 * Each test gets a rig of its own, built with the fixture object and destroyed in TearDown. The
 * helpers reach one chain from both ends, the simulated instrument's copy and the editor's global
 * model, so a test can change one side, let messages settle and compare the other.
 */
#pragma once
// The FX chain editor on the simulated instrument (tests/support/FXEditorRig.h) as a fixture.
#include "controls/ControlDomains.h"
#include "controls/PopupMenu.h"
#include "controls/QvrVirPRGCont.h"
#include "editors/fx/FXChainPanel.h"
#include "editors/fx/FXRackCon.h"
#include "editors/fx/FXWin.h"
#include "editors/fx/New_FXModule.h"
#include "editors/fx/RecFX.h"
#include "midi/FIFOClass.h"
#include "midi/Master_Module.h"
#include "midi/Mtn_MIDI_Declarations_Module.h"
#include "midi/NRPN_Module.h"
#include "midi/ObjectModule.h"
#include "model/Declaration_Module.h"
#include "model/FXChainClass.h"
#include "model/FX_menu_Module.h"
#include "model/MtnClass.h"
#include "support/BusyMachine.h"
#include "support/FXEditorRig.h"
#include "support/TestEnvironment.h"
#include "tables/FXALGModule.h"
#include "tables/FX_Module.h"

#include <gtest/gtest.h>

#include <memory>

namespace fxbench {

using Int = int64_t;
namespace D = Declaration_Module;
constexpr int kChannel = testsupport::FXEditorRig::kChannel, kChain = testsupport::FXEditorRig::kChain;

class Bench : public ::testing::Test {
protected:
    void SetUp() override
    {
        alg = rig_->alg;
        // A fatal failure here keeps the test body from running, so tests can rely on alg having
        // five parameters.
        ASSERT_GE(FXALGModule::FX_Alg_Obj->algParCount(alg), 5) << "no algorithm with 5 parameters in the catalogue";
    }
    void TearDown() override { rig_.reset(); }

    Int valueOf(int k, int i) const { return rig_->valueOf(k, i); }
    platform::ByteBuffer boxImage(Int algorithm, const std::vector<int>& values) const
    {
        return rig_->boxImage(algorithm, values);
    }
    void instrumentChain(int n, const std::string& name = "Big Hall") { rig_->sampleChain(n, name); }
    testsupport::SimulatedInstrument::FXChain& onInstrument() { return sim.fxChains[{kChannel, kChain}]; }
    FXChainClass& inEditor() { return D::MtnChain[kChain](); }
    FXWin& openEditor(Int boxes)
    {
        FXWin& w = rig_->openEditor(boxes);
        // EXPECT, not ASSERT: a fatal assertion cannot be used in a function that returns a value,
        // so a wrong box count is recorded and the test goes on.
        EXPECT_EQ(w.ChainMap->NoOfFX, boxes);
        return w;
    }
    bool settle(int ms = testsupport::kBusyMachineMs) { return rig_->settle(ms); }
    int countCommands(int command) const
    {
        int n = 0;
        // Only the first element is compared: commands starting 3, 5, 3 give 2 for command 3.
        for (const auto& c : sim.fxCommands)
            n += c[0] == command;
        return n;
    }

    std::unique_ptr<testsupport::FXEditorRig> rig_ = std::make_unique<testsupport::FXEditorRig>();
    // Initialised from rig_, so it must stay declared after it; not to be used once TearDown has
    // reset the rig.
    testsupport::SimulatedInstrument& sim = rig_->sim;
    Int alg = 0;
};

} // namespace fxbench
