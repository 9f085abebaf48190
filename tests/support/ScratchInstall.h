#pragma once
// The editor installed as a user gets it: `cmake --install` of this build folder (the folder of
// the test program) into a scratch prefix that the user cannot write (as /opt or /usr are), run
// from there by an ordinary user with a home of its own (as the unprivileged user "nobody" when
// the tests run as root, since root writes any folder). What the user runs holds everything it
// needs inside the prefix, so it reaches nothing of the checkout or the build folder: the
// scratch folder lies beside the test programs where every user may enter it and programs may
// run there, else in a temporary folder that allows both; a test program run beside the
// installed editor is installed there too (its own install component), with the prefix's
// RUNPATH. The build folder's list of the user's own installed files (install_manifest.txt)
// stays as it was. Where no ordinary user can be had or no such folder exists, skipReason() says why.
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QTemporaryDir>

#include <cerrno>
#include <fcntl.h>
#include <grp.h>
#include <memory>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

class ScratchInstall {
public:
    // The build folder held for one scratch install of it at a time (its install list stands in
    // the user's place meanwhile), as long as the object lives.
    class BuildFolderLock {
    public:
        explicit BuildFolderLock(const QString& build)
            : fd_(::open(QFile::encodeName(build).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
        {
            while (fd_ >= 0 && ::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
            }
        }
        ~BuildFolderLock()
        {
            if (fd_ >= 0)
                ::close(fd_);
        }
        BuildFolderLock(const BuildFolderLock&) = delete;
        BuildFolderLock& operator=(const BuildFolderLock&) = delete;

    private:
        int fd_;
    };

    static constexpr uid_t kNobody = 65534;

    ScratchInstall()
    {
        const QString parent = scratchParent();
        if (parent.isEmpty())
            return;
        scratch_ = std::make_unique<QTemporaryDir>(parent + "/vorlan-installed-XXXXXX");
        const QString base = scratch_->path();
        prefix_ = base + "/opt/vorlan-test";
        home_ = base + "/home";
        ok_ = scratch_->isValid() && QDir().mkpath(base + "/opt") && QDir().mkpath(home_ + "/.config") &&
              QDir().mkpath(home_ + "/tmp") && QDir().mkpath(home_ + "/run");
        for (const QString& path : {base, base + "/opt"})
            ok_ = ok_ && QFile::setPermissions(path, kAll);
        ok_ = ok_ && install({});
        if (!ok_)
            return;
        if (root()) {
            // The user's own home; the installed folders stay root's.
            for (const QString& path : {home_, home_ + "/.config", home_ + "/tmp", home_ + "/run"})
                ok_ = ok_ && ::chown(QFile::encodeName(path).constData(), kNobody, kNobody) == 0;
        } else {
            ok_ = ok_ && setPrefixWritable(false);
        }
        // The runtime folder is its user's alone: the ordinary user's in the home, the installer's beside it.
        for (const QString& run : {home_ + "/run", base + "/installer-run"})
            ok_ = ok_ && QDir().mkpath(run) &&
                  QFile::setPermissions(run, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        if (ok_ && root()) {
            const int reach = userReach(editor());
            if (reach == kNoUser)
                skip_ = "root cannot act as the ordinary user \"nobody\" (uid 65534) here";
            ok_ = reach != kUnreachable;
            if (reach == kUnreachable)
                output_ += "\nthe ordinary user cannot run " + editor().toStdString();
        }
    }
    ~ScratchInstall()
    {
        if (scratch_)
            setPrefixWritable(true); // so the scratch folder goes whole
    }

    ScratchInstall(const ScratchInstall&) = delete;
    ScratchInstall& operator=(const ScratchInstall&) = delete;

    bool ok() const { return ok_; }
    // Why a test of the ordinary user's run cannot be made here (empty when it can).
    const std::string& skipReason() const { return skip_; }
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

    // This test program installed into the installed bin folder, beside the installed editor (a
    // test program whose child part runs as that editor would), by the install component of the
    // test programs that run so. Answers its path, empty when it could not be installed.
    QString installTestProgram()
    {
        const QString to = bin() + "/" + QFileInfo(QCoreApplication::applicationFilePath()).fileName();
        bool placed = setPrefixWritable(true) && install("vorlan-installed-tests") && QFileInfo(to).isExecutable();
        if (!root())
            placed = setPrefixWritable(false) && placed;
        return placed ? to : QString();
    }

    // Starts program as the ordinary user in its home, on the platform given: no variable of the
    // build's (a library path) reaches it, and extra variables are added to its environment.
    void startAsUser(QProcess& child, const QString& program, const QStringList& arguments, const QString& platform,
                     const QProcessEnvironment& extra = {}) const
    {
        start(child, program, arguments, platform, extra, true);
    }
    // The same, as the one who installed (root when the tests run as root), who may write the
    // prefix: writable now for this user too.
    void startAsInstaller(QProcess& child, const QString& program, const QStringList& arguments,
                          const QString& platform, const QProcessEnvironment& extra = {}) const
    {
        setPrefixWritable(true);
        start(child, program, arguments, platform, extra, false);
    }

private:
    void start(QProcess& child, const QString& program, const QStringList& arguments, const QString& platform,
               const QProcessEnvironment& extra, bool asUser) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("LD_LIBRARY_PATH");
        env.remove("LD_PRELOAD");
        env.remove("XDG_CONFIG_HOME");
        env.remove("XDG_CACHE_HOME");
        env.remove("XDG_DATA_HOME");
        env.remove("XDG_STATE_HOME");
        env.insert("HOME", home_);
        env.insert("XDG_RUNTIME_DIR", asUser ? home_ + "/run" : QFileInfo(home_).path() + "/installer-run");
        env.insert("TMPDIR", home_ + "/tmp");
        env.insert("QT_QPA_PLATFORM", platform);
        for (const QString& name : extra.keys())
            env.insert(name, extra.value(name));
        child.setProcessEnvironment(env);
        child.setWorkingDirectory(home_);
        if (root() && asUser)
            child.setChildProcessModifier([] {
                // An ordinary user: these fail only where root could not give up its rights.
                if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)
                    ::_exit(97);
            });
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(program, arguments);
    }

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

public:
    // The list of installed files an install of the component (empty: of all) leaves in the build.
    static QString installManifest(const QString& build, const QString& component)
    {
        return build + (component.isEmpty() ? QString("/install_manifest.txt")
                                            : "/install_manifest_" + component + ".txt");
    }

