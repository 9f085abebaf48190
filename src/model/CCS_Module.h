#pragma once
// Globals of the CC step sequencer: the open flags of its three windows and what the model asks
// of the open sequencer window.
#include <cstdint>
#include <functional>

namespace CCS_Module {

// True while the CC step sequencer window, its preset selector and its library window are open.
extern bool ccsWin_ON;
extern bool CCSSelect_win;
extern bool CCSLib_on;

struct WindowHooks {
    // One parameter of the current channel changed: (parameter, lane 0..3 or 4).
    std::function<void(int64_t param, int64_t lane)> displayParam;
};
// Filled by the window while it is open (the full display is StoredObjectViews::ccsDisplay).
WindowHooks& windowHooks();

} // namespace CCS_Module
