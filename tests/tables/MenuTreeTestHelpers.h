#pragma once
// Reading menu trees in tests: captions of a level, numbers of a subtree.
#include "tables/MenuTree.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace menutest {

inline std::vector<std::string> captions(const MenuTree::Node& menu)
{
    std::vector<std::string> out;
    for (const MenuTree::Node& c : menu.children)
        out.push_back(c.caption);
    return out;
}

inline std::vector<int64_t> numbers(const MenuTree::Node& menu)
{
    std::vector<int64_t> out;
    menu.forEachLeaf([&](const MenuTree::Node& leaf) { out.push_back(*leaf.tag); });
    return out;
}

inline std::set<int64_t> numberSet(const MenuTree::Node& menu)
{
    const std::vector<int64_t> all = numbers(menu);
    return {all.begin(), all.end()};
}

// The submenu with the caption; fails the test when there is none.
inline const MenuTree::Node& sub(const MenuTree::Node& menu, const std::string& caption)
{
    const MenuTree::Node* found = menu.child(caption);
    EXPECT_NE(found, nullptr) << caption;
    static const MenuTree::Node none;
    return found ? *found : none;
}

// The number of the leaf with the caption in the menu (direct children), or -1000.
inline int64_t numberOf(const MenuTree::Node& menu, const std::string& caption)
{
    const MenuTree::Node* found = menu.child(caption);
    return found && found->isLeaf() ? *found->tag : -1000;
}

} // namespace menutest
