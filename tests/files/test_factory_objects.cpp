// The factory objects of the bundle: read by the same reader as the data files; the built-in
// store of factory algorithms and FX chains; the factory FX chains and presets agree with the
// FX catalogue.
#include "model/Declaration_Module.h"
#include "files/BankLoad.h"
#include "files/BankWriters.h"
#include "platform/BundleTexts.h"
#include "files/FactoryCatalogue.h"
#include "files/FactoryPresets.h"
#include "files/Load_Obj_from_File_Module.h"
#include "tables/Mtn_File_Module.h"
#include "files/ObjectDataFiles.h"
#include "files/ROM_Obj_Module.h"
#include "files/UserBanks.h"
#include "model/MtnClass.h"
#include "platform/Exceptions.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "tables/FXALGModule.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Runs with the resources folder set to the source tree and checks the factory objects from
// several sides: the shipped texts through the bank reader and writer, the built-in store, the
// flags on imported objects, the FX catalogue and the key-map comparison. BundleTexts supplies the
// shipped texts, and FactoryPresets::fill makes the objects they are expected to hold. BundleTexts
// and ROM_Obj_Module keep what they have loaded, so both are reset before and after each test. A
// test that changes the folder must clear the text cache as well, or a text kept from the earlier
// folder could still be served.
class FactoryObjects : public ::testing::Test {
protected:
    void SetUp() override
    {
        BundleTexts::clearCache();
        ROM_Obj_Module::resetForTests();
        platform::setResourcesFolderOverride(VORLAN_SOURCE_RESOURCES);
    }
    void TearDown() override
    {
        ROM_Obj_Module::resetForTests();
        platform::setResourcesFolderOverride("");
        BundleTexts::clearCache();
        FXALGModule::FX_Alg_Obj.reset();
        Declaration_Module::MtnOBJ.clear();
    }
};

} // namespace

TEST_F(FactoryObjects, FactoryFilesAreDataFilesOfTheSameForm)
{
    // Read through the data-file reader, then written as a data file, each factory file comes
    // back byte for byte.
    using namespace Mtn_File_Module;
    for (int type : {kTypeProgram, kTypeMulti, kTypeFXChain, kTypeAlg, kTypeSong, kTypeKeyMap, kTypePatVel,
                     kTypePatShift, kTypePatInt, kTypeArp, kTypeCCS, kTypeFXPreset}) {
        // The preset file's name is spelled out here; the other types take theirs from
        // get_obj_data_file_name.
        const std::string name = type == kTypeFXPreset ? "FXPresetData.dat" : get_obj_data_file_name(type);
        const std::string& text = BundleTexts::text(name);
        // Stops on a missing file under its own name, before the loader can report it as a bad
        // bank.
        ASSERT_FALSE(text.empty()) << name;
        MtnClass store;
        ASSERT_TRUE(loadBank(store, type, text)) << name << ": " << LastLoadError;
        EXPECT_EQ(bankText(store, type, true), text) << name;
    }
}

TEST_F(FactoryObjects, BuiltInStoreHoldsTheFactoryAlgorithmsAndChains)
{
    // SetUp has just reset the module, so the store must not be reachable before it is
    // initialized.
    EXPECT_THROW(ROM_Obj_Module::store(), platform::NilObjectException);
    ROM_Obj_Module::Initialize_ROM_Obj();
    const MtnClass* first = &ROM_Obj_Module::store();
    ROM_Obj_Module::Initialize_ROM_Obj(); // a second loader panel finds it ready
    // The address must stay the same: a second initialization that rebuilt the store would leave
    // earlier references dangling.
    EXPECT_EQ(&ROM_Obj_Module::store(), first);
    MtnClass expected;
    FactoryPresets::fill(expected);
    const MtnClass& rom = ROM_Obj_Module::store();
    // Object numbers start at 1, so slot 0 is left out of the comparison.
    for (int id = 1; id < MtnClass::kSlots; ++id) {
        ASSERT_EQ(rom.Alg[id].DATA, expected.Alg[id].DATA) << id;
        ASSERT_EQ(rom.FXXChain[id].DATA, expected.FXXChain[id].DATA) << id;
    }
    // The loop above would also pass if both stores were empty; these two slots prove that there
    // is something in them.
    EXPECT_TRUE(rom.Alg[16].OK());
    EXPECT_TRUE(rom.FXXChain[5].OK());
    // Only algorithms and chains: the other kinds stay empty.
    EXPECT_FALSE(rom.Program[1].OK());
    EXPECT_FALSE(rom.FX_Box[1].OK());
    EXPECT_EQ(ROM_Obj_Module::LoadReport(), "");
}

