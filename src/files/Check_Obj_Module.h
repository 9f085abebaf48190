#pragma once
// Checks that an object is complete before it is written to a file.
#include <string>

class FXChainClass;

namespace Check_Obj_Module {

// Empty when the chain's base and every one of its boxes are there; otherwise the message to
// show ("FXChain data missing - Receive object again." or "FXChain Box No. n - ...").
std::string Check_FXChain(const FXChainClass* chain);

} // namespace Check_Obj_Module
