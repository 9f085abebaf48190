// The editor as installed (support/ScratchInstall.h: `cmake --install` into a prefix the user
// cannot write), started by an ordinary user with a home of their own on an X display under a
// window manager, as from the desktop: the user answers the boxes of the start with Return, sees
// the main window on the screen, and quits with Ctrl+Q in it, answering Yes to whether to exit.
// The editor finds its Resources from its own location (it says nothing is missing), claims the
// user's folder while it runs, writes its settings there at the end, lets the folder go, ends
// normally with 0 (nothing fails in its exit handlers), and writes nothing into the prefix.
#include "platform/FolderClaim.h"
#include "support/ScratchInstall.h"
#include "support/TestEnvironment.h"
#include "x11/XWindowSystem.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

constexpr int kWaitMs = 60000;
constexpr uint32_t kControl = 0xffe3, kLetterQ = 0x71, kReturn = 0xff0d, kTab = 0xff09;

// The editor's windows as the window manager shows them, for a failure's message.
std::string described(xtest::XWindowSystem& x, uint32_t process)
{
    std::string out;
    for (uint32_t w : x.windowsOf(process))
        out += "\n  \"" + x.title(w) + "\"" + (x.modal(w) ? " (modal)" : "") + (x.inputFocus() == w ? " (focus)" : "");
    return out;
}

TEST(InstalledEditorOnX, StartsAndQuitsForAnOrdinaryUserWithEverythingFromItsPrefix)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "run under scripts/with-x-display.sh";
    xtest::XWindowSystem x;
    ASSERT_TRUE(x.connected());
    ASSERT_TRUE(testsupport::pumpUntil([&] { return x.windowManagerReady(); }, kWaitMs)) << "no window manager";
    testsupport::ScratchInstall install;
    if (!install.skipReason().empty())
        GTEST_SKIP() << install.skipReason();
    ASSERT_TRUE(install.ok()) << install.installOutput();
    const QStringList installed = install.installedEntries();
    const QString lock = install.userFolder() + "/" + platform::kFolderLockName;

    QProcess editor;
    install.startAsUser(editor, install.editor(), {}, "xcb");
    ASSERT_TRUE(editor.waitForStarted(10000)) << editor.errorString().toStdString();
    const auto pid = uint32_t(editor.processId());
    std::string output;
    const auto running = [&] {
        output += editor.readAll().toStdString();
        return editor.state() != QProcess::NotRunning;
    };
    // The main window: the editor's window that is no box, named as the editor.
    const auto mainWindow = [&]() -> uint32_t {
        for (uint32_t w : x.windowsOf(pid))
            if (!x.modal(w) && x.transientFor(w) == XCB_WINDOW_NONE && x.title(w).rfind("Vorlan Editor", 0) == 0)
                return w;
        return 0;
    };
    const auto boxInFront = [&]() -> uint32_t {
        for (uint32_t w : x.windowsOf(pid))
            if (x.modal(w))
                return w;
        return 0;
    };
    // A box with the keyboard is answered once with Return, after Tab to the next button where
    // the user's answer is not the box's default; true while there is one.
    std::set<uint32_t> answered;
    const auto answerBox = [&](int* count, bool notTheDefault) {
        const uint32_t box = boxInFront();
        if (box && x.inputFocus() == box && answered.insert(box).second) {
            ++*count;
            if (notTheDefault)
                x.type(kTab);
            x.type(kReturn);
        }
        return box != 0;
    };

    // The start: each box answered, until the main window says that no instrument answered (no
    // MIDI system or no instrument here), the end of the start's wait for one.
    int boxesAtStart = 0;
    bool claimedWhileRunning = false;
    const bool started = testsupport::pumpUntil([&] {
        if (!running())
            return true;
        if (answerBox(&boxesAtStart, false))
            return false;
        const uint32_t main = mainWindow();
        claimedWhileRunning = QFile::exists(lock);
        return main && x.title(main).find("No instrument answered") != std::string::npos;
    }, kWaitMs);
    ASSERT_TRUE(started && running()) << "the main window did not come up:" << described(x, pid) << "\n" << output;
    EXPECT_TRUE(claimedWhileRunning) << "no lock in " << install.userFolder().toStdString();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const uint32_t main = mainWindow();
    EXPECT_TRUE(screen.contains(x.onScreen(main, QPoint(0, 0)))) << "the main window is off the screen";

    // The quit: Ctrl+Q with the main window in front, which a click on its title bar brings (again
    // when the window manager has not answered the last one within a second, and Ctrl+Q again
    // when the keyboard went elsewhere before it arrived); the one question, whether to exit, is
    // answered Yes.
    int boxesAtQuit = 0;
    bool quitTyped = false, typedSinceFocus = false;
    QElapsedTimer sinceClick;
    const bool ended = testsupport::pumpUntil([&] {
        if (!running())
            return true;
        // The question "Are you sure you want to exit?" (Yes, No: No the default) has Yes.
        if (answerBox(&boxesAtQuit, quitTyped && boxesAtQuit == 0) || boxesAtQuit > 0)
            return false;
        const uint32_t front = mainWindow();
        if (front && x.inputFocus() != front) {
            typedSinceFocus = false;
            if (!sinceClick.isValid() || sinceClick.elapsed() > 1000) {
                const QRect frame = x.frameOnScreen(front, QSize(1, 1));
                x.click(QPoint(frame.center().x(), frame.top() + 4));
                sinceClick.start();
            }
        } else if (front && !typedSinceFocus) {
            typedSinceFocus = x.type(kLetterQ, {kControl});
            quitTyped = quitTyped || typedSinceFocus;
        }
        return false;
    }, kWaitMs);
    const std::string before = described(x, pid);
    if (!ended)
        editor.kill();
    editor.waitForFinished(10000);
    output += editor.readAll().toStdString();
    ASSERT_TRUE(ended) << "the editor did not end:" << before << "\n" << output;
    EXPECT_EQ(boxesAtQuit, 1) << output;
    EXPECT_EQ(editor.exitStatus(), QProcess::NormalExit) << output;
    EXPECT_EQ(editor.exitCode(), 0) << output;

    // Everything it needs came from the prefix: nothing was missing, nothing failed.
    EXPECT_EQ(output.find("missing"), std::string::npos) << output;
    EXPECT_EQ(output.find("unhandled failure"), std::string::npos) << output;
    EXPECT_EQ(output.find("not found"), std::string::npos) << output;
    // Its settings are the user's; the folder is let go; the prefix is as installed.
    EXPECT_TRUE(QFile::exists(install.userFolder() + "/tvoredit.ini"));
    EXPECT_FALSE(QFile::exists(lock));
    EXPECT_EQ(install.installedEntries(), installed);
}

} // namespace
