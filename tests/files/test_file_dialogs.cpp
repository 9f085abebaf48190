// Document types, the open and save dialogs by file-type number, and whole-file access.
#include "files/DocumentTypes.h"
#include "files/Xel_FileM_Module.h"
#include "platform/Exceptions.h"
#include "platform/FileDialogs.h"
#include "platform/Files.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace Xel_FileM_Module;

namespace {

// Checks how a file-type number becomes a document type, a dialog and a file read or written. A
// handler installed by the fixture takes the place of the real dialog: it records each request and
// returns the path held in `answer`, or a cancel when that is unset. SetFileDial works through the
// globals FILEMANData, FILEMANFileName and DefExt, so a test sets the answer and the data first,
// makes the call, then looks at the globals, the file on disk and the message boxes shown. The
// globals outlive a test and are cleared before the next.
class FileDialogs : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::shownMessages().clear();
        FILEMANData.clear();
        FILEMANFileName.clear();
        FILEMANDialogTitle.clear();
        DefExt.clear();
        // The handler captures the fixture, so TearDown has to remove it before the fixture is
        // destroyed.
        platform::setFileDialogHandler([this](const platform::FileDialogRequest& r) -> std::optional<std::string> {
            requests.push_back(r);
            return answer;
        });
    }
    void TearDown() override { platform::setFileDialogHandler({}); }

    testsupport::TempFolders folders;
    std::vector<platform::FileDialogRequest> requests;
    // Unset means that the user cancelled, which is also how each test starts.
    std::optional<std::string> answer;
};

} // namespace

TEST(DocumentTypes, NamesAndExtensions)
{
    struct Case {
        int fileType;
        const char* name;
        const char* extension;
    };
    // Numbers 1 to 22 run without a gap, then come 195 and 197. The space at the end of the name
    // of type 4 belongs to the expected name.
    const Case cases[] = {
        {1, "Vorlan Algorithm Bank", ".vorlan_ab"},   {2, "Vorlan Algorithm", ".vorlan_ag"},
        {3, "Vorlan FX Chain Bank", ".vorlan_xb"},    {4, "Vorlan Preset Bank ", ".vorlan_xf"},
        {5, "Vorlan FX Chain", ".vorlan_fx"},         {6, "Vorlan Zuv Program", ".vorlan_zuv"},
        {7, "Vorlan All Data", ".vorlank"},           {8, "Vorlan Mixer Library", ".vorlan_mix"},
        {9, "Vorlan Program Arrangement", ".vorlan_prg"}, {10, "Vorlan Program Bank", ".vorlan_pb"},
        {11, "Vorlan Program Layer", ".vorlan_lr"},   {12, "Vorlan Program Library", ".vorlan_prl"},
        {13, "Vorlan Program", ".vorlan_pr"},         {14, "Vorlan Multi Arrangement", ".vorlan_mlt"},
        {15, "Vorlan Multi Bank", ".vorlan_mb"},      {16, "Vorlan Multi", ".vorlan_mt"},
        {17, "Key Map Bank Data", ".tmap"},           {18, "Intonation Bank Data", ".tint"},
        {19, "Shift Pattern Bank Data", ".tspb"},     {20, "Velocity Pattern Bank Data", ".tvsb"},
        {21, "Song Bank Data", ".tsng"},              {22, "Sample Bank Data", ".tsmp"},
        {195, "Arp Preset Bank Data", ".tarpbank"},   {197, "CC Seq Preset Bank Data", ".tccsbank"},
    };
    for (const Case& c : cases) {
        const DocumentType* t = documentTypeFor(c.fileType);
        ASSERT_NE(t, nullptr) << c.fileType;
        EXPECT_EQ(t->name, c.name);
        EXPECT_EQ(t->extension, c.extension);
        EXPECT_TRUE(t->imported);
        EXPECT_TRUE(t->typeCode.empty() && t->creatorCode.empty() && t->mimeType.empty());
    }
    // The numbers just outside the table and the one between 195 and 197 give null, not a
    // neighbouring type.
    for (int n : {0, 23, 196, -1})
        EXPECT_EQ(documentTypeFor(n), nullptr) << n;
    // Each call returns the same object, so types can be compared by address, as the list test
    // does.
    EXPECT_EQ(&FileTypesObj::SongBankData(), &FileTypesObj::SongBankData());
    EXPECT_EQ(&FileTypes_Vor::F_BelmarMulti(), &FileTypes_Vor::F_BelmarMulti());
}

