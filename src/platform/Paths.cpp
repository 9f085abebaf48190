#include "platform/Paths.h"

#include "platform/Files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace platform {

namespace {
std::string g_appOverride, g_prefsOverride, g_resOverride, g_cacheOverride;

std::string configFallback()
{
    QString dir = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    if (dir.isEmpty())
        dir = QDir::homePath() + "/.config/VorlanEditor";
    QDir().mkpath(dir);
    return QFile::encodeName(dir).toStdString();
}

// A folder Qt names, as the file system spells it.
std::string named(const QString& folder) { return QFile::encodeName(folder).toStdString(); }
}

std::string applicationFolder()
{
    if (!g_appOverride.empty())
        return g_appOverride;
    QString dir = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
    QFileInfo info(dir);
    if (info.isDir() && info.isWritable())
        return named(dir);
    return configFallback();
}

std::string preferencesFolder()
{
    if (!g_prefsOverride.empty())
        return g_prefsOverride;
    QString dir = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (dir.isEmpty())
        dir = QDir::homePath() + "/.config";
    return named(dir);
}

std::string cacheFolder()
{
    if (!g_cacheOverride.empty())
        return g_cacheOverride;
    QString dir = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (dir.isEmpty())
        dir = QDir::homePath() + "/.cache/VorlanEditor";
    return named(dir);
}

std::string resourcesFolder()
{
    if (!g_resOverride.empty())
        return g_resOverride;
    if (!QCoreApplication::instance())
        return VORLAN_SOURCE_RESOURCES;
    const QString exeDir = QCoreApplication::applicationDirPath();
    const std::string exeFolder = named(exeDir);
    std::string beside = joinPath(exeFolder, "Resources");
    if (folderExists(beside))
        return beside;
    // Installed: PREFIX/bin/<executable> and PREFIX/share/vorlan-editor.
    std::string installed = named(QDir::cleanPath(exeDir + "/" + QStringLiteral(VORLAN_INSTALLED_RESOURCES)));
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
