#pragma once
// The acknowledgement follow-up register: a sender that expects the instrument's acknowledgement
// to trigger a further step sets ACK_OPCODE just before it sends; the receive dispatcher runs
// ACK_ACTION on the next acknowledgement.
//
// Follow-ups: 1301 asks for the FX chain again after a box insert (selector ACK_LayerPlus);
// 3000 + dump type byte follows a delete (the object is taken out of the editor's store only
// now that the instrument has confirmed it, and programs, setups and FX chains are read back).
// A follow-up that waits for one object's acknowledgement (a delete) only takes an
// acknowledgement of that object; others go on to the transmit spool as usual.
#include "platform/ByteBuffer.h"

#include <cstdint>
#include <string>

namespace Opcode_Module {

using Int = int64_t;

// 0: no follow-up waits.
extern Int ACK_OPCODE;
// The FX chain selector recorded with code 1301.
extern Int ACK_LayerPlus;
// The object a delete follow-up waits for (dump type byte and ID), set by the delete command.
extern Int ACK_Type;
extern Int ACK_ID;
// Data kept for a follow-up (a box image to send after the acknowledgement).
extern std::string ACK_DATA;

// Takes the acknowledgement (its fields) and runs the pending follow-up.
void ACK_ACTION(Int id, Int type, Int slot, Int part, Int sub, Int mode);
// The name bytes of an info reply as text: bytes below 20 or above 127 become blanks, and blanks
// are appended up to 20 bytes.
std::string TrimSpaceName(const platform::ByteBuffer& bytes);

} // namespace Opcode_Module
