// Stores filled by a file load, whose slots are made when first reached for writing: the object
// loader's store and the all-data load, read, counted, copied and first touched after the load.
#include "files/BankLoad.h"
#include "files/ObjectDataFiles.h"
#include "files/ObjectLoaderData.h"
#include "model/MtnClass.h"
#include "support/ArrangementImages.h"

#include <gtest/gtest.h>

namespace L = ObjectLoaderData;
using platform::ByteBuffer;

namespace {

// A file with user programs, multis, chains and algorithms at both ends of the user area, a
// program in the factory area and a song.
struct Source {
    MtnClass store;
    Source()
    {
        for (int id : {4096, 4097, 8191})
            store.Program[id].CopyFrom(testsupport::programImage("User " + std::to_string(id), 4200, 0, 0, {}, id));
        store.Program[10].CopyFrom(testsupport::programImage("Factory", 0, 0, 0, {}, 3));
        store.Multi[4400].CopyFrom(testsupport::multiImage("Split", {4096, 4097}));
        store.Multi[8191].CopyFrom(testsupport::multiImage("Last", {8191}));
        store.FXXChain[4200].CopyFrom(testsupport::chainImage("Hall", 2));
        store.Alg[1100].CopyFrom(testsupport::algImage(6));
        store.Song[30].CopyFrom(testsupport::filled("Song", 300, 4));
    }
    std::string text() const { return Mtn_File_Module::allDataText(store); }
};

} // namespace

TEST(LoadedStoreSlots, TheLoaderStoreCountsReadsAndTakesObjectsFirstTouchedAfterTheLoad)
{
    Source f;
    const MtnClass factory;
    std::string why;
    auto loaded = L::readAllData(f.text(), &factory, &why);
    ASSERT_TRUE(loaded) << why;
    const MtnClass& store = *loaded;
    EXPECT_EQ(L::countUser(store, 138), 3);
    EXPECT_EQ(L::countUser(store, 155), 2);
    EXPECT_EQ(L::countUser(store, 156), 1);
    EXPECT_EQ(L::countUser(store, 149), 1);
    // Counting and listing read the store; they make none of its empty slots.
    ASSERT_EQ(L::userObjects(store, 155).size(), 2u);
    EXPECT_FALSE(store.Alg.made(4095));
    EXPECT_FALSE(store.FXXChain.made(8191));
    // The loader reads no songs: the song array was never made, and reads as a new store's.
    EXPECT_FALSE(store.Song.made(30));
    EXPECT_FALSE(store.Song[30].OK());
    // The factory area is flagged built in, read or not, and not taken.
    EXPECT_TRUE(store.Program[10].ROM);
    EXPECT_FALSE(store.Program[10].OK());
    EXPECT_TRUE(store.Multi[1].ROM);
    EXPECT_FALSE(store.Multi[4096].ROM);
    EXPECT_EQ(store.Program[8191].DATA, f.store.Program[8191].DATA);
    EXPECT_EQ(store.Multi[8191].DATA, f.store.Multi[8191].DATA);

    // A copy taken before anything more was touched, then slots first touched in each.
    MtnClass copy = *loaded;
    loaded->Program[5000].CopyFrom(testsupport::programImage("Later", 0, 0, 0, {}, 9));
    loaded->Song[31].CopyFrom(testsupport::filled("Later song", 300, 5));
    copy.FXXChain[8000].CopyFrom(testsupport::chainImage("Copy's", 1));
    EXPECT_FALSE(copy.Program[5000].OK());
    EXPECT_FALSE(copy.Song[31].OK());
    EXPECT_FALSE(loaded->FXXChain[8000].OK());
    EXPECT_EQ(L::countUser(*loaded, 138), 4);
    EXPECT_EQ(L::countUser(copy, 138), 3);
    EXPECT_EQ(L::countUser(copy, 156), 2);
    EXPECT_EQ(L::userObjects(copy, 156).back().name, "Copy's");
    EXPECT_EQ(copy.Multi[4400].DATA, f.store.Multi[4400].DATA);
    EXPECT_EQ(copy.FXXChain[8000].Name(), "Copy's");
}

TEST(LoadedStoreSlots, TheAllDataLoadFillsAStoreMadeInPartAndKeepsWhatTheFileLeavesOut)
{
    Source f;
    const std::string text = f.text();
    MtnClass target;
    target.KeyMap[200].CopyFrom(testsupport::filled("Kept map", 120, 2));
    target.Program[4097].CopyFrom(testsupport::programImage("Replaced", 0, 0, 0, {}, 8));
    ASSERT_TRUE(Mtn_File_Module::loadAllData(target, text)) << Mtn_File_Module::LastLoadError;
    // Every object of the file is taken; what the file holds no object for keeps what it held.
    for (int64_t type : MtnClass::TypeCodes())
        for (int64_t id = 1; id < MtnClass::kSlots; ++id) {
            const StoredObject& got = static_cast<const MtnClass&>(target).ObjectOf(type, id);
            const StoredObject& want = static_cast<const MtnClass&>(f.store).ObjectOf(type, id);
            if (want.OK())
                ASSERT_EQ(got.DATA, want.DATA) << type << "/" << id;
            else if (!(type == 133 && id == 200))
                ASSERT_FALSE(got.OK()) << type << "/" << id;
        }
    EXPECT_EQ(target.KeyMap[200].Name(), "Kept map");
    EXPECT_EQ(target.Program[4097].DATA, f.store.Program[4097].DATA);
    // The file's empty chunks made nothing of their own.
    EXPECT_FALSE(target.Patt_Vel.made(100));
    // A second load into the loaded store reads the same, and the text it writes is the file's.
    MtnClass again = target;
    ASSERT_TRUE(Mtn_File_Module::loadAllData(again, text));
    EXPECT_EQ(Mtn_File_Module::allDataText(again), Mtn_File_Module::allDataText(target));
    target.KeyMap[200].Constructor();
    EXPECT_EQ(Mtn_File_Module::allDataText(target), text);
}
