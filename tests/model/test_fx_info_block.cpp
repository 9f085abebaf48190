// The FX chain info block: reading against the block's end and the 61 entries it can hold,
// writing back byte for byte, and sending it to the chain it was made for.
#include "midi/InstrumentIds.h"
#include "midi/MIDI_codec_Module.h"
#include "midi/Model_Module.h"
#include "midi/ObjectModule.h"
#include "model/Declaration_Module.h"
#include "model/FXChainClass.h"
#include "model/FXChainViews.h"
#include "model/FXVPClass.h"
#include "support/SimulatedInstrument.h"

#include <gtest/gtest.h>

using platform::ByteBuffer;

namespace {

struct Entry {
    int system, controller, value;
    std::string text;
};

ByteBuffer block(int major, int minor, const std::vector<Entry>& entries, int count = -1)
{
    std::string b;
    auto put = [&](int v) {
        b.push_back(char((v >> 8) & 0xFF));
        b.push_back(char(v & 0xFF));
    };
    b.push_back(char(major));
    b.push_back(char(minor));
    put(count < 0 ? int(entries.size()) : count);
    for (const Entry& e : entries) {
        put(e.system);
        put(e.controller);
        put(e.value);
        put(int(e.text.size()));
        b += e.text;
    }
    return ByteBuffer::fromString(b);
}

std::string s(const char* bytes, std::size_t n) { return std::string(bytes, n); }

} // namespace

TEST(FXInfoBlock, EntriesDecodeWithValuesAndEndingBytes)
{
    struct Case {
        const char* name;
        Entry in;
        int64_t value;
        std::string text;
    };
    const Case cases[] = {
        {"value 127 kept", {1, 7, 127, "Vol"}, 127, "Vol"},
        {"value 128 none", {1, 7, 128, "Vol"}, -1, "Vol"},
        {"value 255 none", {1, 7, 255, "Vol"}, -1, "Vol"},
        {"value FFFF none", {1, 7, 0xFFFF, "Vol"}, -1, "Vol"},
        {"ending zero removed", {1, 7, 0, s("A\0", 2)}, 0, "A"},
        {"single ending byte", {1, 7, 0, "\x05"}, 0, ""},
        {"0F is text", {1, 7, 0, "A\x0F"}, 0, "A\x0F"},
        {"two zeros lose one", {1, 7, 0, s("A\0\0", 3)}, 0, s("A\0", 2)},
    };
    for (const Case& c : cases) {
        FXVPClass vp;
        vp.Decode_FX(block(3, 9, {c.in, {2, 1, 0, "padding text"}}));
        EXPECT_EQ(vp.FX_Item_Count, 2) << c.name;
        EXPECT_EQ(vp.FX_Version_Mj, 3) << c.name;
        EXPECT_EQ(vp.FX_Version_Mn, 9) << c.name;
        EXPECT_EQ(vp.FX_System[0], 1) << c.name;
        EXPECT_EQ(vp.FX_Cnt_No[0], 7) << c.name;
        EXPECT_EQ(vp.FX_Cnt_Val[0], c.value) << c.name;
        EXPECT_EQ(vp.FX_String[0], c.text) << c.name;
    }
}

TEST(FXInfoBlock, ABlockReadAndWrittenBackIsTheSameBytes)
{
    const std::vector<ByteBuffer> blocks = {
        block(0, 0, {}),
        block(1, 2, {{1, 7, 0xFFFF, "Volume"}}),
        block(1, 2, {{1, 7, 200, s("Cut\0", 4)}, {0, 112, 0, "\x03"}, {9, 65535, 127, ""}}),
        block(255, 255, {{1, 1, 0x1234, "Mod wheel"}, {1, 2, 5, s("Breath\x01", 7)}}),
    };
    for (const ByteBuffer& b : blocks) {
        FXVPClass vp;
        vp.Decode_FX(b);
        EXPECT_EQ(vp.Encode_FX().toString(), b.toString());
    }
    // A renamed entry keeps the ending byte and the value field it came with.
    FXVPClass vp;
    vp.Decode_FX(block(1, 0, {{1, 7, 200, s("Cut\0", 4)}}));
    vp.FX_String[0] = "Cutoff";
    EXPECT_EQ(vp.Encode_FX().toString(), block(1, 0, {{1, 7, 200, s("Cutoff\0", 7)}}).toString());
    // A value set by the editor goes out as it is, none as FF FF.
    vp.FX_Cnt_Val[0] = 0;
    EXPECT_EQ(vp.Encode_FX().toString(), block(1, 0, {{1, 7, 0, s("Cutoff\0", 7)}}).toString());
}

