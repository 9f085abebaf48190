#include "editors/program/ProgComm_Module.h"

#include "model/MixerViews.h"
#include "model/Declaration_Module.h"
#include "model/Program_Banks_Module.h"
#include "controls/ControlLog.h"
#include "editors/program/New_ProgramModule.h"
#include "editors/program/ProgramPageHooks.h"
#include "midi/ClockWin.h"
#include "midi/NRPN_Module.h"
#include "model/MtnProgClass.h"
#include "platform/Exceptions.h"

#include <exception>
#include <functional>
#include <string>

namespace ProgComm_Module {

namespace {

namespace D = Declaration_Module;
namespace H = ProgramPageHooks;

std::string where(Int channel, Int parameter)
{
    return "program-common " + std::to_string(parameter) + " of channel " + std::to_string(channel + 1);
}

// One view's repaint. A failure of the view passes to the caller, whose event drops it: the
// edit buffer and the instrument have the value already.
void repaint(const std::function<void(Int)>& target, const char* what, Int parameter)
{
    if (!target) {
        H::logMissing(what);
        return;
    }
    target(parameter);
}

bool isExtra(Int parameter) { return parameter >= 400 && parameter <= 402; }

// Tells the instrument. Returns false when nothing went out now (the caller has logged why or
// the deferred dump will carry it).
void send(Int channel, Int parameter, Int value)
{
    if (D::GONOT) {
        // The MIDI setup window is filling its port lists: the edit is kept and said to be unsent.
        controls::logLine(where(channel, parameter) + " not sent: the MIDI ports are being set up");
        return;
    }
    if (isExtra(parameter)) {
        const QvrVirPRGCont* c = New_ProgramModule::QVRCOM(parameter);
        if (!c) {
            controls::logLine(where(channel, parameter) + " not sent: no control describes its address");
            return;
        }
        if (!NRPN_Module::Send_NRPN_Any(channel, 1, 0, c->NRPN_s, c->NRPN_i, c->NRPN_p, value))
            controls::logLine(where(channel, parameter) + " not sent: value " + std::to_string(value) +
                              " out of range");
        return;
    }
    // A parameter without a message address goes with the next dump of this channel's whole
    // common part, in organ mode as well.
    if (!NRPN_Module::Send_NRPN_Prg(channel, 0, parameter, value))
        ClockWin::instance().StartPrgCOMM_snd(channel);
}

bool organRepaint(Int parameter)
{
    switch (parameter) {
    case 37: case 53: case 55: case 57: case 58: case 83: case 84: case 86: case 87: case 90: case 91:
    case 95: case 96: case 107: case 108: case 176: case 177: case 186: case 187: case 100:
        return true;
    default:
        return false;
    }
}

bool commonWindowOnly(Int parameter)
{
    switch (parameter) {
    case 38: case 101: case 102: case 103: case 104: case 105: case 199:
        return true;
    default:
        return false;
    }
}

} // namespace

void COM_Parameter(Int channel, Int parameter, Int value)
{
    if (channel < 0 || channel > 15)
        throw platform::OutOfBoundsException("MIDI channel " + std::to_string(channel));
    if (parameter < 0 || parameter >= MtnProgClass::kCommonEntries)
        throw platform::OutOfBoundsException("program-common parameter " + std::to_string(parameter));
    const bool organ = D::Zuv_MODE[static_cast<size_t>(channel)];

    // The edit buffer of the channel edited (its common image too, and "Globals" mirrored),
    // whatever window is open: written only while a window shows it, the buffer's mirror of
    // "Globals" would disagree with the value it holds, and a send type's cleared level (the
    // caller clears it with the type) would stay in the buffer, and in a program saved from it,
    // though the instrument has cleared it. The value is held as the buffer holds it (the down range negated, as
    // its message carries it), so the program shown again shows what was turned.
    Program_Banks_Module::MtnEDIT[static_cast<size_t>(channel)]().Store_CommonParameter(
        parameter, New_ProgramModule::commonShown(parameter, value));

    // The instrument before any view, so no view can keep an edit from it.
    send(channel, parameter, value);
    // The channel mixer shows the value on the channel's strip, whichever channel it is.
    MixerViews::parameter(channel, parameter, value);

    // The windows show the current channel's values only: another channel's edit leaves what they
    // show as it is.
    if (channel != D::CUR_CHANNEL)
        return;
    auto& h = H::hooks();
    if (organ) {
        if (D::ZuvWin_win && organRepaint(parameter))
            repaint(h.organWindowCommon, "the organ window", parameter);
        if (D::PrgCOMM_Win && commonWindowOnly(parameter))
            repaint(h.programCommonWindow, "the program-common window", parameter);
        return;
    }
    if (D::PrgCOMM_Win && (parameter == 176 || parameter == 177 || parameter == 100))
        repaint(h.programCommonWindow, "the program-common window", parameter);
}

void install() { ProgramPageHooks::hooks().COM_Parameter = &COM_Parameter; }

} // namespace ProgComm_Module
