#pragma once
// What each open window shows of a channel's program, beside what that channel's edit buffer
// holds: the name, the layout (standard, FM or organ) and the layer count. A journey (or a random
// walk through the editor) asks after an action whether every window agrees with the buffer.
//
// The windows read: the main window's name display (the current channel, program mode), its
// channel bar button, its zone row and the multi window's zone strip (multi mode), Program Common
// and the layer window (when they show the channel: it is the current one), the organ editor, the
// channel mixer's header. A window that does not show the channel is left out.
//
// The zone row and the multi window's zone strip show the zone of the edit multi: the program the
// multi gives the zone, by its stored name, which is not the buffer's program where the buffer
// kept an edit of another (an edit made in program mode, a duplicated zone). They are held
// against the multi; every other window against the buffer.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace testsupport {

struct WindowShows {
    std::string window; // "main display", "channel button", "zone row", "Program Common", ...
    std::string text;   // the caption or title it shows for the program
    std::string layout; // "standard", "FM", "organ", or empty where the window does not say
    int64_t layers = -1; // the layer count it shows, -1 where it does not say
    std::optional<std::string> wanted; // the text it should show where that is not the buffer's (the zone views)
};

struct ChannelTruth {
    int64_t channel = 0;
    // The edit buffer's program.
    std::string name;   // as shown (ObjectNames::shownName)
    std::string layout; // of the current layer for the layer window; of the program otherwise
    std::string programLayout;
    int64_t layers = 0;
    std::vector<WindowShows> windows;
    // One line for each window that disagrees with the edit buffer (the zone views: with the
    // edit multi); empty when all agree. With a window's name, that window's lines only.
    std::vector<std::string> problems(const std::string& window = {}) const;
};

// What the open windows show for channel (0-15; in multi mode the zone).
ChannelTruth windowTruth(int64_t channel);

} // namespace testsupport
