/*
 * Forwards table access and reset to the ViewHub templates, keeping no state here.
 */
#include "midi/IncomingViews.h"

#include "model/ViewHub.h"

namespace IncomingViews {

Views& views() { return ownTable<Views>(); }

void clear() { resetTables<Views>(); }

} // namespace IncomingViews
