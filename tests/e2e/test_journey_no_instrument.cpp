// A newcomer with no instrument attached: the editor says plainly that no instrument answered,
// in the main window and the MIDI setup window, and stays usable: the Mode menu opens the program
// and layer windows as the EDIT button does, File > Load says in the window what it cannot do
// yet, and Ctrl+Q quits from the File menu. Menu items are chosen with mouse clicks on the shown
// menus.
#include "app/App.h"
#include "model/Declaration_Module.h"
#include "app/MenuBars.h"
#include "app/TMAIN.h"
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
#include "support/EditorOnSimulator.h"
#include "support/MenuClicks.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

#include <gtest/gtest.h>

namespace D = Declaration_Module;
using testsupport::chooseFromMenu;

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
        if (LAYR::exists())
            delete &LAYR::instance();
        if (TMAIN* w = TMAIN::existing())
            delete static_cast<QWidget*>(w);
        for (QWidget* w : QApplication::topLevelWidgets())
            w->hide();
    }
    QMenuBar& bar() { return *App::instance().menuBar(); }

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
