// Each object selector (and the multi selector), and each dialog run in a loop of its own, stands
// for the window it was opened from: on the X platform under a window manager (this program runs
// on a display of its own, see scripts/with-x-display.sh), the window is transient for its opener,
// modal where its pick belongs to what it was opened for, opens inside the screen, and stays above
// its opener: a real click on a window behind a modal one leaves the opener (and the window) above
// that window; a floating one stays above its opener when the window behind comes up.
#include "app/TMAIN.h"
#include "midi/InstrumentPresence.h"
#include "platform/Dialogs.h"
#include "platform/Notice.h"
#include "support/EditorOnSimulator.h"
#include "support/DialogOpenings.h"
#include "support/SelectorOpenings.h"
#include "support/WhileOpen.h"
#include "x11/XWindowSystem.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

using xtest::xid;

namespace {

constexpr int kWaitMs = 20000;

class SelectorsStandForTheirOpener : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "run under scripts/with-x-display.sh";
        ASSERT_TRUE(x.connected());
        ASSERT_TRUE(testsupport::pumpUntil([&] { return x.windowManagerReady(); }, kWaitMs)) << "no window manager";
        editor.sim().setSilent(true);
        editor.start();
        TMAIN::instance().showMe();
        ASSERT_TRUE(managed(&TMAIN::instance()));
        ASSERT_TRUE(testsupport::pumpUntil([] { return InstrumentPresence::offLine(); },
                                           InstrumentPresence::kAnswerMs + kWaitMs));
        ASSERT_TRUE(testsupport::settle());
        platform::closeNotice();
    }
    void TearDown() override
    {
        platform::closeNotice();
        testsupport::EditorOnSimulator::closeWindows();
    }
    bool managed(QWidget* w)
    {
        return x.waitManaged(*w, kWaitMs);
    }
    // Until the window manager has answered a request sent now, and the application has settled.
    bool caughtUp()
    {
        return x.caughtUp(kWaitMs);
    }

    // The window behind (over most of the screen, under everything else) and the window the
    // user works in, in the top-left corner, with the keyboard.
    void workInOpener()
    {
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        if (!behind.isVisible()) {
            behind.setWindowTitle("Behind");
            behind.setGeometry(screen.adjusted(10, 40, -10, -10));
            behind.show();
            ASSERT_TRUE(managed(&behind));
            opener.setWindowTitle("Opener");
            opener.setGeometry(screen.left() + 40, screen.top() + 60, 320, 240);
        }
        // What the row before said as it closed (a transfer cut short) is put away.
        platform::closeNotice();
        opener.show();
        ASSERT_TRUE(managed(&opener));
        opener.raise();
        opener.activateWindow();
        ASSERT_TRUE(testsupport::pumpUntil([&] { return opener.isActiveWindow() && x.inputFocus() == xid(&opener); }, kWaitMs))
            << "the opener does not have the keyboard; active: "
            << (QApplication::activeWindow() ? QApplication::activeWindow()->windowTitle().toStdString() : std::string("none"));
    }
    // The window opened from the opener stands for it: transient for it, modal where modal,
    // inside the screen, and above it after a real click on the window behind.
    void expectStandsForOpener(QPointer<QWidget> window, bool modal)
    {
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        ASSERT_TRUE(managed(window));
        EXPECT_TRUE(testsupport::pumpUntil([&] { return x.transientFor(xid(window)) == xid(&opener); }, kWaitMs))
            << "transient for " << x.transientFor(xid(window)) << ", not its opener " << xid(&opener);
        if (modal)
            EXPECT_TRUE(testsupport::pumpUntil([&] { return x.modal(xid(window)); }, kWaitMs)) << "not modal";
        ASSERT_TRUE(caughtUp());
        // Inside the screen, its frame as the window manager drew it.
        EXPECT_TRUE(screen.contains(window->frameGeometry())) << "opens outside the screen";

        // A real click on a point of the window behind that neither covers.
        QPoint target(-1, -1);
        const QRect under = behind.geometry();
        for (int y = under.bottom() - 30; y > under.top() + 20 && target.x() < 0; y -= 40)
            for (int xx = under.right() - 30; xx > under.left() + 20 && target.x() < 0; xx -= 40)
                if (!opener.frameGeometry().adjusted(-20, -20, 20, 20).contains(QPoint(xx, y)) &&
                    !window->frameGeometry().adjusted(-20, -20, 20, 20).contains(QPoint(xx, y)))
                    target = QPoint(xx, y);
        ASSERT_GE(target.x(), 0) << "no point of the window behind is uncovered";
        {
            xtest::ReleaseSeen release(x, xid(&behind));
            x.click(x.onScreen(xid(&behind), behind.mapFromGlobal(target)));
            ASSERT_TRUE(testsupport::pumpUntil([&] { return release.seen(); }, kWaitMs)) << "the click did not arrive";
        }
        ASSERT_TRUE(caughtUp());
        ASSERT_TRUE(window && window->isVisible());
        if (modal) {
            // The window manager has the click first (and raises the window behind); the modal
            // window then takes the keyboard back, and with it the opener it stands for is raised
            // above the window behind again.
            auto bothAbove = [&] { return x.above(xid(window), xid(&opener)) && x.above(xid(&opener), xid(&behind)); };
            testsupport::pumpUntil(bothAbove, kWaitMs);
            ASSERT_TRUE(caughtUp());
            EXPECT_TRUE(x.above(xid(&opener), xid(&behind))) << "the click on the window behind raised it over the opener";
        } else {
            // Beside a window the user may work in: the click brings the window behind up, and the
            // window stays with its opener.
            testsupport::pumpUntil([&] { return x.above(xid(&behind), xid(&opener)); }, kWaitMs);
            ASSERT_TRUE(caughtUp());
        }
        EXPECT_TRUE(x.above(xid(window), xid(&opener))) << "it went behind its opener";
    }

    xtest::XWindowSystem x;
    testsupport::EditorOnSimulator editor;
    QWidget behind{nullptr, Qt::Window};
    QWidget opener{nullptr, Qt::Window};
};

} // namespace

