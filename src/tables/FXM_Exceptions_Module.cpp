#include "tables/FXM_Exceptions_Module.h"

namespace FXM_Exceptions_Module {

int64_t Exception_Value_FXM(int64_t key, int64_t value)
{
    // The conversion tables of the exception codes belong to the FX catalogue; until they are
    // loaded every code sends the control's value.
    (void)key;
    return value;
}

} // namespace FXM_Exceptions_Module
