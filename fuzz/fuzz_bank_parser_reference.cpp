// The bank parser takes short cuts for the chunks most banks are made of (empty objects, one ID
// after the other) and reads chunks out of order ID by ID in one sorted pass. Whatever the input,
// it must give exactly what the plain reading gives (blank bytes and other kinds' chunks between
// chunks passed over): the same verdict, the same chunks pointing at
// the same bytes, the same chunks passed over, the same end. The parse that hands each chunk over
// as it goes must hand over the chunks with a body in the order the text holds them, and stop
// exactly where an ID does not ascend; both give where the read ID by ID still searches after the
// kind's last ID, with its start key where its opening marker begins whatever the marker's length.
// The first byte picks the layout, the rest is the text.
#include "FuzzSupport.h"

#include "files/BankParser.h"
#include "midi/Write_Module.h"
#include "tables/Mtn_File_Module.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

using namespace Mtn_File_Module;

namespace {

int digits(std::string_view text, std::size_t pos, std::size_t n)
{
    if (pos > text.size() || text.size() - pos < n)
        return -1;
    int v = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const char c = text[pos + i];
        if (c < '0' || c > '9')
            return -1;
        v = v * 10 + (c - '0');
    }
    return v;
}

bool startsAt(std::string_view text, std::size_t pos, std::string_view what)
{
    return pos <= text.size() && text.substr(pos, what.size()) == what;
}

// The plain reading of chunks out of order: for each ID in ascending order, the first of its chunks
// at or after the previous ID's chunk when that was found, else from the start of the bank.
// ID by ID from 1 up, as the data file readers read: each ID's first chunk at or after the saved
// position in the text still searched (the start key of the chunk found last, its end key for
// programs; 0 after an ID without one), and once that position has reached the middle of a text
// longer than 2001 bytes, the text up to 100 bytes before the middle dropped.
void readIdByIdPlainly(ParsedBank& out, const std::vector<BankChunk>& inText, std::string_view text,
                       const BankLayout& layout)
{
    std::vector<bool> taken(inText.size(), false);
    const std::size_t startKey = layout.chunkOpen.size() + 4;
    const bool savesEndKey = layout.chunkOpen == bankKind(kTypeProgram)->chunkOpen;
    std::size_t kept = 0, halfWay = text.size() / 2, saved = 0;
    for (int id = 1; id <= 8191; ++id) {
        const std::size_t from = kept + (saved > 0 ? saved - 1 : 0);
        bool found = false;
        for (std::size_t i = 0; i < inText.size() && !found; ++i) {
            const std::size_t key = std::size_t(inText[i].body.data() - text.data()) - startKey;
            if (inText[i].id == id && key >= from) {
                out.chunks.push_back(inText[i]);
                taken[i] = true;
                saved = (savesEndKey ? key + startKey + inText[i].body.size() : key) - kept + 1;
                found = true;
            }
        }
        if (!found)
            saved = 0;
        if (saved >= halfWay && halfWay > 1000) {
            kept += halfWay - 101;
            halfWay = (text.size() - kept) / 2;
            saved = 0;
        }
        if (id == layout.lastReadId)
            out.readFrom = kept; // the read asks for no ID after it
    }
    for (std::size_t i = 0; i < inText.size(); ++i)
        if (!taken[i])
            out.skipped.push_back({inText[i].id, SkippedChunk::Reason::OutOfOrder});
}

struct Recorder final : ChunkSink {
    std::vector<BankChunk> chunks;
    void take(int id, std::string_view body) override { chunks.push_back({id, body}); }
};

// A sink that does nothing with bodies of an odd size, and says so: runs of them may pass it by.
struct Choosy final : ChunkSink {
    std::vector<BankChunk> chunks;
    void take(int id, std::string_view body) override { chunks.push_back({id, body}); }
    bool ignores(std::string_view body) const override { return body.size() % 2 == 1; }
};

bool same(const BankChunk& a, const BankChunk& b)
{
    return a.id == b.id && a.body.data() == b.body.data() && a.body.size() == b.body.size();
}

