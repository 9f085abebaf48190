// One page of parameter controls (40: knobs, sliders, LEDs, value boxes) repainted into their
// pictures and copied to the page, against one plain fill of the same page area. The ratio to
// watch: a full page repaint within a frame (16 ms) and a single control's repaint (what a drag
// costs) a small fraction of it.
#include "BenchSupport.h"

#include "model/MacModule.h"
#include "controls/ControlDomains.h"
#include "controls/QvrVirPRGCont.h"
#include "support/ControlRows.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr int kPageWidth = 900;
constexpr int kPageHeight = 420;

// Ten columns by four rows of the usual kinds, in the layer look.
std::vector<std::unique_ptr<QvrVirPRGCont>> page()
{
    MacModule::MACX = true;
    std::vector<std::unique_ptr<QvrVirPRGCont>> controls;
    for (int i = 0; i < 40; ++i) {
        const int64_t left = (i % 10) * 88, top = (i / 10) * 100;
        testsupport::ControlRow row;
        switch (i % 4) {
        case 0: row = testsupport::knobRow(709, left, top); break;
        case 1: row = testsupport::vSliderRow(709, left, top); row.height = 96; break;
        case 2: row = testsupport::ledRow(709, left, top); break;
        default: row = testsupport::valueBoxRow(709, left, top); row.width = 86; break;
        }
        row.index = i;
        controls.push_back(testsupport::make(row));
    }
    return controls;
}

void BM_PlainFillOfThePage(benchmark::State& state)
{
    QImage buffer(kPageWidth, kPageHeight, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter p(&buffer);
        p.fillRect(buffer.rect(), QColor(0x14, 0x16, 0x18));
        p.end();
        benchmark::DoNotOptimize(buffer.constBits());
    }
}

void BM_RepaintAndBlitFortyControls(benchmark::State& state)
{
    auto controls = page();
    QImage buffer(kPageWidth, kPageHeight, QImage::Format_ARGB32_Premultiplied);
    int64_t step = 0;
    for (auto _ : state) {
        QPainter p(&buffer);
        p.fillRect(buffer.rect(), QColor(0x14, 0x16, 0x18));
        for (auto& c : controls) {
            // A new value each time, so every control really redraws its face and text.
            c->SetValue(0, 0, c->Min + (step % (c->Max - c->Min + 1)));
            c->Repaint();
            p.drawImage(QPoint(static_cast<int>(c->Left), static_cast<int>(c->Top)), c->ImageQ);
        }
        p.end();
        ++step;
        benchmark::DoNotOptimize(buffer.constBits());
    }
}

void BM_RepaintOneControlDuringADrag(benchmark::State& state)
{
    auto controls = page();
    QvrVirPRGCont& knob = *controls[0];
    QImage buffer(kPageWidth, kPageHeight, QImage::Format_ARGB32_Premultiplied);
    int64_t step = 0;
    for (auto _ : state) {
        knob.SetValue(0, 0, step++ % 128);
        QPainter p(&buffer);
        p.drawImage(QPoint(static_cast<int>(knob.Left), static_cast<int>(knob.Top)), knob.ImageQ);
        p.end();
        benchmark::DoNotOptimize(buffer.constBits());
    }
}

} // namespace

BENCHMARK(BM_PlainFillOfThePage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RepaintAndBlitFortyControls)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RepaintOneControlDuringADrag)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) { return benchsupport::runBenchmarks(argc, argv); }
