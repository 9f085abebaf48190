// The listing of what the program refers to: its three FX chains, and per layer where the
// layer's FX comes from and which algorithm it uses.
#include "model/MtnProgClass.h"

#include "model/Declaration_Module.h"
#include "platform/STCollection.h"
#include "model/MtnClass.h"
#include "platform/EventLoop.h"
#include "platform/Exceptions.h"

namespace {

std::string chainName(int64_t id)
{
    if (id < 0 || id > 8191)
        throw platform::OutOfBoundsException("FX chain " + std::to_string(id));
    return Declaration_Module::MtnOBJ->FXXChain[id].Name();
}

std::string chainEntry(const std::string& label, int64_t id)
{
    if (id == 0)
        return label + "NONE";
    return label + std::to_string(id) + " " + chainName(id);
}

} // namespace

void MtnProgClass::GetProgramProperty(std::vector<std::string>& lines)
{
    lines.push_back(chainEntry("FX Insert: ", CMN_E[84]));
    lines.push_back(chainEntry("Aux 1: ", CMN_E[96]));
    lines.push_back(chainEntry("Aux 2: ", CMN_E[108]));
    if (Zuvon) {
        lines.push_back("Layers: Zuv");
        return;
    }
    lines.push_back("Layers: " + std::to_string(ProgramLayerNo));
    // The windows stay responsive between layers (when no other long loop is yielding). A layer
    // count past the layer objects ends the listing with the out-of-bounds error at the first
    // missing one.
    platform::LongLoop loop;
    for (Int i = 0; i <= ProgramLayerNo - 1; ++i) {
        const std::string layer = "Layer " + std::to_string(i + 1);
        const LayerIntClass& l = layerAt(i);
        if (l.MLbL.empty()) {
            lines.push_back(layer + " NO DATA!");
            lines.push_back(Declaration_Module::NL);
            loop.yield();
            continue;
        }
        const Int mode = l.lprm_280_LFX_mode();
        const Int insert = l.lprm_277_LFX_Insert();
        const Int source = l.lprm_281_LFX_LayerNo();
        const Int alg = l.lprm_300();
        if (mode == 0)
            lines.push_back(layer + " FX: PROGRAM");
        else if (mode == 1)
            lines.push_back(insert == 0 ? layer + " FX: NONE" : layer + " FX: " + std::to_string(insert) + " " + chainName(insert));
        else if (mode == 2)
            lines.push_back(source == 0 ? layer + " FX: NONE" : layer + " FX: -> Layer FX " + std::to_string(source));
        lines.push_back(alg == 0 ? layer + " ALG: NONE" : layer + " ALG: " + std::to_string(alg));
        loop.yield();
    }
}

void MtnProgClass::GetProgramProperty(STCollection& collection)
{
    std::vector<std::string> lines;
    try {
        GetProgramProperty(lines);
    } catch (...) {
        // The entries made before the failure stay, as the caller sees them.
        for (const auto& line : lines)
            collection.Add(line);
        throw;
    }
    for (const auto& line : lines)
        collection.Add(line);
}
