/*
 * Turns whatever the given code throws into a false result, one count and one warning in the log.
 */
#include "platform/Exceptions.h"

#include <QtGlobal>

namespace platform {

namespace {
int g_dropped = 0;
}

bool guardEvent(const char* where, const std::function<void()>& code)
{
    try {
        // An empty code throws std::bad_function_call here, so it too is counted and answers
        // false.
        code();
        return true;
    } catch (const std::exception& e) {
        noteDroppedFailure(where, e.what());
    } catch (...) {
        noteDroppedFailure(where, "unknown failure");
    }
    return false;
}

void noteDroppedFailure(const char* where, const char* what)
{
    ++g_dropped;
    qWarning("%s: dropped failure: %s", where, what);
}

int droppedFailureCount() { return g_dropped; }

} // namespace platform
