#pragma once
// A set of files in one folder written all or nothing: after a kill at any moment the next start
// sees the whole old set or the whole new set, never a mix.
//
// Each new file is written whole beside its old one as name + kNextSuffix and flushed to disk
// (where a link stands under a name, beside the file the link leads to, which the set replaces;
// the link stays; a read-only file or a link to nothing there refuses the set).
// Then the set's marker file (the set name + kMarkerSuffix, listing the files) is written and
// renamed into place: that rename is the moment the new set counts. The new files are then
// renamed over the old ones, and the marker removed. recoverFileSet, run at start before the
// files are read, finishes a set whose marker is there (renames what is left to rename) and
// otherwise removes the leftovers of a set that was never marked. A folder without a marker
// and without leftovers is read as it always was: the files keep their names.
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

inline constexpr const char* kNextSuffix = ".next~";
inline constexpr const char* kMarkerSuffix = ".set";

class FileSetWriter {
public:
    FileSetWriter(std::string folder, std::string setName);
    // Removes the files written so far unless the set was committed.
    ~FileSetWriter();
    FileSetWriter(const FileSetWriter&) = delete;
    FileSetWriter& operator=(const FileSetWriter&) = delete;

    // Writes one new file of the set (beside the old one); false when it could not be written.
    bool add(const std::string& name, const std::string& bytes);
    // Marks the set and puts every new file in place. False when the marker could not be written
    // (the old set is kept whole), or when a new file could not take its name (something that is
    // not a file stands there): the marker then stays, and the next start tries again.
    bool commit();
    // Why the last add or commit failed, in a sentence naming the file (a read-only file, a link
    // to nothing there), or empty.
    const std::string& problem() const { return problem_; }

private:
    std::string folder_, setName_;
    std::vector<std::string> names_;
    std::vector<std::string> targets_; // where each is written: the name, or the file its link leads to
    std::string problem_;
    bool committed_ = false;
};

// Finishes or removes what a killed set write left in folder (see above). Answers how many files
// it put in place or removed.
int recoverFileSet(const std::string& folder, const std::string& setName);
// The same for several sets that share a folder: each marked set is finished before the
// leftovers of unmarked ones are removed.
int recoverFileSets(const std::string& folder, const std::vector<std::string>& setNames);

// Tests: called at each step of a set write (after each new file, after the marker, after each
// rename, after the marker is removed), with the step's number from 1; a test kills the process
// there.
void setFileSetStepHook(std::function<void(int step)> hook);

} // namespace platform
