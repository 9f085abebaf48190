/*
 * Splits an arrangement text into chunks in one forward pass and looks chunks up by kind and ID
 * afterwards. walk() keeps a byte position at the start of a chunk, matches an opening tag there,
 * reads the four digits and builds from both the closing text that marks the chunk's end, which is
 * the next position. The tag table serves both the matching and the error texts. The first refusal
 * ends the pass and empties the list, so a caller gets all chunks or an error.
 */
#include "tables/ArrangementChunks.h"

namespace ArrangementChunks {

namespace {

// Length of the outer and inner opening tags; walk() steps over them by this number, so a tag of
// another length in kTags would shift digits and image.
constexpr std::size_t kTag = 10;
constexpr std::size_t kDigits = 4;
constexpr int64_t kLastId = 8191;
constexpr std::size_t kAlgImage = 24;
constexpr Kind kKinds[] = {Kind::Multi, Kind::Program, Kind::FXChain, Kind::Algorithm};

bool digitsAt(std::string_view text, std::size_t at)
{
    if (at + kDigits > text.size())
        return false;
    for (std::size_t i = at; i < at + kDigits; ++i)
        if (text[i] < '0' || text[i] > '9')
            return false;
    return true;
}

// Needs digitsAt() to have passed at the same place, since it checks neither bounds nor
// characters.
int64_t numberAt(std::string_view text, std::size_t at)
{
    int64_t n = 0;
    for (std::size_t i = at; i < at + kDigits; ++i)
        n = 10 * n + (text[i] - '0');
    return n;
}

bool startsWithAt(std::string_view text, std::size_t at, std::string_view what)
{
    return at + what.size() <= text.size() && text.compare(at, what.size(), what) == 0;
}

std::string at(std::size_t position) { return " at byte " + std::to_string(position + 1); }

// Where a text that stops inside a chunk was cut, and what it lacks.
std::string endsAt(std::size_t size) { return ": the file ends at byte " + std::to_string(size); }

// Whether the text from at on is the first bytes of an opening marker, not the whole of it.
bool endsInsideOpening(std::string_view text, std::size_t at)
{
    // A rest of "Pro" counts as a cut program. An empty rest would match the first marker, but
    // walk() asks only while bytes remain.
    const std::string_view rest = text.substr(at);
    for (const Kind k : kKinds)
        if (rest.size() < outerOpen(k).size() && outerOpen(k).substr(0, rest.size()) == rest)
            return true;
    return false;
}

} // namespace

namespace {

struct Tags {
    std::string_view outerOpen, innerOpen, innerClose, outerClose;
    const char* name;
};

// By Kind: multi, program, FX chain, algorithm.
constexpr Tags kTags[] = {
    {"Set**Dat*>", "Set*-Dat*>", "<Set*-Dat*", "<Set**Dat*", "multi"},
    {"Prog*Dat*>", "Prog_Dat*>", "<Prog_Dat*", "<Prog*Dat*", "program"},
    {"FX***Data>", "FX*-*Data>", "<FX*-*Data", "<FX***Data", "FX chain"},
    {"Alg**Data>", "", "", "<Alg**Data", "algorithm"},
};

const Tags& tagsOf(Kind kind) { return kTags[static_cast<int>(kind)]; }

} // namespace

std::string_view outerOpen(Kind kind) { return tagsOf(kind).outerOpen; }
std::string_view outerClose(Kind kind) { return tagsOf(kind).outerClose; }
std::string_view innerOpen(Kind kind) { return tagsOf(kind).innerOpen; }
std::string_view innerClose(Kind kind) { return tagsOf(kind).innerClose; }
const char* kindName(Kind kind) { return tagsOf(kind).name; }

Walk walk(std::string_view text)
{
    Walk w;
    std::size_t pos = 0;
    auto refuse = [&w](std::string reason) {
        w.chunks.clear();
        w.error = std::move(reason);
        return w;
    };
    while (pos < text.size()) {
        const Kind* found = nullptr;
        for (const Kind& k : kKinds)
            if (startsWithAt(text, pos, outerOpen(k)))
                found = &k;
        // Asked before the general refusal, so a text cut in its last opening tag is reported as
        // cut and not as foreign bytes.
        if (!found && endsInsideOpening(text, pos))
            return refuse("the object that begins" + at(pos) + " is cut short inside its opening marker" +
                          endsAt(text.size()));
        if (!found)
            return refuse("the file holds bytes that begin no object" + at(pos));
        const Kind kind = *found;
        const std::size_t digits = pos + kTag;
        if (digits + kDigits > text.size())
            return refuse(std::string("the ") + kindName(kind) + " that begins" + at(pos) +
                          " is cut short inside its object number" + endsAt(text.size()));
        if (!digitsAt(text, digits))
            return refuse(std::string("a ") + kindName(kind) + " has no object number" + at(pos));
        const int64_t id = numberAt(text, digits);
        // Four digits reach 9999, so the range needs its own test. The message spells the limit
        // out and has to change together with kLastId.
        if (id > kLastId)
            return refuse(std::string("a ") + kindName(kind) + " names ID " + std::to_string(id) +
                          ", above the highest ID 8191" + at(pos));
        std::string closing(outerClose(kind));
        closing += text.substr(digits, kDigits);
        const std::size_t body = digits + kDigits;
        Chunk c{kind, id, {}, false, 0};
        std::size_t end = std::string_view::npos; // first byte after the chunk
        // Algorithms come first because their inner opening tag is empty, and startsWithAt() would
        // accept an empty tag.
        if (kind == Kind::Algorithm) {
            // With the usual image the chunk takes 14 + 24 + 14 = 52 bytes. Trying that length
            // first keeps an image whole even if it contains its own closing text; other lengths
            // fall back to the search.
            if (startsWithAt(text, body + kAlgImage, closing)) {
                c.image = std::string(text.substr(body, kAlgImage));
                end = body + kAlgImage + closing.size();
            } else if (const std::size_t close = text.find(closing, body); close != std::string_view::npos) {
                c.image = std::string(text.substr(body, close - body));
                end = close + closing.size();
            }
        } else if (startsWithAt(text, body, innerOpen(kind))) {
            // For program 0005 this is "<Prog_Dat*<Prog*Dat*0005"; searching for the joined text
            // is what lets an image contain one of the tags alone.
            const std::string tail = std::string(innerClose(kind)) + closing;
            const std::size_t image = body + kTag;
            if (const std::size_t close = text.find(tail, image); close != std::string_view::npos) {
                c.image = std::string(text.substr(image, close - image));
                end = close + tail.size();
            }
        } else if (kind == Kind::Program) {
            if (const std::size_t close = text.find(closing, body); close != std::string_view::npos) {
                end = close + closing.size();
                c.image = std::string(text.substr(pos, end - pos));
                c.sectioned = true;
            }
        } else {
            return refuse(std::string("a ") + kindName(kind) + " has no image marker" + at(pos));
        }
        if (end == std::string_view::npos)
            return refuse(std::string("the ") + kindName(kind) + " " + std::string(text.substr(digits, kDigits)) +
                          " that begins" + at(pos) + " is cut short" + endsAt(text.size()) +
                          " with no closing marker of it");
        c.length = end - pos;
        w.chunks.push_back(std::move(c));
        // Every branch that sets end puts it past pos, so the loop moves on, and the lengths in an
        // accepted text add up to its size.
        pos = end;
    }
    return w;
}

// Returns a pointer into the caller's vector, good only while that vector lives unchanged. walk()
// lets repeated IDs through, and the earliest in file order wins here.
const Chunk* first(const std::vector<Chunk>& chunks, Kind kind, std::optional<int64_t> id)
{
    for (const Chunk& c : chunks)
        if (c.kind == kind && (!id || c.id == *id))
            return &c;
    return nullptr;
}

} // namespace ArrangementChunks
