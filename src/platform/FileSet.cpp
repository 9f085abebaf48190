#include "platform/FileSet.h"

#include "platform/Files.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace {

std::function<void(int)> g_stepHook;
// Each thread counts the steps of the set it writes (the program library is written on a thread of
// its own).
thread_local int g_step = 0;

void step()
{
    if (g_stepHook)
        g_stepHook(++g_step);
}

// The folder's entries on disk, so that renames made so far outlive a power cut too.
void syncFolder(const std::string& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// The file a member of the set is written to: the member's own name in the folder, or, where a
// link stands there, the file it leads to (the link stays). Recovery finds the same file again.
// A read-only file and a link to nothing there refuse the set; something that is no file under the
// name (a folder) lets the others be written and keeps the marker (commit).
std::optional<std::string> memberTarget(const std::string& folder, const std::string& name, std::string* why)
{
    const std::string path = joinPath(folder, name);
    const NameHolds holds = whatStandsAt(path);
    if (holds == NameHolds::Folder || holds == NameHolds::Other)
        return path;
    return saveTargetOf(path, why);
}

// The set's marker: written new beside its name and renamed into place, so a link planted under
// the marker's name (or its temporary's) is replaced, never followed.
bool writeMarker(const std::string& path, const std::vector<std::string>& names)
{
    std::string text;
    for (const std::string& name : names)
        text += name + '\n';
    const std::string temp = temporaryNameOf(path);
    if (!writeNewFile(temp, text))
        return false;
    if (renameFile(temp, path))
        return true;
    const int error = errno;
    removeFile(temp);
    errno = error;
    return false;
}

std::string markerPath(const std::string& folder, const std::string& setName)
{
    return joinPath(folder, setName + kMarkerSuffix);
}

// A name the marker may list: a plain file name in the folder.
bool plainName(const std::string& name)
{
    return !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
           name != "." && name != "..";
}

} // namespace

FileSetWriter::FileSetWriter(std::string folder, std::string setName)
    : folder_(std::move(folder)), setName_(std::move(setName))
{
    g_step = 0;
}

FileSetWriter::~FileSetWriter()
{
    if (committed_)
        return;
    for (const std::string& target : targets_)
        removeFile(target + kNextSuffix);
}

bool FileSetWriter::add(const std::string& name, const std::string& bytes)
{
    problem_.clear();
    if (committed_ || !plainName(name))
        return false;
    // Beside the file it will replace, made new (never through a name that is there) with that
    // file's permissions, and flushed to disk.
    const std::optional<std::string> target = memberTarget(folder_, name, &problem_);
    if (!target)
        return false;
    if (!folderExists(folder_)) {
        problem_ = "\"" + name + "\" could not be written" + missingFolderText(folder_) + ".";
        return false;
    }
    if (!writeNewFile(*target + kNextSuffix, bytes, *target)) {
        const int error = errno;
        problem_ = "\"" + name + "\" could not be written (" + std::strerror(error) + ")" + earlierFileKept(*target) + ".";
        return false;
    }
    names_.push_back(name);
    targets_.push_back(*target);
    step();
    return true;
}

bool FileSetWriter::commit()
{
    if (committed_)
        return false;
    if (!writeMarker(markerPath(folder_, setName_), names_)) {
        const int error = errno;
        bool earlier = false;
        for (const std::string& target : targets_)
            earlier = earlier || fileExists(target);
        problem_ = "The files could not be marked as a set in " + folder_ + " (" + std::strerror(error) + ")" +
                   (earlier ? "; the earlier files are kept." : ".");
        return false;
    }
    syncFolder(folder_);
    committed_ = true;
    step();
    bool all = true;
    for (const std::string& target : targets_) {
        all = renameFile(target + kNextSuffix, target) && all;
        step();
    }
    for (const std::string& target : targets_)
        if (folderOf(target) != folder_)
            syncFolder(folderOf(target));
    syncFolder(folder_);
    // A rename that failed (something that is not a file stands in the way) is tried again at
    // next start, while the marker stays.
    if (!all)
        return false;
    removeFile(markerPath(folder_, setName_));
    step();
    return true;
}

namespace {

// Finishes the set when its marker is there; answers how many files it put in place.
int finishMarkedSet(const std::string& folder, const std::string& setName)
{
    int done = 0;
    const std::string marker = markerPath(folder, setName);
    if (fileExists(marker)) {
        // The set was marked: every file it lists is whole beside its old one, or in place.
        const auto names = readTextLines(marker);
        bool all = bool(names);
        if (names)
            for (const std::string& name : *names) {
                if (!plainName(name))
                    continue;
                // Nothing is put in place of a link to nothing there, nor over what is no file.
                const std::optional<std::string> target = memberTarget(folder, name, nullptr);
                if (!target) {
                    all = false;
                    continue;
                }
                const std::string next = *target + kNextSuffix;
                if (whatStandsAt(next) != NameHolds::File)
                    continue; // already in place
                if (renameFile(next, *target))
                    ++done;
                else
                    all = false;
            }
        syncFolder(folder);
        if (all)
            removeFile(marker);
    }
    return done;
}

} // namespace

int recoverFileSet(const std::string& folder, const std::string& setName)
{
    return recoverFileSets(folder, {setName});
}

int recoverFileSets(const std::string& folder, const std::vector<std::string>& setNames)
{
    int done = 0;
    for (const std::string& setName : setNames)
        done += finishMarkedSet(folder, setName);
    // What is left with the suffix belongs to a set that was never marked.
    return done + removeLeftoverTemporaryFiles(folder, kNextSuffix);
}

void setFileSetStepHook(std::function<void(int)> hook) { g_stepHook = std::move(hook); }

} // namespace platform
