// The receive-progress window and the program-action window: status texts by operation, the
// end action after the work, cancel by Escape, and giving up on a silent instrument.
#include "model/Declaration_Module.h"
#include "midi/ClockWin.h"
#include "midi/IOClass.h"
#include "midi/InstrumentPresence.h"
#include "editors/midi/M_BAR_PN.h"
#include "editors/midi/M_REC_SM.h"
#include "app/LibraryWiring.h"
#include "app/mainwin/ProgramBankMenu.h"
#include "model/Lib_Prg_Module.h"
#include "midi/ObjectModule.h"
#include "midi/FIFOClass.h"
#include "midi/MIDI_codec_Module.h"
#include "midi/Mtn_MIDI_Declarations_Module.h"
#include "platform/Exceptions.h"
#include "midi/MidiWindows.h"
#include "midi/RunWatchdog.h"
#include "midi/SpoolClass.h"
#include "midi/Write_Module.h"
#include "model/EditBufferTestImages.h"
#include "model/FXChainClass.h"
#include "model/MtnClass.h"
#include "model/Program_Banks_Module.h"
#include "platform/FileDialogs.h"
#include "support/GiveUpVerdicts.h"
#include "support/ReceiveTestBench.h"
#include "support/WhileOpen.h"
#include "support/WidgetEvents.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <QWindow>

using platform::ByteBuffer;
using testsupport::shownMessages;

namespace {

class ProgressWindows : public testsupport::ReceiveTestBench {
protected:
    void SetUp() override
    {
        ReceiveTestBench::SetUp();
        Declaration_Module::MtnOBJ.reset(std::make_unique<MtnClass>());
        Mtn_MIDI_Declarations_Module::Reset_IOI();
        ClockWin::instance().TimerRR->setWaitMs(60);
        M_REC_SM::kGiveUpMs = 200;
    }
    void TearDown() override
    {
        ClockWin::instance().TimerRR->setWaitMs(1000);
        M_REC_SM::kGiveUpMs = 15000;
        M_BAR_PN::EndActions().clear();
        M_REC_SM::KeywordActions().clear();
        ReceiveTestBench::TearDown();
        QApplication::processEvents();
    }
    // Calls f with the modal window once it is up, looked for until a busy machine has shown it.
    template <class W>
    static void whenShown(std::function<void(W&)> f)
    {
        static bool ran = false;
        testsupport::whenShown<W>(std::move(f), ran);
    }
    static void escape(QWidget& w)
    {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&w, &key);
    }
};

} // namespace

TEST_F(ProgressWindows, StatusTextsByOperationAndTheBarHiddenWhileFetching)
{
    sim->setSilent(true);
    struct Case {
        int code;
        std::string status;
    };
    for (const Case& c : std::vector<Case>{{500, "Receiving..."}, {508, "Receiving Multi"}, {2009, "Receiving Multi"},
                                           {506, "Receiving Program..."}, {1011, "Requesting Layer 3..."},
                                           {3002, "Receiving..."}}) {
        std::string seen;
        bool barVisible = true;
        whenShown<M_BAR_PN>([&](M_BAR_PN& w) {
            seen = w.Stat->text().toStdString();
            barVisible = w.PBar->isVisible();
            escape(w);
        });
        M_BAR_PN::instance().ShowRecR(c.code, c.code == 1011 ? 206 : -1, 0, 2, 4100);
        EXPECT_EQ(seen, c.status) << c.code;
        EXPECT_FALSE(barVisible) << c.code;
        EXPECT_FALSE(M_BAR_PN::exists());
        EXPECT_FALSE(ObjectModule::I_O_I().Receive_ON);
        EXPECT_EQ(Mtn_MIDI_Declarations_Module::FIFO->RecType, 0);
    }
    EXPECT_TRUE(shownMessages().empty());
}

TEST_F(ProgressWindows, AFreshWindowShowsADashUntilAStatusIsWritten)
{
    EXPECT_EQ(M_BAR_PN::instance().Stat->text().toStdString(), "-");
    EXPECT_EQ(M_REC_SM::instance().Stat->text().toStdString(), "-");
    M_BAR_PN::instance().close();
    M_REC_SM::instance().close();
    QApplication::processEvents();
}

