#pragma once
// Shared set-up of the fuzz programs: one offscreen QApplication, message boxes answered at once,
// every folder in a temporary place, yielding off, the editor's log quiet (FUZZ_LOG=1 keeps it).
namespace platform {
class LoopbackTransport;
}

namespace fuzzsupport {
void initOnce();
// The instrument's identity set as the editor's defaults and a loopback transport in place of the
// MIDI ports, its output open; returns the transport (owned by the platform layer).
platform::LoopbackTransport* loopbackInstrument();
}
