#include "FuzzSupport.h"

#include "platform/Dialogs.h"
#include "platform/EventLoop.h"
#include "platform/Paths.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

namespace fuzzsupport {

void initOnce()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    (void)app;
    static QTemporaryDir* dir = new QTemporaryDir();
    QDir(dir->path()).mkpath("app");
    QDir(dir->path()).mkpath("prefs");
    platform::setApplicationFolderOverride((dir->path() + "/app").toStdString());
    platform::setPreferencesFolderOverride((dir->path() + "/prefs").toStdString());
    platform::setMessageHandler([](const std::string&, const std::vector<std::string>&) { return 0; });
    platform::setYieldEnabled(false);
}

} // namespace fuzzsupport
