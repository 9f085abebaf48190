#pragma once
// The  :stored program as the instrument stores it.
#include "model/StoredObject.h"

class ObjProgramClass : public StoredObject {
public:
    static constexpr StoredObjectKind kKind{138, "Prog*Dat*>", "<Prog*Dat*", "Program"};
    const StoredObjectKind& Kind() const override { return kKind; }
};
