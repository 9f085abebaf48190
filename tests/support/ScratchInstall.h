#pragma once
// The editor installed as a user gets it: `cmake --install` of this build folder (the folder of
// the test program) into a scratch prefix that the user cannot write (as /opt or /usr are), run
// from there by an ordinary user with a home of its own (as the unprivileged user "nobody" when
// the tests run as root, since root writes any folder). The scratch folder lies beside the test
// programs, where programs may run (a temporary folder may forbid it), and goes with the object.
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <grp.h>
#include <string>
#include <unistd.h>

namespace testsupport {

class ScratchInstall {
public:
    static constexpr uid_t kNobody = 65534;

    ScratchInstall()
        : scratch_(QCoreApplication::applicationDirPath() + "/installed-XXXXXX")
    {
        const QString base = scratch_.path();
        prefix_ = base + "/opt/vorlan-test";
        home_ = base + "/home";
        ok_ = scratch_.isValid() && QDir().mkpath(base + "/opt") && QDir().mkpath(home_ + "/.config") &&
              QDir().mkpath(home_ + "/tmp") && QDir().mkpath(home_ + "/run");
        for (const QString& path : {base, base + "/opt"})
            ok_ = ok_ && QFile::setPermissions(path, kAll);
        ok_ = ok_ && install();
        if (!ok_)
            return;
        if (root()) {
            // The user's own home; the installed folders stay root's.
            for (const QString& path : {home_, home_ + "/.config", home_ + "/tmp", home_ + "/run"})
                ok_ = ok_ && ::chown(QFile::encodeName(path).constData(), kNobody, kNobody) == 0;
        } else {
            ok_ = ok_ && setPrefixWritable(false);
        }
        ok_ = ok_ && QFile::setPermissions(home_ + "/run", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    ~ScratchInstall() { setPrefixWritable(true); } // so the scratch folder goes whole

    ScratchInstall(const ScratchInstall&) = delete;
    ScratchInstall& operator=(const ScratchInstall&) = delete;

    bool ok() const { return ok_; }
    // What the install printed (the reason when it failed).
    const std::string& installOutput() const { return output_; }
    static bool root() { return ::geteuid() == 0; }
    const QString& prefix() const { return prefix_; }
    QString bin() const { return prefix_ + "/bin"; }
    QString editor() const { return bin() + "/vorlan-editor"; }
    QString resources() const { return prefix_ + "/share/vorlan-editor"; }
    const QString& home() const { return home_; }
    // The user's configuration folder, where an installed editor keeps its settings.
    QString configFolder() const { return home_ + "/.config"; }
    QString userFolder() const { return configFolder() + "/Vorlan Editor"; }

    // Every file and folder under the prefix (relative paths, sorted): what the install put there,
    // to compare with after a run.
    QStringList installedEntries() const
    {
        QStringList out;
        QDirIterator it(prefix_, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            out << QDir(prefix_).relativeFilePath(it.next());
        out.sort();
        return out;
    }

    // A program of the build put into the installed bin folder, beside the installed editor (a
    // test program whose child part runs as that editor would). Answers its path, empty when it
    // could not be copied.
    QString placeInBin(const QString& program)
    {
        const QString to = bin() + "/" + QFileInfo(program).fileName();
        bool placed = setPrefixWritable(true) && QFile::copy(program, to) && QFile::setPermissions(to, kAll);
        if (!root())
            placed = setPrefixWritable(false) && placed;
        return placed ? to : QString();
    }

    // Starts program as the ordinary user in its home, on the platform given: no variable of the
    // build's (a library path) reaches it, and extra variables are added to its environment.
    void startAsUser(QProcess& child, const QString& program, const QStringList& arguments, const QString& platform,
                     const QProcessEnvironment& extra = {}) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("LD_LIBRARY_PATH");
        env.remove("LD_PRELOAD");
        env.remove("XDG_CONFIG_HOME");
        env.remove("XDG_CACHE_HOME");
        env.remove("XDG_DATA_HOME");
        env.remove("XDG_STATE_HOME");
        env.insert("HOME", home_);
        env.insert("XDG_RUNTIME_DIR", home_ + "/run");
        env.insert("TMPDIR", home_ + "/tmp");
        env.insert("QT_QPA_PLATFORM", platform);
        for (const QString& name : extra.keys())
            env.insert(name, extra.value(name));
        child.setProcessEnvironment(env);
        child.setWorkingDirectory(home_);
        if (root())
            child.setChildProcessModifier([] {
                // An ordinary user: these fail only where root could not give up its rights.
                if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)
                    ::_exit(97);
            });
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(program, arguments);
    }

private:
    static constexpr QFileDevice::Permissions kAll = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                     QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                                     QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                                     QFileDevice::ExeOther;

    // The cmake that configured this build folder, as its cache names it.
    static QString cmakeOfBuild(const QString& buildFolder)
    {
        QFile cache(buildFolder + "/CMakeCache.txt");
        if (!cache.open(QIODevice::ReadOnly))
            return {};
        const QByteArray key = "CMAKE_COMMAND:INTERNAL=";
        while (!cache.atEnd()) {
            const QByteArray line = cache.readLine().trimmed();
            if (line.startsWith(key))
                return QString::fromLocal8Bit(line.mid(key.size()));
        }
        return {};
    }

    bool install()
    {
        const QString build = QCoreApplication::applicationDirPath();
        const QString cmake = cmakeOfBuild(build);
        if (cmake.isEmpty()) {
            output_ = "no CMakeCache.txt naming cmake in " + build.toStdString();
            return false;
        }
        QProcess run;
        run.setProcessChannelMode(QProcess::MergedChannels);
        run.start(cmake, {"--install", build, "--prefix", prefix_});
        const bool ended = run.waitForStarted(10000) && run.waitForFinished(120000);
        output_ = run.readAll().toStdString();
        return ended && run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0 &&
               QFileInfo(editor()).isExecutable();
    }

    // The prefix's folders writable by their owner, or by no one.
    bool setPrefixWritable(bool writable) const
    {
        if (prefix_.isEmpty() || !QFileInfo(prefix_).isDir())
            return true;
        bool done = true;
        QDirIterator it(prefix_, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
        QStringList folders{prefix_};
        while (it.hasNext())
            folders << it.next();
        for (const QString& folder : folders)
            done = QFile::setPermissions(folder, writable ? kAll : kAll & ~QFileDevice::WriteOwner) && done;
        return done;
    }

    QTemporaryDir scratch_;
    QString prefix_, home_;
    std::string output_;
    bool ok_ = false;
};

} // namespace testsupport
