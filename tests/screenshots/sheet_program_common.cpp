// The program-common window on a received two-layer program, on its common-parameter page and
// on its program FX page, and the sliders window.
#include "ScreenshotRegistry.h"

#include "model/Declaration_Module.h"
#include "model/Program_Banks_Module.h"
#include "controls/ButtonLayerClass.h"
#include "controls/LscrollClass.h"
#include "editors/layer/host/LayerSumCon.h"
#include "editors/program/New_ProgramModule.h"
#include "editors/program/PrgCOMM.h"
#include "editors/program/ProgComm_Module.h"
#include "editors/program/ProgramPageHooks.h"
#include "editors/program/SlidWin.h"
#include "midi/ClockWin.h"
#include "model/LayerMap.h"
#include "model/MtnProgClass.h"
#include "model/ProgramViews.h"
#include "../model/EditBufferTestImages.h"
#include "support/SimulatedInstrument.h"
#include "support/TestEnvironment.h"

namespace {

screenshots::Sheet sheet("program-common", [](const screenshots::Output& out) {
    namespace D = Declaration_Module;
    using namespace editbuftest;
    // The simulated instrument is a local of the sheet, so it outlives the window work below, and
    // its output is opened before the pages are built.
    testsupport::SimulatedInstrument sim;
    sim.transport().openOutput(0);
    screenshots::buildProgramPages();
    // Views left from earlier are dropped before the program's own views are installed.
    ProgramViews::install(nullptr);
    New_ProgramModule::installProgramViews();
    ProgComm_Module::install();
    PrgCOMM::installHooks();
    Program_Banks_Module::configLayerMap();
    for (int ch = 0; ch < 16; ++ch)
        Program_Banks_Module::MtnEDIT[ch].create();
    D::CUR_CHANNEL = 0;
    D::CUR_Prg[0] = 4101;

    PrgCOMM& w = PrgCOMM::instance();
    w.show();
    testsupport::settle();
    // This refers to the program held in channel 0's slot, so it may not be used once the slots
    // are cleared at the end.
    MtnProgClass& p = Program_Banks_Module::MtnEDIT[0]();
    // The common part comes first, made for two layers, and layers 0 and 1 are then filled to
    // match. Display and summaries follow only when the data is complete.
    p.Unpack_Common(commonPart("Warm Strings", commonImage(2)));
    p.Set_Layer(0, layerImage(0));
    p.Set_Layer(1, layerImage(1));
    p.Display_Common(0);
    p.Set_Summary(0, 0);
    p.Set_Summary(0, 1);
    // The test image's pattern bytes make odd values; a program as a musician would set it.
    const std::pair<int, int> values[] = {{55, -6}, {58, 0}, {57, 0}, {40, 0}, {37, 2}, {53, 2},
                                          {84, 4120}, {96, 4121}, {108, 4122}, {86, 40}, {87, 25},
                                          {90, 0}, {91, 0}, {176, 0}, {177, 1}, {102, 1}, {104, 1}, {38, 40}};
    // Written after the program has been displayed, so these values replace those taken from the
    // test image.
    for (auto [n, v] : values)
        New_ProgramModule::PRG_COM_SET(0, n, v);
    for (int n : {50, 51, 41, 42, 43, 44, 45, 46, 47, 48, 49})
        New_ProgramModule::PRG_COM_SET(0, n, 64);
    w.tile(0).Set_NameCap("Strings Lo");
    w.tile(1).Set_NameCap("Strings Hi");
    w.DisplayProg(0);
    out.saveWidget("program-common-window.png", w);
    w.ArrangeComm(2);
    out.saveWidget("program-common-fx.png", w);
    // Thirty-two layers at the window's smallest size: the strip scrolls a tile per step.
    w.ArrangeComm(1);
    p.Unpack_Common(commonPart("Layer Stack", commonImage(32)));
    // Layers take turns between two images: even ones use image 0 and odd ones image 1.
    for (int l = 0; l < 32; ++l)
        p.Set_Layer(l, layerImage(l % 2));
    p.Display_Common(0);
    for (int l = 0; l < 32; ++l)
        p.Set_Summary(0, l);
    // The new common part has replaced the earlier settings, so the same list is applied again.
    for (auto [n, v] : values)
        New_ProgramModule::PRG_COM_SET(0, n, v);
    w.DisplayProg(0);
    for (int l = 0; l < 32; ++l)
        w.tile(l).Set_NameCap("Layer " + std::to_string(l + 1));
    w.resize(w.minimumSize());
    testsupport::settle();
    // The strip's Max is read after the window has shrunk and settled, so it fits the small size
    // and brings the last layers into view.
    w.LSUM().ScrollMe()->SetPosition(w.LSUM().ScrollMe()->Max, true);
    out.saveWidget("program-common-32-layers-smallest.png", w);
    w.close();

    SlidWin& s = SlidWin::instance();
    out.saveWidget("program-common-sliders.png", s);
    s.close();
    testsupport::settle();
    // Timers are stopped and hooks and views removed before the program slots are emptied, so that
    // none of these can still reach a program that is gone.
    ClockWin::instance().stopAll();
    ProgramPageHooks::clear();
    ProgramViews::install(nullptr);
    New_ProgramModule::resetAll();
    for (auto& b : Program_Banks_Module::MtnEDIT)
        b.clear();
});

} // namespace
