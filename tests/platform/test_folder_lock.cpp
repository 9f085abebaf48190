// The lock a folder's editor holds: a lock file nobody holds is taken over whatever it says, one
// a running editor holds keeps the folder out and names that editor, and a folder given twice
// (under one name or two) is claimed once.
#include "platform/Ending.h"
#include "platform/FolderClaim.h"
#include "platform/Files.h"
#include "support/ScratchInstall.h"
#include "support/SmallDrive.h"

#include <QCoreApplication>
#include <QDir>
#include <QLockFile>
#include <QSysInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <memory>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

std::string lockIn(const std::string& folder) { return platform::joinPath(folder, platform::kFolderLockName); }

// A scratch folder a child process works in as the user "nobody" when the tests run as root: in a
// temporary folder that user may enter. Nothing when there is none.
std::unique_ptr<QTemporaryDir> folderForAnotherUser()
{
    const QString parent = ::geteuid() == 0 ? testsupport::ScratchInstall::temporaryFolderEveryUserEnters() : QDir::tempPath();
    if (parent.isEmpty())
        return nullptr;
    return std::make_unique<QTemporaryDir>(parent + "/vorlan-lock-XXXXXX");
}
constexpr const char* kNoFolderForAnotherUser = "no temporary folder the user \"nobody\" may enter";

// Another running editor: a process of its own holding the folder's lock until it is told to go.
class OtherEditor {
public:
    explicit OtherEditor(const std::string& folder)
    {
        int ready[2], go[2];
        if (::pipe(ready) != 0 || ::pipe(go) != 0)
            return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(ready[0]);
            ::close(go[1]);
            const int fd = ::open(lockIn(folder).c_str(), O_RDWR | O_CREAT, 0644);
            if (fd < 0 || ::flock(fd, LOCK_EX | LOCK_NB) != 0)
                ::_exit(1);
            const std::string text = std::to_string(::getpid()) + "\nVorlan Editor\n" +
                                     QSysInfo::machineHostName().toStdString() + "\n";
            (void)!::ftruncate(fd, 0);
            (void)!::write(fd, text.data(), text.size());
            (void)!::write(ready[1], "r", 1);
            char c;
            (void)!::read(go[0], &c, 1); // until the parent closes its end
            ::_exit(0);
        }
        ::close(ready[1]);
        ::close(go[0]);
        go_ = go[1];
        char c = 0;
        holding_ = ::read(ready[0], &c, 1) == 1;
        ::close(ready[0]);
    }
    ~OtherEditor()
    {
        if (go_ >= 0)
            ::close(go_);
        if (pid_ > 0)
            ::waitpid(pid_, nullptr, 0);
    }
    bool holding() const { return holding_; }
    pid_t pid() const { return pid_; }

private:
    pid_t pid_ = -1;
    int go_ = -1;
    bool holding_ = false;
};

struct LeftLock {
    const char* what;
    std::string text;
    long long leftBy = 0; // the holder the claim finds it was left by; 0: none
    std::string fault;    // and the fault that ended it
    std::string notRemoved; // or why a closed editor's lock file stayed
};

