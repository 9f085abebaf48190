// How a benchmark tells the editor's processor time from the outside work (the simulated
// instrument's, the musician's checks): nested scopes count as their own kind and give back the
// kind before them, and a canvas a check draws counts as the editor's drawing.
#include "controls/ControlHost.h"
#include "support/TestEnvironment.h"

#include <QPainter>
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

} // namespace
