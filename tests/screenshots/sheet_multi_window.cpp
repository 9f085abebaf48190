// The "Multi" window over a multi of six zones: its common page with the internal clock, and
// its riff page with the riff of zone 1 on (its own tempo 121.50, start bar 2) and off.
#include "ScreenshotRegistry.h"

#include "app/ValueTextWiring.h"
#include "controls/ControlSlots.h"
#include "controls/QvrVirPRGCont.h"
#include "editors/setup/New_SetupModule.h"
#include "editors/setup/SetupWin.h"
#include "model/Declaration_Module.h"
#include "model/MultiClass.h"
#include "model/MultiTestImages.h"
#include "model/Program_Banks_Module.h"

namespace {

void multiImage()
{
    std::vector<multitest::Zone> zones;
    for (int i = 0; i < 6; ++i)
        zones.push_back(multitest::makeZone(i + 1, std::vector<bool>(28, true), std::vector<bool>(46, true)));
    MultiClass& m = Program_Banks_Module::MtnSET();
    m.DATA = multitest::makeImage(zones, "Piano Split");
    m.Calculate_Offsets();
    m.pName = "Piano Split";
    // The zones play (status 2), as an instrument's multi does: an inactive zone shows only its
    // "Active" switch on the zone strip.
    for (int i = 0; i < 6; ++i)
        m.write_ZONE_Common_Status(i, 2);
    Declaration_Module::CUR_SetNo = 12;
    m.write_ZONE_Arp_Tempo(0, 12805);
    m.write_RIFF_Active(0, 1);
    m.write_RIFF_Tempo(0, 12150);
    m.write_RIFF_TriggerLow(0, 36);
    m.write_RIFF_TriggerHigh(0, 59);
    m.write_RIFF_ReleaseLow(0, 60);
    m.write_RIFF_ReleaseHigh(0, 72);
    m.write_RIFF_RootNote(0, 48);
    m.w_MULTI_PAR_VALUE(35, 0, 281, 3840);
    m.w_MULTI_PAR_VALUE(35, 0, 285, 4 * 3840 + 960);
}

screenshots::Sheet sheet("multi-window", [](const screenshots::Output& out) {
    Program_Banks_Module::MtnSET.create();
    ValueTextWiring::install();
    New_SetupModule::Initialize_QVRSTP();
    multiImage();

    SetupWin::ShowMe();
    SetupWin& w = SetupWin::instance();
    w.DisplayCon(0);
    out.saveWidget("multi-window-common.png", w);
    w.DisplayCon(7);
    out.saveWidget("multi-window-riff.png", w);
    New_SetupModule::MLT_RIFF.ref(257, "MLT_RIFF").PutValue(0, 0, 0);
    out.saveWidget("multi-window-riff-off.png", w);
    w.close();
});

} // namespace
