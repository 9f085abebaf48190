// The MIDI settings file "tmtnmed.ini": port choices and MIDI switches, 24 lines, one value a line.
#include "midi/MIDI_Module.h"

#include "platform/Files.h"
#include "platform/Notice.h"
#include "platform/Paths.h"

#include <QtGlobal>

#include <algorithm>
#include <cctype>
#include <limits>

namespace MIDI_Module {

namespace {

constexpr std::size_t kLineCount = 24;
constexpr std::size_t kMaxLinesRead = 51;
// Longer than any port name a MIDI system gives.
constexpr std::size_t kMaxNameLength = 1024;
// The largest MIDI settings file: the reader looks at no more than kMaxLinesRead lines, and none
// the editor writes is longer than a port name and its line end; generously twice that. A larger
// file is refused unread: read whole whatever its size, a damaged or foreign file of gigabytes
// (one endless line) would take the editor's memory at start-up and bring it down.
constexpr std::size_t kLargestFile = 2 * kMaxLinesRead * (kMaxNameLength + 2);

std::string lower(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

// The leading decimal number of a line, truncated toward zero; 0 when there is none.
Int leadingNumber(const std::string& line)
{
    std::size_t i = 0;
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < line.size() && (line[i] == '-' || line[i] == '+')) {
        negative = line[i] == '-';
        ++i;
    }
    Int value = 0;
    // Cut at the largest 64-bit number: a longer run of digits would overflow the position and
    // wrap round to another number, a negative one among them.
    constexpr Int limit = std::numeric_limits<Int>::max();
    while (i < line.size() && std::isdigit(static_cast<unsigned char>(line[i]))) {
        const Int digit = line[i] - '0';
        value = value > (limit - digit) / 10 ? limit : value * 10 + digit;
        ++i;
    }
    return negative ? -value : value;
}


bool isOn(const std::string& line) { return lower(line) == "on"; }

// The switches of lines 8..23, in file order.
bool* const kSwitches[] = {&VF_SysexOn, &VF_CCOn,     &VF_ClockOn, &VF_NoteOn,  &VF_PRGOn,  &VFO_CCOn,
                           &VFO_ClockOn, &VFO_NoteOn, &VFO_SysexOn, &MC_CCOn,   &MC_PrgOn,  &MC_ClockOn,
                           &MC_NoteOn,  &MC_SysexOn,  &VFO_MIDIINOn, &VF_Update};
static_assert(sizeof(kSwitches) / sizeof(kSwitches[0]) == 16);

void readFile()
{
    const std::string path = midiSettingsPath();
    if (!platform::fileExists(path) && !platform::folderExists(path))
        return; // no file yet: everything keeps its value, and the next write creates it
    std::string why;
    auto read = platform::readTextLinesWithin(path, kLargestFile, "MIDI settings file", &why);
    if (!read) {
        // Said once: a file that is there but cannot be read (or is far too large to be one) would
        // otherwise pass for one read, and the saved ports would be lost without a word.
        qWarning("%s", why.c_str());
        platform::notice(why + " The MIDI settings keep their values.");
        return;
    }
    std::vector<std::string> lines(kMaxLinesRead);
    for (std::size_t i = 0; i < read->size() && i < kMaxLinesRead; ++i)
        lines[i] = (*read)[i];

    MIDI_IN_NUMBER = leadingNumber(lines[0]);
    MIDI_OUT_NUMBER = leadingNumber(lines[1]);
    MIDI_KBD_NUMBER = leadingNumber(lines[2]);
    MIDI_IN_STRING = lines[3];
    MIDI_KBD_STRING = lines[4];
    MIDI_OUT_STRING = lines[5];
    if (isOn(lines[6]))
        MI_ClockOn = true; // this line can only turn the switch on
    MI_Update = lower(lines[7]) != "off";
    for (std::size_t k = 0; k < 16; ++k)
        *kSwitches[k] = isOn(lines[8 + k]);
}

bool writeFile()
{
    auto onOff = [](bool b) { return std::string(b ? "on" : "off"); };
    std::vector<std::string> lines;
    lines.reserve(kLineCount);
    lines.push_back(std::to_string(MIDI_IN_NUMBER));
    lines.push_back(std::to_string(MIDI_OUT_NUMBER));
    lines.push_back(std::to_string(MIDI_KBD_NUMBER));
    // A name is one line: a line end inside it would shift every line after it.
    auto oneLine = [](std::string s) {
        std::replace(s.begin(), s.end(), '\n', ' ');
        std::replace(s.begin(), s.end(), '\r', ' ');
        return s;
    };
    lines.push_back(oneLine(MIDI_IN_STRING));
    lines.push_back(oneLine(MIDI_KBD_STRING));
    lines.push_back(oneLine(MIDI_OUT_STRING));
    lines.push_back(onOff(MI_ClockOn));
    lines.push_back(onOff(MI_Update));
    for (bool* s : kSwitches)
        lines.push_back(onOff(*s));
    // A failure is said once, by the caller (the closing routine's box).
    return platform::writeTextLines(midiSettingsPath(), lines);
}

} // namespace

std::string midiSettingsPath() { return platform::joinPath(platform::applicationFolder(), kMidiSettingsFileName); }

bool ReadWriteMIDI(const std::string& mode)
{
    std::string m = lower(mode);
    if (m == "r") {
        readFile();
        return true;
    }
    if (m == "w")
        return writeFile();
    return true;
}

} // namespace MIDI_Module
