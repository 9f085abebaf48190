#pragma once
// A pop-up menu as data: captions, the numbers that leaves return, submenus and their order.
// The menu builders make these trees so their content is tested without a screen; the controls
// layer turns a tree into a real menu and shows it (controls/PopupMenu.h).
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace MenuTree {

// What a menu returns when it is closed without a choice. Every menu of numbers here offers
// values between -1 and 255, so it never meets a real value.
inline constexpr int64_t kNoChoice = 999;

struct Node {
    std::string caption;         // bytes, as the instrument's texts are
    std::optional<int64_t> tag;  // set on leaves only: the number the leaf returns
    bool connected = false;      // shows the connected marker (the program binds this control)
    bool disabled = false;       // a leaf shown but not choosable
    bool checked = false;        // a leaf shown with a check mark (the mode in force)
    bool asWritten = false;      // the caption shows as it stands, blanks included (no name field)
    std::vector<Node> children;  // a submenu's entries, in order

    static Node leaf(std::string caption, int64_t tag);
    static Node submenu(std::string caption);

    bool isLeaf() const { return tag.has_value(); }
    bool operator==(const Node&) const = default;
    // Appends a child and returns it where it now lies.
    Node& add(Node child);
    // The first direct child with this caption, or nullptr.
    const Node* child(std::string_view caption) const;
    // The first leaf anywhere below with this number, depth first, or nullptr.
    const Node* leafWithTag(int64_t number) const;
    // Every leaf below, depth first, in menu order.
    void forEachLeaf(const std::function<void(const Node&)>& visit) const;
};

// Rows of a menu table. A top-level row without a number is a submenu; a grouped row is a leaf
// of the submenu captioned group. A row marked fullOnly is left out of a reduced menu.
struct TopRow {
    std::string_view caption;
    std::optional<int64_t> number;
    bool fullOnly = false;
};
struct GroupRow {
    std::string_view group;
    std::string_view caption;
    int64_t number;
    bool fullOnly = false;
};

// Two tables of rows as one, a's rows first (a menu made of rows it shares with another menu and
// its own).
template <typename Row, std::size_t A, std::size_t B>
constexpr std::array<Row, A + B> joined(const std::array<Row, A>& a, const std::array<Row, B>& b)
{
    std::array<Row, A + B> out{};
    for (std::size_t i = 0; i < A; ++i)
        out[i] = a[i];
    for (std::size_t i = 0; i < B; ++i)
        out[A + i] = b[i];
    return out;
}

// Appends to submenu, in table order, the leaves of the rows grouped under its caption; with
// full false the rows marked fullOnly are skipped.
void addGroupLeaves(Node& submenu, std::span<const GroupRow> rows, bool full = true);

// Builds a root from its top-level rows: leaves as the rows give them, submenus filled from the
// grouped rows, both without the fullOnly rows when full is false. A submenu row that special
// takes (returning true) is left to it: it appends what stands there itself, or nothing.
using SpecialRow = std::function<bool(Node& root, const TopRow& row)>;
Node buildMenu(std::span<const TopRow> top, std::span<const GroupRow> groups, bool full = true,
               const SpecialRow& special = {});

} // namespace MenuTree
