#pragma once
// A stored FX preset: the settings of one FX box under an ID, name first; bytes 22-23 hold its FX
// algorithm number.
#include "model/StoredObject.h"

class ObjFXPresetClass final : public StoredObject {
public:
    static constexpr StoredObjectKind kKind{151, "FXps*Dat*>", "<FXps*Dat*", "FX Preset: "};
    const StoredObjectKind& Kind() const override { return kKind; }

    // As for every stored object, except that a block of fewer than 25 bytes (too short to hold a
    // chunk) changes nothing and is no error.
    void U_Format_ME(const platform::ByteBuffer& text) override;
    // Queues the preset every time: there is no only-if-changed test.
    void Spool_Object(Int id);
    void Spool_Object(Int id, bool) override { Spool_Object(id); }
    // The FX algorithm number; -1 without data. An image of 1-23 bytes raises OutOfBoundsException.
    Int AlgorithmNumber() const;
    // Category code of the preset's FX algorithm; empty without data.
    std::string AlgType() const;
    // The algorithm as four digits, a space and its name; empty without data.
    std::string AlgName() const;
};
