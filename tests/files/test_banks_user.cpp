// The user banks of an all-data file in the object loader's store (factory objects flagged), and
// the chunk getters that search a bank text from the saved position.
#include "files/BankChunkGetters.h"
#include "files/Load_Obj_from_File_Module.h"
#include "tables/Mtn_File_Module.h"
#include "files/StoreAccess.h"
#include "files/UserBanks.h"
#include "model/Declaration_Module.h"
#include "model/MtnClass.h"
#include "model/ProgramTestImages.h"
#include "model/StoredObject.h"
#include "platform/ByteBuffer.h"
#include "platform/EventLoop.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <QTimer>

#include <string>

namespace L = Load_Obj_from_File_Module;
namespace F = Mtn_File_Module;
using platform::ByteBuffer;

namespace {

std::string chunk(const std::string& open, const std::string& close, int id, const std::string& data)
{
    return F::formatChunk(open, close, id, data);
}
std::string songChunk(int id, const std::string& data) { return chunk("Song*Dat*>", "<Song*Dat*", id, data); }

std::string bytesOf(int seed, std::size_t n = 40)
{
    std::string s;
    for (std::size_t k = 0; k < n; ++k)
        s.push_back(char((k * 37 + seed * 11) & 0xFF));
    return s;
}

// A section of the store's objects of a kind as the all-data file holds it.
std::string section(const MtnClass& source, int typeCode, std::initializer_list<int> ids)
{
    std::string s;
    for (int id : ids)
        s += F::storedChunk(source, typeCode, id);
    return s;
}

class UserBanks : public ::testing::Test {
protected:
    MtnClass store, reference, source;
};

TEST_F(UserBanks, EmptySectionFlagsOnlyTheFactoryAreaOfProgramsAndMultis)
{
    EXPECT_TRUE(L::LoadTo_USER_Program_All(store, reference, ""));
    EXPECT_TRUE(L::LoadTo_USER_Setup_All(store, reference, ""));
    EXPECT_TRUE(L::LoadTo_USER_Alg_All(store, reference, ""));
    EXPECT_TRUE(L::LoadTo_USER_FXChain_All(store, reference, ""));
    for (int id : {1, 100, 4095}) {
        EXPECT_TRUE(store.Program[id].ROM) << id;
        EXPECT_TRUE(store.Multi[id].ROM) << id;
    }
    for (int id : {0, 4096, 8191}) {
        EXPECT_FALSE(store.Program[id].ROM) << id;
        EXPECT_FALSE(store.Multi[id].ROM) << id;
    }
    for (int id : {1, 4096})
        EXPECT_FALSE(store.Alg[id].ROM || store.FXXChain[id].ROM) << id;
}

TEST_F(UserBanks, ProgramsOfTheUserAreaAreLoadedByteForByte)
{
    for (int id : {100, 4096, 8191})
        source.Program[id].CopyFrom(ByteBuffer::fromString(std::string("Prog ") + bytesOf(id, 300)));
    ASSERT_TRUE(L::LoadTo_USER_Program_All(store, reference, section(source, F::kTypeProgram, {100, 4096, 8191})));
    EXPECT_FALSE(store.Program[100].OK()); // the factory area is never read
    EXPECT_TRUE(store.Program[100].ROM);
    EXPECT_EQ(store.Program[4096].DATA, source.Program[4096].DATA);
    EXPECT_EQ(store.Program[8191].DATA, source.Program[8191].DATA);
    EXPECT_FALSE(store.Program[4096].ROM);
    EXPECT_FALSE(store.Program[8191].ROM);
}

TEST_F(UserBanks, AlgorithmsEqualToTheFactoryOnesAreFlagged)
{
    const std::string factory = bytesOf(1, 24);
    std::string oneByte = factory, longer = factory + "x";
    oneByte[5] ^= 1;
    for (int id : {10, 11, 12, 13})
        reference.Alg[id].CopyFrom(ByteBuffer::fromString(factory));
    source.Alg[10].CopyFrom(ByteBuffer::fromString(factory));
    source.Alg[11].CopyFrom(ByteBuffer::fromString(oneByte));
    source.Alg[4200].CopyFrom(ByteBuffer::fromString(factory));
    ASSERT_TRUE(L::LoadTo_USER_Alg_All(store, reference, section(source, F::kTypeAlg, {10, 11, 4200})));
    EXPECT_EQ(store.Alg[10].DATA.toString(), factory);
    EXPECT_TRUE(store.Alg[10].ROM);
    EXPECT_EQ(store.Alg[11].DATA.toString(), oneByte);
    EXPECT_FALSE(store.Alg[11].ROM); // listed by the loader, sent with the user objects
    EXPECT_FALSE(store.Alg[12].OK()); // not in the file: neither loaded nor flagged
    EXPECT_FALSE(store.Alg[12].ROM);
    EXPECT_FALSE(store.Alg[4200].ROM);
}

TEST_F(UserBanks, FXChainsEqualToTheFactoryOnesAreFlagged)
{
    const std::string chain = std::string(20, 'C') + bytesOf(3, 400);
    reference.FXXChain[7].CopyFrom(ByteBuffer::fromString(chain));
    source.FXXChain[7].CopyFrom(ByteBuffer::fromString(chain));
    source.FXXChain[8].CopyFrom(ByteBuffer::fromString(chain));
    ASSERT_TRUE(L::LoadTo_USER_FXChain_All(store, reference, section(source, F::kTypeFXChain, {7, 8})));
    EXPECT_TRUE(store.FXXChain[7].ROM);
    EXPECT_FALSE(store.FXXChain[8].ROM);
    EXPECT_EQ(store.FXXChain[8].DATA.toString(), chain);
}

TEST_F(UserBanks, DamagedSectionChangesNothing)
{
    source.Program[4100].CopyFrom(ByteBuffer::fromString(bytesOf(2, 300)));
    store.Program[4101].CopyFrom(ByteBuffer::fromString("kept"));
    std::string text = section(source, F::kTypeProgram, {4100});
    text.resize(text.size() - 6); // cut inside the end marker
    std::string error;
    EXPECT_FALSE(L::LoadTo_USER_Program_All(store, reference, text, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(store.Program[4100].OK());
    EXPECT_FALSE(store.Program[1].ROM);
    EXPECT_EQ(store.Program[4101].DATA.toString(), "kept");
}

// A chunk its kind's reader refuses (an algorithm of 10 bytes, no image and no packed one) refuses
// the section before anything is stored: neither the algorithm before it is loaded, nor is the
// bank text being read changed.
TEST_F(UserBanks, AChunkItsReaderRefusesRefusesTheSectionBeforeAnythingIsStored)
{
    source.Alg[20].CopyFrom(ByteBuffer::fromString(bytesOf(5, 24)));
    const std::string text =
        section(source, F::kTypeAlg, {20}) + F::formatChunk("Alg**Data>", "<Alg**Data", 21, bytesOf(6, 10));
    L::LoadedDATA = "another bank";
    L::GETINCX = 7;
    L::HalfWay = 3;
    std::string error;
    EXPECT_FALSE(L::LoadTo_USER_Alg_All(store, reference, text, &error));
    EXPECT_NE(error.find("21"), std::string::npos) << error;
    EXPECT_FALSE(store.Alg[20].OK());
    EXPECT_EQ(L::LoadedDATA, "another bank");
    EXPECT_EQ(L::GETINCX, 7);
    EXPECT_EQ(L::HalfWay, 3);
}

// A program or FX chain chunk too short to hold such an object (a body under 100 bytes) is no
// object to its reader: the slot keeps what it holds, is not flagged, and the rest of the bank
// loads. The multi reader reads a chunk of any length (an empty multi's is 48 bytes): the slot
// takes the chunk's image.
TEST_F(UserBanks, ChunksTooShortToBeAnObjectLeaveTheirSlotsAsTheyWere)
{
    struct Case {
        int typeCode;
        int shortId, soundId;
    };
    for (const Case& c : {Case{F::kTypeProgram, 4100, 4102}, Case{F::kTypeMulti, 4100, 4102},
                          Case{F::kTypeFXChain, 30, 31}}) {
        const bool readAnyLength = c.typeCode == F::kTypeMulti;
        MtnClass target, factory, from;
        F::storedObject(from, c.typeCode, c.shortId)->CopyFrom(ByteBuffer::fromString(bytesOf(2, 79)));
        F::storedObject(from, c.typeCode, c.soundId)->CopyFrom(ByteBuffer::fromString(bytesOf(3, 80)));
        F::storedObject(factory, c.typeCode, c.shortId)->CopyFrom(ByteBuffer::fromString(bytesOf(2, 79)));
        F::storedObject(target, c.typeCode, c.shortId)->CopyFrom(ByteBuffer::fromString("kept"));
        const std::string text = section(from, c.typeCode, {c.shortId, c.soundId});
        std::string error;
        const bool loaded = c.typeCode == F::kTypeProgram  ? L::LoadTo_USER_Program_All(target, factory, text, &error)
                            : c.typeCode == F::kTypeMulti ? L::LoadTo_USER_Setup_All(target, factory, text, &error)
                                                          : L::LoadTo_USER_FXChain_All(target, factory, text, &error);
        ASSERT_TRUE(loaded) << c.typeCode << ": " << error;
        const StoredObject* shortOne = F::storedObject(target, c.typeCode, c.shortId);
        EXPECT_EQ(shortOne->DATA.toString(), readAnyLength ? bytesOf(2, 79) : "kept") << c.typeCode;
        EXPECT_FALSE(shortOne->ROM) << c.typeCode;
        EXPECT_EQ(F::storedObject(target, c.typeCode, c.soundId)->DATA.toString(), bytesOf(3, 80)) << c.typeCode;
    }
}

// A program may stand in the sectioned form the edit buffer writes: it is read as a stored program
// reads it. One whose sections are malformed refuses the section.
TEST_F(UserBanks, ProgramsInTheSectionedFormAreRebuiltFromTheirSections)
{
    const ObjProgramClass program = programtest::makeProgram(2, true, 4);
    const bool hadStore = bool(Declaration_Module::MtnOBJ);
    if (!hadStore)
        Declaration_Module::MtnOBJ.create();
    Declaration_Module::MtnOBJ().Program[2047] = programtest::makeProgram(1, false, 4); // the template
    const std::string sectioned = programtest::sectionedChunk(program);
    const std::string cut = sectioned.substr(0, sectioned.find("Layer*Dat>001")) + "<InfoPages";
    source.Program[4096].CopyFrom(ByteBuffer::fromString(bytesOf(1, 300)));
    struct Case {
        const char* what;
        std::string body;
        bool loads;
    };
    for (const Case& c : {Case{"sectioned", sectioned, true}, Case{"a layer section missing", cut, false}}) {
        SCOPED_TRACE(c.what);
        MtnClass target;
        target.Program[4200].CopyFrom(ByteBuffer::fromString("kept"));
        const std::string text = section(source, F::kTypeProgram, {4096}) +
                                 F::formatChunk("Prog*Dat*>", "<Prog*Dat*", 4200, c.body);
        std::string error;
        EXPECT_EQ(L::LoadTo_USER_Program_All(target, reference, text, &error), c.loads) << error;
        EXPECT_EQ(target.Program[4200].DATA.toString(), c.loads ? program.DATA.toString() : "kept");
        EXPECT_EQ(target.Program[4096].OK(), c.loads);
        EXPECT_FALSE(target.Program[4200].ROM);
    }
    if (!hadStore)
        Declaration_Module::MtnOBJ.clear();
}

TEST_F(UserBanks, ASecondFileOverwritesWhatItHoldsOnly)
{
    source.Alg[20].CopyFrom(ByteBuffer::fromString(bytesOf(5, 24)));
    source.Alg[21].CopyFrom(ByteBuffer::fromString(bytesOf(6, 24)));
    reference.Alg[20] = source.Alg[20];
    ASSERT_TRUE(L::LoadTo_USER_Alg_All(store, reference, section(source, F::kTypeAlg, {20, 21})));
    source.Alg[21].CopyFrom(ByteBuffer::fromString(bytesOf(7, 24)));
    ASSERT_TRUE(L::LoadTo_USER_Alg_All(store, reference, section(source, F::kTypeAlg, {21})));
    EXPECT_TRUE(store.Alg[20].ROM);
    EXPECT_EQ(store.Alg[20].DATA.toString(), bytesOf(5, 24));
    EXPECT_EQ(store.Alg[21].DATA.toString(), bytesOf(7, 24));
}

// Each loader keeps the windows responsive: the event loop has a turn after every ID of its kind
// (8191: for programs and multis the 4095 of the factory area as they are flagged and the 4096 of
// the user area), those the section holds no chunk for included, as the IDs are passed.
TEST_F(UserBanks, EachLoaderGivesTheEventLoopATurnAfterEveryId)
{
    using Load = bool (*)(MtnClass&, const MtnClass&, const std::string&, std::string*);
    struct Case {
        int typeCode;
        int first, last; // the section's two chunks
        Load load;
    };
    const Case cases[] = {{F::kTypeProgram, 4096, 8191, L::LoadTo_USER_Program_All},
                          {F::kTypeMulti, 4096, 8191, L::LoadTo_USER_Setup_All},
                          {F::kTypeFXChain, 1, 8191, L::LoadTo_USER_FXChain_All},
                          {F::kTypeAlg, 1, 8191, L::LoadTo_USER_Alg_All}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typeCode);
        MtnClass target, from;
        for (int id : {c.first, c.last})
            F::storedObject(from, c.typeCode, id)
                ->CopyFrom(ByteBuffer::fromString(bytesOf(id, c.typeCode == F::kTypeAlg ? 24 : 300)));
        const std::string text = section(from, c.typeCode, {c.first, c.last});
        // Turns with the first chunk's object stored and the last one's not yet: those of the IDs
        // between them.
        const MtnClass& seen = target;
        int between = 0;
        QTimer watch;
        watch.setInterval(0);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (platform::longLoopRunning() && seen.ObjectOf(c.typeCode, c.first).OK() &&
                !seen.ObjectOf(c.typeCode, c.last).OK())
                ++between;
        });
        watch.start();
        testsupport::EventLoopTurns turns;
        platform::setYieldEnabled(true);
        std::string error;
        const bool loaded = c.load(target, reference, text, &error);
        platform::setYieldEnabled(false);
        watch.stop();
        ASSERT_TRUE(loaded) << error;
        EXPECT_EQ(seen.ObjectOf(c.typeCode, c.last).DATA, from.ObjectOf(c.typeCode, c.last).DATA);
        EXPECT_GE(turns.count(), 8191);
        EXPECT_GE(between, c.last - c.first - 1);
    }
}

