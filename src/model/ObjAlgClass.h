#pragma once
// The stored algorithm as the instrument stores it.
#include "model/StoredObject.h"

class ObjAlgClass : public StoredObject {
public:
    static constexpr StoredObjectKind kKind{149, "Alg**Data>", "<Alg**Data", "Alg "};
    const StoredObjectKind& Kind() const override { return kKind; }
};
