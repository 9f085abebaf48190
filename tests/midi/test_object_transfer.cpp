// Whole objects to and from the simulated instrument by object transfer: writes in chunks of the
// outgoing chunk size paced by done replies, reads in chunks of the incoming size, refusals,
// gaps, a silent instrument and the receive-progress window closed by the user.
#include "model/Declaration_Module.h"
#include "midi/ClockWin.h"
#include "files/FactoryPresets.h"
#include "midi/Master_Module.h"
#include "model/MtnProgClass.h"
#include "model/ObjProgramClass.h"
#include "model/Program_Banks_Module.h"
#include "platform/Exceptions.h"
#include "midi/DumpReq_Module.h"
#include "midi/IOClass.h"
#include "midi/InstrumentPresence.h"
#include "midi/MonitorTap.h"
#include "midi/SpoolClass.h"
#include "editors/midi/M_BAR_PN.h"
#include "midi/ObjectModule.h"
#include "model/MtnClass.h"
#include "platform/Dialogs.h"
#include "support/ReceiveTestBench.h"
#include "support/WhileOpen.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>

using platform::ByteBuffer;
using testsupport::shownMessages;

namespace {

// A stored image: the name padded with zero bytes to 20, then a body of distinct bytes.
ByteBuffer image(const std::string& name, std::size_t body, int seed)
{
    std::string text = name;
    text.resize(20, '\0');
    for (std::size_t i = 0; i < body; ++i)
        text.push_back(char((i * 7 + seed * 13 + i / 251) % 256));
    return ByteBuffer::fromString(text);
}

ByteBuffer bodyOf(const ByteBuffer& b) { return b.mid(20, b.size() - 20); }

std::string trimmedName(const std::string& n)
{
    std::string t = n.substr(0, n.find('\0'));
    while (!t.empty() && t.back() == ' ')
        t.pop_back();
    return t;
}

class ObjectTransfer : public testsupport::TransferTestBench {
protected:
    IOClass& io() { return ObjectModule::I_O_I(); }
    // The receive window's controls a run reports to: its status label, its bar and its closing
    // timer, whose closings are counted.
    void prepareControls()
    {
        closer.setAction([this] { ++closes; });
        io().PREPARE_CONTROLS(&bar, &label, &closer);
    }
    QLabel label;
    QProgressBar bar;
    platform::Timer closer{nullptr, 10};
    int closes = 0;
    // The sizes of the raw chunks in the reads the instrument was asked for.
    std::vector<int> readSizes() const
    {
        std::vector<int> sizes;
        for (auto [offset, size] : sim->transferReads)
            sizes.push_back(size);
        return sizes;
    }
};

} // namespace

TEST_F(ObjectTransfer, ProgramMultiAndChainGoInAndComeBackByteForByte)
{
    ObjectModule::Chunk_Size_OUT = 300;
    ObjectModule::Chunk_Size_IN = 256;
    ObjProgramClass program;
    program.CopyFrom(image("Grand", 1000, 1));
    ObjMultiClass multi;
    multi.CopyFrom(image("Split", 650, 2));
    ObjFXChainClass chain;
    chain.CopyFrom(image("Hall", 300, 3));

    program.Send_ROM(4100, true);
    EXPECT_EQ(sim->transferChunkSizes, (std::vector<int>{300, 300, 300, 100}));
    multi.Send_ROM(4200, true);
    chain.Send_ROM(4300, true);
    EXPECT_FALSE(Write_Module::SendSpoolON);
    EXPECT_EQ(sim->transferChunkSizes, (std::vector<int>{300, 300, 300, 100, 300, 300, 50, 300}));
    ASSERT_EQ(sim->transferObjects.size(), 3u);
    const auto& written = sim->transferObjects[std::make_pair(138, 4100)];
    EXPECT_EQ(written.data, bodyOf(program.DATA));
    EXPECT_EQ(trimmedName(written.name), "Grand");
    EXPECT_TRUE(shownMessages().empty());

    // Read back into an empty store, each in the receive-progress window.
    Declaration_Module::MtnOBJ.reset(std::make_unique<MtnClass>());
    DumpReq_Module::ASK_ROM_PROGRAM(4100);
    EXPECT_EQ(readSizes(), (std::vector<int>{256, 256, 256, 232}));
    DumpReq_Module::ASK_ROM_SETUP(4200);
    DumpReq_Module::ASK_ROM_FXCHAIN(4300);
    EXPECT_EQ(readSizes(), (std::vector<int>{256, 256, 256, 232, 256, 256, 138, 256, 44}));
    EXPECT_FALSE(M_BAR_PN::exists());
    EXPECT_FALSE(io().Receive_ON);
    EXPECT_EQ(bodyOf(store().Program[4100].DATA), bodyOf(program.DATA));
    EXPECT_EQ(bodyOf(store().Multi[4200].DATA), bodyOf(multi.DATA));
    EXPECT_EQ(bodyOf(store().FXXChain[4300].DATA), bodyOf(chain.DATA));
    EXPECT_EQ(trimmedName(store().Program[4100].Name()), "Grand");
    EXPECT_EQ(trimmedName(store().Multi[4200].Name()), "Split");
    EXPECT_EQ(trimmedName(store().FXXChain[4300].Name()), "Hall");
    EXPECT_TRUE(shownMessages().empty());
}

