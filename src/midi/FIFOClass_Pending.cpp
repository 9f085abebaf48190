// Handlers whose edit objects are not in the tree yet: they take nothing.
#include "midi/FIFOClass.h"

// The void handlers have empty bodies, so a reply passed to one ends there: no length check, no
// store, no follow-up request and no exception.
void FIFOClass::ReceiveROMCur(const std::string&, Int, Int, Int, Int, Int) {}
void FIFOClass::Receive_ROM_Prog_Comm_Cur(Int, const std::string&) {}
void FIFOClass::Receive_ROM_FX_Chain_Cur(Int, const std::string&) {}
void FIFOClass::Receive_ROM_FX_ChainBox_Cur(Int, Int, const std::string&) {}
void FIFOClass::Receive_Edit_FX_Chain(const std::string&, Int) {}
void FIFOClass::Receive_Edit_FX_ChainBox(const std::string&, Int) {}
void FIFOClass::Receive_Edit_FX_VP(const std::string&, Int) {}
void FIFOClass::ReceiveROM_FXChain(const std::string&, Int, Int, Int, Int, Int) {}
void FIFOClass::ReceiveROM_FXChainBox(const std::string&, Int, Int, Int, Int, Int) {}
void FIFOClass::ReceiveROM_FXBox(const std::string&, Int, Int, Int, Int, Int) {}
// This handler and the next must return a string, so they give an empty one for every input; the
// result says nothing about the reply's content.
std::string FIFOClass::Receive_ROM_FX_Chain(Int, const std::string&, bool) { return {}; }
std::string FIFOClass::Receive_ROM_FX_ChainBox(Int, Int, const std::string&, bool) { return {}; }
