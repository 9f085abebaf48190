#pragma once
// The small picture of the instrument's whole note range (notes 0-127, 25 pixels per octave)
// with one key range lit, shared by the layer tile, the zone key-range bar and the zone summary
// strip; and the note names the key-range widgets print.
#include <QImage>

#include <cstdint>
#include <string>

namespace KeyRangePicture {

constexpr int kWidth = 269;
constexpr int kHeight = 18;

// First column of a note: 25 x (note div 12) + its left offset in the octave.
int64_t xLeft(int64_t note);
// The column just after a note's last one: 25 x (note div 12) + right offset + 1.
int64_t xRight(int64_t note);

// A new 269 x 18 picture: the dimmed keyboard with columns xLeft(low) to xRight(high) - 1 taken
// from the lit one; no lit stretch when low > high. Keys outside 0-127 are limited to that
// range first, so a stray key never lights columns outside the keyboard.
QImage build(int64_t low, int64_t high);

// The note's name and octave: "C4" for 60, "C-1" for 0, "G9" for 127.
std::string noteName(int64_t note);

} // namespace KeyRangePicture
