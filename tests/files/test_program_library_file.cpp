// The program library file: written and read back byte for byte, damaged, cut and oversized
// files, the saved library in the preferences folder and the add that loads it first.
#include "files/Default_Module.h"
#include "files/ProgramLibraryFile.h"
#include "platform/Exceptions.h"
#include "platform/Files.h"
#include "support/LoopTurns.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace L = Lib_Prg_Module;

namespace {

platform::ByteBuffer image(int category, int seed, std::size_t length = 400)
{
    std::string b(length, '\0');
    for (std::size_t i = 0; i < length; ++i)
        b[i] = static_cast<char>((i * 31 + static_cast<std::size_t>(seed) * 7) & 0xFF); // every byte value
    const std::string name = "Prog " + std::to_string(seed);
    for (std::size_t i = 0; i < 20; ++i)
        b[i] = i < name.size() ? name[i] : '\0';
    b[30] = static_cast<char>(category);
    return platform::ByteBuffer::fromString(b);
}

std::string record(int index, const std::string& body)
{
    char n[8];
    std::snprintf(n, sizeof n, "%05d", index);
    return std::string("<MtnPr_Lib") + n + body + "MtnPr_Lib>" + n;
}

class ProgramLibraryFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        L::ClearLibrary();
        L::Cur_LPrgCat = 0;
        L::Win_Lib = 0;
        testsupport::shownMessages().clear();
    }
    void TearDown() override { L::ClearLibrary(); }
    testsupport::TempFolders folders;
};

TEST_F(ProgramLibraryFile, SeveralCategoriesWriteAndReadBackByteForByte)
{
    ASSERT_TRUE(L::AppendImage(0, image(0, 1)));
    ASSERT_TRUE(L::AppendImage(0, image(0, 2, 1200)));
    ASSERT_TRUE(L::AppendImage(2, image(2, 3)));
    ASSERT_TRUE(L::AppendImage(20, image(20, 4, 31)));
    const std::string text = L::F_Collect_Library_Program();
    EXPECT_EQ(text.substr(0, 15), "<MtnPr_Lib00000");
    EXPECT_NE(text.find("MtnPr_Lib>00002"), std::string::npos);
    EXPECT_EQ(text.substr(text.size() - 15), "MtnPr_Lib>00003");

    L::ClearLibrary();
    const L::LoadReport r = L::LoadLibraryText(text);
    EXPECT_TRUE(r.whole()) << L::ReportText(r, "the text");
    EXPECT_EQ(r.added, 4);
    EXPECT_TRUE(L::LIB_PRG_On);
    EXPECT_EQ(L::LIB_PRG_SIZE[0], 2);
    EXPECT_EQ(L::LIB_PRG_SIZE[2], 1);
    EXPECT_EQ(L::LIB_PRG_SIZE[20], 1);
    EXPECT_EQ(L::Entry(0, 1).DATA, image(0, 2, 1200));
    EXPECT_EQ(L::F_Collect_Library_Program(), text);
}

// The reader gives the event loop a turn after each record; the writer after each program and
// after each of the 21 categories.
TEST_F(ProgramLibraryFile, ReadingAndWritingGiveTheEventLoopATurnPerRecordAndCategory)
{
    std::string text;
    for (int i = 0; i < 5; ++i)
        text += record(i, image(i % 2 == 0 ? 0 : 2, i).toString());
    int turns = testsupport::turnsDuring([&] { EXPECT_TRUE(L::LoadLibraryText(text).whole()); });
    EXPECT_GE(turns, 5);
    turns = testsupport::turnsDuring([&] { EXPECT_EQ(L::F_Collect_Library_Program().size(), text.size()); });
    EXPECT_GE(turns, 5 + 21);
}

TEST_F(ProgramLibraryFile, RecordsAreReadByIndexAndFiledByTheirOwnCategoryByte)
{
    const std::string text = record(1, image(7, 11).toString()) + record(0, image(2, 10).toString());
    const L::LoadReport r = L::LoadLibraryText(text);
    EXPECT_TRUE(r.whole());
    EXPECT_EQ(L::Entry(2, 0).DATA, image(2, 10));
    EXPECT_EQ(L::Entry(7, 0).DATA, image(7, 11));
    // Loading the same text again adds its programs again.
    EXPECT_TRUE(L::F_Load_Library_Program(text));
    EXPECT_EQ(L::TotalPrograms(), 4);
}

TEST(ProgramLibraryTags, TheTagSearchTakesTheFirstOfEachTag)
{
    const struct {
        std::string text, expected;
    } cases[] = {
        {"xx<A>body</A>rest</A>", "body"},
        {"<A>one</A><A>two</A>", "one"},
        {"xx</A><A>body</A>", ""},    // the first close tag stands before the open tag
        {"<A>no end", ""},
        {"no start</A>", ""},
        {"<A></A>", ""},
        {"</A><A>body</A>", "body"},  // a close tag in the first two bytes is not looked at
    };
    for (const auto& c : cases)
        EXPECT_EQ(L::F_GET_DATA_FROM_FILE("<A>", "</A>", c.text), c.expected) << c.text;
}

