// What a window asks of a window built elsewhere goes through a hook; a hook left unset only logs
// that it is not installed. The running editor installs every such hook that a user can reach
// before any window opens, so nothing a user clicks ends in that line.
#include "controls/LibControl.h"
#include "controls/QvrCont.h"
#include "editors/layer/GEN_StrLayer_Module.h"
#include "editors/master/New_MasterControls.h"
#include "editors/program/PrgCOMM.h"
#include "editors/program/ProgramPageHooks.h"
#include "editors/program/Program_Menu_Module.h"
#include "librarian/Prg_LIB.h"
#include "model/SetupArrangeClass.h"
#include "app/TMAIN.h"
#include "editors/fx/FXMODWin.h"
#include "editors/global/MasterVorlan.h"
#include "editors/layer/LAYR.h"
#include "editors/midi/M_REC.h"
#include "editors/select/ProgSelect.h"
#include "editors/select/SetupSel.h"
#include "editors/setup/SetupPageHooks.h"
#include "editors/shell/MainWindowSeam.h"
#include "files/BankLoad.h"
#include "files/SingleObjectFiles.h"
#include "midi/Key_Piano_Module.h"
#include "midi/MidiWindows.h"
#include "midi/PendingWrite.h"
#include "midi/ReceiveHooks.h"
#include "midi/Write_Module.h"
#include "model/Global_Module.h"
#include "model/StoredObjectViews.h"
#include "model/VPTClass.h"
#include "model/ViewHub.h"
#include "model/Win_Manage_Module.h"
#include "support/EditorOnSimulator.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// The table is kept by hand and only its rows are checked, so a new hook of this kind needs a row
// of its own here. One whose absence is silent belongs in the next test instead.
TEST(InstalledHooks, TheRunningEditorInstallsEveryHookWhoseAbsenceOnlyLogs)
{
    // The rows never ask this object for a hook. They read namespaces and static members, which
    // are state of the whole process, so the editor is here for what its start puts there.
    testsupport::EditorOnSimulator editor;
    // This has to come before the table: each row turns its hook into a plain bool as the table is
    // built, so a table built earlier would keep the state from before the start.
    editor.start();
    const auto& pages = ProgramPageHooks::hooks();
    // Each row asks only whether a hook is set; none is called, so no window or dialog opens from
    // here. Accessors such as PrgCOMM::editLayer() need their parentheses: a bare function name
    // converts to true, and the row would pass with the hook unset. The text is used only in the
    // failure message.
    const std::vector<std::pair<std::string, bool>> hooks{
        {"librarian: select program", bool(Prg_LIB::hooks().selectProgram)},
        {"librarian: edit program", bool(Prg_LIB::hooks().editProgram)},
        {"librarian: mouse piano", bool(Prg_LIB::hooks().piano)},
        {"librarian: help", bool(Prg_LIB::hooks().help)},
        {"library panel: edit menu", bool(LibControl::hooks().editMenu)},
        {"library panel: MIDI menu", bool(LibControl::hooks().midiMenu)},
        {"arrangement: destination dialog", bool(SetupArrangeClass::hooks().chooseDestination)},
        {"pads: program selector", bool(controls::padControlHooks().programSelector)},
        {"program menu: other editors", bool(Program_Menu_Module::otherCommand())},
        {"program-common window: layer editor", bool(PrgCOMM::editLayer())},
        {"layer mixer: favourites", bool(GEN_StrLayer_Module::favourites().pop)},
        {"global settings: intonation selector", bool(New_MasterModule::settingsWindowHooks().intonationSelector)},
        {"pages: layer parameter", bool(pages.LAY_Parameter)},
        {"pages: layer value menu", bool(pages.PopMenuLayerPar)},
        {"pages: block field", bool(pages.LAY_Mod_Parameter)},
        {"pages: common parameter", bool(pages.COM_Parameter)},
        {"pages: FX chain selector", bool(pages.FXSelect_ShowMe)},
        {"pages: song selector", bool(pages.SongSelect_ShowMe)},
        {"pages: algorithm bank", bool(pages.AlgBank_ShowMe)},
        {"pages: key map selector", bool(pages.KeyMSel_ShowMe)},
        {"pages: intonation selector", bool(pages.PatIntEdit_ShowMe)},
    };
    // EXPECT and not ASSERT, so one run names every missing hook instead of stopping at the first.
    for (const auto& [name, installed] : hooks)
        EXPECT_TRUE(installed) << name << " is not installed";
}

