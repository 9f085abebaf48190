// Dump requests, the transmit spool's pacing, the acknowledgement follow-ups, remote commands,
// deletes confirmed (or not) by the simulated instrument, and the deferred-action timers.
#include "model/Declaration_Module.h"
#include "midi/ClockWin.h"
#include "midi/RunWatchdog.h"
#include "midi/DumpReq_Module.h"
#include "midi/IOClass.h"
#include "editors/midi/M_BAR_PN.h"
#include "midi/Master_Module.h"
#include "midi/Model_Module.h"
#include "midi/NRPN_Module.h"
#include "midi/ObjectModule.h"
#include "midi/Write_Module.h"
#include "model/MtnClass.h"
#include "model/StoredObjectViews.h"
#include "platform/Exceptions.h"
#include "support/ReceiveTestBench.h"

#include <QApplication>
#include <QTimer>

using platform::ByteBuffer;
using platform::bytesToString;
using testsupport::shownMessages;

namespace {

ByteBuffer image(const std::string& name, std::size_t body)
{
    std::string text = name;
    text.resize(20, '\0');
    text += std::string(body, '\x21');
    return ByteBuffer::fromString(text);
}

class Commands : public testsupport::TransferTestBench {
protected:
    void SetUp() override
    {
        TransferTestBench::SetUp();
        Declaration_Module::CUR_CHANNEL = 0;
        Opcode_Module::ACK_OPCODE = 0;
        NRPN_Module::Reset_NRPNs();
    }
    // What the editor sent after the header, for the last message.
    std::string lastBody() const { return sent().empty() ? std::string() : sent().back().substr(5); }
    std::string item(int i) const { return dump(2, 0, 0, 1, i, 1, std::string(4, char(i))); }
};

} // namespace

TEST_F(Commands, DumpRequestsCarryTheirFields)
{
    struct Case {
        std::function<void()> ask;
        std::vector<int> fields; // type, ID high, ID low, slot, part, sub
    };
    const std::vector<Case> cases = {
        {[] { DumpReq_Module::ASK_PROGRAM_COMM(0, 5); }, {2, 0, 0, 5, 0, 0}},
        {[] { DumpReq_Module::ASK_PROGRAM_COMM(200, 5); }, {2, 1, 0x48, 32, 0, 0}},
        {[] { DumpReq_Module::ASK_ALG(300, 3, 7); }, {5, 2, 44, 32, 0, 0}},
        {[] { DumpReq_Module::ASK_ALG(0, 3, 7); }, {5, 0, 0, 3, 1, 7}},
        {[] { DumpReq_Module::ASK_FX_CHAINBOX(0, 2, 15, 33); }, {13, 0, 0, 2, 31, 33}},
        {[] { DumpReq_Module::ASK_FX_CHAINBOX(8191, 2, 15, 33); }, {13, 63, 127, 32, 31, 0}},
        {[] { DumpReq_Module::ASK_SETUP_CCS(12, 4); }, {11, 0, 12, 32, 4, 0}},
        {[] { DumpReq_Module::ASK_SETUP_CCS(0, 4); }, {11, 0, 0, 0, 4, 4}},
        {[] { DumpReq_Module::ASK_SETUP_ZONE(12, 4); }, {11, 0, 12, 32, 2, 4}},
        {[] { DumpReq_Module::ASK_SUMMARY_PROGRAM(128, 1); }, {2, 1, 0, 32, 3, 0}},
        {[] { DumpReq_Module::ASK_PROGRAM_FM(0, 4, 9); }, {2, 0, 0, 4, 9, 9}},
        {[] { DumpReq_Module::ASK_PROGRAM_PAD(0, 4); }, {2, 0, 0, 4, 11, 0}},
        {[] { DumpReq_Module::ASK_FX_PRESET(4100, 1, 2); }, {12, 32, 4, 0, 1, 2}},
        {[] { DumpReq_Module::ASK_MASTER_MESS(); }, {4, 0, 0, 0, 5, 0}},
        {[] { DumpReq_Module::ASK_SUMMARY_SETUP(0); }, {11, 0, 0, 0, 3, 0}},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        sim->transport().clearSent();
        cases[i].ask();
        ASSERT_EQ(sent().size(), 1u) << i;
        std::string expected;
        for (int f : cases[i].fields)
            expected.push_back(char(f));
        EXPECT_EQ(lastBody(), expected + bytesToString({0, 0xF7})) << i;
    }
    sim->transport().clearSent();
    DumpReq_Module::ASK_FX_PRESET(0, 1, 0);
    DumpReq_Module::ASK_SUMMARY_SETUP(-1);
    DumpReq_Module::ASK_ROM_PROGRAM(0);
    EXPECT_TRUE(sent().empty());
    // A field that does not fit a data byte has no message: the request is refused before a byte
    // of it is built, and nothing goes out.
    const std::vector<std::array<int64_t, 5>> outOfRange = {
        {16384, 2, 32, 0, 0}, {-1, 2, 32, 0, 0}, {0, 128, 0, 0, 0}, {0, 2, 200, 0, 0}, {0, 13, 2, 216, 0}, {0, 2, 0, 0, -1}};
    for (const auto& f : outOfRange) {
        EXPECT_EQ(DumpReq_Module::requestMessage(f[0], f[1], f[2], f[3], f[4]), "") << f[0] << " " << f[3];
        EXPECT_FALSE(DumpReq_Module::Dump_Request(f[0], f[1], f[2], f[3], f[4]));
    }
    EXPECT_FALSE(DumpReq_Module::ASK_FX_CHAINBOX(0, 2, 200, 33));
    EXPECT_FALSE(DumpReq_Module::ASK_PROGRAM_COMM(20000, 0));
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(DumpReq_Module::GET_BANK_N(8191), 63);
    EXPECT_EQ(DumpReq_Module::GET_PROG_N(8191), 127);
    EXPECT_EQ(Model_Module::Dump_Print(0, 2, 3, 1, 4, "\x10\xF7", 3).substr(5), bytesToString({2, 0, 0, 3, 1, 4, 3, 0x10, 0xF7}));
}

