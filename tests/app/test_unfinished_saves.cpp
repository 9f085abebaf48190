// A save of a user's file killed part-way leaves, beside the file, only the editor's temporary
// file; the next start of the editor removes it there, wherever the user keeps the file, and
// touches nothing else. The file itself keeps what it held. The save runs in a child process (this
// program again, running only UnfinishedSaveChild.Run) that is killed for real, with the
// temporary file whole and not yet renamed.
#include "files/Xel_FileM_Module.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "support/EditorOnSimulator.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <unistd.h>

namespace {

std::string contentOf(const std::string& path) { return platform::readWholeFile(path).value_or("(none)"); }

// The child's part: the editor started in the parent's folders saves a file of the user's and is
// killed just before the save would have renamed its temporary file over the file.
TEST(UnfinishedSaveChild, Run)
{
    const QByteArray target = qgetenv("VORLAN_SAVE_CHILD_TARGET");
    if (target.isEmpty())
        GTEST_SKIP() << "runs only as the child of the tests below";
    testsupport::EditorOnSimulator editor;
    platform::setApplicationFolderOverride(qgetenv("VORLAN_SAVE_CHILD_APP").toStdString());
    platform::setPreferencesFolderOverride(qgetenv("VORLAN_SAVE_CHILD_PREFS").toStdString());
    editor.start();
    platform::setWriteHook([](const std::string& temporaryPath) {
        if (temporaryPath.find(".mmix") != std::string::npos)
            ::kill(::getpid(), SIGKILL);
    });
    Xel_FileM_Module::writeFileReporting(target.toStdString(), std::string(200000, 'N'));
    ADD_FAILURE() << "the save was not killed";
}

TEST(UnfinishedSaves, TheNextStartRemovesTheTemporaryFileBesideTheUsersFileAndNothingElse)
{
    QTemporaryDir user; // where the musician keeps their files, none of the editor's folders
    ASSERT_TRUE(user.isValid());
    const std::string folder = user.path().toStdString();
    const std::string mixer = platform::joinPath(folder, "mixer.mmix");
    const std::string notTheEditors = platform::joinPath(folder, "notes.txt.saving~");
    ASSERT_TRUE(platform::writeWholeFile(mixer, "the mixer as saved before"));
    ASSERT_TRUE(platform::writeWholeFile(notTheEditors, "another program's file"));

    testsupport::EditorOnSimulator editor; // its folders are the child's too
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("VORLAN_SAVE_CHILD_TARGET", QString::fromStdString(mixer));
    env.insert("VORLAN_SAVE_CHILD_APP", QString::fromStdString(platform::applicationFolder()));
    env.insert("VORLAN_SAVE_CHILD_PREFS", QString::fromStdString(platform::preferencesFolder()));
    env.insert("QT_QPA_PLATFORM", "offscreen");
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=UnfinishedSaveChild.Run"});
    ASSERT_TRUE(child.waitForStarted(10000));
    ASSERT_TRUE(child.waitForFinished(120000));
    ASSERT_EQ(child.exitStatus(), QProcess::CrashExit) << child.readAllStandardOutput().toStdString();

    // What the kill left: the whole old file, and the editor's temporary file beside it.
    const std::string leftover = platform::temporaryNameOf(mixer);
    ASSERT_TRUE(platform::fileExists(leftover));
    EXPECT_EQ(contentOf(mixer), "the mixer as saved before");

    editor.start();
    EXPECT_FALSE(platform::fileExists(leftover));
    EXPECT_EQ(contentOf(mixer), "the mixer as saved before");
    // A file of the same form that the editor did not write stays.
    EXPECT_EQ(contentOf(notTheEditors), "another program's file");
    const QStringList left = QDir(user.path()).entryList(QDir::Files);
    EXPECT_EQ(left, (QStringList{"mixer.mmix", "notes.txt.saving~"}));

    // The editor saves the file whole next time, and leaves nothing beside it.
    ASSERT_TRUE(Xel_FileM_Module::writeFileReporting(mixer, "the mixer saved again"));
    EXPECT_EQ(contentOf(mixer), "the mixer saved again");
    EXPECT_EQ(QDir(user.path()).entryList(QDir::Files), (QStringList{"mixer.mmix", "notes.txt.saving~"}));
    // No journal is left once no save runs.
    EXPECT_FALSE(platform::fileExists(platform::joinPath(platform::applicationFolder(), platform::kSaveJournalName)));
}

} // namespace
