// Object data files, bank files and the all-data file: what is saved loads back into the same
// store byte for byte, and a truncated or damaged file of any kind is refused without change.
#include "editors/dialogs/MsgWin.h"
#include "files/FileLimits.h"
#include "files/SingleObjectFiles.h"
#include "files/Xel_FileM_Module.h"
#include "model/Declaration_Module.h"
#include "files/Default_Module.h"
#include "files/FactoryPresets.h"
#include "model/MtnProgClass.h"
#include "model/ObjProgramClass.h"
#include "model/Program_Banks_Module.h"
#include "files/BankLoaders.h"
#include "files/BankWriters.h"
#include "files/BankLoad.h"
#include "tables/Mtn_File_Module.h"
#include "files/ObjectDataFiles.h"
#include "files/StoreAccess.h"
#include "files/LibraryImport.h"
#include "files/ObjectLoaderData.h"
#include "files/Load_Obj_from_File_Module.h"
#include "midi/MIDI_codec_Module.h"
#include "files/Xel_FileM_Module.h"
#include "model/MtnClass.h"
#include "model/ProgramTestImages.h"
#include "platform/Dialogs.h"
#include "platform/EventLoop.h"
#include "platform/FileDialogs.h"
#include "platform/Files.h"
#include "platform/Notice.h"
#include "platform/Paths.h"
#include "support/ArrangementImages.h"
#include "support/TestEnvironment.h"
#include "support/WhileOpen.h"
#include "support/WidgetEvents.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <array>
#include <filesystem>
#include <functional>
#include <utility>
#include <random>

using namespace Mtn_File_Module;

namespace {

// The kinds that have a bank (every kind but samples).
const int kBankTypes[] = {kTypeProgram, kTypeMulti, kTypeFXChain, kTypeAlg,  kTypeSong, kTypeKeyMap,
                          kTypePatVel,  kTypePatShift, kTypePatInt, kTypeArp, kTypeCCS, kTypeFXPreset};
const int kAllDataTypes[] = {kTypeProgram, kTypeMulti,  kTypeFXChain, kTypeAlg, kTypeSong, kTypePatShift,
                             kTypePatVel,  kTypePatInt, kTypeKeyMap,  kTypeArp, kTypeCCS};

platform::ByteBuffer randomImage(std::mt19937& rng, std::size_t size)
{
    platform::ByteBuffer b(size);
    for (std::size_t i = 0; i < size; ++i)
        b.setByte(i, static_cast<int>(rng() & 0xFF));
    return b;
}

// A store holding an object of every type at IDs 1, 4096 and 8191 (intonation tables, which end
// at 132, at 1, 66 and 132; algorithms as their 24-byte images, the other kinds of varied sizes).
std::array<int, 3> filledIds(int64_t type)
{
    if (type == kTypePatInt)
        return {1, 66, 132};
    return {1, 4096, 8191};
}

std::unique_ptr<MtnClass> filledStore()
{
    auto store = std::make_unique<MtnClass>();
    std::mt19937 rng(7);
    for (int64_t type : MtnClass::TypeCodes())
        for (int id : filledIds(type)) {
            std::size_t size = type == kTypeAlg ? 24 : 40 + static_cast<std::size_t>(rng() % 600);
            store->ObjectOf(type, id).DATA = randomImage(rng, size);
        }
    return store;
}

bool sameKind(const MtnClass& a, const MtnClass& b, int64_t type)
{
    for (int id = 0; id < MtnClass::kSlots; ++id)
        if (!(a.ObjectOf(type, id).DATA == b.ObjectOf(type, id).DATA))
            return false;
    return true;
}

bool sameStore(const MtnClass& a, const MtnClass& b)
{
    for (int64_t type : MtnClass::TypeCodes())
        if (!sameKind(a, b, type))
            return false;
    return true;
}

// Damaged forms of a sound file: cut at several places, and a flipped byte in each marker and
// object number of the first chunk and in the closing bank marker.
std::vector<std::string> damagedForms(const std::string& good)
{
    std::vector<std::string> out;
    for (std::size_t cut : {std::size_t{5}, std::size_t{15}, std::size_t{30}, good.size() / 3, good.size() / 2,
                            good.size() - 11, good.size() - 1})
        if (cut < good.size())
            out.push_back(good.substr(0, cut));
    std::size_t firstChunk = good.find_first_of('>');
    for (std::size_t at : {std::size_t{2}, firstChunk + 3, firstChunk + 12, good.size() - 4}) {
        if (at >= good.size())
            continue;
        std::string bad = good;
        bad[at] = static_cast<char>(bad[at] ^ 0x21);
        out.push_back(bad);
    }
    return out;
}

class DataFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::shownMessages().clear();
        platform::setResourcesFolderOverride(folders.app() + "/resources");
        platform::createFolder(folders.app() + "/resources");
        Declaration_Module::MtnOBJ.reset(std::make_unique<MtnClass>());
    }
    void TearDown() override
    {
        platform::setResourcesFolderOverride("");
        platform::setFileDialogHandler({});
        Declaration_Module::MtnOBJ.clear();
    }
    testsupport::TempFolders folders;
};

// The store written as one all-data file is read back whole by the all-data load, and the object
// loader's reader takes the user objects of its four kinds (these IDs) from the same file.
void expectBothReadersTakeTheAllDataFile(const MtnClass& source, std::initializer_list<int> ids)
{
    const std::string text = allDataText(source);
    MtnClass loaded;
    ASSERT_TRUE(loadAllData(loaded, text)) << Mtn_File_Module::LastLoadError;
    for (int type : kAllDataTypes)
        EXPECT_TRUE(sameKind(source, loaded, type)) << type;
    std::string why;
    const auto store = ObjectLoaderData::readAllData(text, nullptr, &why);
    ASSERT_TRUE(store) << why;
    for (int64_t type : ObjectLoaderData::kKindTypes)
        for (int id : ids)
            EXPECT_EQ(store->ObjectOf(type, id).DATA, source.ObjectOf(type, id).DATA) << type << " " << id;
}

} // namespace

TEST_F(DataFiles, EveryDataFileRoundTrips)
{
    auto source = filledStore();
    for (int type : kBankTypes) {
        ASSERT_TRUE(saveDataFile(*source, type)) << type;
        std::string text = Default_Module::Load_PREFER(get_obj_data_file_name(type), 1u << 30, "file");
        MtnClass loaded;
        ASSERT_TRUE(Mtn_File_Module::loadBank(loaded, type, text))
            << type << ": " << Mtn_File_Module::LastLoadError;
        EXPECT_TRUE(sameKind(*source, loaded, type)) << type;
    }
}

TEST_F(DataFiles, IntonationTablesEndAtTableOneHundredAndThirtyTwo)
{
    MtnClass source;
    for (int id : {1, 132, 133, 8191})
        source.Patt_Int[id].CopyFrom(platform::ByteBuffer::fromString("Table " + std::to_string(id) + std::string(30, 'x')));
    // The bank writer ends with table 132: the text gets the chunks of tables 133 and 8191 too.
    std::string text = bankText(source, kTypePatInt);
    const std::string close = "<IntT*Bank";
    ASSERT_EQ(text.rfind(close), text.size() - close.size());
    text.insert(text.size() - close.size(), "IntT*Dat*>0133" + source.Patt_Int[133].DATA.toString() + "<IntT*Dat*0133" +
                                                "IntT*Dat*>8191" + source.Patt_Int[8191].DATA.toString() + "<IntT*Dat*8191");
    // The start-up load and the data-file load alike.
    const std::function<bool(MtnClass&)> loads[] = {
        [&](MtnClass& store) {
            Load_Obj_from_File_Module::LoadedDATA = text;
            return Load_Obj_from_File_Module::LoadTo_Pat_Int_All(store);
        },
        [&](MtnClass& store) { return Mtn_File_Module::loadBank(store, kTypePatInt, text); },
    };
    for (const auto& load : loads) {
        MtnClass loaded;
        loaded.Patt_Int[133].CopyFrom(platform::ByteBuffer::fromString("Kept" + std::string(30, 'k')));
        const platform::ByteBuffer kept = loaded.Patt_Int[133].DATA;
        ASSERT_TRUE(load(loaded)) << Mtn_File_Module::LastLoadError;
        EXPECT_EQ(loaded.Patt_Int[1].DATA, source.Patt_Int[1].DATA);
        EXPECT_EQ(loaded.Patt_Int[132].DATA, source.Patt_Int[132].DATA);
        EXPECT_EQ(loaded.Patt_Int[133].DATA, kept);
        EXPECT_FALSE(loaded.Patt_Int[8191].OK());
    }
    MtnClass loaded;
    // Other kinds read the whole range.
    source.Song[8191].CopyFrom(platform::ByteBuffer::fromString("Song" + std::string(200, 's')));
    Load_Obj_from_File_Module::LoadedDATA = bankText(source, kTypeSong);
    ASSERT_TRUE(Load_Obj_from_File_Module::LoadTo_Song_All(loaded));
    EXPECT_EQ(loaded.Song[8191].DATA, source.Song[8191].DATA);
}

// The store loaders of a bank text give the event loop a turn for every ID of their kind (1 to
// 8191; intonation tables 1 to 132), whether the text holds a chunk for it or not.
TEST_F(DataFiles, TheStoreLoadersGiveATurnForEveryIdOfTheirKind)
{
    MtnClass source;
    source.Song[5].CopyFrom(platform::ByteBuffer::fromString("Song" + std::string(200, 's')));
    struct Case {
        int typeCode;
        bool (*load)(MtnClass&);
        int ids;
    };
    for (const Case& c : {Case{kTypeSong, &Load_Obj_from_File_Module::LoadTo_Song_All, 8191},
                          Case{kTypePatInt, &Load_Obj_from_File_Module::LoadTo_Pat_Int_All, 132}}) {
        SCOPED_TRACE(c.typeCode);
        Load_Obj_from_File_Module::LoadedDATA = bankText(source, c.typeCode);
        MtnClass loaded;
        testsupport::EventLoopTurns turns;
        platform::setYieldEnabled(true);
        const bool ok = c.load(loaded);
        platform::setYieldEnabled(false);
        EXPECT_TRUE(ok) << Mtn_File_Module::LastLoadError;
        EXPECT_GE(turns.count(), c.ids);
        EXPECT_LT(turns.count(), c.ids + 50);
    }
}

