#include "files/Check_Obj_Module.h"

#include "model/FXChainClass.h"

namespace Check_Obj_Module {

std::string Check_FXChain(const FXChainClass* chain)
{
    if (!chain || chain->Chain.empty())
        return "FXChain data missing - Receive object again.";
    // The count comes from the chain base (a received or loaded byte): a count past the chain's
    // 16 boxes would read outside them. The check does not give the event loop a turn between the
    // boxes: a reply arriving meanwhile may replace or free the chain the caller handed in, and the
    // check would go on reading it.
    int64_t boxes = chain->NoOfBoxes();
    for (int64_t i = 0; i < boxes && i < FXChainClass::kBoxes; ++i)
        if (chain->ChainBox[static_cast<std::size_t>(i)].empty())
            return "FXChain Box No. " + std::to_string(i + 1) + " - Receive object again.";
    return {};
}

} // namespace Check_Obj_Module
