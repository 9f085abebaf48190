// Boxes in front of their windows where it matters: on the X platform under a window manager, with
// the window system's own word on the stacking (this program runs on a display of its own, see
// scripts/with-x-display.sh). A box stays above the window it belongs to when that window is
// clicked with the real pointer, and a box that asks or refuses is modal to it: the refusal of
// MIDI > Receive Data > Programs off line stands for the main window; a refusal or a question raised over the save dialog stands for the save dialog; a box
// raised over a progress window stays where it appeared when that window closes behind it.
#include "app/App.h"
#include "app/TMAIN.h"
#include "app/mainwin/BankCont.h"
#include "controls/Button_Class.h"
#include "editors/dialogs/MsgWin.h"
#include "editors/midi/M_REC.h"
#include "editors/write/WritePRG.h"
#include "midi/InstrumentPresence.h"
#include "platform/Dialogs.h"
#include "platform/FileDialogs.h"
#include "platform/Notice.h"
#include "support/EditorOnSimulator.h"
#include "support/MenuClicks.h"
#include "support/WhileOpen.h"
#include "x11/XWindowSystem.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

using xtest::xid;

namespace {

// Generous: the window manager and the server share a loaded machine with other test programs.
constexpr int kWaitMs = 20000;

class BoxesInFront : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "run under scripts/with-x-display.sh";
        ASSERT_TRUE(x.connected());
        ASSERT_TRUE(testsupport::pumpUntil([&] { return x.windowManagerReady(); }, kWaitMs)) << "no window manager";
        editor.sim().setSilent(true);
        editor.start();
        main = &TMAIN::instance();
        main->showMe();
        ASSERT_TRUE(managed(main));
        ASSERT_TRUE(testsupport::pumpUntil([] { return InstrumentPresence::offLine(); },
                                           InstrumentPresence::kAnswerMs + kWaitMs));
        ASSERT_TRUE(testsupport::settle());
        platform::closeNotice();
        // The editor's own box, as the running editor shows it.
        platform::setMessageHandler({});
        MsgWin::install();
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
    // A real click on a point of a window, then until the window manager and the application have
    // both had it: the application has read the release, and the window manager has answered a
    // request sent after it.
    void clickAndWait(QWidget* w, QPoint local)
    {
        xtest::ReleaseSeen release(x, xid(w));
        x.click(x.onScreen(xid(w), local));
        ASSERT_TRUE(testsupport::pumpUntil([&] { return release.seen(); }, kWaitMs)) << "the click did not arrive";
        x.askWindowManager();
        ASSERT_TRUE(testsupport::pumpUntil([&] { return x.windowManagerAnswered(); }, kWaitMs)) << "no answer";
        ASSERT_TRUE(testsupport::settle());
    }
    // Moves box out of the way of a point of another window, so the click lands on that window.
    static void uncover(QWidget* box, QWidget* w, QPoint local)
    {
        const QPoint at = w->mapToGlobal(local);
        if (box->frameGeometry().adjusted(-20, -20, 20, 20).contains(at))
            box->move(at.x() + 60, at.y() + 60);
    }
    // The box stands for the window: transient for it, modal, and above it after a click on it.
    void expectInFrontOf(QWidget* box, QWidget* w, QPoint click)
    {
        ASSERT_TRUE(managed(box));
        // The window manager writes the box's state when it has handled the application's
        // request, which on a loaded machine may come after the box was mapped.
        EXPECT_TRUE(testsupport::pumpUntil([&] { return x.transientFor(xid(box)) == xid(w); }, kWaitMs))
            << "transient for " << x.transientFor(xid(box)) << ", not " << xid(w);
        EXPECT_TRUE(testsupport::pumpUntil([&] { return x.modal(xid(box)); }, kWaitMs)) << "not modal";
        uncover(box, w, click);
        clickAndWait(w, click);
        EXPECT_TRUE(box->isVisible());
        EXPECT_TRUE(x.above(xid(box), xid(w))) << "the box went behind the window clicked";
    }

