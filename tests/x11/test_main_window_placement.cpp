// The main window under a window manager opens where it opens on an empty screen also when a
// notice is up at the start (this program runs on a display of its own, see
// scripts/with-x-display.sh).
#include "x11/MainWindowOnX.h"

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