// The end needs the receive dispatcher: without one it fails before the end action, and the
// window stays for the user to close.
TEST_F(ProgressWindows, TheEndFailsWithoutADispatcherAndLeavesTheWindowOpen)
{
    bool ran = false;
    M_BAR_PN::EndActions()[2008] = [&](M_BAR_PN&) { ran = true; };
    M_BAR_PN& w = M_BAR_PN::instance();
    w.FunctionX = 2008;
    Mtn_MIDI_Declarations_Module::FIFO.reset();
    EXPECT_THROW(w.Actions(), platform::NilObjectException);
    EXPECT_FALSE(ran);
    EXPECT_TRUE(M_BAR_PN::exists());
    Mtn_MIDI_Declarations_Module::Reset_FIFO();
    w.close();
    QApplication::processEvents();
}

TEST_F(ProgressWindows, TheEndActionRunsAfterTheFetchButNotAfterACancel)
{
    sim->transferObjects[{138, 4100}] = {"Grand", ByteBuffer(100)};
    int ran = 0;
    M_BAR_PN::EndActions()[2008] = [&](M_BAR_PN& w) {
        ++ran;
        EXPECT_EQ(w.PrNo, 4100);
        EXPECT_TRUE(Declaration_Module::MtnOBJ->Program[4100].OK());
    };
    M_BAR_PN::instance().ShowRecR(2008, -1, 0, 0, 4100);
    EXPECT_EQ(ran, 1);
    EXPECT_FALSE(M_BAR_PN::exists());

    sim->setSilent(true);
    whenShown<M_BAR_PN>([](M_BAR_PN& w) { escape(w); });
    M_BAR_PN::instance().ShowRecR(2008, -1, 0, 0, 4100);
    EXPECT_EQ(ran, 1);
}

// A second fetch asked for while the window's own fetch runs (the first one's answers held until
// then) waits for the first one's end and then runs in the same window: both end, each with its
// own end action.
TEST_F(ProgressWindows, AFetchAskedForWhileAnotherRunsInTheWindowRunsAfterIt)
{
    sim->transferObjects[{138, 4100}] = {"Grand", ByteBuffer(100)};
    sim->transferObjects[{138, 4101}] = {"Organ", ByteBuffer(100)};
    std::vector<int64_t> ended;
    M_BAR_PN::EndActions()[2008] = [&](M_BAR_PN& w) { ended.push_back(w.PrNo); };
    sim->holdBack([](const std::string&) { return true; });
    bool asked = false;
    whenShown<M_BAR_PN>([&](M_BAR_PN&) {
        asked = true;
        M_BAR_PN::instance().ShowRecR(2008, -1, 0, 0, 4101);
        sim->releaseHeld();
    });
    M_BAR_PN::instance().ShowRecR(2008, -1, 0, 0, 4100);
    ASSERT_TRUE(asked);
    ASSERT_TRUE(testsupport::pumpUntil([] { return !M_BAR_PN::exists(); }));
    EXPECT_EQ(ended, (std::vector<int64_t>{4100, 4101}));
    EXPECT_TRUE(Declaration_Module::MtnOBJ->Program[4100].OK());
    EXPECT_TRUE(Declaration_Module::MtnOBJ->Program[4101].OK());
    EXPECT_TRUE(shownMessages().empty());
}

// A fetch asked for while the window's own fetch runs, and the editor off line when that one ends
// (its end action took the editor off line): the asked-for fetch cannot start, and one notice says
// it was not done.
TEST_F(ProgressWindows, AFetchAskedForAndLeftOffLineSaysOnceThatItWasNotDone)
{
    sim->transferObjects[{138, 4100}] = {"Grand", ByteBuffer(100)};
    int secondRan = 0;
    M_BAR_PN::EndActions()[2008] = [](M_BAR_PN&) { InstrumentPresence::portsGone("the test's ports", false); };
    M_BAR_PN::EndActions()[2009] = [&](M_BAR_PN&) { ++secondRan; };
    sim->holdBack([](const std::string&) { return true; });
    whenShown<M_BAR_PN>([&](M_BAR_PN&) {
        M_BAR_PN::instance().ShowRecR(2009, -1, 0, 0, 0);
        M_BAR_PN::instance().ShowRecR(2008, -1, 0, 0, 4101);
        sim->releaseHeld();
    });
    M_BAR_PN::instance().ShowRecR(2008, -1, 0, 0, 4100);
    ASSERT_TRUE(testsupport::pumpUntil([] { return !M_BAR_PN::exists(); }));
    EXPECT_TRUE(InstrumentPresence::offLine());
    EXPECT_EQ(secondRan, 0);
    EXPECT_EQ(shownMessages(), std::vector<std::string>{"Not done: receiving multi, receiving program."});
}

