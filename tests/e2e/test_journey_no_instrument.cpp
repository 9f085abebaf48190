// A newcomer with no instrument attached: the editor says plainly that no instrument answered,
// in the main window and the MIDI setup window, and stays usable: the Mode menu opens the program
// and layer windows as the EDIT button does, File > Load says in the window what it cannot do
// yet, and Ctrl+Q quits from the File menu; Global Settings says at once that no instrument
// answered, and an arrangement is saved from the editor's copy with no box behind the save
// dialog; EDIT, a channel from the channel bar and a program from the main list show their
// program at once while the editor asks in the background whether the instrument is back.
// Menu items are chosen with mouse clicks on the shown menus.
#include "app/App.h"
#include "model/Declaration_Module.h"
#include "app/MenuBars.h"
#include "app/TMAIN.h"
#include "app/mainwin/BankCont.h"
#include "app/mainwin/ChannelCon.h"
#include "controls/ButtonChanClass.h"
#include "controls/ButtonFrame.h"
#include "controls/LCDClass.h"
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
#include "editors/midi/ProgressDialog.h"
#include "editors/midi/ReceivingWindow.h"
#include "midi/ClockWin.h"
#include "midi/MIDI_Module.h"
#include "midi/MIDI_OSX_Module.h"
#include "model/MtnProgClass.h"
#include "model/ObjectNameTexts.h"
#include "model/ObjProgramClass.h"
#include "model/Program_Banks_Module.h"
#include "platform/FileDialogs.h"
#include "platform/Files.h"
#include "platform/MenuConventions.h"
#include "platform/Notice.h"
#include "support/BusyMachine.h"
#include "support/EditorOnSimulator.h"
#include "support/GridClicks.h"
#include "support/LoaderRig.h"
#include "support/MenuClicks.h"
#include "support/WhileOpen.h"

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
                                           InstrumentPresence::kAnswerMs + testsupport::kBusyMachineMs));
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
                                       InstrumentPresence::kAnswerMs + testsupport::kBusyMachineMs));
    EXPECT_EQ(main->windowTitle(), "Vorlan Editor - No instrument answered");
    ASSERT_TRUE(chooseFromMenu(bar(), "MIDIMenu", "MIDIMidiSetup"));
    ASSERT_TRUE(MIDI_IO::exists() && MIDI_IO::instance().isVisible());
    EXPECT_EQ(MIDI_IO::instance().StatC->text(), "Not Connected");

    // The instrument comes: its identity reply clears it.
    editor.sim().setSilent(false);
    MIDI_Module::POLL();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return !InstrumentPresence::noAnswer(); }));
    EXPECT_EQ(main->windowTitle(), "Vorlan Editor");
    EXPECT_NE(MIDI_IO::instance().StatC->text(), "Not Connected");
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