namespace {
// The bank text a store loader leaves behind, read ID by ID with the saved position and the drops
// of the text read past: the chunk of ID n searched from the saved position (the start key's
// place, the end key's for programs; 0 when the key is absent, so the next search starts at the
// first byte), and each time the saved position reaches half the text (of more than 2001 bytes)
// the text up to 100 bytes before that half is dropped.
std::string textLeftByTheReadInIdOrder(std::string text, const std::string& open, const std::string& close,
                                       int lastId, bool savesEndKey)
{
    std::size_t halfWay = text.size() / 2, saved = 0;
    for (int n = 1; n <= lastId; ++n) {
        char digits[8];
        std::snprintf(digits, sizeof digits, "%04d", n);
        const std::size_t s = text.find(open + digits, saved > 0 ? saved - 1 : 0);
        const std::size_t e = text.find(close + digits, saved + 14);
        const std::size_t at = savesEndKey ? e : s;
        saved = at == std::string::npos ? 0 : at + 1;
        if (saved >= halfWay && halfWay > 1000) {
            text.erase(0, halfWay - 101);
            halfWay = text.size() / 2;
            saved = 0;
        }
    }
    return text;
}

std::string chunk(const char* kind, int id, const std::string& body)
{
    char digits[8];
    std::snprintf(digits, sizeof digits, "%04d", id);
    return std::string(kind) + "*Dat*>" + digits + body + "<" + kind + "*Dat*" + digits;
}
} // namespace

// After a store load the bank text holds what its read ID by ID still searched after the last ID:
// the text read past is dropped each time the saved position reaches its middle.
TEST_F(DataFiles, AStoreLoadLeavesTheTextItsReadHasNotDropped)
{
    // Two songs, the second's start key at byte 3029 of 3066: one drop, of the first 1432 bytes.
    const std::string twoSongs = chunk("Song", 1, std::string(3000, 'a')) + chunk("Song", 2, std::string(10, 'b'));
    ASSERT_EQ(twoSongs.size(), 3066u);
    Load_Obj_from_File_Module::LoadedDATA = twoSongs;
    MtnClass songs;
    ASSERT_TRUE(Load_Obj_from_File_Module::LoadTo_Song_All(songs)) << LastLoadError;
    EXPECT_EQ(songs.Song[2].DATA.toString(), std::string(10, 'b'));
    EXPECT_EQ(Load_Obj_from_File_Module::LoadedDATA, twoSongs.substr(1432));
    // 2002 bytes: dropped once, to the tail from byte 901, as the second start key lies at 1029;
    // 2001 bytes: never.
    for (std::size_t second : {946u, 945u}) {
        const std::string text = chunk("Song", 1, std::string(1000, 'a')) + chunk("Song", 2, std::string(second, 'b'));
        Load_Obj_from_File_Module::LoadedDATA = text;
        ASSERT_TRUE(Load_Obj_from_File_Module::LoadTo_Song_All(songs)) << LastLoadError;
        EXPECT_EQ(Load_Obj_from_File_Module::LoadedDATA, second == 946u ? text.substr(900) : text) << text.size();
    }
    // Whole banks as the writers write them (a chunk for every ID, most of them empty), programs
    // saving their end keys, intonation tables read to 132 with chunks past it, and a bank out of
    // order: each leaves what the read ID by ID leaves.
    MtnClass source;
    for (int id : {3, 700, 4000, 8000})
        source.Song[id].CopyFrom(platform::ByteBuffer::fromString("Song" + std::string(300 + id % 97, 's')));
    for (int id : {1, 2, 900, 5000})
        source.Program[id].CopyFrom(testsupport::programImage("P" + std::to_string(id), 0, 0, 0, {}, id));
    for (int id : {1, 60, 132, 133, 8191})
        source.Patt_Int[id].CopyFrom(platform::ByteBuffer::fromString("Table" + std::string(800, 't')));
    std::string intonation = bankText(source, kTypePatInt);
    intonation.insert(intonation.rfind("<IntT*Bank"), chunk("IntT", 133, std::string(500, 'x')) +
                                                          chunk("IntT", 8191, std::string(500, 'y')));
    const std::string outOfOrder = chunk("Song", 2, std::string(1500, 'b')) + chunk("Song", 1, std::string(1500, 'a')) +
                                   chunk("Song", 3, std::string(1500, 'c')) + chunk("Song", 5, std::string(900, 'e'));
    // The first chunk at the text's first byte (its start key's place the first of all), a long
    // body, then a short chunk whose start key, at byte 1028, stands one place short of the middle
    // (1030 of 2060 bytes) before another kind's chunk: nothing is dropped.
    const std::string firstAtTheStart = chunk("Song", 1, std::string(1000, 'a')) + chunk("Song", 2, "ssssss") + "\r\n" +
                                        chunk("KeyM", 1, std::string(968, 'k'));
    struct Case {
        const char* what;
        std::string text;
        const char* kind;
        bool (*load)(MtnClass&);
        int lastId;
        bool drops;
    };
    const Case cases[] = {
        {"songs", bankText(source, kTypeSong), "Song", &Load_Obj_from_File_Module::LoadTo_Song_All, 8191, true},
        {"programs", bankText(source, kTypeProgram), "Prog",
         [](MtnClass& s) { return Load_Obj_from_File_Module::LoadTo_Program_All(s); }, 8191, true},
        {"intonation tables", intonation, "IntT", &Load_Obj_from_File_Module::LoadTo_Pat_Int_All, 132, true},
        {"out of order", outOfOrder, "Song", &Load_Obj_from_File_Module::LoadTo_Song_All, 8191, true},
        {"the first chunk at the start", firstAtTheStart, "Song", &Load_Obj_from_File_Module::LoadTo_Song_All, 8191,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string open = std::string(c.kind) + "*Dat*>", close = "<" + std::string(c.kind) + "*Dat*";
        const std::string left = textLeftByTheReadInIdOrder(c.text, open, close, c.lastId, c.kind == std::string("Prog"));
        ASSERT_EQ(left.size() < c.text.size(), c.drops);
        Load_Obj_from_File_Module::LoadedDATA = c.text;
        MtnClass loaded;
        ASSERT_TRUE(c.load(loaded)) << LastLoadError;
        EXPECT_EQ(Load_Obj_from_File_Module::LoadedDATA.size(), left.size());
        EXPECT_TRUE(Load_Obj_from_File_Module::LoadedDATA == left);
    }
    // A refused text is left whole.
    const std::string cut = twoSongs.substr(0, 3050);
    Load_Obj_from_File_Module::LoadedDATA = cut;
    EXPECT_FALSE(Load_Obj_from_File_Module::LoadTo_Song_All(songs));
    EXPECT_EQ(Load_Obj_from_File_Module::LoadedDATA, cut);
}

TEST_F(DataFiles, StartUpLoadReadsWhatTheQuitSaveWrote)
{
    Declaration_Module::MtnOBJ.reset(filledStore());
    loadDataFiles(Declaration_Module::MtnOBJ()); // no files yet: factory fallback, nothing in resources
    PreLoad_Mtn();
    Declaration_Module::MtnOBJ.reset(filledStore());
    ASSERT_TRUE(PreSave_App());
    MtnClass loaded;
    loadDataFiles(loaded);
    MtnClass expected = *filledStore();
    expected.ObjectOf(kTypeSample, 1).DATA = platform::ByteBuffer(); // samples have no data file
    expected.ObjectOf(kTypeSample, 4096).DATA = platform::ByteBuffer();
    expected.ObjectOf(kTypeSample, 8191).DATA = platform::ByteBuffer();
    EXPECT_TRUE(sameStore(expected, loaded));
}

TEST_F(DataFiles, AllDataFileRoundTrips)
{
    auto source = filledStore();
    std::string text = allDataText(*source);
    // Eleven banks, the CC-sequencer bank last, no FX-preset bank.
    EXPECT_EQ(text.find("FXpr*Bank>"), std::string::npos);
    EXPECT_EQ(text.substr(text.size() - 10), "<CCS *Bank");
    MtnClass loaded;
    ASSERT_TRUE(loadAllData(loaded, text)) << Mtn_File_Module::LastLoadError;
    for (int type : kAllDataTypes)
        EXPECT_TRUE(sameKind(*source, loaded, type)) << type;

    // Through the save dialog and back through the file.
    std::string path = folders.app() + "/All.vorlank";
    platform::setFileDialogHandler([&](const platform::FileDialogRequest&) { return std::optional<std::string>(path); });
    Declaration_Module::MtnOBJ.reset(filledStore());
    ASSERT_TRUE(Save_All_As(true, "Untitled"));
    Declaration_Module::MtnOBJ.reset(std::make_unique<MtnClass>());
    ASSERT_TRUE(Load_ALL_Mtn(platform::readWholeFile(path).value_or("")));
    for (int type : kAllDataTypes)
        EXPECT_TRUE(sameKind(*source, Declaration_Module::MtnOBJ(), type)) << type;

    // Without a name to write to, the save dialog is asked even when no dialog was wanted.
    std::vector<platform::FileDialogRequest> asked;
    platform::setFileDialogHandler([&](const platform::FileDialogRequest& r) {
        asked.push_back(r);
        return std::optional<std::string>();
    });
    EXPECT_FALSE(Save_All_As(false, ""));
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_TRUE(asked[0].save);
    EXPECT_EQ(asked[0].extension, ".vorlank");
}

TEST_F(DataFiles, AllDataFileOfObjectsHoldingBankMarkersRoundTripsThroughBothReaders)
{
    // Every object begins with the opening marker of the bank written after its own and the
    // closing marker of the one after that (the bytes a name like "Set**Bank>" gives); the last
    // one of each kind holds its own bank's closing marker.
    auto source = filledStore();
    const std::size_t kinds = std::size(kAllDataTypes);
    for (std::size_t i = 0; i < kinds; ++i)
        for (int id : filledIds(kAllDataTypes[i])) {
            platform::ByteBuffer& image = source->ObjectOf(kAllDataTypes[i], id).DATA;
            const std::string text = id == filledIds(kAllDataTypes[i]).back() ? std::string(bankKind(kAllDataTypes[i])->bankClose)
                                                : std::string(bankKind(kAllDataTypes[(i + 1) % kinds])->bankOpen) +
                                                      bankKind(kAllDataTypes[(i + 2) % kinds])->bankClose;
            for (std::size_t b = 0; b < text.size(); ++b)
                image.setByte(b, uint8_t(text[b]));
        }
    expectBothReadersTakeTheAllDataFile(*source, {4096, 8191});
}

TEST_F(DataFiles, ImagesHoldingTheirOwnChunksClosingMarkerAndNumberRoundTrip)
{
    // The bytes that end a chunk ("<Prog*Dat*" and the ID), written into the object itself: at
    // its start, in its middle, and as its last bytes.
    auto source = filledStore();
    for (int type : kAllDataTypes)
        for (int id : {1, 4096, 8191}) {
            platform::ByteBuffer& image = source->ObjectOf(type, id).DATA;
            const std::string text = std::string(bankKind(type)->chunkClose) + objectNumber(id);
            const std::size_t at = id == 1 ? 0 : id == 4096 ? image.size() / 2 : image.size() - text.size();
            for (std::size_t b = 0; b < text.size() && at + b < image.size(); ++b)
                image.setByte(at + b, uint8_t(text[b]));
        }
    for (int type : kAllDataTypes) {
        MtnClass loaded;
        ASSERT_TRUE(loadBank(loaded, type, bankText(*source, type))) << type << ": " << LastLoadError;
        EXPECT_TRUE(sameKind(*source, loaded, type)) << type;
    }
    expectBothReadersTakeTheAllDataFile(*source, {4096});
}

// One case per kind of data file (and the all-data file, kAllData), so the cases run apart.
constexpr int kAllData = -1;

class DamagedFiles : public DataFiles, public ::testing::WithParamInterface<int> {};

TEST_P(DamagedFiles, ChangeNothing)
{
    auto source = filledStore();
    const int type = GetParam();
    if (type == kAllData) {
        std::string all = allDataText(*source);
        for (const std::string& bad : damagedForms(all)) {
            MtnClass target;
            EXPECT_FALSE(loadAllData(target, bad)) << bad.size();
            EXPECT_TRUE(sameStore(MtnClass(), target));
        }
        return;
    }
    std::string good = bankText(*source, type);
    for (const std::string& bad : damagedForms(good)) {
        MtnClass target = *filledStore();
        target.ObjectOf(type, 1).DATA = platform::ByteBuffer::fromBytes({1, 2, 3});
        MtnClass before = target;
        EXPECT_FALSE(Mtn_File_Module::loadBank(target, type, bad)) << type << " len " << bad.size();
        EXPECT_FALSE(Mtn_File_Module::LastLoadError.empty());
        EXPECT_TRUE(sameStore(before, target)) << type;
    }
}

std::vector<int> damagedFileCases()
{
    std::vector<int> cases(std::begin(kBankTypes), std::end(kBankTypes));
    cases.push_back(kAllData);
    return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryKind, DamagedFiles, ::testing::ValuesIn(damagedFileCases()),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param == kAllData ? std::string("AllData") : "Type" + std::to_string(info.param);
                         });

