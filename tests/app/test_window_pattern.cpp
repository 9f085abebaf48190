// The one window pattern, the application's event guard, the view hub and the rule that no
// update makes a window.
#include "app/App.h"
#include "platform/ColClass.h"
#include "model/Declaration_Module.h"
#include "platform/SingleWindow.h"
#include "model/Win_Manage_Module.h"
#include "editors/program/PrgCOMM.h"
#include "midi/ClockWin.h"
#include "midi/IncomingViews.h"
#include "editors/midi/MIDI_IO.h"
#include "midi/MIDI_Module.h"
#include "midi/Mtn_MIDI_Module.h"
#include "model/MultiClass.h"
#include "model/MultiViews.h"
#include "model/ProgramViews.h"
#include "model/ViewHub.h"
#include "platform/Exceptions.h"
#include "platform/GuardedApplication.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// PatternWindow writes these three through the pointers and the callback it hands to attachWindow.
// They sit outside the class so that a test can still read them after the window has been deleted.
bool g_flag = false;
int64_t g_count = 0;
std::vector<std::string> g_editCommands;

// The constructor is private and the base is a friend, so windows come from SingleWindow's
// instance() rather than from a test constructing one directly.
class PatternWindow : public QWidget, public SingleWindow<PatternWindow> {
    friend class SingleWindow<PatternWindow>;

public:
    bool throwOnPress = false;

protected:
    void mousePressEvent(QMouseEvent*) override
    {
        if (throwOnPress)
            throw platform::FormatException("handler failed");
    }

private:
    PatternWindow()
    {
        // With this attribute close() destroys the window too, but by a deferred delete, so the
        // object lives on until the event loop runs.
        setAttribute(Qt::WA_DeleteOnClose);
        // The code 777 is what the activation test expects to find in FRMcur, and the callback
        // records each edit command so that a test can compare the whole list.
        attachWindow(this, {.openFlag = &g_flag,
                            .openCount = &g_count,
                            .closesOnModeChange = true,
                            .frontEditorCode = 777,
                            .editCommands = [](const std::string& c) { g_editCommands.push_back(c); }});
    }
};

// Forgets itself when it closes, so the next opening makes a new window while this one is
// still on its way out.
bool g_renewedFlag = false;
int64_t g_renewedCount = 0;

class RenewedWindow : public QWidget, public SingleWindow<RenewedWindow> {
    friend class SingleWindow<RenewedWindow>;

protected:
    void closeEvent(QCloseEvent* e) override
    {
        // Once the instance is forgotten, the next instance() call builds a second window,
        // although this one still waits for its deferred delete.
        forgetInstance();
        QWidget::closeEvent(e);
    }

private:
    RenewedWindow()
    {
        setAttribute(Qt::WA_DeleteOnClose);
        attachWindow(this, {.openFlag = &g_renewedFlag, .openCount = &g_renewedCount});
    }
};

// Asks existing() because instance() would make a window just to delete it. A plain delete takes
// effect at once, where close() would leave the object for the event loop to remove.
void closeAndDestroy()
{
    if (PatternWindow* w = PatternWindow::existing())
        delete w;
}

class WindowPatternTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The window goes before the resets because deleting a shown window still writes to the
        // open flag.
        closeAndDestroy();
        g_flag = false;
        g_count = 0;
        g_editCommands.clear();
    }
    void TearDown() override { closeAndDestroy(); }
};

} // namespace

TEST_F(WindowPatternTest, TheOpenFlagsHoldExactlyWhileTheWindowIsShown)
{
    EXPECT_FALSE(PatternWindow::exists());
    PatternWindow& w = PatternWindow::instance();
    EXPECT_EQ(&w, &PatternWindow::instance());
    // Making the window does not open it: instance() leaves it hidden, and the flag waits for
    // show().
    EXPECT_FALSE(PatternWindow::isOpen());
    EXPECT_FALSE(g_flag);
    w.show();
    EXPECT_TRUE(PatternWindow::isOpen());
    EXPECT_TRUE(g_flag);
    EXPECT_EQ(g_count, 1);
    // A minimised window is still open.
    w.showMinimized();
    EXPECT_TRUE(g_flag);
    w.showNormal();
    w.hide();
    EXPECT_FALSE(g_flag);
    EXPECT_EQ(g_count, 0);
    w.show();
    EXPECT_TRUE(g_flag);
    // Deleted while shown, with no hide() or close() first, so the destruction itself has to lower
    // the flag.
    delete &w;
    EXPECT_FALSE(g_flag);
    EXPECT_FALSE(PatternWindow::exists());
}

