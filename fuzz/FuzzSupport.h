#pragma once
// Shared set-up of the fuzz programs: one offscreen QApplication, message boxes answered at once,
// every folder in a temporary place, yielding off.
namespace fuzzsupport {
void initOnce();
}
