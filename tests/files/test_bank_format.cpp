// The tagged-text format: chunk search, forward search, number readers and the data wrapper.
#include "tables/Mtn_File_Module.h"

#include <gtest/gtest.h>

using namespace Mtn_File_Module;

namespace {

// Wraps the body as a whole object chunk, so chunk(1, "one") gives
// "Prog*Dat*>0001one<Prog*Dat*0001": 28 bytes of markers and numbers plus the body.
std::string chunk(int id, const std::string& body)
{
    return formatChunk("Prog*Dat*>", "<Prog*Dat*", id, body);
}

} // namespace

TEST(BankFormat, ChunkSearchCases)
{
    struct Case {
        const char* what;
        std::string open, close, text, expected;
    };
    // The expected values show that the closing marker is not searched for from behind the opening
    // one. In the row "first close before open" the first closing marker stands at offset 15 and
    // the opening one at 25, so the result is empty although a complete body follows.
    const Case cases[] = {
        {"plain chunk", "AAAAAAAAA>", "<AAAAAAAAA", "AAAAAAAAA>hello body<AAAAAAAAA", "hello body"},
        {"text shorter than 15 bytes", "A>", "<A", "A>xx<A", ""},
        {"missing opening marker", "BBBBBBBBB>", "<AAAAAAAAA", "AAAAAAAAA>hello body<AAAAAAAAA", ""},
        {"missing closing marker", "AAAAAAAAA>", "<BBBBBBBBB", "AAAAAAAAA>hello body<AAAAAAAAA", ""},
        // A body under 4 bytes at the start: its own closing marker lies before byte 15.
        {"short body at start, no later close", "AAAAAAAAA>", "<AAAAAAAAA", "AAAAAAAAA>abc<AAAAAAAAA", ""},
        {"short body at start, later close used", "AAAAAAAAA>", "<AAAAAAAAA",
         "AAAAAAAAA>abc<AAAAAAAAAxyz<AAAAAAAAA", "abc<AAAAAAAAAxyz"},
        {"first close before open", "AAAAAAAAA>", "<AAAAAAAAA",
         "0123456789abcde<AAAAAAAAAAAAAAAAAA>body<AAAAAAAAA", ""},
        {"several chunks: first open, first close", "AAAAAAAAA>", "<AAAAAAAAA",
         "AAAAAAAAA>first body<AAAAAAAAAAAAAAAAAA>second<AAAAAAAAA", "first body"},
        {"empty body later in the text", "AAAAAAAAA>", "<AAAAAAAAA",
         "0123456789abcdefAAAAAAAAA><AAAAAAAAA", ""},
        {"body holding its own closing marker is cut", "AAAAAAAAA>", "<AAAAAAAAA",
         "AAAAAAAAA>12345<AAAAAAAAA6789<AAAAAAAAA", "12345"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GET_DATA_FROM_FILE(c.open, c.close, c.text), c.expected) << c.what;
}

TEST(BankFormat, ChunkSearchWithObjectNumbers)
{
    std::string bank = "Prog*Bank>" + chunk(1, "one") + chunk(2, "") + chunk(3, "three") + "<Prog*Bank";
    // The number is part of both search strings, so chunks 1 and 2 standing in front cannot match.
    EXPECT_EQ(GET_DATA_FROM_FILE("Prog*Dat*>0003", "<Prog*Dat*0003", bank), "three");
    EXPECT_EQ(GET_DATA_FROM_FILE("Prog*Dat*>0001", "<Prog*Dat*0001", bank), "one");
    // An absent object gives the same empty string as a chunk without a body, so a caller cannot
    // tell the two apart by the result.
    EXPECT_EQ(GET_DATA_FROM_FILE("Prog*Dat*>0004", "<Prog*Dat*0004", bank), "");
    // The bank's own markers take 10 bytes each, so of these 112 bytes the 92 between them come
    // back, inner chunks included.
    EXPECT_EQ(GET_DATA_FROM_FILE("Prog*Bank>", "<Prog*Bank", bank).size(), bank.size() - 20);
}

TEST(BankFormat, ForwardSearchReadsABankInOnePass)
{
    std::string bank = "Song*Bank>";
    for (int id : {1, 2, 5, 8191})
        bank += formatChunk("Song*Dat*>", "<Song*Dat*", id, "body" + std::to_string(id));
    bank += "<Song*Bank";

    // The position is module state that outlives a call and a test. Without this reset the search
    // could start behind the first chunk.
    PosInString = 0;
    auto find = [&](int id) {
        std::string n = objectNumber(id);
        return GET_DATA_FROM_FILE_fast("Song*Dat*>" + n, "<Song*Dat*" + n, bank);
    };
    EXPECT_EQ(find(1), "body1");
    int64_t afterOne = PosInString;
    EXPECT_GT(afterOne, 0);
    // The saved position counts from 1 and points at the closing marker of the chunk just read.
    // Here that marker is at offset 29, so the position is 30.
    EXPECT_EQ(bank.substr(static_cast<std::size_t>(afterOne - 1), 14), "<Song*Dat*0001");
    EXPECT_EQ(find(2), "body2");
    int64_t afterTwo = PosInString;
    // A missing chunk leaves the position, so the next one is still found.
    EXPECT_EQ(find(3), "");
    EXPECT_EQ(PosInString, afterTwo);
    EXPECT_EQ(find(5), "body5");
    // A chunk that lies before the position is not found again.
    EXPECT_EQ(find(1), "");
    EXPECT_EQ(find(8191), "body8191");
    // The last chunk's closing marker and number (14 bytes) and the bank's end (10) follow its
    // body; the 1 turns the offset into a position counted from 1. With 155 bytes that gives 132.
    EXPECT_EQ(static_cast<std::size_t>(PosInString), bank.size() - 10 - 14 + 1);
}

TEST(BankFormat, ForwardSearchWithOwnPositionLeavesModulePosition)
{
    std::string text = "0123456789abcde" + chunk(7, "seven");
    // Any value other than 0 and the result of the search would do: it shows whether the call with
    // its own position touched the shared one.
    PosInString = 3;
    int64_t mine = 0;
    EXPECT_EQ(GET_DATA_FROM_FILE_fast("Prog*Dat*>0007", "<Prog*Dat*0007", text, mine), "seven");
    EXPECT_GT(mine, 0);
    EXPECT_EQ(PosInString, 3);
    // Positions behind the end or below zero must give an empty result, even though the chunk is
    // in the text.
    int64_t past = static_cast<int64_t>(text.size()) + 10;
    EXPECT_EQ(GET_DATA_FROM_FILE_fast("Prog*Dat*>0007", "<Prog*Dat*0007", text, past), "");
    int64_t negative = -5;
    EXPECT_EQ(GET_DATA_FROM_FILE_fast("Prog*Dat*>0007", "<Prog*Dat*0007", text, negative), "");
}

TEST(BankFormat, ObjectAndBankNumbers)
{
    std::string multi = "Set**Bank>" + formatChunk("Set**Dat*>", "<Set**Dat*", 42, "x") + "<Set**Bank";
    EXPECT_EQ(Get_ID_Nu_File(multi, "Set**Dat*>"), 42);
    EXPECT_EQ(Get_ID_Nu_File(multi, "Prog*Dat*>"), 0);
    EXPECT_EQ(Get_ID_Nu_File("Set**Dat*>ab12", "Set**Dat*>"), 0);
    EXPECT_EQ(Get_ID_Nu_File("Set**Dat*>12", "Set**Dat*>"), 12); // number cut by the end of text
    EXPECT_EQ(Get_ID_Nu_File("Set**Dat*>8191", "Set**Dat*>"), 8191);

    // No bank marker gives -1, while a bank marker without digits behind it gives 0, so test for a
    // missing bank with -1 and not with 0.
    EXPECT_EQ(Get_File_Bank_No("no bank here"), -1);
    EXPECT_EQ(Get_File_Bank_No("Prog*Bank>007" + chunk(1, "x")), 7);
    EXPECT_EQ(Get_File_Bank_No("Prog*Bank>" + chunk(1, "x")), 0);
    EXPECT_EQ(Get_File_Bank_No("Prog*Bank>"), 0);
}

TEST(BankFormat, DataWrapper)
{
    // Data of 20 bytes or fewer is dropped, not wrapped. From 21 bytes on, 20 bytes of markers are
    // added, hence 41 below.
    EXPECT_EQ(Format_DATA(std::string(20, 'x')), "");
    std::string wrapped = Format_DATA(std::string(21, 'x'));
    EXPECT_EQ(wrapped.size(), 41u);
    EXPECT_EQ(wrapped.substr(0, 10), "D_a_t_a-->");
    // Unwrapping looks for the opening marker, so the 20 bytes in front of it do not end up in the
    // data.
    EXPECT_EQ(U_Format_DATA("layer name 20 bytes." + wrapped), std::string(21, 'x'));
    EXPECT_EQ(U_Format_DATA("nothing wrapped here at all"), "");
}

TEST(BankFormat, ChunksAndMarkers)
{
    EXPECT_EQ(objectNumber(1), "0001");
    EXPECT_EQ(objectNumber(8191), "8191");
    EXPECT_EQ(formatChunk("Song*Dat*>", "<Song*Dat*", 1, ""), "Song*Dat*>0001<Song*Dat*0001");
    for (const BankKind& kind : kBankKinds) {
        EXPECT_EQ(std::string(kind.chunkOpen).size(), 10u) << kind.name;
        EXPECT_EQ(std::string(kind.chunkClose).size(), 10u) << kind.name;
        // A kind may have no bank markers, shown by an empty opening one; its chunk markers must
        // still be 10 bytes long.
        if (kind.bankOpen[0] != 0) {
            EXPECT_EQ(std::string(kind.bankOpen).size(), 10u) << kind.name;
            EXPECT_EQ(std::string(kind.bankClose).size(), 10u) << kind.name;
        }
        // Comparing addresses also proves the type codes unique: if two table entries shared a
        // code, the lookup could return only one of them and the other would fail here.
        EXPECT_EQ(bankKind(kind.typeCode), &kind);
    }
    EXPECT_EQ(bankKind(157), nullptr);
    EXPECT_EQ(bankKind(0), nullptr);
}