TEST_F(DataFiles, DamagedDataFileFallsBackToFactoryAndIsKept)
{
    // A factory song bank with one song.
    MtnClass factory;
    factory.Song[3].DATA = platform::ByteBuffer::fromBytes({9, 9, 9});
    ASSERT_TRUE(platform::writeWholeFile(platform::resourcesFolder() + "/Vorlan_Song_Data.dat",
                                         bankText(factory, kTypeSong)));
    std::string damaged = bankText(*filledStore(), kTypeSong).substr(0, 500);
    ASSERT_TRUE(Default_Module::Save_PREFER("Vorlan_Song_Data.dat", damaged));
    MtnClass loaded;
    testsupport::shownMessages().clear();
    loadDataFiles(loaded);
    EXPECT_EQ(loaded.Song[3].DATA, factory.Song[3].DATA);
    EXPECT_FALSE(loaded.Song[1].OK());
    EXPECT_EQ(Default_Module::Load_PREFER("Vorlan_Song_Data.dat.damaged", 1u << 30, "file"), damaged);
    // Said at the start-up load itself.
    ASSERT_EQ(testsupport::shownMessages().size(), 1u);
    EXPECT_NE(testsupport::shownMessages()[0].find("Vorlan_Song_Data.dat could not be read"), std::string::npos)
        << testsupport::shownMessages()[0];
    platform::closeNotice();
}

// A saved FX preset file of a few presets is the user's, short or not: taken for missing, the
// factory presets would stand in its place and the quit save would write them over it.
TEST_F(DataFiles, ASavedFXPresetFileOfAFewPresetsIsReadRatherThanReplacedByTheFactoryOnes)
{
    MtnClass factory;
    factory.FX_Box[2].DATA = platform::ByteBuffer::fromBytes({7, 7, 7, 7});
    ASSERT_TRUE(platform::writeWholeFile(platform::resourcesFolder() + "/FXPresetData.dat",
                                         bankText(factory, kTypeFXPreset)));
    // The quit save writes a chunk for every ID, so its file is long; one written with the chunks
    // of its presets alone is short.
    const std::string image("\x01\x02\x03\x04\x05", 5);
    const std::string saved = "FXpr*Bank>FXps*Dat*>0005" + image + "<FXps*Dat*0005<FXpr*Bank";
    ASSERT_LT(saved.size(), 100000u);
    ASSERT_TRUE(Default_Module::Save_PREFER(get_obj_data_file_name(kTypeFXPreset), saved));
    MtnClass loaded;
    loadDataFiles(loaded);
    EXPECT_EQ(loaded.FX_Box[5].DATA.toString(), image);
    EXPECT_FALSE(loaded.FX_Box[2].OK()) << "the factory presets stood in for the user's";
    // Without a saved file the factory presets come in.
    ASSERT_TRUE(platform::removeFile(Default_Module::PREFER_FOLDER() + "/" + get_obj_data_file_name(kTypeFXPreset)));
    MtnClass fresh;
    loadDataFiles(fresh);
    EXPECT_EQ(fresh.FX_Box[2].DATA, factory.FX_Box[2].DATA);
}

// An all-data text holds no FX-preset bank: after its banks the FX presets are read again as the
// start reads them, from their data file, else from the factory.
TEST_F(DataFiles, AnAllDataLoadReadsTheFXPresetsAgainFromTheirDataFileElseTheFactory)
{
    MtnClass factory;
    factory.FX_Box[2].DATA = platform::ByteBuffer::fromBytes({7, 7, 7, 7});
    ASSERT_TRUE(platform::writeWholeFile(platform::resourcesFolder() + "/FXPresetData.dat",
                                         bankText(factory, kTypeFXPreset)));
    MtnClass saved;
    saved.FX_Box[5].DATA = platform::ByteBuffer::fromBytes({1, 2, 3, 4, 5});
    ASSERT_TRUE(Default_Module::Save_PREFER(get_obj_data_file_name(kTypeFXPreset), bankText(saved, kTypeFXPreset)));
    const std::string allData = allDataText(*filledStore());

    ASSERT_TRUE(Load_ALL_Mtn(allData)) << Mtn_File_Module::LastLoadError;
    EXPECT_EQ(Declaration_Module::MtnOBJ().FX_Box[5].DATA, saved.FX_Box[5].DATA);
    EXPECT_FALSE(Declaration_Module::MtnOBJ().FX_Box[2].OK());
    EXPECT_TRUE(sameKind(*filledStore(), Declaration_Module::MtnOBJ(), kTypeSong));

    ASSERT_TRUE(platform::removeFile(Default_Module::PREFER_FOLDER() + "/" + get_obj_data_file_name(kTypeFXPreset)));
    Declaration_Module::MtnOBJ.reset(std::make_unique<MtnClass>());
    ASSERT_TRUE(Load_ALL_Mtn(allData));
    EXPECT_EQ(Declaration_Module::MtnOBJ().FX_Box[2].DATA, factory.FX_Box[2].DATA);
    EXPECT_FALSE(Declaration_Module::MtnOBJ().FX_Box[5].OK());
}

// The quit save writes every kind's bank however short it is: an old file kept in place of a
// short bank would bring back at the next start the objects deleted in this run.
TEST_F(DataFiles, AnObjectDeletedInTheRunStaysDeletedAfterTheQuitSaveHoweverShortItsBank)
{
    MtnClass before;
    before.Alg[5].DATA = platform::ByteBuffer::fromString(std::string(24, '\x11'));
    before.Song[7].DATA = platform::ByteBuffer::fromString("Song" + std::string(40, 's'));
    for (int kind : {kTypeAlg, kTypeSong})
        ASSERT_TRUE(saveDataFile(before, kind)) << kind;
    PreLoad_Mtn();
    ASSERT_TRUE(Declaration_Module::MtnOBJ().Alg[5].OK());
    ASSERT_TRUE(Declaration_Module::MtnOBJ().Song[7].OK());
    Declaration_Module::MtnOBJ().Alg[5].DATA = platform::ByteBuffer();
    Declaration_Module::MtnOBJ().Song[7].DATA = platform::ByteBuffer();
    // The algorithm bank of a store without algorithms is its two bank markers alone.
    ASSERT_LE(bankText(Declaration_Module::MtnOBJ(), kTypeAlg).size(), 50u);
    ASSERT_TRUE(PreSave_App());
    MtnClass after;
    loadDataFiles(after);
    EXPECT_FALSE(after.Alg[5].OK());
    EXPECT_FALSE(after.Song[7].OK());
}

TEST_F(DataFiles, QuitSaveWaitsForTheStartUpLoad)
{
    // No start-up load has run in this program yet for this store: nothing is overwritten.
    ASSERT_TRUE(Default_Module::Save_PREFER("Vorlan_Alg Data.dat", "keep me"));
    // (PreLoad_Mtn may have run in an earlier test; the guard is per run, so test the store
    // guard instead.)
    Declaration_Module::MtnOBJ.clear();
    EXPECT_TRUE(PreSave_App()); // nothing to save is no failure to report

    EXPECT_EQ(Default_Module::Load_PREFER("Vorlan_Alg Data.dat", 1u << 30, "file"), "keep me");
}

