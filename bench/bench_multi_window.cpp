// The multi window on a multi of five full zones, as the editor runs it on the simulated
// instrument: one full repaint of the window (zone buttons, the page's panels and the common
// page's controls) against one plain fill of the window's area, in the same run (counter
// x_plain_fill), and the same for the riff page.
#include "BenchSupport.h"

#include "editors/shell/Openers.h"
#include "editors/setup/SetupWin.h"
#include "model/MultiClass.h"
#include "model/MultiTestImages.h"
#include "model/Program_Banks_Module.h"
#include "support/EditorOnSimulator.h"
#include "support/TestEnvironment.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

platform::ByteBuffer multiImage()
{
    std::vector<multitest::Zone> zones;
    for (int i = 0; i < 5; ++i)
        zones.push_back(multitest::makeZone(i + 1, std::vector<bool>(28, true), std::vector<bool>(46, true)));
    MultiClass m;
    m.DATA = multitest::makeImage(zones, "Piano Split");
    for (std::size_t i = 68; i < 462; ++i)
        m.DATA.setByte(i, 0);
    m.Calculate_Offsets();
    return m.DATA;
}

SetupWin& multiWindow()
{
    static std::unique_ptr<testsupport::EditorOnSimulator> editor;
    if (!editor) {
        editor = std::make_unique<testsupport::EditorOnSimulator>();
        benchsupport::releaseAtApplicationEnd(editor);
        editor->start();
        editor->identify();
        editor->sim().objects[{11, 0}] = multiImage();
        editor->sim().multiFX = multiImage().mid(68, 394);
        Program_Banks_Module::MtnSET->DATA = multiImage();
        Program_Banks_Module::MtnSET->Calculate_Offsets();
        TMAIN_Module::open("edit-multi");
        testsupport::pumpUntil([] { return SetupWin::isOpen(); });
        testsupport::pumpUntil([] { return false; }, 300); // the opening's replies are in
    }
    return SetupWin::instance();
}

void repaint(benchmark::State& state, int page)
{
    SetupWin& w = multiWindow();
    w.DisplayCon(page);
    QApplication::processEvents();
    benchsupport::repaintAgainstPlainFill(state, w);
}

void BM_MultiWindowCommonPageFullRepaint(benchmark::State& state) { repaint(state, 0); }
void BM_MultiWindowRiffPageFullRepaint(benchmark::State& state) { repaint(state, 7); }

} // namespace

BENCHMARK(BM_MultiWindowCommonPageFullRepaint)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MultiWindowRiffPageFullRepaint)->UseManualTime()->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) { return benchsupport::runBenchmarks(argc, argv); }
