#pragma once
// Developer switches.
namespace Debug_Module {

// Flipped by a developer command; nothing reads it yet.
extern bool DEBUGNRPN_WIN;
// True exactly while the extra-data byte list is shown; nothing reads it yet.
extern bool DebExtra_ON;

} // namespace Debug_Module
