/*
 * Pops up pick menus and returns the chosen item's tag, through a replaceable runner when one is
 * set and a Qt menu otherwise.
 */
#include "app/Program_Banks_Menus.h"

#include <QCursor>
#include <QMenu>

namespace Program_Banks_Module {

namespace {

MenuRunner& menuRunner()
{
    static MenuRunner runner;
    return runner;
}

} // namespace

// Setting an empty function brings the Qt menu back.
void setMenuRunner(MenuRunner runner) { menuRunner() = std::move(runner); }

Int runMenu(const MenuItems& items, Int x, Int y)
{
    if (items.empty())
        return -1;
    if (menuRunner())
        return menuRunner()(items, x, y);
    QMenu menu;
    for (const auto& [text, tag] : items)
        menu.addAction(QString::fromStdString(text))->setData(QVariant::fromValue<qlonglong>(tag));
    // Blocks until the menu closes; a dismissed menu gives null, hence -1, so an item tagged -1
    // would look like no choice.
    QAction* chosen = menu.exec(QPoint(int(x), int(y)));
    return chosen ? Int(chosen->data().toLongLong()) : -1;
}

Int PopProgramCatMain(Int x, Int y) { return runMenu(catMainItems(), x, y); }
Int PopProgramLayers(Int count, Int x, Int y) { return runMenu(countedItems("Layer ", count), x, y); }
Int PopSetupZones(Int count, Int x, Int y) { return runMenu(countedItems("Zone ", count), x, y); }

} // namespace Program_Banks_Module
