#pragma once
// The modulation menus as the editor pages open them: each builds its tree (tables/
// Modul_Module.h), pops it up at the screen point and returns the chosen number, or
// MenuTree::kNoChoice (999) when the user closes it without choosing.
#include <cstdint>

namespace Modul_Module {

using Int = int64_t;

// A control source (0-255) for a layer, program-common, FM or CC-sequencer control.
Int PopMenuModContol(Int channel, Int x, Int y, bool globalsOnly);
Int PopMenuModContol_Vor(Int channel, Int x, Int y, bool globalsOnly);
// An FX modulation source (0-127, 129-132, 252-255).
Int PopMenuModFX(Int x, Int y);
Int PopMenuModFX_Vor(Int x, Int y);
// A setup controller destination (-1-181).
Int PopMenuMultiDest(Int channel, Int x, Int y);
Int PopMenuMultiDest_Vor(Int channel, Int x, Int y);

} // namespace Modul_Module
