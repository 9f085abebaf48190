// The editor as installed (support/ScratchInstall.h: `cmake --install` of this build into a
// scratch prefix the user cannot write, run by an ordinary user with a home of their own).
//
// What the install puts there points nowhere outside the prefix: each installed program and
// library has no RPATH and only RUNPATH entries relative to its own place ($ORIGIN), names its
// libraries by name alone, and the loader finds the editor's library in the prefix; the desktop
// entry starts the installed executable and names the installed icon.
//
// Run from the installed bin folder, the editor finds its Resources from its own location and
// keeps its settings and data in the user's own folder: the editor claims that folder once,
// starts, and writes its settings there at the end. That editor is this program again, installed
// beside the installed one (with the prefix's RUNPATH, so it too needs nothing of the build) and
// run as a child process running only InstalledStartChild.Run
// (the installed executable itself starts and quits on a desktop in tests/x11).
#include "app/App.h"
#include "app/HelpPages.h"
#include "files/Default_Module.h"
#include "midi/MIDI_Module.h"
#include "model/MacModule.h"
#include "platform/Files.h"
#include "platform/FolderClaim.h"
#include "platform/Paths.h"
#include "support/EditorOnSimulator.h"
#include "support/ScratchInstall.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QImage>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <utility>
#include <vector>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool said(const std::string& part)
{
    for (const std::string& m : testsupport::shownMessages())
        if (m.find(part) != std::string::npos)
            return true;
    return false;
}

// What a program prints, run with the arguments (and environment variables) given.
std::string outputOf(const QString& program, const QStringList& arguments, const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment())
{
    QProcess run;
    run.setProcessEnvironment(env);
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(program, arguments);
    if (!run.waitForStarted(10000) || !run.waitForFinished(60000))
        return "(" + program.toStdString() + " did not run: " + run.errorString().toStdString() + ")";
    return run.readAll().toStdString();
}

bool isElf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) && f.read(4) == QByteArray("\x7f" "ELF");
}

