#include "files/LayerFavouritesFile.h"
#include "platform/Sentences.h"

#include "files/Default_Module.h"
#include "platform/Files.h"
#include "tables/LayerMixerTables.h"

#include <charconv>

namespace LayerFavouritesFile {

namespace {

bool validNumber(Int n) { return n >= 0 && n <= LayerMixerTables::kLastNumber; }

// The largest favourites file: the list's capacity of lines, each at most the text form's 21
// bytes ("F 500 500 500 500 500"; an older byte-form line is 5) and a CR LF, taken twice over for
// blank and hand-edited lines. Any byte can be a byte-form line, so past its size the file
// cannot be told from junk: a larger file is refused before it is read.
constexpr std::size_t kLongestLine = 21;
constexpr std::size_t kLargestFile = 2 * std::size_t(ColStrClass::kCapacity) * (kLongestLine + 2);

// "F" then five numbers 0..500, each after exactly one blank, nothing else.
bool decodeText(const std::string& line, Favourite& out)
{
    if (line.size() < 11 || line[0] != 'F')
        return false;
    std::size_t at = 1;
    for (Int& n : out) {
        if (at >= line.size() || line[at] != ' ')
            return false;
        ++at;
        const char* first = line.data() + at;
        const char* last = line.data() + line.size();
        if (first == last || *first < '0' || *first > '9')
            return false;
        Int value = 0;
        const auto [end, ec] = std::from_chars(first, last, value);
        if (ec != std::errc() || end - first > 3 || !validNumber(value))
            return false;
        n = value;
        at += static_cast<std::size_t>(end - first);
    }
    return at == line.size();
}

} // namespace

std::string path() { return Default_Module::Get_PREFER_path(kFileName); }

std::string encode(const Favourite& favourite)
{
    std::string line = "F";
    for (Int n : favourite)
        line += " " + std::to_string(validNumber(n) ? n : 0);
    return line;
}

Favourite decode(const std::string& line)
{
    Favourite f{};
    if (decodeText(line, f))
        return f;
    f = {};
    for (std::size_t k = 0; k < f.size() && k < line.size(); ++k)
        f[k] = static_cast<unsigned char>(line[k]);
    return f;
}

std::string labelText(const Favourite& favourite)
{
    std::string text;
    for (std::size_t k = 0; k < favourite.size(); ++k) {
        if (k > 0)
            text += " | ";
        text += LayerMixerTables::label(favourite[k]);
    }
    return text;
}

void parse(const std::string& bytes, ReadResult& into)
{
    into.list = ColStrClass();
    into.dropped = 0;
    std::size_t start = 0;
    auto take = [&](std::size_t end) {
        if (end > start) {
            const std::string line = bytes.substr(start, end - start);
            if (into.list.full())
                ++into.dropped;
            else
                into.list.Add(encode(decode(line)));
        }
    };
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c != '\n' && c != '\r')
            continue;
        take(i);
        if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    take(bytes.size());
}

void read(const std::string& filePath, ReadResult& into)
{
    into.error.clear();
    if (!platform::fileExists(filePath) && !platform::folderExists(filePath)) {
        parse(std::string(), into);
        return;
    }
    const auto bytes = platform::readFileWithin(filePath, kLargestFile, "favourites file", &into.error);
    if (!bytes) {
        parse(std::string(), into);
        into.error = platform::afterColon("The favourites file could not be read", into.error);
        return;
    }
    parse(*bytes, into);
}

bool write(const std::string& filePath, const ColStrClass& list)
{
    std::string bytes;
    for (Int i = 0; i < list.Count; ++i)
        bytes += encode(decode(list.A[static_cast<std::size_t>(i)])) + "\n";
    return platform::writeWholeFile(filePath, bytes);
}

} // namespace LayerFavouritesFile
