// After a setup value has been stored and sent: the views that show it are drawn again from the
// edit multi. A closed window, or a page not shown, is left alone.
#include "editors/setup/New_SetupModule.h"

#include "controls/QvrVirPRGCont.h"
#include "editors/setup/SetupPageHooks.h"
#include "model/Declaration_Module.h"
#include "model/MultiClass.h"
#include "model/Program_Banks_Module.h"

namespace New_SetupModule {

namespace {

// Calls a hook only when its window has set it. An empty std::function would throw
// std::bad_function_call when invoked.
template <class F, class... A>
void call(const F& f, A... args)
{
    if (f)
        f(args...);
}

// An unset query counts as not shown, so a page that has not registered gets no updates.
bool shown(const std::function<bool()>& f) { return f && f(); }

// Raises NilObjectException when no multi is being edited, so callers need one loaded.
MultiClass& multi() { return Program_Banks_Module::MtnSET(); }

bool isFxPageGroup(Int g) { return g == 17 || g == 23 || g == 19 || g == 25 || g == 29 || g == 33 || g == 27 || g == 31; }

} // namespace

// Refreshes values of the multi as a whole, so the zone is ignored. The control's group picks the
// view, and a group not listed here redraws nothing. The value must already be stored, because
// dependent visibility is read back from the multi.
void STP_Update(QvrVirPRGCont& control, Int /*zone*/, Int param)
{
    SetupPageHooks& h = pageHooks();
    const Int g = control.Group;
    if (isFxPageGroup(g)) {
        if (MultiFX_ON)
            call(h.fxPageSetValue, param, true);
        return;
    }
    if (g == 13) {
        if (MultiFX_ON)
            call(h.fxAllocationSetValue, param, true);
        return;
    }
    if (g == 4 || g == 3) {
        if (!Declaration_Module::Setup_Win)
            return;
        // 1022 arrives with the common groups but is drawn on the FX page, so it needs both open
        // flags.
        if (param == 1022) {
            if (MultiFX_ON)
                call(h.fxPageSetValue, Int(1022), true);
        } else {
            call(h.commonSetValue, param);
        }
        // 1025 and 1027 show only while 1026 is stored as 0.
        if (g == 4 && param == 1026) {
            const bool internal = multi().r_MULTI_PAR_VALUE_base(1026) == 0;
            call(h.commonSetVisible, Int(1025), internal);
            call(h.commonSetVisible, Int(1027), internal);
        }
        if (g == 3 && param == 1020)
            call(h.commonSetVisible, Int(1021), multi().read_BASE_Arp_Global() == 0);
        return;
    }
    if (g == 372) {
        if (!Declaration_Module::Setup_Win || !shown(h.ribbonPageShown))
            return;
        if (param == 1015) {
            call(h.ribbonSetValue, param);
            call(h.ribbonSectionsVisible, multi().read_BASE_Rib_Config() != 0);
        } else if (param >= 1003 && param <= 1013 && param != 1006 && param != 1010) {
            // Each section has three settings in a stride of four, and 1006 and 1010 are the gaps:
            // 1008 gives (1008 - 1003) / 4 + 1 = section 2.
            call(h.ribbonSectionSetValue, int((param - 1003) / 4 + 1), param);
        } else if (param >= 110 && param <= 139) {
            // Ten numbers per section: 125 gives (125 - 110) / 10 + 1 = section 2.
            call(h.ribbonSectionSetValue, int((param - 110) / 10 + 1), param);
        }
    }
}

// Refreshes values kept per zone. A change to a zone other than the current one draws nothing,
// since the views show the current zone.
void STP_UpdateZones(QvrVirPRGCont& control, Int zone, Int param)
{
    if (!Declaration_Module::Setup_Win || zone != Declaration_Module::CUR_CHANNEL)
        return;
    SetupPageHooks& h = pageHooks();
    MultiClass& m = multi();
    auto read = [&](Int g, Int p) { return m.r_MULTI_PAR_VALUE(g, zone, p); };
    const Int g = control.Group;
    switch (g) {
    case 43:
        call(h.zoneStripSetValue, param, true);
        // One edge changed, but the bar takes both, so the pair is read from the multi.
        if (param == 17 || param == 18)
            call(h.zoneKeyRange, read(43, 17), read(43, 18));
        else if (param == 34 || param == 35)
            call(h.zoneVelocityRange, read(43, 34), read(43, 35));
        return;
    case 35: {
        call(h.riffSetValue, param);
        const Int v = read(35, param);
        switch (param) {
        case 257: call(h.riffShowControls, v != 0); break;
        // The root note is a single key, so both edges get the same value.
        case 265: call(h.riffKeyBar, 2, v, v); break;
        case 266: call(h.riffKeyBar, 0, v, Int(-1)); break;
        case 267: call(h.riffKeyBar, 0, Int(-1), v); break;
        case 268: call(h.riffKeyBar, 1, v, Int(-1)); break;
        case 269: call(h.riffKeyBar, 1, Int(-1), v); break;
        // Values -2 to 0 carry no BPM of the riff's own and hide the boxes.
        case 276:
            // A change to "BPM" shows the tempo the multi holds (the fixed 120 and 0 would show a
            // tempo the multi and the instrument do not have until the boxes are touched).
            if (v >= -2 && v <= 0)
                call(h.riffTempoBoxes, false, Int(0), Int(0));
            else
                call(h.riffTempoBoxes, true, read(35, 292), m.read_RIFF_TempoFractional(zone));
            break;
        case 292: call(h.riffTempoBpm, v); break;
        default: break;
        }
        return;
    }
    case 37:
    case 370:
        // Unlike the groups below, these two are updated only while their page reports itself
        // shown.
        if (h.controllerPageShown && h.controllerPageShown(g))
            call(h.controllerPageUpdate, g, param);
        return;
    case 7:
    case 70:
    case 41:
    case 441:
    case 39:
    case 111: call(h.controllerPageUpdate, g, param); return;
    case 372: call(h.ribbonSetValue, param); return;
    case 45: {
        // Parameter 3900 is below 4200 but not 3800, so it falls in bank 2, page 4502.
        const Int bank = param < 3400 ? 0 : param < 3800 ? 1 : param < 4200 ? 2 : 3;
        call(h.controllerPageUpdate, 4500 + bank, param);
        return;
    }
    default: return;
    }
}

} // namespace New_SetupModule
