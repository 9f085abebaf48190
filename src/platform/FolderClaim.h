#pragma once
// One editor at a time on a set of folders: the editor claims its settings and data folders at
// the start by a lock file in each, and lets them go at the end of its closing routine. The claim
// is an exclusive flock on the lock file, held as long as the editor runs: the system lets it go
// when the editor's process ends, however it ends. A lock file nobody holds is therefore stale
// whatever it says (empty, garbage, written on another machine, naming a process long gone) and
// is taken over; what the file says only names the holder when the folder is refused. The file
// is laid out as Qt's QLockFile writes it (process id, program, host, a line each), whose holder
// also holds such a flock, so editors of either kind keep out of each other's folders.
//
// A lock file found with a holder's text when its folder is claimed was left by an editor that
// ended without letting the folder go (a fault, a kill, the computer gone off): its closing
// routine, which saves the settings and the data, never ran. The claim keeps what the file said
// (leftBehind()), with the line a fault of that editor added to it (Ending.h), so the start can
// tell the user once. While a folder is held, a fault of this editor adds that line to its lock.
#include <optional>
#include <string>
#include <vector>

namespace platform {

inline constexpr const char* kFolderLockName = "vorlan-editor.lock";

// Who a lock file says holds it.
struct LockHolder {
    long long pid = 0;
    std::string program; // printable, at most kLongestLockField bytes
    std::string host;    // as program; empty when the file names none
};
inline constexpr std::size_t kLongestLockField = 64;
// What a lock file's text says of its holder; nothing when its first line is no process id.
std::optional<LockHolder> lockHolderOf(const std::string& text);
// The text this process writes into the lock files it holds.
std::string lockFileText();

// What a lock file left by an editor that never let it go said: its holder, and the fault that
// ended it ("segmentation fault, signal 11"), empty when no fault was noted. An editor that let
// the folder go but could not remove the file (its folder made read-only) adds why
// (notRemoved, "Permission denied"): it closed in order.
struct LeftLock {
    LockHolder holder;
    std::string fault;      // printable, at most kLongestLockField bytes
    std::string notRemoved; // as fault
};
// The line an editor that let its folder go adds to a lock file it could not remove.
inline constexpr const char* kLetGoLine = "let go, not removed: ";
// The left lock a lock file's text tells of; nothing when it names no holder, or names this process.
std::optional<LeftLock> leftLockOf(const std::string& text);

class FolderClaim {
public:
    FolderClaim();
    ~FolderClaim();
    FolderClaim(const FolderClaim&) = delete;
    FolderClaim& operator=(const FolderClaim&) = delete;

    // Claims every folder (made when missing; a folder that cannot be made, or that takes no
    // writes, is skipped: nothing is written there anyway), each distinct folder once however
    // often or under whatever names it is given. True when all are this process's now, also when
    // they already were. False when a running editor holds one, or one cannot be claimed though
    // it takes writes (its lock file cannot be opened or made, a folder stands under its name):
    // then nothing is claimed, heldElsewhere() names that folder, and holder() what its lock file
    // says of the editor holding it or refusal() why it cannot be claimed. A claim holds by its
    // lock alone: a text that cannot be written into the lock file (a full drive) costs nothing
    // but the holder's name.
    bool claim(const std::vector<std::string>& folders);
    // Lets every folder go.
    void release();
    bool holds() const { return !locks_.empty(); }
    const std::string& heldElsewhere() const { return heldElsewhere_; }
    const std::optional<LockHolder>& holder() const { return holder_; }
    // Why the folder heldElsewhere() names cannot be claimed, when no running editor was found
    // holding it ("its lock file \"vorlan-editor.lock\" cannot be opened (Permission denied)");
    // empty otherwise.
    const std::string& refusal() const { return refusal_; }
    // After a claim that held: the lock one of the folders was left with by an editor that ended
    // without letting it go, if one was.
    const std::optional<LeftLock>& leftBehind() const { return leftBehind_; }

private:
    struct Lock {
        std::string path;
        int fd = -1;
    };
    std::vector<std::string> folders_;
    std::vector<Lock> locks_;
    std::string heldElsewhere_;
    std::optional<LockHolder> holder_;
    std::string refusal_;
    std::optional<LeftLock> leftBehind_;
};

// The words naming the editor a lock file says holds a folder ("process 4711 on this computer");
// empty when it names none.
std::string lockHolderText(const std::optional<LockHolder>& holder);

} // namespace platform