// A fetch asked for off line while the window's own fetch runs (the ports went meanwhile) is
// refused in one line; the window and its fetch go on to their end.
TEST_F(ProgressWindows, AFetchRefusedOffLineLeavesTheRunningWindowToItsOwnFetch)
{
    sim->transferObjects[{138, 4100}] = {"Grand", ByteBuffer(100)};
    int ran = 0;
    M_BAR_PN::EndActions()[2008] = [&](M_BAR_PN&) { ++ran; };
    sim->holdBack([](const std::string&) { return true; });
    bool stayed = false;
    whenShown<M_BAR_PN>([&](M_BAR_PN&) {
        InstrumentPresence::portsGone("the test's ports", false);
        M_BAR_PN::instance().ShowRecR(2009, -1, 0, 0, 0);
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        stayed = M_BAR_PN::existing() && M_BAR_PN::existing()->isVisible();
        sim->releaseHeld();
    });
    M_BAR_PN::instance().ShowRecR(2008, -1, 0, 0, 4100);
    ASSERT_TRUE(testsupport::pumpUntil([] { return !M_BAR_PN::exists(); }));
    EXPECT_TRUE(stayed) << "the refusal took the running window away";
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(Declaration_Module::MtnOBJ->Program[4100].OK());
    EXPECT_EQ(shownMessages(), std::vector<std::string>{InstrumentPresence::offLineText("receiving multi")});
}

// The window closed (the give-up of its own fetch, nothing answering) while fetches asked for
// meanwhile wait: the editor goes off line, and one notice says which were not done.
TEST_F(ProgressWindows, FetchesAskedForWhenTheWindowGivesUpAreNamedAsNotDone)
{
    sim->holdBack([](const std::string&) { return true; });
    whenShown<M_BAR_PN>([&](M_BAR_PN&) { M_BAR_PN::instance().ShowRecR(2009, -1, 0, 0, 0); });
    M_BAR_PN::instance().ShowRecR(2008, -1, 0, 0, 4100);
    ASSERT_TRUE(testsupport::pumpUntil([] { return !M_BAR_PN::exists(); }));
    EXPECT_TRUE(InstrumentPresence::offLine());
    std::size_t notDone = 0;
    for (const std::string& said : shownMessages())
        notDone += said.find("Not done: receiving multi.") != std::string::npos;
    EXPECT_EQ(notDone, 1u) << testing::PrintToString(shownMessages());
}

// The window keeps no time of its own: a run code the dispatcher asks nothing for awaits
// nothing, and the window stays up with its status until it is closed.
TEST_F(ProgressWindows, ARunThatAwaitsNothingStaysUntilTheWindowIsClosed)
{
    bool stayed = false;
    int windowWaits = -1;
    whenShown<M_BAR_PN>([&](M_BAR_PN& w) {
        windowWaits = RunWatchdog::expireNow(RunWatchdog::Kind::Window);
        QApplication::processEvents();
        stayed = M_BAR_PN::existing() && M_BAR_PN::existing()->isVisible() && w.Stat->text() == "Copying Program..";
        if (M_BAR_PN::existing())
            escape(*M_BAR_PN::existing());
    });
    M_BAR_PN::instance().ShowRecR(1201, 300, 0, 0, 0);
    ASSERT_TRUE(testsupport::pumpUntil([] { return !M_BAR_PN::exists(); }));
    EXPECT_EQ(windowWaits, 0);
    EXPECT_TRUE(stayed);
    EXPECT_TRUE(shownMessages().empty()) << testing::PrintToString(shownMessages());
}

// "Add to Program Library" by number: the stored program fetched from the instrument goes into
// the library under its own category; a number that holds nothing adds nothing.
TEST_F(ProgressWindows, AProgramFetchedForTheLibraryIsAddedUnderItsCategory)
{
    LibraryWiring::install();
    Lib_Prg_Module::ClearLibrary();
    ByteBuffer data(200);
    data.setByte(10, 6); // image byte 30: the main category
    sim->transferObjects[{138, 4100}] = {"Grand", data};
    M_BAR_PN::instance().ShowRecR(403, -1, 0, 0, 4100);
    EXPECT_FALSE(M_BAR_PN::exists());
    ASSERT_EQ(Lib_Prg_Module::LIB_PRG_SIZE[6], 1);
    EXPECT_EQ(Lib_Prg_Module::Entry(6, 0).Name().rfind("Grand", 0), 0u);

    M_BAR_PN::instance().ShowRecR(403, -1, 0, 0, 4101); // the instrument holds no program 4101
    EXPECT_FALSE(M_BAR_PN::exists());
    int total = 0;
    for (int c = 0; c < int(Lib_Prg_Module::LIB_PRG_SIZE.size()); ++c)
        total += int(Lib_Prg_Module::LIB_PRG_SIZE[std::size_t(c)]);
    EXPECT_EQ(total, 1);
    EXPECT_TRUE(shownMessages().empty());
    Lib_Prg_Module::ClearLibrary();
}

