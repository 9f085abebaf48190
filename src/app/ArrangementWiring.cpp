#include "app/ArrangementWiring.h"

#include "app/TMAIN.h"
#include "app/mainwin/BankCont.h"
#include "app/mainwin/BankLists.h"
#include "controls/QvrGridControl.h"
#include "controls/QvrPrgGridControl.h"
#include "files/BankLoad.h"
#include "model/SetupArrangeClass.h"
#include "midi/IOClass.h"
#include "tables/Mtn_File_Module.h"

namespace ArrangementWiring {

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
}

} // namespace ArrangementWiring
