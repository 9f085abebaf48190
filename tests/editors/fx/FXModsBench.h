#pragma once
// The FX modulation window on a chain of the simulated instrument: the program insert chain (35)
// of channel 0 with two boxes (algorithms 5 and 9, with 4 and 6 parameters), modulation row 0 on
// box 1 driven by controller 7, LFO, ASR and function settings, and an info block naming
// controller 7 "Volume". The window is opened as the FX chain window opens it, without the modal
// run, and the chain and its info block have arrived.
#include "support/FXFunctionTable.h"
#include "support/ReceiveTestBench.h"

#include "controls/ControlDomains.h"
#include "controls/PopupMenu.h"
#include "controls/QvrVirFXMCont.h"
#include "editors/fx/FXHostPages.h"
#include "editors/fx/FXMODCon.h"
#include "editors/fx/FXMODWin.h"
#include "editors/fx/New_FXModuleMods.h"
#include "midi/DumpReq_Module.h"
#include "midi/NRPN_Module.h"
#include "model/FXChainClass.h"
#include "model/FXChainViews.h"
#include "model/FXModRowCaches.h"
#include "model/Win_Manage_Module.h"
#include "tables/FXALGModule.h"

namespace fxmodstest {

using Int = int64_t;
using platform::ByteBuffer;
namespace D = Declaration_Module;

// Parameter k of every algorithm: "Par k", range -10..10 + k; parameter 3 is a depth of display
// type 49, unit 0 (the -104..104 depth).
class Catalogue : public controls::FxCatalogue {
public:
    std::optional<controls::FxParameter> parameter(Int, Int index) override
    {
        controls::FxParameter p;
        p.name = "Par " + std::to_string(index);
        p.min = -10;
        p.max = 10 + index;
        if (index == 3) {
            p.displayType = 49;
            p.unitType = 0;
        }
        return p;
    }
};

inline ByteBuffer infoBlock(const std::string& text)
{
    std::string b = std::string("\x01\x00\x00\x01", 4);
    b += std::string("\x00\x01\x00\x07\xFF\xFF", 6);
    const std::string t = text + std::string(1, '\0');
    b.push_back(char(t.size() >> 8));
    b.push_back(char(t.size() & 0xFF));
    b += t;
    return ByteBuffer::fromString(b);
}

class FXModsBench : public testsupport::ReceiveTestBench {
protected:
    void SetUp() override
    {
        ReceiveTestBench::SetUp();
        FXChainViews::clear();
        D::MtnOBJ.reset(std::make_unique<MtnClass>());
        D::MtnChain[35].create();
        ObjectModule::Cur_Chain = 35;
        D::CUR_CHANNEL = 0;
        D::CUR_LAYER = 0;
        D::Cur_FXChain = 4200;
        D::FXMODWin_Win = 0;
        Win_Manage_Module::Pref_Control[0] = 1;
        Win_Manage_Module::Pref_Control[2] = 0;
        New_FXModule::resetModRowCaches();
        controls::setFxCatalogue(std::make_shared<Catalogue>());
        auto algs = std::make_unique<FX_Alg_Class>();
        algs->fx_alg_param_count.assign(20, '\0');
        algs->fx_alg_param_count[5] = 4;
        algs->fx_alg_param_count[9] = 6;
        algs->fx_alg_param_pOffset.assign(40, '\0');
        algs->fx_alg_catehories.assign(80, ' ');
        FXALGModule::FX_Alg_Obj = std::move(algs);
        table = std::make_unique<testsupport::FXFunctionTable>();
        FXMODWin::install();
        New_FXModule::Initialize_QVRFXM();
        FXMODWin::changeRequestDelay() = 100;

        testsupport::SimulatedInstrument::FXChain chain;
        chain.name = "Ring Mod Space";
        chain.base = ByteBuffer(500);
        chain.base.setByte(351, 2);
        chain.base.setUInt16(352, 0);
        chain.base.setUInt16(354, 0);
        for (int r = 0; r < 30; ++r)
            chain.base.setUInt16(std::size_t(50 + 10 * r), 0xFFFF);
        // Row 0: box 1, parameter 3, adjust 4, source 7, depth -20.
        chain.base.setUInt16(50, 1);
        chain.base.setUInt16(52, 3);
        chain.base.setUInt16(54, 4);
        chain.base.setUInt16(56, 7);
        chain.base.setByte(58, 0xFF);
        chain.base.setByte(59, 256 - 20);
        for (std::size_t i = 4; i <= 8; ++i)
            chain.base.setByte(i, int(10 + i));
        for (std::size_t i : {20u, 21u, 22u, 23u, 25u})
            chain.base.setByte(i, int(i == 20 ? 7 : i == 21 ? 1 : 100 - i));
        chain.base.setByte(35, 3);  // function 1: type 3
        chain.base.setByte(36, 7);  // input a: controller 7
        chain.base.setByte(37, 140); // input b: a constant
        for (int b = 0; b < 2; ++b) {
            ByteBuffer box(500);
            box.setUInt16(2, b == 0 ? 5 : 9);
            chain.boxes[b] = box;
        }
        chain.info = infoBlock("Volume");
        sim->fxChains[{0, 35}] = chain;

        // The chain arrives as the FX chain window received it.
        DumpReq_Module::ASK_FX_CHAIN(0, 0, 35);
        ASSERT_TRUE(testsupport::pumpUntil([&] { return edit().ChainName().rfind("Ring Mod Space", 0) == 0; }));
        for (int b = 0; b < 2; ++b) {
            DumpReq_Module::ASK_FX_CHAINBOX(0, 0, b, 35);
            ASSERT_TRUE(testsupport::pumpUntil([&, b] { return edit().FXAlg[std::size_t(b)] == (b == 0 ? 5 : 9); }));
        }
        // The base again, now that the boxes' algorithms are known (the rows' ranges follow them).
        DumpReq_Module::ASK_FX_CHAIN(0, 0, 35);
        ASSERT_TRUE(testsupport::pumpUntil([&] { return New_FXModule::MOD_BoxFXID[0] == 9; }));
        sim->transport().clearSent();
    }
    void TearDown() override
    {
        PopupMenu::setChooser({});
        FXMODWin::writeDialog() = {};
        delete FXMODWin::existing();
        New_FXModule::flushChainRequest();
        D::FXMODWin_Win = 0;
        table.reset();
        controls::fxModRowHooks() = {};
        controls::setFxCatalogue(nullptr);
        FXALGModule::FX_Alg_Obj.reset();
        New_FXModule::resetModRowCaches();
        FXChainViews::clear();
        D::MtnChain[35].clear();
        D::MtnOBJ.clear();
        ReceiveTestBench::TearDown();
    }

