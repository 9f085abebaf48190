// The global settings window over a set of global settings: the whole window and each of its
// four pages, once with "Analog In FX" off and once on (its chain, control and destination shown),
// and the embedded value pop-up open beside a control of main page 1 and of the audio page.
#include "ScreenshotRegistry.h"

#include "app/ValueTextWiring.h"
#include "editors/global/MasterPage.h"
#include "controls/Cntrol_POP_class.h"
#include "editors/global/MasterVorlan.h"
#include "editors/master/New_MasterControls.h"
#include "model/Declaration_Module.h"
#include "model/MasterClass.h"
#include "model/MtnClass.h"

#include <QLabel>

namespace {

void settings(bool analogFX)
{
    MasterClass& m = Declaration_Module::MtnMASTER();
    const std::pair<int64_t, int64_t> values[] = {
        {4, 3}, {6, -2}, {103, 1}, {104, 2}, {140, 1}, {141, 2}, {111, 1}, {105, 1}, {106, 3}, {70, 1},
        {142, 0}, {143, 0}, {144, 1}, {145, 0}, {146, 1}, {147, 0}, {148, 1}, {149, 0}, {8, 2}, {205, 5},
        {10, 3}, {240, -1}, {12, 0}, {14, 4}, {241, 1}, {206, 0}, {207, -1}, {242, 3}, {243, -1}, {209, 1},
        {210, -1}, {211, 1}, {43, 6}, {301, 2}, {59, 3}, {53, 0}, {60, 0}, {58, 16}, {340, 1}, {341, 0},
        {342, 1}, {343, 3}, {344, 1}, {345, 8}, {400, 118}, {401, 5}, {500, 0}, {501, 1}, {502, 2},
        {503, -12}, {504, 3}, {505, -87}, {506, 1}, {507, 0}, {508, analogFX ? 1 : 0}, {509, 0}, {510, 1},
        {511, 0}, {512, 1}, {513, 0}};
    for (auto [p, v] : values)
        m.write_Master(p, v);
}

screenshots::Sheet sheet("global-settings", [](const screenshots::Output& out) {
    if (!Declaration_Module::MtnMASTER)
        Declaration_Module::MtnMASTER.create();
    if (!Declaration_Module::MtnOBJ)
        Declaration_Module::MtnOBJ.create();
    ValueTextWiring::install();
    New_MasterModule::Initialize_MSTPAR();
    for (bool analogFX : {false, true}) {
        settings(analogFX);
        MasterVorlan::ShowMe();
        MasterVorlan& w = *MasterVorlan::existing();
        w.DisplayMaster();
        if (!analogFX) {
            w.Status->setText(QStringLiteral("The instrument did not answer: the EDIT section of the global settings "
                                             "did not come. The pages show the values the editor holds."));
            out.saveWidget("global-settings.png", w);
            out.saveWidget("global-settings-main1.png", *w.CMN_MST_main1);
            out.saveWidget("global-settings-main2.png", *w.CMN_MST_main2);
            out.saveWidget("global-settings-midi.png", *w.CMN_MST_main3);
            out.saveWidget("global-settings-audio.png", *w.CMN_MST_audio);
            // The embedded value pop-up beside "Tune", then beside "USB Input Level".
            w.PopCombo(*w.CMN_MST_main1, 4);
            out.saveWidget("global-settings-popup-tune.png", w);
            w.ComboCNTR->Hideme();
            w.PopCombo(*w.CMN_MST_audio, 503);
            out.saveWidget("global-settings-popup-usb.png", w);
            w.ComboCNTR->Hideme();
        } else {
            w.Status->clear();
            out.saveWidget("global-settings-analog-fx.png", w);
        }
        w.close();
    }
});

} // namespace