// A lock file nobody holds is taken over; one that names a holder was left by an editor that never
// let it go, and the claim says which, with the fault that ended it when one was noted.
TEST(FolderLock, ALockFileNobodyHoldsIsTakenOverWhateverItSays)
{
    const std::string here = QSysInfo::machineHostName().toStdString();
    const std::vector<LeftLock> cases = {
        {"an empty file", ""},
        {"garbage", std::string("\xff\x00\x01 not a lock\n\n\n", 17)},
        {"another computer's", "4711\nVorlan Editor\nsome-other-machine\n", 4711},
        {"a live process's of this computer that holds no lock",
         std::to_string(::getppid()) + "\nVorlan Editor\n" + here + "\n", ::getppid()},
        {"a crashed editor's", "999999999\nVorlan Editor\n" + here + "\n", 999999999},
        {"the lock of an editor a fault ended",
         "999999999\nVorlan Editor\n" + here + "\n" + platform::kFatalEndLine + "segmentation fault, signal 11\n", 999999999,
         "segmentation fault, signal 11"},
        {"the lock of an editor that closed, its reason with control bytes and too long",
         "999999999\nVorlan Editor\n" + here + "\n" + platform::kLetGoLine + "Permission\tdenied\x1b[2J" +
             std::string(100, 'x') + "\n",
         999999999, "", "Permission?denied?[2J" + std::string(platform::kLongestLockField - 21, 'x')},
        {"this process's own", std::to_string(::getpid()) + "\nVorlan Editor\n" + here + "\n"},
    };
    for (const LeftLock& left : cases) {
        SCOPED_TRACE(left.what);
        QTemporaryDir dir;
        const std::string folder = dir.path().toStdString();
        ASSERT_TRUE(platform::writeWholeFile(lockIn(folder), left.text));
        platform::FolderClaim claim;
        EXPECT_TRUE(claim.claim({folder}));
        EXPECT_TRUE(claim.holds());
        EXPECT_EQ(platform::readWholeFile(lockIn(folder)), platform::lockFileText());
        ASSERT_EQ(claim.leftBehind().has_value(), left.leftBy != 0);
        if (claim.leftBehind()) {
            EXPECT_EQ(claim.leftBehind()->holder.pid, left.leftBy);
            EXPECT_EQ(claim.leftBehind()->fault, left.fault);
            EXPECT_EQ(claim.leftBehind()->notRemoved, left.notRemoved);
        }
        // Claimed again while held, the folder was left by nobody: it is told once.
        EXPECT_TRUE(claim.claim({folder}));
        EXPECT_FALSE(claim.leftBehind().has_value());
        // It is held now: another claim on the folder is refused.
        platform::FolderClaim second;
        EXPECT_FALSE(second.claim({folder}));
        EXPECT_EQ(second.heldElsewhere(), folder);
        claim.release();
        EXPECT_FALSE(platform::fileExists(lockIn(folder)));
        EXPECT_TRUE(second.claim({folder}));
        EXPECT_FALSE(second.leftBehind().has_value()); // a lock let go leaves nothing behind
    }
}

TEST(FolderLock, ALiveEditorsFolderIsRefusedNamingOnlyThatFolderAndThatEditor)
{
    QTemporaryDir free, held;
    const std::string freeFolder = free.path().toStdString(), heldFolder = held.path().toStdString();
    OtherEditor other(heldFolder);
    ASSERT_TRUE(other.holding());

    platform::FolderClaim claim;
    EXPECT_FALSE(claim.claim({freeFolder, heldFolder}));
    EXPECT_FALSE(claim.holds());
    EXPECT_EQ(claim.heldElsewhere(), heldFolder);
    ASSERT_TRUE(claim.holder());
    EXPECT_EQ(claim.holder()->pid, other.pid());
    EXPECT_EQ(platform::lockHolderText(claim.holder()), "process " + std::to_string(other.pid()) + " on this computer");
    // The free folder's lock, taken on the way, is let go again.
    EXPECT_FALSE(platform::fileExists(lockIn(freeFolder)));
    platform::FolderClaim onlyFree;
    EXPECT_TRUE(onlyFree.claim({freeFolder}));
}

TEST(FolderLock, ALinkUnderTheLocksNameIsReplacedNeverFollowed)
{
    QTemporaryDir dir, elsewhere;
    const std::string folder = dir.path().toStdString();
    const std::string target = elsewhere.path().toStdString() + "/precious";
    ASSERT_TRUE(platform::writeWholeFile(target, "keep"));
    ASSERT_EQ(::symlink(target.c_str(), lockIn(folder).c_str()), 0);
    platform::FolderClaim claim;
    EXPECT_TRUE(claim.claim({folder}));
    EXPECT_TRUE(claim.holds());
    EXPECT_EQ(platform::whatStandsAt(lockIn(folder)), platform::NameHolds::File);
    EXPECT_EQ(platform::readWholeFile(target), "keep");
    platform::FolderClaim second;
    EXPECT_FALSE(second.claim({folder}));
}

TEST(FolderLock, AQLockFileHoldersFolderIsRefused)
{
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString();
    QLockFile earlier(QString::fromStdString(lockIn(folder)));
    ASSERT_TRUE(earlier.tryLock(0));
    platform::FolderClaim claim;
    EXPECT_FALSE(claim.claim({folder}));
    ASSERT_TRUE(claim.holder());
    EXPECT_EQ(claim.holder()->pid, QCoreApplication::applicationPid());
}

