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
        // Multi mode left on the instrument's own edit multi (received, unedited, not the store's
        // copy) comes back on it: the multi and its zones' kept edits were lost, unasked, when the
        // return chose the stored multi of the same number again, here and on the instrument,
        // whose edit multi it replaced. The instrument kept its edit multi through program mode:
        // nothing chooses another, and the zones take their programs and kept edits.
        if (Mtn_Program_Setup_Module::instrumentsMultiComesBack()) {
            Mtn_Program_Setup_Module::showZonePrograms();
            TMAIN::ifOpen([](TMAIN& w) { w.BankCnt->showEditMulti(); });
            break;
        }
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
}

void FunctionButton(BankCont& /*bank*/, Int functionType, Int left, Int top, Int height)
{
    const Int mode = Win_Manage_Module::Mtn_Mode;
    if (functionType == 0 || mode == 0)
        Prog_Functions(functionType, left, top, height);
    else if (mode == 1)
        Multi_Functions(functionType, left, top, height);
}

namespace {
// The screen point under a function button's lower-left corner (the bank browser lies at the
// main window's origin).
QPoint belowButton(Int left, Int top, Int height)
{
    return TMAIN::instance().BankCnt->mapToGlobal(QPoint(int(left), int(top + height)));
}
} // namespace

void Multi_Functions(Int functionType, Int left, Int top, Int height)
{
    const QPoint at = belowButton(left, top, height);
    switch (functionType) {
    case 1: open("edit-multi"); break;
    case 2: open("file-multi", at.x(), at.y()); break;
    case 3: open("midi-multi", at.x(), at.y()); break;
    // The current multi is written through the stored-multi write, which needs a multi number.
    case 4: Win_Manage_Module::Editor_ROM_Functions(155, 3, D::CUR_SetNo); break;
    default: break;
    }
}

void Prog_Functions(Int functionType, Int left, Int top, Int height)
{
    const QPoint at = belowButton(left, top, height);
    // The program list's search box is put away first.
    TMAIN::instance().BankCnt->FrameView_prg->hideSearch();
    switch (functionType) {
    case 0: BarButPClick_prg(5, at.x(), at.y()); break;
    case 1: BarButPClick_prg(3, at.x(), at.y()); break;
    case 2: BarButPClick_prg(1, at.x(), at.y()); break;
    case 3: BarButPClick_prg(2, at.x(), at.y()); break;
    // The channel bar's write command, whether the bar is showing or not.
    case 4: BarButClick(3); break;
    case 5: BarButPClick_prg(4, at.x(), at.y()); break;
    default: break;
    }
}

void BarButPClick_prg(Int code, Int x, Int y)
{
    // The File and MIDI menus take the bank of the current channel's program (their openers
    // work it out).
    switch (code) {
    case 1: open("file-program", x, y); break;
    case 2: open("midi-program", x, y); break;
    case 3: open("edit-program"); break;
    case 4: open("info"); break;
    case 5: TMAIN::instance().BankCnt->SETCHANNEL->ShowMe(); break;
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
