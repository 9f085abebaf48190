#pragma once
// The  :shift pattern as the instrument stores it.
#include "model/StoredObject.h"

class ObjPatShiftClass : public StoredObject {
public:
    static constexpr StoredObjectKind kKind{163, "PatS*Dat*>", "<PatS*Dat*", "Shift Pattern"};
    const StoredObjectKind& Kind() const override { return kKind; }
};
