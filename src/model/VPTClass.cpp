#include "model/VPTClass.h"

std::string VPTClass::Control_Description(int64_t c) const
{
    if (Item_Count_VP < 1)
        return {};
    for (const std::vector<InfoEntry>* list : {&FX_ins, &FX_aux1, &FX_aux2, &IP})
        for (const InfoEntry& entry : *list)
            if (entry.Cnt_No == c)
                return entry.String;
    return {};
}
