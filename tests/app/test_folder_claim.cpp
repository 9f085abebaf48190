// One editor at a time on a set of settings and data folders. A second editor started on the
// folders another running editor uses says so and leaves them as they are, its closing routine
// included; once the first has quit, the folders are free. The folders of an editor that crashed
// are taken over, the leftovers of its saves removed, and the user told once that it never
// closed. The other editor is this program again in a child process (running only
// FolderClaimChild.Run) on the same folders.
#include "app/App.h"
#include "files/Default_Module.h"
#include "files/ObjectDataFiles.h"
#include "platform/Files.h"
#include "platform/FolderClaim.h"
#include "platform/Paths.h"
#include "support/EditorOnSimulator.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

#include <csignal>
#include <functional>
#include <cstdio>
#include <iostream>
#include <map>
#include <unistd.h>

namespace {

// The child's part: the editor started in the parent's folders. Told to save a file, it is killed
// in the middle of that save (an editor that crashed); otherwise it says it runs and quits when
// the parent closes its input.
TEST(FolderClaimChild, Run)
{
    const QByteArray app = qgetenv("VORLAN_CLAIM_CHILD_APP");
    if (app.isEmpty())
        GTEST_SKIP() << "runs only as the child of the tests below";
    testsupport::EditorOnSimulator editor;
    platform::setApplicationFolderOverride(app.toStdString());
    platform::setPreferencesFolderOverride(qgetenv("VORLAN_CLAIM_CHILD_PREFS").toStdString());
    editor.start();
    ASSERT_FALSE(App::instance().foldersInUse());
    const QByteArray save = qgetenv("VORLAN_CLAIM_CHILD_SAVE");
    if (!save.isEmpty()) {
        platform::setWriteHook([](const std::string&) { ::kill(::getpid(), SIGKILL); });
        Mtn_File_Module::Save_All_As(false, save.toStdString());
        ADD_FAILURE() << "the save was not killed";
        return;
    }
    std::printf("running\n");
    std::fflush(stdout);
    std::string line;
    std::getline(std::cin, line); // until the parent closes the input
    editor.quit();
    std::printf("quit\n");
    std::fflush(stdout);
}

// Every file of the folders with its length and a hash of its content.
std::map<std::string, std::string> filesIn(const std::vector<std::string>& folders)
{
    std::map<std::string, std::string> files;
    for (const std::string& folder : folders)
        for (const QString& name : QDir(QString::fromStdString(folder)).entryList(QDir::Files | QDir::Hidden)) {
            const std::string path = platform::joinPath(folder, name.toStdString());
            const std::string content = platform::readWholeFile(path).value_or("(unreadable)");
            files[path] = std::to_string(content.size()) + " bytes, hash " + std::to_string(std::hash<std::string>{}(content));
        }
    return files;
}

class FolderClaim : public ::testing::Test {
protected:
    testsupport::EditorOnSimulator editor; // its folders are the child's too
    QTemporaryDir childTemporaries;         // what the child makes for itself goes with this test
    QProcess child;

    void startChild(const std::string& save = {})
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("VORLAN_CLAIM_CHILD_APP", QString::fromStdString(platform::applicationFolder()));
        env.insert("VORLAN_CLAIM_CHILD_PREFS", QString::fromStdString(platform::preferencesFolder()));
        if (!save.empty())
            env.insert("VORLAN_CLAIM_CHILD_SAVE", QString::fromStdString(save));
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("TMPDIR", childTemporaries.path());
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=FolderClaimChild.Run"});
        ASSERT_TRUE(child.waitForStarted(10000));
    }
    // Waits for a line of the child's output.
    bool childSays(const std::string& line)
    {
        std::string seen;
        while (seen.find(line + "\n") == std::string::npos) {
            if (!child.waitForReadyRead(120000))
                return false;
            seen += child.readAllStandardOutput().toStdString();
        }
        return true;
    }
    std::vector<std::string> editorFolders() const
    {
        return {platform::applicationFolder(), Default_Module::PREFER_FOLDER()};
    }
};

bool said(const std::string& part)
{
    for (const std::string& m : testsupport::shownMessages())
        if (m.find(part) != std::string::npos)
            return true;
    return false;
}

// The texts of the boxes (with a loop of their own, unlike the notice) shown from now on in this test.
const std::vector<std::string>& boxesShown()
{
    static std::vector<std::string> boxes;
    boxes.clear();
    testsupport::setQuestionAnswerer([](const std::string& text, const std::vector<std::string>&) -> std::optional<int> {
        boxes.push_back(text);
        return std::nullopt;
    });
    return boxes;
}

