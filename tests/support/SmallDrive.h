#pragma once
// A drive of the test's own: a small file system (tmpfs, mounted in a scratch folder) that can be
// filled until it takes no byte more (files may still be made there, empty) or made read-only.
// Mounting needs root (the suite runs as root in CI); elsewhere the drive is not there and the
// test says it skipped.
#include "platform/Files.h"

#include <QTemporaryDir>

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/mount.h>
#include <unistd.h>

namespace testsupport {

class SmallDrive {
public:
    SmallDrive()
    {
        if (!scratch_.isValid() || ::geteuid() != 0)
            return;
        root_ = scratch_.path().toStdString();
        if (::mount("tmpfs", root_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=16m,mode=0777") != 0)
            return;
        mounted_ = true;
    }
    ~SmallDrive()
    {
        if (mounted_)
            ::umount2(root_.c_str(), MNT_DETACH);
    }
    SmallDrive(const SmallDrive&) = delete;
    SmallDrive& operator=(const SmallDrive&) = delete;

    bool mounted() const { return mounted_; }
    const std::string& root() const { return root_; }
    // A folder on the drive, made while there is room.
    std::string folder(const std::string& name) const
    {
        const std::string path = platform::joinPath(root_, name);
        platform::createFolder(path);
        return path;
    }
    // Fills the drive; true when it is full (a write then fails with "No space left on device").
    bool fill() const
    {
        const std::string filler = platform::joinPath(root_, "filler");
        const int fd = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
        if (fd < 0)
            return false;
        const std::string block(4096, 'x');
        while (::write(fd, block.data(), block.size()) > 0) {
        }
        while (::write(fd, block.data(), 1) > 0) {
        }
        const bool full = errno == ENOSPC;
        ::close(fd);
        return full;
    }

    // Makes the drive read-only; true when it is.
    bool makeReadOnly() const
    {
        return ::mount("tmpfs", root_.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV, nullptr) == 0;
    }

private:
    QTemporaryDir scratch_;
    std::string root_;
    bool mounted_ = false;
};

} // namespace testsupport
