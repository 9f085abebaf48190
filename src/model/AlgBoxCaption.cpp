/*
 * Forwards each caption request to the function tables and keeps no state.
 */
#include "model/AlgBoxCaption.h"

#include "tables/AlgFunctionTables.h"

namespace AlgBoxCaption {

std::string caption(Int grouping, Int block, Int code, Int inputKind, Int outputKind)
{
    // The code moves from third to last argument here.
    return AlgFunctionTables::blockCaption(grouping, block, inputKind, outputKind, code);
}

} // namespace AlgBoxCaption
