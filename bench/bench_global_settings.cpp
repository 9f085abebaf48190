// The global settings window on the simulated instrument: drawing all four pages again from the
// master object and rendering the window (what the window does when the settings have come)
// against one plain fill of the window's area in the same run (counter plain_fill_us), and a drag of the tempo slider to its parameter message
// (press, one move, release; the message leaves through the loopback) against a bare parameter
// message of the same address sent in the same run (counter bare_message_us). The window shows its
// four pages side by side, so the switch to them is the window's opening: from the Mode menu's
// opener to the four pages drawn and rendered (the instrument silent, so no reply is timed), and
// the window closed again outside the timing.
#include "BenchSupport.h"

#include "controls/QvrVirPRGCont.h"
#include "editors/global/MasterPage.h"
#include "editors/global/MasterVorlan.h"
#include "editors/master/New_MasterControls.h"
#include "editors/shell/Openers.h"
#include "midi/NRPN_Module.h"
#include "support/EditorOnSimulator.h"
#include "support/HostDriver.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QImage>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

MasterVorlan& window()
{
    static std::unique_ptr<testsupport::EditorOnSimulator> editor;
    if (!editor) {
        editor = std::make_unique<testsupport::EditorOnSimulator>();
        benchsupport::releaseAtApplicationEnd(editor);
        editor->start();
        editor->identify();
        editor->sim().setSilent(true); // no chain of replies while timing
        TMAIN_Module::open("global");
        testsupport::pumpUntil([] { return MasterVorlan::isOpen(); });
    }
    return *MasterVorlan::existing();
}

// Each iteration runs `prepare` untimed, then times `draw`, which renders the window into the
// image (or returns false when there is no window to draw); plain_fill_us is one plain fill of
// the same area in the same run, the honest baseline of the drawing.
template <class Prepare, class Draw>
void drawnAgainstPlainFill(benchmark::State& state, QSize size, Prepare prepare, Draw draw)
{
    QImage target(size, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        prepare();
        const auto t0 = std::chrono::steady_clock::now();
        if (!draw(target)) {
            state.SkipWithError("the window did not open");
            break;
        }
        state.SetIterationTime(benchsupport::secondsSince(t0));
    }
    state.counters["plain_fill_us"] = benchsupport::plainFillSeconds(size) * 1e6;
}

void BM_GlobalSettingsAllPagesDrawn(benchmark::State& state)
{
    MasterVorlan& w = window();
    drawnAgainstPlainFill(state, w.size(), [] {}, [&w](QImage& target) {
        w.DisplayMaster();
        w.render(&target);
        return true;
    });
}

void BM_GlobalSettingsTempoDragToMessage(benchmark::State& state)
{
    MasterVorlan& w = window();
    testsupport::HostDriver midi(*w.CMN_MST_main3);
    QvrVirPRGCont& bpm = New_MasterModule::control(400);
    double bare = 0;
    int64_t n = 0;
    int x = 40;
    for (auto _ : state) {
        x = x == 40 ? 180 : 40;
        const auto t0 = std::chrono::steady_clock::now();
        midi.press(bpm, 110, 12);
        midi.drag(bpm, x, 12);
        midi.release(bpm, x, 12);
        const auto t1 = std::chrono::steady_clock::now();
        NRPN_Module::Send_NRPN_Any(0, 5, 0, 5, 0, 24, 100 + (n % 50));
        const auto t2 = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
        bare += std::chrono::duration<double, std::micro>(t2 - t1).count();
        ++n;
    }
    state.counters["bare_message_us"] = n ? bare / double(n) : 0;
}

void BM_GlobalSettingsOpenedAndDrawn(benchmark::State& state)
{
    window();
    const auto closeTheWindow = [] {
        if (MasterVorlan* open = MasterVorlan::existing())
            open->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    drawnAgainstPlainFill(state, QSize(1018, 540), closeTheWindow, [](QImage& target) {
        TMAIN_Module::open("global");
        MasterVorlan* w = MasterVorlan::existing();
        if (!w)
            return false;
        w->render(&target);
        return true;
    });
}

} // namespace

BENCHMARK(BM_GlobalSettingsAllPagesDrawn)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GlobalSettingsTempoDragToMessage)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GlobalSettingsOpenedAndDrawn)->UseManualTime()->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) { return benchsupport::runBenchmarks(argc, argv); }
