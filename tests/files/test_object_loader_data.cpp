// What the object loader makes of an all-data file: which objects it takes and flags built-in,
// what it counts and lists, which files it refuses (and that it says why), and how report lines
// become table cells.
#include "files/BankLoad.h"
#include "files/BankWriters.h"
#include "files/ObjectDataFiles.h"
#include "files/ObjectLoaderData.h"
#include "files/StoreAccess.h"
#include "model/MtnClass.h"
#include "model/StoredObject.h"
#include "tables/Mtn_File_Module.h"
#include "platform/EventLoop.h"
#include "platform/Notice.h"
#include "support/ArrangementImages.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>

namespace L = ObjectLoaderData;
using platform::ByteBuffer;

namespace {

// A file with user programs 4096-4100, a program of the factory area, a multi, a chain and two
// algorithms (one equal to the built-in one of its ID).
struct FileFixture {
    MtnClass source, factory;
    FileFixture()
    {
        for (int id = 4096; id <= 4100; ++id)
            source.Program[id].CopyFrom(testsupport::programImage("User " + std::to_string(id), 4200, 0, 0, {}, id));
        source.Program[10].CopyFrom(testsupport::programImage("Factory", 0, 0, 0, {}, 3));
        source.Multi[4400].CopyFrom(testsupport::multiImage("Split", {4096, 4097}));
        source.FXXChain[4200].CopyFrom(testsupport::chainImage("Hall", 2));
        source.Alg[12].CopyFrom(testsupport::algImage(5));
        source.Alg[1100].CopyFrom(testsupport::algImage(6));
        factory.Alg[12].CopyFrom(testsupport::algImage(5));
    }
    std::string text() const { return Mtn_File_Module::allDataText(source); }
};

} // namespace

TEST(ObjectLoaderData, TakesTheUserAreaOfProgramsAndMultisAndFlagsBuiltInChainsAndAlgorithms)
{
    FileFixture f;
    std::string why;
    auto store = L::readAllData(f.text(), &f.factory, &why);
    ASSERT_TRUE(store) << why;
    EXPECT_EQ(L::countUser(*store, 138), 5);
    EXPECT_FALSE(store->Program[10].OK()); // the factory area is not read
    EXPECT_TRUE(store->Program[10].ROM);
    EXPECT_EQ(store->Program[4100].DATA, f.source.Program[4100].DATA);
    EXPECT_EQ(L::countUser(*store, 155), 1);
    EXPECT_EQ(L::countUser(*store, 156), 1);
    // Algorithm 12 equals the built-in one: neither counted nor listed; 1100 is the user's.
    EXPECT_TRUE(store->Alg[12].ROM);
    EXPECT_EQ(L::countUser(*store, 149), 1);
    const auto algs = L::userObjects(*store, 149);
    ASSERT_EQ(algs.size(), 1u);
    EXPECT_EQ(algs[0].idText, "1100");
    EXPECT_EQ(algs[0].menuText(), "1100 Alg 1100");
    const auto programs = L::userObjects(*store, 138);
    ASSERT_EQ(programs.size(), 5u);
    EXPECT_EQ(programs.front().menuText(), "4096 User 4096");

    // One byte changed makes it the user's.
    f.source.Alg[12].DATA.setByte(3, 1);
    store = L::readAllData(f.text(), &f.factory, &why);
    ASSERT_TRUE(store) << why;
    EXPECT_EQ(L::countUser(*store, 149), 2);
}


// A program or FX chain too short to be one (a chunk body under 100 bytes) is no object of the
// file, in the one pass and in the reading by lists alike; the user is told which were passed
// over, as every bank load tells it. A file without such chunks says nothing.
// A second file read into the loader: an algorithm or FX chain of it that differs from the
// built-in one of its ID is the user's, and is counted and listed, also where the first file held
// a copy of the built-in one there (the built-in mark of that copy does not hide the file's own
// object, which would then be neither listed nor sent). The other way round the file's copy of
// the built-in one is marked as such.
TEST(ObjectLoaderData, AnObjectOfASecondFileIsMarkedBuiltInOnlyWhenItEqualsTheBuiltInOne)
{
    FileFixture f;
    f.factory.FXXChain[4200].CopyFrom(f.source.FXXChain[4200].DATA);
    std::string why;
    auto into = L::readAllData(f.text(), &f.factory, &why);
    ASSERT_TRUE(into) << why;
    ASSERT_TRUE(into->Alg[12].ROM);
    ASSERT_TRUE(into->FXXChain[4200].ROM);
    ASSERT_FALSE(into->Alg[1100].ROM);
    MtnClass second;
    second.Alg[12].CopyFrom(testsupport::algImage(7));
    second.FXXChain[4200].CopyFrom(testsupport::chainImage("Room", 3));
    second.Alg[1100].CopyFrom(f.factory.Alg[12].DATA);
    f.factory.Alg[1100].CopyFrom(f.factory.Alg[12].DATA);
    auto file = L::readAllData(Mtn_File_Module::allDataText(second), &f.factory, &why);
    ASSERT_TRUE(file) << why;
    L::mergeFile(*into, *file);
    EXPECT_EQ(into->Alg[12].DATA, second.Alg[12].DATA);
    EXPECT_FALSE(into->Alg[12].ROM);
    EXPECT_EQ(into->FXXChain[4200].DATA, second.FXXChain[4200].DATA);
    EXPECT_FALSE(into->FXXChain[4200].ROM);
    EXPECT_TRUE(into->Alg[1100].ROM);
    const auto algs = L::userObjects(*into, 149);
    ASSERT_EQ(algs.size(), 1u);
    EXPECT_EQ(algs[0].id, 12);
    EXPECT_EQ(L::countUser(*into, 156), 1);
}

