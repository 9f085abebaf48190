#pragma once
// The texts of the developer monitors: a SysEx message as hexadecimal, a one-line description of
// an instrument message, channel-message text, the rows of the parameter-message lists, byte-list
// rows and the byte search of the compare windows. Pure functions over bytes; every length is
// bounded by what they are given.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace MonitorTexts {

using Int = int64_t;

// Hexadecimal upper-case, no prefix, no leading zeros; a minus sign for negative values.
std::string hex(Int value);
// Two upper-case hexadecimal digits.
std::string hex2(uint8_t value);

// The first 30 bytes as "F0 00 ... " (two digits and one space each), then "..." when longer.
std::string sysexHex(std::string_view message);
// Status and two data values in hexadecimal separated by single spaces ("B0 7 64").
std::string channelText(Int status, Int data1, Int data2);

// One-line description of a received (or re-sent) instrument message; empty below 12 bytes. Only
// the first 20 bytes are read.
std::string receiveDescription(std::string_view message);
// The same for a transmitted message: only the object-transfer type is named.
std::string transmitDescription(std::string_view message);

// "REC (n)", "TrN (n)", "SEND (n)".
std::string sysexTag(const char* kind, std::size_t length);

// The eight values of one parameter message (channel, domain, layer, segment, instance, page,
// value MSB, value LSB) as one labelled line; the channel is not part of it.
std::string parameterLine(const std::vector<Int>& v);

// One byte-list row: offset to five digits, " =  ", the byte in decimal ("00012 =  240").
std::string byteListRow(std::size_t offset, uint8_t value);

// Bytes from offset up to offset + 100 inclusive as "F0  00  ..." (two digits and two blanks),
// ending at the image's end.
std::string imageHexLine(std::string_view image, std::size_t offset);
// The 100 bytes from offset as they are (fewer at the end, none beyond it).
std::string imageRawLine(std::string_view image, std::size_t offset);

// First position of key in hay, or -1 (also for an empty key).
Int findBytes(std::string_view hay, std::string_view key);

// Positions where two byte lists differ, up to the longer one's end: a position that only one of
// them has differs. At most limit positions.
std::vector<std::size_t> differences(std::string_view a, std::string_view b, std::size_t limit = 100000);

// A typed number: the text's leading number (sign, digits, optional fraction), truncated toward
// zero; 0 when there is none.
Int leadingInteger(std::string_view text);

} // namespace MonitorTexts
