#include "model/FXChainUsage.h"

#include "model/MtnClass.h"

#include <algorithm>
#include <cstdio>

namespace FXChainUsage {

namespace {

struct Entry {
    Int program;
    std::string name;
    Int insert = 0, aux1 = 0, aux2 = 0;
    std::vector<Int> layers;
};

std::vector<Entry>& cache()
{
    static std::vector<Entry> c;
    return c;
}
bool& built()
{
    static bool b = false;
    return b;
}

bool build(const MtnClass& store, const std::function<bool(Int)>& progress)
{
    std::vector<Entry> entries;
    for (Int p = 1; p < MtnClass::kSlots; ++p) {
        if (progress && !progress(p))
            return false;
        const ObjProgramClass& program = store.Program[std::size_t(p)];
        if (!program.OK())
            continue;
        Entry e{p, program.Name()};
        e.insert = program.PAR_GET_Common(84);
        e.aux1 = program.PAR_GET_Common(96);
        e.aux2 = program.PAR_GET_Common(108);
        const Int layers = std::clamp<Int>(program.FUN_Layer_Count(), 0, ObjProgramClass::kMaxLayers);
        for (Int l = 0; l < layers; ++l)
            e.layers.push_back(program.FUN_FX_Layer_ID(l));
        entries.push_back(std::move(e));
    }
    cache() = std::move(entries);
    built() = true;
    return true;
}

} // namespace

void reset()
{
    cache().clear();
    built() = false;
}

bool cached() { return built(); }

std::vector<std::string> programsUsing(const MtnClass& store, Int id, const std::function<bool(Int)>& progress)
{
    std::vector<std::string> lines;
    if (id < 1)
        return lines;
    if (!built() && !build(store, progress))
        return lines;
    for (const Entry& e : cache()) {
        char number[8];
        std::snprintf(number, sizeof number, "%04lld", static_cast<long long>(e.program));
        const std::string head = std::string(number) + "  " + e.name + ":  ";
        if (e.insert == id)
            lines.push_back(head + "FX Insert");
        if (e.aux1 == id)
            lines.push_back(head + "Aux 1");
        if (e.aux2 == id)
            lines.push_back(head + "Aux 2");
        for (std::size_t l = 0; l < e.layers.size(); ++l)
            if (e.layers[l] == id)
                lines.push_back(head + "Layer " + std::to_string(l + 1));
    }
    return lines;
}

} // namespace FXChainUsage