TEST(InstalledFiles, PointNowhereOutsideThePrefix)
{
    const testsupport::ScratchInstall install;
    if (!install.skipReason().empty() && !install.ok())
        GTEST_SKIP() << install.skipReason();
    ASSERT_TRUE(install.ok()) << install.installOutput();
    int elfFiles = 0;
    QDirIterator it(install.prefix(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        if (!isElf(file))
            continue;
        ++elfFiles;
        const std::string dynamic = outputOf("readelf", {"--dynamic", "--wide", file});
        ASSERT_NE(dynamic.find("Dynamic section"), std::string::npos) << file.toStdString() << ":\n" << dynamic;
        EXPECT_EQ(dynamic.find("(RPATH)"), std::string::npos) << file.toStdString() << ":\n" << dynamic;
        static const QRegularExpression entry(R"(\((RUNPATH|NEEDED)\)\s+\S.*: \[([^\]]*)\])");
        for (auto m = entry.globalMatch(QString::fromStdString(dynamic)); m.hasNext();) {
            const auto found = m.next();
            if (found.captured(1) == "NEEDED") {
                EXPECT_FALSE(found.captured(2).contains('/')) << file.toStdString() << " needs " << found.captured(2).toStdString();
                continue;
            }
            for (const QString& path : found.captured(2).split(':'))
                EXPECT_TRUE(path.startsWith("$ORIGIN/") || path == "$ORIGIN")
                    << file.toStdString() << " looks for libraries in \"" << path.toStdString() << "\"";
        }
    }
    EXPECT_EQ(elfFiles, 2) << "the editor and its library";

    // The loader finds the editor's library in the prefix, with no library path of the build's.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("LD_LIBRARY_PATH");
    env.insert("LD_TRACE_LOADED_OBJECTS", "1");
    const std::string loaded = outputOf(install.editor(), {}, env);
    const auto where = QRegularExpression(R"(libvorlan_core\.so => (\S+) )").match(QString::fromStdString(loaded));
    EXPECT_EQ(QFileInfo(where.captured(1)).canonicalFilePath(),
              QFileInfo(install.prefix() + "/lib/vorlan-editor/libvorlan_core.so").canonicalFilePath())
        << loaded;

    // The desktop entry starts the installed executable and shows the installed icon.
    QSettings entry(install.prefix() + "/share/applications/vorlan-editor.desktop", QSettings::IniFormat);
    entry.beginGroup("Desktop Entry");
    EXPECT_EQ(entry.value("Type").toString(), "Application");
    EXPECT_EQ(entry.value("Name").toString(), "Vorlan Editor");
    EXPECT_TRUE(QFileInfo(entry.value("Exec").toString()).isExecutable());
    const QString icon = install.prefix() + "/share/icons/hicolor/128x128/apps/" + entry.value("Icon").toString() + ".png";
    EXPECT_TRUE(QImage(icon).size() == QSize(128, 128)) << icon.toStdString();
    // The Resources with the documentation the Help menu shows.
    EXPECT_TRUE(QFile::exists(install.resources() + "/Splash_new.png"));
    EXPECT_TRUE(QFile::exists(install.resources() + "/docs/README.md"));
}

// The child's part: the editor's start and end in the folders the platform chooses.
TEST(InstalledStartChild, Run)
{
    const QByteArray prefix = qgetenv("VORLAN_INSTALLED_PREFIX");
    if (prefix.isEmpty())
        GTEST_SKIP() << "runs only as the child of the test below";
    ASSERT_EQ(QCoreApplication::applicationDirPath().toStdString(), prefix.toStdString() + "/bin");
    // Run by an ordinary user the prefix takes no writes; run by the installer it does, and the
    // editor still writes nothing there.
    ASSERT_EQ(::access(prefix.constData(), W_OK) == 0, qgetenv("VORLAN_PREFIX_WRITABLE") == "1");
    QCoreApplication::setApplicationName("Vorlan Editor"); // as the editor names itself
    testsupport::EditorOnSimulator editor;
    // The folders are the platform's own choice (the test's overrides taken away): the user's
    // settings folder for the settings and the data alike.
    platform::setApplicationFolderOverride({});
    platform::setPreferencesFolderOverride({});
    const std::string userFolder = qgetenv("HOME").toStdString() + "/.config/Vorlan Editor";
    EXPECT_EQ(platform::applicationFolder(), userFolder);
    EXPECT_EQ(Default_Module::PREFER_FOLDER(), userFolder + "/");
    // The Resources are the prefix's, found from the program's own location.
    EXPECT_EQ(platform::resourcesFolder(), prefix.toStdString() + "/share/vorlan-editor");
    EXPECT_EQ(HelpPages::documentPath(), prefix.toStdString() + "/share/vorlan-editor/docs/README.md");
    ASSERT_FALSE(HasFailure());
    platform::writeTextLines(MIDI_Module::midiSettingsPath(), {"0", "0", "-1", "Vorlan MIDI 1", "", "Vorlan MIDI 1"});

    editor.start();
    EXPECT_FALSE(App::instance().foldersInUse());
    EXPECT_FALSE(said("Another Vorlan Editor")) << testsupport::shownMessages().front();
    const std::string lock = platform::joinPath(userFolder, platform::kFolderLockName);
    EXPECT_EQ(platform::readWholeFile(lock), platform::lockFileText());
    editor.quit();
    EXPECT_TRUE(platform::fileExists(platform::joinPath(userFolder, MacModule::INI_FILE)));
    EXPECT_FALSE(platform::fileExists(lock));
}

// This program installed beside the installed editor: its path, or empty when the test skipped
// (no ordinary user here, said why) or failed.
QString installedTestProgram(testsupport::ScratchInstall& install)
{
    if (!install.skipReason().empty()) {
        [&] { GTEST_SKIP() << install.skipReason(); }();
        return {};
    }
    const QString program = install.ok() ? install.installTestProgram() : QString();
    if (program.isEmpty())
        ADD_FAILURE() << install.installOutput();
    return program;
}

// The child part named of this program, installed beside the installed editor (program), run as
// the ordinary user or as the installer, who may write the prefix: passed, or its output.
::testing::AssertionResult childPassed(const testsupport::ScratchInstall& install, const QString& program,
                                       const std::string& test, bool byInstaller)
{
    QProcess child;
    QProcessEnvironment extra;
    extra.insert("VORLAN_INSTALLED_PREFIX", install.prefix());
    extra.insert("VORLAN_PREFIX_WRITABLE", byInstaller ? "1" : "0");
    const QStringList arguments{QString::fromStdString("--gtest_filter=" + test)};
    if (byInstaller)
        install.startAsInstaller(child, program, arguments, "offscreen", extra);
    else
        install.startAsUser(child, program, arguments, "offscreen", extra);
    const bool ended = child.waitForStarted(10000) && child.waitForFinished(180000);
    const std::string output = child.readAll().toStdString();
    if (ended && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0 &&
        output.find("[       OK ] " + test) != std::string::npos)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << output;
}

// The folders an editor made in a home, with their modes: they are the user's alone.
std::vector<std::pair<std::string, int>> madeFolderModes(const QString& home)
{
    std::vector<std::pair<std::string, int>> out;
    for (const QString& folder : {home + "/.config/Vorlan Editor", home + "/.cache/Vorlan Editor"}) {
        struct stat st {};
        if (::stat(QFile::encodeName(folder).constData(), &st) == 0)
            out.emplace_back(folder.toStdString(), int(st.st_mode & 07777));
    }
    return out;
}

TEST(InstalledStart, AnEditorInTheInstalledBinFolderFindsItsResourcesAndKeepsItsSettingsInTheUsersFolder)
{
    for (const bool byInstaller : {false, true}) {
        SCOPED_TRACE(byInstaller ? "run by the installer, who may write the prefix" : "run by an ordinary user");
        testsupport::ScratchInstall install;
        const QString program = installedTestProgram(install);
        if (program.isEmpty())
            return;
        const QStringList installed = install.installedEntries();
        EXPECT_TRUE(childPassed(install, program, "InstalledStartChild.Run", byInstaller));
        // The settings are the user's; nothing came into the installed folders.
        EXPECT_TRUE(QFile::exists(install.userFolder() + "/tvoredit.ini"));
        EXPECT_TRUE(QFile::exists(install.userFolder() + "/tmtnmed.ini"));
        EXPECT_EQ(install.installedEntries(), installed);
        const auto modes = madeFolderModes(install.home());
        ASSERT_FALSE(modes.empty());
        for (const auto& [folder, mode] : modes)
            EXPECT_EQ(mode, 0700) << folder;
    }
}

// The desktop entry starts the installed editor by its full path (a prefix's bin folder is on no
// user's PATH), and what the terminal asks (--help, -h, --version) is answered there: its line,
// status 0, no window system asked for (none here) and no folder claimed or made; an option the
// editor does not know is said on the error output with status 2. By an ordinary user and by the
// installer, each through the entry's Exec line in a shell.
TEST(InstalledStart, TheDesktopEntryStartsTheEditorWhichAnswersTheTerminalsOptionsThere)
{
    testsupport::ScratchInstall install;
    if (!install.skipReason().empty())
        GTEST_SKIP() << install.skipReason();
    ASSERT_TRUE(install.ok()) << install.installOutput();
    const QString entryPath = install.prefix() + "/share/applications/vorlan-editor.desktop";
    QFile entry(entryPath);
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
    QString exec;
    for (const QByteArray& line : entry.readAll().split('\n'))
        if (line.startsWith("Exec="))
            exec = QString::fromUtf8(line.mid(5));
    EXPECT_EQ(exec, "\"" + install.editor() + "\"");
    if (const QString validator = QStandardPaths::findExecutable("desktop-file-validate"); !validator.isEmpty())
        EXPECT_EQ(outputOf(validator, {entryPath}), "");

    struct Row {
        const char* option;
        int status;
        const char* says;
        const char* platform;
    };
    const Row rows[] = {
        {"--version", 0, "Vorlan Editor 1.0\n", "xcb"},
        {"--help", 0, "Usage: vorlan-editor [--help | --version]\n", "xcb"},
        {"-h", 0, "Usage: vorlan-editor [--help | --version]\n", "xcb"},
        {"--no-such-option", 2, "vorlan-editor: unknown option --no-such-option\n", "offscreen"},
    };
    QProcessEnvironment extra;
    extra.insert("PATH", "/usr/bin:/bin");
    extra.insert("DISPLAY", "");
    extra.insert("WAYLAND_DISPLAY", "");
    for (const bool byInstaller : {false, true})
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(row.option) + (byInstaller ? ", by the installer" : ", by an ordinary user"));
            QProcess shell;
            const QStringList arguments{"-c", exec + " " + row.option};
            if (byInstaller)
                install.startAsInstaller(shell, "/bin/sh", arguments, row.platform, extra);
            else
                install.startAsUser(shell, "/bin/sh", arguments, row.platform, extra);
            ASSERT_TRUE(shell.waitForStarted(10000) && shell.waitForFinished(60000));
            const std::string output = shell.readAll().toStdString();
            EXPECT_EQ(shell.exitStatus(), QProcess::NormalExit) << output;
            EXPECT_EQ(shell.exitCode(), row.status) << output;
            EXPECT_EQ(output.rfind(row.says, 0), 0u) << output;
            EXPECT_TRUE(madeFolderModes(install.home()).empty()) << output;
        }
}

