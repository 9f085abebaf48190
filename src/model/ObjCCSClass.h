#pragma once
// The  :CC-sequencer preset as the instrument stores it.
#include "model/StoredObject.h"

class ObjCCSClass : public StoredObject {
public:
    static constexpr StoredObjectKind kKind{174, "CCS *Dat*>", "<CCS *Dat*", "CCS Preset"};
    const StoredObjectKind& Kind() const override { return kKind; }
};
