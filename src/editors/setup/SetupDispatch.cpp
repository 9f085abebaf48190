// The setup value-change dispatch: a setup control's new value is stored in the edit multi by
// the control's group, sent to the instrument, and the views that show it are refreshed; the
// multi is then marked changed.
#include "editors/setup/New_SetupModule.h"

#include "controls/ControlLog.h"
#include "controls/QvrVirPRGCont.h"
#include "editors/setup/SetupPageHooks.h"
#include "editors/shell/ProgramReplace.h"
#include "midi/DumpReq_Module.h"
#include "midi/InstrumentPresence.h"
#include "midi/Master_Module.h"
#include "midi/NRPN_Module.h"
#include "model/Declaration_Module.h"
#include "model/MtnClass.h"
#include "model/MultiClass.h"
#include "model/Program_Banks_Module.h"
#include "model/Win_Manage_Module.h"
#include "platform/Notice.h"

#include <algorithm>

namespace New_SetupModule {

namespace {

MultiClass& multi() { return Program_Banks_Module::MtnSET(); }

void markChanged() { Win_Manage_Module::noteSetupEdit(); }

// Sends a zone parameter message with the address of the table's control of param.
template <class T>
void sendZone(const T& table, const char* name, Int zone, Int param, Int value)
{
    const QvrVirPRGCont& e = table.ref(param, name);
    multi().Upd_Zone(zone, param, value, e.NRPN_s, e.NRPN_i, e.NRPN_p);
}

// A setup FX field with no message address of its own is kept local and logged: sending it
// would change another setting of the instrument.
void sendFX(Int key, Int param, Int value)
{
    if (!multi().UpdFX(key, value))
        controls::logLine("setup FX parameter " + std::to_string(param) + " has no message address; not sent");
}

constexpr Int kTicksPerBeat = 960, kTicksPerBar = 3840;
constexpr Int kLastPosition = 99 * kTicksPerBar + 3 * kTicksPerBeat + 959;

Int position(Int bar, Int beat, Int tick) { return (bar - 1) * kTicksPerBar + (beat - 1) * kTicksPerBeat + tick; }

void zoneCommon(QvrVirPRGCont& control, Int zone, Int param, Int value, bool linked);

// The multi keeps the clock source in its tempo: storing the internal clock sets the tempo to
// 120.00, the external clock to 0. The instrument is told the whole BPM, 30 at the least, or 0.
void clockSource(Int zone, Int value)
{
    MultiClass& m = multi();
    m.w_MULTI_PAR_VALUE(4, zone, 1026, value);
    if (value != 0) {
        m.SendCommand(1025, 0);
        return;
    }
    Int bpm = m.r_MULTI_PAR_VALUE_base(1025);
    if (bpm == 0)
        bpm = 120;
    if (bpm < 30)
        bpm = 30;
    m.w_MULTI_PAR_VALUE(4, zone, 1025, bpm);
    m.SendCommand(1025, bpm);
}

// A parameter message carries -8192 to 8191. A riff value sent as it stands (not a position
// part or a tempo) that lies beyond cannot reach the instrument: the editor keeps the value it
// holds, so it never shows one the instrument does not have. Only the tick offset's range
// (-16000 to 16000, as a setup stores it) reaches past the message's.
constexpr Int kLowestSent = -8192, kHighestSent = 8191;

bool sentAsItself(Int param) { return !(param >= 250 && param <= 255) && param != 276 && param != 292; }

void riff(QvrVirPRGCont& control, Int zone, Int param, Int value)
{
    MultiClass& m = multi();
    if (sentAsItself(param) && (value < kLowestSent || value > kHighestSent)) {
        control.mValue = m.r_MULTI_PAR_VALUE(35, zone, param);
        STP_UpdateZones(control, zone, param);
        platform::notice("\"" + control.caption + "\" " + std::to_string(value) +
                         " cannot be sent to the instrument, which takes -8192 to 8191 here, so the editor does not "
                         "change it.");
        return;
    }
    m.w_MULTI_PAR_VALUE(35, zone, param, value);
    if (param >= 250 && param <= 255) {
        const bool start = param <= 252;
        const Int s = m.r_MULTI_PAR_VALUE(35, zone, start ? 281 : 285);
        Int parts[3] = {s / kTicksPerBar + 1, (s % kTicksPerBar) / kTicksPerBeat + 1, s % kTicksPerBeat};
        parts[(param - 250) % 3] = value;
        if (start)
            Change_Riff_Start(zone, parts[0], parts[1], parts[2]);
        else
            Change_Riff_Stop(zone, parts[0], parts[1], parts[2]);
        // A moved start or stop is an edit of the multi like any other: marked, so closing or
        // quitting asks to keep it instead of dropping it unasked.
        markChanged();
        return;
    }
    if (param == 276) {
        if (value == 1) {
            sendZone(MLT_RIFF, "MLT_RIFF", zone, 276, 12000);
            sendZone(MLT_RIFF, "MLT_RIFF", zone, 277, 0);
        } else if (value >= -2 && value <= 0) {
            sendZone(MLT_RIFF, "MLT_RIFF", zone, 276, value);
        }
    } else if (param == 292) {
        sendZone(MLT_RIFF, "MLT_RIFF", zone, 276, value * 100 + m.read_RIFF_TempoFractional(zone));
    } else {
        sendZone(MLT_RIFF, "MLT_RIFF", zone, param, value);
    }
    STP_UpdateZones(control, zone, param);
    markChanged();
}

void controllerLinks(Int zone, Int param, Int value)
{
    MultiClass& m = multi();
    if (m.is_Controller_Volume(zone, param) > 0)
        STP_ValueChanged_B(MLT_ZONE.ref(26, "MLT_ZONE"), zone, 26, value);
    if (m.is_Controller_Pan(zone, param) > 0)
        STP_ValueChanged_B(MLT_ZONE.ref(28, "MLT_ZONE"), zone, 28, value);
}

void dispatch(QvrVirPRGCont& control, Int zone, Int param, Int value, bool linked)
{
    MultiClass& m = multi();
    const Int g = control.Group;
    switch (g) {
    case 17:
    case 23:
    case 19:
    case 25: {
        const Int base = g == 17 ? 3300 : g == 23 ? 3400 : g == 19 ? 3100 : 3200;
        const Int first = g == 17 ? 34 : g == 23 ? 66 : g == 19 ? 98 : 130;
        m.w_MULTI_PAR_VALUE(g, zone, param, value);
        sendFX(first + 2 * (param - base), param, value);
        STP_Update(control, zone, param);
        markChanged();
        return;
    }
    case 27:
    case 29:
    case 31:
    case 33:
        m.w_MULTI_PAR_VALUE(g, zone, param, value);
        sendFX(param - 3000, param, value);
        STP_Update(control, zone, param);
        markChanged();
        return;
    case 46:
        NRPN_Module::Send_NRPN_SetFX(1, param - 3700, 6, value);
        markChanged();
        return;
    case 13:
        // The instrument decides the allocation: it is sent, and the FX section asked for again.
        sendFX(param - 2998, param, value);
        m.w_MULTI_PAR_VALUE(13, zone, param, value);
        STP_Update(control, zone, param);
        DumpReq_Module::ASK_SETUP_FX(0);
        markChanged();
        return;
    case 3:
        m.w_MULTI_PAR_VALUE(3, zone, param, value);
        m.SendCommand(param - 1000, value);
        STP_Update(control, 0, param);
        markChanged();
        return;
    case 372:
        m.w_MULTI_PAR_VALUE(372, zone, param, value);
        if (param >= 1000 && param <= 1029)
            m.SendCommand(param - 1000, value);
        else
            sendZone(MLT_COMM, "MLT_COMM", 0, param, value);
        STP_Update(control, 0, param);
        markChanged();
        return;
    case 4:
        if (param == 1026) {
            clockSource(zone, value);
        } else {
            m.w_MULTI_PAR_VALUE(4, zone, param, value);
            if (param == 1025 || param == 1027)
                m.SendCommand(param, value);
        }
        STP_Update(control, 0, param);
        markChanged();
        return;
    case 7:
    case 70:
    case 441:
    case 37:
    case 370:
        m.w_MULTI_PAR_VALUE(g, zone, param, value);
        sendZone(MLT_CNT, "MLT_CNT", zone, param, value);
        STP_UpdateZones(control, zone, param);
        if (linked && (g == 37 || g == 370))
            controllerLinks(zone, param, value);
        markChanged();
        return;
    case 39:
    case 41:
    case 45:
    case 111:
        m.w_MULTI_PAR_VALUE(g, zone, param, value);
        sendZone(MLT_SW, "MLT_SW", zone, param, value);
        STP_UpdateZones(control, zone, param);
        markChanged();
        return;
    case 35: riff(control, zone, param, value); return;
    case 43: zoneCommon(control, zone, param, value, linked); return;
    case 5:
    case 9:
    case 11:
        // The master EQ and compressor have no field in the multi and no setup message address:
        // nothing is stored or sent (never under another field's address).
        controls::logLine("setup EQ/compressor parameter " + std::to_string(param) +
                          " has no field or message address; not sent");
        return;
    default: markChanged(); return;
    }
}

// The program chosen for a zone: the zone keeps the chosen ID, its bank and program go through
// their own controls (each is stored and sent once: the window's program choice puts them
// itself), and the text shown for it comes back.
std::string chooseProgram(Int zone, Int id)
{
    multi().write_ZONE_Common_Program(zone, id);
    if (pageHooks().programChosen)
        return pageHooks().programChosen(zone, id);
    const Int bank = id / 128, program = id - 128 * bank;
    MLT_ZONE.ref(11, "MLT_ZONE").PutValue(0, zone, bank);
    MLT_ZONE.ref(12, "MLT_ZONE").PutValue(0, zone, program);
    return std::to_string(id);
}

// Whether the zone's channel plays program id: the edit multi gives it to the zone and the
// channel's edit buffer holds it. A zone whose buffer kept an edit of another program (an edit
// made in program mode, a duplicated zone) plays that edit, whatever the multi names.
bool zonePlays(Int zone, Int id)
{
    return multi().read_ZONE_Common_Program(zone) == id && Declaration_Module::CUR_Prg[std::size_t(zone)] == id;
}

// Whether the zone's edit buffer may take another program: a control that steps, types or
// chooses it has already taken the new value, so on a kept edit the control gets the zone's
// program back and nothing is stored or sent. The program is read after the question: an edit
// written from it may have made the written program the zone's. A program that cannot come into
// the buffer asks nothing: the multi takes it and the buffer, with its edit, stays as it is.
bool mayChangeProgram(QvrVirPRGCont& control, Int zone, Int value)
{
    if (zonePlays(zone, value) || !zoneProgramComes(value) || ProgramReplace::mayReplace(zone))
        return true;
    control.mValue = multi().read_ZONE_Common_Program(zone);
    STP_UpdateZones(control, zone, 93);
    return false;
}

void zoneCommon(QvrVirPRGCont& control, Int zone, Int param, Int value, bool linked)
{
    MultiClass& m = multi();
    if (param == 93 && zonePlays(zone, value)) {
        // The program the zone plays, chosen again: it plays already, so nothing is brought,
        // sent or asked, and the edit of its channel stays (as a click on a list's playing row).
        STP_UpdateZones(control, zone, param);
        return;
    }
    if (param == 93 && !mayChangeProgram(control, zone, value))
        return;
    // The multi's own program for the zone, brought into a buffer that held another: the
    // multi itself is as it was, so this is no edit of the multi, neither marked nor counted
    // (with the zone's bank and number the choice puts): a multi write waiting meanwhile still
    // takes the multi as written.
    const bool multiUnchanged = param == 93 && value == m.read_ZONE_Common_Program(zone);
    const bool setupChanged = Win_Manage_Module::SetupHasChanged;
    const uint64_t setupEdits = Win_Manage_Module::SetupEditCount;
    m.w_MULTI_PAR_VALUE(43, zone, param, value);
    switch (param) {
    case 2:
        sendZone(MLT_ZONE, "MLT_ZONE", zone, param, value);
        DumpReq_Module::ASK_SETUP_ZONE(0, zone);
        break;
    case 12: sendZone(MLT_ZONE, "MLT_ZONE", zone, param, NRPN_Module::zoneProgramPlaceSent(value)); break;
    case 26:
    case 28:
        sendZone(MLT_ZONE, "MLT_ZONE", zone, param, value);
        if (linked) {
            const Int cc = param == 26 ? m.Find_Controller_Volume(zone) : m.Find_Controller_Pan(zone);
            if (cc > 0)
                STP_ValueChanged_B(MLT_CNT.ref(cc, "MLT_CNT"), zone, cc, value);
        }
        break;
    case 93:
        control.ValueLabel = chooseProgram(zone, value);
        sendZone(MLT_ZONE, "MLT_ZONE", zone, param, value);
        break;
    default: sendZone(MLT_ZONE, "MLT_ZONE", zone, param, value); break;
    }
    STP_UpdateZones(control, zone, param);
    markChanged();
    if (multiUnchanged) {
        Win_Manage_Module::SetupHasChanged = setupChanged;
        Win_Manage_Module::SetupEditCount = setupEdits;
        // Off line the zone's program message is lost and the multi, unchanged, does not go at
        // the return: the buffer's stored copy goes whole then, or the instrument's zone keeps
        // the edit the buffer held before.
        if (InstrumentPresence::offLine() && Declaration_Module::CUR_Prg[std::size_t(zone)] == value &&
            Declaration_Module::storeHoldsProgram(value))
            InstrumentPresence::storedCopyTaken(std::size_t(zone));
    }
}

void showPosition(bool start, Int s)
{
    SetupPageHooks& h = pageHooks();
    if (!Declaration_Module::Setup_Win || !h.riffPageShown || !h.riffPageShown() || !h.riffPositionPart)
        return;
    h.riffPositionPart(start, 0, s / kTicksPerBar + 1);
    h.riffPositionPart(start, 1, (s % kTicksPerBar) / kTicksPerBeat + 1);
    h.riffPositionPart(start, 2, s % kTicksPerBeat);
}

void sendPosition(Int zone, Int high, Int p)
{
    sendZone(MLT_RIFF, "MLT_RIFF", zone, high, p / 8192);
    sendZone(MLT_RIFF, "MLT_RIFF", zone, high + 1, p % 8192);
}

void storePosition(Int zone, bool start, Int bar, Int beat, Int tick, Int p)
{
    MultiClass& m = multi();
    const Int first = start ? 250 : 253;
    m.w_MULTI_PAR_VALUE(35, zone, first, bar);
    m.w_MULTI_PAR_VALUE(35, zone, first + 1, beat);
    m.w_MULTI_PAR_VALUE(35, zone, first + 2, tick);
    m.w_MULTI_PAR_VALUE(35, zone, start ? 281 : 285, p);
}

} // namespace

void STP_ValueChanged(QvrVirPRGCont& control, Int zone, Int param, Int value)
{
    dispatch(control, zone, param, value, true);
}

void STP_ValueChanged_B(QvrVirPRGCont& control, Int zone, Int param, Int value)
{
    dispatch(control, zone, param, value, false);
}

bool zoneProgramComes(Int id)
{
    if (id < 1 || id >= MtnClass::kSlots)
        return false;
    const MtnClass* store = Declaration_Module::MtnOBJ.get();
    return (store && store->Program[std::size_t(id)].OK()) || !InstrumentPresence::offLine();
}

bool putZoneProgram(Int zone, Int id)
{
    QvrVirPRGCont* control = MLT_ZONE.at(93);
    if (!control || !Program_Banks_Module::MtnSET || zone < 0 || zone > 15)
        return false;
    control->PutValue(0, zone, id);
    return multi().zoneHeld(zone) && zonePlays(zone, id);
}

bool zonePlaysProgram(Int zone, Int id) { return zonePlays(zone, id); }

bool bringZoneProgram(Int zone, Int id)
{
    MtnClass* store = Declaration_Module::MtnOBJ.get();
    if (!store || zone < 0 || zone > 15 || id < 1 || id >= MtnClass::kSlots || !store->Program[std::size_t(id)].OK())
        return false;
    ObjProgramClass& stored = store->Program[std::size_t(id)];
    Declaration_Module::CUR_Prg[std::size_t(zone)] = id;
    // A stored copy no buffer takes (said once): the zone's buffer is read from the instrument,
    // and nothing was brought (the buffer it holds is not the stored copy).
    if (stored.RefusedForEditBuffer(zone)) {
        Master_Module::readPlayedProgram(zone);
        return false;
    }
    stored.Bring_Program_Obj(zone, id);
    return true;
}

void STP_Par_MouseUp(QvrVirPRGCont&, Int, Int, Int) {}
void STP_RightClick(QvrVirPRGCont&, Int, Int) {}

void Change_Riff_Start(Int zone, Int bar, Int beat, Int tick)
{
    MultiClass& m = multi();
    const Int p = position(bar, beat, tick);
    storePosition(zone, true, bar, beat, tick, p);
    // The stop stays after the start: its bar cannot go below the start's, and a stop that is
    // no longer after the start moves one bar behind it.
    MLT_RIFF.ref(253, "MLT_RIFF").SetMinMax(bar, 100);
    SetupPageHooks& h = pageHooks();
    if (Declaration_Module::Setup_Win && h.riffPageShown && h.riffPageShown() && h.riffStopBarRange)
        h.riffStopBarRange(bar, 100);
    const Int s = m.r_MULTI_PAR_VALUE(35, zone, 281);
    showPosition(true, s);
    sendPosition(zone, 281, p);
    const Int stop = m.r_MULTI_PAR_VALUE(35, zone, 285);
    if (stop <= s && s < kLastPosition) {
        const Int q = std::min(s + kTicksPerBar, kLastPosition);
        Change_Riff_Stop(zone, q / kTicksPerBar + 1, (q % kTicksPerBar) / kTicksPerBeat + 1, q % kTicksPerBeat);
    }
}

void Change_Riff_Stop(Int zone, Int bar, Int beat, Int tick)
{
    MultiClass& m = multi();
    Int p = position(bar, beat, tick);
    // A stop at or before the start leaves a riff that ends before it begins, which the riff
    // handling does not expect: such a stop moves to one tick after the start.
    const Int start = m.r_MULTI_PAR_VALUE(35, zone, 281);
    if (p <= start && start < kLastPosition) {
        p = start + 1;
        bar = p / kTicksPerBar + 1, beat = (p % kTicksPerBar) / kTicksPerBeat + 1, tick = p % kTicksPerBeat;
    }
    storePosition(zone, false, bar, beat, tick, p);
    showPosition(false, m.r_MULTI_PAR_VALUE(35, zone, 285));
    sendPosition(zone, 285, p);
}

} // namespace New_SetupModule