TEST(DocumentTypes, TheListHoldsTheSixteenMainTypesInTableOrderOnce)
{
    // The second call must leave the list as it is; if it appended again there would be 32 entries
    // instead of 16.
    FileTypes_Vor::_Initialize();
    FileTypes_Vor::_Initialize();
    const auto& all = FileTypes_Vor::pAllFileTypes();
    // The order of the list is not that of the type numbers: .vorlank is type 7 but stands first,
    // and .vorlan_ab is type 1 but stands fourth.
    const std::vector<std::string> extensions = {
        ".vorlank",    ".vorlan_pb", ".vorlan_pr",  ".vorlan_ab",  ".vorlan_xb",  ".vorlan_fx",
        ".vorlan_mb",  ".vorlan_mt", ".vorlan_ag",  ".vorlan_xf",  ".vorlan_zuv", ".vorlan_lr",
        ".vorlan_prl", ".vorlan_mix", ".vorlan_mlt", ".vorlan_prg"};
    // The sizes must agree before the loop uses one index for both lists.
    ASSERT_EQ(all.size(), extensions.size());
    for (std::size_t i = 0; i < all.size(); ++i)
        EXPECT_EQ(all[i]->extension, extensions[i]) << i;
    EXPECT_EQ(all.front(), &FileTypes_Vor::F_BelmarAllData());
    EXPECT_EQ(all.back(), &FileTypes_Vor::F_BelmarProgramArrang());
    EXPECT_EQ(all[9]->name, "Vorlan Preset Bank ");
}

TEST(FileNames, CleaningAndKnownExtensions)
{
    EXPECT_EQ(GetRidOdWildCh(""), "");
    // Every path separator goes, so a suggested name never points into another folder.
    EXPECT_EQ(GetRidOdWildCh("A/B/C"), "A B C");
    // Both backslashes and the first dot become spaces, while the second dot stays.
    EXPECT_EQ(GetRidOdWildCh("x\\..\\y"), "x  . y");
    // Of the other characters only the first goes (of the apostrophe the first two).
    EXPECT_EQ(GetRidOdWildCh("Pads: Warm, Soft."), "Pads  Warm  Soft ");
    EXPECT_EQ(GetRidOdWildCh("Rock 'n' Roll's"), "Rock  n  Roll's");
    EXPECT_EQ(GetRidOdWildCh("a?b?c"), "a b?c");
    // One each of the five characters is replaced, and the second comma stays because only the
    // first of its kind goes.
    EXPECT_EQ(GetRidOdWildCh("a?b*c;d'e,f,g"), "a b c d e f,g");
    EXPECT_EQ(GetRidOdWildCh("Grand Piano"), "Grand Piano");

    EXPECT_TRUE(CheckExtensions(".mpb"));
    // Case does not matter in the comparison.
    EXPECT_TRUE(CheckExtensions(".MPB"));
    EXPECT_TRUE(CheckExtensions(".mprg"));
    // An extension from the document type table is not known here merely for being in it.
    EXPECT_FALSE(CheckExtensions(".tmap"));
    EXPECT_FALSE(CheckExtensions(""));
}

