// Files as a musician meets them through the editor's own windows and dialogs: a name typed
// without its extension in the mixer's Save is written under the name its Load lists; a library
// that cannot be read is said every time the librarian opens it or a file of it is chosen; a
// folder standing where the settings file belongs is said at start-up.
#include "app/App.h"
#include "app/TMAIN.h"
#include "app/mainwin/BankCont.h"
#include "controls/Button_Class.h"
#include "controls/ControlEvents.h"
#include "controls/QvrBut.h"
#include "editors/mixer/MixerMtnClass.h"
#include "editors/mixer/MixerP.h"
#include "files/Default_Module.h"
#include "files/ProgramLibraryFile.h"
#include "librarian/Prg_LIB.h"
#include "midi/Mix_Module.h"
#include "model/Declaration_Module.h"
#include "model/Global_Module.h"
#include "model/Lib_Prg_Module.h"
#include "model/MtnClass.h"
#include "platform/Files.h"
#include "platform/Notice.h"
#include "support/EditorOnSimulator.h"
#include "support/LoaderRig.h"
#include "support/MenuClicks.h"

#include <QApplication>
#include <QMenuBar>

#include <gtest/gtest.h>

#include <filesystem>

namespace L = Lib_Prg_Module;

namespace {

class FilesJourney : public ::testing::Test {
protected:
    void TearDown() override
    {
        if (MixerP::exists())
            delete MixerP::existing();
        if (Prg_LIB* open = Prg_LIB::existing())
            open->close();
        L::ClearLibrary();
        L::LIB_PRG_On = false;
        if (TMAIN* w = TMAIN::existing())
            delete static_cast<QWidget*>(w);
        for (QWidget* w : QApplication::topLevelWidgets())
            w->hide();
    }
    void start()
    {
        editor.start();
        for (int ch = 0; ch < 16; ++ch) // the instrument's program on every channel
            editor.sim().editPrograms[ch] = Declaration_Module::MtnOBJ->Program[1].DATA;
        ASSERT_TRUE(editor.identify());
        TMAIN::instance().showMe(); // asks for the instrument again
        ASSERT_TRUE(testsupport::pumpUntil([] { return Global_Module::offline; })); // the connection flag
        ASSERT_TRUE(testsupport::settle());
    }
    QMenuBar& bar() { return *App::instance().menuBar(); }
    // The main window's LIBRARIAN button.
    Prg_LIB* openLibrarian()
    {
        Button_Class& button = *TMAIN::instance().BankCnt->mButLIB;
        ctl::click(button, button.width() / 2, button.height() / 2);
        return Prg_LIB::existing();
    }

    testsupport::EditorOnSimulator editor;
    testsupport::FileAnswers files;
};

} // namespace

TEST_F(FilesJourney, TheMixersSaveWritesATypedNameUnderTheExtensionItsLoadLists)
{
    ASSERT_NO_FATAL_FAILURE(start());
    ASSERT_TRUE(testsupport::chooseFromMenu(bar(), "ModePROGRAMEDIT", "SETUPEDITMixer"));
    ASSERT_TRUE(MixerP::exists());
    ASSERT_TRUE(testsupport::pumpUntil([] { return Mix_Module::progress().received == 16; }))
        << Mix_Module::progress().problem;
    ASSERT_TRUE(testsupport::settle());
    MixerMtnClass& mix = MixerP::instance().Mix();
    auto tool = [&](int index) { ctl::click(*mix.ToolB(index), 10, 7); };

    // "mix1" typed in Save: written as "mix1" plus the extension the Load dialog lists.
    const std::string typed = editor.folders().path("mix1");
    files.answers = {typed};
    tool(3);
    ASSERT_EQ(files.requests.size(), 1u);
    ASSERT_TRUE(files.requests[0].save);
    const std::string listed = files.requests[0].extension;
    EXPECT_FALSE(platform::fileExists(typed));
    ASSERT_TRUE(platform::fileExists(typed + listed)) << typed + listed;
    // A name with an extension of its own keeps it.
    files.answers = {editor.folders().path("mix2.bak")};
    tool(3);
    EXPECT_TRUE(platform::fileExists(editor.folders().path("mix2.bak")));
    EXPECT_FALSE(platform::fileExists(editor.folders().path("mix2.bak") + listed));

    // Load lists files of that extension, and the saved one loads without a word.
    testsupport::shownMessages().clear();
    files.answers = {typed + listed};
    tool(2);
    ASSERT_EQ(files.requests.size(), 3u);
    EXPECT_FALSE(files.requests[2].save);
    EXPECT_EQ(files.requests[2].extension, listed);
    EXPECT_TRUE(testsupport::shownMessages().empty()) << testsupport::shownMessages().front();

    // Saved again under the same typed name: the file it would replace is asked about, and
    // Cancel keeps it as it was.
    ASSERT_TRUE(platform::writeWholeFile(typed + listed, "kept"));
    testsupport::setMessageAnswer(1);
    files.answers = {typed};
    tool(3);
    ASSERT_EQ(testsupport::shownMessages().size(), 1u);
    EXPECT_NE(testsupport::shownMessages()[0].find("already exists"), std::string::npos);
    EXPECT_EQ(platform::readWholeFile(typed + listed).value_or(""), "kept");
}

