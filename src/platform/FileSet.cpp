#include "platform/FileSet.h"

#include "platform/Files.h"

#include <QString>


#include <filesystem>
#include <system_error>

#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>
#endif

namespace platform {

namespace {

std::function<void(int)> g_stepHook;
int g_step = 0;

void step()
{
    if (g_stepHook)
        g_stepHook(++g_step);
}

QString q(const std::string& s) { return QString::fromStdString(s); }

std::filesystem::path fsPath(const std::string& s) { return std::filesystem::path(q(s).toStdU16String()); }

bool renameOver(const std::string& from, const std::string& to)
{
    std::error_code error;
    std::filesystem::rename(fsPath(from), fsPath(to), error);
    return !error;
}

// The folder's entries on disk, so that renames made so far outlive a power cut too.
void syncFolder(const std::string& folder)
{
#ifndef _WIN32
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
#else
    (void)folder;
#endif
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
    for (const std::string& name : names_)
        removeFile(joinPath(folder_, name + kNextSuffix));
}

bool FileSetWriter::add(const std::string& name, const std::string& bytes)
{
    if (committed_ || !plainName(name))
        return false;
    // writeWholeFile flushes the file to disk before it takes its name.
    if (!writeWholeFile(joinPath(folder_, name + kNextSuffix), bytes))
        return false;
    names_.push_back(name);
    step();
    return true;
}

bool FileSetWriter::commit()
{
    if (committed_)
        return false;
    std::vector<std::string> lines = names_;
    if (!writeTextLines(markerPath(folder_, setName_), lines))
        return false;
    syncFolder(folder_);
    committed_ = true;
    step();
    bool all = true;
    for (const std::string& name : names_) {
        all = renameOver(joinPath(folder_, name + kNextSuffix), joinPath(folder_, name)) && all;
        step();
    }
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
                const std::string next = joinPath(folder, name + kNextSuffix);
                if (!fileExists(next))
                    continue; // already in place
                if (renameOver(next, joinPath(folder, name)))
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
