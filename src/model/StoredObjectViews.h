#pragma once
// What stored objects show in the main window: the main window's bank browser installs these
// while it exists. A stored object calls them only when installed, so no update creates a window.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace StoredObjectViews {

struct Views {
    // Redraw the multi grid of the main window's bank browser.
    std::function<void()> multiGridRedraw;
    // Show zone tiles 0 to lastZone of the zone strip (-1 hides all 16).
    std::function<void(int64_t lastZone)> zoneStrip;
    // Fill zone tile z: program ID high and low byte, lowest key, highest key, MIDI channel.
    std::function<void(int64_t zone, const std::array<int64_t, 5>& values)> zoneTile;
    // Line 0 of the preset display of the arpeggiator editor (while Declaration_Module::ArpEdit_ON)
    // and of the CC step sequencer window (while CCS_Module::ccsWin_ON).
    std::function<void(const std::string& name)> arpPresetCaption;
    std::function<void(const std::string& name)> ccsPresetCaption;
    // Redraws the CC step sequencer window from the current channel's edit buffer.
    std::function<void()> ccsDisplay;
    // The save dialog of minor objects stored object (type code, ID), confirmed by the
    // instrument: a selector of that kind lists every ID and chooses it.
    std::function<void(int64_t typeCode, int64_t id)> objectWritten;
};

// One registered table (model/ViewHub.h: every window registers its own with
// ViewHub<StoredObjectViews::Views> while open, and every registered table hears), for callers
// that fill single members.
Views& views();
// Empties that table and removes every other registration (tests; a restart).
void clear();

} // namespace StoredObjectViews