TEST_F(FilesJourney, AnUnreadableLibraryIsSaidEveryTimeTheUserOpensIt)
{
    ASSERT_NO_FATAL_FAILURE(start());
    const std::string saved = Default_Module::PREFER_FOLDER() + L::kLibraryFileName;
    ASSERT_TRUE(platform::createFolder(saved)); // a folder where the saved library belongs
    L::ClearLibrary();
    L::LIB_PRG_On = false;

    // Opened, closed, opened again with another unreadable thing in its place: said both times.
    testsupport::shownMessages().clear();
    Prg_LIB* w = openLibrarian();
    ASSERT_TRUE(w);
    ASSERT_EQ(testsupport::shownMessages().size(), 1u);
    EXPECT_NE(testsupport::shownMessages()[0].find("is a folder"), std::string::npos) << testsupport::shownMessages()[0];
    w->close();
    QApplication::processEvents();
    std::filesystem::remove_all(saved);
    ASSERT_TRUE(platform::writeWholeFile(saved, ""));
    std::filesystem::resize_file(saved, L::kLargestLibraryFile + 1);
    testsupport::shownMessages().clear();
    w = openLibrarian();
    ASSERT_TRUE(w);
    ASSERT_EQ(testsupport::shownMessages().size(), 1u);
    EXPECT_NE(testsupport::shownMessages()[0].find("more than any"), std::string::npos) << testsupport::shownMessages()[0];

    // Library files the user chooses with Load, one unreadable after another: each answered.
    const std::string folder = editor.folders().path("folder.vorlan_prl");
    const std::string junk = editor.folders().path("junk.vorlan_prl");
    ASSERT_TRUE(platform::createFolder(folder));
    ASSERT_TRUE(platform::writeWholeFile(junk, std::string(400, 'j')));
    for (const std::string& file : {folder, junk, folder, junk}) {
        testsupport::shownMessages().clear();
        files.answers = {file};
        ctl::click(*w->Libbut[1], 5, 5);
        EXPECT_EQ(testsupport::shownMessages().size(), 1u) << file;
        EXPECT_EQ(L::TotalPrograms(), 0);
    }
    w->close();
}

TEST_F(FilesJourney, AFolderNamedLikeTheSettingsFileIsSaidAtStartUp)
{
    const std::string settings = editor.folders().path("tvoredit.ini");
    ASSERT_TRUE(platform::createFolder(settings));
    platform::closeNotice();
    testsupport::shownMessages().clear();
    editor.start();
    bool said = false;
    for (const std::string& m : testsupport::shownMessages())
        said = said || (m.find("tvoredit.ini") != std::string::npos && m.find("is a folder") != std::string::npos);
    EXPECT_TRUE(said) << "nothing said of the folder at start-up";
    EXPECT_TRUE(platform::folderExists(settings));
    platform::closeNotice();
}
