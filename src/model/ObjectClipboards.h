#pragma once
// One clipboard per kind of stored object that the selectors and libraries copy and paste (FX
// chains, songs, key maps, patterns, intonation tables, sample settings, arpeggiator and
// CC-sequencer presets, FX presets, multis): each holds its own copy of one object, kept for the
// run, independent of the store and of the other kinds.
#include "model/StoredObject.h"

#include <cstdint>
#include <memory>

namespace ObjectClipboards {

using Int = int64_t;

// True for the type codes that have a clipboard.
bool hasClipboard(Int typeCode);
// A new object of the type code's class holding a copy of the image (nullptr for a type code
// without a class here).
std::unique_ptr<StoredObject> makeCopy(Int typeCode, const StoredObject& source);
// Puts a copy of the object on its kind's clipboard (nothing for a type without a clipboard).
void copy(Int typeCode, const StoredObject& object);
// The object held for the type code, or nullptr.
const StoredObject* held(Int typeCode);
// Empties the clipboard of one kind, or every clipboard (tests).
void clear(Int typeCode);
void clearAll();

} // namespace ObjectClipboards
