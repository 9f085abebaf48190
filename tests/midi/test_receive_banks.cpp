// Runs over stored objects through the loopback transport and the simulated instrument: a bank of
// multis and stored algorithms land in the object store byte for byte; a refused object is named
// and the run goes on past it; a silent instrument ends the run, keeping what arrived; a code that names no run asks nothing.
#include "support/ReceiveTestBench.h"

#include "model/Declaration_Module.h"
#include "model/Program_Banks_Module.h"
#include "midi/MIDI_codec_Module.h"
#include "model/EditBufferTestImages.h"
#include "model/MtnClass.h"
#include "model/MtnProgClass.h"
#include "model/MultiClass.h"
#include "model/MultiTestImages.h"
#include "platform/Exceptions.h"

#include <QLabel>
#include <QProgressBar>

using platform::ByteBuffer;
using testsupport::pumpFor;
using testsupport::pumpUntil;
using testsupport::shownMessages;

namespace {

std::string body(const std::string& packedWithF7) { return packedWithF7.substr(0, packedWithF7.size() - 1); }
std::string body(const ByteBuffer& image) { return body(MIDI_codec_Module::Data_Pack(image).toString()); }

class ReceiveBanks : public testsupport::ReceiveRunBench {
protected:

    // Stored program id with the given layers on the instrument; returns the image it must become.
    ByteBuffer holdProgram(int id, int layers, const std::string& name)
    {
        const ByteBuffer common = editbuftest::commonImage(layers, id % 7);
        sim->dumps[{2, id, 32, 0, 0}] = body(editbuftest::commonPart(name, common));
        MtnProgClass expected;
        expected.pName = name;
        expected.DAT_C = common;
        expected.ProgramLayerNo = layers;
        for (int l = 0; l < layers; ++l) {
            sim->dumps[{2, id, 32, 1, l}] = body(editbuftest::layerImage(id + l));
            expected.LAY_X[l].MLbL = editbuftest::layerImage(id + l);
        }
        return expected.Render_Obj();
    }