// Each loader reads the section as the current bank text, ID by ID with its kind's chunk getter,
// the read part cut away as it goes: afterwards the bank text is what the last cut left of the
// section, with the saved position and the cut point as the last ID left them.
TEST_F(UserBanks, EachLoaderLeavesTheBankTextAsItsLastCutLeftIt)
{
    using Load = bool (*)(MtnClass&, const MtnClass&, const std::string&, std::string*);
    struct Case {
        int typeCode;
        int first;
        std::size_t size;
        Load load;
        std::string (*get)(L::Int);
    };
    const Case cases[] = {{F::kTypeProgram, 4096, 300, L::LoadTo_USER_Program_All, L::GET_PROGRAMDATA},
                          {F::kTypeMulti, 4096, 300, L::LoadTo_USER_Setup_All, L::GET_SETUPDATA},
                          {F::kTypeFXChain, 1, 300, L::LoadTo_USER_FXChain_All, L::GET_FXCHAINDATA},
                          {F::kTypeAlg, 1, 24, L::LoadTo_USER_Alg_All, L::GET_ALGDATA}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typeCode);
        MtnClass target, from;
        std::string text;
        for (int id = c.first; text.size() < 6000; ++id) {
            F::storedObject(from, c.typeCode, id)->CopyFrom(ByteBuffer::fromString(bytesOf(id, c.size)));
            text += F::storedChunk(from, c.typeCode, id);
        }
        // The read as the getters and the cut step make it, ID by ID.
        L::LoadedDATA = text;
        L::HalfWay = L::Int(text.size() / 2);
        L::GETINCX = 0;
        for (int id = c.first; id < MtnClass::kSlots; ++id) {
            c.get(id);
            L::CutReadPart();
        }
        const std::string left = L::LoadedDATA;
        const L::Int at = L::GETINCX, half = L::HalfWay;
        ASSERT_LT(left.size(), text.size());

        L::LoadedDATA = "another bank";
        L::GETINCX = 7;
        L::HalfWay = 3;
        std::string error;
        ASSERT_TRUE(c.load(target, reference, text, &error)) << error;
        EXPECT_EQ(L::LoadedDATA, left);
        EXPECT_EQ(L::GETINCX, at);
        EXPECT_EQ(L::HalfWay, half);
        EXPECT_EQ(target.ObjectOf(c.typeCode, c.first).DATA, from.ObjectOf(c.typeCode, c.first).DATA);
    }
}

