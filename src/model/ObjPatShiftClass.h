#pragma once
// The shift pattern as the instrument stores it: a 20-byte name, the header bytes 0, 1, 1, 0, 0,
// the step count L and L signed steps.
#include "model/StoredObject.h"

class ObjPatShiftClass final : public StoredObject {
public:
    static constexpr StoredObjectKind kKind{163, "PatS*Dat*>", "<PatS*Dat*", "Shift Pattern: "};
    const StoredObjectKind& Kind() const override { return kKind; }

    // The pattern data (the image from byte 20); an image of 22 bytes or fewer as it stands.
    platform::ByteBuffer Get_Data() const;
};