TEST_F(NoInstrument, TheFileMenuEndsWithExitOnCtrlQ)
{
    QAction* quit = MenuBars::item(&bar(), "FileExit");
    ASSERT_NE(quit, nullptr);
    EXPECT_EQ(quit->isVisible(), !platform::usesMacMenuConventions());
    EXPECT_EQ(quit->text(), "Exit");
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

namespace {

// The identity request's watchdog runs: the editor still waits for the instrument to say who it
// is (a run-once timer of the editor's clock with the answer time as its period).
bool identityWatchdogRuns()
{
    for (platform::Timer* t : ClockWin::instance().findChildren<platform::Timer*>())
        if (t->mode() == platform::Timer::Mode::Single && t->period() == InstrumentPresence::kAnswerMs)
            return true;
    return false;
}

// The main display names the channel's program: its number, then its name.
std::string mainDisplayFault(BankCont& bank)
{
    const Int ch = D::CUR_CHANNEL;
    const std::string name = ObjectNames::shownName(Program_Banks_Module::MtnEDIT[std::size_t(ch)]().ProgramName());
    const std::string number = std::to_string(D::CUR_Prg[std::size_t(ch)]) + " ";
    const std::string& caption = bank.LCD_prg->Caption[0];
    if (caption.rfind(number, 0) != 0 || caption.find(name) == std::string::npos)
        return "the main display says \"" + caption + "\", channel " + std::to_string(ch + 1) + " holds " + number + name;
    return {};
}

std::string storedName(Int id) { return ObjectNames::shownName(D::MtnOBJ->Program[std::size_t(id)].Name()); }

} // namespace

// Off line the port watch asks every few seconds whether the instrument is back. Nothing the
// user does waits on that request: EDIT, a channel from the channel bar and a program from the
// main list show their program at once, with no receiving or progress window and no box, and the
// editor's deferred work is done while the request still waits for its answer.
TEST_F(NoInstrument, EditAChannelAndAProgramShowAtOnceWhileTheEditorAsksWhetherTheInstrumentIsBack)
{
    goOffLine();
    ASSERT_EQ(D::CUR_CHANNEL, 0);
    BankCont& bank = *main->BankCnt;
    testsupport::clickWidget(*bank.FrameView_prg->button("All Programs"));
    ASSERT_TRUE(testsupport::settle());
    auto chooseChannel = [&](int ch) {
        testsupport::clickWidget(*bank.ButCHN);
        ASSERT_TRUE(bank.SETCHANNEL->isVisible());
        testsupport::clickWidget(*bank.SETCHANNEL->ChanBut(ch));
    };
    struct Step {
        const char* name;
        std::function<void()> act;
        std::function<std::string()> shownAtOnce; // empty when right
    };
    const std::vector<Step> steps{
        {"EDIT", [&] { testsupport::clickWidget(*bank.ButEDIT); },
         [&]() -> std::string {
             if (!PrgCOMM::isOpen())
                 return "Program Common is not open";
             const std::string& caption = PrgCOMM::instance().LCD().Caption[0];
             if (caption.find(storedName(D::CUR_Prg[0])) == std::string::npos)
                 return "Program Common says \"" + caption + "\"";
             return mainDisplayFault(bank);
         }},
        {"program 2 from the main list",
         [&] { ASSERT_TRUE(testsupport::clickRowOf(*bank.PRGGrid, 2)); },
         [&]() -> std::string {
             if (D::CUR_Prg[0] != 2)
                 return "channel 1 plays " + std::to_string(D::CUR_Prg[0]);
             const std::string& caption = PrgCOMM::instance().LCD().Caption[0];
             if (caption.find(storedName(2)) == std::string::npos)
                 return "Program Common says \"" + caption + "\"";
             return mainDisplayFault(bank);
         }},
        {"channel 3 from the channel bar", [&] { chooseChannel(2); },
         [&]() -> std::string {
             if (D::CUR_CHANNEL != 2)
                 return "the current channel is " + std::to_string(D::CUR_CHANNEL + 1);
             const std::string& caption = PrgCOMM::instance().LCD().Caption[0];
             if (caption.find(storedName(D::CUR_Prg[2])) == std::string::npos)
                 return "Program Common says \"" + caption + "\"";
             return mainDisplayFault(bank);
         }},
    };
    ASSERT_NE(D::CUR_Prg[2], 2) << "channel 3 plays what channel 1 is given";
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        // The port watch's looks until it asks.
        for (int look = 0; look < MIDI_OSX_Module::kPollLooks; ++look)
            MIDI_OSX_Module::WatchPorts_Action();
        ASSERT_TRUE(identityWatchdogRuns()) << "the port watch did not ask";
        const int modalBefore = testsupport::modalBoxesShown();
        testsupport::ShowWatch<ReceivingWindow> receiving;
        testsupport::ShowWatch<ProgressDialog> progress;
        step.act();
        EXPECT_EQ(step.shownAtOnce(), "");
        ASSERT_TRUE(testsupport::settle());
        EXPECT_TRUE(identityWatchdogRuns()) << "the editor's work waited for the background request's answer";
        EXPECT_EQ(step.shownAtOnce(), "");
        EXPECT_EQ(receiving.shown() + progress.shown(), 0) << "it waited for an answer";
        EXPECT_EQ(testsupport::modalBoxesShown(), modalBefore);
        EXPECT_TRUE(testsupport::shownMessages().empty()) << testsupport::shownMessages().front();
        EXPECT_TRUE(InstrumentPresence::offLine());
    }
}