// A program whose image names more layers than a program holds, as the instrument sends it: the
// store keeps it as it came, and putting it on a channel puts it into no edit buffer. One notice
// says so; the buffer keeps its program, whose stored image (a write's confirmation, the mixer's
// copy, a save) is still made.
TEST_F(ObjectTransfer, AProgramNamingMoreLayersThanAProgramHoldsGoesIntoNoEditBuffer)
{
    for (auto& buffer : Program_Banks_Module::MtnEDIT)
        buffer.create();
    struct Cleared {
        ~Cleared()
        {
            for (auto& buffer : Program_Banks_Module::MtnEDIT)
                buffer.clear();
        }
    } cleared;
    store().Program[4000].CopyFrom(FactoryPresets::initialProgramImage("Held"));
    store().Program[4000].Bring_Program_Obj(0, 0);
    MtnProgClass& edit = Program_Banks_Module::MtnEDIT[0]();
    ASSERT_EQ(edit.ProgramName(), "Held");
    const ByteBuffer held = edit.Render_Obj();
    const int64_t layers = edit.ProgramLayerNo;

    // Whole layer blocks behind the count (the buffer would take them all, and then fail at the
    // first layer past its objects in every stored image made of it), and a single one.
    for (const int blocks : {32, 1}) {
        SCOPED_TRACE(blocks);
        shownMessages().clear();
        ObjProgramClass many;
        many.CopyFrom(FactoryPresets::initialProgramImage("Many"));
        while (many.FUN_Layer_Count() < blocks)
            many.Layer_Insert(many.FUN_Layer_Count());
        many.DATA.setByte(60, 40);
        sim->transferObjects[{138, 4100}] = {"Many", bodyOf(many.DATA)};
        M_BAR_PN::instance().ShowRecR(506, -1, 0, 0, 4100);
        ASSERT_EQ(bodyOf(store().Program[4100].DATA), bodyOf(many.DATA));
        ASSERT_TRUE(shownMessages().empty());

        Master_Module::COM_ChangeProgram(0, 4100, true);
        EXPECT_EQ(edit.ProgramName(), "Held");
        EXPECT_EQ(edit.ProgramLayerNo, layers);
        EXPECT_EQ(edit.Render_Obj(), held);
        ObjProgramClass written;
        written.Convert(edit);
        EXPECT_EQ(written.Name().substr(0, 4), "Held");
        EXPECT_EQ(bodyOf(store().Program[4100].DATA), bodyOf(many.DATA));
        ASSERT_EQ(shownMessages().size(), 1u);
        EXPECT_EQ(shownMessages()[0], "Program \"Many\" was not put into the edit buffer of channel 1: it names 40 "
                                      "layers; a program holds at most 32.");
    }

    // The channel put on it from the main window's list: its own program is read from the
    // instrument instead, and the stored copy is said once.
    shownMessages().clear();
    const std::size_t before = sent().size();
    Master_Module::takePlayedProgram(0, 4100);
    EXPECT_NE(edit.ProgramName(), "Many");
    EXPECT_LE(edit.ProgramLayerNo, 32);
    EXPECT_NO_THROW(edit.Render_Obj());
    EXPECT_NE(std::find(sent().begin() + std::ptrdiff_t(before), sent().end(), request(2, 0, 0, 0, 0)), sent().end());
    ASSERT_EQ(shownMessages().size(), 1u);
    EXPECT_NE(shownMessages()[0].find("names 40 layers"), std::string::npos) << shownMessages()[0];
}

TEST_F(ObjectTransfer, ObjectsOfExactlyOneChunkAndSmallerAreReadInOnePiece)
{
    for (auto [body, reads] : std::vector<std::pair<std::size_t, std::vector<int>>>{
             {2048 - 20, {2028}}, {4096 - 20, {2048, 2028}}, {1, {1}}}) {
        sim->transferReads.clear();
        sim->transferObjects[{163, 7}] = {"Shift", bodyOf(image("Shift", body, 4))};
        M_BAR_PN::instance().ShowRecR(504, -1, 0, 0, 7);
        EXPECT_EQ(readSizes(), reads) << body;
        EXPECT_EQ(bodyOf(store().Patt_Shift[7].DATA), bodyOf(image("Shift", body, 4))) << body;
    }
}

TEST_F(ObjectTransfer, ALargeObjectIsAssembledFromFullChunksAndTheRestWithADashPerFurtherChunk)
{
    ObjectModule::Chunk_Size_IN = 2048;
    const ByteBuffer program = image("Big", 5000, 5);
    sim->transferObjects[{138, 1000}] = {"Big", bodyOf(program)};
    prepareControls();
    io().REQUEST_ROM_ONE(138, 1000, 1000, 0, 0);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return closes == 1; }));
    std::vector<std::pair<int, int>> reads;
    for (auto [offset, size] : sim->transferReads)
        reads.push_back({int(offset), int(size)});
    EXPECT_EQ(reads, (std::vector<std::pair<int, int>>{{0, 2048}, {2048, 2048}, {4096, 904}}));
    EXPECT_EQ(bodyOf(store().Program[1000].DATA), bodyOf(program));
    EXPECT_EQ(trimmedName(store().Program[1000].Name()), "Big");
    // One dash after the status for each chunk that left the object unfinished.
    const std::string status = label.text().toStdString();
    EXPECT_EQ(status.rfind("Receiving... 1000  Big", 0), 0u) << status;
    EXPECT_EQ(status.substr(status.find_last_not_of('-') + 1), "--") << status;
    EXPECT_FALSE(io().Receive_ON);
    EXPECT_TRUE(shownMessages().empty());
}