// What cannot be read is named; what can is read, also after a gap; nothing is cut silently.
TEST_F(ProgramLibraryFile, DamagedRecordsAreReportedAndTheRestIsRead)
{
    struct Case {
        const char* what;
        std::string text;
        L::Int added;
        const char* named;
    };
    const std::string a = image(1, 1).toString(), b = image(1, 2).toString();
    std::string badCategory = image(1, 3).toString();
    badCategory[30] = static_cast<char>(200);
    const Case cases[] = {
        {"gap", record(0, a) + record(1, b) + record(3, a), 3, "record 00002 is missing"},
        {"twice", record(0, a) + record(0, b) + record(1, b), 2, "appears twice"},
        {"cut", record(0, a) + record(1, b).substr(0, 200), 1, "record 00001 is cut off"},
        {"category", record(0, a) + record(1, badCategory), 1, "names category 200"},
        {"short", record(0, a) + record(1, std::string(12, 'x')), 1, "too short"},
        {"empty", record(0, a) + record(1, ""), 1, "record 00001 is empty"},
        {"garbage", record(0, a) + "GARBAGE" + record(1, b), 2, "not a record"},
    };
    for (const Case& c : cases) {
        L::ClearLibrary();
        const L::LoadReport r = L::LoadLibraryText(c.text);
        EXPECT_TRUE(r.read) << c.what;
        EXPECT_EQ(r.added, c.added) << c.what;
        EXPECT_EQ(L::TotalPrograms(), c.added) << c.what;
        EXPECT_NE(L::ReportText(r, "f").find(c.named), std::string::npos) << c.what << ": " << L::ReportText(r, "f");
    }
}

TEST_F(ProgramLibraryFile, ShortEmptyAndOversizedTextsAreRefusedWhole)
{
    ASSERT_TRUE(L::AppendImage(4, image(4, 9)));
    L::LIB_PRG_On = false;
    EXPECT_FALSE(L::F_Load_Library_Program(std::string(99, 'x')));
    EXPECT_FALSE(L::F_Load_Library_Program(std::string(100, 'x'))); // no record at all
    // A record numbered past the reader's last index: the library it came from was larger than
    // the reader can take, so nothing of it is loaded.
    const L::LoadReport big = L::LoadLibraryText(record(0, image(1, 1).toString()) + record(32001, image(1, 2).toString()));
    EXPECT_TRUE(big.refused);
    EXPECT_NE(L::ReportText(big, "f").find("more programs than the library can take"), std::string::npos);
    EXPECT_EQ(L::TotalPrograms(), 1);
    EXPECT_FALSE(L::LIB_PRG_On);

    // A file that would overfill the library in memory is refused too.
    for (L::Int i = 1; i < L::kLibraryCapacity; ++i)
        ASSERT_TRUE(L::AppendImage(i % 21, image(static_cast<int>(i % 21), 1, 40)));
    const L::LoadReport over = L::LoadLibraryText(record(0, image(1, 1).toString()) + std::string(100, ' '));
    EXPECT_TRUE(over.refused);
    EXPECT_EQ(L::TotalPrograms(), L::kLibraryCapacity);
}

TEST_F(ProgramLibraryFile, TheOlderFormIsReadWhenItsTagStandsAnywhere)
{
    ObjProgramClass p;
    p.DATA = ObjProgramClass::InitialImage();
    p.ReCatM(6);
    const std::string chunk = p.Format_PRG(0);
    const std::string text = "<MtnPrgLib00000" + chunk + "MtnPrgLib>00000" + record(1, image(1, 1).toString());
    const L::LoadReport r = L::LoadLibraryText(text);
    EXPECT_TRUE(r.read);
    EXPECT_EQ(L::LIB_PRG_SIZE[6], 1);
    EXPECT_EQ(L::Entry(6, 0).DATA, p.DATA);
    EXPECT_EQ(L::LIB_PRG_SIZE[1], 0); // new-form records of an older-form text are not read
}

TEST_F(ProgramLibraryFile, AnImageHoldingItsOwnRecordEndIsNotWritten)
{
    platform::ByteBuffer bad = image(0, 1);
    bad.setStringValue(100, "MtnPr_Lib>00000");
    ASSERT_TRUE(L::AppendImage(0, bad));
    EXPECT_THROW(L::F_Collect_Library_Program(), platform::FormatException);
}

TEST_F(ProgramLibraryFile, ASaveThatFailsKeepsTheOldFile)
{
    const std::string path = Default_Module::PREFER_FOLDER() + L::kLibraryFileName;
    ASSERT_TRUE(L::AppendImage(3, image(3, 1)));
    ASSERT_TRUE(Default_Module::Save_PREFER(L::kLibraryFileName, L::F_Collect_Library_Program()));
    const std::string before = *platform::readWholeFile(path);
    ASSERT_TRUE(L::AppendImage(3, image(3, 2)));
    // The write cannot complete: a folder stands where its temporary file would go.
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(platform::temporaryNameOf(path))));
    EXPECT_FALSE(Default_Module::Save_PREFER(L::kLibraryFileName, L::F_Collect_Library_Program()));
    EXPECT_EQ(*platform::readWholeFile(path), before);
}

