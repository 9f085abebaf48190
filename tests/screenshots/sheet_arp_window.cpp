// The arpeggiator window on the simulated instrument, opened from the program window's "Arp"
// opener for a channel whose arpeggiator the instrument holds: in the classic mode with a fixed
// velocity, the same with patterns, the step-sequencer settings, and switched off.
#include "ScreenshotRegistry.h"

#include "app/mainwin/MainFunctions.h"
#include "editors/arp/ArpEdit.h"
#include "editors/arp/ArpLib.h"
#include "editors/arp/ArpPanel.h"
#include "model/Arp_Module.h"
#include "model/Declaration_Module.h"
#include "model/MultiClass.h"
#include "model/MultiTestImages.h"
#include "model/Program_Banks_Module.h"
#include "model/Win_Manage_Module.h"
#include "support/EditorOnSimulator.h"
#include "support/TestEnvironment.h"

namespace {

namespace D = Declaration_Module;
constexpr int kChannel = 0;

platform::ByteBuffer block(int mode, int velocity, int durationMode, int shiftMode)
{
    // Eight steps in the step-sequencer mode; the other modes' block holds no step rows.
    platform::ByteBuffer b(mode == 1 ? 74 + 4 * 8 : 74);
    b.setByte(4, 36);
    b.setByte(5, 96);
    b.setByte(6, 1);
    b.setByte(7, 2);
    b.setByte(8, 1);
    b.setUInt16(10, 12);
    b.setUInt16(12, 16);
    b.setByte(15, 80);
    b.setUInt16(16, 12050);
    b.setByte(18, velocity);
    b.setByte(19, 100);
    b.setByte(21, 12);
    b.setByte(22, 24);
    b.setByte(23, 1);
    b.setByte(26, shiftMode);
    b.setByte(37, durationMode);
    b.setByte(39, 3);
    b.setByte(41, mode < 0 ? 255 : mode);
    b.setUInt16(44, 5);
    b.setByte(51, 8);
    if (mode != 1)
        return b;
    // A walking line: notes up and down, accented first beats, mixed lengths.
    constexpr int kNotes[8] = {0, 7, 12, 7, 3, -5, 10, -12};
    for (int s = 0; s < 8; ++s) {
        b.setByte(std::size_t(52 + s), kNotes[s] & 0xFF);
        b.setByte(std::size_t(58 + 8 + s), s % 4 == 0 ? 120 : 70 + 5 * s);
        b.setByte(std::size_t(64 + 16 + s), 20 + 10 * s);
        b.setByte(std::size_t(74 + 24 + s), s % 2 == 0 ? 4 : 8);
    }
    return b;
}

} // namespace

static screenshots::Sheet sheet("arp-window", [](const screenshots::Output& out) {
    testsupport::EditorOnSimulator editor;
    editor.start();
    editor.identify();
    D::CUR_CHANNEL = kChannel;
    Win_Manage_Module::Mtn_Mode = 0;
    struct Shot {
        const char* file;
        int mode, velocity, durationMode, shiftMode;
    };
    for (const Shot& s : {Shot{"arp-classic.png", 0, 5, 0, 0}, Shot{"arp-classic-patterns.png", 0, 6, 1, 1},
                          Shot{"arp-step-sequencer.png", 1, 5, 0, 0}, Shot{"arp-off.png", -1, 5, 0, 0}}) {
        editor.sim().arpBlocks[kChannel] = block(s.mode, s.velocity, s.durationMode, s.shiftMode);
        TMAIN_Module::open("program-arp");
        testsupport::settle();
        ArpEdit* w = ArpEdit::existing();
        if (!w)
            return;
        w->Arrange_Arp_Prg(editor.sim().arpBlocks[kChannel]);
        out.saveWidget(s.file, *w);
        if (s.mode == 0 && s.velocity == 5) {
            // The copy window beside it, opened by "Copy From".
            ArpLib::open();
            testsupport::settle();
            if (ArpLib* lib = ArpLib::existing()) {
                out.saveWidget("arp-copy-window.png", *lib);
                lib->close();
            }
        }
        w->close();
        testsupport::settle();
    }
    // A multi zone whose arpeggiator runs 12 steps, opened from the multi window's "ARP".
    multitest::Zone z = multitest::makeZone(2, std::vector<bool>(28, true), std::vector<bool>(46, true));
    multitest::setStepArp(z, 12);
    MultiClass m;
    m.DATA = multitest::makeImage({multitest::makeZone(1, std::vector<bool>(28, true), std::vector<bool>(46, true)), z},
                                  "Zones");
    if (m.Calculate_Offsets() && Program_Banks_Module::MtnSET) {
        editor.sim().objects[{11, 0}] = m.DATA;
        Program_Banks_Module::MtnSET->DATA = m.DATA;
        Program_Banks_Module::MtnSET->Calculate_Offsets();
        Win_Manage_Module::Mtn_Mode = 1;
        D::CUR_CHANNEL = 1;
        TMAIN_Module::open("multi-arp", 713);
        testsupport::settle();
        if (ArpEdit* w = ArpEdit::existing()) {
            out.saveWidget("arp-zone.png", *w);
            w->close();
            testsupport::settle();
        }
        Win_Manage_Module::Mtn_Mode = 0;
        D::CUR_CHANNEL = 0;
    }
    testsupport::resetEditorState();
});
