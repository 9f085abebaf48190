// A newcomer with no instrument attached: the editor says plainly that no instrument answered,
// in the main window and the MIDI setup window, and stays usable: the Mode menu opens the program
// and layer windows as the EDIT button does, File > Load says in the window what it cannot do
// yet, and Ctrl+Q quits from the File menu; Global Settings says at once that no instrument
// answered, and an arrangement is saved from the editor's copy with no box behind the save
// dialog. Menu items are chosen with mouse clicks on the shown menus.
#include "app/App.h"
#include "model/Declaration_Module.h"
#include "app/MenuBars.h"
#include "app/TMAIN.h"
#include "app/mainwin/BankCont.h"
#include "app/mainwin/ProgramBankMenu.h"
#include "controls/Button_Class.h"
#include "controls/QvrGridControl.h"
#include "controls/QvrPrgGridControl.h"
#include "editors/global/MasterVorlan.h"
#include "editors/loader/ProgramLoader.h"
#include "editors/loader/SetupLoader.h"
#include "controls/ControlEvents.h"
#include "editors/layer/LAYR.h"
#include "editors/loader/Mtn_Loader.h"
#include "editors/program/PrgCOMM.h"
#include "midi/InstrumentPresence.h"
#include "editors/midi/MIDI_IO.h"
#include "midi/MIDI_Module.h"
#include "platform/FileDialogs.h"
#include "platform/Files.h"
#include "platform/MenuConventions.h"
#include "platform/Notice.h"
#include "support/EditorOnSimulator.h"
#include "support/LoaderRig.h"
#include "support/MenuClicks.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

#include <functional>
#include <vector>

#include <gtest/gtest.h>

namespace D = Declaration_Module;
using testsupport::chooseFromMenu;
using Int = int64_t;

namespace {

class NoInstrument : public ::testing::Test {
protected:
    void SetUp() override
    {
        editor.sim().setSilent(true);
        editor.start();
        main = &TMAIN::instance();
        main->showMe(); // asks for the instrument
    }
    void TearDown() override
    {
        if (MasterVorlan* w = MasterVorlan::existing())
            w->close();
        if (SetupLoader* w = SetupLoader::existing())
            w->close();
        if (ProgramLoader* w = ProgramLoader::existing())
            w->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (LAYR::exists())
            delete &LAYR::instance();
        if (TMAIN* w = TMAIN::existing())
            delete static_cast<QWidget*>(w);
        for (QWidget* w : QApplication::topLevelWidgets())
            w->hide();
    }
    QMenuBar& bar() { return *App::instance().menuBar(); }
    void goOffLine()
    {
        ASSERT_TRUE(testsupport::pumpUntil([] { return InstrumentPresence::noAnswer(); },
                                           InstrumentPresence::kAnswerMs + 3000));
        ASSERT_TRUE(testsupport::settle());
        platform::closeNotice();
        testsupport::shownMessages().clear();
    }

    testsupport::EditorOnSimulator editor;
    TMAIN* main = nullptr;
};

} // namespace

TEST_F(NoInstrument, TheMainWindowAndTheSetupWindowSaySoAndAnAnswerClearsIt)
{
    EXPECT_EQ(main->windowTitle(), "Vorlan Editor");
    ASSERT_TRUE(testsupport::pumpUntil([&] { return InstrumentPresence::noAnswer(); },
                                       InstrumentPresence::kAnswerMs + 2000));
    EXPECT_EQ(main->windowTitle(), "Vorlan Editor - No instrument answered");
    ASSERT_TRUE(chooseFromMenu(bar(), "MIDIMenu", "MIDIMidiSetup"));
    ASSERT_TRUE(MIDI_IO::exists() && MIDI_IO::instance().isVisible());
    EXPECT_EQ(MIDI_IO::instance().StatC->text(), "No instrument answered");

    // The instrument comes: its identity reply clears it.
    editor.sim().setSilent(false);
    MIDI_Module::POLL();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return !InstrumentPresence::noAnswer(); }));
    EXPECT_EQ(main->windowTitle(), "Vorlan Editor");
    EXPECT_NE(MIDI_IO::instance().StatC->text(), "No instrument answered");
}

TEST_F(NoInstrument, ModeMenuOpensTheProgramAndLayerWindowsAsEditDoes)
{
    ASSERT_TRUE(chooseFromMenu(bar(), "ModePROGRAMEDIT", "PROGRAMEDITCommon"));
    ASSERT_TRUE(PrgCOMM::isOpen());
    D::CUR_LAYER = 0;
    ASSERT_TRUE(chooseFromMenu(bar(), "ModePROGRAMEDIT", "PROGRAMEDITLayer"));
    ASSERT_TRUE(LAYR::exists() && D::LAYR_Win);
    EXPECT_EQ(D::CUR_LAYER, 0);
    EXPECT_TRUE(testsupport::shownMessages().empty()) << testsupport::shownMessages().front();
}