TEST_F(Commands, SaveAsDumpsSplitTheIdAndBothSendEntriesSendTheSameBytes)
{
    const std::string name = std::string("Save Name", 9) + std::string(9, ' ') + "\xF7";
    const std::string expected = MIDI_Module::SYSEX_HEADER() + bytesToString({0x0B, 39, 8, 0, 0, 0, 0x11}) + name;
    sim->transport().clearSent();
    EXPECT_TRUE(Model_Module::Dump_Send(5000, 11, 0, 0, 0, name, 17));
    EXPECT_TRUE(Model_Module::Dump_Send_Slow(5000, 11, 0, 0, 0, name, 17));
    ASSERT_EQ(sent().size(), 2u);
    EXPECT_EQ(sent()[0], expected);
    EXPECT_EQ(sent()[1], expected);
}

TEST_F(Commands, ASetupSummaryRequestShowsTheStoredSetupsZonesFirst)
{
    // Stored setup 9 of two zones (new layout, zones of 261 bytes).
    ByteBuffer multi(462 + 2 * 261);
    multi.setByte(23, 3);
    multi.setByte(24, 12);
    multi.setByte(67, 2);
    Declaration_Module::MtnOBJ->Multi[9].CopyFrom(multi);
    std::vector<std::string> seen;
    StoredObjectViews::views().zoneStrip = [&](int64_t last) {
        seen.push_back("strip " + std::to_string(last) + " after " + std::to_string(sent().size()) + " sent");
    };
    for (int64_t id : {int64_t(9), int64_t(0)}) {
        sim->transport().clearSent();
        DumpReq_Module::ASK_SUMMARY_SETUP(id);
        ASSERT_EQ(sent().size(), 1u) << id;
        EXPECT_EQ(lastBody(), bytesToString({11, 0, int(id), id ? 32 : 0, 3, 0, 0, 0xF7})) << id;
    }
    // Only the stored setup's request fills the strip, and before it goes out.
    EXPECT_EQ(seen, std::vector<std::string>{"strip 1 after 0 sent"});
    StoredObjectViews::clear();
}

