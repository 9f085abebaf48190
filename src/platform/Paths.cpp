#include "platform/Paths.h"

#include "platform/Files.h"
#include "platform/PathTexts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <climits>
#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace platform {

namespace {
std::string g_appOverride, g_prefsOverride, g_resOverride, g_cacheOverride;

// A folder Qt names, as the file system spells it.
std::string named(const QString& folder) { return QFile::encodeName(folder).toStdString(); }

// The folders come from the system as bytes and stay bytes: Qt's texts of them lose every name
// that is not UTF-8 (a home "/home/caf\xe9" would come back as another folder, one that is not
// there), so on the X desktops they are read where Qt reads them, without the text between.
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
std::string homeFolder()
{
    if (const char* home = std::getenv("HOME"); home && *home)
        return home;
    if (const passwd* user = ::getpwuid(::getuid()); user && user->pw_dir && *user->pw_dir)
        return user->pw_dir;
    return named(QDir::homePath());
}

// A folder of the desktop's base folders: the variable's when it names one in full, else the
// home's folder of that name.
std::string baseFolder(const char* variable, const char* inHome)
{
    if (const char* folder = std::getenv(variable); folder && folder[0] == '/')
        return folder;
    return joinPath(homeFolder(), inHome);
}

std::string applicationsOwn(const std::string& base)
{
    return joinPath(base, named(QCoreApplication::instance() ? QCoreApplication::applicationName() : QString()));
}

std::string executableFolder()
{
    char path[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
    if (n > 0)
        return folderOf(std::string(path, static_cast<std::size_t>(n)));
    return named(QCoreApplication::applicationDirPath());
}

std::string workingFolder()
{
    char here[PATH_MAX];
    return ::getcwd(here, sizeof here) ? std::string(here) : named(QDir::currentPath());
}

std::string configHome() { return baseFolder("XDG_CONFIG_HOME", ".config"); }
std::string appConfigFolder() { return applicationsOwn(configHome()); }
std::string appCacheFolder() { return applicationsOwn(baseFolder("XDG_CACHE_HOME", ".cache")); }
#else
std::string qtFolder(QStandardPaths::StandardLocation location, const char* inHome)
{
    const QString dir = QStandardPaths::writableLocation(location);
    return named(dir.isEmpty() ? QDir::homePath() + "/" + inHome : dir);
}
std::string executableFolder() { return named(QCoreApplication::applicationDirPath()); }
std::string workingFolder() { return named(QDir::currentPath()); }
std::string configHome() { return qtFolder(QStandardPaths::GenericConfigLocation, ".config"); }
std::string appConfigFolder() { return qtFolder(QStandardPaths::AppConfigLocation, ".config/VorlanEditor"); }
std::string appCacheFolder() { return qtFolder(QStandardPaths::CacheLocation, ".cache/VorlanEditor"); }
#endif

std::string configFallback()
{
    const std::string dir = appConfigFolder();
    createFolder(dir);
    return dir;
}

// The installed executable's Resources, PREFIX/share/vorlan-editor beside PREFIX/bin/<executable>.
std::string installedResources(const std::string& exeFolder)
{
    return named(QDir::cleanPath(pathText(exeFolder) + "/" + QStringLiteral(VORLAN_INSTALLED_RESOURCES)));
}
}

bool runsInstalled()
{
    if (!QCoreApplication::instance())
        return false;
    const std::string exeFolder = executableFolder();
    return !folderExists(joinPath(exeFolder, "Resources")) && folderExists(installedResources(exeFolder));
}

std::string applicationFolder()
{
    if (!g_appOverride.empty())
        return g_appOverride;
    // An installed editor keeps what it writes in the user's folder, whoever runs it (also one who
    // may write the prefix); one run from its own folder keeps it there where it may write. The
    // executable's own folder alone would be a system folder for an installed editor: the settings
    // could never be saved there and every quit would lose them.
    if (runsInstalled())
        return configFallback();
    const std::string dir = QCoreApplication::instance() ? executableFolder() : workingFolder();
    if (folderExists(dir) && ::access(dir.c_str(), W_OK) == 0)
        return dir;
    return configFallback();
}

std::string preferencesFolder()
{
    if (!g_prefsOverride.empty())
        return g_prefsOverride;
    return configHome();
}

std::string cacheFolder()
{
    if (!g_cacheOverride.empty())
        return g_cacheOverride;
    return appCacheFolder();
}

std::string resourcesFolder()
{
    if (!g_resOverride.empty())
        return g_resOverride;
    if (!QCoreApplication::instance())
        return VORLAN_SOURCE_RESOURCES;
    // The executable's folder as the system names it (its bytes, whatever their encoding).
    const std::string exeFolder = executableFolder();
    const QString exeDir = pathText(exeFolder);
    std::string beside = joinPath(exeFolder, "Resources");
    if (folderExists(beside))
        return beside;
    // Installed: PREFIX/bin/<executable> and PREFIX/share/vorlan-editor.
    std::string installed = installedResources(exeFolder);
    if (folderExists(installed))
        return installed;
    // A macOS bundle: Contents/MacOS/<executable> beside Contents/Resources.
    std::string bundle = joinPath(joinPath(exeFolder, ".."), "Resources");
    if (folderExists(bundle))
        return bundle;
    // A program of the build folder (a test, a benchmark) reads the source tree's; any other
    // program (an installed or copied editor) looks nowhere outside its own location.
    const QString buildFolder = QFileInfo(QStringLiteral(VORLAN_BUILD_FOLDER)).canonicalFilePath();
    const QString runsIn = QFileInfo(exeDir).canonicalFilePath();
    if (!buildFolder.isEmpty() && (runsIn == buildFolder || QFileInfo(runsIn).path() == buildFolder))
        return VORLAN_SOURCE_RESOURCES;
    return installed;
}

void setApplicationFolderOverride(const std::string& folder) { g_appOverride = folder; }
void setPreferencesFolderOverride(const std::string& folder) { g_prefsOverride = folder; }
void setResourcesFolderOverride(const std::string& folder) { g_resOverride = folder; }
void setCacheFolderOverride(const std::string& folder) { g_cacheOverride = folder; }

} // namespace platform
