#pragma once
// The computer-keyboard and on-screen piano player's globals.
#include <cstdint>

namespace Key_Piano_Module {

// MIDI channel 0..15 of the notes played from the computer keyboard and the on-screen piano.
extern int64_t MIDI_CH;
// Greater than 0 while the on-screen piano window is open.
extern int64_t VPiano_Win;

} // namespace Key_Piano_Module
