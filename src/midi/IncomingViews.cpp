#include "midi/IncomingViews.h"

#include "model/ViewHub.h"

namespace IncomingViews {

Views& views()
{
    static Views v;
    static bool registered = false;
    if (!registered) {
        ViewHub<Views>::get().add(&v);
        registered = true;
    }
    return v;
}

void clear()
{
    Views& own = views();
    own = Views();
    ViewHub<Views>::get().clear();
    ViewHub<Views>::get().add(&own);
}

} // namespace IncomingViews
