// What a stored program refers to (FX chains, algorithms), its dependency lists, the layer
// modulation boxes and the light loading of a stored program into an edit buffer.
#include "model/Program_Banks_Module.h"
#include "model/MtnProgClass.h"
#include "model/ObjProgramClass.h"
#include "platform/Exceptions.h"
#include "model/Alg_Fun_Module.h"

namespace {
using Int = ObjProgramClass::Int;
constexpr Int kLastObjectId = 8191;
} // namespace

Int ObjProgramClass::FUN_FX_Layer_ID(Int layer) const
{
    if (layer < 0)
        return 0;
    const Int o = OF_Layer(layer);
    return holds(o + 277) ? 256 * at(o + 276) + at(o + 277) : 0;
}

Int ObjProgramClass::FUN_FX_Layer_Type(Int layer) const { return layer < 0 ? 0 : atOrNone(OF_Layer(layer) + 280); }

Int ObjProgramClass::FUN_FX_Layer_Route(Int layer) const { return layer < 0 ? 0 : atOrNone(OF_Layer(layer) + 281); }

Int ObjProgramClass::FUN_Alg_Layer_ID(Int layer) const
{
    if (layer < 0)
        return 0;
    const Int o = OF_Layer(layer);
    // Byte 159 between the two halves belongs to another layer field.
    return holds(o + 160) ? 256 * at(o + 158) + at(o + 160) : 0;
}

void ObjProgramClass::Change_Insert(Int id)
{
    if (OK())
        write16(109, 110, id);
}

void ObjProgramClass::Change_AUX1(Int id)
{
    if (OK())
        write16(121, 122, id);
}

void ObjProgramClass::Change_AUX2(Int id)
{
    if (OK())
        write16(133, 134, id);
}

void ObjProgramClass::Change_LayInsert(Int layer, Int id)
{
    if (!OK() || layer < 0)
        return;
    const std::size_t o = static_cast<std::size_t>(OF_Layer(layer));
    write16(o + 276, o + 277, id);
}

void ObjProgramClass::Change_LayAlg(Int layer, Int id)
{
    if (!OK() || layer < 0)
        return;
    const std::size_t o = static_cast<std::size_t>(OF_Layer(layer));
    write16(o + 158, o + 160, id);
}

std::vector<Int> ObjProgramClass::Get_ObjDep_PrgFX() const
{
    std::vector<Int> ids;
    if (!OK())
        return ids;
    for (Int parameter : {84, 96, 108}) {
        const Int id = PAR_GET_Common(parameter);
        if (id >= 1 && id <= kLastObjectId)
            ids.push_back(id);
    }
    // At most the 32 layer blocks a program can hold: a damaged count would read the info block
    // and the sections after it as layers, and list objects the program does not use.
    const Int count = std::min(FUN_Layer_Count(), kMaxLayers);
    for (Int i = 0; i < count; ++i) {
        const Int id = FUN_FX_Layer_ID(i);
        if (id >= 1 && id <= kLastObjectId)
            ids.push_back(id);
    }
    return ids;
}

std::vector<Int> ObjProgramClass::Get_ObjDep_PrgAlg() const
{
    std::vector<Int> ids;
    if (!OK())
        return ids;
    // At most the 32 layer blocks a program can hold (as for the FX chains).
    const Int count = std::min(FUN_Layer_Count(), kMaxLayers);
    for (Int i = 0; i < count; ++i) {
        const Int id = FUN_Alg_Layer_ID(i);
        if (id > 1024)
            ids.push_back(id);
    }
    return ids;
}

bool ObjProgramClass::is_FM(Int layer) const
{
    if (layer < 0)
        return false;
    return (atOrNone(OF_Layer(layer) + 17) / 32) % 2 == 1;
}

std::string ObjProgramClass::get_ARP_Type() const
{
    if (!OK())
        return {};
    const Int arp = OF_ARP();
    const int mode = atOrNone(arp + 41);
    if (mode == 0)
        return "CLASSIC";
    if (mode == 1)
        return "STEP SEQ  " + std::to_string(atOrNone(arp + 51) + 1);
    return {};
}

Int ObjProgramClass::modBox(Int layer, Int field, Int codeOffset) const
{
    if (layer < 0)
        return 0;
    const Int base = OF_Layer(layer) + codeOffset;
    auto signedAt = [this](Int o) -> Int {
        need(o, 1, "modulation box");
        const int b = at(static_cast<std::size_t>(o));
        return b > 127 ? b - 256 : b;
    };
    if (field >= 0 && field <= 10)
        return signedAt(base + 1 + field);
    if (field == 13)
        return signedAt(base + 14);
    if (field == 14) {
        need(base, 1, "modulation box");
        return Alg_Fun_Module::AlgFU(at(static_cast<std::size_t>(base)));
    }
    return 0;
}

Int ObjProgramClass::get_Mod_A_Box(Int layer, Int field) const { return modBox(layer, field, 163); }
Int ObjProgramClass::get_Mod_B_Box(Int layer, Int field) const { return modBox(layer, field, 185); }
Int ObjProgramClass::get_Mod_C_Box(Int layer, Int field) const { return modBox(layer, field, 229); }
Int ObjProgramClass::get_Mod_D_Box(Int layer, Int field) const { return modBox(layer, field, 251); }

void ObjProgramClass::Mod_Program_Obj(Int channel, Int)
{
    if (!OK())
        return;
    if (channel < 0 || channel > 15)
        throw platform::OutOfBoundsException("MIDI channel " + std::to_string(channel) + " outside 0-15");
    MtnProgClass& edit = Program_Banks_Module::MtnEDIT[static_cast<std::size_t>(channel)]();
    if (RefusedForEditBuffer(channel))
        return;
    edit.CopyFrom_Common(Name(), GET_Common());
    edit.Display_Common(channel);
    if (Zuvon()) {
        edit.DAT_K = GET_Zuv();
        edit.Display_Zuv(channel);
        edit.Set_Layer(0, GET_Layer(0));
        edit.Display_Layer(channel, 0);
        return;
    }
    // At most the 32 layer blocks a program holds: past them a damaged count would copy the info
    // block and the sections after it into the buffer as layers.
    const Int count = std::min(FUN_Layer_Count(), kMaxLayers);
    for (Int i = 0; i < count; ++i) {
        edit.Set_Layer(i, GET_Layer(i));
        edit.Display_Layer(channel, i);
    }
}
