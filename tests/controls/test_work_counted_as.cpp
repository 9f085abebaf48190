// How a benchmark tells the editor's processor time from the outside work (the simulated
// instrument's, the musician's checks): nested scopes count as their own kind and give back the
// kind before them, a canvas a check draws counts as the editor's drawing, and a wait's own turns of
// the event loop count as outside work while what they deliver counts as the editor's.
#include "controls/ControlHost.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>

using namespace testsupport;

namespace {

// Spends at least ms of this thread's processor time.
void spend(double ms)
{
    const double start = threadProcessorMs();
    volatile unsigned sink = 0;
    while (threadProcessorMs() - start < ms)
        for (int i = 0; i < 1000; ++i)
            sink = sink + unsigned(i);
}

// A page that notes what the time counted as while it drew.
class NotingPage : public ControlHost {
public:
    explicit NotingPage(QWidget* parent) : ControlHost(parent) {}
    std::vector<WorkCountedAs::Kind> drawnAs;

protected:
    void paintOverlay(QPainter&) override { drawnAs.push_back(WorkCountedAs::now()); }
};

TEST(WorkCountedAs, NestedScopesCountTheirOwnKindAndGiveBackTheOneBefore)
{
    ASSERT_EQ(WorkCountedAs::now(), WorkCountedAs::Editor);
    const double before = outsideWorkMs();
    spend(5);
    EXPECT_EQ(outsideWorkMs(), before) << "the editor's time counted as outside work";
    {
        const WorkCountedAs outside(WorkCountedAs::Outside);
        EXPECT_EQ(WorkCountedAs::now(), WorkCountedAs::Outside);
        spend(5);
        EXPECT_GE(outsideWorkMs() - before, 5.0);
        {
            const WorkCountedAs editor(WorkCountedAs::Editor);
            EXPECT_EQ(WorkCountedAs::now(), WorkCountedAs::Editor);
            const double inner = outsideWorkMs();
            spend(5);
            EXPECT_EQ(outsideWorkMs(), inner) << "the editor's time inside outside work counted as outside";
            {
                const WorkCountedAs again(WorkCountedAs::Outside);
                spend(5);
                EXPECT_GE(outsideWorkMs() - inner, 5.0);
            }
            EXPECT_EQ(WorkCountedAs::now(), WorkCountedAs::Editor);
        }
        EXPECT_EQ(WorkCountedAs::now(), WorkCountedAs::Outside);
    }
    EXPECT_EQ(WorkCountedAs::now(), WorkCountedAs::Editor);
    const double after = outsideWorkMs();
    spend(5);
    EXPECT_EQ(outsideWorkMs(), after);
}

// A page whose repaint was left for its next paint (out of sight) and then drawn by a look that
// counts as outside work: the drawing is the editor's, which the benchmark must not leave out.
TEST(WorkCountedAs, ACanvasALookDrawsCountsAsTheEditorsDrawing)
{
    QWidget window;
    window.resize(200, 200);
    auto* page = new NotingPage(&window);
    page->setGeometry(0, 0, 100, 100);
    page->hide();
    window.show();
    ASSERT_TRUE(pumpUntil([&] { return window.isVisible(); }, 10000));
    page->repaintAll(); // out of sight: left for its next paint
    page->show();
    page->drawnAs.clear();
    {
        const WorkCountedAs outside(WorkCountedAs::Outside);
        (void)drawnAsSeen(*page);
    }
    ASSERT_FALSE(page->drawnAs.empty()) << "the look did not draw the page left for its next paint";
    for (WorkCountedAs::Kind k : page->drawnAs)
        EXPECT_EQ(k, WorkCountedAs::Editor) << "the page's drawing counted as outside work";
}

// An object that notes what the time counted as while it went.
class NotingObject : public QObject {
public:
    explicit NotingObject(std::vector<WorkCountedAs::Kind>& gone) : gone_(gone) {}
    ~NotingObject() override { gone_.push_back(WorkCountedAs::now()); }

private:
    std::vector<WorkCountedAs::Kind>& gone_;
};

// The deletions a look delivers (a window closed with delete-on-close) are the editor's.
TEST(WorkCountedAs, DeletionsDeliveredInsideOutsideWorkCountAsTheEditors)
{
    std::vector<WorkCountedAs::Kind> gone;
    (new NotingObject(gone))->deleteLater();
    {
        const WorkCountedAs outside(WorkCountedAs::Outside);
        runHeldAndDeletions();
    }
    ASSERT_EQ(gone.size(), 1u) << "the deletion was not delivered";
    EXPECT_EQ(gone.front(), WorkCountedAs::Editor) << "the deletion counted as outside work";
}

// An object that notes what the time counted as while it took an event.
class NotingReceiver : public QObject {
public:
    std::vector<WorkCountedAs::Kind> tookAs;

protected:
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::User)
            tookAs.push_back(WorkCountedAs::now());
        return QObject::event(e);
    }
};

// The musician's wait for an answer: its looks at the condition and the loop's own turns count as
// outside work (on a loaded machine thousands of turns, which said the editor was slow where it
// only waited), and the timer that fires meanwhile, the editor's work, counts as the editor's
// with all it spends.
TEST(WorkCountedAs, AWaitsTurnsCountAsOutsideWorkAndWhatTheyDeliverAsTheEditors)
{
    ASSERT_TRUE(deliveriesCounted()) << "the test program's application does not count its deliveries";
    std::vector<WorkCountedAs::Kind> lookedAs, firedAs;
    QTimer::singleShot(20, [&] {
        firedAs.push_back(WorkCountedAs::now());
        spend(5);
    });
    const double t0 = threadProcessorMs(), out0 = outsideWorkMs(), look0 = deferredWorkLookMs(),
                 waited0 = waitingTurnsMs();
    ASSERT_TRUE(pumpUntil(
        [&] {
            lookedAs.push_back(WorkCountedAs::now());
            return !firedAs.empty();
        },
        10000));
    ASSERT_TRUE(settle());
    const double editor =
        threadProcessorMs() - t0 - (outsideWorkMs() - out0) - (deferredWorkLookMs() - look0);
    ASSERT_EQ(firedAs.size(), 1u);
    EXPECT_EQ(firedAs.front(), WorkCountedAs::Editor) << "the timer's work inside the wait counted as outside work";
    EXPECT_GE(editor, 5.0) << "the timer's work was left out of the editor's";
    ASSERT_GE(lookedAs.size(), 2u);
    for (WorkCountedAs::Kind k : lookedAs)
        EXPECT_EQ(k, WorkCountedAs::Waiting) << "the wait's look at its condition counted as the editor's";
    EXPECT_GT(waitingTurnsMs(), waited0) << "the wait's turns were not counted as a wait's";
    EXPECT_LE(waitingTurnsMs() - waited0, outsideWorkMs() - out0) << "a wait's turns are outside work";
    EXPECT_EQ(WorkCountedAs::now(), WorkCountedAs::Editor) << "the wait did not give back the kind before it";
}

// An event sent inside outside work (a look that sends one) is the editor's to take.
TEST(WorkCountedAs, AnEventTakenInsideOutsideWorkCountsAsTheEditors)
{
    NotingReceiver receiver;
    {
        const WorkCountedAs outside(WorkCountedAs::Outside);
        QEvent e(QEvent::User);
        QCoreApplication::sendEvent(&receiver, &e);
        EXPECT_EQ(WorkCountedAs::now(), WorkCountedAs::Outside);
    }
    ASSERT_EQ(receiver.tookAs.size(), 1u);
    EXPECT_EQ(receiver.tookAs.front(), WorkCountedAs::Editor);
}

} // namespace
