// The settings file "tvoredit.ini": one value per line, 56 lines, read at start-up and written
// at quit. Lines 0, 1 and 32 are reserved and carried through unchanged.
//
// Reading is careful with what it is given: the file is read whole before any setting changes,
// and a line that is missing or does not hold a usable value leaves its setting as it was, so a
// truncated or damaged file keeps the values in force for everything it cannot supply. The
// opening routine puts every setting at its start value first (settingsToStartValues), so those
// are the defaults at a restart too; the read report names the damage.
#include "app/MacModuleFiles.h"

#include "model/Declaration_Module.h"
#include "files/Default_Module.h"
#include "midi/Speech_Module.h"
#include "model/Win_Manage_Module.h"
#include "editors/layer/GEN_StrLayer_Module.h"
#include "midi/MIDI_Module.h"
#include "midi/Mtn_MIDI_Module.h"
#include "midi/ObjectModule.h"
#include "platform/Files.h"
#include "midi/Key_Piano_Module.h"

#include <QtGlobal>

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <vector>

namespace MacModule {

namespace {

using Int = int64_t;

// The largest settings file: at most Declaration_Module::kSettingsLines lines (a longer file is
// refused), each a number, a path (platform::kLongestPath bytes) or a reserved line carried
// through, and its line end.
constexpr std::size_t kLargestFile = std::size_t(Declaration_Module::kSettingsLines) * (platform::kLongestPath + 2);

// Largest chunk size taken from the file; the MIDI setup window offers 128 to 2048.
constexpr Int kMaxChunkSize = 1 << 20;

// The number a line holds, cut toward zero ("12.9" is 12, "-3.7" is -3); nothing when the
// line does not begin with a decimal number.
std::optional<Int> lineNumber(const std::string& line)
{
    std::size_t i = 0;
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
        ++i;
    std::string num;
    if (i < line.size() && (line[i] == '-' || line[i] == '+')) {
        if (line[i] == '-') // from_chars takes no plus sign
            num += '-';
        ++i;
    }
    std::size_t digits = 0;
    while (i < line.size() && std::isdigit(static_cast<unsigned char>(line[i]))) {
        num += line[i++];
        ++digits;
    }
    if (i < line.size() && line[i] == '.') {
        num += line[i++];
        while (i < line.size() && std::isdigit(static_cast<unsigned char>(line[i]))) {
            num += line[i++];
            ++digits;
        }
    }
    if (digits == 0)
        return std::nullopt;
    // Read with a point whatever the locale (strtod takes the user's separator).
    double value = 0;
    if (std::from_chars(num.data(), num.data() + num.size(), value).ec == std::errc::result_out_of_range) {
        // Beyond every double: too large, or so small that it is 0.
        if (num.find_first_of("123456789") < num.find('.'))
            return std::nullopt;
        return 0;
    }
    if (!std::isfinite(value) || value >= 9.2e18 || value <= -9.2e18)
        return std::nullopt;
    return static_cast<Int>(std::trunc(value));
}

// A text line never carries a line break into the file: it would shift every later line by one,
// and the next start would read each setting from its neighbour's line.
std::string oneLine(std::string text)
{
    for (char& c : text)
        if (c == '\n' || c == '\r')
            c = ' ';
    return text;
}

std::string settingsPath() { return Default_Module::Get_PREFER_path(INI_FILE); }

std::string& readReport()
{
    static std::string report;
    return report;
}

bool readSettings()
{
    readReport().clear();
    if (INI_FILE.empty())
        return true;
    const std::string path = settingsPath();
    // No file is a first start; anything else under the name (a folder, a pipe, a link to nothing
    // there) is said.
    if (platform::whatStandsAt(path) == platform::NameHolds::Nothing)
        return true;
    std::string why;
    auto lines = platform::readTextLinesWithin(path, kLargestFile, "settings file", &why);
    if (!lines) {
        readReport() = why + " The current settings are kept";
        return false;
    }
    if (lines->size() > Declaration_Module::sss.size()) {
        readReport() = "the settings file " + path + " has " + std::to_string(lines->size()) +
                       " lines, more than it can hold; it is ignored";
        return false;
    }
    std::vector<std::size_t> unusable;
    auto& sss = Declaration_Module::sss;
    if (lines->empty())
        sss[0].clear(); // the first line is read even from an empty file
    for (std::size_t n = 0; n < lines->size(); ++n)
        sss[n] = (*lines)[n];
    const std::size_t count = lines->size();

    // Integer line n into target, when the file has it and it holds a number that valid accepts.
    // An empty line is a setting never saved; a line with anything else that is not a usable
    // number is damage, named in the report.
    auto number = [&](std::size_t n, Int& target, auto valid) {
        if (n >= count)
            return;
        auto v = lineNumber(sss[n]);
        if (v && valid(*v))
            target = *v;
        else if (sss[n].find_first_not_of(" \t") != std::string::npos)
            unusable.push_back(n);
    };
    const auto any = [](Int) { return true; };
    // The port numbers and mixer columns take any number (the MIDI setup window, the port layer
    // and the mixer leave alone one that names no port or parameter). A value outside the ranges
    // below is not taken: a velocity above 127 or a channel above 15 would put a byte of 128 or
    // more into the notes the keyboard sends, and an unusable line read as 0 would make the
    // velocity 0 (every key a note-off) from a damaged file.
    const auto channel = [](Int v) { return v >= 0 && v <= 15; };

    number(2, MIDI_Module::MIDI_IN_NUMBER, any);
    number(3, MIDI_Module::MIDI_OUT_NUMBER, any);
    number(4, MIDI_Module::MIDI_KBD_NUMBER, any);
    number(5, Declaration_Module::MIDIVolume, [](Int v) { return v >= 0 && v <= 127; });
    number(6, Mtn_MIDI_Module::GLOBAL_CHANNEL, any);
    number(7, Key_Piano_Module::MIDI_CH, channel);
    if (count > 8)
        Declaration_Module::SeqPatchFileNameA = sss[8];
    if (count > 9)
        Declaration_Module::SeqPatchFileNameB = sss[9];
    number(10, Mtn_MIDI_Module::LocalON, any);
    number(11, Win_Manage_Module::LEdiType, any);
    for (std::size_t j = 0; j < 10; ++j)
        number(12 + j, Win_Manage_Module::Pref_StartUp[j], any);
    // Element 0 is the mouse-wheel step, 1 or -1: the controls step by its sign alone, while the
    // preferences window shows anything but 1 as reversed, so another value would show the wheel
    // turning the other way from the way it does.
    number(22, Win_Manage_Module::Pref_Control[0], [](Int v) { return v == 1 || v == -1; });
    for (std::size_t k = 1; k < 10; ++k)
        number(22 + k, Win_Manage_Module::Pref_Control[k], any);
    for (std::size_t l = 0; l < 5; ++l)
        number(33 + l, GEN_StrLayer_Module::PARAMLAY[l], any);
    // A request carries its size in three 7-bit bytes (at most 2097151): a larger chunk would be
    // asked for cut to a wrong size.
    const auto chunk = [](Int v) { return v > 0 && v <= kMaxChunkSize; };
    number(38, ObjectModule::Chunk_Size_IN, chunk);
    number(39, ObjectModule::Chunk_Size_OUT, chunk);
    if (count > 41) {
        auto v = lineNumber(sss[41]);
        if (v && *v > 0)
            Speech_Module::SpeechON = true;
    }
    // The writer writes every line: a file that ends before the last was cut short.
    const bool cut = count < std::size_t(kSettingsFileLines);
    if (unusable.empty() && !cut)
        return true;
    std::string list;
    for (std::size_t n : unusable)
        list += (list.empty() ? "" : ", ") + std::to_string(n + 1);
    std::string damage;
    if (!unusable.empty())
        damage = "line" + std::string(unusable.size() > 1 ? "s " : " ") + list +
                 (unusable.size() > 1 ? " hold" : " holds") + " no usable value";
    if (cut)
        damage += (damage.empty() ? "it ends after " : ", and it ends after ") + std::to_string(count) + " of its " +
                  std::to_string(kSettingsFileLines) + " lines";
    readReport() = "the settings file " + path + " is damaged: " + damage + "; the settings it lacks keep their defaults";
    return false;
}

bool writeSettings()
{
    if (INI_FILE.empty())
        return true;
    const auto& sss = Declaration_Module::sss;
    std::vector<std::string> lines;
    lines.reserve(kSettingsFileLines);
    auto num = [&](Int v) { lines.push_back(std::to_string(v)); };
    lines.push_back(oneLine(sss[0]));
    lines.push_back(oneLine(sss[1]));
    num(MIDI_Module::MIDI_IN_NUMBER);
    num(MIDI_Module::MIDI_OUT_NUMBER);
    num(MIDI_Module::MIDI_KBD_NUMBER);
    num(Declaration_Module::MIDIVolume);
    num(Mtn_MIDI_Module::GLOBAL_CHANNEL);
    num(Key_Piano_Module::MIDI_CH);
    lines.push_back(oneLine(Declaration_Module::SeqPatchFileNameA));
    lines.push_back(oneLine(Declaration_Module::SeqPatchFileNameB));
    num(Mtn_MIDI_Module::LocalON);
    num(Win_Manage_Module::LEdiType);
    for (std::size_t j = 0; j < 10; ++j)
        num(Win_Manage_Module::Pref_StartUp[j]);
    for (std::size_t k = 0; k < 10; ++k)
        num(Win_Manage_Module::Pref_Control[k]);
    lines.push_back(oneLine(sss[32]));
    for (std::size_t l = 0; l < 5; ++l)
        num(GEN_StrLayer_Module::PARAMLAY[l]);
    num(ObjectModule::Chunk_Size_IN);
    num(ObjectModule::Chunk_Size_OUT);
    lines.push_back("0");
    lines.push_back(Speech_Module::SpeechON ? "1" : "0");
    for (int e = 0; e < 13; ++e)
        lines.push_back("");
    lines.push_back("0");
    const std::string path = settingsPath();
    // A failure is said once, by the caller (the closing routine's box).
    return platform::writeTextLines(path, lines);
}

} // namespace

const std::string& settingsReadReport() { return readReport(); }

void settingsToStartValues()
{
    Declaration_Module::sss.fill("");
    MIDI_Module::MIDI_IN_NUMBER = MIDI_Module::MIDI_OUT_NUMBER = MIDI_Module::MIDI_KBD_NUMBER = 0;
    Declaration_Module::MIDIVolume = 100;
    Mtn_MIDI_Module::GLOBAL_CHANNEL = 0;
    Key_Piano_Module::MIDI_CH = 0;
    Declaration_Module::SeqPatchFileNameA.clear();
    Declaration_Module::SeqPatchFileNameB.clear();
    Mtn_MIDI_Module::LocalON = 0;
    Win_Manage_Module::LEdiType = 0;
    Win_Manage_Module::Pref_StartUp.fill(0);
    Win_Manage_Module::Pref_Control = Win_Manage_Module::defaultPrefControl();
    GEN_StrLayer_Module::PARAMLAY.fill(0);
    ObjectModule::Chunk_Size_IN = 2048;
    ObjectModule::Chunk_Size_OUT = 1024;
    Speech_Module::SpeechON = false;
}

bool ReadWriteIni(const std::string& mode)
{
    // The settings file never stops the start-up or the shut-down.
    try {
        if (mode == "R" || mode == "r") {
            const bool whole = readSettings();
            if (!whole)
                qWarning("%s", readReport().c_str());
            return whole;
        }
        if (mode == "W" || mode == "w")
            return writeSettings();
    } catch (const std::exception& e) {
        qWarning("settings file: %s", e.what());
        return false;
    }
    return true;
}

} // namespace MacModule
