// SysEx assembly of the instrument's input must take any bytes cut into any packets, and hand on
// only well-formed messages: F0, data bytes, F7, never longer than the limit. The input is a
// list of packets, each one length byte followed by that many bytes. The same packets then go
// through the whole incoming dispatcher, receive dispatcher included.
#include "FuzzSupport.h"

#include "midi/FIFOClass.h"
#include "midi/Mtn_MIDI_Declarations_Module.h"
#include "midi/Mtn_MIDI_Module.h"
#include "midi/SysExAssembly.h"
#include "model/Declaration_Module.h"
#include "model/MtnClass.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

std::vector<std::string> packets(const uint8_t* data, size_t size)
{
    std::vector<std::string> list;
    size_t i = 0;
    while (i < size) {
        const size_t n = data[i++];
        const size_t take = n < size - i ? n : size - i;
        list.emplace_back(reinterpret_cast<const char*>(data + i), take);
        i += take;
    }
    return list;
}

void check(const std::string& message)
{
    if (message.size() < 2 || message.size() > SysExAssembly::kMaxMessageSize)
        __builtin_trap();
    if (static_cast<uint8_t>(message.front()) != 0xF0 || static_cast<uint8_t>(message.back()) != 0xF7)
        __builtin_trap();
    for (size_t i = 1; i + 1 < message.size(); ++i)
        if (static_cast<uint8_t>(message[i]) >= 0x80)
            __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::initOnce();
    const std::vector<std::string> list = packets(data, size);

    SysExAssembly assembly;
    for (const std::string& p : list) {
        const uint8_t first = p.empty() ? 0 : static_cast<uint8_t>(p[0]);
        // The dispatcher hands the assembly only what begins as SysEx.
        if (!p.empty() && first != 0xF0 && first != 0xF7 && first >= 0x80)
            continue;
        for (const std::string& m : assembly.Add(p))
            check(m);
    }

    if (!Mtn_MIDI_Declarations_Module::FIFO)
        Mtn_MIDI_Declarations_Module::Reset_FIFO();
    // A program change is shown from the object store, as the started editor has it.
    if (!Declaration_Module::MtnOBJ)
        Declaration_Module::MtnOBJ.create();
    Mtn_MIDI_Module::Assembly().Clear();
    for (const std::string& p : list)
        Mtn_MIDI_Module::SysexFilter(p);
    return 0;
}
