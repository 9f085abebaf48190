#include "model/SetupValueLabels.h"

#include "model/ObjectNameTexts.h"
#include "model/VP_Module.h"
#include "tables/FXScaleTexts.h"
#include "tables/SetupEqCompTexts.h"
#include "tables/SetupValueTexts.h"

#include <initializer_list>

namespace Setup_Module {

namespace {
std::string listed(std::initializer_list<const char*> texts, int64_t v)
{
    if (v < 0 || v >= static_cast<int64_t>(texts.size()))
        return {};
    return *(texts.begin() + v);
}
} // namespace

std::string Let_Setup_Label(int64_t kind, int64_t v)
{
    namespace L = Mtn_Labels_Module;
    switch (kind) {
    case 60: return std::to_string(v + 1);
    case 69: return v < 0 ? "PRG" : std::to_string(v) + "%";
    case 100: return listed({"N ", "(Y)", "Y"}, v);
    case 101: return L::PEPFXCHAIN(v);
    case 102: return listed({"NO", "YES"}, v);
    case 103: return VP_Module::get_ModControl(0, v, false);
    case 104: return listed({"OUT", "IN"}, v);
    case 105: return listed({"(L+R)/2", "LEFT", "RIGHT"}, v);
    case 106: return listed({"L+R", "LEFT", "RIGHT"}, v);
    case 107: return FX_Fun_Module::FXF_Gain(v);
    case 108: return L::SCE_25088_Frq(v);
    case 109: return L::SCE_EQWidth(v);
    case 110: return L::SCE_228ms(v);
    case 111: return L::SCE_3000ms(v);
    case 112: return L::SCE_EQRatio(v);
    case 113: return listed({"EQ=>Compressor", "Compressor=>EQ"}, v);
    case 114: return listed({"Master FX Enabled", "Master FX Bypassed"}, v);
    case 115: return listed({"MASTER", "MULTI"}, v);
    case 116: return v == -1 ? "PRG" : std::to_string(v - 96) + " dB";
    case 117: return L::SEP_FXChnRT(v);
    case 122: return L::PEPFXOUT(v);
    default: return std::to_string(v);
    }
}

} // namespace Setup_Module
