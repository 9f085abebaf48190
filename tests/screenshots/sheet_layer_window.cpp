// The layer editor window for a standard layer and an FM layer of the program on channel 0, and
// the rename box laid over its name display.
#include "ScreenshotRegistry.h"

#include "model/Declaration_Module.h"
#include "model/Program_Banks_Module.h"
#include "editors/layer/KeyZones.h"
#include "editors/layer/LAYR.h"
#include "editors/layer/LayerBarButton.h"
#include "controls/LEDClass.h"
#include "editors/layer/Layer_Module.h"
#include "editors/layer/RenWin.h"
#include "model/LayerMap.h"
#include "model/MtnProgClass.h"

#include <QLineEdit>

#include "app/ProgramPageWiring.h"
#include "tables/LayerBoundsModule.h"
#include "app/ValueTextWiring.h"
#include "editors/program/New_ProgramModule.h"

namespace {

namespace D = Declaration_Module;

void loadProgram()
{
    screenshots::buildProgramPages();
    Program_Banks_Module::configLayerMap();
    auto& ref = Program_Banks_Module::MtnEDIT[0];
    if (!ref)
        ref.create();
    MtnProgClass& p = ref();
    p.ProgramLayerNo = 3;
    const char* names[] = {"Grand Piano L", "FM Bell Pad", "Strings Hi"};
    for (int n = 0; n < 3; ++n) {
        platform::ByteBuffer image(LayerIntClass::kImageSize);
        if (n == 1)
            image.setByte(17, 0x20);
        p.Set_Layer(n, image);
        p.LAY_X[n].RenameLayer(names[n]);
        p.LAY_X[n].SetParameter(106, 36 + 12 * n);
        p.LAY_X[n].SetParameter(107, 84 + 6 * n);
        p.LAY_X[n].SetParameter(76, -6 * n);
        New_ProgramModule::APL_StdLayer(0, n, p.LAY_X[n].DAT_L);
    }
}

void shoot(const screenshots::Output& out, int layer, const QString& file)
{
    D::CUR_CHANNEL = 0;
    D::CUR_LAYER = layer;
    LAYR& w = LAYR::instance();
    w.NoDump = true;
    w.UpdateLR();
    w.Event_Activate();
    Layer_Module::SoloL_ON[0][layer] = layer == 1;
    w.SoloL->SetValue(layer == 1);
    w.ButCT(0)->setTextColor(QColor(0xFF, 0xFF, 0xFF)); // the mouse over the first page button
    w.resize(1024, 740);
    out.saveWidget(file, w);
}

screenshots::Sheet sheet("layer-window", [](const screenshots::Output& out) {
    loadProgram();
    shoot(out, 0, "layer-window-standard.png");
    shoot(out, 1, "layer-window-fm.png");
    LAYR& w = LAYR::instance();
    w.ButF(1)->onClick(*w.ButF(1)); // "FM LAYER": the FM pages
    out.saveWidget("layer-window-fm-pages.png", w);

    // The rename box over the name display.
    D::CUR_LAYER = 0;
    w.UpdateLR();
    RenWin& box = RenWin::instance();
    box.ShowMe("LayerEdit", 0, "Grand Piano L", 14, 0x848ADD, 0xFFFFFF, 0, 0, 214, 28);
    out.saveWidget("rename-box.png", box);
    box.hide();
    w.close();

    // The key zones of the three layers.
    KeyZones& zones = KeyZones::instance();
    zones.ShowMe("L");
    out.saveWidget("key-zones.png", zones);
    zones.close();
    Layer_Module::ResetSoloMute();
});

} // namespace