TEST(FXInfoBlock, TheReaderStopsAtTheBlocksEndAndAt61Entries)
{
    // A count of 500 with three entries there: three are read.
    FXVPClass vp;
    vp.Decode_FX(block(1, 0, {{1, 1, 0, "a"}, {1, 2, 0, "b"}, {1, 3, 0, "c"}}, 500));
    EXPECT_EQ(vp.FX_Item_Count, 3);
    EXPECT_EQ(vp.Encode_FX().toString(), block(1, 0, {{1, 1, 0, "a"}, {1, 2, 0, "b"}, {1, 3, 0, "c"}}).toString());

    // 70 whole entries: the first 61 are held.
    std::vector<Entry> many;
    for (int i = 0; i < 70; ++i)
        many.push_back({1, i, 0, "e" + std::to_string(i)});
    vp.Decode_FX(block(1, 0, many));
    EXPECT_EQ(vp.FX_Item_Count, FXVPClass::kEntries);
    EXPECT_EQ(vp.FX_String[60], "e60");

    // A last text shorter than its length: the bytes there, nothing removed.
    ByteBuffer cut = block(1, 0, {{1, 1, 0, "ab"}, {1, 2, 0, s("xyz\0", 4)}});
    cut.resize(cut.size() - 2);
    vp.Decode_FX(cut);
    EXPECT_EQ(vp.FX_Item_Count, 2);
    EXPECT_EQ(vp.FX_String[1], "xy");

    // An entry header cut short ends the list before it.
    ByteBuffer header = block(1, 0, {{1, 1, 0, "ab"}, {1, 2, 0, "cd"}});
    header.resize(4 + 10 + 5);
    vp.Decode_FX(header);
    EXPECT_EQ(vp.FX_Item_Count, 1);
}

TEST(FXInfoBlock, ShortAndEmptyBlocksAndTheClearedTexts)
{
    FXVPClass vp;
    vp.Decode_FX(block(4, 5, {{1, 1, 0, "one"}, {1, 2, 0, "two"}, {1, 3, 0, "three"}}));
    for (int j = 51; j <= 60; ++j)
        vp.FX_String[std::size_t(j)] = "old";
    vp.Decode_FX(block(4, 5, {{1, 1, 0, "one"}}));
    EXPECT_EQ(vp.FX_String[1], "");
    EXPECT_EQ(vp.FX_String[50], "");
    EXPECT_EQ(vp.FX_String[51], "old");

    // Too short for its header: nothing held, versions and texts stay.
    vp.Decode_FX(ByteBuffer::fromString("\x07\x07\x00"));
    EXPECT_EQ(vp.FX_Item_Count, 0);
    EXPECT_EQ(vp.FX_Version_Mj, 4);
    EXPECT_EQ(vp.FX_String[0], "one");
    EXPECT_EQ(vp.Encode_FX().toString(), s("\x04\x05\x00\x00", 4));

    // A block of one short entry (under 20 bytes) is read whole.
    vp.Decode_FX(block(1, 0, {{1, 7, 0, "V"}}));
    EXPECT_EQ(vp.FX_Item_Count, 1);
    EXPECT_EQ(vp.FX_String[0], "V");
    EXPECT_EQ(FXVPClass().Encode_FX().toString(), s("\0\0\0\0", 4));
}

TEST(FXInfoBlock, SendGoesToTheChainBeingEdited)
{
    testsupport::SimulatedInstrument sim;
    ASSERT_TRUE(sim.transport().openOutput(0));
    Model_Module::Family_ID = InstrumentIds::kDefaultFamilyId;
    Model_Module::Model_ID = InstrumentIds::kDefaultModelId;
    Model_Module::Device_ID = InstrumentIds::kDefaultDeviceId;
    Declaration_Module::MtnChain[3].create();
    Declaration_Module::MtnChain[5].create();
    ObjectModule::Cur_Chain = 3;
    FXChainViews::clear();
    sim.transport().clearSent();
    FXVPClass vp;
    vp.Decode_FX(block(1, 0, {{1, 7, 0, "Vol"}}));
    vp.Send(5);
    ASSERT_FALSE(sim.received().empty());
    const std::string m = sim.received().back();
    const std::string packed = MIDI_codec_Module::Data_Pack(vp.Encode_FX()).toString();
    EXPECT_EQ(m, sim.header() + s("\x0D\x00\x00\x00\x04\x03\x01", 7) + packed);
    EXPECT_EQ(Declaration_Module::MtnChain[3]().DAT_FVP.toString(), vp.Encode_FX().toString());
    EXPECT_TRUE(Declaration_Module::MtnChain[5]().DAT_FVP.toString().empty());
    Declaration_Module::MtnChain[3].clear();
    Declaration_Module::MtnChain[5].clear();
}
