#pragma once
// Choosing an item of the application's menu bar as a musician does: a click on the menu's
// title (for a submenu, on its row in the menu above), then a click on the item. The bar need
// not be shown inside a window: a menu that does not open on the click is popped up under its
// title. False when the menu or the item is missing, hidden or disabled, or the menu stayed open.
#include "app/MenuBars.h"
#include "controls/ControlEvents.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace testsupport {

inline bool chooseFromMenu(QMenuBar& bar, const char* menuName, const char* itemName)
{
    QMenu* menu = bar.findChild<QMenu*>(menuName);
    QAction* item = MenuBars::item(&bar, itemName);
    if (!menu || !item || !item->isVisible() || !item->isEnabled())
        return false;
    QMenu* top = qobject_cast<QMenu*>(menu->parent()) ? qobject_cast<QMenu*>(menu->parent()) : menu;
    const QRect title = bar.actionGeometry(top->menuAction());
    ctl::click(bar, title.center().x(), title.center().y());
    if (!top->isVisible())
        top->popup(bar.mapToGlobal(title.bottomLeft()));
    if (top != menu) {
        const QRect row = top->actionGeometry(menu->menuAction());
        ctl::click(*top, row.center().x(), row.center().y());
        if (!menu->isVisible())
            menu->popup(top->mapToGlobal(row.topRight()));
    }
    if (!menu->isVisible())
        return false;
    const QRect r = menu->actionGeometry(item);
    ctl::click(*menu, r.center().x(), r.center().y());
    return !menu->isVisible();
}

} // namespace testsupport
