#include "model/PVP_Class.h"

#include "model/Declaration_Module.h"
#include "model/MtnClass.h"
#include "model/ObjProgramClass.h"
#include "platform/Exceptions.h"

#include <algorithm>

namespace {

using Int = PVP_Class::Int;
constexpr Int kChainIds = 8191;
constexpr std::size_t kShortestChain = 200;

void join(std::string& into, const std::string& text)
{
    into = into.empty() ? text : into + " + " + text;
}

} // namespace

Int PVP_Class::rowsShown() const { return std::clamp<Int>(MostCount, 0, kRows); }

void PVP_Class::Set_Program(const ObjProgramClass* program)
{
    if (!program)
        return;
    MostCount = std::clamp<Int>(program->VP_MostCount(), 0, kRows);
    Item_Count_IP = std::clamp<Int>(program->VP_Item_Count_IP(), 0, kRows);
    Version_IP = program->VP_Version_IP();
    Item_Count_VP = std::clamp<Int>(program->VP_Item_Count_VP(), 0, kRows);
    Version_VP = program->VP_Version_VP();
    IDP_Ins = program->PAR_GET_Common(84);
    IDP_Aux1 = program->PAR_GET_Common(96);
    IDP_Aux2 = program->PAR_GET_Common(108);
    for (Int i = 0; i < Item_Count_VP; ++i) {
        vp_subsystem[i] = program->VP_vp_subsystem(i);
        vp_control_id[i] = program->VP_vp_control_id(i);
        vp_value[i] = program->VP_vp_value(i);
        vp_midi_cc[i] = program->VP_vp_midi_cc(i);
    }
    program_ = program;
    Description_Infos();
    program_ = nullptr;
}

void PVP_Class::Description_Infos()
{
    for (Int i = 0; i < rowsShown(); ++i) {
        vp_DescriptionLg[i].clear();
        vp_DescriptionSh[i].clear();
        Description_PRG(i);
        Description_FX(IDP_Ins, i, 4);
        Description_FX(IDP_Aux1, i, 2);
        Description_FX(IDP_Aux2, i, 3);
    }
}

void PVP_Class::Description_PRG(Int row)
{
    if (row < 0 || row >= kRows)
        throw platform::OutOfBoundsException("info page row " + std::to_string(row));
    if (!program_)
        return;
    for (Int k = 0; k < Item_Count_IP; ++k) {
        if (program_->VP_ip_Cnt_No(k) != vp_control_id[row])
            continue;
        const std::string text = program_->VP_ip_String(k);
        vp_DescriptionSh[row] = text;
        join(vp_DescriptionLg[row], text);
    }
}

void PVP_Class::Description_FX(Int chain, Int row, Int kind)
{
    if (chain < 1)
        return;
    if (chain > kChainIds)
        throw platform::OutOfBoundsException("FX chain " + std::to_string(chain));
    if (row < 0 || row >= kRows)
        throw platform::OutOfBoundsException("info page row " + std::to_string(row));
    if (!Declaration_Module::MtnOBJ)
        throw platform::NilObjectException("no object store for FX chain " + std::to_string(chain));
    ObjFXChainClass& fx = Declaration_Module::MtnOBJ->FXXChain[static_cast<std::size_t>(chain)];
    if (fx.DATA.size() < kShortestChain)
        return;
    // A damaged chain adds nothing and the building goes on: failing here would leave the rows
    // after this one showing the descriptions of the program shown before.
    try {
        const Int count = std::clamp<Int>(fx.VP_Item_Count_FX(), 0, kRows);
        // Each chain's count and version go to its own fields: written into the insert chain's,
        // as every chain once did, the info page whose view this is (the debug window fills it)
        // would read its insert chain's entries by the aux 2 chain's count.
        Int* counts[] = {&Item_Count_FX_ins, &Item_Count_FX_aux1, &Item_Count_FX_aux2};
        Int* versions[] = {&Version_FX_ins, &Version_FX_aux1, &Version_FX_aux2};
        const int which = kind == 4 ? 0 : (kind == 2 ? 1 : 2);
        *counts[which] = count;
        *versions[which] = fx.VP_Version();
        for (Int k = 0; k < count; ++k) {
            if (fx.VP_fx_Cnt_No(k) != vp_control_id[row])
                continue;
            const std::string text = fx.VP_fx_String(k);
            if (vp_subsystem[row] == kind)
                vp_DescriptionSh[row] = text;
            join(vp_DescriptionLg[row], text);
        }
    } catch (const platform::FormatException&) {
    } catch (const platform::OutOfBoundsException&) {
        // An info block cut short (a field past the image's end) is a damaged chain as well.
    }
}

std::string PVP_Class::VP_DestinationSh(Int controller) const
{
    for (Int i = 0; i < rowsShown(); ++i)
        if (vp_midi_cc[i] == controller)
            return vp_DescriptionSh[i];
    return {};
}

std::string PVP_Class::VP_DestinationLG(Int controller) const
{
    for (Int i = 0; i < rowsShown(); ++i)
        if (vp_midi_cc[i] == controller)
            return vp_DescriptionLg[i];
    return {};
}
