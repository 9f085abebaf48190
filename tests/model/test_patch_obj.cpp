// The program data wrapper: name and category from its head, sections from its chunk, and every
// change rebuilt through a program edit buffer.
#include "model/Patch_Obj.h"

#include "model/MtnProgClass.h"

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

    // The category change is a rebuild too: a chunk numbered otherwise becomes program 0, and
    // the program it holds stays whole.
    MtnProgClass edit;
    edit.Constructor();
    edit.DAT_C = platform::ByteBuffer(133);
    edit.Rename("Pad");
    Patch_Obj numbered;
    numbered.Data = std::string("Pad") + std::string(17, '\0') + std::string(1, '\0') + edit.Format_PRG(5);
    numbered.SetCat(4);
    EXPECT_EQ(numbered.Cat(), 4);
    EXPECT_EQ(numbered.Data.substr(21, 14), "Prog*Dat*>0000");
    EXPECT_EQ(numbered.Data.substr(numbered.Data.size() - 14), "<Prog*Dat*0000");
    EXPECT_EQ(numbered.Name(), "Pad");
    EXPECT_TRUE(numbered.Exist());

    Patch_Obj named;
    named.Data = std::string("ABCDEFGHIJKLMNOPQRSTU");
    EXPECT_EQ(named.Name(), "ABCDEFGHIJKLMNOPQRST");
    named.Data[0] = '\0';
    EXPECT_EQ(named.Name(), "");
}

} // namespace
