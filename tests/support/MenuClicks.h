#pragma once
// Choosing an item of the application's menu bar as a musician does: a click on the menu's
// title (for a submenu, on its row in the menu above), then a click on the item. The bar need
// not be shown inside a window: a menu that does not open on the click is popped up under its
// title. False when the menu or the item is missing, hidden or disabled, or the menu stayed open.
// And acting on a pop-up menu once it is open (whenMenuOpens, chooseFromPopup).
#include "app/MenuBars.h"
#include "controls/ControlEvents.h"
#include "support/MenuSafety.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include <functional>
#include <string>

#include <gtest/gtest.h>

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

// Runs `act` on the pop-up menu once it is open (the next turn of the event loop after the call
// that pops it up); a menu left open closes after 30 s, so it cannot hang the run.
inline void whenMenuOpens(std::function<void(QMenu&)> act)
{
    QTimer::singleShot(0, [act] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr) << "no menu opened";
        closeIfLeftOpen(*menu);
        act(*menu);
    });
}

// Presses `press`, and in the pop-up menu it opens clicks the item whose text begins with `item`;
// false when no such item was shown (the menu is then closed).
inline bool chooseFromPopup(const std::function<void()>& press, const std::string& item)
{
    bool found = false;
    QTimer::singleShot(0, [&found, item] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        closeIfLeftOpen(*menu);
        for (QAction* a : menu->actions()) {
            if (a->isSeparator() || !a->text().startsWith(QString::fromStdString(item)))
                continue;
            found = true;
            const QRect r = menu->actionGeometry(a);
            ctl::click(*menu, r.center().x(), r.center().y());
            return;
        }
        menu->close();
    });
    press();
    QApplication::processEvents();
    return found;
}

} // namespace testsupport
