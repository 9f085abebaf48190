/*
 * Builds a popup menu from a table of captions and tags and blocks until it closes.
 */
#include "editors/loader/DestinationOptionsMenu.h"

#include "model/SetupArrangeClass.h"

#include <QMenu>

#include <utility>

namespace loader {

int runDestinationOptionsMenu(QWidget* parent, QPoint globalAt)
{
    using S = SetupArrangeClass;
    QMenu menu(parent);
    const std::pair<const char*, int> items[] = {{"Clear All New Destination IDs", S::kOptionClearNewIds},
                                                 {"Assign IDs to Empty Locations", S::kOptionAssignUnused},
                                                 {"-", 0},
                                                 {"Select All", S::kOptionSelectAll},
                                                 {"Deselect All", S::kOptionDeselectAll}};
    for (auto [caption, tag] : items) {
        // Tag 0 marks a separator. A real option needs another tag, because 0 is also the answer
        // when the menu is dismissed and callers then run no command.
        if (tag == 0)
            menu.addSeparator();
        else
            menu.addAction(caption)->setData(tag);
    }
    QAction* chosen = menu.exec(globalAt);
    return chosen ? chosen->data().toInt() : 0;
}

} // namespace loader
