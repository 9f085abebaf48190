/*
 * Builds one-level menu trees in which a leaf carries both its caption and the value it stands
 * for.
 */
#include "tables/FMValueMenus.h"

namespace FM_Module {

MenuTree::Node FMValueMenu(Int from, Int to, const ValueCaption& caption)
{
    MenuTree::Node root = MenuTree::Node::submenu({});
    for (Int v = from; v <= to; ++v)
        root.add(MenuTree::Node::leaf(caption(v), v));
    return root;
}

MenuTree::Node FMSourceLayerMenu(Int from, Int layerCount, Int editedLayer, const ValueCaption& caption)
{
    MenuTree::Node root = MenuTree::Node::submenu({});
    // From -1 with three layers and layer 1 edited, the leaves are -1, 0 and 2.
    for (Int v = from; v < layerCount; ++v)
        if (v != editedLayer)
            root.add(MenuTree::Node::leaf(caption(v), v));
    return root;
}

} // namespace FM_Module
