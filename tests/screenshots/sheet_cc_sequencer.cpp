// The CC step sequencer window on the simulated instrument, opened from the program-common
// window's "CC Seq" opener: a 16-step sequence with three lanes in "User" mode and one
// generated, then a 64-step sequence scrolled, then the window narrow; its preset selector and
// its library list with stored presets.
#include "ScreenshotRegistry.h"

#include "editors/ccseq/CCSLib.h"
#include "editors/ccseq/CCSSelect.h"
#include "editors/ccseq/ccsWin.h"
#include "editors/shell/Openers.h"
#include "controls/CCSeqWidgets.h"
#include "model/Declaration_Module.h"
#include "model/MtnClass.h"
#include "model/Win_Manage_Module.h"
#include "support/EditorOnSimulator.h"
#include "support/TestEnvironment.h"

#include <cmath>

namespace {

namespace D = Declaration_Module;
// Builds step-sequence blocks byte by byte, puts them in the simulated instrument's slot for one
// channel and takes pictures of the windows that show them. The sequencer window is opened once
// and kept through the first three pictures, while the block behind it is swapped. The preset
// windows draw on library objects that must be stored before those windows are shown. Events are
// settled between steps so that a picture does not catch a half-finished exchange.
constexpr int kChannel = 0;

platform::ByteBuffer block(int n, int generatedLane)
{
    platform::ByteBuffer b = testsupport::ccsBlock(n);
    b.setByte(15, 1);
    b.setByte(31, 3);
    b.setByte(35, 1);
    for (int lane = 0; lane < 4; ++lane) {
        // Each lane takes a 44-byte head plus 4 bytes a step. With 16 steps that is 108 bytes, so
        // the lanes start at 52, 160, 268 and 376. The + 3 in the offsets below picks the last
        // byte of a four-byte cell.
        const int start = 52 + lane * (44 + 4 * n);
        b.setByte(std::size_t(start + 3), 1);                // on
        b.setByte(std::size_t(start + 4 + 3), 74 + lane);    // controller
        // A generatedLane of -1 matches no lane, so all four get 0, as storePresets() wants.
        b.setByte(std::size_t(start + 8 + 3), lane == generatedLane ? 6 : 0);
        b.setByte(std::size_t(start + 16 + 3), lane == 2 ? 250 : 12 * lane); // add
        for (int s = 0; s < n; ++s) {
            const double phase = double(s) / double(n) * 6.283 * (lane + 1);
            // The sine runs lane + 1 times over the sequence and stays within 4 to 124. In lane 3,
            // steps 5, 12, 19 and so on hold 255 instead.
            b.setByte(std::size_t(start + 44 + 4 * s + 3), s % 7 == 5 && lane == 3 ? 255 : int(64 + 60 * std::sin(phase)));
        }
    }
    return b;
}

void storePresets()
{
    const char* names[] = {"Filter Sweep", "Pan Wobble", "Gate 16", "Random Bits", "Slow Ramp"};
    for (int i = 0; i < 5; ++i) {
        platform::ByteBuffer image(20);
        image.setStringValue(0, names[i]);
        // The block follows the 20-byte name. The presets have 8, 16, 24, 32 and 40 steps and fill
        // objects 10 to 14.
        image.append(block(8 * (i + 1), -1));
        D::MtnOBJ->CCS_Obj[10 + i].DATA = image;
    }
}

} // namespace

static screenshots::Sheet sheet("cc-sequencer", [](const screenshots::Output& out) {
    testsupport::EditorOnSimulator editor;
    editor.start();
    editor.identify();
    D::CUR_CHANNEL = kChannel;
    Win_Manage_Module::Mtn_Mode = 0;
    editor.sim().ccsPrograms[kChannel] = block(16, 1);
    TMAIN_Module::open("program-cc-seq");
    testsupport::settle();
    ccsWin* w = ccsWin::existing();
    if (!w)
        return;
    w->resize(ccsWin::kWidth, ccsWin::kHeight);
    w->Event_Activate();
    testsupport::settle();
    // 74 is the controller that block() gives to lane 0.
    w->Fire_Indicator(74, 100);
    out.saveWidget("cc-seq-16-steps.png", *w);

    // The open window was filled from the 16-step block, so the request button has to be clicked
    // after the swap.
    editor.sim().ccsPrograms[kChannel] = block(64, 2);
    w->ButRQ_Click();
    testsupport::settle();
    w->stepScroller()->ScrollSetLeft(20);
    out.saveWidget("cc-seq-64-steps-scrolled.png", *w);

    w->resize(ccsWin::kMinWidth, 700);
    testsupport::settle();
    out.saveWidget("cc-seq-narrow.png", *w);
    w->resize(ccsWin::kWidth, ccsWin::kHeight);

    storePresets();
    CCSSelect& s = CCSSelect::instance();
    s.ShowCCSSelect(55, nullptr);
    // Object 11 is "Pan Wobble", the 16-step preset.
    s.selectRowOf(11);
    testsupport::settle();
    out.saveWidget("cc-seq-preset-select.png", s);
    s.close();
    testsupport::settle();
    CCSLib& lib = CCSLib::instance();
    lib.showLib();
    lib.GridShow_Type(ObjectSelector::kSorted);
    testsupport::settle();
    out.saveWidget("cc-seq-library.png", lib);
    lib.close();
    w->close();
    testsupport::settle();
    testsupport::resetEditorState();
});