    xtest::XWindowSystem x;
    testsupport::EditorOnSimulator editor;
    TMAIN* main = nullptr;
};

} // namespace

TEST_F(BoxesInFront, TheRefusalOfAReceiveStaysAboveTheMainWindowAndKeepsWriteFromOpening)
{
    // MIDI > Receive Data > Programs: refused at once in one line, with no receive dialog.
    ASSERT_TRUE(testsupport::chooseFromMenu(*App::instance().menuBar(), "MIDIReceive", "ReceiveProgramBank"));
    ASSERT_FALSE(M_REC::existing() && M_REC::existing()->isVisible()) << "the receive dialog opened";
    ASSERT_TRUE(testsupport::settle());
    ASSERT_TRUE(platform::noticeOpen());
    QWidget* refusal = platform::noticeWindow();
    EXPECT_NE(platform::noticeText().find("needs the instrument"), std::string::npos) << platform::noticeText();

    // A click on the main window's WRITE: the refusal stays in front, and WRITE does not open.
    testsupport::WhileOpen<WritePRG> write([](WritePRG& d) { d.reject(); });
    QWidget& button = *main->BankCnt->mButWRITE;
    expectInFrontOf(refusal, main, button.mapTo(main, button.rect().center()));
    EXPECT_FALSE(write.ran()) << "WRITE opened over the refusal";
}

TEST_F(BoxesInFront, BoxesRaisedOverTheSaveDialogStayAboveItAndAreModalToIt)
{
    bool refusalLooked = false, questionLooked = false;
    QTimer::singleShot(0, [&] {
        QWidget* dialog = nullptr;
        ASSERT_TRUE(testsupport::pumpUntil([&] {
            dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            return dialog && dialog->isVisible();
        }, kWaitMs));
        ASSERT_TRUE(managed(dialog));
        const QPoint inDialog(dialog->width() / 2, 12);
        // A refusal of what needs the instrument, raised while the save dialog is up.
        InstrumentPresence::refuseOffLine("Receiving Multi");
        ASSERT_TRUE(platform::noticeOpen());
        expectInFrontOf(platform::noticeWindow(), dialog, inDialog);
        refusalLooked = true;
        platform::closeNotice();
        // A question, answered once it has been seen standing in front.
        QTimer::singleShot(0, [&] {
            MsgWin* box = nullptr;
            ASSERT_TRUE(testsupport::pumpUntil([&] { return (box = MsgWin::existing()) && box->isVisible(); }, kWaitMs));
            expectInFrontOf(box, dialog, inDialog);
            questionLooked = true;
            box->reject();
        });
        platform::askBox("Replace the file?", {"Cancel", "Yes"}, 0);
        dialog->close();
    });
    platform::chooseFile({.save = true, .title = "Save Multi Arrangement As...", .typeName = "Multi Arrangement",
                          .extension = ".vorlan_mlt", .suggestedName = "Live Set"});
    EXPECT_TRUE(refusalLooked);
    EXPECT_TRUE(questionLooked);
}

