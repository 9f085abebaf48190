#pragma once
// The  :FX preset as the instrument stores it.
#include "model/StoredObject.h"

class ObjFXPresetClass : public StoredObject {
public:
    static constexpr StoredObjectKind kKind{151, "FXps*Dat*>", "<FXps*Dat*", "FX Preset"};
    const StoredObjectKind& Kind() const override { return kKind; }
};
