#include "model/StoredObjectViews.h"

namespace StoredObjectViews {

Views& views()
{
    static Views v;
    return v;
}

void clear() { views() = Views(); }

} // namespace StoredObjectViews
