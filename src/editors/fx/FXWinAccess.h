#pragma once
// What the FX page module asks of the FX chain editor and the extra FX box window: redraw one
// box parameter where it shows. Each window is touched only while its open flag says it is open.
#include <cstdint>

namespace FXWinAccess {
// The box's rack panel (while Declaration_Module::FXWin_Win is 1) and the extra box window's
// panel, for that parameter of the box it shows (while Declaration_Module::FXMore_Win is 1).
void redrawBoxParameter(int64_t box, int64_t parameter);
} // namespace FXWinAccess
