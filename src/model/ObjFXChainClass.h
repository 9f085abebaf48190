#pragma once
// The  :stored FX chain as the instrument stores it.
#include "model/StoredObject.h"

class ObjFXChainClass : public StoredObject {
public:
    static constexpr StoredObjectKind kKind{156, "FX***Data>", "<FX***Data", "FX Chain"};
    const StoredObjectKind& Kind() const override { return kKind; }
};
