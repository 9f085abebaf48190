// The "Multi" window's zone strip and every controller page over a multi of four zones (zone 1
// active, zone 2 off), with rows in each mode: pitch down off, variation playing a chord with a
// velocity per key, trigger key 2 a chord with one velocity; the ribbon page also over a zone
// without controller records; the velocity catch window with a
// range caught and the zone paste window with a stored multi's zones.
#include "ScreenshotRegistry.h"

#include "app/ValueTextWiring.h"
#include "editors/setup/MultiControllerPage.h"
#include "editors/setup/New_SetupModule.h"
#include "editors/setup/SetupWin.h"
#include "editors/setup/VeloCatch.h"
#include "editors/setup/WinCopyZone.h"
#include "model/Declaration_Module.h"
#include "model/MtnClass.h"
#include "model/MultiClass.h"
#include "model/MultiTestImages.h"
#include "model/ObjMultiClass.h"
#include "model/ObjProgramClass.h"
#include "model/Program_Banks_Module.h"

namespace {

void multiImage()
{
    std::vector<bool> controls(28, true);
    controls[1] = false;
    std::vector<multitest::Zone> zones;
    for (int i = 0; i < 4; ++i)
        zones.push_back(multitest::makeZone(i + 1, controls, std::vector<bool>(46, true)));
    MultiClass& m = Program_Banks_Module::MtnSET();
    m.DATA = multitest::makeImage(zones, "Piano Split");
    m.Calculate_Offsets();
    m.pName = "Piano Split";
    Declaration_Module::CUR_SetNo = 12;
    for (int z = 0; z < 4; ++z) {
        m.w_MULTI_PAR_VALUE(43, z, 2, z == 1 ? 1 : 2);
        m.w_MULTI_PAR_VALUE(43, z, 17, 24 + 12 * z);
        m.w_MULTI_PAR_VALUE(43, z, 18, 59 + 12 * z);
        m.w_MULTI_PAR_VALUE(43, z, 34, 1);
        m.w_MULTI_PAR_VALUE(43, z, 35, 127);
        m.w_MULTI_PAR_VALUE(43, z, 26, 100);
        m.w_MULTI_PAR_VALUE(43, z, 28, 64);
        m.w_MULTI_PAR_VALUE(43, z, 36, 1);
        m.w_MULTI_PAR_VALUE(43, z, 31, 100);
    }
    // Every controller playing a curve of its range ("Linear"), as a multi from the instrument does.
    for (int z = 0; z < 4; ++z)
        for (int i = 0; i < 28; ++i)
            if (i != 1)
                m.w_MULTI_PAR_VALUE(7, z, 10 * i + 6, 1);
    // Each zone plays a stored program of its own.
    const std::pair<int, const char*> programs[] = {{17, "Grand Piano"}, {258, "Warm Pad"}, {40, "Fretless Bass"},
                                                    {300, "Brass Stab"}};
    for (int z = 0; z < 4; ++z) {
        ObjProgramClass& p = Declaration_Module::MtnOBJ->Program[std::size_t(programs[z].first)];
        p.CopyFrom(ObjProgramClass::InitialImage());
        p.ReName(platform::ByteBuffer::fromString(programs[z].second));
        m.write_ZONE_Common_Program(z, programs[z].first);
    }
    m.w_MULTI_PAR_VALUE(7, 0, 2, 100);
    m.Set_Controller_Mode(0, true, 4, 1);
    m.w_MULTI_PAR_VALUE(39, 0, 418, -1);
    for (int k = 0; k < 8; ++k) {
        m.w_MULTI_PAR_VALUE(39, 0, 410 + k, 48 + 4 * k);
        m.w_MULTI_PAR_VALUE(39, 0, 420 + k, 60 + 8 * k);
    }
    m.Set_Controller_Mode(0, true, 19, 1);
    m.w_MULTI_PAR_VALUE(111, 0, 1918, 100);
    for (int k = 0; k < 3; ++k)
        m.w_MULTI_PAR_VALUE(111, 0, 1910 + k, 60 + 4 * k);
    Declaration_Module::MtnOBJ->Multi[12].CopyFrom(m.DATA);
}

screenshots::Sheet sheet("multi-zone-pages", [](const screenshots::Output& out) {
    Program_Banks_Module::MtnSET.create();
    if (!Declaration_Module::MtnOBJ)
        Declaration_Module::MtnOBJ.create();
    ValueTextWiring::install();
    New_SetupModule::Initialize_QVRSTP();
    multiImage();

    SetupWin::ShowMe();
    SetupWin& w = SetupWin::instance();
    w.DisplayCon(0);
    out.saveWidget("multi-zone-strip.png", w);
    const std::pair<int, const char*> pages[] = {
        {1, "wheels"},   {2, "sliders"},   {3, "switches"}, {4, "switch-pedals"}, {5, "cc-pedals"},
        {20, "trigger-keys"}, {21, "pressure"}, {22, "knobs"},  {24, "pads"}, {23, "ribbon-one-section"}};
    for (auto [code, name] : pages) {
        w.DisplayCon(code);
        out.saveWidget(QString("multi-page-%1.png").arg(name), w);
    }
    Program_Banks_Module::MtnSET->write_BASE_Rib_Config(1);
    w.DisplayCon(23);
    out.saveWidget("multi-page-ribbon.png", w);
    // A multi whose first zone came without its controllers: the sections' settings only, and
    // the line that says the assignments come with the zone.
    {
        MultiClass& m = Program_Banks_Module::MtnSET();
        const platform::ByteBuffer held = m.DATA;
        m.DATA = multitest::makeImage({multitest::makeZone(1, {}, std::vector<bool>(46, true))}, "Init Multi");
        m.Calculate_Offsets();
        w.DisplayCon(23);
        out.saveWidget("multi-page-ribbon-not-come.png", w);
        m.DATA = held;
        m.Calculate_Offsets();
        w.DisplayCon(23);
    }
    w.DisplayCon(20);
    w.controllerPage(20)->showGroup(1);
    out.saveWidget("multi-page-trigger-keys-5-8.png", w);
    w.DisplayCon(0);
    Declaration_Module::CUR_CHANNEL = 1;
    w.Select_Zone(1);
    w.Display_Zone(1);
    out.saveWidget("multi-zone-strip-off.png", w);

    VeloCatch& v = VeloCatch::instance();
    v.ShowMe("Szone", 0, 0, 1, 127);
    v.SetValue(40);
    v.SetValue(100);
    out.saveWidget("velocity-catch.png", v);
    v.close();

    WinCopyZone& c = WinCopyZone::instance();
    c.ShowMeType(0);
    c.GridAction(12);
    out.saveWidget("zone-paste-from.png", c);
    c.close();
    w.close();
});

} // namespace