TEST(ObjectLoaderData, ObjectsTooShortToBeOneAreNotTakenAndAreNamedToTheUser)
{
    FileFixture f;
    for (bool byLists : {false, true}) {
        std::string why;
        ASSERT_TRUE(byLists ? L::readAllDataByLists(f.text(), &f.factory, &why)
                            : L::readAllData(f.text(), &f.factory, &why))
            << why;
    }
    EXPECT_TRUE(testsupport::shownMessages().empty());
    f.source.Program[4101].CopyFrom(ByteBuffer::fromString(std::string(50, 'p')));
    f.source.FXXChain[4201].CopyFrom(ByteBuffer::fromString(std::string(50, 'c')));
    const std::string told = "Some programs were not read from the file: 4101 (too short to be an object). Those "
                             "objects keep what they held; the others were read.\nSome FX chains were not read from "
                             "the file: 4201 (too short to be an object). Those objects keep what they held; the "
                             "others were read.";
    for (bool byLists : {false, true}) {
        testsupport::shownMessages().clear();
        std::string why;
        auto store = byLists ? L::readAllDataByLists(f.text(), &f.factory, &why)
                             : L::readAllData(f.text(), &f.factory, &why);
        ASSERT_TRUE(store) << why;
        EXPECT_FALSE(store->Program[4101].OK()) << byLists;
        EXPECT_FALSE(store->FXXChain[4201].OK()) << byLists;
        EXPECT_EQ(L::countUser(*store, 138), 5) << byLists;
        EXPECT_EQ(L::countUser(*store, 156), 1) << byLists;
        EXPECT_EQ(testsupport::shownMessages(), std::vector<std::string>{told}) << byLists;
        EXPECT_EQ(platform::noticeText(), told) << byLists;
    }
}

// The read keeps the windows responsive: the event loop has a turn after every ID of each of the
// four kinds, in the one pass and in the reading by lists alike.
TEST(ObjectLoaderData, TheReadGivesTheEventLoopATurnAfterEveryIdOfEachKind)
{
    FileFixture f;
    for (bool byLists : {false, true}) {
        testsupport::EventLoopTurns turns;
        platform::setYieldEnabled(true);
        std::string why;
        auto store = byLists ? L::readAllDataByLists(f.text(), &f.factory, &why)
                             : L::readAllData(f.text(), &f.factory, &why);
        platform::setYieldEnabled(false);
        ASSERT_TRUE(store) << why;
        EXPECT_EQ(store->Program[4100].DATA, f.source.Program[4100].DATA) << byLists;
        EXPECT_GE(turns.count(), 4 * 8191) << byLists;
    }
}
TEST(ObjectLoaderData, ObjectsReadFromTheFilesTextUntilTheyChange)
{
    FileFixture f;
    auto text = std::make_shared<const std::string>(f.text());
    const std::weak_ptr<const std::string> alive = text;
    std::string why;
    auto store = L::readAllData(text, &f.factory, &why);
    ASSERT_TRUE(store) << why;
    const auto copied = L::readAllData(*text, &f.factory, &why);
    ASSERT_TRUE(copied) << why;
    // The same store as the one that copies each object, its objects read where they stand.
    for (int64_t type : L::kKindTypes)
        for (int64_t id = 0; id < MtnClass::kSlots; ++id) {
            const StoredObject &a = std::as_const(*store).ObjectOf(type, id),
                               &b = std::as_const(*copied).ObjectOf(type, id);
            ASSERT_EQ(a.DATA, b.DATA) << type << " " << id;
            ASSERT_EQ(a.ROM, b.ROM) << type << " " << id;
        }
    EXPECT_TRUE(store->Program[4100].DATA.shares());
    EXPECT_TRUE(store->Multi[4400].DATA.shares());
    EXPECT_FALSE(copied->Program[4100].DATA.shares());
    // Taken over into another store, an object holds its own bytes; changed, it no longer reads
    // the text, which stays as it was, and neither does any other object.
    MtnClass editor;
    editor.Program[4100] = store->Program[4100];
    EXPECT_FALSE(editor.Program[4100].DATA.shares());
    store->Program[4100].ReName(ByteBuffer::fromString("Changed"));
    EXPECT_EQ(store->Program[4100].Name(), "Changed");
    EXPECT_EQ(editor.Program[4100].Name(), "User 4100");
    EXPECT_EQ(*text, f.text());
    EXPECT_EQ(store->Program[4099].DATA, copied->Program[4099].DATA);
    // The text lives as long as the store that reads it.
    text.reset();
    EXPECT_FALSE(alive.expired());
    store.reset();
    EXPECT_TRUE(alive.expired());
}

