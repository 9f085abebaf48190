#pragma once
// The desktop conventions of the platform the editor really runs on, for menus: macOS puts Quit
// in the application menu by itself, every other desktop keeps it at the end of the File menu.
// (The MIDI port path has its own switch, MacModule::MACX.)
#include <QtGlobal>

namespace platform {

constexpr bool usesMacMenuConventions()
{
#ifdef Q_OS_MACOS
    return true;
#else
    return false;
#endif
}

} // namespace platform
