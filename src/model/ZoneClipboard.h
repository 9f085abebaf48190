#pragma once
// The zone entry of the editor's clipboard (a 20-byte name field, then the zone image between the
// data markers), read back for a paste. The entry is outside data (it may come from any copy,
// and a paste must never store a damaged zone), so it is checked whole before anything changes:
// exactly one wrapper, and an image that measures, as a multi measures its zones, to exactly its
// own length.
#include "platform/ByteBuffer.h"

#include <optional>
#include <string>
#include <string_view>

namespace ZoneClipboard {

// The zone image of the entry, or nothing with the reason (for the user) in problem.
std::optional<platform::ByteBuffer> decode(std::string_view entry, std::string* problem);

} // namespace ZoneClipboard
