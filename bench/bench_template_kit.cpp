// The template kit as a designer meets it: a panel of 101 controls of every kind, each with its
// caption and value, repainted whole against a plain fill of the same area taken in turn in the
// same run (counter x_plain_fill; target a quarter frame, 4.2 ms), once as it stands and once
// with every value changed since the last paint.
#include "BenchSupport.h"

#include "controls/ParameterKIT.h"
#include "editors/kit/TKit.h"
#include "editors/kit/TKitCon.h"

#include <QApplication>
#include <QImage>

#include <benchmark/benchmark.h>

#include <string>

namespace {

TKitCon& canvas()
{
    static TKitCon* c = [] {
        TKit::showKit();
        TKitCon& k = *TKit::instance().KitC();
        while (k.CntCount < 101)
            k.AddControl();
        for (int64_t i = 0; i < k.CntCount; ++i) {
            ParameterKIT& p = *k.ParK(i);
            p.content.caption = "Control " + std::to_string(i + 1);
            p.content.min = kit::KitValue::integer(0);
            p.content.max = kit::KitValue::integer(127);
            p.content.kind = kit::KitValue::integer(i % 6);
            p.Init();
            p.SetValue((i * 37) % 128);
        }
        k.resize(1000, 1100);
        QApplication::processEvents();
        return &k;
    }();
    return *c;
}

void BM_KitFullRepaint(benchmark::State& state) { benchsupport::repaintAgainstPlainFill(state, canvas()); }

// The whole window: the canvas in its view, the property panel, the menus.
void BM_KitWindowFullRepaint(benchmark::State& state)
{
    canvas();
    benchsupport::repaintAgainstPlainFill(state, TKit::instance());
}

// Every control shows another value than at its last paint, as when a template is loaded.
void BM_KitFullRepaintWithNewValues(benchmark::State& state)
{
    TKitCon& k = canvas();
    QImage buffer(k.size(), QImage::Format_ARGB32_Premultiplied);
    int64_t step = 0;
    benchsupport::workAgainstPlainFill(state, k.size(), [&] {
        ++step;
        for (int64_t i = 0; i < k.CntCount; ++i)
            k.ParK(i)->SetValue((i * 37 + step) % 128);
        k.render(&buffer);
        benchmark::DoNotOptimize(buffer.constBits());
    });
}

BENCHMARK(BM_KitFullRepaint)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KitWindowFullRepaint)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KitFullRepaintWithNewValues)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) { return benchsupport::runBenchmarks(argc, argv); }
