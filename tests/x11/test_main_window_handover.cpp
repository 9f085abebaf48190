// The main window under a window manager has the keyboard back when the MIDI setup window goes
// with "Done", so the application's keys (Ctrl+Q) work at once (this program runs on a display of
// its own, see scripts/with-x-display.sh).
#include "x11/MainWindowOnX.h"

#include <QPointer>

TEST_F(MainWindowHandover, DoneInTheMidiSetupGivesTheKeyboardBackToTheMainWindow)
{
    TMAIN& main = TMAIN::instance();
    ASSERT_TRUE(mainWindowActive(main));
    QAction* quit = MenuBars::item(App::instance().menuBar(), "FileExit");
    ASSERT_TRUE(quit);
    {
        ShortcutSeen seen(quit);
        ASSERT_TRUE(x.type(kLetterQ, {kControl}));
        ASSERT_TRUE(testsupport::pumpUntil([&] { return seen.count() > 0; }, kWaitMs)) << "Ctrl+Q does not reach Quit";
    }

    // MIDI Setup comes to the front; a real click on its "Done".
    MIDI_IO& setup = MIDI_IO::instance();
    const QPointer<MIDI_IO> shown(&setup); // Done may take the window away altogether
    setup.show();
    setup.raise();
    ASSERT_TRUE(managed(&setup));
    ASSERT_TRUE(testsupport::pumpUntil([&] { return setup.isActiveWindow(); }, kWaitMs)) << "the setup window never came up";
    ASSERT_TRUE(windowManagerDone());
    xtest::ReleaseSeen release(x, xid(&setup));
    x.click(x.onScreen(xid(&setup), setup.Welcl->geometry().center()));
    ASSERT_TRUE(testsupport::pumpUntil([&] { return release.seen(); }, kWaitMs)) << "the click did not arrive";
    ASSERT_TRUE(testsupport::pumpUntil([&] { return !shown || !shown->isVisible(); }, kWaitMs)) << "Done left the window up";
    ASSERT_TRUE(windowManagerDone());

    EXPECT_TRUE(testsupport::pumpUntil([&] { return main.isActiveWindow(); }, kWaitMs)) << "the main window is not active";
    EXPECT_EQ(x.inputFocus(), xid(&main)) << "the keyboard is elsewhere";
    // Ctrl+Q, typed on the keyboard, reaches Quit.
    ShortcutSeen seen(quit);
    ASSERT_TRUE(x.type(kLetterQ, {kControl}));
    EXPECT_TRUE(testsupport::pumpUntil([&] { return seen.count() > 0; }, kWaitMs)) << "Ctrl+Q went nowhere";
}
