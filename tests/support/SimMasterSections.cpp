// The global settings the instrument keeps in its sections: a global setting message (class 14 on
// the first channel) changes the byte of the section that holds it, so the next request of that
// section brings it back (after a restart of the editor, too). The settings this instrument
// places, by their address (111 0, 112 section page, 113 index, 114 parameter):
//   (0, 0, 1) "Tune": the MIDI section (part 0), bytes 3 and 4, signed (high byte first);
//   (0, 0, 2) "Transpose": the MIDI section, bytes 7 and 8, signed.
// The tempo's own messages (class 5 on the first channel, 111 0, 112 5, 113 0; 114 24 whole beats,
// 25 hundredths) change the MIDI section's tempo, bytes 25 and 26, beats x 100 + hundredths.
#include "support/SimMaster.h"

namespace testsupport {

namespace {

struct SectionPlace {
    int page, index, parameter;
    int part, byte; // the low byte; the high byte before it
};
constexpr SectionPlace kPlaces[] = {{0, 0, 1, 0, 4}, {0, 0, 2, 0, 8}};

} // namespace

bool applyMasterSectionField(SimulatedInstrument& sim, const SimulatedInstrument::ParameterMessage& p)
{
    auto& sections = masterState(sim).sections;
    if (p.channel == 0 && p.msgClass == 5 && p.address1 == 0 && p.address2 == 5 && p.address3 == 0 &&
        (p.parameter == 24 || p.parameter == 25)) {
        auto it = sections.find(0);
        if (it == sections.end() || it->second.size() <= 26)
            return false;
        const int word = it->second.byte(25) * 256 + it->second.byte(26);
        const int now = p.parameter == 24 ? 100 * p.value + word % 100 : 100 * (word / 100) + p.value;
        it->second.setByte(25, (now >> 8) & 0xFF);
        it->second.setByte(26, now & 0xFF);
        return true;
    }
    if (p.channel != 0 || p.msgClass != 14 || p.address1 != 0)
        return false;
    for (const SectionPlace& s : kPlaces) {
        if (s.page != p.address2 || s.index != p.address3 || s.parameter != p.parameter)
            continue;
        auto it = sections.find(s.part);
        if (it == sections.end() || it->second.size() <= std::size_t(s.byte))
            return false;
        it->second.setByte(std::size_t(s.byte) - 1, (p.value >> 8) & 0xFF);
        it->second.setByte(std::size_t(s.byte), p.value & 0xFF);
        return true;
    }
    return false;
}

} // namespace testsupport
