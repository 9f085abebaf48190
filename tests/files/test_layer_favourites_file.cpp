// The favourites file of the layer mixer: the text form keeps every column number whole, the
// older byte form still reads, a write goes through a temporary file, and a full list leaves
// the lines past it out.
#include "files/LayerFavouritesFile.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <memory>

namespace F = LayerFavouritesFile;

namespace {

std::unique_ptr<F::ReadResult> parsed(const std::string& bytes)
{
    auto r = std::make_unique<F::ReadResult>();
    F::parse(bytes, *r);
    return r;
}

} // namespace

TEST(LayerFavouritesFile, EveryColumnNumberSurvivesASaveAndARead)
{
    // Numbers above 255 and the numbers of the line-end bytes among them.
    const F::Favourite favourites[] = {
        {2, 3, 4, 5, 7}, {10, 13, 10, 13, 10}, {277, 300, 301, 320, 293}, {0, 0, 0, 0, 0}, {500, 255, 256, 1, 76},
    };
    ColStrClass list;
    for (const auto& f : favourites)
        list.Add(F::encode(f));
    const std::string path = platform::joinPath(platform::applicationFolder(), F::kFileName);
    ASSERT_TRUE(F::write(path, list));
    EXPECT_FALSE(platform::fileExists(platform::temporaryNameOf(path)));
    auto back = std::make_unique<F::ReadResult>();
    F::read(path, *back);
    EXPECT_TRUE(back->error.empty());
    ASSERT_EQ(back->list.Count, 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(F::decode(back->list.A[std::size_t(i)]), favourites[i]) << i;
    EXPECT_EQ(*platform::readWholeFile(path), "F 2 3 4 5 7\nF 10 13 10 13 10\nF 277 300 301 320 293\nF 0 0 0 0 0\n"
                                              "F 500 255 256 1 76\n");
}

TEST(LayerFavouritesFile, OlderByteFormFilesStillRead)
{
    struct Case {
        std::string bytes;
        std::vector<F::Favourite> want;
    };
    const std::string hi("\x80\xC8\xFF\x01\x02", 5);
    const Case cases[] = {
        {std::string("\x02\x03\x04\x05\x07\n", 6), {{2, 3, 4, 5, 7}}},
        {std::string("\x02\x03\x04\x05\x07\r", 6) + hi + "\r", {{2, 3, 4, 5, 7}, {128, 200, 255, 1, 2}}},
        {hi + "\r\n\n\n" + std::string("\x4C\x4C\x4C\x4C\x4C", 5), {{128, 200, 255, 1, 2}, {76, 76, 76, 76, 76}}},
        // A short line (hand-edited) counts its missing bytes as 0; a long one keeps five.
        {"\x4C\n\x02\x03\x04\x05\x07\x08\x09", {{76, 0, 0, 0, 0}, {2, 3, 4, 5, 7}}},
        {"\n\r\n\r", {}},
        {"", {}},
        // Almost the text form is the byte form.
        {"F 2 3 4 5\n", {{'F', ' ', '2', ' ', '3'}}},
        {"F 2 3 4 5 501\n", {{'F', ' ', '2', ' ', '3'}}},
        {"F 2 3 4 5 7 \n", {{'F', ' ', '2', ' ', '3'}}},
        {"F 2 3 4 5 -7\n", {{'F', ' ', '2', ' ', '3'}}},
        {"F 2 3 4 5 0007\n", {{'F', ' ', '2', ' ', '3'}}},
    };
    for (const Case& c : cases) {
        auto r = parsed(c.bytes);
        ASSERT_EQ(r->list.Count, static_cast<long long>(c.want.size())) << c.bytes;
        for (std::size_t i = 0; i < c.want.size(); ++i)
            EXPECT_EQ(F::decode(r->list.A[i]), c.want[i]) << c.bytes << " line " << i;
    }
}

TEST(LayerFavouritesFile, AMissingFileIsAnEmptyListAndAnEmptyListAnEmptyFile)
{
    const std::string path = platform::joinPath(platform::applicationFolder(), F::kFileName);
    platform::removeFile(path);
    auto r = std::make_unique<F::ReadResult>();
    F::read(path, *r);
    EXPECT_EQ(r->list.Count, 0);
    EXPECT_TRUE(r->error.empty());
    ASSERT_TRUE(F::write(path, ColStrClass()));
    EXPECT_EQ(platform::fileLength(path), 0);
    F::read(path, *r);
    EXPECT_EQ(r->list.Count, 0);
}

TEST(LayerFavouritesFile, LinesPastTheListsCapacityAreLeftOutAndCounted)
{
    std::string bytes;
    for (int i = 0; i < 2005; ++i)
        bytes += "F " + std::to_string(i % 300) + " 3 4 5 7\n";
    auto r = parsed(bytes);
    EXPECT_EQ(r->list.Count, 2001);
    EXPECT_EQ(r->dropped, 4);
    EXPECT_EQ(F::decode(r->list.A[2000])[0], 2000 % 300);
}

TEST(LayerFavouritesFile, AFileThatCannotBeWrittenKeepsTheOldOne)
{
    const std::string folder = platform::joinPath(platform::applicationFolder(), "locked");
    ASSERT_TRUE(platform::createFolder(folder));
    // A folder standing where the file should be cannot be replaced by a file.
    const std::string path = platform::joinPath(folder, F::kFileName);
    ASSERT_TRUE(platform::createFolder(path));
    ColStrClass list;
    list.Add(F::encode({2, 3, 4, 5, 7}));
    EXPECT_FALSE(F::write(path, list));
    EXPECT_TRUE(platform::folderExists(path));
}

TEST(LayerFavouritesFile, LabelTextJoinsTheFiveCaptions)
{
    EXPECT_EQ(F::labelText({2, 3, 4, 5, 7}), "XPose | KeyTrack | Vel Track | Alt Method | Timbre Shift");
    EXPECT_EQ(F::labelText({76, 77, 0, 300, 125}), "Level |  | Key Map 1 | Alg ID# | Env Cnt  Decay Adjust");
}
