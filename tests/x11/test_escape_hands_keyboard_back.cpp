// Escape closes Program Common under a window manager and leaves the keyboard with the main window:
// the next Ctrl+Q, typed on the keyboard, reaches Quit with no click first (a program of its own,
// so it meets a main window built once; it runs on a display of its own, see
// scripts/with-x-display.sh).
#include "x11/MainWindowOnX.h"

#include "editors/program/PrgCOMM.h"

#include <QPointer>

TEST_F(MainWindowHandover, EscapeClosingProgramCommonGivesTheKeyboardBackToTheMainWindow)
{
    TMAIN& main = TMAIN::instance();
    ASSERT_TRUE(mainWindowActive(main));

    PrgCOMM& common = PrgCOMM::instance();
    const QPointer<PrgCOMM> shown(&common);
    common.show();
    common.raise();
    ASSERT_TRUE(managed(&common));
    ASSERT_TRUE(testsupport::pumpUntil([&] { return common.isActiveWindow(); }, kWaitMs)) << "Program Common never came up";
    ASSERT_TRUE(windowManagerDone());
    ASSERT_TRUE(x.type(kEscape));
    ASSERT_TRUE(testsupport::pumpUntil([&] { return !shown || !shown->isVisible(); }, kWaitMs)) << "Escape left it up";
    ASSERT_TRUE(windowManagerDone());

    EXPECT_TRUE(testsupport::pumpUntil([&] { return main.isActiveWindow(); }, kWaitMs)) << "the main window is not active";
    EXPECT_EQ(x.inputFocus(), xid(&main)) << "the keyboard is elsewhere";
    // The menu bar of the window in front now.
    QAction* quit = MenuBars::item(App::instance().menuBar(), "FileExit");
    ASSERT_TRUE(quit);
    ShortcutSeen seen(quit);
    ASSERT_TRUE(x.type(kLetterQ, {kControl}));
    EXPECT_TRUE(testsupport::pumpUntil([&] { return seen.count() > 0; }, kWaitMs)) << "Ctrl+Q went nowhere";
}
