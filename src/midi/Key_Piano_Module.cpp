#include "midi/Key_Piano_Module.h"

namespace Key_Piano_Module {

int64_t MIDI_CH = 0;
int64_t VPiano_Win = 0;

} // namespace Key_Piano_Module
