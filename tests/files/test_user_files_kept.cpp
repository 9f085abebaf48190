// What stands under the names the editor saves and reads is the user's: a link planted at a save's
// temporary name is never followed, a replaced file keeps its permissions, a read-only file is not
// replaced, a linked file is written through its link, a link to nothing there is not replaced,
// a pipe or a device under a data file's name is said, and a name that is not UTF-8 is read and
// saved under its own bytes. Each case runs against every saver (the program library, the
// program data file of the quit save, an all-data file, a template and the settings file), all
// in scratch folders.
#include "app/MacModuleFiles.h"
#include "files/Default_Module.h"
#include "files/ObjectDataFiles.h"
#include "files/ProgramLibraryFile.h"
#include "files/TemplateFile.h"
#include "model/Declaration_Module.h"
#include "model/MtnClass.h"
#include "model/Lib_Prg_Module.h"
#include "platform/Notice.h"
#include "model/MacModule.h"
#include "platform/Files.h"
#include "support/TestEnvironment.h"
#include "tables/Mtn_File_Module.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <dirent.h>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A saver of the editor: where it saves (in the user's folder or the editor's own), the save, and
// the names of the bookkeeping files it writes beside the file (the marker of a set).
struct Saver {
    const char* name;
    std::function<std::string(const std::string& userFolder)> path;
    // The save; *why says why it wrote nothing.
    std::function<bool(const std::string& path, std::string* why)> save;
    std::vector<std::string> besideNames;
};

const std::vector<Saver>& savers()
{
    static const std::vector<Saver> rows = {
        {"the program library", [](const std::string&) { return Default_Module::PREFER_FOLDER() + Lib_Prg_Module::kLibraryFileName; },
         [](const std::string&, std::string* why) { return Lib_Prg_Module::SaveLibraryFile(why); },
         {"tmt.mprl.set", "tmt.mprl.set.saving~"}},
        {"the program data file",
         [](const std::string&) { return Default_Module::PREFER_FOLDER() + Mtn_File_Module::get_obj_data_file_name(Mtn_File_Module::kTypeProgram); },
         [](const std::string&, std::string* why) {
             const bool saved = Mtn_File_Module::PreSave_App();
             *why = Mtn_File_Module::saveProblem();
             return saved;
         },
         {"Vorlan_Data Files.set", "Vorlan_Data Files.set.saving~"}},
        {"an all-data file", [](const std::string& user) { return platform::joinPath(user, "all.mtn"); },
         [](const std::string& path, std::string* why) {
             const bool saved = Mtn_File_Module::Save_All_As(false, path);
             *why = testsupport::shownMessages().empty() ? std::string() : testsupport::shownMessages().back();
             return saved;
         },
         {}},
        {"a template", [](const std::string& user) { return platform::joinPath(user, "panel.mtt"); },
         [](const std::string& path, std::string* why) { return TemplateFile::save(path, {TemplateFile::Record{}}, *why); },
         {}},
        {"the settings file", [](const std::string&) { return Default_Module::Get_PREFER_path(MacModule::INI_FILE); },
         [](const std::string&, std::string* why) {
             const bool saved = MacModule::ReadWriteIni("W");
             *why = platform::lastWriteProblem();
             return saved;
         },
         {}},
    };
    return rows;
}

bool save(const Saver& saver, const std::string& path)
{
    std::string why;
    return saver.save(path, &why);
}

std::string contentOf(const std::string& path) { return platform::readWholeFile(path).value_or("(none)"); }

void put(const std::string& path, const std::string& text)
{
    platform::removeFile(path);
    ASSERT_TRUE(platform::writeWholeFile(path, text)) << path;
}

unsigned modeOf(const std::string& path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 ? unsigned(st.st_mode & 07777) : 0u;
}

bool isLink(const std::string& path) { return platform::whatStandsAt(path) == platform::NameHolds::Link; }

