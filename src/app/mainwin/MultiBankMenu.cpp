/*
 * Builds the context menu for one slot of the multi list and carries out the choice.
 * PopUpSetupInBank takes the items from multiMenuItems, lets chooseFrom show them and hands the
 * chosen tag to HandlerPopUpSetupInBank, so the tags in the item lists and the handler's cases
 * must stay in step.
 */
#include "app/mainwin/MultiBankMenu.h"

#include "app/EditorCommands.h"
#include "app/TMAIN.h"
#include "app/mainwin/BankCont.h"
#include "app/mainwin/MainFunctions.h"
#include "editors/layer/Copy_Module.h"
#include "midi/Master_Module.h"
#include "model/Declaration_Module.h"
#include "model/MtnClass.h"

namespace Menu_Module {

namespace D = Declaration_Module;

namespace {

constexpr Int kMultiType = 155;
constexpr Int kFirstUser = 4096;
constexpr Int kLastId = MtnClass::kSlots - 1;

MenuItem pasteItem()
{
    const std::string& copied = Copy_Module::Copy_Setup[0];
    // An empty copied name stands for nothing to paste: the item stays visible but disabled, with
    // tag 0.
    if (copied.empty())
        return {"Paste/Write Multi", 0, false};
    return {"Paste/Write: " + copied.substr(0, 20), 2, true};
}

} // namespace

std::vector<MenuItem> multiMenuItems(Int id)
{
    // This also guards the array access below, so the range check must come first.
    if (id < 1 || id > kLastId || !D::MtnOBJ)
        return {};
    const ObjMultiClass& m = D::MtnOBJ->Multi[std::size_t(id)];
    const std::string label = " " + std::to_string(id) + " " + m.Name();
    // IDs up to 4095 can only be copied, and 4096 is the first that also offers writing.
    if (id < kFirstUser) {
        if (!m.OK())
            return {};
        return {{"Copy " + label, 1}};
    }
    const MenuItem load{"Load/Write Multi from File", 4};
    if (!m.OK())
        return {pasteItem(), load};
    return {{"Copy " + label, 1},  pasteItem(), {"Rename " + label, 6}, {"-", 0}, load,
            {"Save " + label + " As...", 3}, {"-", 0}, {"Delete " + label, 5}};
}

void PopUpSetupInBank(Int id, Int x, Int y)
{
    CurX = x;
    CurY = y;
    const std::vector<MenuItem> items = multiMenuItems(id);
    if (items.empty())
        return;
    // The activation the menu causes when it closes must not send the mode again.
    TMAIN::ifOpen([](TMAIN& main) { main.NoDump = true; });
    const Int tag = chooseFrom(items, x, y, true);
    if (tag != 0)
        HandlerPopUpSetupInBank(tag, id);
}

void HandlerPopUpSetupInBank(Int tag, Int id)
{
    switch (tag) {
    case 1: Win_Manage_Module::Editor_ROM_Functions(kMultiType, 1, id); break;
    case 2: Win_Manage_Module::Editor_ROM_Functions(kMultiType, 2, id); break;
    case 3: TMAIN_Module::open("multi-arrangement-save", id); break;
    case 4: TMAIN_Module::open("multi-arrangement-load", id); break;
    case 5: Master_Module::COM_Delete_OBJ(kMultiType, id); break;
    // Rename takes no ID: it works on the list's current multi, so id must already be the current
    // one.
    case 6: TMAIN::ifOpen([](TMAIN& main) { main.BankCnt->RenameSetupHere_mlt(); }); break;
    default: break;
    }
}

} // namespace Menu_Module
