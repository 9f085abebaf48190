// A program the editor starts (the help page's web browser, through Qt's own road on the desktop's
// platform) begins with SIGPIPE and SIGXFSZ at their default action, as it would from a terminal:
// the editor's own way with them (a write they would end it at fails instead) is not passed on.
// The editor is this program again in a process of its own (support/EndedEditor.h) on the
// display the test runs on; the browser is a stand-in shell script, first on its path, that
// writes down which signals it was started with ignored.
#include "support/EndedEditor.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <csignal>
#include <string>

namespace {

TEST(EndedEditorChild, Run) { testsupport::runEndedEditorChild(); }

TEST(StartedPrograms, TheHelpPagesBrowserGetsSigpipeAndSigxfszAtTheirDefault)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "run under scripts/with-x-display.sh";
    testsupport::EndedEditor editor;
    ASSERT_TRUE(editor.ok());
    const QString folder = editor.scratchFolder() + "/browser";
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString seen = editor.scratchFolder() + "/signals-seen";
    const QString script = folder + "/xdg-open";
    ASSERT_TRUE(platform::writeWholeFile(script.toStdString(),
                                         "#!/bin/sh\n"
                                         "grep '^SigIgn:' /proc/$$/status > \"$VORLAN_SIGNALS_SEEN.part\" &&\n"
                                         "  mv \"$VORLAN_SIGNALS_SEEN.part\" \"$VORLAN_SIGNALS_SEEN\"\n"));
    ASSERT_TRUE(QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QProcessEnvironment extra;
    extra.insert("PATH", folder + ":" + qEnvironmentVariable("PATH"));
    extra.insert("BROWSER", script);
    extra.insert("VORLAN_SIGNALS_SEEN", seen);
    ASSERT_TRUE(editor.startThen("help-page", extra, "xcb")) << editor.output();
    ASSERT_TRUE(editor.waitForLine("help page asked")) << editor.output();
    ASSERT_NE(editor.output().find("help page: opened\n"), std::string::npos) << editor.output();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return QFile::exists(seen); })) << "the browser never ran\n" << editor.output();
    const auto line = platform::readWholeFile(seen.toStdString());
    ASSERT_TRUE(line && line->rfind("SigIgn:", 0) == 0) << (line ? *line : std::string("(unread)"));
    bool read = false;
    const qulonglong ignored = QString::fromStdString(line->substr(7)).trimmed().toULongLong(&read, 16);
    ASSERT_TRUE(read) << *line;
    EXPECT_EQ(ignored & (1ull << (SIGPIPE - 1)), 0u) << "the browser began with SIGPIPE ignored: " << *line;
    EXPECT_EQ(ignored & (1ull << (SIGXFSZ - 1)), 0u) << "the browser began with SIGXFSZ ignored: " << *line;
    ASSERT_EQ(::kill(static_cast<pid_t>(editor.processId()), SIGTERM), 0);
    ASSERT_TRUE(editor.waitForEnd()) << editor.output();
}

} // namespace
