// The Help menu's addresses: the help page and the user's guide, each the shipped documentation
// made into a page unless the addresses file names a web address.
#include "app/HelpPages.h"
#include "files/Default_Module.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "support/TestEnvironment.h"
#include "support/UrlCatcher.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <filesystem>

#include <gtest/gtest.h>

using HelpPages::Page;

namespace {

class Help : public ::testing::Test {
protected:
    void TearDown() override
    {
        platform::removeFile(addressesPath());
        HelpPages::readAddresses();
        platform::setResourcesFolderOverride("");
    }
    static std::string addressesPath() { return Default_Module::Get_PREFER_path(HelpPages::kAddressesFile); }
    static std::string pagePath() { return platform::joinPath(platform::cacheFolder(), HelpPages::kDocumentationPage); }
    testsupport::TempFolders folders;
};

TEST_F(Help, TheAddressesFileGivesOnlyWebAddresses)
{
    struct Case {
        std::vector<std::string> lines;
        std::string help, guide;
        bool whole;
    };
    const Case cases[] = {
        {{"https://help.example.org/editor", "http://guide.example.org/guide.pdf"},
         "https://help.example.org/editor", "http://guide.example.org/guide.pdf", true},
        {{"  HTTPS://help.example.org/  ", ""}, "HTTPS://help.example.org/", "", true},
        {{"", "https://guide.example.org/"}, "", "https://guide.example.org/", true},
        {{"file:///etc/passwd", "javascript:alert(1)"}, "", "", false},
        {{"https://", "ftp://guide.example.org/guide.pdf"}, "", "", false},
        {{"/usr/bin/xterm", "help.example.org"}, "", "", false},
        // Bytes that are no text: not UTF-8, a zero byte, a control character.
        {{"https://help.example.org/\xfe\xff", std::string("https://guide.example.org/a") + '\0' + "b"}, "", "", false},
        {{"https://help.example.org/\x01", "https://h\xffguide.example.org/"}, "", "", false},
        {{"https://help.example.org/\xe2", "\xe2\x82"}, "", "", false},
        // Larger than two addresses can be: neither is read.
        {{"https://help.example.org/" + std::string(9000, 'a'), "https://guide.example.org/"}, "", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines[0] + " | " + c.lines[1]);
        ASSERT_TRUE(platform::writeTextLines(addressesPath(), {"https://before.example.org/", "https://before.example.org/"}));
        ASSERT_TRUE(HelpPages::readAddresses());
        ASSERT_TRUE(platform::writeTextLines(addressesPath(), c.lines));
        EXPECT_EQ(HelpPages::readAddresses(), c.whole);
        EXPECT_EQ(HelpPages::configuredAddress(Page::Help), c.help);
        EXPECT_EQ(HelpPages::configuredAddress(Page::UsersGuide), c.guide);
        // Each command opens its own address, the documentation page where none is taken.
        testsupport::UrlCatcher catcher;
        EXPECT_TRUE(HelpPages::open(Page::Help));
        EXPECT_TRUE(HelpPages::open(Page::UsersGuide));
        ASSERT_EQ(catcher.urls.size(), 2u);
        for (int i = 0; i < 2; ++i) {
            const std::string& expected = i == 0 ? c.help : c.guide;
            if (expected.empty())
                EXPECT_EQ(testsupport::notTheDocumentationPage(catcher.urls[i]), "");
            else
                EXPECT_EQ(catcher.urls[i], QUrl(QString::fromStdString(expected)));
        }
        EXPECT_TRUE(testsupport::shownMessages().empty());
    }
    // No file: both are the documentation again.
    platform::removeFile(addressesPath());
    EXPECT_TRUE(HelpPages::readAddresses());
    EXPECT_EQ(HelpPages::configuredAddress(Page::Help), "");
    EXPECT_EQ(HelpPages::configuredAddress(Page::UsersGuide), "");
}

TEST_F(Help, TheDocumentationIsAPageWithItsPicturesMadeOnceARun)
{
    ASSERT_FALSE(HelpPages::documentPath().empty());
    ASSERT_FALSE(platform::fileExists(pagePath()));
    testsupport::UrlCatcher catcher;
    ASSERT_TRUE(HelpPages::open(Page::Help));
    ASSERT_EQ(catcher.urls.size(), 1u);
    EXPECT_EQ(testsupport::notTheDocumentationPage(catcher.urls[0]), "");
    // Every picture of the page names a file that is there.
    const std::string page = platform::readWholeFile(pagePath()).value_or("");
    int pictures = 0;
    for (std::size_t at = page.find("<img src=\""); at != std::string::npos; at = page.find("<img src=\"", at + 1)) {
        const std::size_t from = at + 10, to = page.find('"', from);
        const QUrl picture(QString::fromStdString(page.substr(from, to - from)));
        EXPECT_TRUE(picture.isLocalFile() && platform::fileExists(picture.toLocalFile().toStdString()))
            << picture.toString().toStdString();
        ++pictures;
    }
    EXPECT_GT(pictures, 0);
    // Asked for again in the run, the page is opened as it was made; gone, it is made again.
    ASSERT_TRUE(platform::writeWholeFile(pagePath(), "kept"));
    ASSERT_TRUE(HelpPages::open(Page::UsersGuide));
    EXPECT_EQ(platform::readWholeFile(pagePath()).value_or(""), "kept");
    ASSERT_TRUE(platform::removeFile(pagePath()));
    ASSERT_TRUE(HelpPages::open(Page::Help));
    ASSERT_EQ(catcher.urls.size(), 3u);
    EXPECT_EQ(catcher.urls[1], catcher.urls[0]);
    EXPECT_EQ(testsupport::notTheDocumentationPage(catcher.urls[2]), "");
    EXPECT_TRUE(testsupport::shownMessages().empty());
}

TEST_F(Help, WhatCannotBeOpenedIsSaidOnce)
{
    testsupport::UrlCatcher catcher;
    // No README beside the editor.
    QTemporaryDir noDocs(QString::fromStdString(folders.app()) + "/res-XXXXXX");
    platform::setResourcesFolderOverride(noDocs.path().toStdString() + "/Resources");
    EXPECT_FALSE(HelpPages::open(Page::Help));
    EXPECT_EQ(testsupport::shownMessages(),
              std::vector<std::string>{"The editor's documentation (README.md) was not found beside it."});
    platform::setResourcesFolderOverride("");
    // A cache folder that cannot be made.
    testsupport::shownMessages().clear();
    const std::string blocked = platform::joinPath(folders.app(), "not-a-folder");
    ASSERT_TRUE(platform::writeWholeFile(blocked, "a file"));
    platform::setCacheFolderOverride(platform::joinPath(blocked, "cache"));
    EXPECT_FALSE(HelpPages::open(Page::UsersGuide));
    // Why, as every failure box says, and where the documentation is to read all the same.
    ASSERT_FALSE(HelpPages::documentPath().empty());
    EXPECT_EQ(testsupport::shownMessages(),
              std::vector<std::string>{"The help page could not be written: the folder " + blocked +
                                       "/cache could not be made (Not a directory).\nThe documentation is the file " +
                                       HelpPages::documentPath() + "; open it in a web browser or a text viewer."});
    platform::setCacheFolderOverride(folders.cache());
    EXPECT_TRUE(catcher.urls.empty());
}

TEST_F(Help, NoBrowserIsSaidWithTheAddress)
{
    // The offscreen platform has no browser; another platform could open a real one.
    if (QGuiApplication::platformName() != "offscreen")
        GTEST_SKIP() << "needs the offscreen platform";
    ASSERT_TRUE(platform::writeTextLines(addressesPath(), {"https://help.example.org/editor"}));
    ASSERT_TRUE(HelpPages::readAddresses());
    // A cache folder whose name the address escapes (a space, an accent).
    platform::setCacheFolderOverride(platform::joinPath(folders.app(), "Caché folder"));
    EXPECT_FALSE(HelpPages::open(Page::Help));
    EXPECT_FALSE(HelpPages::open(Page::UsersGuide));
    EXPECT_TRUE(platform::fileExists(pagePath()));
    const std::string page = QUrl::fromLocalFile(QString::fromStdString(pagePath())).toString().toStdString();
    // The shipped page says where it is as a plain path, which a user opens without a browser
    // the system knows; a web address is only an address.
    EXPECT_EQ(testsupport::shownMessages(),
              (std::vector<std::string>{"No web browser opened https://help.example.org/editor.",
                                        "No web browser opened " + page + ".\nThe page is the file " + pagePath() +
                                            "; open it in a web browser."}));
    platform::setCacheFolderOverride(folders.cache());
}

// Folders whose names are not UTF-8 (a byte 0xE9, as a Latin-1 system names "é"): the page is
// written into that very cache folder, the address handed to the browser names it, and the
// page's picture names the file beside a README in such a folder.
TEST_F(Help, FoldersWhoseNamesAreNotUtf8HoldThePageAndItsPictures)
{
    const std::string foreign = platform::joinPath(folders.app(), "caf\xe9");
    const std::string resources = platform::joinPath(foreign, "Resources");
    ASSERT_TRUE(platform::createFolder(resources));
    ASSERT_TRUE(platform::writeWholeFile(platform::joinPath(foreign, "README.md"),
                                         "# Vorlan Editor\n\n![The window](window.png)\n\nSee [the notes](notes.md).\n"));
    ASSERT_TRUE(platform::writeWholeFile(platform::joinPath(foreign, "window.png"), "a picture"));
    platform::setResourcesFolderOverride(resources);
    platform::setCacheFolderOverride(platform::joinPath(foreign, "cache"));
    testsupport::UrlCatcher catcher;
    ASSERT_TRUE(HelpPages::open(Page::Help));
    ASSERT_EQ(catcher.urls.size(), 1u);
    EXPECT_TRUE(platform::fileExists(pagePath()));
    EXPECT_EQ(testsupport::localPathOf(catcher.urls[0]), pagePath());
    EXPECT_EQ(testsupport::notTheDocumentationPage(catcher.urls[0]), "");
    const std::string page = platform::readWholeFile(pagePath()).value_or("");
    const std::size_t from = page.find("<img src=\"") + 10;
    ASSERT_NE(from, std::string::npos + 10) << page;
    const QUrl picture(QString::fromStdString(page.substr(from, page.find('"', from) - from)));
    EXPECT_TRUE(picture.isLocalFile()) << picture.toString().toStdString();
    EXPECT_EQ(testsupport::localPathOf(picture), platform::joinPath(foreign, "window.png"));
    EXPECT_TRUE(testsupport::shownMessages().empty());
    platform::setCacheFolderOverride(folders.cache());
    // Qt's removal of the scratch folder would not find a name that is not UTF-8.
    std::error_code error;
    std::filesystem::remove_all(foreign, error);
}

} // namespace
