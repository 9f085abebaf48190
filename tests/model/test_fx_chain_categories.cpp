// The stored FX chains sorted into FX categories by their boxes' algorithm category codes, and
// the lists of stored objects the selectors show: every chain of up to 16 boxes is classified,
// a chain stands in a category once for each box that feeds it, padded and lower-case codes match, damaged chains are
// passed over, and the lists follow the store at once.
#include "model/Declaration_Module.h"
#include "model/FXChainCategories.h"
#include "model/MtnClass.h"
#include "model/StoredObjectLists.h"
#include "tables/FXALGModule.h"

#include <gtest/gtest.h>

using platform::ByteBuffer;
using Int = int64_t;

namespace {

// Algorithm n's category code, four bytes each.
const char* const kCodes[] = {"----", "Rvrb", "FDly", "CRvb", "Chor", "Dly ", "Zuva", "Zuvb", "Stim", "pan\0", "EQ  "};

// A chain whose boxes use the given algorithms (box k on FX preset 100 + k).
ByteBuffer chainImage(const std::vector<int>& algorithms, const std::string& name = "Chain")
{
    std::string n = name;
    n.resize(20, '\0');
    ByteBuffer image = ByteBuffer::fromString(n);
    image.append(ByteBuffer::fromBytes({5, 6, 0, 0, 20}));
    ByteBuffer base(349);
    base.setByte(348, static_cast<int>(algorithms.size()));
    image.append(base);
    int k = 0;
    for (int alg : algorithms) {
        ByteBuffer box(8);
        box.setUInt16(0, 100 + k++);
        box.setUInt16(4, alg);
        box.setUInt16(6, 1);
        box.append(ByteBuffer::fromBytes({0, 1}));
        image.append(box);
    }
    return image;
}

class Categories : public ::testing::Test {
protected:
    void SetUp() override
    {
        Declaration_Module::MtnOBJ.reset(std::make_unique<MtnClass>());
        FX_Alg_Class::Texts texts;
        for (const char* code : kCodes)
            texts.categories.append(code, 4);
        FXALGModule::FX_Alg_Obj = std::make_unique<FX_Alg_Class>();
        FXALGModule::FX_Alg_Obj->Constructor(texts);
    }
    void TearDown() override
    {
        FXALGModule::FX_Alg_Obj.reset();
        Declaration_Module::MtnOBJ.reset(std::make_unique<MtnClass>());
    }
    MtnClass& store() { return Declaration_Module::MtnOBJ(); }
    void put(Int id, const std::vector<int>& algorithms, const std::string& name = "Chain")
    {
        store().FXXChain[id].CopyFrom(chainImage(algorithms, name));
    }
    std::vector<Int> of(const std::string& name) { return FXChainCategories::chainsOf(store(), name).value(); }
};

} // namespace

TEST_F(Categories, ACodeFeedsItsCategoriesAndAChainStandsOnceForEachBoxThatFeedsOne)
{
    EXPECT_TRUE(FXChainCategories::categoriesOfCode("RVRB") == std::vector<int>{0});
    EXPECT_TRUE(FXChainCategories::categoriesOfCode("CDly") == (std::vector<int>{1, 7})); // chorus, delay
    EXPECT_TRUE(FXChainCategories::categoriesOfCode("Dly ").size() == 1);                 // padded with a blank
    EXPECT_TRUE(FXChainCategories::categoriesOfCode(std::string("Pan\0", 4)).size() == 1); // or a zero byte
    EXPECT_TRUE(FXChainCategories::categoriesOfCode("Stim").empty());
    EXPECT_TRUE(FXChainCategories::categoriesOfCode("Xyz1").empty());

    // Chain 5: Rvrb, FDly, CRvb — reverb twice (two boxes feed it), delay and chorus once.
    put(5, {1, 2, 3});
    put(9, {4});
    put(3, {4, 4});
    EXPECT_EQ(of("Reverb"), (std::vector<Int>{5, 5}));
    EXPECT_EQ(of("Delay"), std::vector<Int>{5});
    EXPECT_EQ(of("Chorus"), (std::vector<Int>{3, 3, 5, 9}));
    EXPECT_EQ(of("chorus"), (std::vector<Int>{3, 3, 5, 9})); // names without letter case
    EXPECT_TRUE(of("Echo").empty());
    EXPECT_TRUE(of("Drums").empty());
    EXPECT_FALSE(FXChainCategories::chainsOf(store(), "Recommended"));
    EXPECT_FALSE(FXChainCategories::chainsOf(store(), ""));
    // "Zuva" then "Zuvb" lists the chain once, "Zuvb" then "Zuva" twice, "Zuvb" alone once;
    // three-letter codes count.
    put(20, {6, 7});
    put(21, {7, 6});
    put(22, {9, 10});
    put(23, {7});
    EXPECT_EQ(of("Organ"), (std::vector<Int>{20, 21, 21, 23}));
    EXPECT_EQ(of("Panner"), std::vector<Int>{22});
    EXPECT_EQ(of("EQ"), std::vector<Int>{22});
    // One walk gives the same lists.
    const auto all = FXChainCategories::classify(store());
    EXPECT_EQ(all[0], (std::vector<Int>{5, 5}));
    EXPECT_EQ(all[1], (std::vector<Int>{3, 3, 5, 9}));
    EXPECT_EQ(all[6], (std::vector<Int>{20, 21, 21, 23}));
}

