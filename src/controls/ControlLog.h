#pragma once
// The log of the parameter controls: what they could not do (a missing picture, an unset
// domain, an address never set, a value below the range), written as warnings. A line equal
// to the one before is not repeated, so a page repainting a broken control does not flood it.
#include <string>
#include <vector>

namespace controls {

void logLine(const std::string& text);
// The lines written since the last clear (tests read them).
const std::vector<std::string>& loggedLines();
void clearLog();

} // namespace controls
