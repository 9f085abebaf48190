/*
 * Builds menu trees from flat tables and searches them. buildMenu() turns numbered top rows into
 * leaves and the others into submenus, which addGroupLeaves() fills by caption unless the special
 * hook takes them. Only the tag makes a node a leaf, so the searches descend into any node without
 * one.
 */
#include "tables/MenuTree.h"

namespace MenuTree {

Node Node::leaf(std::string caption, int64_t tag)
{
    Node n;
    n.caption = std::move(caption);
    n.tag = tag;
    return n;
}

Node Node::submenu(std::string caption)
{
    Node n;
    n.caption = std::move(caption);
    return n;
}

Node& Node::add(Node child)
{
    children.push_back(std::move(child));
    // The reference points into the vector, so the next add() on the same parent may invalidate
    // it.
    return children.back();
}

const Node* Node::child(std::string_view caption) const
{
    for (const Node& c : children)
        if (c.caption == caption)
            return &c;
    return nullptr;
}

const Node* Node::leafWithTag(int64_t number) const
{
    for (const Node& c : children) {
        if (c.isLeaf()) {
            if (*c.tag == number)
                return &c;
        } else if (const Node* found = c.leafWithTag(number)) {
            return found;
        }
    }
    return nullptr;
}

void Node::forEachLeaf(const std::function<void(const Node&)>& visit) const
{
    for (const Node& c : children) {
        if (c.isLeaf())
            visit(c);
        else
            c.forEachLeaf(visit);
    }
}

void addGroupLeaves(Node& submenu, std::span<const GroupRow> rows, bool full)
{
    for (const GroupRow& row : rows)
        if (row.group == submenu.caption && (full || !row.fullOnly))
            submenu.add(Node::leaf(std::string(row.caption), row.number));
}

Node buildMenu(std::span<const TopRow> top, std::span<const GroupRow> groups, bool full, const SpecialRow& special)
{
    Node root;
    for (const TopRow& row : top) {
        if (row.number) {
            if (full || !row.fullOnly)
                root.add(Node::leaf(std::string(row.caption), *row.number));
        } else if (!special || !special(root, row)) {
            // Reached without a hook or when it returned false. The submenu is filled before root
            // grows again, while the reference still holds.
            addGroupLeaves(root.add(Node::submenu(std::string(row.caption))), groups, full);
        }
    }
    return root;
}

} // namespace MenuTree
