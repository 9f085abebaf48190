#pragma once
// A stored algorithm: the instrument's 24-byte algorithm image, with no name in front of it. Its
// name is always "Alg".
#include "model/StoredObject.h"

class ObjAlgClass final : public StoredObject {
public:
    static constexpr StoredObjectKind kKind{149, "Alg**Data>", "<Alg**Data", "Alg "};
    static constexpr std::size_t kImageSize = 24;
    const StoredObjectKind& Kind() const override { return kKind; }

    std::string Name() const override { return "Alg"; }
    void ReName(const platform::ByteBuffer&) override {}
    // 24 bytes are the image; an empty source empties it; anything else is taken as the packed
    // form and must unpack to 24 bytes, else it is refused (FormatException, image unchanged).
    // Refused rather than kept as it unpacks: a damaged bank chunk or reply would otherwise become
    // a stored "algorithm" of the wrong length, written back to the instrument and into bank
    // files as one, and AlgTypeNo would read past the end of an image of 1-3 bytes.
    void CopyFrom(const platform::ByteBuffer& source) override;
    // The image becomes the data; an algorithm has no name.
    void PUT(const platform::ByteBuffer& data, const platform::ByteBuffer& name) override;
    // Held as it is: no name goes with it, and none comes back.
    platform::ByteBuffer HeldImage() const override { return DATA; }
    std::string Format_Alg(Int id) const { return Format_ME(id); }
    // The image buffer itself.
    platform::ByteBuffer& Get_Data() { return DATA; }
    // The image from its packed form (septets, with or without F7); the result must be 24 bytes,
    // else FormatException and the image is unchanged (see CopyFrom).
    void Import_Old(const platform::ByteBuffer& source);
    // Block grouping code: (byte 1 div 2) + 2 (byte 2 div 2) + 4 (byte 3 div 2), 0-7 for grouping
    // bytes 0-3; 0 without data.
    Int AlgTypeNo() const;
    // Queues the algorithm unconditionally and records it as the store's sent image.
    void Spool_Object_USER(Int id);
    // A source of exactly 24 bytes becomes the sent image; anything else is ignored.
    void mCopyFrom(const platform::ByteBuffer& source);

    platform::SpareBuffer mDATA;

protected:
    platform::ByteBuffer spoolBody() const override { return DATA; }
    std::string spoolName() const override { return {}; }
    std::string statusText(Int id) const override;
};
