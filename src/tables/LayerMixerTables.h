#pragma once
// The vocabulary of the layer mixer windows: the caption and offered range of every layer
// parameter they show (170 numbers between 0 and 326), the look a cell takes for a parameter
// (control kind, bevelled value box, value-box width), the groups of the layer FX parameters
// and the parameter chooser menu. Pure rows: nothing here depends on the instrument model or on
// the edited program.
#include "tables/MenuTree.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace LayerMixerTables {

using Int = int64_t;

// Layer parameter numbers run 0..500; numbers outside have no caption and the range 0..0.
inline constexpr Int kLastNumber = 500;

// Caption of a layer parameter (empty for a number no mixer offers), and its offered range.
std::string label(Int number);
Int minimum(Int number);
Int maximum(Int number);
// How many numbers have a caption (170).
int labelledCount();

// The look of a cell for a parameter: control kind (0 menu box, 1 LED, 2 horizontal slider,
// 3 knob, 4 vertical slider, 5 value box), bevelled value box, value-box width. `stored` is the
// kind as the table holds it; a cell never shows the slider kinds 2 and 4 but a knob.
struct Look {
    Int kind = 0;
    bool bevel = false;
    Int width = 0;
};
std::optional<Look> storedLook(Int number);
// The kind a cell shows for a stored kind: the sliders become knobs.
inline Int shownKind(Int kind) { return kind == 2 || kind == 4 ? 3 : kind; }

// The look of the layer arrangement window's value rows for a parameter: value boxes, menu
// boxes and LEDs only (173 numbers); nothing for a number the table does not list.
std::optional<Look> arrangementLook(Int number);

// The layer FX group. Own-FX parameters (275, 277, 282, 283, 290-293, 323, 325, 326) and the
// two aux sends (278, 279) apply in FX mode 1; 281 in mode 2.
bool isOwnFx(Int number);
bool isAuxSend(Int number);
// Own-FX parameters and aux sends: the cells a change of the layer FX mode shows or hides.
inline bool isFxRouting(Int number) { return isOwnFx(number) || isAuxSend(number); }
// The columns set up again when the mixer's program has been received anew (the FX routing and 281).
inline bool followsReceive(Int number) { return isFxRouting(number) || number == 281; }

// The columns a mixer starts with when none are stored.
inline constexpr std::array<Int, 5> kDefaultColumns{2, 3, 4, 5, 7};

// The parameter chooser: 19 submenus of layer parameters by their captions, each leaf tagged
// with its number. With the program's Globals switch on, "ASR 2" and "LFO 2" hold only
// "Program GLB" (tag -1).
MenuTree::Node parameterChooser(bool globalsOn);

} // namespace LayerMixerTables
