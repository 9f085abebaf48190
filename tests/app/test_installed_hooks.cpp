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
#include "support/EditorOnSimulator.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

TEST(InstalledHooks, TheRunningEditorInstallsEveryHookWhoseAbsenceOnlyLogs)
{
    testsupport::EditorOnSimulator editor;
    editor.start();
    const auto& pages = ProgramPageHooks::hooks();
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
    for (const auto& [name, installed] : hooks)
        EXPECT_TRUE(installed) << name << " is not installed";
}

} // namespace
