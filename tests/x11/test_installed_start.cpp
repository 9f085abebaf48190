// The editor as installed, on the X platform under a window manager: its executable in a folder
// the user cannot write, run by an ordinary user (support/InstalledCopy.h), starts with its
// settings in the user's own folder, which is also its data folder, and its main window is
// managed by the window manager, inside the screen. The installed editor is this program again,
// run as a child process on the same display running only InstalledStartOnXChild.Run.
#include "app/App.h"
#include "app/TMAIN.h"
#include "files/Default_Module.h"
#include "platform/Paths.h"
#include "support/EditorOnSimulator.h"
#include "support/InstalledCopy.h"
#include "x11/XWindowSystem.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

#include <unistd.h>

using xtest::xid;

namespace {

constexpr int kWaitMs = 20000;

TEST(InstalledStartOnXChild, Run)
{
    const QByteArray installed = qgetenv("VORLAN_INSTALLED_FOLDER");
    if (installed.isEmpty())
        GTEST_SKIP() << "runs only as the child of the test below";
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    ASSERT_EQ(QCoreApplication::applicationDirPath().toStdString(), installed.toStdString());
    ASSERT_NE(::access(installed.constData(), W_OK), 0) << "the installed folder is writable";
    xtest::XWindowSystem x;
    ASSERT_TRUE(x.connected());
    ASSERT_TRUE(testsupport::pumpUntil([&] { return x.windowManagerReady(); }, kWaitMs)) << "no window manager";
    QCoreApplication::setApplicationName("Vorlan Editor"); // as the editor names itself
    testsupport::EditorOnSimulator editor;
    testsupport::takeThePlatformsFolders();
    ASSERT_FALSE(HasFailure());

    ASSERT_TRUE(editor.startOffLine());
    EXPECT_FALSE(App::instance().foldersInUse());
    TMAIN* main = TMAIN::existing();
    ASSERT_TRUE(main);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return main->isVisible() && x.managed(xid(main)); }, kWaitMs))
        << "the main window is not on the screen";
    const QRect screen = main->screen()->geometry();
    const QPoint topLeft = x.onScreen(xid(main), QPoint(0, 0));
    const QPoint bottomRight = x.onScreen(xid(main), QPoint(main->width() - 1, main->height() - 1));
    EXPECT_TRUE(screen.contains(topLeft) && screen.contains(bottomRight))
        << topLeft.x() << "," << topLeft.y() << " to " << bottomRight.x() << "," << bottomRight.y();
    editor.quit();
    testsupport::EditorOnSimulator::closeWindows();
}

TEST(InstalledStartOnX, AnEditorInAFolderTheUserCannotWriteStartsAndShowsItsMainWindow)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "run under scripts/with-x-display.sh";
    const testsupport::InstalledCopy copy;
    ASSERT_TRUE(copy.ok());
    std::string output;
    EXPECT_TRUE(copy.runPasses("InstalledStartOnXChild.Run", "xcb", &output)) << output;
    EXPECT_TRUE(QFile::exists(copy.configFolder() + "/Vorlan Editor/tvoredit.ini"));
}

} // namespace
