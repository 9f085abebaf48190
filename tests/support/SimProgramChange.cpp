#include "support/SimProgramChange.h"

#include "model/MtnProgClass.h"
#include "model/ObjProgramClass.h"

namespace testsupport {

namespace {

constexpr int kStoredProgram = 2;
constexpr int kChangeProgram = 0x20;

class ProgramChangeHandler : public SimHandler {
public:
    bool handle(SimulatedInstrument& sim, const std::string& m) override
    {
        const std::string h = sim.header();
        if (m.size() != h.size() + 5 || m.compare(0, h.size(), h) != 0 || uint8_t(m.back()) != 0xF7 ||
            uint8_t(m[h.size()]) != kChangeProgram)
            return false;
        const int channel = uint8_t(m[h.size() + 1]);
        const int id = uint8_t(m[h.size() + 2]) * 128 + uint8_t(m[h.size() + 3]);
        if (channel > 15)
            return false;
        if (auto it = sim.objects.find({kStoredProgram, id}); it != sim.objects.end())
            sim.editPrograms[channel] = it->second;
        return true;
    }
};

class EditProgramRequestHandler : public SimHandler {
public:
    bool handle(SimulatedInstrument& sim, const std::string& m) override
    {
        const std::string h = sim.header();
        if (m.size() != h.size() + 8 || m.compare(0, h.size(), h) != 0 || uint8_t(m.back()) != 0xF7)
            return false;
        auto b = [&](std::size_t i) { return int(uint8_t(m[h.size() + i])); };
        const int type = b(0), id = b(1) * 128 + b(2), slot = b(3), part = b(4), sub = b(5), mode = b(6);
        if (type != kStoredProgram || id != 0 || slot > 15 || mode != 0 || (part != 0 && part != 1))
            return false;
        auto it = sim.editPrograms.find(slot);
        if (it == sim.editPrograms.end())
            return false;
        ObjProgramClass stored;
        stored.CopyFrom(it->second);
        MtnProgClass program;
        program.CopyFrom_Obj(stored);
        for (const auto& d : program.DumpMessages(0, slot)) {
            std::string r = d.message;
            if ((d.kind != 0 && d.kind != 1) || int(uint8_t(r[h.size() + 4])) != part ||
                int(uint8_t(r[h.size() + 5])) != sub)
                continue;
            r[h.size() + 6] = char(1); // the answer to a request is a plain dump, whatever part it holds
            sim.send(r);
            return true;
        }
        return false;
    }
};

} // namespace

std::unique_ptr<SimHandler> makeEditProgramRequestHandler() { return std::make_unique<EditProgramRequestHandler>(); }

std::unique_ptr<SimHandler> makeProgramChangeHandler() { return std::make_unique<ProgramChangeHandler>(); }

} // namespace testsupport
