// The instrument's organ programs:
// - the organ part (program dump part 2) of a channel's edit program is answered from
//   `editPrograms` where `dumps` holds nothing for it;
// - organ parameter messages (class 3) are read by the instrument's own organ address layout,
//   kept by channel and organ parameter in `organParameters`, and written into the organ
//   segment of the channel's edit program (a drawbar's message carries its position, which the
//   segment stores in the scale its byte 8 names: nine steps while it is 255, else 128).
#include "model/ObjProgramClass.h"
#include "support/SimulatedInstrument.h"

namespace testsupport {

namespace {

constexpr int kProgramDump = 2;
constexpr int kOrganClass = 3;
constexpr int kOrganPart = 2;

int b(const std::string& m, std::size_t i) { return i < m.size() ? int(uint8_t(m[i])) : 0; }

// The instrument's organ addresses: (segment 112, first parameter 114) of a run of organ
// parameters, the run's first organ number and its length.
struct Run {
    int segment, firstAddress, firstOrgan, count;
};
constexpr Run kRuns[] = {
    {0, 1, 2, 24},   // the tone-wheel and drawbar settings 2-25
    {0, 25, 28, 1},  {0, 26, 29, 1}, {0, 27, 64, 1}, {0, 28, 30, 8}, {0, 36, 65, 1}, // the EQ
    {1, 0, 38, 1},   {1, 1, 40, 24},  // percussion and key click 40-63
    {1, 25, 66, 5},  // retrigger, leakage mode, rotary, vibrato/chorus 66-70
    {1, 30, 72, 14}, // drawbars 72-80, note attack/release, random, lower transpose 81-85
    {1, 44, 87, 1},  // rotary pedal
};

// The stored byte of a drawbar at a position, in the segment's scale.
int drawbarByte(bool nineStep, int position)
{
    if (!nineStep)
        return 127 - position;
    constexpr int kNineStep[9] = {127, 107, 92, 77, 63, 49, 35, 21, 0};
    return position >= 0 && position <= 8 ? kNineStep[position] : 0;
}

int organNumberAt(int segment, int address)
{
    for (const Run& r : kRuns)
        if (r.segment == segment && address >= r.firstAddress && address < r.firstAddress + r.count)
            return r.firstOrgan + (address - r.firstAddress);
    return -1;
}

class OrganRequests : public SimHandler {
public:
    bool handle(SimulatedInstrument& sim, const std::string& m) override
    {
        const std::string h = sim.header();
        if (m.size() != 13 || m.compare(0, h.size(), h) != 0 || b(m, 5) != kProgramDump || b(m, 11) != 0)
            return false;
        const int id = b(m, 6) * 128 + b(m, 7), slot = b(m, 8), part = b(m, 9), sub = b(m, 10);
        if (id != 0 || part != kOrganPart || sim.dumps.count({kProgramDump, id, slot, part, sub}))
            return false;
        auto it = sim.editPrograms.find(slot);
        if (it == sim.editPrograms.end())
            return false;
        ObjProgramClass p;
        p.CopyFrom(it->second);
        if (!p.Zuvon())
            return false; // a standard program has no organ part
        const platform::ByteBuffer data = p.EXPORT_Zuv();
        std::string r = h + platform::bytesToString({kProgramDump, 0, 0, slot, part, sub, 1});
        r += data.toString();
        if (uint8_t(r.back()) != 0xF7)
            r.push_back(char(0xF7));
        sim.send(r);
        return true;
    }
};

} // namespace

std::unique_ptr<SimHandler> makeOrganRequestHandler() { return std::make_unique<OrganRequests>(); }

bool applyOrganParameter(SimulatedInstrument& sim, const SimulatedInstrument::ParameterMessage& p)
{
    if (p.msgClass != kOrganClass || p.address1 != 0 || p.address3 != 0)
        return false;
    const int n = organNumberAt(p.address2, p.parameter);
    if (n < 0)
        return false;
    sim.organParameters[{p.channel, n}] = p.value;
    auto it = sim.editPrograms.find(p.channel);
    if (it == sim.editPrograms.end())
        return true;
    ObjProgramClass program;
    program.CopyFrom(it->second);
    platform::ByteBuffer segment = program.GET_Zuv();
    if (segment.size() <= std::size_t(n))
        return true;
    const bool drawbar = n >= 72 && n <= 80;
    const int stored = drawbar ? drawbarByte(segment.size() > 8 && segment.byte(8) == 255, p.value) : p.value;
    segment.setByte(std::size_t(n), uint8_t(stored < 0 ? stored + 256 : stored));
    program.SET_Zuv(segment);
    it->second = program.DATA;
    return true;
}

} // namespace testsupport
