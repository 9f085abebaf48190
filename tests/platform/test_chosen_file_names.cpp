// A file the dialog hands over reaches the file system under its own name, also where the name
// is not UTF-8: the dialog's text shows its odd bytes as replacement characters, and each such
// part of the path is found again among its folder's entries.
#include "platform/FileDialogs.h"
#include "platform/Files.h"

#include "support/WidgetEvents.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Qt's own removal reads names as text and misses these: the test's files go by their bytes.
struct RemovedByBytes {
    std::vector<std::string> paths; // innermost first
    ~RemovedByBytes()
    {
        for (const std::string& p : paths)
            if (::unlink(p.c_str()) != 0)
                ::rmdir(p.c_str());
    }
};

// The path as the dialog's text has it.
QString asTheDialogShows(const std::string& bytes) { return QFile::decodeName(QByteArray::fromStdString(bytes)); }

TEST(ChosenFileNames, ANameThatIsNotUtf8ReachesItsFile)
{
    QTemporaryDir dir;
    const std::string base = dir.path().toStdString();
    const std::string folder = base + "/\xe9t\xe9";              // Latin-1, not UTF-8
    const std::string file = folder + "/d\xe9mo \xff.mtn";
    const std::string utf8 = base + "/d\xc3\xa9mo.mtn";
    ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
    ASSERT_TRUE(platform::writeWholeFile(file, "bank"));
    ASSERT_TRUE(platform::writeWholeFile(utf8, "utf8"));
    const RemovedByBytes made{{file, folder}};
    ASSERT_TRUE(asTheDialogShows(file).contains(QChar::ReplacementCharacter));
    ASSERT_NE(QFile::encodeName(asTheDialogShows(file)).toStdString(), file); // the text alone names nothing

    EXPECT_EQ(platform::fileSystemNameOf(asTheDialogShows(file)), file);
    EXPECT_EQ(platform::readWholeFile(platform::fileSystemNameOf(asTheDialogShows(file))), "bank");
    EXPECT_EQ(platform::fileSystemNameOf(asTheDialogShows(utf8)), utf8);
    // A new file in such a folder (a save) goes into that folder under the name typed.
    EXPECT_EQ(platform::fileSystemNameOf(asTheDialogShows(folder) + "/new.mtn"), folder + "/new.mtn");
    // The folder itself.
    EXPECT_EQ(platform::fileSystemNameOf(asTheDialogShows(folder)), folder);
}

TEST(ChosenFileNames, ANameMoreEntriesReadAsIsNotGuessed)
{
    QTemporaryDir dir;
    const std::string base = dir.path().toStdString();
    const std::string one = base + "/a\xe9.mtn", other = base + "/a\xe8.mtn";
    ASSERT_TRUE(platform::writeWholeFile(one, "1"));
    ASSERT_TRUE(platform::writeWholeFile(other, "2"));
    const RemovedByBytes made{{one, other}};
    ASSERT_EQ(asTheDialogShows(one), asTheDialogShows(other));
    const std::string named = platform::fileSystemNameOf(asTheDialogShows(one));
    EXPECT_NE(named, one);
    EXPECT_NE(named, other);
}

// The open dialog itself: the file is picked by typing the name the dialog lists it under and
// pressing Return; what it hands over reaches the file.
TEST(ChosenFileNames, TheOpenDialogHandsOverAFileWhoseNameIsNotUtf8)
{
    QTemporaryDir dir;
    const std::string file = dir.path().toStdString() + "/d\xe9mo \xff.mtn";
    ASSERT_TRUE(platform::writeWholeFile(file, "bank"));
    const RemovedByBytes made{{file}};
    platform::setFileDialogHandler({});
    bool refused = false, typed = false;
    QTimer hand;
    hand.setInterval(5);
    QObject::connect(&hand, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) { // the dialog found no such file
                refused = true;
                box->done(0);
                return;
            }
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!w->isVisible())
                continue;
            auto* dialog = qobject_cast<QFileDialog*>(w);
            if (!dialog)
                continue;
            if (refused) {
                dialog->reject();
                return;
            }
            if (typed)
                return;
            auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
            if (!name)
                return;
            dialog->setDirectory(dir.path());
            name->setFocus();
            name->setText(asTheDialogShows("d\xe9mo \xff.mtn"));
            typed = true;
            // From the event loop, not from within this timer (which does not fire while it runs).
            QTimer::singleShot(0, name, [name] { testsupport::events::keyPress(name, Qt::Key_Return, "\r"); });
            return;
        }
    });
    hand.start();
    platform::FileDialogRequest request;
    request.title = "Open Bank";
    request.typeName = "Bank";
    request.extension = ".mtn";
    const std::optional<std::string> chosen = platform::chooseFile(request);
    hand.stop();
    EXPECT_FALSE(refused) << "the dialog said the file is not there";
    ASSERT_TRUE(chosen);
    EXPECT_EQ(*chosen, file);
    EXPECT_EQ(platform::readWholeFile(*chosen), "bank");
}

