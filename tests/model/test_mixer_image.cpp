// The channel image and the mixer block: byte layout, the one signed-byte rule, the whole send
// range, and a block taken only when it is whole and every value in range.
#include "model/MixerImage.h"

#include <gtest/gtest.h>

namespace MI = MixerImage;

namespace {

// Pins the byte layout and refusal rules of the channel image and the mixer block through
// pack-and-read round trips and single damaged bytes. A block is a 15-byte head, sixteen 100-byte
// channel images and a 15-byte tail, so channel n starts at 15 + 100 * n. The sample channel is
// valid, so a test that changes one byte of its image knows what caused the refusal.
MI::Channel sample()
{
    MI::Channel c;
    c.program = 300;
    c.organ = true;
    c.sendType1 = 1;
    c.values = {1, 8191, 1, 2, 110, 0, 1, 77, 120, 1, 0, -64, -96};
    return c;
}

TEST(MixerImage, AnEmptyChannelIsItsMarkersAndIndexOnly)
{
    const std::string img = MI::channelImage(5, {});
    ASSERT_EQ(img.size(), 100u);
    EXPECT_EQ(img.substr(0, 5), "<Chn_");
    EXPECT_EQ(img.substr(94, 5), "<Chn_");
    EXPECT_EQ(img[5], 5);
    EXPECT_EQ(img[99], 5);
    for (std::size_t i = 6; i < 94; ++i)
        EXPECT_EQ(img[i], 0) << i;
}

TEST(MixerImage, FieldsAreBigEndianAndSignedBytesTwosComplement)
{
    const std::string img = MI::channelImage(3, sample());
    // Goes through uint8_t because char may be signed: the byte for -64 would otherwise compare as
    // -64, not 192.
    auto b = [&](std::size_t i) { return int(uint8_t(img[i])); };
    EXPECT_EQ(b(6), 1);
    EXPECT_EQ(b(7), 44); // 300
    EXPECT_EQ(b(8), 1);
    EXPECT_EQ(b(12), 31);
    EXPECT_EQ(b(13), 255); // 8191
    EXPECT_EQ(b(17), 110); // a send above 100 is kept
    EXPECT_EQ(b(22), 120);
    EXPECT_EQ(b(25), 192); // -64
    EXPECT_EQ(b(26), 160); // -96
    const auto back = MI::readChannelImage(img);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, sample());
}

TEST(MixerImage, AnImageWithAValueOutOfRangeIsRefused)
{
    struct Case {
        std::size_t offset;
        int byte;
        const char* why;
    };
    // Each byte breaks one rule in an otherwise valid image. 0x20 at offset 6 makes the program
    // 0x202C, or 8236; 150 at offset 26 reads as 150 - 256 = -106, under the -96 limit.
    const Case cases[] = {{6, 0x20, "program ID"},   {8, 2, "organ flag"}, {9, 5, "send type"},
                          {17, 121, "send level"},   {11, 2, "switch"},    {25, 100, "pan above 64"},
                          {26, 30, "gain above 24"}, {26, 150, "gain below -96"}, {0, 'x', "marker"}};
    for (const Case& c : cases) {
        std::string img = MI::channelImage(0, sample());
        img[c.offset] = char(c.byte);
        std::string why;
        EXPECT_FALSE(MI::readChannelImage(img, &why)) << c.why;
        EXPECT_FALSE(why.empty()) << c.why;
    }
    // One byte short: only the closing index at offset 99 is gone.
    EXPECT_FALSE(MI::readChannelImage(MI::channelImage(0, sample()).substr(0, 99)));
}

TEST(MixerImage, TheBlockNumberHasFourDigits)
{
    EXPECT_EQ(MI::blockNumberText(0), "0000");
    EXPECT_EQ(MI::blockNumberText(7), "0007");
    EXPECT_EQ(MI::blockNumberText(123), "0123");
    EXPECT_EQ(MI::blockNumberText(2048), "2048");
}

TEST(MixerImage, AMixerBlockRoundTripsAndIsFoundAfterOtherBytes)
{
    MI::Mixer m;
    for (int ch = 0; ch < 16; ++ch) {
        m[std::size_t(ch)] = sample();
        // Distinct programs make the comparison fail if channels are swapped or repeated.
        m[std::size_t(ch)].program = 100 + ch;
    }
    const std::string block = MI::packMixer(0, m);
    ASSERT_EQ(block.size(), MI::kBlockSize);
    EXPECT_EQ(block.substr(0, 15), "<MtnMixerCh0000");
    EXPECT_EQ(block.substr(1615), ">MtnMixerCh0000");
    EXPECT_EQ(block.substr(315, 5), "<Chn_");
    // Offset 315 is 15 + 3 * 100, so the index stored there is 3.
    EXPECT_EQ(block[315 + 5], 3);
    auto back = MI::readMixer("some bytes first" + block + "and after", 0);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, m);
    // Two blocks: the first is taken; another block number is not found.
    MI::Mixer other = m;
    other[0].program = 9;
    back = MI::readMixer(MI::packMixer(0, other) + block, 0);
    ASSERT_TRUE(back);
    EXPECT_EQ((*back)[0].program, 9);
    EXPECT_FALSE(MI::readMixer(MI::packMixer(1, m), 0));
}

TEST(MixerImage, ACutDamagedOrOversizedBlockIsRefusedWhole)
{
    const std::string block = MI::packMixer(0, {});
    std::string why;
    // Keeps the head and eight whole channels; even these are not returned.
    EXPECT_FALSE(MI::readMixer(block.substr(0, 15 + 800), 0, &why));
    EXPECT_NE(why.find("cut short"), std::string::npos);
    std::string noEnd = block;
    // Offset 1615 holds '>', so this alters the first letter of the tail and leaves every channel
    // intact.
    noEnd[1616] = 'm';
    EXPECT_FALSE(MI::readMixer(noEnd, 0));
    std::string badLast = block;
    // Gain byte of the last channel, index 15, which the message counts from one as channel 16.
    badLast[15 + 1500 + 26] = char(100);
    EXPECT_FALSE(MI::readMixer(badLast, 0, &why));
    EXPECT_NE(why.find("channel 16"), std::string::npos);
    // A complete block sits at the start, so only the text's size, one byte over the limit, can
    // cause the refusal.
    std::string huge(MI::kMaxTextSize + 1, ' ');
    huge.replace(0, block.size(), block);
    EXPECT_FALSE(MI::readMixer(huge, 0));
}

} // namespace