TEST_F(FolderClaim, ASecondEditorOnTheSameFoldersSaysSoAndWritesNothing)
{
    startChild();
    ASSERT_TRUE(childSays("running"));
    const auto before = filesIn(editorFolders());
    ASSERT_FALSE(before.empty());

    editor.start();
    EXPECT_TRUE(App::instance().foldersInUse());
    // The box names the folder found held and the editor holding it, and no folder besides.
    EXPECT_TRUE(said("Another Vorlan Editor is already using the folder\n" + platform::applicationFolder() +
                     "\nIt runs as process " + std::to_string(child.processId()) +
                     " on this computer. This one closes without changing the folder."))
        << (testsupport::shownMessages().empty() ? std::string() : testsupport::shownMessages().front());
    editor.quit(); // its closing routine too writes nothing
    EXPECT_EQ(filesIn(editorFolders()), before);

    // The first editor quits and lets the folders go; the next start has them.
    child.closeWriteChannel();
    ASSERT_TRUE(childSays("quit"));
    ASSERT_TRUE(child.waitForFinished(60000));
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.exitCode(), 0);
    testsupport::shownMessages().clear();
    editor.start();
    EXPECT_FALSE(App::instance().foldersInUse());
    EXPECT_FALSE(said("Another Vorlan Editor"));
    editor.quit();
}

TEST_F(FolderClaim, TheFoldersOfAnEditorThatCrashedAreTakenOverAndItsLeftoversRemoved)
{
    QTemporaryDir user;
    ASSERT_TRUE(user.isValid());
    const std::string all = platform::joinPath(user.path().toStdString(), "all.mtn");
    startChild(all);
    ASSERT_TRUE(child.waitForFinished(120000));
    ASSERT_EQ(child.exitStatus(), QProcess::CrashExit) << child.readAllStandardOutput().toStdString();
    // The crashed editor's lock and its unfinished save are left.
    ASSERT_TRUE(platform::fileExists(platform::joinPath(platform::applicationFolder(), platform::kFolderLockName)));
    ASSERT_TRUE(platform::fileExists(platform::temporaryNameOf(all)));

    const std::vector<std::string>& boxes = boxesShown();
    editor.start();
    EXPECT_FALSE(App::instance().foldersInUse());
    EXPECT_FALSE(said("Another Vorlan Editor"));
    EXPECT_FALSE(platform::fileExists(platform::temporaryNameOf(all)));
    // The user learns, once, that the last run never closed: in a box of its own, which the
    // start's next box waits for.
    const std::string told = "The last run of the Vorlan Editor ended without closing: the settings and data it saves "
                             "as it closes were not saved then.";
    EXPECT_EQ(std::count(boxes.begin(), boxes.end(), told), 1) << testsupport::shownMessages().size();
    editor.quit();
}

// An editor that closed in order but could not remove its lock file (its folder read-only then)
// left a line saying so: the next start says what happened, never that the run did not close.
TEST_F(FolderClaim, ALockLeftByAnEditorThatClosedButCouldNotRemoveItIsToldAsSuch)
{
    const std::string lock = platform::joinPath(platform::applicationFolder(), platform::kFolderLockName);
    ASSERT_TRUE(platform::writeWholeFile(lock, "4711\nVorlan Editor\nstudio\n" + std::string(platform::kLetGoLine) +
                                                   "Permission denied\n"));
    const std::vector<std::string>& boxes = boxesShown();
    editor.start();
    EXPECT_FALSE(App::instance().foldersInUse());
    EXPECT_FALSE(said("ended without closing"));
    const std::string told = "The last run of the Vorlan Editor closed, but could not remove its lock file "
                             "\"vorlan-editor.lock\" (Permission denied).";
    EXPECT_EQ(std::count(boxes.begin(), boxes.end(), told), 1);
    editor.quit();
}

} // namespace

namespace {

// A folder the editor cannot claim for itself alone (here a folder stands under its lock file's
// name): it says why, and stops without changing anything, as when another editor holds it.
TEST_F(FolderClaim, AnEditorThatCannotClaimItsFolderSaysWhyAndWritesNothing)
{
    ASSERT_TRUE(platform::createFolder(platform::joinPath(platform::applicationFolder(), platform::kFolderLockName)));
    const auto before = filesIn(editorFolders());
    editor.start();
    EXPECT_TRUE(App::instance().foldersInUse());
    EXPECT_TRUE(said("The Vorlan Editor cannot claim the folder\n" + platform::applicationFolder() +
                     "\nfor itself alone: a folder stands under the name of its lock file \"vorlan-editor.lock\". "
                     "Another editor could then use the folder at the same time, so this one closes without "
                     "changing it."))
        << (testsupport::shownMessages().empty() ? std::string() : testsupport::shownMessages().front());
    editor.quit();
    EXPECT_EQ(filesIn(editorFolders()), before);
}

} // namespace