TEST_F(ProgramLibraryFile, ADamagedSavedLibraryIsKeptAsItWasAndReported)
{
    const std::string text = record(0, image(1, 1).toString()) + record(1, image(1, 2).toString()).substr(0, 300);
    ASSERT_TRUE(Default_Module::Save_PREFER(L::kLibraryFileName, text));
    EXPECT_TRUE(L::LoadSavedLibrary());
    EXPECT_EQ(L::TotalPrograms(), 1);
    ASSERT_EQ(testsupport::shownMessages().size(), 1u);
    EXPECT_NE(testsupport::shownMessages()[0].find("cut off"), std::string::npos);
    EXPECT_NE(testsupport::shownMessages()[0].find(L::kDamagedLibraryFileName), std::string::npos);
    EXPECT_EQ(Default_Module::Load_PREFER(L::kDamagedLibraryFileName, 1u << 30, "file"), text);
}

TEST_F(ProgramLibraryFile, TheFetchAddLoadsTheSavedLibraryFirst)
{
    ObjProgramClass fetched;
    fetched.DATA = image(9, 5);
    // No library file: a library of that one program.
    EXPECT_TRUE(L::Add_Program_To_Lib(fetched, 9));
    EXPECT_EQ(L::TotalPrograms(), 1);
    EXPECT_TRUE(L::LIB_PRG_On);

    L::ClearLibrary();
    ASSERT_TRUE(Default_Module::Save_PREFER(L::kLibraryFileName, record(0, image(9, 1).toString())));
    EXPECT_TRUE(L::Add_Program_To_Lib(fetched, 9));
    EXPECT_TRUE(L::Add_Program_To_Lib(fetched, 9)); // no duplicate test for a fetched program
    ASSERT_EQ(L::LIB_PRG_SIZE[9], 3);
    EXPECT_EQ(L::Entry(9, 0).DATA, image(9, 1));
    EXPECT_EQ(L::Entry(9, 2).DATA, image(9, 5));
    EXPECT_TRUE(testsupport::shownMessages().empty());
}

} // namespace

namespace {

TEST_F(ProgramLibraryFile, ALibraryFileThatIsAFolderOrTooLargeIsSaidAtEachLoadAndKept)
{
    const std::string path = Default_Module::PREFER_FOLDER() + L::kLibraryFileName;
    struct Case {
        const char* what;
        std::function<void()> make;
        const char* said;
    };
    const Case cases[] = {
        {"a folder", [&] { ASSERT_TRUE(platform::createFolder(path + "/inside")); }, "is a folder, not a file"},
        {"larger than any library",
         [&] {
             ASSERT_TRUE(Default_Module::Save_PREFER(L::kLibraryFileName, std::string("x")));
             std::filesystem::resize_file(path, L::kLargestLibraryFile + 1);
         },
         "more than any program library file can be"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(path);
        EXPECT_FALSE(L::LoadSavedLibrary()); // no file: nothing to say, nothing kept from before
        EXPECT_TRUE(L::savedLibraryWritable());
        L::ClearLibrary();
        L::LIB_PRG_On = false;
        testsupport::shownMessages().clear();
        c.make();
        EXPECT_FALSE(L::LoadSavedLibrary());
        ASSERT_EQ(testsupport::shownMessages().size(), 1u);
        EXPECT_NE(testsupport::shownMessages()[0].find(c.said), std::string::npos) << testsupport::shownMessages()[0];
        EXPECT_NE(testsupport::shownMessages()[0].find("not saved over"), std::string::npos);
        EXPECT_FALSE(L::savedLibraryWritable());
        // Told at every load: the librarian opening again says it again; a fetched program added
        // then starts the library in use, which is not loaded again.
        EXPECT_FALSE(L::LoadSavedLibrary());
        ASSERT_EQ(testsupport::shownMessages().size(), 2u);
        EXPECT_EQ(testsupport::shownMessages()[1], testsupport::shownMessages()[0]);
        ObjProgramClass fetched;
        fetched.DATA = image(9, 5);
        EXPECT_TRUE(L::Add_Program_To_Lib(fetched, 9));
        EXPECT_TRUE(L::Add_Program_To_Lib(fetched, 9));
        EXPECT_EQ(testsupport::shownMessages().size(), 3u);
        EXPECT_TRUE(std::filesystem::exists(path));
        EXPECT_FALSE(L::savedLibraryWritable());
    }
    // A readable library file again: the library is saved as before.
    std::filesystem::remove_all(path);
    ASSERT_TRUE(Default_Module::Save_PREFER(L::kLibraryFileName, record(0, image(1, 1).toString())));
    L::ClearLibrary();
    L::LIB_PRG_On = false;
    EXPECT_TRUE(L::LoadSavedLibrary());
    EXPECT_TRUE(L::savedLibraryWritable());
}

} // namespace