TEST(ObjectLoaderData, ObjectsMovedOutOfTheStoreKeepTheirBytesWhenTheStoreIsGone)
{
    FileFixture f;
    auto text = std::make_shared<const std::string>(f.text());
    const std::weak_ptr<const std::string> alive = text;
    std::string why;
    auto store = L::readAllData(text, &f.factory, &why);
    ASSERT_TRUE(store) << why;
    text.reset();
    ObjProgramClass program = std::move(store->Program[4097]);
    ByteBuffer chain = std::move(store->FXXChain[4200].DATA);
    ByteBuffer multi;
    multi = std::move(store->Multi[4400].DATA);
    ByteBuffer::Held held = store->Program[4098].DATA.hold();
    MtnClass copied = *store;
    EXPECT_FALSE(copied.Program[4099].DATA.shares());
    store.reset();
    EXPECT_FALSE(alive.expired());
    EXPECT_EQ(program.DATA, f.source.Program[4097].DATA);
    EXPECT_TRUE(chain.shares()); // the images moved out read the text where it stands
    EXPECT_TRUE(multi.shares());
    EXPECT_EQ(chain, f.source.FXXChain[4200].DATA);
    EXPECT_EQ(multi, f.source.Multi[4400].DATA);
    const ByteBuffer program4098 = f.source.Program[4098].DATA;
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(held.data), held.size), program4098.toString());
    EXPECT_EQ(copied.Program[4099].DATA, f.source.Program[4099].DATA);
    program = ObjProgramClass();
    chain.clear();
    multi.clear();
    EXPECT_FALSE(alive.expired()); // still held
    held = {};
    EXPECT_TRUE(alive.expired());
}

// Each way of changing an object read from the file's text, on the object in the middle of a
// page of neighbours read from the same text, after the caller let go of the text (the store's
// page alone keeps it): the object takes its own copy, and its neighbours, the text and a holder
// of its old bytes read what the file holds.
TEST(ObjectLoaderData, AnObjectEditedAfterTheLoadLeavesItsNeighboursOnThePageAsTheFileHoldsThem)
{
    struct Edit {
        const char* what;
        void (*change)(StoredObject&);
    };
    const Edit edits[] = {
        {"a byte set", [](StoredObject& o) { o.DATA.setByte(21, 0x5A); }},
        {"written through data()", [](StoredObject& o) { o.DATA.data()[22] ^= 0xFF; }},
        {"renamed", [](StoredObject& o) { o.ReName(ByteBuffer::fromString("Edited")); }},
        {"a word set", [](StoredObject& o) { o.DATA.setUInt32(16, 0x01020304u); }},
        {"bytes copied in", [](StoredObject& o) { o.DATA.copyFrom(ByteBuffer::fromString("xyz"), 18); }},
        {"cut short", [](StoredObject& o) { o.DATA.resize(o.DATA.size() - 3); }},
        {"a byte appended", [](StoredObject& o) { o.DATA.append(uint8_t(7)); }},
        {"assigned bytes of its size", [](StoredObject& o) {
             o.DATA.assign(std::string(o.DATA.size(), 'q'));
         }},
    };
    FileFixture f;
    f.source.Multi[4401].CopyFrom(testsupport::multiImage("Layer", {4098}));
    f.source.FXXChain[4201].CopyFrom(testsupport::chainImage("Room", 1));
    f.source.Alg[1101].CopyFrom(testsupport::algImage(7));
    const std::string fileText = f.text();
    const auto copied = L::readAllData(fileText, &f.factory, nullptr); // each object its own bytes
    ASSERT_TRUE(copied);
    struct Slot {
        int64_t type, id;
    };
    for (const Slot edited : {Slot{138, 4098}, Slot{155, 4400}, Slot{156, 4200}, Slot{149, 1100}})
        for (const Edit& edit : edits) {
            SCOPED_TRACE(std::string(edit.what) + ", type " + std::to_string(edited.type));
            auto text = std::make_shared<const std::string>(fileText);
            const std::weak_ptr<const std::string> alive = text;
            std::string why;
            auto store = L::readAllData(text, &f.factory, &why);
            ASSERT_TRUE(store) << why;
            text.reset();
            StoredObject& o = store->ObjectOf(edited.type, edited.id);
            ASSERT_TRUE(o.DATA.shares());
            ByteBuffer::Held before = o.DATA.hold();
            StoredObject& expected = copied->ObjectOf(edited.type, edited.id);
            const ByteBuffer original = expected.DATA;
            edit.change(o);
            edit.change(expected);
            EXPECT_EQ(o.DATA, expected.DATA);
            if (!(expected.DATA == original))
                EXPECT_FALSE(o.DATA.shares()); // an algorithm keeps no name: renamed, it is as it was
            expected.DATA = original;
            EXPECT_EQ(std::string(reinterpret_cast<const char*>(before.data), before.size), original.toString());
            before = {};
            ASSERT_FALSE(alive.expired());
            EXPECT_TRUE(*alive.lock() == fileText) << "the file's text changed";
            // Every other object reads as the file holds it, from the text the store still keeps.
            for (int64_t type : L::kKindTypes)
                for (int64_t id = 1; id < MtnClass::kSlots; ++id) {
                    if (type == edited.type && id == edited.id)
                        continue;
                    const StoredObject& a = std::as_const(*store).ObjectOf(type, id);
                    ASSERT_EQ(a.DATA, std::as_const(*copied).ObjectOf(type, id).DATA) << type << " " << id;
                    if (a.DATA.shares()) {
                        const ByteBuffer::Held held = store->ObjectOf(type, id).DATA.hold();
                        ASSERT_TRUE(held.text == alive.lock()) << "no text kept for " << type << " " << id;
                    }
                }
            store.reset();
            EXPECT_TRUE(alive.expired());
        }
}

