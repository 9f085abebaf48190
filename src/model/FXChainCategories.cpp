/*
 * Sorts effect chains into named categories by the codes of their boxes. A chain's box codes are
 * read, stripped of padding and upper-cased, then looked up in a fixed table that gives up to two
 * category numbers per code; these numbers index both the name table and the lists returned. One
 * walk fills the lists of all categories, another collects the chains of a single named one, and
 * both go through the same feeding step, so they agree on order and repeats. A separate reader
 * returns a chain's box names and codes for one chain at a time.
 */
#include "model/FXChainCategories.h"

#include "model/MtnClass.h"
#include "platform/Exceptions.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace FXChainCategories {

namespace {

// The values are positions in the table of names() and in the lists of classify, so the order here
// and there must stay the same. No code row feeds Drums, so its list stays empty.
enum Cat : int {
    Reverb, Chorus, Flanger, Phaser, Tremolo, Panner, Organ, Delay, Echo,
    Distortion, Compressor, Enhancer, Filter, Drums, Pitcher, Guitar, EQ
};

struct CodeRow {
    std::string_view code; // upper case, no padding
    std::array<int, 2> cats; // -1: none
};

// The box codes in the order they are tested; a code matches one row at most.
constexpr CodeRow kCodes[] = {
    {"RVRB", {Reverb, -1}},       {"CRVB", {Chorus, Reverb}},    {"CDRV", {Chorus, Reverb}},
    {"GRVB", {Reverb, -1}},       {"DLY", {Delay, -1}},          {"DLYR", {Reverb, Delay}},
    {"CHOR", {Chorus, -1}},       {"FLNG", {Flanger, -1}},       {"FDLY", {Delay, -1}},
    {"PHSR", {Phaser, -1}},       {"CMPR", {Compressor, -1}},    {"DIST", {Distortion, -1}},
    {"TREM", {Tremolo, -1}},      {"PAN", {Panner, -1}},         {"ZUVA", {Organ, -1}},
    {"ZUVB", {Organ, -1}},        {"EQ", {EQ, -1}},              {"ENHC", {Enhancer, -1}},
    {"FILT", {Filter, -1}},       {"RMOD", {Reverb, -1}},        {"FREQ", {Pitcher, -1}},
    {"PLFO", {Phaser, -1}},       {"GLVB", {Guitar, -1}},        {"LVRB", {Reverb, -1}},
    {"STER", {Panner, -1}},       {"CDLY", {Chorus, Delay}},     {"PCHC", {Pitcher, Chorus}},
    {"CMPX", {Compressor, -1}},   {"FRVB", {Flanger, Reverb}},   {"PCHR", {Pitcher, Chorus}},
    {"GUIT", {Guitar, -1}},       {"DSTC", {Distortion, Chorus}}, {"RVCM", {Reverb, Compressor}},
    {"KAOS", {Distortion, -1}},   {"PCHF", {Flanger, -1}},       {"ZUV", {Organ, -1}},
    {"RVR", {Reverb, -1}},        {"FDRV", {Flanger, Reverb}},   {"FSHP", {Flanger, -1}},
};

// Spaces and zero bytes are dropped wherever they stand, not just at the end: "Eq  " becomes "EQ".
// The cast to unsigned char keeps bytes above 127 valid for toupper.
std::string normalised(const std::string& code)
{
    std::string s;
    for (char c : code)
        if (c != ' ' && c != '\0')
            s.push_back(char(std::toupper(static_cast<unsigned char>(c))));
    return s;
}

bool sameText(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// The category codes of a chain's boxes; empty when the chain is not classified.
std::vector<std::string> boxCodes(ObjFXChainClass& chain)
{
    std::vector<std::string> codes;
    if (!chain.OK())
        return codes;
    try {
        // A count outside 1..kMaxBoxes leaves the chain unclassified before any box is read.
        const Int count = chain.FUN_Box_Count();
        if (count < 1 || count > ObjFXChainClass::kMaxBoxes)
            return codes;
        for (Int i = 0; i < count; ++i) {
            chain.Set_Par_Box_src(i);
            codes.push_back(chain.AlgCat(i));
        }
    } catch (const platform::RuntimeException&) {
        // A failure partway drops the codes already read, so a chain is never classified by only
        // some of its boxes.
        codes.clear();
    }
    return codes;
}

// Hands `append` each category a chain feeds, once for every box that feeds it, in box order.
// The organ pair: a "Zuva" box notes the chain in heldOrgan before it feeds the organ, and a
// "Zuvb" box feeds it only when the chain is not the one noted, so "Zuva" then "Zuvb" lists the
// chain once; heldOrgan lasts the whole walk.
template <typename Append>
void feed(ObjFXChainClass& chain, Int id, Int& heldOrgan, Append&& append)
{
    for (const std::string& code : boxCodes(chain)) {
        const std::string key = normalised(code);
        if (key == "ZUVA") {
            heldOrgan = id;
            append(Organ);
        } else if (key == "ZUVB") {
            // The order matters: "Zuvb" then "Zuva" lists the chain twice, as does a second
            // "Zuva". A plain "ZUV" takes the table path and leaves heldOrgan alone.
            if (heldOrgan != id)
                append(Organ);
        } else {
            for (int c : categoriesOfCode(code))
                append(c);
        }
    }
}

} // namespace

const std::array<const char*, kCount>& names()
{
    static const std::array<const char*, kCount> table = {
        "Reverb", "Chorus",     "Flanger",    "Phaser",   "Tremolo", "Panner",  "Organ",  "Delay", "Echo",
        "Distortion", "Compressor", "Enhancer", "Filter", "Drums",   "Pitcher", "Guitar", "EQ"};
    return table;
}

// Case is ignored but padding is not: "reverb" gives 0, "reverb " gives nothing.
std::optional<int> indexOf(const std::string& name)
{
    const auto& table = names();
    for (int i = 0; i < kCount; ++i)
        if (sameText(name, table[std::size_t(i)]))
            return i;
    return std::nullopt;
}

std::vector<int> categoriesOfCode(const std::string& code)
{
    const std::string key = normalised(code);
    for (const CodeRow& row : kCodes)
        if (row.code == key) {
            std::vector<int> out;
            // Categories keep the row's order, with -1 skipped: "CDRV" gives Chorus then Reverb,
            // "DLY" just Delay. An unknown code gives an empty list.
            for (int c : row.cats)
                if (c >= 0)
                    out.push_back(c);
            return out;
        }
    return {};
}

// Unlike the codes used for classifying, the category text here is upper-cased but keeps its
// padding. A count of 0 gives no boxes, and a failure partway gives none either.
std::vector<Box> boxesOf(ObjFXChainClass& chain)
{
    std::vector<Box> boxes;
    if (!chain.OK())
        return boxes;
    try {
        const Int count = chain.FUN_Box_Count();
        if (count > ObjFXChainClass::kMaxBoxes)
            return boxes;
        for (Int i = 0; i < count; ++i) {
            chain.Set_Par_Box(i);
            std::string category = chain.AlgCat(i);
            std::transform(category.begin(), category.end(), category.begin(),
                           [](unsigned char c) { return char(std::toupper(c)); });
            boxes.push_back({chain.FXBOXNAME(i), category});
        }
    } catch (const platform::RuntimeException&) {
        boxes.clear();
    }
    return boxes;
}

std::array<std::vector<Int>, kCount> classify(MtnClass& store)
{
    std::array<std::vector<Int>, kCount> lists;
    // Ids start at 1, so 0 matches no chain and a first "Zuvb" still feeds the organ.
    Int heldOrgan = 0;
    for (Int id = 1; id < MtnClass::kSlots; ++id) {
        ObjFXChainClass& chain = store.FXXChain[id];
        if (!chain.OK())
            continue;
        feed(chain, id, heldOrgan, [&](int c) { lists[std::size_t(c)].push_back(id); });
    }
    return lists;
}

// An unknown name gives nullopt, while a known category without chains gives an empty list. A
// chain with two "RVRB" boxes appears twice under "Reverb".
std::optional<std::vector<Int>> chainsOf(MtnClass& store, const std::string& name)
{
    const std::optional<int> index = indexOf(name);
    if (!index)
        return std::nullopt;
    std::vector<Int> out;
    Int heldOrgan = 0;
    for (Int id = 1; id < MtnClass::kSlots; ++id) {
        ObjFXChainClass& chain = store.FXXChain[id];
        if (!chain.OK())
            continue;
        feed(chain, id, heldOrgan, [&](int c) {
            if (c == *index)
                out.push_back(id);
        });
    }
    return out;
}

} // namespace FXChainCategories
