/*
 * Turns a capture of effect algorithms into the catalogue's data files and proves each one after
 * writing. save builds the text for one file, writes it to the preferences folder, loads it again
 * and compares the bytes; where the catalogue class reads that file, the text is then parsed by a
 * fresh reader and compared field by field with the capture. The fixed-size writers pad unfit
 * fields in the capture itself, so later comparisons and writers see the padded values. The text
 * must therefore be built before it is compared.
 */
#include "files/FXCatalogueFiles.h"

#include "files/Default_Module.h"
#include "platform/Exceptions.h"
#include "tables/FXALGModule.h"

#include <charconv>
#include <cstdio>

namespace FXCatalogueFiles {

namespace {

using FXCapture::Int;
constexpr std::size_t kEntries = std::size_t(FXCapture::kLastId) + 1;
// One less than kEntries: the last ID has no offset pair, so loops over offsets must use this
// bound.
constexpr std::size_t kOffsetEntries = std::size_t(FXCapture::kLastId); // IDs 0-1499

// The width is a minimum, not a limit: 7 at width 2 gives "07", but 123 gives "123" and moves
// whatever follows by one byte.
std::string digits(Int n, int width)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%0*lld", width, static_cast<long long>(n));
    return buffer;
}

// The same appended to text: the list writes three numbers for each of 1501 algorithms.
void appendDigits(std::string& text, Int n, int width)
{
    // The padding below would put zeros before the sign: -5 at width 3 would become "0-5", where
    // digits gives "-05".
    if (n < 0) {
        text += digits(n, width);
        return;
    }
    // A non-negative 64-bit number has at most 19 digits, so the conversion always fits and its
    // error code needs no check.
    char buffer[24];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, static_cast<long long>(n));
    const int length = int(end - buffer);
    if (length < width)
        text.append(std::size_t(width - length), '0');
    text.append(buffer, end);
}

// Entries of a fixed size, one per ID: the field, or blanks (written back) when it is not
// exactly that size.
template <typename Field>
std::string fixedEntries(std::size_t count, std::size_t size, Field field)
{
    std::string text;
    text.reserve(count * size);
    for (std::size_t i = 0; i < count; ++i) {
        // The reference must lead into the capture, not to a copy, because the blanks assigned
        // below have to stay there for the read-back comparison. A field of the wrong size is
        // replaced as a whole, not cut or extended, which keeps entry i at byte i x size.
        std::string& value = field(i);
        if (value.size() != size)
            value.assign(size, ' ');
        text += value;
    }
    return text;
}

// A zero byte counts as blank too, so names padded with zeros are trimmed like those padded with
// spaces.
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f' || c == '\0'; }

std::string trimmed(const std::string& text)
{
    std::size_t first = 0, last = text.size();
    while (first < last && isSpace(text[first]))
        ++first;
    while (last > first && isSpace(text[last - 1]))
        --last;
    // For text of blanks only, both indices meet at its end and the result is empty.
    return text.substr(first, last - first);
}

// Only a to z change; bytes outside that range pass through untouched, independent of the locale.
std::string upper(std::string text)
{
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    return text;
}

// The first of the differing IDs and how many there are, as one sentence.
struct Differences {
    std::string what;
    Int first = -1;
    int count = 0;
    // Callers go through the IDs in ascending order, so the first one kept is also the lowest.
    void add(Int id)
    {
        if (count++ == 0)
            first = id;
    }
    // With what set to "the names" and IDs 5 and 9 added, this gives "the names of 2 entries read
    // back differently (first: 5)". Empty text means no difference.
    std::string text() const
    {
        if (count == 0)
            return {};
        return what + " of " + std::to_string(count) + (count == 1 ? " entry" : " entries") +
               " read back differently (first: " + std::to_string(first) + ")";
    }
};

} // namespace

std::string paramCounts(const FXCapture::Capture& c) { return c.counts(); }

std::string categories(FXCapture::Capture& c)
{
    return fixedEntries(kEntries, FXCapture::kCategorySize, [&](std::size_t i) -> std::string& { return c.algorithms[i].cat; });
}

std::string names(FXCapture::Capture& c)
{
    return fixedEntries(kEntries, FXCapture::kNameSize, [&](std::size_t i) -> std::string& { return c.algorithms[i].Name; });
}

std::string presetNames(FXCapture::Capture& c)
{
    return fixedEntries(kEntries, FXCapture::kNameSize, [&](std::size_t i) -> std::string& { return c.presetNames[i]; });
}

