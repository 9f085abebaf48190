#include "app/mainwin/MainFunctions.h"

#include "model/Declaration_Module.h"
#include "app/EditorCommands.h"
#include "app/Mtn_Program_Setup_Module.h"
#include "app/TMAIN.h"
#include "model/Win_Manage_Module.h"
#include "app/mainwin/BankCont.h"
#include "app/mainwin/BankLists.h"
#include "app/mainwin/ChannelCon.h"
#include "controls/ButtonFrame.h"
#include "model/ProgramSelection.h"

#include <QDebug>
#include <QPoint>

#include <map>

namespace TMAIN_Module {

namespace D = Declaration_Module;

void Belmar_SelectMode(Int mode)
{
    switch (mode) {
    case 0:
        if (!Mtn_Program_Setup_Module::Change_Mode(1))
            return;
        TMAIN::ifOpen([](TMAIN& w) { w.BankCnt->Arrange_Me(1); });
        if (D::CUR_MULTI < 1)
            D::CUR_MULTI = 1;
        // The zones' programs come into their buffers, then the current zone is shown; a multi
        // refused leaves the buffers as they are, and the windows show the current zone's.
        if (!Select_Setup(D::CUR_MULTI))
            ProgramSelection::currentChannelShown();
        TMAIN::ifOpen([](TMAIN& w) { w.BankCnt->showMulti(D::CUR_MULTI); });
        break;
    case 1:
        if (!Mtn_Program_Setup_Module::Change_Mode(0))
            return;
        TMAIN::ifOpen([](TMAIN& w) { w.BankCnt->Arrange_Me(0); });
        break;
    case 2:
        Mtn_Program_Setup_Module::Change_Mode(2);
        break;
    case 3:
    case 4:
        open("global");
        break;
    case 5:
        open("aux-fx");
        break;
    default:
        break;
    }
    TMAIN::ifOpen([](TMAIN& w) { w.refresh(); });
}

void FunctionButton(BankCont& bank, Int functionType, Int left, Int top, Int height)
{
    const QPoint below = bank.mapToGlobal(QPoint(int(left), int(top + height)));
    const Int mode = Win_Manage_Module::Mtn_Mode;
    // The program functions (CHANNEL in every mode, the others in program mode) first put the
    // program list's search box away.
    if (functionType == 0 || mode == 0)
        bank.FrameView_prg->hideSearch();
    if (functionType == 0) {
        bank.SETCHANNEL->ShowMe();
        return;
    }
    if (mode != 0 && mode != 1)
        return;
    const bool prg = mode == 0;
    switch (functionType) {
    case 1: open(prg ? "edit-program" : "edit-multi"); break;
    case 2: open(prg ? "file-program" : "file-multi", below.x(), below.y()); break;
    case 3: open(prg ? "midi-program" : "midi-multi", below.x(), below.y()); break;
    // The current multi is written through the stored-multi write, which needs a multi number.
    case 4:
        if (prg)
            BarButClick(3);
        else
            Win_Manage_Module::Editor_ROM_Functions(155, 3, D::CUR_SetNo);
        break;
    default: break;
    }
}

void BarButClick(Int code)
{
    switch (code) {
    case 0: open("mixer"); break;
    case 1: open("mixer-receive"); break;
    case 3: open("write-program"); break;
    default: break;
    }
}

} // namespace TMAIN_Module
