#pragma once
// The FX chain editor's pop-up menus as data: the menu of one box, the chain's edit menu and its
// file menu. Box numbers in captions count from 1; the tags are the actions' numbers.
#include "tables/MenuTree.h"

#include <cstdint>
#include <optional>
#include <string>

namespace FXChainMenuTrees {

using Int = int64_t;

// Box menu tags.
enum BoxTag : Int { kInsertBefore = 1, kRemove = 2, kCopy = 3, kPaste = 4, kInsertAfter = 5,
                    kPasteFromChains = 35, kMoveUp = 40, kMoveDown = 41 };
// Chain edit and file menu tags.
enum ChainTag : Int { kCopyChain = 1, kPasteChain = 2, kImportBox = 3 };
enum FileTag : Int { kSaveChain = 1, kLoadChain = 2 };

// The menu of box (0-15) of a chain of boxCount boxes. name is the box's name as its panel shows
// it; clipboardName the copied box's name (nullopt: nothing copied, the paste entry disabled).
MenuTree::Node boxMenu(const std::string& name, Int box, Int boxCount, const std::optional<std::string>& clipboardName);
// The chain edit menu; the paste entry only when the chain clipboard holds a chain.
MenuTree::Node chainEditMenu(bool clipboardHoldsChain);
MenuTree::Node chainFileMenu();

} // namespace FXChainMenuTrees
