#include "tables/LayerBoundsModule.h"

namespace LayerBoundsModule {

void MakeLayerBounds()
{
    // The layer pages' rectangles are filled here once the layer editor pages exist.
}

} // namespace LayerBoundsModule
