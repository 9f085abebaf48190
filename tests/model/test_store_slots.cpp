// The store's slots are made when first reached for writing: what a slot never written reads as,
// what reaching it for writing does, copies and assignments of stores made in part, clearing,
// and counting or walking every ID of every kind.
#include "model/MtnClass.h"
#include "platform/ByteBuffer.h"
#include "platform/Exceptions.h"

#include <gtest/gtest.h>

#include <map>

using platform::ByteBuffer;

namespace {

ByteBuffer image(const std::string& name, std::size_t size = 40)
{
    ByteBuffer b(size);
    for (std::size_t i = 0; i < size; ++i)
        b.setByte(i, i < name.size() ? uint8_t(name[i]) : i < 20 ? 0 : int(100 + i % 50));
    return b;
}

// Every stored object of the store, counted through a const store as the loader and the lists
// count: one with data, per type.
std::map<int64_t, int> countOf(const MtnClass& store)
{
    std::map<int64_t, int> n;
    for (int64_t type : MtnClass::TypeCodes())
        for (int64_t id = 0; id < MtnClass::kSlots; ++id)
            if (store.ObjectOf(type, id).OK())
                ++n[type];
    return n;
}

} // namespace

TEST(StoreSlots, ASlotNeverWrittenReadsAsANewObjectOfItsKind)
{
    const MtnClass store;
    MtnClass made; // the same slots reached for writing: new objects
    for (int64_t type : MtnClass::TypeCodes())
        for (int64_t id : {int64_t(1), int64_t(255), int64_t(256), int64_t(4096), int64_t(8191)}) {
            const StoredObject& o = store.ObjectOf(type, id);
            const StoredObject& fresh = made.ObjectOf(type, id);
            EXPECT_FALSE(store.Program.made(id));
            EXPECT_EQ(o.Kind().typeCode, type);
            EXPECT_FALSE(o.OK());
            EXPECT_FALSE(o.ROM);
            EXPECT_TRUE(o.DATA.empty());
            EXPECT_EQ(o.Name(), fresh.Name());
            EXPECT_EQ(o.Format_ME(id), fresh.Format_ME(id));
        }
    // Kind-specific reads of an object never written answer what a new object answers.
    EXPECT_EQ(store.Alg[7].Name(), ObjAlgClass().Name());
    EXPECT_EQ(store.Alg[7].AlgTypeNo(), ObjAlgClass().AlgTypeNo());
    EXPECT_EQ(store.Song[7].OKN(), ObjSongClass().OKN());
    EXPECT_EQ(store.FXXChain[7].Box_Count, 0);
    EXPECT_EQ(store.FXXChain[7].FXAlg(3), 0);
    EXPECT_EQ(store.Multi[7].FUN_Zone_Count(), ObjMultiClass().FUN_Zone_Count());
    EXPECT_EQ(store.Multi[7].Zone_Offset()[0], 0);
    EXPECT_EQ(store.Program[7].FUN_Layer_Count(), ObjProgramClass().FUN_Layer_Count());
    EXPECT_THROW(store.Program[8192], platform::OutOfBoundsException);
    EXPECT_THROW(store.Multi.at(-1), platform::OutOfBoundsException);
    EXPECT_THROW(store.Alg.made(8192), platform::OutOfBoundsException);
}

