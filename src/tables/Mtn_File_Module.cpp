/*
 * Cuts sections out of tagged text and writes them. One forward search returns the bytes between
 * two markers and moves a position along, so repeated calls step through a bank chunk by chunk.
 * GET_DATA_FROM_FILE() runs it from a fresh position, the three-argument fast form from the shared
 * PosInString. appendChunk() writes the matching form, and cutShortReason() tells where a file
 * broke off.
 */
#include "tables/Mtn_File_Module.h"

#include <cstdio>

namespace Mtn_File_Module {

int64_t PosInString = 0;

namespace {

// The closing marker is never looked for in the first 14 bytes after the search start, so a
// chunk header (marker + four digits) cannot be taken for its own end.
constexpr std::size_t kCloseSkip = 14;

// Both offsets are 0-based. Without the guard, closeAt - from would wrap to a huge count and
// substr would return the whole rest of the text.
std::string between(std::string_view open, std::string_view text, std::size_t openAt, std::size_t closeAt)
{
    std::size_t from = openAt + open.size();
    if (closeAt < from) // closing marker overlaps the opening one: nothing lies between
        return {};
    return std::string(text.substr(from, closeAt - from));
}

// The decimal number at the start of field: optional sign, digits, any fraction cut off.
int64_t leadingNumber(std::string_view field)
{
    // Without a leading digit the result is 0. There is no overflow check; the callers here pass
    // at most four bytes.
    std::size_t i = 0;
    bool negative = false;
    if (i < field.size() && (field[i] == '-' || field[i] == '+')) {
        negative = field[i] == '-';
        ++i;
    }
    int64_t value = 0;
    for (; i < field.size() && field[i] >= '0' && field[i] <= '9'; ++i)
        value = value * 10 + (field[i] - '0');
    return negative ? -value : value;
}

} // namespace

std::string GET_DATA_FROM_FILE(std::string_view open, std::string_view close, std::string_view text)
{
    int64_t position = 0;
    return GET_DATA_FROM_FILE_fast(open, close, text, position);
}

std::string cutShortReason(std::initializer_list<Markers> chunks, std::string_view text)
{
    const std::string ends = "the file is cut short: it ends at byte " + std::to_string(text.size());
    std::size_t from = 0;
    for (const Markers& chunk : chunks) {
        const std::size_t openAt = text.find(chunk.open, from);
        if (openAt == std::string_view::npos) {
            // Nothing but the first bytes of the marker (or nothing at all after a whole chunk).
            // The object number a closing marker carries is no part of the next chunk.
            std::string_view rest = text.substr(from);
            // from stops right behind a closing marker, so its number comes first here. A file
            // that ends in the middle of that number leaves rest empty too and counts as cut
            // before the next section.
            while (from > 0 && !rest.empty() && rest.front() >= '0' && rest.front() <= '9')
                rest.remove_prefix(1);
            // A rest that is no prefix of the marker means another kind of file, not a cut one. An
            // empty file gives no reason either.
            const bool cut = rest.size() < chunk.open.size() && chunk.open.substr(0, rest.size()) == rest &&
                             (from > 0 || !rest.empty());
            return cut ? ends + (rest.empty() ? ", before its next section" : ", inside an opening marker")
                       : std::string();
        }
        const std::size_t closeAt = text.find(chunk.close, openAt + chunk.open.size());
        if (closeAt == std::string_view::npos)
            return ends + ", before a closing marker";
        from = closeAt + chunk.close.size();
    }
    return {};
}

std::string GET_DATA_FROM_FILE_fast(std::string_view open, std::string_view close, std::string_view text)
{
    return GET_DATA_FROM_FILE_fast(open, close, text, PosInString);
}

std::string GET_DATA_FROM_FILE_fast(std::string_view open, std::string_view close, std::string_view text,
                                    int64_t& position)
{
    if (open.empty() || close.empty() || position < 0)
        return {};
    // 1-based position p (0 counts as 1) is 0-based index p - 1.
    std::size_t start = position > 0 ? static_cast<std::size_t>(position - 1) : 0;
    if (start >= text.size())
        return {};
    std::size_t openAt = text.find(open, start);
    // After a hit, this start lies past the closing marker just found, so that marker is not found
    // again.
    std::size_t closeStart = static_cast<std::size_t>(position) + kCloseSkip;
    if (openAt == std::string_view::npos || closeStart >= text.size())
        return {};
    std::size_t closeAt = text.find(close, closeStart);
    if (closeAt == std::string_view::npos || closeAt <= openAt)
        return {};
    // Traced from position 0 with a four-digit number and a 30-byte body: the closing marker is at
    // index 10 + 4 + 30 = 44, so position becomes 45 and the result is the 34 bytes of number and
    // body. The next call looks for an opening marker from index 44 and a closing one from 59.
    position = static_cast<int64_t>(closeAt) + 1;
    return between(open, text, openAt, closeAt);
}

int64_t Get_ID_Nu_File(std::string_view text, std::string_view marker)
{
    if (marker.empty())
        return 0;
    std::size_t at = text.find(marker);
    if (at == std::string_view::npos)
        return 0;
    // The limit of four bytes keeps digits at the start of the body out of the number.
    return leadingNumber(text.substr(at + marker.size(), 4));
}

int64_t Get_File_Bank_No(std::string_view text)
{
    constexpr std::string_view marker = "Prog*Bank>";
    std::size_t at = text.find(marker);
    if (at == std::string_view::npos)
        return -1;
    return leadingNumber(text.substr(at + marker.size(), 3));
}

std::string Format_DATA(std::string_view payload)
{
    // Payloads this short are not wrapped. The shortest wrapped one, 21 bytes, puts the closing
    // marker at index 31, well past the bytes U_Format_DATA() skips.
    if (payload.size() <= 20)
        return {};
    std::string out;
    out.reserve(payload.size() + 20);
    out.append(kDataOpen).append(payload).append(kDataClose);
    return out;
}

std::string U_Format_DATA(std::string_view text) { return GET_DATA_FROM_FILE(kDataOpen, kDataClose, text); }

std::string objectNumber(int64_t id)
{
    if (id >= 0 && id <= 9999) {
        // The common case without formatting machinery: a bank writes thousands of these.
        char digits[4] = {char('0' + id / 1000), char('0' + id / 100 % 10), char('0' + id / 10 % 10),
                          char('0' + id % 10)};
        return std::string(digits, 4);
    }
    char buf[32];
    // The width counts the sign and is only a minimum: -5 gives "-005" and 12345 gives "12345".
    std::snprintf(buf, sizeof buf, "%04lld", static_cast<long long>(id));
    return buf;
}

void appendChunk(std::string& out, std::string_view open, std::string_view close, int64_t id,
                 std::initializer_list<std::string_view> body)
{
    char digits[4];
    std::string_view number;
    // Declared out here because number may view it until the last append.
    std::string wide;
    if (id >= 0 && id <= 9999) {
        digits[0] = char('0' + id / 1000);
        digits[1] = char('0' + id / 100 % 10);
        digits[2] = char('0' + id / 10 % 10);
        digits[3] = char('0' + id % 10);
        number = std::string_view(digits, 4);
    } else {
        wide = objectNumber(id);
        number = wide;
    }
    // The body parts must not point into out, since appending can move its buffer.
    out.append(open).append(number);
    for (std::string_view part : body)
        out.append(part);
    out.append(close).append(number);
}

std::string formatChunk(std::string_view open, std::string_view close, int64_t id, std::string_view body)
{
    std::string out;
    // The 8 covers two four-digit numbers; longer ones only make the string grow.
    out.reserve(open.size() + close.size() + 8 + body.size());
    appendChunk(out, open, close, id, {body});
    return out;
}

const BankKind* bankKind(int typeCode)
{
    // kTypeFXAlg has no row in the table, so it gives nullptr like an unknown code.
    for (const BankKind& kind : kBankKinds)
        if (kind.typeCode == typeCode)
            return &kind;
    return nullptr;
}

} // namespace Mtn_File_Module