    ByteBuffer holdMulti(int id, int zones, const std::string& name)
    {
        std::vector<multitest::Zone> z;
        for (int i = 0; i < zones; ++i)
            z.push_back(multitest::makeZone(i + 1, {true}, {i % 2 == 0}, 1, uint8_t(0x40 + id % 16 + i)));
        MultiClass m;
        EXPECT_TRUE(m.OBJ_Set_Multi_Data(multitest::makeImage(z, name)));
        sim->dumps[{11, id, 32, 0, 0}] = body(m.PackBase());
        sim->dumps[{11, id, 32, 1, 0}] = body(m.PackFX());
        for (int i = 0; i < zones; ++i)
            sim->dumps[{11, id, 32, 2, i}] = body(m.PackZone(i));
        // The image the parts rebuild: what the edit multi holds after receiving them.
        MultiClass r;
        r.Unpack_Base(m.PackBase());
        r.Unpack_FX(m.PackFX());
        for (int i = 0; i < zones; ++i)
            r.Unpack_Zone(i, m.PackZone(i));
        return r.DATA;
    }
};

// A run code that names no run (3 among them) keeps the window's controls and raises the run
// flag, but asks for nothing and takes no stored program reply.
TEST_F(ReceiveBanks, ACodeOfNoRunAsksNothingAndTakesNoStoredProgram)
{
    holdProgram(4096, 1, "Strings");
    for (FIFOClass::Int code : {3, 300, 7777}) {
        SCOPED_TRACE(code);
        fifo = std::make_unique<FIFOClass>();
        sim->transport().clearSent();
        fifo->StartRec(code, 32, 0, &label, &bar, &closing);
        EXPECT_TRUE(sent().empty());
        EXPECT_EQ(fifo->RecType, code);
        EXPECT_TRUE(fifo->FON);
        EXPECT_TRUE(fifo->TIMR_ON);
        fifo->Receive(dump(2, 4096, 32, 0, 0, 1, sim->dumps[{2, 4096, 32, 0, 0}]));
        EXPECT_FALSE(store().Program[4096].OK());
        EXPECT_TRUE(sent().empty());
    }
}

// The run over every stored multi starts at 1 and asks for each ID in turn; its last ID ends it.
TEST_F(ReceiveBanks, BankOfMultisLandsInTheStoreByteForByte)
{
    const ByteBuffer a = holdMulti(1, 2, "Split");
    const ByteBuffer b = holdMulti(2, 1, "Solo");
    fifo->StartRec(8, 0, 0, &label, &bar, &closing);
    EXPECT_EQ(bar.maximum(), 8192);
    EXPECT_EQ(fifo->Obj_End, 8191);
    ASSERT_FALSE(sent().empty());
    EXPECT_EQ(sent().front(), request(11, 1, 32, 0, 0));
    fifo->Obj_End = 2; // the replies come on the next turn of the event loop
    ASSERT_TRUE(pumpUntil([&] { return closedCount > 0; }));
    EXPECT_EQ(store().Multi[1].DATA, a);
    EXPECT_EQ(store().Multi[2].DATA, b);
    EXPECT_EQ(label.text().toStdString(), "Received: Multi 2");
    EXPECT_EQ(bar.value(), 2);
}

TEST_F(ReceiveBanks, OneStoredMulti)
{
    const ByteBuffer a = holdMulti(261, 3, "Three");
    fifo->StartRec(9, 2, 5, &label, &bar, &closing);
    ASSERT_TRUE(pumpUntil([&] { return closedCount > 0; }));
    EXPECT_EQ(store().Multi[261].DATA, a);
}

// The instrument refuses one multi of the bank (a zone of it): the run says which, keeps what
// arrived, stores nothing of the refused multi, goes on with the next, and its end names what
// was not received.
TEST_F(ReceiveBanks, ARefusedMultiIsNamedAndTheBankGoesOnToItsEnd)
{
    const ByteBuffer a = holdMulti(1, 1, "First");
    holdMulti(2, 2, "Second");
    sim->dumpErrors[{11, 2, 32, 2, 1}] = 36; // the instrument refuses the second zone
    const ByteBuffer c = holdMulti(3, 1, "Third");
    fifo->StartRec(8, 0, 0, &label, &bar, &closing);
    fifo->Obj_End = 3;
    ASSERT_TRUE(pumpUntil([&] { return closedCount > 0; })) << label.text().toStdString();
    EXPECT_EQ(store().Multi[1].DATA, a);
    EXPECT_FALSE(store().Multi[2].OK()); // a multi stored only whole
    EXPECT_EQ(store().Multi[3].DATA, c);
    const std::string end = "Receive ended. Not received (refused by the instrument): multi 2.";
    EXPECT_EQ(label.text().toStdString(), end);
    EXPECT_EQ(shownMessages(), std::vector<std::string>{end});
}

// Stored algorithms: a refused one is named, the run goes on past it.
TEST_F(ReceiveBanks, ARefusedAlgorithmIsNamedAndTheRunGoesOn)
{
    const ByteBuffer first = editbuftest::pattern(24, 2), third = editbuftest::pattern(24, 4);
    sim->dumps[{5, 1, 32, 0, 0}] = body(first);
    sim->dumpErrors[{5, 2, 32, 0, 0}] = 36;
    sim->dumps[{5, 3, 32, 0, 0}] = body(third);
    fifo->StartRec(200, 0, 0, &label, &bar, &closing);
    fifo->Obj_End = 3;
    ASSERT_TRUE(pumpUntil([&] { return closedCount > 0; })) << label.text().toStdString();
    EXPECT_EQ(store().Alg[1].DATA, first);
    EXPECT_EQ(store().Alg[3].DATA, third);
    EXPECT_EQ(shownMessages(),
              std::vector<std::string>{"Receive ended. Not received (refused by the instrument): algorithm 2."});
}

// The window of a bank run closes after the instrument refused a multi of it: the refusal goes
// with the run, and a later run's end names nothing it did not refuse.
TEST_F(ReceiveBanks, ARefusalOfARunWhoseWindowClosedIsNotNamedAtTheNextRunsEnd)
{
    holdMulti(1, 1, "First");
    holdMulti(2, 1, "Second");
    sim->dumpErrors[{11, 2, 32, 0, 0}] = 36;
    holdMulti(3, 1, "Third");
    const std::string multi3 = sim->header() + platform::bytesToString({11, 0, 3});
    sim->holdBack([multi3](const std::string& m) { return m.compare(0, multi3.size(), multi3) == 0; });
    fifo->StartRec(8, 0, 0, &label, &bar, &closing);
    fifo->Obj_End = 3;
    ASSERT_TRUE(pumpUntil([&] { return sim->heldCount() > 0; }));
    fifo->ReleaseControls(&label, &closing);

    sim->dumps[{5, 7, 32, 0, 0}] = body(editbuftest::pattern(24, 5));
    shownMessages().clear();
    fifo->RequestOne(201, 7);
    ASSERT_TRUE(pumpUntil([&] { return store().Alg[7].OK() && !fifo->waitingForReply(); }));
    EXPECT_EQ(shownMessages(), std::vector<std::string>{});
}

TEST_F(ReceiveBanks, SilentInstrumentEndsTheBankKeepingWhatArrived)
{
    FIFOClass::setReplyTimeoutForTests(50);
    fifo = std::make_unique<FIFOClass>();
    const ByteBuffer a = holdMulti(1, 1, "Kept");
    // 2 is not answered at all: the instrument falls silent once multi 1 is in.
    const std::string multi2 = sim->header() + platform::bytesToString({11, 0, 2});
    sim->holdBack([multi2](const std::string& m) { return m.compare(0, multi2.size(), multi2) == 0; });
    fifo->StartRec(8, 0, 0, &label, &bar, &closing);
    ASSERT_TRUE(pumpUntil([&] { return fifo->RecType == 0; }));
    EXPECT_EQ(label.text().toStdString(), FIFOClass::kNoAnswerText);
    EXPECT_EQ(store().Multi[1].DATA, a);
    EXPECT_FALSE(store().Multi[2].OK());
    EXPECT_EQ(closedCount, 0);
    // A late reply no longer drives the ended run.
    sim->transport().clearSent();
    fifo->Receive(dump(11, 2, 32, 0, 0, 1, sim->dumps[{11, 1, 32, 0, 0}]));
    EXPECT_TRUE(sent().empty());
}

TEST_F(ReceiveBanks, StoredAlgorithmsOneByOne)
{
    const ByteBuffer first = editbuftest::pattern(24, 2), second = editbuftest::pattern(24, 3);
    sim->dumps[{5, 1, 32, 0, 0}] = body(first);
    sim->dumps[{5, 2, 32, 0, 0}] = body(second);
    fifo->StartRec(200, 0, 0, &label, &bar, &closing);
    fifo->Obj_End = 2; // the replies come on the next turn of the event loop
    ASSERT_TRUE(pumpUntil([&] { return closedCount > 0; }));
    EXPECT_EQ(store().Alg[1].DATA, first);
    EXPECT_EQ(store().Alg[2].DATA, second);
    EXPECT_EQ(label.text().toStdString(), "Received: Algorithm 2");
    EXPECT_EQ(bar.value(), 2);
    EXPECT_EQ(sent().size(), 2u);
}

// A single stored algorithm asked for by its ID alone goes to the layer current when it was asked
// for; an ID the store has no slot for fails before anything is kept.
TEST_F(ReceiveBanks, ASingleAlgorithmGoesToTheLayerCurrentWhenAsked)
{
    const ByteBuffer alg = editbuftest::pattern(24, 4);
    sim->dumps[{5, 4100, 32, 0, 0}] = body(alg);
    struct CurrentPutBack {
        ~CurrentPutBack() { Declaration_Module::CUR_CHANNEL = Declaration_Module::CUR_LAYER = 0; }
    } putBack;
    Declaration_Module::CUR_CHANNEL = 3;
    Declaration_Module::CUR_LAYER = 1;
    fifo->RequestOne(201, 4100);
    Declaration_Module::CUR_LAYER = 2; // chosen while the answer is on its way
    ASSERT_TRUE(pumpUntil([&] { return store().Alg[4100].OK() && !fifo->waitingForReply(); }));
    EXPECT_EQ(Program_Banks_Module::MtnEDIT[3]().Alg_Data[1], MIDI_codec_Module::Data_Pack(alg).toString());
    EXPECT_FALSE(fifo->FON);

    const std::string data = MIDI_codec_Module::Data_Pack(alg).toString();
    EXPECT_EQ(fifo->Receive_ROM_Alg(0, data, false), "Algorithm 0");
    for (FIFOClass::Int id : {-1, 8192}) {
        SCOPED_TRACE(id);
        EXPECT_THROW(fifo->Receive_ROM_Alg(id, data, false), platform::OutOfBoundsException);
    }
}

} // namespace