TEST(StoreSlots, ReadingThroughAConstStoreMakesNothingAndWritingMakesOnlyItsPage)
{
    MtnClass store;
    const MtnClass& reader = store;
    const auto counts = countOf(reader);
    EXPECT_EQ(counts.at(133), 1); // key map 0, the built-in one
    EXPECT_EQ(counts.size(), 1u);
    for (int64_t id = 0; id < MtnClass::kSlots; ++id)
        EXPECT_FALSE(store.Program.made(id)) << id;
    EXPECT_TRUE(store.KeyMap.made(0));
    EXPECT_FALSE(store.KeyMap.made(8191));

    // A slot reached for writing holds a new object first, and then what was written.
    ObjProgramClass& p = store.Program[300];
    EXPECT_FALSE(p.OK());
    p.CopyFrom(image("Three hundred"));
    EXPECT_TRUE(store.Program.made(300));
    EXPECT_TRUE(store.Program.made(256));
    EXPECT_FALSE(store.Program.made(255));
    EXPECT_FALSE(store.Program.made(512));
    EXPECT_EQ(&reader.Program[300], &p); // the const read of a made slot is the slot itself
    EXPECT_EQ(reader.Program[300].Name(), "Three hundred");
    EXPECT_FALSE(reader.Program[301].OK());
    EXPECT_EQ(countOf(reader).at(138), 1);
}

TEST(StoreSlots, ACopyOfAStoreNeverTouchedIsAStoreOfItsOwn)
{
    MtnClass original;
    MtnClass copy = original;
    EXPECT_EQ(copy.KeyMap[0].DATA, original.KeyMap[0].DATA);
    copy.Program[5].CopyFrom(image("In the copy"));
    original.Program[6].CopyFrom(image("In the original"));
    EXPECT_FALSE(original.Program[5].OK());
    EXPECT_FALSE(copy.Program[6].OK());
    EXPECT_EQ(copy.Program[5].Name(), "In the copy");

    // A copy of a store made in part: made slots are copied, the others stay empty on both sides.
    original.Multi[4400].CopyFrom(image("Split", 80));
    original.Multi[4400].ROM = true;
    const MtnClass second(original);
    original.Multi[4400].ReName(ByteBuffer::fromString("Changed"));
    EXPECT_EQ(second.Multi[4400].Name(), "Split");
    EXPECT_TRUE(second.Multi[4400].ROM);
    EXPECT_EQ(second.Program[6].Name(), "In the original");
    EXPECT_FALSE(second.Program[5].OK());
    EXPECT_FALSE(second.Multi.made(0));
    EXPECT_EQ(countOf(second), (std::map<int64_t, int>{{133, 1}, {138, 1}, {155, 1}}));
}

TEST(StoreSlots, AssigningAStoreReplacesEverySlotMadeOrNot)
{
    MtnClass target, source;
    target.Program[10].CopyFrom(image("Old ten"));
    target.FXXChain[8000].CopyFrom(image("Old chain", 400));
    source.Program[4000].CopyFrom(image("New"));
    target = source;
    EXPECT_FALSE(target.Program[10].OK()); // its page was made in the target only
    EXPECT_FALSE(target.FXXChain[8000].OK());
    EXPECT_EQ(target.Program[4000].Name(), "New");
    source.Program[4000].ReName(ByteBuffer::fromString("Source again"));
    EXPECT_EQ(target.Program[4000].Name(), "New");
    const MtnClass& same = target;
    target = same; // assigning a store to itself keeps it
    EXPECT_EQ(target.Program[4000].Name(), "New");
    EXPECT_EQ(target.KeyMap[0].DATA, MtnClass().KeyMap[0].DATA);
}

TEST(StoreSlots, ClearingEmptiesASlotAndLeavesSlotsNeverWrittenUnmade)
{
    MtnClass store;
    store.ClearObject(156, 7000);
    EXPECT_FALSE(store.FXXChain.made(7000));
    EXPECT_FALSE(store.FXXChain[7000].OK());

    store.Song[20].CopyFrom(image("Song", 200));
    store.Song[20].ROM = true;
    store.Song[21].CopyFrom(image("Neighbour", 200));
    store.ClearObject(112, 20);
    EXPECT_FALSE(store.Song[20].OK());
    EXPECT_FALSE(store.Song[20].ROM);
    EXPECT_EQ(store.Song[21].Name(), "Neighbour");
    store.Song.clear(21);
    EXPECT_FALSE(store.Song[21].OK());

    // The store made new: every slot empty again but key map 0.
    store.Program[1].CopyFrom(image("One"));
    store.KeyMap[0].CopyFrom(image("Mine"));
    store.Constructor();
    EXPECT_FALSE(store.Program.made(1));
    EXPECT_EQ(countOf(store), (std::map<int64_t, int>{{133, 1}}));
    EXPECT_EQ(store.KeyMap[0].DATA, MtnClass().KeyMap[0].DATA);
}

