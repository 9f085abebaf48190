#pragma once
// The member set every stored object shares: one object's byte image DATA (a 20-byte name, then
// the body in the instrument's own format), its validity, name, renaming, copying, the bank-file
// chunk and its reader, and queuing it for writing into the instrument.
//
// Each kind derives from StoredObject and gives its constants (object type code, chunk tags,
// status-text prefix); kinds whose image is laid out differently override the members they change.
#include "platform/ByteBuffer.h"

#include <cstdint>
#include <string>
#include <string_view>

struct StoredObjectKind {
    // Object type code of the object-transfer protocol; it also picks the store array.
    int64_t typeCode;
    std::string_view startTag; // 10 characters
    std::string_view endTag;   // 10 characters
    std::string_view statusPrefix;
};

class StoredObject {
public:
    using Int = int64_t;
    static constexpr std::size_t kNameSize = 20;

    StoredObject() = default;
    StoredObject(const StoredObject&) = default;
    StoredObject& operator=(const StoredObject&) = default;
    virtual ~StoredObject() = default;

    virtual const StoredObjectKind& Kind() const = 0;

    // Gives the object a new, empty image.
    virtual void Constructor();
    // True when the image holds at least one byte.
    virtual bool OK() const { return DATA.size() >= 1; }
    // Bytes 0-19 up to the first zero byte; all 20 bytes when byte 0 is zero; empty for an image
    // shorter than 20 bytes.
    virtual std::string Name() const;
    // Writes name into bytes 0-19, zero-filled; bytes beyond the 20th are ignored. An image shorter
    // than 20 bytes raises OutOfBoundsException and is left as it was: writing the name up to the
    // image's end before failing would leave a half-written name in an object whose rename was
    // refused.
    virtual void ReName(const platform::ByteBuffer& name);
    // Replaces the image by a copy of source.
    virtual void CopyFrom(const platform::ByteBuffer& source);
    // Replaces the image by name followed by data.
    virtual void PUT(const platform::ByteBuffer& data, const platform::ByteBuffer& name);
    // The bank-file chunk: start tag, ID as four digits, the image unescaped, end tag, ID again.
    virtual std::string Format_ME(Int id) const;
    // Reads the image back from a chunk as Format_ME writes it. Text holding no such chunk leaves
    // the image as it was: under 100 bytes quietly, from 100 bytes on with FormatException (a
    // damaged or foreign text must not wipe the object it was read into).
    virtual void U_Format_ME(const platform::ByteBuffer& text);
    // Queues the object's write into the instrument under id on the global transmit spool, then
    // mirrors it into the global store as the instrument holds it (HeldImage). With
    // onlyIfChanged, an object the store's object of that ID holds (HeldAs) is not queued. An
    // object without data queues nothing.
    virtual void Spool_Object(Int id, bool onlyIfChanged);
    // Queues the write like Spool_Object, but the editor's store takes the image (HeldImage) only
    // once the instrument has confirmed the object's save: a refused, stopped or cut-off transfer leaves
    // the store as it was, so a repeat sends again. Answers whether anything was queued.
    bool Spool_Confirmed(Int id, bool onlyIfChanged) const;
    // The image as the instrument holds it once it took this object by the object transfer: the
    // name field as it answers the name the transfer sends (Write_Module::HeldNameOfWritten, the
    // name padded with blanks), the body as it is. The editor's store takes this image from the
    // write on (a read back brings the same), so a stopped read back leaves no name in the store
    // that the instrument does not hold. An image without a name field is held as it is.
    virtual platform::ByteBuffer HeldImage() const;
    // Whether `stored` (the store's object of this kind under the ID written to) holds this object:
    // its image, or its image as the instrument holds it.
    bool HeldAs(const platform::ByteBuffer& stored) const { return stored == DATA || stored == HeldImage(); }
    // Writes the object into the instrument at once on a new transmit spool, with progress.
    virtual void SendMe(Int id);

    platform::ByteBuffer DATA;
    // Marks a factory object, or an unchanged copy of one: the object loader neither lists nor
    // counts it, and the send of all user objects leaves it out.
    bool ROM = false;

protected:
    // U_Format_ME's reading, with the length under which a text holding no whole chunk changes
    // nothing without a refusal.
    void readChunk(const platform::ByteBuffer& text, std::size_t quietBelow);
    // Whether the image holds an object the instrument takes (a song needs more than its name).
    virtual bool worthSending() const { return OK(); }
    // The image that goes to the instrument without its name, and the name sent beside it.
    virtual platform::ByteBuffer spoolBody() const;
    virtual std::string spoolName() const { return Name(); }
    virtual std::string statusText(Int id) const;
};

namespace StoredObjects {

// ID as the bank files and status texts write it: at least four digits, leading zeros.
std::string fourDigits(int64_t id);
// Object IDs index slots 0-8191; anything else raises OutOfBoundsException.
void checkId(int64_t id);
// The chunk text between tags, the four ID digits after the start tag removed. Raises
// FormatException when the text holds no such chunk.
std::string chunkBody(std::string_view startTag, std::string_view endTag, std::string_view text);

} // namespace StoredObjects
