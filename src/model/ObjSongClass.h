#pragma once
// The song as the instrument stores it: a 20-byte name, then the instrument's song data carried
// unchanged. Only a song of more than 100 bytes is written into the instrument.
#include "model/StoredObject.h"

class ObjSongClass final : public StoredObject {
public:
    static constexpr StoredObjectKind kKind{112, "Song*Dat*>", "<Song*Dat*", "Song: "};
    const StoredObjectKind& Kind() const override { return kKind; }

    // Empty text when the image holds at least one byte, else "Bad".
    std::string OKN() const;
    // Empty text when the image holds more than 100 bytes (a song worth sending), else "Bad".
    std::string OKD() const;
    // An empty song first becomes 20 zero bytes, so a new song can be named.
    void ReName(const platform::ByteBuffer& name) override;
    void Spool_Object(Int id, bool onlyIfChanged) override;
    void SendMe(Int id) override;

protected:
    bool worthSending() const override { return OKD().empty(); }
};
