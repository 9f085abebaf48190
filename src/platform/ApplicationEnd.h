#pragma once
// What lives for the whole run (a window made once, an engine, an owner of timers) goes while the
// application still stands, never in the exit handlers after it, where Qt's own state is gone:
// its holder keeps it by a plain pointer (or empties its owner in the release), so the exit
// handlers find nothing left to destroy, and registers here how to let it go. The application's
// end (the GuardedApplication's destructor, before Qt's application object goes) runs every
// release, the last registered first.
#include <functional>

namespace platform {

void atApplicationEnd(std::function<void()> release);
// Runs the releases registered so far (the application's end does; a program whose application
// object is not a GuardedApplication calls it before the application goes).
void releaseAtApplicationEnd();

} // namespace platform
