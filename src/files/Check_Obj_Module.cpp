#include "files/Check_Obj_Module.h"

#include "model/FXChainClass.h"

namespace Check_Obj_Module {

std::string Check_FXChain(const FXChainClass* chain)
{
    if (!chain || chain->Chain.empty())
        return "FXChain data missing - Receive object again.";
    int64_t boxes = chain->NoOfBoxes();
    for (int64_t i = 0; i < boxes && i < FXChainClass::kBoxes; ++i)
        if (chain->ChainBox[static_cast<std::size_t>(i)].empty())
            return "FXChain Box No. " + std::to_string(i + 1) + " - Receive object again.";
    return {};
}

} // namespace Check_Obj_Module
