#include "app/LoaderWiring.h"

#include "app/CommandModule.h"
#include "app/mainwin/MainFunctions.h"
#include "editors/loader/ArrangementPanel.h"
#include "editors/loader/ObjSelect.h"
#include "editors/loader/ProgCont.h"
#include "editors/loader/ProgramLoader.h"
#include "editors/loader/SetupLoader.h"
#include "editors/midi/M_REC_SM.h"
#include "model/Declaration_Module.h"
#include "model/Program_Banks_Module.h"
#include "model/SetupArrangeClass.h"

#include <algorithm>

namespace D = Declaration_Module;

namespace LoaderWiring {

void install()
{
    using Int = int64_t;
    SetupArrangeClass::hooks().chooseDestination = [](const SetupArrangeClass& a, std::string_view kind, Int current,
                                                      const std::string& text) {
        return ObjSelect::Choose(a, kind, current, text);
    };
    ArrangementPanel::hooks().selectProgram = [](Int channel, Int id) { CommandModule::Select_Program(channel, id); };
    // The received edit program goes to the program loader's panel (which reads the channel's
    // edit buffer itself once the window has closed).
    M_REC_SM::KeywordActions()["LoadToPrgLoader"] = [](M_REC_SM& w) {
        const std::size_t channel = std::size_t(std::clamp<Int>(w.ChanX, 0, 15));
        if (auto& buffer = Program_Banks_Module::MtnEDIT[channel]; buffer)
            if (ProgCont* panel = ProgramLoader::instance().ArrPrgC)
                panel->ReceivePrgEdit(buffer());
    };

    auto channelProgram = [](Int channel) {
        return D::CUR_Prg[std::size_t(std::clamp<Int>(channel, 0, 15))];
    };
    TMAIN_Module::setOpener("program-arrangement-load", [channelProgram](Int channel, Int) {
        ProgramLoader::instance().LoadProgram(channelProgram(channel), channel);
    });
    // The program-common and organ File menus' "Save Program : ... As..." save the channel's
    // current program as the program bank's Save does: the loader gathers it with what it
    // depends on, saves it and says so.
    TMAIN_Module::setOpener("program-arrangement-save", [channelProgram](Int channel, Int) {
        ProgramLoader::instance().SaveProgram(channelProgram(channel), std::clamp<Int>(channel, 0, 15));
    });
    TMAIN_Module::setOpener("program-loader", [](Int channel, Int program) {
        ProgramLoader::instance().ShowMeX(channel, program);
    });
    TMAIN_Module::setOpener("multi-arrangement-save", [](Int multi, Int) { SetupLoader::instance().SaveSetup(multi); });
    TMAIN_Module::setOpener("multi-arrangement-load", [](Int multi, Int) { SetupLoader::instance().LoadSetup(multi); });
    TMAIN_Module::setOpener("multi-loader", [](Int multi, Int) { SetupLoader::instance().ShowMeX(multi); });
}

} // namespace LoaderWiring
