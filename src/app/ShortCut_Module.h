#pragma once
// Opening the MIDI setup window or the on-screen piano by a code.
#include <cstdint>

namespace ShortCut_Module {

// Code 1 shows the MIDI setup window, code 2 the on-screen piano; any other code does nothing.
// The second and third arguments are not used.
void Editor(int64_t code, int64_t second, int64_t third);

} // namespace ShortCut_Module
