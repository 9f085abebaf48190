#pragma once
// The layer mixer's favourite column sets: the list the mixer works on (read from the
// favourites file at the first "Favorites" press of a mixer window, written back when that
// window closes), the favourites menu and the file's reader and writer. install() serves
// GEN_StrLayer_Module::favourites() with them.
#include "platform/ColStrClass.h"

#include <cstdint>
#include <string>

namespace GEN_StrLayer_Module {

// The mixer's favourites, each in the file's text form (files/LayerFavouritesFile).
ColStrClass& LFav();

// "R" replaces LFav by the favourites of the file (an empty list when there is none); "W"
// rewrites the file from LFav. A file that cannot be read or written, and lines past the
// list's capacity, are told in a message; after a read that could not read the file, "W" leaves
// that file as it is (and says so) rather than replace its favourites by the list. Any other
// mode does nothing.
void ReadWriteLayF(const std::string& mode);

// The favourites menu at a screen point: "Add current configuration" appends the five mixer
// columns (refused with a message when the list is full), "Organize" opens the organiser, a
// favourite is returned to be applied. "" when a command or nothing was chosen.
std::string PopLayFav(int64_t x, int64_t y);

// Serves the mixer's favourites hooks; run once at start-up.
void installFavourites();

} // namespace GEN_StrLayer_Module