// The program list's menu item "Add to Program Library" fetches the program from the instrument
// first: the library gets the instrument's program, not the editor's older copy of it.
TEST_F(ProgressWindows, TheBankMenuAddsTheProgramTheInstrumentHolds)
{
    LibraryWiring::install();
    Lib_Prg_Module::ClearLibrary();
    ByteBuffer older(200);
    older.setByte(10, 2);
    Declaration_Module::MtnOBJ->Program[4100].SET_Common("Older copy", older);
    ByteBuffer data(200);
    data.setByte(10, 6); // image byte 30: the main category
    sim->transferObjects[{138, 4100}] = {"Grand", data};
    Menu_Module::HandlerPopUpInBank(10, 4100);
    EXPECT_FALSE(M_BAR_PN::exists());
    EXPECT_EQ(Lib_Prg_Module::LIB_PRG_SIZE[2], 0);
    ASSERT_EQ(Lib_Prg_Module::LIB_PRG_SIZE[6], 1);
    EXPECT_EQ(Lib_Prg_Module::Entry(6, 0).Name().rfind("Grand", 0), 0u);
    Lib_Prg_Module::ClearLibrary();
}

TEST_F(ProgressWindows, AReceiveRunWithoutAnswerGivesUpAndTheEditorWorksOffLine)
{
    sim->setSilent(true);
    M_BAR_PN::instance().ShowRecR(4010, 10, 0, 0, 0); // the setup edit buffer, never answered
    EXPECT_FALSE(M_BAR_PN::exists());
    // Said once, in the notice window; no modal box.
    EXPECT_EQ(testsupport::modalBoxesShown(), 0);
    ASSERT_EQ(shownMessages().size(), 1u);
    EXPECT_EQ(shownMessages()[0].rfind("No instrument answered (", 0), 0u) << shownMessages()[0];
    EXPECT_TRUE(InstrumentPresence::offLine());
    EXPECT_EQ(Mtn_MIDI_Declarations_Module::FIFO->RecType, 0);

    // Off line the next receive run waits for nothing: one line, at once, nothing asked.
    sim->transport().clearSent();
    testsupport::ShowWatch<M_BAR_PN> waits;
    M_BAR_PN::instance().ShowRecR(4010, 10, 0, 0, 0);
    EXPECT_EQ(waits.shown(), 0) << "it waited for the instrument";
    EXPECT_FALSE(M_BAR_PN::exists());
    EXPECT_TRUE(sent().empty());
    ASSERT_EQ(shownMessages().size(), 2u);
    EXPECT_EQ(shownMessages()[1].rfind(InstrumentPresence::kNoAnswerText, 0), 0u) << shownMessages()[1];
    EXPECT_EQ(testsupport::modalBoxesShown(), 0);
    // The run's title goes on after the colon as part of the sentence, in lower case.
    EXPECT_EQ(shownMessages()[1], "No instrument answered: receiving multi needs the instrument.");
    M_BAR_PN::instance().ShowRecR(403, 10, 0, 0, 0);
    ASSERT_EQ(shownMessages().size(), 3u);
    EXPECT_EQ(shownMessages()[2], "No instrument answered: receiving program needs the instrument.");
}

// The dispatcher's reply watch runs out on a receive the instrument leaves unanswered: after a
// silence the editor goes off line; when the instrument said other things meanwhile it is there,
// so the window names what did not come, blames no silence and the editor stays on line.
TEST_F(ProgressWindows, AWindowGivingUpSaysWhetherTheInstrumentSpokeMeanwhile)
{
    FIFOClass::setReplyTimeoutForTests(60000);
    for (const testsupport::GiveUpVerdict& c : testsupport::kGiveUpVerdicts) {
        SCOPED_TRACE(c.name);
        InstrumentPresence::reset();
        shownMessages().clear();
        sim->setSilent(true);
        whenShown<M_BAR_PN>([&](M_BAR_PN&) {
            if (c.spoke)
                InstrumentPresence::heard();
            EXPECT_EQ(RunWatchdog::expireNow(RunWatchdog::Kind::Receive), 1);
        });
        M_BAR_PN::instance().ShowRecR(4010, 10, 0, 0, 0); // the setup edit buffer, never answered
        EXPECT_FALSE(M_BAR_PN::exists());
        ASSERT_EQ(shownMessages().size(), 1u);
        // The verdict's words, whatever follows them in the dispatcher's line.
        const std::string said(c.said);
        EXPECT_EQ(shownMessages()[0].rfind(said.substr(0, said.size() - 2), 0), 0u) << shownMessages()[0];
        EXPECT_EQ(shownMessages()[0].find("did not answer"), std::string::npos) << shownMessages()[0];
        EXPECT_EQ(InstrumentPresence::offLine(), c.offLine);
        EXPECT_EQ(Mtn_MIDI_Declarations_Module::FIFO->RecType, 0);
        EXPECT_EQ(testsupport::modalBoxesShown(), 0);
    }
    FIFOClass::setReplyTimeoutForTests(0);
}

