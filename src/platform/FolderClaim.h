#pragma once
// One editor at a time on a set of folders: the editor claims its settings and data folders at
// the start by a lock file in each (QLockFile), and lets them go at the end of its closing
// routine. A second editor finds the lock and leaves the folders alone; the lock of an editor
// that crashed (its process is gone) is taken over.
#include <memory>
#include <string>
#include <vector>

class QLockFile;

namespace platform {

inline constexpr const char* kFolderLockName = "vorlan-editor.lock";

class FolderClaim {
public:
    FolderClaim();
    ~FolderClaim();
    FolderClaim(const FolderClaim&) = delete;
    FolderClaim& operator=(const FolderClaim&) = delete;

    // Claims every folder (made when missing; a folder that cannot be made is skipped: nothing is
    // written there anyway). True when all are this process's now, also when they already were;
    // false when another running editor holds one: then nothing is claimed, and holder() names
    // the folder it holds.
    bool claim(const std::vector<std::string>& folders);
    // Lets every folder go.
    void release();
    bool holds() const { return !locks_.empty(); }
    const std::string& heldElsewhere() const { return heldElsewhere_; }

private:
    std::vector<std::string> folders_;
    std::vector<std::unique_ptr<QLockFile>> locks_;
    std::string heldElsewhere_;
};

} // namespace platform
