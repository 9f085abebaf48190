// The editor as installed: its executable in a folder the user cannot write (root's, as under
// /opt or /usr/bin), run by an ordinary user. Its settings then go to the user's own folder,
// which is also its data folder: the editor claims that folder once, starts, and writes its
// settings there at the end. The installed editor is this program again, copied into such a
// folder and run (as the unprivileged user "nobody" when the tests run as root, since root writes
// any folder, see support/InstalledCopy.h) as a child process running only InstalledStartChild.Run.
#include "app/App.h"
#include "files/Default_Module.h"
#include "midi/MIDI_Module.h"
#include "model/MacModule.h"
#include "platform/Files.h"
#include "platform/FolderClaim.h"
#include "platform/Paths.h"
#include "support/EditorOnSimulator.h"
#include "support/InstalledCopy.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool said(const std::string& part)
{
    for (const std::string& m : testsupport::shownMessages())
        if (m.find(part) != std::string::npos)
            return true;
    return false;
}

// The child's part: the editor's start and end in the folders the platform chooses.
TEST(InstalledStartChild, Run)
{
    const QByteArray installed = qgetenv("VORLAN_INSTALLED_FOLDER");
    if (installed.isEmpty())
        GTEST_SKIP() << "runs only as the child of the test below";
    ASSERT_EQ(QCoreApplication::applicationDirPath().toStdString(), installed.toStdString());
    ASSERT_NE(::access(installed.constData(), W_OK), 0) << "the installed folder is writable";
    QCoreApplication::setApplicationName("Vorlan Editor"); // as the editor names itself
    testsupport::EditorOnSimulator editor;
    const std::string userFolder = testsupport::takeThePlatformsFolders();
    ASSERT_FALSE(HasFailure());
    platform::writeTextLines(MIDI_Module::midiSettingsPath(), {"0", "0", "-1", "Vorlan MIDI 1", "", "Vorlan MIDI 1"});

    editor.start();
    EXPECT_FALSE(App::instance().foldersInUse());
    EXPECT_FALSE(said("Another Vorlan Editor")) << testsupport::shownMessages().front();
    const std::string lock = platform::joinPath(userFolder, platform::kFolderLockName);
    EXPECT_EQ(platform::readWholeFile(lock), platform::lockFileText());
    editor.quit();
    EXPECT_TRUE(platform::fileExists(platform::joinPath(userFolder, MacModule::INI_FILE)));
    EXPECT_FALSE(platform::fileExists(lock));
}

// A home named in Latin-1, as older systems named their users' folders.
constexpr const char* kForeignHome = "caf\xe9 r\xf6m";

// The child's part for a home whose name is not UTF-8: the user's folder is found under the
// home's own bytes, and the settings and data files are written there at the end.
TEST(InstalledForeignHomeChild, Run)
{
    const QByteArray installed = qgetenv("VORLAN_INSTALLED_FOLDER");
    if (installed.isEmpty())
        GTEST_SKIP() << "runs only as the child of the test below";
    const std::string home = qgetenv("HOME").toStdString() + "/" + kForeignHome;
    ASSERT_EQ(::mkdir(home.c_str(), 0700), 0);
    ::setenv("HOME", home.c_str(), 1);
    ::unsetenv("XDG_CONFIG_HOME");
    ::unsetenv("XDG_CACHE_HOME");
    QCoreApplication::setApplicationName("Vorlan Editor");
    testsupport::EditorOnSimulator editor;
    platform::setApplicationFolderOverride({});
    platform::setPreferencesFolderOverride({});
    const std::string userFolder = home + "/.config/Vorlan Editor";
    ASSERT_EQ(platform::applicationFolder(), userFolder);
    ASSERT_EQ(Default_Module::PREFER_FOLDER(), userFolder + "/");
    platform::writeTextLines(MIDI_Module::midiSettingsPath(), {"0", "0", "-1", "Vorlan MIDI 1", "", "Vorlan MIDI 1"});

    editor.start();
    EXPECT_FALSE(App::instance().foldersInUse());
    editor.quit();
    EXPECT_TRUE(testsupport::shownMessages().empty()) << testsupport::shownMessages().front();
    EXPECT_TRUE(platform::fileExists(platform::joinPath(userFolder, MacModule::INI_FILE)));
    EXPECT_TRUE(platform::fileExists(platform::joinPath(userFolder, "Vorlan_Program Data.dat")));
    EXPECT_FALSE(platform::fileExists(platform::joinPath(userFolder, platform::kFolderLockName)));
}

TEST(InstalledStart, AnEditorInAFolderTheUserCannotWriteStartsAndKeepsItsSettingsInTheUsersFolder)
{
    const testsupport::InstalledCopy copy;
    ASSERT_TRUE(copy.ok());
    std::string output;
    EXPECT_TRUE(copy.runPasses("InstalledStartChild.Run", "offscreen", &output)) << output;
    // The settings are the user's; nothing came into the installed folder.
    EXPECT_TRUE(QFile::exists(copy.configFolder() + "/Vorlan Editor/tvoredit.ini"));
    EXPECT_EQ(QDir(copy.installed()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(), 1);
}

} // namespace

namespace {

TEST(InstalledStart, AHomeWhoseNameIsNotUtf8KeepsTheSettingsAndTheData)
{
    const testsupport::InstalledCopy copy;
    ASSERT_TRUE(copy.ok());
    std::string output;
    EXPECT_TRUE(copy.runPasses("InstalledForeignHomeChild.Run", "offscreen", &output)) << output;
    // Qt's removal of the scratch folder would not find a name that is not UTF-8.
    std::error_code error;
    std::filesystem::remove_all(QFile::encodeName(copy.home()).toStdString() + "/" + kForeignHome, error);
}

} // namespace