TEST_F(ObjectTransfer, AReplyShortOfItsSizeFieldIsToldOnlyFromThreeBytesOn)
{
    // Size field above what arrived by: stored?, message box?
    const struct {
        int extra;
        bool stored;
        bool told;
    } cases[] = {{0, true, false}, {1, true, false}, {2, false, false}, {3, false, true}, {40, false, true}};
    for (const auto& c : cases) {
        shownMessages().clear();
        store().Patt_Shift[7].DATA = ByteBuffer();
        sim->transferSizeFieldExtra = c.extra;
        sim->transferObjects[{163, 7}] = {"Shift", bodyOf(image("Shift", 300, 2))};
        M_BAR_PN::instance().ShowRecR(504, -1, 0, 0, 7);
        EXPECT_EQ(store().Patt_Shift[7].DATA.size() > 0, c.stored) << c.extra;
        EXPECT_EQ(shownMessages().size(), c.told ? 1u : 0u) << c.extra;
        if (c.told && !shownMessages().empty())
            EXPECT_NE(shownMessages()[0].find("exp Len " + std::to_string(300 + c.extra) + " rec size: 300"),
                      std::string::npos)
                << shownMessages()[0];
    }
    sim->transferSizeFieldExtra = 0;
}

// A program, multi or FX chain kept out of the store by a short reply is still shown to the
// compare window, as the image the store keeps in its place; one that is stored, as stored.
TEST_F(ObjectTransfer, TheCompareWindowSeesAProgramKeptOutByAShortReply)
{
    std::vector<std::pair<int64_t, ByteBuffer>> seen;
    MonitorTap::objectReceived = [&](int64_t type, int64_t id, const ByteBuffer& image) {
        if (type == 138)
            seen.push_back({id, image});
    };
    const ByteBuffer held = image("Held", 200, 5);
    store().Program[1200].DATA = held;
    sim->transferObjects[{138, 1200}] = {"Sent", bodyOf(image("Sent", 1500, 3))};
    sim->transferSizeFieldExtra = 3;
    M_BAR_PN::instance().ShowRecR(506, -1, 0, 0, 1200);
    sim->transferSizeFieldExtra = 0;
    MonitorTap::objectReceived = nullptr;
    EXPECT_EQ(store().Program[1200].DATA, held);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].first, 1200);
    EXPECT_EQ(seen[0].second, held);
}

TEST_F(ObjectTransfer, BytesAReplyBringsBeyondTheAnnouncedSizeAreNotStoredAlgorithmsIncluded)
{
    // Receive code, type code and where the store keeps the object's data.
    const struct {
        int code, type;
        ByteBuffer (*data)(const MtnClass&);
    } cases[] = {
        {500, 149, [](const MtnClass& s) { return s.Alg[9].DATA; }},
        {504, 163, [](const MtnClass& s) { return bodyOf(s.Patt_Shift[9].DATA); }},
    };
    sim->transferDataExtra = 10;
    for (const auto& c : cases) {
        const ByteBuffer body = bodyOf(image("Extra", 300, 5));
        sim->transferObjects[{c.type, 9}] = {"Extra", body};
        M_BAR_PN::instance().ShowRecR(c.code, -1, 0, 0, 9);
        EXPECT_EQ(c.data(store()), body) << "type " << c.type;
    }
    sim->transferDataExtra = 0;
}

TEST_F(ObjectTransfer, RepliesThatNeverFitTheReadAreAskedAgainOnlyAFewTimes)
{
    // Every data reply names another offset than the one asked: the missing piece is asked for
    // again a few times, then the object is given up and the editor's copy stays.
    sim->transferOffsetFieldExtra = 1;
    const ByteBuffer kept = image("Kept", 30, 5);
    const std::vector<int> askedPerObject(1 + IOClass::kMaxMisfits, 300);

    // One object: said once, the instrument still counts as on line.
    store().Program[20].CopyFrom(kept);
    sim->transferObjects[{138, 20}] = {"Twenty", bodyOf(image("Twenty", 300, 3))};
    M_BAR_PN::instance().ShowRecR(506, -1, 0, 0, 20);
    EXPECT_FALSE(M_BAR_PN::exists());
    EXPECT_FALSE(io().Receive_ON);
    EXPECT_EQ(readSizes(), askedPerObject);
    EXPECT_EQ(store().Program[20].DATA, kept);
    EXPECT_EQ(shownMessages(), (std::vector<std::string>{"Object ID# 20 not received: the instrument's replies did not fit."}));
    EXPECT_FALSE(InstrumentPresence::offLine());

    // A bank run gives each such object up in turn and ends.
    shownMessages().clear();
    sim->transferReads.clear();
    for (int id : {30, 31}) {
        store().FXXChain[id].CopyFrom(kept);
        sim->transferObjects[{156, id}] = {"Chain", bodyOf(image("Chain", 300, id))};
    }
    io().REQUEST_ROM_BANK(156, 30, 31, 0, 0);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return !io().Receive_ON; }));
    std::vector<int> asked = askedPerObject;
    asked.insert(asked.end(), askedPerObject.begin(), askedPerObject.end());
    EXPECT_EQ(readSizes(), asked);
    EXPECT_EQ(store().FXXChain[30].DATA, kept);
    EXPECT_EQ(store().FXXChain[31].DATA, kept);
    EXPECT_TRUE(shownMessages().empty());
}

