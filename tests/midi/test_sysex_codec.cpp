// The 7-bit codec against its worked examples, and round trips of every length.
#include "midi/MIDI_codec_Module.h"

#include <gtest/gtest.h>
#include <random>

using platform::ByteBuffer;
namespace codec = MIDI_codec_Module;

namespace {

ByteBuffer bytes(std::initializer_list<int> values) { return ByteBuffer::fromBytes(values); }

std::string hex(const ByteBuffer& buffer) { return platform::hexString(buffer.toString()); }

// Data_Pack ends its output with F7 and Data_Pack_NoF7 does not; Data_Unpack must take either
// form, so each example is checked in both directions.
TEST(SysExCodec, PackingMatchesTheWorkedExamples)
{
    struct Case {
        ByteBuffer data;
        ByteBuffer septets; // without F7
    };
    // Bits are taken lowest first: the top bit of 0x80 spills into a second septet, giving 00 01.
    // Seven bytes fill eight septets exactly, so an eighth byte starts a new group and needs two
    // more. Empty data packs to a lone F7.
    const Case cases[] = {
        {bytes({1, 2, 3, 4, 5, 6, 7, 8}), bytes({0x01, 0x04, 0x0C, 0x20, 0x50, 0x40, 0x41, 0x03, 0x08, 0x00})},
        {bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}), bytes({0x7F, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F})},
        {bytes({0x80}), bytes({0x00, 0x01})},
        {ByteBuffer(), ByteBuffer()},
    };
    for (const Case& c : cases) {
        ByteBuffer closed = c.septets;
        closed.append(0xF7);
        EXPECT_EQ(hex(codec::Data_Pack(c.data)), hex(closed));
        EXPECT_EQ(hex(codec::Data_Pack_NoF7(c.data)), hex(c.septets));
        EXPECT_EQ(hex(codec::Data_Unpack(closed)), hex(c.data));
        EXPECT_EQ(hex(codec::Data_Unpack(c.septets)), hex(c.data));
    }
}

TEST(SysExCodec, UnpackingDropsLeftoverBitsAndOnlyOneF7)
{
    struct Case {
        ByteBuffer septets;
        ByteBuffer data;
    };
    // Three septets hold 21 bits: 01 02 03 gives the bytes 01 and C1, and the last five bits are
    // dropped. With two F7s, one is taken as the end and the other as data; its low two bits equal
    // those of 03, so C1 comes out again. A single septet is too short for a byte.
    const Case cases[] = {
        {bytes({0x01, 0x02, 0x03}), bytes({0x01, 0xC1})},
        {bytes({0x01, 0x02, 0xF7, 0xF7}), bytes({0x01, 0xC1})},
        {bytes({0xF7}), ByteBuffer()},
        {bytes({0x05}), ByteBuffer()},
        {bytes({0x05, 0xF7}), ByteBuffer()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(hex(codec::Data_Unpack(c.septets)), hex(c.data)) << hex(c.septets);
}

TEST(SysExCodec, RoundTripsEveryLengthAndLeavesItsInputAlone)
{
    // The fixed seed makes a failing length repeatable.
    std::mt19937 random(7);
    for (std::size_t n = 0; n <= 64; ++n) {
        ByteBuffer data(n);
        for (std::size_t i = 0; i < n; ++i)
            data.setByte(i, static_cast<int>(random() & 0xFF));
        const ByteBuffer before = data;
        const ByteBuffer packed = codec::Data_Pack(data);
        // The septet count is 8n/7 rounded up, plus one for F7: n = 1 gives 3, n = 7 gives 9, n =
        // 0 gives 1.
        EXPECT_EQ(packed.size(), (8 * n + 6) / 7 + 1);
        for (std::size_t i = 0; i + 1 < packed.size(); ++i)
            ASSERT_LT(packed.byte(i), 0x80);
        EXPECT_EQ(codec::Data_Unpack(packed), data);
        EXPECT_EQ(codec::Data_Unpack(codec::Data_Pack_NoF7(data)), data);
        EXPECT_EQ(data, before);
    }
}

TEST(SysExCodec, DecodeGivesTheBytesThenLeftoverBitsThenZeros)
{
    // The result is 17 entries longer than the septets read: 3 + 17 here, 10 + 17 below.
    std::vector<int64_t> expected(20, 0);
    expected[0] = 1;
    expected[1] = 193;
    EXPECT_EQ(codec::Data_DeCode(platform::bytesToString({1, 2, 3}), 1), expected);

    const std::string ten = platform::bytesToString({0x01, 0x04, 0x0C, 0x20, 0x50, 0x40, 0x41, 0x03, 0x08, 0x00});
    std::vector<int64_t> eight(27, 0);
    for (int i = 0; i < 8; ++i)
        eight[i] = i + 1;
    EXPECT_EQ(codec::Data_DeCode(ten, 1), eight);
    // The start position counts from 1, so 3 skips the two leading bytes; a start past the end
    // leaves just the 17 zeros.
    EXPECT_EQ(codec::Data_DeCode(platform::bytesToString({0x55, 0x66}) + ten, 3), eight);
    EXPECT_EQ(codec::Data_DeCode(ten, 40), std::vector<int64_t>(17, 0));
}

TEST(SysExCodec, EncodePacksWholeGroupsOnlyAndCutsToTheSeptetCount)
{
    const std::vector<int64_t> nine{1, 2, 3, 4, 5, 6, 7, 0, 0};
    const auto str = [](std::initializer_list<int> b) { return platform::bytesToString(b); };
    EXPECT_EQ(codec::Data_EnCode(nine, 8), str({0x01, 0x04, 0x0C, 0x20, 0x50, 0x40, 0x41, 0x03, 0xF7}));
    EXPECT_EQ(codec::Data_EnCode(nine, 5), str({0x01, 0x04, 0x0C, 0x20, 0x50, 0xF7}));
    // The septet count cuts but never pads: one group gives eight septets even when 20 are asked
    // for.
    EXPECT_EQ(codec::Data_EnCode(nine, 20), codec::Data_EnCode(nine, 8));
    // Eight values yield no group, though nine did above.
    EXPECT_EQ(codec::Data_EnCode({1, 2, 3, 4, 5, 6, 7, 8}, 20), str({0xF7}));
    EXPECT_EQ(codec::Data_EnCode({}, 20), str({0xF7}));

    std::vector<int64_t> algorithm(51, 0);
    ByteBuffer plain(24);
    for (int i = 0; i < 24; ++i) {
        algorithm[i] = i + 1;
        plain.setByte(i, i + 1);
    }
    // 24 bytes are 192 bits, which need 28 septets, so cutting there matches Data_Pack of the same
    // bytes.
    const std::string expected =
        str({0x01, 0x04, 0x0C, 0x20, 0x50, 0x40, 0x41, 0x03, 0x08, 0x12, 0x28, 0x58, 0x40, 0x21, 0x03,
             0x07, 0x0F, 0x20, 0x44, 0x10, 0x31, 0x02, 0x45, 0x0A, 0x16, 0x2E, 0x60, 0x00, 0xF7});
    EXPECT_EQ(codec::Data_EnCode(algorithm, 28), expected);
    EXPECT_EQ(codec::Data_Pack(plain).toString(), expected);
}

} // namespace
