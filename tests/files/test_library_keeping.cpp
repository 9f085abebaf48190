// The program library kept as it changes, its file written on a thread of its own, killed for
// real: an editor (this program again, running only LibraryKeepingChild.Run) keeps a library of
// 3,000 programs and adds "Step 1", "Step 2", ... one change at a time, saying "saved N" once a
// change is in the file (libraryWritePending answers false). It is killed at each step of a
// write, and at once after it said a change was saved while it goes on changing. The next start
// (recoverDataFiles) then reads the library file whole: the library before the killed write or
// after it, never a mix, and every change said saved is there.
#include "files/Default_Module.h"
#include "files/ObjectDataFiles.h"
#include "files/ProgramLibraryFile.h"
#include "model/Lib_Prg_Module.h"
#include "model/ObjectNameTexts.h"
#include "platform/FileSet.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QProcess>

#include <gtest/gtest.h>

#include <csignal>
#include <new>
#include <cstdio>
#include <set>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace L = Lib_Prg_Module;

namespace {

constexpr int kKept = 3000;

platform::ByteBuffer image(const std::string& name, int seed)
{
    platform::ByteBuffer b(400 + std::size_t(seed % 300));
    for (std::size_t k = 0; k < b.size(); ++k)
        b.setByte(k, k < name.size() ? uint8_t(name[k]) : k < 20 ? 0 : int((k * 31 + std::size_t(seed)) & 0x7F));
    b.setByte(30, seed % 21);
    return b;
}

void say(const std::string& line)
{
    std::fprintf(stdout, "%s\n", line.c_str());
    std::fflush(stdout);
}

// The child's part. VORLAN_LIBRARY_CHILD_KILL "w:s" kills it at step s of its w-th write of the
// library; without it, it goes on changing after "saved 3" until the parent kills it.
TEST(LibraryKeepingChild, Run)
{
    const QByteArray prefs = qgetenv("VORLAN_LIBRARY_CHILD_PREFS");
    if (prefs.isEmpty())
        GTEST_SKIP() << "runs only as the child of the tests below";
    platform::setApplicationFolderOverride(qgetenv("VORLAN_LIBRARY_CHILD_APP").toStdString());
    platform::setPreferencesFolderOverride(prefs.toStdString());
    int killWrite = 0, killStep = 0;
    std::sscanf(qgetenv("VORLAN_LIBRARY_CHILD_KILL").constData(), "%d:%d", &killWrite, &killStep);
    L::ClearLibrary();
    for (int i = 0; i < kKept; ++i)
        L::AppendImage(i % 21, image("Kept " + std::to_string(i), i));
    L::LIB_PRG_On = true;
    ASSERT_TRUE(L::SaveLibraryFile());
    L::keepLibraryAsItChanges();
    int writes = 0; // counted on the writer thread
    platform::setFileSetStepHook([&](int step) {
        writes += step == 1;
        if (writes == killWrite && step == killStep)
            ::kill(::getpid(), SIGKILL);
    });
    for (int n = 1;; ++n) {
        if (n <= 50) {
            ObjProgramClass p;
            p.DATA = image("Step " + std::to_string(n), kKept + n);
            ASSERT_TRUE(L::AddPresetToLibLg(p, p.CatM()));
        } else {
            // From here on the library keeps its size: the first kept program is renamed.
            L::Entry(0, 0).ReName(platform::ByteBuffer::fromString("Kept again " + std::to_string(n)));
            L::EntriesChanged(0);
        }
        L::Changed();
        if (killWrite == 0 && n > 3) {
            // Changing on, faster than the file is written.
            QCoreApplication::processEvents();
            L::keepLibraryNow();
            continue;
        }
        ASSERT_TRUE(testsupport::pumpUntil([] { return !L::libraryWritePending(); }, 60000));
        say("saved " + std::to_string(n));
    }
}

struct ChildRun {
    bool killed = false;
    int saved = 0; // the last change the child said was saved
};

// Runs the child until it dies; with killAfter, it is killed once it says that change was saved.
ChildRun runChild(const std::string& kill, int killAfter = 0)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("VORLAN_LIBRARY_CHILD_PREFS", QString::fromStdString(platform::preferencesFolder()));
    env.insert("VORLAN_LIBRARY_CHILD_APP", QString::fromStdString(platform::applicationFolder()));
    env.insert("VORLAN_LIBRARY_CHILD_KILL", QString::fromStdString(kill));
    env.insert("QT_QPA_PLATFORM", "offscreen");
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=LibraryKeepingChild.Run"});
    ChildRun run;
    if (!child.waitForStarted(10000))
        return run;
    QByteArray pending;
    while (child.state() != QProcess::NotRunning) {
        child.waitForReadyRead(1000);
        pending += child.readAllStandardOutput();
        for (qsizetype at = pending.indexOf('\n'); at >= 0; at = pending.indexOf('\n')) {
            const QByteArray line = pending.left(at);
            pending.remove(0, at + 1);
            if (line.startsWith("saved "))
                run.saved = line.mid(6).toInt();
        }
        if (killAfter > 0 && run.saved >= killAfter) {
            child.kill();
            break;
        }
    }
    child.waitForFinished(60000);
    run.killed = child.exitStatus() == QProcess::CrashExit;
    return run;
}

