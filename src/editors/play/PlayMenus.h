#pragma once
// The pop-up menus of the playing windows.
#include <cstdint>

namespace PlayMenus {

// The 16 MIDI channels ("Channel 1" ... "Channel 16") at a screen point: the chosen channel
// 0-15, or -1 when the menu was dismissed.
int64_t Popchannel(int64_t x, int64_t y);

} // namespace PlayMenus
