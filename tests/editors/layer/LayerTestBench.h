/*
 * Drives layer code through global edit buffers and caches, and records what reaches the views and
 * the simulated instrument. LayerBench creates the buffers, registers a RecordingLayerViews and
 * undoes both at the end, since that state outlives a single test. Its load() puts a program into
 * one channel and then empties the records, so a test sees only the effects of its own actions.
 * LayerDispatch stands in for the program pages: it passes control changes on to the layer code
 * and answers the controls' value and limit queries.
 */
#pragma once
// A channel's edit program on the simulated instrument for the layer tests: standard, FM or
// organ program in the edit buffer of one channel, the window flags cleared, and a recording
// set of layer views.
#include "model/Declaration_Module.h"
#include "model/MacModule.h"
#include "model/Program_Banks_Module.h"
#include "controls/ControlDomains.h"
#include "editors/layer/GEN_StrLayer_Module.h"
#include "editors/layer/LayerViews.h"
#include "editors/layer/Layer_Module.h"
#include "editors/program/New_ProgramModule.h"
#include "midi/NRPN_Module.h"
#include "model/EditBufferTestImages.h"
#include "model/LayerMap.h"
#include "model/MtnProgClass.h"
#include "support/SimulatedInstrument.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace layertest {

using Int = int64_t;
namespace D = Declaration_Module;

// Records every view call as one line, with the number of messages sent when it came.
struct RecordingLayerViews : LayerViews {
    std::vector<std::string> calls;
    std::function<std::size_t()> sentCount;
    // Parallel to calls: entry i belongs to calls[i], so a test can tell whether a view changed
    // before or after a message went out. Clear both together.
    std::vector<std::size_t> sentAtCall;
    void add(std::string s)
    {
        calls.push_back(std::move(s));
        sentAtCall.push_back(sentCount ? sentCount() : 0);
    }
    static std::string n(Int v) { return std::to_string(v); }
    // tileKeyMap(0, 1, 5) is recorded as "tile 0 km1 5".
    void tileKeyMap(Int l, Int w, Int k) override { add("tile " + n(l) + " km" + n(w) + " " + n(k)); }
    void tileGain(Int l, const std::string& t) override { add("tile " + n(l) + " gain " + t); }
    void tileKeyZone(Int l, Int lo, Int hi) override { add("tile " + n(l) + " keys " + n(lo) + "-" + n(hi)); }
    void tileASR(Int l, const std::array<Int, 6>& a) override
    {
        std::string s = "tile " + n(l) + " asr";
        for (Int v : a)
            s += " " + n(v);
        add(s);
    }
    // Solo is recorded only for a nonzero value, so switching it off leaves no line; mute records
    // 0 as well.
    void tileSolo(Int l, Int v) override { if (v) add("tile " + n(l) + " solo"); }
    void tileMute(Int l, Int v) override { add("tile " + n(l) + " mute " + n(v)); }
    void mixerKeyMap1(Int l, Int v) override { add("mixer " + n(l) + " km1 " + n(v)); }
    void mixerKeyMap2(Int l, Int v) override { add("mixer " + n(l) + " km2 " + n(v)); }
    void mixerStereo(Int l, Int v, bool show) override
    {
        add("mixer " + n(l) + " stereo " + n(v) + (show ? " km2 shown" : " km2 hidden"));
    }
    // The column is the first argument but the layer comes first in the text: mixerColumn(3, 0, 7)
    // gives "mixer 0 column 3 7".
    void mixerColumn(Int c, Int l, Int v) override { add("mixer " + n(l) + " column " + n(c) + " " + n(v)); }
    void mixerSolo(Int l, Int v) override { if (v) add("mixer " + n(l) + " solo"); }
    void arrangementKeyMap1(Int l, Int v) override { add("arrangement " + n(l) + " km1 " + n(v)); }
    void arrangementKeyMap2(Int l, Int v) override { add("arrangement " + n(l) + " km2 " + n(v)); }
    void arrangementStereo(Int l, Int v, bool show) override
    {
        add("arrangement " + n(l) + " stereo " + n(v) + (show ? " km2 shown" : " km2 hidden"));
    }
    void arrangementSolo(Int l, Int v) override { if (v) add("arrangement " + n(l) + " solo"); }
};

