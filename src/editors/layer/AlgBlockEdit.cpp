#include "editors/layer/AlgBlockEdit.h"

#include "controls/AlgClass.h"
#include "editors/algorithm/AlgWin.h"

#include "model/Declaration_Module.h"
#include "model/Program_Banks_Module.h"
#include "controls/ControlLog.h"
#include "model/ModToVP_module.h"
#include "editors/program/New_ProgramModule.h"
#include "editors/program/ProgramPageHooks.h"
#include "midi/DumpReq_Module.h"
#include "midi/NRPN_Module.h"
#include "model/MtnProgClass.h"
#include "model/ProgramViews.h"
#include "model/AlgControl.h"
#include "model/Alg_Fun_Module.h"

#include <array>
#include <string>

namespace AlgBlockEdit {

namespace {

namespace D = Declaration_Module;

constexpr std::array<Int, 4> kFieldBase{164, 186, 230, 252};
// The bytes of the layer image that hold the function codes of blocks A..D.
constexpr std::array<std::size_t, 4> kFunctionByte{163, 185, 229, 251};

bool isField(Int field) { return (field >= 0 && field <= 10) || field == 13; }

ModToVP_module::BoxTable& boxOf(Int block)
{
    ModToVP_module::BoxTable* boxes[4] = {&ModToVP_module::Mod_A_Box, &ModToVP_module::Mod_B_Box,
                                          &ModToVP_module::Mod_C_Box, &ModToVP_module::Mod_D_Box};
    return *boxes[static_cast<std::size_t>(block)];
}

void refused(const std::string& what) { controls::logLine("algorithm block edit: " + what + " is not applied"); }

// The edit buffer's layer image takes the edit too, so a program saved or copied from the edit
// buffer before the layer is received again holds it.
void storeInEditBuffer(Int block, Int field, Int channel, Int layer, Int value)
{
    auto& buffer = Program_Banks_Module::MtnEDIT[static_cast<std::size_t>(channel)];
    if (!buffer)
        return;
    buffer->Store_LayerParameter(layer, layerParameterOf(block, field), value);
    if (field != 14)
        return;
    LayerIntClass& l = buffer->layerAt(layer);
    if (l.MLbL.size() == LayerIntClass::kImageSize)
        l.MLbL.setByte(kFunctionByte[static_cast<std::size_t>(block)], static_cast<int>(value));
}

// The catalogue's rows and the algorithm views follow the shown layer's new function.
void reconfigure(Int layer)
{
    const auto l = static_cast<std::size_t>(layer);
    const std::array<Int, 4> codes{ModToVP_module::Mod_A_Box[l][14], ModToVP_module::Mod_B_Box[l][14],
                                   ModToVP_module::Mod_C_Box[l][14], ModToVP_module::Mod_D_Box[l][14]};
    Alg_Fun_Module::configure(codes);
    // The diagram names what the blocks hold now, before the views draw it.
    if (Alg_Fun_Module::AlgCnt)
        Alg_Fun_Module::AlgCnt->ALGTYPECONFIG(codes[0], codes[1], codes[2], codes[3]);
    if (ProgramViews* views = ProgramViews::current())
        views->algorithmTypeConfig(codes[0], codes[1], codes[2], codes[3]);
    // An open algorithm window shows the new function too, not only when the layer arrives.
    if (D::ALG_Win > 0)
        if (AlgWin* w = AlgWin::existing(); w && w->AlgC)
            w->AlgC->reDraw(false);
}

bool send(Int block, Int field, Int channel, Int layer, Int value)
{
    if (D::GONOT)
        return true;
    const Int number = layerParameterOf(block, field);
    if (NRPN_Module::Send_NRPN_Layer(channel, layer, number, value))
        return true;
    // The instrument did not hear the edit: the editor takes back what the instrument holds.
    controls::logLine("algorithm block edit: layer parameter " + std::to_string(number) +
                      " has no message; the layer is asked for again");
    DumpReq_Module::ASK_PROGRAM_LAYER(0, channel, layer);
    DumpReq_Module::ASK_ALG(0, channel, layer);
    return false;
}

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

bool LAY_Mod_Parameter(Int block, Int field, Int channel, Int layer, Int value)
{
    // A block, field, channel or layer outside the map's rows, the cache and the sixteen edit
    // buffers would be written past their ends; fields 11 and 12 have no message to go out as.
    if (block < 0 || block > 3 || (!isField(field) && field != 14)) {
        refused("block " + std::to_string(block) + " field " + std::to_string(field));
        return false;
    }
    if (channel < 0 || channel > 15 || layer < 0 || layer >= static_cast<Int>(ModToVP_module::Mod_A_Box.size()) ||
        layer >= New_ProgramModule::kCacheLayers) {
        refused("channel " + std::to_string(channel) + " layer " + std::to_string(layer));
        return false;
    }
    // A function code is one byte of the layer image and indexes the function menu's code table.
    if (field == 14 && (value < 0 || value > 127)) {
        refused("function code " + std::to_string(value));
        return false;
    }
    // Only the edited entry changes: the page shows the block's other fields from here when the
    // algorithm is shown again, so clearing them would show (and later send) zeros.
    boxOf(block)[static_cast<std::size_t>(layer)][static_cast<std::size_t>(field)] = value;
    storeInEditBuffer(block, field, channel, layer, value);
    if (field == 14) {
        // The function goes out before the views change, so a failing view never keeps it from
        // the instrument.
        const bool sent = send(block, field, channel, layer, value);
        // The map holds one row per layer for every channel: the shown layer's diagram follows
        // the row just written, whichever channel's program the edit came from.
        if (layer == D::CUR_LAYER)
            reconfigure(layer);
        return sent;
    }
    if (layer == D::CUR_LAYER && D::LAYR_Win) {
        // The cache and the field's control show the value before it goes out.
        const Int control = 400 + 100 * block + field;
        New_ProgramModule::PRG_LAY_SET(channel, layer, control, value);
        if (const auto& repaint = ProgramPageHooks::hooks().layerWindowLayer)
            repaint(control);
    }
    return send(block, field, channel, layer, value);
}

void install()
{
    ProgramPageHooks::hooks().LAY_Mod_Parameter = [](Int block, Int field, Int channel, Int layer, Int value) {
        LAY_Mod_Parameter(block, field, channel, layer, value);
    };
}

} // namespace AlgBlockEdit
