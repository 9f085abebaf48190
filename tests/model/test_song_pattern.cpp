// Songs and shift patterns: validity, naming, chunks and queuing for the instrument.
#include "model/Declaration_Module.h"
#include "midi/ObjectModule.h"
#include "midi/SpoolClass.h"
#include "model/MtnClass.h"
#include "support/SimulatedInstrument.h"

#include <gtest/gtest.h>

using platform::ByteBuffer;

namespace {

// The store and the send spool are globals, so each test gets new ones. With chunks of 1024 bytes,
// the small objects used here fit into one data chunk.
class SongsAndPatterns : public ::testing::Test {
protected:
    void SetUp() override
    {
        Declaration_Module::MtnOBJ.reset(std::make_unique<MtnClass>());
        Write_Module::SendSpool = std::make_unique<SpoolClass>();
        ObjectModule::Chunk_Size_OUT = 1024;
    }
    // The spool and its switch outlive the fixture, so both are put back to keep them out of later
    // tests.
    void TearDown() override
    {
        Write_Module::SendSpool.reset();
        Write_Module::SendSpoolON = false;
    }
    MtnClass& store() { return Declaration_Module::MtnOBJ(); }
};

// Fills the name up with zero bytes to exactly size; a name longer than size would be cut.
ByteBuffer named(const std::string& name, std::size_t size)
{
    std::string text = name;
    text.resize(size, '\0');
    return ByteBuffer::fromString(text);
}

} // namespace

// OKN judges the name and OKD the data, so a song can pass one and fail the other. The limit is
// tested from both sides, at 100 and 101 bytes.
TEST_F(SongsAndPatterns, OnlySongsOfMoreThan100BytesAreSent)
{
    ObjSongClass song;
    EXPECT_EQ(song.OKN(), "Bad");
    song.CopyFrom(named("Tune", 100));
    EXPECT_EQ(song.OKN(), "");
    EXPECT_EQ(song.OKD(), "Bad");
    // A refused song must leave no trace: nothing in the spool and no copy in the store.
    song.Spool_Object(12, false);
    song.SendMe(12);
    EXPECT_EQ(Write_Module::SendSpool->Count(), 0u);
    EXPECT_FALSE(store().Song[12].OK());

    song.CopyFrom(named("Tune", 101));
    EXPECT_EQ(song.OKD(), "");
    song.Spool_Object(12, false);
    // One data chunk, plus the two messages that go with every transfer of this kind.
    ASSERT_EQ(Write_Module::SendSpool->Count(), 3u);
    EXPECT_EQ(Write_Module::SendSpool->KindOf(0), 112);
    EXPECT_EQ(Write_Module::SendSpool->DescriptionOf(1), "Song: 0012 Tune");
    EXPECT_EQ(store().Song[12].DATA, testsupport::heldImage(song.DATA));
}

// A song without data gets a zero-padded field of 20 bytes, whereas an empty shift pattern throws.
TEST_F(SongsAndPatterns, RenamingAnEmptySongGivesItANameField)
{
    ObjSongClass song;
    song.ReName(ByteBuffer::fromString("Intro"));
    EXPECT_EQ(song.DATA, named("Intro", 20));
    ObjPatShiftClass pattern;
    EXPECT_THROW(pattern.ReName(ByteBuffer::fromString("Intro")), platform::OutOfBoundsException);
}

TEST_F(SongsAndPatterns, ShiftPatternImageDataAndChunk)
{
    ByteBuffer image = named("Up", 20);
    // Nine data bytes after the 20-byte name make an image of 29.
    image.append(ByteBuffer::fromBytes({0, 1, 1, 0, 0, 3, 3, 254, 0}));
    ObjPatShiftClass pattern;
    pattern.CopyFrom(image);
    EXPECT_EQ(pattern.DATA.size(), 29u);
    EXPECT_EQ(pattern.Get_Data(), image.mid(20, 9));
    // At 22 bytes Get_Data returns the whole image, name bytes included, so callers cannot count
    // on the name being stripped from a short pattern.
    pattern.CopyFrom(image.mid(0, 22));
    EXPECT_EQ(pattern.Get_Data(), image.mid(0, 22));

    ObjPatShiftClass thirty;
    thirty.CopyFrom(ByteBuffer(30));
    EXPECT_EQ(thirty.Format_ME(5).size(), 58u);
    // The opening tag is followed by the ID padded to four digits, so 5 becomes 0005.
    EXPECT_EQ(thirty.Format_ME(5).substr(0, 14), "PatS*Dat*>0005");

    // A pattern of 10 bytes is valid and goes out with empty data.
    ObjPatShiftClass tiny;
    tiny.CopyFrom(ByteBuffer(10));
    tiny.Spool_Object(4097, false);
    ASSERT_EQ(Write_Module::SendSpool->Count(), 3u);
    EXPECT_EQ(Write_Module::SendSpool->DescriptionOf(1), "Shift Pattern: 4097 ");
}

TEST_F(SongsAndPatterns, OnlyChangedObjectsAreQueuedWhenAsked)
{
    ObjSongClass song;
    song.CopyFrom(named("Verse", 120));
    // The store gets the same bytes first, so the first call finds no difference and queues
    // nothing.
    store().Song[3].CopyFrom(song.DATA);
    song.Spool_Object(3, true);
    EXPECT_EQ(Write_Module::SendSpool->Count(), 0u);
    // Changing one byte is enough to queue the song. Queuing also updates the store's copy, so the
    // repeated call below finds both equal again and the count stays at 3.
    song.DATA.setByte(100, 1);
    song.Spool_Object(3, true);
    EXPECT_EQ(Write_Module::SendSpool->Count(), 3u);
    song.Spool_Object(3, true);
    EXPECT_EQ(Write_Module::SendSpool->Count(), 3u);
}
