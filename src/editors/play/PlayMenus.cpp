/*
 * Offers the channels as menu leaves numbered 1 to 16 and returns the choice less one: picking
 * "Channel 10" gives 9, dismissing gives -1.
 */
#include "editors/play/PlayMenus.h"

#include "controls/PopupMenu.h"
#include "tables/MenuTree.h"

namespace PlayMenus {

int64_t Popchannel(int64_t x, int64_t y)
{
    MenuTree::Node root = MenuTree::Node::submenu("Channel");
    for (int64_t c = 1; c <= 16; ++c)
        root.add(MenuTree::Node::leaf("Channel " + std::to_string(c), c));
    const auto chosen = PopupMenu::choose(root, x, y);
    if (!chosen || *chosen < 1 || *chosen > 16)
        return -1;
    return *chosen - 1;
}

} // namespace PlayMenus