TEST_F(DataFiles, BankWriterShapes)
{
    MtnClass empty;
    EXPECT_EQ(bankText(empty, kTypeAlg), "Alg**Bank><Alg**Bank");
    std::string songs = bankText(empty, kTypeSong);
    EXPECT_EQ(songs.size(), 20u + 8191u * 28u);
    EXPECT_EQ(songs.substr(10, 28), "Song*Dat*>0001<Song*Dat*0001");
    EXPECT_EQ(songs.substr(songs.size() - 38, 28), "Song*Dat*>8191<Song*Dat*8191");
    // The intonation bank holds tables 1 to 132 only, whatever the store holds above.
    MtnClass tables;
    tables.Patt_Int[8191].CopyFrom(platform::ByteBuffer::fromString("Table" + std::string(30, 't')));
    const std::string intonation = bankText(tables, kTypePatInt);
    EXPECT_EQ(intonation.size(), 3716u);
    EXPECT_EQ(intonation.substr(intonation.size() - 38, 28), "IntT*Dat*>0132<IntT*Dat*0132");
    std::string multis = bankText(empty, kTypeMulti);
    EXPECT_NE(multis.find("Set**Dat*>0005Set*-Dat*><Set*-Dat*<Set**Dat*0005"), std::string::npos);
    std::string user = S_Format_Mtn_Program_Bank_USER_Prg(empty);
    EXPECT_EQ(user.size(), 26u + 4096u * 48u);
    EXPECT_EQ(user.substr(0, 13), "ProgUBank>000");
    EXPECT_EQ(user.substr(13, 14), "Prog*Dat*>4096");
    EXPECT_EQ(bankText(empty, kTypeSample), "");
    EXPECT_EQ(get_obj_data_file_name(158), "");
    EXPECT_EQ(get_obj_data_file_name(157), "Vorlan_FX Alg Data.dat");
    EXPECT_EQ(get_obj_data_file_name(138), "Vorlan_Program Data.dat");
}

// The save writers keep the windows responsive: the event loop has a turn after every ID, and
// the kinds collected in blocks of 128 IDs have one more after each block but the last; the text
// is the same.
TEST_F(DataFiles, BankWritersGiveTheEventLoopATurnAfterEveryIdAndBlock)
{
    Declaration_Module::MtnOBJ.reset(filledStore());
    struct Case {
        std::string (*writer)();
        int typeCode;
        int turns;
    };
    const Case cases[] = {{S_Format_Mtn_Song_Bank, kTypeSong, 8191 + 63},
                          {S_Format_Mtn_PatInt_Bank, kTypePatInt, 132},
                          {S_Format_Mtn_Program_Bank_USER_Prg, 0, 4096}};
    for (const Case& c : cases) {
        testsupport::EventLoopTurns turns;
        platform::setYieldEnabled(true);
        const std::string text = c.writer();
        platform::setYieldEnabled(false);
        EXPECT_GE(turns.count(), c.turns) << c.typeCode;
        if (c.typeCode)
            EXPECT_EQ(text, bankText(Declaration_Module::MtnOBJ(), c.typeCode));
        else
            EXPECT_EQ(text, S_Format_Mtn_Program_Bank_USER_Prg(Declaration_Module::MtnOBJ()));
    }
}

// A kind's data file rewritten while the editor runs and the "save all" file keep the windows
// responsive as the save writers do: the event loop has a turn after every ID (and after every
// block of 128 where the kind is collected in blocks); what is written is the text without turns.
TEST_F(DataFiles, DataFileRewritesAndSaveAllGiveTheEventLoopATurnAfterEveryId)
{
    Declaration_Module::MtnOBJ.reset(filledStore());
    const MtnClass& store = Declaration_Module::MtnOBJ();
    const std::string all = folders.app() + "/All.vorlank";
    platform::setFileDialogHandler([&](const platform::FileDialogRequest&) { return std::optional<std::string>(all); });
    auto dataFile = [](int typeCode) { return Default_Module::PREFER_FOLDER() + get_obj_data_file_name(typeCode); };
    struct Case {
        const char* what;
        std::function<bool()> save;
        std::string file;
        std::string text;
        int turns;
    };
    const Case cases[] = {
        {"songs", [] { return FILE_OBJ_SAVE(kTypeSong); }, dataFile(kTypeSong), bankText(store, kTypeSong), 8191 + 63},
        {"intonation tables", [] { return FILE_OBJ_SAVE(kTypePatInt); }, dataFile(kTypePatInt),
         bankText(store, kTypePatInt), 132},
        // Ten kinds of 8191 IDs and the intonation tables.
        {"save all", [] { return Save_All_As(true, "Untitled"); }, all, allDataText(store), 10 * 8191 + 132},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(c.file);
        testsupport::EventLoopTurns turns;
        platform::setYieldEnabled(true);
        const bool saved = c.save();
        platform::setYieldEnabled(false);
        EXPECT_TRUE(saved) << c.what;
        EXPECT_GE(turns.count(), c.turns) << c.what;
        EXPECT_EQ(platform::readWholeFile(c.file).value_or(""), c.text) << c.what;
    }
    // The same text with turns as without.
    platform::setYieldEnabled(true);
    EXPECT_EQ(allDataText(store, true), allDataText(store));
    platform::setYieldEnabled(false);
}

// The bank loads keep the windows responsive: the event loop has a turn for every ID of the
// kind (the user programs 4096 to 8191) while the bank is checked, and the store changes only
// once the whole bank is checked, so no turn sees it half loaded.
TEST_F(DataFiles, BankLoadsGiveTheEventLoopATurnForEveryIdBeforeStoringAnything)
{
    MtnClass source;
    std::mt19937 rng(11);
    for (int type : {kTypeKeyMap, kTypeMulti, kTypeProgram})
        for (int id : {1, 4096, 8191})
            storedObject(source, type, id)->DATA = randomImage(rng, 300);
    MtnClass panel;
    struct Case {
        const char* what;
        int typeCode;
        std::string text;
        MtnClass* store; // null: the main store
        std::function<bool(const std::string& path)> load;
        int turns;
    };
    const Case cases[] = {
        {"key maps", kTypeKeyMap, bankText(source, kTypeKeyMap), &panel,
         [&panel](const std::string& path) { return LoadTo_Bank_Obj(17, panel, false, path); }, 8191},
        {"multis", kTypeMulti, bankText(source, kTypeMulti), nullptr,
         [](const std::string& path) {
             LoadTo_Bank_Setup(false, path, false);
             return true;
         },
         8191},
        {"user programs", kTypeProgram, S_Format_Mtn_Program_Bank_USER_Prg(source), nullptr,
         [](const std::string& path) { return LoadTo_Bank_Program_USER(false, path, false); }, 4096},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Declaration_Module::MtnOBJ.reset(std::make_unique<MtnClass>());
        MtnClass& store = c.store ? *c.store : Declaration_Module::MtnOBJ();
        const platform::ByteBuffer kept = platform::ByteBuffer::fromString("kept");
        storedObject(store, c.typeCode, 4096)->DATA = kept;
        const std::string path = folders.app() + "/Turns.bank";
        ASSERT_TRUE(platform::writeWholeFile(path, c.text));
        int turnsInLoad = 0, changedInLoad = 0;
        QTimer watch;
        watch.setInterval(0);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (!platform::longLoopRunning())
                return;
            ++turnsInLoad;
            if (storedObject(store, c.typeCode, 4096)->DATA != kept)
                ++changedInLoad;
        });
        watch.start();
        testsupport::EventLoopTurns turns;
        platform::setYieldEnabled(true);
        const bool loaded = c.load(path);
        platform::setYieldEnabled(false);
        watch.stop();
        EXPECT_TRUE(loaded) << LastLoadError;
        EXPECT_GE(turns.count(), c.turns);
        EXPECT_GE(turnsInLoad, c.turns);
        EXPECT_EQ(changedInLoad, 0);
        for (int id : {1, 4096, 8191})
            if (c.typeCode != kTypeProgram || id >= 4096)
                EXPECT_EQ(storedObject(store, c.typeCode, id)->DATA, source.ObjectOf(c.typeCode, id).DATA) << id;
        EXPECT_TRUE(testsupport::shownMessages().empty());
    }
}

// A user program bank file whose program names more layers than a program holds: the store keeps
// the image as the file holds it, and the program goes into no edit buffer. One notice says so;
// the buffer keeps its program, whose stored image (a write's confirmation, the mixer's copy, a
// save) is still made.
TEST_F(DataFiles, AProgramOfABankFileNamingMoreLayersThanAProgramHoldsGoesIntoNoEditBuffer)
{
    Program_Banks_Module::MtnEDIT[0].create();
    struct Cleared {
        ~Cleared() { Program_Banks_Module::MtnEDIT[0].clear(); }
    } cleared;
    MtnClass& store = Declaration_Module::MtnOBJ();
    store.Program[4200].CopyFrom(FactoryPresets::initialProgramImage("Held"));
    store.Program[4200].Bring_Program_Obj(0, 0);
    MtnProgClass& edit = Program_Banks_Module::MtnEDIT[0]();
    ASSERT_EQ(edit.ProgramName(), "Held");
    const platform::ByteBuffer held = edit.Render_Obj();

    auto source = std::make_unique<MtnClass>();
    ObjProgramClass& written = source->Program[4100];
    written.CopyFrom(FactoryPresets::initialProgramImage("Many"));
    while (written.FUN_Layer_Count() < 32)
        written.Layer_Insert(written.FUN_Layer_Count());
    written.DATA.setByte(60, 40);
    const platform::ByteBuffer many = written.DATA;
    const std::string path = folders.app() + "/Many.vorlan_pb";
    ASSERT_TRUE(platform::writeWholeFile(path, S_Format_Mtn_Program_Bank_USER_Prg(*source)));
    ASSERT_TRUE(LoadTo_Bank_Program_USER(false, path, false));
    ASSERT_EQ(store.Program[4100].DATA, many);
    testsupport::shownMessages().clear();

    store.Program[4100].Bring_Program_Obj(0, 0);
    EXPECT_EQ(edit.ProgramName(), "Held");
    EXPECT_EQ(edit.Render_Obj(), held);
    EXPECT_EQ(store.Program[4100].DATA, many);
    ASSERT_EQ(testsupport::shownMessages().size(), 1u);
    EXPECT_NE(testsupport::shownMessages()[0].find("\"Many\" was not put into the edit buffer of channel 1: it names 40 layers"),
              std::string::npos)
        << testsupport::shownMessages()[0];
}