TEST_F(FileDialogs, SaveAppendsTheDefaultExtensionOnce)
{
    struct Case {
        int fileType;
        std::string chosen;
        std::string written;
    };
    std::string d = folders.app() + "/";
    // An extension equal to the type's own is kept whatever its case. Another known one depends on
    // the type: .mprl stays for type 17, but type 10 adds its own after it, giving
    // Bank.mprl.vorlan_pb.
    const Case cases[] = {
        {17, d + "Keys", d + "Keys.tmap"},
        {17, d + "Keys.tmap", d + "Keys.tmap"},
        {17, d + "Keys.TMAP", d + "Keys.TMAP"},
        {17, d + "Keys.mprl", d + "Keys.mprl"},
        {10, d + "Bank.mprl", d + "Bank.mprl.vorlan_pb"},
        {20, d + "Vel", d + "Vel.tvsb"},
    };
    for (const Case& c : cases) {
        answer = c.chosen;
        FILEMANData = "bank text";
        // Mode 2 is the save. The name is suggested with a slash in it to show that it is cleaned
        // before it reaches the dialog.
        EXPECT_TRUE(SetFileDial(c.fileType, 2, "Suggested/Name")) << c.chosen;
        EXPECT_EQ(FILEMANFileName, c.written);
        EXPECT_EQ(platform::readWholeFile(c.written).value_or(""), "bank text") << c.written;
    }
    ASSERT_FALSE(requests.empty());
    // The last request comes from the last case, type 20, hence the velocity pattern title and
    // extension.
    EXPECT_TRUE(requests.back().save);
    EXPECT_EQ(requests.back().suggestedName, "Suggested Name");
    EXPECT_EQ(requests.back().title, "Save Velocity Pattern Bank Data As...");
    EXPECT_EQ(requests.back().extension, ".tvsb");
    EXPECT_TRUE(testsupport::shownMessages().empty());
}

TEST_F(FileDialogs, EverySaveDialogAddsItsTypesExtensionToANameWithoutOne)
{
    const std::string d = folders.app() + "/";
    // This folder is there for the case of a dot in the path but none in the file name.
    ASSERT_TRUE(platform::createFolder(d + "v1.2"));
    struct Case {
        bool save;
        std::string typed;
        std::string chosen; // what the request answers
    };
    const Case cases[] = {
        {true, d + "mix1", d + "mix1.vorlan_mix"},
        {true, d + "mix1.vorlan_mix", d + "mix1.vorlan_mix"},
        {true, d + "mix1.txt", d + "mix1.txt"}, // an extension of its own is kept
        {true, d + "v1.2/mix1", d + "v1.2/mix1.vorlan_mix"}, // a dot in a folder's name is none
        {false, d + "mix1", d + "mix1"},                   // an open takes the file as chosen
    };
    for (const Case& c : cases) {
        platform::FileDialogRequest request;
        request.save = c.save;
        request.extension = ".vorlan_mix";
        answer = c.typed;
        // The "-" makes a cancelled dialog show up as a mismatch with the expected path.
        EXPECT_EQ(platform::chooseFile(request).value_or("-"), c.chosen) << c.typed;
    }
    EXPECT_TRUE(testsupport::shownMessages().empty());

    // The name with the extension added is a file the dialog did not show: asked, and Cancel
    // cancels the save; the name the dialog showed is the user's own choice.
    ASSERT_TRUE(platform::writeWholeFile(d + "mix1.vorlan_mix", "old"));
    platform::FileDialogRequest request;
    request.save = true;
    request.extension = ".vorlan_mix";
    answer = d + "mix1";
    // Answer 1 is Cancel in this box, and 0 further down lets the save go on.
    testsupport::setMessageAnswer(1);
    EXPECT_FALSE(platform::chooseFile(request).has_value());
    ASSERT_EQ(testsupport::shownMessages().size(), 1u);
    // The closing quote in the searched text makes sure that the box names the file with its
    // extension added, not the name as typed.
    EXPECT_NE(testsupport::shownMessages()[0].find("mix1.vorlan_mix\" already exists"), std::string::npos);
    testsupport::setMessageAnswer(0);
    EXPECT_EQ(platform::chooseFile(request).value_or("-"), d + "mix1.vorlan_mix");
    // Emptied so that the last check sees only what the final call shows.
    testsupport::shownMessages().clear();
    answer = d + "mix1.vorlan_mix";
    EXPECT_EQ(platform::chooseFile(request).value_or("-"), d + "mix1.vorlan_mix");
    EXPECT_TRUE(testsupport::shownMessages().empty());
}

