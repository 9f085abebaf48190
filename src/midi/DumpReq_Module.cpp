#include "midi/DumpReq_Module.h"

#include "midi/MIDI_Module.h"

namespace DumpReq_Module {

namespace {
// Object-type bytes of the dump protocol.
constexpr Int kProgram = 2, kMaster = 4, kAlgorithm = 5, kSetup = 11, kFXChain = 13;

Int slotFor(Int id, Int channel) { return id != 0 ? kStoredSlot : channel; }
} // namespace

std::string requestMessage(Int id, Int type, Int slot, Int part, Int sub)
{
    std::string m = MIDI_Module::SYSEX_HEADER();
    for (Int v : {type, id / 128, id % 128, slot, part, sub, Int(0)})
        m.push_back(char(v < 0 || v > 0x7F ? 0xFF : v)); // an out-of-range field makes the message invalid
    m.push_back(char(0xF7));
    return m;
}

bool Dump_Request(Int id, Int type, Int slot, Int part, Int sub)
{
    return MIDI_Module::Send_sysex(requestMessage(id, type, slot, part, sub));
}

bool ASK_PROGRAM_COMM(Int id, Int channel) { return Dump_Request(id, kProgram, slotFor(id, channel), 0, 0); }
bool ASK_PROGRAM_LAYER(Int id, Int channel, Int layer)
{
    return Dump_Request(id, kProgram, slotFor(id, channel), 1, layer);
}
bool ASK_PROGRAM_Zuv(Int id, Int channel) { return Dump_Request(id, kProgram, slotFor(id, channel), 2, 0); }
bool ASK_PROGRAM_INFO(Int id, Int channel) { return Dump_Request(id, kProgram, slotFor(id, channel), 4, 0); }
bool ASK_PROGRAM_VPT(Int id, Int channel) { return Dump_Request(id, kProgram, slotFor(id, channel), 5, 0); }
bool ASK_PROGRAM_EXTRA(Int id, Int channel) { return Dump_Request(id, kProgram, slotFor(id, channel), 7, 0); }

bool ASK_ALG(Int id, Int channel, Int layer)
{
    if (id != 0)
        return Dump_Request(id, kAlgorithm, kStoredSlot, 0, 0);
    return Dump_Request(0, kAlgorithm, channel, 1, layer);
}

bool ASK_SETUP_BASE(Int id) { return Dump_Request(id, kSetup, slotFor(id, 0), 0, 0); }
bool ASK_SETUP_FX(Int id) { return Dump_Request(id, kSetup, slotFor(id, 0), 1, 0); }
bool ASK_SETUP_ZONE(Int id, Int zone) { return Dump_Request(id, kSetup, slotFor(id, 0), 2, zone); }
bool ASK_SETUP_ZONE_ADD(Int id, Int zone) { return Dump_Request(id, kSetup, slotFor(id, 0), 5, zone); }

bool ASK_FX_CHAIN(Int id, Int channel, Int chain)
{
    return Dump_Request(id, kFXChain, slotFor(id, channel), 0, id != 0 ? 0 : chain);
}
bool ASK_FX_CHAINBOX(Int id, Int channel, Int box, Int chain)
{
    return Dump_Request(id, kFXChain, slotFor(id, channel), 16 + box, id != 0 ? 0 : chain);
}
bool ASK_FX_VP(Int id, Int channel, Int chain)
{
    return Dump_Request(id, kFXChain, slotFor(id, channel), 4, id != 0 ? 0 : chain);
}

bool ASK_MASTER_MIDI() { return Dump_Request(0, kMaster, 0, 0, 0); }
bool ASK_MASTER_FX() { return Dump_Request(0, kMaster, 0, 1, 0); }
bool ASK_MASTER_EDIT() { return Dump_Request(0, kMaster, 0, 2, 0); }
bool ASK_MASTER_VOLP() { return Dump_Request(0, kMaster, 0, 3, 0); }
bool ASK_MASTER_MESS() { return Dump_Request(0, kMaster, 0, 5, 0); }

} // namespace DumpReq_Module
