#pragma once
// What the object loader makes of an all-data file: the file's user programs, multis, FX chains
// and algorithms in a store of the loader's own, the counts and lists of them by kind, and the
// dependency reports cut into table cells.
//
// A file is read whole or not at all: a file of 500 bytes or fewer, one that holds none of the
// four banks, or one with a damaged bank is refused with the reason, and the caller's store stays
// as it was. A sound file gives a new store (a second file replaces the first; nothing of the
// earlier file is kept). Programs and multis of IDs 1-4095 (the instrument's factory area) are
// flagged ROM and not taken from the file; FX chains and algorithms equal to the factory object
// of the same ID are flagged ROM. Objects flagged ROM are neither counted, listed nor sent as
// user data. Chunks the read passed over (out of order or range, too short to hold an object of
// their kind) in a file that is read are named to the user in the notice window (and the log), as
// every bank load names them.
//
// The read keeps the windows responsive: the event loop has a turn after every ID of each of the
// four kinds (UserBanks.h). What a turn runs cannot reach the read: the store it fills is its own
// until it returns, the text and the built-in store are not changed by anything, user input (so a
// second load, or any command) is held out of the turns, and a close of a window waits for the
// read's end (platform/EventLoop.h).
//
// Banks are found as the file lays them out: each begins where no other bank stands (before the
// first one or after the end of the one before) and ends where its closing marker follows one of
// its chunks, so the bytes of an object (a program named "Set**Bank>") never start or end a bank.
// Bytes between banks, banks of the kinds the loader does not take, and the four in any order are
// passed over; the first bank of each kind is the one read. Bytes outside every bank that hold a
// bank's closing marker (what a damaged opening marker leaves, with its bank's objects behind it)
// refuse the file, naming where they begin.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class MtnClass;

namespace ObjectLoaderData {

using Int = int64_t;

// A file must be longer than this to be read.
inline constexpr std::size_t kLongestRefused = 500;

// The four kinds of the loader, by kind index (0 multis, 1 programs, 2 FX chains, 3 algorithms).
inline constexpr std::array<Int, 4> kKindTypes{155, 138, 156, 149};
// The type code of a kind index; 0 outside 0-3.
Int typeOfKind(Int kind);

// The four banks of an all-data text in a new store; nullptr with the reason in *why.
// factory: the built-in FX chains and algorithms (nullptr: none is built-in).
// Each chunk is checked and copied into the new store while the parse stands on it.
std::unique_ptr<MtnClass> readAllData(const std::string& text, const MtnClass* factory, std::string* why);
// The same from a text the new store keeps: its objects read their images where they stand in it
// (platform/ByteBuffer.h), with no copy each; the text is freed with the last of them.
std::unique_ptr<MtnClass> readAllData(std::shared_ptr<const std::string> text, const MtnClass* factory,
                                      std::string* why);
// The same read from each bank's list of chunks, checked whole before anything is copied: the
// way readAllData reads a file with a bank out of ascending ID order. The two give the same store
// or the same reason for every text.
std::unique_ptr<MtnClass> readAllDataByLists(const std::string& text, const MtnClass* factory, std::string* why);

// A file read into a loader that holds one already: every object the file holds takes its place
// in `into`, with its built-in mark; the objects of other IDs stay, and so do the marks `into`
// gave them. The file's mark replaces the one `into` gave the ID: kept, the mark of an earlier
// file's copy of a built-in chain or algorithm would hide the file's own object of that ID that
// differs from the built-in one, which would then be neither listed nor sent as user data.
void mergeFile(MtnClass& into, const MtnClass& file);

// User objects of a kind (type code 155, 138, 156 or 149): IDs 1-8191 that hold data and are
// not flagged ROM.
Int countUser(const MtnClass& store, Int typeCode);

struct Entry {
    Int id = 0;
    std::string idText; // four digits
    std::string name;   // the object's name; "Alg " + the ID text for an algorithm
    // The pop-up menu's entry: the ID text, a blank, the name.
    std::string menuText() const { return idText + " " + name; }
};
std::vector<Entry> userObjects(const MtnClass& store, Int typeCode);

// The dependency reports as a table of 13 columns: "No.", then an ID and a name column each for
// multis, programs, FX chains, algorithms, key maps and samples.
inline constexpr int kReportColumns = 13;
const std::array<const char*, kReportColumns>& reportHeadings();
// Widths in points (0 hides a column): the program report hides the multi columns.
const std::array<int, kReportColumns>& programReportWidths();
const std::array<int, kReportColumns>& multiReportWidths();
// One line of a report ("SET 0001 name", "PRG ...", "FXC ...", "Alg ID# 1025") as the cells of
// row `index` (counted from 0): the row number, and the ID and name cells of the line's kind
// (an algorithm only its ID). A line of another kind gives only the number.
std::array<std::string, kReportColumns> reportCells(std::string_view line, std::size_t index);

} // namespace ObjectLoaderData
