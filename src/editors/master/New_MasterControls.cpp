#include "editors/master/New_MasterControls.h"

#include "controls/ControlDomains.h"
#include "controls/ControlLog.h"
#include "controls/ControlSlots.h"
#include "controls/Modul_Menus.h"
#include "controls/MasterValueMenu.h"
#include "controls/QvrVirPRGCont.h"
#include "editors/select/SetupSel.h"
#include "editors/program/ProgramPageHooks.h"
#include "platform/Exceptions.h"
#include "midi/DumpReq_Module.h"
#include "model/Declaration_Module.h"
#include "model/MasterClass.h"
#include "platform/Dialogs.h"
#include "tables/AuxFXDescriptors.h"
#include "tables/MasterPageDescriptors.h"
#include "tables/MenuTree.h"

#include <QCursor>

#include <memory>
#include <span>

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
        if (q.source != controls::Source::Master)
            return std::nullopt;
        if (!Declaration_Module::MtnMASTER)
            throw platform::NilObjectException("no master object: the global settings cannot be read");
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

bool WarnA = false;
bool WarnB = false;

FXWindowHooks& fxWindowHooks()
{
    static FXWindowHooks hooks;
    return hooks;
}

SettingsWindowHooks& settingsWindowHooks()
{
    static SettingsWindowHooks hooks;
    return hooks;
}

Int powerOffMinutes(Int index)
{
    static constexpr Int kMinutes[] = {15, 30, 60, 120, 240, 480};
    return index >= 0 && index <= 5 ? kMinutes[index] : 480;
}

QvrVirPRGCont* MSTPAR(Int p) { return g_master.at(p); }
QvrVirPRGCont& control(Int p) { return g_master.ref(p, "MSTPAR"); }

void Initialize_MSTPAR()
{
    // Made without event-loop turns between them: until a row describes it a control is a plain
    // object without a picture, so a turn would have nothing to show, and it would let a timer
    // reach a master table that is only half made: a master value handled then would find no
    // control for its number, and its change would be dropped unseen.
    g_master.makeRange(0, 350);
    g_master.makeRange(500, 520);
    for (Int n = 0; n <= 350; ++n)
        control(n).KnobType = 1;
    for (Int n = 500; n <= 520; ++n)
        control(n).KnobType = 1;
    Initialize_MSTPAR_Vor();
    Initialize_QVRMSTeffect();
}

void Initialize_MSTPAR_Vor()
{
    g_master.make(400);
    g_master.make(401);
    for (const descriptors::MasterPageRow& r : descriptors::masterPageRows()) {
        const descriptors::ControlDescriptor& d = r.control;
        descriptors::applyRows(std::span<const descriptors::ControlDescriptor>(&d, 1),
                               [](int index) { return MSTPAR(index); });
        QvrVirPRGCont& c = control(d.index);
        if (r.address[0] != 0)
            c.set_NRPN(r.address[0], r.address[1], r.address[2], r.address[3], r.address[4]);
        if (r.modal)
            c.popmode_modal = true;
    }
    installDomain();
}

void Initialize_QVRMSTeffect()
{
    for (const auto& r : descriptors::masterFXRows())
        g_master.make(r.index);
    // The rest of the override block: controls that nothing describes.
    for (int index : descriptors::kMasterFXUndescribed)
        g_master.make(index);
    descriptors::applyRows(descriptors::masterFXRows(), [](int index) { return &control(index); });
    installDomain();
}

void installDomain() { controls::setDomain(controls::kMaster, std::make_shared<MasterDomain>()); }

namespace {

// "Destination" and "Sysex ID" may cut the editor off from the instrument: the first change is
// asked about. True when the change may go ahead (it is then stored and sent like any other).
bool confirmRisky(Int p)
{
    bool& asked = p == 43 ? WarnA : WarnB;
    if (asked)
        return true;
    const int answer = platform::askBox(kLossOfCommunication, {"Change", "Cancel"}, 1);
    if (answer != 0)
        return false;
    asked = true;
    return true;
}

} // namespace

