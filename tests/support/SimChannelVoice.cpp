// The instrument playing: notes sound from their note-on to their note-off, controllers and
// pitch bends take their values, a program change plays the program the bank select and the
// change name. Read from the message bytes alone.
#include "support/SimulatedInstrument.h"

namespace testsupport {

namespace {

class ChannelVoiceHandler : public SimHandler {
public:
    bool handle(SimulatedInstrument& sim, const std::string& m) override
    {
        if (m.empty())
            return false;
        const int status = uint8_t(m[0]);
        const int kind = status & 0xF0, channel = status & 0x0F;
        if (kind == 0xC0 && m.size() == 2) {
            // A program change: the program of the bank the last bank select (controller 32) named.
            const int program = uint8_t(m[1]);
            if (program > 127) {
                ++sim.badDataBytes;
                return true;
            }
            const auto bank = sim.controllerValues.find({channel, 32});
            playStoredProgram(sim, channel, (bank == sim.controllerValues.end() ? 0 : bank->second) * 128 + program);
            return true;
        }
        if (kind != 0x80 && kind != 0x90 && kind != 0xB0 && kind != 0xE0)
            return false;
        if (m.size() != 3)
            return false;
        const int d1 = uint8_t(m[1]), d2 = uint8_t(m[2]);
        if (d1 > 127 || d2 > 127) {
            ++sim.badDataBytes;
            return true;
        }
        if (kind == 0x90 && d2 > 0) {
            sim.noteEvents.push_back({true, channel, d1, d2});
            ++sim.sounding[{channel, d1}];
        } else if (kind == 0x80 || kind == 0x90) {
            sim.noteEvents.push_back({false, channel, d1, d2});
            auto it = sim.sounding.find({channel, d1});
            if (it == sim.sounding.end())
                ++sim.strayNoteOffs;
            else if (--it->second == 0)
                sim.sounding.erase(it);
        } else if (kind == 0xB0) {
            sim.controllerValues[{channel, d1}] = d2;
            sim.controllerMessages.push_back({channel, d1, d2});
            if (d1 == 123)
                std::erase_if(sim.sounding, [channel](const auto& e) { return e.first.first == channel; });
        } else {
            sim.pitchBends[channel] = d2 * 128 + d1;
        }
        return true;
    }
};

} // namespace

int SimulatedInstrument::soundingCount() const
{
    int n = 0;
    for (const auto& [key, count] : sounding)
        n += count;
    return n;
}

std::unique_ptr<SimHandler> makeChannelVoiceHandler() { return std::make_unique<ChannelVoiceHandler>(); }

} // namespace testsupport
