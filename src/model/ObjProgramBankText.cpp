// The stored program's tagged-text forms: the raw bank-file chunk (the image between tags),
// the sectioned chunk that the edit buffer writes (packed sections), the library record, and
// the older reader that assembles a short image from a sectioned chunk.
//
// Readers check the whole chunk before they change the program: a chunk that is cut short, or
// whose sections do not unpack to whole sections, raises FormatException and the program keeps
// the image it had.
#include "model/Declaration_Module.h"
#include "tables/Mtn_File_Module.h"
#include "midi/MIDI_codec_Module.h"
#include "model/MtnClass.h"
#include "model/ObjProgramClass.h"
#include "platform/EventLoop.h"
#include "platform/Exceptions.h"

#include <cstdio>
#include <optional>

namespace {

using platform::ByteBuffer;
using Int = ObjProgramClass::Int;

constexpr std::string_view kImageOpen = "Prog_Dat*>";
constexpr std::string_view kImageClose = "<Prog_Dat*";
constexpr std::string_view kChunkClose = "<Prog*Dat*";
constexpr std::string_view kCommonOpen = "Prog*Comm>";
constexpr std::string_view kCommonClose = "<Prog*Comm";
constexpr std::string_view kOrganOpen = "Zuv**Data>000";
constexpr std::string_view kOrganClose = "<Zuv**Data000";
constexpr std::string_view kInfoOpen = "<InfoPages";
constexpr std::string_view kInfoClose = "InfoPages>";
constexpr std::string_view kTableOpen = "<VirParTab";
constexpr std::string_view kTableClose = "VirParTab>";
constexpr std::size_t kShortestChunk = 100;

std::string digits(Int value, int width)
{
    char text[32];
    std::snprintf(text, sizeof text, "%0*lld", width, static_cast<long long>(value));
    return text;
}

[[noreturn]] void refuse(const std::string& why)
{
    throw platform::FormatException("program chunk refused, the program is kept: " + why);
}

ByteBuffer unpacked(const std::string& packed, std::size_t size, const std::string& what)
{
    ByteBuffer bytes = MIDI_codec_Module::Data_Unpack(ByteBuffer::fromString(packed));
    if (bytes.size() < size)
        refuse(what + " unpacks to " + std::to_string(bytes.size()) + " bytes, not " + std::to_string(size));
    return bytes.mid(0, size);
}

std::string layerTag(std::string_view tag, Int layer) { return std::string(tag) + digits(layer, 3); }

// The sections of a sectioned chunk, unpacked and checked.
struct Sections {
    ByteBuffer name;
    ByteBuffer common;
    std::optional<ByteBuffer> organ;
    std::vector<ByteBuffer> layers;
    std::string info;  // packed, empty when absent
    std::string table; // packed, empty when absent
};

// The body of a section; empty when the section is absent or empty. A section that opens but
// never closes is a chunk cut short: refused, so the program is not read without it.
std::string section(std::string_view open, std::string_view close, const std::string& text, const char* what)
{
    const std::string body = Mtn_File_Module::GET_DATA_FROM_FILE(open, close, text);
    if (!body.empty())
        return body;
    const std::size_t at = text.find(open);
    if (at != std::string::npos && text.find(close, at + open.size()) == std::string::npos)
        refuse(std::string(what) + " has no closing tag " + std::string(close));
    return body;
}

// Nothing when the text holds no common section; raises when a section is malformed. A common
// section that opens and never closes is a chunk cut short (a file broken off inside it), not a
// text without a program: passed over without a word, a load of it would be told as done while
// the program stays the one from before.
std::optional<Sections> readSections(const std::string& text)
{
    using Mtn_File_Module::GET_DATA_FROM_FILE;
    const std::string common = section(kCommonOpen, kCommonClose, text, "the common section");
    if (common.empty())
        return std::nullopt;
    if (common.size() < kShortestChunk)
        refuse("its common section is " + std::to_string(common.size()) + " bytes");
    Sections s;
    s.name = ByteBuffer::fromString(common.substr(0, 20));
    s.common = unpacked(common.substr(20), ObjProgramClass::kCommonSize, "the common section");
    const Int count = s.common.byte(35);
    if (count > ObjProgramClass::kMaxLayers)
        refuse("its common section names " + std::to_string(count) + " layers");
    const std::string organ = section(kOrganOpen, kOrganClose, text, "the organ section");
    if (!organ.empty())
        s.organ = unpacked(organ, ObjProgramClass::kOrganSize, "the organ section");
    for (Int k = 0; k < count; ++k) {
        const std::string layer = GET_DATA_FROM_FILE(layerTag("Layer*Dat>", k), layerTag("<Layer*Dat", k), text);
        if (layer.empty())
            refuse("layer section " + std::to_string(k) + " is missing");
        s.layers.push_back(unpacked(layer, ObjProgramClass::kLayerSize, "layer section " + std::to_string(k)));
    }
    s.info = section(kInfoOpen, kInfoClose, text, "the info section");
    s.table = section(kTableOpen, kTableClose, text, "the virtual parameter table section");
    return s;
}

// End of the image in a raw chunk: the first closing image tag that the chunk's own closing tag
// (or the end of the text, for a body) follows, so an image holding the bare tag reads whole.
std::size_t rawImageEnd(const std::string& text, std::size_t start)
{
    for (std::size_t pos = text.find(kImageClose, start); pos != std::string::npos;
         pos = text.find(kImageClose, pos + 1)) {
        const std::size_t after = pos + kImageClose.size();
        if (after == text.size() || text.compare(after, kChunkClose.size(), kChunkClose) == 0)
            return pos;
    }
    return std::string::npos;
}

bool isRawChunk(const std::string& text)
{
    const std::size_t raw = text.find(kImageOpen);
    const std::size_t common = text.find(kCommonOpen);
    // A raw chunk's image follows its own opening tag; a sectioned chunk that merely holds the
    // raw tag somewhere inside a section is still sectioned: packed section bytes may spell the
    // tag by chance, and reading such a chunk as raw would make its packed tail the program.
    return raw != std::string::npos && (common == std::string::npos || raw < common);
}

} // namespace