TEST_F(Categories, FullChainsAreClassifiedAndDamagedOnesPassedOver)
{
    put(100, std::vector<int>(15, 1));
    put(101, std::vector<int>(16, 1));
    put(102, std::vector<int>(17, 1)); // more boxes than a chain holds
    ByteBuffer cut = chainImage({1, 1, 1});
    store().FXXChain[103].CopyFrom(cut.mid(0, cut.size() - 5)); // the last box runs past the image
    store().FXXChain[104].CopyFrom(cut.mid(0, 100));           // cut inside the chain base
    std::vector<Int> reverb(15, 100);
    reverb.insert(reverb.end(), 16, 101);
    EXPECT_EQ(of("Reverb"), reverb);
    EXPECT_EQ(FXChainCategories::boxesOf(store().FXXChain[101]).size(), 16u);
    EXPECT_TRUE(FXChainCategories::boxesOf(store().FXXChain[102]).empty());
    EXPECT_TRUE(FXChainCategories::boxesOf(store().FXXChain[103]).empty());
    EXPECT_TRUE(FXChainCategories::boxesOf(store().FXXChain[104]).empty());
    EXPECT_TRUE(FXChainCategories::boxesOf(store().FXXChain[4000]).empty());
    // Without a catalogue no chain is classified, and nothing fails.
    FXALGModule::FX_Alg_Obj.reset();
    EXPECT_TRUE(of("Reverb").empty());
    EXPECT_TRUE(FXChainCategories::boxesOf(store().FXXChain[100]).empty());
}

TEST_F(Categories, TheListsFollowTheStoreAtOnce)
{
    put(7, {1});
    EXPECT_EQ(of("Reverb"), std::vector<Int>{7});
    put(8, {1});
    store().FXXChain.clear(7);
    EXPECT_EQ(of("Reverb"), std::vector<Int>{8});
    const auto boxes = FXChainCategories::boxesOf(store().FXXChain[8]);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].category, "RVRB");
}

TEST_F(Categories, StoredObjectListsByIdByNameFromAFirstId)
{
    put(4200, {1}, "beta");
    put(12, {1}, "Alpha");
    put(4100, {1}, "alpha");
    put(300, {1}, "Gamma");
    using Rows = StoredObjectLists::Rows;
    EXPECT_EQ(StoredObjectLists::list(store(), 156, false, 1),
              (Rows{{12, "Alpha"}, {300, "Gamma"}, {4100, "alpha"}, {4200, "beta"}}));
    // By name, letter case not counted, equal names in ID order.
    EXPECT_EQ(StoredObjectLists::list(store(), 156, true, 1),
              (Rows{{12, "Alpha"}, {4100, "alpha"}, {4200, "beta"}, {300, "Gamma"}}));
    EXPECT_EQ(StoredObjectLists::list(store(), 156, false, 4096), (Rows{{4100, "alpha"}, {4200, "beta"}}));
    EXPECT_TRUE(StoredObjectLists::list(store(), 999, false, 1).empty()); // no such kind
    // Algorithms and samples are no selector's kind; intonation tables stop at 132.
    for (Int code : {149, 158, 103}) {
        for (Int id : {5, 132, 133, 4097})
            store().ObjectOf(code, id).DATA = ByteBuffer::fromString(std::string(40, 'A'));
    }
    EXPECT_TRUE(StoredObjectLists::list(store(), 149, true, 1).empty());
    EXPECT_TRUE(StoredObjectLists::list(store(), 158, false, 1).empty());
    std::vector<Int> tables;
    for (const auto& row : StoredObjectLists::list(store(), 103, false, 1))
        tables.push_back(row.first);
    EXPECT_EQ(tables, (std::vector<Int>{5, 132}));
    EXPECT_TRUE(StoredObjectLists::list(store(), 103, false, 4096).empty());
    EXPECT_EQ(StoredObjectLists::gridIds({{12, "Alpha"}}), (std::vector<Int>{0, 12}));
    EXPECT_EQ(StoredObjectLists::boundedId(8191), 8191);
    EXPECT_EQ(StoredObjectLists::boundedId(8192), 0);
    EXPECT_EQ(StoredObjectLists::boundedId(-3), 0);
}