TEST_F(ObjectTransfer, ARefusedWriteEndsCleanlyWithTheStoreUnchanged)
{
    const ByteBuffer before = image("Old", 40, 9);
    store().Program[4100].CopyFrom(before);
    sim->transferRefusals[{138, 4100}] = IOClass::kNackBeingEdited;
    ObjProgramClass program;
    program.CopyFrom(image("New", 500, 1));
    program.Send_ROM(4100, true);
    EXPECT_FALSE(Write_Module::SendSpoolON);
    EXPECT_FALSE(M_BAR_PN::exists());
    EXPECT_EQ(store().Program[4100].DATA, before);
    EXPECT_FALSE(sim->transferObjects.count({138, 4100}));
    ASSERT_EQ(shownMessages().size(), 1u);
    EXPECT_EQ(shownMessages()[0],
              "The instrument refused the transfer: the object is being edited. Not sent: program 4100 \"New\".");
}

TEST_F(ObjectTransfer, ASilentInstrumentEndsAWriteOnceAndThenAReadWaitsForNothing)
{
    const ByteBuffer before = image("Old", 40, 9);
    store().Multi[4200].CopyFrom(before);
    sim->setSilent(true);
    ObjMultiClass multi;
    multi.CopyFrom(image("New", 500, 2));
    multi.Send_ROM(4200, true);
    EXPECT_FALSE(Write_Module::SendSpoolON);
    EXPECT_EQ(store().Multi[4200].DATA, before);
    // Said once, in the notice window: the editor works off line from now on; and what was not
    // sent is named.
    EXPECT_EQ(testsupport::modalBoxesShown(), 0);
    ASSERT_EQ(shownMessages().size(), 2u);
    EXPECT_EQ(shownMessages()[0].rfind("No instrument answered (", 0), 0u) << shownMessages()[0];
    EXPECT_EQ(shownMessages()[1], std::string(SpoolClass::kTimedOutText) + " Not sent: multi 4200 \"New\".");
    EXPECT_TRUE(InstrumentPresence::offLine());

    // A read now asks nothing and says so in one line.
    shownMessages().clear();
    sim->transport().clearSent();
    DumpReq_Module::ASK_ROM_SETUP(4200);
    EXPECT_FALSE(M_BAR_PN::exists());
    EXPECT_FALSE(io().Receive_ON);
    EXPECT_EQ(store().Multi[4200].DATA, before);
    EXPECT_TRUE(sent().empty());
    ASSERT_EQ(shownMessages().size(), 1u);
    EXPECT_EQ(shownMessages()[0].rfind(std::string(InstrumentPresence::kNoAnswerText) + ": ", 0), 0u) << shownMessages()[0];
    EXPECT_EQ(testsupport::modalBoxesShown(), 0);
}

TEST_F(ObjectTransfer, ARequestNobodyAnswersSwitchesTheEditorOffLineWithoutAQuestion)
{
    sim->setSilent(true);
    DumpReq_Module::ASK_ROM_PROGRAM(4100);
    EXPECT_FALSE(M_BAR_PN::exists());
    EXPECT_FALSE(io().Receive_ON);
    EXPECT_EQ(sent().size(), 2u); // the open and one silent re-request
    EXPECT_EQ(testsupport::modalBoxesShown(), 0);
    ASSERT_EQ(shownMessages().size(), 1u);
    EXPECT_EQ(shownMessages()[0].rfind("No instrument answered (object ID# 4100)", 0), 0u) << shownMessages()[0];
    EXPECT_TRUE(InstrumentPresence::offLine());
}

TEST_F(ObjectTransfer, OnlyARefusalMeaningNoSuchObjectEmptiesTheEditorsCopy)
{
    const ByteBuffer kept = image("Kept", 30, 5);
    store().Program[10].CopyFrom(kept);
    store().Program[11].CopyFrom(kept);
    sim->transferRefusals[{138, 10}] = IOClass::kNackBeingEdited;
    M_BAR_PN::instance().ShowRecR(506, -1, 0, 0, 10);
    EXPECT_EQ(store().Program[10].DATA, kept);
    ASSERT_EQ(shownMessages().size(), 1u);
    EXPECT_EQ(shownMessages()[0], "Object ID# 10 not received: the object is being edited.");

    M_BAR_PN::instance().ShowRecR(506, -1, 0, 0, 11); // the instrument holds nothing there
    EXPECT_FALSE(store().Program[11].OK());
    EXPECT_FALSE(M_BAR_PN::exists());
}

TEST_F(ObjectTransfer, AOneObjectRunOnAnEmptySlotEmptiesItAndEndsOnTheOpenPastItsEnd)
{
    store().Program[4200].CopyFrom(image("Gone", 30, 2)); // the instrument holds nothing there
    prepareControls();
    io().REQUEST_ROM_ONE(138, 4200, 4200, 0, 0);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return closes == 1; }));
    EXPECT_FALSE(store().Program[4200].OK());
    EXPECT_EQ(label.text(), "Checking... 4200");
    // The refusal moved the run on to the next ID, whose open ended it.
    EXPECT_EQ(io().get_OBJ_id(), 4201);
    EXPECT_EQ(io().MES, "Done");
    EXPECT_FALSE(io().Receive_ON);
    EXPECT_FALSE(io().RepeatReq);
    EXPECT_EQ(closes, 1);
}

