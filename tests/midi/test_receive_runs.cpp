// Receive runs end to end through the loopback transport and the simulated instrument: a whole
// program into a channel's edit buffer, the setup edit buffer, the master settings of the
// start-up chain; each reply lands in the edit objects byte for byte.
#include "support/ReceiveTestBench.h"
#include "platform/Exceptions.h"

#include "model/Declaration_Module.h"
#include "model/Program_Banks_Module.h"
#include "model/Global_Module.h"
#include "midi/DumpReq_Module.h"
#include "midi/InstrumentPresence.h"
#include "midi/Mix_Module.h"
#include "midi/PendingWrite.h"
#include "midi/SpoolClass.h"
#include "midi/Write_Module.h"
#include "midi/RunWatchdog.h"
#include "midi/ObjectModule.h"
#include "midi/MIDI_codec_Module.h"
#include "midi/NRPN_Module.h"
#include "model/AlgControl.h"
#include "model/CCS_Class.h"
#include "model/EditBufferTestImages.h"
#include "model/MasterClass.h"
#include "model/FXChainClass.h"
#include "model/MtnClass.h"
#include "model/MtnProgClass.h"
#include "model/MultiClass.h"
#include "model/MultiTestImages.h"
#include "model/ObjProgramClass.h"
#include "model/PadBlock.h"
#include "model/Alg_Fun_Module.h"
#include "model/ModToVP_module.h"
#include "tables/FXALGModule.h"

#include <QLabel>
#include <QProgressBar>

#include <algorithm>
#include <array>
#include <functional>

using platform::ByteBuffer;
using testsupport::pumpFor;
using testsupport::pumpUntil;
using testsupport::shownMessages;

namespace {

// A payload as the instrument puts it between the mode byte and F7.
std::string body(const std::string& packedWithF7) { return packedWithF7.substr(0, packedWithF7.size() - 1); }
std::string body(const ByteBuffer& image) { return body(MIDI_codec_Module::Data_Pack(image).toString()); }

// Picks the instrument's answer with these fields (type, ID 0, slot, part, sub), as the sim holds it back.
testsupport::SimulatedInstrument::Pick answerOf(const testsupport::SimulatedInstrument& sim, int type, int slot,
                                                int part, int sub)
{
    const std::string start = sim.header() + platform::bytesToString({type, 0, 0, slot, part, sub});
    return [start](const std::string& m) { return m.size() > start.size() + 1 && m.compare(0, start.size(), start) == 0; };
}

class ReceiveRuns : public testsupport::ReceiveRunBench {
protected:
    void SetUp() override
    {
        ReceiveRunBench::SetUp();
        Declaration_Module::MtnMASTER.create();
        Declaration_Module::CUR_CHANNEL = 0;
        Declaration_Module::CUR_LAYER = 0;
        Declaration_Module::PrgCOMM_Win = false;
        Declaration_Module::VinfoP_Win = 0;
        Declaration_Module::Setup_Win = false;
        Declaration_Module::MasterTab_Win = 0;
        Declaration_Module::ALG_Win = 0;
        Declaration_Module::LAYR_Win = false;
        Alg_Fun_Module::AlgCnt = std::make_shared<AlgControl>();
    }

    MtnProgClass& edit(int channel) { return Program_Banks_Module::MtnEDIT[channel](); }

    // Nothing more is on its way: every answer of the instrument has been handled, no reply is
    // awaited and the calling window's closing timer is not armed.
    bool quiet() const
    {
        return sim->transport().pending() == 0 && !fifo->waitingForReply() &&
               closing.mode() == platform::Timer::Mode::Off;
    }
    // Waits until nothing more is on its way, then lets more than the closing timer's period pass,
    // in which it must not fire (again).
    void showNoMoreClosing()
    {
        ASSERT_TRUE(pumpUntil([&] { return quiet(); })) << "the run still waits, or its closing timer is armed";
        pumpFor(20); // the closing timer (5 ms) must not fire
    }

