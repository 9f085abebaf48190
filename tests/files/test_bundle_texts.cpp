// Bundle data files: read whole and byte for byte on first use, kept for the run, a missing
// file tried once.
#include "platform/BundleTexts.h"
#include "platform/Exceptions.h"
#include "platform/Files.h"
#include "platform/Paths.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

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

// A file that opens but whose read then fails (a link to the loopback interface's speed, which
// opens as a file of 4096 bytes and fails its read): the failure goes to the asker, and the next
// call answers the empty text without trying again.
TEST_F(Bundle, AReadFailingOnceTheFileIsOpenIsRaisedOnceThenTheTextIsEmpty)
{
    const char* failing = "/sys/class/net/lo/speed";
    {
        const int fd = ::open(failing, O_RDONLY);
        char byte;
        const bool readFails = fd >= 0 && ::read(fd, &byte, 1) < 0;
        if (fd >= 0)
            ::close(fd);
        if (!readFails)
            GTEST_SKIP() << failing << " does not open and then fail its read here";
    }
    ASSERT_TRUE(QFile::link(failing, QString::fromStdString(path("FXAlg_Names.bin"))));
    EXPECT_THROW(BundleTexts::text("FXAlg_Names.bin"), platform::IOException);
    EXPECT_EQ(BundleTexts::text("FXAlg_Names.bin"), "");
    EXPECT_FALSE(BundleTexts::found("FXAlg_Names.bin"));
}
