/*
 * Gives access to one callback table and resets the registered ones.
 */
#include "model/FXChainViews.h"

#include "model/ViewHub.h"

namespace FXChainViews {

Views& views() { return ownTable<Views>(); }

void clear() { resetTables<Views>(); }

} // namespace FXChainViews