TEST_F(FileDialogs, FailedSaveKeepsTheOldFileAndIsReported)
{
    std::string target = folders.app() + "/Bank.vorlan_mb";
    ASSERT_TRUE(platform::writeWholeFile(target, "old content"));
    // The folder in this path does not exist and the save does not create it, so the write fails.
    answer = folders.app() + "/no such folder/Bank.vorlan_mb";
    FILEMANData = "new";
    EXPECT_FALSE(SetFileDial(15, 2, "Bank"));
    ASSERT_EQ(testsupport::shownMessages().size(), 1u);
    EXPECT_NE(testsupport::shownMessages()[0].find("could not be written"), std::string::npos);
    EXPECT_EQ(platform::readWholeFile(target).value_or(""), "old content");
}

TEST_F(FileDialogs, CancelledSaveWritesNothing)
{
    answer.reset();
    FILEMANData = "x";
    EXPECT_FALSE(SetFileDial(15, 2, "Bank"));
    // After a cancel the global holds the suggested name, so it is no sign that a file was chosen;
    // the return value is.
    EXPECT_EQ(FILEMANFileName, "Bank");
    EXPECT_TRUE(testsupport::shownMessages().empty());
}

TEST_F(FileDialogs, OpenReadsTheWholeFile)
{
    std::string path = folders.app() + "/In.tsng";
    // The length is given because the text has a zero byte in it, where a plain C string would end
    // after "a". The high byte and the line end show that the read converts nothing.
    std::string bytes("a\0b\xff\r\nc", 7);
    ASSERT_TRUE(platform::writeWholeFile(path, bytes));
    answer = path;
    // Old data is put in first, to show that the open replaces it.
    FILEMANData = "stale";
    EXPECT_TRUE(SetFileDial(21, 1, "ignored"));
    EXPECT_EQ(FILEMANData, bytes);
    EXPECT_EQ(FILEMANFileName, path);
    EXPECT_EQ(requests.back().title, "Load Song Bank Data");
    // An open passes no suggested name on, whatever the caller gave.
    EXPECT_EQ(requests.back().suggestedName, "");
    EXPECT_FALSE(requests.back().save);

    // An empty file opens with empty data; what that means is the caller's decision.
    std::string empty = folders.app() + "/Empty.tsng";
    ASSERT_TRUE(platform::writeWholeFile(empty, ""));
    answer = empty;
    EXPECT_TRUE(SetFileDial(21, 1, ""));
    EXPECT_EQ(FILEMANData, "");
}

TEST_F(FileDialogs, TheWholeFileReadGivesTheBytesOrEmptyText)
{
    const std::string bytes("a\0b\xff\r\nc", 7);
    ASSERT_TRUE(platform::writeWholeFile(folders.app() + "/In.tsng", bytes));
    ASSERT_TRUE(platform::writeWholeFile(folders.app() + "/Empty.tsng", ""));
    // The last case has no file name, so the path is the folder itself. A missing file, a folder
    // and an empty file all give empty text without a message, so a caller of Load_File cannot
    // tell them apart.
    const std::pair<std::string, std::string> cases[] = {
        {"/In.tsng", bytes}, {"/Empty.tsng", ""}, {"/missing.tsng", ""}, {"", ""}};
    for (const auto& [name, expected] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Load_File(folders.app() + name), expected);
    }
    EXPECT_TRUE(testsupport::shownMessages().empty());
}