// The save dialog opens on the name suggested, in its folder, and hands it over.
TEST(ChosenFileNames, TheSaveDialogOffersTheSuggestedNameInItsFolder)
{
    QTemporaryDir dir;
    const std::string suggested = dir.path().toStdString() + "/Warm Strings.mtn";
    platform::setFileDialogHandler({});
    QString shownFolder, shownName;
    QTimer hand;
    hand.setInterval(5);
    QObject::connect(&hand, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QFileDialog*>(w);
            auto* name = dialog && dialog->isVisible() ? dialog->findChild<QLineEdit*>("fileNameEdit") : nullptr;
            if (!name || !shownFolder.isEmpty())
                continue;
            shownFolder = dialog->directory().absolutePath();
            shownName = name->text();
            QTimer::singleShot(0, name, [name] { testsupport::events::keyPress(name, Qt::Key_Return, "\r"); });
        }
    });
    hand.start();
    platform::FileDialogRequest request;
    request.save = true;
    request.title = "Save Bank";
    request.typeName = "Bank";
    request.extension = ".mtn";
    request.suggestedName = suggested;
    const std::optional<std::string> chosen = platform::chooseFile(request);
    hand.stop();
    EXPECT_EQ(shownFolder, dir.path());
    EXPECT_EQ(shownName, "Warm Strings.mtn");
    EXPECT_EQ(chosen, suggested);
}

// A dialog opens in the user's home, not in the folder the editor was started from; once a file
// is chosen, the next dialog opens in that file's folder.
TEST(ChosenFileNames, ADialogOpensAtHomeThenWhereTheLastFileWasChosen)
{
    QTemporaryDir home, elsewhere;
    const QByteArray oldHome = qgetenv("HOME");
    qputenv("HOME", home.path().toLocal8Bit());
    const QString oldCurrent = QDir::currentPath();
    QDir::setCurrent(elsewhere.path());
    platform::setFileDialogHandler({});
    std::vector<QString> shown;
    QString typeIn;
    QTimer hand;
    hand.setInterval(5);
    QObject::connect(&hand, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QFileDialog*>(w);
            auto* name = dialog && dialog->isVisible() ? dialog->findChild<QLineEdit*>("fileNameEdit") : nullptr;
            if (!name || !name->text().isEmpty() || shown.size() > 2)
                continue;
            shown.push_back(dialog->directory().absolutePath());
            name->setFocus();
            name->setText(typeIn);
            QTimer::singleShot(0, name, [name] { testsupport::events::keyPress(name, Qt::Key_Return, "\r"); });
        }
    });
    hand.start();
    platform::FileDialogRequest request;
    request.save = true;
    request.title = "Save Bank";
    request.typeName = "Bank";
    request.extension = ".mtn";
    QTemporaryDir chosenFolder;
    typeIn = chosenFolder.path() + "/Kept.mtn";
    const std::optional<std::string> first = platform::chooseFile(request);
    typeIn = "Again.mtn";
    const std::optional<std::string> second = platform::chooseFile(request);
    hand.stop();
    QDir::setCurrent(oldCurrent);
    qputenv("HOME", oldHome);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].toStdString(), home.path().toStdString());
    EXPECT_EQ(first, chosenFolder.path().toStdString() + "/Kept.mtn");
    EXPECT_EQ(shown[1].toStdString(), chosenFolder.path().toStdString());
    EXPECT_EQ(second, chosenFolder.path().toStdString() + "/Again.mtn");
}

} // namespace
