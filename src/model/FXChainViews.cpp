#include "model/FXChainViews.h"

namespace FXChainViews {

Views& views()
{
    static Views v;
    return v;
}

void clear() { views() = Views(); }

} // namespace FXChainViews
