// The global settings the instrument keeps in its sections: a global setting message (class 14 on
// the first channel) changes the byte of the section that holds it, so the next request of that
// section brings it back (after a restart of the editor, too). The settings this instrument
// places, by their address (111 0, 112 section page, 113 index, 114 parameter):
//   (0, 0, 1) "Tune": the MIDI section (part 0), bytes 3 and 4, signed (high byte first);
//   (0, 0, 2) "Transpose": the MIDI section, bytes 7 and 8, signed.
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
    if (p.channel != 0 || p.msgClass != 14 || p.address1 != 0)
        return false;
    auto& sections = masterState(sim).sections;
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