TEST_F(SelectorsStandForTheirOpener, EachSelectorIsTransientForItsOpenerAndStaysAboveIt)
{
    for (const testsupport::SelectorOpening& row : testsupport::selectorOpenings()) {
        SCOPED_TRACE(row.name);
        ASSERT_NO_FATAL_FAILURE(workInOpener());
        QPointer<QWidget> selector = row.open();
        ASSERT_NE(selector, nullptr);
        ASSERT_NO_FATAL_FAILURE(expectStandsForOpener(selector, row.modal));
        selector->close();
        ASSERT_TRUE(testsupport::pumpUntil([&] { return !selector || !selector->isVisible(); }, kWaitMs));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The dialogs that run in a loop of their own (the write dialogs, the algorithm bank, the Effect
// Chain, the paste of a box from another chain, the loader's pickers, the properties, the wait)
// stand for their opener as the selectors do; each is looked at while its loop runs.
TEST_F(SelectorsStandForTheirOpener, EachDialogRunInItsOwnLoopIsTransientForItsOpenerAndStaysAboveIt)
{
    for (const testsupport::DialogOpening& row : testsupport::dialogOpenings()) {
        SCOPED_TRACE(row.name);
        ASSERT_NO_FATAL_FAILURE(workInOpener());
        bool looked = false;
        QObject context;
        QElapsedTimer since;
        since.start();
        std::function<void()> look = [&] {
            QPointer<QWidget> dialog = row.find();
            if (!dialog || !dialog->isVisible()) {
                if (since.elapsed() < kWaitMs)
                    QTimer::singleShot(5, &context, look);
                return;
            }
            looked = true;
            expectStandsForOpener(dialog, true);
            if (dialog && dialog->isVisible())
                testsupport::closeFoundWindow(*dialog);
        };
        QTimer::singleShot(0, &context, look);
        row.run();
        EXPECT_TRUE(looked) << "the dialog did not open";
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