std::vector<std::string> namesIn(const std::string& folder)
{
    std::vector<std::string> names;
    if (DIR* dir = ::opendir(folder.c_str())) {
        while (const dirent* entry = ::readdir(dir))
            if (std::string(entry->d_name) != "." && std::string(entry->d_name) != "..")
                names.emplace_back(entry->d_name);
        ::closedir(dir);
    }
    std::sort(names.begin(), names.end());
    return names;
}

class UserFilesKept : public ::testing::Test {
protected:
    testsupport::TempFolders folders;
    QTemporaryDir scratch; // where the user keeps their files, and what a neighbour aims at
    std::string user, elsewhere;

    void SetUp() override
    {
        ASSERT_TRUE(scratch.isValid());
        user = platform::joinPath(scratch.path().toStdString(), "user");
        elsewhere = platform::joinPath(scratch.path().toStdString(), "elsewhere");
        ASSERT_TRUE(platform::createFolder(user));
        ASSERT_TRUE(platform::createFolder(elsewhere));
        ASSERT_TRUE(platform::createFolder(Default_Module::PREFER_FOLDER()));
        MacModule::INI_FILE = "tvoredit.ini";
        // The quit save writes only after the start-up load.
        Declaration_Module::MtnOBJ.create();
        Mtn_File_Module::PreLoad_Mtn();
        testsupport::shownMessages().clear();
    }
    void TearDown() override { MacModule::INI_FILE.clear(); }

    bool said(const std::string& part) const
    {
        for (const std::string& m : testsupport::shownMessages())
            if (m.find(part) != std::string::npos)
                return true;
        return false;
    }
};

TEST_F(UserFilesKept, ALinkPlantedAtATemporaryNameIsNeverFollowed)
{
    for (const Saver& saver : savers()) {
        SCOPED_TRACE(saver.name);
        const std::string path = saver.path(user);
        ASSERT_TRUE(save(saver, path));
        const std::string saved = contentOf(path);
        // After the start, a neighbour who can write in the folder plants links at the names a
        // save writes first.
        std::vector<std::string> planted;
        for (const char* suffix : {".saving~", ".next~", ".next~.saving~"})
            planted.push_back(path + suffix);
        const std::string folder = path.substr(0, path.rfind('/'));
        for (const std::string& name : saver.besideNames)
            planted.push_back(platform::joinPath(folder, name));
        for (std::size_t i = 0; i < planted.size(); ++i) {
            const std::string victim = platform::joinPath(elsewhere, "victim " + std::to_string(i));
            put(victim, "the user's other file");
            ASSERT_EQ(::symlink(victim.c_str(), planted[i].c_str()), 0);
        }
        EXPECT_TRUE(save(saver, path));
        for (std::size_t i = 0; i < planted.size(); ++i)
            EXPECT_EQ(contentOf(platform::joinPath(elsewhere, "victim " + std::to_string(i))), "the user's other file")
                << planted[i];
        EXPECT_EQ(platform::whatStandsAt(path), platform::NameHolds::File);
        EXPECT_EQ(contentOf(path), saved);
        for (const std::string& name : planted)
            platform::removeFile(name);
    }
}

TEST_F(UserFilesKept, AReplacedFileKeepsItsModeAndAReadOnlyOneIsNotReplaced)
{
    for (const Saver& saver : savers()) {
        SCOPED_TRACE(saver.name);
        const std::string path = saver.path(user);
        ASSERT_TRUE(save(saver, path));
        ASSERT_EQ(::chmod(path.c_str(), 0600), 0);
        EXPECT_TRUE(save(saver, path));
        EXPECT_EQ(modeOf(path), 0600u);

        put(path, "kept as it is");
        ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
        testsupport::shownMessages().clear();
        std::string why;
        EXPECT_FALSE(saver.save(path, &why)); // as root too: the mode says it is not to be written
        EXPECT_EQ(contentOf(path), "kept as it is");
        EXPECT_EQ(modeOf(path), 0444u);
        EXPECT_NE(why.find("is read-only"), std::string::npos) << why;
        ASSERT_EQ(::chmod(path.c_str(), 0644), 0);
    }
}