// A file holding objects in every page of a kind, in runs of one size broken by other sizes and
// by IDs left out, with built-in chains and algorithms at the ends of pages: every object reads
// byte for byte as written, and the loaded store written out again reads back the same.
TEST(ObjectLoaderData, AFullFileReadsEveryObjectAsWrittenAndTheStoreWrittenBackReadsTheSame)
{
    MtnClass source, factory;
    for (int id = 1; id < MtnClass::kSlots; ++id)
        if (id % 97 != 0)
            source.Program[id].CopyFrom(testsupport::filled("P" + std::to_string(id), id % 251 == 0 ? 400 : 310, id));
    for (int id = 4000; id <= 4700; ++id)
        source.Multi[id].CopyFrom(testsupport::filled("M" + std::to_string(id), id % 300 == 0 ? 90 : 600, id));
    for (int id = 1; id <= 2100; ++id)
        source.FXXChain[id].CopyFrom(testsupport::chainImage("C" + std::to_string(id), id));
    for (int id = 1; id <= 1030; ++id)
        source.Alg[id].CopyFrom(testsupport::algImage(id));
    for (int id : {1, 255, 256, 300, 511, 512, 1024}) {
        factory.FXXChain[id] = source.FXXChain[id];
        factory.Alg[id] = source.Alg[id];
    }
    factory.Alg[700].CopyFrom(testsupport::algImage(9999)); // differs: the file's is the user's
    const std::string text = Mtn_File_Module::allDataText(source);
    std::string why;
    auto store = L::readAllData(std::make_shared<const std::string>(text), &factory, &why);
    ASSERT_TRUE(store) << why;
    const MtnClass& loaded = *store;
    for (int64_t type : L::kKindTypes) {
        const bool userArea = type == 138 || type == 155;
        L::Int users = 0;
        for (int64_t id = 1; id < MtnClass::kSlots; ++id) {
            const StoredObject& o = loaded.ObjectOf(type, id);
            const StoredObject& written = std::as_const(source).ObjectOf(type, id);
            if (userArea && id < 4096) {
                ASSERT_FALSE(o.OK()) << type << " " << id; // the factory area is not read
                ASSERT_TRUE(o.ROM) << type << " " << id;
                continue;
            }
            ASSERT_EQ(o.DATA, written.DATA) << type << " " << id;
            const bool builtIn = written.OK() && std::as_const(factory).ObjectOf(type, id).DATA == written.DATA;
            ASSERT_EQ(o.ROM, builtIn) << type << " " << id;
            users += written.OK() && !builtIn ? 1 : 0;
        }
        EXPECT_EQ(L::countUser(loaded, type), users) << type;
    }
    auto again = L::readAllData(Mtn_File_Module::allDataText(loaded), &factory, &why);
    ASSERT_TRUE(again) << why;
    for (int64_t type : L::kKindTypes)
        for (int64_t id = 1; id < MtnClass::kSlots; ++id) {
            ASSERT_EQ(std::as_const(*again).ObjectOf(type, id).DATA, loaded.ObjectOf(type, id).DATA) << type << " " << id;
            ASSERT_EQ(std::as_const(*again).ObjectOf(type, id).ROM, loaded.ObjectOf(type, id).ROM) << type << " " << id;
        }
}