TEST_F(ProgressWindows, TheSpoolShowsItsProgressWithTheBar)
{
    bool barVisible = false;
    std::string status;
    whenShown<M_BAR_PN>([&](M_BAR_PN& w) {
        barVisible = w.PBar->isVisible();
        status = w.Stat->text().toStdString();
    });
    sim->setSilent(true);
    Write_Module::SpoolTimeoutMs = 100;
    Write_Module::SendSpool = std::make_unique<SpoolClass>();
    Write_Module::SendSpool->Add(dump(2, 0, 0, 1, 0, 1, "a"), "Layer 1");
    Write_Module::SendSpool->Start(1);
    Write_Module::SpoolTimeoutMs = 8000;
    EXPECT_TRUE(barVisible);
    EXPECT_EQ(status, "Layer 1");
}

TEST_F(ProgressWindows, ProgramActionWindowCancelsOrGivesUpWithoutItsAction)
{
    sim->setSilent(true);
    int ran = 0;
    M_REC_SM::KeywordActions()["LoadToPrgLoader"] = [&](M_REC_SM&) { ++ran; };
    whenShown<M_REC_SM>([](M_REC_SM& w) { escape(w); });
    M_REC_SM::instance().ShowMeModal("LoadToPrgLoader", 205, 0, 0, 0);
    EXPECT_EQ(ran, 0);
    EXPECT_FALSE(M_REC_SM::exists());
    EXPECT_EQ(Mtn_MIDI_Declarations_Module::FIFO->RecType, 0);
    EXPECT_FALSE(Mtn_MIDI_Declarations_Module::FIFO->TIMR_ON);
    // The program-common request went out for channel 0.
    ASSERT_FALSE(sent().empty());
    EXPECT_EQ(sent().back(), request(2, 0, 0, 0, 0));

    M_REC_SM::instance().ShowMeModal("LoadToPrgLoader", 205, 0, 0, 0);
    EXPECT_EQ(ran, 0);
    ASSERT_EQ(shownMessages().size(), 1u);
    EXPECT_EQ(shownMessages()[0].rfind("No instrument answered (", 0), 0u) << shownMessages()[0];
    EXPECT_EQ(testsupport::modalBoxesShown(), 0);
}

TEST_F(ProgressWindows, ProgramActionRunsItsKeywordWhenTheCloseTimerFires)
{
    int ran = 0;
    M_REC_SM::KeywordActions()["AddLib"] = [&](M_REC_SM& w) {
        ++ran;
        EXPECT_EQ(w.ChanX, 5);
    };
    M_REC_SM& w = M_REC_SM::instance();
    w.FunctionX = "AddLib";
    w.RecType = 205;
    w.ChanX = 5;
    w.Actions();
    EXPECT_EQ(ran, 1);
    QApplication::processEvents();
    M_REC_SM& again = M_REC_SM::instance();
    again.FunctionX = "AddLib";
    again.RecType = 502; // another run: no library entry
    again.Actions();
    EXPECT_EQ(ran, 1);
}

