// FM parts from the instrument port: a program dump of part 9 for the channel and layer the first
// two bytes choose, its data the rest of the input, through SysEx assembly and the receive
// dispatcher into the edit buffer; then every FM control reads, labels and edits the shown layer.
// Whatever arrives, a part is taken whole into a 2000-byte block or refused, and no reader or
// writer leaves the block.
#include "FuzzSupport.h"

#include "model/Declaration_Module.h"
#include "model/MacModule.h"
#include "model/Program_Banks_Module.h"
#include "midi/FIFOClass.h"
#include "midi/InstrumentIds.h"
#include "midi/Model_Module.h"
#include "midi/Mtn_MIDI_Declarations_Module.h"
#include "midi/Mtn_MIDI_Module.h"
#include "model/FMControls.h"
#include "model/FM_Class.h"
#include "model/MtnProgClass.h"
#include "platform/LoopbackTransport.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

platform::LoopbackTransport* g_transport = nullptr;

void setUpOnce()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    MacModule::MACX = true;
    g_transport = fuzzsupport::loopbackInstrument();
    for (int ch = 0; ch < 16; ++ch)
        Program_Banks_Module::MtnEDIT[ch].create();
    FM_Module::Initialize_FM();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::initOnce();
    setUpOnce();
    if (size < 2)
        return 0;
    const int channel = data[0] & 0x0F;
    const int layer = data[1] & 0x7F;
    Declaration_Module::CUR_CHANNEL = channel;
    Declaration_Module::CUR_LAYER = layer % 10;
    Declaration_Module::LAYR_Win = data[0] & 0x10;
    Mtn_MIDI_Declarations_Module::FIFO = std::make_unique<FIFOClass>();

    std::string m = {char(0xF0), char(InstrumentIds::kManufacturerId), char(InstrumentIds::kDefaultFamilyId),
                     char(InstrumentIds::kDefaultModelId), char(InstrumentIds::kDefaultDeviceId)};
    m += std::string{2, 0, 0, char(channel), 9, char(layer), 1};
    // The data as it came, with any status byte inside taken as the end of the message.
    for (size_t i = 2; i < size; ++i)
        m.push_back(char(data[i] & ((data[0] & 0x20) ? 0xFF : 0x7F)));
    m.push_back(char(0xF7));
    Mtn_MIDI_Module::SysexFilter(m);
    Mtn_MIDI_Module::SysexFilter(std::string(1, char(0xF0))); // drop a partial message

    MtnProgClass& p = Program_Banks_Module::MtnEDIT[channel]();
    for (int l = 0; l < 8; ++l)
        if (p.FM(l)->DATA.size() < FM_Class::kBlockSize)
            std::abort();
    // Every control reads and labels the shown layer; a few edit it with values from the input.
    const int shown = int(Declaration_Module::CUR_LAYER);
    for (int64_t n = 0; n <= 2000; ++n)
        if (FMControl* c = FM_Module::QVR_FM(n)) {
            if (const auto v = c->valueFor(channel, shown))
                c->labelFor(channel, shown, *v);
            if (size > 2 && n % 97 == data[2] % 97)
                c->PutValue(channel, shown, c->Min + int64_t(data[size - 1]) % (c->Max - c->Min + 1));
        }
    Mtn_MIDI_Declarations_Module::FIFO.reset();
    g_transport->clearSent();
    return 0;
}
