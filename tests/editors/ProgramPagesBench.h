/*
 * Gives tests of the program pages a gtest fixture that stands in for everything around the pages
 * and keeps what they ask of it. Hook calls land in one ordered list of text lines, menu and organ
 * map questions are answered from fields the test fills, and MIDI output is read back from the
 * simulated instrument's transport. The pages, hooks and edit buffers are global, so SetUp
 * rebuilds them and TearDown empties them around each test. A derived fixture runs Bench::SetUp
 * before its own set-up and Bench::TearDown after its own cleaning up. Answers from the instrument
 * are handled only once a test calls connectInput.
 */
#pragma once
// The program pages as the start-up builds them, with every hook of ProgramPageHooks recorded as
// one line of text (menus answer what the test says), the 16 edit buffers made, and the loopback
// transport with the simulated instrument on its far end. Each test starts from scratch.
#include "model/Declaration_Module.h"
#include "model/Program_Banks_Module.h"
#include "model/Win_Manage_Module.h"
#include "controls/ControlDomains.h"
#include "controls/ControlLog.h"
#include "editors/program/New_ProgramModule.h"
#include "editors/program/ProgramPageHooks.h"
#include "midi/FIFOClass.h"
#include "midi/InstrumentIds.h"
#include "midi/InstrumentPresence.h"
#include "midi/Model_Module.h"
#include "midi/Mtn_MIDI_Module.h"
#include "model/Global_Module.h"
#include "midi/Mtn_MIDI_Declarations_Module.h"
#include "model/LayerMap.h"
#include "model/MtnProgClass.h"
#include "model/ProgramViews.h"
#include "support/SimulatedInstrument.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace programbench {

using Int = int64_t;
namespace H = ProgramPageHooks;

inline std::string str(Int v) { return std::to_string(v); }

// The ASR 2, LFO 2 and FUNCTIONS parts of a window, as lines of text and as state.
struct RecordingPanel : H::GlobalsPanel {
    // Separate from Bench::calls, so the order of a panel's repaints against the hook lines is not
    // recorded.
    std::vector<std::string> calls;
    // The caption flag starts true and the others false, so a caption found hidden was hidden by a
    // call.
    bool altColours = false, asrBadge = false, lfoBadge = false, asr2Caption = true, programSet = false;
    std::string row1, row3;
    uint32_t row1Colour = 0, row3Colour = 0;

    void setAsr2AlternativeColours(bool on) override { altColours = on; }
    void paintAsr2() override { calls.push_back("paint ASR 2"); }
    void setAsrBadgeVisible(bool v) override { asrBadge = v; }
    void setLfoBadgeVisible(bool v) override { lfoBadge = v; }
    void setAsr2CaptionVisible(bool v) override { asr2Caption = v; }
    void selectProgramSet(bool program) override { programSet = program; }
    // Row 1 goes to row1 and every other number to row3; the last label set replaces the one
    // before.
    void setFunctionRowLabel(int row, const std::string& caption, uint32_t rgb) override
    {
        (row == 1 ? row1 : row3) = caption;
        (row == 1 ? row1Colour : row3Colour) = rgb;
    }
    void redrawFunctionsPage() override { calls.push_back("functions page"); }
    void repaintCommon(Int n) override { calls.push_back("C" + str(n)); }
    void repaintLayer(Int n) override { calls.push_back("L" + str(n)); }
};

