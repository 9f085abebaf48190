#include "platform/FolderClaim.h"

#include "platform/Files.h"

#include <QFile>
#include <QLockFile>

namespace platform {

FolderClaim::FolderClaim() = default;
FolderClaim::~FolderClaim() { release(); }

bool FolderClaim::claim(const std::vector<std::string>& folders)
{
    heldElsewhere_.clear();
    if (holds() && folders == folders_)
        return true;
    release();
    std::vector<std::unique_ptr<QLockFile>> taken;
    for (const std::string& folder : folders) {
        if (!folderExists(folder) && !createFolder(folder))
            continue;
        auto lock = std::make_unique<QLockFile>(QFile::decodeName(QByteArray::fromStdString(joinPath(folder, kFolderLockName))));
        // A lock is stale only when its editor is gone, however long a live one has held it.
        lock->setStaleLockTime(0);
        if (!lock->tryLock(0)) {
            if (lock->error() == QLockFile::LockFailedError) {
                heldElsewhere_ = folder;
                return false; // the locks taken so far go with `taken`
            }
            continue; // a folder the lock cannot be written in takes no writes of ours either
        }
        taken.push_back(std::move(lock));
    }
    folders_ = folders;
    locks_ = std::move(taken);
    if (locks_.empty())
        folders_.clear();
    return true;
}

void FolderClaim::release()
{
    locks_.clear(); // each unlocks as it goes
    folders_.clear();
}

} // namespace platform
