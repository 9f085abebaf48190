// The program data wrapper: name and category from its head, sections from its chunk, and every
// change rebuilt through a program edit buffer.
#include "model/Patch_Obj.h"

#include <gtest/gtest.h>

namespace {

TEST(PatchObj, AnEmptyWrapperBecomesADefaultProgramCarryingTheChange)
{
    Patch_Obj p;
    EXPECT_EQ(p.Name(), "");
    EXPECT_FALSE(p.Exist());
    EXPECT_EQ(p.GetPage(), "");
    EXPECT_EQ(p.Cat(), 0);
    p.Rename("Warm Keys");
    EXPECT_EQ(p.Name(), "Warm Keys");
    EXPECT_TRUE(p.Exist());
    EXPECT_EQ(p.Data.substr(21, 14), "Prog*Dat*>0000");
    EXPECT_EQ(p.Data.substr(p.Data.size() - 14), "<Prog*Dat*0000");
}

TEST(PatchObj, TheCategoryLivesInTheHeadUntilTheNextRebuild)
{
    Patch_Obj p;
    p.Rename("Bells");
    const Patch_Obj::Int own = p.Cat();
    p.SetCat(9);
    EXPECT_EQ(p.Cat(), 9);
    p.Rename("Bells 2");
    EXPECT_EQ(p.Cat(), own);
    EXPECT_EQ(p.Name(), "Bells 2");

    Patch_Obj named;
    named.Data = std::string("ABCDEFGHIJKLMNOPQRSTU");
    EXPECT_EQ(named.Name(), "ABCDEFGHIJKLMNOPQRST");
    named.Data[0] = '\0';
    EXPECT_EQ(named.Name(), "");
}

} // namespace