// The library file as the next start reads it: what was left of the write put right first.
struct Found {
    bool whole = false;
    int kept = 0;
    std::set<int> steps;
};
Found startAgain()
{
    Mtn_File_Module::recoverDataFiles();
    Found f;
    const auto text = platform::readWholeFile(Default_Module::PREFER_FOLDER() + L::kLibraryFileName);
    if (!text)
        return f;
    L::ClearLibrary();
    const L::LoadReport report = L::LoadLibraryText(*text);
    f.whole = report.whole();
    for (L::Int c = 0; c < L::kCategories; ++c)
        for (L::Int k = 0; k < L::LIB_PRG_SIZE[std::size_t(c)]; ++k) {
            const std::string name = ObjectNames::shownName(L::Entry(c, k).Name());
            if (name.rfind("Step ", 0) == 0)
                f.steps.insert(std::stoi(name.substr(5)));
            else if (name.rfind("Kept ", 0) == 0)
                ++f.kept;
        }
    L::ClearLibrary();
    return f;
}

class LibraryKeeping : public ::testing::Test {
protected:
    testsupport::TempFolders folders;
};

} // namespace

TEST_F(LibraryKeeping, AKillAtAnyStepOfAWriteLeavesTheLibraryBeforeOrAfterItWhole)
{
    // The fourth write holds Steps 1-4; the three before it were said saved. Step 1 is the new
    // file beside the old one, 2 the set's mark (from there the write counts), 3 the rename over
    // the old file, 4 the mark removed.
    for (int step = 1; step <= 4; ++step) {
        SCOPED_TRACE("killed at step " + std::to_string(step));
        const ChildRun run = runChild("4:" + std::to_string(step));
        ASSERT_TRUE(run.killed);
        ASSERT_EQ(run.saved, 3);
        const Found f = startAgain();
        EXPECT_TRUE(f.whole);
        EXPECT_EQ(f.kept, kKept);
        const std::set<int> before{1, 2, 3}, after{1, 2, 3, 4};
        EXPECT_EQ(f.steps, step == 1 ? before : after);
        for (const char* leftover : {"tmt.mprl.next~", "tmt.mprl.set"})
            EXPECT_FALSE(platform::fileExists(Default_Module::PREFER_FOLDER() + leftover)) << leftover;
    }
}

TEST_F(LibraryKeeping, AKillAfterAChangeWasSaidSavedLosesNothingSaved)
{
    // Killed at once after "saved 3" while it changes on, its writes under way.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const ChildRun run = runChild("", 3);
        ASSERT_TRUE(run.killed);
        ASSERT_GE(run.saved, 3);
        const Found f = startAgain();
        EXPECT_TRUE(f.whole);
        EXPECT_EQ(f.kept, kKept);
        // Steps 1 to some n >= 3, each once, none missing between.
        ASSERT_FALSE(f.steps.empty());
        EXPECT_GE(*f.steps.rbegin(), run.saved);
        EXPECT_EQ(int(f.steps.size()), *f.steps.rbegin());
    }
}

// No event guard covers the writer thread: a failure of any kind while it writes (here one of the
// file set's steps throws, as an allocation that fails would) is said as a write that failed, the
// earlier file kept, and the editor goes on; it never ends by std::terminate.
TEST_F(LibraryKeeping, AFailureOfAnyKindOnTheWriterThreadIsSaidAndTheEditorGoesOn)
{
    const std::string file = Default_Module::PREFER_FOLDER() + L::kLibraryFileName;
    L::ClearLibrary();
    ASSERT_TRUE(L::AppendImage(3, image("First", 3)));
    L::LIB_PRG_On = true;
    ASSERT_TRUE(L::SaveLibraryFile());
    ASSERT_TRUE(L::AppendImage(3, image("Second", 24)));
    testsupport::shownMessages().clear();
    platform::setFileSetStepHook([](int) { throw std::bad_alloc(); });
    L::keepLibraryNow();
    L::finishLibraryWrites();
    platform::setFileSetStepHook({});
    const std::string said = "The program library could not be saved to " + file + ": The file could not be written (std::bad_alloc)";
    EXPECT_TRUE(testsupport::pumpUntil([&] {
        for (const std::string& m : testsupport::shownMessages())
            if (m.rfind(said, 0) == 0)
                return true;
        return false;
    })) << (testsupport::shownMessages().empty() ? std::string("nothing said") : testsupport::shownMessages().back());
    const auto text = platform::readWholeFile(file);
    ASSERT_TRUE(text);
    EXPECT_NE(text->find("First"), std::string::npos);
    EXPECT_EQ(text->find("Second"), std::string::npos);
    // The next write goes as ever.
    L::keepLibraryNow();
    L::finishLibraryWrites();
    EXPECT_NE(platform::readWholeFile(file).value_or("").find("Second"), std::string::npos);
    L::ClearLibrary();
}

TEST_F(LibraryKeeping, TheWriterThreadReplacesTheFileKeepingItsModeAndLeavesNothingBeside)
{
    const std::string file = Default_Module::PREFER_FOLDER() + L::kLibraryFileName;
    L::ClearLibrary();
    ASSERT_TRUE(L::AppendImage(3, image("First", 3)));
    L::LIB_PRG_On = true;
    ASSERT_TRUE(L::SaveLibraryFile());
    ASSERT_EQ(::chmod(file.c_str(), 0640), 0);
    ASSERT_TRUE(L::AppendImage(3, image("Second", 24)));
    L::keepLibraryNow();
    L::finishLibraryWrites();
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    const auto text = platform::readWholeFile(file);
    ASSERT_TRUE(text);
    EXPECT_NE(text->find("Second"), std::string::npos);
    for (const char* leftover : {"tmt.mprl.next~", "tmt.mprl.set"})
        EXPECT_FALSE(platform::fileExists(Default_Module::PREFER_FOLDER() + leftover)) << leftover;
    L::ClearLibrary();
}