// An image that holds its own closing marker would be written, but read back cut at that
// marker: refused here, so no chunk is written that loses the rest of the program.
std::string ObjProgramClass::Format_PRG(Int id) const
{
    const std::string n = StoredObjects::fourDigits(id);
    const std::string image = DATA.toString();
    if (image.find(std::string(kImageClose) + std::string(kChunkClose)) != std::string::npos ||
        image.find(std::string(kChunkClose) + n) != std::string::npos)
        throw platform::FormatException("program " + n + " holds the bytes of its chunk's closing marker and " +
                                        "cannot be written as a chunk");
    std::string chunk(kKind.startTag);
    chunk += n;
    chunk += kImageOpen;
    chunk += image;
    chunk += kImageClose;
    chunk += kChunkClose;
    chunk += n;
    return chunk;
}

std::string ObjProgramClass::Format_LIB(Int record) const
{
    const std::string r = digits(record, 5);
    return "<MtnPr_Lib" + r + DATA.toString() + "MtnPr_Lib>" + r;
}

void ObjProgramClass::U_Format_PRG(const ByteBuffer& block)
{
    const std::string text = block.toString();
    if (text.size() < kShortestChunk)
        return;
    if (isRawChunk(text)) {
        const std::size_t start = text.find(kImageOpen) + kImageOpen.size();
        const std::size_t end = rawImageEnd(text, start);
        if (end == std::string::npos)
            refuse("the image has no closing marker " + std::string(kImageClose));
        // An empty image read in would wipe the program the chunk was read over, with no word.
        if (end == start)
            refuse("it holds no image");
        DATA = ByteBuffer::fromString(text.substr(start, end - start));
        return;
    }
    // A whole common section under 100 bytes is no program's: the program is left as it is.
    const std::string common = Mtn_File_Module::GET_DATA_FROM_FILE(kCommonOpen, kCommonClose, text);
    if (!common.empty() && common.size() < kShortestChunk)
        return;
    const std::optional<Sections> sections = readSections(text);
    if (!sections)
        return;
    // A turn of the event loop for each layer after the first (when no other long loop is
    // yielding), as every long loop gives.
    {
        platform::LongLoop loop;
        if (sections->layers.size() > 1)
            loop.yield(static_cast<int64_t>(sections->layers.size()) - 1);
    }

    // Built aside and put in place at the end, so nothing ever sees a half-read program.
    ObjProgramClass scratch;
    scratch.NEW_Program();
    const ByteBuffer& model = scratch.DATA;
    const std::size_t tail = static_cast<std::size_t>(scratch.OF_Info());
    const Int count = static_cast<Int>(sections->layers.size());
    ByteBuffer image = model.mid(0, kFirstLayer);
    for (const ByteBuffer& layer : sections->layers)
        image.append(layer);
    // The byte after the last layer block is the template's, as are the sections behind it.
    if (count < kMaxLayers)
        image.append(uint8_t(scratch.FUN_Layer_Count() < kMaxLayers && tail > 0 ? model.byte(tail - 1) : 0));
    image.append(model.mid(tail, model.size() - tail));
    image.setByte(60, static_cast<int>(count));
    scratch.DATA = std::move(image);

    scratch.IMPORT_Common([&] {
        ByteBuffer common = sections->name;
        common.append(MIDI_codec_Module::Data_Pack(sections->common));
        return common;
    }());
    if (sections->organ)
        scratch.SET_Zuv(*sections->organ);
    if (!sections->info.empty())
        scratch.IMPORT_Info(ByteBuffer::fromString(sections->info));
    if (!sections->table.empty())
        scratch.IMPORT_VirPar(ByteBuffer::fromString(sections->table));
    DATA = std::move(scratch.DATA);
}