TEST_F(ObjectTransfer, ABankRunStoresEachObjectAndEmptiesTheGaps)
{
    for (int id : {4096, 4098})
        sim->transferObjects[{156, id}] = {"Chain " + std::to_string(id), bodyOf(image("x", 100 + id % 7, id))};
    store().FXXChain[4097].CopyFrom(image("Gone", 10, 1));
    prepareControls();
    io().REQUEST_ROM_BANK(156, 4096, 4098, 0, 0);
    EXPECT_EQ(bar.maximum(), 2);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return closes == 1; }));
    EXPECT_EQ(bodyOf(store().FXXChain[4096].DATA), bodyOf(image("x", 100 + 4096 % 7, 4096)));
    EXPECT_FALSE(store().FXXChain[4097].OK());
    EXPECT_EQ(bodyOf(store().FXXChain[4098].DATA), bodyOf(image("x", 100 + 4098 % 7, 4098)));
    EXPECT_FALSE(io().Receive_ON);
    EXPECT_FALSE(io().Controls_ON);
}

TEST_F(ObjectTransfer, ANamesRunRenamesSongsOnly)
{
    sim->transferObjects[{112, 1}] = {"Intro", ByteBuffer(150)};
    sim->transferObjects[{112, 2}] = {"Verse", ByteBuffer(150)};
    store().Song[1].CopyFrom(image("Old", 120, 1));
    io().REQUEST_ROM_BANK_NAME(112, 1, 2, 0, 20);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return !io().Receive_ON; }));
    EXPECT_EQ(trimmedName(store().Song[1].Name()), "Intro");
    EXPECT_EQ(io().oName[2].substr(0, 5), "Verse");
    EXPECT_TRUE(sim->transferReads.empty());
}

TEST_F(ObjectTransfer, ClosingTheWindowCancelsAndLaterRepliesTouchNothing)
{
    sim->setSilent(true);
    bool escaped = false;
    testsupport::whenShown<M_BAR_PN>(
        [](M_BAR_PN& w) {
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(&w, &escape);
        },
        escaped);
    DumpReq_Module::ASK_ROM_PROGRAM(4100);
    EXPECT_TRUE(escaped);
    EXPECT_FALSE(M_BAR_PN::exists());
    EXPECT_FALSE(io().Receive_ON);
    EXPECT_FALSE(io().Controls_ON);
    EXPECT_FALSE(io().StatLab);
    // A late info and data reply for the object changes nothing.
    sim->setSilent(false);
    std::string info = sim->header() + platform::bytesToString({0x5A, 5, 0, 10, 1, 4, 32, 10, 0, 0, 0});
    info += std::string(20, 'N');
    info.push_back(char(0xF7));
    sim->send(info);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return sim->transport().pending() == 0; }))
        << "the late reply was not delivered";
    ASSERT_TRUE(testsupport::settle()) << "work the late reply brought still waits";
    EXPECT_FALSE(store().Program[4100].OK());
    EXPECT_EQ(io().Expected_Size, 0);
    EXPECT_TRUE(shownMessages().empty());
}

TEST_F(ObjectTransfer, RepliesWithIdsOutsideTheStoreAreDropped)
{
    for (int id : {0, 8192, 16383}) {
        io().Receive_ON = true;
        io().Action_Type = IOClass::kOneObject;
        io().Ob_Type = 138;
        io().set_OBJ_id(id);
        io().Range_Hi = 16383;
        std::string info = sim->header() +
                           platform::bytesToString({0x5A, 5, 0, 10, 1, id % 128, id / 128, 10, 0, 0, 0});
        info += std::string(20, 'N');
        info.push_back(char(0xF7));
        fifo->Receive(info);
        EXPECT_EQ(io().Expected_Size, 0) << id;
        EXPECT_TRUE(sent().empty()) << id;
    }
    // Too short for its fields: dropped as well.
    fifo->Receive(sim->header() + platform::bytesToString({0x5A, 5, 0, 10, 0xF7}));
    EXPECT_EQ(io().Expected_Size, 0);
}

TEST_F(ObjectTransfer, TheFirstReadOfAnObjectAndEachOpenOfANamesRunAreWatched)
{
    // A lost answer to the first read, or to a names run's next open, would otherwise hold the
    // run until a window stops it.
    for (const int64_t action : {IOClass::kOneObject, IOClass::kNamesRun}) {
        SCOPED_TRACE(action);
        io().Receive_ON = true;
        io().Action_Type = action;
        io().Ob_Type = 138;
        io().set_OBJ_id(5);
        io().Range_Lo = 5;
        io().Range_Hi = 10;
        io().RepeatReq = false;
        std::string info = sim->header() + platform::bytesToString({0x5A, 5, 0, 10, 1, 5, 0, 10, 0, 0, 0});
        info += std::string(20, 'N');
        info.push_back(char(0xF7));
        fifo->Receive(info);
        EXPECT_TRUE(io().Receive_ON);
        EXPECT_TRUE(io().RepeatReq);
        EXPECT_TRUE(ClockWin::instance().TimerRR->waiting());
        io().RepeatReqestCancel();
        io().Receive_ON = false;
    }
}

