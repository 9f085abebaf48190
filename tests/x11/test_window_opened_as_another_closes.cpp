// A window of the editor opened while another closes (from the closing window's own close) takes
// the keyboard and stays in front under a window manager: the closed window hands the keyboard to
// no other window over it (a program of its own, so it meets a main window built once; it runs on
// a display of its own, see scripts/with-x-display.sh).
#include "x11/MainWindowOnX.h"

#include "editors/layer/KeyZones.h"
#include "editors/program/PrgCOMM.h"
#include "editors/program/SlidWin.h"

#include <QPointer>

namespace {

// Opens the sliders window as the watched window is asked to close: the key-zone window, which
// Program Common closes from its own close.
class OpensSlidersOnClose : public QObject {
public:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Close) {
            SlidWin::instance().show();
            SlidWin::instance().raise();
        }
        return false;
    }
};

} // namespace

TEST_F(MainWindowHandover, AWindowOpenedAsAnotherClosesKeepsTheKeyboard)
{
    TMAIN& main = TMAIN::instance();
    ASSERT_TRUE(mainWindowActive(main));

    KeyZones& zones = KeyZones::instance();
    zones.show();
    ASSERT_TRUE(managed(&zones));
    PrgCOMM& common = PrgCOMM::instance();
    const QPointer<PrgCOMM> shown(&common);
    common.show();
    common.activateWindow();
    common.raise();
    ASSERT_TRUE(managed(&common));
    ASSERT_TRUE(testsupport::pumpUntil([&] { return common.isActiveWindow(); }, kWaitMs)) << "Program Common never came up";
    ASSERT_TRUE(windowManagerDone());

    OpensSlidersOnClose opener;
    const QPointer<KeyZones> zonesShown(&zones);
    zones.installEventFilter(&opener);
    ASSERT_TRUE(x.type(kEscape));
    ASSERT_TRUE(testsupport::pumpUntil([&] { return !shown || !shown->isVisible(); }, kWaitMs)) << "Escape left it up";
    ASSERT_TRUE(!zonesShown || !zonesShown->isVisible()) << "the key-zone window stayed up";
    SlidWin& sliders = SlidWin::instance();
    ASSERT_TRUE(managed(&sliders));
    ASSERT_TRUE(windowManagerDone());
    ASSERT_TRUE(windowManagerDone());

    EXPECT_TRUE(testsupport::pumpUntil([&] { return sliders.isActiveWindow(); }, kWaitMs))
        << "the window opened as the other closed is not active";
    EXPECT_EQ(x.inputFocus(), xid(&sliders)) << "the keyboard is elsewhere";
    EXPECT_FALSE(main.isActiveWindow());
    if (zonesShown)
        zonesShown->removeEventFilter(&opener);
}
