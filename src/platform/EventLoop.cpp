#include "platform/EventLoop.h"

#include <QCoreApplication>

namespace platform {

namespace {
bool g_yieldEnabled = true;
bool g_running = false;
}

LongLoop::LongLoop() : accepted_(!g_running)
{
    if (accepted_)
        g_running = true;
}

LongLoop::~LongLoop()
{
    if (accepted_)
        g_running = false;
}

void LongLoop::yield()
{
    if (!accepted_ || !g_yieldEnabled || !QCoreApplication::instance())
        return;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void setYieldEnabled(bool enabled) { g_yieldEnabled = enabled; }
bool longLoopRunning() { return g_running; }

} // namespace platform
