// The bank check that runs before any load stores anything.
#include "files/BankParser.h"
#include "files/StoreAccess.h"
#include "tables/Mtn_File_Module.h"

#include <gtest/gtest.h>

using namespace Mtn_File_Module;

namespace {
std::string song(int id, const std::string& body) { return formatChunk("Song*Dat*>", "<Song*Dat*", id, body); }
const BankLayout kSong = *bankLayout(kTypeSong);
} // namespace

TEST(BankParser, ReadsAWellFormedBank)
{
    std::string text = "junk before Song*Bank>" + song(1, "a") + song(2, "") + song(8191, "zz") + "<Song*Bank after";
    ParsedBank bank = parseBank(text, kSong);
    ASSERT_TRUE(bank.ok()) << bank.error;
    ASSERT_EQ(bank.chunks.size(), 3u);
    EXPECT_EQ(bank.chunks[0].id, 1);
    EXPECT_EQ(bank.chunks[0].body, "a");
    EXPECT_EQ(bank.chunks[1].body, "");
    EXPECT_EQ(bank.chunks[2].id, 8191);
    EXPECT_EQ(text.substr(bank.end), " after");

    ParsedBank empty = parseBank("Song*Bank><Song*Bank", kSong);
    EXPECT_TRUE(empty.ok());
    EXPECT_TRUE(empty.chunks.empty());
}

TEST(BankParser, RefusesDamagedBanks)
{
    std::string good = "Song*Bank>" + song(1, "abc") + song(2, "def") + "<Song*Bank";
    struct Case {
        const char* what;
        std::string text;
    };
    std::vector<Case> cases = {
        {"no bank", "Prog*Bank><Prog*Bank"},
        {"bytes between chunks", "Song*Bank>" + song(1, "x") + "??" + song(2, "y") + "<Song*Bank"},
        {"wrong closing number", "Song*Bank>Song*Dat*>0001x<Song*Dat*0002<Song*Bank"},
        {"damaged number", "Song*Bank>Song*Dat*>00a1x<Song*Dat*00a1<Song*Bank"},
        {"other kind's chunk never closed", "Song*Bank>" + song(1, "x") + "KeyM*Dat*>0001k" + song(2, "y") + "<Song*Bank"},
    };
    // Every truncation of a good bank is refused.
    for (std::size_t n = 10; n < good.size(); ++n)
        cases.push_back({"truncated", good.substr(0, n)});
    // Any single flipped byte in a marker or number is refused.
    for (std::size_t i = 0; i < good.size(); ++i) {
        if (good.substr(i, 1) == "a" || good.substr(i, 1) == "b" || good.substr(i, 1) == "c" || good.substr(i, 1) == "d" ||
            good.substr(i, 1) == "e" || good.substr(i, 1) == "f")
            continue; // body bytes carry no structure
        std::string bad = good;
        bad[i] = static_cast<char>(bad[i] ^ 0x40);
        cases.push_back({"flipped byte", bad});
    }
    for (const Case& c : cases)
        EXPECT_FALSE(parseBank(c.text, kSong).ok()) << c.what << ": " << c.text;
}

TEST(BankParser, UserProgramBankCarriesItsNumberTwice)
{
    BankLayout user = userProgramBankLayout();
    std::string chunk = formatChunk("Prog*Dat*>", "<Prog*Dat*", 4096, "Prog_Dat*>img<Prog_Dat*");
    EXPECT_TRUE(parseBank("ProgUBank>000" + chunk + "<ProgUBank000", user).ok());
    const std::string linesText = "ProgUBank>000\r\n" + chunk + "\r\n<ProgUBank000";
    const ParsedBank lines = parseBank(linesText, user);
    ASSERT_TRUE(lines.ok()) << lines.error;
    ASSERT_EQ(lines.chunks.size(), 1u);
    EXPECT_EQ(lines.chunks[0].id, 4096);
    EXPECT_FALSE(parseBank("ProgUBank>000" + chunk + "<ProgUBank001", user).ok());
    EXPECT_FALSE(parseBank("ProgUBank>" + chunk + "<ProgUBank", user).ok());
}

