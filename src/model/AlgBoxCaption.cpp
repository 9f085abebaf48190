#include "model/AlgBoxCaption.h"

namespace AlgBoxCaption {

namespace {

// Which kinds have functions at all, by box size: a single block runs functions with a single
// output only; two blocks have no dual-input function with a single output; three and four
// blocks have single-input, single-output functions only.
bool kindsHaveFunctions(int blocks, Int ins, Int outs)
{
    switch (blocks) {
    case 1: return outs == 0;
    case 2: return !(ins == 1 && outs == 0);
    default: return ins == 0 && outs == 0;
    }
}

// Until the function tables name every function, a box names its code.
std::string functionName(int /*blocks*/, Int /*block*/, Int code, Int /*ins*/, Int /*outs*/)
{
    return "Function " + std::to_string(code);
}

} // namespace

std::string caption(int blocks, Int block, Int code, Int inputKind, Int outputKind)
{
    if ((inputKind != 0 && inputKind != 1) || (outputKind != 0 && outputKind != 1))
        return {};
    if (blocks < 1 || blocks > 4 || !kindsHaveFunctions(blocks, inputKind, outputKind))
        return "NONE";
    // 0 and 60 name no function, and a code outside a byte names nothing either.
    if (code <= 0 || code == 60 || code > 127)
        return "NONE";
    return functionName(blocks, block, code, inputKind, outputKind);
}

} // namespace AlgBoxCaption
