#include "app/EditorLabels.h"

#include "model/SetupValueLabels.h"
#include "model/Arp_Module.h"

#include "model/Declaration_Module.h"
#include "editors/algorithm/ALg_DSPModule.h"
#include "editors/layer/LayerLabels.h"
#include "tables/LayerValueTexts.h"
#include "tables/OrganValueTexts.h"
#include "model/ObjectNameTexts.h"
#include "tables/FXBoxValueTexts.h"
#include "model/FXModRowTexts.h"
#include "model/MasterValueTexts.h"

std::string EditorLabels::Let_Layer_Label(Int channel, Int layer, Int param, Int value)
{
    return Layer_Module::Let_Layer_Label(channel, layer, param, value);
}

std::string EditorLabels::Let_PrgCommon_Label(Int channel, Int param, Int value)
{
    return Layer_Module::Let_PrgCommon_Label(channel, param, value);
}

std::string EditorLabels::Let_AlgMod_Label(Int block, Int field, Int value)
{
    // The block's function gives the unit; a field it gives none has no text (a value menu then
    // lists no value for it).
    return ALg_DSPModule::Let_AlgMod_Label(Declaration_Module::CUR_CHANNEL, block, field, value);
}

std::string EditorLabels::Let_Zuv_Label(Int, Int kind, Int value) { return Zuv_Module::Let_Zuv_Label(kind, value); }

std::string EditorLabels::PEPASR(Int value) { return Mtn_Labels_Module::PEPASR(value); }
std::string EditorLabels::PEPPERCENT(Int value) { return Mtn_Labels_Module::PEPPERCENT(value); }
std::string EditorLabels::PEPSONGNAMEclean(Int songId) { return Mtn_Labels_Module::PEPSONGNAMEclean(songId); }

std::string EditorLabels::Let_Setup_Label(Int code, Int value) { return Setup_Module::Let_Setup_Label(code, value); }
std::string EditorLabels::Let_Arp_Label(Int code, Int value) { return Arp_Module::Let_Arp_Label(code, value); }

std::string EditorLabels::Let_MASTER_Label(Int code, Int value)
{
    return Mtn_MIDI_MODE_Module::Let_MASTER_Label(code, value);
}

std::string EditorLabels::Let_FX_VALUELAB(Int displayType, Int unitType, Int value)
{
    return FX_Module::Let_FX_VALUELAB(displayType, unitType, value);
}

std::string EditorLabels::Let_FXMOD_VALUELAB(Int algorithm, Int column, Int displayType, Int unitType, Int value,
                                             Int exceptionCode)
{
    return FX_Fun_Module::Let_FXMOD_VALUELAB(algorithm, column, displayType, unitType, value, exceptionCode);
}
