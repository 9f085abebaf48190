#pragma once
// Developer switches.
namespace Debug_Module {

// Flipped by a developer command; nothing reads it yet.
extern bool DEBUGNRPN_WIN;

} // namespace Debug_Module