TEST(FolderLock, AFolderGivenTwiceIsClaimedOnce)
{
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString();
    const std::string link = folder + "-link";
    ASSERT_EQ(::symlink(folder.c_str(), link.c_str()), 0);
    platform::FolderClaim claim;
    EXPECT_TRUE(claim.claim({folder, folder}));
    EXPECT_TRUE(claim.claim({folder, link, folder + "/"}));
    EXPECT_TRUE(claim.holds());
    platform::FolderClaim second;
    EXPECT_FALSE(second.claim({link}));
    ::unlink(link.c_str());
}

TEST(FolderLock, WhatALockFileSaysOfItsHolder)
{
    struct Case {
        std::string text;
        std::optional<platform::LockHolder> holder;
    };
    const std::vector<Case> cases = {
        {"4711\nVorlan Editor\nstudio\n", platform::LockHolder{4711, "Vorlan Editor", "studio"}},
        {"4711\r\nVorlan Editor\r\n", platform::LockHolder{4711, "Vorlan Editor", ""}},
        {"12", platform::LockHolder{12, "", ""}},
        {"4711\nbad\x1b[2Jname\nst\tudio\n", platform::LockHolder{4711, "bad?[2Jname", "st?udio"}},
        {"4711\n" + std::string(200, 'x') + "\n", platform::LockHolder{4711, std::string(platform::kLongestLockField, 'x'), ""}},
        {"", std::nullopt},
        {"\n4711\n", std::nullopt},
        {"0\n", std::nullopt},
        {"-4711\n", std::nullopt},
        {"47 11\n", std::nullopt},
        {"99999999999999999999999\n", std::nullopt},
        {std::string("\0\0\0", 3), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto holder = platform::lockHolderOf(c.text);
        ASSERT_EQ(holder.has_value(), c.holder.has_value());
        if (!holder)
            continue;
        EXPECT_EQ(holder->pid, c.holder->pid);
        EXPECT_EQ(holder->program, c.holder->program);
        EXPECT_EQ(holder->host, c.holder->host);
    }
    EXPECT_EQ(platform::lockHolderText(platform::LockHolder{4711, "Vorlan Editor", "far-away"}),
              "process 4711 on the computer \"far-away\"");
    EXPECT_EQ(platform::lockHolderText(std::nullopt), "");
}

} // namespace

