// A flood of error replies with the editor's own message box installed, as the running editor
// has it (no recording handler): at most one box is on screen, and it is the non-modal notice
// that counts the replies. Its own program, since it takes the recording handler away.
#include "app/TMAIN.h"
#include "editors/dialogs/MsgWin.h"
#include "platform/Dialogs.h"
#include "platform/Notice.h"
#include "support/EditorOnSimulator.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

int boxesOnScreen()
{
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        n += (qobject_cast<QMessageBox*>(w) || dynamic_cast<MsgWin*>(w)) && w->isVisible();
    return n;
}

TEST(ErrorFlood, TwoThousandErrorRepliesShowAtMostOneBox)
{
    testsupport::EditorOnSimulator editor;
    editor.start();
    ASSERT_TRUE(editor.identify());
    TMAIN::instance().showMe();
    auto& sim = editor.sim();
    ASSERT_TRUE(testsupport::settle()); // the main window's own requests and their answers
    sim.setSilent(true);
    ASSERT_TRUE(testsupport::settle()); // what was still under way has run out

    platform::setMessageHandler({});
    MsgWin::install();
    // A modal box would stop the flood in its own event loop: none may open.
    int modal = 0;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (MsgWin* box = MsgWin::existing(); box && box->isVisible()) {
            ++modal;
            box->reject();
        }
    });
    watch.start(5);
    int most = 0;
    QTimer count;
    QObject::connect(&count, &QTimer::timeout, [&] { most = std::max(most, boxesOnScreen()); });
    count.start(2);

    constexpr int kFlood = 2000;
    for (int i = 0; i < kFlood; ++i) {
        const int id = 1 + i % 8191;
        sim.send(sim.header() + platform::bytesToString({2, id / 128, id % 128, 0, 0, 0, 2 + i % 126}) + char(0xF7));
    }
    ASSERT_TRUE(testsupport::pumpUntil([&] { return sim.transport().pending() == 0; }, 30000));
    ASSERT_TRUE(testsupport::settle()); // what the replies set off has run
    testsupport::pumpFor(50);           // and a moment more, in which no second box may open
    most = std::max(most, boxesOnScreen());
    watch.stop();
    count.stop();

    EXPECT_EQ(modal, 0);
    EXPECT_LE(most, 1);
    EXPECT_EQ(boxesOnScreen(), 1);
    ASSERT_TRUE(platform::noticeOpen());
    EXPECT_GE(platform::noticeCount(), kFlood);
    platform::closeNotice();
    if (TMAIN* w = TMAIN::existing())
        delete static_cast<QWidget*>(w);
}

} // namespace
