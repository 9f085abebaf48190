#pragma once
// One editor at a time on a set of folders: the editor claims its settings and data folders at
// the start by a lock file in each, and lets them go at the end of its closing routine. The claim
// is an exclusive flock on the lock file, held as long as the editor runs: the system lets it go
// when the editor's process ends, however it ends. A lock file nobody holds is therefore stale
// whatever it says (empty, garbage, written on another machine, naming a process long gone) and
// is taken over; what the file says only names the holder when the folder is refused. The file
// is laid out as Qt's QLockFile writes it (process id, program, host, a line each), whose holder
// also holds such a flock, so editors of either kind keep out of each other's folders.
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
};

// The words naming the editor a lock file says holds a folder ("process 4711 on this computer");
// empty when it names none.
std::string lockHolderText(const std::optional<LockHolder>& holder);

} // namespace platform