// Programs and multis: the factory area is flagged before the first object of the user area is
// read.
TEST_F(UserBanks, TheFactoryAreaIsFlaggedBeforeTheUserAreaIsRead)
{
    source.Program[4096].CopyFrom(ByteBuffer::fromString(bytesOf(1, 300)));
    const MtnClass& seen = store;
    bool loadedBeforeFlagged = false, flaggedBeforeLoaded = false;
    QTimer watch;
    watch.setInterval(0);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (!platform::longLoopRunning())
            return;
        if (seen.Program[4096].OK() && !seen.Program[4095].ROM)
            loadedBeforeFlagged = true;
        if (seen.Program[1].ROM && !seen.Program[4096].OK())
            flaggedBeforeLoaded = true;
    });
    watch.start();
    testsupport::EventLoopTurns turns;
    platform::setYieldEnabled(true);
    const bool loaded = L::LoadTo_USER_Program_All(store, reference, section(source, F::kTypeProgram, {4096}));
    platform::setYieldEnabled(false);
    watch.stop();
    ASSERT_TRUE(loaded);
    EXPECT_FALSE(loadedBeforeFlagged);
    EXPECT_TRUE(flaggedBeforeLoaded);
}

// ---- Chunk getters ------------------------------------------------------------------------

TEST(ChunkGetters, SearchFromTheSavedPosition)
{
    L::LoadedDATA = songChunk(1, "one") + songChunk(2, "two");
    L::GETINCX = 0;
    EXPECT_EQ(L::GET_SONGDATA(2), "two");
    EXPECT_EQ(L::GETINCX, 32); // the start key of chunk 2, after the 31 bytes of chunk 1
    // Chunk 1 stands before the saved position: not found, and the next search starts over.
    EXPECT_EQ(L::GET_SONGDATA(1), "");
    EXPECT_EQ(L::GETINCX, 0);
    EXPECT_EQ(L::GET_SONGDATA(1), "one");
    EXPECT_EQ(L::GETINCX, 1);
    // The program getter saves the end key's position.
    L::LoadedDATA = chunk("Prog*Dat*>", "<Prog*Dat*", 5, "abc");
    L::GETINCX = 0;
    EXPECT_EQ(L::GET_PROGRAMDATA(5), "abc");
    EXPECT_EQ(L::GETINCX, 18);
}

