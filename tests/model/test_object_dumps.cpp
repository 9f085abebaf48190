// Objects of the simulated instrument travel as bytes: its dumps of setups, algorithms and FX
// chains are taken apart by the stored objects and the FX-chain edit object into exactly the
// images the instrument holds, and what the editor sends back carries the same images.
#include "support/SimulatedInstrument.h"
#include "support/TestEnvironment.h"

#include "model/Declaration_Module.h"
#include "midi/InstrumentIds.h"
#include "midi/MIDI_codec_Module.h"
#include "midi/Model_Module.h"
#include "midi/ObjectModule.h"
#include "midi/SpoolClass.h"
#include "model/FXChainClass.h"
#include "model/MtnClass.h"
#include "tables/FXALGModule.h"

#include <gtest/gtest.h>

using platform::ByteBuffer;
using testsupport::pumpUntil;

namespace {

ByteBuffer pattern(std::size_t n, int seed)
{
    ByteBuffer b(n);
    for (std::size_t i = 0; i < n; ++i)
        b.setByte(i, static_cast<int>((i * 29 + seed * 7) & 0xFF));
    return b;
}

// A new-layout multi of two empty zones (261 bytes each) with content in its name, base, FX
// section and the zones' free bytes (keys, channel, program, riff).
ByteBuffer multiImage(int seed)
{
    ByteBuffer image(1000);
    image.setStringValue(0, "Layered Strings " + std::to_string(seed) + "   ");
    const ByteBuffer fill = pattern(1000, seed);
    for (std::size_t i = 25; i < 67; ++i)
        image.setByte(i, fill.byte(i));
    for (std::size_t i = 68; i < 462; ++i)
        image.setByte(i, fill.byte(i));
    image.setByte(23, 3);
    image.setByte(24, 12);
    image.setByte(67, 2);
    for (std::size_t zone : {462u, 723u}) {
        image.setByte(zone + 3, seed);       // channel
        image.setByte(zone + 18, 20 + seed); // keys
        image.setByte(zone + 19, 90 + seed);
        for (std::size_t i = 0; i < 44; ++i) // riff
            image.setByte(zone + 205 + i, fill.byte(zone + i));
        image.setUInt16(zone + 250, static_cast<unsigned>(4000 + seed)); // program block at 249
    }
    return image;
}

class ObjectDumps : public ::testing::Test {
protected:
    void SetUp() override
    {
        Declaration_Module::MtnOBJ.reset(std::make_unique<MtnClass>());
        FXALGModule::FX_Alg_Obj = std::make_unique<FX_Alg_Class>(); // the editor makes it at start-up
        Model_Module::Family_ID = InstrumentIds::kDefaultFamilyId;
        Model_Module::Model_ID = InstrumentIds::kDefaultModelId;
        Model_Module::Device_ID = InstrumentIds::kDefaultDeviceId;
        sim.transport().openOutput(0);
        sim.transport().openInput(platform::MidiInputRole::Instrument, 0);
        sim.transport().setInputHandler([this](platform::MidiInputRole, const std::string& bytes) { replies.push_back(bytes); });
    }
    void TearDown() override
    {
        sim.transport().setInputHandler(nullptr);
        Write_Module::SendSpool.reset();
        Write_Module::SendSpoolON = false;
        FXALGModule::FX_Alg_Obj.reset();
    }
    // Sends a dump request and returns the data part of the instrument's reply (F7 included).
    std::string request(int type, int id, int slot, int part, int sub)
    {
        replies.clear();
        sim.transport().send(sim.header() + platform::bytesToString({type, id / 128, id % 128, slot, part, sub, 0, 0xF7}));
        EXPECT_TRUE(pumpUntil([this] { return !replies.empty(); }));
        if (replies.empty())
            return {};
        const std::string& r = replies.front();
        EXPECT_EQ(uint8_t(r[11]), 1); // a dump
        return r.substr(12);
    }
    testsupport::SimulatedInstrument sim;
    std::vector<std::string> replies;
};

TEST_F(ObjectDumps, StoredMultiComesBackExactlyFromItsBaseAndZoneDumps)
{
    const ByteBuffer original = multiImage(3);
    sim.objects[{11, 4100}] = original;

    // The editor's copy has the instrument's layout but none of its content.
    ObjMultiClass copy;
    copy.CopyFrom(multiImage(9));
    copy.IMPORT_Base(ByteBuffer::fromString(request(11, 4100, 32, 0, 0)));
    for (int z = 0; z < 2; ++z)
        copy.IMPORT_Zone(z, ByteBuffer::fromString(request(11, 4100, 32, 2, z)));
    const ByteBuffer fx = MIDI_codec_Module::Data_Unpack(ByteBuffer::fromString(request(11, 4100, 32, 1, 0)));
    EXPECT_EQ(fx, original.mid(50, 319));
    copy.DATA.copyFrom(fx, 50);
    // Only bytes 369-461 of the new layout's FX section travel in no part asked here.
    copy.DATA.copyFrom(original.mid(369, 93), 369);
    EXPECT_EQ(copy.DATA, original);
    EXPECT_EQ(copy.FUN_Zone_Program(1), 4003);
    EXPECT_EQ(copy.ZoneSumValues(0), (std::array<int64_t, 5>{15, 163, 23, 93, 3}));
}

TEST_F(ObjectDumps, StoredAlgorithmComesBackFromItsPackedDump)
{
    const ByteBuffer original = pattern(24, 5);
    sim.objects[{5, 77}] = original;
    ObjAlgClass alg;
    alg.CopyFrom(ByteBuffer::fromString(request(5, 77, 32, 0, 0)));
    EXPECT_EQ(alg.DATA, original);
}

TEST_F(ObjectDumps, FXChainRoundTripThroughTheInstrument)
{
    testsupport::SimulatedInstrument::FXChain chain;
    chain.name = "Cathedral";
    chain.base = pattern(500, 1);
    chain.base.setByte(351, 2);
    chain.base.setUInt16(352, 12);
    chain.base.setUInt16(354, 8000);
    for (int r = 0; r < 30; ++r)
        chain.base.setByte(50 + 10 * r, r % 2 ? 0xFF : 0x00);
    chain.boxes[0] = pattern(500, 2);
    chain.boxes[1] = pattern(500, 3);
    sim.fxChains[{0, 35}] = chain; // the program insert chain of channel 0's edit buffer

    FXChainClass edit;
    edit.SetChain(request(13, 0, 0, 0, 35), 35);
    for (int box = 0; box < 2; ++box)
        edit.SetChainBox(request(13, 0, 0, 16 + box, 35), box);
    EXPECT_EQ(edit.DAT_C, chain.base);
    EXPECT_EQ(edit.DAT_X[0], chain.boxes[0]);
    EXPECT_EQ(edit.DAT_X[1], chain.boxes[1]);
    EXPECT_EQ(edit.ChainName(), "Cathedral           ");
    EXPECT_EQ(edit.FXID[1], 8000);

    // Written into stored chain 300: every message carries the same images.
    Write_Module::SendSpool = std::make_unique<SpoolClass>();
    edit.Spool(300, 0);
    ASSERT_EQ(Write_Module::SendSpool->Count(), 3u);
    const std::string base = Write_Module::SendSpool->MessageOf(2);
    EXPECT_EQ(base.substr(0, 12), sim.header() + platform::bytesToString({13, 2, 44, 32, 0, 0, 1}));
    EXPECT_EQ(MIDI_codec_Module::Data_Unpack(ByteBuffer::fromString(base.substr(32))), chain.base);
    const std::string box1 = Write_Module::SendSpool->MessageOf(1);
    EXPECT_EQ(MIDI_codec_Module::Data_Unpack(ByteBuffer::fromString(box1.substr(12))), chain.boxes[1]);

    // And the bank-file text of the chain gives the same chain back.
    FXChainClass fromText;
    fromText.U_Format_FXC(edit.Format_FXC(300));
    EXPECT_EQ(fromText.DAT_C, chain.base);
    EXPECT_EQ(fromText.ChainBox, edit.ChainBox);
}

} // namespace
