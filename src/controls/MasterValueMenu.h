#pragma once
// The value menu of a master control: a pop-up of every value of a range that has a text.
#include <cstdint>
#include <optional>

namespace Mtn_MIDI_MODE_Module {

// Opens a pop-up menu at screen position (x, y) with the items of ValueMenuItems(code, first,
// last) and waits until it closes. The chosen value, or nothing when the menu closes without a
// choice; every value, 999 included, is a real choice. A range without texts (or with last below
// first) opens an empty menu, which closes with no choice.
std::optional<int64_t> PopUPMidModes(int64_t code, int64_t first, int64_t last, int64_t x, int64_t y);

} // namespace Mtn_MIDI_MODE_Module
