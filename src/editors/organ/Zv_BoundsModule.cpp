#include "editors/organ/Zv_BoundsModule.h"

namespace Zv_BoundsModule {

void MakeZvbounds()
{
    // The organ panels' rectangles are filled here once the organ window exists.
}

} // namespace Zv_BoundsModule
