// The instrument's info page of each channel's edit program:
// - the request of a channel's virtual-parameter table (part 5) is answered from `editPrograms`
//   where `dumps` holds nothing for it;
// - an info-page parameter message (class 1, 112 = 9, 111 the entry's subsystem, 113 the entry,
//   114 = 1 its value or 2 its MIDI controller) changes that entry of the edit program's table,
//   read by the instrument's table layout (4 header bytes, then subsystem, control, value 0-127
//   or 255 for none, controller per entry). A message whose subsystem is not the entry's names
//   another parameter and changes nothing here.
#include "midi/MIDI_codec_Module.h"
#include "model/ObjProgramClass.h"
#include "support/SimulatedInstrument.h"

namespace testsupport {

namespace {

constexpr int kProgramDump = 2;
constexpr int kTablePart = 5;

int b(const std::string& m, std::size_t i) { return i < m.size() ? int(uint8_t(m[i])) : 0; }

platform::ByteBuffer packedWithHeader(const platform::ByteBuffer& block)
{
    platform::ByteBuffer all = platform::ByteBuffer::fromBytes({0, 0, int(block.size() / 256), int(block.size() % 256)});
    all.append(block);
    return MIDI_codec_Module::Data_Pack(all);
}

class InfoPageRequests : public SimHandler {
public:
    bool handle(SimulatedInstrument& sim, const std::string& m) override
    {
        const std::string h = sim.header();
        if (m.size() != 13 || m.compare(0, h.size(), h) != 0 || b(m, 5) != kProgramDump || b(m, 11) != 0 ||
            b(m, 9) != kTablePart)
            return false;
        const int id = b(m, 6) * 128 + b(m, 7), slot = b(m, 8);
        if (id != 0 || sim.dumps.count({kProgramDump, id, slot, kTablePart, 0}))
            return false;
        auto it = sim.editPrograms.find(slot);
        if (it == sim.editPrograms.end())
            return false;
        ObjProgramClass p;
        p.CopyFrom(it->second);
        platform::ByteBuffer table = p.GET_VPS();
        if (table.size() < 4)
            table = platform::ByteBuffer::fromBytes({0, 3, 0, 0});
        std::string reply = h + platform::bytesToString({kProgramDump, 0, 0, slot, kTablePart, 0, 1});
        reply += packedWithHeader(table).toString();
        sim.send(reply);
        return true;
    }
};

} // namespace

std::unique_ptr<SimHandler> makeInfoPageRequestHandler() { return std::make_unique<InfoPageRequests>(); }

bool applyInfoPageParameter(SimulatedInstrument& sim, const SimulatedInstrument::ParameterMessage& p)
{
    if (p.msgClass != 1 || p.address2 != 9 || (p.parameter != 1 && p.parameter != 2))
        return false;
    auto it = sim.editPrograms.find(p.channel);
    if (it == sim.editPrograms.end())
        return false;
    ObjProgramClass program;
    program.CopyFrom(it->second);
    platform::ByteBuffer table = program.GET_VPS();
    const int entry = p.address3;
    if (table.size() < 4 || entry >= 256 * table.byte(2) + table.byte(3))
        return false;
    const std::size_t at = std::size_t(4 + 4 * entry);
    if (at + 4 > table.size() || table.byte(at) != p.address1)
        return false;
    if (p.parameter == 1)
        table.setByte(at + 2, uint8_t(p.value < 0 || p.value > 127 ? 255 : p.value));
    else if (p.value >= 0 && p.value <= 127)
        table.setByte(at + 3, uint8_t(p.value));
    else
        return false;
    program.IMPORT_VirPar(packedWithHeader(table));
    it->second = program.DATA;
    return true;
}

} // namespace testsupport
