/*
 * Converts between the stored bytes of a step pattern and an editable array of steps, and applies
 * chord fills and range functions to that array. Loading goes through readData, which checks
 * everything before load changes the object; render goes back through image. The transforms read
 * from a snapshot of the steps and write through setValue, which ignores positions outside the
 * pattern. The copy buffer belongs to the object and outlives a load, so steps copied from one
 * pattern can be pasted into the next.
 */
#include "model/StepPattern.h"

#include <algorithm>
#include <random>

namespace {

constexpr std::size_t kLengthOffset = 5;  // in the data part (the image without its name)
constexpr std::size_t kFirstStepOffset = 6;

// Only the first count offsets are used; the rest of the six are zero and must not be read as
// chord notes.
struct Figure {
    int count;
    int offsets[6];
};

// Offsets above the root, the root first.
constexpr Figure kFigures[StepPattern::ChordCount] = {
    {2, {0, 4}},
    {3, {0, 4, 7}},
    {3, {0, 3, 7}},
    {5, {0, 7, 12, 16, 19}},
    {5, {0, 7, 12, 15, 19}},
    {4, {0, 4, 7, 10}},
    {4, {0, 3, 7, 10}},
    {6, {0, 7, 10, 12, 16, 19}},
    {6, {0, 7, 10, 12, 15, 19}},
};

// Indexed by the same chord code as kFigures, so both tables must keep the order of the Chord
// enum.
constexpr const char* kChordNames[StepPattern::ChordCount] = {
    "Basic", "Major", "Minor", "Major(2)", "Minor(2)", "Major 7", "Minor 7", "Major 7 (2)", "Minor 7 (2)"};

void setWhy(std::string* why, const char* text)
{
    if (why)
        *why = text;
}

} // namespace

const char* StepPattern::chordName(Int code)
{
    return code >= 0 && code < ChordCount ? kChordNames[code] : "";
}

std::optional<StepPattern::Data> StepPattern::readData(const platform::ByteBuffer& data, std::string* why)
{
    if (data.size() <= kLengthOffset) {
        setWhy(why, "The pattern is damaged: it ends before its length.");
        return std::nullopt;
    }
    const Int length = data.byte(kLengthOffset);
    if (length < 1 || length > kMaxSteps) {
        setWhy(why, "The pattern is damaged: its length is not 1 to 48 steps.");
        return std::nullopt;
    }
    // A length of 16 needs 22 bytes. The three trailing bytes are not required.
    if (data.size() < kFirstStepOffset + static_cast<std::size_t>(length)) {
        setWhy(why, "The pattern is damaged: it ends before its last step.");
        return std::nullopt;
    }
    Data out;
    out.length = length;
    for (Int i = 0; i < length; ++i)
        out.steps[static_cast<std::size_t>(i)] = data.int8(kFirstStepOffset + static_cast<std::size_t>(i));
    return out;
}

platform::ByteBuffer StepPattern::image(const std::string& name, const Int* steps, Int length)
{
    // Even a length of 0 writes one step, so steps must point to at least one value.
    length = std::clamp<Int>(length, 1, kMaxSteps);
    platform::ByteBuffer out(kNameBytes + 5 + 1 + static_cast<std::size_t>(length) + 3);
    out.setStringValue(0, name.substr(0, kNameBytes));
    out.setByte(21, 1);
    out.setByte(22, 1);
    out.setByte(25, static_cast<int>(length));
    for (Int i = 0; i < length; ++i) {
        // A value outside a byte's range (none of the editor's own edits makes one) is held to it,
        // so the image never reads back as a different step.
        const Int v = std::clamp<Int>(steps[i], -128, 127);
        // Negative steps are stored as two's complement: -3 becomes 253, which readData's int8
        // turns back into -3.
        out.setByte(26 + static_cast<std::size_t>(i), static_cast<int>(v < 0 ? v + 256 : v));
    }
    return out;
}

void StepPattern::setValue(Int step, Int value)
{
    if (inPattern(step))
        steps_[static_cast<std::size_t>(step)] = value;
}

void StepPattern::setLength(Int length)
{
    // Steps past a shorter length stay in the array, so lengthening the pattern brings them back.
    length_ = std::clamp<Int>(length, 1, kMaxSteps);
}

bool StepPattern::load(Int id, const platform::ByteBuffer& data, const std::string& name, std::string* why)
{
    // Reading into a separate result first is what keeps the old pattern whole on failure. On
    // success, steps beyond the loaded length keep their earlier values.
    const auto read = readData(data, why);
    if (!read)
        return false;
    id_ = id;
    name_ = name;
    setLength(read->length);
    for (Int i = 0; i < read->length; ++i)
        steps_[static_cast<std::size_t>(i)] = read->steps[static_cast<std::size_t>(i)];
    return true;
}

platform::ByteBuffer StepPattern::render()
{
    name_ = name_.substr(0, kNameBytes);
    name_.resize(kNameBytes, '\0');
    return image(name_, steps_.data(), length_);
}

void StepPattern::applyChord(Int code, Int from, Int to, Int max)
{
    if (code < 0 || code >= ChordCount || from < 0 || from > to)
        return;
    to = std::min<Int>(to, kMaxSteps - 1);
    const auto snapshot = steps_;
    const Int root = snapshot[static_cast<std::size_t>(from)];
    const Figure& figure = kFigures[code];
    for (Int s = from + 1; s <= to; ++s) {
        // For Major with root 5 at step 2, steps 3, 4 and 5 become 9, 12 and 5. With max 10, step
        // 4 falls back to 5.
        const Int t = root + figure.offsets[(s - from) % figure.count];
        setValue(s, t <= max ? t : root);
    }
}

void StepPattern::applyFunction(Int code, Int from, Int to, Int min, Int max)
{
    // Handled before the range is looked at, so it works even with an empty range.
    if (code == CopySteps) {
        copy_ = steps_;
        return;
    }
    from = std::max<Int>(from, 0);
    to = std::min<Int>(to, kMaxSteps - 1);
    // Reverse needs the untouched values: without the snapshot, the second half of the range would
    // read steps the first half had already overwritten.
    const auto snapshot = steps_;
    std::mt19937_64 random{std::random_device{}()};
    // The distribution requires its lower bound first, so swapped limits are put in order.
    std::uniform_int_distribution<Int> draw(std::min(min, max), std::max(min, max));
    for (Int s = from; s <= to; ++s) {
        const Int v = snapshot[static_cast<std::size_t>(s)];
        switch (code) {
        // The buffer starts as zeros, so pasting before any copy clears the range.
        case PasteSteps: setValue(s, copy_[static_cast<std::size_t>(s)]); break;
        case Reverse: setValue(s, snapshot[static_cast<std::size_t>(from + to - s)]); break;
        case Invert: setValue(s, v == -128 ? v : -v); break;
        case Randomize: setValue(s, draw(random)); break;
        // A step that would pass max stays put, and one still below min after the move is lifted
        // to min: with min -24, -40 becomes -24, not -28. OctaveDown mirrors this.
        case OctaveUp: if (v + 12 <= max) setValue(s, std::max(v + 12, min)); break;
        case OctaveDown: if (v - 12 >= min) setValue(s, std::min(v - 12, max)); break;
        case Reset: setValue(s, 0); break;
        default: return;
        }
    }
}
