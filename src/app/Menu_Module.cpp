/*
 * Builds a one-entry menu, acts on the pick by flipping the window's full-screen state, and
 * settles the platform question at compile time.
 */
#include "app/Menu_Module.h"

#include "controls/PopupMenu.h"
#include "tables/MenuTree.h"

#include <QPointer>
#include <QWidget>

namespace Menu_Module {

namespace {
constexpr int64_t kFullScreen = 1;
}

void PopNAMM(QWidget* window, int64_t x, int64_t y)
{
    if (!window)
        return;
    // Becomes null if the window is destroyed while the menu is open.
    QPointer<QWidget> target(window);
    MenuTree::Node menu;
    menu.add(MenuTree::Node::leaf("Full Screen ON/OFF", kFullScreen));
    const std::optional<int64_t> chosen = PopupMenu::choose(menu, x, y);
    // An empty optional compares unequal to 1, so having no choice also returns here.
    if (!target || chosen != kFullScreen)
        return;
    if (target->isFullScreen())
        target->showNormal();
    else
        target->showFullScreen();
}

bool windowMenuOnContextClick()
{
#ifdef Q_OS_MACOS
    return false;
#else
    return true;
#endif
}

} // namespace Menu_Module
