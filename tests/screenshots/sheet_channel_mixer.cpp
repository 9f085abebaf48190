// The channel mixer: sixteen channels with programs of their own (names of one and two lines),
// sends, pans and gains that differ, the globals LED on some channels, POST on some sends; then
// the receive of all channels under way, and a strip with its PRE/POST button held.
#include "ScreenshotRegistry.h"

#include "controls/MixComp.h"
#include "editors/mixer/MixerMtnClass.h"
#include "editors/mixer/MixerP.h"
#include "editors/program/New_ProgramModule.h"
#include "editors/program/ProgComm_Module.h"
#include "model/Declaration_Module.h"
#include "model/Global_Module.h"
#include "model/LayerMap.h"
#include "model/MtnProgClass.h"
#include "model/ProgramViews.h"
#include "model/Program_Banks_Module.h"
#include "support/HostDriver.h"
#include "support/MixerChannels.h"
#include "support/SimulatedInstrument.h"
#include "support/TestEnvironment.h"
#include "midi/Mix_Module.h"

namespace {

screenshots::Sheet sheet("channel-mixer", [](const screenshots::Output& out) {
    testsupport::SimulatedInstrument sim;
    sim.transport().openOutput(0);
    screenshots::buildProgramPages();
    ProgramViews::install(nullptr);
    New_ProgramModule::installProgramViews();
    ProgComm_Module::install();
    Program_Banks_Module::configLayerMap();
    testsupport::holdSixteenPrograms();
    Global_Module::offline = true;
    MixerP::open();
    MixerMtnClass& mix = MixerP::instance().Mix();
    for (int ch = 0; ch < 16; ++ch)
        mix.UpChannel(ch);
    mix.showStatus("", 0, false);
    testsupport::settle();
    out.saveWidget("channel-mixer.png", MixerP::instance());

    mix.showStatus("Receiving channel 7 of 16...", 6, true);
    testsupport::HostDriver drive(*mix.ChnV(4));
    drive.press(mix.ChnV(4)->control(6), 5, 5);
    testsupport::settle();
    out.saveWidget("channel-mixer-receiving.png", MixerP::instance());
    drive.release(mix.ChnV(4)->control(6), 5, 5);

    // Off line the receive says at once that nothing can come.
    Global_Module::offline = false;
    Mix_Module::Start_Request_Mixer();
    testsupport::settle();
    out.saveWidget("channel-mixer-off-line.png", MixerP::instance());
    delete MixerP::existing();
    Global_Module::offline = false;
});

} // namespace
