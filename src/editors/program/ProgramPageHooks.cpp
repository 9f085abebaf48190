/*
 * Keeps one shared hook table, with a log line or Qt's cursor position as the fallback for an
 * empty hook.
 */
#include "editors/program/ProgramPageHooks.h"

#include "controls/ControlLog.h"

#include <QCursor>

namespace ProgramPageHooks {

Hooks& hooks()
{
    static Hooks h;
    return h;
}

// Assigns into the same static object, so references already taken from hooks() stay valid and see
// empty functions.
void clear() { hooks() = Hooks(); }

void logMissing(const char* what)
{
    controls::logLine(std::string("program pages: ") + what + " is not installed; nothing done");
}

ScreenPoint cursor()
{
    if (hooks().cursorPosition)
        return hooks().cursorPosition();
    const QPoint p = QCursor::pos();
    return {p.x(), p.y()};
}

} // namespace ProgramPageHooks
