// Every message box and notice belongs to the window the user works in and stays in front of it:
// its transient parent is the window that raised it (the main window, or a modal dialog open over
// it), never a hidden window of the application's. Its own program, since it takes the recording
// message handler away and shows the editor's own box, as the running editor has it.
#include "app/TMAIN.h"
#include "editors/dialogs/MsgWin.h"
#include "platform/Dialogs.h"
#include "platform/Notice.h"
#include "support/EditorOnSimulator.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include <functional>

#include <gtest/gtest.h>

namespace {

QWindow* transientParentOf(QWidget* box) { return box && box->windowHandle() ? box->windowHandle()->transientParent() : nullptr; }

void makeActive(QWidget* w)
{
    w->show();
    w->raise();
    w->activateWindow();
    ASSERT_TRUE(testsupport::pumpUntil([w] { return QApplication::activeWindow() == w; }));
}

class BoxOwner : public ::testing::Test {
protected:
    void SetUp() override
    {
        editor.start();
        ASSERT_TRUE(editor.identify());
        TMAIN::instance().showMe();
        main = &TMAIN::instance();
        makeActive(main);
        platform::setMessageHandler({});
        MsgWin::install();
    }
    void TearDown() override
    {
        platform::closeNotice();
        if (TMAIN* w = TMAIN::existing())
            delete static_cast<QWidget*>(w);
    }
    // Raises a message box now and answers where it stood once it was shown: its transient
    // parent, and whether it was in front (visible, the modal window).
    QWindow* ownerOfBoxRaised()
    {
        QWindow* owner = nullptr;
        bool seen = false;
        QTimer look;
        QObject::connect(&look, &QTimer::timeout, [&] {
            MsgWin* box = MsgWin::existing();
            if (!box || !box->isVisible())
                return;
            seen = true;
            owner = transientParentOf(box);
            EXPECT_EQ(QApplication::activeModalWidget(), box);
            box->reject();
        });
        look.start(5);
        platform::messageBox("Receiving Multi needs the instrument.");
        look.stop();
        EXPECT_TRUE(seen) << "no box was shown";
        return owner;
    }
    // Runs raise while a modal dialog (as "Save Multi Arrangement As...") is open over the main
    // window and the user's; answers the dialog's window.
    static QWindow* whileADialogIsOpen(const std::function<void()>& raise)
    {
        QDialog dialog(nullptr);
        dialog.setWindowTitle("Save Multi Arrangement As...");
        dialog.setModal(true);
        dialog.resize(300, 200);
        QWindow* shown = nullptr;
        QTimer::singleShot(0, &dialog, [&] {
            if (testsupport::pumpUntil([&] { return QApplication::activeModalWidget() == &dialog; })) {
                shown = dialog.windowHandle();
                raise();
            }
            dialog.reject();
        });
        dialog.exec();
        return shown;
    }
    testsupport::EditorOnSimulator editor;
    QWidget* main = nullptr;
};

TEST_F(BoxOwner, ABoxBelongsToTheWindowThatRaisedItTheMainWindowOrTheDialogOverIt)
{
    // Raised from the main window.
    EXPECT_EQ(ownerOfBoxRaised(), main->windowHandle());

    // Raised while a modal dialog (a save dialog) is open over the main window: in front of the
    // dialog, not hidden behind it.
    QWindow* fromDialog = nullptr;
    QWindow* dialogWindow = whileADialogIsOpen([&] { fromDialog = ownerOfBoxRaised(); });
    ASSERT_NE(dialogWindow, nullptr);
    EXPECT_EQ(fromDialog, dialogWindow);
}

// A window shown over the modal dialog, kept above it by the window system, that then waits in a
// loop of its own (as FX Mods over the Effect Chain): it is not in the application's list of
// modal windows, but it is the one the user works in. Its box and its notice stand for it, not
// for the dialog behind it (which would get the keyboard when the box closes); a box raised
// while the dialog itself is active stands for the dialog.
TEST_F(BoxOwner, ABoxRaisedFromAWindowOverTheModalDialogBelongsToThatWindow)
{
    QWindow* fromOver = nullptr;
    QWindow* noticeOwner = nullptr;
    QWindow* overWindow = nullptr;
    QWindow* dialogWindow = whileADialogIsOpen([&] {
        QDialog* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        QDialog over(nullptr);
        over.setWindowTitle("FX Mods");
        over.resize(200, 120);
        over.winId();
        over.windowHandle()->setTransientParent(dialog->windowHandle());
        over.show();
        over.activateWindow();
        overWindow = over.windowHandle();
        QTimer::singleShot(0, &over, [&] {
            if (testsupport::pumpUntil([&] { return QApplication::activeWindow() == &over; })) {
                EXPECT_EQ(QApplication::activeModalWidget(), dialog); // the loop below does not list it
                fromOver = ownerOfBoxRaised();
                // Where the keyboard goes when the box closes is the window system's to decide
                // (tests/x11): here the window is made active again.
                makeActive(&over);
                platform::notice("No instrument answered: receiving the FX chain needs the instrument.");
                noticeOwner = transientParentOf(platform::noticeWindow());
                platform::closeNotice();
            }
            over.reject();
        });
        over.exec(); // already shown: its loop does not make it the application's modal window
        makeActive(dialog);
        EXPECT_EQ(ownerOfBoxRaised(), dialog->windowHandle());
    });
    ASSERT_NE(dialogWindow, nullptr);
    EXPECT_EQ(fromOver, overWindow);
    EXPECT_EQ(noticeOwner, overWindow);
}

TEST_F(BoxOwner, TheNoticeFollowsTheWindowTheUserWorksIn)
{
    platform::notice("No instrument answered: receiving needs the instrument.");
    ASSERT_TRUE(platform::noticeOpen());
    QWidget* notice = platform::noticeWindow();
    EXPECT_EQ(transientParentOf(notice), main->windowHandle());

    // The same notice, raised again while a modal dialog is in front, moves in front of it.
    QWindow* owner = nullptr;
    QWindow* dialogWindow = whileADialogIsOpen([&] {
        platform::notice("No instrument answered: receiving needs the instrument.");
        owner = transientParentOf(platform::noticeWindow());
    });
    EXPECT_EQ(platform::noticeWindow(), notice); // one window, reused
    EXPECT_EQ(platform::noticeCount(), 2);
    ASSERT_NE(dialogWindow, nullptr);
    EXPECT_EQ(owner, dialogWindow);
}

} // namespace
