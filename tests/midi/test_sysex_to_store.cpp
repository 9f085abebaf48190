// End to end through bytes: the simulated instrument's FX chain dumps, cut into packets however
// the port delivers them, assembled by the incoming dispatcher and taken apart by the receive
// dispatcher into the FX-chain edit object; malformed input on the way changes nothing.
#include "support/ReceiveTestBench.h"

#include "model/Declaration_Module.h"
#include "midi/MIDI_codec_Module.h"
#include "midi/ObjectModule.h"
#include "model/FXChainClass.h"
#include "model/MtnClass.h"

using platform::ByteBuffer;
using testsupport::pumpUntil;

namespace {

class SysExToStore : public testsupport::ReceiveTestBench {
protected:
    void SetUp() override
    {
        ReceiveTestBench::SetUp();
        Declaration_Module::MtnOBJ.reset(std::make_unique<MtnClass>());
        for (int c : {33, 34})
            Declaration_Module::MtnChain[c].create();
        ObjectModule::Cur_Chain = 33;
        chain.name = "Wide Hall";
        chain.base = ByteBuffer(500);
        for (std::size_t i = 0; i < 350; ++i)
            chain.base.setByte(i, static_cast<int>((i * 7) & 0x7F));
        chain.base.setByte(351, 1);
        chain.base.setUInt16(352, 42);
        chain.boxes[0] = ByteBuffer(500);
        chain.boxes[0].setUInt16(2, 3);
        sim->fxChains[{0, 33}] = chain;
    }
    // The instrument's reply to a request, as one message.
    std::string replyTo(int part)
    {
        std::string reply;
        sim->transport().setInputHandler([&](platform::MidiInputRole, const std::string& b) { reply += b; });
        sim->transport().send(request(13, 0, 0, part, 33));
        pumpUntil([&] { return !reply.empty(); });
        sim->transport().setInputHandler([](platform::MidiInputRole role, const std::string& bytes) {
            if (role == platform::MidiInputRole::Instrument)
                Mtn_MIDI_Module::SysexFilter(bytes);
        });
        return reply;
    }
    FXChainClass& edit() { return Declaration_Module::MtnChain[33](); }
    testsupport::SimulatedInstrument::FXChain chain;
};

TEST_F(SysExToStore, ChainDumpsArriveWholeHoweverTheyAreCut)
{
    // Asked through the port: the reply arrives as one packet.
    sim->transport().send(request(13, 0, 0, 0, 33));
    ASSERT_TRUE(pumpUntil([&] { return edit().ChainName() == "Wide Hall           "; }));
    EXPECT_EQ(edit().DAT_C, chain.base);
    EXPECT_EQ(edit().FXID[0], 42);

    // The box dump cut into three packets, with active sensing between them.
    const std::string box = replyTo(16);
    ASSERT_GT(box.size(), 100u);
    Mtn_MIDI_Module::SysexFilter(box.substr(0, 40));
    Mtn_MIDI_Module::SysexFilter(platform::bytesToString({0xFE}));
    Mtn_MIDI_Module::SysexFilter(box.substr(40, 300));
    EXPECT_NE(edit().DAT_X[0], chain.boxes[0]); // not complete yet
    Mtn_MIDI_Module::SysexFilter(box.substr(340));
    EXPECT_EQ(edit().DAT_X[0], chain.boxes[0]);
    EXPECT_EQ(edit().FXAlg[0], 3);
}

TEST_F(SysExToStore, MalformedInputOnTheWayChangesNothing)
{
    const std::string base = replyTo(0);
    // A chain base that claims 17 boxes, as the instrument would send it.
    ByteBuffer tooMany = chain.base;
    tooMany.setByte(351, 17);
    std::string name = chain.name;
    name.resize(20, ' ');
    const std::string bad = base.substr(0, 12) + name + MIDI_codec_Module::Data_Pack(tooMany).toString();

    const std::vector<std::string> junk{
        base.substr(0, base.size() - 1), // cut short: the next F0 drops it
        bad,                             // refused by the chain object
        base.substr(20),                 // stray data without F0
        base.substr(0, 30) + platform::bytesToString({0x90, 0x40, 0x40}) + base.substr(30), // status inside
    };
    for (const std::string& j : junk)
        Mtn_MIDI_Module::SysexFilter(j);
    EXPECT_EQ(edit().Chain, "");
    EXPECT_EQ(edit().NoOfBoxes(), 0);

    // Two messages in one packet: both are taken.
    ObjectModule::Cur_Chain = 33;
    Mtn_MIDI_Module::SysexFilter(bad + base);
    EXPECT_EQ(edit().DAT_C, chain.base);
}

} // namespace