// Installed by a root whose umask is 077: every folder of the prefix is still open to every user
// (755; 555 once the tests' own user took away its writes), the files 644 and the programs 755,
// and the ordinary user runs the editor from there.
TEST(InstalledFiles, AnInstallUnderAClosedUmaskLeavesEveryFolderOpen)
{
    const mode_t before = ::umask(077);
    testsupport::ScratchInstall install;
    ::umask(before);
    if (!install.skipReason().empty())
        GTEST_SKIP() << install.skipReason();
    ASSERT_TRUE(install.ok()) << install.installOutput();
    QStringList entries = install.installedEntries();
    entries.prepend(".");
    for (const QString& relative : entries) {
        const QString path = QDir(install.prefix()).filePath(relative);
        struct stat st {};
        ASSERT_EQ(::lstat(QFile::encodeName(path).constData(), &st), 0) << path.toStdString();
        const int mode = int(st.st_mode & 07777);
        if (S_ISDIR(st.st_mode))
            EXPECT_EQ(mode & 0577, 0555) << path.toStdString() << " " << std::oct << mode;
        else
            EXPECT_TRUE(mode == 0644 || mode == 0755) << path.toStdString() << " " << std::oct << mode;
    }
    QProcess editor;
    install.startAsUser(editor, install.editor(), {"--version"}, "offscreen");
    ASSERT_TRUE(editor.waitForStarted(10000) && editor.waitForFinished(60000));
    EXPECT_EQ(editor.exitCode(), 0);
    EXPECT_EQ(editor.readAll().toStdString(), "Vorlan Editor 1.0\n");
}

