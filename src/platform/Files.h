#pragma once
// Folder items and whole-file access. Writers always write a temporary file beside the
// target and rename it over the old one, so a failed write leaves the old file as it was.
//
// Paths are texts of bytes and go to the file system as they stand, as the system names its
// files (a name that is not UTF-8 is opened and saved under its own bytes; Qt's texts are made
// into such bytes by QFile::encodeName). A save's temporary file is always created new (never
// opened through a name that is there, a link planted at it included), it takes the replaced
// file's permissions, a save of a link writes the file the link names (the link stays), and a
// save refuses a read-only file and a link whose file is not there: lastWriteProblem says why.
//
// Readers open without waiting and take only files, and say what else stands under a name (a
// pipe, a device, a link to nothing there). Whole files are read once into the text the caller
// keeps.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// The longest path a file system names (PATH_MAX, 4,096 bytes on Linux; longer than the others'):
// a line of a settings file that holds a path is at most this long.
inline constexpr std::size_t kLongestPath = 4096;

bool fileExists(const std::string& path);
bool folderExists(const std::string& path);
// Length in bytes, or -1 when the file is not there.
long long fileLength(const std::string& path);
bool removeFile(const std::string& path);
// Creates the folder and any missing parents, each made the user's alone (0700); true when it
// exists afterwards. Otherwise *why (when given) says why in a sentence naming the folder
// ("The folder /x could not be made (Read-only file system).").
bool createFolder(const std::string& path, std::string* why = nullptr);
// The end of a sentence telling that a failed save left the file as it was: "; the earlier file
// is kept" when a file stands under the path (through links), else nothing (there was none).
std::string earlierFileKept(const std::string& path);
std::string joinPath(const std::string& folder, const std::string& name);
// The folder a path names its item in ("." for a bare name, "/" for an item of the root).
std::string folderOf(const std::string& path);

// The whole file as a text of bytes; nothing when it cannot be read. readFailed, when given, is
// set to whether the file was opened and its read then failed (false otherwise).
std::optional<std::string> readWholeFile(const std::string& path, bool* readFailed = nullptr);
// The whole file when it is a file of at most limit bytes, judged by its size before a byte is
// read (a file that grows past the limit while read is refused too). Otherwise nothing, with
// *why (when given) saying in a sentence naming the file what is wrong: it is not there, it is a
// folder, it is larger than a file of its kind (`what`, "settings file") can be, or it could not
// be read.
std::optional<std::string> readFileWithin(const std::string& path, std::size_t limit, const std::string& what,
                                          std::string* why);
// The sentence readFileWithin gives for a file larger than limit bytes.
std::string tooLargeText(const std::string& path, long long size, std::size_t limit, const std::string& what);
// Writes the bytes to path through a temporary file; false (old file kept) on any failure, with
// lastWriteProblem saying why in a sentence naming the file: the system's reason for the call
// that failed, and that the earlier file is kept only when there is one. A folder that is not
// there is not made here (no folder stands in for a drive that is not connected): the sentence
// says so, and why it could not be made where the system forbids it (a read-only drive).
bool writeWholeFile(const std::string& path, const std::string& bytes);
// The sentence of a box telling that a save of `what` ("The settings") to path failed: with the
// reason the last failed write gave, else saying only whether the earlier file is kept.
std::string notSavedText(const std::string& what, const std::string& path);
// Why the last write that failed failed ("\"x.mtn\" could not be written (No space left on
// device); the earlier file is kept.").
const std::string& lastWriteProblem();
// Where a save of path writes: path itself, or (path being a symbolic link) the file the links
// lead to. Nothing, with *why, when a link leads to nothing that is there (a drive that is not
// mounted): nothing may be saved in its place. Nothing too, with *why, when what stands there
// cannot be replaced by a save: a folder, a pipe or device, a read-only file (judged by its mode
// as well, since root could write it anyway).
std::optional<std::string> saveTargetOf(const std::string& path, std::string* why);
// Writes the bytes, flushed to disk, into a file created new and exclusively under path, with
// the permission bits of modeFrom when that is a file (else the usual ones of a new file).
// Whatever stands under path first (a leftover, a link) is removed, never followed; where
// something takes the name again meanwhile, nothing is written. For the temporary files of saves.
// On failure errno is the failing call's.
bool writeNewFile(const std::string& path, const std::string& bytes, const std::string& modeFrom = {});
// Why a file could not be written into the folder, which is not there: the end of a sentence
// (": its folder /x is not there, and it cannot be made (Read-only file system)").
std::string missingFolderText(const std::string& folder);
// Renames from over to (a link standing under `to` is replaced, never followed).
bool renameFile(const std::string& from, const std::string& to);
// What stands under a name, looked at without following a link there.
enum class NameHolds { Nothing, File, Folder, Link, Other };
NameHolds whatStandsAt(const std::string& path);
// The sentence for a name a reader finds but cannot read as a file (a link to nothing there, a
// pipe, a device, a folder); empty for nothing there and for a file.
std::string unreadableNameText(const std::string& path);
// The name a write uses until it is complete: the file's name with this suffix, in its folder;
// a name too long to take the suffix is cut short and marked by a hash of the whole name first.
inline constexpr const char* kTemporarySuffix = ".saving~";
std::string temporaryNameOf(const std::string& path);
// Removes the leftovers of writes that were killed part-way (files named with the temporary
// suffix, or another suffix of such files) from a folder, and nothing else; answers how many went.
int removeLeftoverTemporaryFiles(const std::string& folder, const char* suffix = kTemporarySuffix);

// Saves outside the editor's own folders (the user's files, wherever the user keeps them) are
// noted while they run, so that the leftover of one killed part-way can be found again: from
// noteSavesIn on, every write lists its file in the journal (one full path a line) until it has
// taken its name or given up, and the journal is removed when no write runs. removeUnfinishedSaves,
// at the next start and before noteSavesIn, removes the temporary file (name + kTemporarySuffix) of each file the
// journal lists, and nothing else; the file itself was never touched. Answers how many went.
inline constexpr const char* kSaveJournalName = "saves-in-progress.txt";
void noteSavesIn(const std::string& journalPath);
int removeUnfinishedSaves(const std::string& journalPath);
// The files a journal's text lists: its whole lines that are full paths (a line a kill cut short
// names nothing).
std::vector<std::string> filesListedInJournal(const std::string& journalText);
// Tests: called when a write's temporary file is whole, just before it takes the file's name.
void setWriteHook(std::function<void(const std::string& temporaryPath)> hook);

// A text file as lines (line ends LF, CR LF or CR removed); nothing when it cannot be read.
std::optional<std::vector<std::string>> readTextLines(const std::string& path);
// readTextLines of a file of at most limit bytes, refused as readFileWithin refuses it.
std::optional<std::vector<std::string>> readTextLinesWithin(const std::string& path, std::size_t limit,
                                                            const std::string& what, std::string* why);
// The lines of a text (line ends LF, CR LF or CR removed).
std::vector<std::string> splitLines(const std::string& text);
// Writes lines, each ended by a line feed, through a temporary file.
bool writeTextLines(const std::string& path, const std::vector<std::string>& lines);

} // namespace platform