bool blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// Whether, after blank bytes from pos, a chunk of any kind or the bank's closing marker stands.
bool chunkOrEndAfterBlanks(std::string_view text, const BankLayout& layout, std::size_t pos)
{
    while (pos < text.size() && blank(text[pos]))
        ++pos;
    if (startsAt(text, pos, layout.chunkOpen) || startsAt(text, pos, layout.bankClose))
        return true;
    for (const BankKind& kind : kBankKinds)
        if (startsAt(text, pos, kind.chunkOpen))
            return true;
    return false;
}

// Over blank bytes and whole chunks of other kinds from pos: true with pos where the bank's next
// chunk or its closing marker stands. Another kind's chunk ends at the first of its closing markers
// with its number behind which (after blank bytes) a chunk or the bank's end stands.
bool overGap(std::string_view text, const BankLayout& layout, std::size_t& pos)
{
    std::size_t at = pos;
    while (true) {
        while (at < text.size() && blank(text[at]))
            ++at;
        if (startsAt(text, at, layout.chunkOpen) || startsAt(text, at, layout.bankClose)) {
            pos = at;
            return true;
        }
        const BankKind* other = nullptr;
        for (const BankKind& kind : kBankKinds)
            if (!other && std::string_view(kind.chunkOpen) != layout.chunkOpen && startsAt(text, at, kind.chunkOpen))
                other = &kind;
        if (!other)
            return false;
        const std::size_t open = std::string_view(other->chunkOpen).size();
        if (digits(text, at + open, 4) < 0)
            return false;
        const std::string closing = std::string(other->chunkClose) + std::string(text.substr(at + open, 4));
        std::size_t close = std::string_view::npos;
        for (std::size_t c = text.find(closing, at + open + 4); c != std::string_view::npos;
             c = text.find(closing, c + 1))
            if (chunkOrEndAfterBlanks(text, layout, c + closing.size())) {
                close = c;
                break;
            }
        if (close == std::string_view::npos)
            return false;
        at = close + closing.size();
    }
}

