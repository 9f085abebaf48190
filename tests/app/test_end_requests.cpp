// The system's requests to end a running editor (SIGTERM at a logout or a shutdown, SIGHUP when
// its terminal closes, SIGINT for Ctrl+C) end it as its own Quit does, without the question: its
// closing routine writes the settings and the data files and lets its folders go. A fault of its
// own says so, and a write into a pipe whose reader went does not end it. The editor is this
// program again in a process of its own (support/EndedEditor.h).
#include "support/EndedEditor.h"
#include "platform/Files.h"

#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

namespace {

TEST(EndedEditorChild, Run) { testsupport::runEndedEditorChild(); }

class EndRequests : public ::testing::TestWithParam<int> {};

TEST_P(EndRequests, TheClosingRoutineSavesWithoutAQuestionAndLetsTheFoldersGo)
{
    testsupport::EndedEditor editor;
    ASSERT_TRUE(editor.ok());
    ASSERT_TRUE(editor.start("offscreen")) << editor.output();
    for (const std::string& file : editor.savedFiles())
        ASSERT_FALSE(platform::fileExists(file)) << file << " is there before the end";
    ASSERT_EQ(editor.locksLeft().size(), 2u);

    ASSERT_EQ(::kill(static_cast<pid_t>(editor.processId()), GetParam()), 0);
    ASSERT_TRUE(editor.waitForEnd()) << editor.output();
    EXPECT_EQ(editor.exitStatus(), QProcess::NormalExit) << editor.output();
    EXPECT_NE(editor.output().find("ended " + std::to_string(128 + GetParam()) + "\n"), std::string::npos)
        << editor.output();
    EXPECT_EQ(editor.exitCode(), 0) << editor.output();
    for (const std::string& file : editor.savedFiles())
        EXPECT_TRUE(platform::fileExists(file)) << file << " was not written";
    EXPECT_TRUE(editor.locksLeft().empty()) << editor.locksLeft().front();
    // Nobody is asked: neither whether to quit nor whether to discard the unsaved edit.
    EXPECT_EQ(editor.output().find("Are you sure you want to exit?"), std::string::npos) << editor.output();
    EXPECT_EQ(editor.output().find("Quit and discard"), std::string::npos) << editor.output();
}

// A save that fails as the editor closes on a request (here a folder stands under each settings
// file's name) is said once on the error output, as the one box that would say it.
TEST(EndRequestsWithFailedSaves, EachFailedSaveIsSaidOnce)
{
    testsupport::EndedEditor editor;
    ASSERT_TRUE(editor.ok());
    ASSERT_TRUE(editor.start("offscreen")) << editor.output();
    const std::vector<std::string> blocked{platform::joinPath(editor.appFolder(), "tvoredit.ini"),
                                           platform::joinPath(editor.appFolder(), "tmtnmed.ini")};
    for (const std::string& file : blocked) {
        platform::removeFile(file); // the MIDI settings the start wrote
        ASSERT_TRUE(platform::createFolder(file)) << file;
    }
    ASSERT_EQ(::kill(static_cast<pid_t>(editor.processId()), SIGTERM), 0);
    ASSERT_TRUE(editor.waitForEnd()) << editor.output();
    const std::string& output = editor.output();
    for (const std::string& file : blocked) {
        std::size_t times = 0;
        for (std::size_t at = output.find("could not be saved to " + file); at != std::string::npos;
             at = output.find("could not be saved to " + file, at + 1))
            ++times;
        EXPECT_EQ(times, 1u) << output;
    }
}

// A request that comes while the opening routine still runs (here while its box about the
// missing MIDI system is up, in the box's own event loop) ends the editor too: its event loop
// never starts, and the closing routine writes the settings and lets the folders go.
TEST(EndRequestsAtOpening, ARequestDuringTheOpeningRoutineEndsTheEditorBeforeItsEventLoop)
{
    testsupport::EndedEditor editor;
    ASSERT_TRUE(editor.ok());
    ASSERT_TRUE(editor.startEndingAtItsOpening());
    ASSERT_TRUE(editor.waitForEnd()) << editor.output();
    EXPECT_EQ(editor.exitStatus(), QProcess::NormalExit) << editor.output();
    EXPECT_NE(editor.output().find("ended " + std::to_string(128 + SIGTERM) + "\n"), std::string::npos) << editor.output();
    EXPECT_TRUE(platform::fileExists(editor.savedFiles().front())) << editor.output();
    EXPECT_TRUE(editor.locksLeft().empty()) << editor.locksLeft().front();
}

// A fault of the editor's own (here abort(), where a failure nobody caught ends) cannot run the
// closing routine, but it is never silent: the error output says so in one line, the process ends
// by its signal, and each folder's lock keeps a line from which the next start, taking the
// folders over, tells the user.
TEST(FaultEnds, AFaultSaysSoAndLeavesALineTheNextStartFinds)
{
    testsupport::EndedEditor editor;
    ASSERT_TRUE(editor.ok());
    ASSERT_TRUE(editor.startThen("abort")) << editor.output();
    const qint64 pid = editor.processId();
    ASSERT_TRUE(editor.waitForEnd()) << editor.output();
    EXPECT_EQ(editor.exitStatus(), QProcess::CrashExit) << editor.output();
    EXPECT_NE(editor.output().find("The Vorlan Editor ended by a fault: abort, signal 6; what it had not saved is lost.\n"),
              std::string::npos)
        << editor.output();
    const std::vector<std::string> locks = editor.locksLeft();
    ASSERT_EQ(locks.size(), 2u);
    for (const std::string& lock : locks)
        EXPECT_NE(platform::readWholeFile(lock).value_or("").find("\nended by a fault: abort, signal 6\n"), std::string::npos)
            << lock;

    for (const std::string& lock : locks)
        EXPECT_NE(platform::readWholeFile(lock).value_or("").find(std::to_string(pid) + "\n"), std::string::npos) << lock;

    // The next start takes the folders over and says once how the last run ended.
    ASSERT_TRUE(editor.start("offscreen")) << editor.output();
    ASSERT_EQ(::kill(static_cast<pid_t>(editor.processId()), SIGTERM), 0);
    ASSERT_TRUE(editor.waitForEnd()) << editor.output();
    EXPECT_NE(editor.output().find("said: The last run of the Vorlan Editor ended by a fault (abort, signal 6): the "
                                   "settings and data it saves as it closes were not saved then.\n"),
              std::string::npos)
        << editor.output();
    EXPECT_TRUE(editor.locksLeft().empty()) << editor.locksLeft().front();
}

// A write into a pipe whose reader has gone (a speech or MIDI back end that ended) fails where it
// was made, as any failed write; it never ends the editor without a word. The editor goes on, and
// ends as asked with its closing routine.
TEST(FaultEnds, AWriteIntoAPipeWhoseReaderWentFailsAndTheEditorGoesOn)
{
    testsupport::EndedEditor editor;
    ASSERT_TRUE(editor.ok());
    ASSERT_TRUE(editor.startThen("broken-pipe")) << editor.output();
    ASSERT_TRUE(editor.waitForLine("broken pipe: the write failed")) << editor.output();
    ASSERT_EQ(::kill(static_cast<pid_t>(editor.processId()), SIGTERM), 0);
    ASSERT_TRUE(editor.waitForEnd()) << editor.output();
    EXPECT_EQ(editor.exitStatus(), QProcess::NormalExit) << editor.output();
    EXPECT_NE(editor.output().find("ended " + std::to_string(128 + SIGTERM) + "\n"), std::string::npos) << editor.output();
    for (const std::string& file : editor.savedFiles())
        EXPECT_TRUE(platform::fileExists(file)) << file << " was not written";
    EXPECT_TRUE(editor.locksLeft().empty()) << editor.locksLeft().front();
}

INSTANTIATE_TEST_SUITE_P(Signals, EndRequests, ::testing::Values(SIGTERM, SIGHUP, SIGINT),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(info.param == SIGTERM  ? "Terminate"
                                                : info.param == SIGHUP ? "HangUp"
                                                                       : "Interrupt");
                         });

} // namespace
