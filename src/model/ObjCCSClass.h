#pragma once
// A CC-sequencer preset as the instrument stores it: the name, then the sequencer data.
#include "model/StoredObject.h"

class ObjCCSClass final : public StoredObject {
public:
    static constexpr StoredObjectKind kKind{174, "CCS *Dat*>", "<CCS *Dat*", "CCS Preset: "};
    const StoredObjectKind& Kind() const override { return kKind; }

    platform::ByteBuffer Get_Data() const;
    // Loads the preset into the CC step sequencer of the current channel's edit buffer and
    // shows it, while the sequencer window is open. Sends nothing.
    void DisplayCCSPreset() const;
    std::string getMode() const;
};