TEST(StoreSlots, WalkingEveryIdOfEveryKindFindsWhatWasWrittenAndNothingElse)
{
    MtnClass store;
    // One object at each page's edges and in its middle, in every kind.
    std::map<int64_t, int> expected;
    for (int64_t type : MtnClass::TypeCodes())
        for (int64_t id : {int64_t(1), int64_t(255), int64_t(256), int64_t(4000), int64_t(8191)}) {
            store.ObjectOf(type, id).DATA = image("T" + std::to_string(type) + " " + std::to_string(id), 64);
            ++expected[type];
        }
    ++expected[133]; // key map 0
    EXPECT_EQ(countOf(store), expected);
    // The same walk through the writing accessors makes every slot and finds the same objects.
    std::map<int64_t, int> walked;
    for (int64_t type : MtnClass::TypeCodes())
        for (int64_t id = 0; id < MtnClass::kSlots; ++id) {
            StoredObject& o = store.ObjectOf(type, id);
            EXPECT_EQ(o.Kind().typeCode, type);
            if (o.OK()) {
                ++walked[type];
                if (!(type == 133 && id == 0))
                    EXPECT_EQ(o.Name(), type == 149 ? "Alg" : "T" + std::to_string(type) + " " + std::to_string(id));
            }
        }
    EXPECT_EQ(walked, expected);
    EXPECT_TRUE(store.Sample.made(3000));
    EXPECT_EQ(countOf(store), expected);
}

TEST(StoreSlots, SlotsFlaggedROMReadFlaggedWhetherTheirPageIsMadeOrNot)
{
    MtnClass store;
    store.Program[300].CopyFrom(image("Made first"));
    store.Program.flagRom(1, 4095); // pages 256-511 made before, 512-4095 never, slot 0 left out
    const MtnClass& reader = store;
    EXPECT_FALSE(reader.Program[0].ROM);
    EXPECT_FALSE(reader.Program[4096].ROM);
    for (int64_t id = 1; id <= 4095; ++id) {
        ASSERT_TRUE(reader.Program[id].ROM) << id;
        ASSERT_TRUE(store.Program.made(id)) << id;
    }
    EXPECT_EQ(reader.Program[300].Name(), "Made first");
    EXPECT_FALSE(reader.Program[1000].OK());
    EXPECT_FALSE(store.Program.made(4096));

    // Copies and assignments keep the flags; writing a slot makes its page with every slot flagged.
    MtnClass copy(store), assigned;
    assigned = store;
    for (const MtnClass* s : {&copy, &assigned}) {
        EXPECT_TRUE(s->Program[2000].ROM);
        EXPECT_FALSE(s->Program[0].ROM);
    }
    copy.Program[2000].CopyFrom(image("Written"));
    EXPECT_TRUE(copy.Program[2000].ROM);
    EXPECT_TRUE(copy.Program[2001].ROM);
    EXPECT_TRUE(store.Program[2000].ROM);
    EXPECT_FALSE(store.Program[2000].OK());

    // Clearing a slot of a page flagged whole gives a new object; its neighbours stay flagged.
    store.ClearObject(138, 3000);
    EXPECT_FALSE(reader.Program[3000].ROM);
    EXPECT_TRUE(reader.Program[3001].ROM);
    store.Constructor();
    EXPECT_FALSE(reader.Program[2000].ROM);
    EXPECT_FALSE(store.Program.made(2000));
}
