// The MIDI setup window naming the MIDI system its ports come from, and saying plainly that
// there is none.
#include "ScreenshotRegistry.h"

#include "model/MacModule.h"
#include "editors/midi/MIDI_IO.h"
#include "midi/MIDI_Module.h"
#include "midi/MIDI_OSX_Module.h"
#include "platform/MidiTransport.h"
#include "support/NullTransport.h"

#include <memory>

namespace {

void shoot(const screenshots::Output& out, const QString& file, std::unique_ptr<platform::MidiTransport> transport)
{
    // The replaced transport is held here and put back at the end, so later sheets find the one
    // they started with.
    auto previous = platform::setMidiTransport(std::move(transport));
    MacModule::MACX = true;
    MIDI_Module::resetState();
    {
        MIDI_IO& window = MIDI_IO::instance();
        window.DisplayDevices();
        out.saveWidget(file, window);
        // The window is deleted while the transport it listed is still installed; the block ends
        // the reference with it.
        delete &window;
    }
    platform::setMidiTransport(std::move(previous));
}

screenshots::Sheet sheet("midi-system", [](const screenshots::Output& out) {
    shoot(out, "midi-system-in-use.png",
          std::make_unique<testsupport::PortListTransport>(
              std::vector<std::string>{"Vorlan Synth Out:MIDI 1", "Keystation:Keystation MIDI 1"},
              std::vector<std::string>{"Vorlan Synth In:MIDI 1"}));
    shoot(out, "midi-system-none.png", std::make_unique<testsupport::NullTransport>());
});

} // namespace
