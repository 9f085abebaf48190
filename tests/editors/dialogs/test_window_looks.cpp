// The tests' looks for a window (support/WhileOpen.h) end a failed test at once: a modal box that
// shows once its test has failed, or that a failed body leaves open, is closed and the failure
// names it, instead of the box waiting for an answer until ctest's timeout. Each case is this
// program run again in a process of its own ("WindowLooksChild.Run" with the case named in its
// environment, which fails on purpose and runs only as that child), whose end and output the
// parent reads.
#include "editors/dialogs/MsgWin.h"
#include "support/WhileOpen.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr const char* kChild = "VORLAN_WINDOW_LOOKS_CHILD";

// A question box, modal: returns once something answered or closed it.
void askModally()
{
    MsgWin box("Is anybody there?", {"Cancel", "Yes"}, 0);
    box.exec();
}

struct ChildRun {
    bool ended = false;
    int exitCode = -1;
    std::string output;
};

// Runs the child case `which`, for as long as a busy machine may take (a box left waiting keeps
// the child running until then, and it is ended).
ChildRun runChild(const char* which)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(kChild, which);
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=WindowLooksChild.Run"});
    ChildRun run;
    if (!child.waitForStarted(10000))
        return run;
    run.ended = child.waitForFinished(120000);
    if (!run.ended) {
        child.kill();
        child.waitForFinished(10000);
    }
    run.output = child.readAll().toStdString();
    run.exitCode = child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1;
    return run;
}

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

} // namespace

// ---- the child's cases, each failing on purpose ------------------------------------------------

void aBoxShownAfterTheTestFailed()
{
    bool ran = false;
    testsupport::whenShown<MsgWin>([](MsgWin& box) { box.reject(); }, ran);
    ADD_FAILURE() << "the failure before the box";
    askModally();
    EXPECT_FALSE(ran) << "the body ran after the test had failed";
}

void aBoxItsBodyLeftOpenOnAFailure()
{
    bool ran = false;
    testsupport::whenShown<MsgWin>([](MsgWin&) { FAIL() << "the failure in the body"; }, ran);
    askModally();
    EXPECT_TRUE(ran);
}

void aDialogItsWhileOpenBodyLeftOpenOnAFailure()
{
    testsupport::WhileOpen<MsgWin> look([](MsgWin&) { FAIL() << "the failure in the body"; });
    askModally();
    EXPECT_TRUE(look.ran());
}

TEST(WindowLooksChild, Run)
{
    const QByteArray which = qgetenv(kChild);
    if (which == "shown after a failure")
        aBoxShownAfterTheTestFailed();
    else if (which == "left open by whenShown")
        aBoxItsBodyLeftOpenOnAFailure();
    else if (which == "left open by WhileOpen")
        aDialogItsWhileOpenBodyLeftOpenOnAFailure();
    else
        GTEST_SKIP() << "runs only as the child of WindowLooks";
}

// ---- the parent ------------------------------------------------------------------------------

// A box shown after the test failed, one a failed whenShown body left open and one a failed
// WhileOpen body left open: each is closed at once, and the failure names it.
TEST(WindowLooks, AWindowAFailedTestWouldWaitOnIsClosedAndNamed)
{
    const struct Case {
        const char* which;
        const char* said;
        const char* neverSaid;
    } cases[] = {
        {"shown after a failure", "the MsgWin the test waited for showed after it had failed",
         "the body ran after the test had failed"},
        {"left open by whenShown", "the MsgWin was left open by a body that failed", nullptr},
        {"left open by WhileOpen", "the MsgWin dialog was left open", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.which);
        const ChildRun run = runChild(c.which);
        EXPECT_TRUE(run.ended) << "the window kept its failed test waiting:\n" << run.output;
        EXPECT_EQ(run.exitCode, 1) << run.output;
        EXPECT_TRUE(contains(run.output, c.said)) << run.output;
        if (c.neverSaid)
            EXPECT_FALSE(contains(run.output, c.neverSaid)) << run.output;
    }
}
