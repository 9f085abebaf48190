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

TEST(PatchObj, ABlockGivenComesBackAsTheChunkHoldsIt)
{
    // The info pages and the virtual-parameter table are read back as the chunk holds them:
    // behind their size header and 7-bit packed, not as the block that was given.
    MtnProgClass edit;
    edit.Constructor();
    edit.DAT_I = platform::ByteBuffer::fromString("info \x90 block");
    edit.DAT_VPS = platform::ByteBuffer::fromString("table \xFF block");
    Patch_Obj p;
    p.SetPage("info \x90 block");
    EXPECT_EQ(p.GetPage(), edit.Pack_Info());
    EXPECT_NE(p.GetPage(), "info \x90 block");
    p.SetVirTable("table \xFF block");
    EXPECT_EQ(p.GetVirTable(), edit.Pack_VPS());
    EXPECT_EQ(p.GetPage(), edit.Pack_Info()); // a later rebuild keeps the info pages
}

TEST(PatchObj, ChangesToAnEmptyWrapperAddUp)
{
    // The first change makes a program of the edit buffer's initial state; each later change
    // keeps the ones before it.
    Patch_Obj p;
    p.Rename("Warm Keys");
    p.SetPage("info block");
    EXPECT_EQ(p.Name(), "Warm Keys");
    p.SetVirTable("table block");
    EXPECT_EQ(p.Name(), "Warm Keys");
    MtnProgClass edit;
    edit.Constructor();
    edit.DAT_I = platform::ByteBuffer::fromString("info block");
    edit.DAT_VPS = platform::ByteBuffer::fromString("table block");
    EXPECT_EQ(p.GetPage(), edit.Pack_Info());
    EXPECT_EQ(p.GetVirTable(), edit.Pack_VPS());
    p.Rename("Warm Keys 2");
    EXPECT_EQ(p.GetPage(), edit.Pack_Info());
    EXPECT_EQ(p.Data.substr(21, 14), "Prog*Dat*>0000");
}

} // namespace
