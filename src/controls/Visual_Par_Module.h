#pragma once
// Support pictures of the parameter controls: the six LED sets, the shared value-field surfaces
// and the bevelled label frame built in code.
#include <QImage>
#include <QSize>

#include <array>
#include <cstdint>

namespace Visual_Par_Module {

// Red, yellow, green, pink, yellow solo and red mute LEDs; entry 0 off, 1 on, 2 pressed.
extern std::array<QImage, 3> LedRd, LedYe, LedGr, LedPi, LedYem, LedRdm;
// The LED sets by number, as the LED button's colour type counts them.
enum LedSet : int64_t { kLedRed = 0, kLedYellow = 1, kLedGreen = 2, kLedPink = 3, kLedSolo = 4, kLedMute = 5 };
// Picture index (0 off, 1 on, 2 the third state) of LED set `set` (0..5, LedRd to LedRdm);
// nullptr for a set or index outside those ranges or an entry that stayed empty. Loads the
// sets when the opening routine has not, so a control made on its own draws the same.
const QImage* led(int64_t set, int64_t index);
// The size of the red LED's first picture: an LED switch of the parameter controls is hit
// within it. Empty when that picture is missing.
QSize ledSwitchSize();
// The value-field surfaces a control picks with BackValue; only entry 0 is made (60 x 14).
extern std::array<QImage, 11> ContrLabSurf;

// Loads the LED sets, then builds surfaces 0 and 1 (1 stays empty). Called by the opening
// routine before any control is made; the controls also call it themselves when a surface is
// still empty, so a control made without the opening routine draws the same.
void LoadAllControlSupport();
void LoadLEDs();
// Number 0 builds the value-box surface into entry 0 (replacing it); every other number nothing.
void LoadValueBack(int64_t number);
// The surface at index, or nullptr for an index outside 0..10 or an empty entry.
const QImage* surface(int64_t index);

// A bevelled label frame of w x h: shaded grey rows, dark top-left edges, light bottom-right
// edges, transparent corners. A new picture on every call.
QImage f_DrawBevelGlobal(int64_t w, int64_t h);

} // namespace Visual_Par_Module
