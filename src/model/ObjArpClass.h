#pragma once
// The  :arpeggiator preset as the instrument stores it.
#include "model/StoredObject.h"

class ObjArpClass : public StoredObject {
public:
    static constexpr StoredObjectKind kKind{168, "Arp *Dat*>", "<Arp *Dat*", "Arp Preset"};
    const StoredObjectKind& Kind() const override { return kKind; }
};
