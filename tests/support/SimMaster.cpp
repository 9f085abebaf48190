// The instrument's global settings: its MIDI, EDIT and messages sections answer their dump
// requests (type 4, ID 0, slot 0, part 0 / 2 / 5, sub 0), and the global parameter messages
// change the settings it holds: class 14 on the first channel by their full address, the tempo
// (class 5, address 0, 5, 0, parameter 24 the whole beats, 25 the hundredths) and the mode
// command (class 12, address 0, 0, 0, parameter 11: 1 program, 2 multi, 3 global); the
// change-channel command sets the channel the get-channel command is answered with.
#include "support/SimMaster.h"

#include "midi/MIDI_codec_Module.h"

namespace testsupport {

namespace {

class MasterSectionHandler : public SimHandler {
public:
    bool handle(SimulatedInstrument& sim, const std::string& m) override
    {
        const std::string h = sim.header();
        if (channelCommand(sim, m))
            return true;
        if (m.size() != 13 || m.compare(0, h.size(), h) != 0 || uint8_t(m.back()) != 0xF7 || uint8_t(m[11]) != 0)
            return false;
        auto b = [&](std::size_t i) { return int(uint8_t(m[i])); };
        const int type = b(5), id = b(6) * 128 + b(7), slot = b(8), part = b(9), sub = b(10);
        if (type != 4 || id != 0 || slot != 0 || sub != 0 || (part != 0 && part != 2 && part != 5))
            return false;
        const auto& sections = masterState(sim).sections;
        auto it = sections.find(part);
        if (it == sections.end() || it->second.size() == 0)
            return false;
        std::string r = h + platform::bytesToString({type, 0, 0, slot, part, sub, 1});
        r += MIDI_codec_Module::Data_Pack(it->second).toString(); // brings its F7
        sim.send(r);
        return true;
    }

private:
    // The change-channel command (header, 0x40, channel, F7) and the get-channel command
    // (header, 0x33, F7).
    static bool channelCommand(SimulatedInstrument& sim, const std::string& m)
    {
        const std::string h = sim.header();
        if (m.size() < h.size() + 2 || m.compare(0, h.size(), h) != 0 || uint8_t(m.back()) != 0xF7)
            return false;
        const int command = uint8_t(m[h.size()]);
        if (command == 0x40 && m.size() == h.size() + 3) {
            const int channel = uint8_t(m[h.size() + 1]);
            if (channel <= 15)
                masterState(sim).channel = channel;
            return true;
        }
        if (command == 0x33 && m.size() == h.size() + 2) {
            sim.send(h + platform::bytesToString({51, 0, 0, 0, 0, 0, masterState(sim).channel & 0x7F, 0xF7}));
            return true;
        }
        return false;
    }
};

std::map<const SimulatedInstrument*, SimMasterState>& states()
{
    static std::map<const SimulatedInstrument*, SimMasterState> s;
    return s;
}

} // namespace

SimMasterState& masterState(const SimulatedInstrument& sim) { return states()[&sim]; }
void resetMasterState(const SimulatedInstrument& sim) { states()[&sim] = SimMasterState{}; }

std::unique_ptr<SimHandler> makeMasterSectionHandler() { return std::make_unique<MasterSectionHandler>(); }

bool applyMasterParameter(SimulatedInstrument& sim, const SimulatedInstrument::ParameterMessage& p)
{
    if (p.channel != 0)
        return false;
    if (p.msgClass == 12 && p.address1 == 0 && p.address2 == 0 && p.address3 == 0 && p.parameter == 11) {
        masterState(sim).mode = p.value;
        masterState(sim).modeCommands.push_back(p.value);
        return true;
    }
    const bool tempo = p.msgClass == 5 && p.address1 == 0 && p.address2 == 5 && p.address3 == 0 &&
                       (p.parameter == 24 || p.parameter == 25);
    if (p.msgClass != 14 && !tempo)
        return false;
    if (p.msgClass == 14 && p.address1 != 0)
        return false;
    masterState(sim).settings[{p.msgClass, p.address1, p.address2, p.address3, p.parameter}] = p.value;
    return true;
}

} // namespace testsupport
