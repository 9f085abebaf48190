// The factory preset files in resources/ are what the generator makes, and the start-up load
// of an empty preferences folder takes them. Run with VORLAN_WRITE_FACTORY_PRESETS=1 to write
// the files anew after a change of the set.
#include "model/Declaration_Module.h"
#include "files/FactoryPresets.h"
#include "files/ObjectDataFiles.h"
#include "model/LayerIntClass.h"
#include "model/LayerMap.h"
#include "model/MtnClass.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "support/TestEnvironment.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace {
const std::string kSourceResources = VORLAN_SOURCE_RESOURCES;
}

TEST(FactoryPresets, ShippedFilesAreTheGeneratorsOutput)
{
    bool write = std::getenv("VORLAN_WRITE_FACTORY_PRESETS") != nullptr;
    for (const auto& [name, content] : FactoryPresets::files()) {
        std::string path = platform::joinPath(kSourceResources, name);
        if (write)
            ASSERT_TRUE(platform::writeWholeFile(path, content)) << path;
        // Compared whole but never printed: the files are large.
        std::optional<std::string> shipped = platform::readWholeFile(path);
        EXPECT_TRUE(shipped && *shipped == content) << name << " differs from the generator's output; run with "
                                                       "VORLAN_WRITE_FACTORY_PRESETS=1 to write it anew";
    }
}

TEST(FactoryPresets, FirstStartTakesTheFactorySet)
{
    testsupport::TempFolders folders; // empty preferences folder
    platform::setResourcesFolderOverride(kSourceResources);
    MtnClass store;
    Mtn_File_Module::loadDataFiles(store);
    platform::setResourcesFolderOverride("");
    MtnClass expected;
    FactoryPresets::fill(expected);
    for (int64_t type : MtnClass::TypeCodes())
        for (int id = 1; id < MtnClass::kSlots; ++id)
            ASSERT_EQ(store.ObjectOf(type, id).DATA, expected.ObjectOf(type, id).DATA) << type << " " << id;
    EXPECT_EQ(store.Program[2047].Name(), "INITIAL");
    EXPECT_EQ(store.Program[1].DATA.byte(60), 1);
    EXPECT_EQ(store.Program[2047].DATA.size(), 672u);
}

TEST(FactoryPresets, TheInitialProgramsPlayThroughAFactoryAlgorithm)
{
    // Algorithm 0 is none: the algorithm page would stay empty for a new program.
    Program_Banks_Module::configLayerMap();
    MtnClass store;
    FactoryPresets::fill(store);
    for (int id : {1, 2047}) {
        LayerIntClass layer;
        layer.Constructor();
        layer.SETLayer(0, store.Program[std::size_t(id)].GET_Layer(0));
        EXPECT_EQ(layer.DAT_L[300], 1) << id;
        EXPECT_EQ(store.Alg[1].DATA.size(), 24u) << id;
    }
}

TEST(FactoryPresets, TheInitialProgramsPlayOverTheWholeKeyboardWithAnAudibleEnvelope)
{
    Program_Banks_Module::configLayerMap();
    MtnClass store;
    FactoryPresets::fill(store);
    for (int id : {1, 2047}) {
        LayerIntClass layer;
        layer.Constructor();
        layer.SETLayer(0, store.Program[std::size_t(id)].GET_Layer(0));
        // Every key and every velocity sounds.
        EXPECT_EQ(layer.lprm(106), 0) << id;
        EXPECT_EQ(layer.lprm(107), 127) << id;
        EXPECT_EQ(layer.lprm(11), 0) << id;
        EXPECT_EQ(layer.lprm(10), 7) << id;
        // The user envelope opens to full level and holds it while the key is held.
        EXPECT_EQ(layer.lprm(41), 0) << id;
        for (int64_t level : {35, 36, 37, 38})
            EXPECT_EQ(layer.lprm(level), 100) << id << " level " << level;
        EXPECT_GT(layer.lprm(32), 0) << id; // a release, not a click
    }
}
