// The quit save reports a data file it could not write, keeps what stands in its place, and
// still writes every other kind's file.
#include "model/Declaration_Module.h"
#include "files/Default_Module.h"
#include "files/BankLoad.h"
#include "tables/Mtn_File_Module.h"
#include "files/ObjectDataFiles.h"
#include "model/MtnClass.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <QDir>

using namespace Mtn_File_Module;

namespace {

class DataFilesAudit : public ::testing::Test {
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
        Declaration_Module::MtnOBJ.clear();
    }
    testsupport::TempFolders folders;
};

} // namespace

// (The quit save writes the files as a set, all or nothing, so a kill cannot leave a mix; only
// a file whose name is taken by something else, found after the set was marked, stays behind.)
TEST_F(DataFilesAudit, FailedDataFileWriteIsReportedAndTheOthersAreWritten)
{
    PreLoad_Mtn(); // the quit save writes only after the start-up load
    MtnClass& store = Declaration_Module::MtnOBJ();
    store.Song[5].DATA = platform::ByteBuffer::fromBytes({1, 2, 3});
    store.Multi[4096].DATA = platform::ByteBuffer::fromString(std::string(120, '\x04')); // a multi's size
    store.KeyMap[8191].DATA = platform::ByteBuffer::fromBytes({8});

    // Something that is not a file stands where the song data file goes.
    const std::string folder = Default_Module::PREFER_FOLDER();
    ASSERT_TRUE(platform::folderExists(folder) || platform::createFolder(folder));
    const std::string blocked = folder + get_obj_data_file_name(kTypeSong);
    ASSERT_TRUE(platform::createFolder(blocked));
    ASSERT_TRUE(platform::createFolder(blocked + "/kept"));

    EXPECT_FALSE(PreSave_App());
    EXPECT_TRUE(platform::folderExists(blocked + "/kept"));
    EXPECT_FALSE(saveDataFile(store, kTypeSong));

    MtnClass loaded;
    ASSERT_TRUE(loadBank(loaded, kTypeMulti, Default_Module::Load_PREFER(get_obj_data_file_name(kTypeMulti), 1u << 30, "file")));
    EXPECT_EQ(loaded.Multi[4096].DATA, store.Multi[4096].DATA);
    ASSERT_TRUE(loadBank(loaded, kTypeKeyMap, Default_Module::Load_PREFER(get_obj_data_file_name(kTypeKeyMap), 1u << 30, "file")));
    EXPECT_EQ(loaded.KeyMap[8191].DATA, store.KeyMap[8191].DATA);

    // Once the way is clear again the same save succeeds.
    ASSERT_TRUE(QDir(QString::fromStdString(blocked)).removeRecursively());
    EXPECT_TRUE(PreSave_App());
    ASSERT_TRUE(loadBank(loaded, kTypeSong, Default_Module::Load_PREFER(get_obj_data_file_name(kTypeSong), 1u << 30, "file")));
    EXPECT_EQ(loaded.Song[5].DATA, store.Song[5].DATA);
}
