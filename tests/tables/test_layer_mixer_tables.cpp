// The layer mixers' vocabulary: captions and ranges of the offered layer parameters, the cell
// looks, the FX groups and the parameter chooser.
#include "tables/LayerMixerTables.h"

#include <gtest/gtest.h>

#include <set>

using namespace LayerMixerTables;

// Ties caption and range together: without a caption both limits are 0, with one the minimum lies
// strictly below the maximum. The loop counts the captions itself, so labelledCount() is checked
// against the table.
TEST(LayerMixerTables, CaptionsAndRanges)
{
    EXPECT_EQ(labelledCount(), 170);
    int labelled = 0;
    // Runs past both ends of the numbering, so numbers outside it must also return an empty
    // caption and zero limits.
    for (Int n = -5; n <= 505; ++n) {
        if (label(n).empty()) {
            EXPECT_EQ(minimum(n), 0) << n;
            EXPECT_EQ(maximum(n), 0) << n;
            continue;
        }
        ++labelled;
        EXPECT_LT(minimum(n), maximum(n)) << n;
        EXPECT_LE(n, 326);
    }
    EXPECT_EQ(labelled, 170);
    struct Row {
        Int n;
        const char* caption;
        Int min, max;
    };
    for (const Row& r : {Row{76, "Level", -96, 24}, Row{0, "Key Map 1", 0, 999}, Row{9, "Alt Control", 0, 998},
                         Row{300, "Alg ID#", 1, 8191}, Row{125, "Env Cnt  Decay Adjust", -43, 43},
                         Row{277, "Insert Chain", 0, 8191}, Row{326, "Out Pan", -64, 64}, Row{2, "XPose", -128, 127}}) {
        EXPECT_EQ(label(r.n), r.caption);
        EXPECT_EQ(minimum(r.n), r.min) << r.n;
        EXPECT_EQ(maximum(r.n), r.max) << r.n;
    }
    EXPECT_TRUE(label(77).empty());
    EXPECT_TRUE(label(500).empty());
}

// The looks cover 173 numbers, three more than there are captions, so having a look does not mean
// having a caption.
TEST(LayerMixerTables, LooksOfTheCells)
{
    int rows = 0;
    for (Int n = 0; n <= 500; ++n)
        if (storedLook(n))
            ++rows;
    EXPECT_EQ(rows, 173);
    // Every number with a caption has a look.
    for (Int n = 0; n <= 500; ++n)
        if (!label(n).empty())
            EXPECT_TRUE(storedLook(n)) << n;
    struct Case {
        Int n, kind;
        bool bevel;
        Int width;
    };
    for (const Case& c : {Case{76, 3, true, 50}, Case{15, 3, true, 60}, Case{6, 1, false, 120}, Case{0, 0, false, 170},
                          Case{3, 5, true, 80}, Case{106, 0, true, 40}, Case{19, 3, true, 35}, Case{280, 0, false, 150}}) {
        const auto look = storedLook(c.n);
        ASSERT_TRUE(look) << c.n;
        // The stored kind passes through shownKind() before it is compared. The result differs
        // from the arrangement window's look for some parameters: 76 and 19 show as kind 3 here
        // and as kind 5 there, with the same bevel and width.
        EXPECT_EQ(shownKind(look->kind), c.kind) << c.n;
        EXPECT_EQ(look->bevel, c.bevel) << c.n;
        EXPECT_EQ(look->width, c.width) << c.n;
    }
    EXPECT_FALSE(storedLook(200));
    EXPECT_FALSE(storedLook(77));
}

// Compares the whole set, so an added number fails as well as a missing one. The two groups are
// separate questions: 281 follows the receive setting but is no routing parameter, and 280 is
// neither.
TEST(LayerMixerTables, FxGroups)
{
    std::set<Int> routing;
    for (Int n = 0; n <= 500; ++n)
        if (isFxRouting(n))
            routing.insert(n);
    EXPECT_EQ(routing, (std::set<Int>{275, 277, 278, 279, 282, 283, 290, 291, 292, 293, 323, 325, 326}));
    EXPECT_FALSE(isFxRouting(320));
    EXPECT_TRUE(followsReceive(281));
    EXPECT_FALSE(followsReceive(280));
}

// The flag decides whether certain groups list their parameters or collapse to a single entry.
TEST(LayerMixerTables, ChooserOffersTheParametersByGroup)
{
    const MenuTree::Node off = parameterChooser(false);
    ASSERT_EQ(off.children.size(), 19u);
    EXPECT_EQ(off.children.front().caption, "KEYMAP");
    EXPECT_EQ(off.children.back().caption, "LAYER FX");
    int leaves = 0;
    std::set<int64_t> offered;
    off.forEachLeaf([&](const MenuTree::Node& n) {
        ++leaves;
        offered.insert(*n.tag);
        // Each entry must carry the caption that label() gives for its number, so the chooser and
        // the table cannot drift apart.
        EXPECT_EQ(n.caption, label(*n.tag));
    });
    // There are 170 captions but only 164 entries, so a captioned parameter is not necessarily on
    // offer.
    EXPECT_EQ(leaves, 164);
    for (Int never : {0, 1, 6, 323, 325, 326})
        EXPECT_FALSE(offered.count(never)) << never;
    const MenuTree::Node& layer = *off.child("LAYER");
    EXPECT_EQ(*layer.children.back().tag, 11);

    // With the flag set, ASR 2 and LFO 2 hold one entry with the number -1, which is no parameter
    // number. Code that takes a choice from this tree has to handle -1 before using it as one.
    // FUNCTION 3 keeps three entries.
    const MenuTree::Node on = parameterChooser(true);
    for (const char* g : {"ASR 2", "LFO 2"}) {
        const MenuTree::Node& sub = *on.child(g);
        // Must stop on a wrong count, because the next lines index the first child.
        ASSERT_EQ(sub.children.size(), 1u);
        EXPECT_EQ(sub.children[0].caption, "Program GLB");
        EXPECT_EQ(*sub.children[0].tag, -1);
    }
    EXPECT_EQ(on.child("FUNCTION 3")->children.size(), 3u);
}