namespace {

// A stale lock file another user left (which this user may not write) in a folder both may
// write: it is replaced by one of this user's. The claim runs in a child process, as the
// unprivileged user "nobody" when the tests run as root (root writes any file).
TEST(FolderLock, AnotherUsersStaleLockFileInASharedFolderIsReplaced)
{
    const auto dir = folderForAnotherUser();
    if (!dir)
        GTEST_SKIP() << kNoFolderForAnotherUser;
    const std::string folder = dir->path().toStdString();
    ASSERT_EQ(::chmod(folder.c_str(), 0777), 0);
    ASSERT_TRUE(platform::writeWholeFile(lockIn(folder), "4711\nVorlan Editor\nstudio\n"));
    ASSERT_EQ(::chmod(lockIn(folder).c_str(), 0444), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(3);
        if (::open(lockIn(folder).c_str(), O_RDWR) >= 0)
            ::_exit(4); // the file is this user's to write: nothing to show
        platform::FolderClaim claim;
        const bool claimed = claim.claim({folder}) && claim.holds() &&
                             platform::readWholeFile(lockIn(folder)) == platform::lockFileText();
        ::_exit(claimed ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

} // namespace

namespace {

// On a full drive the lock file takes no text: the lock holds all the same, and the file is left
// empty, never with a part of a text that would name another process.
TEST(FolderLock, OnAFullDriveTheClaimHoldsWithoutItsText)
{
    testsupport::SmallDrive drive;
    if (!drive.mounted())
        GTEST_SKIP() << "a small file system of the test's own needs root to mount";
    const std::string folder = drive.folder("Vorlan Editor");
    ASSERT_TRUE(drive.fill());
    platform::FolderClaim claim;
    EXPECT_TRUE(claim.claim({folder}));
    EXPECT_TRUE(claim.holds());
    platform::FolderClaim second;
    EXPECT_FALSE(second.claim({folder}));
    EXPECT_EQ(second.heldElsewhere(), folder);
    EXPECT_EQ(second.refusal(), "");
    EXPECT_FALSE(second.holder());
    EXPECT_EQ(platform::readWholeFile(lockIn(folder)), "");
}

// A folder standing under the lock file's name: the folder cannot be claimed, and the claim says
// why instead of letting a second editor in.
TEST(FolderLock, AFolderUnderTheLocksNameRefusesTheClaimSayingWhy)
{
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString();
    ASSERT_TRUE(platform::createFolder(lockIn(folder)));
    platform::FolderClaim claim;
    EXPECT_FALSE(claim.claim({folder}));
    EXPECT_FALSE(claim.holds());
    EXPECT_EQ(claim.heldElsewhere(), folder);
    EXPECT_EQ(claim.refusal(), "a folder stands under the name of its lock file \"vorlan-editor.lock\"");
    EXPECT_TRUE(platform::folderExists(lockIn(folder)));
}

// A lock file the user cannot open (one of root's with 0600, or the user's own with 0000) in the
// user's own folder: whether an editor holds it cannot be asked, so the claim is refused, saying
// why, and the file stays. The claim runs in a child process, as the unprivileged user "nobody"
// when the tests run as root (root opens any file).
TEST(FolderLock, ALockFileTheUserCannotOpenRefusesTheClaimSayingWhy)
{
    for (const bool rootsOwn : {true, false}) {
        SCOPED_TRACE(rootsOwn ? "root's, 0600" : "the user's own, 0000");
        if (rootsOwn && ::geteuid() != 0)
            continue; // only root makes a file of root's
        const auto dir = folderForAnotherUser();
        if (!dir)
            GTEST_SKIP() << kNoFolderForAnotherUser;
        const std::string folder = dir->path().toStdString();
        ASSERT_TRUE(platform::writeWholeFile(lockIn(folder), "4711\nVorlan Editor\nstudio\n"));
        if (::geteuid() == 0) {
            ASSERT_EQ(::chown(folder.c_str(), 65534, 65534), 0);
            if (!rootsOwn)
                ASSERT_EQ(::chown(lockIn(folder).c_str(), 65534, 65534), 0);
        }
        ASSERT_EQ(::chmod(lockIn(folder).c_str(), rootsOwn ? 0600 : 0000), 0);
        const pid_t child = ::fork();
        if (child == 0) {
            if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
                ::_exit(3);
            if (::open(lockIn(folder).c_str(), O_RDONLY) >= 0)
                ::_exit(4); // the user opens the file: nothing to show
            platform::FolderClaim claim;
            const bool refused = !claim.claim({folder}) && !claim.holds() && claim.heldElsewhere() == folder &&
                                 claim.refusal() ==
                                     "its lock file \"vorlan-editor.lock\" cannot be opened (Permission denied)";
            ::_exit(refused ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0);
        EXPECT_TRUE(platform::fileExists(lockIn(folder)));
    }
}

} // namespace

namespace {

// A folder made read-only while its editor holds it: the lock file cannot be removed when the
// editor lets the folder go, and it says so (why it stayed), so the next claim finds an editor
// that closed, not one that never did. The holder runs in a child process, as the unprivileged
// user "nobody" when the tests run as root (root removes files from any folder).
TEST(FolderLock, ALockThatCannotBeRemovedWhenLetGoSaysItsEditorClosed)
{
    const auto dir = folderForAnotherUser();
    if (!dir)
        GTEST_SKIP() << kNoFolderForAnotherUser;
    const std::string folder = dir->path().toStdString() + "/Vorlan Editor";
    ASSERT_TRUE(platform::createFolder(folder));
    if (::geteuid() == 0) {
        ASSERT_EQ(::chmod(dir->path().toLocal8Bit().constData(), 0755), 0);
        ASSERT_EQ(::chown(folder.c_str(), 65534, 65534), 0);
    }
    const pid_t child = ::fork();
    if (child == 0) {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(3);
        platform::FolderClaim claim;
        if (!claim.claim({folder}) || ::chmod(folder.c_str(), 0555) != 0)
            ::_exit(1);
        claim.release();
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);
    ASSERT_EQ(::chmod(folder.c_str(), 0755), 0);
    ASSERT_TRUE(platform::fileExists(lockIn(folder)));
    platform::FolderClaim next;
    ASSERT_TRUE(next.claim({folder}));
    ASSERT_TRUE(next.leftBehind().has_value());
    EXPECT_EQ(next.leftBehind()->notRemoved, "Permission denied");
    EXPECT_EQ(next.leftBehind()->fault, "");
}

} // namespace