TEST_F(DataFiles, UserProgramBankRoundTripsIntoTheSameIds)
{
    // Programs of the sizes a program has (no program is shorter than 80 bytes).
    auto source = std::make_unique<MtnClass>();
    std::mt19937 rng(7);
    for (int id : {4096, 5000, 8191})
        source->Program[id].DATA = randomImage(rng, 80 + static_cast<std::size_t>(rng() % 600));
    source->Program[1].DATA = randomImage(rng, 300);
    std::string text = S_Format_Mtn_Program_Bank_USER_Prg(*source);
    MtnClass loaded;
    std::string error;
    ASSERT_TRUE(loadUserProgramBank(loaded, text, &error)) << error;
    for (int id = 4096; id <= 8191; ++id)
        ASSERT_EQ(loaded.Program[id].DATA, source->Program[id].DATA) << id;
    EXPECT_FALSE(loaded.Program[1].OK()); // programs 1..4095 are never in it

    // Through the file menu's path: file on disk, loaded into the main store, not sent.
    std::string path = folders.app() + "/User.vorlan_pb";
    ASSERT_TRUE(platform::writeWholeFile(path, text));
    EXPECT_TRUE(LoadTo_Bank_Program_USER(false, path, false));
    for (int id = 4096; id <= 8191; ++id)
        ASSERT_EQ(Declaration_Module::MtnOBJ().Program[id].DATA, source->Program[id].DATA) << id;
    // The bank this program wrote is read whole: nothing is named as passed over.
    EXPECT_FALSE(platform::noticeOpen()) << platform::noticeText();
    EXPECT_TRUE(testsupport::shownMessages().empty());

    // A bank numbered from 1 stands for the programs from 4097 on.
    const std::string image(80, 'p');
    std::string legacy = "ProgUBank>000" +
                         formatChunk("Prog*Dat*>", "<Prog*Dat*", 1, "Prog_Dat*>" + image + "<Prog_Dat*") +
                         "<ProgUBank000";
    MtnClass old;
    ASSERT_TRUE(loadUserProgramBank(old, legacy, &error));
    EXPECT_EQ(old.Program[4097].DATA.toString(), image);

    // Without any program: false, no question.
    MtnClass none;
    EXPECT_FALSE(loadUserProgramBank(none, S_Format_Mtn_Program_Bank_USER_Prg(MtnClass()), &error));
}

// No program is as short as a chunk body under 100 bytes: such a chunk of a user program bank
// leaves its program as it was and is named with the chunks passed over, as in every other bank
// load; an empty program's chunk says nothing.
TEST_F(DataFiles, UserProgramBankPassesOverChunksTooShortForAProgram)
{
    const std::string program(80, 'p'); // its chunk body: 100 bytes
    struct Case {
        const char* what;
        std::string body5000;
        std::string expected5000;
        bool named;
    } cases[] = {
        {"a whole program", "Prog_Dat*>" + program + "<Prog_Dat*", program, false},
        {"an image of 79 bytes", "Prog_Dat*>" + std::string(79, 'q') + "<Prog_Dat*", "kept", true},
        {"short, without the section markers", "abc", "kept", true},
        {"an empty program", "Prog_Dat*><Prog_Dat*", "kept", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::shownMessages().clear();
        Declaration_Module::MtnOBJ.reset(std::make_unique<MtnClass>());
        MtnClass& store = Declaration_Module::MtnOBJ();
        store.Program[5000].DATA = platform::ByteBuffer::fromString("kept");
        const std::string text = "ProgUBank>000" +
                                 formatChunk("Prog*Dat*>", "<Prog*Dat*", 4096, "Prog_Dat*>" + program + "<Prog_Dat*") +
                                 formatChunk("Prog*Dat*>", "<Prog*Dat*", 5000, c.body5000) + "<ProgUBank000";
        const std::string path = folders.app() + "/Short.vorlan_pb";
        ASSERT_TRUE(platform::writeWholeFile(path, text));
        EXPECT_TRUE(LoadTo_Bank_Program_USER(false, path, false));
        EXPECT_EQ(store.Program[4096].DATA.toString(), program);
        EXPECT_EQ(store.Program[5000].DATA.toString(), c.expected5000);
        EXPECT_EQ(platform::noticeOpen(), c.named);
        if (c.named)
            EXPECT_NE(platform::noticeText().find("5000 (too short to be an object)"), std::string::npos)
                << platform::noticeText();
        // Nothing else is said: the load is no refusal.
        EXPECT_EQ(testsupport::shownMessages().size(), c.named ? 1u : 0u);
        platform::closeNotice();
    }
}

namespace {

// A program of two layers to write in the sectioned form the edit buffer writes (the template a
// sectioned program is read into is set in the main store), and its chunk bodies in that form:
// sound, and with a layer section missing.
ObjProgramClass sectionedTestProgram()
{
    Declaration_Module::MtnOBJ().Program[2047] = programtest::makeProgram(1, false, 4);
    return programtest::makeProgram(2, true, 4);
}

struct SectionedCase {
    const char* what;
    std::string body;
    bool loads;
};

std::vector<SectionedCase> sectionedCases(const ObjProgramClass& program)
{
    const std::string sectioned = programtest::sectionedChunk(program);
    const std::string cut = sectioned.substr(0, sectioned.find("Layer*Dat>001")) + "<InfoPages";
    return {{"sectioned", sectioned, true}, {"sectioned, a layer section missing", cut, false}};
}

} // namespace

// A user program bank may hold programs in the sectioned form the edit buffer writes: each is
// read as a stored program reads it. One whose sections are malformed refuses the bank.
TEST_F(DataFiles, UserProgramBankReadsProgramsInTheSectionedForm)
{
    const ObjProgramClass program = sectionedTestProgram();
    const std::string raw = std::string(kProgImageOpen) + std::string(120, 'r') + kProgImageClose;
    for (const SectionedCase& c : sectionedCases(program)) {
        SCOPED_TRACE(c.what);
        testsupport::shownMessages().clear();
        MtnClass& store = Declaration_Module::MtnOBJ();
        store.Program[4096].DATA = store.Program[4200].DATA = platform::ByteBuffer::fromString("kept");
        const std::string path = folders.app() + "/Sectioned.vorlan_pb";
        ASSERT_TRUE(platform::writeWholeFile(path, "ProgUBank>000" + formatChunk("Prog*Dat*>", "<Prog*Dat*", 4096, raw) +
                                                       formatChunk("Prog*Dat*>", "<Prog*Dat*", 4200, c.body) +
                                                       "<ProgUBank000"));
        EXPECT_EQ(LoadTo_Bank_Program_USER(false, path, false), c.loads);
        EXPECT_EQ(store.Program[4096].DATA.toString(), c.loads ? std::string(120, 'r') : "kept");
        if (c.loads)
            EXPECT_EQ(store.Program[4200].DATA, program.DATA);
        else
            EXPECT_EQ(store.Program[4200].DATA.toString(), "kept");
        // A refusal is said; a whole load says nothing.
        EXPECT_EQ(testsupport::shownMessages().size(), c.loads ? 0u : 1u);
        EXPECT_FALSE(platform::noticeOpen());
    }
}

// An all-data file's program may stand in the sectioned form the edit buffer writes: the main
// store's reader and the object loader both read it as a stored program reads it, and both refuse
// the file, for the same reason, when its sections are malformed.
TEST_F(DataFiles, AllDataFileReadsProgramsInTheSectionedFormThroughBothReaders)
{
    const ObjProgramClass program = sectionedTestProgram();
    for (const SectionedCase& c : sectionedCases(program)) {
        SCOPED_TRACE(c.what);
        const std::string text = "Prog*Bank>" + formatChunk("Prog*Dat*>", "<Prog*Dat*", 4200, c.body) + "<Prog*Bank";
        ASSERT_GT(text.size(), ObjectLoaderData::kLongestRefused);
        MtnClass store;
        store.Program[4200].DATA = platform::ByteBuffer::fromString("kept");
        EXPECT_EQ(loadAllData(store, text), c.loads) << Mtn_File_Module::LastLoadError;
        const std::string mainWhy = Mtn_File_Module::LastLoadError;
        std::string why;
        const auto loaded = ObjectLoaderData::readAllData(text, nullptr, &why);
        EXPECT_EQ(loaded != nullptr, c.loads) << why;
        if (c.loads) {
            EXPECT_EQ(store.Program[4200].DATA, program.DATA);
            EXPECT_EQ(loaded->Program[4200].DATA, program.DATA);
        } else {
            EXPECT_EQ(store.Program[4200].DATA.toString(), "kept");
            EXPECT_EQ(mainWhy, "the program bank is damaged: object 4200 is not of the right form");
            EXPECT_NE(why.find(mainWhy), std::string::npos) << why;
        }
    }
}

// A program bank imported into the library reads its programs as the store's readers do: one in
// the sectioned form goes into the library whole; a malformed one is left out.
TEST_F(DataFiles, LibraryImportTakesProgramsInTheSectionedForm)
{
    const ObjProgramClass program = sectionedTestProgram();
    for (const SectionedCase& c : sectionedCases(program)) {
        SCOPED_TRACE(c.what);
        Xel_FileM_Module::FILEMANData = "Prog*Bank>032" + formatChunk("Prog*Dat*>", "<Prog*Dat*", 4100, c.body) + "<Prog*Bank";
        std::vector<platform::ByteBuffer> imported;
        testsupport::setMessageAnswer(1); // Cancel: all into the current category
        const bool ok = LoadTo_Bank_Program_Data_To_Lib({[] { return int64_t(3); },
                                                         [&](int64_t category, const platform::ByteBuffer& image) {
                                                             EXPECT_EQ(category, 3);
                                                             imported.push_back(image);
                                                             return true;
                                                         },
                                                         [] {}, [](int64_t) {}});
        testsupport::setMessageAnswer(0);
        EXPECT_TRUE(ok);
        ASSERT_EQ(imported.size(), c.loads ? 1u : 0u);
        if (c.loads) {
            platform::ByteBuffer expected = program.DATA;
            expected.setByte(30, 3);
            EXPECT_EQ(imported[0], expected);
        }
    }
}

TEST_F(DataFiles, BankLoadIntoAPanelStore)
{
    auto source = filledStore();
    std::string path = folders.app() + "/Keys.tmap";
    ASSERT_TRUE(platform::writeWholeFile(path, bankText(*source, kTypeKeyMap)));
    MtnClass panel;
    panel.KeyMap[2].DATA = platform::ByteBuffer::fromBytes({5});
    ASSERT_TRUE(LoadTo_Bank_Obj(17, panel, false, path));
    EXPECT_EQ(panel.KeyMap[4096].DATA, source->KeyMap[4096].DATA);
    EXPECT_EQ(panel.KeyMap[2].DATA, platform::ByteBuffer::fromBytes({5})); // not in the file: kept
    EXPECT_TRUE(testsupport::shownMessages().empty());

    // A song bank opened as key maps is refused and reported.
    std::string songs = folders.app() + "/Songs.tsng";
    ASSERT_TRUE(platform::writeWholeFile(songs, bankText(*source, kTypeSong)));
    MtnClass before = panel;
    EXPECT_FALSE(LoadTo_Bank_Obj(17, panel, false, songs));
    EXPECT_TRUE(sameStore(before, panel));
    ASSERT_EQ(testsupport::shownMessages().size(), 1u);
    EXPECT_NE(testsupport::shownMessages()[0].find("key map"), std::string::npos);

    // An unreadable file and an empty file are reported too.
    EXPECT_FALSE(LoadTo_Bank_Obj(17, panel, false, folders.app() + "/missing.tmap"));
    std::string empty = folders.app() + "/Empty.tmap";
    ASSERT_TRUE(platform::writeWholeFile(empty, ""));
    EXPECT_FALSE(LoadTo_Bank_Obj(17, panel, false, empty));
    EXPECT_EQ(testsupport::shownMessages().size(), 3u);
    EXPECT_TRUE(sameStore(before, panel));

    // Multi banks load into the panel store as well.
    std::string multis = folders.app() + "/M.vorlan_mb";
    ASSERT_TRUE(platform::writeWholeFile(multis, bankText(*source, kTypeMulti)));
    EXPECT_TRUE(LoadTo_Bank_Obj(15, panel, false, multis));
    EXPECT_EQ(panel.Multi[8191].DATA, source->Multi[8191].DATA);

    // The FX-preset and sample banks load nothing, after their file has been chosen and read.
    std::vector<std::string> titles;
    platform::setFileDialogHandler([&](const platform::FileDialogRequest& r) {
        titles.push_back(r.title);
        return std::optional<std::string>(multis);
    });
    const MtnClass kept = panel;
    EXPECT_FALSE(LoadTo_Bank_Obj(4, panel, true, ""));
    EXPECT_FALSE(LoadTo_Bank_Obj(22, panel, true, ""));
    platform::setFileDialogHandler({});
    EXPECT_EQ(titles, (std::vector<std::string>{"Load Vorlan Preset Bank ", "Load Sample Bank Data"}));
    EXPECT_EQ(Xel_FileM_Module::FILEMANData.text(), bankText(*source, kTypeMulti));
    EXPECT_TRUE(sameStore(kept, panel));
}

// A library panel keeps a file's objects under the file's own IDs, intonation tables above 132
// too (the start-up load reads the instrument's tables 1 to 132 only).
TEST_F(DataFiles, IntonationBankLoadIntoAPanelStoreReadsEveryIdOfTheFile)
{
    auto chunk = [](int id, const std::string& body) {
        char digits[5];
        std::snprintf(digits, sizeof digits, "%04d", id);
        return "IntT*Dat*>" + std::string(digits) + body + "<IntT*Dat*" + digits;
    };
    const std::string body5 = "Table 5" + std::string(30, 'a'), body133 = "Table 133" + std::string(30, 'b'),
                      body8191 = "Table 8191" + std::string(30, 'c');
    const std::string path = folders.app() + "/Tables.tint";
    ASSERT_TRUE(platform::writeWholeFile(path, "IntT*Bank>" + chunk(5, body5) + chunk(133, body133) +
                                                   chunk(8191, body8191) + "<IntT*Bank"));
    MtnClass panel;
    ASSERT_TRUE(LoadTo_Bank_Obj(18, panel, false, path)) << LastLoadError;
    EXPECT_EQ(panel.Patt_Int[5].DATA, platform::ByteBuffer::fromString(body5));
    EXPECT_EQ(panel.Patt_Int[133].DATA, platform::ByteBuffer::fromString(body133));
    EXPECT_EQ(panel.Patt_Int[8191].DATA, platform::ByteBuffer::fromString(body8191));
    EXPECT_TRUE(testsupport::shownMessages().empty());
}

// After a bank load the file buffer still holds the file, as after every open, whether the
// store's objects were copied from it (few key maps) or read where they stand (large FX chains).
TEST_F(DataFiles, BankLoadIntoAPanelStoreLeavesTheFileInTheFileBuffer)
{
    MtnClass source;
    source.KeyMap[3].DATA = platform::ByteBuffer::fromString("Keys" + std::string(40, 'k'));
    for (int id = 1; id <= 64; ++id)
        source.FXXChain[id].DATA = platform::ByteBuffer::fromString(std::string(500, char('A' + id % 26)));
    struct Case {
        int fileType;
        int typeCode;
    };
    for (const Case c : {Case{17, kTypeKeyMap}, Case{3, kTypeFXChain}}) {
        SCOPED_TRACE(c.fileType);
        const std::string text = bankText(source, c.typeCode);
        const std::string path = folders.app() + "/Bank.bank";
        ASSERT_TRUE(platform::writeWholeFile(path, text));
        MtnClass panel;
        ASSERT_TRUE(LoadTo_Bank_Obj(c.fileType, panel, false, path)) << LastLoadError;
        EXPECT_EQ(Xel_FileM_Module::FILEMANData, text);
        const int id = c.typeCode == kTypeKeyMap ? 3 : 64;
        EXPECT_EQ(storedObject(panel, c.typeCode, id)->DATA, source.ObjectOf(c.typeCode, id).DATA);
    }
}

// An algorithm chunk in its 7-bit form is stored only when it unpacks to an algorithm's 24 bytes,
// as an algorithm takes any packed data: a damaged chunk would otherwise become an "algorithm" of
// the wrong length, sent to the instrument and written into bank files as one. The bank is refused
// whole and the panel's store keeps what it held.
TEST_F(DataFiles, AlgorithmBankChunksInTheirPackedFormMustUnpackToAnAlgorithm)
{
    std::string image;
    for (int i = 0; i < 24; ++i)
        image += char(i * 5 + 1);
    const std::string packed = MIDI_codec_Module::Data_Pack_NoF7(platform::ByteBuffer::fromString(image)).toString();
    ASSERT_EQ(packed.size(), 28u);
    const std::string kept(24, '\x02');
    struct Case {
        const char* what;
        std::string body;
        bool loads;
    };
    const Case cases[] = {
        {"packed", packed, true},
        {"packed with F7", packed + "\xF7", true},
        {"16 septets", std::string(16, '\x03'), false},
        {"20 septets", std::string(20, '\x03'), false},
        {"27 septets", packed.substr(0, 27), false},
        {"40 septets", packed + std::string(12, '\x01'), false},
    };
    const std::string path = folders.app() + "/Algs.vorlan_ab";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::shownMessages().clear();
        ASSERT_TRUE(platform::writeWholeFile(path, "Alg**Bank>" + formatChunk("Alg**Data>", "<Alg**Data", 5, c.body) +
                                                       "<Alg**Bank"));
        MtnClass panel;
        panel.Alg[5].DATA = platform::ByteBuffer::fromString(kept);
        EXPECT_EQ(LoadTo_Bank_Obj(1, panel, false, path), c.loads);
        EXPECT_EQ(panel.Alg[5].DATA.toString(), c.loads ? image : kept);
        EXPECT_EQ(testsupport::shownMessages().size(), c.loads ? 0u : 1u);
        EXPECT_FALSE(platform::noticeOpen());
    }
}

