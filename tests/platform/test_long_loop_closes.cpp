// Windows closed while a long loop yields: a window that was there before the loop stays, with
// what it owns, until the loop has ended, and is closed then, in the order asked (its own close
// handler and delete-on-close as ever); a box or window a turn opens closes at once. Yielding is
// on here, as in the editor.
#include "platform/EventLoop.h"

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {
class YieldingOn : public ::testing::Test {
protected:
    void SetUp() override { platform::setYieldEnabled(true); }
    void TearDown() override { platform::setYieldEnabled(false); }
};

std::vector<std::string>& closeOrder()
{
    static std::vector<std::string> order;
    return order;
}

// A window whose close handler empties the list a loop walks.
class Owner : public QWidget {
public:
    explicit Owner(std::string name) : name_(std::move(name)) {}
    std::vector<int> items{1, 2, 3, 4, 5, 6, 7, 8};
    int closes = 0;

protected:
    void closeEvent(QCloseEvent* event) override
    {
        ++closes;
        items.clear();
        closeOrder().push_back(name_);
        QWidget::closeEvent(event);
    }

private:
    std::string name_;
};

// A long loop of `turns` yields; `each` runs after every turn.
void runLoop(int turns, const std::function<void(int)>& each)
{
    platform::LongLoop loop;
    ASSERT_TRUE(loop.accepted());
    for (int i = 0; i < turns; ++i) {
        loop.yield();
        each(i);
    }
}
} // namespace