// The 1500 offset pairs, zero for an ID without a captured information record. The capture
// window puts the table it saves in the running catalogue's place.
std::string offsets(const FXCapture::Capture& c)
{
    // Each ID owns two bytes: ID 10 sits at 20 and 21. Only the low eight bits of an offset are
    // stored, so 300 would be written as 44.
    std::string text(2 * kOffsetEntries, '\0');
    for (std::size_t i = 0; i < kOffsetEntries; ++i) {
        text[2 * i] = char(uint8_t(c.algorithms[i].Para_Offset_1));
        text[2 * i + 1] = char(uint8_t(c.algorithms[i].Para_Offset_2));
    }
    return text;
}

std::string parameters(const FXCapture::Capture& c)
{
    std::string text;
    for (std::size_t n = 0; n < kEntries; ++n) {
        std::string entries;
        const std::vector<std::string>& records = c.parameterRecords(Int(n));
        // The parameter number goes in front of its record, so a skipped empty record leaves the
        // numbers of the later ones unchanged, though they move forward in the block.
        for (Int s = 0; s <= FXCapture::kLastFileParameter && std::size_t(s) < records.size(); ++s)
            if (const std::string& record = records[std::size_t(s)]; !record.empty())
                entries += digits(s, 2) + record;
        // An algorithm without records gets no block at all, not an empty one.
        if (entries.empty())
            continue;
        const std::string number = FXALGModule::blockNumber(Int(n));
        text += "<FXP" + number + entries + ">FXP" + number;
    }
    return text;
}

std::string namesList(const FXCapture::Capture& c)
{
    std::string text;
    text.reserve(kEntries * (5 + 1 + FXCapture::kNameSize + 2 + 2 + FXCapture::kCategorySize));
    for (std::size_t n = 0; n < kEntries; ++n) {
        const FXCapture::AlgorithmRecord& a = c.algorithms[n];
        if (a.Name.empty())
            continue;
        // Entries follow each other without a separator: ID 7 with count 3 and second offset 12
        // gives "00007 ", the name, "0312" and the category.
        appendDigits(text, Int(n), 5);
        text += ' ';
        text += a.Name;
        appendDigits(text, a.Para_Count, 2);
        appendDigits(text, a.Para_Offset_2, 2);
        text += a.cat;
    }
    return text;
}

const char* fileName(File f)
{
    switch (f) {
    case File::ParamCounts: return FXALGModule::kParamNumFile;
    case File::Categories: return FXALGModule::kCategoriesFile;
    case File::Names: return FXALGModule::kNamesFile;
    case File::Offsets: return FXALGModule::kParOffsetFile;
    case File::Parameters: return FXALGModule::kParametersFile;
    case File::PresetNames: return FXALGModule::kPresetNamesFile;
    case File::NamesList: return "FXAlg_Names.dat";
    case File::AlgPresetNames: return "FXAlgPreset_Names.bin";
    }
    return "";
}

std::string readBackDifference(const FXCapture::Capture& c, File f, const std::string& text)
{
    // Only the text under test is filled in, so the reader's answers for the other fields mean
    // nothing here.
    FX_Alg_Class::Texts t;
    switch (f) {
    case File::ParamCounts: t.paramCounts = text; break;
    case File::Categories: t.categories = text; break;
    case File::Names: t.names = text; break;
    case File::Offsets: t.offsets = text; break;
    case File::Parameters: t.parameters = text; break;
    case File::PresetNames: t.presetNames = text; break;
    case File::NamesList:
    case File::AlgPresetNames: return {}; // the catalogue does not read them
    }
    FX_Alg_Class reader;
    reader.Constructor(t);
    return readBackDifference(c, f, reader);
}