TEST(ObjectLoaderData, RefusesShortMalformedAndForeignFilesSayingWhy)
{
    FileFixture f;
    const std::string good = f.text();
    struct Case {
        const char* what;
        std::string text;
        const char* reason;
    };
    std::string truncated = good.substr(0, good.find("<Prog*Bank") - 30) + good.substr(good.find("<Prog*Bank"));
    const Case cases[] = {
        {"500 bytes", std::string(500, 'x'), "too short"},
        {"no bank at all", std::string(4000, 'x'), "not an all-data file"},
        {"a bank without its end", good.substr(0, good.find("<Set**Bank")), "has no end"},
        {"a chunk cut short", truncated, "damaged"},
    };
    for (const Case& c : cases) {
        std::string why;
        EXPECT_EQ(L::readAllData(c.text, &f.factory, &why), nullptr) << c.what;
        EXPECT_NE(why.find(c.reason), std::string::npos) << c.what << ": " << why;
    }
    // 501 bytes of a sound file is enough.
    MtnClass small;
    small.Program[4096].CopyFrom(testsupport::filled("P", 200, 1));
    std::string text = Mtn_File_Module::allDataText(small);
    ASSERT_GT(text.size(), L::kLongestRefused);
    std::string why;
    EXPECT_TRUE(L::readAllData(text, nullptr, &why)) << why;
}

TEST(ObjectLoaderData, AFileCutShortOrDamagedPastItsFourBanksIsRefusedAsTheMainReaderRefusesIt)
{
    // A file of every kind: the four the loader takes, then songs, patterns, key maps,
    // arpeggiator and CC-sequencer objects, as the editor writes it.
    FileFixture f;
    for (const auto& [type, size] : {std::pair{112, 512}, {163, 128}, {164, 128}, {103, 256}, {133, 256},
                                     {168, 256}, {174, 256}})
        for (int id = 7400; id < 7500; ++id)
            f.source.ObjectOf(type, id).CopyFrom(testsupport::filled("K" + std::to_string(id), size, id));
    const std::string good = f.text();
    std::string why;
    ASSERT_TRUE(L::readAllData(good, &f.factory, &why)) << why;

    std::string damagedSong = good;
    const std::size_t song = damagedSong.find("Song*Dat*>7450");
    ASSERT_NE(song, std::string::npos);
    damagedSong.replace(song, 10, "Song*Xat*>");
    std::vector<std::pair<std::string, std::string>> cases{{"a song chunk damaged", damagedSong}};
    for (double cut : {0.5, 0.75, 0.9, 0.999})
        cases.push_back({"cut at " + std::to_string(cut), good.substr(0, std::size_t(double(good.size()) * cut))});
    // Cut inside a bank's opening marker: of a bank after the four, of the last of the four, of
    // the file's last bank; after its first byte, its middle, all but its last byte.
    for (const char* marker : {"Song*Bank>", "Alg**Bank>", "CCS *Bank>"})
        for (std::size_t k : {1, 5, 9}) {
            const std::size_t at = good.find(marker);
            ASSERT_NE(at, std::string::npos) << marker;
            cases.push_back({std::to_string(k) + " bytes of " + marker, good.substr(0, at + k)});
        }
    for (const auto& [what, text] : cases) {
        SCOPED_TRACE(what);
        MtnClass mainStore;
        ASSERT_FALSE(Mtn_File_Module::loadAllData(mainStore, text));
        const std::string mainReason = Mtn_File_Module::LastLoadError;
        for (bool shared : {false, true}) {
            why.clear();
            auto store = shared ? L::readAllData(std::make_shared<const std::string>(text), &f.factory, &why)
                                : L::readAllData(text, &f.factory, &why);
            EXPECT_EQ(store, nullptr);
            EXPECT_EQ(why.rfind("The file is damaged: ", 0), 0u) << why;
            // The same reason the main store's reader gives (a bank cut before its end says so).
            EXPECT_TRUE(why.find(mainReason) != std::string::npos || why.find("bank has no end") != std::string::npos)
                << why << " / " << mainReason;
            EXPECT_EQ(L::readAllDataByLists(text, &f.factory, &why), nullptr);
        }
        // The main reader's reason is its own: the loader's check leaves it as it was.
        EXPECT_EQ(Mtn_File_Module::LastLoadError, mainReason);
    }
    // Bytes after the last bank that begin no marker are passed over as before.
    for (const char* tail : {"\r\n", "xyz", "Bank>"}) {
        SCOPED_TRACE(tail);
        EXPECT_TRUE(L::readAllData(good + tail, &f.factory, &why)) << why;
    }
}