// A window closed and opened again at once: the old one, destroyed after the new one is shown,
// leaves the new one's flags as they are.
TEST(WindowPatternRenewed, TheOldWindowGoingLeavesTheNewOnesOpenFlags)
{
    RenewedWindow::instance().show();
    // The QPointer turns null when the window is destroyed, which is how the wait below sees the
    // deferred delete happen.
    QPointer<RenewedWindow> old = RenewedWindow::existing();
    ASSERT_TRUE(old->close());
    RenewedWindow& fresh = RenewedWindow::instance();
    // The old window is still alive here, so the two addresses are bound to differ if a new one
    // was made.
    ASSERT_NE(&fresh, old.data());
    fresh.show();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return old.isNull(); })) << "the closed window is not destroyed";
    EXPECT_TRUE(RenewedWindow::isOpen());
    EXPECT_TRUE(g_renewedFlag);
    // The first show makes the count 1, its close 0 and the second show 1 again. If the old
    // window's destruction counted as another closing, this would read 0.
    EXPECT_EQ(g_renewedCount, 1);
    fresh.close();
    EXPECT_FALSE(g_renewedFlag);
    EXPECT_EQ(g_renewedCount, 0);
    ASSERT_TRUE(testsupport::pumpUntil([] { return !RenewedWindow::exists(); }));
}

TEST_F(WindowPatternTest, UpdatesThroughIfOpenNeverMakeAWindow)
{
    int reached = 0;
    PatternWindow::ifOpen([&](PatternWindow&) { ++reached; });
    EXPECT_FALSE(PatternWindow::exists());
    PatternWindow::instance(); // made, not shown
    // The window now exists but is hidden, and ifOpen still passes it by, so reached stays 0 until
    // show().
    PatternWindow::ifOpen([&](PatternWindow&) { ++reached; });
    EXPECT_EQ(reached, 0);
    PatternWindow::instance().show();
    PatternWindow::ifOpen([&](PatternWindow&) { ++reached; });
    EXPECT_EQ(reached, 1);
}

TEST_F(WindowPatternTest, AModeChangeClosesTheWindowAndActivationSetsTheEditMenu)
{
    PatternWindow::instance().show();
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(&PatternWindow::instance(), &activate);
    EXPECT_EQ(Win_Manage_Module::FRMcur, 777);
    // The command reaches the window's editCommands callback because the activation above made it
    // the front editor.
    Win_Manage_Module::FRM_Function("c");
    EXPECT_EQ(g_editCommands, std::vector<std::string>{"c"});
    Win_Manage_Module::CleanUp();
    EXPECT_FALSE(g_flag);
    EXPECT_FALSE(PatternWindow::isOpen());
    // FRMcur is static and would otherwise carry 777 into later tests.
    Win_Manage_Module::FRMcur = 0;
}

TEST_F(WindowPatternTest, AFailureInAnyEventHandlerIsDroppedAtTheApplicationsDelivery)
{
    std::vector<std::string> seen;
    platform::setFailureHook([&](const std::exception& e) {
        seen.emplace_back(e.what());
        return true;
    });
    PatternWindow& w = PatternWindow::instance();
    w.throwOnPress = true;
    w.show();
    // The count runs on across tests, so the checks compare against its value here and not against
    // zero.
    const int before = platform::droppedFailureCount();
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    // sendEvent passes through the application's notify, where the exception is caught. Calling
    // the handler directly would let it escape into the test.
    QApplication::sendEvent(&w, &press);
    EXPECT_EQ(platform::droppedFailureCount(), before + 1);
    EXPECT_EQ(seen, std::vector<std::string>{"handler failed"});
    // The application goes on: the window still takes events.
    w.throwOnPress = false;
    QApplication::sendEvent(&w, &press);
    EXPECT_EQ(platform::droppedFailureCount(), before + 1);
    // The hook holds a reference to the local list seen, so it has to be taken out before the test
    // returns.
    platform::setFailureHook(nullptr);
}

