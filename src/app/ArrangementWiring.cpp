#include "app/ArrangementWiring.h"

#include "app/TMAIN.h"
#include "app/mainwin/BankCont.h"
#include "app/mainwin/BankLists.h"
#include "app/mainwin/MainFunctions.h"
#include "controls/QvrGridControl.h"
#include "controls/QvrPrgGridControl.h"
#include "files/ArrangementFiles.h"
#include "files/BankLoad.h"
#include "midi/IOClass.h"
#include "model/Declaration_Module.h"
#include "model/MtnClass.h"
#include "model/MtnProgClass.h"
#include "model/ObjectNameTexts.h"
#include "model/Program_Banks_Module.h"
#include "platform/Dialogs.h"
#include "tables/Mtn_File_Module.h"

namespace ArrangementWiring {

namespace {

// The channel's program (its edit buffer) with its chains and algorithms from the editor's store,
// saved as a program arrangement file; its program chunk carries 0, the edit buffer's ID.
void saveChannelProgram(int64_t channel)
{
    if (channel < 0 || channel > 15 || !Program_Banks_Module::MtnEDIT[std::size_t(channel)] ||
        !Declaration_Module::MtnOBJ)
        return;
    if (!Program_Banks_Module::MtnEDIT[std::size_t(channel)]->holdsProgram()) {
        platform::messageBox("The program on channel " + std::to_string(channel + 1) +
                             " has not arrived from the instrument yet; there is nothing to save.");
        return;
    }
    ObjProgramClass program;
    program.Convert(Program_Banks_Module::MtnEDIT[std::size_t(channel)]());
    auto arrangement = SetupArrangeClass::ForProgram(Declaration_Module::MtnOBJ(), program, 0, channel,
                                                     ArrangementFiles::factoryStore());
    if (!arrangement) {
        platform::messageBox("The program on channel " + std::to_string(channel + 1) + " cannot be saved.");
        return;
    }
    ArrangementFiles::SaveProgramAs(*arrangement, 0, ObjectNames::shownName(program.Name()));
}

} // namespace

void install()
{
    SetupArrangeClass::hooks().userProgramsChanged = [] {
        TMAIN::ifOpen([](TMAIN& main) { TMAIN_Module::ListWrittenUserPrograms(*main.BankCnt); });
    };
    SetupArrangeClass::hooks().userMultisChanged = [] {
        TMAIN::ifOpen([](TMAIN& main) { TMAIN_Module::Org_User_Mlt(*main.BankCnt); });
    };
    // A bank read into the store repaints the list that shows its kind: the main window's
    // program or multi list, the FX chain selector's list while it is open.
    Mtn_File_Module::repaintList = [](int typeCode) {
        if (typeCode == Mtn_File_Module::kTypeProgram)
            TMAIN::ifOpen([](TMAIN& main) { main.BankCnt->PRGGrid->PaintMe(); });
        else if (typeCode == Mtn_File_Module::kTypeMulti)
            TMAIN::ifOpen([](TMAIN& main) { main.BankCnt->SpGrid->PaintMe(); });
        else if (typeCode == Mtn_File_Module::kTypeFXChain)
            TransferHooks::listChanged(typeCode);
    };
    TMAIN_Module::setOpener("program-arrangement-save", [](int64_t channel, int64_t) { saveChannelProgram(channel); });
}

} // namespace ArrangementWiring
