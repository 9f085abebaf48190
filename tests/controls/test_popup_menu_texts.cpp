// Menus built from menu trees show names as the musician reads them: a "-" leaf is a separator,
// NUL padding is not shown, and a leaf without a caption leaves no blank row.
#include "controls/PopupMenu.h"
#include "tables/MenuTree.h"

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