TEST_F(UserFilesKept, ASaveOfALinkWritesTheFileItLeadsToAndTheLinkStays)
{
    for (const Saver& saver : savers()) {
        SCOPED_TRACE(saver.name);
        const std::string path = saver.path(user);
        const std::string real = platform::joinPath(elsewhere, std::string("real of ") + saver.name);
        put(real, "the old content");
        ASSERT_EQ(::chmod(real.c_str(), 0640), 0);
        platform::removeFile(path);
        ASSERT_EQ(::symlink(real.c_str(), path.c_str()), 0);
        EXPECT_TRUE(save(saver, path));
        EXPECT_TRUE(isLink(path));
        EXPECT_NE(contentOf(real), "the old content");
        EXPECT_EQ(modeOf(real), 0640u);
        EXPECT_EQ(platform::whatStandsAt(real + ".next~"), platform::NameHolds::Nothing);
        platform::removeFile(path);
    }
}

TEST_F(UserFilesKept, ALinkToNothingThereIsNotReplaced)
{
    const std::string gone = platform::joinPath(elsewhere, "unplugged drive/file");
    for (const Saver& saver : savers()) {
        SCOPED_TRACE(saver.name);
        const std::string path = saver.path(user);
        platform::removeFile(path);
        ASSERT_EQ(::symlink(gone.c_str(), path.c_str()), 0);
        std::string why;
        EXPECT_FALSE(saver.save(path, &why));
        EXPECT_NE(why.find("which is not there"), std::string::npos) << why;
        EXPECT_TRUE(isLink(path));
        EXPECT_FALSE(platform::folderExists(platform::joinPath(elsewhere, "unplugged drive")));
        platform::removeFile(path);
    }
}

// The start says which data folder or library it cannot reach, and nothing there is replaced,
// during the run or at quit.
TEST_F(UserFilesKept, AnUnreachableDataFolderOrLibraryIsSaidAtTheStartAndNotReplacedDuringTheRunOrAtQuit)
{
    const std::string library = Default_Module::PREFER_FOLDER() + Lib_Prg_Module::kLibraryFileName;
    const std::string gone = platform::joinPath(elsewhere, "unplugged drive/tmt.mprl");
    ASSERT_EQ(::symlink(gone.c_str(), library.c_str()), 0);
    Mtn_File_Module::PreLoad_Mtn();
    EXPECT_TRUE(said("tmt.mprl\" is a link to \"" + gone + "\", which is not there"));
    // The library taken into use (as an add does) is not saved in the link's place.
    EXPECT_FALSE(Lib_Prg_Module::LoadSavedLibrary());
    Lib_Prg_Module::LIB_PRG_On = true;
    EXPECT_FALSE(Lib_Prg_Module::SavePendingLibrary());
    Lib_Prg_Module::LIB_PRG_On = false;
    EXPECT_TRUE(isLink(library));

    // The whole data folder on a drive that is not there.
    std::string folder = Default_Module::PREFER_FOLDER();
    folder.pop_back();
    ASSERT_TRUE(QDir(QString::fromStdString(folder)).removeRecursively());
    const std::string goneFolder = platform::joinPath(elsewhere, "unplugged drive/Vorlan Editor");
    ASSERT_EQ(::symlink(goneFolder.c_str(), folder.c_str()), 0);
    testsupport::shownMessages().clear();
    Mtn_File_Module::PreLoad_Mtn();
    EXPECT_TRUE(said("The data folder " + folder + " cannot be reached"));
    // The library taken into use while the drive is away starts empty, and says why.
    testsupport::shownMessages().clear();
    EXPECT_FALSE(Lib_Prg_Module::LoadSavedLibrary());
    EXPECT_TRUE(said("The program library could not be read: the data folder " + folder + " cannot be reached"));
    Lib_Prg_Module::LIB_PRG_On = true;
    EXPECT_FALSE(Mtn_File_Module::PreSave_App());
    EXPECT_NE(Mtn_File_Module::saveProblem().find(folder), std::string::npos);
    EXPECT_TRUE(isLink(folder));
    EXPECT_FALSE(platform::folderExists(goneFolder));
    // The drive connected during the run: the factory objects that stand in for this run are
    // not written over the user's files there by a rewrite of one kind's file either (a closed
    // save dialog, a receive).
    ASSERT_TRUE(platform::createFolder(platform::joinPath(elsewhere, "unplugged drive")));
    ASSERT_TRUE(platform::createFolder(goneFolder));
    const std::string patterns = platform::joinPath(goneFolder, Mtn_File_Module::get_obj_data_file_name(Mtn_File_Module::kTypePatVel));
    put(patterns, "the user's velocity patterns");
    EXPECT_FALSE(Mtn_File_Module::FILE_OBJ_SAVE(Mtn_File_Module::kTypePatVel));
    EXPECT_TRUE(contentOf(patterns) == "the user's velocity patterns");
    // Nor is the library that started empty in the user's library's place, as it changes or at
    // quit.
    const std::string userLibrary = platform::joinPath(goneFolder, Lib_Prg_Module::kLibraryFileName);
    put(userLibrary, "the user's library");
    Lib_Prg_Module::keepLibraryNow();
    Lib_Prg_Module::finishLibraryWrites();
    EXPECT_FALSE(Lib_Prg_Module::SavePendingLibrary());
    Lib_Prg_Module::LIB_PRG_On = false;
    EXPECT_TRUE(contentOf(userLibrary) == "the user's library");
}

