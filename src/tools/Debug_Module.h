#pragma once
// Developer switches.
namespace Debug_Module {

// Flipped by a developer command; nothing reads it yet.
extern bool DEBUGNRPN_WIN;
// True exactly while the extra-data byte list is shown; nothing reads it yet.
extern bool DebExtra_ON;
// True exactly while the object-transfer compare window is shown; the transfer feeds the window
// the objects it receives only while it is.
extern bool DebugOb_Win;

} // namespace Debug_Module
