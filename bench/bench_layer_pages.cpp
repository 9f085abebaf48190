// The layer host panel: a full repaint of every page (skin and every shown control for the current
// layer) against one plain fill of the same area, in the same run; and one control's repaint
// against the full repaint.
#include "BenchSupport.h"

#include "model/Declaration_Module.h"
#include "model/Program_Banks_Module.h"
#include "controls/QvrVirPRGCont.h"
#include "editors/layer/host/LayerContainer.h"
#include "editors/program/New_ProgramModule.h"
#include "model/LayerMap.h"
#include "model/MtnProgClass.h"
#include "tables/LayerBoundsModule.h"

#include <QPainter>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

namespace NP = New_ProgramModule;

layerhost::LayerContainer& panel()
{
    static std::unique_ptr<layerhost::LayerContainer> p;
    if (!p) {
        LayerBoundsModule::MakeLayerBounds();
        NP::Initialize_QVRCOM();
        NP::Initialize_QVRLAY();
        NP::installDomains();
        Program_Banks_Module::configLayerMap();
        for (int ch = 0; ch < 16; ++ch)
            Program_Banks_Module::MtnEDIT[ch].create();
        std::array<int64_t, 501> v{};
        for (int i = 0; i <= 500; ++i)
            if (const QvrVirPRGCont* c = NP::QVRLAY(i))
                v[size_t(i)] = (c->Min + c->Max) / 2;
        NP::APL_StdLayer(0, 0, v);
        p = std::make_unique<layerhost::LayerContainer>();
        benchsupport::releaseAtApplicationEnd(p);
        p->resize(1024, 2100);
        // The parts of the layer window a whole showing reaches.
        p->keyRangeChanged = [](int64_t, int64_t) {};
        p->headerBarRedraw = [] {};
        p->functionsRedraw = [] {};
        p->DisplayLayer();
    }
    return *p;
}

int pageArea()
{
    int area = 0;
    for (layerpages::LayerPage* page : panel().pages())
        area += page->width() * page->height();
    return area;
}

void BM_FullRepaintEveryPage(benchmark::State& state)
{
    auto& p = panel();
    for (auto _ : state)
        for (layerpages::LayerPage* page : p.pages()) {
            page->repaintAll();
            benchmark::DoNotOptimize(page->backBuffer().constBits());
        }
    state.counters["pixels"] = pageArea();
}

void BM_PlainFillSameArea(benchmark::State& state)
{
    auto& p = panel();
    std::vector<QImage> images;
    for (layerpages::LayerPage* page : p.pages())
        images.emplace_back(page->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state)
        for (QImage& img : images) {
            QPainter painter(&img);
            painter.fillRect(img.rect(), QColor(20, 22, 24));
            benchmark::DoNotOptimize(img.constBits());
        }
    state.counters["pixels"] = pageArea();
}

void BM_SingleControlRepaint(benchmark::State& state)
{
    auto& p = panel();
    for (auto _ : state) {
        p.Par_SetValue_L(15); // "Min Delay" on the LAYER page
        benchmark::DoNotOptimize(p.LRC_Com->backBuffer().constBits());
    }
}

void BM_SingleRoutedEnvelopeTime(benchmark::State& state)
{
    auto& p = panel();
    for (auto _ : state) {
        p.Par_SetValue_L(28); // page control and the amplitude envelope graphic
        benchmark::DoNotOptimize(p.LRC_ENV1->backBuffer().constBits());
    }
}

} // namespace

BENCHMARK(BM_FullRepaintEveryPage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainFillSameArea)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SingleControlRepaint)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SingleRoutedEnvelopeTime)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) { return benchsupport::runBenchmarks(argc, argv); }
