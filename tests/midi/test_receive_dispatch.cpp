// The receive dispatcher's core: which messages are taken apart, acknowledgements and error
// replies, the length-mismatch report and the identity replies, through the loopback transport
// and the simulated instrument.
#include "support/ReceiveTestBench.h"

#include "model/Global_Module.h"
#include "midi/DumpReq_Module.h"
#include "midi/IOClass.h"
#include "midi/InstrumentPresence.h"
#include "editors/midi/MIDI_IO.h"
#include "midi/ObjectModule.h"
#include "midi/Opcode_Module.h"
#include "midi/RunWatchdog.h"
#include "model/Declaration_Module.h"
#include "model/MtnClass.h"
#include "model/ProgramSelection.h"
#include "model/Win_Manage_Module.h"
#include "platform/Exceptions.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QLabel>
#include <QProgressBar>

#include <algorithm>

using testsupport::pumpFor;
using testsupport::pumpUntil;
using testsupport::shownMessages;

namespace {

class ReceiveDispatch : public testsupport::ReceiveTestBench {};

// An error reply for stored program 4097 with code 35.
std::string errorReply(const std::string& header)
{
    return header + platform::bytesToString({2, 32, 1, 32, 0, 0, 35, 0xF7});
}

TEST_F(ReceiveDispatch, ErrorReplyOfTheInstrumentShowsItsText)
{
    sim->send(errorReply(sim->header()));
    ASSERT_TRUE(pumpUntil([] { return !shownMessages().empty(); }));
    EXPECT_EQ(shownMessages().back(), "Error  ID#4097 D: 2 M: 32 S: 0 I: 0 F: 35");
}

TEST_F(ReceiveDispatch, MessagesWithAnotherHeaderAreIgnored)
{
    const std::string ours = sim->header();
    struct Case {
        const char* what;
        std::size_t position;
        int value;
    };
    const Case cases[] = {{"manufacturer", 1, 0x41}, {"family", 2, 65}, {"model", 3, 3}, {"device", 4, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string header = ours;
        header[c.position] = char(c.value);
        shownMessages().clear();
        fifo->Receive(errorReply(header));
        // A data reply of the wrong length would show the mismatch box when taken apart.
        fifo->Receive(header + platform::bytesToString({5, 0, 0, 0, 1, 0, 1, 1, 2, 0xF7}));
        EXPECT_TRUE(shownMessages().empty());
        EXPECT_FALSE(fifo->SendAgain_OK);
    }
}

TEST_F(ReceiveDispatch, TruncatedAndMalformedMessagesChangeNothing)
{
    const std::string full = errorReply(sim->header());
    for (std::size_t n = 0; n < full.size(); ++n) {
        SCOPED_TRACE(n);
        fifo->Receive(full.substr(0, n));
    }
    std::string noEnd = full;
    noEnd.back() = 0x00;
    fifo->Receive(noEnd);
    fifo->Receive(std::string(1, char(0xF7)));
    EXPECT_TRUE(shownMessages().empty());
    EXPECT_EQ(fifo->RecType, 0);
}

TEST_F(ReceiveDispatch, ObjectTransferMessagesGoToTheTransferObject)
{
    const int before = ObjectModule::I_O_I().ReceivedCount();
    fifo->Receive(sim->header() + platform::bytesToString({0x5A, 1, 0xF7}));
    fifo->Receive(sim->header() + platform::bytesToString({0x5B, 2, 3, 4, 5, 6, 7, 8, 0xF7}));
    EXPECT_EQ(ObjectModule::I_O_I().ReceivedCount(), before + 2);
    EXPECT_TRUE(shownMessages().empty());
}

TEST_F(ReceiveDispatch, DataReplyWithoutDataLeavesTheFollowUpPending)
{
    Opcode_Module::ACK_OPCODE = 1301;
    fifo->Receive(dump(2, 0, 0, 0, 0, 1)); // 13 bytes: no data
    EXPECT_EQ(Opcode_Module::ACK_OPCODE, 1301);

    struct Case {
        int64_t pending;
        int64_t after;
    };
    for (const Case& c : {Case{1301, 0}, Case{1355, 0}, Case{2000, 2000}, Case{3002, 3002}}) {
        Opcode_Module::ACK_OPCODE = c.pending;
        fifo->Receive(dump(3, 0, 0, 0, 0, 1, platform::bytesToString({1, 2, 3})));
        EXPECT_EQ(Opcode_Module::ACK_OPCODE, c.after) << c.pending;
    }
}

TEST_F(ReceiveDispatch, WrongLengthAlgorithmShowsTheBoxOnEveryOtherMismatch)
{
    const std::string reply = dump(5, 0, 3, 1, 2, 1, std::string(29, '\x01')); // 42 bytes: one too many
    fifo->Receive(reply);
    ASSERT_EQ(shownMessages().size(), 1u);
    EXPECT_EQ(shownMessages()[0], "Expected size : 40 Received: 41");
    fifo->Receive(reply);
    EXPECT_EQ(shownMessages().size(), 1u);
    fifo->Receive(reply);
    EXPECT_EQ(shownMessages().size(), 2u);
    // A new dispatcher starts again with a box.
    fifo = std::make_unique<FIFOClass>();
    fifo->Receive(reply);
    EXPECT_EQ(shownMessages().size(), 3u);
}

// ---- Acknowledgements ---------------------------------------------------------------------

class SpoolBench : public ReceiveDispatch {
protected:
    std::string item(int i) const { return dump(2, 0, 0, 1, i, 1, std::string(4, char(i))); }
    // Queues the messages and starts the spool in its progress window; returns when it ended.
    void runSpool(int messages)
    {
        Write_Module::SendSpool = std::make_unique<SpoolClass>();
        for (int i = 0; i < messages; ++i)
            Write_Module::SendSpool->Add(item(i), "Layer " + std::to_string(i));
        // Should the progress window outlive its spool, it is closed as the user would.
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [] {
            if (!Write_Module::SendSpoolON)
                if (QWidget* w = QApplication::activeModalWidget())
                    w->close();
        });
        closer.start(20);
        Write_Module::SendSpool->Start(1);
    }
    void TearDown() override
    {
        Write_Module::SpoolTimeoutMs = savedTimeout;
        ReceiveDispatch::TearDown();
    }
    int savedTimeout = Write_Module::SpoolTimeoutMs;
};

TEST_F(SpoolBench, AcknowledgementsReleaseTheNextMessage)
{
    // Each message reaches the instrument only after the one before was acknowledged: when the
    // instrument receives message i, the editor has sent exactly i + 1 messages.
    std::vector<std::size_t> sentWhenReceived;
    sim->transport().setPeer([this, &sentWhenReceived](const std::string& m) {
        sentWhenReceived.push_back(sent().size());
        sim->send(sim->header() + m.substr(5, 6) + std::string(1, '\0') + std::string(1, char(0xF7)));
    });
    runSpool(3);
    ASSERT_EQ(sent(), (std::vector<std::string>{item(0), item(1), item(2)}));
    EXPECT_EQ(sentWhenReceived, (std::vector<std::size_t>{1, 2, 3}));
    EXPECT_FALSE(Write_Module::SendSpoolON);
}

TEST_F(SpoolBench, PendingFollowUpTakesTheAcknowledgement)
{
    sim->setSilent(true);
    std::vector<std::size_t> pointers;
    const std::string ack = dump(2, 0, 0, 1, 0, 0);
    auto step = [&](int64_t opcode) {
        Opcode_Module::ACK_OPCODE = opcode;
        fifo->Receive(ack);
        pointers.push_back(Write_Module::SendSpool->Pointer());
    };
    QTimer::singleShot(10, [&] { step(1301); });
    QTimer::singleShot(20, [&] { step(0); });
    QTimer::singleShot(30, [&] { step(0); });
    QTimer::singleShot(40, [&] { fifo->Receive(ack); }); // the last message's acknowledgement ends it
    runSpool(3);
    EXPECT_EQ(pointers, (std::vector<std::size_t>{1, 2, 3}));
    EXPECT_EQ(Opcode_Module::ACK_OPCODE, 0);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(countSent(item(i)), 1) << i; // beside them only what the follow-up itself sent
}

// An error reply to the message the spool sent is its refusal: the spool stops at once, says so
// (the instrument answered, so the editor stays on line), and sends nothing after it.
TEST_F(SpoolBench, AnErrorReplyToTheMessageSentStopsTheSpoolAtOnceAsARefusal)
{
    Write_Module::SpoolTimeoutMs = 60000; // only the refusal can end the spool within the test
    sim->refusedDumps[{2, 0, 0, 1, 1}] = 36;
    QElapsedTimer took;
    took.start();
    runSpool(3);
    EXPECT_LT(took.elapsed(), Write_Module::SpoolTimeoutMs);
    EXPECT_FALSE(Write_Module::SendSpoolON);
    EXPECT_EQ(sent().size(), 2u); // the message after the refused one never went out
    ASSERT_FALSE(shownMessages().empty());
    EXPECT_EQ(shownMessages().back(), "The instrument refused the transfer (Error  ID#0 D: 2 M: 0 S: 1 I: 1 F: 36).");
    EXPECT_FALSE(InstrumentPresence::offLine());
}

TEST_F(ReceiveDispatch, AcknowledgementNobodyWaitsForChangesNothing)
{
    std::string seen;
    ReceiveHooks::acknowledgementListener = [&](const std::string& b) { seen = b; };
    fifo->Receive(dump(11, 0, 0, 2, 4, 0));
    EXPECT_EQ(seen.size(), 12u);
    EXPECT_EQ(uint8_t(seen[8]), 2);
    EXPECT_TRUE(shownMessages().empty());
    EXPECT_EQ(fifo->RecType, 0);
}

// The acknowledgement and error handling reads every field up to the mode byte (byte 10): a text
// that ends before it fails there and nothing is shown.
TEST_F(ReceiveDispatch, AReplyTextEndingBeforeItsModeByteFails)
{
    for (std::size_t n : {0u, 5u, 10u}) {
        SCOPED_TRACE(n);
        EXPECT_THROW(fifo->MtnERRORMESS(std::string(n, '\x0B')), platform::OutOfBoundsException);
    }
    EXPECT_TRUE(shownMessages().empty());
}

// Outside a run, a stored chain's box replies ask for the next box up to the count of the chain the
// store holds, whatever it claims; a reply text without even its F7 is routed like any other; an ID
// without a store slot and a current channel outside the channel table fail where they are read.
class CurrentObjectReplies : public testsupport::ReceiveRunBench {};

TEST_F(CurrentObjectReplies, OutsideARunTheyFollowTheStoreAndFailOutsideIt)
{
    platform::ByteBuffer image(400);
    image.setByte(20, 20);
    image.setByte(369, 20); // twenty boxes claimed
    Declaration_Module::MtnOBJ().FXXChain[5].DATA = image;
    const std::string box15(12, '\0');
    sim->transport().clearSent();
    fifo->ReceiveROMCur(box15 + "x", 5, 13, 16 + 15, 0, 1);
    EXPECT_EQ(countSent(request(13, 5, 32, 16 + 16, 0)), 1);
    fifo->ReceiveROMCur(std::string(11, '\0'), 7, 13, 0, 0, 1);
    EXPECT_EQ(countSent(request(13, 7, 32, 16, 0)), 1);
    fifo->ReceiveROMCur(box15, 7, 13, 0, 0, 1); // no data: nothing
    EXPECT_EQ(countSent(request(13, 7, 32, 16, 0)), 1);
    // The store holds no image of chain 7, and chain 8's ends before its count: their box 0
    // replies ask for no further box.
    Declaration_Module::MtnOBJ().FXXChain[8].DATA = platform::ByteBuffer(100);
    for (FIFOClass::Int id : {7, 8}) {
        EXPECT_NO_THROW(fifo->ReceiveROMCur(box15 + "x", id, 13, 16, 0, 1));
        EXPECT_EQ(countSent(request(13, int(id), 32, 17, 0)), 0);
    }
    Declaration_Module::MtnOBJ().FXXChain.clear(8);

    EXPECT_THROW(fifo->ReceiveROMCur(box15 + "x", 9000, 13, 16, 0, 1), platform::OutOfBoundsException);
    const FIFOClass::Int channel = Declaration_Module::CUR_CHANNEL;
    Declaration_Module::CUR_CHANNEL = 17;
    EXPECT_THROW(fifo->Receive_ROM_Prog_Comm_Cur(5, ""), platform::OutOfBoundsException);
    Declaration_Module::CUR_CHANNEL = channel;
    Declaration_Module::MtnOBJ().FXXChain.clear(5);
}

// The get-channel command's answer names the instrument's channel where replies carry their mode,
// 0 to 15: in program mode the editor takes it where it works on another channel. It is no
// acknowledgement (a waiting follow-up stays), no data reply and no error reply (nothing shown);
// a value beyond 15 names no channel, and in multi mode the current channel is the zone shown.
TEST_F(ReceiveDispatch, GetChannelAnswerMakesTheInstrumentsChannelCurrent)
{
    using Int = int64_t;
    std::vector<Int> chosen;
    auto before = ProgramSelection::installChannelChoice([&](Int channel) { chosen.push_back(channel); });
    const Int keptChannel = Declaration_Module::CUR_CHANNEL, keptMode = Win_Manage_Module::Mtn_Mode;
    struct Case {
        int type, answer;
        Int current, mode, followUp;
        std::vector<Int> chosen;
    };
    const Case cases[] = {
        {51, 0, 5, 0, 0, {0}},      {51, 0, 0, 0, 0, {}},     {51, 1, 0, 0, 0, {1}},  {51, 9, 0, 0, 0, {9}},
        {51, 15, 15, 0, 0, {}},     {51, 16, 0, 0, 0, {}},    {51, 127, 3, 0, 0, {}}, {51, 5, 0, 1, 0, {}},
        {51, 5, 0, 0, 3002, {5}},   {51, 0, 5, 0, 1301, {0}}, {2, 0, 5, 0, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.type << " " << c.answer << " " << c.current << " " << c.mode << " "
                                          << c.followUp);
        chosen.clear();
        shownMessages().clear();
        Declaration_Module::CUR_CHANNEL = c.current;
        Win_Manage_Module::Mtn_Mode = c.mode;
        Opcode_Module::ACK_OPCODE = c.followUp;
        fifo->Receive(dump(c.type, 0, 0, 0, 0, c.answer));
        EXPECT_EQ(chosen, c.chosen);
        EXPECT_EQ(Opcode_Module::ACK_OPCODE, c.followUp);
        EXPECT_TRUE(shownMessages().empty());
    }
    Opcode_Module::ACK_OPCODE = 0;
    Declaration_Module::CUR_CHANNEL = keptChannel;
    Win_Manage_Module::Mtn_Mode = keptMode;
    ProgramSelection::installChannelChoice(std::move(before));
}

// ---- Error replies and silence end a run --------------------------------------------------

class RunBench : public ReceiveDispatch {
protected:
    QLabel label;
    QProgressBar bar;
    platform::Timer closing{nullptr, 10};
    bool closed = false;
    void SetUp() override
    {
        ReceiveDispatch::SetUp();
        closing.setAction([this] { closed = true; });
    }
};

TEST_F(RunBench, ErrorReplyEndsTheRunNamingWhatWasRefused)
{
    sim->dumpErrors[{2, 0, 4, 1, 0}] = 33;
    fifo->StartRec(206, 4, 0, &label, &bar, &closing);
    EXPECT_EQ(label.text().toStdString(), "Requesting Layer 1...");
    ASSERT_TRUE(pumpUntil([&] { return fifo->RecType == 0; }));
    EXPECT_EQ(label.text().toStdString(),
              "The instrument refused channel 5's program (Error  ID#0 D: 2 M: 4 S: 1 I: 0 F: 33) - receive stopped.");
    EXPECT_FALSE(fifo->waitingForReply());
    EXPECT_FALSE(fifo->TIMR_ON);
    ASSERT_TRUE(pumpUntil([&] { return sim->transport().pending() == 0; }));
    pumpFor(30); // the closing timer (10 ms) must not fire
    EXPECT_FALSE(closed); // the window stays, showing why
    EXPECT_TRUE(shownMessages().empty());
}

TEST_F(RunBench, SilentInstrumentTimesOutWithAClearMessage)
{
    FIFOClass::setReplyTimeoutForTests(40);
    sim->setSilent(true);
    fifo = std::make_unique<FIFOClass>();
    fifo->StartRec(2006, 0, 15, &label, &bar, &closing);
    EXPECT_EQ(label.text().toStdString(), "Requesting Zone 16...");
    EXPECT_EQ(sent().back(), request(11, 0, 0, 2, 15));
    EXPECT_TRUE(fifo->waitingForReply());
    ASSERT_TRUE(pumpUntil([&] { return fifo->RecType == 0; }, 30000));
    EXPECT_EQ(label.text().toStdString(), FIFOClass::kNoAnswerText);
    EXPECT_FALSE(fifo->FON);
    EXPECT_FALSE(closed);
}

TEST_F(RunBench, ARequestLeftUnansweredSaysWhetherTheInstrumentSpokeMeanwhile)
{
    struct Case {
        const char* what;
        bool speaks;
        const char* shown;
    };
    const Case cases[] = {
        {"silent", false, FIFOClass::kNoAnswerText},
        {"speaks of other things", true, FIFOClass::kNotSentText},
    };
    sim->setSilent(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fifo->StartRec(2006, 0, 15, &label, &bar, &closing);
        ASSERT_TRUE(fifo->waitingForReply());
        if (c.speaks)
            fifo->Receive(dump(5, 4097, 32, 0, 0, 0)); // an acknowledgement nothing waits on
        EXPECT_TRUE(fifo->waitingForReply()); // it does not answer the run
        EXPECT_EQ(RunWatchdog::expireNow(RunWatchdog::Kind::Receive), 1);
        EXPECT_EQ(fifo->RecType, 0);
        EXPECT_FALSE(fifo->waitingForReply());
        EXPECT_EQ(label.text().toStdString(), c.shown);
    }
}

TEST_F(RunBench, RunWithoutRequestWaitsForNothing)
{
    for (int64_t code : {300, 12345}) {
        fifo->StartRec(code, 0, 0, &label, &bar, &closing);
        EXPECT_EQ(fifo->RecType, code);
        EXPECT_TRUE(fifo->FON);
        EXPECT_TRUE(fifo->TIMR_ON);
        EXPECT_FALSE(fifo->waitingForReply());
    }
    EXPECT_TRUE(sent().empty());
}

TEST_F(RunBench, StartRecRequestsByCode)
{
    struct Case {
        int64_t code, x, y;
        std::string request;
    };
    const Case cases[] = {
        {9, 2, 5, request(11, 261, 32, 0, 0)},   {501, 0, 7, request(13, 7, 32, 0, 0)},
        {201, 32, 1, request(5, 4097, 32, 0, 0)}, {206, 3, 0, request(2, 0, 3, 1, 0)},
        {205, 0, 6, request(2, 0, 6, 0, 0)},     {10, 0, 0, request(11, 0, 0, 0, 0)},
        {200, 0, 0, request(5, 1, 32, 0, 0)},    {13, 0, 0, request(13, 1, 32, 0, 0)},
    };
    sim->setSilent(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        sim->transport().clearSent();
        fifo = std::make_unique<FIFOClass>();
        fifo->StartRec(c.code, c.x, c.y, &label, &bar, &closing);
        ASSERT_EQ(sent().size(), 1u);
        EXPECT_EQ(sent()[0], c.request);
    }
}

// ---- Identity replies ---------------------------------------------------------------------

class Identity : public ReceiveDispatch {
protected:
    void SetUp() override
    {
        ReceiveDispatch::SetUp();
        // The MIDI setup window shows the connection text; made first, as the editor has it from
        // start-up on, with the instrument's ports open behind it.
        MIDI_IO::instance();
        sim->transport().openOutput(0);
        sim->transport().openInput(platform::MidiInputRole::Instrument, 0);
        sim->transport().clearSent();
    }
    std::string reply(int family, int familyHigh, int member, int memberHigh, const std::string& version,
                      int manufacturer = InstrumentIds::kManufacturerId) const
    {
        std::string r = platform::bytesToString({0xF0, 0x7E, 0, 0x06, 0x02, manufacturer, family, familyHigh, member,
                                                 memberHigh});
        r += version;
        r.push_back(char(0xF7));
        return r;
    }
    std::string connectionText() const { return MIDI_IO::instance().StatC->text().toStdString(); }
    // Built when used: the header takes the instrument's identity set up by the bench.
    std::string masterMidiRequest() const { return request(4, 0, 0, 0, 0); }
};

TEST_F(Identity, TheInstrumentIsIdentifiedThroughThePoll)
{
    MIDI_Module::POLL();
    ASSERT_TRUE(pumpUntil([] { return Global_Module::offline; }));
    EXPECT_EQ(connectionText(), " Talmero Vorlan OS Software version: 1.25");
    EXPECT_EQ(MIDI_Module::ON_START_Sequence, 202);
    EXPECT_EQ(countSent(masterMidiRequest()), 1);
}

TEST_F(Identity, ModelsAndVersions)
{
    struct Case {
        int family, member;
        std::string version;
        std::string text;
        bool connected;
    };
    const Case cases[] = {
        {70, 2, std::string("2.1\0", 4), " Talmero Vorlan OS Software version: 2.01", true},
        {70, 2, "2.15", " Talmero Vorlan OS Software version: 2.15", true},
        {65, 1, "1.00", " Talmero Belmar OS Software version: 1.00", true},
        {68, 3, "3.10", " Talmero Lumo OS Software version: 3.10", true},
        {65, 2, "1.00", "", true},
        {69, 2, "1.00", "Connected - Device Unknown", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Global_Module::offline = false;
        MIDI_Module::ON_START_Sequence = 101;
        sim->transport().clearSent();
        fifo->Receive(reply(c.family, 0, c.member, 0, c.version));
        EXPECT_EQ(connectionText(), c.text);
        EXPECT_EQ(Global_Module::offline, c.connected);
        EXPECT_EQ(MIDI_Module::ON_START_Sequence, 202);
        EXPECT_EQ(countSent(masterMidiRequest()), 1);
    }
    // A later reply refreshes the text but requests nothing.
    sim->transport().clearSent();
    fifo->Receive(reply(70, 0, 2, 0, "2.20"));
    EXPECT_EQ(connectionText(), " Talmero Vorlan OS Software version: 2.20");
    EXPECT_TRUE(sent().empty());
}

TEST_F(Identity, EarlierFamilyWarnsButNeverQuits)
{
    bool quitRequested = false;
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, [&] { quitRequested = true; });
    struct Case {
        int member;
        std::string text;
        std::string warning;
    };
    const Case cases[] = {
        {19, " Talmero Dravel OS Software version: 1.00", ""},
        {10, " Talmero Mtn Oro OS Software version: 1.00", "This vesion will not work correctly with the Mtn Oro."},
        {64, " Talmero Mtn OS Software version: 1.00", "This vesion will not work correctly with the Mtn."},
        {99, "Talmero Mtn Family - Device Unknown", ""},
    };
    MIDI_Module::ON_START_Sequence = 101;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.member);
        shownMessages().clear();
        fifo->Receive(reply(70, 64, 0, c.member, "1.00")); // position 7 decides before position 6
        EXPECT_EQ(connectionText(), c.text);
        if (c.warning.empty())
            EXPECT_TRUE(shownMessages().empty());
        else
            EXPECT_EQ(shownMessages(), std::vector<std::string>{c.warning});
    }
    ASSERT_TRUE(testsupport::settle());
    pumpFor(20); // no quit, no going off line and no message may follow the replies
    EXPECT_FALSE(quitRequested);
    EXPECT_FALSE(Global_Module::offline);
    EXPECT_EQ(MIDI_Module::ON_START_Sequence, 101);
    EXPECT_TRUE(sent().empty());
}

