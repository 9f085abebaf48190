// The quit save of the data files is one set: a save killed at any moment leaves, at the next
// start, the whole old set or the whole new one, never a mix. The saves run in a child process
// (this program again, running only DataFileSetChild.Run) that is killed for real: at every step of
// the save in turn, and at random moments while it writes.
#include "model/Declaration_Module.h"
#include "files/Default_Module.h"
#include "tables/Mtn_File_Module.h"
#include "files/ObjectDataFiles.h"
#include "files/StoreAccess.h"
#include "model/MtnClass.h"
#include "platform/FileSet.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <random>
#include <set>
#include <unistd.h>

using namespace Mtn_File_Module;

namespace {

// The kinds of the quit save, and the object that tells which save wrote a file.
const int kSavedTypes[] = {kTypeProgram, kTypeMulti,  kTypeFXChain, kTypeAlg, kTypeSong, kTypeKeyMap,
                           kTypePatVel,  kTypePatShift, kTypePatInt, kTypeArp, kTypeCCS, kTypeFXPreset};
// (Intonation tables end at 132.)
int markId(int type) { return type == kTypePatInt ? 130 : 8000; }
// Files added, the marker, the renames and the marker's removal.
constexpr int kSteps = 12 + 1 + 12 + 1;

void markGeneration(MtnClass& store, char generation)
{
    for (int type : kSavedTypes)
        storedObject(store, type, markId(type))->DATA =
            platform::ByteBuffer::fromString(std::string(type == kTypeAlg ? 24 : 200, generation));
}

// The generation each kind's file holds, as the next start reads them.
std::set<char> generationsOnDisk()
{
    recoverDataFiles();
    MtnClass store;
    loadDataFiles(store);
    std::set<char> seen;
    for (int type : kSavedTypes) {
        const platform::ByteBuffer& data = storedObject(store, type, markId(type))->DATA;
        seen.insert(data.empty() ? '?' : char(data.byte(0)));
    }
    return seen;
}

std::vector<std::string> leftovers(const std::string& folder)
{
    std::vector<std::string> names;
    for (const QString& n : QDir(QString::fromStdString(folder)).entryList(QDir::Files))
        if (n.endsWith(platform::kNextSuffix) || n.endsWith(platform::kMarkerSuffix) || n.endsWith(".saving~"))
            names.push_back(n.toStdString());
    return names;
}

class DataFileSet : public ::testing::Test {
protected:
    testsupport::TempFolders folders; // the sets are saved here, whatever ran before
    void SetUp() override
    {
        Declaration_Module::MtnOBJ.create();
        PreLoad_Mtn();
        markGeneration(Declaration_Module::MtnOBJ(), 'A');
        ASSERT_TRUE(PreSave_App());
        ASSERT_EQ(generationsOnDisk(), std::set<char>{'A'});
    }

    // Runs the quit save of generation g in a child process, killed at the given step (0: not).
    QProcess* startChild(char generation, int killStep)
    {
        auto* child = new QProcess();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("VORLAN_SET_CHILD_PREFS", QString::fromStdString(platform::preferencesFolder()));
        env.insert("VORLAN_SET_CHILD_GENERATION", QString(QChar(generation)));
        env.insert("VORLAN_SET_CHILD_KILL_STEP", QString::number(killStep));
        child->setProcessEnvironment(env);
        child->setProcessChannelMode(QProcess::SeparateChannels);
        child->start(QCoreApplication::applicationFilePath(), {"--gtest_filter=DataFileSetChild.Run"});
        EXPECT_TRUE(child->waitForStarted(10000));
        return child;
    }
    static std::string readAll(QProcess& child) { return child.readAllStandardOutput().toStdString(); }
};

} // namespace

// The child's part: load what is there, mark the store with the new generation, save as at quit.
TEST(DataFileSetChild, Run)
{
    const QByteArray prefs = qgetenv("VORLAN_SET_CHILD_PREFS");
    if (prefs.isEmpty())
        GTEST_SKIP() << "runs only as the child of the tests below";
    platform::setPreferencesFolderOverride(prefs.toStdString());
    Declaration_Module::MtnOBJ.create();
    PreLoad_Mtn();
    markGeneration(Declaration_Module::MtnOBJ(), qgetenv("VORLAN_SET_CHILD_GENERATION").at(0));
    const int killStep = qgetenv("VORLAN_SET_CHILD_KILL_STEP").toInt();
    platform::setFileSetStepHook([killStep](int step) {
        if (step == killStep)
            ::kill(::getpid(), SIGKILL);
    });
    std::printf("saving\n");
    std::fflush(stdout);
    QElapsedTimer clock;
    clock.start();
    const bool saved = PreSave_App();
    std::printf("saved %lld\n", static_cast<long long>(clock.nsecsElapsed() / 1000));
    std::fflush(stdout);
    platform::setFileSetStepHook(nullptr);
    EXPECT_TRUE(saved);
}

