// The two set-up commands: ./run.sh builds the editor and only what it needs before it starts
// it, while ./test.sh builds everything (tests, benchmarks, fuzzers). The scripts run here with
// stand-ins for the package installer, CMake and the editor, which record what they were asked.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString kSource = QStringLiteral(VORLAN_SOURCE_RESOURCES "/..");

// A failed assertion here leaves only this helper, as it is a plain function; the caller carries
// on and the test is still marked as failed.
void writeScript(const QString& path, const QString& body)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(("#!/usr/bin/env bash\n" + body).toUtf8());
    f.close();
    f.setPermissions(f.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser);
}

// A missing file reads as empty text, so a script that calls nothing shows up as an empty log.
QString readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

class StartScripts : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        root = dir.path() + "/project";
        // QFile::copy creates no directories, so the scripts folder has to exist before build.sh
        // is copied into it.
        ASSERT_TRUE(QDir().mkpath(root + "/scripts"));
        ASSERT_TRUE(QDir().mkpath(dir.path() + "/bin"));
        for (const char* name : {"run.sh", "test.sh", "scripts/build.sh"})
            ASSERT_TRUE(QFile::copy(kSource + "/" + name, root + "/" + name)) << name;
        for (const char* name : {"run.sh", "test.sh", "scripts/build.sh"})
            QFile(root + "/" + name).setPermissions(QFile(root + "/" + name).permissions() | QFileDevice::ExeOwner);
        log = dir.path() + "/calls.log";
        // Succeeds at once, so no test installs a package.
        writeScript(root + "/scripts/setup-deps.sh", "exit 0\n");
        // CMake: a configure leaves build.ninja behind; a build records its arguments.
        writeScript(dir.path() + "/bin/cmake", "if [ \"$1\" = --build ]; then echo \"cmake $*\" >> " + log +
                                                   "; mkdir -p \"$2\"; printf '#!/bin/sh\\necho editor ran >> " + log +
                                                   "\\n' > \"$2/vorlan-editor\"; chmod +x \"$2/vorlan-editor\";"
                                                   " exit 0; fi\n"
                                                   "for a in \"$@\"; do case $a in -B) next=1;; *) [ -n \"$next\" ] && mkdir -p \"$a\" && touch \"$a/build.ninja\"; next=;; esac; done\n"
                                                   "exit 0\n");
    }
    // Returns the whole log after the script ends. A timeout is recorded as a failure, but the log
    // is still read, so the caller can show how far the script got.
    QString run(const QString& script)
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("PATH", dir.path() + "/bin:" + env.value("PATH"));
        env.insert("HOME", dir.path());
        env.insert("QT_QPA_PLATFORM", "offscreen");
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(root);
        p.start("bash", {root + "/" + script});
        EXPECT_TRUE(p.waitForFinished(60000));
        return readAll(log);
    }
    QTemporaryDir dir;
    QString root, log;
};

} // namespace

TEST_F(StartScripts, RunBuildsOnlyTheEditorThenStartsIt)
{
    // Dropping empty parts removes the piece after the final newline. Configure calls are not
    // logged, so one build and one editor start make exactly two entries.
    const QStringList calls = run("run.sh").split('\n', Qt::SkipEmptyParts);
    // Stops the test here, because the lines below index both entries.
    ASSERT_EQ(calls.size(), 2) << calls.join(" | ").toStdString();
    EXPECT_TRUE(calls[0].startsWith("cmake --build build")) << calls[0].toStdString();
    // Start and end are checked apart, which leaves room for other build options between them.
    EXPECT_TRUE(calls[0].endsWith("--target vorlan-editor")) << calls[0].toStdString();
    EXPECT_EQ(calls[1], "editor ran");
}

TEST_F(StartScripts, BuildWithoutTargetsBuildsEverything)
{
    // Sets up its own process because run() passes no arguments to the script and does not check
    // its exit code.
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("PATH", dir.path() + "/bin:" + env.value("PATH"));
    env.insert("HOME", dir.path());
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(root);
    p.start("bash", {root + "/scripts/build.sh", "build", "-DVORLAN_FUZZ=ON"});
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    const QString calls = readAll(log).trimmed();
    EXPECT_TRUE(calls.startsWith("cmake --build build")) << calls.toStdString();
    // Without a target, CMake builds the default one, which is how the script asks for everything.
    EXPECT_FALSE(calls.contains("--target")) << calls.toStdString();
}