TEST_F(NoInstrument, FileLoadRefusesAShortFileSayingWhyAndOpensNoWindow)
{
    const std::string path = editor.folders().path("short.mtn");
    ASSERT_TRUE(platform::writeWholeFile(path, std::string(500, 'x')));
    platform::setFileDialogHandler([&](const platform::FileDialogRequest&) { return std::optional<std::string>(path); });
    ASSERT_TRUE(chooseFromMenu(bar(), "FileMenu", "FileLoadMtn"));
    platform::setFileDialogHandler({});
    ASSERT_EQ(testsupport::shownMessages().size(), 1u);
    EXPECT_NE(testsupport::shownMessages()[0].find("too short"), std::string::npos);
    EXPECT_FALSE(Mtn_Loader::isOpen());
}

TEST_F(NoInstrument, TheFileMenuEndsWithQuitOnCtrlQ)
{
    QAction* quit = MenuBars::item(&bar(), "FileExit");
    ASSERT_NE(quit, nullptr);
    EXPECT_EQ(quit->isVisible(), !platform::usesMacMenuConventions());
    EXPECT_EQ(quit->text(), "Quit");
    EXPECT_EQ(quit->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
    QMenu* file = bar().findChild<QMenu*>("FileMenu");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->actions().back(), quit);
}

// Once no instrument answered, Global Settings says so at once, as the other windows do: no
// section is asked for and waited out, the pages show the editor's values and stay usable.
TEST_F(NoInstrument, GlobalSettingsSaysAtOnceThatNoInstrumentAnswered)
{
    goOffLine();
    ASSERT_TRUE(chooseFromMenu(bar(), "ModeMenu", "ModeMASTER"));
    MasterVorlan* w = MasterVorlan::existing();
    ASSERT_TRUE(w && w->isVisible());
    // Before the event loop ran again: nothing waits, and the status line says why.
    EXPECT_FALSE(w->loading());
    const std::string status = w->Status->text().toStdString();
    EXPECT_NE(status.find(InstrumentPresence::kNoAnswerText), std::string::npos) << status;
    ASSERT_TRUE(testsupport::settle());
    EXPECT_FALSE(w->loading());
    EXPECT_EQ(w->Status->text().toStdString(), status);
    EXPECT_TRUE(InstrumentPresence::offLine());
    EXPECT_TRUE(testsupport::shownMessages().empty()) << testsupport::shownMessages().front();
}

// Saving a multi's or a program's arrangement off line saves the editor's copy; no word about the
// instrument is left standing behind the save dialog, and none comes after it.
TEST_F(NoInstrument, SavingAnArrangementOffLineLeavesNoBoxBehindTheSaveDialog)
{
    goOffLine();
    BankCont& bank = *main->BankCnt;
    struct Save {
        const char* name;
        std::function<void()> choose; // the save, chosen by mouse
    };
    const std::vector<Save> saves{
        {"Save Multi Arrangement As...",
         [&] {
             testsupport::clickWidget(*bank.ButMLT);
             ASSERT_TRUE(bank.SpGrid->isVisible());
             testsupport::ChoosePopupItem choose("Save Multi Arrangement As...");
             testsupport::clickWidget(*bank.mButFILE);
             ASSERT_TRUE(choose.ran());
         }},
        {"the program list's save of the program's arrangement",
         [&] {
             testsupport::clickWidget(*bank.ButPRG);
             QvrPrgGridControl& list = *bank.PRGGrid;
             ASSERT_TRUE(list.isVisible());
             ASSERT_GT(list.getRows(), 0);
             // The first row's name, with the right button; the pop-up's "save arrangement".
             Menu_Module::setMenuRunner([](const std::vector<Menu_Module::MenuItem>&) { return Int(3); });
             ctl::click(list, int(list.ColWidth[0]) + 20, int(list.HeadHeight + list.RowHeight / 2), Qt::RightButton);
             Menu_Module::setMenuRunner(nullptr);
         }},
    };
    int n = 0;
    for (const Save& save : saves) {
        SCOPED_TRACE(save.name);
        platform::closeNotice();
        testsupport::shownMessages().clear();
        std::string path;
        bool asked = false;
        bool noticeAtDialog = false;
        std::size_t messagesAtDialog = 0;
        platform::setFileDialogHandler([&](const platform::FileDialogRequest& r) -> std::optional<std::string> {
            path = editor.folders().path("Off Line " + std::to_string(++n) + r.extension);
            asked = true;
            noticeAtDialog = platform::noticeOpen();
            messagesAtDialog = testsupport::shownMessages().size();
            return path;
        });
        save.choose();
        ASSERT_TRUE(testsupport::settle());
        platform::setFileDialogHandler({});
        ASSERT_TRUE(asked) << "no save dialog";
        EXPECT_FALSE(noticeAtDialog) << "a box stood behind the save dialog: " << platform::noticeText();
        // After the dialog at most the word that the file was saved.
        for (std::size_t i = messagesAtDialog; i < testsupport::shownMessages().size(); ++i)
            EXPECT_EQ(testsupport::shownMessages()[i].find("instrument"), std::string::npos) << testsupport::shownMessages()[i];
        EXPECT_TRUE(platform::fileExists(path));
        if (SetupLoader* w = SetupLoader::existing())
            w->close();
        if (ProgramLoader* w = ProgramLoader::existing())
            w->close();
    }
}
