#include "support/BusyMachine.h"
#include "support/EditorOnSimulator.h"
#include "support/TestEnvironment.h"

#include "app/App.h"
#include "editors/algorithm/AlgWin.h"
#include "editors/arp/ArpEdit.h"
#include "editors/keymap/KeyMSel.h"
#include "platform/Timer.h"
#include "app/MenuBars.h"
#include "app/TMAIN.h"
#include "editors/global/MasterVorlan.h"
#include "editors/layer/LAYR.h"
#include "editors/mixer/MixerP.h"
#include "editors/organ/ZuvWin.h"
#include "editors/program/New_ProgramModule.h"
#include "editors/shell/ProgramReplace.h"
#include "files/Default_Module.h"
#include "midi/InstrumentPresence.h"
#include "midi/PendingWrite.h"
#include "model/Arp_Module.h"
#include "model/MacModule.h"
#include "model/New_FXModule.h"
#include "model/Win_Manage_Module.h"
#include "model/Declaration_Module.h"
#include "model/Global_Module.h"
#include "files/ObjectDataFiles.h"
#include "editors/midi/MIDI_IO.h"
#include "midi/MIDI_Module.h"
#include "midi/MIDI_OSX_Module.h"
#include "platform/Files.h"
#include "platform/Notice.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace testsupport {

EditorOnSimulator::EditorOnSimulator()
{
    // The instrument's ports as a previous run saved them, so the opening routine connects them.
    platform::writeTextLines(MIDI_Module::midiSettingsPath(),
                             {"0", "0", "-1", "Vorlan MIDI 1", "", "Vorlan MIDI 1"});
}

EditorOnSimulator::~EditorOnSimulator()
{
    if (running_)
        quit();
    if (MIDI_IO::exists())
        delete &MIDI_IO::instance();
}

void EditorOnSimulator::start()
{
    App& app = App::instance();
    app._ApplicationAddMenuHandlers();
    app.setMenuBar(MenuBarAppBlm::instance());
    app.clearLifecycleTrace();
    const bool settingsFound = platform::fileExists(
        Default_Module::Get_PREFER_path(MacModule::INI_FILE.empty() ? "tvoredit.ini" : MacModule::INI_FILE));
    app.Open_Editor();
    // An editor that found its folders in another's use stops there, as the application does.
    if (!app.foldersInUse()) {
        // A start that went on is a fresh start: nothing an earlier run of the editor showed of a
        // channel's program, or recorded of the instrument and its own work, is kept for this one
        // (the tests of a program run one editor after another, and the editor restarts itself).
        EXPECT_TRUE(New_ProgramModule::valuesClear()) << "the start kept values of an earlier run";
        EXPECT_TRUE(Arp_Module::valuesClear()) << "the start kept arpeggiator values of an earlier run";
        EXPECT_TRUE(InstrumentPresence::keptNothing()) << "the start kept what an earlier run had to send again";
        EXPECT_TRUE(ProgramReplace::recordsClear()) << "the start kept the instrument's changes of an earlier run";
        EXPECT_FALSE(PendingWrite::waiting()) << "the start kept a write of an earlier run waiting";
        EXPECT_TRUE(New_FXModule::noneBypassed()) << "the start kept an earlier run's bypassed boxes";
        if (!settingsFound)
            EXPECT_EQ(Win_Manage_Module::Pref_Control, Win_Manage_Module::defaultPrefControl())
                << "the start kept an earlier run's preferences";
        Mtn_File_Module::PreLoad_Mtn();
    }
    running_ = true;
}

bool EditorOnSimulator::goOffLine()
{
    sim_.setSilent(true);
    InstrumentPresence::waitTimedOut("a test's wait");
    platform::closeNotice();
    testsupport::shownMessages().clear();
    return InstrumentPresence::offLine();
}

bool EditorOnSimulator::startOffLine()
{
    sim_.setSilent(true);
    Declaration_Module::CUR_CHANNEL = 0;
    Declaration_Module::CUR_LAYER = 0;
    start();
    TMAIN::instance().showMe();
    return pumpUntil([] { return InstrumentPresence::noAnswer(); }, InstrumentPresence::kAnswerMs + kBusyMachineMs);
}

void EditorOnSimulator::quit()
{
    App::instance().Close_Editor();
    running_ = false;
}

void EditorOnSimulator::closeWindows()
{
    if (LAYR::exists())
        delete &LAYR::instance();
    // The channel mixer goes as its close box would take it: a hidden mixer would keep what its
    // last activation left (a program editor's activation skips the next receive), and the next
    // journey's opening would find it.
    if (MixerP::exists())
        delete &MixerP::instance();
    // The Global Settings window too: hidden, it would be found open by the next journey, whose
    // instrument it never put into its global mode.
    if (MasterVorlan::exists())
        delete MasterVorlan::existing();
    // The algorithm window too: hidden, it would stay in the algorithm editing of the layer it
    // entered, and the next journey's opening would show that layer.
    if (AlgWin* w = AlgWin::existing())
        delete w;
    // And the key map selector: hidden, it would keep its list and selected row for the next.
    if (KeyMSel* w = KeyMSel::existing())
        delete w;
    // And the organ window and the arpeggiator window, which their close boxes delete. Hidden,
    // the organ window would be the one the next journey opens, its panels never opened again:
    // the editor's start resets every control, also the mark the panels' opening gives a knob
    // that sends once the hand lets go, so a wheel on such a knob at its end sent nothing where a
    // fresh window sends its value. The arpeggiator window would go on following the next
    // journey's channel switches, asking the instrument for each channel's arpeggiator.
    if (ZuvWin* w = ZuvWin::existing())
        delete static_cast<QWidget*>(w);
    if (ArpEdit* w = ArpEdit::existing())
        delete static_cast<QWidget*>(w);
    if (TMAIN* w = TMAIN::existing()) {
        w->JustQuit = true;
        delete static_cast<QWidget*>(w);
    }
    for (QWidget* w : QApplication::topLevelWidgets())
        w->hide();
}

bool EditorOnSimulator::identify(int timeoutMs)
{
    MIDI_Module::POLL();
    return pumpUntil([] { return Global_Module::offline; }, timeoutMs);
}

} // namespace testsupport