TEST(ObjectLoaderData, ReportLinesBecomeTheCellsOfTheirKind)
{
    struct Case {
        const char* line;
        int column; // first filled column after "No."; 0 none
        const char* id;
        const char* name;
    };
    const Case cases[] = {
        {"SET 4400 Split", 1, "4400", "Split"},
        {"PRG 0005 Piano & Strings", 3, "0005", "Piano & Strings"},
        {"FXC 0100 Hall", 5, "0100", "Hall"},
        {"Alg ID# 1025", 7, "1025", ""},
        {"XYZ 0001 odd", 0, "", ""},
    };
    std::size_t row = 0;
    for (const Case& c : cases) {
        const auto cells = L::reportCells(c.line, row);
        EXPECT_EQ(cells[0], std::to_string(row + 1)) << c.line;
        for (int col = 1; col < L::kReportColumns; ++col) {
            std::string expected;
            if (c.column > 0 && col == c.column)
                expected = c.id;
            else if (c.column > 0 && c.column != 7 && col == c.column + 1)
                expected = c.name;
            EXPECT_EQ(cells[std::size_t(col)], expected) << c.line << " column " << col;
        }
        ++row;
    }
    EXPECT_EQ(L::programReportWidths()[1], 0);
    EXPECT_EQ(L::multiReportWidths()[2], 120);
    EXPECT_EQ(L::programReportWidths()[5], 60);
    EXPECT_EQ(L::multiReportWidths()[5], 40);
}

namespace {

// The image with text written into it at a place past its name.
ByteBuffer holding(ByteBuffer image, const std::string& text, std::size_t at)
{
    for (std::size_t i = 0; i < text.size(); ++i)
        image.setByte(at + i, uint8_t(text[i]));
    return image;
}

// What the loader took of a file's four kinds, ID by ID, to compare two reads.
void expectSameObjects(const MtnClass& a, const MtnClass& b, const std::string& what)
{
    for (int64_t type : L::kKindTypes)
        for (int64_t id = 1; id < MtnClass::kSlots; ++id) {
            const StoredObject &x = a.ObjectOf(type, id), &y = b.ObjectOf(type, id);
            ASSERT_TRUE(x.DATA == y.DATA && x.ROM == y.ROM) << what << ": type " << type << " ID " << id;
        }
}

} // namespace

TEST(ObjectLoaderData, BankMarkersInsideImagesOrBanksInAnotherOrderReadTheSame)
{
    FileFixture f;
    std::string why;
    const auto plain = L::readAllData(f.text(), &f.factory, &why);
    ASSERT_TRUE(plain) << why;

    // Images holding the markers of banks that stand before them in the file, and the word all
    // bank markers share, are read as any bytes.
    FileFixture odd;
    odd.source.Program[4097].CopyFrom(holding(odd.source.Program[4097].DATA, "Bank BankBank", 40));
    odd.source.FXXChain[4200].CopyFrom(holding(odd.source.FXXChain[4200].DATA, "Prog*Bank><Set**BankBank", 30));
    odd.source.Alg[1100].CopyFrom(holding(odd.source.Alg[1100].DATA, "<FX***Bank", 4));
    const auto marked = L::readAllData(odd.text(), &odd.factory, &why);
    ASSERT_TRUE(marked) << why;
    EXPECT_EQ(marked->Program[4097].DATA, odd.source.Program[4097].DATA);
    EXPECT_EQ(marked->FXXChain[4200].DATA, odd.source.FXXChain[4200].DATA);
    EXPECT_EQ(L::countUser(*marked, 138), 5);
    EXPECT_EQ(L::countUser(*marked, 149), 1);
    EXPECT_EQ(marked->Multi[4400].DATA, f.source.Multi[4400].DATA);

    // Bytes before the first bank, and the algorithm bank moved to the front.
    std::string text = f.text();
    const std::size_t open = text.find("Alg**Bank>"), close = text.find("<Alg**Bank") + 10;
    const std::string algs = text.substr(open, close - open);
    text.erase(open, close - open);
    text = std::string(64, 'x') + algs + text;
    const auto moved = L::readAllData(text, &f.factory, &why);
    ASSERT_TRUE(moved) << why;
    expectSameObjects(*plain, *moved, "banks moved");

    // A program image holding its own bank's closing marker is a program like any other: the bank
    // ends where its parse meets the marker between two chunks.
    FileFixture own;
    own.source.Program[4098].CopyFrom(holding(own.source.Program[4098].DATA, "<Prog*Bank", 50));
    const auto whole = L::readAllData(own.text(), &own.factory, &why);
    ASSERT_TRUE(whole) << why;
    EXPECT_EQ(whole->Program[4098].DATA, own.source.Program[4098].DATA);
    EXPECT_EQ(L::countUser(*whole, 138), 5);
    EXPECT_EQ(L::countUser(*whole, 155), 1);
}

