// Every name the file system takes can be saved: the temporary file of a save stays beside the
// file and within the longest name (255 bytes), however long the file's name, and the save still
// replaces the file keeping its mode. A save killed part-way leaves a leftover the next start finds.
#include "platform/Files.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <sys/stat.h>

namespace {

std::string folderOf(const std::string& path) { return path.substr(0, path.rfind('/')); }
std::string nameOf(const std::string& path) { return path.substr(path.rfind('/') + 1); }

bool wholeCharacters(const std::string& text)
{
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        const std::size_t length = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (length == 0 || i + length > text.size())
            return false;
        for (std::size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
                return false;
        i += length;
    }
    return true;
}

TEST(LongFileNames, EveryLegalNameIsSavedOverItsFileKeepingItsMode)
{
    std::string accented;
    while (accented.size() + 2 <= NAME_MAX)
        accented += "\xc3\xa9"; // é
    accented += "x";
    ASSERT_EQ(accented.size(), static_cast<std::size_t>(NAME_MAX));
    const std::vector<std::string> names = {"a.mtn", std::string(247, 'p'), std::string(248, 'p'),
                                            std::string(250, 'p'), std::string(NAME_MAX, 'p'), accented};
    for (const std::string& name : names) {
        SCOPED_TRACE(std::to_string(name.size()) + " bytes");
        QTemporaryDir dir;
        const std::string path = dir.path().toStdString() + "/" + name;
        ASSERT_TRUE(platform::writeWholeFile(path, "old"));
        ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
        std::string temporary;
        platform::setWriteHook([&](const std::string& t) { temporary = t; });
        EXPECT_TRUE(platform::writeWholeFile(path, "new")) << platform::lastWriteProblem();
        platform::setWriteHook({});
        EXPECT_EQ(platform::readWholeFile(path), "new");
        struct stat st {};
        ASSERT_EQ(::stat(path.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0640u);
        EXPECT_EQ(temporary, platform::temporaryNameOf(path));
        EXPECT_EQ(folderOf(temporary), dir.path().toStdString());
        EXPECT_LE(nameOf(temporary).size(), static_cast<std::size_t>(NAME_MAX));
        EXPECT_TRUE(wholeCharacters(nameOf(temporary)));
        EXPECT_FALSE(platform::fileExists(temporary));
    }
}

TEST(LongFileNames, LongNamesAlikeInTheirStartKeepTemporaryNamesOfTheirOwn)
{
    QTemporaryDir dir;
    std::set<std::string> temporaries;
    for (char last : std::string("abcdefgh"))
        temporaries.insert(platform::temporaryNameOf(dir.path().toStdString() + "/" + std::string(NAME_MAX - 1, 'p') + last));
    EXPECT_EQ(temporaries.size(), 8u);
    // Short names keep the plain suffix.
    EXPECT_EQ(platform::temporaryNameOf(dir.path().toStdString() + "/a.mtn"), dir.path().toStdString() + "/a.mtn.saving~");
}

TEST(LongFileNames, TheLeftoverOfAKilledSaveOfALongNameIsFoundAtTheNextStart)
{
    QTemporaryDir dir, settings;
    const std::string path = dir.path().toStdString() + "/" + std::string(NAME_MAX, 'q');
    ASSERT_TRUE(platform::writeWholeFile(path, "old"));
    ASSERT_TRUE(platform::writeNewFile(platform::temporaryNameOf(path), "half"));
    // Through the journal of saves in progress, for the user's own folders,
    const std::string journal = settings.path().toStdString() + "/" + platform::kSaveJournalName;
    ASSERT_TRUE(platform::writeWholeFile(journal, path + "\n"));
    EXPECT_EQ(platform::removeUnfinishedSaves(journal), 1);
    EXPECT_FALSE(platform::fileExists(platform::temporaryNameOf(path)));
    // and by its suffix, in the editor's own.
    ASSERT_TRUE(platform::writeNewFile(platform::temporaryNameOf(path), "half"));
    EXPECT_EQ(platform::removeLeftoverTemporaryFiles(dir.path().toStdString()), 1);
    EXPECT_EQ(platform::readWholeFile(path), "old");
}

} // namespace
