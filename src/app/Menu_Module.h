#pragma once
// The window menus every editor window can pop at a contextual click.
#include <cstdint>

class QWidget;

namespace Menu_Module {

// Pops the one-item menu "Full Screen ON/OFF" at the screen point (x, y); choosing the item
// toggles the window between full screen and its normal state. A window gone while the menu
// was open is left alone.
void PopNAMM(QWidget* window, int64_t x, int64_t y);

// Whether contextual clicks pop the window menu: everywhere but macOS, where the system's
// own full-screen control serves.
bool windowMenuOnContextClick();

} // namespace Menu_Module
