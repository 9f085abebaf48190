// Bundle data files: read whole and byte for byte on first use, kept for the run, a missing
// file tried once.
#include "platform/BundleTexts.h"
#include "platform/Files.h"
#include "platform/Paths.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class Bundle : public ::testing::Test {
protected:
    void SetUp() override
    {
        BundleTexts::clearCache();
        platform::setResourcesFolderOverride(dir.path().toStdString());
    }
    void TearDown() override
    {
        platform::setResourcesFolderOverride("");
        BundleTexts::clearCache();
    }
    std::string path(const std::string& name) const { return platform::joinPath(dir.path().toStdString(), name); }
    QTemporaryDir dir;
};

} // namespace

TEST_F(Bundle, EveryByteComesThrough)
{
    std::string bytes;
    for (int i = 0; i < 256; ++i)
        bytes += static_cast<char>(i);
    bytes += "\r\n\r\r\n\xF7";
    ASSERT_TRUE(platform::writeWholeFile(path("Vorlan_Alg Data.dat"), bytes));
    EXPECT_EQ(BundleTexts::text("Vorlan_Alg Data.dat"), bytes);
    EXPECT_TRUE(BundleTexts::found("Vorlan_Alg Data.dat"));
}

TEST_F(Bundle, MissingFileIsTriedOnce)
{
    EXPECT_EQ(BundleTexts::text("algtempN3.mag"), "");
    ASSERT_TRUE(platform::writeWholeFile(path("algtempN3.mag"), "late"));
    EXPECT_EQ(BundleTexts::text("algtempN3.mag"), "");
    EXPECT_FALSE(BundleTexts::found("algtempN3.mag"));
}

TEST_F(Bundle, KeptTextOutlivesAChangeOnDisk)
{
    ASSERT_TRUE(platform::writeWholeFile(path("FXAlg_Names.bin"), "first"));
    EXPECT_EQ(BundleTexts::text("FXAlg_Names.bin"), "first");
    ASSERT_TRUE(platform::writeWholeFile(path("FXAlg_Names.bin"), "second"));
    EXPECT_EQ(BundleTexts::text("FXAlg_Names.bin"), "first");
}

TEST_F(Bundle, ItemsDoNotShareTheirTexts)
{
    ASSERT_TRUE(platform::writeWholeFile(path("algtempN0.mag"), "N0"));
    ASSERT_TRUE(platform::writeWholeFile(path("algtempS0.mag"), "S0"));
    EXPECT_EQ(BundleTexts::text("algtempN0.mag"), "N0");
    EXPECT_EQ(BundleTexts::text("algtempS0.mag"), "S0");
}

TEST_F(Bundle, EmptyFileIsLikeAMissingOne)
{
    ASSERT_TRUE(platform::writeWholeFile(path("FXPresetData.dat"), ""));
    EXPECT_EQ(BundleTexts::text("FXPresetData.dat"), "");
    EXPECT_FALSE(BundleTexts::found("FXPresetData.dat"));
}

TEST_F(Bundle, OnlyTheListedFilesAreRead)
{
    ASSERT_TRUE(platform::writeWholeFile(path("other.txt"), "x"));
    EXPECT_EQ(BundleTexts::text("other.txt"), "");
    EXPECT_EQ(BundleTexts::text("../other.txt"), "");
    EXPECT_EQ(std::size(BundleTexts::kItems), 34u);
    EXPECT_TRUE(BundleTexts::isItem("Vorlan_FX Chain Data.dat"));
}
