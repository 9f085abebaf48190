#pragma once
// This test program as an installed editor is: copied into a folder of root's that the user cannot
// write (as /opt or /usr/bin are), and run from there by an ordinary user with a home of its own
// (as the unprivileged user "nobody" when the tests run as root, since root writes any folder).
// The copy runs one test of the program (its child part), which finds where it is installed in
// VORLAN_INSTALLED_FOLDER.
#include "files/Default_Module.h"
#include "platform/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <grp.h>
#include <string>
#include <unistd.h>

namespace testsupport {

// In the installed copy, once its editor is made: the folders are the platform's own choice (the
// test's overrides taken away), the user's settings folder for the settings and the data alike.
// Gives that folder.
inline std::string takeThePlatformsFolders()
{
    platform::setApplicationFolderOverride({});
    platform::setPreferencesFolderOverride({});
    const std::string userFolder = qgetenv("XDG_CONFIG_HOME").toStdString() + "/Vorlan Editor";
    EXPECT_EQ(platform::applicationFolder(), userFolder);
    EXPECT_EQ(Default_Module::PREFER_FOLDER(), userFolder + "/");
    return userFolder;
}

class InstalledCopy {
public:
    static constexpr uid_t kNobody = 65534;

    InstalledCopy()
        // Beside the test programs, where programs may run (a temporary folder may forbid it).
        : scratch_(QCoreApplication::applicationDirPath() + "/installed-XXXXXX")
    {
        const QString base = scratch_.path();
        installed_ = base + "/opt/vorlan-test";
        home_ = base + "/home";
        program_ = installed_ + "/" + QFileInfo(QCoreApplication::applicationFilePath()).fileName();
        ok_ = scratch_.isValid() && QDir().mkpath(installed_) && QDir().mkpath(home_ + "/.config") &&
              QDir().mkpath(home_ + "/tmp") && QDir().mkpath(home_ + "/run") &&
              QFile::copy(QCoreApplication::applicationFilePath(), program_);
        for (const QString& path : {base, base + "/opt", installed_, program_})
            ok_ = ok_ && QFile::setPermissions(path, kAll);
        if (root()) {
            // The user's own home; the installed folder stays root's.
            for (const QString& path : {home_, home_ + "/.config", home_ + "/tmp", home_ + "/run"})
                ok_ = ok_ && ::chown(QFile::encodeName(path).constData(), kNobody, kNobody) == 0;
        } else {
            ok_ = ok_ && QFile::setPermissions(installed_, kAll & ~QFileDevice::WriteOwner);
        }
        ok_ = ok_ && QFile::setPermissions(home_ + "/run", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    ~InstalledCopy() { QFile::setPermissions(installed_, kAll); } // so the scratch folder goes whole

    bool ok() const { return ok_; }
    static bool root() { return ::geteuid() == 0; }
    const QString& installed() const { return installed_; }
    const QString& home() const { return home_; }
    // The user's configuration folder, where an installed editor keeps its settings.
    QString configFolder() const { return home_ + "/.config"; }

    // Runs the copy's test `test` (its other tests filtered out) on the platform given, and
    // answers whether it ran and passed; *output has what it printed.
    bool runPasses(const QString& test, const QString& platform, std::string* output) const
    {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("VORLAN_INSTALLED_FOLDER", installed_);
        env.insert("HOME", home_);
        env.insert("XDG_CONFIG_HOME", configFolder());
        env.insert("XDG_RUNTIME_DIR", home_ + "/run");
        env.insert("TMPDIR", home_ + "/tmp");
        env.insert("QT_QPA_PLATFORM", platform);
        child.setProcessEnvironment(env);
        if (root())
            child.setChildProcessModifier([] {
                // An ordinary user: these fail only where root could not give up its rights.
                if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)
                    ::_exit(97);
            });
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(program_, {"--gtest_filter=" + test});
        const bool ended = child.waitForStarted(10000) && child.waitForFinished(180000);
        *output = child.readAll().toStdString();
        return ended && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0 &&
               output->find("[       OK ] " + test.toStdString()) != std::string::npos;
    }

private:
    static constexpr QFileDevice::Permissions kAll = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                     QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                                     QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                                     QFileDevice::ExeOther;
    QTemporaryDir scratch_;
    QString installed_, home_, program_;
    bool ok_ = false;
};

} // namespace testsupport
