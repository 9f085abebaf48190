#pragma once
// The FX chain editor on the simulated instrument: the shipped FX algorithm catalogue, the object
// store and the 501 chain edit objects, the FX page tables and domains, and an edit chain of the
// program on channel 0 (its insert chain, 35) that the instrument holds with n boxes of one
// algorithm. Helpers open the editor (as its opener does, without the modal wait) and wait for
// the chain to be laid out.
#include "controls/ControlDomains.h"
#include "controls/PopupMenu.h"
#include "controls/QvrVirPRGCont.h"
#include "editors/fx/FXChainPanel.h"
#include "editors/fx/FXRackCon.h"
#include "editors/fx/FXWin.h"
#include "editors/fx/New_FXModule.h"
#include "editors/fx/RecFX.h"
#include "midi/FIFOClass.h"
#include "midi/MIDI_codec_Module.h"
#include "midi/Master_Module.h"
#include "midi/Mtn_MIDI_Declarations_Module.h"
#include "midi/NRPN_Module.h"
#include "midi/MIDI_Module.h"
#include "midi/MIDI_OSX_Module.h"
#include "midi/Model_Module.h"
#include "model/MacModule.h"
#include "midi/ObjectModule.h"
#include "model/Declaration_Module.h"
#include "model/FXChainClass.h"
#include "model/FX_menu_Module.h"
#include "model/MtnClass.h"
#include "model/Win_Manage_Module.h"
#include "platform/BundleTexts.h"
#include "platform/Paths.h"
#include "support/SimulatedInstrument.h"
#include "support/TestEnvironment.h"
#include "tables/FXALGModule.h"
#include "tables/FX_Module.h"

#include <gtest/gtest.h>

namespace fxbench {

using Int = int64_t;
namespace D = Declaration_Module;
constexpr int kChannel = 0, kChain = 35;

// The algorithm of the shipped catalogue with the most parameters (the first of them).
inline Int algorithmWithMostParameters()
{
    const FX_Alg_Class& cat = *FXALGModule::FX_Alg_Obj;
    Int best = 0;
    for (Int n = 1; n < 1500; ++n)
        if (cat.recordCount(n) >= cat.algParCount(n) && !cat.algName(n).empty() &&
            cat.algParCount(n) > cat.algParCount(best))
            best = n;
    return best;
}

// A box image as the instrument keeps it: two spare bytes, the algorithm, two more, then the
// values two bytes each, the algorithm's first at its value offset.
inline platform::ByteBuffer boxImage(Int algorithm, const std::vector<int>& values)
{
    const std::size_t first = std::size_t(FXALGModule::FX_Alg_Obj->algParOffset(algorithm));
    platform::ByteBuffer b(6 + 2 * (first + 71));
    b.setUInt16(2, unsigned(algorithm));
    for (std::size_t i = 0; i < values.size(); ++i)
        b.setUInt16(6 + 2 * (first + i), unsigned(values[i] < 0 ? values[i] + 65536 : values[i]));
    return b;
}

class Bench : public ::testing::Test {
protected:
    void SetUp() override
    {
        BundleTexts::clearCache();
        platform::setResourcesFolderOverride(VORLAN_SOURCE_RESOURCES);
        FXALGModule::FX_Alg_Obj = std::make_unique<FX_Alg_Class>();
        FXALGModule::FX_Alg_Obj->Constructor();
        D::MtnOBJ.reset(std::make_unique<MtnClass>());
        for (auto& chain : D::MtnChain)
            chain.reset(std::make_unique<FXChainClass>());
        Mtn_MIDI_Declarations_Module::FIFO = std::make_unique<FIFOClass>();
        MacModule::MACX = true;
        Model_Module::Family_ID = 70;
        Model_Module::Model_ID = 2;
        Model_Module::Device_ID = 0;
        MIDI_Module::resetState();
        MIDI_OSX_Module::Initialize_MIDI_OSX();
        MIDI_Module::MIDI_OUT_NUMBER = 0;
        MIDI_Module::MIDI_IN_NUMBER = 0;
        MIDI_OSX_Module::MIDI_OUT_OSX_ACTIVATE();
        MIDI_OSX_Module::MIDI_IN_OSX_ACTIVATE();
        ASSERT_TRUE(sim.transport().outputOpen());
        D::CUR_CHANNEL = kChannel;
        D::CUR_LAYER = 0;
        ObjectModule::Cur_Chain = 0;
        FX_Module::FXCHANGED = false;
        FX_menu_Module::Copy_FXBox.reset();
        New_FXModule::Initialize_QVRFX();
        New_FXModule::installDomains();
        RecFX::install();
        FXWin::install();
        NRPN_Module::Reset_NRPNs();
        Win_Manage_Module::Pref_Control[0] = 1; // one wheel notch, one step
        alg = algorithmWithMostParameters();
        ASSERT_GE(FXALGModule::FX_Alg_Obj->algParCount(alg), 5) << "no algorithm with 5 parameters in the catalogue";
        // The instrument's own table of where an algorithm's values start in a box.
        sim.fxValueOffsets[int(alg)] = int(FXALGModule::FX_Alg_Obj->algParOffset(alg));
    }
    void TearDown() override
    {
        PopupMenu::setChooser({});
        MIDI_OSX_Module::KillMIDI_OSX();
        RecFX::setGiveUpTime(4000);
        platform::setResourcesFolderOverride("");
        BundleTexts::clearCache();
        FXALGModule::FX_Alg_Obj.reset();
        D::MtnOBJ.reset(nullptr);
        for (auto& chain : D::MtnChain)
            chain.reset(nullptr);
        Mtn_MIDI_Declarations_Module::FIFO.reset();
        controls::clearDomains();
    }