// The scratch installs leave the build folder's lists of installed files as they were (the list
// an uninstall of the user's own install of this build removes), there or not there.
TEST(InstalledFiles, TheScratchInstallsKeepTheListsOfTheUsersOwnInstall)
{
    const QString build = QCoreApplication::applicationDirPath();
    auto read = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? std::optional<std::string>(file.readAll().toStdString()) : std::nullopt;
    };
    const QStringList lists{testsupport::ScratchInstall::installManifest(build, {}),
                            testsupport::ScratchInstall::installManifest(build, "vorlan-installed-tests")};
    // The lists are read while no other test program's scratch install of this build runs (it
    // holds the build folder's lock while its list stands in the user's place).
    auto readAll = [&] {
        const testsupport::ScratchInstall::BuildFolderLock locked(build);
        std::vector<std::optional<std::string>> lists_;
        for (const QString& list : lists)
            lists_.push_back(read(list));
        return lists_;
    };
    const std::vector<std::optional<std::string>> before = readAll();
    {
        testsupport::ScratchInstall install;
        if (!install.skipReason().empty())
            GTEST_SKIP() << install.skipReason();
        ASSERT_TRUE(install.ok()) << install.installOutput();
        ASSERT_FALSE(install.installTestProgram().isEmpty()) << install.installOutput();
    }
    const std::vector<std::optional<std::string>> after = readAll();
    for (std::size_t i = 0; i < lists.size(); ++i)
        EXPECT_EQ(after[i], before[i]) << lists[i].toStdString();
}

// A home named in Latin-1, as older systems named their users' folders.
constexpr const char* kForeignHome = "caf\xe9 r\xf6m";

// The child's part for a home whose name is not UTF-8: the user's folder is found under the
// home's own bytes, and the settings and data files are written there at the end.
TEST(InstalledForeignHomeChild, Run)
{
    if (qgetenv("VORLAN_INSTALLED_PREFIX").isEmpty())
        GTEST_SKIP() << "runs only as the child of the test below";
    const std::string home = qgetenv("HOME").toStdString() + "/" + kForeignHome;
    ASSERT_EQ(::mkdir(home.c_str(), 0700), 0);
    ::setenv("HOME", home.c_str(), 1);
    ::unsetenv("XDG_CONFIG_HOME");
    ::unsetenv("XDG_CACHE_HOME");
    QCoreApplication::setApplicationName("Vorlan Editor");
    testsupport::EditorOnSimulator editor;
    platform::setApplicationFolderOverride({});
    platform::setPreferencesFolderOverride({});
    const std::string userFolder = home + "/.config/Vorlan Editor";
    ASSERT_EQ(platform::applicationFolder(), userFolder);
    ASSERT_EQ(Default_Module::PREFER_FOLDER(), userFolder + "/");
    platform::writeTextLines(MIDI_Module::midiSettingsPath(), {"0", "0", "-1", "Vorlan MIDI 1", "", "Vorlan MIDI 1"});

    editor.start();
    EXPECT_FALSE(App::instance().foldersInUse());
    editor.quit();
    EXPECT_TRUE(testsupport::shownMessages().empty()) << testsupport::shownMessages().front();
    EXPECT_TRUE(platform::fileExists(platform::joinPath(userFolder, MacModule::INI_FILE)));
    EXPECT_TRUE(platform::fileExists(platform::joinPath(userFolder, "Vorlan_Program Data.dat")));
    EXPECT_FALSE(platform::fileExists(platform::joinPath(userFolder, platform::kFolderLockName)));
}

TEST(InstalledStart, AHomeWhoseNameIsNotUtf8KeepsTheSettingsAndTheData)
{
    testsupport::ScratchInstall install;
    const QString program = installedTestProgram(install);
    if (program.isEmpty())
        return;
    EXPECT_TRUE(childPassed(install, program, "InstalledForeignHomeChild.Run", false));
    // Qt's removal of the scratch folder would not find a name that is not UTF-8.
    std::error_code error;
    std::filesystem::remove_all(QFile::encodeName(install.home()).toStdString() + "/" + kForeignHome, error);
}

} // namespace