TEST(BankParser, InnerSections)
{
    const BodyForm multi(kTypeMulti);
    EXPECT_EQ(multi.view("Set*-Dat*>image<Set*-Dat*").value_or("?"), "image");
    EXPECT_EQ(multi.view("Set*-Dat*><Set*-Dat*").value_or("?"), "");
    EXPECT_FALSE(multi.view("Set*-Dat*>image").has_value());
    EXPECT_FALSE(multi.view("x<Set*-Dat*").has_value());
    EXPECT_FALSE(multi.view("Set*-Dat*>image<Set*-Dat+").has_value());
    // An empty chunk holds no object, which is no fault of form.
    EXPECT_EQ(multi.view("").value_or("?"), "");
    // What a load may pass over: a body of the form with no object in it, never a malformed one.
    EXPECT_TRUE(multi.holdsNoObject(""));
    EXPECT_TRUE(multi.holdsNoObject("Set*-Dat*><Set*-Dat*"));
    EXPECT_FALSE(multi.holdsNoObject("Set*-Dat*>image<Set*-Dat*"));
    EXPECT_FALSE(multi.holdsNoObject("Set*-Dat*><Set*-Dat+"));
}

namespace {
struct Recorder final : ChunkSink {
    std::vector<BankChunk> chunks;
    void take(int id, std::string_view body) override { chunks.push_back({id, body}); }
};
// A sink that says it does nothing with the body "s-s": runs of it may pass it by.
struct Choosy final : ChunkSink {
    std::vector<BankChunk> chunks;
    void take(int id, std::string_view body) override { chunks.push_back({id, body}); }
    bool ignores(std::string_view body) const override { return body == "s-s"; }
};
// Chunks first..last, each with the body.
std::string songs(int first, int last, const std::string& body)
{
    std::string t;
    for (int id = first; id <= last; ++id)
        t += song(id, body);
    return t;
}
} // namespace

TEST(BankParser, LineBreaksAndOtherKindsChunksBetweenChunksArePassedOver)
{
    // A bank edited by hand, saved with other line ends, or holding chunks of other kinds between
    // its own, reads every chunk of its own kind.
    const std::string keyMap = formatChunk("KeyM*Dat*>", "<KeyM*Dat*", 7, "k<Song*Dat*0007k");
    const std::string program = formatChunk("Prog*Dat*>", "<Prog*Dat*", 2, "Prog_Dat*>p<Prog_Dat*");
    struct Case {
        const char* what;
        std::string text;
    };
    const Case cases[] = {
        {"CRLF", "Song*Bank>\r\n" + song(1, "a") + "\r\n" + song(2, "") + "\r\n" + song(8191, "zz") + "\r\n<Song*Bank"},
        {"LF", "Song*Bank>\n" + song(1, "a") + "\n" + song(2, "") + "\n\n" + song(8191, "zz") + "\n<Song*Bank"},
        {"blanks and mixed ends", "Song*Bank> \t\r\n" + song(1, "a") + " \r" + song(2, "") + "\r\n\t" + song(8191, "zz") +
                                      "\n \n<Song*Bank"},
        {"other kinds' chunks", "Song*Bank>" + keyMap + song(1, "a") + program + "\r\n" + keyMap + song(2, "") +
                                    song(8191, "zz") + "\r\n" + program + "<Song*Bank"},
    };
    for (const Case& c : cases) {
        const std::string text = "junk " + c.text + " after";
        const ParsedBank bank = parseBank(text, kSong);
        ASSERT_TRUE(bank.ok()) << c.what << ": " << bank.error;
        ASSERT_EQ(bank.chunks.size(), 3u) << c.what;
        EXPECT_EQ(bank.chunks[0].id, 1) << c.what;
        EXPECT_EQ(bank.chunks[0].body, "a") << c.what;
        EXPECT_EQ(bank.chunks[1].id, 2) << c.what;
        EXPECT_EQ(bank.chunks[1].body, "") << c.what;
        EXPECT_EQ(bank.chunks[2].id, 8191) << c.what;
        EXPECT_EQ(bank.chunks[2].body, "zz") << c.what;
        EXPECT_TRUE(bank.skipped.empty()) << c.what;
        EXPECT_EQ(text.substr(bank.end), " after") << c.what;
        Recorder recorder;
        const ParsedBank handed = parseBankInto(text, kSong, recorder);
        ASSERT_TRUE(handed.ok()) << c.what << ": " << handed.error;
        EXPECT_EQ(handed.end, bank.end) << c.what;
        ASSERT_EQ(recorder.chunks.size(), 2u) << c.what; // the empty body is not handed over
        EXPECT_EQ(recorder.chunks[0].body, "a") << c.what;
        EXPECT_EQ(recorder.chunks[1].id, 8191) << c.what;
    }
    // A body holding its own closing marker and number ends at the one behind which the bank goes
    // on, line breaks or not.
    // (The chunks' bodies are views into the text: it is kept while they are read.)
    const std::string innerText = "Song*Bank>" + song(1, "x<Song*Dat*0001y") + "\r\n" + song(2, "b") + "\r\n<Song*Bank";
    const ParsedBank inner = parseBank(innerText, kSong);
    ASSERT_TRUE(inner.ok()) << inner.error;
    ASSERT_EQ(inner.chunks.size(), 2u);
    EXPECT_EQ(inner.chunks[0].body, "x<Song*Dat*0001y");
    // A bank of nothing but blanks and other kinds' chunks holds no object.
    const std::string noneText = "Song*Bank>\r\n" + keyMap + "\r\n<Song*Bank";
    const ParsedBank none = parseBank(noneText, kSong);
    ASSERT_TRUE(none.ok()) << none.error;
    EXPECT_TRUE(none.chunks.empty());
}

