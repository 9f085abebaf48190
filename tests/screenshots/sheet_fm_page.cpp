// The FM page of the layer window for an FM layer with a sounding set of values: tall enough to
// show every group, with operator 1 and with operator 6 in front, and the window as it opens on
// "FM OPER".
#include "ScreenshotRegistry.h"

#include "editors/fm/fmContainer.h"
#include "editors/layer/LAYR.h"
#include "editors/layer/LayerBarButton.h"
#include "model/Declaration_Module.h"
#include "model/FM_Class.h"
#include "model/LayerMap.h"
#include "model/MtnProgClass.h"
#include "model/Program_Banks_Module.h"

namespace {

namespace D = Declaration_Module;
using Int = int64_t;

void loadFMProgram()
{
    screenshots::buildProgramPages();
    Program_Banks_Module::configLayerMap();
    auto& ref = Program_Banks_Module::MtnEDIT[0];
    if (!ref)
        ref.create();
    MtnProgClass& p = ref();
    p.ProgramLayerNo = 1;
    platform::ByteBuffer image(LayerIntClass::kImageSize);
    image.setByte(17, 0x20);
    p.Set_Layer(0, image);
    p.LAY_X[0].RenameLayer("FM E.Piano");
    D::CUR_CHANNEL = 0;
    D::CUR_LAYER = 0;
    FM_Class& fm = *p.FM(0);
    auto set = [&](Int number, Int value) { fm.Set_FM_Parameter(0, 0, number, value, false); };
    set(11, 5);
    const Int levels[6] = {99, 78, 92, 71, 85, 60};
    for (Int n = 0; n < 6; ++n) {
        set(FM_Class::fm_main_Level(n), levels[n]);
        set(FM_Class::fm_main_Freq_ms(n), 1 + n % 3);
        set(FM_Class::fm_main_RatioFine(n), 10 * n);
        set(FM_Class::fm_main_R1(n), 95 - 3 * n);
        set(FM_Class::fm_main_R2(n), 50 + 4 * n);
        set(FM_Class::fm_main_R3(n), 35);
        set(FM_Class::fm_main_R4(n), 60);
        set(FM_Class::fm_main_L1(n), 99);
        set(FM_Class::fm_main_L2(n), 80 - 5 * n);
        set(FM_Class::fm_main_L3(n), 40 + 3 * n);
        set(FM_Class::fm_main_L4(n), 0);
        set(FM_Class::fm_oper_02_Detune(n), n - 3);
        set(FM_Class::fm_oper_07_LeftDepth(n), 10 * n);
    }
    // Operator 6 runs at a fixed frequency.
    set(FM_Class::fm_main_Mode(5), 1);
    set(FM_Class::fm_main_Freq_ms(5), 220);
    for (Int k = 0; k < 4; ++k) {
        set(FM_Class::fm_layer_11_PitchEG_L1() + 4 * k, 50 + 6 * k);
        set(FM_Class::fm_layer_15_PitchEG_R1() + 4 * k, 99 - 20 * k);
    }
    set(27, 12);
    set(19, 5);
    set(39, 35);
    set(FM_Class::fm_out_00_Pan(), 99);
    set(FM_Class::fm_amp_01_VelTrack(), 60);
}

screenshots::Sheet sheet("fm-page", [](const screenshots::Output& out) {
    loadFMProgram();
    {
        fmContainer page;
        page.resize(1028, 3600);
        page.setPosition(0);
        page.Display_FM(0);
        out.saveWidget("fm-page-operator-1.png", page);
    }
    {
        fmContainer page;
        page.resize(1028, 1660);
        page.setPosition(5);
        page.Display_FM(0);
        out.saveWidget("fm-page-operator-6.png", page);
    }
    // The later groups at the window's size: the FM layer, pitch envelope and alternative input;
    // the key-map groups, the amp and the output.
    for (auto [position, file] : {std::pair{6, "fm-page-layer.png"}, {8, "fm-page-keymaps.png"}, {9, "fm-page-amp-output.png"}}) {
        fmContainer page;
        page.resize(1028, 700);
        page.setPosition(position);
        page.Display_FM(0);
        out.saveWidget(file, page);
    }
    LAYR& w = LAYR::instance();
    w.NoDump = true;
    w.resize(1024, 740);
    w.UpdateLR();
    w.ButF(0)->onClick(*w.ButF(0)); // "FM OPER"
    out.saveWidget("fm-page-window.png", w);
    w.close();
});

} // namespace
