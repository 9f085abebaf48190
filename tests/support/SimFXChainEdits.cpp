// The FX chains of the instrument's edit programs as they change:
// - an info block dump (type 13, ID 0, slot s, part 4, sub = the chain's position, mode 1, packed
//   data) replaces the info block of chain (s, position); the dump handler acknowledges it;
// - parameter messages of the FX chains (class 8: the insert chain of the layer in address 1;
//   class 7: address 1 0, 1, 3 the chains 32, 33, 35) change the chain base, read by the
//   instrument's own layout: group 0 the LFOs (parameters 0 min rate, 1 max rate, 2 rate
//   control, 3 shape, 4 phase), group 1 the ASRs (0 trigger, 1 mode, 2 delay, 3 attack,
//   4 release), group 2 the function generators (0 function, 1 input a, 2 input b), group 3 the
//   modulation records (0 box: 0 none, k + 1 box k; 1 parameter; 2 adjust; 3 source; 4 depth).
#include "midi/MIDI_codec_Module.h"
#include "support/SimulatedInstrument.h"

namespace testsupport {

namespace {

using platform::ByteBuffer;

constexpr int kFXChain = 13, kInfoPart = 4;
constexpr std::size_t kHeaderSize = 5;

// The chain base offset a message addresses, or -1.
int offsetOf(int group, int index, int parameter)
{
    static constexpr int kLfo[5] = {5, 6, 4, 8, 7}; // by parameter: min, max, rate control, shape, phase
    switch (group) {
    case 0:
        if (index < 0 || index > 1 || parameter < 0 || parameter > 4)
            return -1;
        return kLfo[parameter] + 8 * index;
    case 1:
        if (index < 0 || index > 1 || parameter < 0 || parameter > 4)
            return -1;
        return (index == 0 ? 20 : 28) + (parameter == 4 ? 5 : parameter);
    case 2:
        if (index < 0 || index > 3 || parameter < 0 || parameter > 2)
            return -1;
        return 35 + 4 * index + parameter;
    case 3:
        if (index < 0 || index > 29 || parameter < 0 || parameter > 4)
            return -1;
        return 50 + 10 * index + 2 * parameter;
    default: return -1;
    }
}

class FXChainEditHandler : public SimHandler {
public:
    bool handle(SimulatedInstrument& sim, const std::string& m) override
    {
        const std::string h = sim.header();
        if (m.size() < 13 || m.compare(0, h.size(), h) != 0 || uint8_t(m.back()) != 0xF7)
            return false;
        auto b = [&](std::size_t i) { return int(uint8_t(m[i])); };
        if (b(kHeaderSize) != kFXChain || b(6) != 0 || b(7) != 0 || b(9) != kInfoPart || b(11) != 1)
            return false;
        auto it = sim.fxChains.find({b(8), b(10)});
        if (it != sim.fxChains.end())
            it->second.info = MIDI_codec_Module::Data_Unpack(ByteBuffer::fromString(m.substr(12)));
        return false; // the dump handler acknowledges it
    }
};

} // namespace

std::unique_ptr<SimHandler> makeFXChainEditHandler() { return std::make_unique<FXChainEditHandler>(); }

bool applyFXChainParameter(SimulatedInstrument& sim, const SimulatedInstrument::ParameterMessage& p)
{
    int position = -1;
    if (p.msgClass == 8)
        position = p.address1;
    else if (p.msgClass == 7)
        position = p.address1 == 0 ? 32 : p.address1 == 1 ? 33 : p.address1 == 3 ? 35 : -1;
    if (position < 0)
        return false;
    auto it = sim.fxChains.find({p.channel, position});
    if (it == sim.fxChains.end())
        return false;
    const int o = offsetOf(p.address2, p.address3, p.parameter);
    ByteBuffer& base = it->second.base;
    if (o < 0 || std::size_t(o) + 2 > base.size())
        return false;
    if (p.address2 != 3) {
        base.setByte(std::size_t(o), p.value);
        return true;
    }
    const int field = p.parameter;
    if (field == 0) {
        if (p.value <= 0) {
            base.setUInt16(std::size_t(o), 0xFFFF);
        } else {
            base.setByte(std::size_t(o), 0);
            base.setByte(std::size_t(o) + 1, p.value - 1);
        }
    } else if (field == 1) {
        base.setUInt16(std::size_t(o), p.value < 0 ? 0xFFFF : unsigned(p.value));
    } else {
        base.setByte(std::size_t(o), p.value < 0 ? 0xFF : 0);
        base.setByte(std::size_t(o) + 1, p.value < 0 ? p.value + 256 : p.value);
    }
    return true;
}

} // namespace testsupport
