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
