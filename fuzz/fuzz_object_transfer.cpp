// Arbitrary object-transfer replies (info, data, done, negative acknowledgements) during a
// one-object, bank or names run chosen by the first byte. Nothing may crash, overrun, index the
// store outside its slots or leave the run unable to end.
#include "FuzzSupport.h"

#include "model/Declaration_Module.h"
#include "midi/IOClass.h"
#include "midi/InstrumentIds.h"
#include "midi/MIDI_Module.h"
#include "midi/Model_Module.h"
#include "midi/ObjectModule.h"
#include "model/MtnClass.h"
#include "platform/ByteBuffer.h"
#include "platform/LoopbackTransport.h"
#include "platform/Timer.h"

#include <QLabel>
#include <QProgressBar>

#include <cstdint>
#include <string>

namespace {

platform::LoopbackTransport* g_transport = nullptr;

void setUpOnce()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    Model_Module::Family_ID = InstrumentIds::kDefaultFamilyId;
    Model_Module::Model_ID = InstrumentIds::kDefaultModelId;
    auto t = std::make_unique<platform::LoopbackTransport>();
    t->openOutput(0);
    g_transport = t.get();
    platform::setMidiTransport(std::move(t));
    Declaration_Module::MtnOBJ.create();
}

constexpr int64_t kTypes[] = {103, 112, 133, 138, 149, 151, 155, 156, 157, 158, 163, 164, 168, 174};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::initOnce();
    setUpOnce();
    if (size < 2)
        return 0;
    // The loopback records everything sent; kept over millions of runs it would grow without end.
    g_transport->clearSent();
    static QLabel label;
    static QProgressBar bar;
    static platform::Timer closing;
    ObjectModule::I_O_I() = IOClass();
    IOClass& io = ObjectModule::I_O_I();
    ObjectModule::Chunk_Size_IN = 16 + data[1] % 64;
    const int64_t type = kTypes[data[0] % (sizeof(kTypes) / sizeof(kTypes[0]))];
    const int64_t first = 1 + data[1] % 8;
    if (data[0] & 0x40)
        io.PREPARE_CONTROLS(&bar, &label, &closing);
    switch ((data[0] >> 4) % 3) {
    case 0: io.REQUEST_ROM_ONE(type, first, first, 0, 0); break;
    case 1: io.REQUEST_ROM_BANK(type, first, first + 4, 0, 0); break;
    default: io.REQUEST_ROM_BANK_NAME(type, first, first + 4, 0, 20); break;
    }
    // Each reply: four filler bytes, then the message from its byte 5 on.
    std::string message;
    auto deliver = [&] {
        if (message.empty())
            return;
        platform::ByteBuffer buffer = platform::ByteBuffer::fromString(std::string(4, '\0') + message);
        io.Receive(buffer);
        message.clear();
    };
    for (size_t i = 2; i < size; ++i) {
        if (data[i] == 0xF0) {
            deliver();
            continue;
        }
        message.push_back(char(data[i]));
    }
    deliver();
    io.STOP_RECEIVE();
    return 0;
}