TEST_F(Commands, ASecondSendWhileASpoolRunsIsQueuedBehindIt)
{
    std::vector<std::string> second{dump(2, 0, 0, 1, 7, 1, "B"), dump(2, 0, 0, 1, 8, 1, "C")};
    bool startReturned = false;
    QTimer::singleShot(0, [&] {
        // A new producer replaces the global spool and starts it while the first one runs.
        Write_Module::SendSpool = std::make_unique<SpoolClass>();
        for (const auto& m : second)
            Write_Module::SendSpool->Add(m, "second");
        Write_Module::SendSpool->Start(1);
        startReturned = true;
    });
    Write_Module::SendSpool = std::make_unique<SpoolClass>();
    for (int i = 0; i < 3; ++i)
        Write_Module::SendSpool->Add(item(i), "first");
    Write_Module::SendSpool->Start(1);
    EXPECT_TRUE(startReturned);
    EXPECT_EQ(sent(), (std::vector<std::string>{item(0), item(1), item(2), second[0], second[1]}));
    EXPECT_FALSE(Write_Module::SendSpoolON);
    EXPECT_TRUE(shownMessages().empty());
}

TEST_F(Commands, PauseHoldsTheSpoolUntilContinued)
{
    std::size_t heldAt = 0;
    QTimer::singleShot(0, [&] { Write_Module::SendSpool->Pause = true; });
    QTimer::singleShot(80, [&] {
        heldAt = Write_Module::SendSpool->Pointer();
        Write_Module::SendSpool->Contin();
    });
    Write_Module::SendSpool = std::make_unique<SpoolClass>();
    for (int i = 0; i < 3; ++i)
        Write_Module::SendSpool->Add(item(i), "x");
    Write_Module::SendSpool->Start(1);
    EXPECT_EQ(heldAt, 1u);
    EXPECT_EQ(sent().size(), 3u);
    EXPECT_TRUE(shownMessages().empty()); // a paused spool does not time out
}

TEST_F(Commands, SpoolStartOnEmptyOrUnknownModeAndSendOnANeverStartedSpool)
{
    Write_Module::SendSpool = std::make_unique<SpoolClass>();
    Write_Module::SendSpool->Start(1);
    Write_Module::SendSpool->Add(item(0), "x");
    Write_Module::SendSpool->Start(3);
    EXPECT_TRUE(sent().empty());
    EXPECT_FALSE(M_BAR_PN::exists());
    Write_Module::SendSpoolON = true;
    Write_Module::SendSpool->Send();
    EXPECT_FALSE(Write_Module::SendSpoolON);
    EXPECT_EQ(Write_Module::SendSpool->Count(), 0u);
    EXPECT_TRUE(sent().empty());
}

// The spool reads an error reply's fields up to its mode byte (byte 10 of the receive buffer),
// running or not: a text that ends before it fails, and a whole one is shown as the error line.
TEST_F(Commands, TheSpoolsErrorLineNeedsTheReplyUpToItsModeByte)
{
    for (std::size_t n : {0u, 5u, 10u}) {
        SCOPED_TRACE(n);
        SpoolClass idle;
        EXPECT_THROW(idle.MtnERRORMESS(std::string(n, '\x02')), platform::OutOfBoundsException);
    }
    std::string shown;
    bool threw = false;
    QTimer::singleShot(0, [&] {
        try {
            Write_Module::SendSpool->MtnERRORMESS(std::string(9, '\x01'));
        } catch (const platform::OutOfBoundsException&) {
            threw = true;
        }
        // Type 2, ID 4097, slot 32, part 0, sub 0, mode 35: no message of the spool's.
        Write_Module::SendSpool->MtnERRORMESS(std::string(4, '\0') + bytesToString({2, 32, 1, 32, 0, 0, 35}));
        shown = Write_Module::SendSpool->StatusText();
        Write_Module::SendSpool->Finish();
    });
    Write_Module::SendSpool = std::make_unique<SpoolClass>();
    for (int i = 0; i < 2; ++i)
        Write_Module::SendSpool->Add(item(i), "x");
    sim->setSilent(true);
    Write_Module::SendSpool->Start(1);
    EXPECT_TRUE(threw);
    EXPECT_EQ(shown, "Error  ID#4097 D: 2 M: 32 S: 0 I: 0 F: 35");
}

