// The program category names as the start-up loads them: the rows of the table, the empty
// elements around them, and the names two categories share.
#include "model/Program_Banks_Module.h"

#include <gtest/gtest.h>

namespace P = Program_Banks_Module;

TEST(ProgramCategories, TheLoadedTableAndNothingElse)
{
    P::loadCategories();
    const std::vector<std::string> mains = {"-----------", "PIANO",    "E. PIANO",     "CLAV",         "ORGAN",
                                            "STRINGS",     "PAD",      "SYNTH",        "BRASS / WIND", "ENSEMBLE",
                                            "HYBRID",      "GUITAR / BASS", "DRUM / PERC", "MISC"};
    const std::vector<std::vector<std::string>> subs = {
        {}, {"German", "Japanese", "Triple"}, {"77 Tavish", "73 Tavish", "Pimbly"},
        {"Clavier", "Harpsichord", "Celeste"}, {"B3", "British Combo", "Italian Combo", "Pipe"}, {"Mellotron"},
        {}, {"Poly", "Lead", "Bass"}, {}, {"Mellotron"}, {}, {"Bass", "Guitar"}, {"Drums", "Perc"}, {}};
    for (std::size_t m = 0; m < P::CategoryPrg_M.size(); ++m)
        EXPECT_EQ(P::CategoryPrg_M[m], m < mains.size() ? mains[m] : std::string()) << m;
    for (std::size_t m = 0; m < P::CategoryPrg_S.size(); ++m)
        for (std::size_t s = 0; s < P::CategoryPrg_S[m].size(); ++s) {
            const bool listed = m < subs.size() && s >= 1 && s <= subs[m].size();
            EXPECT_EQ(P::CategoryPrg_S[m][s], listed ? subs[m][s - 1] : std::string()) << m << "/" << s;
        }
    // A look-up outside the tables reads nothing.
    EXPECT_EQ(P::categoryMain(-1), "");
    EXPECT_EQ(P::categoryMain(257), "");
    EXPECT_EQ(P::categorySub(31, 1), "");
    EXPECT_EQ(P::categorySub(7, 257), "");
    EXPECT_EQ(P::categorySub(7, 3), "Bass");
    EXPECT_EQ(P::categorySub(11, 1), "Bass");
}
