#include "tables/New_MasterModule.h"

namespace New_MasterModule {

void Initialize_MSTPAR()
{
    // The master controls are defined here once the global pages exist.
}

} // namespace New_MasterModule