TEST_F(Commands, RemoteCommandsHaveTheirBytes)
{
    Declaration_Module::CUR_CHANNEL = 5;
    Master_Module::COM_ChangeProgram(2, 300);
    EXPECT_EQ(lastBody(), bytesToString({0x20, 2, 2, 0x2C, 0xF7}));
    EXPECT_EQ(Declaration_Module::CUR_Prg[2], 300);
    // The channel is no argument the command checks: one with no program entry is the index error.
    EXPECT_THROW(Master_Module::COM_ChangeProgram(17, 300), platform::OutOfBoundsException);
    EXPECT_EQ(sent().size(), 1u);
    Master_Module::COM_ChangeSetup(-1);
    EXPECT_EQ(sent().size(), 1u);
    // Past the store's last ID the command still goes out and the ID becomes current; bringing
    // the stored multi of that ID then fails out of bounds.
    EXPECT_THROW(Master_Module::COM_ChangeSetup(8192), platform::OutOfBoundsException);
    EXPECT_EQ(lastBody(), bytesToString({0x11, 64, 0, 0xF7}));
    EXPECT_EQ(Declaration_Module::CUR_SetNo, 8192);
    Declaration_Module::CUR_SetNo = 0;
    ASSERT_EQ(sent().size(), 2u);
    Master_Module::COM_FXBOXChange(33, 4, 4100);
    EXPECT_EQ(lastBody(), bytesToString({0x48, 5, 33, 4, 0x20, 4, 0xF7}));
    Master_Module::COM_FXBOXInsert(1, 16);
    EXPECT_EQ(sent().size(), 3u);
    EXPECT_EQ(Opcode_Module::ACK_OPCODE, 0);
    // The insert records the follow-up code and the chain, nothing else of the register.
    Opcode_Module::ACK_Type = 11;
    Master_Module::COM_FXBOXInsert(1, 15);
    EXPECT_EQ(lastBody(), bytesToString({0x23, 5, 1, 15, 0xF7}));
    EXPECT_EQ(Opcode_Module::ACK_OPCODE, 1301);
    EXPECT_EQ(Opcode_Module::ACK_LayerPlus, 1);
    EXPECT_EQ(Opcode_Module::ACK_Type, 11);
    Opcode_Module::ACK_Type = 0;

    // The acknowledgement asks for the chain again on the channel current at that moment.
    Declaration_Module::CUR_CHANNEL = 3;
    fifo->Receive(dump(13, 0, 0, 0, 0, 0));
    EXPECT_EQ(Opcode_Module::ACK_OPCODE, 0);
    EXPECT_EQ(lastBody(), bytesToString({13, 0, 0, 3, 0, 1, 0, 0xF7}));

    // Parameter-message commands.
    sim->transport().clearSent();
    Master_Module::COM_ALGSave(0, 2, 4096);
    ASSERT_FALSE(sent().empty());
    EXPECT_EQ(sent()[sent().size() - 2], bytesToString({0xB0, 118, 96}));
    EXPECT_EQ(sent().back(), bytesToString({0xB0, 119, 0}));
    sim->transport().clearSent();
    Master_Module::COM_Mode(2);
    EXPECT_TRUE(sent().empty());
    Master_Module::COM_Mode(0);
    EXPECT_EQ(sent().front(), bytesToString({0xB0, 110, 12})); // the full address after a reset
    sim->transport().clearSent();
    Master_Module::AL_Input_no(1, 3, 2, 5);
    EXPECT_TRUE(sent().empty());
}