// The panel's load reads a bank ID by ID from where the last chunk found ended, also after an ID
// without a chunk: chunks standing before a found chunk of a lower ID are passed over (and named).
TEST_F(DataFiles, PanelBankLoadSearchesOnFromTheLastChunkFound)
{
    auto chunk = [](int id, const std::string& body) {
        return formatChunk("KeyM*Dat*>", "<KeyM*Dat*", id, body);
    };
    struct Case {
        const char* what;
        std::vector<int> ids; // as they stand in the bank
        std::vector<int> read;
    };
    const Case cases[] = {
        {"descending with gaps", {7, 3}, {3}},
        {"descending", {9, 5, 2}, {2}},
        {"a higher ID before a gap", {4, 2, 6}, {2, 6}},
        {"ascending", {2, 5, 9}, {2, 5, 9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string text = "KeyM*Bank>";
        for (int id : c.ids)
            text += chunk(id, "map" + std::to_string(id));
        text += "<KeyM*Bank";
        const std::string path = folders.app() + "/Order.tmap";
        ASSERT_TRUE(platform::writeWholeFile(path, text));
        MtnClass panel;
        ASSERT_TRUE(LoadTo_Bank_Obj(17, panel, false, path));
        for (int id : c.ids) {
            const bool read = std::find(c.read.begin(), c.read.end(), id) != c.read.end();
            EXPECT_EQ(panel.KeyMap[id].DATA.toString(), read ? "map" + std::to_string(id) : "") << "key map " << id;
        }
        EXPECT_EQ(platform::noticeOpen(), c.read.size() != c.ids.size());
        platform::closeNotice();
    }
}

// The multi and user program bank loads of the bank menus search on from the last chunk found too,
// after an ID without a chunk as well: a chunk standing before the found chunk of a lower ID stays
// unread, and the object of its ID keeps what it held.
TEST_F(DataFiles, MultiAndUserProgramBankLoadsSearchOnFromTheLastChunkFound)
{
    struct Case {
        const char* what;
        int typeCode;
        const char* bankOpen;
        const char* bankClose;
        const char* chunkOpen;
        const char* chunkClose;
        const char* imageOpen;
        const char* imageClose;
        std::function<void(const std::string& path)> load;
        std::vector<int> ids; // as they stand in the bank
        std::vector<int> read;
    };
    const Case cases[] = {
        {"multis 7 3", kTypeMulti, "Set**Bank>", "<Set**Bank", "Set**Dat*>", "<Set**Dat*", kSetImageOpen,
         kSetImageClose, [](const std::string& path) { LoadTo_Bank_Setup(false, path, false); }, {7, 3}, {3}},
        {"multis 4 2 6", kTypeMulti, "Set**Bank>", "<Set**Bank", "Set**Dat*>", "<Set**Dat*", kSetImageOpen,
         kSetImageClose, [](const std::string& path) { LoadTo_Bank_Setup(false, path, false); }, {4, 2, 6}, {2, 6}},
        {"user programs 4103 4099", kTypeProgram, "ProgUBank>000", "<ProgUBank000", "Prog*Dat*>", "<Prog*Dat*",
         kProgImageOpen, kProgImageClose,
         [](const std::string& path) { EXPECT_TRUE(LoadTo_Bank_Program_USER(false, path, false)); }, {4103, 4099},
         {4099}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Declaration_Module::MtnOBJ.reset(std::make_unique<MtnClass>());
        MtnClass& store = Declaration_Module::MtnOBJ();
        std::string text = c.bankOpen;
        for (int id : c.ids) {
            storedObject(store, c.typeCode, id)->DATA = platform::ByteBuffer::fromString("kept");
            text += formatChunk(c.chunkOpen, c.chunkClose, id,
                                std::string(c.imageOpen) + std::string(100, char('a' + id % 26)) + c.imageClose);
        }
        text += c.bankClose;
        const std::string path = folders.app() + "/Order.bank";
        ASSERT_TRUE(platform::writeWholeFile(path, text));
        c.load(path);
        for (int id : c.ids) {
            const bool read = std::find(c.read.begin(), c.read.end(), id) != c.read.end();
            EXPECT_EQ(storedObject(store, c.typeCode, id)->DATA.toString(),
                      read ? std::string(100, char('a' + id % 26)) : "kept")
                << id;
        }
        // What was passed over is said.
        EXPECT_TRUE(platform::noticeOpen());
        EXPECT_NE(platform::noticeText().find("were not read"), std::string::npos) << platform::noticeText();
        platform::closeNotice();
    }
}

namespace {
// The bank text with gap(k) after its opening marker (k = 0) and after its k-th chunk.
template <class Gap>
std::string withGaps(const std::string& bank, int type, Gap gap)
{
    const BankKind& kind = *bankKind(type);
    const std::string close = kind.chunkClose;
    std::size_t from = bank.find(kind.bankOpen) + std::string(kind.bankOpen).size();
    std::string out = bank.substr(0, from) + gap(0);
    int k = 0;
    for (std::size_t at = bank.find(close, from); at != std::string::npos; at = bank.find(close, from)) {
        const std::size_t end = at + close.size() + 4;
        out.append(bank, from, end - from);
        out += gap(++k);
        from = end;
    }
    return out.append(bank, from);
}
} // namespace

TEST_F(DataFiles, BankFilesWithLineBreaksOrOtherKindsChunksBetweenTheirChunksLoadWhole)
{
    // A bank file edited by hand (each chunk on a line of its own, CRLF or LF) or holding chunks of
    // another kind between its own loads every object of its kind.
    auto source = filledStore();
    for (int type : kBankTypes) {
        const int other = type == kTypeKeyMap ? kTypeSong : kTypeKeyMap;
        const BankKind& otherKind = *bankKind(other);
        const std::string good = bankText(*source, type);
        const std::string foreign = formatChunk(otherKind.chunkOpen, otherKind.chunkClose, 4096, "foreign");
        const std::string texts[] = {
            withGaps(good, type, [](int k) { return k % 2 ? "\r\n" : "\n"; }),
            withGaps(good, type, [&](int k) { return k % 3 == 0 ? foreign + "\r\n" : std::string(); }),
        };
        for (const std::string& text : texts) {
            ASSERT_NE(text, good);
            MtnClass target;
            ASSERT_TRUE(loadBank(target, type, text)) << type << ": " << LastLoadError;
            EXPECT_TRUE(sameKind(*source, target, type)) << type;
        }
    }
    // The same through a bank file opened into a panel's store.
    const std::string path = folders.app() + "/Keys.tmap";
    ASSERT_TRUE(platform::writeWholeFile(
        path, withGaps(bankText(*source, kTypeKeyMap), kTypeKeyMap, [](int) { return "\r\n"; })));
    MtnClass panel;
    ASSERT_TRUE(LoadTo_Bank_Obj(17, panel, false, path)) << LastLoadError;
    EXPECT_TRUE(sameKind(*source, panel, kTypeKeyMap));
    EXPECT_TRUE(testsupport::shownMessages().empty());
}

TEST_F(DataFiles, BankFileWithStrayBytesBetweenItsChunksIsRefusedAndChangesNothing)
{
    auto source = filledStore();
    for (int type : kBankTypes) {
        const std::string good = bankText(*source, type);
        const std::string open = bankKind(type)->chunkOpen;
        // Stray text on a line between two chunks, and the chunk behind a line break with its
        // opening marker damaged (its object would be lost if the bytes were passed over).
        std::string damaged = withGaps(good, type, [](int) { return "\r\n"; });
        const std::size_t second = damaged.find(open, damaged.find(open) + 1);
        ASSERT_NE(second, std::string::npos);
        damaged[second] = '#';
        const std::string texts[] = {withGaps(good, type, [](int k) { return k == 2 ? "\r\nnote\r\n" : ""; }), damaged};
        for (const std::string& text : texts) {
            MtnClass target = *filledStore();
            target.ObjectOf(type, 1).DATA = platform::ByteBuffer::fromBytes({1, 2, 3});
            const MtnClass before = target;
            EXPECT_FALSE(loadBank(target, type, text)) << type;
            EXPECT_NE(LastLoadError.find("unexpected bytes between objects"), std::string::npos)
                << type << ": " << LastLoadError;
            EXPECT_TRUE(sameStore(before, target)) << type;
        }
    }
}

TEST_F(DataFiles, BankOfLargeObjectsKeepsItsFileText)
{
    // A bank whose objects fill most of its file keeps the file's text and reads each large object
    // where it stands; a change to one touches no other, and a file holding few objects is copied
    // from (its text is not kept for them).
    MtnClass source;
    for (int id = 1; id <= 1024; ++id) {
        platform::ByteBuffer b(500);
        for (std::size_t i = 0; i < b.size(); ++i)
            b.setByte(i, int((i * 7 + std::size_t(id)) & 0x7F));
        source.FXXChain[id].DATA = b;
    }
    const std::string path = folders.app() + "/Chains.vorlan_fxb";
    ASSERT_TRUE(platform::writeWholeFile(path, bankText(source, kTypeFXChain)));
    MtnClass panel;
    ASSERT_TRUE(LoadTo_Bank_Obj(3, panel, false, path)) << LastLoadError;
    for (int id : {1, 512, 1024})
        EXPECT_EQ(panel.FXXChain[id].DATA, source.FXXChain[id].DATA) << id;
    EXPECT_TRUE(panel.FXXChain[1].DATA.shares());
    panel.FXXChain[1].DATA.setByte(0, 0x11);
    EXPECT_EQ(panel.FXXChain[1].DATA.byte(0), 0x11);
    EXPECT_EQ(panel.FXXChain[2].DATA, source.FXXChain[2].DATA);
    // Loaded again over itself, every object holds the file's bytes once more.
    ASSERT_TRUE(LoadTo_Bank_Obj(3, panel, false, path));
    EXPECT_EQ(panel.FXXChain[1].DATA, source.FXXChain[1].DATA);

    MtnClass few;
    few.FXXChain[5].DATA = source.FXXChain[5].DATA;
    ASSERT_TRUE(platform::writeWholeFile(path, bankText(few, kTypeFXChain)));
    MtnClass other;
    ASSERT_TRUE(LoadTo_Bank_Obj(3, other, false, path));
    EXPECT_EQ(other.FXXChain[5].DATA, source.FXXChain[5].DATA);
    EXPECT_FALSE(other.FXXChain[5].DATA.shares());
    EXPECT_TRUE(testsupport::shownMessages().empty());
}

// A bank that gives every slot of a store page a large object read in its text has the page keep
// the text for them all (one count, not one a slot): loaded again from another text, the page
// keeps that one and the first text is given back; objects copied or moved out of the page read
// as before, and a page only partly given objects counts each.
TEST_F(DataFiles, WholePagesOfABankKeepItsTextWithOneCount)
{
    auto bankOf = [](int seed) {
        MtnClass source;
        for (int id = 256; id <= 1100; ++id) {
            platform::ByteBuffer b(500);
            for (std::size_t i = 0; i < b.size(); ++i)
                b.setByte(i, int((i * 7 + std::size_t(id) + std::size_t(seed)) & 0x7F));
            source.FXXChain[id].DATA = b;
        }
        return std::make_pair(std::make_shared<const std::string>(bankText(source, kTypeFXChain)), source);
    };
    auto [first, firstSource] = bankOf(1);
    MtnClass panel;
    ASSERT_TRUE(loadBank(panel, kTypeFXChain, first)) << LastLoadError;
    // Pages 256-511, 512-767 and 768-1023 whole (one count each), 1024-1100 of the next page one
    // count each.
    EXPECT_EQ(first.use_count(), 1 + 3 + (1100 - 1024 + 1));
    for (int id : {256, 400, 511, 512, 1023, 1024, 1100})
        EXPECT_EQ(panel.FXXChain[id].DATA, firstSource.FXXChain[id].DATA) << id;
    EXPECT_TRUE(panel.FXXChain[300].DATA.shares());
    platform::ByteBuffer moved = std::move(panel.FXXChain[300].DATA);
    const platform::ByteBuffer copied = panel.FXXChain[301].DATA;
    EXPECT_TRUE(moved.shares());
    EXPECT_FALSE(copied.shares());

    auto [second, secondSource] = bankOf(2);
    ASSERT_TRUE(loadBank(panel, kTypeFXChain, second)) << LastLoadError;
    for (int id : {256, 300, 511, 512, 1023, 1024, 1100})
        EXPECT_EQ(panel.FXXChain[id].DATA, secondSource.FXXChain[id].DATA) << id;
    // The first text is held by this test and the buffer moved out only.
    EXPECT_EQ(first.use_count(), 2);
    EXPECT_EQ(moved, firstSource.FXXChain[300].DATA);
    EXPECT_EQ(copied, firstSource.FXXChain[301].DATA);
    // A copy of the store holds its own bytes.
    const MtnClass copy = panel;
    EXPECT_FALSE(copy.FXXChain[256].DATA.shares());
    EXPECT_EQ(copy.FXXChain[256].DATA, secondSource.FXXChain[256].DATA);
}

TEST_F(DataFiles, MultiBankOffersToTransmit)
{
    auto source = filledStore();
    std::string path = folders.app() + "/M.vorlan_mb";
    ASSERT_TRUE(platform::writeWholeFile(path, bankText(*source, kTypeMulti)));
    int transmitted = 0;
    bankLoadHooks.showTransmitDialog = [&](int kind) { transmitted = kind; };
    testsupport::setMessageAnswer(2); // No
    LoadTo_Bank_Setup(false, path, true);
    EXPECT_EQ(Declaration_Module::MtnOBJ().Multi[4096].DATA, source->Multi[4096].DATA);
    ASSERT_EQ(testsupport::shownMessages().size(), 1u);
    EXPECT_EQ(testsupport::shownMessages()[0].substr(0, 20), "Transmit Multi Data?");
    EXPECT_EQ(transmitted, 0);
    testsupport::setMessageAnswer(1); // Yes
    LoadTo_Bank_Setup(false, path, true);
    EXPECT_EQ(transmitted, 8);
    testsupport::setMessageAnswer(0);
    bankLoadHooks = {};
}

// The question after a bank load, shown as the user sees it: Return answers Cancel and nothing
// is sent.
TEST_F(DataFiles, ReturnInABankLoadsTransmitQuestionAnswersCancel)
{
    const std::string multis = folders.app() + "/M.vorlan_mb", programs = folders.app() + "/User.vorlan_pb",
                      algs = folders.app() + "/Algs.vorlan_ab";
    ASSERT_TRUE(platform::writeWholeFile(multis, bankText(*filledStore(), kTypeMulti)));
    ASSERT_TRUE(platform::writeWholeFile(programs, S_Format_Mtn_Program_Bank_USER_Prg(*filledStore())));
    ASSERT_TRUE(platform::writeWholeFile(
        algs, "Alg**Bank>" + formatChunk("Alg**Data>", "<Alg**Data", 1, std::string(24, '\x05')) + "<Alg**Bank"));
    int transmitted = 0;
    bankLoadHooks.showTransmitDialog = [&](int kind) { transmitted = kind; };
    platform::setMessageHandler({});
    MsgWin::install();
    struct Case {
        const char* question;
        std::function<void()> load;
    } cases[] = {
        {"Transmit Multi Data?", [&] { LoadTo_Bank_Setup(false, multis, true); }},
        {"Transmit Program Data to USER Bank ", [&] { EXPECT_TRUE(LoadTo_Bank_Program_USER(false, programs, true)); }},
        {"Transmit Alg User Data?", [&] {
             Declaration_Module::ALGBank_Win = 1;
             EXPECT_TRUE(Mtn_File_Module::LoadTo_Bank_Alg_File(false, algs));
             Declaration_Module::ALGBank_Win = 0;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.question);
        transmitted = 0;
        Declaration_Module::OKSelect = 1;
        std::string asked;
        testsupport::WhileOpen<MsgWin> open([&](MsgWin& box) {
            asked = box.Stat->text().toStdString();
            QWidget* focus = box.focusWidget() ? box.focusWidget() : &box;
            testsupport::events::keyPress(focus, Qt::Key_Return, "\r");
        });
        c.load();
        EXPECT_TRUE(open.ran());
        EXPECT_EQ(asked.substr(0, std::string(c.question).size()), c.question);
        EXPECT_EQ(Declaration_Module::OKSelect, 0);
        EXPECT_EQ(transmitted, 0);
    }
    bankLoadHooks = {};
}

TEST_F(DataFiles, SavingOneKindsFile)
{
    Declaration_Module::MtnOBJ.reset(filledStore());
    for (int64_t type : {138, 149, 155, 156, 157, 158})
        EXPECT_FALSE(FILE_OBJ_SAVE(type)) << type;
    EXPECT_TRUE(Default_Module::Load_PREFER("Vorlan_Program Data.dat", 1u << 30, "file").empty());
    ASSERT_TRUE(FILE_OBJ_SAVE(112));
    MtnClass loaded;
    ASSERT_TRUE(loadBank(loaded, kTypeSong, Default_Module::Load_PREFER("Vorlan_Song_Data.dat", 1u << 30, "file")));
    EXPECT_TRUE(sameKind(Declaration_Module::MtnOBJ(), loaded, kTypeSong));
}

// Every kind that is rewritten during the run (a confirmed write, a receive) keeps a data file
// that was there at start-up but could not be read, as the quit save does; once it reads again
// at a later load it is written as before.
TEST_F(DataFiles, AKindsFileUnreadableAtStartUpIsNotRewrittenDuringTheRun)
{
    for (int64_t type : {kTypeSong, kTypePatShift, kTypeArp, kTypeCCS, kTypePatVel, kTypePatInt, kTypeKeyMap,
                         kTypeFXPreset}) {
        SCOPED_TRACE(type);
        const std::string name = get_obj_data_file_name(type);
        const std::string path = Default_Module::PREFER_FOLDER() + name;
        ASSERT_TRUE(Default_Module::Save_PREFER(name, std::string("mine")));
        std::filesystem::resize_file(path, FileLimits::kLargestBankText + 1); // refused unread
        Declaration_Module::MtnOBJ.reset(filledStore());
        loadDataFiles(Declaration_Module::MtnOBJ());
        Declaration_Module::MtnOBJ.reset(filledStore());
        EXPECT_FALSE(FILE_OBJ_SAVE(type));
        EXPECT_EQ(platform::fileLength(path), static_cast<long long>(FileLimits::kLargestBankText + 1));
        platform::closeNotice();
        platform::removeFile(path);
        loadDataFiles(Declaration_Module::MtnOBJ());
        EXPECT_TRUE(FILE_OBJ_SAVE(type));
        EXPECT_LT(platform::fileLength(path), static_cast<long long>(FileLimits::kLargestBankText));
        platform::removeFile(path);
    }
}

TEST_F(DataFiles, BankSavesAndARefusedAllDataLoad)
{
    Declaration_Module::MtnOBJ.reset(filledStore());
    std::string path = folders.app() + "/Songs.tsng";
    ASSERT_TRUE(Save_Bank_Obj(21, false, path));
    EXPECT_EQ(platform::readWholeFile(path).value_or(""), bankText(Declaration_Module::MtnOBJ(), kTypeSong));
    EXPECT_FALSE(Save_Bank_Obj(4, false, folders.app() + "/none.vorlan_xf")); // no FX-preset bank save
    EXPECT_FALSE(platform::fileExists(folders.app() + "/none.vorlan_xf"));
    std::string user = folders.app() + "/User.vorlan_pb";
    ASSERT_TRUE(Save_Bank_Program_USER(false, user));
    EXPECT_EQ(platform::readWholeFile(user).value_or("").substr(0, 13), "ProgUBank>000");

    MtnClass before = Declaration_Module::MtnOBJ();
    std::string all = allDataText(before);
    EXPECT_FALSE(Load_ALL_Mtn(all.substr(0, all.size() / 2)));
    EXPECT_TRUE(sameStore(before, Declaration_Module::MtnOBJ()));
    ASSERT_EQ(testsupport::shownMessages().size(), 1u);
    EXPECT_NE(testsupport::shownMessages()[0].find("Nothing was changed"), std::string::npos);
}

TEST_F(DataFiles, EveryBankSaveOfAnEmptyStoreEitherLoadsBackOrSaysThereIsNothingToSave)
{
    Declaration_Module::MtnOBJ.reset(std::make_unique<MtnClass>());
    for (const int64_t kind : {1, 3, 15, 17, 18, 19, 20, 21, 195, 197}) {
        const std::string path = folders.app() + "/Empty" + std::to_string(kind);
        testsupport::shownMessages().clear();
        ASSERT_TRUE(Save_Bank_Obj(kind, false, path)) << kind;
        MtnClass back;
        EXPECT_TRUE(LoadTo_Bank_Obj(kind, back, false, path)) << kind;
        EXPECT_TRUE(testsupport::shownMessages().empty()) << kind << ": " << testsupport::shownMessages().front();
    }
    // A user program bank of empty programs would load nothing back: it is not written.
    testsupport::shownMessages().clear();
    const std::string user = folders.app() + "/Empty.vorlan_pb";
    EXPECT_FALSE(Save_Bank_Program_USER(false, user));
    EXPECT_FALSE(platform::fileExists(user));
    EXPECT_EQ(testsupport::shownMessages(), std::vector<std::string>{kNoUserPrograms});
}

TEST_F(DataFiles, AFileLargerThanItsFormatCanHoldOrAFolderIsRefusedUnreadAndSaid)
{
    // Sparse files: nothing of them is written, and nothing of them may be read.
    auto large = [](const std::string& path, std::uintmax_t size) {
        ASSERT_TRUE(platform::writeWholeFile(path, ""));
        std::filesystem::resize_file(path, size);
    };
    MtnClass panel;
    panel.KeyMap[2].DATA = platform::ByteBuffer::fromBytes({5});
    const MtnClass before = panel;
    const std::string tooLarge = folders.app() + "/Large.tmap", folder = folders.app() + "/Folder.tmap";
    large(tooLarge, Xel_FileM_Module::largestFile(17) + 1);
    ASSERT_TRUE(platform::createFolder(folder));
    const std::pair<std::string, std::string> cases[] = {
        {tooLarge, "\"Large.tmap\" is " + std::to_string(Xel_FileM_Module::largestFile(17) + 1) + " bytes long, more than any"},
        {folder, "\"Folder.tmap\" is a folder, not a file"},
    };
    for (const auto& [path, said] : cases) {
        testsupport::shownMessages().clear();
        EXPECT_FALSE(LoadTo_Bank_Obj(17, panel, false, path));
        EXPECT_TRUE(sameStore(before, panel));
        ASSERT_EQ(testsupport::shownMessages().size(), 1u);
        EXPECT_NE(testsupport::shownMessages()[0].find(said), std::string::npos) << testsupport::shownMessages()[0];
    }

    // A data file of the preferences folder larger than any bank: the kind's factory set stands
    // in, and the file is kept as it is.
    const std::string name = get_obj_data_file_name(kTypeSong);
    ASSERT_TRUE(Default_Module::Save_PREFER(name, std::string("x")));
    const std::string path = Default_Module::PREFER_FOLDER() + name;
    large(path, FileLimits::kLargestBankText + 1);
    MtnClass store;
    platform::closeNotice();
    testsupport::shownMessages().clear();
    loadDataFiles(store);
    ASSERT_EQ(testsupport::shownMessages().size(), 1u);
    EXPECT_NE(testsupport::shownMessages()[0].find("more than any"), std::string::npos) << testsupport::shownMessages()[0];
    EXPECT_NE(testsupport::shownMessages()[0].find("kept as it is"), std::string::npos);
    platform::closeNotice();
    EXPECT_EQ(platform::fileLength(path), static_cast<long long>(FileLimits::kLargestBankText + 1));
    EXPECT_THROW(Default_Module::Load_PREFER(name, FileLimits::kLargestBankText, "object data file"),
                 platform::IOException);
    platform::removeFile(path);
    // The run goes on as one whose load found no such file: its kind is written again.
    loadDataFiles(store);
}