TEST(ChunkGetters, EmptyAndMisnumberedChunksAreNotFound)
{
    L::LoadedDATA = songChunk(3, "") + "Song*Dat*>12xyz<Song*Dat*12" + songChunk(9999, "far");
    for (int id : {3, 12}) {
        L::GETINCX = 0;
        EXPECT_EQ(L::GET_SONGDATA(id), "") << id;
    }
    L::GETINCX = 0;
    EXPECT_EQ(L::GET_SONGDATA(9999), "far");
    L::GETINCX = 0;
    EXPECT_EQ(L::GET_ARPPRESETDATA(1), "");
    L::LoadedDATA = chunk("Arp *Dat*>", "<Arp *Dat*", 1, "arp");
    EXPECT_EQ(L::GET_ARPPRESETDATA(1), "arp");
}

TEST(ChunkGetters, TheReadPartIsCutAtHalfWay)
{
    struct Case {
        std::size_t length;
        bool cut;
    };
    for (const Case& c : {Case{2001, false}, Case{2002, true}}) {
        L::LoadedDATA = std::string(c.length, 'x');
        L::HalfWay = L::Int(c.length / 2);
        L::GETINCX = 1001;
        L::CutReadPart();
        if (c.cut) {
            EXPECT_EQ(L::LoadedDATA.size(), c.length - 900);
            EXPECT_EQ(L::HalfWay, 551);
            EXPECT_EQ(L::GETINCX, 0);
        } else {
            EXPECT_EQ(L::LoadedDATA.size(), c.length);
        }
    }
}

} // namespace
