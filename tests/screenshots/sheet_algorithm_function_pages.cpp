// The layer editor's algorithm page (three blocks with functions, one without, badges for the
// MIDI-controller sources) and its FUNCTIONS page with the program's globals off and on.
#include "ScreenshotRegistry.h"

#include "model/Declaration_Module.h"
#include "model/Program_Banks_Module.h"
#include "controls/ControlDomains.h"
#include "model/AlgControl.h"
#include "editors/layer/AlgFunctionTexts.h"
#include "editors/layer/FunWinCon.h"
#include "editors/layer/FunctionPageLayout.h"
#include "editors/layer/LayerLabels.h"
#include "editors/layer/LRC_QuironCon.h"
#include "model/ModToVP_module.h"
#include "editors/program/New_ProgramModule.h"
#include "editors/program/ProgramPageHooks.h"
#include "model/LayerMap.h"
#include "model/MtnProgClass.h"
#include "model/Alg_Fun_Module.h"
#include "tables/LayerBoundsModule.h"

namespace {

namespace D = Declaration_Module;
namespace M = ModToVP_module;
namespace P = New_ProgramModule;
using Int = int64_t;

// The value texts the pages' controls ask for.
struct PageLabels : controls::LabelProvider {
    std::string Let_AlgMod_Label(Int block, Int field, Int value) override
    {
        return AlgFunctionTexts::blockFieldText(D::CUR_CHANNEL, block, field, value);
    }
    // The editor's own texts: the function inputs' constants read -0.99 to 0.99.
    std::string Let_Layer_Label(Int channel, Int layer, Int param, Int value) override
    {
        return Layer_Module::Let_Layer_Label(channel, layer, param, value);
    }
    std::string Let_PrgCommon_Label(Int channel, Int param, Int value) override
    {
        return Layer_Module::Let_PrgCommon_Label(channel, param, value);
    }
};

struct PagesState {
    PagesState()
    {
        P::resetAll();
        P::Initialize_QVRCOM();
        P::Initialize_QVRLAY();
        P::installDomains();
        ProgramPageHooks::clear();
        Program_Banks_Module::configLayerMap();
        for (auto& b : Program_Banks_Module::MtnEDIT)
            b.create();
        LayerBoundsModule::MakeLayerBounds();
        D::CUR_CHANNEL = 0;
        D::CUR_LAYER = 0;
        D::LAYR_Win = true;
        Alg_Fun_Module::AlgCnt = std::make_shared<AlgControl>();
        controls::setLabelProvider(std::make_shared<PageLabels>());
    }
    ~PagesState()
    {
        for (auto* t : {&M::Mod_A_Box, &M::Mod_B_Box, &M::Mod_C_Box, &M::Mod_D_Box})
            *t = M::BoxTable{};
        Alg_Fun_Module::AlgCnt.reset();
        controls::clearDomains();
        controls::setLabelProvider(nullptr);
        P::resetAll();
        for (auto& b : Program_Banks_Module::MtnEDIT)
            b.clear();
        D::LAYR_Win = false;
    }
};

void fillBlock(M::BoxTable& box, int64_t code, std::array<int64_t, 14> fields)
{
    for (std::size_t f = 0; f < fields.size(); ++f)
        box[0][f] = fields[f];
    box[0][14] = code;
}

screenshots::Sheet algorithm("algorithm-function-pages", [](const screenshots::Output& out) {
    PagesState state;
    // Grouping 1+1+2: a saw on block A with the mod wheel and a knob, a low pass on block B on
    // volume, a two-pole low pass over blocks C and D with a pedal as depth control and an
    // internal source.
    Alg_Fun_Module::AlgCnt->AlgTypeNo = 4;
    fillBlock(M::Mod_A_Box, 72, {12, 12, 40, -30, 1, 90, 0, -50, 80, 16, 1, 0, 0, 20});
    fillBlock(M::Mod_B_Box, 15, {40, -5, 0, 60, 7, -40, 0, 0, 123, 0, 2, 0, 0, 0});
    fillBlock(M::Mod_C_Box, 2, {20, 0, 120, 0, 35, 12, 64, 0, 0, 0, 3, 0, 0, 0});
    fillBlock(M::Mod_D_Box, 0, {30, 0, 50, 20, 0, 30, 0, 0, 0, 0, 0, 0, 0, 0});
    {
        LRC_QuironCon page;
        page.DisplayFunction(0, 0);
        out.saveWidget("algorithm-page.png", page);
    }
    for (bool globals : {false, true}) {
        Program_Banks_Module::MtnEDIT[0]->GlobalsON = globals;
        auto& l = P::PRG_LAY[0][0];
        l[112] = 1;   // Mod Wheel
        l[113] = 200; // a constant
        l[114] = 140;
        l[115] = 7;
        l[116] = 192;
        l[117] = 2;
        l[118] = 251;
        l[119] = 133;
        l[120] = 3;
        l[121] = 10;
        l[122] = 0;
        l[123] = 25;
        auto& c = P::PRG_COM[0];
        c[68] = 4;
        c[69] = 230;
        c[67] = 6;
        c[78] = 150;
        c[79] = 1;
        c[77] = 12;
        FunWinCon page;
        for (int row : {1, 3}) {
            const auto caption = FunctionPageLayout::rowCaption(row, globals);
            page.setRowLabel(row, std::string(caption.text), caption.colour);
        }
        page.update_Group();
        out.saveWidget(globals ? "functions-page-globals.png" : "functions-page.png", page);
    }
});

} // namespace