// Hooks whose absence does nothing at all: a lower layer calls them and, unset, the path it
// serves is silent (no window repaints, nothing is sent, no dialog opens). The running editor
// installs each of them at start-up, or, for the main window's, when that window is built.
TEST(InstalledHooks, TheRunningEditorInstallsEveryHookWhoseAbsenceIsSilent)
{
    // Starts an editor of its own and does not count on the test above, so this test also holds
    // when a filter runs it alone.
    testsupport::EditorOnSimulator editor;
    editor.start();
    // These four are taken after the start, so the rows see the installed state whether an
    // accessor hands over a reference or a copy.
    const auto& seam = MainWindowSeam::hooks();
    const auto& midi = MidiWindows::hooks();
    const auto& setupPages = New_SetupModule::pageHooks();
    const auto& layer = LAYR::hooks();
    // Read before the main window is shown below. A hook that is first set by showing that window
    // would fail here, which keeps the two tables apart: a row belongs here only if its hook must
    // be ready without the window.
    const std::vector<std::pair<std::string, bool>> atStartUp{
        {"main window: front editor", bool(seam.frontEditor)},
        {"main window: quitting", bool(seam.quitting)},
        {"main window: user programs listed", bool(seam.listUserPrograms)},
        {"main window: user multis listed", bool(seam.listUserMultis)},
        {"main window: stored programs written", bool(seam.storedProgramsWritten)},
        {"main window: window menu", bool(seam.windowMenu)},
        {"main window: copy zone", bool(seam.copyZone)},
        {"main window: paste zone", bool(seam.pasteZone)},
        {"main window: select program", bool(seam.selectProgram)},
        {"main window: select multi", bool(seam.selectMulti)},
        {"main window: write stored multi", bool(seam.writeStoredMulti)},
        {"main window: select channel", bool(seam.selectChannel)},
        {"main window: edit multi changed", bool(seam.editMultiChanged)},
        {"main window: hide program search", bool(seam.hideProgramSearch)},
        {"main window: clear object status", bool(seam.clearObjectStatus)},
        {"MIDI windows: off line", bool(midi.reportOffLine)},
        {"MIDI windows: on line", bool(midi.reportOnLine)},
        {"MIDI windows: port lists", bool(midi.displayDevices)},
        {"MIDI windows: note timer", bool(midi.TimerNote_Action)},
        {"MIDI windows: receive progress", bool(midi.ShowRecR)},
        {"MIDI windows: spool window", bool(midi.spoolWindow)},
        {"MIDI windows: transmit dialog", bool(midi.showTransmitDialog)},
        {"MIDI windows: run stopped", bool(midi.runStopped)},
        {"setup pages: zone program chosen", bool(setupPages.programChosen)},
        {"setup pages: song selector", bool(setupPages.songSelector)},
        {"setup pages: zone chosen", bool(setupPages.zoneChosen)},
        {"layer bar: file menu", bool(layer.popUpFile)},
        {"layer bar: write program", bool(layer.writeProgram)},
        {"layer files: send edit layer", bool(Mtn_File_Module::editSendHooks.sendEditLayer)},
        {"bank files: repaint list", bool(Mtn_File_Module::repaintList)},
        {"arrangement: user programs changed", bool(SetupArrangeClass::hooks().userProgramsChanged)},
        {"arrangement: user multis changed", bool(SetupArrangeClass::hooks().userMultisChanged)},
        {"writes: program written", bool(PendingWrite::programWritten)},
        {"writes: multi written", bool(PendingWrite::multiWritten)},
        {"writes: algorithm saved as", bool(Write_Module::AlgorithmSavedAs)},
        {"bulk receive: list refresh", bool(M_REC::ListRefresh())},
        {"program selector: librarian", bool(ProgSelect::openLibrarian())},
        {"setup selector: multi mode", bool(SetupSel::toMultiMode())},
        {"FX modulation: write dialog", bool(FXMODWin::writeDialog())},
        {"info page: table controls", bool(VPTClass::tableControlSink())},
        {"global settings: program mode", bool(MasterVorlan::hooks().toProgramMode)},
        {"global settings: main window repaint", bool(MasterVorlan::hooks().mainWindowRepaint)},
        {"keyboard player: status", bool(Key_Piano_Module::hooks().showStatus)},
        {"keyboard player: note", bool(Win_Manage_Module::PlayNoteON)},
        {"stored FX chains: chain selector", bool(ReceiveHooks::storedChainsRepaint)},
        {"program change over edits: the question", bool(ReceiveHooks::programPlayedOverEdits)},
    };
    // Missing hooks are reported without ending the test, so the main window is still shown and
    // its own table checked in the same run.
    for (const auto& [name, installed] : atStartUp)
        EXPECT_TRUE(installed) << name << " is not installed";

    // The rows of the next table are about hooks that come with the main window, so it must exist
    // before they are read. Moving this call below the table would record them as unset, and
    // moving it above the first table would let the window supply a hook that the start ought to
    // have installed.
    TMAIN::instance().showMe();
    using Stored = StoredObjectViews::Views;
    // Two kinds of row. The first five read a single hook each. The last three pass a pointer to a
    // member of Views and ask only that the answer is not null, so they tell that the lookup found
    // something for that member, but not which view it was or how many there are.
    const std::vector<std::pair<std::string, bool>> withTheMainWindow{
        {"bank view redraw", bool(Global_Module::BankViewRedraw)},
        {"stored program: list repaint", bool(ReceiveHooks::programListRepaint)},
        {"stored program: current program", bool(ReceiveHooks::currentProgramShown)},
        {"stored program: properties window", bool(ReceiveHooks::programPropertiesShown)},
        {"zone summary reply: zone strip", bool(ReceiveHooks::zoneStripShown)},
        {"stored multi: multi list", firstWith(&Stored::multiGridRedraw) != nullptr},
        {"stored multi: zone strip", firstWith(&Stored::zoneStrip) != nullptr},
        {"stored multi: zone tiles", firstWith(&Stored::zoneTile) != nullptr},
    };
    for (const auto& [name, installed] : withTheMainWindow)
        EXPECT_TRUE(installed) << name << " is not installed";
    // The window is destroyed here, while the editor is still alive: the editor is a local of this
    // test and goes only at the closing brace. The loops above use EXPECT, so this line is reached
    // even when hooks are missing. existing() may give null, and then there is nothing to delete.
    // Deleting through QWidget still destroys the whole window, as its destructor is virtual.
    if (TMAIN* w = TMAIN::existing())
        delete static_cast<QWidget*>(w);
}

} // namespace