// The plain reading: every marker tested in turn, every closing marker searched for; blank bytes
// and other kinds' whole chunks between the chunks passed over. inText gets the chunks numbered
// 1-8191 in the order the text holds them.
ParsedBank reference(std::string_view text, const BankLayout& layout, std::vector<BankChunk>& inText)
{
    ParsedBank out;
    const std::size_t start = text.find(layout.bankOpen);
    if (start == std::string_view::npos) {
        out.error = "x";
        return out;
    }
    std::size_t pos = start + layout.bankOpen.size();
    int bankNumber = -1;
    if (layout.bankNumber) {
        if ((bankNumber = digits(text, pos, 3)) < 0) {
            out.error = "x";
            return out;
        }
        pos += 3;
    }
    while (true) {
        if (!overGap(text, layout, pos)) {
            out.error = "x";
            return out;
        }
        if (startsAt(text, pos, layout.bankClose)) {
            pos += layout.bankClose.size();
            if (layout.bankNumber) {
                if (digits(text, pos, 3) != bankNumber) {
                    out.error = "x";
                    return out;
                }
                pos += 3;
            }
            out.end = pos;
            readIdByIdPlainly(out, inText, text, layout);
            return out;
        }
        if (!startsAt(text, pos, layout.chunkOpen)) {
            out.error = "x";
            return out;
        }
        pos += layout.chunkOpen.size();
        const int id = digits(text, pos, 4);
        if (id < 0) {
            out.error = "x";
            return out;
        }
        const std::string closing = std::string(layout.chunkClose) + std::string(text.substr(pos, 4));
        pos += 4;
        // The first closing marker behind which the bank goes on, else the first one.
        std::size_t close = text.find(closing, pos);
        for (std::size_t at = close; at != std::string_view::npos; at = text.find(closing, at + 1)) {
            const std::size_t after = at + closing.size();
            std::size_t on = after;
            if (overGap(text, layout, on)) {
                close = at;
                break;
            }
        }
        if (close == std::string_view::npos) {
            out.error = "x";
            return out;
        }
        if (id < 1 || id > 8191)
            out.skipped.push_back({id, SkippedChunk::Reason::OutOfRange});
        else
            inText.push_back({id, text.substr(pos, close - pos)});
        pos = close + closing.size();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::initOnce();
    if (size == 0)
        return 0;
    std::vector<BankLayout> layouts;
    // Each read ID by ID as a load reads it, up to its kind's last ID (intonation tables 132).
    for (const BankKind& kind : kBankKinds)
        if (auto layout = bankLayout(kind.typeCode)) {
            layout->lastReadId = int(Write_Module::lastIdOf(kind.typeCode));
            layouts.push_back(*layout);
        }
    layouts.push_back(userProgramBankLayout());
    // A layout with short markers, where the ten-byte short cut does not apply.
    layouts.push_back(BankLayout{"B>", "<B", "C>", "<C", false});
    const BankLayout& layout = layouts[data[0] % layouts.size()];
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);

    const ParsedBank fast = parseBank(text, layout);
    std::vector<BankChunk> inText;
    const ParsedBank plain = reference(text, layout, inText);
    if (fast.ok() != plain.ok())
        __builtin_trap();

    // Handed over as it goes: the chunks of the text that have a body, in its order, up to the
    // first whose ID does not ascend.
    Recorder recorder;
    const ParsedBank handed = parseBankInto(text, layout, recorder);
    std::size_t ascending = 0;
    while (ascending < inText.size() && (ascending == 0 || inText[ascending].id > inText[ascending - 1].id))
        ++ascending;
    std::vector<BankChunk> bodies; // those of the ascending chunks
    for (std::size_t i = 0; i < ascending; ++i)
        if (!inText[i].body.empty())
            bodies.push_back(inText[i]);
    if (!handed.chunks.empty() || recorder.chunks.size() > bodies.size())
        __builtin_trap();
    for (std::size_t i = 0; i < recorder.chunks.size(); ++i)
        if (!same(recorder.chunks[i], bodies[i]))
            __builtin_trap();
    // A sink that ignores some bodies gets every other one all the same, and the same verdict.
    Choosy choosy;
    const ParsedBank chosen = parseBankInto(text, layout, choosy);
    if (chosen.ok() != handed.ok() || chosen.error != handed.error || chosen.end != handed.end ||
        chosen.outOfOrder != handed.outOfOrder || choosy.chunks.size() > recorder.chunks.size())
        __builtin_trap();
    {
        std::size_t k = 0;
        for (const BankChunk& chunk : recorder.chunks) {
            if (chunk.body.size() % 2 == 1)
                continue;
            while (k < choosy.chunks.size() && choosy.chunks[k].body.size() % 2 == 1)
                ++k;
            if (k == choosy.chunks.size() || !same(choosy.chunks[k], chunk))
                __builtin_trap();
            ++k;
        }
        for (; k < choosy.chunks.size(); ++k)
            if (choosy.chunks[k].body.size() % 2 == 0)
                __builtin_trap();
    }
    if (handed.outOfOrder) {
        if (!handed.ok() || ascending == inText.size())
            __builtin_trap();
    } else {
        if (handed.ok() != fast.ok() || handed.error != fast.error)
            __builtin_trap();
        if (handed.ok() && (ascending != inText.size() || recorder.chunks.size() != bodies.size() ||
                            handed.end != fast.end || handed.skipped.size() != fast.skipped.size()))
            __builtin_trap();
        // Where the read ID by ID still searches after the last ID, worked out as the parse goes.
        if (handed.ok() && plain.ok() && handed.readFrom != plain.readFrom)
            __builtin_trap();
    }
    if (!fast.ok())
        return 0;
    if (fast.end != plain.end || fast.chunks.size() != plain.chunks.size() ||
        fast.skipped.size() != plain.skipped.size() || fast.readFrom != plain.readFrom)
        __builtin_trap();
    auto sorted = [](std::vector<SkippedChunk> s) {
        std::vector<std::pair<int, int>> ids;
        for (const SkippedChunk& c : s)
            ids.emplace_back(c.id, int(c.reason));
        std::sort(ids.begin(), ids.end());
        return ids;
    };
    if (sorted(fast.skipped) != sorted(plain.skipped))
        __builtin_trap();
    for (std::size_t i = 0; i < fast.chunks.size(); ++i)
        if (fast.chunks[i].id != plain.chunks[i].id || fast.chunks[i].body.data() != plain.chunks[i].body.data() ||
            fast.chunks[i].body.size() != plain.chunks[i].body.size())
            __builtin_trap();
    return 0;
}