TEST_F(FactoryObjects, BuiltInStoreWithoutTheChainFile)
{
    // The folder gets the algorithm file alone, so the chain file is the one thing the
    // initialization cannot find.
    QTemporaryDir dir;
    const std::string alg = "Vorlan_Alg Data.dat";
    ASSERT_TRUE(platform::writeWholeFile(platform::joinPath(dir.path().toStdString(), alg), BundleTexts::text(alg)));
    // Copying the algorithm file has just put its text in the cache, so the cache is emptied
    // before the folder changes.
    BundleTexts::clearCache();
    platform::setResourcesFolderOverride(dir.path().toStdString());
    ROM_Obj_Module::Initialize_ROM_Obj();
    // A missing chain file does not stop the initialization: the algorithms are still loaded and
    // the gap is told in the report.
    EXPECT_TRUE(ROM_Obj_Module::rom_OBJECT_intialized);
    const MtnClass& rom = ROM_Obj_Module::store();
    EXPECT_TRUE(rom.Alg[1].OK());
    for (int id = 1; id < MtnClass::kSlots; ++id)
        ASSERT_FALSE(rom.FXXChain[id].OK()) << id;
    EXPECT_EQ(ROM_Obj_Module::LoadReport(), "The factory file \"Vorlan_FX Chain Data.dat\" is missing or empty.\n");
    // The chain loader's input was the missing file's empty text, not the algorithm file's.
    EXPECT_TRUE(Load_Obj_from_File_Module::LoadedDATA.empty());
}

TEST_F(FactoryObjects, ImportedFactoryObjectsAreFlagged)
{
    ROM_Obj_Module::Initialize_ROM_Obj();
    MtnClass expected;
    FactoryPresets::fill(expected);
    // The change is made before the bank text is written, so the imported algorithm 3 differs from
    // the built-in one while algorithm 2 still equals it. The ROM flag therefore has to come from
    // comparing contents, not from the slot number.
    expected.Alg[3].DATA.setByte(0, 1); // changed by the user
    MtnClass loaded;
    ASSERT_TRUE(Load_Obj_from_File_Module::LoadTo_USER_Alg_All(
        loaded, ROM_Obj_Module::store(), Mtn_File_Module::bankText(expected, Mtn_File_Module::kTypeAlg, true)));
    EXPECT_TRUE(loaded.Alg[2].ROM);
    EXPECT_FALSE(loaded.Alg[3].ROM);
    ASSERT_TRUE(Load_Obj_from_File_Module::LoadTo_USER_FXChain_All(
        loaded, ROM_Obj_Module::store(), Mtn_File_Module::bankText(expected, Mtn_File_Module::kTypeFXChain, true)));
    EXPECT_TRUE(loaded.FXXChain[4].ROM);
}

