#include "editors/select/SetupSel.h"

#include "controls/Button_Class.h"
#include "controls/QvrGridControl.h"
#include "controls/QvrVirPRGCont.h"
#include "editors/master/New_MasterControls.h"
#include "midi/DumpReq_Module.h"
#include "midi/Master_Module.h"
#include "model/Declaration_Module.h"
#include "model/MtnClass.h"
#include "model/StoredObjectLists.h"
#include "model/Win_Manage_Module.h"
#include "platform/Dialogs.h"

#include <QCloseEvent>

namespace D = Declaration_Module;
using Int = SetupSel::Int;

std::function<void()>& SetupSel::toMultiMode()
{
    static std::function<void()> fn;
    return fn;
}

SetupSel::SetupSel() : ObjectSelector(ObjMultiClass::kKind.typeCode, "All Multis:", QColor(0x32, 0x34, 0x38))
{
    setWindowTitle("Select Multi");
    sharedWindowKeys = false;
    setFixedSize(341, 411);
    // A change of mode closes it with the other selectors, also the one its own pick makes.
    attachWindow(this, {.openFlag = nullptr, .openCount = &D::SetupSel_Win, .closesOnModeChange = true,
                        .modeCloseOrder = 2, .frontEditorCode = 0, .editCommands = {}});
    Grid->setGeometry(5, 22, 227, 384);
    Grid->Initialize(40, 170, 0, 2, QColor(0x14, 0x16, 0x18));
    Grid->SetCustomColors(2, false);
    ButView->setGeometry(170, 2, 62, 18);
    ExitC->setGeometry(261, 373, 52, 18);
    ButLib->hide();
    ButLib->move(-200, -200);
    // The list reaches every stored multi, the user multis above 2560 too, which a fixed list of
    // the numbers 1 to 2560 would leave unreachable.
    GridShow_Type(kFound);
}

void SetupSel::ShowMe(const std::string& key)
{
    TypeX = key;
    show();
    raise();
    activateWindow();
    // The window keeps the keys itself: an arrow picks only after a click has put the list in focus.
    setFocus();
}

void SetupSel::SelectObject(Int id)
{
    if (id < 1 || id > StoredObjectLists::kLastId)
        return;
    // A multi whose zones cannot be read is refused before anything changes or is sent.
    if (TypeX != "M" && D::MtnOBJ) {
        if (const std::string refusal = D::MtnOBJ->Multi.at(id).pickRefusal(id); !refusal.empty()) {
            platform::messageBox(refusal);
            return;
        }
    }
    Cur_Obj = id;
    if (TypeX == "M") {
        if (QvrVirPRGCont* c = New_MasterModule::MSTPAR(42); c && id >= c->Min && id <= c->Max)
            c->PutValue(0, 0, id);
        return;
    }
    if (Win_Manage_Module::Mtn_Mode != 1 && toMultiMode())
        toMultiMode()();
    Master_Module::COM_ChangeSetup(id);
    DumpReq_Module::ASK_SETUP_BASE(id);
    DumpReq_Module::ASK_SUMMARY_SETUP(id);
}

void SetupSel::closeEvent(QCloseEvent* e)
{
    forgetInstance();
    ObjectSelector::closeEvent(e);
}
