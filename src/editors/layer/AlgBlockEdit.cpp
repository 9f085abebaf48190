#include "editors/layer/AlgBlockEdit.h"

#include "model/Declaration_Module.h"
#include "model/Program_Banks_Module.h"
#include "controls/ControlLog.h"
#include "model/ModToVP_module.h"
#include "editors/program/New_ProgramModule.h"
#include "editors/program/ProgramPageHooks.h"
#include "midi/NRPN_Module.h"
#include "model/MtnProgClass.h"

#include <array>
#include <string>

namespace AlgBlockEdit {

namespace {

constexpr std::array<Int, 4> kFieldBase{164, 186, 230, 252};

bool isField(Int field) { return (field >= 0 && field <= 10) || field == 13; }

} // namespace

Int layerParameterOf(Int block, Int field)
{
    if (block < 0 || block > 3)
        return -1;
    if (field == 14)
        return 334 + 20 * block;
    if (!isField(field))
        return -1;
    return kFieldBase[static_cast<std::size_t>(block)] + field;
}

void LAY_Mod_Parameter(Int block, Int field, Int channel, Int layer, Int value)
{
    namespace D = Declaration_Module;
    if (block < 0 || block > 3 || !isField(field)) {
        controls::logLine("algorithm block edit: block " + std::to_string(block) + " field " + std::to_string(field) +
                          " is not applied here");
        return;
    }
    if (channel < 0 || channel > 15 || layer < 0 || layer >= static_cast<Int>(ModToVP_module::Mod_A_Box.size())) {
        controls::logLine("algorithm block edit: no channel " + std::to_string(channel) + " layer " +
                          std::to_string(layer));
        return;
    }
    // The map keeps the block's other fields: the page shows them from here when the
    // algorithm is shown again, so clearing them would show (and later send) zeros.
    ModToVP_module::BoxTable* boxes[4] = {&ModToVP_module::Mod_A_Box, &ModToVP_module::Mod_B_Box,
                                          &ModToVP_module::Mod_C_Box, &ModToVP_module::Mod_D_Box};
    (*boxes[block])[static_cast<std::size_t>(layer)][static_cast<std::size_t>(field)] = value;
    // The edit buffer's layer image takes the field too, so a program saved or copied from the
    // edit buffer before the layer is received again holds the edit.
    if (auto& buffer = Program_Banks_Module::MtnEDIT[static_cast<std::size_t>(channel)])
        buffer->Store_LayerParameter(layer, layerParameterOf(block, field), value);
    if (layer == D::CUR_LAYER && D::LAYR_Win)
        New_ProgramModule::PRG_LAY_SET(channel, layer, 400 + 100 * block + field, value);
    if (!D::GONOT)
        NRPN_Module::Send_NRPN_Layer(channel, layer, layerParameterOf(block, field), value);
}

void install() { ProgramPageHooks::hooks().LAY_Mod_Parameter = LAY_Mod_Parameter; }

} // namespace AlgBlockEdit
