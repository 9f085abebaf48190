// Master section replies while the global settings window is open: each chunk of the input (up to
// eight) is one reply (its part chosen by its first byte: MIDI, FX, EDIT, volume/pan or messages) handed to
// the receive dispatcher, which stores it in the master object and has the window ask for the
// next section or draw all four pages from what it holds. A reply that is not its section's
// length changes nothing; every page control reads and shows whatever a stored one holds.
#include "FuzzSupport.h"

#include "editors/global/MasterVorlan.h"
#include "editors/master/New_MasterControls.h"
#include "midi/FIFOClass.h"
#include "midi/MIDI_codec_Module.h"
#include "model/Declaration_Module.h"
#include "model/MasterClass.h"
#include "model/MtnClass.h"
#include "platform/ByteBuffer.h"
#include "platform/Exceptions.h"

#include <QCoreApplication>

#include <cstdint>
#include <string>

FUZZ_REUSE_FREED_MEMORY()

namespace {

MasterVorlan* setUpOnce()
{
    static MasterVorlan* window = nullptr;
    if (window)
        return window;
    fuzzsupport::initOnce();
    fuzzsupport::loopbackInstrument();
    if (!Declaration_Module::MtnOBJ)
        Declaration_Module::MtnOBJ.create();
    if (!Declaration_Module::MtnMASTER)
        Declaration_Module::MtnMASTER.create();
    New_MasterModule::Initialize_MSTPAR();
    MasterVorlan::ShowMe();
    window = MasterVorlan::existing();
    return window;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    MasterVorlan* w = setUpOnce();
    if (!w)
        __builtin_trap();
    static FIFOClass fifo;
    static const int64_t parts[] = {0, 1, 2, 3, 5};
    // At most eight replies a run: enough for the whole chain of sections and a few more, where
    // an input of two-byte replies would otherwise draw the four pages two thousand times.
    std::size_t i = 0;
    for (int replies = 0; replies < 8 && i + 2 <= size; ++replies) {
        const int64_t part = parts[data[i] % 5];
        // The length in two bytes, scaled so packed section lengths come up.
        const std::size_t length = std::min<std::size_t>(size - i - 2, std::size_t(data[i + 1]) * 8 + (data[i] >> 3));
        std::string reply(11, '\0'); // the reply's header, which the dispatcher skips
        reply.append(reinterpret_cast<const char*>(data + i + 2), length);
        i += 2 + length;
        MasterClass& m = Declaration_Module::MtnMASTER();
        const platform::ByteBuffer mainBefore = m.DAT_M, fxBefore = m.DAT_F, editBefore = m.DAT_E,
                                   messBefore = m.DAT_MESS;
        // A section of the wrong length is refused and said as the receive dispatcher says it: by
        // a format exception, which it catches.
        try {
            fifo.ReceiveBUFR_Master(platform::ByteBuffer::fromString(reply), part);
        } catch (const platform::FormatException&) {
        }
        // Sections are judged by their unpacked length: the packed reply is longer.
        const std::size_t got =
            MIDI_codec_Module::Data_Unpack(platform::ByteBuffer::fromString(reply.substr(11))).size();
        if (part == 0 && got != MasterClass::kMainLength && !(m.DAT_M == mainBefore))
            __builtin_trap();
        if (part == 1 && got != MasterClass::kFXLength && !(m.DAT_F == fxBefore))
            __builtin_trap();
        if (part == 2 && got != MasterClass::kEditLength && !(m.DAT_E == editBefore))
            __builtin_trap();
        if (part == 5 && got != MasterClass::kMessagesLength && !(m.DAT_MESS == messBefore))
            __builtin_trap();
        if (m.DAT_M.size() != MasterClass::kMainLength || m.DAT_F.size() != MasterClass::kFXLength)
            __builtin_trap();
    }
    // Every page drawn from what the master object now holds.
    w->DisplayMaster();
    QCoreApplication::processEvents();
    return 0;
}
