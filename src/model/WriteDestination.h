#pragma once
// The destination rules every write dialog shares, without a window: the writable range of a
// kind, bringing a requested ID into it, reading a typed ID, the Write guard, and the proposal of
// the first ID that holds nothing.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace WriteDestination {

using Int = int64_t;

struct Range {
    Int first = 4096;
    Int last = 8191;
    Int rows() const { return last - first + 1; }
};

// The user area of programs, multis, FX chains and presets.
inline constexpr Range kUserRange{4096, 8191};

// A request brought into the range: below it the first ID, above it the last. Never refused.
Int clamp(const Range& range, Int id);

// What a typed ID asks for: the whole part of the text's leading number, clamped down to the
// last ID; nothing while it is below the first ID (the user is still typing its first digits).
std::optional<Int> typed(const Range& range, const std::string& text);

// Write acts only while the typed text reads as a number within the range and the held ID lies
// in it too.
bool writeAllowed(const Range& range, const std::string& typedText, Int held);

// The first ID of the range whose stored name is empty; the first ID when every one is named.
Int firstFree(const Range& range, const std::function<std::string(Int id)>& storedName);

} // namespace WriteDestination
