#include "editors/setup/New_SetupModule.h"

namespace New_SetupModule {

void Initialize_QVRSTP()
{
    // The setup control tables are built here once the setup pages exist.
}

} // namespace New_SetupModule