TEST(ObjectLoaderData, ObjectsHoldingTheMarkersOfLaterBanksReadWhole)
{
    // Each case writes text into one image (a name is a program's first bytes); the file the
    // writer makes of it must read back with every object of the four kinds.
    struct Case {
        const char* what;
        int64_t type;
        int id;
        std::string text;
        std::size_t at;
    };
    const Case cases[] = {
        {"a program named after the multi bank's opening", 138, 4097, "Set**Bank>", 0},
        {"a program holding the FX chain bank's end", 138, 4099, "<FX***Bank", 60},
        {"a program holding a whole empty algorithm bank", 138, 4100, "Alg**Bank><Alg**Bank", 70},
        {"a multi holding the FX chain bank's opening and end", 155, 4400, "FX***Bank><FX***Bank", 30},
        {"an FX chain named after the algorithm bank's opening", 156, 4200, "Alg**Bank>", 0},
        {"a program holding the opening of a bank passed over", 138, 4096, "Song*Bank>KeyM*Bank>", 80},
    };
    for (const Case& c : cases) {
        FileFixture f;
        StoredObject& o = f.source.ObjectOf(c.type, c.id);
        o.CopyFrom(holding(o.DATA, c.text, c.at));
        std::string why;
        const auto store = L::readAllData(f.text(), &f.factory, &why);
        EXPECT_TRUE(store) << c.what << ": " << why;
        if (!store)
            continue;
        EXPECT_EQ(store->ObjectOf(c.type, c.id).DATA, o.DATA) << c.what;
        EXPECT_EQ(L::countUser(*store, 138), 5) << c.what;
        EXPECT_EQ(L::countUser(*store, 155), 1) << c.what;
        EXPECT_EQ(L::countUser(*store, 156), 1) << c.what;
        EXPECT_EQ(L::countUser(*store, 149), 1) << c.what;
        EXPECT_EQ(store->Alg[1100].DATA, f.source.Alg[1100].DATA) << c.what;
        EXPECT_EQ(store->FXXChain[4200].DATA, f.source.FXXChain[4200].DATA) << c.what;
    }

    // Banks of the kinds the loader passes over stand before the four, their images holding the
    // four's markers: they are passed over whole.
    FileFixture f;
    MtnClass songs;
    songs.ObjectOf(112, 5).CopyFrom(testsupport::filled("Prog*Bank>Set**Bank>", 60, 3));
    const std::string text = Mtn_File_Module::bankText(songs, 112) + f.text();
    std::string why;
    const auto store = L::readAllData(text, &f.factory, &why);
    ASSERT_TRUE(store) << why;
    EXPECT_EQ(L::countUser(*store, 138), 5);
    EXPECT_EQ(L::countUser(*store, 155), 1);
}

TEST(ObjectLoaderData, AMultiFirstWalkedAfterTheLoadAndInACopyOfTheStore)
{
    FileFixture f;
    std::string why;
    auto store = L::readAllData(f.text(), &f.factory, &why);
    ASSERT_TRUE(store) << why;
    // Never walked: every zone table reads zero.
    const ObjMultiClass& loaded = store->Multi[4400];
    EXPECT_EQ(loaded.Zone_Offset()[0], 0);
    // Walked on first use, in the loader's store and in a copy made before.
    const MtnClass copy = *store;
    EXPECT_EQ(loaded.Get_ObjDep_Setup(), (std::vector<int64_t>{4096, 4097}));
    EXPECT_EQ(loaded.Zone_Offset()[0], 462);
    EXPECT_EQ(copy.Multi[4400].Zone_Offset()[0], 0);
    EXPECT_EQ(copy.Multi[4400].FUN_Zone_Program(1), 4097);
    // A copy of a walked multi keeps its own tables.
    ObjMultiClass walked = copy.Multi[4400];
    store->Multi[4400].CopyFrom(testsupport::multiImage("Three", {4098, 4099, 4100}));
    EXPECT_EQ(store->Multi[4400].FUN_Zone_Program(2), 4100);
    EXPECT_EQ(walked.Zone_Offset()[1], copy.Multi[4400].Zone_Offset()[1]);
    EXPECT_EQ(walked.FUN_Zone_Program(1), 4097);
}

namespace {

// The chunk of a kind's object in an all-data text: where its opening marker stands and where
// the chunk ends.
std::pair<std::size_t, std::size_t> chunkAt(const std::string& text, const std::string& open, const std::string& close,
                                            int id)
{
    const std::string number = StoredObjects::fourDigits(id);
    const std::size_t from = text.find(open + number);
    const std::size_t to = text.find(close + number, from) + close.size() + 4;
    return {from, to};
}

// Both readings of a text: the same verdict, the same reason, the same objects.
std::unique_ptr<MtnClass> readBothWays(const std::string& text, const MtnClass& factory, std::string& why,
                                       const std::string& what)
{
    std::string whyByLists;
    auto store = L::readAllData(text, &factory, &why);
    const auto byLists = L::readAllDataByLists(text, &factory, &whyByLists);
    EXPECT_EQ(store == nullptr, byLists == nullptr) << what;
    EXPECT_EQ(why, whyByLists) << what;
    if (store && byLists)
        expectSameObjects(*store, *byLists, what);
    return store;
}

} // namespace

