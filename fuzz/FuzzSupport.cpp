#include "FuzzSupport.h"

#include "midi/InstrumentIds.h"
#include "midi/Model_Module.h"
#include "platform/Dialogs.h"
#include "platform/EventLoop.h"
#include "platform/LoopbackTransport.h"
#include "platform/MidiTransport.h"
#include "platform/Paths.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QtGlobal>

#include <cstdlib>
#include <memory>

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
    // The editor's folders for the run, removed when it ends (libFuzzer ends a run by exit()).
    static QTemporaryDir* dir = new QTemporaryDir();
    std::atexit([] { delete dir; });
    QDir(dir->path()).mkpath("app");
    QDir(dir->path()).mkpath("prefs");
    platform::setApplicationFolderOverride((dir->path() + "/app").toStdString());
    platform::setPreferencesFolderOverride((dir->path() + "/prefs").toStdString());
    platform::setCacheFolderOverride((dir->path() + "/cache").toStdString());
    platform::setMessageHandler([](const std::string&, const std::vector<std::string>&) { return 0; });
    platform::setYieldEnabled(false);
    // Refusals of malformed input are logged by the editor; under fuzzing nearly every input is
    // one, and writing them would cost more time than the run itself. FUZZ_LOG=1 keeps them.
    if (qgetenv("FUZZ_LOG").isEmpty())
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
}

platform::LoopbackTransport* loopbackInstrument()
{
    Model_Module::Family_ID = InstrumentIds::kDefaultFamilyId;
    Model_Module::Model_ID = InstrumentIds::kDefaultModelId;
    Model_Module::Device_ID = InstrumentIds::kDefaultDeviceId;
    auto t = std::make_unique<platform::LoopbackTransport>();
    platform::LoopbackTransport* transport = t.get();
    t->openOutput(0);
    platform::setMidiTransport(std::move(t));
    return transport;
}

} // namespace fuzzsupport