TEST_F(YieldingOn, AWindowClosedDuringTheTurnsOfALoopStaysUntilTheLoopHasEnded)
{
    const struct {
        const char* what;
        bool deleteOnClose;
        std::function<void(Owner&)> close;
    } cases[] = {
        {"a delete-on-close window closed from a timer", true, [](Owner& w) { w.close(); }},
        {"a delete-on-close window closed by the window system", true, [](Owner& w) { w.windowHandle()->close(); }},
        {"a window whose close handler clears the list the loop reads, closed from a timer", false,
         [](Owner& w) { w.close(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        closeOrder().clear();
        auto* owner = new Owner("owner");
        if (c.deleteOnClose)
            owner->setAttribute(Qt::WA_DeleteOnClose);
        owner->show();
        QPointer<Owner> window(owner);
        bool asked = false;
        int sum = 0;
        runLoop(8, [&](int i) {
            if (i == 0)
                QTimer::singleShot(0, [&] {
                    asked = true;
                    if (window)
                        c.close(*window);
                });
            ASSERT_FALSE(window.isNull()) << "the window went in turn " << i;
            ASSERT_EQ(window->items.size(), 8u) << "the list was emptied in turn " << i;
            EXPECT_EQ(window->closes, 0);
            EXPECT_TRUE(window->isVisible());
            sum += window->items.at(std::size_t(i));
        });
        EXPECT_TRUE(asked) << "no turn of the event loop";
        EXPECT_EQ(sum, 36);
        ASSERT_FALSE(window.isNull());
        EXPECT_EQ(window->closes, 1) << "the close was not carried out after the loop";
        EXPECT_FALSE(window->isVisible());
        EXPECT_TRUE(window->items.empty());
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(window.isNull(), c.deleteOnClose);
        delete window.data();
    }
}

TEST_F(YieldingOn, HeldClosesAreCarriedOutInTheOrderAskedAndOnlyForWindowsThatAreStillThere)
{
    closeOrder().clear();
    Owner a("a"), b("b");
    auto* gone = new Owner("gone");
    for (QWidget* w : {static_cast<QWidget*>(&a), static_cast<QWidget*>(&b), static_cast<QWidget*>(gone)})
        w->show();
    QPointer<Owner> goneWatch(gone);
    int turnsAfterAsking = 0;
    runLoop(6, [&](int i) {
        if (i == 0)
            QTimer::singleShot(0, [&] {
                b.close();
                gone->close();
                a.close();
                b.close(); // asked twice, closed once
            });
        if (i == 2)
            QTimer::singleShot(0, [&] { delete goneWatch.data(); });
        if (!closeOrder().empty())
            ADD_FAILURE() << "closed in turn " << i;
        turnsAfterAsking += a.isVisible() && b.isVisible() ? 1 : 0;
    });
    EXPECT_EQ(turnsAfterAsking, 6);
    EXPECT_TRUE(goneWatch.isNull()) << "no turn deleted the window";
    EXPECT_EQ(closeOrder(), (std::vector<std::string>{"b", "a"}));
    EXPECT_FALSE(a.isVisible());
    EXPECT_FALSE(b.isVisible());
}

TEST_F(YieldingOn, ABoxOrAWindowATurnOpensClosesAtOnce)
{
    const struct {
        const char* what;
        // Opens a window from a timer inside a turn and closes it from a later timer; answers
        // whether it was closed right away.
        std::function<void(bool& closedAtOnce, bool& done)> run;
    } cases[] = {
        {"a message box a timer runs inside a turn",
         [](bool& closedAtOnce, bool& done) {
             QTimer::singleShot(0, [&] {
                 QMessageBox box(QMessageBox::Information, "Box", "Shown in a turn", QMessageBox::Ok);
                 QTimer::singleShot(0, &box, [&] {
                     box.close();
                     closedAtOnce = !box.isVisible();
                     if (!closedAtOnce)
                         box.hide(); // ends its loop, so the test goes on
                 });
                 box.exec();
                 done = true;
             });
         }},
        {"a window a turn shows and a later turn closes",
         [](bool& closedAtOnce, bool& done) {
             auto* w = new QWidget;
             w->setAttribute(Qt::WA_DeleteOnClose);
             QTimer::singleShot(0, w, [&closedAtOnce, &done, w] {
                 w->show();
                 QTimer::singleShot(0, w, [&closedAtOnce, &done, w] {
                     w->close();
                     closedAtOnce = !w->isVisible();
                     done = true;
                 });
             });
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        bool closedAtOnce = false, done = false;
        runLoop(8, [&](int i) {
            if (i == 0)
                c.run(closedAtOnce, done);
        });
        EXPECT_TRUE(done) << "the window was not opened and closed during the loop";
        EXPECT_TRUE(closedAtOnce) << "its close waited for the loop's end";
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A window closed in the first of several loops one handler runs is closed when that loop ends,
// kept through the loops after it and through a box the handler opens after them (its own loop
// gives turns too), and deleted once the handler is done.
TEST_F(YieldingOn, AWindowClosedInTheFirstOfSeveralLoopsOfOneHandlerGoesOnceTheHandlerIsDone)
{
    for (const bool boxAfterwards : {false, true}) {
        SCOPED_TRACE(boxAfterwards ? "a box of the window's own after the loops" : "no box");
        auto* owner = new Owner("owner");
        owner->setAttribute(Qt::WA_DeleteOnClose);
        owner->show();
        QPointer<Owner> window(owner);
        bool done = false, keptThrough = true, boxAnswered = !boxAfterwards;
        QTimer::singleShot(0, [&] {
            QTimer::singleShot(0, owner, [owner] { owner->close(); });
            for (int loop = 0; loop < 3; ++loop)
                runLoop(3, [&](int) { keptThrough = keptThrough && !window.isNull(); });
            if (boxAfterwards) {
                auto* box = new QMessageBox(QMessageBox::Information, "Box", "After the loops", QMessageBox::Ok, owner);
                QTimer::singleShot(200, box, [box, &boxAnswered] {
                    boxAnswered = true;
                    box->done(0);
                });
                box->exec();
                keptThrough = keptThrough && !window.isNull();
            }
            done = true;
        });
        // Waits on the outcome, not a count of turns: the deletion may wait for a timer.
        QElapsedTimer waited;
        waited.start();
        while ((!done || window) && waited.elapsed() < 30000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            QThread::msleep(1);
        }
        EXPECT_TRUE(done);
        EXPECT_TRUE(boxAnswered) << "the box went before it was answered";
        EXPECT_TRUE(keptThrough) << "the window went while the handler ran";
        EXPECT_TRUE(window.isNull()) << "the window was never deleted";
    }
}
