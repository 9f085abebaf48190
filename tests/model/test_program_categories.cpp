// The program category names as the start-up loads them: the rows of the table, the empty
// elements around them, and the names two categories share; the FM list.
#include "model/MtnClass.h"
#include "model/ObjProgramClass.h"
#include "model/Program_Banks_Module.h"
#include "model/StoredObjectLists.h"
#include "platform/Exceptions.h"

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
    // A main category byte past the sub-category table's mains has no sub-category names; any
    // other look-up outside the tables fails.
    EXPECT_EQ(P::categorySub(31, 1), "");
    EXPECT_EQ(P::categorySub(255, 0), "");
    EXPECT_EQ(P::categoryMain(255), "");
    EXPECT_THROW(P::categoryMain(-1), platform::OutOfBoundsException);
    EXPECT_THROW(P::categoryMain(257), platform::OutOfBoundsException);
    EXPECT_THROW(P::categorySub(7, 257), platform::OutOfBoundsException);
    EXPECT_THROW(P::categorySub(-1, 1), platform::OutOfBoundsException);
    EXPECT_THROW(P::categorySub(7, -1), platform::OutOfBoundsException);
    EXPECT_EQ(P::categorySub(7, 3), "Bass");
    EXPECT_EQ(P::categorySub(11, 1), "Bass");
}

// The FM button lists every stored program whose first layer is an FM layer, whatever its
// category and whether or not it is an organ program; a program without any layer is never
// listed, even when the bytes where a first layer would stand look like one.
TEST(ProgramCategories, TheFMListTakesEveryProgramWhoseFirstLayerIsFM)
{
    constexpr std::size_t kLayer0 = 249, kFMByte = kLayer0 + 17;
    auto program = [](int layers, bool organ, bool fm) {
        platform::ByteBuffer b(kLayer0 + 318 + 1 + 60);
        b.setByte(0, 'P');
        b.setByte(60, layers);
        if (organ)
            b.setByte(ObjProgramClass::kOrganOffset, ObjProgramClass::kOrganMarker);
        if (fm)
            b.setByte(kFMByte, 32);
        return b;
    };
    struct Case {
        int id, layers;
        bool organ, fm, listed;
    };
    const Case cases[] = {
        {4100, 1, false, true, true},   // an FM program
        {4101, 1, false, false, false}, // its first layer is not FM
        {4102, 0, true, true, true},    // an organ program whose layer 0 is FM
        {4103, 0, true, false, false},
        {4104, 0, false, true, false}, // no layer at all: those bytes are its later parts
    };
    MtnClass store;
    for (const Case& c : cases)
        store.Program[std::size_t(c.id)].CopyFrom(program(c.layers, c.organ, c.fm));
    std::vector<int64_t> listed;
    for (const auto& row : StoredObjectLists::programsOfCategory(store, 14))
        listed.push_back(row.first);
    std::vector<int64_t> expected;
    for (const Case& c : cases)
        if (c.listed)
            expected.push_back(c.id);
    EXPECT_EQ(listed, expected);
    EXPECT_EQ(StoredObjectLists::categoryHeading(14), "FM Programs");
}
