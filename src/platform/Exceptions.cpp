#include "platform/Exceptions.h"

#include <QtGlobal>

namespace platform {

namespace {
int g_dropped = 0;
}

bool guardEvent(const char* where, const std::function<void()>& code)
{
    try {
        code();
        return true;
    } catch (const std::exception& e) {
        ++g_dropped;
        qWarning("%s: dropped failure: %s", where, e.what());
    } catch (...) {
        ++g_dropped;
        qWarning("%s: dropped unknown failure", where);
    }
    return false;
}

int droppedFailureCount() { return g_dropped; }

} // namespace platform
