// The save-as of the FX chain being edited, of the arpeggiator preset and of the CC-sequencer
// preset: the instrument stores what it holds under the ID and the name the message carries.
#include "support/SimulatedInstrument.h"

namespace testsupport {

namespace {

constexpr int kFXChainDump = 13, kArpDump = 6, kCCSDump = 15;
constexpr int kSaveAs = 17;
constexpr std::size_t kNameField = 18;

int b(const std::string& m, std::size_t i) { return i < m.size() ? int(uint8_t(m[i])) : 0; }

class PresetSaveHandler : public SimHandler {
public:
    bool handle(SimulatedInstrument& sim, const std::string& m) override
    {
        const std::string h = sim.header();
        if (m.size() != 13 + kNameField || m.compare(0, h.size(), h) != 0 || uint8_t(m.back()) != 0xF7)
            return false;
        const int type = b(m, 5), id = b(m, 6) * 128 + b(m, 7), slot = b(m, 8), part = b(m, 9), sub = b(m, 10);
        if (b(m, 11) != kSaveAs || (type != kFXChainDump && type != kArpDump && type != kCCSDump))
            return false;
        auto reply = [&](int code) {
            sim.send(h + platform::bytesToString({type, b(m, 6), b(m, 7), slot, part, sub, code, 0xF7}));
        };
        if (auto refusal = sim.saveAsRefusals.find({type, id}); refusal != sim.saveAsRefusals.end()) {
            reply(refusal->second);
            return true;
        }
        const platform::ByteBuffer* held = nullptr;
        int transferType = 0;
        if (type == kFXChainDump) {
            auto it = sim.editChainBodies.find(sub);
            held = it == sim.editChainBodies.end() ? nullptr : &it->second;
            transferType = 156;
        } else if (type == kArpDump) {
            held = sim.editArpPreset.size() ? &sim.editArpPreset : nullptr;
            transferType = 168;
        } else {
            held = sim.editCCSPreset.size() ? &sim.editCCSPreset : nullptr;
            transferType = 174;
        }
        if (!held || id < 1 || id > 8191)
            return false; // nothing held: not answered
        sim.transferObjects[{transferType, id}] = {m.substr(12, kNameField), *held};
        reply(0);
        return true;
    }
};

} // namespace

std::unique_ptr<SimHandler> makePresetSaveHandler() { return std::make_unique<PresetSaveHandler>(); }

} // namespace testsupport