TEST(EventGuard, TheEditorsUnhandledFailureHandlerAnswersForTheApplication)
{
    // The editor's hook is its unhandled-exception handler, which logs and answers true.
    platform::setFailureHook([](const std::exception& e) { return App::instance().Event_UnhandledException(e); });
    EXPECT_TRUE(platform::failureReachedTop(std::runtime_error("x")));
    platform::setFailureHook([](const std::exception&) { return false; });
    EXPECT_FALSE(platform::failureReachedTop(std::runtime_error("x")));
    platform::setFailureHook(nullptr);
}

// ---- No update makes a window -------------------------------------------------------------------

// Notes and common requests make no window. The connection reports are the MIDI setup window's
// own: a poll makes it hidden, off line, its connection timer running; an identification shows
// its text in it.
TEST(NoUpdateMakesAWindow, NotesAndCommonRequestsMakeNoneAndAPollMakesTheSetupWindowHidden)
{
    // A window left by an earlier test would make the exists() checks below meaningless. The
    // exists() test comes first because instance() would create the window.
    if (MIDI_IO::exists())
        delete &MIDI_IO::instance();
    if (PrgCOMM::exists())
        delete &PrgCOMM::instance();
    MIDI_Module::resetState();
    MIDI_Module::POLL();
    ASSERT_TRUE(MIDI_IO::exists());
    // The pointer is kept to show that reportOnLine later writes into this same window and does
    // not make another.
    MIDI_IO* setup = MIDI_IO::existing();
    EXPECT_FALSE(setup->isVisible());
    EXPECT_EQ(setup->StatC->text().toStdString(), "Not Connected");
    EXPECT_EQ(setup->TimerConn->mode(), platform::Timer::Mode::Multiple);
    MIDI_IO::reportOnLine("Connected");
    EXPECT_EQ(MIDI_IO::existing(), setup);
    EXPECT_EQ(setup->StatC->text().toStdString(), "Connected");
    EXPECT_EQ(setup->TimerConn->mode(), platform::Timer::Mode::Off);
    Mtn_MIDI_Module::Accept_NT(0, 60, 100);
    PrgCOMM::requestCommon(0);
    EXPECT_FALSE(PrgCOMM::exists());
    EXPECT_FALSE(setup->isVisible());
    EXPECT_EQ(ClockWin::instance().TimerNTO->mode(), platform::Timer::Mode::Single);
    delete &MIDI_IO::instance();
    // The note accepted above left a single-shot timer running, which is stopped so that it cannot
    // fire during a later test.
    ClockWin::instance().stopAll();
    Mtn_MIDI_Module::PRMC = ColClass();
    MIDI_Module::resetState();
}

// ---- The view hub --------------------------------------------------------------------------------

namespace {
struct CountingProgramViews : ProgramViews {
    int updates = 0;
    bool writeShown = false;
    void updateLayerWindow() override { ++updates; }
    bool writeDialogShown() override { return writeShown; }
};
struct CountingMultiViews : MultiViews {
    std::vector<std::string> lines;
    void showMultiLines(const std::vector<std::string>& l) override { lines = l; }
};
} // namespace