TEST_F(FileDialogs, OpenOfAFileThatCannotBeReadIsRefused)
{
    answer = folders.app() + "/missing.tsng";
    FILEMANData = "stale";
    EXPECT_FALSE(SetFileDial(21, 1, ""));
    // A failed open empties the data too, so a caller that overlooks the result does not go on
    // with the previous file's bytes.
    EXPECT_EQ(FILEMANData, "");
    ASSERT_EQ(testsupport::shownMessages().size(), 1u);
    EXPECT_NE(testsupport::shownMessages()[0].find("\"missing.tsng\" is not there"), std::string::npos);
}

TEST_F(FileDialogs, CancelledOpenAndOtherModes)
{
    answer.reset();
    FILEMANData = "stale";
    EXPECT_FALSE(SetFileDial(21, 1, "Suggested"));
    // A cancelled open has already dropped the old data, although no file was read.
    EXPECT_EQ(FILEMANData, "");
    EXPECT_EQ(FILEMANFileName, "Suggested");

    // Mode 3 is neither open nor save: the call returns false but still sets the default extension
    // and the file name.
    EXPECT_FALSE(SetFileDial(17, 3, "Other"));
    EXPECT_EQ(DefExt, ".tmap");
    EXPECT_EQ(FILEMANFileName, "Other");
    std::size_t shown = requests.size();

    DefExt = "keep";
    // Type 23 is not in the table. The exception comes before the default extension is changed and
    // before a dialog is asked for.
    EXPECT_THROW(SetFileDial(23, 1, "x"), platform::NilObjectException);
    EXPECT_EQ(DefExt, "keep");
    EXPECT_EQ(requests.size(), shown);
}

TEST_F(FileDialogs, AFileOpenedIsReadOnlyWhenItIsAFileOfItsTypesSize)
{
    std::string why;
    EXPECT_FALSE(readFile(folders.app() + "/nothing here", 13, &why).has_value());
    EXPECT_NE(why.find("\"nothing here\" is not there"), std::string::npos) << why;
    EXPECT_FALSE(readFile("", 13, &why).has_value());
    EXPECT_FALSE(readFile(folders.app(), 13, &why).has_value()); // a folder is no file
    EXPECT_NE(why.find("is a folder, not a file"), std::string::npos) << why;
    std::string path = folders.app() + "/x.bin";
    ASSERT_TRUE(platform::writeWholeFile(path, "xyz"));
    // Three bytes are no real program file, yet they are returned: readFile judges the size and
    // leaves the content to the loaders.
    EXPECT_EQ(readFile(path, 13, &why), "xyz");
    // A file larger than any of its type is refused by its size (a sparse file: nothing of it is
    // read), and the same size is a file of a type that can be that large.
    const std::string large = folders.app() + "/large.bin";
    // The comma expression creates the empty file first and then yields its path, since
    // resize_file needs a file that exists. One byte over the limit is the smallest size that is
    // refused.
    std::filesystem::resize_file((platform::writeWholeFile(large, ""), large), largestFile(13) + 1);
    EXPECT_FALSE(readFile(large, 13, &why).has_value());
    EXPECT_NE(why.find("more than any"), std::string::npos) << why;
    EXPECT_NE(why.find(std::to_string(largestFile(13))), std::string::npos) << why;
    // The same size is within the limit of type 7, so the limit belongs to the type and is not one
    // for all files.
    EXPECT_GT(largestFile(7), largestFile(13) + 1);
    for (int64_t type : {1, 2, 7, 8, 9, 12, 13, 16, 22, 195, 197})
        EXPECT_GT(largestFile(type), 1000u) << type;
    // An unknown type has the limit 0, but reading with one throws instead of giving a refusal
    // with a reason.
    EXPECT_EQ(largestFile(23), 0u);
    EXPECT_THROW(readFile(path, 23, &why), platform::NilObjectException);
}
