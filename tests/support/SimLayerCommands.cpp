// The instrument's layer commands and its answers from its own edit programs:
// - the layer command messages (domain 1, sub-domain 0; action 2 adds an FM layer at the end,
//   3 duplicates layer x behind itself, 4 deletes layer x) change the channel's program in
//   `editPrograms` the way the instrument does; a program at 32 layers takes no more, and a
//   program's only layer is not deleted;
// - dump requests for a channel's edit program (common part, info block, layers) that `dumps`
//   holds nothing for are answered from `editPrograms`, so a test sees the editor take back
//   what the instrument holds.
#include "midi/MIDI_codec_Module.h"
#include "model/ObjProgramClass.h"
#include "support/SimulatedInstrument.h"

namespace testsupport {

namespace {

constexpr int kProgramDump = 2;
constexpr int kLayerCommands = 1;
constexpr std::size_t kFMFlagByte = 17;
constexpr int kFMFlag = 0x20;

int b(const std::string& m, std::size_t i) { return i < m.size() ? int(uint8_t(m[i])) : 0; }

platform::ByteBuffer rawLayer(const ObjProgramClass& p, int layer)
{
    return p.DATA.mid(std::size_t(ObjProgramClass::OF_Layer(layer)), ObjProgramClass::kLayerSize);
}

class EditProgramRequests : public SimHandler {
public:
    bool handle(SimulatedInstrument& sim, const std::string& m) override
    {
        const std::string h = sim.header();
        if (m.size() != 13 || m.compare(0, h.size(), h) != 0 || b(m, 5) != kProgramDump || b(m, 11) != 0)
            return false;
        const int id = b(m, 6) * 128 + b(m, 7), slot = b(m, 8), part = b(m, 9), sub = b(m, 10);
        if (id != 0 || sim.dumps.count({kProgramDump, id, slot, part, sub}) || sim.dumpErrors.count({kProgramDump, id, slot, part, sub}))
            return false;
        auto it = sim.editPrograms.find(slot);
        if (it == sim.editPrograms.end())
            return false;
        ObjProgramClass p;
        p.CopyFrom(it->second);
        platform::ByteBuffer data;
        if (part == 0) {
            data = p.EXPORT_Common();
        } else if (part == 1) {
            if (sub >= p.FUN_Layer_Count())
                return false;
            data = p.EXPORT_Layer(sub);
        } else if (part == 4) {
            data = p.PACK_Info_Data();
            if (data.empty())
                data = MIDI_codec_Module::Data_Pack(platform::ByteBuffer::fromBytes({0, 0, 0, 0}));
        } else {
            return false;
        }
        std::string r = h + platform::bytesToString({kProgramDump, 0, 0, slot, part, sub, 1});
        r += data.toString();
        if (r.empty() || uint8_t(r.back()) != 0xF7)
            r.push_back(char(0xF7));
        sim.send(r);
        return true;
    }
};

} // namespace

std::unique_ptr<SimHandler> makeEditProgramRequestHandler() { return std::make_unique<EditProgramRequests>(); }

void applyLayerCommand(SimulatedInstrument& sim, int channel, int domain, int subDomain, int action, int x, int)
{
    if (domain != kLayerCommands || subDomain != 0)
        return;
    auto it = sim.editPrograms.find(channel);
    if (it == sim.editPrograms.end())
        return;
    ObjProgramClass p;
    p.CopyFrom(it->second);
    const int count = int(p.FUN_Layer_Count());
    switch (action) {
    case 2: { // a new FM layer at the end
        if (count >= ObjProgramClass::kMaxLayers)
            return;
        p.Layer_Insert(count);
        platform::ByteBuffer layer = rawLayer(p, count);
        layer.setByte(kFMFlagByte, uint8_t(layer.byte(kFMFlagByte) | kFMFlag));
        p.SET_Layer(count, layer);
        break;
    }
    case 3: // a copy of layer x right behind it
        if (x < 0 || x >= count || count >= ObjProgramClass::kMaxLayers)
            return;
        p.Layer_Insert(x + 1);
        p.SET_Layer(x + 1, rawLayer(p, x));
        break;
    case 4:
        if (x < 0 || x >= count || count < 2)
            return;
        p.Layer_Delete(x);
        break;
    default:
        return;
    }
    it->second = p.DATA;
}

} // namespace testsupport
