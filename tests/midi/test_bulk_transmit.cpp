// The bulk transmit dialog: kinds and ranges, and a range of stored objects sent through the
// transmit spool with the dialog as its progress window; Stop halts, Cancel, the close button
// and Escape end the transfer, and the spool never touches a closed dialog.
#include "support/SimulatedInstrument.h"
#include "support/TestEnvironment.h"
#include "support/WidgetEvents.h"

#include "model/Declaration_Module.h"
#include "model/MacModule.h"
#include "midi/InstrumentPresence.h"
#include "midi/MIDI_Module.h"
#include "midi/MIDI_OSX_Module.h"
#include "editors/midi/M_TRN.h"
#include "midi/ObjectModule.h"
#include "midi/SpoolClass.h"
#include "model/MtnClass.h"
#include "platform/Notice.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using platform::ByteBuffer;
using testsupport::shownMessages;

namespace {

class BulkTransmit : public ::testing::Test {
protected:
    void SetUp() override
    {
        MacModule::MACX = true;
        MIDI_Module::resetState();
        MIDI_OSX_Module::Initialize_MIDI_OSX();
        MIDI_Module::MIDI_OUT_NUMBER = 0;
        MIDI_OSX_Module::MIDI_OUT_OSX_ACTIVATE();
        Declaration_Module::MtnOBJ.reset(std::make_unique<MtnClass>());
        ObjectModule::Chunk_Size_OUT = 1024;
        for (int id : {4096, 4097, 4099}) {
            std::string image = "Pattern " + std::to_string(id) + "        ";
            image += std::string(30, char(id % 100));
            Declaration_Module::MtnOBJ->Patt_Vel[id].CopyFrom(ByteBuffer::fromString(image));
        }
        shownMessages().clear();
        sim.transport().clearSent();
    }
    void TearDown() override
    {
        MIDI_OSX_Module::KillMIDI_OSX();
        Write_Module::SendSpool.reset();
        Write_Module::SendSpoolON = false;
        QApplication::processEvents(); // the closed dialog is deleted
    }
    // Runs `inside` once the modal dialog is up, then shows it for `kind`.
    void showWith(int64_t kind, std::function<void(M_TRN&)> inside)
    {
        QTimer::singleShot(0, [inside] {
            if (M_TRN::exists())
                inside(M_TRN::instance());
        });
        M_TRN::instance().ShowMe(kind);
        QApplication::processEvents();
    }
    // The instrument acknowledges the last message (what the receive dispatcher does).
    static void acknowledge()
    {
        if (Write_Module::SendSpoolON && Write_Module::SendSpool)
            Write_Module::SendSpool->Send();
    }
    // The dialog's transfer started and halted by Stop after its first message.
    static void startAndHalt(M_TRN& d)
    {
        d.StartCom->click();
        acknowledge();
        d.StopCom->click();
        acknowledge();
    }
    // A send started elsewhere (pattern 4099), acknowledged inside its own window.
    static void sendAnother()
    {
        QTimer::singleShot(0, [] {
            for (int i = 0; i < 20 && Write_Module::SendSpoolON; ++i)
                acknowledge();
        });
        Declaration_Module::MtnOBJ->Patt_Vel[4099].SendMe(4099);
    }
    testsupport::SimulatedInstrument sim;
};

TEST_F(BulkTransmit, KindsOpenWithTheirCaptionAndRange)
{
    std::string caption, from, to;
    showWith(475, [&](M_TRN& d) {
        caption = d.StatT->text().toStdString();
        from = d.E_From->text().toStdString();
        to = d.E_To->text().toStdString();
        d.E_From->setText("0");
        from += "/" + d.E_From->text().toStdString();
        d.E_To->setText("abc");
        to += "/" + d.E_To->text().toStdString();
        d.E_To->setText("");
        to += "/" + d.E_To->text().toStdString();
        d.CancelCom->click();
    });
    EXPECT_EQ(caption, "Transmit Intonation Table Data:");
    EXPECT_EQ(from, "32/1");
    EXPECT_EQ(to, "127/1/");
    EXPECT_FALSE(M_TRN::exists() && M_TRN::instance().isVisible());

    M_TRN::instance().ShowMe(4775); // not a transmit kind: returns at once
    EXPECT_FALSE(M_TRN::instance().isVisible());
    M_TRN::instance().close();
}

TEST_F(BulkTransmit, FreshDialogShowsDashesAndTheFirstRange)
{
    delete static_cast<QWidget*>(M_TRN::existing()); // a dialog made anew
    M_TRN& d = M_TRN::instance();
    EXPECT_EQ(d.StatT->text().toStdString(), "-");
    EXPECT_EQ(d.Stat->text().toStdString(), "-");
    EXPECT_EQ(d.E_From->text().toStdString(), "1");
    EXPECT_EQ(d.E_To->text().toStdString(), "2560");
    d.close();
}

TEST_F(BulkTransmit, RangeIsSentOneMessagePerAcknowledgement)
{
    std::vector<int> progress;
    std::vector<std::string> status;
    bool stopped = false;
    showWith(465, [&](M_TRN& d) {
        d.E_From->setText("4096");
        d.E_To->setText("9000"); // cut to 8191 at Start
        QProgressBar* bar = d.PBar;
        QLabel* stat = d.Stat;
        d.StartCom->click();
        EXPECT_TRUE(Write_Module::SendSpoolON);
        Write_Module::SendSpool->WhenStoppedShort([&] { stopped = true; });
        for (int i = 0; i < 20 && Write_Module::SendSpoolON; ++i) {
            progress.push_back(bar->value());
            status.push_back(stat->text().toStdString());
            acknowledge();
        }
    });
    // Three patterns: prepare, one chunk and save each.
    EXPECT_EQ(sim.transport().sent().size(), 9u);
    // The last message is acknowledged too before the dialog closes.
    EXPECT_EQ(progress, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(status[1], "Velocity Pattern: 4096 Pattern 4096        ");
    EXPECT_FALSE(Write_Module::SendSpoolON);
    EXPECT_FALSE(M_TRN::exists() && M_TRN::instance().isVisible());
    EXPECT_FALSE(stopped) << "a transfer confirmed whole ran what waits on a stop short";
}

TEST_F(BulkTransmit, WrongRangeSendsNothing)
{
    showWith(465, [&](M_TRN& d) {
        d.E_From->setText("5000");
        d.E_To->setText("4000");
        d.StartCom->click();
        d.E_From->setText("9000");
        d.E_To->setText("9500");
        d.StartCom->click();
        d.CancelCom->click();
    });
    EXPECT_EQ(shownMessages(), (std::vector<std::string>{"Wrong Range!", "Wrong Range!"}));
    EXPECT_TRUE(sim.transport().sent().empty());
}

// An emptied From counts as 0: the range goes from its start (the spool's first ID is 1), up to
// To; it is not a wrong range.
TEST_F(BulkTransmit, AnEmptiedFromSendsTheRangeFromItsStart)
{
    std::vector<std::string> status;
    showWith(465, [&](M_TRN& d) {
        d.E_From->setText("");
        EXPECT_EQ(d.E_From->text(), ""); // an empty field stays empty
        d.E_To->setText("4097");
        d.StartCom->click();
        EXPECT_TRUE(Write_Module::SendSpoolON) << "nothing went out";
        for (int i = 0; i < 20 && Write_Module::SendSpoolON; ++i) {
            status.push_back(d.Stat->text().toStdString());
            acknowledge();
        }
    });
    EXPECT_TRUE(shownMessages().empty()) << shownMessages().front();
    // The two patterns up to 4097: prepare, one chunk and save each.
    EXPECT_EQ(sim.transport().sent().size(), 6u);
    ASSERT_GE(status.size(), 2u);
    EXPECT_EQ(status[1], "Velocity Pattern: 4096 Pattern 4096        ");
}

// Return presses the button that has the focus: Tab from the range to Cancel, then Return,
// closes the dialog and sends nothing.
TEST_F(BulkTransmit, ReturnOnCancelReachedWithTabClosesWithoutSending)
{
    bool reached = false, stillShown = true;
    showWith(465, [&](M_TRN& d) {
        reached = testsupport::events::tabToAndReturn(d, d.E_To, d.CancelCom, 10);
        ASSERT_TRUE(reached);
        stillShown = d.isVisible();
        if (d.isVisible())
            d.CancelCom->click();
    });
    EXPECT_TRUE(reached);
    EXPECT_TRUE(sim.transport().sent().empty()) << "Return on Cancel started the transmit";
    EXPECT_FALSE(Write_Module::SendSpoolON);
    EXPECT_FALSE(stillShown);
}

TEST_F(BulkTransmit, StopHaltsAndCancelEnds)
{
    std::size_t sentWhenHalted = 0;
    showWith(465, [&](M_TRN& d) {
        d.StartCom->click();
        acknowledge();
        d.StopCom->click();
        sentWhenHalted = sim.transport().sent().size();
        acknowledge();
        acknowledge();
        EXPECT_EQ(sim.transport().sent().size(), sentWhenHalted);
        EXPECT_TRUE(Write_Module::SendSpool->Paused());
        d.CancelCom->click();
    });
    EXPECT_EQ(sentWhenHalted, 2u);
    EXPECT_FALSE(Write_Module::SendSpoolON);
    EXPECT_EQ(Write_Module::SendSpool->Count(), 0u);
}

// Start after Stop sends the whole range again from its first object, one message per
// acknowledgement, and the dialog closes after the last.
TEST_F(BulkTransmit, StartAfterStopSendsTheRangeAgainFromItsFirstObject)
{
    std::size_t sentWhenHalted = 0, sentAfterRestart = 0;
    bool stillOpen = true;
    std::vector<std::string> firstRun;
    showWith(465, [&](M_TRN& d) {
        d.StartCom->click();
        acknowledge();
        d.StopCom->click();
        sentWhenHalted = sim.transport().sent().size();
        firstRun = sim.transport().sent();
        d.StartCom->click();
        sentAfterRestart = sim.transport().sent().size();
        for (int i = 0; i < 20 && Write_Module::SendSpoolON; ++i)
            acknowledge();
        stillOpen = M_TRN::exists() && M_TRN::instance().isVisible();
        if (stillOpen)
            d.close(); // so that a transfer that never ends does not hold the test
    });
    EXPECT_FALSE(stillOpen);
    EXPECT_EQ(sentWhenHalted, 2u);
    EXPECT_EQ(sentAfterRestart, 3u);
    const auto& sent = sim.transport().sent();
    ASSERT_EQ(sent.size(), 2u + 9u);
    EXPECT_EQ(sent[2], firstRun[0]) << "the range starts over from its first object";
    EXPECT_EQ(std::vector<std::string>(sent.begin() + 2, sent.begin() + 4), firstRun);
    EXPECT_FALSE(Write_Module::SendSpoolON);
    EXPECT_FALSE(M_TRN::exists() && M_TRN::instance().isVisible());
}

// A send started elsewhere while the dialog's transfer is halted by Stop (the editor sending an
// object or its edits of its own accord) does not wait behind the halted transfer: that one ends,
// what it sent is not sent again, and the new send goes out at once, one message per
// acknowledgement, in its own progress window. The dialog stays open, no longer driven, and
// Cancel then closes it.
TEST_F(BulkTransmit, SendStartedWhileTheTransferIsHaltedGoesOutAtOnce)
{
    std::size_t sentWhenHalted = 0, sentAtOnce = 0, sentByTheOtherSend = 0;
    bool otherSendEnded = false, dialogStillShown = false, dialogClosedByCancel = false;
    std::vector<std::string> halted;
    showWith(465, [&](M_TRN& d) {
        d.StartCom->click();
        acknowledge();
        acknowledge();
        acknowledge(); // the first pattern is sent whole and saved
        d.StopCom->click();
        acknowledge();
        ASSERT_TRUE(Write_Module::SendSpool->Paused());
        sentWhenHalted = sim.transport().sent().size();
        halted = sim.transport().sent();
        // The other send runs modally in its own window; its acknowledgements come inside it.
        QTimer::singleShot(0, [&] {
            sentAtOnce = sim.transport().sent().size();
            for (int i = 0; i < 20 && Write_Module::SendSpoolON; ++i)
                acknowledge();
        });
        Declaration_Module::MtnOBJ->Patt_Vel[4099].SendMe(4099);
        sentByTheOtherSend = sim.transport().sent().size() - sentWhenHalted;
        otherSendEnded = !Write_Module::SendSpoolON && SpoolClass::Active() == nullptr;
        dialogStillShown = d.isVisible();
        // Acknowledgements that still come reach no spool and send nothing.
        acknowledge();
        d.CancelCom->click();
        dialogClosedByCancel = !d.isVisible();
        if (!dialogClosedByCancel)
            d.close();
    });
    EXPECT_EQ(sentWhenHalted, 4u);
    EXPECT_EQ(sentAtOnce, sentWhenHalted + 1) << "the new send waited behind the halted transfer";
    // Prepare, one chunk and save of pattern 4099, and nothing of the halted range again.
    EXPECT_EQ(sentByTheOtherSend, 3u);
    const auto& sent = sim.transport().sent();
    ASSERT_GE(sent.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(sent.begin(), sent.begin() + 4), halted);
    EXPECT_TRUE(otherSendEnded);
    EXPECT_TRUE(dialogStillShown);
    EXPECT_TRUE(dialogClosedByCancel);
    EXPECT_EQ(sent.size(), 7u);
    EXPECT_FALSE(Write_Module::SendSpoolON);
}

TEST_F(BulkTransmit, CloseButtonAndEscapeEndTheTransferCleanly)
{
    for (bool escape : {false, true}) {
        sim.transport().clearSent();
        showWith(465, [&](M_TRN& d) {
            d.StartCom->click();
            if (escape) {
                QKeyEvent key(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QApplication::sendEvent(&d, &key);
            } else {
                d.close();
            }
        });
        EXPECT_FALSE(Write_Module::SendSpoolON);
        // Acknowledgements that still come change nothing and touch no control.
        acknowledge();
        Write_Module::SendSpool->Send();
        EXPECT_EQ(sim.transport().sent().size(), 1u);
        QApplication::processEvents();
    }
}

TEST_F(BulkTransmit, SpoolShowsTheDialogAsItsProgressWindow)
{
    // A mixed list started without ShowMe: the dialog hides its range fields.
    Write_Module::SendSpool = std::make_unique<SpoolClass>();
    Declaration_Module::MtnOBJ->Patt_Vel[4096].Spool_Object(4096, false);
    bool rangeHidden = false;
    QTimer::singleShot(0, [&] {
        rangeHidden = !M_TRN::instance().E_From->isVisible();
        M_TRN::instance().StartCom->click(); // kind 0: nothing
        for (int i = 0; i < 5; ++i)
            acknowledge();
    });
    Write_Module::SendSpool->Start(2);
    EXPECT_TRUE(rangeHidden);
    EXPECT_EQ(sim.transport().sent().size(), 3u);
    EXPECT_FALSE(Write_Module::SendSpoolON);
}

} // namespace

namespace {

// Off line nothing would acknowledge a message: Start is refused at once in one line, for a range
// that holds objects and for one that holds none alike, nothing goes out and the dialog stays open
// with its range.
// Off line the dialog does not open: one line says at once that sending needs the instrument.
// Opened before the instrument stopped answering, its Start is refused the same way.
TEST_F(BulkTransmit, OffLineStartIsRefusedAtOnceInOneLineWhetherTheRangeHoldsObjectsOrNot)
{
    const std::vector<std::string> refused{InstrumentPresence::offLineText("sending to the instrument")};
    InstrumentPresence::waitTimedOut("a test's wait");
    ASSERT_TRUE(InstrumentPresence::offLine());
    platform::closeNotice();
    shownMessages().clear();
    bool opened = false;
    showWith(465, [&](M_TRN& d) { // a dialog that opened all the same is cancelled
        opened = d.isVisible();
        d.CancelCom->click();
    });
    EXPECT_EQ(shownMessages(), refused);
    EXPECT_FALSE(opened) << "the dialog opened off line";
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    InstrumentPresence::reset();

    std::vector<std::vector<std::string>> said;
    bool open = false;
    showWith(465, [&](M_TRN& d) {
        InstrumentPresence::waitTimedOut("a test's wait");
        for (const auto& [from, to] : std::vector<std::pair<const char*, const char*>>{{"4096", "8191"}, {"100", "200"}}) {
            platform::closeNotice();
            shownMessages().clear();
            d.E_From->setText(from);
            d.E_To->setText(to);
            d.StartCom->click();
            said.push_back(shownMessages());
        }
        open = d.isVisible();
        d.CancelCom->click();
    });
    ASSERT_EQ(said.size(), 2u);
    EXPECT_EQ(said[0], refused) << "a range holding patterns";
    EXPECT_EQ(said[1], refused) << "a range holding none";
    EXPECT_TRUE(open);
    EXPECT_TRUE(sim.transport().sent().empty());
    platform::closeNotice();
    InstrumentPresence::reset();
}

} // namespace

// A halted transfer ended by a send started elsewhere says that it stopped, also when nothing
// waited on it.
TEST_F(BulkTransmit, AHaltedTransferEndedByAnotherSendSaysItStopped)
{
    shownMessages().clear();
    showWith(465, [&](M_TRN& d) {
        startAndHalt(d);
        ASSERT_TRUE(Write_Module::SendSpool->Paused());
        sendAnother();
        d.CancelCom->click();
        if (d.isVisible())
            d.close();
    });
    const std::vector<std::string> said = shownMessages();
    const bool told = std::any_of(said.begin(), said.end(), [](const std::string& m) {
        return m.rfind(SpoolClass::kStoppedText, 0) == 0;
    });
    EXPECT_TRUE(told) << "said: " << ::testing::PrintToString(said);
}

// Something waits on the halted transfer's confirmation (a write sent behind it); a send started
// elsewhere ends the halted transfer, or the dialog's Cancel does: what waited is not done, and is
// said, and what waits on a stop short runs.
TEST_F(BulkTransmit, WhatWaitedOnAHaltedTransferEndedByAnotherSendOrCancelIsSaid)
{
    for (int road = 0; road < 3; ++road) {
        shownMessages().clear();
        bool ran = false, stopped = false;
        showWith(465, [&](M_TRN& d) {
            startAndHalt(d);
            ASSERT_TRUE(Write_Module::SendSpool->Paused());
            Write_Module::SendSpool->WhenAllConfirmed([&] { ran = true; }, "the write of program 9");
            Write_Module::SendSpool->WhenStoppedShort([&] { stopped = true; });
            if (road == 0)
                sendAnother();
            if (road == 2) {
                d.StartCom->click();
                for (int i = 0; i < 20 && Write_Module::SendSpoolON; ++i)
                    acknowledge();
            }
            d.CancelCom->click();
            if (d.isVisible())
                d.close();
        });
        EXPECT_FALSE(ran);
        EXPECT_TRUE(stopped) << "road " << road;
        const std::vector<std::string> said = shownMessages(); // notices and boxes alike
        const bool named = std::any_of(said.begin(), said.end(), [](const std::string& m) {
            return m.find("Not done: the write of program 9") != std::string::npos;
        });
        EXPECT_TRUE(named) << (road == 0 ? "another send" : road == 1 ? "Cancel" : "Start again") << " ended it; said: " << ::testing::PrintToString(said);
    }
}