TEST_F(ObjectTransfer, AnInfoReplyBeforeAnyActionIsOnlyRecorded)
{
    io().Receive_ON = false;
    io().Action_Type = 0;
    io().Expected_Size = 0;
    std::string info = sim->header() + platform::bytesToString({0x5A, 5, 0, 10, 1, 9000 % 128, 9000 / 128, 10, 0, 0, 0});
    info += "Late" + std::string(16, ' ');
    info.push_back(char(0xF7));
    fifo->Receive(info);
    EXPECT_EQ(io().Ob_Type, 138);
    EXPECT_EQ(io().get_OBJ_id(), 9000);
    EXPECT_EQ(io().Ob_Len, 10);
    EXPECT_EQ(trimmedName(io().oName[9000]), "Late");
    EXPECT_EQ(io().Expected_Size, 0);
    EXPECT_TRUE(sent().empty());
}

TEST_F(ObjectTransfer, WriteMessagesHaveTheirLayout)
{
    IOClass& e = io();
    const std::string h = sim->header();
    EXPECT_EQ(e.PPREPARE_OBJECT(149, 5, 100, "Name").substr(5),
              platform::bytesToString({0x5A, 6, 0, 0x15, 1, 5, 0, 100, 0, 0, 'A', 'l', 'g', 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                       0, 0, 0, 0, 0, 0, 0xF7}));
    // Name bytes stay 7-bit.
    const std::string named = e.SAVE_OBJECT_AS(155, 8191, "Caf\xE9 Rouge Longer Than");
    EXPECT_EQ(named.substr(5, 7), platform::bytesToString({0x5A, 0x22, 0, 27, 1, 127, 63}));
    EXPECT_EQ(named.substr(12, 18), std::string("Caf? Rouge Longe") + std::string(2, '\0'));
    EXPECT_TRUE(MIDI_Module::isWellFormedSysex(named));
    EXPECT_EQ(e.SAVE_OBJECT(138, 1025), h + platform::bytesToString({0x5A, 0x21, 0, 0x0A, 1, 1, 8, 0xF7}));
    EXPECT_EQ(IOClass::MakeCheckSum(ByteBuffer::fromBytes({0x61, 0x62, 0x63})), 294);
    EXPECT_EQ(IOClass::MakeCheckSum(ByteBuffer::fromString(std::string(200, char(0x7F)))), 9016);
    // An image of 1500 bytes in chunks of 1024: 1024 at 0, 476 at 1024.
    Write_Module::SendSpool = std::make_unique<SpoolClass>();
    e.SPOOL_OBJECT(ByteBuffer(1500), "P", 138, 4100, "Program: 4100 P");
    ASSERT_EQ(Write_Module::SendSpool->Count(), 4u);
    EXPECT_EQ(Write_Module::SendSpool->MessageOf(2).substr(12, 6), platform::bytesToString({0, 8, 0, 92, 3, 0}));
    EXPECT_EQ(Write_Module::SendSpool->MessageOf(2).size(), 21u + 544u);
    EXPECT_EQ(Write_Module::SendSpool->KindOf(0), 138);
    EXPECT_EQ(Write_Module::SendSpool->DescriptionOf(0), "");
    EXPECT_EQ(Write_Module::SendSpool->DescriptionOf(3), "Program: 4100 P");
    // A chunk size of 0 (a damaged setting) cannot stop a write.
    ObjectModule::Chunk_Size_OUT = 0;
    Write_Module::SendSpool = std::make_unique<SpoolClass>();
    e.SPOOL_OBJECT(ByteBuffer(2048), "P", 138, 4100, "s");
    EXPECT_EQ(Write_Module::SendSpool->Count(), 4u);
    EXPECT_EQ(e.DELETE_OBJECT(138, 4100), h + platform::bytesToString({0x5A, 7, 0, 0x0A, 1, 4, 32, 0xF7}));
    EXPECT_EQ(e.Action_Type, IOClass::kDelete);
}

TEST_F(ObjectTransfer, RequestMessagesAndRunStart)
{
    sim->setSilent(true);
    prepareControls();
    io().REQUEST_ROM_BANK(156, 4096, 4100, 0, 0);
    EXPECT_EQ(bar.maximum(), 4);
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(sent()[0].substr(5), platform::bytesToString({0x5A, 0x20, 0, 0x1C, 1, 0, 0x20, 0xF7}));
    io().Get_Opened_Obj(0, 1500);
    EXPECT_EQ(sent()[1].substr(5), platform::bytesToString({0x5A, 0, 0, 0x1C, 1, 0, 0x20, 0, 0, 0, 0x5C, 0x0B, 0, 0xF7}));
    io().STOP_RECEIVE();
    io().STOP_RECEIVE();
    EXPECT_EQ(closer.mode(), platform::Timer::Mode::Single); // started once, by the first stop
    closer.setMode(platform::Timer::Mode::Off);
    io().STOP_RECEIVE();
    EXPECT_EQ(closer.mode(), platform::Timer::Mode::Off);
    // First ID past the last: nothing sent, the run ends at once.
    sim->transport().clearSent();
    io().PREPARE_CONTROLS(&bar, &label, &closer);
    io().REQUEST_ROM_BANK(149, 10, 5, 0, 0);
    EXPECT_TRUE(sent().empty());
    EXPECT_FALSE(io().Receive_ON);
    EXPECT_EQ(closer.mode(), platform::Timer::Mode::Single);
    // The developer's test open goes out whatever the state.
    const std::string text = io().Open_Object_Test(156, 4096);
    EXPECT_EQ(text.substr(text.size() - 32), "5A  20  00  1C  01  00  20  F7  ");
    ASSERT_EQ(sent().size(), 1u);
}

