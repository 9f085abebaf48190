// The organ program editor "Zuv Edit" for an organ program on channel 1, scrolled to each of its
// page buttons' rows: tone wheels, EQ, program FX, output and drawbars; percussion and key click;
// the miscellaneous settings and the DSP page; the ASR, LFO and functions pages.
#include "ScreenshotRegistry.h"

#include "controls/LCDClass.h"
#include "editors/organ/ZuvWin.h"
#include "editors/organ/Zv_BoundsModule.h"
#include "editors/program/New_ProgramModule.h"
#include "model/Declaration_Module.h"
#include "model/LayerMap.h"
#include "model/MtnProgClass.h"
#include "model/Program_Banks_Module.h"

namespace {

namespace D = Declaration_Module;
namespace NP = New_ProgramModule;

void loadOrganProgram()
{
    screenshots::buildProgramPages();
    Zv_BoundsModule::MakeZvbounds();
    ZuvWin::install();
    Program_Banks_Module::configLayerMap();
    auto& ref = Program_Banks_Module::MtnEDIT[0];
    if (!ref)
        ref.create();
    MtnProgClass& p = ref();
    p.ProgramLayerNo = 1;
    p.Zuvon = true;
    D::Zuv_MODE[0] = true;
    D::CUR_CHANNEL = 0; // channel 1's program is the one the windows show
    p.CMN_E[37] = 2;
    p.CMN_E[53] = 2;
    p.CMN_E[55] = -3;
    NP::APL_PrgCom(0, p.CMN_E);
    platform::ByteBuffer layer(LayerIntClass::kImageSize);
    p.Set_Layer(0, layer);
    p.LAY_X[0].SetParameter(2, LayerIntClass::kOrganXposeOffset); // Upper XPose 0 ST
    p.LAY_X[0].SetParameter(76, -4);
    p.LAY_X[0].SetParameter(218, 12);
    NP::APL_StdLayer(0, 0, p.LAY_X[0].DAT_L);
    // A drawbar registration 888000000 on nine-step drawbars, a little EQ and percussion on.
    platform::ByteBuffer seg(MtnProgClass::kOrganSize);
    seg.setByte(8, 255);
    const int levels[9] = {127, 127, 127, 0, 0, 0, 0, 0, 0}; // 127 pulls a drawbar fully out
    for (int k = 0; k < 9; ++k)
        seg.setByte(std::size_t(72 + k), levels[k]);
    const std::pair<int, int> bytes[] = {{3, 91}, {13, 1}, {23, 2}, {25, 256 - 6}, {28, 15}, {29, 40}, {64, 8},
                                         {30, 256 - 20}, {31, 70}, {32, 12}, {36, 10}, {37, 110}, {65, 4},
                                         {43, 1},  {46, 1}, {44, 1}, {47, 3}, {48, 2}, {49, 5}, {52, 200},
                                         {56, 60}, {60, 256 - 30}, {9, 255}, {40, 60}, {41, 150}, {42, 40},
                                         {12, 70}, {24, 256 - 6}, {68, 1}, {69, 1}, {70, 3}, {87, 1}, {81, 1}};
    for (auto [n, b] : bytes)
        seg.setByte(std::size_t(n), b);
    p.DAT_K = seg;
    NP::APL_ZuvLayer(0, seg);
}

screenshots::Sheet sheet("organ-window", [](const screenshots::Output& out) {
    loadOrganProgram();
    D::CUR_CHANNEL = 0;
    D::CUR_LAYER = 0;
    ZuvWin& w = ZuvWin::instance();
    w.NoDump = true;
    w.LCD->SetCaptions({"Tonewheel B3", "Organ", "Jazz"}, 4, 1);
    w.DisplayCOM(0);
    w.DisplayLayer();
    w.DisplayZv();
    const std::pair<int, const char*> rows[] = {{0, "organ-window-tone-wheel.png"}, {3, "organ-window-percussion.png"},
                                                {4, "organ-window-misc-dsp.png"}, {6, "organ-window-asr-lfo-functions.png"}};
    for (auto [row, file] : rows) {
        w.ArrControls(row);
        out.saveWidget(file, w);
    }
    w.close();
});

} // namespace