TEST_F(Commands, AnObjectLeavesTheStoreOnlyWhenTheInstrumentConfirmsItsDelete)
{
    testsupport::setMessageAnswer(1); // "Yes"
    for (int id : {4100, 4101, 4102, 4103})
        store().Program[id].CopyFrom(image("Grand", 30));
    sim->transferObjects[{138, 4100}] = {"Grand", ByteBuffer(30)};
    sim->transferObjects[{138, 4101}] = {"Grand", ByteBuffer(30)};
    sim->transferRefusals[{138, 4101}] = IOClass::kNackBeingEdited;

    Master_Module::COM_Delete_OBJ(138, 4100);
    ASSERT_EQ(shownMessages().size(), 1u);
    EXPECT_EQ(shownMessages()[0], "Delete Program: 4100   Grand?");
    EXPECT_TRUE(store().Program[4100].OK()); // not before the instrument answers
    ASSERT_TRUE(testsupport::pumpUntil([&] { return !store().Program[4100].OK(); }));
    EXPECT_FALSE(sim->transferObjects.count({138, 4100}));

    shownMessages().clear();
    Master_Module::COM_Delete_OBJ(138, 4101); // refused
    ASSERT_TRUE(testsupport::pumpUntil([&] { return shownMessages().size() == 2; }));
    EXPECT_EQ(shownMessages()[1], "The instrument did not delete Program: 4101   Grand: the object is being edited.");
    EXPECT_TRUE(store().Program[4101].OK());

    shownMessages().clear();
    sim->setSilent(true);
    Master_Module::COM_Delete_OBJ(138, 4102); // no answer
    ASSERT_TRUE(testsupport::pumpUntil([&] { return shownMessages().size() == 2; }));
    EXPECT_EQ(shownMessages()[1], "The instrument did not answer the delete of Program: 4102   Grand; nothing was deleted.");
    EXPECT_TRUE(store().Program[4102].OK());
    // Unanswered while the instrument says other things (a message too short to carry anything):
    // it is there, and no silence is blamed.
    shownMessages().clear();
    Master_Module::COM_Delete_OBJ(138, 4102);
    ASSERT_EQ(shownMessages().size(), 1u);
    fifo->Receive(sim->header() + bytesToString({5, 0xF7}));
    EXPECT_EQ(RunWatchdog::expireNow(RunWatchdog::Kind::Delete), 1);
    ASSERT_EQ(shownMessages().size(), 2u);
    EXPECT_EQ(shownMessages()[1], "The instrument did not confirm the delete of Program: 4102   Grand; nothing was deleted.");
    EXPECT_TRUE(store().Program[4102].OK());
    sim->setSilent(false);

    shownMessages().clear();
    sim->transport().clearSent();
    testsupport::setMessageAnswer(0); // "Cancel"
    Master_Module::COM_Delete_OBJ(138, 4103);
    EXPECT_TRUE(sent().empty());
    EXPECT_TRUE(store().Program[4103].OK());
    Master_Module::COM_Delete_OBJ(138, 0);
    EXPECT_EQ(shownMessages().size(), 1u);
}

TEST_F(Commands, DeleteQuestionsNameTheObject)
{
    testsupport::setMessageAnswer(0);
    store().Multi[5].CopyFrom(image("Live", 120));
    store().Sample[300].CopyFrom(image("Kick", 10));
    Master_Module::COM_Delete_OBJ(155, 5);
    Master_Module::COM_Delete_OBJ(149, 12);
    Master_Module::COM_Delete_OBJ(133, 7);
    Master_Module::COM_Delete_OBJ(158, 300);
    EXPECT_EQ(shownMessages(), (std::vector<std::string>{"Delete Multi 0005   Live?", "Delete Alg ID: 0012  Alg?",
                                                           "Delete KeyMap: 0007?", "Delete Sample: 0300   Kick?"}));
}

TEST_F(Commands, ADumpDeleteIsConfirmedByItsOwnAcknowledgement)
{
    store().Alg[4100].DATA = ByteBuffer(ObjAlgClass::kImageSize);
    store().Alg[4101].DATA = ByteBuffer(ObjAlgClass::kImageSize);
    Master_Module::COM_Delete(5, 4100);
    EXPECT_EQ(lastBody(), bytesToString({5, 32, 4, 0x20, 0, 0, 0x12, 0xF7}));
    EXPECT_EQ(Opcode_Module::ACK_OPCODE, 3005);
    EXPECT_TRUE(store().Alg[4100].OK());
    ASSERT_TRUE(testsupport::pumpUntil([&] { return Opcode_Module::ACK_OPCODE == 0; }));
    EXPECT_FALSE(store().Alg[4100].OK());

    // Refused with an error reply: the algorithm stays, and the follow-up gives up in time.
    sim->dumpDeleteRefusals[{5, 4101}] = 0x23;
    Master_Module::COM_Delete(5, 4101);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return Opcode_Module::ACK_OPCODE == 0; }));
    EXPECT_TRUE(store().Alg[4101].OK());

    // A deleted program is read back: the instrument has nothing there, so the slot stays empty.
    store().Program[4100].CopyFrom(image("P", 40));
    Master_Module::COM_Delete(2, 4100);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return Opcode_Module::ACK_OPCODE == 0 && !M_BAR_PN::exists(); }));
    EXPECT_FALSE(store().Program[4100].OK());
}

