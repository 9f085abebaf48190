#pragma once
// Key maps on the simulated instrument: a named key map image as the instrument keeps it and as
// the editor's store mirrors it, put in both places at once, and the instrument's key map of an
// ID read back (its name as the transfer carried it and its body).
#include "platform/ByteBuffer.h"

#include <optional>
#include <string>

class MtnClass;

namespace testsupport {

class SimulatedInstrument;

// A key map image: the name in 20 bytes (zero-filled), then a body of bodySize bytes drawn from
// seed.
platform::ByteBuffer keyMapImage(const std::string& name, std::size_t bodySize = 40, int seed = 1);
// Stores the key map under id on the instrument and in the store.
void putKeyMap(SimulatedInstrument& sim, MtnClass& store, int id, const std::string& name, int seed = 1);
// The body the instrument holds under a key map ID, or nothing.
std::optional<platform::ByteBuffer> instrumentKeyMapBody(const SimulatedInstrument& sim, int id);

} // namespace testsupport
