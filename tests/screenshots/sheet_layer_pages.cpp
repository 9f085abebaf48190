// The layer host panel with every page, for a standard and an FM layer, showing a received layer
// (a warm pad: slow attack, long release, stereo, layer-specific FX).
#include "ScreenshotRegistry.h"

#include "model/Declaration_Module.h"
#include "model/Program_Banks_Module.h"
#include "controls/AlgClass.h"
#include "controls/AlgControlPicture.h"
#include "controls/ControlDomains.h"
#include "controls/QvrVirPRGCont.h"
#include "editors/layer/host/LayerContainer.h"
#include "editors/program/New_ProgramModule.h"
#include "editors/program/ProgramPageHooks.h"
#include "model/AlgControl.h"
#include "model/LayerMap.h"
#include "model/MtnProgClass.h"
#include "model/Alg_Fun_Module.h"
#include "tables/LayerBoundsModule.h"

#include <QPainter>

namespace {

namespace NP = New_ProgramModule;

std::array<int64_t, 501> padLayer()
{
    std::array<int64_t, 501> v{};
    for (int p = 0; p <= 500; ++p) {
        const QvrVirPRGCont* c = NP::QVRLAY(p);
        if (c && c->Max > c->Min)
            v[size_t(p)] = std::clamp<int64_t>(0, c->Min, c->Max);
    }
    const std::pair<int, int64_t> set[] = {
        {6, 1}, {2, 0}, {3, 12}, {4, 40}, {8, 1}, {12, 1}, {15, 20}, {16, 180}, {19, -64}, {20, 127},
        {21, 1}, {28, 90}, {29, 40}, {30, 60}, {31, 120}, {32, 110}, {33, 70}, {34, 160},
        {35, 70}, {36, 100}, {37, 90}, {38, 75}, {39, 40}, {40, 15}, {144, 0}, {41, 0}, {42, 0}, {43, 0},
        {44, 30}, {45, 50}, {46, 70}, {47, 90}, {48, 60}, {49, 80}, {50, 100},
        {51, 60}, {52, 100}, {53, 20}, {54, -30}, {55, -60}, {56, 10}, {57, 0},
        {60, 20}, {61, 20}, {62, 40}, {63, 60}, {64, 30}, {65, 40}, {66, 50},
        {67, 100}, {68, 40}, {69, -20}, {70, -50}, {71, 0}, {72, 30}, {73, 0},
        {76, -6}, {79, -20}, {80, 20}, {88, 30}, {89, 80}, {90, 120}, {93, 10}, {94, 60}, {95, 140},
        {96, 40}, {97, 90}, {100, 1}, {101, 20}, {102, 70}, {280, 1}, {278, 60}, {279, 30}, {323, 0},
        {124, 10}, {125, -8}, {127, 30}, {128, 5}, {131, -20}, {132, 12}, {135, 40}, {140, 6},
        {218, 64}, {219, 12}, {220, 100}, {223, 24}, {225, -30}, {226, 60}, {210, 20}, {211, 50},
        {300, 1}, {301, 0}, {10, 7}, {11, 0},
    };
    for (auto [p, value] : set)
        v[size_t(p)] = value;
    return v;
}

void prepare()
{
    screenshots::buildProgramPages();
    ProgramPageHooks::clear();
    Program_Banks_Module::configLayerMap();
    for (int ch = 0; ch < 16; ++ch)
        if (!Program_Banks_Module::MtnEDIT[ch])
            Program_Banks_Module::MtnEDIT[ch].create();
    Declaration_Module::CUR_CHANNEL = 0;
    Declaration_Module::CUR_LAYER = 0;
    Declaration_Module::LAYR_Win = true;
    NP::APL_StdLayer(0, 0, padLayer());
}

QImage column(bool fm)
{
    layerhost::LayerContainer panel;
    panel.installHooks();
    // The panel stands for the layer window's program-global part.
    ProgramPageHooks::hooks().layerWindowGlobals = [&panel] { return panel.globalsPanel(); };
    panel.FM = fm;
    panel.keyRangeChanged = [](int64_t, int64_t) {};
    panel.headerBarRedraw = [] {};
    panel.functionsRedraw = [] {};
    panel.DisplayLayer();
    panel.ArrControls(1);
    panel.ArrControls(0);
    const int h = fm ? 1700 : 2080; // down to the algorithm page (its block pages are another kit's)
    panel.resize(1024, h);
    panel.setAttribute(Qt::WA_DontShowOnScreen);
    panel.show();
    QImage img(panel.size(), QImage::Format_ARGB32);
    img.fill(Qt::black);
    panel.render(&img);
    ProgramPageHooks::hooks().layerWindowGlobals = nullptr; // the panel goes with this function
    return img;
}

screenshots::Sheet sheet("layer-pages", [](const screenshots::Output& out) {
    prepare();
    // The layer's algorithm, as the instrument's reply leaves it: blocks 1 and 2 joined, block 3
    // fed by the box and block 4 by block 3.
    Alg_Fun_Module::AlgCnt = std::make_shared<AlgControl>();
    AlgControl& alg = *Alg_Fun_Module::AlgCnt;
    alg.AlgTypeNo = 1;
    alg.ConnectIN = {{{0, 0}, {0, 0}, {2, 0}, {3, 0}, {4, 0}}};
    alg.ALGTYPECONFIG(9, 0, 15, 16);
    AlgControlPicture::installDiagram();
    // The column in window-high pieces, so each reads at its own size.
    for (bool fm : {false, true}) {
        const QImage col = column(fm);
        const QString kind = fm ? QStringLiteral("fm") : QStringLiteral("standard");
        for (int top = 0, i = 1; top < col.height(); top += 620, ++i)
            out.save(QStringLiteral("layer-pages-%1-%2.png").arg(kind).arg(i),
                     col.copy(0, top, col.width(), std::min(630, col.height() - top)));
    }
    // One page at its working size, the top of the panel as the layer window shows it.
    {
        layerhost::LayerContainer panel;
        panel.installHooks();
        ProgramPageHooks::hooks().layerWindowGlobals = [&panel] { return panel.globalsPanel(); };
        panel.keyRangeChanged = [](int64_t, int64_t) {};
        panel.headerBarRedraw = [] {};
        panel.functionsRedraw = [] {};
        panel.DisplayLayer();
        out.saveWidget("layer-pages-panel.png", panel);
    }
    ProgramPageHooks::clear();
    NP::resetAll();
    AlgClass::diagram = nullptr;
    Alg_Fun_Module::AlgCnt.reset();
});

} // namespace
