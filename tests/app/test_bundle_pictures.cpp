// The pictures of the resources folder are read from it wherever it is, a folder whose name is
// not UTF-8 included (an installed prefix or a home a Latin-1 system named).
#include "app/BundlePictures.h"
#include "editors/midi/MidiListClass.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "support/TestEnvironment.h"

#include <QBuffer>
#include <QImage>

#include <filesystem>

#include <gtest/gtest.h>

namespace {

// A picture of one colour as the bytes of a PNG file.
std::string pngOf(int width, int height, QColor colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}

class ForeignResources : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(platform::createFolder(resources));
        platform::setResourcesFolderOverride(resources);
        BundlePictures::clearCache();
    }
    void TearDown() override
    {
        BundlePictures::clearCache();
        platform::setResourcesFolderOverride("");
        // Qt's removal of the scratch folder would not find a name that is not UTF-8.
        std::error_code error;
        std::filesystem::remove_all(foreign, error);
    }
    testsupport::TempFolders folders;
    const std::string foreign = platform::joinPath(folders.app(), "caf\xe9");
    const std::string resources = platform::joinPath(foreign, "Resources");
};

TEST_F(ForeignResources, ABundlePictureIsReadFromIt)
{
    ASSERT_TRUE(platform::writeWholeFile(platform::joinPath(resources, "Swatch.png"), pngOf(7, 5, QColor(0x12, 0x34, 0x56))));
    const QImage& picture = BundlePictures::picture("Swatch.png");
    EXPECT_EQ(picture.size(), QSize(7, 5));
    EXPECT_EQ(picture.pixelColor(3, 2), QColor(0x12, 0x34, 0x56));
}

TEST_F(ForeignResources, TheMidiListsDisplayFaceIsReadFromIt)
{
    // The face is read once a run: this program reads it only here.
    ASSERT_TRUE(platform::writeWholeFile(platform::joinPath(resources, "MoLCD_sm.png"), pngOf(240, 22, QColor(0x80, 0x10, 0x20))));
    const QImage& face = MidiListClass::MoLCD_sm();
    EXPECT_EQ(face.size(), QSize(240, 22));
    EXPECT_EQ(face.pixelColor(120, 11), QColor(0x80, 0x10, 0x20));
}

} // namespace
