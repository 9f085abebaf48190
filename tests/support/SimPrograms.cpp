// Program section dumps (object type 2, mode 3: layers, organ segment, info page, table) are
// acknowledged like the instrument does, so a spool of them runs to its end, or refused where
// `refusedDumps` says; an instrument told not to acknowledge them takes them and answers nothing.
// The common part (mode 1) is acknowledged by the dump handler. applyProgramDump puts one such message into a
// stored program the way the instrument assembles it.
#include "midi/MIDI_codec_Module.h"
#include "model/ObjProgramClass.h"
#include "support/SimulatedInstrument.h"

namespace testsupport {

namespace {

bool placeholder(const std::string& data)
{
    for (std::size_t i = 0; i + 1 < data.size(); ++i)
        if (data[i] != 0)
            return false;
    return true;
}

class ProgramDumpHandler : public SimHandler {
public:
    bool handle(SimulatedInstrument& sim, const std::string& m) override
    {
        const std::string h = sim.header();
        if (m.size() < 13 || m.compare(0, h.size(), h) != 0 || uint8_t(m.back()) != 0xF7)
            return false;
        auto b = [&](std::size_t i) { return int(uint8_t(m[i])); };
        if (b(5) != 2 || b(11) != 3)
            return false;
        if (!sim.acknowledgesProgramSections)
            return true;
        const auto refused = sim.refusedDumps.find({2, b(6) * 128 + b(7), b(8), b(9), b(10)});
        const int code = refused != sim.refusedDumps.end() ? refused->second : 0;
        sim.send(h + platform::bytesToString({2, b(6), b(7), b(8), b(9), b(10), code, 0xF7}));
        return true;
    }
};

} // namespace

std::unique_ptr<SimHandler> makeProgramDumpHandler() { return std::make_unique<ProgramDumpHandler>(); }

bool applyProgramDump(ObjProgramClass& program, const std::string& m)
{
    if (m.size() < 13 || uint8_t(m[5]) != 2)
        return false;
    const int part = uint8_t(m[9]);
    const int sub = uint8_t(m[10]);
    const std::string data = m.substr(12);
    const platform::ByteBuffer block = platform::ByteBuffer::fromString(data);
    switch (part) {
    case 0: {
        const platform::ByteBuffer common = MIDI_codec_Module::Data_Unpack(block.mid(20, block.size() - 20));
        const int64_t count = common.byte(35);
        // Each step must change the count: a program without an image takes no layer.
        for (int64_t n = program.FUN_Layer_Count(); n > count && n > 1; n = program.FUN_Layer_Count()) {
            program.Layer_Delete(n - 1);
            if (program.FUN_Layer_Count() == n)
                return false;
        }
        for (int64_t n = program.FUN_Layer_Count(); n < count; n = program.FUN_Layer_Count()) {
            program.Layer_Insert(n);
            if (program.FUN_Layer_Count() == n)
                return false;
        }
        program.IMPORT_Common(block);
        return true;
    }
    case 1:
        if (placeholder(data))
            return true;
        for (int64_t n = program.FUN_Layer_Count(); n <= sub; n = program.FUN_Layer_Count()) {
            program.Layer_Insert(n);
            if (program.FUN_Layer_Count() == n)
                return false;
        }
        program.IMPORT_Layer(sub, block);
        return true;
    case 2:
        if (!placeholder(data))
            program.IMPORT_Zuv(block);
        return true;
    case 4: program.IMPORT_Info(block); return true;
    case 5: program.IMPORT_VirPar(block); return true;
    default: return false;
    }
}

} // namespace testsupport
