// The stored-object member set.
#include "model/StoredObject.h"

#include "model/Declaration_Module.h"
#include "midi/IOClass.h"
#include "midi/ObjectModule.h"
#include "midi/SpoolClass.h"
#include "midi/Write_Module.h"
#include "model/MtnClass.h"
#include "platform/Exceptions.h"

#include <cstdio>
#include <cstring>

namespace StoredObjects {

std::string fourDigits(int64_t id)
{
    // The IDs of the store, written without the formatter: lists write thousands of them.
    if (id >= 0 && id <= 9999) {
        const char four[4] = {char('0' + id / 1000), char('0' + id / 100 % 10), char('0' + id / 10 % 10),
                              char('0' + id % 10)};
        return std::string(four, 4);
    }
    char digits[32];
    std::snprintf(digits, sizeof digits, "%04lld", static_cast<long long>(id));
    return digits;
}

void checkId(int64_t id)
{
    if (id < 0 || id >= MtnClass::kSlots)
        throw platform::OutOfBoundsException("object ID " + std::to_string(id) + " outside 0-8191");
}

std::string chunkBody(std::string_view startTag, std::string_view endTag, std::string_view text)
{
    const std::size_t start = text.find(startTag);
    if (start == std::string_view::npos)
        throw platform::FormatException("no " + std::string(startTag) + " chunk in the text");
    const std::size_t digits = start + startTag.size();
    if (digits + 4 > text.size())
        throw platform::FormatException("chunk " + std::string(startTag) + " is cut short");
    for (std::size_t i = digits; i < digits + 4; ++i)
        if (text[i] < '0' || text[i] > '9')
            throw platform::FormatException("chunk " + std::string(startTag) + " has no object number");
    // The chunk closes with the end tag followed by the same four digits, so an image that by
    // chance holds the bare end tag still comes back whole.
    std::string closing(endTag);
    closing += text.substr(digits, 4);
    const std::size_t body = digits + 4;
    const std::size_t end = text.find(closing, body);
    if (end == std::string_view::npos)
        throw platform::FormatException("chunk " + std::string(startTag) + " has no end");
    return std::string(text.substr(body, end - body));
}

} // namespace StoredObjects

void StoredObject::Constructor() { DATA = platform::ByteBuffer(); }

std::string StoredObject::Name() const
{
    if (DATA.size() < kNameSize)
        return {};
    const char* const name = reinterpret_cast<const char*>(DATA.data());
    const void* zero = std::memchr(name, 0, kNameSize);
    const std::size_t n = zero ? std::size_t(static_cast<const char*>(zero) - name) : kNameSize;
    return std::string(name, n == 0 ? kNameSize : n);
}

void StoredObject::ReName(const platform::ByteBuffer& name)
{
    // An image without a whole name field is refused before anything is written: written up to
    // its end and then failed, it would keep half a new name.
    if (DATA.size() < kNameSize)
        throw platform::OutOfBoundsException("no name field in an image of " + std::to_string(DATA.size()) +
                                             " bytes");
    for (std::size_t i = 0; i < kNameSize; ++i)
        DATA.setByte(i, i < name.size() ? name.byte(i) : 0);
}

void StoredObject::CopyFrom(const platform::ByteBuffer& source) { DATA = source; }

void StoredObject::PUT(const platform::ByteBuffer& data, const platform::ByteBuffer& name)
{
    platform::ByteBuffer image = name;
    image.append(data);
    DATA = std::move(image);
}

std::string StoredObject::Format_ME(Int id) const
{
    const StoredObjectKind& kind = Kind();
    const std::string digits = StoredObjects::fourDigits(id);
    std::string chunk(kind.startTag);
    chunk += digits;
    chunk += DATA.toString();
    chunk += kind.endTag;
    chunk += digits;
    return chunk;
}

void StoredObject::U_Format_ME(const platform::ByteBuffer& text) { readChunk(text, 100); }

void StoredObject::readChunk(const platform::ByteBuffer& text, std::size_t quietBelow)
{
    // The chunk as Format_ME writes it, read so that the image comes back exactly as written:
    // - Whatever the text's length: a whole chunk of a small kind (an algorithm's is 52 bytes) is
    //   shorter than a hundred bytes; passed over, a bank's objects of that kind could never be
    //   read back, and the caller would go on with the old object as if it had been read.
    // - The four ID digits behind the start tag are no part of the image: kept, they would shift
    //   the name and the body four bytes on, and the object would be written and sent so.
    // - The image ends at the end tag that the same digits follow, searched behind the digits: an
    //   image holding the bare end tag, or a text that begins with the tail of another chunk,
    //   still gives the whole chunk and not a cut or an empty image.
    // - A text of quietBelow bytes or more that holds no whole chunk raises FormatException and
    //   the image is kept: emptied, the object would be wiped by a text that holds none. A
    //   shorter text that holds none changes nothing.
    const StoredObjectKind& kind = Kind();
    try {
        DATA = platform::ByteBuffer::fromString(StoredObjects::chunkBody(kind.startTag, kind.endTag, text.toString()));
    } catch (const platform::FormatException&) {
        if (text.size() >= quietBelow)
            throw;
    }
}

platform::ByteBuffer StoredObject::spoolBody() const
{
    if (DATA.size() <= kNameSize)
        return {};
    return DATA.mid(kNameSize, DATA.size() - kNameSize);
}

std::string StoredObject::statusText(Int id) const
{
    return std::string(Kind().statusPrefix) + StoredObjects::fourDigits(id) + " " + Name();
}

void StoredObject::Spool_Object(Int id, bool onlyIfChanged)
{
    if (!OK())
        return;
    StoredObjects::checkId(id);
    const int64_t type = Kind().typeCode;
    StoredObject& mirror = Declaration_Module::MtnOBJ->ObjectOf(type, id);
    if (onlyIfChanged && HeldAs(mirror.DATA))
        return;
    const platform::ByteBuffer held = HeldImage();
    ObjectModule::I_O_I().SPOOL_OBJECT(spoolBody(), spoolName(), type, id, statusText(id));
    mirror.CopyFrom(held);
}

bool StoredObject::Spool_Confirmed(Int id, bool onlyIfChanged) const
{
    if (!OK() || !worthSending())
        return false;
    StoredObjects::checkId(id);
    if (!Write_Module::SendSpool)
        throw platform::NilObjectException("no transmit spool");
    const int64_t type = Kind().typeCode;
    if (onlyIfChanged && Declaration_Module::MtnOBJ && HeldAs(Declaration_Module::MtnOBJ->ObjectOf(type, id).DATA))
        return false;
    ObjectModule::I_O_I().SPOOL_OBJECT(spoolBody(), spoolName(), type, id, statusText(id));
    SpoolClass& spool = *Write_Module::SendSpool;
    spool.KeepToCommit(type, id, HeldImage(), spool.Count() - 1);
    return true;
}

platform::ByteBuffer StoredObject::HeldImage() const
{
    if (DATA.size() < kNameSize)
        return DATA;
    platform::ByteBuffer image = DATA;
    const std::string name = Write_Module::HeldNameOfWritten(spoolName());
    for (std::size_t i = 0; i < kNameSize; ++i)
        image.setByte(i, i < name.size() ? static_cast<uint8_t>(name[i]) : ' ');
    return image;
}

void StoredObject::SendMe(Int id)
{
    if (!OK())
        return;
    StoredObjects::checkId(id);
    Write_Module::SendSpool = std::make_unique<SpoolClass>();
    Spool_Object(id, false);
    Write_Module::SendSpool->Start(1);
}
