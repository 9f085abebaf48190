#include "tables/FXALGModule.h"

void FX_Alg_Class::Constructor()
{
    // The catalogue's data files are read here once the FX pages use them.
}

namespace FXALGModule {

std::unique_ptr<FX_Alg_Class> FX_Alg_Obj;

} // namespace FXALGModule