TEST(ObjectLoaderData, ChunksOutOfOrderOrOfTheWrongFormReadAsTheirListsRead)
{
    FileFixture f;
    const std::string good = f.text();
    std::string why;

    // Program 4098 moved before 4097: read ID by ID, 4097 is found behind 4096 and 4098 is not
    // found behind 4097, so it is passed over; 4099 is looked for from the start again.
    std::string moved = good;
    const auto [from97, to97] = chunkAt(moved, "Prog*Dat*>", "<Prog*Dat*", 4097);
    const auto [from98, to98] = chunkAt(moved, "Prog*Dat*>", "<Prog*Dat*", 4098);
    ASSERT_EQ(to97, from98);
    moved = moved.substr(0, from97) + moved.substr(from98, to98 - from98) + moved.substr(from97, to97 - from97) +
            moved.substr(to98);
    auto store = readBothWays(moved, f.factory, why, "a chunk out of order");
    ASSERT_TRUE(store) << why;
    EXPECT_EQ(store->Program[4097].DATA, f.source.Program[4097].DATA);
    EXPECT_FALSE(store->Program[4098].OK());
    EXPECT_EQ(store->Program[4099].DATA, f.source.Program[4099].DATA);
    EXPECT_EQ(L::countUser(*store, 138), 4);
    EXPECT_EQ(store->Multi[4400].DATA, f.source.Multi[4400].DATA);
    EXPECT_EQ(store->Alg[1100].DATA, f.source.Alg[1100].DATA);

    // The same chunk written twice: the first is read.
    std::string twice = good;
    const auto [from00, to00] = chunkAt(twice, "Prog*Dat*>", "<Prog*Dat*", 4100);
    MtnClass other;
    other.Program[4100].CopyFrom(testsupport::programImage("Other", 4200, 0, 0, {}, 7));
    twice.insert(to00, Mtn_File_Module::storedChunk(other, 138, 4100));
    store = readBothWays(twice, f.factory, why, "a chunk written twice");
    ASSERT_TRUE(store) << why;
    EXPECT_EQ(store->Program[4100].DATA, f.source.Program[4100].DATA);

    // An object not of its kind's form (a program without its inner section's opening) refuses
    // the file, naming the object.
    auto spoilt = [&](std::string text, int64_t type, int id) {
        const Mtn_File_Module::BankKind* kind = Mtn_File_Module::bankKind(int(type));
        const std::size_t at = chunkAt(text, kind->chunkOpen, kind->chunkClose, id).first + 14;
        text[at] = '#';
        return text;
    };
    const std::string badProgram = spoilt(good, 138, 4097);
    EXPECT_EQ(readBothWays(badProgram, f.factory, why, "a program of the wrong form"), nullptr);
    EXPECT_NE(why.find("the program bank is damaged: object 4097 is not of the right form"), std::string::npos) << why;

    // With the multi bank first and a multi of the wrong form too, the program is still the one
    // named: the kinds are judged in the order they are read, programs first.
    std::string multiFirst = spoilt(badProgram, 155, 4400);
    const std::size_t multiOpen = multiFirst.find("Set**Bank>"), multiEnd = multiFirst.find("<Set**Bank") + 10;
    const std::string multiBank = multiFirst.substr(multiOpen, multiEnd - multiOpen);
    multiFirst.erase(multiOpen, multiEnd - multiOpen);
    multiFirst = multiBank + multiFirst;
    EXPECT_EQ(readBothWays(multiFirst, f.factory, why, "two objects of the wrong form"), nullptr);
    EXPECT_NE(why.find("object 4097"), std::string::npos) << why;

    // A damaged bank later in the file is said before an object of the wrong form.
    std::string cut = badProgram;
    const std::size_t chainEnd = chunkAt(cut, "FX***Data>", "<FX***Data", 4200).second;
    cut.erase(chainEnd - 14, 1); // its closing marker
    EXPECT_EQ(readBothWays(cut, f.factory, why, "a damaged bank after a bad object"), nullptr);
    EXPECT_NE(why.find("the FX chain bank is damaged"), std::string::npos) << why;

    // A bank out of order with an object of the wrong form is refused as the lists refuse it.
    EXPECT_EQ(readBothWays(spoilt(moved, 138, 4099), f.factory, why, "out of order and damaged"), nullptr);
    EXPECT_NE(why.find("object 4099"), std::string::npos) << why;
}
