#pragma once
// The developer windows, which no menu bar offers: the SysEx monitor, the sent parameter-message
// list, the parameter- and command-message composers, the throughput test and the object-transfer
// compare window. install() puts in the opener "tsa-o-rama" (the multi window's developer button).
#include <string>

namespace DebugWindows {

void install();
// Opens (or brings to the front) the window of a developer command; false for another name.
bool open(const std::string& command);

} // namespace DebugWindows