TEST_F(DataFileSet, AKillAtEveryStepOfTheSaveLeavesTheOldSetOrTheNewWhole)
{
    char old = 'A';
    for (int step = 1; step <= kSteps + 1; ++step) {
        SCOPED_TRACE("killed at step " + std::to_string(step));
        const char next = old == 'A' ? 'B' : 'A';
        std::unique_ptr<QProcess> child(startChild(next, step));
        ASSERT_TRUE(child->waitForFinished(60000));
        const bool killed = child->exitStatus() == QProcess::CrashExit;
        EXPECT_EQ(killed, step <= kSteps);
        const std::set<char> seen = generationsOnDisk();
        ASSERT_EQ(seen.size(), 1u) << "a mix of old and new data files";
        // Until the marker is in place the old set stands; from then on the new one.
        const char expected = step <= 12 ? old : next;
        EXPECT_EQ(*seen.begin(), expected);
        EXPECT_TRUE(leftovers(Default_Module::PREFER_FOLDER()).empty());
        old = *seen.begin();
    }
}

TEST_F(DataFileSet, KillsAtRandomMomentsOfTheSaveNeverLeaveAMix)
{
    // How long a save takes here, from a save left to finish.
    std::unique_ptr<QProcess> timing(startChild('B', 0));
    ASSERT_TRUE(timing->waitForFinished(60000));
    const std::string out = readAll(*timing);
    const auto at = out.find("saved ");
    ASSERT_NE(at, std::string::npos) << out;
    const long long saveMicros = std::max(1000LL, std::stoll(out.substr(at + 6)));
    ASSERT_EQ(generationsOnDisk(), std::set<char>{'B'});

    std::mt19937 rng(31);
    char old = 'B';
    int midSave = 0;
    for (int kill = 0; kill < 20; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        const char next = old == 'A' ? 'B' : 'A';
        std::unique_ptr<QProcess> child(startChild(next, 0));
        std::string seen;
        while (seen.find("saving\n") == std::string::npos && child->waitForReadyRead(30000))
            seen += readAll(*child);
        ASSERT_NE(seen.find("saving\n"), std::string::npos);
        QThread::usleep(static_cast<unsigned long>(rng() % static_cast<unsigned>(saveMicros)));
        child->kill();
        ASSERT_TRUE(child->waitForFinished(30000));
        seen += readAll(*child);
        midSave += seen.find("saved") == std::string::npos;
        const std::set<char> generations = generationsOnDisk();
        ASSERT_EQ(generations.size(), 1u) << "a mix of old and new data files";
        EXPECT_TRUE(*generations.begin() == old || *generations.begin() == next);
        EXPECT_TRUE(leftovers(Default_Module::PREFER_FOLDER()).empty());
        old = *generations.begin();
    }
    std::printf("%d of 20 kills landed inside the save\n", midSave);
}

TEST(FileSet, RecoveryFinishesAMarkedSetAndRemovesAnUnmarkedOne)
{
    testsupport::TempFolders folders;
    const std::string dir = folders.prefs();
    for (const char* name : {"a", "b"})
        ASSERT_TRUE(platform::writeWholeFile(platform::joinPath(dir, name), "old"));
    // Marked: "a" already renamed, "b" still beside its old file.
    ASSERT_TRUE(platform::writeWholeFile(platform::joinPath(dir, "a"), "new"));
    ASSERT_TRUE(platform::writeWholeFile(platform::joinPath(dir, std::string("b") + platform::kNextSuffix), "new"));
    ASSERT_TRUE(platform::writeTextLines(platform::joinPath(dir, std::string("s") + platform::kMarkerSuffix), {"a", "b"}));
    platform::recoverFileSet(dir, "s");
    EXPECT_EQ(platform::readWholeFile(platform::joinPath(dir, "b")).value_or(""), "new");
    EXPECT_EQ(leftovers(dir), std::vector<std::string>{});
    // Unmarked: the new files go, the old ones stay.
    ASSERT_TRUE(platform::writeWholeFile(platform::joinPath(dir, std::string("a") + platform::kNextSuffix), "newer"));
    platform::recoverFileSet(dir, "s");
    EXPECT_EQ(platform::readWholeFile(platform::joinPath(dir, "a")).value_or(""), "new");
    EXPECT_EQ(leftovers(dir), std::vector<std::string>{});
    // A marker naming a path outside the folder moves nothing there.
    ASSERT_TRUE(platform::writeTextLines(platform::joinPath(dir, std::string("s") + platform::kMarkerSuffix), {"../x"}));
    platform::recoverFileSet(dir, "s");
    EXPECT_FALSE(platform::fileExists(platform::joinPath(dir, "../x")));
}

TEST(ScratchFolders, AScratchFolderGivesWayToTheOneAroundItNeverToTheUsersOwn)
{
    // Every test program runs in scratch folders; a test's own scratch folders, when they go,
    // leave it in those, so a later test (in any order) never writes into the user's folders.
    const std::string prefs = platform::preferencesFolder(), app = platform::applicationFolder();
    {
        testsupport::TempFolders inner;
        EXPECT_EQ(platform::preferencesFolder(), inner.prefs());
    }
    EXPECT_EQ(platform::preferencesFolder(), prefs);
    EXPECT_EQ(platform::applicationFolder(), app);
    EXPECT_FALSE(QString::fromStdString(platform::preferencesFolder()).startsWith(QDir::homePath() + "/.config"));
}
