/*
 * Answers catalogue questions by byte arithmetic on the file texts: a number times its record
 * width gives a position, and slice and byteAt turn a position beyond the text into an empty text
 * or 0. Constructor stores the texts first, then LoadTo_FX_Algs_Params cuts the parameter text
 * into the blocks of FXAPar, and makeReport comes last because it counts records in those blocks.
 * Parameter queries pass through Get_Alg_Param, which throws where there is no block; recordCount
 * and missingData go through block instead and can be asked about such a number.
 */
#include "tables/FXALGModule.h"

#include "platform/BundleTexts.h"
#include "platform/Exceptions.h"

#include <cstdio>

namespace FXALGModule {

// Starts empty, so a catalogue must be assigned before anything is asked through it.
std::unique_ptr<FX_Alg_Class> FX_Alg_Obj;

// Pads with zeros but does not cut: 7 gives "007" and 1000 gives "1000", so a marker's number may
// have four digits.
std::string blockNumber(int64_t n)
{
    // The longest 64-bit number takes 20 characters with its sign, which leaves room for the
    // terminator.
    char buffer[24];
    std::snprintf(buffer, sizeof buffer, "%03lld", static_cast<long long>(n));
    return buffer;
}

} // namespace FXALGModule

namespace {

// A zero byte counts as blank, so names padded with zeros are trimmed like names padded with
// spaces.
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f' || c == '\0'; }

std::string trimmed(const std::string& text)
{
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && isSpace(text[first]))
        ++first;
    // Bounded by first, so a text of blanks alone ends with both positions equal and gives an
    // empty result.
    while (last > first && isSpace(text[last - 1]))
        --last;
    return text.substr(first, last - first);
}

// Bytes [at, at + width) of text, shorter or empty where text ends earlier.
std::string slice(const std::string& text, int64_t at, int64_t width)
{
    // Tested before the cast: a negative position would become a huge unsigned one, and substr
    // throws for a start beyond the end. A width reaching past the end is clipped by substr
    // itself.
    if (at < 0 || at >= static_cast<int64_t>(text.size()))
        return {};
    return text.substr(static_cast<std::size_t>(at), static_cast<std::size_t>(width));
}

// 0 past the text's end: a box naming an algorithm the files do not reach is given no count and
// no offset rather than being left half set up (see the header).
int64_t byteAt(const std::string& text, int64_t at)
{
    if (at < 0 || at >= static_cast<int64_t>(text.size()))
        return 0;
    // The unsigned step keeps bytes above 127 positive where char is signed: 0xC8 reads as 200,
    // not -56.
    return static_cast<unsigned char>(text[static_cast<std::size_t>(at)]);
}

} // namespace

void FX_Alg_Class::Constructor()
{
    using namespace FXALGModule;
    Texts t;
    t.categories = BundleTexts::text(kCategoriesFile);
    t.paramCounts = BundleTexts::text(kParamNumFile);
    t.names = BundleTexts::text(kNamesFile);
    t.offsets = BundleTexts::text(kParOffsetFile);
    t.presetNames = BundleTexts::text(kPresetNamesFile);
    t.parameters = BundleTexts::text(kParametersFile);
    Constructor(t);
}

void FX_Alg_Class::Constructor(const Texts& texts)
{
    fx_alg_catehories = texts.categories;
    fx_alg_param_count = texts.paramCounts;
    fx_alg_names = texts.names;
    fx_alg_param_pOffset = texts.offsets;
    fx_alg_preset_names = texts.presetNames;
    parameters_ = texts.parameters;
    LoadTo_FX_Algs_Params();
    makeReport();
}

std::string FX_Alg_Class::algCategory(int64_t n) const
{
    std::string category = slice(fx_alg_catehories, kCategorySize * n, kCategorySize);
    // Changes only the ASCII letters a to z, whatever the locale; other bytes of the code stay as
    // stored.
    for (char& c : category)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return category;
}

int64_t FX_Alg_Class::algParCount(int64_t n) const
{
    // Decided before the file is looked at, so the count holds even when the count file is empty
    // or short.
    if (n == 600)
        return 5;
    return byteAt(fx_alg_param_count, n);
}

std::string FX_Alg_Class::algName(int64_t n) const { return trimmed(slice(fx_alg_names, kNameSize * n, kNameSize)); }

int64_t FX_Alg_Class::algParOffset(int64_t n) const
{
    if (n < 0)
        return 0;
    // Algorithm 3 reads byte 7; byte 6, the first of its pair, is passed over.
    return byteAt(fx_alg_param_pOffset, 2 * n + 1);
}

std::string FX_Alg_Class::PresetName(int64_t preset) const { return slice(fx_alg_preset_names, kNameSize * preset, kNameSize); }

