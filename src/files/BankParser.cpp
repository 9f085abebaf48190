#include "files/BankParser.h"

#include "files/Mtn_File_Module.h"

#include <algorithm>

namespace Mtn_File_Module {

namespace {

constexpr int kMaxId = 8191;

// The decimal number of exactly `digits` ASCII digits at pos, or -1.
int digitsAt(std::string_view text, std::size_t pos, std::size_t digits)
{
    if (pos > text.size() || text.size() - pos < digits)
        return -1;
    int value = 0;
    for (std::size_t i = 0; i < digits; ++i) {
        char c = text[pos + i];
        if (c < '0' || c > '9')
            return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

bool startsWithAt(std::string_view text, std::size_t pos, std::string_view what)
{
    return pos <= text.size() && text.substr(pos, what.size()) == what;
}

} // namespace

ParsedBank parseBank(std::string_view text, const BankLayout& layout)
{
    ParsedBank out;
    std::size_t start = text.find(layout.bankOpen);
    if (start == std::string_view::npos) {
        out.error = "no bank";
        return out;
    }
    std::size_t pos = start + layout.bankOpen.size();
    int bankNumber = -1;
    if (layout.bankNumber) {
        bankNumber = digitsAt(text, pos, 3);
        if (bankNumber < 0) {
            out.error = "the bank number is missing";
            return out;
        }
        pos += 3;
    }
    int lastId = 0;
    while (true) {
        if (startsWithAt(text, pos, layout.bankClose)) {
            pos += layout.bankClose.size();
            if (layout.bankNumber) {
                if (digitsAt(text, pos, 3) != bankNumber) {
                    out.error = "the bank's closing number does not match";
                    return out;
                }
                pos += 3;
            }
            out.end = pos;
            return out;
        }
        if (!startsWithAt(text, pos, layout.chunkOpen)) {
            out.error = pos >= text.size() ? "the bank is cut short" : "unexpected bytes between objects";
            return out;
        }
        pos += layout.chunkOpen.size();
        int id = digitsAt(text, pos, 4);
        if (id < 0) {
            out.error = pos + 4 > text.size() ? "the bank is cut short" : "an object number is damaged";
            return out;
        }
        if (id < 1 || id > kMaxId || id <= lastId) {
            out.error = "object number " + std::to_string(id) + " is out of order or out of range";
            return out;
        }
        pos += 4;
        // The closing marker followed by the same four digits.
        char closingBytes[32];
        std::size_t markerSize = std::min<std::size_t>(layout.chunkClose.size(), sizeof closingBytes - 4);
        std::copy_n(layout.chunkClose.data(), markerSize, closingBytes);
        std::copy_n(text.data() + pos - 4, 4, closingBytes + markerSize);
        std::string_view closing(closingBytes, markerSize + 4);
        std::size_t close = text.find(closing, pos);
        if (close == std::string_view::npos) {
            out.error = "object " + std::to_string(id) + " is cut short";
            return out;
        }
        out.chunks.push_back({id, text.substr(pos, close - pos)});
        lastId = id;
        pos = close + closing.size();
    }
}

std::optional<BankLayout> bankLayout(int typeCode)
{
    const BankKind* kind = bankKind(typeCode);
    if (!kind || kind->bankOpen[0] == 0)
        return std::nullopt;
    return BankLayout{kind->bankOpen, kind->bankClose, kind->chunkOpen, kind->chunkClose, false};
}

BankLayout userProgramBankLayout()
{
    const BankKind* program = bankKind(kTypeProgram);
    return BankLayout{kUserBankOpen, kUserBankClose, program->chunkOpen, program->chunkClose, true};
}

std::optional<std::string_view> innerSection(std::string_view body, std::string_view open, std::string_view close)
{
    if (body.size() < open.size() + close.size() || body.substr(0, open.size()) != open ||
        body.substr(body.size() - close.size()) != close)
        return std::nullopt;
    return body.substr(open.size(), body.size() - open.size() - close.size());
}

} // namespace Mtn_File_Module
