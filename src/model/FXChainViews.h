#pragma once
// What an FX-chain edit object shows in the FX windows. The FX chain editor, the extra FX box
// window, the FX modulation pages and the FX transfer window install their functions here while
// they exist; the chain object calls one only when the window's open flag says it is open, so
// a received chain never creates a window.
#include "platform/ByteBuffer.h"

#include <cstdint>
#include <functional>
#include <string>

namespace FXChainViews {

using Int = int64_t;

struct Views {
    // FX modulation controls: show the 30 modulation records of a chain base image.
    std::function<void(const platform::ByteBuffer& chainBase)> applyModulation;
    // FX modulation window (open while Declaration_Module::FXMODWin_Win is 1): the chain being
    // edited was stored; its info block was stored (the unpacked block); the FX transfer window
    // fetched the chain before a changed info block goes out, which now goes to chain.
    std::function<void()> modulationChainStored;
    std::function<void(const platform::ByteBuffer& block)> modulationInfoStored;
    std::function<void(Int chain)> sendModulationInfo;
    // FX chain editor window (open while Declaration_Module::FXWin_Win is 1).
    std::function<void(Int boxCount)> organizeChain;
    std::function<void()> chainNamed;
    std::function<void(Int box, const std::string& category)> chainMapCaption;
    std::function<void(Int box, Int algorithm, Int parameterCount, const std::string& category)> selectRack;
    // Extra FX box window (open while Declaration_Module::FXMore_Win is above 0).
    std::function<void(Int algorithm, Int parameterCount, const std::string& category)> selectMoreRack;
    // The action the FX transfer window runs (its FlagX), while New_FXModule::RecFX_ON is set.
    std::function<Int()> transferAction;
    // Opens the FX transfer window for an action with its two arguments (it shows itself modally
    // and asks the instrument for what the action needs).
    std::function<void(Int action, Int a, Int b)> openTransferWindow;
};

// One registered table (model/ViewHub.h: every window registers its own with
// ViewHub<FXChainViews::Views> while open, and every registered table hears), for callers that
// fill single members.
Views& views();
// Empties that table and removes every other registration (tests; a restart).
void clear();

} // namespace FXChainViews