std::vector<std::size_t> FX_Alg_Class::markerPositions(const char* marker) const
{
    std::vector<std::size_t> positions;
    // Resumes behind the marker just found; the step of 4 is the length of "<FXP" and ">FXP", so a
    // marker of another length would need another step here and in firstMarker.
    for (std::size_t at = parameters_.find(marker); at != std::string::npos; at = parameters_.find(marker, at + 4))
        positions.push_back(at);
    return positions;
}

std::size_t FX_Alg_Class::firstMarker(const std::vector<std::size_t>& positions, const std::string& number,
                                      std::size_t from) const
{
    // A marker found in the text has its four characters there, so at + 4 is a valid start.
    // compare clips at the end of the text, so a marker whose digits are cut off does not match.
    for (std::size_t at : positions)
        if (at >= from && parameters_.compare(at + 4, number.size(), number) == 0)
            return at;
    return std::string::npos;
}

// Works only while starts_ and ends_ are filled, that is, during LoadTo_FX_Algs_Params; at other
// times the marker lists are empty and so is the result.
std::string FX_Alg_Class::GET_FXALGPARDATA(int64_t n) const
{
    const std::string number = FXALGModule::blockNumber(n);
    const std::size_t s = firstMarker(starts_, number, 0);
    // The end marker is looked for from the 15th byte on, as the chunk searches do.
    const std::size_t e = firstMarker(ends_, number, 14);
    if (s == std::string::npos || e == std::string::npos || s >= e)
        return {};
    // Skips the marker and its digits: the data of block 007 begins 7 bytes after the "<".
    const std::size_t from = s + 4 + number.size();
    // Both positions are unsigned, so without this test a start beyond the end marker would make e
    // - from wrap to a huge length. Equal positions are allowed and mean an empty block.
    if (from > e)
        return {};
    return parameters_.substr(from, e - from);
}

void FX_Alg_Class::LoadTo_FX_Algs_Params()
{
    // The markers are found in one pass, so each block costs a look through the markers rather
    // than a search of the whole file.
    starts_ = markerPositions("<FXP");
    ends_ = markerPositions(">FXP");
    // An entry is made even when no markers were found. An empty DATA therefore means "no
    // records", while a null entry marks a number above kLastBlock, and Get_Alg_Param throws only
    // for the second.
    for (int64_t n = 0; n <= kLastBlock; ++n) {
        auto entry = std::make_unique<FXAlg_Param_Class>();
        entry->DATA = GET_FXALGPARDATA(n);
        FXAPar[static_cast<std::size_t>(n)] = std::move(entry);
    }
    starts_.clear();
    ends_.clear();
}

// The pointer leads into the entry held by FXAPar, so it must not be kept across another
// LoadTo_FX_Algs_Params, which replaces the entries.
const std::string* FX_Alg_Class::block(int64_t n) const
{
    // Nothing for an algorithm without a block (1001 to 2560) or outside the table.
    if (n < 0 || n > kLastSlot)
        return nullptr;
    const auto& entry = FXAPar[static_cast<std::size_t>(n)];
    return entry ? &entry->DATA : nullptr;
}

std::string FX_Alg_Class::Get_Alg_Param(int64_t n, int64_t p) const
{
    // block gives null both outside the table and for an entry without a block; testing the range
    // first keeps the two failures apart.
    if (n < 0 || n > kLastSlot)
        throw platform::OutOfBoundsException("FX algorithm " + std::to_string(n) + " is outside 0-" +
                                             std::to_string(kLastSlot));
    const std::string* data = block(n);
    if (!data)
        throw platform::NilObjectException("FX algorithm " + std::to_string(n) + " has no parameter block");
    if (p < 0)
        return {};
    // Record 2 starts at byte 84. In a block of 100 bytes it comes back with 16 bytes, and record
    // 3 comes back empty.
    return slice(*data, kRecordSize * p, kRecordSize);
}

std::string FX_Alg_Class::get_Param_Name(int64_t n, int64_t p) const
{
    std::string record = Get_Alg_Param(n, p);
    return trimmed(slice(record, 2, 20));
}

// Reads one two-byte number of a record, high byte first: the bytes 1 and 44 give 256 + 44 = 300.
int64_t FX_Alg_Class::field16(int64_t n, int64_t p, int64_t offset, bool signedRule) const
{
    std::string record = Get_Alg_Param(n, p);
    // Both bytes must be present; a half-present field would otherwise yield its high byte with a
    // low byte of 0.
    if (static_cast<int64_t>(record.size()) < offset + 2)
        return 0;
    const int64_t v = 256 * byteAt(record, offset) + byteAt(record, offset + 1);
    // With the sign rule 65526 becomes -10, while 32000 stays as it is. The maximum is read
    // without the rule, so the same bytes would give 65526 there.
    return signedRule && v > 32000 ? v - 65536 : v;
}