TEST_F(Commands, TrimSpaceNameMakesTwentyPrintableBytes)
{
    using Opcode_Module::TrimSpaceName;
    EXPECT_EQ(TrimSpaceName(ByteBuffer::fromBytes({0x41, 0x00, 0x42})), "A B" + std::string(17, ' '));
    EXPECT_EQ(TrimSpaceName(ByteBuffer()), std::string(20, ' '));
    EXPECT_EQ(TrimSpaceName(ByteBuffer::fromBytes({0x1F})), "\x1F" + std::string(19, ' '));
    EXPECT_EQ(TrimSpaceName(ByteBuffer::fromBytes({0xE9})), std::string(20, ' '));
    EXPECT_EQ(TrimSpaceName(ByteBuffer::fromString(std::string(25, 'x'))), std::string(25, 'x'));
}

TEST_F(Commands, DeferredRequestsFoldABurstIntoOne)
{
    ClockWin& clock = ClockWin::instance();
    clock.A_CPL_ON = false;
    Declaration_Module::CUR_CHANNEL = 2;
    Declaration_Module::CUR_LAYER = 1;
    clock.LayerSelected();
    EXPECT_EQ(sent().size(), 2u); // layer and its algorithm at once
    clock.LayerSelected();
    EXPECT_EQ(sent().size(), 2u);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return !clock.A_CPL_ON; }));
    EXPECT_EQ(sent().size(), 4u);
    EXPECT_EQ(sent()[2].substr(5), bytesToString({2, 0, 0, 2, 1, 1, 0, 0xF7}));
    Declaration_Module::GONOT = true;
    clock.StartA_ALG();
    EXPECT_EQ(clock.A_ALG->mode(), platform::Timer::Mode::Off);
    Declaration_Module::GONOT = false;
    Declaration_Module::Double_Click_ON = true;
    clock.TW_Cancel_DnlCick->fire();
    EXPECT_FALSE(Declaration_Module::Double_Click_ON);
}

TEST_F(Commands, AnInfoReplyAfterADeleteRereadsItsObjectOrLeavesTheStoreAsItIs)
{
    // After a delete the instrument still reports an object under the ID: a kind the editor can
    // receive alone is read again; any other kind stays in the store as it is.
    testsupport::setMessageAnswer(1); // "Yes"
    struct Case {
        int type;
        int id;
        bool reread;
    };
    const Case cases[] = {{149, 12, false}, {133, 7, false}, {138, 4100, true}};
    store().Alg[12].DATA = ByteBuffer(ObjAlgClass::kImageSize);
    store().KeyMap[7].CopyFrom(image("Split", 40));
    store().Program[4100].CopyFrom(image("Grand", 30));
    sim->transferObjects[{138, 4100}] = {"Fresh", ByteBuffer(30)};
    for (const Case& c : cases) {
        shownMessages().clear();
        sim->setSilent(true); // the delete itself goes unanswered
        Master_Module::COM_Delete_OBJ(c.type, c.id);
        ASSERT_EQ(shownMessages().size(), 1u) << c.type;
        sim->setSilent(false);
        std::string info = sim->header() + bytesToString({0x5A, 5, 0, c.type % 128, c.type / 128, c.id % 128,
                                                          c.id / 128, 10, 0, 0, 0});
        info += std::string(20, 'N');
        info.push_back(char(0xF7));
        fifo->Receive(info);
        EXPECT_FALSE(ClockWin::instance().DeleteWatch->waiting()) << c.type;
        if (c.reread) {
            // The instrument's object under the ID, read through the receive window, named as it says.
            EXPECT_EQ(store().ObjectOf(c.type, c.id).Name().substr(0, 5), "Fresh") << c.type;
        } else {
            EXPECT_FALSE(M_BAR_PN::isOpen()) << c.type;
            EXPECT_TRUE(store().ObjectOf(c.type, c.id).OK()) << c.type;
        }
        EXPECT_EQ(shownMessages().size(), 1u) << c.type << " " << shownMessages().back();
        if (M_BAR_PN* w = M_BAR_PN::existing())
            w->close();
    }
}
