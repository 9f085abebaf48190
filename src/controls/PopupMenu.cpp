/*
 * Turns a menu tree into a QMenu, runs it modally at a screen point and reads the pick back from
 * the number kept in the chosen action's data. Both entry points ask a replaceable hook first, so
 * with one installed no QMenu is built at all. The hooks are held for the whole process and stay
 * in force until they are replaced or emptied.
 */
#include "controls/PopupMenu.h"

#include "controls/ModuleGraph.h"
#include "model/ObjectNameTexts.h"

#include <QAction>
#include <QIcon>
#include <QMenu>
#include <QPixmap>
#include <QPoint>
#include <QVariant>

namespace PopupMenu {

namespace {

Popper& popperHook()
{
    static Popper hook;
    return hook;
}

// Texts are bytes, as they come from the instrument: names show without their NUL padding.
QString text(const std::string& bytes)
{
    const std::string shown = ObjectNames::shownName(bytes);
    return QString::fromLatin1(shown.data(), static_cast<qsizetype>(shown.size()));
}

// Recurses once per inner node. The marker comes in ready made, so its image is converted once for
// the whole tree.
void fill(QMenu& menu, const MenuTree::Node& node, const QIcon& marker)
{
    for (const MenuTree::Node& child : node.children) {
        // An entry captioned "-" without entries of its own is a separator.
        if (child.caption == "-" && child.children.empty()) {
            // Tested before the leaf case, so a childless "-" never becomes an entry, even if it
            // carries a number.
            menu.addSeparator();
            continue;
        }
        // A name without a caption has nothing to show: no blank row. A caption written as it
        // stands keeps its blanks, and an empty one is an entry of its own (a blank row).
        const QString shown = child.asWritten ? QString::fromLatin1(child.caption.data(), qsizetype(child.caption.size()))
                                              : text(child.caption);
        if (child.isLeaf() && shown.isEmpty() && !child.asWritten)
            continue;
        if (child.isLeaf()) {
            QAction* action = menu.addAction(shown);
            action->setEnabled(!child.disabled);
            // Stored as qlonglong, the type the readers below ask for with toLongLong.
            action->setData(QVariant::fromValue<qlonglong>(*child.tag));
            if (child.connected && !marker.isNull())
                action->setIcon(marker);
            if (child.checked) {
                action->setCheckable(true);
                action->setChecked(true);
            }
            continue;
        }
        QMenu* submenu = menu.addMenu(text(child.caption));
        fill(*submenu, child, marker);
        if (child.children.empty())
            submenu->menuAction()->setEnabled(false);
    }
}

Chooser& chooserHook()
{
    static Chooser hook;
    return hook;
}

} // namespace

// The caller owns the returned menu; the submenus belong to their parent menus and go with it.
std::unique_ptr<QMenu> makeMenu(const MenuTree::Node& root)
{
    auto menu = std::make_unique<QMenu>();
    const QIcon marker =
        ModuleGraph::i_connected.isNull() ? QIcon() : QIcon(QPixmap::fromImage(ModuleGraph::i_connected));
    fill(*menu, root, marker);
    return menu;
}

int64_t chosenNumber(const QAction* chosen)
{
    if (!chosen || chosen->menu())
        return MenuTree::kNoChoice;
    bool ok = false;
    const qlonglong number = chosen->data().toLongLong(&ok);
    return ok && chosen->data().isValid() ? static_cast<int64_t>(number) : MenuTree::kNoChoice;
}

int64_t popUp(const MenuTree::Node& root, int64_t x, int64_t y)
{
    if (const Popper& hook = popperHook())
        return hook(root, x, y);
    // The chosen action belongs to the menu, so its number is read before the menu goes out of
    // scope.
    std::unique_ptr<QMenu> menu = makeMenu(root);
    return chosenNumber(menu->exec(QPoint(static_cast<int>(x), static_cast<int>(y))));
}

void setPopper(Popper popper) { popperHook() = std::move(popper); }

std::optional<int64_t> chosenLeaf(const QAction* chosen)
{
    if (!chosen || chosen->menu() || !chosen->data().isValid())
        return std::nullopt;
    bool ok = false;
    const qlonglong number = chosen->data().toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return static_cast<int64_t>(number);
}

// The chooser wins over the popper, and the real menu comes last. With only a popper installed,
// its 5 comes back as 5 and its kNoChoice as nothing.
std::optional<int64_t> choose(const MenuTree::Node& root, int64_t x, int64_t y)
{
    if (const Chooser& hook = chooserHook())
        return hook(root, x, y);
    if (const Popper& hook = popperHook()) {
        const int64_t n = hook(root, x, y);
        return n == MenuTree::kNoChoice ? std::nullopt : std::optional<int64_t>(n);
    }
    std::unique_ptr<QMenu> menu = makeMenu(root);
    return chosenLeaf(menu->exec(QPoint(static_cast<int>(x), static_cast<int>(y))));
}

void setChooser(Chooser chooser) { chooserHook() = std::move(chooser); }

} // namespace PopupMenu
