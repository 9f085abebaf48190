#pragma once
// The editor's dark look for what Qt draws itself: menus, message boxes, file and other dialogs,
// lists and combo boxes take the colours of the editor's own windows instead of the desktop's
// light default. Applied once to the application at start.
#include <QPalette>

namespace DarkLook {

// The palette of the look.
QPalette palette();
// Sets the style (Fusion, which follows the palette everywhere) and the palette on the
// application.
void apply();

} // namespace DarkLook
