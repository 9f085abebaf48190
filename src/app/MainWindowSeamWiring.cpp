// Installs what the editor windows ask of the main window and the application
// (editors/shell/MainWindowSeam.h). Installed when the library loads, before any window can
// exist, so every window (and every test that makes one) is served the same way.
#include "app/App.h"
#include "app/CommandModule.h"
#include "app/EditorCommands.h"
#include "app/Menu_Module.h"
#include "app/Mtn_Program_Setup_Module.h"
#include "app/TMAIN.h"
#include "controls/StatClass.h"
#include "app/mainwin/BankCont.h"
#include "app/mainwin/BankLists.h"
#include "app/mainwin/ZoneArrayCont.h"
#include "controls/ButtonFrame.h"
#include "controls/QvrGridControl.h"
#include "controls/QvrPrgGridControl.h"
#include "editors/shell/MainWindowSeam.h"
#include "editors/setup/SetupWin.h"
#include "editors/setup/SetupZoneCon.h"
#include "editors/shell/Openers.h"
#include "midi/Master_Module.h"
#include "model/Declaration_Module.h"
#include "model/MultiClass.h"
#include "model/Program_Banks_Module.h"
#include "model/ProgramSelection.h"
#include "model/Win_Manage_Module.h"

#include <algorithm>

namespace {

[[maybe_unused]] const bool installed = [] {
    using Int = MainWindowSeam::Int;
    auto& h = MainWindowSeam::hooks();
    h.frontEditor = [](Int code) {
        if (App::exists())
            App::instance().FRM_FunctionSet(code);
    };
    h.quitting = [] {
        if (App::exists() && (App::instance().cancelquit || App::instance().quitting()))
            return true;
        const TMAIN* main = TMAIN::existing();
        return main && main->JustQuit;
    };
    h.listUserPrograms = [](Int id) {
        TMAIN::ifOpen([id](TMAIN& main) {
            if (TMAIN_Module::ListWrittenUserPrograms(*main.BankCnt) && id > 0)
                main.BankCnt->PRGGrid->SetValue(id, false);
        });
    };
    h.programWrittenOver = [](Int id) { Mtn_Program_Setup_Module::programWrittenOver(id); };
    h.storedProgramsWritten = [] {
        TMAIN::ifOpen([](TMAIN& main) {
            BankCont& bank = *main.BankCnt;
            if (TMAIN_Module::ListWrittenUserPrograms(bank))
                bank.PRGGrid->SetValue(Declaration_Module::CUR_Prg[std::size_t(std::clamp<Int>(
                                           Declaration_Module::CUR_CHANNEL, 0, 15))],
                                       false);
            bank.showStoredProgram();
            // In multi mode the zone rows, and the multi window's zone strip, name the zones'
            // programs as the store now does.
            if (Win_Manage_Module::Mtn_Mode == 1) {
                bank.showEditMulti();
                if (SetupWin::isOpen() && SetupWin::instance().ZonePanel)
                    SetupWin::instance().ZonePanel->UpdateZN(std::clamp<Int>(Declaration_Module::CUR_CHANNEL, 0, 15));
            }
        });
    };
    // After a write the multi list shows the user view, with no row selected (the written multi
    // is in it; the user picks a row).
    h.listUserMultis = [](Int) { TMAIN::ifOpen([](TMAIN& main) { TMAIN_Module::Org_User_Mlt(*main.BankCnt); }); };
    h.windowMenuOnContextClick = [] { return Menu_Module::windowMenuOnContextClick(); };
    h.windowMenu = [](QWidget* window, Int x, Int y) { Menu_Module::PopNAMM(window, x, y); };
    h.copyZone = [](Int zone) { EditorCommands::CopyZone(zone); };
    h.pasteZone = [](Int zone) { return EditorCommands::PasteZone(zone); };
    h.selectProgram = [](Int channel, Int id) { return CommandModule::Select_Program(channel, id); };
    h.selectMulti = [](Int id) { return TMAIN_Module::Select_Setup(id); };
    h.writeStoredMulti = [](Int number) { Win_Manage_Module::Editor_ROM_Functions(155, 3, number); };
    h.selectChannel = [](Int channel) {
        if (Win_Manage_Module::Mtn_Mode != 1) {
            TMAIN_Module::Select_ProgramChannel(channel);
            return;
        }
        // In multi mode the channel is a zone: it becomes the current zone as a choice of zone
        // makes it (the multi window, when open, shows it), and program mode's channel stays.
        if (channel < 0 || channel > 15)
            return;
        if (Declaration_Module::Setup_Win) {
            TMAIN_Module::open("edit-zone", channel);
            return;
        }
        Declaration_Module::CUR_CHANNEL = channel;
        Mtn_Program_Setup_Module::zCUR_CHANNEL = channel;
        ProgramSelection::currentChannelShown();
    };
    h.pressChannelButton = [](Int channel) { CommandModule::Select_ProgramChannel(channel); };
    // The edit multi is what plays: the display and the zone rows show it as it stands, also
    // where the store no longer holds the multi it came from (the instrument said it has none
    // under that ID). Without an edit multi they show the stored one.
    h.editMultiChanged = [] {
        TMAIN::ifOpen([](TMAIN& main) {
            if (!main.BankCnt->ZoneArr->isVisible())
                return;
            MultiClass* edit = Program_Banks_Module::MtnSET ? Program_Banks_Module::MtnSET.get() : nullptr;
            if (edit && edit->Calculate_Offsets())
                main.BankCnt->showEditMulti();
            else
                main.BankCnt->showMulti(Declaration_Module::CUR_SetNo);
        });
    };
    h.hideProgramSearch = [] { TMAIN::ifOpen([](TMAIN& main) { main.BankCnt->FrameView_prg->hideSearch(); }); };
    h.clearObjectStatus = [] { TMAIN::ifOpen([](TMAIN& main) { main.StatO->setCaption({}); }); };
    // A delete question leaves the main window's next activation without its mode command.
    Master_Module::setBeforeDeleteQuestion([] {
        if (TMAIN* main = TMAIN::existing())
            main->NoDump = true;
    });
    return true;
}();

} // namespace
