// The bulk receive dialog: kinds and range rules, the range handed to the object-transfer
// engine with the dialog's controls, the close actions after the engine stops, and Cancel, the
// close button and Escape leaving no control for the engine to write into.
#include "support/TestEnvironment.h"
#include "support/WidgetEvents.h"

#include "model/Declaration_Module.h"
#include "midi/IOClass.h"
#include "midi/InstrumentPresence.h"
#include "platform/EventLoop.h"
#include "platform/Notice.h"
#include "platform/Timer.h"
#include "editors/midi/M_REC.h"
#include "midi/ObjectModule.h"
#include "model/MtnClass.h"
#include "platform/Paths.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

using testsupport::shownMessages;

namespace {

// What Start handed the receive engine: the kind and the range (-1 where nothing was read).
struct Handed {
    int64_t type = -1, first = -1, last = -1;
};
Handed handedToTheEngine()
{
    const IOClass& engine = ObjectModule::I_O_I();
    return {engine.Ob_Type, engine.Range_Lo, engine.Range_Hi};
}

class BulkReceive : public ::testing::Test {
protected:
    void SetUp() override
    {
        Declaration_Module::MtnOBJ.reset(std::make_unique<MtnClass>());
        shownMessages().clear();
        M_REC::ListRefresh() = [this](int64_t kind) { refreshed.push_back(kind); };
    }
    void TearDown() override
    {
        M_REC::ListRefresh() = nullptr;
        QApplication::processEvents();
    }
    void showWith(int64_t kind, std::function<void(M_REC&)> inside)
    {
        QTimer::singleShot(0, [inside] {
            if (M_REC::exists())
                inside(M_REC::instance());
        });
        M_REC::instance().ShowMe(kind);
        QApplication::processEvents();
    }
    std::vector<int64_t> refreshed;
};

TEST_F(BulkReceive, FreshDialogShowsDashesAndTheFirstRange)
{
    delete static_cast<QWidget*>(M_REC::existing()); // a dialog made anew
    M_REC& d = M_REC::instance();
    EXPECT_EQ(d.StatT->text().toStdString(), "-");
    EXPECT_EQ(d.Stat->text().toStdString(), "-");
    EXPECT_EQ(d.E_From->text().toStdString(), "1");
    EXPECT_EQ(d.E_To->text().toStdString(), "2560");
    d.close();
}

TEST_F(BulkReceive, ARunStoppedBeforeAnyStatusSaysItWasReceiving)
{
    InstrumentPresence::reset();
    std::vector<std::string> notices;
    platform::setNoticeObserver([&](const std::string& text, int) { notices.push_back(text); });
    std::string before;
    showWith(465, [&](M_REC& d) {
        before = d.Stat->text().toStdString();
        d.workStopped("nothing came", false); // nothing answered before the status line said anything
    });
    EXPECT_EQ(before, "-");
    platform::setNoticeObserver(nullptr);
    InstrumentPresence::reset();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_NE(notices[0].find("(receiving)"), std::string::npos) << notices[0];
    EXPECT_EQ(notices[0].find("(-)"), std::string::npos) << notices[0];
}

TEST_F(BulkReceive, KindsOpenWithTheirRangeAndFieldsClamp)
{
    struct Case {
        int64_t kind;
        std::string from, to, caption;
    };
    for (const Case& c : {Case{475, "32", "127", "Receive Intonation Table:"}, Case{1313, "1", "8191", "Receive FX Presets:"},
                          Case{8, "4096", "8191", "Receive Multi:"}}) {
        std::string from, to, caption, clamped;
        showWith(c.kind, [&](M_REC& d) {
            from = d.E_From->text().toStdString();
            to = d.E_To->text().toStdString();
            caption = d.StatT->text().toStdString();
            d.E_To->setText("9000");
            clamped = d.E_To->text().toStdString();
            d.E_From->setText("-4");
            clamped += "/" + d.E_From->text().toStdString();
            d.CancelCom->click();
        });
        EXPECT_EQ(from, c.from);
        EXPECT_EQ(to, c.to);
        EXPECT_EQ(caption, c.caption);
        EXPECT_EQ(clamped, "8191/1");
    }
}

TEST_F(BulkReceive, StartHandsTheRangeToTheEngineAndClosesAfterItStops)
{
    Handed handed;
    bool bound = false, enabled = true;
    int barMax = -1;
    std::string fromShown;
    showWith(465, [&](M_REC& d) {
        d.E_From->setText("12.7");
        d.E_To->setText("20");
        d.StartCom->click();
        IOClass& engine = ObjectModule::I_O_I();
        handed = handedToTheEngine();
        bound = engine.Controls_ON;
        barMax = d.PBar->maximum();
        enabled = d.StartCom->isEnabled();
        fromShown = d.E_From->text().toStdString();
        engine.STOP_RECEIVE(); // the engine passed the end of the range
    });
    EXPECT_EQ(handed.type, 164);
    EXPECT_EQ(handed.first, 12);
    EXPECT_EQ(handed.last, 20);
    EXPECT_TRUE(bound);
    EXPECT_EQ(barMax, 8);
    EXPECT_FALSE(enabled);
    EXPECT_EQ(fromShown, "12");
    EXPECT_EQ(refreshed, std::vector<int64_t>{465});
    EXPECT_FALSE(ObjectModule::I_O_I().Controls_ON);
    EXPECT_TRUE(QDir(QString::fromStdString(platform::preferencesFolder())).exists());
}

TEST_F(BulkReceive, WrongRangesRequestNothing)
{
    showWith(465, [&](M_REC& d) {
        // A backwards range stays as typed; the others are shown as the whole numbers tested.
        struct Case {
            const char *from, *to, *fromShown;
        };
        for (const Case& c : {Case{"30.5", "20", "30.5"}, Case{"9000", "8191", "9000"}}) {
            d.E_From->setText(c.from);
            d.E_To->setText(c.to);
            d.StartCom->click();
            EXPECT_EQ(d.E_From->text().toStdString(), c.fromShown) << c.from;
        }
        EXPECT_TRUE(d.StartCom->isEnabled());
        EXPECT_FALSE(ObjectModule::I_O_I().Receive_ON);
        d.CancelCom->click();
    });
    EXPECT_EQ(shownMessages().size(), 2u);
    EXPECT_TRUE(refreshed.empty());
}

TEST_F(BulkReceive, AnEmptyFromCountsAsZeroAndStartsTheRequestThere)
{
    int64_t first = -1;
    bool requested = false;
    std::string fromShown;
    showWith(465, [&](M_REC& d) {
        d.E_From->setText("");
        d.E_To->setText("20");
        d.StartCom->click();
        first = ObjectModule::I_O_I().Range_Lo;
        requested = ObjectModule::I_O_I().Receive_ON;
        fromShown = d.E_From->text().toStdString();
        d.CancelCom->click();
    });
    EXPECT_TRUE(requested);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(fromShown, "0");
    EXPECT_TRUE(shownMessages().empty());
}

// A kind the dialog has no row for leaves its fields as they were (a fresh dialog's zeros, the
// range fields lifted to 1 by their typing rule); Start hands them to the engine like any other.
TEST_F(BulkReceive, AKindWithoutARowStartsWithTheFieldsItLeft)
{
    delete static_cast<QWidget*>(M_REC::existing()); // a dialog made anew
    Handed handed;
    bool requested = false;
    std::string caption;
    showWith(999, [&](M_REC& d) {
        caption = d.StatT->text().toStdString();
        d.StartCom->click();
        requested = ObjectModule::I_O_I().Receive_ON;
        handed = handedToTheEngine();
        d.CancelCom->click();
    });
    EXPECT_EQ(caption, "Receive ");
    EXPECT_TRUE(requested);
    EXPECT_EQ(handed.type, 0);
    EXPECT_EQ(handed.first, 1);
    EXPECT_EQ(handed.last, 1);
    EXPECT_TRUE(shownMessages().empty());
    EXPECT_TRUE(refreshed.empty());
}

// The data file is rewritten with turns of the event loop, and a turn delivers the window
// system's close of the dialog at once: that close would run Cancel's rewrite of the same file
// (and its refresh of the lists) inside the first. It does nothing then; the dialog closes once
// the rewrite is done, and the lists are refreshed once.
TEST_F(BulkReceive, ACloseArrivingWhileTheDataFileIsRewrittenStartsNoSecondRewrite)
{
    bool closeAsked = false, openAfterClose = false;
    showWith(465, [&](M_REC& d) {
        d.StartCom->click();
        ObjectModule::I_O_I().STOP_RECEIVE(); // the engine passed the end of the range
        d.TimerClose->setMode(platform::Timer::Mode::Off); // its close actions run here instead
        QTimer::singleShot(0, &d, [&] {
            closeAsked = true;
            d.close();
            openAfterClose = d.isVisible();
        });
        platform::setYieldEnabled(true);
        d.TimerClose_Action();
        platform::setYieldEnabled(false);
    });
    EXPECT_TRUE(closeAsked) << "the close came during the rewrite";
    EXPECT_TRUE(openAfterClose) << "the dialog stayed while the rewrite ran";
    EXPECT_EQ(refreshed, std::vector<int64_t>{465});
    testsupport::runHeldAndDeletions();
    EXPECT_FALSE(M_REC::exists());
}

TEST_F(BulkReceive, CancelCloseButtonAndEscapeStopTheEngine)
{
    for (int how = 0; how < 3; ++how) {
        showWith(480, [&](M_REC& d) {
            d.StartCom->click();
            EXPECT_TRUE(ObjectModule::I_O_I().Receive_ON);
            if (how == 0) {
                d.CancelCom->click();
            } else if (how == 1) {
                d.close();
            } else {
                QKeyEvent key(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QApplication::sendEvent(&d, &key);
            }
        });
        IOClass& engine = ObjectModule::I_O_I();
        EXPECT_FALSE(engine.Receive_ON) << how;
        EXPECT_FALSE(engine.Controls_ON) << how;
        EXPECT_EQ(engine.PBar, nullptr) << how;
        // A late stop of the engine touches no control of the closed dialog.
        engine.STOP_RECEIVE();
        QApplication::processEvents();
        EXPECT_FALSE(M_REC::exists());
    }
    // Each stopped receive has the lists of its kind show what came before the stop.
    EXPECT_EQ(refreshed, (std::vector<int64_t>{480, 480, 480}));
}

// Return presses the button that has the focus: Tab from the range to Cancel, then Return,
// closes the dialog without a request.
TEST_F(BulkReceive, ReturnOnCancelReachedWithTabClosesWithoutReceiving)
{
    bool reached = false, started = true, stillShown = true;
    showWith(465, [&](M_REC& d) {
        reached = testsupport::events::tabToAndReturn(d, d.E_To, d.CancelCom, 10);
        ASSERT_TRUE(reached);
        started = ObjectModule::I_O_I().Receive_ON;
        stillShown = d.isVisible();
        if (d.isVisible())
            d.CancelCom->click();
    });
    EXPECT_TRUE(reached);
    EXPECT_FALSE(started) << "Return on Cancel started the receive";
    EXPECT_FALSE(stillShown);
    EXPECT_TRUE(refreshed.empty());
}

} // namespace