// A spool that sends in the receive window while the window's own fetch runs: the fetch stopped
// by the dispatcher (the instrument sent what it cannot use) ends only the fetch and says so; the
// spool goes on to the instrument's acknowledgement and then closes the window.
TEST_F(ProgressWindows, AFetchStoppedWhileASpoolSendsInItsWindowLeavesTheWindowToTheSpool)
{
    sim->setSilent(true); // the test answers for the instrument
    const std::string why = "The instrument sent what the editor cannot read.";
    bool spoolWentOn = false, windowStayed = false;
    whenShown<M_BAR_PN>([&](M_BAR_PN& w) {
        Write_Module::SendSpool = std::make_unique<SpoolClass>();
        Write_Module::SendSpool->Add(dump(2, 0, 3, 1, 0, 1, "a"), "Layer 1");
        Write_Module::SendSpool->MarkObject({"channel", 4, "Warm Pad"});
        Write_Module::SendSpool->Start(1);
        MidiWindows::runStopped(w.Stat, why, true);
        testsupport::pumpUntil([] { return !shownMessages().empty(); });
        spoolWentOn = SpoolClass::Active() != nullptr;
        windowStayed = M_BAR_PN::existing() && M_BAR_PN::existing()->isVisible();
        sim->send(dump(2, 0, 3, 1, 0, 0)); // the instrument acknowledges the spool's message
    });
    M_BAR_PN::instance().ShowRecR(2008, -1, 0, 0, 4100);
    EXPECT_TRUE(spoolWentOn) << "the fetch's stop stopped the spool";
    EXPECT_TRUE(windowStayed);
    ASSERT_TRUE(testsupport::pumpUntil([] { return !SpoolClass::Active(); }));
    EXPECT_FALSE(M_BAR_PN::existing() && M_BAR_PN::existing()->isVisible());
    EXPECT_FALSE(ObjectModule::I_O_I().Receive_ON);
    EXPECT_EQ(shownMessages(), std::vector<std::string>{why});
    EXPECT_FALSE(InstrumentPresence::offLine());
}

// A spool refused by the instrument while the window's own fetch runs (the fetch's answers held
// until then): the spool stops and says so, and the fetch goes on to its end in the window.
TEST_F(ProgressWindows, ASpoolRefusedWhileTheWindowFetchesLeavesTheWindowToTheFetch)
{
    sim->transferObjects[{138, 4100}] = {"Grand", ByteBuffer(100)};
    sim->refusedDumps[{2, 0, 3, 1, 0}] = 5;
    int ran = 0;
    M_BAR_PN::EndActions()[2008] = [&](M_BAR_PN&) { ++ran; };
    const std::string h = sim->header();
    sim->holdBack([h](const std::string& a) {
        const uint8_t type = a.size() > h.size() ? uint8_t(a[h.size()]) : 0;
        return type == 0x5A || type == 0x5B; // the object transfer's answers
    });
    bool windowStayed = false;
    whenShown<M_BAR_PN>([&](M_BAR_PN&) {
        Write_Module::SendSpool = std::make_unique<SpoolClass>();
        Write_Module::SendSpool->Add(dump(2, 0, 3, 1, 0, 1, "a"), "Layer 1");
        Write_Module::SendSpool->Start(1);
        testsupport::pumpUntil([] { return !SpoolClass::Active(); });
        windowStayed = M_BAR_PN::existing() && M_BAR_PN::existing()->isVisible();
        sim->releaseHeld();
    });
    M_BAR_PN::instance().ShowRecR(2008, -1, 0, 0, 4100);
    ASSERT_TRUE(testsupport::pumpUntil([] { return !M_BAR_PN::exists(); }));
    EXPECT_TRUE(windowStayed) << "the spool's stop closed the fetch's window";
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(Declaration_Module::MtnOBJ->Program[4100].OK());
    ASSERT_EQ(shownMessages().size(), 1u);
    EXPECT_NE(shownMessages()[0].find("refused"), std::string::npos) << shownMessages()[0];
}

// The window a spool sends in closed by the user before the instrument confirmed all: the spool
// stops and says so, naming what it did not send.
TEST_F(ProgressWindows, ASpoolWhoseWindowIsClosedUnderItSaysWhatItDidNotSend)
{
    sim->setSilent(true);
    whenShown<M_BAR_PN>([](M_BAR_PN& w) { escape(w); });
    Write_Module::SendSpool = std::make_unique<SpoolClass>();
    Write_Module::SendSpool->Add(dump(2, 0, 3, 1, 0, 1, "a"), "Layer 1");
    Write_Module::SendSpool->MarkObject({"channel", 4, "Warm Pad"});
    Write_Module::SendSpool->Start(1);
    EXPECT_FALSE(SpoolClass::Active());
    EXPECT_EQ(shownMessages(), std::vector<std::string>{std::string(SpoolClass::kStoppedText) +
                                                        " Not sent: channel 4 \"Warm Pad\"."});
}

