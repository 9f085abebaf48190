#pragma once
// Checks a bank text before anything of it is stored: a bank must be its opening marker, a run
// of well-formed chunks in ascending ID order with nothing between them, and its closing marker.
// A truncated or damaged file is refused whole with a reason, so a load never stores half a
// file or objects cut from the wrong places.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Mtn_File_Module {

struct BankChunk {
    int id = 0;
    std::string_view body; // points into the parsed text
};

struct BankLayout {
    std::string_view bankOpen, bankClose;
    std::string_view chunkOpen, chunkClose;
    bool bankNumber = false; // a three-digit bank number behind each bank marker
};

struct ParsedBank {
    std::vector<BankChunk> chunks; // ascending, IDs 1..8191
    std::string error;             // empty when the bank is sound
    bool ok() const { return error.empty(); }
    // Where the bank ended in the text (one past its closing marker and number).
    std::size_t end = 0;
};

// Parses the first bank of the layout in text. A text without the bank gives the error
// "no bank"; the chunk bodies are not looked into.
ParsedBank parseBank(std::string_view text, const BankLayout& layout);

// The layout of the bank of a type code (Mtn_File_Module.h), or nothing without a bank.
std::optional<BankLayout> bankLayout(int typeCode);
BankLayout userProgramBankLayout();

// The inner section of a stored program, multi or FX chain chunk body: the image, or nothing
// when the body is not exactly opening section marker + image + closing section marker.
std::optional<std::string_view> innerSection(std::string_view body, std::string_view open, std::string_view close);

} // namespace Mtn_File_Module
