// The template kit: a small panel of each kind of kit control with its property panel
// showing a bound layer parameter, and the same window with the panel hidden.
#include "ScreenshotRegistry.h"

#include "controls/ParameterKIT.h"
#include "editors/kit/TKit.h"
#include "editors/kit/TKitCon.h"
#include "editors/kit/TKitProp.h"
#include "editors/layer/GEN_StrLayer_Module.h"

namespace {

// Puts six controls of kinds 0 to 5 on the kit canvas and binds the fourth, then pictures the
// window with its property panel on that control and again with the panel hidden. The kit window
// is a single shared instance, so the sheet discards it before and after use.
void panel(TKitCon& canvas)
{
    const char* captions[] = {"Wave", "Sync", "Cutoff", "Level", "Pan", "Octave"};
    const int kinds[] = {0, 1, 2, 3, 4, 5};
    const QRect places[] = {{20, 20, 120, 40}, {160, 20, 60, 40}, {240, 20, 200, 40}, {460, 10, 59, 100}, {540, 10, 59, 120}, {620, 20, 100, 40}};
    for (int i = 0; i < 6; ++i) {
        // The canvas is expected to hold its first control already; adding one for each later
        // index makes control i exist before ParK(i) is dereferenced.
        if (i > 0)
            canvas.AddControl();
        ParameterKIT& c = *canvas.ParK(i);
        c.content.caption = captions[i];
        c.content.kind = kit::KitValue::integer(kinds[i]);
        // Sync is a two-state control with maximum and value 1; the others take values from 30 to
        // 80 within 100.
        c.content.max = kit::KitValue::integer(i == 1 ? 1 : 100);
        c.setGeometry(places[i]);
        c.Init();
        c.setValue(i == 1 ? 1 : 30 + 10 * i);
    }
    ParameterKIT& level = *canvas.ParK(3);
    level.content.count = kit::KitValue::integer(2);
    // The count above covers the entries filled here. Both carry 76, but the second has 127 and 0
    // in reverse order.
    level.content.bindings[0] = {kit::KitValue::integer(76), kit::KitValue::integer(0), kit::KitValue::integer(0),
                                 kit::KitValue::integer(127), kit::KitValue::integer(1)};
    level.content.bindings[1] = {kit::KitValue::integer(76), kit::KitValue::integer(1), kit::KitValue::integer(127),
                                 kit::KitValue::integer(0), kit::KitValue::integer(0)};
}

screenshots::Sheet sheet("template-kit", [](const screenshots::Output& out) {
    GEN_StrLayer_Module::LoadTLYRLabels();
    TKit::discard();
    TKit& w = TKit::instance();
    panel(*w.KitC());
    // Index 3 is "Level", the control bound in panel(), so the canvas has to be filled first.
    w.TKitP()->ShowMe(3);
    out.saveWidget("template-kit.png", w);
    w.togglePanel();
    out.saveWidget("template-kit-panel-hidden.png", w);
    TKit::discard();
});

} // namespace