TEST_F(FactoryObjects, ChainsAndPresetsAgreeWithTheCatalogue)
{
    auto catalogue = std::make_unique<FX_Alg_Class>();
    catalogue->Constructor();
    ASSERT_EQ(catalogue->LoadReport(), "");
    // The load report is checked before the catalogue moves into the global. After the move the
    // local pointer is null, so the code below reads through the global.
    FXALGModule::FX_Alg_Obj = std::move(catalogue);
    Declaration_Module::MtnOBJ.reset(std::make_unique<MtnClass>());
    MtnClass& store = *Declaration_Module::MtnOBJ;
    FactoryPresets::fill(store);
    const FX_Alg_Class& c = *FXALGModule::FX_Alg_Obj;
    for (const FactoryCatalogue::FXPreset& p : FactoryCatalogue::fxPresets()) {
        const ObjFXPresetClass& preset = store.FX_Box[p.id];
        EXPECT_EQ(preset.AlgorithmNumber(), p.algorithm->number);
        EXPECT_EQ(preset.Name(), p.algorithm->name);
        // The catalogue's name for a preset may go on after the preset's own name, so only that
        // many leading characters are compared.
        EXPECT_EQ(c.PresetName(p.id).substr(0, preset.Name().size()), preset.Name());
    }
    EXPECT_EQ(store.FX_Box[1].AlgName(), "0001 Hall Reverb");
    EXPECT_EQ(store.FX_Box[1].AlgType(), "RVRB");
    int chains = 0;
    for (int id = 1; id < MtnClass::kSlots; ++id) {
        ObjFXChainClass& chain = store.FXXChain[id];
        if (!chain.OK())
            continue;
        ++chains;
        const auto count = chain.FUN_Box_Count();
        // A chain without boxes would pass the loop below with nothing compared.
        ASSERT_GT(count, 0) << id;
        for (int box = 0; box < count; ++box) {
            chain.Set_Par_Box(box);
            const int64_t alg = chain.FXAlg(box);
            EXPECT_FALSE(c.algName(alg).empty()) << id << " " << box;
            // With the two counts equal, the loop over the catalogue's count reaches every
            // parameter of the box.
            EXPECT_EQ(chain.NoOfBoxParam(box), c.algParCount(alg));
            EXPECT_EQ(chain.FXBOXNAME(box), c.algName(alg));
            for (int64_t p = 0; p < c.algParCount(alg); ++p)
                EXPECT_EQ(chain.FBX_PAR(box, p), c.get_Param_Default(alg, p)) << id << " " << box << " " << p;
        }
        EXPECT_NO_THROW(chain.GET_INFO());
    }
    // Empty slots are skipped above, so the count shows that the loop really met the factory
    // chains.
    EXPECT_EQ(chains, 5);
}

TEST_F(FactoryObjects, UserKeyMapsAreThoseTheFactoryFileLacks)
{
    QTemporaryDir dir;
    MtnClass factory;
    factory.KeyMap[3].DATA = platform::ByteBuffer::fromString("Factory map three   xx");
    ASSERT_TRUE(platform::writeWholeFile(platform::joinPath(dir.path().toStdString(), "Vorlan_KeyMap_Data.dat"),
                                         Mtn_File_Module::bankText(factory, Mtn_File_Module::kTypeKeyMap, true)));
    BundleTexts::clearCache();
    platform::setResourcesFolderOverride(dir.path().toStdString());
    MtnClass store;
    // Key map 3 has other bytes than the factory's and is still not expected in the result: the
    // slot being filled in the factory file is what counts, not its content. Slot 5000 is empty
    // there, so it alone is the user's.
    store.KeyMap[3].DATA = platform::ByteBuffer::fromString("Changed by the user  yy");
    store.KeyMap[5000].DATA = platform::ByteBuffer::fromString("User map            zz");
    const std::vector<int64_t> expected = {5000};
    EXPECT_EQ(Preset_Module::Check_Factory_Presets_KeyMaps(store), expected);
    // Twice the same: the kept factory text is still whole.
    EXPECT_EQ(Preset_Module::Check_Factory_Presets_KeyMaps(store), expected);
    // Without the factory file every valid key map is the user's.
    BundleTexts::clearCache();
    // A second, empty folder takes the factory key-map file away while the store stays as it was.
    QTemporaryDir empty;
    platform::setResourcesFolderOverride(empty.path().toStdString());
    const std::vector<int64_t> both = {3, 5000};
    EXPECT_EQ(Preset_Module::Check_Factory_Presets_KeyMaps(store), both);
}
