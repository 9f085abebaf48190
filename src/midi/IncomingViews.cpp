#include "midi/IncomingViews.h"

namespace IncomingViews {

Views& views()
{
    static Views v;
    return v;
}

void clear() { views() = Views(); }

} // namespace IncomingViews
