// The FM page of the layer window: one knob drag step from the mouse event to the FM parameter
// message on the simulated instrument's port (against a 16 ms frame, counter of_frame), and a
// full repaint of every group of a page tall enough to show them all against one plain fill of
// the same area, in the same run (counter x_plain_fill).
#include "BenchSupport.h"

#include "controls/QvrVirFMCont.h"
#include "editors/fm/FMC_Group.h"
#include "editors/fm/fmContainer.h"
#include "model/Declaration_Module.h"
#include "model/FMPageLayout.h"
#include "model/FM_Class.h"
#include "model/LayerMap.h"
#include "model/MacModule.h"
#include "model/MtnProgClass.h"
#include "model/Program_Banks_Module.h"
#include "model/Win_Manage_Module.h"
#include "support/HostDriver.h"
#include "support/SimulatedInstrument.h"

#include <QApplication>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>

namespace {

namespace D = Declaration_Module;
using Clock = std::chrono::steady_clock;
using Int = int64_t;

using benchsupport::secondsSince;

struct Bench {
    testsupport::SimulatedInstrument sim;
    std::unique_ptr<fmContainer> page;
};

Bench& bench()
{
    // Kept to the end of the process: its widgets must not outlive the application object in a
    // destructor run at exit.
    static Bench* b = nullptr;
    if (!b) {
        b = new Bench;
        MacModule::MACX = true;
        b->sim.transport().openOutput(0);
        Program_Banks_Module::configLayerMap();
        for (int ch = 0; ch < 16; ++ch)
            Program_Banks_Module::MtnEDIT[ch].create();
        MtnProgClass& p = Program_Banks_Module::MtnEDIT[0]();
        platform::ByteBuffer image(LayerIntClass::kImageSize);
        image.setByte(17, 0x20);
        p.Set_Layer(0, image);
        p.Set_Layer(1, image);
        p.ProgramLayerNo = 2;
        D::CUR_CHANNEL = 0;
        D::CUR_LAYER = 0;
        D::LAYR_Win = true;
        Win_Manage_Module::Pref_Control[2] = 0;
        for (int64_t n = 0; n < 6; ++n)
            p.FM(0)->Set_FM_Parameter(0, 0, FM_Class::fm_main_R1(n), 50, false);
        b->page = std::make_unique<fmContainer>();
        b->page->resize(1020, 3600);
        b->page->show();
        b->page->Display_FM(0);
        QApplication::processEvents();
    }
    return *b;
}

std::vector<FMC_Group*> groups()
{
    std::vector<FMC_Group*> out{bench().page->FMC_GR(fmpage::kMainCanvas)};
    for (int i = 0; i < fmpage::kStacked; ++i)
        out.push_back(bench().page->FMC_GR(i));
    return out;
}

int groupArea()
{
    int area = 0;
    for (FMC_Group* g : groups())
        area += g->width() * g->height();
    return area;
}

// Each iteration runs `before` untimed, then one plain fill of the same groups' areas and every
// group's whole repaint in turn; the counters give the median of the iterations' repaint over fill.
template <class Before>
void groupsRepaintedAgainstPlainFill(benchmark::State& state, const std::vector<FMC_Group*>& all, Before before)
{
    std::vector<QImage> images;
    for (FMC_Group* g : all)
        images.emplace_back(g->size(), QImage::Format_ARGB32_Premultiplied);
    const benchsupport::InTurn r = benchsupport::takeInTurn(
        state,
        [&] {
            for (QImage& img : images) {
                QPainter painter(&img);
                painter.fillRect(img.rect(), QColor(20, 22, 24));
                benchmark::DoNotOptimize(img.constBits());
            }
        },
        [&] {
            for (FMC_Group* g : all) {
                g->update_Group();
                benchmark::DoNotOptimize(g->backBuffer().constBits());
            }
            return true;
        },
        before);
    state.counters["plain_fill_us"] = r.meanBaseline * 1e6;
    state.counters["x_plain_fill"] = r.medianRatio;
    state.counters["worst_ms"] = r.worst * 1e3;
}

void BM_FMPageFullRepaint(benchmark::State& state)
{
    groupsRepaintedAgainstPlainFill(state, groups(), [] {});
    state.counters["pixels"] = groupArea();
}

// The same full repaint with the page switched between two FM layers whose every FM data value
// differs (the first at its minimum, the second at its maximum), so every picture that shows a
// value is drawn again: what showing another layer costs.
void BM_FMPageFullRepaintOfAnotherLayer(benchmark::State& state)
{
    const auto all = groups();
    MtnProgClass& p = Program_Banks_Module::MtnEDIT[0]();
    for (Int layer : {0, 1}) {
        D::CUR_LAYER = layer;
        for (FMC_Group* g : all)
            for (QvrVirPRGCont* c : g->controls()) {
                auto* fm = dynamic_cast<QvrVirFMCont*>(c);
                if (fm && !fm->layerImage() && fm->Max > fm->Min && p.FM(layer))
                    p.FM(layer)->Set_FM_Parameter(0, layer, fm->xIndex, layer == 0 ? fm->Min : fm->Max, false);
            }
    }
    D::CUR_LAYER = 0;
    for (FMC_Group* g : all)
        g->update_Group();
    Int layer = 0;
    groupsRepaintedAgainstPlainFill(state, all, [&layer] {
        layer = 1 - layer;
        D::CUR_LAYER = layer;
    });
    D::CUR_LAYER = 0;
    for (FMC_Group* g : all)
        g->update_Group();
}

void BM_PlainFillSameArea(benchmark::State& state)
{
    std::vector<QImage> images;
    for (FMC_Group* g : groups())
        images.emplace_back(g->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state)
        for (QImage& img : images) {
            QPainter painter(&img);
            painter.fillRect(img.rect(), QColor(20, 22, 24));
            benchmark::DoNotOptimize(img.constBits());
        }
    state.counters["pixels"] = groupArea();
}

// "R1" of operator 1 (at 50) dragged up and down by two pixels a step with the button held; each step
// is timed from the move event until its message has gone out.
void BM_FMKnobDragStepToMessage(benchmark::State& state)
{
    Bench& b = bench();
    FMC_Group& g = *b.page->FMC_GR(0);
    const QvrVirFMCont& knob = *FMPageControls::QVR_FM(FM_Class::fm_main_R1(0));
    testsupport::HostDriver drive(g);
    auto& transport = b.sim.transport();
    const int cx = int(knob.width / 2), cy = 40;
    // Every run starts from the same value, so the drag never runs into the end of the range.
    Program_Banks_Module::MtnEDIT[0]().FM(0)->Set_FM_Parameter(0, 0, FM_Class::fm_main_R1(0), 50, false);
    g.update_Group();
    drive.press(knob, cx, cy);
    int step = 0;
    long long sentSteps = 0;
    double total = 0;
    for (auto _ : state) {
        const std::size_t before = transport.sent().size();
        // From 20 pixels below the press up to 20 above it, 2 pixels a step, and back: every step
        // is a new value within the range.
        const int k = step++ % 40;
        const int dy = 20 + (k < 20 ? -2 * (k + 1) : -2 * (39 - k));
        const auto start = Clock::now();
        drive.drag(knob, cx, cy + dy);
        const double t = secondsSince(start);
        total += t;
        state.SetIterationTime(t);
        sentSteps += transport.sent().size() > before;
        if (transport.sent().size() > 4096)
            transport.clearSent();
    }
    drive.release(knob, cx, cy);
    state.counters["steps_that_sent"] = double(sentSteps) / double(state.iterations());
    state.counters["of_frame"] = total / double(state.iterations()) / 0.016;
}

} // namespace

BENCHMARK(BM_FMPageFullRepaint)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FMPageFullRepaintOfAnotherLayer)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainFillSameArea)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FMKnobDragStepToMessage)->UseManualTime()->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) { return benchsupport::runBenchmarks(argc, argv); }