TEST(ViewHub, EveryRegisteredViewOfAProgramHearsOfAChange)
{
    EXPECT_EQ(ProgramViews::current(), nullptr);
    CountingProgramViews a, b;
    // Only b says yes, so the answer below shows that the hub asks past the first view.
    b.writeShown = true;
    {
        // Each registration ends with its scope, which is why current() is null again after the
        // block.
        ViewRegistration<ProgramViews> ra(&a);
        ViewRegistration<ProgramViews> rb(&b);
        ASSERT_NE(ProgramViews::current(), nullptr);
        ProgramViews::current()->updateLayerWindow();
        EXPECT_EQ(a.updates, 1);
        EXPECT_EQ(b.updates, 1);
        // A question is answered yes when any view says so.
        EXPECT_TRUE(ProgramViews::current()->writeDialogShown());
    }
    EXPECT_EQ(ProgramViews::current(), nullptr);
    // The older single install is one registration among the others.
    ProgramViews::install(&a);
    ViewRegistration<ProgramViews> rb(&b);
    ProgramViews::current()->updateLayerWindow();
    EXPECT_EQ(a.updates, 2);
    EXPECT_EQ(b.updates, 2);
    // Installing null withdraws just the installed view: a stays at 2, while b, registered on its
    // own, goes on to 3.
    ProgramViews::install(nullptr);
    ProgramViews::current()->updateLayerWindow();
    EXPECT_EQ(a.updates, 2);
    EXPECT_EQ(b.updates, 3);
}

TEST(ViewHub, TwoWindowsShowingTheEditMultiBothHearAndAGoneMultiLeavesNoView)
{
    CountingMultiViews own, other;
    ViewRegistration<MultiViews> reg(&other);
    {
        MultiClass m;
        m.setViews(&own);
        // Only own was set on this object, yet other receives the lines too, since views() speaks
        // to the whole hub.
        m.views()->showMultiLines({"a", "b"});
        EXPECT_EQ(own.lines, (std::vector<std::string>{"a", "b"}));
        EXPECT_EQ(other.lines, (std::vector<std::string>{"a", "b"}));
    }
    // Destroying m took own out of the hub, and the one view left is other, whose registration is
    // still in scope.
    EXPECT_EQ(ViewHub<MultiViews>::get().size(), 1u);
}

TEST(ViewHub, AViewRemovedWhileTheHubTellsIsNotCalledAgain)
{
    // The hub is a template on the view type, so this local type gets a hub that no other test
    // shares.
    struct V {
        int calls = 0;
    } a, b;
    ViewHub<V>& hub = ViewHub<V>::get();
    hub.add(&a);
    hub.add(&b);
    // Views are told in the order they were added. The visit to a removes b, so b is skipped
    // although it was registered when the round began.
    hub.each([&](V& v) {
        ++v.calls;
        hub.remove(&b);
    });
    EXPECT_EQ(a.calls, 1);
    EXPECT_EQ(b.calls, 0);
    // The hub outlives the test and still holds the address of the local a, so it is emptied here.
    hub.clear();
}

TEST(ViewHub, EveryWindowFollowingIncomingNotesHearsAndAQuestionTakesTheFirstAnswer)
{
    // Cleared at both ends, since the noteCatch function set below refers to the local list heard.
    IncomingViews::clear();
    std::vector<std::string> heard;
    IncomingViews::views().noteCatch = [&](int64_t n) { heard.push_back("own " + std::to_string(n)); };
    IncomingViews::Views second;
    second.noteCatch = [&](int64_t n) { heard.push_back("second " + std::to_string(n)); };
    ViewRegistration<IncomingViews::Views> reg(&second);
    Declaration_Module::NoteCatch_Win = 1;
    // A MIDI note-on for the first channel: 0x3C is note 60, the number both listeners report, and
    // 0x64 is velocity 100. The length is given explicitly so that all three bytes are taken.
    Mtn_MIDI_Module::SysexFilter(std::string("\x90\x3C\x64", 3));
    Declaration_Module::NoteCatch_Win = 0;
    EXPECT_EQ(heard, (std::vector<std::string>{"own 60", "second 60"}));
    // A table that does not answer a question leaves it to the next.
    second.ccControlsChannel = [] { return int64_t(4); };
    // The first table has no ccControlsChannel function, so firstWith goes on to second and
    // returns a pointer to its function, which answers 4.
    const auto* channel = firstWith(&IncomingViews::Views::ccControlsChannel);
    ASSERT_NE(channel, nullptr);
    EXPECT_EQ((*channel)(), 4);
    IncomingViews::clear();
}
