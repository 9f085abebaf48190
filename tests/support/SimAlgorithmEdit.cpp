// The instrument's algorithm editor. A layer's algorithm is a 24-byte image: bytes 1-3 join block
// k+1 to block k when they are 2 or more; bytes 5+2s and 6+2s are the sources of stage s's first
// and second input (10 stands for source 0); bytes 15-18 the input counts of stages 0-3, byte 19
// the output mode, bytes 20-23 the output counts of blocks 1-4. Sources are numbered 0 and 1 for
// the layer's two inputs and 2k, 2k+1 for the outputs of the box that ends at block k (the
// second only when that box has two outputs).
//
// Commands are parameter messages of class 11 with the layer in the first address byte:
// parameter 6 enters algorithm editing, 8 leaves it; while editing, 1 steps the input count of
// stage (third address byte - 1), 3 the output count of that block, 5 steps connection
// (third address byte - 1: stages 0-4 first inputs, 5-9 second inputs) through the sources that
// stage may take, and 4 sets the output mode. Parameter 7 stores the layer's algorithm under the
// ID its value names (editing or not).
#include "support/SimulatedInstrument.h"

#include "midi/MIDI_codec_Module.h"

#include <algorithm>

namespace testsupport {

namespace {

using platform::ByteBuffer;

bool editing(const SimulatedInstrument& sim, int channel, int layer)
{
    return std::find(sim.algorithmEditing.begin(), sim.algorithmEditing.end(), std::make_pair(channel, layer)) !=
           sim.algorithmEditing.end();
}

int at(const ByteBuffer& a, int i) { return int(a.byte(std::size_t(i))); }
void put(ByteBuffer& a, int i, int v) { a.setByte(std::size_t(i), uint8_t(v)); }

bool joinedToPrevious(const ByteBuffer& a, int block) { return block > 0 && at(a, block) >= 2; }

// The last block (0-3) of the box that block starts.
int lastOfBox(const ByteBuffer& a, int block)
{
    int last = block;
    while (last < 3 && joinedToPrevious(a, last + 1))
        ++last;
    return last;
}

// The sources stage s may take, in order.
std::vector<int> sourcesOf(const ByteBuffer& a, int stage)
{
    std::vector<int> list{0, 1};
    for (int first = 0; first < 4;) {
        const int last = lastOfBox(a, first);
        if (last + 1 > stage)
            break;
        const int k = last + 1;
        list.push_back(2 * k);
        if (at(a, 20 + last) != 0)
            list.push_back(2 * k + 1);
        first = last + 1;
    }
    return list;
}

void stepConnection(ByteBuffer& a, int connection, int step)
{
    if (connection < 0 || connection > 9 || (step != 1 && step != -1))
        return;
    const int stage = connection % 5, input = connection / 5;
    const int pos = 5 + 2 * stage + input;
    const int now = at(a, pos) == 10 ? 0 : at(a, pos);
    const std::vector<int> list = sourcesOf(a, stage);
    int index = 0;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i] <= now)
            index = int(i);
    index = std::clamp(index + step, 0, int(list.size()) - 1);
    put(a, pos, list[std::size_t(index)] == 0 ? 10 : list[std::size_t(index)]);
}

void take(SimulatedInstrument& sim, const SimulatedInstrument::ParameterMessage& p)
{
    const int channel = p.channel, layer = p.address1;
    const std::pair<int, int> key{channel, layer};
    if (p.parameter == 6) {
        if (!editing(sim, channel, layer))
            sim.algorithmEditing.push_back(key);
        return;
    }
    if (p.parameter == 8) {
        std::erase(sim.algorithmEditing, key);
        return;
    }
    if (p.parameter == 7) {
        // Save as: the layer's algorithm is stored under the ID the value names, where an
        // algorithm dump request finds it.
        if (auto a = sim.editAlgorithms.find(key); a != sim.editAlgorithms.end() && p.value >= 1 && p.value <= 8191)
            sim.objects[{5, p.value}] = a->second;
        return;
    }
    auto it = sim.editAlgorithms.find(key);
    if (!editing(sim, channel, layer) || it == sim.editAlgorithms.end())
        return;
    ByteBuffer& a = it->second;
    const int index = p.address3 - 1;
    switch (p.parameter) {
    case 1:
        if (index >= 0 && index < 4)
            put(a, 15 + index, std::clamp(at(a, 15 + index) + p.value, 0, 1));
        break;
    case 3:
        if (index >= 0 && index < 4) {
            const int v = std::clamp(at(a, 20 + index) + p.value, 0, 1);
            put(a, 20 + index, v);
            put(a, 20 + lastOfBox(a, index), v);
        }
        break;
    case 4:
        if (p.value == 0 || p.value == 1)
            put(a, 19, p.value);
        break;
    case 5:
        stepConnection(a, index, p.value);
        break;
    default:
        break;
    }
}

class AlgorithmEditHandler : public SimHandler {
public:
    bool handle(SimulatedInstrument& sim, const std::string& m) override
    {
        const std::string h = sim.header();
        if (m.size() < 13 || m.compare(0, h.size(), h) != 0 || uint8_t(m.back()) != 0xF7)
            return false;
        auto b = [&](std::size_t i) { return int(uint8_t(m[i])); };
        const int type = b(5), id = b(6) * 128 + b(7), slot = b(8), part = b(9), sub = b(10), mode = b(11);
        // Parameter messages sent before this message have taken effect (a save before the
        // request of the stored algorithm, edits before a dump request).
        applyAlgorithmEdits(sim);
        if (type != 5 || id != 0 || slot > 15 || part != 1)
            return false;
        const std::pair<int, int> key{slot, sub};
        if (mode == 1) {
            // An algorithm for the layer: kept when it is a whole image; the dump handler answers.
            const ByteBuffer image = MIDI_codec_Module::Data_Unpack(ByteBuffer::fromString(m.substr(12)));
            if (image.size() == 24)
                sim.editAlgorithms[key] = image;
            return false;
        }
        if (mode != 0 || m.size() != 13)
            return false;
        auto it = sim.editAlgorithms.find(key);
        if (it == sim.editAlgorithms.end())
            return false;
        std::string r = h + platform::bytesToString({5, 0, 0, slot, 1, sub, 1});
        r += MIDI_codec_Module::Data_Pack(it->second).toString();
        sim.send(r);
        return true;
    }
};

} // namespace

void applyAlgorithmEdits(SimulatedInstrument& sim)
{
    for (; sim.algorithmMessagesTaken < sim.parameterMessages.size(); ++sim.algorithmMessagesTaken) {
        const auto& p = sim.parameterMessages[sim.algorithmMessagesTaken];
        if (p.msgClass == 11)
            take(sim, p);
    }
}

std::unique_ptr<SimHandler> makeAlgorithmEditHandler() { return std::make_unique<AlgorithmEditHandler>(); }

} // namespace testsupport
