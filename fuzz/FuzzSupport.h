#pragma once
// Shared set-up of the fuzz programs: one offscreen QApplication, message boxes answered at once,
// every folder in a temporary place, yielding off, the editor's log quiet (FUZZ_LOG=1 keeps it).
namespace fuzzsupport {
void initOnce();
}
