/*
 * Forwards both accessors to ViewHub's templates, which hold the table itself.
 */
#include "model/StoredObjectViews.h"

#include "model/ViewHub.h"

namespace StoredObjectViews {

Views& views() { return ownTable<Views>(); }

void clear() { resetTables<Views>(); }

} // namespace StoredObjectViews