// A progress window over the main window, a notice raised over it, and the progress window
// closing behind the notice: the notice moves on to the main window but stays where it appeared,
// so a real click on its OK, where the musician saw it, closes it.
TEST_F(BoxesInFront, ABoxStaysWhereItAppearedWhenTheProgressWindowBehindItCloses)
{
    QDialog progress(main);
    progress.setWindowTitle("Receiving");
    progress.resize(420, 120);
    progress.move(main->frameGeometry().topLeft() + QPoint(40, 40));
    progress.show();
    ASSERT_TRUE(managed(&progress));
    progress.activateWindow();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return QApplication::activeWindow() == &progress; }, kWaitMs));

    platform::notice("The instrument answered with an error.");
    ASSERT_TRUE(platform::noticeOpen());
    auto* box = qobject_cast<QMessageBox*>(platform::noticeWindow());
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(managed(box));
    ASSERT_TRUE(testsupport::pumpUntil([&] { return x.transientFor(xid(box)) == xid(&progress); }, kWaitMs));
    x.askWindowManager();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return x.windowManagerAnswered(); }, kWaitMs));
    ASSERT_TRUE(testsupport::settle());
    QAbstractButton* ok = box->button(QMessageBox::Ok);
    ASSERT_NE(ok, nullptr);
    const QPoint okCentre = ok->mapTo(box, ok->rect().center());
    const QPoint okOnScreen = x.onScreen(xid(box), okCentre);

    // The progress window closes: the notice now stands for the main window, where it was.
    progress.close();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return x.transientFor(xid(box)) == xid(main); }, kWaitMs))
        << "the notice did not move on to the main window";
    ASSERT_TRUE(managed(box));
    x.askWindowManager();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return x.windowManagerAnswered(); }, kWaitMs));
    ASSERT_TRUE(testsupport::settle());
    EXPECT_EQ(x.onScreen(xid(box), okCentre), okOnScreen) << "the notice moved";

    // The first click where OK was closes it.
    xtest::ReleaseSeen release(x, xid(box));
    x.click(okOnScreen);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return release.seen(); }, kWaitMs)) << "the click did not reach the notice";
    EXPECT_TRUE(testsupport::pumpUntil([] { return !platform::noticeOpen(); }, kWaitMs)) << "the click missed OK";
}

// The same for a question in its own loop (which keeps its mapping, so its window stays as the
// window system has it): the progress window closes behind it, the question stays where it
// appeared, and the first click on its button answers it.
TEST_F(BoxesInFront, AQuestionStaysWhereItAppearedWhenTheProgressWindowBehindItCloses)
{
    QDialog progress(main);
    progress.setWindowTitle("Receiving");
    progress.resize(420, 120);
    progress.move(main->frameGeometry().topLeft() + QPoint(40, 40));
    progress.show();
    ASSERT_TRUE(managed(&progress));
    progress.activateWindow();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return QApplication::activeWindow() == &progress; }, kWaitMs));

    bool looked = false;
    QTimer::singleShot(0, [&] {
        MsgWin* box = nullptr;
        ASSERT_TRUE(testsupport::pumpUntil([&] { return (box = MsgWin::existing()) && box->isVisible(); }, kWaitMs));
        ASSERT_TRUE(managed(box));
        ASSERT_TRUE(testsupport::pumpUntil([&] { return x.transientFor(xid(box)) == xid(&progress); }, kWaitMs));
        x.askWindowManager();
        ASSERT_TRUE(testsupport::pumpUntil([&] { return x.windowManagerAnswered(); }, kWaitMs));
        ASSERT_TRUE(testsupport::settle());
        QPushButton* yes = box->PushB(1);
        ASSERT_NE(yes, nullptr);
        const QPoint centre = yes->mapTo(box, yes->rect().center());
        const QPoint onScreen = x.onScreen(xid(box), centre);
        progress.close();
        ASSERT_TRUE(testsupport::pumpUntil([&] { return !progress.isVisible(); }, kWaitMs));
        ASSERT_TRUE(testsupport::settle());
        x.askWindowManager();
        ASSERT_TRUE(testsupport::pumpUntil([&] { return x.windowManagerAnswered(); }, kWaitMs));
        ASSERT_TRUE(testsupport::settle());
        EXPECT_EQ(x.onScreen(xid(box), centre), onScreen) << "the question moved";
        looked = true;
        x.click(onScreen);
        if (!testsupport::pumpUntil([&] { return !box->isVisible(); }, kWaitMs)) {
            ADD_FAILURE() << "the click missed the button";
            box->reject();
        }
    });
    const int answer = platform::askBox("Replace the program?", {"Cancel", "Yes"}, 0);
    EXPECT_TRUE(looked);
    EXPECT_EQ(answer, 1) << "the click where Yes was did not answer Yes";
}
