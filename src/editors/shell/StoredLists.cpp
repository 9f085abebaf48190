/*
 * Lists stored programs and multis by handing the loaded store and a type code to
 * StoredObjectLists; while no store is loaded both lists come back empty.
 */
#include "editors/shell/StoredLists.h"

#include "model/Declaration_Module.h"
#include "model/MtnClass.h"
#include "model/StoredObjectLists.h"

namespace TMAIN_Module {

namespace D = Declaration_Module;

IdNames storedPrograms(Int first, Int last)
{
    return D::MtnOBJ ? StoredObjectLists::stored(*D::MtnOBJ, ObjProgramClass::kKind.typeCode, first, last) : IdNames{};
}

IdNames storedMultis(Int first, Int last)
{
    return D::MtnOBJ ? StoredObjectLists::stored(*D::MtnOBJ, ObjMultiClass::kKind.typeCode, first, last) : IdNames{};
}

// Reorders the caller's own rows in place.
void sortByName(IdNames& rows) { StoredObjectLists::sortByName(rows); }

} // namespace TMAIN_Module