// The same for a spool whose owner says its stop itself (it names only its own objects): what
// waited on the confirmation is still said not done, once.
TEST_F(ProgressWindows, ASpoolWhoseOwnerTellsItsStopStillSaysWhatWaitedWasNotDone)
{
    sim->setSilent(true);
    whenShown<M_BAR_PN>([](M_BAR_PN& w) { escape(w); });
    Write_Module::SendSpool = std::make_unique<SpoolClass>();
    Write_Module::SendSpool->OwnerTellsStop = true;
    Write_Module::SendSpool->Add(dump(2, 0, 3, 1, 0, 1, "a"), "Layer 1");
    bool wrote = false;
    Write_Module::SendSpool->WhenAllConfirmed([&] { wrote = true; }, "writing program 5");
    Write_Module::SendSpool->Start(1);
    EXPECT_FALSE(SpoolClass::Active());
    EXPECT_FALSE(wrote);
    EXPECT_EQ(shownMessages(), std::vector<std::string>{std::string(SpoolClass::kStoppedText) +
                                                        " Not done: writing program 5."});
}

TEST_F(ProgressWindows, AReceiveStoppedOnUnreadableDataSaysSoAtOnceAndTheEditorStaysOnLine)
{
    // The program loader gathering channel 0: the instrument answers, but its info page is
    // shorter than it says. The window's give-up is the editor's own (15 s): the window must not
    // wait it out, nor then claim that no instrument answered.
    M_REC_SM::kGiveUpMs = 15000;
    for (int ch = 0; ch < 16; ++ch)
        Program_Banks_Module::MtnEDIT[ch].create();
    // Payloads as the instrument puts them between the mode byte and F7.
    auto body = [](const std::string& packedWithF7) { return packedWithF7.substr(0, packedWithF7.size() - 1); };
    sim->dumps[{2, 0, 0, 0, 0}] = body(editbuftest::commonPart("Warm Pad", editbuftest::commonImage(2)));
    sim->dumps[{2, 0, 0, 4, 0}] = body(MIDI_codec_Module::Data_Pack(editbuftest::pattern(24, 9)).toString());
    int ran = 0;
    M_REC_SM::KeywordActions()["LoadToPrgLoader"] = [&](M_REC_SM&) { ++ran; };
    QElapsedTimer took;
    took.start();
    M_REC_SM::instance().ShowMeModal("LoadToPrgLoader", 205, 0, 0, 0);
    EXPECT_EQ(ran, 0); // nothing whole came: the loader takes nothing
    EXPECT_FALSE(M_REC_SM::exists() && M_REC_SM::instance().isVisible());
    // Said once, what happened; an instrument did answer, so the editor stays on line.
    EXPECT_EQ(shownMessages(), std::vector<std::string>{FIFOClass::kUnreadableText});
    EXPECT_FALSE(InstrumentPresence::offLine());
    EXPECT_EQ(testsupport::modalBoxesShown(), 0);
    EXPECT_EQ(Mtn_MIDI_Declarations_Module::FIFO->RecType, 0);
    // Nothing more is said once the window has closed, and the give-up never runs out.
    ASSERT_TRUE(testsupport::pumpUntil([&] { return sim->transport().pending() == 0; }));
    ASSERT_TRUE(testsupport::settle());
    testsupport::pumpFor(100); // no message may follow
    EXPECT_EQ(shownMessages().size(), 1u);
    EXPECT_LT(took.elapsed(), M_REC_SM::kGiveUpMs) << "the window waited out its give-up time";
}

// "Save FX Chain As...": once the chain being edited is in, the save dialog proposes its name
// without the blanks around it; after another kind of run nothing is saved.
TEST_F(ProgressWindows, SavingTheReceivedChainProposesItsNameWithoutTheBlanksAroundIt)
{
    const int64_t before = ObjectModule::Cur_Chain;
    ObjectModule::Cur_Chain = 33;
    FXChainClass& chain = Declaration_Module::MtnChain[33].create();
    chain.Chain = std::string("  Big Hall   ") + std::string(7, ' ') + std::string(30, '\0');
    chain.DAT_C = ByteBuffer(500);
    std::vector<platform::FileDialogRequest> asked;
    platform::setFileDialogHandler([&](const platform::FileDialogRequest& r) -> std::optional<std::string> {
        asked.push_back(r);
        return std::nullopt; // cancelled: nothing is written
    });
    for (int64_t run : {205, 502}) {
        M_REC_SM& w = M_REC_SM::instance();
        w.FunctionX = "saveas";
        w.RecType = run;
        w.Actions();
        QApplication::processEvents();
    }
    platform::setFileDialogHandler({});
    Declaration_Module::MtnChain[33].clear();
    // A chain that is not there is no chain to save: the failure is raised, as reaching any
    // missing object is.
    for (const auto& [slot, raised] : std::vector<std::pair<int64_t, bool>>{{33, true}, {-1, false}}) {
        ObjectModule::Cur_Chain = slot;
        M_REC_SM& w = M_REC_SM::instance();
        w.FunctionX = "saveas";
        w.RecType = 502;
        if (raised)
            EXPECT_THROW(w.Actions(), platform::NilObjectException);
        else
            EXPECT_THROW(w.Actions(), platform::OutOfBoundsException);
        w.close();
        QApplication::processEvents();
    }
    ObjectModule::Cur_Chain = before;
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_TRUE(asked[0].save);
    EXPECT_EQ(asked[0].suggestedName, "Big Hall");
    EXPECT_TRUE(shownMessages().empty());
}