    FXChainClass& edit() { return D::MtnChain[35](); }
    testsupport::SimulatedInstrument::FXChain& instrumentChain() { return sim->fxChains[{0, 35}]; }

    // Opens the window as the FX chain window does (caches filled, then the window) and waits
    // for the chain and its info block.
    FXMODWin& open()
    {
        const ByteBuffer& image = edit().DAT_C;
        New_FXModule::APL_FXMOD(image);
        for (Int page : {2, 3, 1})
            New_FXModule::applyFunctionPage(page, image);
        FXMODWin& w = FXMODWin::instance();
        w.openWithoutWaiting(35);
        QApplication::processEvents();
        EXPECT_TRUE(testsupport::pumpUntil([&] { return w.FXMOD->INFOFX.FX_Item_Count == 1; }));
        QApplication::processEvents();
        return w;
    }
    // The parameter messages the instrument took since the last clear.
    std::vector<testsupport::SimulatedInstrument::ParameterMessage> messages() const { return sim->parameterMessages; }
    int chainRequests() const
    {
        int n = 0;
        for (const std::string& m : sim->received())
            n += m.size() == 13 && uint8_t(m[5]) == 13 && uint8_t(m[9]) == 0 && uint8_t(m[11]) == 0;
        return n;
    }

    std::unique_ptr<testsupport::FXFunctionTable> table;
};

} // namespace fxmodstest
