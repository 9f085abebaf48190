#include "support/TestEnvironment.h"

#include "platform/Dialogs.h"
#include "platform/EventLoop.h"
#include "platform/Paths.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

namespace testsupport {

namespace {
std::vector<std::string> g_messages;
int g_answer = 0;
std::unique_ptr<TempFolders> g_folders;
}

std::vector<std::string>& shownMessages() { return g_messages; }
void setMessageAnswer(int button) { g_answer = button; }

void TestEnvironment::SetUp()
{
    platform::setMessageHandler([](const std::string& text, const std::vector<std::string>&) {
        g_messages.push_back(text);
        return g_answer;
    });
    platform::setYieldEnabled(false);
    g_folders = std::make_unique<TempFolders>();
}

void TestEnvironment::TearDown() { g_folders.reset(); }

TempFolders::TempFolders()
{
    QDir(dir_.path()).mkpath("app");
    QDir(dir_.path()).mkpath("prefs");
    platform::setApplicationFolderOverride(app());
    platform::setPreferencesFolderOverride(prefs());
}

TempFolders::~TempFolders()
{
    platform::setApplicationFolderOverride("");
    platform::setPreferencesFolderOverride("");
}

std::string TempFolders::app() const { return (dir_.path() + "/app").toStdString(); }
std::string TempFolders::prefs() const { return (dir_.path() + "/prefs").toStdString(); }
std::string TempFolders::path(const std::string& name) const { return app() + "/" + name; }

bool pumpUntil(const std::function<bool()>& cond, int timeoutMs)
{
    QElapsedTimer t;
    t.start();
    while (!cond()) {
        if (t.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return true;
}

void pumpFor(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
}

} // namespace testsupport
