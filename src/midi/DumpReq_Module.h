#pragma once
// Dump requests: the messages that ask the instrument for one part of an object. Each request is
// the SysEx header, object type, ID / 128, ID % 128, slot, part, sub, mode 0 and F7. An ID of 0
// addresses the instrument's edit objects (slot 0, or the MIDI channel where the request names
// one); any other ID addresses the stored object of that ID, with slot 32.
#include <cstdint>
#include <string>

namespace DumpReq_Module {

using Int = int64_t;

inline constexpr Int kStoredSlot = 32;

// The request message itself (nothing sent).
std::string requestMessage(Int id, Int type, Int slot, Int part, Int sub);
// Sends it; false when the transport refused it (an ID or field out of range is refused).
bool Dump_Request(Int id, Int type, Int slot, Int part, Int sub);

bool ASK_PROGRAM_COMM(Int id, Int channel);
bool ASK_PROGRAM_LAYER(Int id, Int channel, Int layer);
bool ASK_PROGRAM_Zuv(Int id, Int channel);
bool ASK_PROGRAM_INFO(Int id, Int channel);
bool ASK_PROGRAM_VPT(Int id, Int channel);
bool ASK_PROGRAM_EXTRA(Int id, Int channel);
bool ASK_ALG(Int id, Int channel, Int layer);
bool ASK_SETUP_BASE(Int id);
bool ASK_SETUP_FX(Int id);
bool ASK_SETUP_ZONE(Int id, Int zone);
bool ASK_SETUP_ZONE_ADD(Int id, Int zone);
bool ASK_FX_CHAIN(Int id, Int channel, Int chain);
bool ASK_FX_CHAINBOX(Int id, Int channel, Int box, Int chain);
bool ASK_FX_VP(Int id, Int channel, Int chain);
bool ASK_MASTER_MIDI();
bool ASK_MASTER_FX();
bool ASK_MASTER_EDIT();
bool ASK_MASTER_VOLP();
bool ASK_MASTER_MESS();

} // namespace DumpReq_Module
