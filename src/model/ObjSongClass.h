#pragma once
// The  :song as the instrument stores it.
#include "model/StoredObject.h"

class ObjSongClass : public StoredObject {
public:
    static constexpr StoredObjectKind kKind{112, "Song*Dat*>", "<Song*Dat*", "Song"};
    const StoredObjectKind& Kind() const override { return kKind; }
};
