// Menus built from menu trees show names as the musician reads them: a "-" leaf is a separator,
// NUL padding is not shown, and a leaf without a caption leaves no blank row. The organ value
// menu is the exception: its texts show as they stand, and a value without a text is a row too.
#include "controls/PopupMenu.h"
#include "tables/MenuTree.h"
#include "tables/OrganValueTexts.h"

#include <QAction>
#include <QMenu>
#include <gtest/gtest.h>

TEST(PopupMenuTexts, SeparatorsPaddingAndEmptyLeaves)
{
    MenuTree::Node root;
    root.children.push_back(MenuTree::Node::leaf(std::string("Warm Pad") + std::string(8, '\0'), 1));
    root.children.push_back(MenuTree::Node::leaf("-", 0));
    root.children.push_back(MenuTree::Node::leaf("", 5));
    root.children.push_back(MenuTree::Node::leaf("Init  ", 2));
    const std::unique_ptr<QMenu> menu = PopupMenu::makeMenu(root);
    const QList<QAction*> actions = menu->actions();
    ASSERT_EQ(actions.size(), 3);
    EXPECT_EQ(actions[0]->text(), "Warm Pad");
    EXPECT_TRUE(actions[1]->isSeparator());
    EXPECT_EQ(actions[2]->text(), "Init");
    EXPECT_EQ(PopupMenu::chosenNumber(actions[2]), 2);
}

TEST(PopupMenuTexts, TheOrganValueMenuShowsEveryValueWithItsTextAsItStands)
{
    // The steel bar and harmonic texts keep their leading blank.
    const std::unique_ptr<QMenu> bars = PopupMenu::makeMenu(Zuv_Module::organValueMenu(18, 0, 2));
    QStringList shown;
    for (const QAction* a : bars->actions())
        shown << a->text();
    EXPECT_EQ(shown, (QStringList{" None", " DrawBar  1", " DrawBar  2"}));
    // The drawbars' values have no text: nine blank rows, each choosing its value.
    const std::unique_ptr<QMenu> drawbar = PopupMenu::makeMenu(Zuv_Module::organValueMenu(25, 0, 8));
    const QList<QAction*> rows = drawbar->actions();
    ASSERT_EQ(rows.size(), 9);
    for (int v = 0; v < 9; ++v) {
        EXPECT_TRUE(rows[v]->text().isEmpty());
        EXPECT_FALSE(rows[v]->isSeparator());
        EXPECT_EQ(PopupMenu::chosenNumber(rows[v]), v);
    }
}
