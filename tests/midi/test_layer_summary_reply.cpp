// A program's layer summary reply: the layer count for the channel's edit buffer, and the tiles
// of the program-common window's layer strip while it shows that channel.
#include "midi/FIFOClass.h"
#include "midi/MIDI_codec_Module.h"
#include "model/Declaration_Module.h"
#include "model/MtnProgClass.h"
#include "model/Program_Banks_Module.h"
#include "model/ProgramViews.h"
#include "platform/Exceptions.h"

#include <gtest/gtest.h>

namespace {

using Int = ProgramViews::Int;

struct TileViews : ProgramViews {
    std::vector<std::string> tiles;
    void showLayerTile(Int layer, const LayerTile& t) override
    {
        std::string asr;
        for (auto v : t.asr)
            asr += " " + std::to_string(v);
        // The name is the record's 20 bytes as they are; shown here up to its first zero byte.
        ASSERT_EQ(t.name.size(), 20u);
        const std::string name = t.name.substr(0, t.name.find('\0'));
        tiles.push_back("tile " + std::to_string(layer) + " " + name + " km " + std::to_string(t.keyMap1) + "/" +
                        std::to_string(t.keyMap2) + " " + t.gain + " keys " + std::to_string(t.keyLow) + "-" +
                        std::to_string(t.keyHigh) + " asr" + asr);
    }
};

// The reply's data: the count, then the 52-byte records 7-bit packed. Each record names its
// layer and has key map 7; `edit` sets bytes of the first record.
std::string summary(int count, int records, const std::vector<std::pair<int, int>>& edit = {})
{
    platform::ByteBuffer block(std::size_t(records) * 52);
    for (int i = 0; i < records; ++i) {
        const std::string name = "Layer " + std::to_string(i + 1);
        for (std::size_t k = 0; k < name.size(); ++k)
            block.setByte(std::size_t(i) * 52 + 2 + k, name[k]);
        block.setByte(std::size_t(i) * 52 + 45, 7);
    }
    for (auto [at, value] : edit)
        block.setByte(std::size_t(at), value);
    return std::string(1, char(count)) + MIDI_codec_Module::Data_Pack(block).toString();
}

class LayerSummaryReply : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (auto& b : Program_Banks_Module::MtnEDIT)
            b.create();
        Declaration_Module::CUR_CHANNEL = 2;
        Declaration_Module::PrgCOMM_Win = true;
        ProgramViews::install(&views);
    }
    void TearDown() override
    {
        ProgramViews::install(nullptr);
        for (auto& b : Program_Banks_Module::MtnEDIT)
            b.clear();
        Declaration_Module::PrgCOMM_Win = false;
        Declaration_Module::CUR_CHANNEL = 0;
    }
    Int layers(int ch) { return Program_Banks_Module::MtnEDIT[std::size_t(ch)]().ProgramLayerNo; }
    FIFOClass fifo;
    TileViews views;
};

TEST_F(LayerSummaryReply, RecordBytesMakeTheTile)
{
    struct Case {
        std::vector<std::pair<int, int>> bytes;
        std::string tile;
    };
    const std::string plain = "tile 0 Layer 1 km 7/0 0 dB keys 0-0 asr 0 0 0 0 0 0";
    const Case cases[] = {
        // the level is a signed byte; the key range is low (byte 23) to high (byte 22)
        {{{40, 128}, {22, 96}, {23, 36}}, "tile 0 Layer 1 km 7/0 -128 dB keys 36-96 asr 0 0 0 0 0 0"},
        {{{40, 127}}, "tile 0 Layer 1 km 7/0 127 dB keys 0-0 asr 0 0 0 0 0 0"},
        {{{40, 250}, {28, 1}, {29, 2}, {31, 3}, {36, 4}, {37, 5}, {38, 6}, {30, 9}, {39, 9}},
         "tile 0 Layer 1 km 7/0 -6 dB keys 0-0 asr 1 2 3 4 5 6"},
        // the second key map only with bit 5 of byte 43
        {{{43, 0x20}, {46, 1}, {47, 0x2C}}, "tile 0 Layer 1 km 7/300 0 dB keys 0-0 asr 0 0 0 0 0 0"},
        {{{43, 0x60}, {46, 1}, {47, 0x2C}}, "tile 0 Layer 1 km 7/300 0 dB keys 0-0 asr 0 0 0 0 0 0"},
        {{{43, 0xDF}, {46, 1}, {47, 0x2C}}, plain},
        // bytes 0, 1 and 49 to 51 are not read
        {{{0, 0x7F}, {1, 0x7F}, {49, 0x7F}, {50, 0x7F}, {51, 0x7F}}, plain},
    };
    for (const Case& c : cases) {
        views.tiles.clear();
        fifo.Receive_Edit_LayerSumary(2, summary(1, 1, c.bytes));
        EXPECT_EQ(views.tiles, std::vector<std::string>{c.tile});
        EXPECT_EQ(layers(2), 1);
    }
}

TEST_F(LayerSummaryReply, CountAndTilesOnlyForTheChannelShown)
{
    // Records past the block's end are not shown; the count is still the reply's.
    fifo.Receive_Edit_LayerSumary(2, summary(3, 2));
    EXPECT_EQ(layers(2), 3);
    ASSERT_EQ(views.tiles.size(), 2u);
    EXPECT_EQ(views.tiles[1].substr(0, 15), "tile 1 Layer 2 ");

    // Another channel, or the window closed: only the layer count changes.
    views.tiles.clear();
    fifo.Receive_Edit_LayerSumary(5, summary(4, 4));
    EXPECT_EQ(layers(5), 4);
    Declaration_Module::PrgCOMM_Win = false;
    fifo.Receive_Edit_LayerSumary(2, summary(2, 2));
    EXPECT_EQ(layers(2), 2);
    Declaration_Module::PrgCOMM_Win = true;
    fifo.Receive_Edit_LayerSumary(2, summary(0, 0));
    EXPECT_EQ(layers(2), 0);
    EXPECT_TRUE(views.tiles.empty());

    // More than 32 layers is refused before anything is stored; a stored program's summary
    // changes nothing.
    EXPECT_THROW(fifo.Receive_Edit_LayerSumary(2, summary(33, 1)), platform::FormatException);
    EXPECT_EQ(layers(2), 0);
    fifo.Receive_ROM_LayerSumary(9, summary(2, 2));
    EXPECT_EQ(layers(2), 0);
    EXPECT_TRUE(views.tiles.empty());
    // A summary without its count fails as it reads the count, in either twin.
    EXPECT_THROW(fifo.Receive_Edit_LayerSumary(2, ""), platform::OutOfBoundsException);
    EXPECT_THROW(fifo.Receive_ROM_LayerSumary(9, ""), platform::OutOfBoundsException);
    EXPECT_EQ(layers(2), 0);
    // A channel without an edit buffer fails past the table, once the summary is read.
    for (Int channel : {16, -1})
        EXPECT_THROW(fifo.Receive_Edit_LayerSumary(channel, summary(2, 2)), platform::OutOfBoundsException) << channel;
    EXPECT_TRUE(views.tiles.empty());
}

} // namespace
