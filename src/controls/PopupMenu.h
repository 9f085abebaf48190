#pragma once
// Shows a menu tree (tables/MenuTree.h) as a real pop-up menu and returns the number of the
// chosen leaf. Choosing nothing, or an entry that is no leaf (a submenu, an empty submenu),
// gives MenuTree::kNoChoice.
#include "tables/MenuTree.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class QMenu;
class QPoint;

namespace PopupMenu {

// Builds the QMenu of a tree: one action per leaf holding its number, one submenu per inner
// node (an empty one disabled), a separator for an entry captioned "-", and the connected
// marker on the leaves that show it. Captions show as names (padding trimmed, an empty one not
// at all), a leaf marked asWritten as it stands (an empty one as a blank row).
std::unique_ptr<QMenu> makeMenu(const MenuTree::Node& root);

// The number an action of such a menu returns: its leaf's number, or kNoChoice for no action
// or an action without one.
int64_t chosenNumber(const QAction* chosen);

// Pops the tree up at the screen point and waits until the user chooses or closes it.
int64_t popUp(const MenuTree::Node& root, int64_t x, int64_t y);

// Replaces the pop-up in tests (and in headless runs); an empty function restores it.
using Popper = std::function<int64_t(const MenuTree::Node& root, int64_t x, int64_t y)>;
void setPopper(Popper popper);

// Pops the tree up and gives the chosen leaf's number, or nothing when the user closed the menu
// or chose no leaf. Unlike popUp, a leaf numbered 999 is told apart from no choice.
std::optional<int64_t> choose(const MenuTree::Node& root, int64_t x, int64_t y);
// The chosen number of an action of such a menu, or nothing.
std::optional<int64_t> chosenLeaf(const QAction* chosen);

// Replaces choose in tests; an empty function restores it. Without a chooser, an installed
// popper answers for it (its 999 read as no choice).
using Chooser = std::function<std::optional<int64_t>(const MenuTree::Node& root, int64_t x, int64_t y)>;
void setChooser(Chooser chooser);

} // namespace PopupMenu
