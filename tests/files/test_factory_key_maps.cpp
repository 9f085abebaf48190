// Which IDs the factory key map data fills is read once and kept: asking again (every "User"
// click of the key map selector) builds no second store, and another resources folder is read
// anew.
#include "files/BankWriters.h"
#include "platform/BundleTexts.h"
#include "files/FactoryKeyMaps.h"
#include "tables/Mtn_File_Module.h"
#include "files/ObjectDataFiles.h"
#include "model/MtnClass.h"
#include "platform/Files.h"
#include "platform/Paths.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

void writeFactory(const QTemporaryDir& dir, std::initializer_list<int> ids)
{
    MtnClass factory;
    for (int id : ids)
        factory.KeyMap[id].DATA = platform::ByteBuffer::fromString("Factory map         xx");
    ASSERT_TRUE(platform::writeWholeFile(platform::joinPath(dir.path().toStdString(), "Vorlan_KeyMap_Data.dat"),
                                         Mtn_File_Module::bankText(factory, Mtn_File_Module::kTypeKeyMap, true)));
}

} // namespace

TEST(FactoryKeyMaps, TheFactorySetIsReadOnceAndFollowsTheResourcesFolder)
{
    QTemporaryDir first, second, empty;
    writeFactory(first, {3, 700});
    writeFactory(second, {9});
    BundleTexts::clearCache();
    platform::setResourcesFolderOverride(first.path().toStdString());
    const int before = FactoryKeyMaps::reads();
    const std::vector<bool>& a = FactoryKeyMaps::filled();
    ASSERT_EQ(a.size(), 8192u);
    EXPECT_TRUE(a[3]);
    EXPECT_TRUE(a[700]);
    EXPECT_FALSE(a[4]);
    MtnClass store;
    store.KeyMap[3].DATA = platform::ByteBuffer::fromString("Mine                 yy");
    store.KeyMap[8].DATA = platform::ByteBuffer::fromString("Mine too             yy");
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(Preset_Module::Check_Factory_Presets_KeyMaps(store), std::vector<int64_t>{8});
    EXPECT_EQ(FactoryKeyMaps::reads(), before + 1);

    platform::setResourcesFolderOverride(second.path().toStdString());
    EXPECT_EQ(Preset_Module::Check_Factory_Presets_KeyMaps(store), (std::vector<int64_t>{3, 8}));
    EXPECT_TRUE(FactoryKeyMaps::filled()[9]);
    EXPECT_EQ(FactoryKeyMaps::reads(), before + 2);

    // A missing file fills nothing and is no read.
    platform::setResourcesFolderOverride(empty.path().toStdString());
    EXPECT_FALSE(FactoryKeyMaps::filled()[9]);
    EXPECT_EQ(FactoryKeyMaps::reads(), before + 2);
}