TEST_F(ObjectTransfer, OneObjectRequestAndReadRequestFields)
{
    bar.setMaximum(50);
    sim->setSilent(true);
    prepareControls();
    io().REQUEST_ROM_ONE(138, 1000, 1000, 0, 0);
    EXPECT_EQ(bar.maximum(), 0);
    EXPECT_EQ(io().Action_Type, IOClass::kOneObject);
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(sent()[0].substr(5), platform::bytesToString({0x5A, 0x20, 0, 0x0A, 1, 0x68, 7, 0xF7}));
    // The read request takes type and ID from the transfer, offset and size as triples.
    io().set_OBJ_id(7);
    for (auto [offset, bytes] : std::vector<std::pair<int64_t, std::string>>{
             {16384, platform::bytesToString({0, 0, 1})},
             {2097151, platform::bytesToString({0x7F, 0x7F, 0x7F})},
             {2048, platform::bytesToString({0, 0x10, 0})}}) {
        sim->transport().clearSent();
        io().Get_Opened_Obj(offset, 2048);
        ASSERT_EQ(sent().size(), 1u);
        EXPECT_EQ(sent()[0].substr(5, 7), platform::bytesToString({0x5A, 0, 0, 0x0A, 1, 7, 0})) << offset;
        EXPECT_EQ(sent()[0].substr(12, 3), bytes) << offset;
        EXPECT_EQ(io().Ob_Offs, offset);
    }
    // The developer's test open leaves the transfer as it was.
    const int64_t type = io().mOb_Type, id = io().mOb_ID;
    io().Open_Object_Test(156, 4096);
    EXPECT_EQ(io().mOb_Type, type);
    EXPECT_EQ(io().mOb_ID, id);
    EXPECT_EQ(io().get_OBJ_id(), 7);
    io().STOP_RECEIVE();
}

TEST_F(ObjectTransfer, CleanObjectEmptiesTheSlotOfItsTypeOnly)
{
    MtnClass& store = Declaration_Module::MtnOBJ();
    const ByteBuffer held = image("Held", 40, 3);
    struct Case {
        int64_t type, id;
        bool emptied;
    };
    for (const Case& c : std::vector<Case>{{138, 1000, true}, {155, 0, true}, {163, 20, true}, {164, 20, true},
                                           {103, 132, true}, {174, 9, true}, {158, 5, false}}) {
        store.ObjectOf(c.type, c.id).DATA = held;
        io().Clean_Object(c.type, c.id);
        EXPECT_EQ(store.ObjectOf(c.type, c.id).OK(), !c.emptied) << c.type;
        EXPECT_EQ(store.ObjectOf(c.type, c.id).Name(), c.emptied ? "" : "Held") << c.type;
    }
    // Shift and velocity patterns are two arrays: emptying one leaves the other.
    store.Patt_Vel[21].DATA = held;
    io().Clean_Object(163, 21);
    EXPECT_TRUE(store.Patt_Vel[21].OK());
    // FX algorithms are not kept in the store, and unknown codes are no error.
    for (int64_t type : {int64_t(157), int64_t(0), int64_t(999)})
        EXPECT_NO_THROW(io().Clean_Object(type, 5));
    EXPECT_TRUE(store.Sample[5].OK());
    // The store is reached only for a code it keeps: without a store that is the nil object.
    Declaration_Module::MtnOBJ.clear();
    EXPECT_NO_THROW(io().Clean_Object(157, 5));
    EXPECT_THROW(io().Clean_Object(138, 5), platform::NilObjectException);
    Declaration_Module::MtnOBJ.reset(std::make_unique<MtnClass>());
}

TEST_F(ObjectTransfer, SaveAsStoresTheObjectUnderTheNewName)
{
    IOClass& e = io();
    const ByteBuffer body = bodyOf(image("x", 100, 6));
    Write_Module::SendSpool = std::make_unique<SpoolClass>();
    Write_Module::SendSpool->Add(e.PPREPARE_OBJECT(168, 4097, 100, "Old"), "", 168);
    Write_Module::SendSpool->Add(e.Format_Object(body, 0, 168, 4097), "Arp Preset: 4097", -1);
    Write_Module::SendSpool->Add(e.SAVE_OBJECT_AS(168, 4097, "Renamed"), "Arp Preset: 4097", -1);
    Write_Module::SendSpool->Start(1);
    EXPECT_FALSE(Write_Module::SendSpoolON);
    const auto& saved = sim->transferObjects[std::make_pair(168, 4097)];
    EXPECT_EQ(trimmedName(saved.name), "Renamed");
    EXPECT_EQ(saved.data, body);
    EXPECT_TRUE(shownMessages().empty());
}