    // Value i of box k as the instrument first holds it: inside the parameter's range, one below
    // its maximum where the range allows, so a step either way stays in range.
    Int valueOf(int k, int i) const
    {
        const FX_Alg_Class& cat = *FXALGModule::FX_Alg_Obj;
        const Int lo = cat.get_Param_Min(alg, i), hi = cat.get_Param_Max(alg, i);
        const Int span = hi - lo + 1;
        Int v = lo + (10 * k + i) % std::max<Int>(span, 1);
        if (v == hi && hi > lo)
            v = hi - 1;
        if (v == lo && hi > lo + 1)
            v = lo + 1;
        return v;
    }
    // The instrument's edit chain with n boxes; box k holds presets 100 + k and values valueOf(k, i).
    void instrumentChain(int n, const std::string& name = "Big Hall")
    {
        testsupport::SimulatedInstrument::FXChain c;
        c.name = name;
        c.base = platform::ByteBuffer(500);
        c.base.setByte(2, 20);
        for (int r = 0; r < 30; ++r)
            for (int i = 0; i < 4; ++i)
                c.base.setByte(std::size_t(50 + 10 * r + i), 255);
        c.base.setByte(351, n);
        for (int k = 0; k < n; ++k) {
            c.base.setUInt16(std::size_t(352 + 2 * k), unsigned(100 + k));
            std::vector<int> values;
            for (int i = 0; i < int(FXALGModule::FX_Alg_Obj->algParCount(alg)); ++i)
                values.push_back(int(valueOf(k, i)));
            c.boxes[k] = boxImage(alg, values);
        }
        sim.fxChains[{kChannel, kChain}] = c;
    }
    testsupport::SimulatedInstrument::FXChain& onInstrument() { return sim.fxChains[{kChannel, kChain}]; }
    FXChainClass& inEditor() { return D::MtnChain[kChain](); }

    // Opens the editor on the program's insert chain as its opener does (enter command first),
    // without the modal wait, and waits until the chain is laid out.
    FXWin& openEditor(Int boxes)
    {
        ObjectModule::Cur_Chain = kChain;
        Master_Module::COM_FXBOXenter(kChain);
        FXWin& w = FXWin::instance();
        w.openFor(503, 0);
        EXPECT_TRUE(testsupport::pumpUntil([&] { return w.ChainMap->NoOfFX == boxes && !New_FXModule::RecFX_ON; }, 4000));
        testsupport::pumpFor(20);
        return w;
    }
    // Waits until no transfer runs any more.
    bool settle(int ms = 4000)
    {
        const bool done = testsupport::pumpUntil([] { return !New_FXModule::RecFX_ON && !RecFX::existing(); }, ms);
        testsupport::pumpFor(20);
        return done;
    }
    int countCommands(int command) const
    {
        int n = 0;
        for (const auto& c : sim.fxCommands)
            n += c[0] == command;
        return n;
    }

    testsupport::SimulatedInstrument sim;
    Int alg = 0;
};

} // namespace fxbench