int64_t FX_Alg_Class::get_Param_DisplayType(int64_t n, int64_t p) const { return field16(n, p, 26, false); }
int64_t FX_Alg_Class::get_Param_UnitType(int64_t n, int64_t p) const { return field16(n, p, 28, false); }
int64_t FX_Alg_Class::get_Param_Min(int64_t n, int64_t p) const { return field16(n, p, 22, true); }
int64_t FX_Alg_Class::get_Param_Max(int64_t n, int64_t p) const { return field16(n, p, 24, false); }
int64_t FX_Alg_Class::get_Param_Default(int64_t n, int64_t p) const { return field16(n, p, 30, true); }

int64_t FX_Alg_Class::recordCount(int64_t n) const
{
    const std::string* data = block(n);
    // The division drops a record cut off at the end: 100 bytes count as 2 records.
    return data ? static_cast<int64_t>(data->size()) / kRecordSize : 0;
}

std::string FX_Alg_Class::missingData(int64_t n) const
{
    const std::string number = "FX algorithm " + std::to_string(n);
    if (n < 0)
        return number + " does not exist.";
    const std::string name = algName(n);
    const int64_t count = algParCount(n);
    // algParCount answers 0 both for a stored 0 and for a number beyond the file, so presence in
    // the count file is worked out separately.
    const bool inCounts = n < static_cast<int64_t>(fx_alg_param_count.size()) || n == 600;
    if (name.empty() && !inCounts)
        return number + " is not in the FX algorithm catalogue.";
    const std::string known = name.empty() ? number + " (no name in the catalogue)" : number + " (" + name + ")";
    if (!inCounts)
        return known + " has no parameter count in the catalogue.";
    const int64_t records = recordCount(n);
    // An algorithm whose count is 0 passes without a block, since 0 records are not fewer than 0.
    if (records < count) {
        if (records == 0)
            return known + " has no parameter data in the catalogue; its " + std::to_string(count) +
                   " parameters cannot be shown.";
        return known + " has only " + std::to_string(records) + " of its " + std::to_string(count) +
               " parameter records in the catalogue.";
    }
    if (name.empty())
        return number + " has no name in the catalogue.";
    return {};
}

void FX_Alg_Class::makeReport()
{
    using namespace FXALGModule;
    // Lets a repeated Constructor start a fresh report instead of adding to the old one.
    loadReport_.clear();
    auto line = [this](const std::string& text) { loadReport_ += text + "\n"; };
    struct File {
        const char* name;
        const std::string* text;
        int64_t bytesPerAlgorithm;
    };
    // The 0 for the parameter file marks it as having no fixed size per algorithm; it is checked
    // only for being empty here, and its records are counted further down.
    const File files[] = {
        {kCategoriesFile, &fx_alg_catehories, kCategorySize}, {kParamNumFile, &fx_alg_param_count, 1},
        {kNamesFile, &fx_alg_names, kNameSize},               {kParOffsetFile, &fx_alg_param_pOffset, 2},
        {kPresetNamesFile, &fx_alg_preset_names, kNameSize},  {kParametersFile, &parameters_, 0},
    };
    // The count file sets how many algorithms the others are measured against. When it is empty,
    // the coverage test and the record count below are skipped.
    const int64_t algorithms = static_cast<int64_t>(fx_alg_param_count.size());
    for (const File& f : files) {
        const int64_t size = static_cast<int64_t>(f.text->size());
        if (size == 0) {
            line(std::string("The FX algorithm catalogue file \"") + f.name + "\" is missing or empty.");
            continue;
        }
        if (f.bytesPerAlgorithm == 0)
            continue;
        if (size % f.bytesPerAlgorithm != 0)
            line(std::string("The FX algorithm catalogue file \"") + f.name + "\" ends inside a record (" +
                 std::to_string(size) + " bytes).");
        const int64_t covered = size / f.bytesPerAlgorithm;
        // Preset names are numbered by preset, so their number says nothing about algorithms
        // covered. For the names file, 1990 bytes against 100 algorithms give two lines: it ends
        // inside a record, and it covers 99.
        if (f.text != &fx_alg_preset_names && algorithms > 0 && covered < algorithms)
            line(std::string("The FX algorithm catalogue file \"") + f.name + "\" is short: it covers " +
                 std::to_string(covered) + " of " + std::to_string(algorithms) + " algorithms.");
    }
    int64_t lacking = 0;
    int64_t first = -1;
    for (int64_t n = 0; n < algorithms; ++n) {
        // Algorithms with a count of 0 need no records and are not counted as lacking.
        if (algParCount(n) > 0 && recordCount(n) < algParCount(n)) {
            if (first < 0)
                first = n;
            ++lacking;
        }
    }
    if (lacking > 0)
        line(std::to_string(lacking) + " FX algorithm" + (lacking == 1 ? " lacks" : "s lack") +
             " parameter records (the first: " + std::to_string(first) + ").");
}