// The receive-progress window closes at a press on itself or on its status text, and at Escape on
// its progress bar; the work is then not finished by the window.
TEST_F(ProgressWindows, APressOnTheWindowOrItsTextOrEscapeOnItsBarClosesItWithoutTheEndAction)
{
    sim->setSilent(true);
    int ran = 0;
    M_BAR_PN::EndActions()[2008] = [&](M_BAR_PN&) { ++ran; };
    const std::vector<std::function<void(M_BAR_PN&)>> closers = {
        [](M_BAR_PN& w) { testsupport::events::press(&w, QPoint(150, 32)); },
        [](M_BAR_PN& w) { testsupport::events::press(w.Stat, QPoint(20, 8)); },
        [](M_BAR_PN& w) {
            QKeyEvent key(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QString(QChar(27)));
            QApplication::sendEvent(w.PBar, &key);
        },
    };
    for (std::size_t i = 0; i < closers.size(); ++i) {
        bool shown = false;
        whenShown<M_BAR_PN>([&](M_BAR_PN& w) {
            shown = true;
            closers[i](w);
        });
        M_BAR_PN::instance().ShowRecR(2008, -1, 0, 0, 4100);
        EXPECT_TRUE(shown) << i;
        EXPECT_FALSE(M_BAR_PN::exists()) << i;
        EXPECT_FALSE(ObjectModule::I_O_I().Receive_ON) << i;
        // Closed by the hand, not given up on: nothing said, and the editor stays on line.
        EXPECT_TRUE(shownMessages().empty()) << i;
        EXPECT_FALSE(InstrumentPresence::offLine()) << i;
    }
    EXPECT_EQ(ran, 0);
    EXPECT_EQ(testsupport::modalBoxesShown(), 0);
}

// Active, the window holds the keyboard itself (no control in it does).
TEST_F(ProgressWindows, TheActiveWindowHoldsTheKeyboardItself)
{
    sim->holdBack([](const std::string&) { return true; });
    bool holds = false;
    bool active = false;
    QTimer watch;
    whenShown<M_BAR_PN>([&](M_BAR_PN& w) {
        w.activateWindow();
        // Looked at from the window's own loop once it is active, then closed.
        QObject::connect(&watch, &QTimer::timeout, &w, [&] {
            if (QApplication::activeWindow() != &w)
                return;
            watch.stop();
            active = true;
            holds = QApplication::focusWidget() == &w;
            escape(w);
        });
        watch.start(10);
    });
    M_BAR_PN::instance().ShowRecR(2008, -1, 0, 0, 4100);
    ASSERT_TRUE(active);
    EXPECT_TRUE(holds);
}

// The program-action window stands for the window the run was started from: that window is its
// transient parent, so the window system keeps the progress window, and that window, above a
// window clicked behind (the other transfer windows are walked on a real display, tests/x11).
TEST_F(ProgressWindows, TheProgramActionWindowStandsForTheWindowItWasStartedFrom)
{
    sim->setSilent(true);
    QWidget opener(nullptr, Qt::Window);
    opener.setWindowTitle("Opener");
    opener.show();
    opener.activateWindow();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return QApplication::activeWindow() == &opener; }, 30000));
    QWindow* standsFor = nullptr;
    whenShown<M_REC_SM>([&](M_REC_SM& w) {
        standsFor = w.windowHandle() ? w.windowHandle()->transientParent() : nullptr;
        escape(w);
    });
    M_REC_SM::instance().ShowMeModal("LoadToPrgLoader", 205, 0, 0, 0);
    ASSERT_NE(opener.windowHandle(), nullptr);
    EXPECT_EQ(standsFor, opener.windowHandle());
}
