#pragma once
// The layer mixer's column set, the caption and range tables of the layer parameters the mixer
// windows offer, the parameter chooser, and the seam to the favourite column sets.
#include "tables/MenuTree.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace GEN_StrLayer_Module {

using Int = int64_t;

// The layer parameter numbers shown as the five columns of the layer mixer; kept in the
// settings file.
extern std::array<Int, 5> PARAMLAY;

// Caption, smallest and largest offered value of each layer parameter number 0..500; empty and
// 0..0 until LoadTLYRLabels has filled them (the first mixer window that opens does).
extern std::array<std::string, 501> LR_Label;
extern std::array<Int, 501> LR_Min;
extern std::array<Int, 501> LR_Max;
extern bool LoadTLAYLabels_OK;
// Fills the three tables once per run; later calls return at once.
void LoadTLYRLabels();
// Reads of the tables that answer "" and 0 outside 0..500.
std::string label(Int number);
Int minimum(Int number);
Int maximum(Int number);

// The parameter chooser of the mixer's column headers at a screen point: the chosen layer
// parameter number, or -1 when the menu was dismissed (or "Program GLB" chosen). The menu's
// "ASR 2" and "LFO 2" follow the Globals switch of the channel's program; column is not used.
Int PopLayParNo(Int channel, Int column, Int x, Int y);

// The favourite column sets, served by the favourites file and organiser where they are
// installed. A favourite is five column parameter numbers.
using Favourite = std::array<Int, 5>;
struct FavouriteHooks {
    // Reads the favourites file into the mixer's list (the first use in a mixer window).
    std::function<void()> read;
    // Writes the list back (the mixer window closes after it was read).
    std::function<void()> write;
    // The favourites menu at a screen point: a favourite to apply, or nothing.
    std::function<std::optional<Favourite>(Int x, Int y)> pop;
    // Takes the favourites organiser off the screen (the mixer window closes).
    std::function<void()> hideOrganiser;
};
FavouriteHooks& favourites();

} // namespace GEN_StrLayer_Module