    // The instrument's program on a channel: common part, info block and layers.
    void holdProgram(int channel, int layers)
    {
        sim->dumps[{2, 0, channel, 0, 0}] = body(editbuftest::commonPart("Warm Pad", editbuftest::commonImage(layers)));
        sim->dumps[{2, 0, channel, 4, 0}] = body(editbuftest::withHeader(editbuftest::infoBlock({{1, 2, 3, "Cutoff"}})));
        for (int l = 0; l < layers; ++l)
            sim->dumps[{2, 0, channel, 1, l}] = body(editbuftest::layerImage(l));
    }
    // The instrument's edit multi "Layered" of two zones, answered part by part.
    MultiClass holdLayeredMulti()
    {
        MultiClass m;
        EXPECT_TRUE(m.OBJ_Set_Multi_Data(multitest::makeImage(
            {multitest::makeZone(1, {true}, {true}, 1, 0x21), multitest::makeZone(3, {}, {false}, 0, 0x22)}, "Layered")));
        sim->dumps[{11, 0, 0, 0, 0}] = body(m.PackBase());
        sim->dumps[{11, 0, 0, 1, 0}] = body(m.PackFX());
        for (int z = 0; z < 2; ++z)
            sim->dumps[{11, 0, 0, 2, z}] = body(m.PackZone(z));
        return m;
    }
};

TEST_F(ReceiveRuns, AnInfoOrParameterTablePartCutShortChangesNothing)
{
    holdProgram(3, 1);
    fifo->StartRec(205, 0, 3, &label, &bar, &closing);
    ASSERT_TRUE(pumpUntil([&] { return closedCount > 0; }));
    MtnProgClass& p = edit(3);
    const ByteBuffer info = p.DAT_I;
    ASSERT_FALSE(info.empty());
    p.DAT_VPS = editbuftest::infoBlock({{4, 5, 6, "Reso"}});
    const ByteBuffer table = p.DAT_VPS;
    // Cut inside the header, and cut inside the block, each closed with F7.
    const ByteBuffer block = editbuftest::infoBlock({{7, 8, 9, "Drive"}});
    ByteBuffer whole = ByteBuffer::fromBytes({0, 0, int(block.size() / 256), int(block.size() % 256)});
    whole.append(block);
    for (const ByteBuffer& cut : {whole.mid(0, 2), whole.mid(0, whole.size() - 3)}) {
        sim->dumps[{2, 0, 3, 4, 0}] = body(cut);
        sim->dumps[{2, 0, 3, 5, 0}] = body(cut);
        const std::size_t asked = sent().size();
        DumpReq_Module::ASK_PROGRAM_INFO(0, 3);
        DumpReq_Module::ASK_PROGRAM_VPT(0, 3);
        // Both requests went out and both answers have been handled.
        ASSERT_TRUE(pumpUntil([&] { return sent().size() >= asked + 2 && quiet(); })) << cut.size();
        EXPECT_EQ(p.DAT_I, info) << cut.size();
        EXPECT_EQ(p.DAT_VPS, table) << cut.size();
    }
    // The whole part is taken.
    sim->dumps[{2, 0, 3, 4, 0}] = body(whole);
    DumpReq_Module::ASK_PROGRAM_INFO(0, 3);
    ASSERT_TRUE(pumpUntil([&] { return p.DAT_I != info; }));
    EXPECT_EQ(p.DAT_I, editbuftest::infoBlock({{7, 8, 9, "Drive"}}));
}

TEST_F(ReceiveRuns, WholeProgramLandsInTheEditBufferByteForByte)
{
    holdProgram(3, 4);
    fifo->StartRec(205, 0, 3, &label, &bar, &closing);
    ASSERT_TRUE(pumpUntil([&] { return closedCount > 0; }));
    showNoMoreClosing();
    EXPECT_EQ(closedCount, 1); // each layer came once; the last one closed the window once

    MtnProgClass& p = edit(3);
    EXPECT_EQ(p.pName, "Warm Pad");
    EXPECT_EQ(p.DAT_C, editbuftest::commonImage(4));
    EXPECT_EQ(p.ProgramLayerNo, 4);
    EXPECT_EQ(p.DAT_I, editbuftest::infoBlock({{1, 2, 3, "Cutoff"}}));
    for (int l = 0; l < 4; ++l)
        EXPECT_EQ(p.LAY_X[l].MLbL, editbuftest::layerImage(l)) << "layer " << l;
    EXPECT_EQ(bar.maximum(), 4);
    EXPECT_EQ(bar.value(), 2); // the last non-final layer
    EXPECT_FALSE(fifo->waitingForReply());

    // Requests in order: common, info, layers 0 to 3, each once.
    std::vector<std::string> expected = {request(2, 0, 3, 0, 0), request(2, 0, 3, 4, 0)};
    for (int l = 0; l < 4; ++l)
        expected.push_back(request(2, 0, 3, 1, l));
    EXPECT_EQ(sent(), expected);
}

// A receive run and a write waiting at once, the instrument's answers held and released in
// either order: one run's answer ends only that run, and the other, left unanswered, stops on its
// own without blaming a silence (the instrument spoke meanwhile).
TEST_F(ReceiveRuns, AReceiveAndAWriteAtOnceEachEndOnTheirOwnAnswers)
{
    holdProgram(2, 0);
    sim->dumps[{2, 0, 2, 1, 0}] = body(editbuftest::layerImage(0));
    for (const bool receiveFirst : {true, false}) {
        SCOPED_TRACE(receiveFirst ? "the receive answered first" : "the write answered first");
        bool confirmed = false;
        std::string failed;
        closedCount = 0;
        sim->holdBack([](const std::string&) { return true; });
        fifo->StartRec(205, 0, 2, &label, &bar, &closing);
        PendingWrite::waitFor(13, 4100, "FX chain 4100",
                              {[&] { confirmed = true; }, [&](const std::string& why) { failed = why; }});
        ASSERT_TRUE(fifo->waitingForReply());
        ASSERT_TRUE(PendingWrite::waiting());
        ASSERT_TRUE(pumpUntil([&] { return sim->heldCount() > 0; })); // the common part's answer
        if (receiveFirst) {
            sim->releaseHeld();
            ASSERT_TRUE(pumpUntil([&] { return closedCount > 0; })); // the run went to its end
            EXPECT_TRUE(PendingWrite::waiting()); // the write still waits for its own answer
            EXPECT_EQ(RunWatchdog::expireNow(RunWatchdog::Kind::Write), 1);
            EXPECT_FALSE(confirmed);
            EXPECT_EQ(failed.rfind("The instrument did not confirm the write: FX chain 4100 was not written.", 0), 0u)
                << failed;
        } else {
            fifo->Receive(dump(13, 4100, 32, 0, 0, 0)); // the write's acknowledgement
            EXPECT_TRUE(confirmed);
            EXPECT_TRUE(fifo->waitingForReply()); // the receive still waits for its own answer
            EXPECT_EQ(RunWatchdog::expireNow(RunWatchdog::Kind::Receive), 1);
            EXPECT_EQ(label.text().toStdString(), FIFOClass::kNotSentText);
            sim->releaseHeld(); // the common part, too late for a run that stopped
            ASSERT_TRUE(pumpUntil([&] { return sim->transport().pending() == 0; }));
            EXPECT_EQ(closedCount, 0);
        }
        EXPECT_TRUE(failed.empty() != receiveFirst);
        EXPECT_FALSE(fifo->waitingForReply());
        EXPECT_FALSE(PendingWrite::waiting());
    }
}

// A spool refused while a receive run waits for its answers (held until then): the refusal is the
// spool's, so the spool stops on it and the receive goes on to its end.
TEST_F(ReceiveRuns, ASpoolsRefusalWhileAReceiveWaitsEndsOnlyTheSpool)
{
    holdProgram(2, 0);
    sim->dumps[{2, 0, 2, 1, 0}] = body(editbuftest::layerImage(0));
    sim->refusedDumps[{2, 0, 3, 1, 0}] = 5;
    const std::string h = sim->header();
    // The receive's dumps are held; acknowledgements and error replies (eight bytes) go.
    sim->holdBack([h](const std::string& a) { return a.size() > h.size() + 8; });
    fifo->StartRec(205, 0, 2, &label, &bar, &closing);
    ASSERT_TRUE(pumpUntil([&] { return sim->heldCount() > 0; })); // the common part's answer
    Write_Module::SendSpool = std::make_unique<SpoolClass>();
    Write_Module::SendSpool->Add(dump(2, 0, 3, 1, 0, 1, "a"), "Layer 1");
    Write_Module::SendSpool->Start(1);
    ASSERT_TRUE(pumpUntil([] { return !SpoolClass::Active(); }));
    EXPECT_TRUE(fifo->waitingForReply()) << label.text().toStdString();
    EXPECT_EQ(closedCount, 0);
    sim->releaseHeld();
    ASSERT_TRUE(pumpUntil([&] { return closedCount > 0; })); // the run went to its end
    EXPECT_EQ(sent().back(), request(2, 0, 2, 1, 0));
    Write_Module::SendSpool.reset();
}

// While a whole-program receive waits (its answers held), the instrument refuses something the
// run did not ask for: the run goes on to its end, and the refusal is said. A refusal of the
// run's own request names what was refused and ends the run.
TEST_F(ReceiveRuns, ARefusalOfWhatTheRunDidNotAskForLeavesItGoing)
{
    holdProgram(2, 0);
    sim->dumps[{2, 0, 2, 1, 0}] = body(editbuftest::layerImage(0));
    sim->holdBack([](const std::string&) { return true; });
    fifo->StartRec(205, 0, 2, &label, &bar, &closing);
    ASSERT_TRUE(pumpUntil([&] { return sim->heldCount() > 0; }));
    fifo->Receive(dump(11, 0, 0, 2, 3, 36)); // zone 4 of the edit multi refused
    EXPECT_TRUE(fifo->waitingForReply()) << label.text().toStdString();
    EXPECT_EQ(shownMessages(), std::vector<std::string>{"Error  ID#0 D: 11 M: 0 S: 2 I: 3 F: 36"});
    sim->holdBack({});
    sim->releaseHeld();
    ASSERT_TRUE(pumpUntil([&] { return closedCount > 0; })); // the run went to its end

    fifo->StartRec(205, 0, 2, &label, &bar, &closing);
    fifo->Receive(dump(2, 0, 2, 0, 0, 36)); // its own request refused
    EXPECT_EQ(fifo->RecType, 0);
    EXPECT_EQ(label.text().toStdString(),
              "The instrument refused channel 3's program (Error  ID#0 D: 2 M: 2 S: 0 I: 0 F: 36) - receive stopped.");
}

// A single-layer receive waits for its layer, which the instrument refuses; before the refusal
// comes, another channel's common part arrives (another window asked for it) and the editor asks
// for that program's info. The refusal still answers the run's own request: the run stops at
// once, naming it, instead of waiting out its give-up time.
TEST_F(ReceiveRuns, ARefusalOfTheRunsRequestAfterAnotherChannelsPartStopsTheRun)
{
    FIFOClass::setReplyTimeoutForTests(600000); // a run left waiting would not stop in this test
    fifo = std::make_unique<FIFOClass>();
    holdProgram(2, 1);
    sim->dumpErrors[{2, 0, 4, 1, 0}] = 33;
    sim->holdBack([](const std::string&) { return true; });
    fifo->StartRec(206, 4, 0, &label, &bar, &closing);
    ASSERT_TRUE(pumpUntil([&] { return sim->heldCount() > 0; }));
    fifo->Receive(dump(2, 0, 2, 0, 0, 1, sim->dumps[{2, 0, 2, 0, 0}]));
    sim->holdBack({});
    sim->releaseHeld();
    ASSERT_TRUE(pumpUntil([&] { return fifo->RecType == 0; }, 20000)) << label.text().toStdString();
    EXPECT_EQ(label.text().toStdString(),
              "The instrument refused channel 5's program (Error  ID#0 D: 2 M: 4 S: 1 I: 0 F: 33) - receive stopped.");
    FIFOClass::setReplyTimeoutForTests(0);
}

TEST_F(ReceiveRuns, ProgramWithoutLayersEndsOnLayerZero)
{
    holdProgram(2, 0);
    sim->dumps[{2, 0, 2, 1, 0}] = body(editbuftest::layerImage(0));
    fifo->StartRec(205, 0, 2, &label, &bar, &closing);
    ASSERT_TRUE(pumpUntil([&] { return closedCount > 0; }));
    EXPECT_EQ(sent().back(), request(2, 0, 2, 1, 0));
    EXPECT_EQ(sent().size(), 3u);
}

TEST_F(ReceiveRuns, RepliesOfAnotherChannelDoNotDriveTheRun)
{
    holdProgram(4, 2);
    sim->setSilent(true);
    fifo->StartRec(205, 0, 4, &label, &bar, &closing);
    sim->transport().clearSent();
    // Channel 9's common part and info block are stored, but the run of channel 4 asks nothing more
    // (channel 9 asks for the layers, arpeggiator and pads of the other program its common part
    // is, and its info block).
    fifo->Receive(dump(2, 0, 9, 0, 0, 1, body(editbuftest::commonPart("Other", editbuftest::commonImage(3)))));
    fifo->Receive(dump(2, 0, 9, 4, 0, 1, body(editbuftest::withHeader(editbuftest::infoBlock({})))));
    EXPECT_EQ(edit(9).pName, "Other");
    EXPECT_EQ(sent(), (std::vector<std::string>{request(2, 0, 9, 1, 0), request(2, 0, 9, 1, 1), request(2, 0, 9, 1, 2),
                                                request(2, 0, 9, 6, 0), request(2, 0, 9, 11, 0), request(2, 0, 9, 4, 0)}));
    EXPECT_EQ(fifo->RecType, 205);
}

TEST_F(ReceiveRuns, SingleLayerRunEndsOnItsLayer)
{
    holdProgram(5, 3);
    fifo->StartRec(206, 5, 2, &label, &bar, &closing);
    EXPECT_EQ(label.text().toStdString(), "Requesting Layer 3...");
    ASSERT_TRUE(pumpUntil([&] { return closedCount > 0; }));
    EXPECT_EQ(edit(5).LAY_X[2].MLbL, editbuftest::layerImage(2));
    EXPECT_EQ(fifo->RecType, 0);
    EXPECT_TRUE(fifo->FON);
}

// Between the decision to send a channel's edit buffer whole and the send, the instrument's layer
// is from before the send: the run still ends on it, and the buffer keeps the editor's layer.
TEST_F(ReceiveRuns, SingleLayerRunEndsOnItsLayerBeforeAWholeSendOfItsBuffer)
{
    holdProgram(5, 3);
    const ByteBuffer own = editbuftest::layerImage(0);
    ASSERT_NE(own, editbuftest::layerImage(2));
    edit(5).LAY_X[2].MLbL = own;
    struct SendsDone {
        ~SendsDone() { DumpReq_Module::decidedSendsDone(); }
    } sendsDone;
    DumpReq_Module::bufferToBeSentWhole(5);
    fifo->StartRec(206, 5, 2, &label, &bar, &closing);
    ASSERT_TRUE(pumpUntil([&] { return closedCount > 0; }));
    EXPECT_EQ(edit(5).LAY_X[2].MLbL, own);
    EXPECT_EQ(fifo->RecType, 0);
    EXPECT_FALSE(fifo->waitingForReply());
}

// The mixer's receive chain goes on over a channel whose buffer is to go whole to the
// instrument: the common part that comes first is from before the send and is not taken, and the
// chain asks for the next channel at once: it never waits out its time for that channel and then
// says the instrument did not send it.
TEST_F(ReceiveRuns, MixerChainGoesOnOverABufferToBeSentWhole)
{
    for (int ch = 0; ch < 16; ++ch)
        holdProgram(ch, 1);
    struct SendsDone {
        ~SendsDone() { DumpReq_Module::decidedSendsDone(); Mix_Module::stop(); }
    } sendsDone;
    DumpReq_Module::bufferToBeSentWhole(1);
    Global_Module::offline = true; // the instrument has answered
    Mix_Module::Start_Request_Mixer();
    ASSERT_TRUE(pumpUntil([] { return !Mix_Module::receiving(); }));
    EXPECT_EQ(Mix_Module::progress().problem, "");
    EXPECT_EQ(Mix_Module::progress().received, 16);
}

TEST_F(ReceiveRuns, CommonPartOfTheWrongLengthStoresNothingAndEndsTheRun)
{
    holdProgram(2, 2);
    std::string& common = sim->dumps[{2, 0, 2, 0, 0}];
    common.pop_back(); // a 183-byte buffer
    const ByteBuffer before = edit(2).DAT_C;
    fifo->StartRec(205, 0, 2, &label, &bar, &closing);
    ASSERT_TRUE(pumpUntil([&] { return fifo->RecType == 0; }));
    EXPECT_EQ(edit(2).DAT_C, before);
    EXPECT_EQ(label.text().toStdString(), "Expected size : 184 Received: 183");
    EXPECT_EQ(shownMessages(), std::vector<std::string>{"Expected size : 184 Received: 183"});
    EXPECT_EQ(sent().size(), 1u);
    EXPECT_EQ(closedCount, 0);
}

// Outside a run a common part asks for the info block; a common part of another program than
// the edit buffer holds (here: none), or one whose layers the buffer lacks, asks for its layers,
// arpeggiator and pads first; once they are in, the same program's common part asks for none.
TEST_F(ReceiveRuns, CommonReplyOutsideARunAsksForTheInfoBlock)
{
    sim->setSilent(true);
    fifo->Receive(dump(2, 0, 3, 0, 0, 1, body(editbuftest::commonPart("Bass", editbuftest::commonImage(2)))));
    EXPECT_EQ(edit(3).pName, "Bass");
    EXPECT_EQ(sent(), (std::vector<std::string>{request(2, 0, 3, 1, 0), request(2, 0, 3, 1, 1), request(2, 0, 3, 6, 0),
                                                request(2, 0, 3, 11, 0), request(2, 0, 3, 4, 0)}));
    for (int n = 0; n < 2; ++n)
        fifo->Receive(dump(2, 0, 3, 1, n, 1, body(editbuftest::layerImage(n))));
    sim->transport().clearSent();
    Declaration_Module::PrgCOMM_Win = true;
    Declaration_Module::CUR_CHANNEL = 3;
    fifo->Receive(dump(2, 0, 3, 0, 0, 1, body(editbuftest::commonPart("Bass", editbuftest::commonImage(2)))));
    EXPECT_EQ(sent(), (std::vector<std::string>{request(2, 0, 3, 4, 0), request(2, 0, 3, 7, 0)}));
    EXPECT_FALSE(fifo->waitingForReply()); // no run: nothing is awaited
}

TEST_F(ReceiveRuns, UnreadableReplyEndsTheRun)
{
    holdProgram(1, 2);
    sim->dumps[{2, 0, 1, 4, 0}] = body(editbuftest::pattern(24, 9)); // an info page shorter than it says
    const std::string before = edit(1).pName;
    fifo->StartRec(205, 0, 1, &label, &bar, &closing);
    ASSERT_TRUE(pumpUntil([&] { return fifo->RecType == 0; }));
    EXPECT_EQ(label.text().toStdString(), FIFOClass::kUnreadableText);
    EXPECT_NE(before, "Warm Pad");
    EXPECT_EQ(edit(1).pName, before); // the common part that came first was held aside, not stored
    EXPECT_EQ(closedCount, 0);
}

// A whole-program run that stops part-way (no answer, an error reply, a part of the wrong length,
// a part refused for its fields, an unreadable info page) leaves the channel's edit buffer as it
// was: the parts that came are held aside until the whole program is in, then dropped.
TEST_F(ReceiveRuns, ARunStoppedPartWayLeavesTheEditBufferAsItWas)
{
    FIFOClass::setReplyTimeoutForTests(100);
    MtnProgClass& p = edit(3);
    p.Unpack_Common(editbuftest::commonPart("Old Keys", editbuftest::commonImage(3, 7)));
    for (int l = 0; l < 3; ++l)
        p.Set_Layer(l, editbuftest::layerImage(20 + l));
    p.DAT_I = editbuftest::infoBlock({{4, 5, 6, "Reso"}});
    auto state = [&] {
        std::vector<std::string> s{p.pName, p.DAT_C.toString(), p.DAT_I.toString(),
                                   std::to_string(p.ProgramLayerNo)};
        for (int l = 0; l < 4; ++l)
            s.push_back(p.LAY_X[l].MLbL.toString());
        return s;
    };
    const auto before = state();
    ByteBuffer badIds = editbuftest::layerImage(2);
    badIds.setUInt16(142, 9000); // a key map ID above 8191
    const std::array<int, 5> layer3{2, 0, 3, 1, 2};
    struct Case {
        const char* what;
        std::function<void()> damage;
        std::string status;
    };
    const std::vector<Case> cases{
        // The instrument answers layer 3 with nothing of it: no silence is blamed.
        {"no answer for layer 3", [&] { sim->dumps.erase(layer3); }, FIFOClass::kNotSentText},
        {"an error reply for layer 3", [&] { sim->dumpErrors[layer3] = 5; }, "The instrument refused channel 4's program (Error  ID#0 D: 2 M: 3 S: 1 I: 2 F: 5) - receive stopped."},
        {"layer 3 cut short", [&] { sim->dumps[layer3].pop_back(); }, "Expected size : 376 Received: 375"},
        {"layer 3 with a key map ID out of range", [&] { sim->dumps[layer3] = body(badIds); },
         FIFOClass::kUnreadableText},
        {"an unreadable info page", [&] { sim->dumps[{2, 0, 3, 4, 0}] = body(editbuftest::pattern(24, 9)); },
         FIFOClass::kUnreadableText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        holdProgram(3, 4);
        sim->dumpErrors.clear();
        c.damage();
        fifo->StartRec(205, 0, 3, &label, &bar, &closing);
        ASSERT_TRUE(pumpUntil([&] { return fifo->RecType == 0; }));
        showNoMoreClosing();
        EXPECT_EQ(label.text().toStdString(), c.status);
        EXPECT_EQ(closedCount, 0);
        EXPECT_EQ(state(), before);
    }
    // The next whole run stores the whole program, and nothing of the stopped runs.
    holdProgram(3, 4);
    sim->dumpErrors.clear();
    fifo->StartRec(205, 0, 3, &label, &bar, &closing);
    ASSERT_TRUE(pumpUntil([&] { return closedCount > 0; }));
    EXPECT_EQ(p.pName, "Warm Pad");
    EXPECT_EQ(p.DAT_C, editbuftest::commonImage(4));
    EXPECT_EQ(p.DAT_I, editbuftest::infoBlock({{1, 2, 3, "Cutoff"}}));
    for (int l = 0; l < 4; ++l)
        EXPECT_EQ(p.LAY_X[l].MLbL, editbuftest::layerImage(l)) << "layer " << l;
}

// An arpeggiator part of a length its mode does not take, arriving while a whole-program run of
// its channel collects the parts aside, is held nowhere: the buffer keeps its block when the run
// is over, and the refusal is said.
TEST_F(ReceiveRuns, AnArpeggiatorOfTheWrongLengthDuringAWholeProgramRunLandsNowhere)
{
    MtnProgClass& p = edit(3);
    const ByteBuffer before = editbuftest::classicArpBlock();
    p.DAT_ARP = before;
    holdProgram(3, 2);
    fifo->StartRec(205, 0, 3, &label, &bar, &closing);
    ByteBuffer shortPart(4 + 60);
    shortPart.setByte(4 + 4, 40);
    fifo->Receive(dump(2, 0, 3, 6, 0, 1, body(shortPart)));
    // The run ends on the refusal (or, were the block taken, at its last layer).
    ASSERT_TRUE(pumpUntil([&] { return closedCount > 0 || fifo->RecType == 0; }));
    ASSERT_TRUE(pumpUntil([&] { return quiet(); }));
    EXPECT_EQ(p.DAT_ARP, before) << "the run's end stored a block of the wrong length";
    EXPECT_EQ(label.text().toStdString(), FIFOClass::kUnreadableText);
}

// An edit of the buffer made while a whole-program run waits on its common part reaches the
// instrument after it answered: the run's parts are the program before the edit, and the buffer
// ends with the instrument's program as it is now, the edit in it. Until the common part asked
// again has come (held on the wire here, as an unplug would cut it) the buffer is not known.
TEST_F(ReceiveRuns, AnEditMadeWhileTheRunWaitsIsInTheBufferWhenTheRunEnds)
{
    holdProgram(3, 2);
    MtnProgClass& p = edit(3);
    sim->holdBack([](const std::string&) { return true; });
    fifo->StartRec(205, 0, 3, &label, &bar, &closing);
    ASSERT_TRUE(pumpUntil([&] { return sim->heldCount() == 1; })); // the common part, on the wire
    sim->holdBack({});
    // The edit, taken by the instrument after its answer went.
    const ByteBuffer edited = editbuftest::commonImage(2, 5);
    p.NoteEdit();
    sim->dumps[{2, 0, 3, 0, 0}] = body(editbuftest::commonPart("Warm Pad", edited));
    sim->releaseHeld();
    sim->holdBack(answerOf(*sim, 2, 3, 0, 0));
    // The run has ended (its parts are stored) and the common part asked again is held.
    ASSERT_TRUE(pumpUntil([&] { return p.DAT_C == editbuftest::commonImage(2) && sim->heldCount() == 1; }));
    EXPECT_FALSE(p.Origin.known()) << "the program from before the edit is held as the instrument's";
    sim->holdBack({});
    sim->releaseHeld();
    ASSERT_TRUE(pumpUntil([&] { return closedCount > 0 && quiet(); }));
    EXPECT_TRUE(p.Origin.known());
    EXPECT_EQ(p.DAT_C, edited);
    for (int l = 0; l < 2; ++l)
        EXPECT_EQ(p.LAY_X[l].MLbL, editbuftest::layerImage(l)) << "layer " << l;
    // Without an edit the run's parts are taken as they came, nothing asked again.
    const std::size_t asked = sent().size();
    holdProgram(3, 2);
    fifo->StartRec(205, 0, 3, &label, &bar, &closing);
    ASSERT_TRUE(pumpUntil([&] { return closedCount > 1 && quiet(); }));
    EXPECT_EQ(p.DAT_C, editbuftest::commonImage(2));
    EXPECT_EQ(sent().size(), asked + 4); // common, info, two layers
}

// The buffer sent whole to its channel while a whole-program run waits on its common part (as a
// paste or the mixer sends it): the instrument answered before it took the send, and the buffer
// ends with the program sent, not the run's parts from before it.
TEST_F(ReceiveRuns, ABufferSentWholeWhileTheRunWaitsIsWhatItHoldsWhenTheRunEnds)
{
    holdProgram(3, 2);
    MtnProgClass& p = edit(3);
    p.Set_Layer(0, editbuftest::layerImage(0));
    p.Set_Layer(1, editbuftest::layerImage(1));
    sim->holdBack([](const std::string&) { return true; });
    fifo->StartRec(205, 0, 3, &label, &bar, &closing);
    ASSERT_TRUE(pumpUntil([&] { return sim->heldCount() == 1; })); // the common part, on the wire
    sim->holdBack({});
    // The buffer, another program now, sent whole; the instrument takes it.
    const ByteBuffer pasted = editbuftest::commonImage(2, 9);
    p.Unpack_Common(editbuftest::commonPart("Pasted", pasted));
    p.Send(3, 0, true);
    ASSERT_TRUE(pumpUntil([&] { return !SpoolClass::Active(); }));
    sim->dumps[{2, 0, 3, 0, 0}] = body(editbuftest::commonPart("Pasted", pasted));
    sim->releaseHeld();
    ASSERT_TRUE(pumpUntil([&] { return closedCount > 0 && quiet(); }));
    EXPECT_EQ(p.pName, "Pasted");
    EXPECT_EQ(p.DAT_C, pasted);
}

// A whole-program run holds its parts aside to its end; there they leave the buffer where the
// same parts coming one at a time would: over an unsaved edit of a channel the instrument put on
// another program (only the question over the edit lets that program replace it), and while the
// buffer is to go whole, its send not yet confirmed (the parts are the program it replaces).
TEST_F(ReceiveRuns, ARunsPartsLeaveABufferThatKeepsItsOwnCopy)
{
    struct Case {
        const char* name;
        std::function<void(bool)> mark;
    };
    const Case cases[] = {
        {"the instrument plays another program under the edit",
         [](bool on) { InstrumentPresence::setPlaysAnother(3, on); }},
        {"the buffer is to go whole",
         [](bool on) {
             if (on)
                 DumpReq_Module::bufferToBeSentWhole(3);
             else
                 DumpReq_Module::wholeSendNotToGo(3);
         }},
    };
    int runs = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MtnProgClass& p = edit(3);
        p.DAT_C = editbuftest::commonImage(2, 5); // the edit
        p.NoteEdit();
        const ByteBuffer kept = p.DAT_C;
        holdProgram(3, 2);
        c.mark(true);
        fifo->StartRec(205, 0, 3, &label, &bar, &closing);
        ASSERT_TRUE(pumpUntil([&] { return closedCount > runs && quiet(); }));
        ++runs;
        EXPECT_EQ(p.DAT_C, kept);
        EXPECT_TRUE(p.UnsavedEdits);
        EXPECT_NE(p.Origin.source(), ContentOrigin::Source::Read);
        c.mark(false);
    }
    // Unmarked, the run's program goes into the buffer at its end.
    fifo->StartRec(205, 0, 3, &label, &bar, &closing);
    ASSERT_TRUE(pumpUntil([&] { return closedCount > runs && quiet(); }));
    EXPECT_EQ(edit(3).DAT_C, editbuftest::commonImage(2));
}

// The whole-multi run alike: its parts leave an edit multi that is to go whole, as its parts one at
// a time would; the multi is not taken for the instrument's, nor its zones' programs taken.
TEST_F(ReceiveRuns, AMultiRunsPartsLeaveAnEditMultiThatIsToGoWhole)
{
    MultiClass& s = Program_Banks_Module::MtnSET();
    ASSERT_TRUE(s.OBJ_Set_Multi_Data(multitest::makeImage({multitest::makeZone(2, {}, {false}, 0, 0x30)}, "Before")));
    s.Origin.made(); // the musician's multi, to go whole
    const ByteBuffer kept = s.DATA;
    int taken = 0;
    ReceiveHooks::editMultiTakenWhole = [&] { ++taken; };
    holdLayeredMulti();
    DumpReq_Module::bufferToBeSentWhole(DumpReq_Module::kEditMulti);
    fifo->StartRec(10, 0, 0, &label, &bar, &closing);
    ASSERT_TRUE(pumpUntil([&] { return closedCount > 0 && quiet(); }));
    EXPECT_EQ(s.pName, "Before");
    EXPECT_TRUE(s.DATA == kept);
    EXPECT_EQ(s.Origin.source(), ContentOrigin::Source::Made);
    EXPECT_EQ(taken, 0);
    // Once it is not to go whole, the run's multi goes into the edit multi.
    DumpReq_Module::wholeSendNotToGo(DumpReq_Module::kEditMulti);
    fifo->StartRec(10, 0, 0, &label, &bar, &closing);
    ASSERT_TRUE(pumpUntil([&] { return closedCount > 1 && quiet(); }));
    EXPECT_EQ(s.pName, "Layered");
    EXPECT_EQ(s.Origin.source(), ContentOrigin::Source::Read);
    EXPECT_EQ(taken, 1);
    ReceiveHooks::editMultiTakenWhole = nullptr;
}

TEST_F(ReceiveRuns, LayerTheEditorSentIsAppliedLikeAReply)
{
    sim->setSilent(true);
    fifo->Receive_OFF(dump(2, 0, 7, 1, 3, 1, body(editbuftest::layerImage(9))));
    EXPECT_EQ(edit(7).LAY_X[3].MLbL, editbuftest::layerImage(9));
    // Layer numbers outside a program's 32 layers and channels above 15 change nothing.
    fifo->Receive(dump(2, 0, 7, 1, 40, 1, body(editbuftest::layerImage(1))));
    fifo->Receive(dump(2, 0, 16, 1, 0, 1, body(editbuftest::layerImage(1))));
    EXPECT_EQ(edit(7).LAY_X[3].MLbL, editbuftest::layerImage(9));
    EXPECT_TRUE(sent().empty());
}

TEST_F(ReceiveRuns, LayerSummarySetsTheLayerCount)
{
    ByteBuffer records(2 * 52);
    records.setByte(43, 0x20);
    records.setUInt16(46, 300);
    const std::string summary = std::string(1, char(2)) + body(records);
    fifo->Receive(dump(2, 0, 6, 3, 0, 1, summary));
    EXPECT_EQ(edit(6).ProgramLayerNo, 2);
    // A count above a program's 32 layers is dropped before anything is stored.
    fifo->Receive(dump(2, 0, 6, 3, 0, 1, std::string(1, char(40)) + body(records)));
    EXPECT_EQ(edit(6).ProgramLayerNo, 2);
}

// Every layer object of the program takes an algorithm, the last (32) too; past it, the reply fails
// before anything is kept.
TEST_F(ReceiveRuns, LayerAlgorithmReachesEveryLayerObject)
{
    const std::string data = MIDI_codec_Module::Data_Pack(ByteBuffer(24)).toString();
    fifo->Receive_Edit_Alg(1, 32, data);
    EXPECT_EQ(edit(1).Alg_Data[32], data);
    for (const auto& [channel, layer] : {std::pair<int, int>{1, 33}, {1, -1}, {16, 0}}) {
        SCOPED_TRACE(layer);
        EXPECT_THROW(fifo->Receive_Edit_Alg(channel, layer, data), platform::OutOfBoundsException);
    }
}

TEST_F(ReceiveRuns, LayerAlgorithmIsStoredDecodedAndModelled)
{
    ByteBuffer alg(24);
    alg.setByte(1, 2); // grouping: blocks A and B joined
    alg.setByte(15, 1);
    alg.setByte(20, 1);
    alg.setByte(21, 1);
    const std::string data = MIDI_codec_Module::Data_Pack(alg).toString();
    auto before = Alg_Fun_Module::AlgCnt;
    // The layer runs BAL/WID in the box of blocks A and B (two inputs, two outputs) and LOPASS in C.
    auto& boxA = ModToVP_module::Mod_A_Box[2];
    auto& boxC = ModToVP_module::Mod_C_Box[2];
    const auto keptA = boxA, keptC = boxC;
    const AlgFunctionTables::BlockTables keptTables = Alg_Fun_Module::Tables;
    boxA[14] = 81;
    boxC[14] = 15;
    Alg_Fun_Module::Tables.DSPType[0][0] = "from before";
    // Layer 3 of channel 5 is not the current one: its algorithm is kept and decoded there, and
    // the model the pictures and windows draw from stays the current layer's.
    fifo->Receive(dump(5, 0, 4, 1, 2, 1, body(alg)));
    EXPECT_EQ(edit(4).Alg_Data[2], data);
    EXPECT_EQ(edit(4).LAY_X[2].AlgType, 1);
    EXPECT_EQ(Alg_Fun_Module::AlgCnt, before);
    EXPECT_EQ(Alg_Fun_Module::Tables.DSPType[0][0], "from before");
    // The current one: the model takes it.
    Declaration_Module::CUR_CHANNEL = 4;
    Declaration_Module::CUR_LAYER = 2;
    fifo->Receive(dump(5, 0, 4, 1, 2, 1, body(alg)));
    const AlgFunctionTables::BlockTables tables = Alg_Fun_Module::Tables;
    boxA = keptA;
    boxC = keptC;
    Alg_Fun_Module::Tables = keptTables;
    EXPECT_EQ(edit(4).Alg_Data[2], data);
    EXPECT_EQ(edit(4).LAY_X[2].AlgType, 1);
    ASSERT_NE(Alg_Fun_Module::AlgCnt, before);
    EXPECT_EQ(Alg_Fun_Module::AlgCnt->AlgTypeNo, 1);
    EXPECT_EQ(Alg_Fun_Module::AlgCnt->NoIns, edit(4).LAY_X[2].NoIns);
    // The new model has its boxes and their captions: one for the box of blocks A and B.
    EXPECT_EQ(Alg_Fun_Module::AlgCnt->BOXE, (std::array<bool, 5>{true, false, true, true, false}));
    EXPECT_EQ(Alg_Fun_Module::AlgCnt->Caption[0], "BAL/WID");
    EXPECT_EQ(Alg_Fun_Module::AlgCnt->Caption[1], "");
    EXPECT_EQ(Alg_Fun_Module::AlgCnt->Caption[2], "LOPASS");
    // The block tables hold the rows of the layer's functions.
    EXPECT_EQ(tables.DSPType[0][0], "Balance");
    EXPECT_EQ(tables.DSPType[1][0], "Bal Width");
    EXPECT_EQ(tables.DSPType[2][0], "LP Freq");
    EXPECT_EQ(tables.DSPCnt[2][2], "18");
}

// ---- Setup edit buffer --------------------------------------------------------------------

TEST_F(ReceiveRuns, WholeSetupLandsInTheEditedSetupByteForByte)
{
    MultiClass instrument = holdLayeredMulti();

    fifo->StartRec(10, 0, 0, &label, &bar, &closing);
    ASSERT_TRUE(pumpUntil([&] { return closedCount > 0; }));
    MultiClass& s = Program_Banks_Module::MtnSET();
    EXPECT_EQ(s.pName, "Layered");
    ASSERT_EQ(s.DATA.size(), instrument.DATA.size());
    EXPECT_EQ(s.DATA.mid(23, s.DATA.size() - 23), instrument.DATA.mid(23, instrument.DATA.size() - 23));
    EXPECT_EQ(bar.maximum(), 4);
    EXPECT_EQ(bar.value(), 3);
    // Base, FX, zone 0, then zone 1, each zone followed by the current zone's additional data.
    EXPECT_EQ(countSent(request(11, 0, 0, 2, 1)), 1);
    EXPECT_EQ(countSent(request(11, 0, 0, 2, 2)), 0);
    EXPECT_EQ(countSent(request(11, 0, 0, 5, 0)), 2);
    // The additional-data request of zone 0's reply goes out with that reply, before the request
    // for zone 1 (the multi is held aside until its last zone, but every reply asks as it comes).
    const auto& out = sent();
    const auto firstOf = [&](const std::string& m) { return std::find(out.begin(), out.end(), m) - out.begin(); };
    EXPECT_LT(firstOf(request(11, 0, 0, 5, 0)), firstOf(request(11, 0, 0, 2, 1)));
}

// The end of a whole-multi run spares the multi window the requests of its next activation only
// while it is open: a closed window asks for the multi again when it next opens.
TEST_F(ReceiveRuns, TheEndOfAWholeMultiRunSparesOnlyAnOpenMultiWindowItsRequests)
{
    MultiClass instrument;
    ASSERT_TRUE(instrument.OBJ_Set_Multi_Data(multitest::makeImage({multitest::makeZone(1, {true}, {true}, 1, 0x21)}, "One")));
    sim->dumps[{11, 0, 0, 0, 0}] = body(instrument.PackBase());
    sim->dumps[{11, 0, 0, 1, 0}] = body(instrument.PackFX());
    sim->dumps[{11, 0, 0, 2, 0}] = body(instrument.PackZone(0));
    int spared = 0;
    ReceiveHooks::setupReceivedWhole = [&] { ++spared; };
    for (const bool open : {false, true}) {
        SCOPED_TRACE(open ? "window open" : "window closed");
        Declaration_Module::Setup_Win = open;
        spared = 0;
        const int closedBefore = closedCount;
        fifo = std::make_unique<FIFOClass>();
        fifo->StartRec(10, 0, 0, &label, &bar, &closing);
        ASSERT_TRUE(pumpUntil([&] { return closedCount > closedBefore; }));
        EXPECT_EQ(spared, open ? 1 : 0);
    }
    Declaration_Module::Setup_Win = false;
}

// A whole-multi run that stops at its last zone (no answer, an error reply) leaves the edit multi as
// it was: base, FX section and the first zone were held aside, then dropped.
TEST_F(ReceiveRuns, AMultiRunStoppedPartWayLeavesTheEditMultiAsItWas)
{
    FIFOClass::setReplyTimeoutForTests(100);
    MultiClass& s = Program_Banks_Module::MtnSET();
    ASSERT_TRUE(s.OBJ_Set_Multi_Data(multitest::makeImage({multitest::makeZone(2, {}, {false}, 0, 0x30)}, "Before")));
    const std::string name = s.pName;
    const ByteBuffer before = s.DATA;
    MultiClass instrument;
    ASSERT_TRUE(instrument.OBJ_Set_Multi_Data(multitest::makeImage(
        {multitest::makeZone(1, {true}, {true}, 1, 0x21), multitest::makeZone(3, {}, {false}, 0, 0x22)}, "Layered")));
    for (int errorCode : {0, 5}) {
        SCOPED_TRACE(errorCode);
        sim->dumps[{11, 0, 0, 0, 0}] = body(instrument.PackBase());
        sim->dumps[{11, 0, 0, 1, 0}] = body(instrument.PackFX());
        sim->dumps[{11, 0, 0, 2, 0}] = body(instrument.PackZone(0));
        sim->dumpErrors.clear();
        if (errorCode)
            sim->dumpErrors[{11, 0, 0, 2, 1}] = errorCode;
        fifo->StartRec(10, 0, 0, &label, &bar, &closing);
        ASSERT_TRUE(pumpUntil([&] { return fifo->RecType == 0; }));
        showNoMoreClosing();
        EXPECT_EQ(closedCount, 0);
        EXPECT_EQ(s.pName, name);
        EXPECT_EQ(s.DATA.toString(), before.toString());
    }
}

// An edit of the edit multi's FX section sent while a whole-multi run goes on reaches the
// instrument after it answered the section: the run's section is the multi before the edit, and
// the edit multi ends with the instrument's, the edit in it. Either order: the section's answer
// still on the wire at the edit, or already held by the run while a zone's answer is.
TEST_F(ReceiveRuns, AnEditMadeWhileAWholeMultiRunWaitsIsInTheEditMultiWhenTheRunEnds)
{
    MultiClass& s = Program_Banks_Module::MtnSET();
    struct Case {
        const char* what;
        std::array<int, 2> held; // part, sub
    };
    for (const Case& c : {Case{"the FX section's answer on the wire", {1, 0}}, Case{"zone 2's answer on the wire", {2, 1}}}) {
        SCOPED_TRACE(c.what);
        MultiClass instrument = holdLayeredMulti();
        // Its FX section answered as the instrument holds it, parameter messages changing it.
        sim->dumps.erase({11, 0, 0, 1, 0});
        sim->multiFX = instrument.DATA.mid(std::size_t(MultiClass::Offset_FXData()), std::size_t(MultiClass::Len_FXData()));
        const int closedBefore = closedCount;
        sim->holdBack(answerOf(*sim, 11, 0, c.held[0], c.held[1]));
        fifo->StartRec(10, 0, 0, &label, &bar, &closing);
        ASSERT_TRUE(pumpUntil([&] { return sim->heldCount() == 1; }));
        sim->holdBack({});
        // Override 1 of the multi's FX section, as its editor sends it; the instrument takes it.
        ASSERT_TRUE(NRPN_Module::Send_NRPN_Any(0, 6, 0, 0, 0, 2, 5));
        ASSERT_TRUE(pumpUntil([&] { return sim->multiFX.byte(233) == 5; }));
        sim->releaseHeld();
        ASSERT_TRUE(pumpUntil([&] { return closedCount > closedBefore && quiet(); }));
        EXPECT_EQ(s.DATA.mid(std::size_t(MultiClass::Offset_FXData()), std::size_t(MultiClass::Len_FXData())),
                  sim->multiFX);
        EXPECT_EQ(s.pName, "Layered");
    }
}

// The same edit, and the FX section asked again after the run held on the wire (as an unplug
// would cut it): until the instrument's section has come the edit multi is not known, for what it
// shows is the multi from before the edit; once it has come the multi is read, the edit in it.
TEST_F(ReceiveRuns, AWholeMultiRunEditedMeanwhileLeavesTheMultiNotKnownUntilWhatItAsksAgainHasCome)
{
    MultiClass& s = Program_Banks_Module::MtnSET();
    MultiClass instrument = holdLayeredMulti();
    sim->dumps.erase({11, 0, 0, 1, 0});
    sim->multiFX = instrument.DATA.mid(std::size_t(MultiClass::Offset_FXData()), std::size_t(MultiClass::Len_FXData()));
    // The run's answer of the FX section is held, and then the one asked again after it.
    sim->holdBack(answerOf(*sim, 11, 0, 1, 0));
    fifo->StartRec(10, 0, 0, &label, &bar, &closing);
    ASSERT_TRUE(pumpUntil([&] { return sim->heldCount() == 1; }));
    ASSERT_TRUE(NRPN_Module::Send_NRPN_Any(0, 6, 0, 0, 0, 2, 5));
    ASSERT_TRUE(pumpUntil([&] { return sim->multiFX.byte(233) == 5; }));
    sim->holdBack({});
    sim->releaseHeld();
    sim->holdBack(answerOf(*sim, 11, 0, 1, 0));
    // The run has ended (its parts are stored: the multi's name is the instrument's) and the
    // section asked again is held.
    ASSERT_TRUE(pumpUntil([&] { return s.pName == "Layered" && sim->heldCount() == 1; }));
    EXPECT_FALSE(s.Origin.known()) << "the multi from before the edit is held as the instrument's";

    sim->holdBack({});
    sim->releaseHeld();
    ASSERT_TRUE(pumpUntil([&] { return quiet() && s.Origin.known(); }));
    EXPECT_EQ(s.DATA.mid(std::size_t(MultiClass::Offset_FXData()), std::size_t(MultiClass::Len_FXData())),
              sim->multiFX);
    EXPECT_EQ(s.pName, "Layered");
}

// ---- The FX chain being edited ------------------------------------------------------------

// The instrument's chain at position 33 (aux 2) of channel 0's edit program, and the editor's
// own copy of it as it stood before a run.
class ChainRuns : public ReceiveRuns {
protected:
    static constexpr int kChain = 33;
    void SetUp() override
    {
        ReceiveRuns::SetUp();
        FXALGModule::FX_Alg_Obj = std::make_unique<FX_Alg_Class>(); // the editor makes it at start-up
        Declaration_Module::MtnChain[kChain].create();
        ObjectModule::Cur_Chain = kChain;
        FXChainClass& c = chain();
        c.SetChain(std::string("Old Room            ") + MIDI_codec_Module::Data_Pack(baseImage(2, 7)).toString(),
                   kChain);
        for (int b = 0; b < 2; ++b)
            c.SetChainBox(MIDI_codec_Module::Data_Pack(boxImage(20 + b)).toString(), b);
        holdInstrumentChain();
    }
    void TearDown() override
    {
        Declaration_Module::MtnChain[kChain].clear();
        FXALGModule::FX_Alg_Obj.reset();
        ReceiveRuns::TearDown();
    }
    FXChainClass& chain() { return Declaration_Module::MtnChain[kChain](); }
    static ByteBuffer baseImage(int boxes, int seed)
    {
        ByteBuffer base(500);
        for (std::size_t i = 0; i < 350; ++i)
            base.setByte(i, int((i * seed) & 0x7F));
        base.setByte(351, boxes);
        for (int b = 0; b < boxes; ++b)
            base.setUInt16(std::size_t(352 + 2 * b), 40 + seed + b);
        return base;
    }
    static ByteBuffer boxImage(int algorithm)
    {
        ByteBuffer box(500);
        box.setUInt16(2, algorithm);
        box.setByte(9, algorithm & 0x7F);
        return box;
    }
    // Three boxes on the instrument.
    void holdInstrumentChain()
    {
        testsupport::SimulatedInstrument::FXChain& c = sim->fxChains[{0, kChain}];
        c.name = "Wide Hall";
        c.base = baseImage(3, 3);
        c.boxes.clear();
        for (int b = 0; b < 3; ++b)
            c.boxes[b] = boxImage(3 + b);
        sim->dumpErrors.clear();
    }
    std::vector<std::string> state()
    {
        FXChainClass& c = chain();
        std::vector<std::string> s{c.Chain, c.DAT_C.toString()};
        for (int b = 0; b < 4; ++b)
            s.push_back(c.DAT_X[std::size_t(b)].toString() + "/" + std::to_string(c.FXID[std::size_t(b)]));
        return s;
    }
};

TEST_F(ChainRuns, WholeChainLandsInTheChainBeingEditedByteForByte)
{
    fifo->StartRec(502, 0, 0, &label, &bar, &closing);
    ASSERT_TRUE(pumpUntil([&] { return closedCount > 0; }));
    showNoMoreClosing();
    EXPECT_EQ(closedCount, 1);
    FXChainClass& c = chain();
    EXPECT_EQ(c.ChainName(), "Wide Hall           ");
    EXPECT_EQ(c.DAT_C, baseImage(3, 3));
    EXPECT_EQ(c.NoOfBoxes(), 3);
    for (int b = 0; b < 3; ++b) {
        EXPECT_EQ(c.DAT_X[std::size_t(b)], boxImage(3 + b)) << "box " << b;
        EXPECT_EQ(c.FXAlg[std::size_t(b)], 3 + b) << "box " << b;
        EXPECT_EQ(c.FXID[std::size_t(b)], 43 + b) << "box " << b;
    }
    EXPECT_FALSE(fifo->waitingForReply());
    // The base, then each box once, in order.
    EXPECT_EQ(sent(), (std::vector<std::string>{request(13, 0, 0, 0, kChain), request(13, 0, 0, 16, kChain),
                                                request(13, 0, 0, 17, kChain), request(13, 0, 0, 18, kChain)}));
}

// A whole-chain run that stops part-way (no answer, an error reply, an unreadable box, a base that
// announces more boxes than a chain holds) leaves the chain being edited as it was: the base and
// the boxes that came were held aside, then dropped.
TEST_F(ChainRuns, AChainRunStoppedPartWayLeavesTheChainAsItWas)
{
    FIFOClass::setReplyTimeoutForTests(100);
    const auto before = state();
    const std::array<int, 5> lastBox{13, 0, 0, 18, kChain};
    struct Case {
        const char* what;
        std::function<void()> damage;
        std::string status;
    };
    const std::vector<Case> cases{
        // The instrument answers box 3 with nothing of it: no silence is blamed.
        {"no answer for box 3", [&] { sim->fxChains[{0, kChain}].boxes.erase(2); }, FIFOClass::kNotSentText},
        {"an error reply for box 3", [&] { sim->dumpErrors[lastBox] = 5; }, "The instrument refused FX chain of channel 1 (Error  ID#0 D: 13 M: 0 S: 18 I: 33 F: 5) - receive stopped."},
        {"box 3 without its algorithm", [&] { sim->fxChains[{0, kChain}].boxes[2] = ByteBuffer(2); },
         FIFOClass::kUnreadableText},
        {"a base with 17 boxes", [&] { sim->fxChains[{0, kChain}].base.setByte(351, 17); },
         FIFOClass::kUnreadableText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        holdInstrumentChain();
        c.damage();
        fifo->StartRec(502, 0, 0, &label, &bar, &closing);
        ASSERT_TRUE(pumpUntil([&] { return fifo->RecType == 0; }));
        showNoMoreClosing();
        EXPECT_EQ(label.text().toStdString(), c.status);
        EXPECT_EQ(closedCount, 0);
        EXPECT_EQ(state(), before);
    }
    // The next whole run stores the whole chain, and nothing of the stopped runs.
    holdInstrumentChain();
    fifo->StartRec(502, 0, 0, &label, &bar, &closing);
    ASSERT_TRUE(pumpUntil([&] { return closedCount > 0; }));
    EXPECT_EQ(chain().DAT_C, baseImage(3, 3));
    for (int b = 0; b < 3; ++b)
        EXPECT_EQ(chain().DAT_X[std::size_t(b)], boxImage(3 + b)) << "box " << b;
}

// An edit of a box of the chain being edited sent while a whole-chain run goes on reaches the
// instrument after it answered the box: the chain ends with the instrument's, the edit in it.
// Either order: the box's answer still on the wire at the edit, or already held by the run while
// the next box's answer is.
TEST_F(ChainRuns, AnEditMadeWhileAWholeChainRunWaitsIsInTheChainWhenTheRunEnds)
{
    for (const int heldBox : {0, 1}) {
        SCOPED_TRACE(heldBox);
        holdInstrumentChain();
        const int closedBefore = closedCount;
        sim->holdBack(answerOf(*sim, 13, 0, 16 + heldBox, kChain));
        fifo->StartRec(502, 0, 0, &label, &bar, &closing);
        ASSERT_TRUE(pumpUntil([&] { return sim->heldCount() == 1; }));
        sim->holdBack({});
        // Box 1's first value, as the chain editor sends it (aux 2 of channel 1's program).
        ASSERT_TRUE(NRPN_Module::Send_NRPN_Any(0, 7, 1, 4, 0, 0, 77));
        ASSERT_TRUE(pumpUntil([&] { return sim->fxChains[{0, kChain}].boxes[0].uint16(6) == 77; }));
        sim->releaseHeld();
        ASSERT_TRUE(pumpUntil([&] { return closedCount > closedBefore && quiet(); }));
        for (int b = 0; b < 3; ++b)
            EXPECT_EQ(chain().DAT_X[std::size_t(b)], (sim->fxChains[{0, kChain}].boxes[b])) << "box " << b;
        EXPECT_EQ(chain().DAT_C, baseImage(3, 3));
    }
}

// One part of an edit object asked for on its own (as a window asks, or a single-part run): the
// instrument's answer (fields), the request, an edit of the editor's copy as its editor makes and
// tells it, and the editor's copy.
struct SinglePartRoad {
    const char* what;
    std::array<int, 4> answer; // type, slot, part, sub
    std::function<void()> ask;
    std::function<void()> edit;
    std::function<std::string()> copy;
};

class SinglePartRoads : public ChainRuns {};

// Each road of a single part: the answer to a request asked for before an edit of the part was
// made and told never replaces the editor's copy, which holds the edit; the part is asked for
// again. Without an edit the same answer is taken, so the road does take what comes.
TEST_F(SinglePartRoads, ALateAnswerNeverReplacesWhatWasEditedAfterItWasAskedFor)
{
    constexpr int ch = 2, layer = 1;
    // The instrument's edit multi of two zones, in the edit multi first (the zones' parts then
    // have their places).
    holdLayeredMulti();
    fifo->StartRec(10, 0, 0, &label, &bar, &closing);
    ASSERT_TRUE(pumpUntil([&] { return closedCount > 0 && quiet(); }));
    MultiClass& m = Program_Banks_Module::MtnSET();
    MtnProgClass& p = edit(ch);
    // Then another multi of two zones.
    MultiClass other;
    ASSERT_TRUE(other.OBJ_Set_Multi_Data(multitest::makeImage(
        {multitest::makeZone(2, {}, {true}, 0, 0x31), multitest::makeZone(4, {true}, {false}, 1, 0x32)}, "Other")));
    sim->dumps[{11, 0, 0, 0, 0}] = body(other.PackBase());
    sim->dumps[{11, 0, 0, 2, 1}] = body(other.PackZone(1));
    MasterClass& master = Declaration_Module::MtnMASTER();
    // The instrument's parts, unlike the editor's copies.
    ByteBuffer alg(24);
    alg.setByte(1, 2);
    sim->dumps[{5, 0, ch, 1, layer}] = body(alg);
    // Each block at its length: 74 bytes of a classic arpeggiator behind its header, the pads
    // part's 292.
    ByteBuffer arp(4 + ObjProgramClass::kArpSize), pads(PadBlock::kMinSize);
    arp.setByte(6, 1);
    pads.setByte(4, 1);
    sim->dumps[{2, 0, ch, 6, 0}] = body(arp);
    sim->dumps[{2, 0, ch, 11, 0}] = body(pads);
    sim->dumps[{2, 0, ch, 2, 0}] = body(editbuftest::pattern(MtnProgClass::kOrganSize, 7));
    sim->ccsPrograms[ch] = testsupport::ccsBlock(16);
    sim->dumps[{4, 0, 0, 2, 0}] = body(editbuftest::pattern(MasterClass::kEditLength, 9));
    sim->dumps[{2, 0, ch, 1, layer}] = body(editbuftest::layerImage(6));
    auto flip = [](ByteBuffer& b, std::size_t at) { b.setByte(at, b.byte(at) ^ 1); };
    // A block of the channel's buffer edited, as its window edits and marks it.
    auto programEdit = [&](ByteBuffer& b, std::size_t at) {
        return [&flip, &p, &b, at] {
            flip(b, at);
            p.NoteEdit();
        };
    };
    auto copyOf = [](const ByteBuffer& b) { return [&b] { return b.toString(); }; };
    // A zone's or the multi's copy changed as the editor's own part would change it.
    auto editZone = [&m](int zone) {
        ByteBuffer image = MIDI_codec_Module::Data_Unpack(ByteBuffer::fromString(m.PackZone(zone)));
        image.setByte(10, image.byte(10) ^ 1); // within the zone's base
        m.Unpack_Zone(zone, MIDI_codec_Module::Data_Pack(image).toString());
    };
    const std::vector<SinglePartRoad> roads{
        // The zone first: the other multi's base, taken, reads the rest of that multi (its zone 2
        // among them), after which the zone's answer would change nothing.
        {"a zone", {11, 0, 2, 1}, [] { DumpReq_Module::ASK_SETUP_ZONE(0, 1); },
         [&] {
             editZone(1);
             NRPN_Module::Send_NRPN_Any(0, 5, 1, 0, 0, 1, 3);
         },
         [&] { return m.PackZone(1); }},
        {"the multi's common part", {11, 0, 0, 0}, [] { DumpReq_Module::ASK_SETUP_BASE(0); },
         [&] {
             ByteBuffer image = MIDI_codec_Module::Data_Unpack(ByteBuffer::fromString(m.PackBase()));
             flip(image, 30);
             m.Unpack_Base(MIDI_codec_Module::Data_Pack(image).toString());
             NRPN_Module::Send_NRPN_Any(0, 4, 0, 0, 0, 1, 3);
         },
         [&] { return m.PackBase(); }},
        {"a box of the chain being edited", {13, 0, 16, kChain},
         [&] { DumpReq_Module::ASK_FX_CHAINBOX(0, 0, 0, kChain); },
         [&] {
             chain().DAT_X[0].setUInt16(6, 77);
             NRPN_Module::Send_NRPN_Any(0, 7, 1, 4, 0, 0, 77);
         },
         [&] { return chain().DAT_X[0].toString(); }},
        {"a layer's algorithm", {5, ch, 1, layer}, [&] { DumpReq_Module::ASK_ALG(0, ch, layer); },
         [&] {
             ByteBuffer a(24);
             a.setByte(1, 3);
             p.SetAlgData(layer, MIDI_codec_Module::Data_Pack(a).toString());
             NRPN_Module::Send_NRPN_Any(ch, 11, layer, 0, 0, 1, 3);
         },
         [&] { return p.Alg_Data[layer]; }},
        {"the arpeggiator", {2, ch, 6, 0}, [&] { DumpReq_Module::ASK_PROGRAM_ARP(0, ch); }, programEdit(p.DAT_ARP, 2), copyOf(p.DAT_ARP)},
        {"the pads", {2, ch, 11, 0}, [&] { DumpReq_Module::ASK_PROGRAM_PAD(0, ch); }, programEdit(p.DAT_PAD, 2), copyOf(p.DAT_PAD)},
        {"the organ", {2, ch, 2, 0}, [&] { DumpReq_Module::ASK_PROGRAM_Zuv(0, ch); }, programEdit(p.DAT_K, 2), copyOf(p.DAT_K)},
        {"the CC sequencer", {2, ch, 10, 0}, [&] { DumpReq_Module::ASK_PROGRAM_CCS(0, ch); }, programEdit(p.CC_S->Data, 30), copyOf(p.CC_S->Data)},
        {"the global settings", {4, 0, 2, 0}, [] { DumpReq_Module::ASK_MASTER_EDIT(); },
         [&] {
             flip(master.DAT_E, 2);
             NRPN_Module::Send_NRPN_Any(0, NRPN_Module::kGlobalCommonClass, 0, 0, 0, 1, 3);
         },
         [&] { return master.DAT_E.toString(); }},
        {"a single-layer run", {2, ch, 1, layer}, [&] { fifo->StartRec(206, ch, layer, &label, &bar, &closing); }, programEdit(p.LAY_X[layer].MLbL, 40), copyOf(p.LAY_X[layer].MLbL)},
    };
    for (const SinglePartRoad& r : roads) {
        SCOPED_TRACE(r.what);
        const auto [type, slot, part, sub] = r.answer;
        const std::string request = this->request(type, 0, slot, part, sub);
        // No edit: the answer is taken.
        const std::string before = r.copy();
        r.ask();
        ASSERT_TRUE(pumpUntil([&] { return quiet(); }));
        ASSERT_NE(r.copy(), before) << "the road did not take the instrument's answer";
        // An edit while the answer is on its way.
        const int asked = countSent(request);
        sim->holdBack(answerOf(*sim, type, slot, part, sub));
        r.ask();
        ASSERT_TRUE(pumpUntil([&] { return sim->heldCount() == 1; }));
        r.edit();
        const std::string edited = r.copy();
        ASSERT_NE(edited, before);
        sim->releaseHeld();
        sim->holdBack(answerOf(*sim, type, slot, part, sub));
        ASSERT_TRUE(pumpUntil([&] { return sim->heldCount() == 1 || quiet(); }));
        EXPECT_EQ(r.copy(), edited) << "the answer from before the edit replaced it";
        EXPECT_EQ(countSent(request), asked + 2) << "the part was not asked for again";
        sim->holdBack({});
        sim->releaseHeld();
        ASSERT_TRUE(pumpUntil([&] { return quiet(); }));
    }
}

TEST_F(ReceiveRuns, SingleZoneRunAndTheSetupTransferWindow)
{
    MultiClass instrument;
    ASSERT_TRUE(instrument.OBJ_Set_Multi_Data(multitest::makeImage(
        {multitest::makeZone(1, {true}, {true}, 1, 0x21), multitest::makeZone(3, {}, {false}, 0, 0x22)}, "Two")));
    MultiClass& s = Program_Banks_Module::MtnSET();
    s.Unpack_Base(instrument.PackBase());
    s.Unpack_FX(instrument.PackFX());
    s.Unpack_Zone(0, instrument.PackZone(0));
    sim->dumps[{11, 0, 0, 2, 1}] = body(instrument.PackZone(1));
    fifo->StartRec(2006, 0, 1, &label, &bar, &closing);
    ASSERT_TRUE(pumpUntil([&] { return closedCount > 0; }));
    EXPECT_EQ(s.EXPORT_ZONE(1), instrument.EXPORT_ZONE(1));
    EXPECT_EQ(fifo->RecType, 0);

    // While the setup transfer window is open its router takes zones and drops summaries; the
    // reduced dispatch of the editor's own messages never goes there.
    std::vector<std::pair<int, int>> steps;
    int strips = 0;
    NewMLTModule::RecMLT_ON = true;
    ReceiveHooks::setupTransferReceived = [&](int part, int zone) { steps.emplace_back(part, zone); };
    ReceiveHooks::zoneStripShown = [&](int, const std::vector<ReceiveHooks::ZoneSummary>&) { ++strips; };
    sim->setSilent(true);
    const std::string summary = dump(11, 0, 0, 3, 0, 1, std::string(1, char(1)) + body(ByteBuffer(5)));
    fifo->Receive(summary);
    EXPECT_EQ(strips, 0);
    fifo->Receive_OFF(summary);
    EXPECT_EQ(strips, 1);
    fifo->Receive(dump(11, 0, 0, 2, 1, 1, body(instrument.PackZone(1))));
    EXPECT_EQ(steps, (std::vector<std::pair<int, int>>{{2, 1}}));
    NewMLTModule::RecMLT_ON = false;
}

TEST_F(ReceiveRuns, OlderLayoutSetupBaseIsRefused)
{
    const ByteBuffer before = Program_Banks_Module::MtnSET().DATA;
    fifo->Receive(dump(11, 0, 0, 0, 0, 1, std::string(20, 'x') + body(ByteBuffer(27)))); // 63-byte buffer
    EXPECT_EQ(Program_Banks_Module::MtnSET().DATA, before);
    EXPECT_EQ(shownMessages(), std::vector<std::string>{"Expected size : 84 Received: 63"});
}

TEST_F(ReceiveRuns, SetupSummaryGivesTheLowestFreeChannel)
{
    auto summary = [&](const std::vector<int>& channels) {
        ByteBuffer records(channels.size() * 5);
        for (std::size_t i = 0; i < channels.size(); ++i) {
            records.setByte(i * 5, 0x10);
            records.setByte(i * 5 + 1, 0x05);
            records.setByte(i * 5 + 4, channels[i]);
        }
        return std::string(1, char(channels.size())) + body(records);
    };
    int shownLast = -1;
    int64_t firstProgram = 0;
    ReceiveHooks::zoneStripShown = [&](int last, const std::vector<ReceiveHooks::ZoneSummary>& zones) {
        shownLast = last;
        firstProgram = zones[0].program;
    };
    struct Case {
        std::vector<int> channels;
        int64_t free;
        int last;
    };
    std::vector<int> all(16);
    for (int i = 0; i < 16; ++i)
        all[i] = i + 1;
    std::vector<int> many(18, 5);
    for (const Case& c : {Case{{1, 2, 4}, 3, 2}, Case{all, 0, 15}, Case{{16}, 1, 0}, Case{many, 1, 15}}) {
        fifo->Receive(dump(11, 0, 0, 3, 0, 1, summary(c.channels)));
        EXPECT_EQ(Declaration_Module::MSC_channel, c.free);
        EXPECT_EQ(shownLast, c.last);
        EXPECT_EQ(firstProgram, 4101);
    }
    // A count of 17 with 16 records: the edit multi's summary, which reads every record it
    // announces, is dropped whole; a stored multi's reads only the 16 it shows, and shows them.
    std::string seventeen = summary(all);
    seventeen[0] = char(17);
    shownLast = -1;
    Declaration_Module::MSC_channel = 9;
    fifo->Receive(dump(11, 0, 0, 3, 0, 1, seventeen));
    EXPECT_EQ(shownLast, -1) << "the strip changed";
    EXPECT_EQ(Declaration_Module::MSC_channel, 9);
    fifo->Receive(dump(11, 12, 32, 3, 0, 1, seventeen));
    EXPECT_EQ(shownLast, 15);
    EXPECT_EQ(Declaration_Module::MSC_channel, 9);
}

// ---- Master settings ----------------------------------------------------------------------

TEST_F(ReceiveRuns, MasterSettingsFollowTheIdentityReplyByteForByte)
{
    const ByteBuffer midi = editbuftest::pattern(200, 3);
    ByteBuffer editSection = editbuftest::pattern(1000, 4);
    editSection.setByte(889, 1);
    const ByteBuffer volumePan = editbuftest::pattern(128, 5);
    sim->dumps[{4, 0, 0, 0, 0}] = body(midi);
    sim->dumps[{4, 0, 0, 2, 0}] = body(editSection);
    sim->dumps[{4, 0, 0, 3, 0}] = body(volumePan);

    MIDI_Module::POLL();
    ASSERT_TRUE(pumpUntil([] { return MIDI_Module::ON_START_Sequence == 404; }));
    ASSERT_TRUE(pumpUntil([] { return !Declaration_Module::MtnMASTER().VolpData.empty(); }));
    MasterClass& m = Declaration_Module::MtnMASTER();
    EXPECT_EQ(m.DAT_M, midi);
    EXPECT_EQ(m.DAT_E, editSection);
    EXPECT_EQ(m.VolpData, MIDI_codec_Module::Data_Pack(volumePan).toString());
    EXPECT_EQ(Global_Module::USER_TYPE_ADV, 1);
    EXPECT_TRUE(Global_Module::offline);
    // The chain asks for each section once: MIDI, edit, volume/pan.
    EXPECT_EQ(countSent(request(4, 0, 0, 0, 0)), 1);
    EXPECT_EQ(countSent(request(4, 0, 0, 2, 0)), 1);
    EXPECT_EQ(countSent(request(4, 0, 0, 3, 0)), 1);
}

TEST_F(ReceiveRuns, MasterSectionsOutsideTheChainTellOnlyTheOpenWindow)
{
    std::vector<int> told;
    ReceiveHooks::masterSectionStored = [&](int part) { told.push_back(part); };
    sim->setSilent(true);
    MIDI_Module::ON_START_Sequence = 404;
    // Each section at its own length.
    auto section = [](int part) {
        const std::size_t lengths[] = {200, 500, 1000, 128, 30, 200};
        return body(editbuftest::pattern(lengths[part], part));
    };
    for (int part : {0, 1, 2, 3, 4, 5})
        fifo->Receive(dump(4, 0, 0, part, 0, 1, section(part)));
    EXPECT_TRUE(told.empty());
    Declaration_Module::MasterTab_Win = 1;
    for (int part : {0, 1, 2, 3, 4, 5})
        fifo->Receive(dump(4, 0, 0, part, 0, 1, section(part)));
    EXPECT_EQ(told, (std::vector<int>{0, 1, 2, 5}));
    // A section of another length is not stored, so no window hears of it.
    told.clear();
    for (int part : {0, 1, 2, 5})
        fifo->Receive(dump(4, 0, 0, part, 0, 1, body(editbuftest::pattern(30, part))));
    EXPECT_TRUE(told.empty());
    EXPECT_TRUE(sent().empty());
}

} // namespace
