#pragma once
// The whole editor in a process of its own, ended from outside as the system ends a desktop
// program (a signal at a logout, its display gone), and what it left in its folders. The editor
// is the test program again, running only its test "EndedEditorChild.Run", which each test file
// using this defines as
//     TEST(EndedEditorChild, Run) { testsupport::runEndedEditorChild(); }
// The child runs the application's own run of the editor (App::runEditor: the opening routine,
// the splash window's start-up, the event loop, the closing routine) on the simulated
// instrument, in the folders of the parent's EndedEditor, with an unsaved edit that a quit
// would ask about; it says "running" once the main window shows and "ended N" when the run
// answered N, after a line "said: TEXT" for each box and notice of the run. Started "at its opening", it has no MIDI system, so that the opening routine shows
// its box about that (a real one, in its own event loop), and sends itself SIGTERM while the box
// is up, before the application's event loop ever ran. Started "then" with a mishap, it meets it
// once the main window shows: "abort" a fault of its own (abort(), as a failure nobody caught
// ends in std::terminate), "broken-pipe" a write into a pipe whose reader has gone, after which
// it says "broken pipe: the write failed" (or "went") and goes on, "help-page" the Help menu's
// help page opened in the user's browser (whichever the environment the test gives names), after
// which it says "help page: opened" (or "not opened") and then "help page asked".
#include "app/App.h"
#include "app/HelpPages.h"
#include "app/TMAIN.h"
#include "files/Default_Module.h"
#include "midi/MIDI_Module.h"
#include "model/Win_Manage_Module.h"
#include "platform/Files.h"
#include "platform/FolderClaim.h"
#include "platform/Paths.h"
#include "platform/Dialogs.h"
#include "platform/MidiTransport.h"
#include "support/EditorOnSimulator.h"
#include "support/NullTransport.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>
#include <sys/resource.h>
#include <unistd.h>

namespace testsupport {

inline void runEndedEditorChild()
{
    const QByteArray app = qgetenv("VORLAN_ENDED_CHILD_APP");
    if (app.isEmpty())
        GTEST_SKIP() << "runs only as the child of an EndedEditor";
    EditorOnSimulator editor; // the instrument, and its ports as a previous run saved them
    const auto ports = platform::readWholeFile(MIDI_Module::midiSettingsPath());
    platform::setApplicationFolderOverride(app.toStdString());
    platform::setPreferencesFolderOverride(qgetenv("VORLAN_ENDED_CHILD_PREFS").toStdString());
    ASSERT_TRUE(ports && platform::writeWholeFile(MIDI_Module::midiSettingsPath(), *ports));
    QTimer watch;
    bool running = false;
    const QByteArray then = qgetenv("VORLAN_ENDED_CHILD_THEN");
    QObject::connect(&watch, &QTimer::timeout, [&running, then] {
        TMAIN* main = TMAIN::existing();
        if (running || !main || !main->isVisible())
            return;
        running = true;
        Win_Manage_Module::SetupHasChanged = true; // the multi has an unsaved edit
        std::printf("running\n");
        std::fflush(stdout);
        if (then == "abort") {
            const struct rlimit none {0, 0};
            ::setrlimit(RLIMIT_CORE, &none); // a test's fault leaves no core dump behind
            std::abort();
        }
        if (then == "broken-pipe") {
            int pipe[2] = {-1, -1};
            if (::pipe(pipe) != 0)
                return;
            ::close(pipe[0]);
            errno = 0;
            const bool failed = ::write(pipe[1], "x", 1) < 0 && errno == EPIPE;
            ::close(pipe[1]);
            std::printf("broken pipe: the write %s\n", failed ? "failed" : "went");
            std::fflush(stdout);
        }
        if (then == "help-page") {
            const bool opened = HelpPages::open(HelpPages::Page::Help);
            std::printf("help page: %s\nhelp page asked\n", opened ? "opened" : "not opened");
            std::fflush(stdout);
        }
    });
    watch.start(20);
    std::unique_ptr<platform::MidiTransport> before;
    if (!qgetenv("VORLAN_ENDED_CHILD_AT_OPENING").isEmpty()) {
        before = platform::setMidiTransport(std::make_unique<NullTransport>());
        platform::setMessageHandler({});
        QTimer::singleShot(0, [] { ::raise(SIGTERM); });
    }
    const int status = App::instance().runEditor();
    if (before)
        platform::setMidiTransport(std::move(before));
    // What the run said to the user (its boxes and notices), a line each.
    for (const std::string& said : shownMessages())
        std::printf("said: %s\n", said.c_str());
    std::printf("ended %d\n", status);
    std::fflush(stdout);
}

class EndedEditor {
public:
    EndedEditor()
    {
        ok_ = folders_.isValid() && temporaries_.isValid() && QDir(folders_.path()).mkpath("app") &&
              QDir(folders_.path()).mkpath("prefs");
    }
    bool ok() const { return ok_; }
    std::string appFolder() const { return (folders_.path() + "/app").toStdString(); }
    std::string dataFolder() const { return (folders_.path() + "/prefs/" + QString::fromStdString(Default_Module::APP_FOLDER())).toStdString(); }