void ObjProgramClass::U_Format_PRG_Old(const ByteBuffer& block)
{
    const std::string text = block.toString();
    if (text.size() < kShortestChunk || text.find(kImageOpen) != std::string::npos)
        return;
    // A whole common section under 100 bytes is no program's: the program is left as it is.
    const std::string common = Mtn_File_Module::GET_DATA_FROM_FILE(kCommonOpen, kCommonClose, text);
    if (!common.empty() && common.size() < kShortestChunk)
        return;
    const std::optional<Sections> sections = readSections(text);
    if (!sections)
        return;
    // The windows stay responsive while the layers are read and again while they are put in
    // (when no other long loop is yielding). The image is assembled aside and put in place once
    // whole, so nothing sees a program holding only some of its layers.
    platform::LongLoop loop;
    if (!sections->layers.empty())
        loop.yield(static_cast<int64_t>(sections->layers.size()) - 1);
    ByteBuffer organ(kOrganSize);
    if (sections->organ) {
        organ = *sections->organ;
    } else if (Declaration_Module::MtnOBJ) {
        const ByteBuffer& first = Declaration_Module::MtnOBJ->Program[1].DATA;
        if (first.size() >= kOrganOffset + kOrganSize)
            organ = first.mid(kOrganOffset, kOrganSize);
    }
    ByteBuffer image = sections->name;
    image.append(ByteBuffer::fromString(std::string("Mtn") + char(4) + char(5)));
    // The common part takes its 132 bytes whatever the section's length, so the organ segment
    // and the layers stand at 157 and 249 where every reader of an image looks for them (a
    // longer or shorter common part moved them all). A malformed chunk is refused by
    // readSections with its reason, the image unchanged.
    image.append(sections->common.mid(0, kCommonSize - 1));
    image.append(organ);
    for (const ByteBuffer& layer : sections->layers) {
        image.append(layer);
        loop.yield();
    }
    DATA = std::move(image);
}
