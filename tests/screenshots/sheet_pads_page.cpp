// The pads page of the program window: a drum program whose pads play notes and chords, first
// with one velocity for all keys, then with each key its own velocity and the program offered,
// the last row of pads brought to the top, and the value pop-up open over a key.
#include "ScreenshotRegistry.h"

#include "controls/PadValuePopup.h"
#include "editors/program/New_ProgramModule.h"
#include "editors/program/PrgCOMM.h"
#include "editors/program/ProgComm_Module.h"
#include "editors/program/pads/PadPanels.h"
#include "editors/program/pads/PadsCon.h"
#include "midi/ClockWin.h"
#include "model/Declaration_Module.h"
#include "model/LayerMap.h"
#include "model/MtnProgClass.h"
#include "model/PadBlock.h"
#include "model/ProgramViews.h"
#include "model/Program_Banks_Module.h"
#include "../model/EditBufferTestImages.h"
#include "support/SimulatedInstrument.h"
#include "support/TestEnvironment.h"

#include <QPainter>

namespace {

platform::ByteBuffer drumPads(int velocityMode, int channel)
{
    platform::ByteBuffer pads(PadBlock::kMinSize);
    pads.setByte(19, 2); // Note/Chords
    pads.setByte(27, channel < 0 ? channel + 256 : channel);
    pads.setByte(287, velocityMode < 0 ? velocityMode + 256 : velocityMode);
    pads.setByte(291, 0);
    for (int p = 0; p < 16; ++p)
        for (int k = 0; k < 8; ++k) {
            // Pad p plays a chord of three keys on 36 + 2p; the other keys are empty.
            const int key = k < 3 ? 36 + 2 * p + 4 * k - (k == 2 ? 1 : 0) : 255;
            pads.setByte(28 + 8 * p + k, key);
            pads.setByte(156 + 8 * p + k, 100 - 10 * k);
        }
    return pads;
}

screenshots::Sheet sheet("pads-page", [](const screenshots::Output& out) {
    namespace D = Declaration_Module;
    using namespace editbuftest;
    testsupport::SimulatedInstrument sim;
    sim.transport().openOutput(0);
    screenshots::buildProgramPages();
    ProgramViews::install(nullptr);
    New_ProgramModule::installProgramViews();
    ProgComm_Module::install();
    PrgCOMM::installHooks();
    Program_Banks_Module::configLayerMap();
    for (int ch = 0; ch < 16; ++ch)
        Program_Banks_Module::MtnEDIT[ch].create();
    D::CUR_CHANNEL = 0;
    D::CUR_Prg[0] = 4101;

    PrgCOMM& w = PrgCOMM::instance();
    w.resize(984, 740);
    w.show();
    testsupport::settle();
    MtnProgClass& p = Program_Banks_Module::MtnEDIT[0]();
    p.Unpack_Common(commonPart("Drum Kit", commonImage(1)));
    p.Set_Layer(0, layerImage(0));
    p.Display_Common(0);
    p.DAT_PAD = drumPads(0, -1);
    w.ShowPads();
    out.saveWidget("pads-page.png", w);

    p.DAT_PAD = drumPads(-1, 10);
    p.Display_Pads();
    out.saveWidget("pads-page-per-note.png", w);

    w.PAD().PadsPosition(3);
    out.saveWidget("pads-page-row-13-16.png", w);
    w.PAD().PadsPosition(0);

    // The value pop-up over pad 2's first key, drawn where it opens.
    pads::Pad_Cntrol& pad = w.PAD().Pad(1);
    w.PAD().Pad_Pop_Control(pad.PadPar(0));
    testsupport::settle();
    if (controls::Cnt_STPOP_nor::exists())
        screenshots::waitShown(controls::Cnt_STPOP_nor::instance());
    QImage shot = w.grab().toImage();
    if (controls::Cnt_STPOP_nor::exists()) {
        controls::Cnt_STPOP_nor& popup = controls::Cnt_STPOP_nor::instance();
        QPainter painter(&shot);
        painter.drawImage(w.mapFromGlobal(popup.pos()), popup.grab().toImage());
        painter.end();
        popup.close();
    }
    out.save("pads-page-value-popup.png", shot);
    w.ShowPads();
    w.close();
    testsupport::settle();
    ClockWin::instance().stopAll();
});

} // namespace
