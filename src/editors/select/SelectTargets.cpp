/*
 * Carries a selector's pick into the parameter slot it was made for. A mode number for an FX
 * chain, or a key for a song, picks one control from the program, setup or master module, and the
 * shared helper put checks the id against that control's range before handing it over. A chain
 * pick also updates the current chain and an open FXSelect window, and does so before the control
 * is tried. The title functions word the same modes and keys for the window.
 */
#include "editors/select/SelectTargets.h"

#include "controls/QvrVirPRGCont.h"
#include "editors/select/FXSelect.h"
#include "editors/master/New_MasterControls.h"
#include "editors/program/New_ProgramModule.h"
#include "editors/setup/New_SetupModule.h"
#include "model/Declaration_Module.h"

namespace SelectTargets {

namespace {

// PutValue ignores a value outside the control's range: the control's value tells.
bool put(QvrVirPRGCont* c, Int a, Int b, Int id)
{
    // Both bounds belong to the range, and a null control counts as a refusal, so callers can pass
    // a looked-up control straight in.
    if (!c || id < c->Min || id > c->Max)
        return false;
    c->PutValue(a, b, id);
    return true;
}

} // namespace

QvrVirPRGCont* chainControl(Int mode)
{
    switch (mode) {
    case 504: return New_ProgramModule::QVRLAY(277);
    case 503: return New_ProgramModule::QVRCOM(84);
    case 501: return New_ProgramModule::QVRCOM(96);
    case 502: return New_ProgramModule::QVRCOM(108);
    case 601: return New_SetupModule::MLT_MFX.at(3162);
    case 602: return New_SetupModule::MLT_MFX.at(3164);
    case 701: return New_MasterModule::MSTPAR(3162);
    case 702: return New_MasterModule::MSTPAR(3164);
    case 777: return New_MasterModule::MSTPAR(509);
    case 34: return New_MasterModule::MSTPAR(89);
    default: return nullptr;
    }
}

bool SelectChain(Int mode, Int channel, Int layer, Int id)
{
    // A negative id is turned away before the shared current chain changes; a refusal by the
    // control comes only after that change.
    if (id < 0)
        return false;
    // The chain given is the current one, also for an open selector (its usage panel, its menu).
    Declaration_Module::Cur_FXChain = id;
    FXSelect::ifOpen([id](FXSelect& w) { w.Cur_Obj = id; });
    QvrVirPRGCont* c = chainControl(mode);
    switch (mode) {
    // Only a layer's slot needs both indexes: channel 2, layer 1 and an id of 40 within range end
    // in PutValue(2, 1, 40).
    case 504: return put(c, channel, layer, id);
    case 501:
    case 502:
    case 503: return put(c, channel, 0, id);
    default: return put(c, 0, 0, id);
    }
}

bool chainEditable(Int mode) { return mode >= 501 && mode <= 504; }

std::string chainTitle(Int mode, Int channel, Int layer)
{
    switch (mode) {
    // Channel and layer count from 0 in the code and from 1 in the title, so layer 0 reads "Layer:
    // 1".
    case 504: return "Layer: " + std::to_string(layer + 1) + "  Select FX Chain for Insert";
    case 503: return "Program Chn: " + std::to_string(channel + 1) + "  Select FX Chain for Insert";
    case 501: return "Program Chn: " + std::to_string(channel + 1) + "  Select FX Chain for Aux 1";
    case 502: return "Program Chn: " + std::to_string(channel + 1) + "  Select FX Chain for Aux 2";
    case 601: return "Multi AUX 1 Override";
    case 602: return "Multi AUX 2 Override";
    case 701: return "Master AUX 1 Override";
    case 702: return "Master AUX 2 Override";
    case 34: return "Select FX Chain for Default Song";
    case 777: return "Select FX Chain for Audio I/O";
    default: return "Select FX Chain";
    }
}

bool SelectSong(const std::string& key, Int channel, Int zone, Int id)
{
    // The riff control takes the zone as its second index, while the program control takes the
    // channel as its first; the argument a key does not need is ignored.
    if (key == "SSSR")
        return put(New_SetupModule::MLT_RIFF.at(260), 0, zone, id);
    if (key == "PRGR")
        return put(New_ProgramModule::QVRCOM(8), channel, 0, id);
    if (key == "MSTS")
        return put(New_MasterModule::MSTPAR(32), 0, 0, id);
    return false;
}

std::string songTitle(const std::string& key, Int zone)
{
    if (key == "SSSR")
        return "Select Song for Riff (Zone " + std::to_string(zone + 1) + " )";
    if (key == "PRGR")
        return "Select Song for Program";
    if (key == "MSTS")
        return "Select Song for Master Default Sequence";
    return {};
}

} // namespace SelectTargets
