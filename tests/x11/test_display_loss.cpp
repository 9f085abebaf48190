// The display going away under a running editor (the X server ending at a logout or a shutdown)
// ends it after its closing routine: the settings and the data files are written and its folders
// let go, though Qt's X platform ends the process itself on the broken connection. The editor is
// this program again in a process of its own (support/EndedEditor.h), on an X server of its own
// that the test ends.
#include "support/EndedEditor.h"

#include <QGuiApplication>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

TEST(EndedEditorChild, Run) { testsupport::runEndedEditorChild(); }

// An X server of the test's own; it chooses a free display number itself and says it on its
// output.
class OwnXServer {
public:
    OwnXServer()
    {
        server_.setProcessChannelMode(QProcess::SeparateChannels);
        server_.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp"});
        if (!server_.waitForStarted(10000))
            return;
        QByteArray said;
        while (!said.contains('\n') && server_.waitForReadyRead(30000))
            said += server_.readAllStandardOutput();
        if (said.trimmed().isEmpty())
            return;
        display_ = ":" + QString::fromLatin1(said.trimmed());
    }
    ~OwnXServer() { end(); }
    const QString& display() const { return display_; }
    void end()
    {
        if (server_.state() == QProcess::NotRunning)
            return;
        server_.kill();
        server_.waitForFinished(30000);
    }

private:
    QProcess server_;
    QString display_;
};

TEST(DisplayLoss, TheClosingRoutineSavesAndLetsTheFoldersGoWhenTheXServerEnds)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "run under scripts/with-x-display.sh";
    OwnXServer server;
    ASSERT_FALSE(server.display().isEmpty()) << "Xvfb did not start";
    testsupport::EndedEditor editor;
    ASSERT_TRUE(editor.ok());
    ASSERT_TRUE(editor.start("xcb", server.display())) << editor.output();
    for (const std::string& file : editor.savedFiles())
        ASSERT_FALSE(platform::fileExists(file)) << file << " is there before the end";
    ASSERT_EQ(editor.locksLeft().size(), 2u);

    server.end();
    ASSERT_TRUE(editor.waitForEnd()) << editor.output();
    // Qt's X platform ends the process on the broken connection, after the closing routine.
    EXPECT_EQ(editor.exitStatus(), QProcess::NormalExit) << editor.output();
    for (const std::string& file : editor.savedFiles())
        EXPECT_TRUE(platform::fileExists(file)) << file << " was not written\n" << editor.output();
    EXPECT_TRUE(editor.locksLeft().empty()) << editor.locksLeft().front();
    EXPECT_EQ(editor.output().find("Are you sure you want to exit?"), std::string::npos) << editor.output();
}

} // namespace
