// The multi window's controller pages: switching between two pages already made (the switches
// and the trigger keys page, every row arranged and drawn for the zone), and one wheel step on a
// row's field and one drag of it (press, move, release) from the mouse events to the parameter
// message handed to the MIDI output, each beside a plain fill of a page of the same size, against
// a frame of 16 ms.
#include "BenchSupport.h"

#include "controls/QvrVirPRGCont.h"
#include "editors/setup/MultiControllerPage.h"
#include "editors/setup/MultiControllerRow.h"
#include "editors/setup/SetupWin.h"
#include "model/Declaration_Module.h"
#include "model/MultiClass.h"
#include "model/MultiTestImages.h"
#include "model/Program_Banks_Module.h"
#include "support/HostDriver.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QWheelEvent>

#include <benchmark/benchmark.h>

namespace {

SetupWin& openOnAMulti()
{
    std::vector<multitest::Zone> zones;
    for (int i = 0; i < 4; ++i)
        zones.push_back(multitest::makeZone(i + 1, std::vector<bool>(28, true), std::vector<bool>(46, true)));
    MultiClass& m = Program_Banks_Module::MtnSET();
    m.DATA = multitest::makeImage(zones, "Bench");
    m.Calculate_Offsets();
    m.Set_Controller_Mode(0, true, 4, 1);
    Declaration_Module::CUR_CHANNEL = 0;
    SetupWin::ShowMe();
    SetupWin& w = SetupWin::instance();
    for (SetupWin::Int code : {3, 20, 1})
        w.DisplayCon(code);
    QApplication::processEvents();
    return w;
}

void BM_PlainFillOfAPage(benchmark::State& state)
{
    QImage buffer(860, 670, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter p(&buffer);
        p.fillRect(buffer.rect(), QColor(0x14, 0x16, 0x18));
        p.end();
        benchmark::DoNotOptimize(buffer.constBits());
    }
}

void BM_ControllerPageSwitch(benchmark::State& state)
{
    SetupWin& w = openOnAMulti();
    QImage buffer(860, 670, QImage::Format_ARGB32_Premultiplied);
    bool keys = false;
    for (auto _ : state) {
        keys = !keys;
        w.DisplayCon(keys ? 20 : 3);
        MultiControllerPage* p = w.controllerPage(keys ? 20 : 3);
        p->render(&buffer);
        benchmark::DoNotOptimize(buffer.constBits());
    }
}

void BM_RowWheelStepToMessage(benchmark::State& state)
{
    SetupWin& w = openOnAMulti();
    w.DisplayCon(1);
    MultiControllerRow& row = *w.controllerPage(1)->row(0);
    QvrVirPRGCont& scale = row.field(2);
    const QPointF at(double(scale.Left + scale.width / 2), double(scale.Top + scale.Height / 2));
    int direction = 1;
    for (auto _ : state) {
        direction = -direction;
        QWheelEvent e(at, row.mapToGlobal(at), QPoint(), QPoint(0, 120 * direction), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(&row, &e);
        benchmark::DoNotOptimize(Program_Banks_Module::MtnSET->r_MULTI_PAR_VALUE(7, 0, 2));
    }
}

void BM_RowDragToMessage(benchmark::State& state)
{
    SetupWin& w = openOnAMulti();
    w.DisplayCon(1);
    MultiControllerRow& row = *w.controllerPage(1)->row(0);
    QvrVirPRGCont& scale = row.field(2);
    testsupport::HostDriver mouse(row);
    const int x = int(scale.width / 2), y = int(scale.Height / 2);
    int to = x - 20;
    // The drag must change the value (and so send it), or the figure would time nothing.
    const auto value = [] { return Program_Banks_Module::MtnSET->r_MULTI_PAR_VALUE(7, 0, 2); };
    const auto before = value();
    mouse.press(scale, x, y);
    mouse.drag(scale, x + 20, y);
    mouse.release(scale, x + 20, y);
    if (value() == before) {
        state.SkipWithError("the drag did not change the row's value");
        return;
    }
    for (auto _ : state) {
        to = to == x - 20 ? x + 20 : x - 20;
        mouse.press(scale, x, y);
        mouse.drag(scale, to, y);
        mouse.release(scale, to, y);
        benchmark::DoNotOptimize(Program_Banks_Module::MtnSET->r_MULTI_PAR_VALUE(7, 0, 2));
    }
}

} // namespace

BENCHMARK(BM_PlainFillOfAPage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ControllerPageSwitch)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RowWheelStepToMessage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RowDragToMessage)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) { return benchsupport::runBenchmarks(argc, argv, &benchsupport::startEditor); }