TEST(BankParser, BytesBetweenChunksThatAreNeitherBlankNorAWholeChunkRefuseTheBank)
{
    // The remains of a damaged opening marker are refused, not passed over: the object whose
    // marker it was would be lost without a word.
    struct Case {
        const char* what;
        std::string text;
        const char* error;
    };
    const std::string damaged = song(2, "b").replace(0, 1, "X");
    const Case cases[] = {
        {"stray text", "Song*Bank>" + song(1, "a") + "\r\nhello\r\n" + song(2, "b") + "<Song*Bank",
         "unexpected bytes between objects"},
        {"damaged opening marker after a line break", "Song*Bank>" + song(1, "a") + "\r\n" + damaged + "\r\n" +
                                                          song(3, "c") + "<Song*Bank",
         "unexpected bytes between objects"},
        {"damaged first opening marker", "Song*Bank>\n" + damaged + "<Song*Bank", "unexpected bytes between objects"},
        {"a stray byte before the bank's end", "Song*Bank>" + song(1, "a") + "\n.\n<Song*Bank",
         "unexpected bytes between objects"},
        {"another kind's chunk with a damaged number",
         "Song*Bank>" + song(1, "a") + "KeyM*Dat*>00x1k<KeyM*Dat*00x1" + song(2, "b") + "<Song*Bank",
         "unexpected bytes between objects"},
        {"cut after a line break", "Song*Bank>" + song(1, "a") + "\r\n", "the bank is cut short after object 1"},
        {"cut inside another kind's chunk", "Song*Bank>" + song(1, "a") + "\r\nKeyM*Dat*>0001kk",
         "the bank is cut short after object 1"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(parseBank(c.text, kSong).error, c.error) << c.what;
        Recorder recorder;
        EXPECT_EQ(parseBankInto(c.text, kSong, recorder).error, c.error) << c.what;
    }
}

TEST(BankParser, ParseIntoHandsOverTheChunksTheListHolds)
{
    struct Case {
        const char* what;
        std::string text;
        bool inOrder;
    };
    const std::string head = "Song*Bank>", tail = "<Song*Bank";
    const Case cases[] = {
        {"well formed", head + song(1, "a") + song(2, "") + song(8191, "zz") + tail, true},
        {"a body holding its own end", head + song(1, "x<Song*Dat*0001y") + song(2, "b") + tail, true},
        {"the last body holding its own end", head + song(1, "a") + song(2, "<Song*Dat*0002") + tail, true},
        {"an empty body holding its own end", head + song(1, "") .insert(14, "<Song*Dat*0001") + song(2, "b") + tail,
         true},
        {"a number out of range between", head + song(1, "a") + song(0, "z") + song(9999, "w") + song(3, "c") + tail,
         true},
        {"an empty bank", head + tail, true},
        {"an ID repeated", head + song(1, "a") + song(2, "b") + song(2, "c") + tail, false},
        {"an ID lower than the one before", head + song(2, "b") + song(1, "a") + tail, false},
        {"cut short", head + song(1, "a") + "Song*Dat*>0002b", true},
        {"bytes between", head + song(1, "a") + "??" + song(2, "b") + tail, true},
    };
    for (const Case& c : cases) {
        const ParsedBank list = parseBank(c.text, kSong);
        Recorder recorder;
        const ParsedBank handed = parseBankInto(c.text, kSong, recorder);
        EXPECT_EQ(handed.outOfOrder, !c.inOrder) << c.what;
        EXPECT_TRUE(handed.chunks.empty()) << c.what;
        if (!c.inOrder) {
            EXPECT_TRUE(handed.ok()) << c.what; // read from the list instead
            EXPECT_TRUE(list.ok()) << c.what;
            continue;
        }
        EXPECT_EQ(handed.error, list.error) << c.what;
        if (!list.ok())
            continue;
        EXPECT_EQ(handed.end, list.end) << c.what;
        // Chunks with an empty body hold nothing and are not handed over.
        std::vector<BankChunk> bodies;
        for (const BankChunk& chunk : list.chunks)
            if (!chunk.body.empty())
                bodies.push_back(chunk);
        ASSERT_EQ(recorder.chunks.size(), bodies.size()) << c.what;
        for (std::size_t i = 0; i < bodies.size(); ++i) {
            EXPECT_EQ(recorder.chunks[i].id, bodies[i].id) << c.what;
            EXPECT_EQ(recorder.chunks[i].body.data(), bodies[i].body.data()) << c.what;
            EXPECT_EQ(recorder.chunks[i].body.size(), bodies[i].body.size()) << c.what;
        }
        ASSERT_EQ(handed.skipped.size(), list.skipped.size()) << c.what;
        for (std::size_t i = 0; i < list.skipped.size(); ++i)
            EXPECT_EQ(handed.skipped[i].id, list.skipped[i].id) << c.what;
    }
    // The body that holds its own end is handed over whole.
    Recorder recorder;
    ASSERT_TRUE(parseBankInto(cases[1].text, kSong, recorder).ok());
    ASSERT_EQ(recorder.chunks.size(), 2u);
    EXPECT_EQ(recorder.chunks[0].body, "x<Song*Dat*0001y");
}

TEST(BankParser, RunsOfLikeChunksReadAsEachOne)
{
    // Most chunks of a full bank come in runs, one ID after the other with no body or the same
    // short one: each must still be read as itself, however the run ends.
    using Chunks = std::vector<std::pair<int, std::string>>;
    auto like = [](int first, int last, const std::string& body) {
        Chunks c;
        for (int id = first; id <= last; ++id)
            c.emplace_back(id, body);
        return c;
    };
    auto join = [](std::initializer_list<Chunks> parts) {
        Chunks all;
        for (const Chunks& p : parts)
            all.insert(all.end(), p.begin(), p.end());
        return all;
    };
    struct Case {
        const char* what;
        std::string text;
        Chunks chunks;
    };
    const std::string head = "Song*Bank>", tail = "<Song*Bank";
    const Case cases[] = {
        {"empty chunks around an object", head + songs(1, 300, "") + song(301, "obj") + songs(302, 8191, "") + tail,
         join({like(1, 300, ""), {{301, "obj"}}, like(302, 8191, "")})},
        {"one short body to the last ID", head + song(1, "a") + songs(2, 8191, "s-s") + tail,
         join({{{1, "a"}}, like(2, 8191, "s-s")})},
        {"broken by a gap, another body and a body holding its own end",
         head + songs(1, 40, "s-s") + songs(42, 50, "s-s") + songs(51, 60, "t-t") + song(61, "s-s<Song*Dat*0061s-s") +
             songs(62, 70, "s-s") + tail,
         join({like(1, 40, "s-s"), like(42, 50, "s-s"), like(51, 60, "t-t"), {{61, "s-s<Song*Dat*0061s-s"}},
               like(62, 70, "s-s")})},
        {"into an empty chunk holding its own end",
         head + songs(1, 20, "") + song(21, "").insert(14, "<Song*Dat*0021") + songs(22, 30, "") + tail,
         join({like(1, 20, ""), {{21, "<Song*Dat*0021"}}, like(22, 30, "")})},
        {"into a chunk closed by another's number first",
         head + songs(1, 10, "s-s") + "Song*Dat*>0011s-s<Song*Dat*0012s-s<Song*Dat*0011" + songs(12, 20, "s-s") + tail,
         join({like(1, 10, "s-s"), {{11, "s-s<Song*Dat*0012s-s"}}, like(12, 20, "s-s")})},
        {"into an ID out of range", head + songs(8180, 8191, "s-s") + song(9000, "s-s") + tail,
         like(8180, 8191, "s-s")},
    };
    for (const Case& c : cases) {
        const ParsedBank list = parseBank(c.text, kSong);
        ASSERT_TRUE(list.ok()) << c.what << ": " << list.error;
        ASSERT_EQ(list.chunks.size(), c.chunks.size()) << c.what;
        for (std::size_t i = 0; i < c.chunks.size(); ++i) {
            EXPECT_EQ(list.chunks[i].id, c.chunks[i].first) << c.what;
            EXPECT_EQ(list.chunks[i].body, c.chunks[i].second) << c.what;
        }
        // Handed over, the chunks with a body; a sink ignoring some bodies may be passed by for
        // those, never for the others.
        Recorder recorder;
        Choosy choosy;
        EXPECT_TRUE(parseBankInto(c.text, kSong, recorder).ok()) << c.what;
        EXPECT_EQ(parseBankInto(c.text, kSong, choosy).end, list.end) << c.what;
        std::vector<BankChunk> bodies, chosen, got;
        for (const BankChunk& chunk : list.chunks)
            if (!chunk.body.empty()) {
                bodies.push_back(chunk);
                if (chunk.body != "s-s")
                    chosen.push_back(chunk);
            }
        for (const BankChunk& chunk : choosy.chunks)
            if (chunk.body != "s-s")
                got.push_back(chunk);
        for (const auto& [handed, expected] : {std::pair{&recorder.chunks, &bodies}, std::pair{&got, &chosen}}) {
            ASSERT_EQ(handed->size(), expected->size()) << c.what;
            for (std::size_t i = 0; i < expected->size(); ++i) {
                EXPECT_EQ((*handed)[i].id, (*expected)[i].id) << c.what;
                EXPECT_EQ((*handed)[i].body.data(), (*expected)[i].body.data()) << c.what;
                EXPECT_EQ((*handed)[i].body.size(), (*expected)[i].body.size()) << c.what;
            }
        }
        if (bodies.size() > chosen.size() + 1)
            EXPECT_LT(choosy.chunks.size(), bodies.size()) << c.what; // a run it ignores was passed by
    }
    // Cut short or repeated in the middle of a run, the bank is refused or read ID by ID as before.
    EXPECT_EQ(parseBank(head + songs(1, 50, "s-s") + song(51, "s-s").substr(0, 20), kSong).error,
              "object 51 is cut short");
    Recorder recorder;
    EXPECT_TRUE(parseBankInto(head + songs(1, 50, "s-s") + song(50, "s-s") + tail, kSong, recorder).outOfOrder);
}

TEST(BankParser, ARunOfLikeChunksStopsAtAnyByteThatDiffers)
{
    // A run of chunks with the same body (none, or up to 64 bytes) is looked through many bytes at
    // a time: one byte changed anywhere in a chunk deep inside the run, in a marker, a number or
    // the body, must be found wherever it stands.
    struct Passing final : ChunkSink {
        explicit Passing(std::string b) : passed(std::move(b)) {}
        std::string passed;
        std::vector<BankChunk> chunks;
        void take(int id, std::string_view body) override { chunks.push_back({id, body}); }
        bool ignores(std::string_view body) const override { return body == passed; }
    };
    const std::string head = "Song*Bank>", tail = "<Song*Bank";
    for (std::size_t size : {0, 3, 20, 40, 64}) {
        std::string body;
        for (std::size_t i = 0; i < size; ++i)
            body += char('a' + i % 26);
        const std::string whole = head + songs(1, 8191, body) + tail;
        const std::size_t stride = 28 + size, chunk100 = head.size() + 99 * stride;
        for (std::size_t at = 0; at < stride; ++at) {
            std::string text = whole;
            text[chunk100 + at] = '#';
            const std::string what = std::to_string(size) + "-byte bodies, byte " + std::to_string(at) + " changed";
            const ParsedBank list = parseBank(text, kSong);
            const bool inBody = at >= 14 && at < 14 + size;
            if (!inBody) {
                // A marker or number damaged: the chunk no longer closes where the run would have it.
                EXPECT_FALSE(list.ok()) << what;
                Recorder recorder;
                EXPECT_EQ(parseBankInto(text, kSong, recorder).error, list.error) << what;
                continue;
            }
            ASSERT_TRUE(list.ok()) << what << ": " << list.error;
            ASSERT_EQ(list.chunks.size(), 8191u) << what;
            EXPECT_EQ(list.chunks[99].body, body.substr(0, at - 14) + "#" + body.substr(at - 13)) << what;
            // A sink that passes over the run's body is still handed the changed one, and only it.
            Passing sink(body);
            ASSERT_TRUE(parseBankInto(text, kSong, sink).ok()) << what;
            std::vector<int> handed;
            for (const BankChunk& c : sink.chunks)
                if (c.body != body)
                    handed.push_back(c.id);
            EXPECT_EQ(handed, std::vector<int>{100}) << what;
        }
    }
}

// A long body is looked through many bytes at a time: wherever in it the closing marker's first
// bytes stand, or the whole marker with another object's number, the chunk ends only at its own
// closing marker and number.
TEST(BankParser, ALongBodyEndsAtItsOwnClosingMarkerWhereverDecoysStand)
{
    const std::string close = "<Song*Dat*";
    for (std::size_t size : {40u, 127u, 128u, 300u, 1000u})
        for (std::size_t at = 0; at + 14 <= size; at += 7) {
            std::string body(size, 'x');
            for (std::size_t i = 0; i < size; ++i)
                body[i] = char('a' + (i * 37) % 26);
            body.replace(at, 2, close.substr(0, 2)); // the marker's first two bytes
            if (at + 40 <= size)
                body.replace(at + 20, 14, close + "0002"); // the whole marker, another number
            const std::string text = "Song*Bank>" + song(1, body) + song(2, "b") + "<Song*Bank";
            const ParsedBank bank = parseBank(text, kSong);
            ASSERT_TRUE(bank.ok()) << size << " " << at << ": " << bank.error;
            ASSERT_EQ(bank.chunks.size(), 2u) << size << " " << at;
            EXPECT_EQ(bank.chunks[0].body, body) << size << " " << at;
            EXPECT_EQ(bank.chunks[1].body, "b");
        }
}

// A run of chunks whose bodies are of one size but differ (most algorithm banks) is looked through
// many bytes at a time as well: a body like the one before, or holding the closing marker's first
// bytes, reads as itself; one holding its own closing marker and the bank's ends chunk and bank there.
TEST(BankParser, ARunOfDifferingBodiesOfOneSizeReadsEachAsItselfWhateverItHolds)
{
    const std::string head = "Song*Bank>", tail = "<Song*Bank";
    auto bodyOf = [](int id, std::size_t size) {
        std::string b;
        for (std::size_t i = 0; i < size; ++i)
            b += char('a' + (id * 7 + int(i) * 3) % 26);
        return b;
    };
    for (std::size_t size : {5u, 14u, 24u, 31u, 32u, 40u})
        for (std::size_t at = 0; at < size; ++at)
            for (const char* what : {"like the one before", "the closing marker's first bytes", "both ends"}) {
                const std::string kind = what;
                const std::string inner = "<Song*Dat*0100" + tail;
                if ((kind == "like the one before" && at > 0) ||
                    (kind == "the closing marker's first bytes" && at + 2 > size) ||
                    (kind == "both ends" && at + inner.size() > size))
                    continue;
                std::vector<std::string> bodies;
                std::string text = head;
                for (int id = 1; id <= 300; ++id) {
                    std::string body = bodyOf(id, size);
                    if (id == 100 && kind == "like the one before")
                        body = bodies.back();
                    else if (id == 100)
                        body.replace(at, kind == "both ends" ? inner.size() : 2,
                                     kind == "both ends" ? inner : std::string("<S"));
                    bodies.push_back(body);
                    text += song(id, body);
                }
                text += tail;
                const std::string name = std::to_string(size) + "-byte bodies, " + kind + " at " + std::to_string(at);
                const ParsedBank list = parseBank(text, kSong);
                ASSERT_TRUE(list.ok()) << name << ": " << list.error;
                const std::size_t count = kind == "both ends" ? 100 : 300;
                ASSERT_EQ(list.chunks.size(), count) << name;
                for (std::size_t i = 0; i < count; ++i) {
                    EXPECT_EQ(list.chunks[i].id, int(i + 1)) << name;
                    EXPECT_EQ(list.chunks[i].body, i == 99 && kind == "both ends" ? bodies[i].substr(0, at) : bodies[i])
                        << name << ", object " << i + 1;
                }
                const std::size_t chunk100 = head.size() + 99 * (28 + size);
                EXPECT_EQ(list.end, kind == "both ends" ? chunk100 + 14 + at + inner.size() : text.size()) << name;
                Recorder recorder;
                const ParsedBank handed = parseBankInto(text, kSong, recorder);
                EXPECT_EQ(handed.end, list.end) << name;
                // Handed over, the chunks with a body, where the list has them.
                std::vector<BankChunk> withBody;
                for (const BankChunk& chunk : list.chunks)
                    if (!chunk.body.empty())
                        withBody.push_back(chunk);
                ASSERT_EQ(recorder.chunks.size(), withBody.size()) << name;
                for (std::size_t i = 0; i < withBody.size(); ++i) {
                    EXPECT_EQ(recorder.chunks[i].body.data(), withBody[i].body.data()) << name;
                    EXPECT_EQ(recorder.chunks[i].body.size(), withBody[i].body.size()) << name;
                }
            }
}

// The same run with one byte of a marker or number changed, in any chunk of it (the first ones, one
// in the middle, the last ones before the bank's end): the bank is refused, whichever way it is read.
TEST(BankParser, ARunOfDifferingBodiesOfOneSizeWithADamagedMarkerOrNumberIsRefused)
{
    const std::string head = "Song*Bank>", tail = "<Song*Bank";
    for (std::size_t size : {5u, 14u, 24u, 31u, 32u, 40u}) {
        std::string good = head;
        for (int id = 1; id <= 300; ++id) {
            std::string body;
            for (std::size_t i = 0; i < size; ++i)
                body += char('a' + (id * 7 + int(i) * 3) % 26);
            good += song(id, body);
        }
        good += tail;
        ASSERT_TRUE(parseBank(good, kSong).ok());
        const std::size_t stride = 28 + size;
        for (int damaged : {1, 2, 3, 100, 297, 298, 299, 300})
            for (std::size_t at = 0; at < stride; ++at) {
                if (at >= 14 && at < 14 + size)
                    continue; // the body
                std::string text = good;
                const std::size_t place = head.size() + std::size_t(damaged - 1) * stride + at;
                text[place] = char(text[place] ^ 0x40);
                const std::string name = std::to_string(size) + "-byte bodies, object " + std::to_string(damaged) +
                                         ", byte " + std::to_string(at);
                EXPECT_FALSE(parseBank(text, kSong).ok()) << name;
                Recorder recorder;
                EXPECT_FALSE(parseBankInto(text, kSong, recorder).ok()) << name;
            }
    }
}

// The read ID by ID saves the place where a chunk's start key (its opening marker and number)
// begins, whatever the marker's length: with short markers, a first chunk whose body stands
// within fourteen bytes of the text's start saves a place near the start and drops nothing. Both
// the parse that collects the chunks and the one that hands them over give the same place.
TEST(BankParser, TheReadByIdSavesTheStartKeyWhereItsOpeningMarkerBeginsWhateverItsLength)
{
    const BankLayout shortMarkers{"B>", "<B", "C>", "<C", false};
    auto chunk = [](int id, std::size_t size, char fill) {
        return formatChunk("C>", "<C", id, std::string(size, fill));
    };
    struct Case {
        const char* what;
        std::string text;
        std::size_t readFrom;
    };
    const Case cases[] = {
        // 2038 bytes, the middle at 1019: the second start key at byte 1014 does not reach it.
        {"the second key short of the middle", "B>" + chunk(1, 1000, 'a') + chunk(2, 1010, 'b') + "<B", 0},
        // 2028 bytes, the middle at 1014: the second start key at byte 1014 reaches it, and the
        // text up to 100 bytes before the middle is dropped.
        {"the second key at the middle", "B>" + chunk(1, 1000, 'a') + chunk(2, 1000, 'b') + "<B", 913},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ParsedBank list = parseBank(c.text, shortMarkers);
        ASSERT_TRUE(list.ok()) << list.error;
        EXPECT_EQ(list.readFrom, c.readFrom);
        Recorder recorder;
        const ParsedBank handed = parseBankInto(c.text, shortMarkers, recorder);
        ASSERT_TRUE(handed.ok()) << handed.error;
        EXPECT_EQ(handed.readFrom, c.readFrom);
    }
}
