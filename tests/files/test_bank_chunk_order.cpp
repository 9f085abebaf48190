// Chunks out of ascending order, out of range or too short: read ID by ID as the loaders always
// have, the rest of the bank kept, and the user told which were passed over.
#include "files/BankLoad.h"
#include "files/BankParser.h"
#include "tables/Mtn_File_Module.h"
#include "files/StoreAccess.h"
#include "model/MtnClass.h"
#include "platform/Notice.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

using namespace Mtn_File_Module;

namespace {

std::string song(int id, const std::string& body) { return formatChunk("Song*Dat*>", "<Song*Dat*", id, body); }
std::string program(int id, std::size_t imageBytes, char fill)
{
    return formatChunk("Prog*Dat*>", "<Prog*Dat*", id,
                       std::string(kProgImageOpen) + std::string(imageBytes, fill) + kProgImageClose);
}

using Reason = SkippedChunk::Reason;

} // namespace

TEST(BankChunkOrder, ChunksOutOfOrderAreReadIdByIdAndTheRestKept)
{
    struct Case {
        const char* what;
        std::vector<int> ids; // in the order they stand in the bank
        std::vector<int> read;
        std::vector<std::pair<int, Reason>> skipped;
    };
    const Case cases[] = {
        {"in order", {1, 2, 5}, {1, 2, 5}, {}},
        {"1 3 2", {1, 3, 2}, {1, 2}, {{3, Reason::OutOfOrder}}},
        {"2 1", {2, 1}, {1}, {{2, Reason::OutOfOrder}}},
        {"a repeated ID", {1, 2, 2, 3}, {1, 2, 3}, {{2, Reason::OutOfOrder}}},
        // After an ID without a chunk the search starts again at the start of the bank.
        {"1 2 5 4", {1, 2, 5, 4}, {1, 2, 4}, {{5, Reason::OutOfOrder}}},
        {"numbers 0 and 9000", {0, 1, 9000, 2}, {1, 2}, {{0, Reason::OutOfRange}, {9000, Reason::OutOfRange}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string text = "Song*Bank>";
        for (int id : c.ids)
            text += song(id, "body" + std::to_string(id));
        text += "<Song*Bank";
        ParsedBank bank = parseBank(text, *bankLayout(kTypeSong));
        ASSERT_TRUE(bank.ok()) << bank.error;
        std::vector<int> read;
        for (const BankChunk& chunk : bank.chunks) {
            read.push_back(chunk.id);
            EXPECT_EQ(chunk.body, "body" + std::to_string(chunk.id));
        }
        EXPECT_EQ(read, c.read);
        std::vector<std::pair<int, Reason>> skipped;
        for (const SkippedChunk& s : bank.skipped)
            skipped.emplace_back(s.id, s.reason);
        std::sort(skipped.begin(), skipped.end());
        EXPECT_EQ(skipped, c.skipped);
        EXPECT_EQ(text.substr(bank.end), "");
    }
}

// A read that passes the middle of a text longer than 2001 bytes drops the text up to 100 bytes
// before that middle: a chunk out of order standing there is no longer found, one in the part
// still searched is.
TEST(BankChunkOrder, AChunkOutOfOrderInTheTextTheReadDroppedIsNotFound)
{
    const std::string body(100, 'b');
    struct Case {
        const char* what;
        int chunksBefore; // songs 1..n after song 40
        std::vector<int> read;
        std::vector<int> skipped;
    };
    const Case cases[] = {
        // 30 chunks of about 128 bytes: the read passes the middle and drops song 40's place.
        {"a long text", 30, {}, {40}},
        // 10 chunks: the text is shorter than 2002 bytes, nothing is dropped and song 40 is found
        // from the start of the text after the IDs without a chunk.
        {"a short text", 10, {40}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string text = "Song*Bank>" + song(40, body);
        for (int id = 1; id <= c.chunksBefore; ++id)
            text += song(id, body);
        text += "<Song*Bank";
        ParsedBank bank = parseBank(text, *bankLayout(kTypeSong));
        ASSERT_TRUE(bank.ok()) << bank.error;
        std::vector<int> read;
        for (const BankChunk& chunk : bank.chunks)
            read.push_back(chunk.id);
        std::vector<int> expected;
        for (int id = 1; id <= c.chunksBefore; ++id)
            expected.push_back(id);
        expected.insert(expected.end(), c.read.begin(), c.read.end());
        EXPECT_EQ(read, expected);
        std::vector<int> skipped;
        for (const SkippedChunk& s : bank.skipped)
            skipped.push_back(s.id);
        EXPECT_EQ(skipped, c.skipped);
    }
}

// A bank without its markers (a data file may hold none) is measured as it stands: a text of
// 2001 bytes is never cut, one of 2002 is, once the read passes its middle.
TEST(BankChunkOrder, ABankWithoutItsMarkersIsCutWhereItsOwnLengthSays)
{
    struct Case {
        std::size_t length;
        bool song40Read;
    };
    for (const Case& c : {Case{2001, true}, Case{2002, false}}) {
        SCOPED_TRACE(c.length);
        // Song 40 first, out of order, then songs 1 to 14; song 14's body fills the text up.
        std::string text = song(40, std::string(100, 'x'));
        for (int id = 1; id <= 13; ++id)
            text += song(id, std::string(100, 'b'));
        text += song(14, std::string(c.length - text.size() - 28, 'b'));
        ASSERT_EQ(text.size(), c.length);
        MtnClass store;
        store.Song[40].DATA = platform::ByteBuffer::fromString("old");
        platform::closeNotice();
        ASSERT_TRUE(loadBank(store, kTypeSong, text)) << LastLoadError;
        EXPECT_EQ(store.Song[14].DATA.size(), c.length - 15 * 128 + 100);
        EXPECT_EQ(store.Song[40].DATA.toString(), c.song40Read ? std::string(100, 'x') : "old");
    }
}

TEST(BankChunkOrder, AFileWithChunksOutOfOrderLoadsTheRestAndSaysWhichWereSkipped)
{
    MtnClass store;
    store.Song[3].DATA = platform::ByteBuffer::fromString("old three");
    const std::string text = "Song*Bank>" + song(1, "one") + song(3, "three") + song(2, "two") + "<Song*Bank";
    ASSERT_TRUE(loadBank(store, kTypeSong, text)) << LastLoadError;
    EXPECT_EQ(store.Song[1].DATA.toString(), "one");
    EXPECT_EQ(store.Song[2].DATA.toString(), "two");
    EXPECT_EQ(store.Song[3].DATA.toString(), "old three");
    ASSERT_TRUE(platform::noticeOpen());
    EXPECT_EQ(platform::noticeText(),
              "Some songs were not read from the file: 3 (out of order in the file). Those objects keep what they "
              "held; the others were read.");
}

TEST(BankChunkOrder, ProgramMultiAndFXChainBodiesUnder100BytesAreNotTaken)
{
    struct Case {
        int typeCode;
        std::string (*chunk)(int id, std::size_t imageBytes, char fill);
    };
    auto multi = [](int id, std::size_t n, char fill) {
        return formatChunk("Set**Dat*>", "<Set**Dat*", id, std::string(kSetImageOpen) + std::string(n, fill) + kSetImageClose);
    };
    auto chain = [](int id, std::size_t n, char fill) {
        return formatChunk("FX***Data>", "<FX***Data", id, std::string(kFXImageOpen) + std::string(n, fill) + kFXImageClose);
    };
    const Case cases[] = {{kTypeProgram, program}, {kTypeMulti, multi}, {kTypeFXChain, chain}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typeCode);
        MtnClass store;
        for (int id : {1, 2, 3})
            storedObject(store, c.typeCode, id)->DATA = platform::ByteBuffer::fromString("kept");
        const BankKind& kind = *bankKind(c.typeCode);
        // Bodies of 99 bytes (79 image bytes inside the two 10-byte markers) and of 100; object 3's
        // chunk is the empty object's (the markers alone).
        const std::string text = std::string(kind.bankOpen) + c.chunk(1, 79, 'a') + c.chunk(2, 80, 'b') +
                                 c.chunk(3, 0, 'c') + kind.bankClose;
        platform::closeNotice();
        ASSERT_TRUE(loadBank(store, c.typeCode, text)) << LastLoadError;
        EXPECT_EQ(storedObject(store, c.typeCode, 1)->DATA.toString(), "kept");
        EXPECT_EQ(storedObject(store, c.typeCode, 2)->DATA.toString(), std::string(80, 'b'));
        EXPECT_EQ(storedObject(store, c.typeCode, 3)->DATA.toString(), "kept");
        EXPECT_NE(platform::noticeText().find("1 (too short to be an object)"), std::string::npos)
            << platform::noticeText();
    }
    // A short body without its section markers is passed over too, not the whole file refused.
    MtnClass store;
    store.Program[2].DATA = platform::ByteBuffer::fromString("kept");
    const std::string text = "Prog*Bank>" + formatChunk("Prog*Dat*>", "<Prog*Dat*", 2, "garbage") + program(3, 90, 'x') +
                             "<Prog*Bank";
    ASSERT_TRUE(loadBank(store, kTypeProgram, text)) << LastLoadError;
    EXPECT_EQ(store.Program[2].DATA.toString(), "kept");
    EXPECT_EQ(store.Program[3].DATA.toString(), std::string(90, 'x'));
}
