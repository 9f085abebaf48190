#pragma once
// The stored FX chains sorted into seventeen FX categories by the kinds of their boxes: a box's
// kind is the four-character category code that the FX algorithm catalogue gives for its FX
// algorithm ("Rvrb", "CDly" …), and a code names up to two categories ("CRvb": chorus and
// reverb). The FX chain selector's category buttons list a category's chains.
//
// Every request reads the store as it is then (a walk over 8,191 chains' box headers is quick),
// so chains received, loaded, pasted, edited or deleted show in the lists at once: lists kept
// from the first request would offer chains deleted since and miss new ones. A chain stands in a
// category once for every box that feeds it (two reverb boxes: twice), but for the organ pair: a
// "Zuvb" box after the chain's "Zuva" box adds nothing. Every chain of up to 16 boxes, as many
// as a valid chain holds, is classified (stopping at 15 would leave a full chain out of every
// category it belongs to). Codes are compared without letter case and without the blanks
// or zero bytes that pad a three-character code to four.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class MtnClass;
class ObjFXChainClass;

namespace FXChainCategories {

using Int = int64_t;
inline constexpr int kCount = 17;

// "Reverb", "Chorus", "Flanger", "Phaser", "Tremolo", "Panner", "Organ", "Delay", "Echo",
// "Distortion", "Compressor", "Enhancer", "Filter", "Drums", "Pitcher", "Guitar", "EQ".
const std::array<const char*, kCount>& names();
// The index (0-16) of a category name, letter case not counted; nullopt for another name.
std::optional<int> indexOf(const std::string& name);
// The categories (indexes, in the table's order) a box code feeds; none for an unknown code.
std::vector<int> categoriesOfCode(const std::string& code);

// One box of a chain as the selector shows it: the box's FX preset name and its algorithm's
// category code in capitals.
struct Box {
    std::string name;
    std::string category;
};
// The boxes of a chain, in box order; empty for a chain without data, with more than 16 boxes,
// with boxes that run past its image, or while no FX algorithm catalogue is loaded.
std::vector<Box> boxesOf(ObjFXChainClass& chain);

// The stored chains (IDs 1-8191, ascending, once for each box that feeds the category) that
// hold a box of a category;
// nullopt for a name that is none of the seventeen.
std::optional<std::vector<Int>> chainsOf(MtnClass& store, const std::string& name);
// All seventeen lists from one walk of the store.
std::array<std::vector<Int>, kCount> classify(MtnClass& store);

} // namespace FXChainCategories
