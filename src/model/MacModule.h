#pragma once
// Module-wide switches and the fixed-width name helpers that the whole editor uses to fill the
// instrument's name fields. The settings file and the recent-files list, which the application
// reads and writes, are in src/app/MacModuleFiles.h.
//
// All lengths and positions of the name helpers count bytes, never characters: a name holding
// multi-byte characters may be cut inside a character and still has exactly the stated length.
#include <cstddef>
#include <cstdint>
#include <string>

namespace MacModule {

// The platform switch: true selects the port layer and window layouts in use; the opening
// routine sets it true before any MIDI work, and nothing sets it back.
extern bool MACX;
// Window-background switch some editor windows read when they open; nothing sets it.
extern bool FLICKER;
// File name of the settings file (no folder); the opening routine sets "tvoredit.ini".
extern std::string INI_FILE;

// In place: pads with zero bytes to n bytes, or cuts to the first n bytes.
void NameStrN(std::string& text, int64_t n);
// In place: the same with blanks.
void NameStr(std::string& text, int64_t n);
// The name a typed (UTF-8) text gives an object: whole characters only, at most maxBytes bytes,
// every byte 7-bit and printable (accents dropped, every other character outside printable ASCII,
// a control character among them, one "?"), zero-filled to at least 20 bytes. Every rename and
// every write dialog's name field goes through it.
std::string TypedName(const std::string& typed, std::size_t maxBytes);
// The name cut to 16 bytes, then padded with zero bytes to exactly 18.
std::string FixName(const std::string& name);
// In place: target's first p - 1 bytes + the first n bytes of source + target's bytes from
// p + n on. Does nothing when the target is shorter than the source or than p.
void MidStr(std::string& target, int64_t p, int64_t n, const std::string& source);
// Writes the bytes as the whole new content of the file at path; false on any failure (the old
// file is then kept).
bool Save_File(const std::string& path, const std::string& data);

} // namespace MacModule