// A pipe or a device under the library's or the program data's name is said, as a folder is, and
// the reader never waits on it.
TEST_F(UserFilesKept, APipeOrADeviceUnderADataFileNameIsSaidAndNeverWaitedOn)
{
    const std::string library = Default_Module::PREFER_FOLDER() + Lib_Prg_Module::kLibraryFileName;
    const std::string programs = Default_Module::PREFER_FOLDER() + Mtn_File_Module::get_obj_data_file_name(Mtn_File_Module::kTypeProgram);
    struct Case {
        const char* what;
        std::function<void(const std::string&)> make;
        const char* said;
    };
    const std::vector<Case> cases = {
        {"a pipe", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, "is a pipe"},
        {"a link to /dev/zero", [](const std::string& p) { ASSERT_EQ(::symlink("/dev/zero", p.c_str()), 0); }, "is a device"},
    };
    for (const Case& c : cases)
        for (const std::string& path : {library, programs}) {
            SCOPED_TRACE(std::string(c.what) + " at " + path);
            platform::removeFile(path);
            c.make(path);
            testsupport::shownMessages().clear();
            QElapsedTimer clock;
            clock.start();
            if (path == library)
                EXPECT_FALSE(Lib_Prg_Module::LoadSavedLibrary());
            else
                Mtn_File_Module::loadDataFiles(Declaration_Module::MtnOBJ());
            EXPECT_LT(clock.elapsed(), 10000);
            EXPECT_TRUE(said(c.said));
            platform::removeFile(path);
        }
}

// A name that is not UTF-8 reaches the file system as its own bytes: it is read, and a save under
// it replaces that file and makes no second one beside it.
TEST_F(UserFilesKept, ANameThatIsNotUtf8IsReadAndSavedUnderItsOwnBytes)
{
    const std::string path = platform::joinPath(user, "Pads \xe9\xff.mtn");
    const std::string bytes = "as saved before";
    {
        // Made outside the editor, by the system's own calls.
        FILE* f = std::fopen(path.c_str(), "wb");
        ASSERT_TRUE(f);
        std::fputs(bytes.c_str(), f);
        std::fclose(f);
    }
    std::string why;
    EXPECT_EQ(platform::readFileWithin(path, 1000, "file", &why).value_or("(not read: " + why + ")"), bytes);
    EXPECT_TRUE(platform::fileExists(path));
    EXPECT_EQ(platform::fileLength(path), static_cast<long long>(bytes.size()));
    EXPECT_TRUE(Mtn_File_Module::Save_All_As(false, path));
    EXPECT_EQ(namesIn(user), std::vector<std::string>{"Pads \xe9\xff.mtn"});
    EXPECT_NE(contentOf(path), bytes);
    platform::removeFile(path); // Qt's removal of the scratch folder cannot name it
}

} // namespace