// Only a reply that marks the instrument connected (one of the current families) brings the editor
// back on line: an earlier-family model or an unknown family shows its text and leaves the editor
// off line, so nothing the editor holds is sent to it.
TEST_F(Identity, OnlyTheCurrentFamiliesBringTheEditorBackOnLine)
{
    sim->setSilent(true);
    MIDI_Module::POLL();
    InstrumentPresence::answerTimedOut();
    ASSERT_TRUE(InstrumentPresence::offLine());
    sim->transport().clearSent();
    fifo->Receive(reply(70, 64, 0, 19, "1.00")); // the Dravel, of the earlier family
    EXPECT_EQ(connectionText(), " Talmero Dravel OS Software version: 1.00");
    EXPECT_TRUE(InstrumentPresence::offLine());
    fifo->Receive(reply(69, 0, 2, 0, "1.00"));
    EXPECT_EQ(connectionText(), "Connected - Device Unknown");
    EXPECT_TRUE(InstrumentPresence::offLine());
    EXPECT_FALSE(Global_Module::offline);
    fifo->Receive(reply(70, 0, 2, 0, "1.25"));
    EXPECT_EQ(connectionText(), " Talmero Vorlan OS Software version: 1.25");
    EXPECT_FALSE(InstrumentPresence::offLine());
    EXPECT_TRUE(Global_Module::offline);
}

TEST_F(Identity, ShortOrForeignRepliesAreIgnored)
{
    MIDI_Module::ON_START_Sequence = 101;
    const std::string good = reply(70, 0, 2, 0, "1.25");
    for (std::size_t n = 0; n < good.size() - 1; ++n)
        fifo->Receive(good.substr(0, n));
    fifo->Receive(reply(70, 0, 2, 0, "1.25", 0x41)); // another maker's instrument
    EXPECT_FALSE(Global_Module::offline);
    EXPECT_EQ(MIDI_Module::ON_START_Sequence, 101);
    EXPECT_TRUE(sent().empty());
}

} // namespace

