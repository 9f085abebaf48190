// The bank check that runs before any load stores anything.
#include "files/BankParser.h"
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
    EXPECT_EQ(innerSection("Set*-Dat*>image<Set*-Dat*", kSetImageOpen, kSetImageClose).value_or("?"), "image");
    EXPECT_EQ(innerSection("Set*-Dat*><Set*-Dat*", kSetImageOpen, kSetImageClose).value_or("?"), "");
    EXPECT_FALSE(innerSection("Set*-Dat*>image", kSetImageOpen, kSetImageClose).has_value());
    EXPECT_FALSE(innerSection("x<Set*-Dat*", kSetImageOpen, kSetImageClose).has_value());
    EXPECT_FALSE(innerSection("", kSetImageOpen, kSetImageClose).has_value());
}
