#pragma once
// The extra common parameters of a program: intonation map (400), key (401) and arpeggiator
// preset (402). Their controls live in the program-common set; a value change is cached for its
// channel and applied through the program-common apply routine, which sends it as a class-1
// parameter message on the address the control carries.
#include "tables/MenuTree.h"

#include <cstdint>
#include <string>

class QvrVirPRGCont;

namespace ProgCommExtraModule {

using Int = int64_t;

// Makes controls 400-402 anew and gives them their descriptors and message addresses.
void Initialize_commonEXTRA();

// The value text of an extra parameter ("NONE" and intonation names, key names, numbers).
std::string ExtraLabel(Int parameter, Int value);
// The value menu of an extra parameter: one leaf per value min..max that has a text.
MenuTree::Node ExtraMenu(Int parameter, Int min, Int max);
// Pops that menu at a screen point; MenuTree::kNoChoice when closed without a choice.
Int PopMenuEXTRAPar(Int parameter, Int min, Int max, Int x, Int y);

// A control's menu request: the intonation map opens the intonation selector for the current
// channel's program (hook PatIntEdit_ShowMe), the key its value menu, the arpeggiator preset nothing.
void EXTRA_ShowMenu(QvrVirPRGCont& control, Int layer, Int parameter, Int x, Int y);
// A value change: cached for the channel, applied (edit buffer, message), then shown.
void EXTRA_ValueChanged(QvrVirPRGCont& control, Int channel, Int layer, Int parameter, Int value);

} // namespace ProgCommExtraModule
