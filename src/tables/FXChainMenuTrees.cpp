/*
 * Builds the editor's three pop-up menus as trees: each function fills a captionless root with
 * tagged entries in display order and returns it by value. No state is kept, so box position, box
 * count and clipboard contents must be passed in anew for each menu. Tags repeat between menus (1
 * is insert before, copy chain and save chain), so whoever handles a tag must know which menu it
 * came from.
 */
#include "tables/FXChainMenuTrees.h"

namespace FXChainMenuTrees {

namespace {
using MenuTree::Node;

Node separator() { return Node{"-", std::nullopt, false, false, {}}; }

Node leaf(std::string caption, Int tag, bool enabled = true)
{
    Node n = Node::leaf(std::move(caption), tag);
    n.disabled = !enabled;
    return n;
}

// Strips blanks only, at both ends; a text of nothing but blanks becomes empty.
std::string trimmed(const std::string& s)
{
    const auto a = s.find_first_not_of(' ');
    if (a == std::string::npos)
        return {};
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}
} // namespace

Node boxMenu(const std::string& name, Int box, Int boxCount, const std::optional<std::string>& clipboardName)
{
    Node root;
    const std::string number = std::to_string(box + 1) + ": " + name;
    root.add(leaf("Copy FX " + number, kCopy));
    root.add(leaf("Paste FX Box " + (clipboardName ? trimmed(*clipboardName) : std::string()), kPaste,
                  clipboardName.has_value()));
    root.add(leaf("Paste FX Box from other FX Chains", kPasteFromChains));
    root.add(separator());
    // The second separator goes with the insert entries, so a chain of 16 boxes does not show two
    // separators in a row.
    if (boxCount < 16) {
        root.add(leaf("Insert FX Box before...", kInsertBefore));
        root.add(leaf("Insert FX Box after...", kInsertAfter));
        root.add(separator());
    }
    root.add(leaf("Remove FX " + number, kRemove, boxCount >= 2));
    root.add(separator());
    root.add(leaf("Move Up", kMoveUp, box > 0));
    // box counts from 0, so the last one is boxCount - 1; in a chain of one box both moves are
    // disabled.
    root.add(leaf("Move Down", kMoveDown, box < boxCount - 1));
    return root;
}

Node chainEditMenu(bool clipboardHoldsChain)
{
    Node root;
    root.add(leaf("Copy FX Chain", kCopyChain));
    if (clipboardHoldsChain)
        root.add(leaf("Paste FX Chain ", kPasteChain));
    root.add(separator());
    root.add(leaf("Import FX Box", kImportBox));
    return root;
}

Node chainFileMenu()
{
    Node root;
    root.add(leaf("Save FX Chain As...", kSaveChain));
    root.add(leaf("Load FX Chain ", kLoadChain));
    return root;
}

} // namespace FXChainMenuTrees
