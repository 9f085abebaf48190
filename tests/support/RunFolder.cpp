/*
 * Keeps one temporary folder per process behind a static pointer: runFolder fills it at the first
 * call and removeRunFolder empties it.
 */
#include "support/RunFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtGlobal>

#include <cstdlib>

namespace testsupport {

namespace {
constexpr char kParentVariable[] = "VORLAN_TEST_RUN_FOLDER";

QTemporaryDir*& folder()
{
    // A plain pointer has no destructor, so the folder goes only when removeRunFolder deletes it.
    static QTemporaryDir* dir = nullptr;
    return dir;
}

QString nameTemplate(const QString& inside)
{
    QString name = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    if (name.isEmpty())
        name = "vorlan-test";
    return inside + "/" + name + "-XXXXXX";
}
} // namespace

QString runFolder()
{
    QTemporaryDir*& dir = folder();
    if (!dir) {
        const QString parent = qEnvironmentVariable(kParentVariable);
        if (!parent.isEmpty() && QFileInfo(parent).isDir())
            dir = new QTemporaryDir(nameTemplate(parent));
        // Reached with no usable parent or a failed creation there; deleting null is harmless.
        if (!dir || !dir->isValid()) {
            delete dir;
            dir = new QTemporaryDir(nameTemplate(QDir::tempPath()));
        }
        // Programs this one starts make theirs inside.
        qputenv(kParentVariable, dir->path().toLocal8Bit());
        std::atexit(removeRunFolder);
    }
    return dir->path();
}

void removeRunFolder()
{
    QTemporaryDir*& dir = folder();
    delete dir;
    // Null makes a second removal, such as the one at exit after an explicit call, do nothing.
    dir = nullptr;
}

} // namespace testsupport
