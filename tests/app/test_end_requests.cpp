// The system's requests to end a running editor (SIGTERM at a logout or a shutdown, SIGHUP when
// its terminal closes, SIGINT for Ctrl+C) end it as its own Quit does, without the question: its
// closing routine writes the settings and the data files and lets its folders go. The editor is
// this program again in a process of its own (support/EndedEditor.h).
#include "support/EndedEditor.h"

#include <gtest/gtest.h>

#include <csignal>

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

INSTANTIATE_TEST_SUITE_P(Signals, EndRequests, ::testing::Values(SIGTERM, SIGHUP, SIGINT),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(info.param == SIGTERM  ? "Terminate"
                                                : info.param == SIGHUP ? "HangUp"
                                                                       : "Interrupt");
                         });

} // namespace
