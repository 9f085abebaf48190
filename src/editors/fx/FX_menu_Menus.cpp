#include "editors/fx/FX_menu_Menus.h"

#include "editors/shell/Openers.h"
#include "midi/InstrumentPresence.h"
#include "controls/PopupMenu.h"
#include "editors/fx/RecFX.h"
#include "editors/fx/WinCopyFXBox.h"
#include "editors/layer/Copy_Module.h"
#include "editors/midi/M_REC_SM.h"
#include "files/SingleObjectFiles.h"
#include "midi/DumpReq_Module.h"
#include "midi/Master_Module.h"
#include "midi/MidiWindows.h"
#include "midi/ObjectModule.h"
#include "model/Declaration_Module.h"
#include "model/FXChainClass.h"
#include "model/FX_menu_Module.h"
#include "model/New_FXModule.h"
#include "tables/FXChainMenuTrees.h"
#include "tables/FX_Module.h"

namespace FX_menu_Module {

Int MyIndex = 0;

namespace {
namespace D = Declaration_Module;
namespace T = FXChainMenuTrees;

FXChainClass* chainAt(Int chain)
{
    if (chain < 0 || chain >= D::kFXChainSlots || !D::MtnChain[std::size_t(chain)])
        return nullptr;
    return &D::MtnChain[std::size_t(chain)]();
}

void markChanged() { FX_Module::FXCHANGED = true; }

// The chosen leaf, or nothing for a dismissed menu and a disabled entry.
std::optional<Int> choose(const MenuTree::Node& menu, Int x, Int y)
{
    const auto chosen = PopupMenu::choose(menu, x, y);
    if (!chosen)
        return std::nullopt;
    const MenuTree::Node* leaf = menu.leafWithTag(*chosen);
    if (!leaf || leaf->disabled)
        return std::nullopt;
    return chosen;
}

// The bypass the editor keeps follows the boxes: an insert moves the boxes from position on one
// up (the new box is active), a remove moves those after the box one down.
void shiftBypassUp(Int chain, Int position)
{
    for (Int b = FXChainClass::kBoxes - 1; b > position; --b)
        New_FXModule::moveBypass(chain, b - 1, b);
    New_FXModule::setBoxBypassed(chain, position, false);
}

void shiftBypassDown(Int chain, Int box)
{
    for (Int b = box; b < FXChainClass::kBoxes - 1; ++b)
        New_FXModule::moveBypass(chain, b + 1, b);
    New_FXModule::setBoxBypassed(chain, FXChainClass::kBoxes - 1, false);
}
} // namespace

void PopUpFXChainBev(const std::string& name, Int chain, Int box, Int x, Int y)
{
    FXChainClass* c = chainAt(ObjectModule::Cur_Chain);
    const Int count = c ? c->NoOfBoxes() : 0;
    std::optional<std::string> clip;
    if (Copy_FXBox)
        clip = Copy_FXBox->NameX[0];
    const auto tag = choose(T::boxMenu(name, box, count, clip), x, y);
    if (tag)
        boxAction(*tag, chain, box);
}

void boxAction(Int tag, Int chain, Int box)
{
    // A chain has boxes 0 to 15 only: a box outside them would go out as a request or command for
    // a box the instrument does not have (a box number past 127 is no MIDI data byte at all).
    if (box < 0 || box >= FXChainClass::kBoxes)
        return;
    switch (tag) {
    case T::kCopy: Copy_Module::CALL_FXBox_Copy(0, chain, box); return;
    case T::kPaste:
        if (!Copy_FXBox)
            return;
        Copy_FXBox->SendCopy(box);
        markChanged();
        return;
    case T::kPasteFromChains: {
        // A box pasted from another chain is marked changed like any edit, so closing the editor
        // offers to write it rather than dropping it unasked.
        const bool pasted = WinCopyFXBox::instance().ShowMe(35, chain, box, 0);
        if (pasted)
            markChanged();
        ReceiveFX(115, box, 0);
        return;
    }
    case T::kInsertBefore:
    case T::kInsertAfter: {
        const Int at = tag == T::kInsertBefore ? box : box + 1;
        // A position past 15 makes no box (the command sends nothing): marked changed, closing the
        // editor would ask to save a change never made.
        if (at > 15)
            return;
        // The instrument makes the box: off line that is said in one line, not waited for.
        if (InstrumentPresence::refuseOffLine("inserting an FX box"))
            return;
        InsertFX(at);
        shiftBypassUp(ObjectModule::Cur_Chain, at);
        markChanged();
        ReceiveFX(0, 0, 0);
        return;
    }
    case T::kRemove:
        if (InstrumentPresence::refuseOffLine("removing an FX box"))
            return;
        RemoveFX(box);
        shiftBypassDown(ObjectModule::Cur_Chain, box);
        markChanged();
        ReceiveFX(0, 0, 0);
        return;
    case T::kMoveUp:
        // The first box has no box above it (the exchange would ask for box -1), nor the last one
        // below it (box 16): such a move would exchange a box with one the chain cannot hold.
        if (box < 1 || InstrumentPresence::refuseOffLine("moving an FX box"))
            return;
        ReceiveFX(111, box - 1, box);
        markChanged();
        return;
    case T::kMoveDown:
        if (box >= 15 || InstrumentPresence::refuseOffLine("moving an FX box"))
            return;
        ReceiveFX(111, box, box + 1);
        markChanged();
        return;
    default: return;
    }
}

void InsertFX(Int position) { Master_Module::COM_FXBOXInsert(ObjectModule::Cur_Chain, position); }

void RemoveFX(Int box)
{
    Master_Module::COM_FXBOXdelete(ObjectModule::Cur_Chain, box);
    DumpReq_Module::ASK_FX_CHAIN(0, D::CUR_CHANNEL, ObjectModule::Cur_Chain);
}

void PopFX_ChainEdit(Int chain, Int x, Int y)
{
    const auto tag = choose(T::chainEditMenu(!Copy_FXChain[0].empty()), x, y);
    if (tag)
        chainEditAction(*tag, chain);
}

void chainEditAction(Int tag, Int chain)
{
    switch (tag) {
    case T::kCopyChain: MidiWindows::ShowRecR(1200, 502, chain, 0, 0); return;
    case T::kPasteChain: {
        if (Copy_FXChain[0].empty())
            return;
        FXChainClass* c = chainAt(chain);
        if (!c)
            return;
        c->U_Format_FXC(Copy_FXChain[0]);
        sendWholeChain(chain);
        return;
    }
    case T::kImportBox: {
        // A box of another stored chain into the box last worked on, or, where the chain holds
        // no box there (an empty chain, or a box worked on in a longer chain before), into the
        // position after its last box, which the import adds to the chain.
        FXChainClass* c = chainAt(chain);
        const Int count = c ? std::clamp<Int>(c->NoOfBoxes(), 0, FXChainClass::kBoxes - 1) : 0;
        const Int box = std::clamp<Int>(MyIndex, 0, count);
        if (WinCopyFXBox::instance().ShowMe(35, chain, box, 0))
            markChanged();
        ReceiveFX(115, box, 0);
        return;
    }
    default: return;
    }
}

void PopFX_ChainFile(Int chain, Int x, Int y)
{
    const auto tag = choose(T::chainFileMenu(), x, y);
    if (tag)
        chainFileAction(*tag, chain);
}

void chainFileAction(Int tag, Int chain)
{
    switch (tag) {
    case T::kSaveChain: M_REC_SM::instance().ShowMe("saveas", 502, chain, 0, 0, 0, 0); return;
    case T::kLoadChain:
        if (Mtn_File_Module::LoadTo_Single_FXChain_Edit(true, std::string())) {
            markChanged();
            ReceiveFX(0, 0, 0);
        }
        return;
    default: return;
    }
}

void sendWholeChain(Int chain)
{
    FXChainClass* c = chainAt(chain);
    if (!c)
        return;
    c->Send_FX_Edit(chain);
    // A pasted, imported or loaded chain is an edit like any other: marked changed, closing the
    // editor asks before leaving it (unmarked, the close asked nothing and the pasted or loaded
    // chain was left unwritten without a word). The chain is then read back, as after every box
    // action: otherwise the rack and chain map went on showing the chain from before the paste.
    markChanged();
    ReceiveFX(0, 0, 0);
}

void ReceiveFX(Int action, Int a, Int b) { RecFX::instance().ShowMe(action, a, b); }

void selectPreset(Int chain, Int box)
{
    // The selector stays open while the user tries presets; it asks for the changed chain when
    // it closes.
    TMAIN_Module::open("fx-preset-select", chain, box);
}

} // namespace FX_menu_Module
