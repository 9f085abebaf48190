#pragma once
// The acknowledgement follow-up register: a sender that expects the instrument's acknowledgement
// to trigger a further step sets ACK_OPCODE just before it sends; the receive dispatcher runs
// ACK_ACTION on the next acknowledgement.
#include <cstdint>
#include <string>

namespace Opcode_Module {

using Int = int64_t;

// 0: no follow-up waits.
extern Int ACK_OPCODE;
// Data kept for a follow-up (a box image to send after the acknowledgement).
extern std::string ACK_DATA;

// Reads the register, clears it and runs the follow-up it named; always empties ACK_DATA.
void ACK_ACTION(Int id, Int type, Int slot, Int part, Int sub, Int mode);

} // namespace Opcode_Module