TEST_F(ObjectTransfer, AnInstrumentThatTalksButDoesNotSendTheObjectIsAskedAboutOnceAndNoEndsTheRead)
{
    // Other messages of the instrument keep coming, but not the object.
    sim->setSilent(true);
    QTimer talking;
    QObject::connect(&talking, &QTimer::timeout, [] { InstrumentPresence::heard(); });
    talking.start(10);
    testsupport::setMessageAnswer(1); // "No"
    DumpReq_Module::ASK_ROM_PROGRAM(4100);
    EXPECT_FALSE(M_BAR_PN::exists());
    EXPECT_FALSE(io().Receive_ON);
    EXPECT_EQ(sent().size(), 2u); // the open and one silent re-request
    EXPECT_EQ(shownMessages(), (std::vector<std::string>{"Request object ID# 4100 again?"}));
    EXPECT_EQ(platform::lastBoxIcon(), platform::BoxIcon::Question);
    EXPECT_FALSE(InstrumentPresence::offLine());
}

// The object last asked for again stays remembered after its read stopped: a later read that
// waits on it asks the user at its first wait, before the object is asked for again.
TEST_F(ObjectTransfer, TheObjectLastAskedForAgainIsAskedAboutAtOnceInTheNextRead)
{
    sim->setSilent(true);
    QTimer talking;
    QObject::connect(&talking, &QTimer::timeout, [] { InstrumentPresence::heard(); });
    talking.start(10);
    testsupport::setMessageAnswer(1); // "No"
    DumpReq_Module::ASK_ROM_PROGRAM(4100);
    ASSERT_EQ(shownMessages().size(), 1u);
    const std::size_t before = sent().size();
    DumpReq_Module::ASK_ROM_PROGRAM(4100);
    EXPECT_FALSE(io().Receive_ON);
    EXPECT_EQ(sent().size(), before + 1); // the open only
    EXPECT_EQ(shownMessages(),
              (std::vector<std::string>{"Request object ID# 4100 again?", "Request object ID# 4100 again?"}));
    EXPECT_EQ(ClockWin::instance().nOb_ID, 4100);
}

// A silent wait on the object remembered from an earlier read is not yet a silence of this read:
// the user is asked, and the editor stays on line.
TEST_F(ObjectTransfer, ASilentFirstWaitOnTheRememberedObjectAsksAndStaysOnLine)
{
    sim->setSilent(true);
    ClockWin::instance().nOb_Type = 138;
    ClockWin::instance().nOb_ID = 4100;
    testsupport::setMessageAnswer(1); // "No"
    DumpReq_Module::ASK_ROM_PROGRAM(4100);
    EXPECT_FALSE(io().Receive_ON);
    EXPECT_EQ(sent().size(), 1u); // the open only
    EXPECT_EQ(shownMessages(), (std::vector<std::string>{"Request object ID# 4100 again?"}));
    EXPECT_FALSE(InstrumentPresence::offLine());
}

// The same, answered Yes each time: after a few re-requests the read stops, and what it says
// blames no silence (the instrument spoke all along).
TEST_F(ObjectTransfer, AnInstrumentThatTalksButNeverSendsTheObjectStopsTheReadWithoutBlamingASilence)
{
    sim->setSilent(true);
    QTimer talking;
    QObject::connect(&talking, &QTimer::timeout, [] { InstrumentPresence::heard(); });
    talking.start(10);
    testsupport::setMessageAnswer(0); // "Yes"
    DumpReq_Module::ASK_ROM_PROGRAM(4100);
    EXPECT_FALSE(io().Receive_ON);
    ASSERT_FALSE(shownMessages().empty());
    EXPECT_EQ(shownMessages().back(),
              "The instrument did not send object ID# 4100, though it said other things; receiving was stopped.");
    for (const std::string& m : shownMessages())
        EXPECT_EQ(m.find("did not answer"), std::string::npos) << m;
    EXPECT_FALSE(InstrumentPresence::offLine());
}

// A listener that one told before it took away is not called (its owner may be gone): of a list
// change, and of a deletion, where an owner whose deletion listener was taken away hears the
// deletion as a list change, once.
TEST_F(ObjectTransfer, AListenerTakenAwayWhileAChangeIsToldIsNotCalled)
{
    std::vector<std::string> heard;
    const std::vector<std::string> owners{"~ a", "~ b", "~ c"};
    struct Off {
        const std::vector<std::string>& owners;
        ~Off()
        {
            for (const std::string& o : owners) {
                TransferHooks::setListChanged(o, nullptr);
                TransferHooks::setObjectDeleted(o, nullptr);
            }
        }
    } off{owners};
    auto listen = [&] {
        TransferHooks::setListChanged("~ a", [&](int64_t) {
            heard.push_back("a");
            TransferHooks::setListChanged("~ b", nullptr);
            TransferHooks::setObjectDeleted("~ c", nullptr);
        });
        TransferHooks::setListChanged("~ b", [&](int64_t) { heard.push_back("b"); });
        TransferHooks::setListChanged("~ c", [&](int64_t) { heard.push_back("c"); });
        TransferHooks::setObjectDeleted("~ c", [&](int64_t) { heard.push_back("c deleted"); });
    };
    listen();
    TransferHooks::listChanged(138);
    EXPECT_EQ(heard, (std::vector<std::string>{"a", "c"}));
    heard.clear();
    listen();
    TransferHooks::objectDeleted(138);
    EXPECT_EQ(heard, (std::vector<std::string>{"a", "c"}));
}
