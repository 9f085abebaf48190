// A layer's algorithm image: unpacking into the algorithm properties with the renumbering of
// connection sources, packing back, and the copy of the diagram model.
#include "model/AlgControl.h"
#include "midi/MIDI_codec_Module.h"
#include "model/LayerIntClass.h"
#include "platform/Exceptions.h"
#include "model/Alg_Fun_Module.h"

#include <gtest/gtest.h>

namespace {

using Int = LayerIntClass::Int;

// Makes a zeroed algorithm image whose ten source bytes, 5 to 14, hold 10, the stored form of no
// source. The given pairs are written after that fill, so a test can still put 0 or a real source
// there.
platform::ByteBuffer algImage(std::initializer_list<std::pair<int, int>> bytes)
{
    platform::ByteBuffer image(LayerIntClass::kAlgImageSize);
    for (int s = 5; s <= 14; ++s)
        image.setByte(s, 10); // no sources
    for (auto [o, v] : bytes)
        image.setByte(o, v);
    return image;
}

// The per-grouping renumbering operations, by grouping type.
Int toDiagram(const LayerIntClass& l, Int type, Int n)
{
    using Op = Int (LayerIntClass::*)(Int) const;
    // The position in this table is the grouping type, so the order of the entries matters. The
    // type is used as an index without a check and must lie in 0 to 7.
    static constexpr Op ops[] = {&LayerIntClass::AI00, &LayerIntClass::AI01, &LayerIntClass::AI02, &LayerIntClass::AI03,
                                 &LayerIntClass::AI04, &LayerIntClass::AI05, &LayerIntClass::AI06, &LayerIntClass::AI07};
    return (l.*ops[type])(n);
}

Int toImage(const LayerIntClass& l, Int type, Int n)
{
    using Op = Int (LayerIntClass::*)(Int) const;
    static constexpr Op ops[] = {&LayerIntClass::AO00, &LayerIntClass::AO01, &LayerIntClass::AO02, &LayerIntClass::AO03,
                                 &LayerIntClass::AO04, &LayerIntClass::AO05, &LayerIntClass::AO06, &LayerIntClass::Ao07};
    return (l.*ops[type])(n);
}

// The 24 image bytes a packed part carries.
platform::ByteBuffer unpackPart(const std::string& part)
{
    // The packed part ends in F7, and decoding may give bytes beyond the image, so the result is
    // cut to the 24 image bytes before tests compare it.
    return MIDI_codec_Module::Data_Unpack(platform::ByteBuffer::fromString(part)).mid(0, 24);
}

TEST(LayerAlgorithm, GroupingTypeFromJoinBits)
{
    LayerIntClass layer;
    // Bit 1 of bytes 1, 2 and 3 joins a block to the next, with weights 1, 2 and 4 in the grouping
    // type. Here bytes 3, 2, 0 give 1 + 2 = 3.
    layer.UnPackAlg(algImage({{1, 3}, {2, 2}, {3, 0}}));
    EXPECT_EQ(layer.AlgType, 3);
    layer.A[1] = 1;
    layer.A[2] = 0;
    layer.A[3] = 1;
    // Packing rebuilds the join bit from AlgType, still 3, and keeps the low bit: A[1] goes from 1
    // to 3, A[2] from 0 to 2, and A[3] stays 1.
    layer.PackAlg();
    EXPECT_EQ(layer.A[1], 3);
    EXPECT_EQ(layer.A[2], 2);
    EXPECT_EQ(layer.A[3], 1);
}

TEST(LayerAlgorithm, NoSourceIsStoredAsTen)
{
    LayerIntClass layer;
    // A stored 10 and a stored 0 both unpack to 0, and packing writes 10 for both. An image with a
    // 0 source therefore does not come back byte for byte.
    layer.UnPackAlg(algImage({{5, 10}, {6, 0}}));
    EXPECT_EQ(layer.ConnectIN[0][0], 0);
    EXPECT_EQ(layer.ConnectIN[0][1], 0);
    const platform::ByteBuffer back = unpackPart(layer.PackAlg());
    EXPECT_EQ(back.byte(5), 10);
    EXPECT_EQ(back.byte(6), 10);
}

// Image -> diagram maps of every grouping and flag combination.
struct MapCase {
    // One grouping with one set of flags. The map lists the numbers that change, image number
    // first and diagram number second; a number not listed must pass through as it is.
    Int type;
    std::array<Int, 3> flags; // NoOuts of blocks 1..3 as stored in the image
    std::vector<std::pair<Int, Int>> map;
};

TEST(LayerAlgorithm, RenumberingTablesOfEveryGrouping)
{
    // The image reserves two numbers per block (2-3, 4-5, 6-7, 8-9), while the diagram numbers
    // just the outputs in use. With no joins and no dual blocks, 3 is unused, so 4 becomes 3, 6
    // becomes 4 and 8, 9 become 5, 6. A joined group uses the numbers of its last block: in
    // grouping 3, blocks 1 to 3 put out at 6, which becomes 2.
    const MapCase cases[] = {
        {0, {0, 0, 0}, {{4, 3}, {6, 4}, {8, 5}, {9, 6}}},
        {0, {0, 0, 1}, {{4, 3}, {6, 4}, {7, 5}, {8, 6}, {9, 7}}},
        {0, {0, 1, 0}, {{4, 3}, {5, 4}, {6, 5}, {8, 6}, {9, 7}}},
        {0, {0, 1, 1}, {{4, 3}, {5, 4}, {6, 5}, {7, 6}, {8, 7}, {9, 8}}},
        {0, {1, 0, 0}, {{6, 5}, {8, 6}, {9, 7}}},
        {0, {1, 0, 1}, {{6, 5}, {7, 6}, {8, 7}, {9, 8}}},
        {0, {1, 1, 0}, {{8, 7}, {9, 8}}},
        {0, {1, 1, 1}, {}},
        {1, {0, 0, 0}, {{4, 2}, {6, 3}, {8, 4}, {9, 5}}},
        {1, {0, 0, 1}, {{4, 2}, {6, 3}, {7, 4}, {8, 5}, {9, 6}}},
        {1, {0, 1, 0}, {{4, 2}, {5, 3}, {6, 4}, {8, 5}, {9, 6}}},
        {1, {0, 1, 1}, {{4, 2}, {5, 3}, {6, 4}, {7, 5}, {8, 6}, {9, 7}}},
        {2, {0, 0, 0}, {{6, 3}, {8, 4}, {9, 5}}},
        {2, {0, 0, 1}, {{6, 3}, {7, 4}, {8, 5}, {9, 6}}},
        {2, {1, 0, 0}, {{6, 4}, {8, 5}, {9, 6}}},
        {2, {1, 0, 1}, {{6, 4}, {7, 5}, {8, 6}, {9, 7}}},
        {3, {0, 0, 0}, {{6, 2}, {8, 3}, {9, 4}}},
        {3, {0, 0, 1}, {{6, 2}, {7, 3}, {8, 4}, {9, 5}}},
        {4, {0, 0, 0}, {{4, 3}, {8, 4}, {9, 5}}},
        {4, {0, 1, 0}, {{4, 3}, {5, 4}, {8, 5}, {9, 6}}},
        {4, {1, 0, 0}, {{8, 5}, {9, 6}}},
        {4, {1, 1, 0}, {{8, 6}, {9, 7}}},
        {5, {0, 0, 0}, {{4, 2}, {8, 3}, {9, 4}}},
        {5, {0, 1, 0}, {{4, 2}, {5, 3}, {8, 4}, {9, 5}}},
        {6, {0, 0, 0}, {{8, 3}, {9, 4}}},
        {6, {1, 0, 0}, {{8, 4}, {9, 5}}},
        {7, {0, 0, 0}, {{8, 2}, {9, 3}}},
    };
    for (const auto& c : cases) {
        LayerIntClass layer;
        layer.NoOuts = {c.flags[0], c.flags[1], c.flags[2], 0};
        // The range takes in 0, the diagram's no source, and 10, the image's. Both must come
        // through the renumbering unchanged.
        for (Int n = 0; n <= 10; ++n) {
            Int expected = n;
            for (auto [from, to] : c.map)
                if (from == n)
                    expected = to;
            const Int diagram = toDiagram(layer, c.type, n);
            EXPECT_EQ(diagram, expected) << "type " << c.type << " source " << n;
        }
        // The way back is checked for listed pairs alone, because the forward map can merge
        // numbers: in the first row image 3 stays 3 and image 4 also becomes 3. Going back, 3 must
        // give 4.
        for (auto [from, to] : c.map)
            EXPECT_EQ(toImage(layer, c.type, to), from) << "type " << c.type << " back " << to;
    }
}

TEST(LayerAlgorithm, WorkedExampleUnpacksAndPacksBack)
{
    // Grouping 0, block 2 dual: image 5 -> 4 and 9 -> 7, and back.
    LayerIntClass layer;
    // Stage s keeps its two sources at bytes 5 + 2s and 6 + 2s and its input flag at 15 + s, so
    // bytes 13, 14 and 19 belong to stage 4. Bytes 0 and 4 hold arbitrary values that must survive
    // the round trip.
    auto image = algImage({{0, 0x55}, {4, 0x66}, {1, 1}, {21, 1}, {9, 5}, {13, 9}, {14, 2}, {15, 1}, {19, 1}});
    layer.UnPackAlg(image);
    EXPECT_EQ(layer.AlgType, 0);
    EXPECT_EQ(layer.ConnectIN[2][0], 4);
    EXPECT_EQ(layer.ConnectIN[4][0], 7);
    EXPECT_EQ(layer.ConnectIN[4][1], 2);
    EXPECT_EQ(layer.NoIns[4], 1);
    const std::string part = layer.PackAlg();
    // 24 bytes are 192 bits, which take 28 seven-bit bytes; the closing F7 makes 29.
    EXPECT_EQ(part.size(), 29u);
    EXPECT_EQ(static_cast<uint8_t>(part.back()), 0xF7);
    EXPECT_EQ(unpackPart(part), image);
}

TEST(LayerAlgorithm, GroupFlagsMoveBetweenFirstAndLastBlock)
{
    // Grouping 5 (1-2, 3-4), group 1-2 dual: stage 2 sources 4, 5 -> 2, 3; stage 4 8, 9 -> 4, 5.
    LayerIntClass layer;
    // Bytes 20 and 21 are the dual flags of blocks 1 and 2. Both are set for the joined pair,
    // NoOuts[0] reads 1, and packing must return both.
    auto image = algImage({{1, 2}, {3, 2}, {20, 1}, {21, 1}, {9, 4}, {10, 5}, {13, 8}, {14, 9}});
    layer.UnPackAlg(image);
    EXPECT_EQ(layer.AlgType, 5);
    EXPECT_EQ(layer.NoOuts[0], 1);
    EXPECT_EQ(layer.ConnectIN[2][0], 2);
    EXPECT_EQ(layer.ConnectIN[2][1], 3);
    EXPECT_EQ(layer.ConnectIN[4][0], 4);
    EXPECT_EQ(layer.ConnectIN[4][1], 5);
    EXPECT_EQ(unpackPart(layer.PackAlg()), image);

    LayerIntClass single;
    // Without the dual flag the group has one output fewer, so 8 and 9 move down to 3 and 4
    // instead of 4 and 5.
    single.UnPackAlg(algImage({{1, 2}, {3, 2}, {9, 4}, {13, 8}, {14, 9}}));
    EXPECT_EQ(single.ConnectIN[2][0], 2);
    EXPECT_EQ(single.ConnectIN[4][0], 3);
    EXPECT_EQ(single.ConnectIN[4][1], 4);
}

TEST(LayerAlgorithm, AllJoinedCarriesUnusedStages)
{
    LayerIntClass layer;
    auto image = algImage({{1, 2}, {2, 2}, {3, 2}, {7, 4}, {13, 8}, {14, 9}});
    layer.UnPackAlg(image);
    EXPECT_EQ(layer.AlgType, 7);
    EXPECT_EQ(layer.ConnectIN[4][0], 2);
    EXPECT_EQ(layer.ConnectIN[4][1], 3);
    EXPECT_EQ(layer.ConnectIN[1][0], 4); // stage 1 is not in use: carried as it is
    EXPECT_EQ(unpackPart(layer.PackAlg()), image);
}

TEST(LayerAlgorithm, ShortImageIsRefusedBeforeAnythingChanges)
{
    LayerIntClass layer;
    // A good image goes in first so that the refusals have a state to preserve: AlgType must still
    // be 1 after a buffer one byte short and an empty one.
    layer.UnPackAlg(algImage({{1, 2}}));
    EXPECT_THROW(layer.UnPackAlg(platform::ByteBuffer(23)), platform::FormatException);
    EXPECT_THROW(layer.UnPackAlg(platform::ByteBuffer()), platform::FormatException);
    EXPECT_EQ(layer.AlgType, 1);
}

TEST(LayerAlgorithm, MakeAlgPacksTheDiagramModel)
{
    LayerIntClass layer;
    // The diagram model is shared by the whole program. It is dropped here so that MakeAlg finds
    // none and raises, and dropped again at the end so that later tests do not meet this one.
    Alg_Fun_Module::AlgCnt.reset();
    EXPECT_THROW(layer.MakeAlg(), platform::NilObjectException);

    auto model = std::make_shared<AlgControl>();
    model->AlgTypeNo = 7;
    // Diagram numbers 2 and 3 in an all-joined algorithm pack to 8 and 9 at bytes 13 and 14. The
    // model must keep its diagram numbers, or the second MakeAlg below would give another image.
    model->ConnectIN[4] = {2, 3};
    model->NoIns[4] = 1;
    Alg_Fun_Module::AlgCnt = model;
    const platform::ByteBuffer first = unpackPart(layer.MakeAlg());
    EXPECT_EQ(first.byte(13), 8);
    EXPECT_EQ(first.byte(14), 9);
    EXPECT_EQ(first.byte(19), 1);
    EXPECT_EQ(first.byte(1), 2);
    // Repeated copies never renumber twice.
    EXPECT_EQ(unpackPart(layer.MakeAlg()), first);
    Alg_Fun_Module::AlgCnt.reset();
}

} // namespace
