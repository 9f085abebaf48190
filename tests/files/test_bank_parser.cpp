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
        {"other kind's chunk", "Song*Bank>" + formatChunk("KeyM*Dat*>", "<KeyM*Dat*", 1, "k") + "<Song*Bank"},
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
}

namespace {
struct Recorder final : ChunkSink {
    std::vector<BankChunk> chunks;
    void take(int id, std::string_view body) override { chunks.push_back({id, body}); }
};
} // namespace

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
