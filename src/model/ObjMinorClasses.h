#pragma once
// The stored objects whose bodies the editor carries unread: velocity patterns, intonation
// tables, sample settings and key maps. They differ only in their kind's constants.
#include "model/StoredObject.h"

class ObjPatVelClass final : public StoredObject {
public:
    static constexpr StoredObjectKind kKind{164, "PatV*Dat*>", "<PatV*Dat*", "Velocity Pattern: "};
    const StoredObjectKind& Kind() const override { return kKind; }
    // The pattern body without the name; an image of 22 bytes or fewer as it stands.
    platform::ByteBuffer Get_Data() const;
};

class ObjPatIntClass final : public StoredObject {
public:
    static constexpr StoredObjectKind kKind{103, "IntT*Dat*>", "<IntT*Dat*", "Intonation Table: "};
    const StoredObjectKind& Kind() const override { return kKind; }
};

class ObjSampleClass final : public StoredObject {
public:
    static constexpr StoredObjectKind kKind{158, "Samp*Dat*>", "<Samp*Dat*", "Sample Setting: "};
    const StoredObjectKind& Kind() const override { return kKind; }
};

class ObjKeyMapClass final : public StoredObject {
public:
    static constexpr StoredObjectKind kKind{133, "KeyM*Dat*>", "<KeyM*Dat*", "Keymap: "};
    const StoredObjectKind& Kind() const override { return kKind; }
};