std::string readBackDifference(const FXCapture::Capture& c, File f, const FX_Alg_Class& reader)
{
    Differences d;
    switch (f) {
    case File::ParamCounts:
        d.what = "the parameter counts";
        // ID 600 is left out of the comparison, so a different count there is not reported.
        for (std::size_t n = 0; n < c.counts().size(); ++n)
            if (n != 600 && reader.algParCount(Int(n)) != c.parameterCount(Int(n)))
                d.add(Int(n));
        break;
    case File::Categories:
        d.what = "the categories";
        // The capture's category is put in upper case to match the reader's form, so a difference
        // in case alone is not counted.
        for (std::size_t n = 0; n < kEntries; ++n)
            if (reader.algCategory(Int(n)) != upper(c.algorithms[n].cat))
                d.add(Int(n));
        break;
    case File::Names:
        d.what = "the names";
        // The file holds names at full width while the reader's are compared without outer blanks,
        // hence the trimming.
        for (std::size_t n = 0; n < kEntries; ++n)
            if (reader.algName(Int(n)) != trimmed(c.algorithms[n].Name))
                d.add(Int(n));
        break;
    case File::Offsets:
        d.what = "the parameter offsets";
        // Only the second offset is compared here; the first is covered by the byte comparison in
        // save.
        for (std::size_t n = 0; n < kOffsetEntries; ++n)
            if (reader.algParOffset(Int(n)) != c.algorithms[n].Para_Offset_2)
                d.add(Int(n));
        break;
    case File::PresetNames:
        d.what = "the preset names";
        // Preset names are compared untrimmed, which relies on presetNames having padded the
        // capture first.
        for (std::size_t n = 0; n < kEntries; ++n)
            if (reader.PresetName(Int(n)) != c.presetNames[n])
                d.add(Int(n));
        break;
    case File::Parameters: {
        // The reader takes parameter s of an algorithm at 42 x s bytes into its block, and knows
        // the algorithms 0-1000 only.
        d.what = "the parameter records";
        Int beyond = 0;
        for (std::size_t n = 0; n < kEntries; ++n) {
            const std::vector<std::string>& records = c.parameterRecords(Int(n));
            for (Int s = 0; s <= FXCapture::kLastFileParameter && std::size_t(s) < records.size(); ++s) {
                const std::string& record = records[std::size_t(s)];
                if (record.empty())
                    continue;
                if (Int(n) > FX_Alg_Class::kLastBlock) {
                    // Leaving the loop at the first record found makes this a count of algorithms,
                    // not of records.
                    ++beyond;
                    break;
                }
                // A 40-byte record with its two digits takes 42 bytes. With parameters 0 and 2 but
                // no 1, parameter 2 is written at byte 42 while the reader looks at byte 84, so
                // the algorithm is reported.
                if (reader.Get_Alg_Param(Int(n), s) != digits(s, 2) + record) {
                    d.add(Int(n));
                    break;
                }
            }
        }
        std::string why = d.text();
        if (!why.empty())
            why += " (the catalogue reads records of 40 bytes, parameters 0, 1, 2 ... without gaps)";
        if (beyond > 0)
            why += std::string(why.empty() ? "" : "; ") + std::to_string(beyond) +
                   " algorithms above 1000 are not read by the catalogue";
        return why;
    }
    case File::NamesList:
    case File::AlgPresetNames:
        break;
    }
    return d.text();
}

SaveResult save(FXCapture::Capture& c, File f)
{
    std::string text;
    switch (f) {
    case File::ParamCounts: text = paramCounts(c); break;
    case File::Categories: text = categories(c); break;
    case File::Names: text = names(c); break;
    case File::Offsets: text = offsets(c); break;
    case File::Parameters: text = parameters(c); break;
    case File::PresetNames: text = presetNames(c); break;
    case File::NamesList: text = namesList(c); break;
    // The same text as for PresetNames, under another file name.
    case File::AlgPresetNames: text = presetNames(c); break;
    }
    const std::string name = fileName(f);
    SaveResult r;
    if (!Default_Module::Save_PREFER(name, text)) {
        r.text = name + " could not be written (the old file is kept).";
        return r;
    }
    std::string back;
    // A load failure becomes a result text here, so it does not reach the caller as an exception.
    try {
        // What was written, and one byte more to tell a longer file.
        back = Default_Module::Load_PREFER(name, text.size() + 1, "catalogue file");
    } catch (const platform::IOException&) {
        r.text = name + " was written but cannot be read back.";
        return r;
    }
    // A file gone missing loads as empty text and is caught here as 0 bytes, unless the text
    // written was empty itself. Equal sizes in the message mean that the contents differ.
    if (back != text) {
        r.text = name + " was written but reads back " + std::to_string(back.size()) + " bytes of " +
                 std::to_string(text.size()) + ".";
        return r;
    }
    // The new file stays in place when a difference is found; only ok is left unset and the reason
    // given.
    if (const std::string why = readBackDifference(c, f, back); !why.empty()) {
        r.text = name + " written (" + std::to_string(text.size()) + " bytes), but " + why + ".";
        return r;
    }
    r.ok = true;
    r.text = name + " written (" + std::to_string(text.size()) + " bytes) and read back.";
    return r;
}

} // namespace FXCatalogueFiles
