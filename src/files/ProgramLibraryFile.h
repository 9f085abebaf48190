#pragma once
// The program library file: a plain sequence of records, no header and no count.
//   "<MtnPr_Lib" + index (5 digits, 00000 upward) + the raw program image + "MtnPr_Lib>" + index
// Records are numbered across the whole library, categories 0-20 in order and each category in
// library order; a record's category is byte 30 of its image. The editor keeps the library as
// "tmt.mprl" in its preferences folder; the librarian saves and loads files the user chooses.
// An older form ("<MtnPrgLib" + index + program chunk text + "MtnPrgLib>" + index) is still read.
//
// Reading is whole or reported: every record that could not be read is named in the report; a
// file that would make the library larger than it can hold is refused and nothing is added.
#include "files/FileLimits.h"
#include "model/Lib_Prg_Module.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Lib_Prg_Module {

inline constexpr const char* kLibraryFileName = "tmt.mprl";
// Where a saved library file that could not be read whole is kept, so that the next save of the
// library does not lose what it held.
inline constexpr const char* kDamagedLibraryFileName = "tmt.mprl.damaged";
// Texts shorter than this are no library.
inline constexpr std::size_t kShortestLibrary = 100;
// The largest library file: kLibraryCapacity records, each the largest program image
// (FileLimits::kLargestProgramImage) between its two 10-byte tags and their 5-digit numbers.
inline constexpr std::size_t kLargestLibraryFile =
    std::size_t(kLibraryCapacity) * (FileLimits::kLargestProgramImage + 2 * (10 + 5));

struct LoadReport {
    bool read = false;          // records were taken into the library
    bool refused = false;       // nothing was added (too short, no records, too large)
    Int added = 0;
    std::vector<std::string> problems; // what could not be read, one line each
    bool whole() const { return read && problems.empty(); }
};

// The bytes between the first openTag and the first closeTag (looked for from the text's third
// byte on); empty when either is missing or the close tag does not stand after the open tag.
std::string F_GET_DATA_FROM_FILE(const std::string& openTag, const std::string& closeTag, const std::string& text);

// Appends the programs of a library text to the library (each to the category its byte 30
// names; no duplicate test). Sets LIB_PRG_On and refreshes the librarian window when records
// were read. Nothing changes for a refused text.
LoadReport LoadLibraryText(const std::string& text);
// The same for a text the library's programs then read their bytes from, without a copy each.
LoadReport LoadLibraryText(const std::shared_ptr<const std::string>& text);
// LoadLibraryText, answering whether records were read.
bool F_Load_Library_Program(const std::string& text);
// The report as one text for a message box ("" when the text was read whole).
std::string ReportText(const LoadReport& report, const std::string& source);

// The whole library (categories 0-20) as one library text; empty for an empty library. Raises
// FormatException for an image the record could not bring back (it holds its own closing tag).
std::string F_Collect_Library_Program();

// Loads "tmt.mprl" from the preferences folder into the library. A file that cannot be read
// whole is copied to kDamagedLibraryFileName first and the user is told what was lost.
// Answers whether records were read. Where "tmt.mprl" is no file that can be read (a folder, a
// file larger than any library), or the data folder holding it cannot be reached (a drive not
// connected), the user is told at each load and the library is not saved over it
// (savedLibraryWritable).
bool LoadSavedLibrary();
// Why the library file cannot be reached (a link under its name leads to nothing there: a drive
// that is not connected), in a sentence naming it; empty otherwise. The start says it.
std::string libraryFileProblem();
// False when the library file found at the last load could not be read (LoadSavedLibrary):
// the closing routine then leaves it as it is.
bool savedLibraryWritable();

// The library file is written as a set of one file (platform/FileSet.h) under this name: a write
// killed part-way leaves the earlier file whole, and the next start (recoverDataFiles) finishes a
// write that was marked and removes one that was not. The writes that keep the library as it
// changes run on a thread of their own, from the library as it stood at the change (its images
// held, none copied): the window never waits for the disk.
inline constexpr const char* kLibrarySetName = "tmt.mprl";
// How soon after a change the library is written: the changes of one moment (a bulk move, a
// load) are written once.
inline constexpr int kKeepDelayMs = 400;

// Writes the library to "tmt.mprl" in the preferences folder now, on this thread (after the
// writer thread's write under way; one of an earlier moment still waiting there is dropped);
// false, with the earlier file kept, when it could not be written (why is in `why`).
bool SaveLibraryFile(std::string* why = nullptr);
// Keeps the library as it changes: from now on every change (Changed) arms one single-shot timer
// whose firing hands the library as it stands to the writer thread (keepLibraryNow), and changes
// before it fires are written with it. A write that fails is said once in a notice.
void keepLibraryAsItChanges();
// What the timer does: the library as it stands now goes to the writer thread; returns at once.
void keepLibraryNow();
// Waits until the writer thread has written everything handed to it.
void finishLibraryWrites();
// The closing routine: a write still waiting is made now (and the timer stopped). Answers false
// when the library was in use and could not be written, or must not be (savedLibraryWritable).
bool SavePendingLibrary(std::string* why = nullptr);
// The sentence saying the library was not saved, with the why of a failed save (which says
// whether the earlier file is kept).
std::string libraryNotSavedText(const std::string& why);
// Whether a change waits for its write (the timer armed, or the writer thread not done): once
// it answers false, every change before is in the file on disk.
bool libraryWritePending();

// Adds a program fetched from the instrument: loads the saved library first when none is in
// use, then appends (no duplicate or length test). False for an empty program or a full library.
bool Add_Program_To_Lib(const ObjProgramClass& program, Int category);

} // namespace Lib_Prg_Module