// What the program pages' dispatch does with a layer control's change: cache, then apply.
class LayerDispatch : public controls::ParameterDomain {
public:
    void route(QvrVirPRGCont&, const controls::RouteCall& call) override
    {
        if (call.route != controls::Route::LAYR_ValueChanged)
            return;
        // The cache is written first, so whatever LAY_Parameter reads from it is already the new
        // value.
        New_ProgramModule::PRG_LAY_SET(call.channel, call.layer, call.param, call.value);
        Layer_Module::LAY_Parameter(call.channel, call.layer, call.param, call.value);
    }
    // The layer controls show the layer cache and, for the pedals, the edit buffer's pedal table,
    // as the program pages' module reads them; its limit caches bound the dependent ranges.
    std::optional<Int> readValue(const QvrVirPRGCont&, const controls::ValueQuery& q) override
    {
        namespace P = New_ProgramModule;
        // Negative numbers must be refused before the casts below, which would turn them into huge
        // indexes. The upper bound of the index depends on the source and is checked there.
        if (q.channel < 0 || q.channel >= P::kChannels || q.layer < 0 || q.layer >= P::kCacheLayers || q.index < 0)
            return std::nullopt;
        const auto ch = static_cast<std::size_t>(q.channel), l = static_cast<std::size_t>(q.layer);
        if (q.source == controls::Source::PRG_LAY && q.index < P::kLayerSlots)
            return P::PRG_LAY[ch][l][static_cast<std::size_t>(q.index)];
        // PED_VALUE is indexed by the parameter number itself, so 22 reads entry 22, not entry 0.
        // A channel without an edit buffer gives no value.
        if (q.source == controls::Source::LayerPedal && q.index >= 22 && q.index <= 27 &&
            Program_Banks_Module::MtnEDIT[ch])
            return Program_Banks_Module::MtnEDIT[ch]->LAY_X[l].PED_VALUE[static_cast<std::size_t>(q.index)];
        return std::nullopt;
    }
    std::optional<Int> readLimit(controls::Limit limit, Int channel, Int layer) override
    {
        namespace P = New_ProgramModule;
        if (channel < 0 || channel >= P::kChannels || layer < 0 || layer >= P::kCacheLayers)
            return std::nullopt;
        const auto ch = static_cast<std::size_t>(channel), l = static_cast<std::size_t>(layer);
        switch (limit) {
        case controls::Limit::PRG_LAY_MIN_2: return P::PRG_LAY_MIN_2[ch][l];
        case controls::Limit::PRG_LAY_MAX_2: return P::PRG_LAY_MAX_2[ch][l];
        case controls::Limit::PRG_LAY_MIN_218: return P::PRG_LAY_MIN_218[ch][l];
        case controls::Limit::PRG_LAY_MAX_218: return P::PRG_LAY_MAX_218[ch][l];
        case controls::Limit::PRG_LAY_MAX_278: return P::PRG_LAY_MAX_278[ch][l];
        case controls::Limit::PRG_LAY_MAX_279: return P::PRG_LAY_MAX_279[ch][l];
        // A limit without a cache here is reported as absent, not as 0, which would be a real
        // bound.
        default: return std::nullopt;
        }
    }
};

enum class Kind { Standard, FM, Organ };

// Run before and after each test, because the flags are globals. A GONOT left true, for example,
// would keep block edits from being sent.
inline void clearFlags()
{
    D::PrgCOMM_Win = D::LAYR_Win = D::ZuvWin_win = false;
    D::LayMix_Win = D::LRARR_Win = D::LRMake_Win = 0;
    D::GONOT = false;
    D::Zuv_MODE.fill(false);
}

// A derived fixture calls this SetUp before its own steps and this TearDown after them, as
// LayerWindowBench does.
class LayerBench : public ::testing::Test {
protected:
    void SetUp() override
    {
        MacModule::MACX = true;
        // A failure here ends SetUp at once, and the test body is then skipped.
        ASSERT_TRUE(sim.transport().openOutput(0));
        Program_Banks_Module::configLayerMap();
        for (int ch = 0; ch < 17; ++ch)
            Program_Banks_Module::MtnEDIT[ch].create();
        clearFlags();
        D::CUR_CHANNEL = 2;
        D::CUR_LAYER = 0;
        // With the registers reset, the first parameter message goes out in full, whatever an
        // earlier test addressed last.
        NRPN_Module::Reset_NRPNs();
        Layer_Module::ResetSoloMute();
        GEN_StrLayer_Module::PARAMLAY = {-1, -1, -1, -1, -1};
        views.sentCount = [this] { return sim.transport().sent().size(); };
        // Registered by address, so it has to be removed before the fixture is destroyed.
        LayerViews::add(&views);
        sim.transport().clearSent();
    }
    void TearDown() override
    {
        LayerViews::remove(&views);
        for (auto& b : Program_Banks_Module::MtnEDIT)
            b.clear();
        clearFlags();
        D::CUR_CHANNEL = 0;
        D::CUR_LAYER = 0;
        Layer_Module::ResetSoloMute();
        // Only channel 2, the bench's current channel, is zeroed; a test that fills another
        // channel's cache must clean it up itself.
        auto& cache = New_ProgramModule::PRG_LAY[2];
        for (auto& layer : cache)
            layer.fill(0);
    }

    // The reference is good only until TearDown clears the buffers.
    MtnProgClass& program(int ch) { return Program_Banks_Module::MtnEDIT[ch](); }

    // A program of `layers` layers in the edit buffer of channel ch.
    void load(int ch, Kind kind, int layers = 3)
    {
        using namespace editbuftest;
        platform::ByteBuffer common = kind == Kind::Organ ? organCommonImage() : commonImage(layers);
        program(ch).Unpack_Common(commonPart(kind == Kind::FM ? "FM Bells" : "Warm Pad", common));
        // An organ program gets one layer whatever `layers` says.
        for (int n = 0; n < (kind == Kind::Organ ? 1 : layers); ++n) {
            platform::ByteBuffer image = layerImage(n);
            // The OR marks the layer as FM and keeps the byte's other bits: 0x04 would become
            // 0x24.
            if (kind == Kind::FM)
                image.setByte(17, image.byte(17) | 0x20);
            program(ch).Set_Layer(n, image);
        }
        // Assigned for every kind, so loading a standard program after an organ one switches the
        // mode off again.
        D::Zuv_MODE[static_cast<std::size_t>(ch)] = kind == Kind::Organ;
        sim.transport().clearSent();
        views.calls.clear();
        views.sentAtCall.clear();
    }

    // Reads the edit buffer, not the PRG_LAY cache, so a test can check the two separately. The
    // indexes are not checked here.
    Int dat(int ch, int layer, int parameter) { return program(ch).LAY_X[layer].DAT_L[parameter]; }

    // Declared before views, whose counter reads it, and therefore destroyed after them.
    testsupport::SimulatedInstrument sim;
    RecordingLayerViews views;
};

} // namespace layertest
