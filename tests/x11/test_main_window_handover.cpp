// The main window under a window manager: it opens where it opens on an empty screen also when a
// notice is up at the start, and it has the keyboard back when the MIDI setup window goes with
// "Done", so the application's keys (Ctrl+Q) work at once (this program runs on a display of
// its own, see scripts/with-x-display.sh).
#include "app/App.h"
#include "app/MenuBars.h"
#include "app/TMAIN.h"
#include "editors/midi/MIDI_IO.h"
#include "platform/Notice.h"
#include "support/EditorOnSimulator.h"
#include "x11/XWindowSystem.h"

#include <QAction>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>

#include <cstdlib>

#include <gtest/gtest.h>

using xtest::xid;

namespace {

constexpr int kWaitMs = 20000;
constexpr uint32_t kControl = 0xffe3, kLetterQ = 0x71;

// Takes the Quit item's shortcut before it acts: the test sees that the key reached it, and the
// editor goes on.
class ShortcutSeen : public QObject {
public:
    explicit ShortcutSeen(QObject* action) : action_(action) { action_->installEventFilter(this); }
    ~ShortcutSeen() override { action_->removeEventFilter(this); }
    int count() const { return count_; }
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() != QEvent::Shortcut)
            return false;
        ++count_;
        return true;
    }

private:
    QObject* action_;
    int count_ = 0;
};

class MainWindowHandover : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "run under scripts/with-x-display.sh";
        ASSERT_TRUE(x.connected());
        ASSERT_TRUE(testsupport::pumpUntil([&] { return x.windowManagerRunning(); }, kWaitMs)) << "no window manager";
        editor.start();
    }
    void TearDown() override
    {
        platform::closeNotice();
        testsupport::EditorOnSimulator::closeWindows();
    }
    bool managed(QWidget* w)
    {
        return testsupport::pumpUntil([&] { return w->isVisible() && x.managed(xid(w)); }, kWaitMs);
    }
    bool windowManagerDone()
    {
        x.askWindowManager();
        return testsupport::pumpUntil([&] { return x.windowManagerAnswered(); }, kWaitMs) && testsupport::settle();
    }

    xtest::XWindowSystem x;
    testsupport::EditorOnSimulator editor;
};

} // namespace

TEST_F(MainWindowHandover, DoneInTheMidiSetupGivesTheKeyboardBackToTheMainWindow)
{
    TMAIN& main = TMAIN::instance();
    main.showMe();
    ASSERT_TRUE(managed(&main));
    ASSERT_TRUE(testsupport::pumpUntil([&] { return main.isActiveWindow(); }, kWaitMs));
    QAction* quit = MenuBars::item(App::instance().menuBar(), "FileExit");
    ASSERT_TRUE(quit);
    {
        ShortcutSeen seen(quit);
        ASSERT_TRUE(x.type(kLetterQ, {kControl}));
        ASSERT_TRUE(testsupport::pumpUntil([&] { return seen.count() > 0; }, kWaitMs)) << "Ctrl+Q does not reach Quit";
    }

    // MIDI Setup comes to the front; a real click on its "Done".
    MIDI_IO& setup = MIDI_IO::instance();
    setup.show();
    setup.raise();
    ASSERT_TRUE(managed(&setup));
    ASSERT_TRUE(testsupport::pumpUntil([&] { return setup.isActiveWindow(); }, kWaitMs)) << "the setup window never came up";
    ASSERT_TRUE(windowManagerDone());
    xtest::ReleaseSeen release(x, xid(&setup));
    x.click(x.onScreen(xid(&setup), setup.Welcl->geometry().center()));
    ASSERT_TRUE(testsupport::pumpUntil([&] { return release.seen(); }, kWaitMs)) << "the click did not arrive";
    ASSERT_TRUE(testsupport::pumpUntil([&] { return !setup.isVisible(); }, kWaitMs)) << "Done left the window up";
    ASSERT_TRUE(windowManagerDone());

    EXPECT_TRUE(testsupport::pumpUntil([&] { return main.isActiveWindow(); }, kWaitMs)) << "the main window is not active";
    EXPECT_EQ(x.inputFocus(), xid(&main)) << "the keyboard is elsewhere";
    // Ctrl+Q, typed on the keyboard, reaches Quit.
    ShortcutSeen seen(quit);
    ASSERT_TRUE(x.type(kLetterQ, {kControl}));
    EXPECT_TRUE(testsupport::pumpUntil([&] { return seen.count() > 0; }, kWaitMs)) << "Ctrl+Q went nowhere";
}

TEST_F(MainWindowHandover, TheMainWindowOpensInTheMiddleOfTheScreenWhenANoticeIsUpAtTheStart)
{
    platform::notice("A notice shown at the start.");
    QWidget* notice = platform::noticeWindow();
    ASSERT_TRUE(notice);
    ASSERT_TRUE(managed(notice));
    ASSERT_TRUE(windowManagerDone());

    TMAIN& main = TMAIN::instance();
    main.showMe();
    ASSERT_TRUE(managed(&main));
    ASSERT_TRUE(windowManagerDone());
    const QRect area = main.screen()->availableGeometry();
    const QRect frame = x.frameOnScreen(xid(&main), main.size());
    EXPECT_TRUE(area.contains(frame)) << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
    // The frame's title bar is the one thing it adds; the window stands in the middle.
    EXPECT_LE(std::abs(frame.center().x() - area.center().x()), 8) << frame.x() << "," << frame.y();
    EXPECT_LE(std::abs(frame.center().y() - area.center().y()), 30) << frame.x() << "," << frame.y();
}