class Bench : public ::testing::Test {
protected:
    void SetUp() override
    {
        using namespace New_ProgramModule;
        namespace D = Declaration_Module;
        resetAll();
        D::Zuv_MODE.fill(false);
        Initialize_QVRCOM();
        Initialize_QVRLAY();
        Initialize_QVRZuv();
        installDomains();
        // installHooks fills only the hooks it names, so the clearing has to come first to drop
        // others still set from before.
        H::clear();
        installHooks();
        Program_Banks_Module::configLayerMap();
        for (int ch = 0; ch < 16; ++ch)
            Program_Banks_Module::MtnEDIT[ch].create();
        D::CUR_CHANNEL = 0;
        D::CUR_LAYER = 0;
        D::PrgCOMM_Win = D::LAYR_Win = D::ZuvWin_win = false;
        D::Slid_Win = 0;
        Win_Manage_Module::Pref_Control[0] = 1;
        Mtn_MIDI_Declarations_Module::FIFO = std::make_unique<FIFOClass>();
        InstrumentPresence::reset(); // on line, whatever an earlier test left
        // If this fails, gtest skips the test body but still runs TearDown.
        ASSERT_TRUE(sim.transport().openOutput(0));
        // Cleared once the output is open, so that sent() starts with the test's own messages.
        sim.transport().clearSent();
        controls::clearLog();
    }
    void TearDown() override
    {
        namespace D = Declaration_Module;
        // The hooks hold this fixture's address, which is gone soon after TearDown; none may stay
        // installed.
        H::clear();
        controls::clearDomains();
        // SetUp does not reset the installed views, so a test that installs its own relies on this
        // line to take them out again.
        ProgramViews::install(nullptr);
        New_ProgramModule::resetAll();
        for (auto& b : Program_Banks_Module::MtnEDIT)
            b.clear();
        D::Zuv_MODE.fill(false);
        D::PrgCOMM_Win = D::LAYR_Win = D::ZuvWin_win = false;
        D::Slid_Win = 0;
        D::CUR_CHANNEL = 0;
        D::CUR_LAYER = 0;
    }

    // LayerPanelBench wraps the two layer window hooks and writes their lines itself, so a change
    // to the "layer window L" or "layer window C" text here must be made there too.
    void installHooks()
    {
        auto& h = H::hooks();
        // Value 5 for parameter 79 of layer 2 on channel 0 reads "LAY 0/2/79=5"; channel and layer
        // are written as passed, counted from whatever the caller uses.
        h.LAY_Parameter = [this](Int ch, Int l, Int p, Int v) { add("LAY " + key(ch, l, p) + "=" + str(v)); };
        h.LAY_Mod_Parameter = [this](Int b, Int f, Int ch, Int l, Int v) {
            add("MOD block " + str(b) + " field " + str(f) + " " + str(ch) + "/" + str(l) + "=" + str(v));
        };
        h.COM_Parameter = [this](Int ch, Int p, Int v) { add("COM " + str(ch) + "/" + str(p) + "=" + str(v)); };
        // The answer is not used up: both menu hooks return the same menuAnswer at every call
        // until the test changes it, and an empty optional until it is set.
        h.PopMenuLayerPar = [this](Int l, Int p, Int mn, Int mx, H::ScreenPoint at) {
            add("menu layer " + str(l) + " param " + str(p) + " " + str(mn) + ".." + str(mx) + " at " + str(at.x) +
                "," + str(at.y));
            return menuAnswer;
        };
        h.PopMenuZuvPar = [this](Int kind, Int mn, Int mx, H::ScreenPoint at) {
            add("organ menu kind " + str(kind) + " " + str(mn) + ".." + str(mx) + " at " + str(at.x) + "," +
                str(at.y));
            return menuAnswer;
        };
        // The channel is noted even when the parameter has no entry, but does not affect the
        // answer. With organMap holding {3, 40}, parameter 3 gives 40 and parameter 4 gives
        // nullopt; of two entries for one parameter the first wins.
        h.VP_Zuv_Map = [this](Int ch, Int p) -> std::optional<Int> {
            mapAsked.push_back(ch);
            auto it = std::find_if(organMap.begin(), organMap.end(), [p](auto e) { return e.first == p; });
            if (it == organMap.end())
                return std::nullopt;
            return it->second;
        };
        h.Send_NRPN_VPT = [this](Int ch, Int c, Int v) { add("VPT " + str(ch) + "/" + str(c) + "=" + str(v)); };
        h.AlgBank_ShowMe = [this](Int l) { add("alg bank " + str(l)); };
        // The flag and the screen point are left out of the line, so a test cannot check them
        // through calls.
        h.KeyMSel_ShowMe = [this](Int l, bool, Int p, Int km, H::ScreenPoint) {
            add("key maps layer " + str(l) + " param " + str(p) + " id " + str(km));
        };
        h.FXSelect_ShowMe = [this](Int mode, Int ch, Int l, Int chain) {
            add("fx select " + str(mode) + " " + str(ch) + "/" + str(l) + " chain " + str(chain));
        };
        // Only the code and the channel are recorded; the three numbers after them are dropped.
        h.SongSelect_ShowMe = [this](const std::string& code, Int ch, Int, Int, Int) {
            add("song select " + code + " " + str(ch));
        };
        h.layerWindowLayer = [this](Int p) { add("layer window L" + str(p)); };
        h.layerWindowCommon = [this](Int p) { add("layer window C" + str(p)); };
        h.programCommonWindow = [this](Int p) { add("common window C" + str(p)); };
        h.slidersWindow = [this](Int p) { add("sliders C" + str(p)); };
        h.organWindowLayer = [this](Int p) { add("organ window L" + str(p)); };
        // K marks an organ parameter, where L marks a layer one and C a common one, so equal
        // numbers stay distinct in the text.
        h.organWindowOrgan = [this](Int p) { add("organ window K" + str(p)); };
        h.organWindowCommon = [this](Int p) { add("organ window C" + str(p)); };
        h.organPercussionPanel = [this](Int p) { add("percussion K" + str(p)); };
        h.envelopeSetValueX = [this](int g, Int i, Int v) { add("env " + str(g) + " X" + str(i) + "=" + str(v)); };
        h.envelopeSetValueY = [this](int g, Int i, Int v) { add("env " + str(g) + " Y" + str(i) + "=" + str(v)); };
        h.envelopePaint = [this](int g) { add("env " + str(g) + " paint"); };
        // Hands out the fixture's own panel by address, so a test reads the resulting state
        // straight from layerPanel; LayerPanelBench replaces this with its real panel.
        h.layerWindowGlobals = [this] { return &layerPanel; };
        h.organWindowGlobals = [this] { return &organPanel; };
        // A fixed point keeps recorded positions independent of the real mouse.
        h.cursorPosition = [] { return H::ScreenPoint{500, 300}; };
    }