    // Whether every user may enter the folder (each folder from the root down to it).
    static bool openToEveryUser(const QString& folder)
    {
        for (QString at = QFileInfo(folder).canonicalFilePath(); !at.isEmpty(); at = QFileInfo(at).path()) {
            struct stat st;
            if (::stat(QFile::encodeName(at).constData(), &st) != 0 || !(st.st_mode & S_IXOTH))
                return false;
            if (at == "/")
                return true;
        }
        return false;
    }
    // The first temporary folder (the user's own, /tmp, /var/tmp, /dev/shm) this user may write
    // and every user may enter, for a scratch folder another user works in; empty when none is.
    static QString temporaryFolderEveryUserEnters()
    {
        for (const QString& folder : {QDir::tempPath(), QString("/tmp"), QString("/var/tmp"), QString("/dev/shm")})
            if (QFileInfo(folder).isDir() && QFileInfo(folder).isWritable() && openToEveryUser(folder))
                return folder;
        return {};
    }

private:
    // `cmake --install` of this build into the prefix: all that a plain install puts there, or the
    // component named.
    bool install(const QString& component)
    {
        const QString build = QCoreApplication::applicationDirPath();
        const QString cmake = cmakeOfBuild(build);
        if (cmake.isEmpty()) {
            output_ = "no CMakeCache.txt naming cmake in " + build.toStdString();
            return false;
        }
        QStringList arguments{"--install", build, "--prefix", prefix_};
        if (!component.isEmpty())
            arguments << "--component" << component;
        // The install writes its list of installed files into the build folder, where the user's
        // own install of this build keeps the list an uninstall removes: that list is put back as
        // it was. One scratch install of this build at a time, so each puts back the list the
        // user's install left.
        const BuildFolderLock locked(build);
        const QString manifest = installManifest(build, component);
        QFile before(manifest);
        const bool listed = before.open(QIODevice::ReadOnly);
        const QByteArray list = listed ? before.readAll() : QByteArray();
        before.close();
        QProcess run;
        run.setProcessChannelMode(QProcess::MergedChannels);
        run.start(cmake, arguments);
        const bool ended = run.waitForStarted(10000) && run.waitForFinished(120000);
        output_ += run.readAll().toStdString();
        if (!listed) {
            QFile::remove(manifest);
        } else {
            QSaveFile after(manifest);
            if (!after.open(QIODevice::WriteOnly) || after.write(list) != list.size() || !after.commit())
                output_ += "\nthe list of the user's install, " + manifest.toStdString() + ", could not be put back";
        }
        return ended && run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0 &&
               QFileInfo(editor()).isExecutable();
    }


    // Whether programs may run from the folder's file system (a temporary one may forbid it).
    static bool programsMayRun(const QString& folder)
    {
        struct statvfs fs;
        return ::statvfs(QFile::encodeName(folder).constData(), &fs) == 0 && !(fs.f_flag & ST_NOEXEC) &&
               QFileInfo(folder).isWritable();
    }

    // Where the scratch folder goes: beside the test programs when the user reaches them there,
    // else the first temporary folder the user reaches and runs programs from.
    QString scratchParent()
    {
        QStringList tried;
        for (const QString& folder : {QCoreApplication::applicationDirPath(), QDir::tempPath(), QString("/var/tmp"), QString("/dev/shm")}) {
            if (QFileInfo(folder).isDir() && programsMayRun(folder) && (!root() || openToEveryUser(folder)))
                return folder;
            tried << folder;
        }
        skip_ = "no folder every user may enter and run programs from: " + tried.join(", ").toStdString();
        return {};
    }

    // Whether the ordinary user may run the program (root gives up its rights in a child).
    enum Reach { kRuns = 0, kUnreachable = 1, kNoUser = 2 };
    static int userReach(const QString& program)
    {
        const QByteArray path = QFile::encodeName(program);
        const pid_t child = ::fork();
        if (child == 0) {
            if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)
                ::_exit(kNoUser);
            ::_exit(::access(path.constData(), X_OK) == 0 ? kRuns : kUnreachable);
        }
        int status = 0;
        if (child <= 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status))
            return kNoUser;
        return WEXITSTATUS(status);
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

    std::unique_ptr<QTemporaryDir> scratch_;
    QString prefix_, home_;
    std::string output_, skip_;
    bool ok_ = false;
};

} // namespace testsupport
