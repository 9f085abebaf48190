// The program library store: the three adds, the duplicate test, category bytes and the bank guard.
#include "files/ProgramLibraryFile.h"
#include "model/Lib_Prg_Module.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace L = Lib_Prg_Module;

namespace {

ObjProgramClass program(int category, char fill, std::size_t length = 300, const std::string& name = "Piano")
{
    ObjProgramClass p;
    std::string image(length, fill);
    for (std::size_t i = 0; i < 20 && i < length; ++i)
        image[i] = i < name.size() ? name[i] : '\0';
    if (length > 30)
        image[30] = static_cast<char>(category);
    p.DATA = platform::ByteBuffer::fromString(image);
    return p;
}

class ProgramLibrary : public ::testing::Test {
protected:
    void SetUp() override
    {
        L::ClearLibrary();
        L::Cur_LPrgCat = 0;
        L::Win_Lib = 0;
        L::windowHooks() = {};
        testsupport::shownMessages().clear();
    }
    void TearDown() override { SetUp(); }
};

TEST_F(ProgramLibrary, DuplicatesAreRefusedByPasteAndMoveButNotByTheFetchAdd)
{
    const ObjProgramClass p = program(4, 'a');
    EXPECT_TRUE(L::Libra_Program_AddItem(p, 4));
    EXPECT_FALSE(L::Libra_Program_AddItem(p, 4));
    EXPECT_FALSE(L::AddPresetToLibLg(p, 4));
    EXPECT_EQ(L::LIB_PRG_SIZE[4], 1);
    EXPECT_TRUE(L::LIB_PRG_On);

    // A paste into another category stamps the copy with that category, so the program (whose
    // own byte 30 still names 5) differs from it and a second paste adds a second copy.
    const ObjProgramClass q = program(5, 'b');
    EXPECT_TRUE(L::Libra_Program_AddItem(q, 7));
    EXPECT_TRUE(L::Libra_Program_AddItem(q, 7));
    EXPECT_EQ(L::LIB_PRG_SIZE[7], 2);
    EXPECT_EQ(L::Entry(7, 0).CatM(), 7);
    EXPECT_EQ(L::Entry(7, 1).CatM(), 7);
    EXPECT_EQ(q.CatM(), 5);
    // The same program carrying category 7 is the copy the category holds.
    const ObjProgramClass filed = program(7, 'b');
    EXPECT_TRUE(L::Already_In_Lib(filed, 7));
    EXPECT_FALSE(L::AddPresetToLibLg(filed, 7));
    EXPECT_FALSE(L::Already_In_Lib(q, 7));

    // The fetch add takes the same program twice.
    EXPECT_TRUE(L::Add_Program_To_Lib(p, 4));
    EXPECT_EQ(L::LIB_PRG_SIZE[4], 2);
}

// The duplicate check keeps an index of each category's images: it follows every add, a removal
// (entries closed up and the count lowered, as the librarian removes rows), a cleared category, a
// rename in place, entries reordered behind its back and a load.
TEST_F(ProgramLibrary, TheDuplicateCheckFollowsAddsRemovalsRenamesAndLoads)
{
    const auto numbered = [](int i) { return program(3, char('a' + i % 20), 300, "P" + std::to_string(i)); };
    for (int i = 0; i < 200; ++i)
        ASSERT_TRUE(L::AddPresetToLibLg(numbered(i), 3)) << i;
    for (int i : {0, 77, 199})
        EXPECT_TRUE(L::Already_In_Lib(numbered(i), 3)) << i;
    EXPECT_FALSE(L::Already_In_Lib(numbered(200), 3));
    EXPECT_FALSE(L::Already_In_Lib(numbered(5), 4)); // another category has its own entries
    EXPECT_FALSE(L::AddPresetToLibLg(numbered(50), 3));
    EXPECT_EQ(L::LIB_PRG_SIZE[3], 200);

    // Entries 0..99 removed: the rest close up, the removed ones are no duplicates any more.
    for (int i = 100; i < 200; ++i)
        L::Entry(3, i - 100).DATA = L::Entry(3, i).DATA;
    L::LIB_PRG_SIZE[3] = 100;
    EXPECT_FALSE(L::Already_In_Lib(numbered(10), 3));
    EXPECT_TRUE(L::Already_In_Lib(numbered(150), 3));
    ASSERT_TRUE(L::AddPresetToLibLg(numbered(10), 3));
    EXPECT_TRUE(L::Already_In_Lib(numbered(10), 3));

    // Renamed in place: the new image is the one held.
    ObjProgramClass& entry = L::Entry(3, 0); // numbered(100)
    entry.ReName(platform::ByteBuffer::fromString(std::string("Renamed") + std::string(13, ' ')));
    L::EntriesChanged(3);
    ObjProgramClass renamed;
    renamed.CopyFrom(entry.DATA);
    EXPECT_TRUE(L::Already_In_Lib(renamed, 3));
    EXPECT_FALSE(L::Already_In_Lib(numbered(100), 3));

    // Two entries swapped without a word: both are still found.
    std::swap(L::Entry(3, 1).DATA, L::Entry(3, 2).DATA);
    EXPECT_TRUE(L::Already_In_Lib(numbered(101), 3));
    EXPECT_TRUE(L::Already_In_Lib(numbered(102), 3));

    // The category emptied: nothing is a duplicate, and a program is taken again.
    L::LIB_PRG_SIZE[3] = 0;
    EXPECT_FALSE(L::Already_In_Lib(numbered(150), 3));
    EXPECT_TRUE(L::AddPresetToLibLg(numbered(150), 3));

    // Saved, cleared and loaded: the loaded entries are the duplicates.
    const std::string text = L::F_Collect_Library_Program();
    L::ClearLibrary();
    EXPECT_FALSE(L::Already_In_Lib(numbered(150), 3));
    ASSERT_TRUE(L::LoadLibraryText(text).read);
    EXPECT_TRUE(L::Already_In_Lib(numbered(150), 3));
    EXPECT_FALSE(L::AddPresetToLibLg(numbered(150), 3));
    EXPECT_EQ(L::LIB_PRG_SIZE[3], 1);
}

TEST_F(ProgramLibrary, EntriesAreCopiesAndShortImagesAreRefusedAsTheAddsSay)
{
    ObjProgramClass p = program(2, 'c');
    ASSERT_TRUE(L::AddPresetToLibLg(p, 2));
    p.DATA.setByte(50, 'Z');
    EXPECT_EQ(L::Entry(2, 0).DATA.byte(50), 'c');

    const ObjProgramClass short99 = program(3, 'd', 99);
    EXPECT_FALSE(L::Libra_Program_AddItem(short99, 3));
    EXPECT_TRUE(L::AddPresetToLibLg(short99, 3));
    EXPECT_FALSE(L::AddPresetToLibLg(ObjProgramClass{}, 3));
    EXPECT_FALSE(L::Libra_Program_AddItem(ObjProgramClass{}, 3));
    // An image that cannot hold a category byte is never filed.
    EXPECT_FALSE(L::AddPresetToLibLg(program(0, 'e', 20), 3));
    EXPECT_EQ(L::LIB_PRG_SIZE[3], 1);
}

TEST_F(ProgramLibrary, CategoriesOutsideTheLibraryGoToCategoryZero)
{
    const ObjProgramClass p = program(200, 'f');
    ASSERT_TRUE(L::AddPresetToLibLg(p, p.CatM()));
    EXPECT_EQ(L::LIB_PRG_SIZE[0], 1);
    EXPECT_EQ(L::Entry(0, 0).CatM(), 0);
    for (L::Int c = L::kCategories; c < L::kTableRows; ++c)
        EXPECT_EQ(L::LIB_PRG_SIZE[static_cast<std::size_t>(c)], 0);
}

TEST_F(ProgramLibrary, AFullLibraryTakesNoMore)
{
    const ObjProgramClass p = program(1, 'g');
    for (L::Int i = 0; i < L::kLibraryCapacity; ++i)
        ASSERT_TRUE(L::AppendImage(i % L::kCategories, p.DATA));
    EXPECT_EQ(L::TotalPrograms(), L::kLibraryCapacity);
    EXPECT_FALSE(L::AddPresetToLibLg(program(1, 'h'), 1));
    EXPECT_EQ(L::TotalPrograms(), L::kLibraryCapacity);
}

// The factory bank is programs 1-4095: the guard refuses every one of them (with its message),
// also those from 257 that an older reading let through.
TEST_F(ProgramLibrary, TheBankGuardRefusesTheWholeFactoryBank)
{
    struct Case {
        L::Int id;
        bool refused;
    };
    for (const Case c : {Case{1, true}, Case{256, true}, Case{257, true}, Case{4095, true}, Case{4096, false},
                         Case{8191, false}}) {
        testsupport::shownMessages().clear();
        EXPECT_EQ(L::is_ROM(c.id), c.refused) << c.id;
        EXPECT_EQ(!testsupport::shownMessages().empty(), c.refused) << c.id;
    }
    EXPECT_EQ(testsupport::shownMessages().size(), 0u);
}

TEST_F(ProgramLibrary, AnOpenWindowHearsOfAddsToItsCategoryOrOnlyTheCount)
{
    std::vector<L::Int> shown, counted;
    L::windowHooks().displayCategory = [&](L::Int c) { shown.push_back(c); };
    L::windowHooks().countLabel = [&](L::Int c) { counted.push_back(c); };
    L::Cur_LPrgCat = 3;
    L::Libra_Program_AddItem(program(5, 'i'), 5); // window closed: nothing
    L::Win_Lib = 1;
    L::Libra_Program_AddItem(program(5, 'j'), 5);
    L::Libra_Program_AddItem(program(3, 'k'), 3);
    EXPECT_EQ(counted, (std::vector<L::Int>{5}));
    EXPECT_EQ(shown, (std::vector<L::Int>{3}));
}

} // namespace
