// The save-as of the FX chain being edited, of the arpeggiator preset and of the CC-sequencer
// preset: the instrument stores its own edit copy of each (the chain in FX editing, the
// arpeggiator and the sequencer last asked for or edited) under the ID and the name the message
// carries.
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
        platform::ByteBuffer own;
        int transferType = 0;
        if (type == kFXChainDump) {
            transferType = 156;
            auto chain = sim.fxChains.find(sim.fxEditing);
            if (sim.fxEditing.second == sub && chain != sim.fxChains.end() && chain->second.base.size() >= 384) {
                own = storedChainBody(chain->second);
                held = &own;
            } else if (auto it = sim.editChainBodies.find(sub); it != sim.editChainBodies.end()) {
                held = &it->second;
            }
        } else if (type == kArpDump) {
            transferType = 168;
            if (auto it = sim.arpBlocks.find(sim.arpEditing); it != sim.arpBlocks.end())
                held = &it->second;
            else if (sim.editArpPreset.size())
                held = &sim.editArpPreset;
        } else {
            transferType = 174;
            const platform::ByteBuffer* block = nullptr;
            if (sim.ccsEditing) {
                auto& blocks = sim.ccsEditing->first ? sim.ccsZones : sim.ccsPrograms;
                auto it = blocks.find(sim.ccsEditing->second);
                block = it == blocks.end() ? nullptr : &it->second;
            }
            if (block)
                held = block;
            else if (sim.editCCSPreset.size())
                held = &sim.editCCSPreset;
        }
        if (!held || id < 1 || id > 8191)
            return false; // nothing held: not answered
        sim.transferObjects[{transferType, id}] = {heldName(m.substr(12, kNameField)), *held};
        reply(0);
        return true;
    }
};

} // namespace

platform::ByteBuffer storedChainBody(const SimulatedInstrument::FXChain& chain)
{
    // The chain header, the base marker, the base from its byte 2 to its box count, then each
    // box behind its preset ID, then the info block.
    platform::ByteBuffer body = chain.base.mid(0, 2);
    body.append(platform::ByteBuffer(2));
    body.append(chain.base.mid(2, 350));
    const int boxes = chain.base.byte(351);
    for (int j = 0; j < boxes; ++j) {
        platform::ByteBuffer id(2);
        id.setUInt16(0, chain.base.uint16(std::size_t(352 + 2 * j)));
        body.append(id);
        if (auto box = chain.boxes.find(j); box != chain.boxes.end())
            body.append(box->second);
    }
    body.append(chain.info);
    return body;
}

std::unique_ptr<SimHandler> makePresetSaveHandler() { return std::make_unique<PresetSaveHandler>(); }

} // namespace testsupport
