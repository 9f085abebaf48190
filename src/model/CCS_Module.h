#pragma once
// Globals of the CC step sequencer window.
namespace CCS_Module {

// True while the CC step sequencer window is open.
extern bool ccsWin_ON;

} // namespace CCS_Module