    static std::string key(Int ch, Int l, Int p) { return str(ch) + "/" + str(l) + "/" + str(p); }
    void add(const std::string& s) { calls.push_back(s); }
    // Compares whole lines: counting "sliders C1" does not count "sliders C12".
    int count(const std::string& s) const { return static_cast<int>(std::count(calls.begin(), calls.end(), s)); }
    bool has(const std::string& s) const { return count(s) > 0; }
    // The calls that start with prefix.
    std::vector<std::string> starting(const std::string& prefix) const
    {
        std::vector<std::string> r;
        // The match is on text, not on numbers: "LAY 0/1" also finds "LAY 0/12/79=5", so end the
        // prefix with the slash to mean layer 1 alone. The order of the calls is kept.
        for (const auto& c : calls)
            if (c.rfind(prefix, 0) == 0)
                r.push_back(c);
        return r;
    }
    // The instrument, as the editor has identified it, answers through the editor's input path.
    void connectInput()
    {
        Global_Module::offline = false;
        Model_Module::Family_ID = InstrumentIds::kDefaultFamilyId;
        Model_Module::Model_ID = InstrumentIds::kDefaultModelId;
        Model_Module::Device_ID = InstrumentIds::kDefaultDeviceId;
        sim.transport().openInput(platform::MidiInputRole::Instrument, 0);
        // Bytes arriving under another input role are dropped here.
        sim.transport().setInputHandler([](platform::MidiInputRole role, const std::string& bytes) {
            if (role == platform::MidiInputRole::Instrument)
                Mtn_MIDI_Module::SysexFilter(bytes);
        });
    }
    // The messages the editor sent since the last clear.
    std::vector<std::string> sent() { return sim.transport().sent(); }
    // What the given actions send, on a cleared transport (the transport is cleared after).
    template <typename F>
    std::vector<std::string> sentBy(F actions)
    {
        // Discards whatever was sent earlier, so read sent() first if that matters. The result
        // holds only what reached the transport by the time the actions return, and is a copy that
        // outlives the second clearing.
        sim.transport().clearSent();
        actions();
        auto r = sim.transport().sent();
        sim.transport().clearSent();
        return r;
    }
    // Takes 0 to 15, the buffers SetUp creates, and only until TearDown clears them.
    MtnProgClass& program(int ch) { return Program_Banks_Module::MtnEDIT[ch](); }

    testsupport::SimulatedInstrument sim;
    // gtest builds a new fixture object for each test, so this starts empty; clear it after
    // preparatory steps whose lines should not count.
    std::vector<std::string> calls;
    std::optional<Int> menuAnswer;
    std::vector<std::pair<Int, Int>> organMap; // organ parameter -> virtual parameter
    std::vector<Int> mapAsked;                 // channels whose organ map was read
    RecordingPanel layerPanel, organPanel;
};

} // namespace programbench
