#pragma once
// The layer mixer's favourite column sets in their file "tmtnlfav.ini" of the application
// folder: one favourite (the five column parameter numbers) per line.
//
// A line is written as text, "F" and the five numbers in decimal, each after one blank
// ("F 2 3 4 5 7"), so numbers above 255 and the numbers of the line-end bytes (10, 13) keep
// their line whole. Files of the older byte form (five raw bytes a line, byte k the number of
// column k) still read: a line that is not in the text form is taken byte by byte, a missing
// byte counting as 0. Line ends LF, CR LF and CR are all accepted; empty lines are skipped.
#include "platform/ColStrClass.h"

#include <array>
#include <cstdint>
#include <string>

namespace LayerFavouritesFile {

using Int = int64_t;
using Favourite = std::array<Int, 5>;

inline constexpr const char* kFileName = "tmtnlfav.ini";
// The file's full path in the application folder.
std::string path();

// A favourite as its line (without the line end); numbers outside 0..500 are written as 0.
std::string encode(const Favourite& favourite);
// A line as a favourite: the text form when the line is exactly that, else the byte form.
Favourite decode(const std::string& line);
// A favourite as the musician reads it: the five parameter captions joined by " | ".
std::string labelText(const Favourite& favourite);

struct ReadResult {
    ColStrClass list;    // the favourites in file order, each in its text form
    Int dropped = 0;     // lines past the list's capacity, left out
    std::string error;   // why an existing file could not be read; empty otherwise
};
// The favourites of a file's bytes.
void parse(const std::string& bytes, ReadResult& into);
// The favourites of the file at path; a missing file is an empty list and no error.
void read(const std::string& path, ReadResult& into);
// Writes the list (items 0..Count - 1, one line each) through a temporary file; false, with the
// old file kept, when it cannot be written.
bool write(const std::string& path, const ColStrClass& list);

} // namespace LayerFavouritesFile
