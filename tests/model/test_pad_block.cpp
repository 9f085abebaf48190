// The pads block: where each setting lives, the signed reading of its bytes, writes that keep
// to the block's length and to what the bytes can carry; and the pads value texts.
#include "model/Declaration_Module.h"
#include "model/MtnClass.h"
#include "model/ObjProgramClass.h"
#include "model/PadBlock.h"
#include "model/PadValueTexts.h"
#include "platform/ByteBuffer.h"
#include "platform/Exceptions.h"

#include <gtest/gtest.h>

namespace {

using platform::ByteBuffer;
using namespace PadBlock;

// Pad keys lie at 28 + 8 * pad + row and velocities at 156 + 8 * pad + (row - 8). Pad 3, row 5
// gives 28 + 24 + 5 = 57; pad 3, row 13 gives 156 + 24 + 5 = 185.
TEST(PadBlock, EachSettingReadsItsOwnByte)
{
    struct Case {
        Int kind, pad, row;
        std::size_t offset;
    } cases[] = {
        {kControl, 0, 0, 19},       {kChannel, 0, 1, 27},       {kVelocityMode, 0, 3, 287},
        {kSinglePadMode, 0, 4, 291}, {kPadKey, 0, 0, 28},        {kPadKey, 3, 5, 57},
        {kPadKey, 15, 7, 155},      {kPadVelocity, 0, 8, 156},  {kPadVelocity, 3, 13, 185},
        {kPadVelocity, 15, 15, 283},
    };
    for (const auto& c : cases) {
        ByteBuffer block(kMinSize);
        block.setByte(c.offset, 42);
        EXPECT_EQ(read(block, c.kind, c.pad, c.row), 42) << c.kind << " pad " << c.pad << " row " << c.row;
        // No other setting of the table sees it.
        for (const auto& o : cases)
            if (o.offset != c.offset)
                EXPECT_EQ(read(block, o.kind, o.pad, o.row), 0);
    }
}

TEST(PadBlock, SignedBytesAbove128AreNegativeAnd128StaysAsItIs)
{
    ByteBuffer block(kMinSize);
    const struct {
        int byte;
        // A signed byte above 128 reads as the byte minus 256, so 255 is -1 and 129 is -127.
        Int value;
    } cases[] = {{255, -1}, {129, -127}, {128, 128}, {127, 127}, {0, 0}};
    for (const auto& c : cases) {
        block.setByte(57, c.byte);
        EXPECT_EQ(read(block, kPadKey, 3, 5), c.value) << c.byte;
    }
    block.setByte(291, 255);
    EXPECT_EQ(read(block, kSinglePadMode, 0, 4), 255); // unsigned
    // The program number takes two bytes, high byte first: 0x1F * 256 + 0xFF = 8191. The next
    // value up, 8192, is still read here although the store has no such slot.
    block.setByte(22, 0x1F);
    block.setByte(23, 0xFF);
    EXPECT_EQ(read(block, kProgram, 0, 2), 8191);
    block.setByte(22, 0x20);
    block.setByte(23, 0x00);
    EXPECT_EQ(read(block, kProgram, 0, 2), 8192);
}

TEST(PadBlock, AShortBlockIsNeverReadOrWrittenPastItsEnd)
{
    // The single-pad mode sits at offset 291, the last byte of a block of kMinSize, so a block
    // just one byte shorter already has no place for it.
    for (std::size_t size : {std::size_t(0), std::size_t(20), std::size_t(23), std::size_t(156), kMinSize - 1}) {
        ByteBuffer block(size);
        EXPECT_EQ(read(block, kSinglePadMode, 0, 4), std::nullopt) << size;
        EXPECT_FALSE(write(block, kSinglePadMode, 0, 4, 1)) << size;
        EXPECT_EQ(block.size(), size);
    }
    ByteBuffer block(24);
    EXPECT_EQ(read(block, kProgram, 0, 2), 0); // 22 and 23 are there
    EXPECT_EQ(read(block, kPadKey, 0, 0), std::nullopt);
    // A two-byte value needs both of its bytes: with 23 bytes offset 22 exists but 23 does not,
    // and the setting counts as absent for reading and writing alike.
    ByteBuffer one(23);
    EXPECT_EQ(read(one, kProgram, 0, 2), std::nullopt); // the low byte is missing
    EXPECT_FALSE(write(one, kProgram, 0, 2, 5));
    EXPECT_EQ(one.byte(22), 0);
}

TEST(PadBlock, RowsAndPadsOutsideTheirSettingHaveNoPlace)
{
    // Rows 0 to 7 belong to the keys and 8 to 15 to the velocities, for pads 0 to 15. A row from
    // the other half gets no place; computed blindly, key row 8 of pad 0 would land on pad 1's
    // first key, byte 36.
    EXPECT_FALSE(placeOf(kPadKey, 0, 8));       // a velocity row
    EXPECT_FALSE(placeOf(kPadVelocity, 0, 7));  // a key row
    EXPECT_FALSE(placeOf(kPadKey, 16, 0));
    EXPECT_FALSE(placeOf(kPadVelocity, -1, 8));
    EXPECT_FALSE(placeOf(100, 0, 0));
    EXPECT_FALSE(placeOf(108, 0, 0));
}

TEST(PadBlock, WritesGoBackAsTheyAreRead)
{
    ByteBuffer block(kMinSize);
    for (Int v : {127, -1, 0, 64, -127}) {
        ASSERT_TRUE(write(block, kPadKey, 3, 5, v)) << v;
        EXPECT_EQ(read(block, kPadKey, 3, 5), v);
    }
    // The loop ends with -127, so byte 57 now holds 256 - 127 = 129. Reordering the values above
    // changes what this line has to expect.
    EXPECT_EQ(block.byte(57), 129);
    ASSERT_TRUE(write(block, kPadKey, 3, 5, -1));
    EXPECT_EQ(block.byte(57), 255);
    ASSERT_TRUE(write(block, kProgram, 0, 2, 8191));
    EXPECT_EQ(block.byte(22), 0x1F);
    EXPECT_EQ(block.byte(23), 0xFF);
    // Values the bytes cannot carry change nothing.
    const ByteBuffer before = block;
    EXPECT_FALSE(write(block, kPadKey, 3, 5, -129));
    EXPECT_FALSE(write(block, kPadKey, 3, 5, -128)); // its byte, 128, would read back as 128
    EXPECT_FALSE(write(block, kPadKey, 3, 5, 129));
    EXPECT_FALSE(write(block, kSinglePadMode, 0, 4, -1));
    EXPECT_FALSE(write(block, kProgram, 0, 2, -1));
    // 65535 is the most that two bytes can carry.
    EXPECT_FALSE(write(block, kProgram, 0, 2, 65536));
    // One comparison after all the refused writes covers the whole block, so a write that returned
    // false but touched another byte would show too.
    EXPECT_TRUE(block == before);
    // A byte of 128 reads 128 and is written back as it was.
    ASSERT_TRUE(write(block, kPadKey, 3, 5, 128));
    EXPECT_EQ(block.byte(57), 128);
    EXPECT_EQ(read(block, kPadKey, 3, 5), 128);
}

TEST(PadValueTexts, EachSettingSaysItsValue)
{
    using PadsModule::Pad_Labels;
    // Key numbers count 12 to the octave starting at C -1: 61 is 5 * 12 + 1, so C# in octave 5 - 1
    // = 4. For kind 103 any negative value is "Switch", and 3 shows as "2", one less than the
    // value. Kind 105 treats every nonzero value listed as "On". Kinds 100 and 108 have no text.
    const struct {
        Int kind, value;
        const char* text;
    } cases[] = {
        {107, -1, "None"},       {107, 0, "C -1"},          {107, 11, "B -1"},        {107, 12, "C 0"},
        {107, 61, "C# 4"},       {107, 127, "G 9"},         {106, 1, "1"},            {106, 127, "127"},
        {102, -1, "Current"},    {102, 0, "Auto"},          {102, 16, "Channel 16"},  {103, -5, "Switch"},
        {103, -1, "Switch"},     {103, 0, "Arp"},           {103, 1, "CC Sequencer"}, {103, 2, "Note/Chords"},
        {103, 3, "2"},           {101, -1, "PER NOTE"},     {101, 0, "Auto"},         {101, 64, "64"},
        {105, 0, "Off"},         {105, 1, "On"},            {105, 7, "On"},           {104, 0, "Current Program"},
        {100, 3, ""},            {108, 3, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Pad_Labels(c.kind, c.value), c.text) << c.kind << " " << c.value;
}

TEST(PadValueTexts, TheProgramShowsItsNumberAndStoredName)
{
    Declaration_Module::MtnOBJ.clear();
    // Program 0 is answered without the store, so it works even while none exists; any other
    // number has to look up a name.
    EXPECT_EQ(PadsModule::Pad_Labels(104, 0), "Current Program");
    EXPECT_THROW(PadsModule::Pad_Labels(104, 12), platform::NilObjectException); // no store yet
    Declaration_Module::MtnOBJ.create();
    // The buffer is zero-filled, so the name ends at the zero behind "Grand" and no padding shows
    // in the label.
    ByteBuffer image(30);
    const std::string name = "Grand";
    for (std::size_t i = 0; i < name.size(); ++i)
        image.setByte(i, name[i]);
    Declaration_Module::MtnOBJ->Program[12].DATA = image;
    EXPECT_EQ(PadsModule::Pad_Labels(104, 12), "12   Grand");
    // An empty slot is not an error: the number and its three spaces stay, with no name behind
    // them.
    EXPECT_EQ(PadsModule::Pad_Labels(104, 13), "13   ");
    // A number outside the store's IDs has no stored program to name.
    EXPECT_THROW(PadsModule::Pad_Labels(104, 8192), platform::OutOfBoundsException);
    EXPECT_THROW(PadsModule::Pad_Labels(104, -3), platform::OutOfBoundsException);
    // The store is global, so it is removed again and later tests do not find this program in it.
    Declaration_Module::MtnOBJ.clear();
}

} // namespace
