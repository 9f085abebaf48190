#pragma once
// The vocabulary of the organ (tone-wheel) parameters: the text of a raw organ value by its
// value-text kind (the `Param` of an organ control), the two formula texts behind the EQ
// frequencies and the percussion decay times, and the vibrato/chorus selector's controller form.
// Pure functions; an empty text means the value has none (value lists leave it out).
#include "tables/MenuTree.h"

#include <cstdint>
#include <string>

namespace Zuv_Module {

// Kinds 0-26; kinds without a row (19, above 26, negative) and values outside a fixed-text row
// give the empty text. Kind 25 (drawbars) is empty too: the controls write their own numbers.
std::string Let_Zuv_Label(int64_t kind, int64_t value);

// "16 Hz" .. "25088 Hz": 440 x 2^((n - 57) / 12) rounded half up, n 0-127; "0 Hz" outside.
std::string Zuv_25088_Frq(int64_t n);
// Decay time: 0.01 s for 0, then 0.02 s steps from 1 ("0.02 s" for 1 and 2).
std::string Zuv_01_510s(int64_t v);

// The value menu of an organ control: one leaf per value first..last, captioned by its text and
// numbered by the value (values without a text too, as blank rows), every caption shown as it
// stands; no leaf when first > last.
MenuTree::Node organValueMenu(int64_t kind, int64_t first, int64_t last);

// Vibrato/chorus selector 0-5 to the controller value 0-127 that carries it, and back.
int64_t VibChorSelect_set(int64_t selector);
int64_t VibChorSelect_get(int64_t controllerValue);

} // namespace Zuv_Module
