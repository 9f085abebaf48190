#pragma once
// The  :stored multi (setup) as the instrument stores it.
#include "model/StoredObject.h"

class ObjMultiClass : public StoredObject {
public:
    static constexpr StoredObjectKind kKind{155, "Set**Dat*>", "<Set**Dat*", "Multi"};
    const StoredObjectKind& Kind() const override { return kKind; }
};
