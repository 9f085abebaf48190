// The editor as installed: its executable in a folder the user cannot write (root's, as under
// /opt or /usr/bin), run by an ordinary user. Its settings then go to the user's own folder,
// which is also its data folder: the editor claims that folder once, starts, and writes its
// settings there at the end. The installed editor is this program again, copied into such a
// folder and run (as the unprivileged user "nobody" when the tests run as root, since root writes
// any folder) as a child process running only InstalledStartChild.Run.
#include "app/App.h"
#include "files/Default_Module.h"
#include "midi/MIDI_Module.h"
#include "model/MacModule.h"
#include "platform/Files.h"
#include "platform/FolderClaim.h"
#include "platform/Paths.h"
#include "support/EditorOnSimulator.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <grp.h>
#include <unistd.h>

namespace {

constexpr uid_t kNobody = 65534;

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
    // The folders are the platform's own choice, not a test's.
    platform::setApplicationFolderOverride({});
    platform::setPreferencesFolderOverride({});
    const std::string userFolder = qgetenv("XDG_CONFIG_HOME").toStdString() + "/Vorlan Editor";
    ASSERT_EQ(platform::applicationFolder(), userFolder);
    ASSERT_EQ(Default_Module::PREFER_FOLDER(), userFolder + "/");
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
    const bool root = ::geteuid() == 0;
    // Beside the test programs, where programs may run (a temporary folder may forbid it).
    QTemporaryDir scratch(QCoreApplication::applicationDirPath() + "/installed-start-XXXXXX");
    ASSERT_TRUE(scratch.isValid());
    const QString base = scratch.path();
    const QString installed = base + "/opt/vorlan-test";
    const QString home = base + "/home";
    ASSERT_TRUE(QDir().mkpath(installed));
    ASSERT_TRUE(QDir().mkpath(home + "/.config"));
    ASSERT_TRUE(QDir().mkpath(home + "/tmp"));
    ASSERT_TRUE(QDir().mkpath(home + "/run"));
    const QString program = installed + "/" + QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    ASSERT_TRUE(QFile::copy(QCoreApplication::applicationFilePath(), program));
    const auto all = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                     QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
    for (const QString& folder : {base, base + "/opt", installed})
        ASSERT_TRUE(QFile::setPermissions(folder, all));
    ASSERT_TRUE(QFile::setPermissions(program, all));
    if (root) {
        // The user's own home; the installed folder stays root's.
        for (const QString& path : {home, home + "/.config", home + "/tmp", home + "/run"})
            ASSERT_EQ(::chown(QFile::encodeName(path).constData(), kNobody, kNobody), 0);
    } else {
        ASSERT_TRUE(QFile::setPermissions(installed, all & ~QFileDevice::WriteOwner));
    }
    ASSERT_TRUE(QFile::setPermissions(home + "/run", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));

    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("VORLAN_INSTALLED_FOLDER", installed);
    env.insert("HOME", home);
    env.insert("XDG_CONFIG_HOME", home + "/.config");
    env.insert("XDG_RUNTIME_DIR", home + "/run");
    env.insert("TMPDIR", home + "/tmp");
    env.insert("QT_QPA_PLATFORM", "offscreen");
    child.setProcessEnvironment(env);
    if (root)
        child.setChildProcessModifier([] {
            // An ordinary user: these fail only where root could not give up its rights.
            if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)
                ::_exit(97);
        });
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(program, {"--gtest_filter=InstalledStartChild.Run"});
    ASSERT_TRUE(child.waitForStarted(10000));
    ASSERT_TRUE(child.waitForFinished(120000));
    const std::string output = child.readAll().toStdString();
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << output;
    EXPECT_EQ(child.exitCode(), 0) << output;
    EXPECT_NE(output.find("[       OK ] InstalledStartChild.Run"), std::string::npos) << output;
    // The settings are the user's; nothing came into the installed folder.
    EXPECT_TRUE(QFile::exists(home + "/.config/Vorlan Editor/tvoredit.ini"));
    EXPECT_EQ(QDir(installed).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(), 1);
    QFile::setPermissions(installed, all); // so the scratch folder goes whole
}

} // namespace
