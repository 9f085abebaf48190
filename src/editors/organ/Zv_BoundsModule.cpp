#include "editors/organ/Zv_BoundsModule.h"

#include "editors/program/New_ProgramModule.h"
#include "platform/EventLoop.h"

namespace Zv_BoundsModule {

std::array<int64_t, descriptors::kOrganRects> ZvC_L{}, ZvC_T{}, ZvC_W{}, ZvC_H{}, ZvC_Y{};

namespace {

auto organAt = [](int slot) { return New_ProgramModule::QVRZuv(slot); };
auto layerAt = [](int slot) { return New_ProgramModule::QVRLAY(slot); };
auto commonAt = [](int slot) { return New_ProgramModule::QVRCOM(slot); };

} // namespace

void MakeZvbounds()
{
    const auto rects = descriptors::organPanelRects();
    for (std::size_t i = 0; i < rects.size(); ++i) {
        ZvC_L[i] = rects[i].left;
        ZvC_T[i] = rects[i].top;
        ZvC_W[i] = rects[i].width;
        ZvC_H[i] = rects[i].height;
    }
    ZvC_Y = descriptors::organRowTops();
}

void Initialize_zv_EQ() { describeEq(organAt); }

void Initialize_zv_DrawBars()
{
    platform::LoopTurns turns(nullptr);
    describeDrawBars(organAt, [&] { turns.yield(); });
}

void Initialize_zv_Misc()
{
    // The layer page's pedal rows take their short captions here, once at start-up; the standard
    // layer set-up puts its own captions back when a standard program follows an organ one.
    describeMisc(organAt, layerAt);
}

void Initialize_zv_Perc() { describePerc(organAt); }

void Initialize_zv_Output() { describeOutput(commonAt, layerAt); }

void Initialize_zv_ToneWheel() { describeToneWheel(organAt, commonAt, layerAt); }

void Initialize_zv_DSP() { describeDsp(layerAt); }

} // namespace Zv_BoundsModule
