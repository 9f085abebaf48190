// The value choosers of setup controls: a click on a control's value toggles or steps it, opens a
// value list, a destination or modulation-source menu, or a selector. A chosen value is put into
// the control, which runs the ordinary value-change path; a closed menu changes nothing.
#include "editors/setup/New_SetupModule.h"

#include "controls/Modul_Menus.h"
#include "controls/PopupMenu.h"
#include "controls/QvrVirPRGCont.h"
#include "editors/program/ProgramPageHooks.h"
#include "editors/setup/SetupPageHooks.h"
#include "editors/setup/Setup_Menu_Module.h"
#include "midi/DumpReq_Module.h"
#include "midi/NRPN_Module.h"
#include "model/Declaration_Module.h"
#include "model/MultiClass.h"
#include "model/Program_Banks_Module.h"

#include <QCursor>

#include <optional>

namespace New_SetupModule {

namespace {

MultiClass& multi() { return Program_Banks_Module::MtnSET(); }

QPoint menuPlace(Int dx, Int dy) { return QCursor::pos() + QPoint(int(dx), int(dy)); }

// The control's values from Min to Max that have a text, as the setup value menu; the chosen value.
std::optional<Int> valueList(const QvrVirPRGCont& c, Int dx, Int dy)
{
    const QPoint at = menuPlace(dx, dy);
    return Setup_Module::PopMenuSetupPar(c.Param, c.Min, c.Max, at.x(), at.y());
}

std::optional<Int> fromMenu(Int chosen)
{
    if (chosen == MenuTree::kNoChoice)
        return std::nullopt;
    return chosen;
}

std::optional<Int> destinationMenu(Int zone, Int dx, Int dy)
{
    const QPoint at = menuPlace(dx, dy);
    return fromMenu(Modul_Module::PopMenuMultiDest(zone, at.x(), at.y()));
}

std::optional<Int> sourceMenu(Int dx, Int dy)
{
    const QPoint at = menuPlace(dx, dy);
    return fromMenu(Modul_Module::PopMenuModContol(Declaration_Module::CUR_CHANNEL, at.x(), at.y(), true));
}

Int stored(const QvrVirPRGCont& c, Int param) { return multi().r_MULTI_PAR_VALUE(c.Group, 0, param); }
Int toggled(Int v) { return v == 0 ? 1 : 0; }
Int stepped(Int v) { return v == 0 ? 1 : v == 1 ? 2 : 0; }

bool isZoneControllerGroup(Int g)
{
    switch (g) {
    case 7: case 37: case 370: case 111: case 41: case 39: case 45: case 70: case 441: return true;
    default: return false;
    }
}

void put(QvrVirPRGCont& c, Int zone, std::optional<Int> v)
{
    if (v)
        c.PutValue(0, zone, *v);
}

void chainSelector(Int mode, Int chain)
{
    ProgramPageHooks::call(ProgramPageHooks::hooks().FXSelect_ShowMe, "the FX chain selector", mode, 0, 0, chain);
}

} // namespace

void STP_ShowMenu(QvrVirPRGCont& c, Int zone, Int param, Int dx, Int dy)
{
    const Int g = c.Group;
    switch (g) {
    case 27:
    case 31:
        if (param == 3167 || param == 3169)
            MLT_MFX.ref(param, "MLT_MFX").PutValue(0, 0, toggled(stored(c, param)));
        else if (param == 3162)
            chainSelector(601, multi().read_FX_Override_1_Chain());
        else if (param == 3164)
            chainSelector(602, multi().read_FX_Override_2_Chain());
        else if (param == 3174 || param == 3175)
            put(c, 0, sourceMenu(dx, dy));
        return;
    case 29:
    case 33: c.PutValue(0, 0, stepped(c.mValue)); return;
    case 13: c.PutValue(0, 0, toggled(stored(c, param))); return;
    case 9:
    case 5:
    case 11:
        if (param == 2233 || param == 2239)
            c.PutValue(0, zone, stepped(stored(c, param)));
        else if (param == 2189 || param == 2231 || param == 2235 || param == 2282 || param == 2283 || param == 2284)
            c.PutValue(0, zone, toggled(stored(c, param)));
        // Any other EQ or compressor value opens nothing: a click never resets it (putting 0 there
        // would throw the knob's value away at a click on its value).
        return;
    case 3:
    case 4:
    case 372:
        if (c.Min == 0 && c.Max == 1)
            c.PutValue(0, 0, toggled(stored(c, param)));
        else if (g == 372 && (c.xIndex == 110 || c.xIndex == 120 || c.xIndex == 130))
            put(c, 0, destinationMenu(zone, dx, dy));
        else
            put(c, 0, valueList(c, dx, dy));
        return;
    case 43:
        // The program selector of parameter 93 opens before this is reached.
        if (param != 93) {
            const std::optional<Int> v = valueList(c, dx, dy);
            put(c, zone, v);
            if (!v)
                return;
            // The zone's message goes out once more, to the control's own zone (for "Active" too:
            // sent to the current zone instead, it would switch another zone on or off when the
            // control is not the current zone's); a zone switched on or off is then read back from
            // the instrument.
            // "MIDI Program" goes once more as the place the put sent (one less, 0 as 255): the
            // chosen number itself would leave the instrument playing the next program.
            const QvrVirPRGCont& e = MLT_ZONE.ref(param, "MLT_ZONE");
            const Int again = param == 12 ? NRPN_Module::zoneProgramPlaceSent(*v) : *v;
            multi().Upd_Zone(zone, param, again, e.NRPN_s, e.NRPN_i, e.NRPN_p);
            if (param == 2)
                DumpReq_Module::ASK_SETUP_ZONE(0, zone);
        }
        return;
    case 35:
        if (param == 260) {
            if (pageHooks().songSelector)
                pageHooks().songSelector(zone, c.mValue);
            return;
        }
        put(c, zone, valueList(c, dx, dy));
        return;
    default:
        if (isZoneControllerGroup(g)) {
            if (c.Param == 188)
                put(c, zone, destinationMenu(zone, dx, dy));
            else
                put(c, zone, valueList(c, dx, dy));
        }
        // 17, 19, 23, 25 (sends and routings) and 1 open nothing.
        return;
    }
}

} // namespace New_SetupModule