    // Starts the child on the platform given (with DISPLAY set when given) and waits until its
    // main window shows; false when it did not. A child that ended may be started again, on the
    // same folders; output() is then the new run's.
    bool start(const QString& platform, const QString& display = {}) { return begin(platform, display, false); }
    // Starts the child that ends itself at its opening; false when it did not start.
    bool startEndingAtItsOpening() { return begin("offscreen", {}, true); }
    // Starts the child that meets the mishap given once its main window shows ("abort",
    // "broken-pipe", "help-page", above), with the environment's variables given beside the
    // test's own, and waits until the main window shows.
    // (On the platform given: a program the editor starts needs a desktop's, xcb.)
    bool startThen(const QString& mishap, const QProcessEnvironment& extra = {}, const QString& platform = "offscreen")
    {
        return begin(platform, {}, false, mishap, extra);
    }
    // A folder of the editor's own for the test's files (a stand-in program, what it wrote).
    QString scratchFolder() const { return temporaries_.path(); }

private:
    bool begin(const QString& platform, const QString& display, bool atOpening, const QString& mishap = {},
               const QProcessEnvironment& extra = {})
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(extra);
        env.insert("VORLAN_ENDED_CHILD_APP", folders_.path() + "/app");
        env.insert("VORLAN_ENDED_CHILD_PREFS", folders_.path() + "/prefs");
        env.insert("QT_QPA_PLATFORM", platform);
        if (!display.isEmpty())
            env.insert("DISPLAY", display);
        env.insert("TMPDIR", temporaries_.path());
        if (atOpening)
            env.insert("VORLAN_ENDED_CHILD_AT_OPENING", "1");
        if (!mishap.isEmpty())
            env.insert("VORLAN_ENDED_CHILD_THEN", mishap);
        output_.clear();
        child_.setProcessEnvironment(env);
        child_.setProcessChannelMode(QProcess::MergedChannels);
        child_.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=EndedEditorChild.Run"});
        if (!child_.waitForStarted(10000))
            return false;
        return atOpening || waitForLine("running");
    }

public:
    // Waits until the child has said the line; false when it ended or said nothing more in time.
    bool waitForLine(const std::string& line)
    {
        while (output_.find(line + "\n") == std::string::npos) {
            if (!child_.waitForReadyRead(120000))
                return false;
            output_ += child_.readAll().toStdString();
        }
        return true;
    }
    qint64 processId() const { return child_.processId(); }
    // Waits for the child's end; false when it did not end in time.
    bool waitForEnd()
    {
        const bool ended = child_.waitForFinished(120000);
        output_ += child_.readAll().toStdString();
        return ended;
    }
    const std::string& output() const { return output_; }
    QProcess::ExitStatus exitStatus() const { return child_.exitStatus(); }
    int exitCode() const { return child_.exitCode(); }

    // What the closing routine writes: the settings file and the data files.
    std::vector<std::string> savedFiles() const
    {
        return {platform::joinPath(appFolder(), "tvoredit.ini"), platform::joinPath(dataFolder(), "Vorlan_Program Data.dat"),
                platform::joinPath(dataFolder(), "Vorlan_Multi Data.dat")};
    }
    // The lock files still standing in the folders.
    std::vector<std::string> locksLeft() const
    {
        std::vector<std::string> left;
        for (const std::string& folder : {appFolder(), dataFolder()})
            if (platform::whatStandsAt(platform::joinPath(folder, platform::kFolderLockName)) != platform::NameHolds::Nothing)
                left.push_back(platform::joinPath(folder, platform::kFolderLockName));
        return left;
    }

private:
    QTemporaryDir folders_, temporaries_;
    QProcess child_;
    std::string output_;
    bool ok_ = false;
};

} // namespace testsupport
