/*
 * Keeps one program-wide list of view pointers in registration order, which every caller shares.
 */
#include "editors/layer/LayerViews.h"

#include <algorithm>

namespace {

std::vector<LayerViews*>& registry()
{
    static std::vector<LayerViews*> views;
    return views;
}

} // namespace

void LayerViews::add(LayerViews* views)
{
    auto& r = registry();
    if (views && std::find(r.begin(), r.end(), views) == r.end())
        r.push_back(views);
}

void LayerViews::remove(LayerViews* views)
{
    auto& r = registry();
    // Null or unregistered pointers match nothing.
    r.erase(std::remove(r.begin(), r.end(), views), r.end());
}

// The live list: add or remove invalidates a loop over it, so iterate a copy.
const std::vector<LayerViews*>& LayerViews::all() { return registry(); }
