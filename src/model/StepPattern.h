#pragma once
// One arpeggiator step pattern (a shift or a velocity pattern) while it is edited: up to 48 signed
// steps, its length, name and object ID, and the byte image in which the instrument stores it:
//   0..19   name, padded with zero bytes
//   20..24  header 00 01 01 00 00 (ignored when read)
//   25      length n, 1 to 48
//   26..    n steps, two's complement
//   26 + n  00 00 00
// The stored objects' Get_Data hands out the image without its name, so there the length byte is
// at offset 5 and the steps start at offset 6.
//
// A step below the editor's current lower bound is "off"; off is a value, not a flag.
// The transforms (chord fills and pattern functions) work over a step range From..To of the
// pattern and read the steps as they stood before the transform.
#include "platform/ByteBuffer.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

class StepPattern {
public:
    using Int = int64_t;
    static constexpr Int kMaxSteps = 48;
    static constexpr Int kFullMin = -127;
    static constexpr Int kFullMax = 127;
    static constexpr std::size_t kNameBytes = 20;
    static constexpr Int kShiftPatternType = 163;
    static constexpr Int kVelocityPatternType = 164;

    // The data part of a stored pattern, read. Empty (with a reason) when it is damaged: shorter
    // than its length byte, a length of 0 or above 48, or ending before its last step.
    struct Data {
        Int length = 0;
        std::array<Int, kMaxSteps> steps{};
    };
    static std::optional<Data> readData(const platform::ByteBuffer& data, std::string* why = nullptr);

    // The whole image of a pattern (name, header, length, steps, trailer).
    static platform::ByteBuffer image(const std::string& name, const Int* steps, Int length);

    // --- the edited pattern
    Int value(Int step) const { return inPattern(step) ? steps_[static_cast<std::size_t>(step)] : 0; }
    void setValue(Int step, Int value);  // steps 0..47; others are ignored
    Int length() const { return length_; }
    void setLength(Int length);          // kept within 1..48
    const std::string& name() const { return name_; }
    Int id() const { return id_; }
    Int type() const { return type_; }
    void setType(Int type) { type_ = type; }

    // Loads a stored pattern's data part: ID, name, length and the first `length` steps. Damaged
    // data changes nothing and answers false with the reason.
    bool load(Int id, const platform::ByteBuffer& data, const std::string& name, std::string* why = nullptr);
    // The image of the pattern being edited; brings the name to exactly 20 bytes first.
    platform::ByteBuffer render();

    // Enters a note played on the instrument into `step`: note 64 is 0, each semitone adds one.
    void setByKey(Int step, Int note) { setValue(step, note - 64); }

    // --- transforms over steps from..to (an empty range when from > to), within min..max
    enum Chord : Int { Basic, Major, Minor, Major2, Minor2, Major7, Minor7, Major7_2, Minor7_2, ChordCount };
    enum Function : Int { CopySteps = 0, PasteSteps = 1, Reverse = 2, Invert = 3, Randomize = 4,
                          OctaveUp = 6, OctaveDown = 7, Reset = 11 };
    static const char* chordName(Int code);

    // The first step of the range is the root; the steps after it take the chord figure above
    // the root, repeated along the range; an offset that would pass `max` gives the root.
    void applyChord(Int code, Int from, Int to, Int max);
    // Copy fills the copy buffer (every index, whatever the range); Paste puts it back at the
    // same indices; Reverse mirrors the range (step s takes step from + to - s); Invert negates
    // every step but the image's off code -128, so a second Invert gives the pattern back;
    // Randomize draws min..max; the octaves move by 12 where the result stays within min..max;
    // Reset writes 0. Any other code does nothing.
    void applyFunction(Int code, Int from, Int to, Int min, Int max);
    Int copied(Int index) const { return index >= 0 && index <= kMaxSteps ? copy_[static_cast<std::size_t>(index)] : 0; }

private:
    static bool inPattern(Int step) { return step >= 0 && step < kMaxSteps; }
    std::array<Int, kMaxSteps + 1> steps_{};
    std::array<Int, kMaxSteps + 1> copy_{};
    Int length_ = kMaxSteps;
    std::string name_;
    Int id_ = 0;
    Int type_ = 0;
};
