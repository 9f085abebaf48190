// Quitting after a session with windows opened and closed along the way (the template kit, the
// channel mixer, the MIDI setup, the global settings, the master FX) and Program Common, the layer
// window and the program librarian still open: File > Quit, the question about the channel's
// unsaved edits answered Quit, ends the application's event loop and leaves no window of the
// editor shown, also when a window that only hides on the user's close is still open.
#include "app/App.h"
#include "app/TMAIN.h"
#include "app/mainwin/BankCont.h"
#include "controls/ButtonFrame.h"
#include "controls/Button_Class.h"
#include "controls/ControlEvents.h"
#include "editors/layer/LAYR.h"
#include "editors/program/PrgCOMM.h"
#include "librarian/Prg_LIB.h"
#include "model/Declaration_Module.h"
#include "model/MtnProgClass.h"
#include "model/Program_Banks_Module.h"
#include "support/EditorOnSimulator.h"
#include "support/JourneyHelpers.h"
#include "support/LayerEdits.h"
#include "support/MenuClicks.h"

#include <QApplication>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>

#include <gtest/gtest.h>

namespace D = Declaration_Module;

namespace {

using testsupport::clickButton;

// The editor's windows on screen.
std::vector<QWidget*> shownWindows()
{
    std::vector<QWidget*> shown;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            shown.push_back(w);
    return shown;
}

std::vector<std::string> titles(const std::vector<QWidget*>& windows)
{
    std::vector<std::string> names;
    for (QWidget* w : windows)
        names.push_back(w->windowTitle().toStdString());
    return names;
}

// Chooses an item from a menu of the bar; a command that no menu offers (a null menu, as the
// template kit's developer command) runs by its name.
bool choose(QMenuBar& bar, const char* menu, const char* item)
{
    if (!menu)
        return App::instance().menuItemChosen(item);
    return testsupport::chooseFromMenu(bar, menu, item);
}

} // namespace

// The windows left open at the quit besides Program Common and the librarian: none, or one
// that only hides when the user closes it.
class QuitWithWindowsOpen : public ::testing::TestWithParam<std::vector<std::pair<const char*, const char*>>> {};

TEST_P(QuitWithWindowsOpen, QuitWithProgramCommonAndTheLibrarianOpenEndsTheApplication)
{
    D::CUR_CHANNEL = 0;
    testsupport::EditorOnSimulator editor;
    editor.start();
    ASSERT_TRUE(editor.identify());
    TMAIN& main = TMAIN::instance();
    main.showMe();
    BankCont& bank = *main.BankCnt;
    clickButton(*bank.FrameView_prg->button("All Programs"));
    ASSERT_TRUE(testsupport::settle());
    QMenuBar& bar = *App::instance().menuBar();

    // Windows opened and closed again from the menus (the template kit by its command), as in a long session.
    const std::pair<const char*, const char*> openedAndClosed[] = {
        {nullptr, "DebugTemplateKit"}, {"ModePROGRAMEDIT", "SETUPEDITMixer"}, {"MIDIMenu", "MIDIMidiSetup"},
        {"ModeMenu", "ModeMASTER"},
    };
    for (const auto& [menu, item] : openedAndClosed) {
        const std::vector<QWidget*> before = shownWindows();
        ASSERT_TRUE(choose(bar, menu, item)) << item;
        ASSERT_TRUE(testsupport::settle());
        std::vector<QWidget*> opened;
        for (QWidget* w : shownWindows())
            if (std::find(before.begin(), before.end(), w) == before.end())
                opened.push_back(w);
        ASSERT_EQ(opened.size(), 1u) << item;
        const QPointer<QWidget> window(opened[0]);
        ctl::key(*window, Qt::Key_Escape);
        if (window && window->isVisible())
            window->close(); // a window that Escape does not close, closed by its title bar
        ASSERT_TRUE(testsupport::settle());
        EXPECT_TRUE(!window || !window->isVisible()) << item;
    }

    for (const auto& [menu, item] : GetParam()) {
        ASSERT_TRUE(choose(bar, menu, item)) << item;
        ASSERT_TRUE(testsupport::settle());
    }
    // Program Common and the librarian open; the program on channel 1 edited.
    clickButton(*bank.ButEDIT);
    ASSERT_TRUE(PrgCOMM::isOpen());
    clickButton(*bank.mButLIB);
    ASSERT_TRUE(Prg_LIB::existing() && Prg_LIB::existing()->isVisible());
    ASSERT_TRUE(testsupport::settle());
    // Pan 1 on the layer window's OUTPUT page turned up.
    ASSERT_TRUE(testsupport::chooseFromMenu(bar, "ModePROGRAMEDIT", "PROGRAMEDITLayer"));
    ASSERT_TRUE(LAYR::exists() && Declaration_Module::LAYR_Win);
    ASSERT_TRUE(testsupport::settle());
    const int64_t panned = testsupport::turnPanOneUp();
    ASSERT_NE(panned, 0);
    ASSERT_TRUE(Program_Banks_Module::MtnEDIT[0]().UnsavedEdits);
    ASSERT_TRUE(testsupport::settle());

    // File > Quit inside the application's own event loop; the question is answered Quit.
    testsupport::setMessageAnswer(1);
    testsupport::shownMessages().clear();
    bool quitChosen = false;
    QTimer::singleShot(0, [&] { quitChosen = testsupport::chooseFromMenu(bar, "FileMenu", "FileExit"); });
    // Only a bound for a failing run: a quit that works ends the loop long before.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    guard.start(20000);
    const int result = QApplication::exec();
    guard.stop();
    EXPECT_TRUE(quitChosen);
    ASSERT_EQ(testsupport::shownMessages().size(), 1u);
    EXPECT_NE(testsupport::shownMessages()[0].find("program on channel 1 has unsaved edits"), std::string::npos);
    EXPECT_EQ(result, 0) << "the event loop ran on after Quit";
    EXPECT_EQ(titles(shownWindows()), std::vector<std::string>{});
    editor.quit();
    testsupport::EditorOnSimulator::closeWindows();
}

INSTANTIATE_TEST_SUITE_P(Journey, QuitWithWindowsOpen,
                         ::testing::Values(std::vector<std::pair<const char*, const char*>>{},
                                           std::vector<std::pair<const char*, const char*>>{{nullptr, "DebugTemplateKit"}},
                                           std::vector<std::pair<const char*, const char*>>{{"MIDIMenu", "MIDIMidiSetup"}}));
