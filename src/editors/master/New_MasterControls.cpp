#include "editors/master/New_MasterControls.h"

#include "controls/ControlDomains.h"
#include "controls/ControlLog.h"
#include "controls/ControlSlots.h"
#include "controls/Modul_Menus.h"
#include "controls/QvrVirPRGCont.h"
#include "editors/program/ProgramPageHooks.h"
#include "midi/DumpReq_Module.h"
#include "model/Declaration_Module.h"
#include "model/MasterClass.h"
#include "tables/AuxFXDescriptors.h"
#include "tables/MenuTree.h"

#include <QCursor>

#include <memory>

namespace New_MasterModule {

namespace {

controls::ControlSlots<4001> g_master;

MasterClass& master() { return Declaration_Module::MtnMASTER(); }

class MasterDomain : public controls::ParameterDomain {
public:
    void route(QvrVirPRGCont& c, const controls::RouteCall& call) override
    {
        using controls::Route;
        switch (call.route) {
        case Route::MST_ValueChanged: MST_ValueChanged(call.param, call.value); break;
        case Route::MST_ShowMenu: MST_ShowMenu(c, call.param, call.dx, call.dy); break;
        case Route::MST_RightClick: MST_RightClick(call.param); break;
        default: break; // releases: nothing to do
        }
    }
    std::optional<Int> readValue(const QvrVirPRGCont&, const controls::ValueQuery& q) override
    {
        if (q.source != controls::Source::Master || !Declaration_Module::MtnMASTER)
            return std::nullopt;
        return Declaration_Module::MtnMASTER->read_Master(q.index);
    }
    QvrVirPRGCont* control(Int index) override { return MSTPAR(index); }
};

template <class F, class... A>
void call(const F& f, A... args)
{
    if (f)
        f(args...);
}

} // namespace

FXWindowHooks& fxWindowHooks()
{
    static FXWindowHooks hooks;
    return hooks;
}

QvrVirPRGCont* MSTPAR(Int p) { return g_master.at(p); }
QvrVirPRGCont& control(Int p) { return g_master.ref(p, "MSTPAR"); }

void Initialize_QVRMSTeffect()
{
    for (const auto& r : descriptors::masterFXRows())
        g_master.make(r.index);
    descriptors::applyRows(descriptors::masterFXRows(), [](int index) { return &control(index); });
    installDomain();
}

void installDomain() { controls::setDomain(controls::kMaster, std::make_shared<MasterDomain>()); }

void MST_ValueChanged(Int p, Int v)
{
    MasterClass& m = master();
    m.write_Master(p, v);
    const Int g = control(p).Group;
    switch (g) {
    case 11: m.UpdFX((p - 3300) * 2 + 34, v); break;
    case 19: m.UpdFX((p - 3400) * 2 + 66, v); break;
    case 13: m.UpdFX((p - 3100) * 2 + 98, v); break;
    case 21: m.UpdFX((p - 3200) * 2 + 130, v); break;
    case 23:
    case 25:
    case 27:
    case 29: m.UpdFX(p - 3000, v); break;
    case 7:
        // Stored and sent before the canvas draws it, so the entry shows what the master holds;
        // the instrument's answer to the request then shows what it made of it.
        m.UpdFX(p - 2998, v);
        MST_Update(p);
        DumpReq_Module::ASK_MASTER_FX();
        return;
    default:
        controls::logLine("master parameter " + std::to_string(p) + " has no page module here; not sent");
        return;
    }
    MST_Update(p);
}

void MST_Update(Int p)
{
    if (Declaration_Module::Master_AFX_win <= 0)
        return;
    FXWindowHooks& h = fxWindowHooks();
    const Int g = control(p).Group;
    switch (g) {
    case 11:
    case 19:
    case 13:
    case 21:
    case 25:
    case 29: call(h.setValue, p); break;
    case 23:
    case 27:
        call(h.setValue, p);
        if (p == 3167 || p == 3169)
            call(h.setVisible, p == 3167 ? Int(3162) : Int(3164), master().read_Master(p) > 0);
        break;
    case 7: call(h.allocationSetValue, p); break;
    default: break;
    }
}

void MST_ShowMenu(QvrVirPRGCont& c, Int p, Int dx, Int dy)
{
    MasterClass& m = master();
    if (c.Group == 7 || p == 3167 || p == 3169) {
        c.PutValue(0, 0, m.read_Master(p) != 0 ? 0 : 1);
    } else if (p == 3162 || p == 3164) {
        ProgramPageHooks::call(ProgramPageHooks::hooks().FXSelect_ShowMe, "the FX chain selector",
                               p == 3162 ? Int(701) : Int(702), Int(0), Int(0), m.read_Master(p));
    } else if (p == 3174 || p == 3175) {
        const QPoint at = QCursor::pos() + QPoint(int(dx), int(dy));
        const Int chosen = Modul_Module::PopMenuModContol(Declaration_Module::CUR_CHANNEL, at.x(), at.y(), true);
        if (chosen != MenuTree::kNoChoice)
            c.PutValue(0, 0, chosen);
    }
}

void MST_RightClick(Int) {}

bool SelectOverrideChain(Int mode, Int chain)
{
    if (mode != 701 && mode != 702)
        return false;
    control(mode == 701 ? 3162 : 3164).PutValue(0, 0, chain);
    return true;
}

} // namespace New_MasterModule