void MST_ValueChanged(Int p, Int v)
{
    MasterClass& m = master();
    if ((p == 43 || p == 58) && !confirmRisky(p)) {
        // Refused: the master object and the instrument keep the old value, and so does the page.
        controls::logLine("master parameter " + std::to_string(p) + " left unchanged: the change was cancelled");
        if (QvrVirPRGCont* c = MSTPAR(p))
            c->mValue = m.read_Master(p);
        MST_Update(p);
        return;
    }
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
        // the instrument's answer to the request then shows what it made of it. Drawn before the
        // store, the entry would show the allocation before the change until that answer came,
        // and off line, where none comes, for good.
        m.UpdFX(p - 2998, v);
        MST_Update(p);
        DumpReq_Module::ASK_MASTER_FX();
        return;
    case descriptors::kGroupMain1:
    case descriptors::kGroupMain2:
    case descriptors::kGroupMidi:
    case descriptors::kGroupAudio: {
        QvrVirPRGCont& c = control(p);
        if (c.NRPN_d != 0)
            c.send_NRPN(0, p == 106 ? powerOffMinutes(v) : v);
        else
            m.Upd_TPN(p, v);
        break;
    }
    default:
        // Groups 9 and 15 (and controls without a group) stand for no setting of the instrument.
        return;
    }
    MST_Update(p);
}

void MST_Update(Int p)
{
    // A number of no control raises (NilObjectException): nothing is refreshed.
    const Int g = control(p).Group;
    if (g == descriptors::kGroupMain1 || g == descriptors::kGroupMain2 || g == descriptors::kGroupMidi ||
        g == descriptors::kGroupAudio) {
        if (Declaration_Module::MasterTab_Win == 1)
            call(settingsWindowHooks().setValue, g, p);
        return;
    }
    if (Declaration_Module::Master_AFX_win <= 0)
        return;
    FXWindowHooks& h = fxWindowHooks();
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

namespace {

// The value menu of a page control: every value of its range with a text. A dismissed menu
// changes nothing; every value of the range, 999 too, is a choice (taken for a dismissal, a pick
// of Default Song 999 would close the menu and leave the old song in silence).
void valueMenu(QvrVirPRGCont& c, Int dx, Int dy)
{
    const QPoint at = QCursor::pos() + QPoint(int(dx), int(dy));
    if (const auto chosen = Mtn_MIDI_MODE_Module::PopUPMidModes(c.Param, c.Min, c.Max, at.x(), at.y()))
        c.PutValue(0, 0, *chosen);
}

void toggleOrMenu(QvrVirPRGCont& c, Int dx, Int dy)
{
    if (!c.ToggleValue(0, 0))
        valueMenu(c, dx, dy);
}

} // namespace

void MST_ShowMenu(QvrVirPRGCont& arg, Int p, Int dx, Int dy)
{
    QvrVirPRGCont* slot = MSTPAR(p);
    if (!slot) {
        controls::logLine("master parameter " + std::to_string(p) + " has no control; no menu");
        return;
    }
    QvrVirPRGCont& page = *slot;
    switch (page.Group) {
    case descriptors::kGroupMain1: toggleOrMenu(page, dx, dy); return;
    case descriptors::kGroupMain2:
        if (p == 211)
            toggleOrMenu(page, dx, dy);
        else if (p == 12)
            ProgramPageHooks::call(settingsWindowHooks().intonationSelector, "the intonation selection window");
        else
            valueMenu(page, dx, dy);
        return;
    case descriptors::kGroupMidi:
        if (p == 301) {
            toggleOrMenu(page, dx, dy);
        } else if (p == 42) {
            SetupSel::instance().ShowMe("M");
        } else if (p == 43 || p == 58) {
            // The first press only warns; the presses after it open the menu, and a change
            // chosen there is stored and sent like any other.
            bool& warned = p == 43 ? WarnA : WarnB;
            if (!warned) {
                platform::messageBox(kLossOfCommunication);
                warned = true;
            } else {
                valueMenu(page, dx, dy);
            }
        } else {
            valueMenu(page, dx, dy);
        }
        return;
    case descriptors::kGroupAudio:
        if (p == 509)
            ProgramPageHooks::call(ProgramPageHooks::hooks().FXSelect_ShowMe, "the FX chain selector", Int(777),
                                   Int(0), Int(0), page.mValue);
        else
            toggleOrMenu(page, dx, dy);
        return;
    default: break;
    }
    QvrVirPRGCont& c = arg;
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
