// Importing a program bank file into the program library.
#include "files/LibraryImport.h"
#include "tables/Mtn_File_Module.h"
#include "files/Xel_FileM_Module.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>
#include <map>

using namespace Mtn_File_Module;

namespace {

std::string programImage(int category, char fill)
{
    std::string image(120, fill);
    image[30] = static_cast<char>(category);
    return image;
}

std::string chunk(int id, const std::string& image)
{
    return formatChunk("Prog*Dat*>", "<Prog*Dat*", id, std::string("Prog_Dat*>") + image + "<Prog_Dat*");
}

struct FakeLibrary {
    std::map<int64_t, std::vector<platform::ByteBuffer>> rows;
    int64_t current = 5;
    int refreshed = 0;
    std::vector<int64_t> displayed;
    std::size_t capacity = 1000;
    ProgramLibraryAccess access()
    {
        return {[this] { return current; },
                [this](int64_t c, const platform::ByteBuffer& image) {
                    if (rows[c].size() >= capacity)
                        return false;
                    rows[c].push_back(image);
                    return true;
                },
                [this] { ++refreshed; }, [this](int64_t c) { displayed.push_back(c); }};
    }
};

class LibraryImport : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::shownMessages().clear();
        testsupport::setMessageAnswer(0); // OK: sort into categories
    }
    void TearDown() override { testsupport::setMessageAnswer(0); }
};

} // namespace

TEST_F(LibraryImport, BankNumberPicksTheIds)
{
    struct Case {
        const char* bankNumber;
        int firstId;
    };
    // A bank number past the store's IDs is read by its numbering all the same (bank 70: 8961 on).
    for (Case c : {Case{"032", 4096}, Case{"001", 129}, Case{"005", 1}, Case{"070", 8961}}) {
        std::string text = std::string("Prog*Bank>") + c.bankNumber;
        for (int n = 0; n < 128; ++n)
            text += chunk(c.firstId + n, programImage(n % 3, 'a'));
        text += "<Prog*Bank";
        Xel_FileM_Module::FILEMANData = text;
        FakeLibrary lib;
        ASSERT_TRUE(LoadTo_Bank_Program_Data_To_Lib(lib.access())) << c.bankNumber;
        EXPECT_EQ(lib.rows[0].size() + lib.rows[1].size() + lib.rows[2].size(), 128u) << c.bankNumber;
        EXPECT_EQ(lib.refreshed, 1);
        EXPECT_EQ(lib.displayed, std::vector<int64_t>{5});
    }
}

TEST_F(LibraryImport, CategoriesAndCancel)
{
    Xel_FileM_Module::FILEMANData =
        "Prog*Bank>000" + chunk(1, programImage(12, 'x')) + chunk(2, programImage(200, 'y')) + "<Prog*Bank";
    FakeLibrary sorted;
    ASSERT_TRUE(LoadTo_Bank_Program_Data_To_Lib(sorted.access()));
    ASSERT_EQ(sorted.rows[12].size(), 1u);
    EXPECT_EQ(sorted.rows[12][0].byte(30), 12);
    // A category byte beyond the library's categories goes to the current category.
    ASSERT_EQ(sorted.rows[5].size(), 1u);
    EXPECT_EQ(sorted.rows[5][0].byte(30), 5);

    testsupport::setMessageAnswer(1); // Cancel: all into the current category
    FakeLibrary current;
    ASSERT_TRUE(LoadTo_Bank_Program_Data_To_Lib(current.access()));
    EXPECT_EQ(current.rows[5].size(), 2u);
    EXPECT_EQ(current.refreshed, 0);
}

TEST_F(LibraryImport, RefusedBanksChangeNothing)
{
    for (std::string text : {std::string(), std::string("ProgUBank>000<ProgUBank000"),
                             std::string("Prog*Bank>000<Prog*Bank")}) {
        Xel_FileM_Module::FILEMANData = text;
        FakeLibrary lib;
        EXPECT_FALSE(LoadTo_Bank_Program_Data_To_Lib(lib.access()));
        EXPECT_TRUE(lib.rows.empty());
    }
    EXPECT_EQ(testsupport::shownMessages().size(), 3u);

    // A full category stops the import with a message.
    Xel_FileM_Module::FILEMANData =
        "Prog*Bank>000" + chunk(1, programImage(3, 'x')) + chunk(2, programImage(3, 'y')) + "<Prog*Bank";
    FakeLibrary full;
    full.capacity = 1;
    EXPECT_TRUE(LoadTo_Bank_Program_Data_To_Lib(full.access()));
    EXPECT_EQ(full.rows[3].size(), 1u);
}

TEST_F(LibraryImport, ReadingsAndShortBodies)
{
    // Chunks of both numberings: the first reading finds some, so the second is not tried; the
    // chunks beyond the bank's 128 IDs are not read; programs are appended in ID order.
    Xel_FileM_Module::FILEMANData = "Prog*Bank>001" + chunk(1, programImage(2, 'n')) + chunk(129, programImage(2, 'a')) +
                                    chunk(130, programImage(2, 'b')) + chunk(257, programImage(2, 'z')) + "<Prog*Bank";
    FakeLibrary both;
    ASSERT_TRUE(LoadTo_Bank_Program_Data_To_Lib(both.access()));
    ASSERT_EQ(both.rows[2].size(), 2u);
    EXPECT_EQ(both.rows[2][0].byte(0), 'a');
    EXPECT_EQ(both.rows[2][1].byte(0), 'b');

    // A bank marker with no bank number: the first chunk's marker loses three characters.
    Xel_FileM_Module::FILEMANData =
        "Prog*Bank>" + chunk(1, programImage(4, 'p')) + chunk(2, programImage(4, 'q')) + chunk(3, programImage(4, 'r')) + "<Prog*Bank";
    FakeLibrary bare;
    ASSERT_TRUE(LoadTo_Bank_Program_Data_To_Lib(bare.access()));
    ASSERT_EQ(bare.rows[4].size(), 2u);
    EXPECT_EQ(bare.rows[4][0].byte(0), 'q');

    // The only chunk's body is under 100 bytes: asked, nothing appended, the current category
    // shown again, and true.
    testsupport::shownMessages().clear();
    Xel_FileM_Module::FILEMANData = "Prog*Bank>000" + chunk(1, std::string(60, 's').replace(30, 1, 1, '\x03')) + "<Prog*Bank";
    FakeLibrary shortOne;
    EXPECT_TRUE(LoadTo_Bank_Program_Data_To_Lib(shortOne.access()));
    EXPECT_TRUE(shortOne.rows.empty());
    EXPECT_EQ(shortOne.displayed, std::vector<int64_t>{5});
    EXPECT_EQ(testsupport::shownMessages().size(), 1u); // the question only
}
