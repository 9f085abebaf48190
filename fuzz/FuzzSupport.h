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

// For programs that make and free large buffers on every run (whole stores, window pictures):
// the address sanitizer holds freed blocks back for 64 MB of later frees (not 256 MB), so memory
// is reused instead of fresh pages being cleared for every run, and it keeps eight frames of each
// allocation's stack instead of thirty. A use after free within that window is still caught.
#define FUZZ_REUSE_FREED_MEMORY()                                                                      \
    extern "C" const char* __asan_default_options() { return "quarantine_size_mb=64:malloc_context_size=8"; }
