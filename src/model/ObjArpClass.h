#pragma once
// An arpeggiator preset as the instrument stores it: the name, then the data in the layout of a
// program's arpeggiator block.
#include "model/StoredObject.h"

class ObjArpClass final : public StoredObject {
public:
    static constexpr StoredObjectKind kKind{168, "Arp *Dat*>", "<Arp *Dat*", "Arp Preset: "};
    const StoredObjectKind& Kind() const override { return kKind; }

    // The data part without the name; an image of 22 bytes or fewer as it stands.
    platform::ByteBuffer Get_Data() const;
    // Shows the preset in the open arpeggiator editor. An image too short for the fields the
    // editor loads (bytes 24-65, and the step rows in step-sequencer mode) is refused with
    // FormatException before anything is shown.
    void DisplayPreset() const;
    // "CLASSIC", "STEP. SEQ: " and the step count, "'" for an empty preset, else empty.
    std::string getMode() const;
};

namespace StoredPresets {
// The mode text of a preset image (both preset kinds read bytes 61 and 71).
std::string modeText(const platform::ByteBuffer& image);
// The name without leading and trailing spaces.
std::string trimmed(const std::string& name);
} // namespace StoredPresets
