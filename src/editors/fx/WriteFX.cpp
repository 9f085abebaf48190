/*
 * Fills the dialog's list with the stored chain names of the user range, runs it modally and, on a
 * write, hands the current chain to Write_Module.
 */
#include "editors/fx/WriteFX.h"

#include "midi/ObjectModule.h"
#include "midi/Write_Module.h"
#include "model/Declaration_Module.h"
#include "model/MtnClass.h"
#include "tables/FX_Module.h"

#include <QTableWidget>

namespace {
namespace D = Declaration_Module;
std::string storedChainName(int64_t id)
{
    // Without the instrument object, or with an id outside 1 to kSlots - 1, the name is empty and
    // the array is not indexed.
    if (!D::MtnOBJ || id < 1 || id >= MtnClass::kSlots)
        return {};
    return D::MtnOBJ->FXXChain[std::size_t(id)].Name();
}
} // namespace

WriteFX::WriteFX() : WriteDialogFrame("Save FX Chain", WriteDestination::kUserRange)
{
    attachWindow(this, {});
    BankList->setColumnHidden(2, true);
    BankList->setColumnHidden(3, true);
}

WriteChoice WriteFX::ShowMe(Int id, Int, Int, const std::string& name)
{
    showName(name);
    fillList([](Int n) -> Row { return {std::to_string(n), storedChainName(n), {}, {}}; });
    const WriteDestination::Range r = range();
    // With the range 4096-8191, id 12 falls outside it, so firstFree picks the selected row.
    AssertObj(id >= r.first && id <= r.last ? id : WriteDestination::firstFree(r, storedChainName));
    WriteChoice choice;
    runModal(&choice);
    return choice;
}

void WriteFX::writeAction(Int id, const std::string& name)
{
    FX_Module::FXCHANGED = false;
    Write_Module::Write_FXChain_Obj(name, id, ObjectModule::Cur_Chain);
    finish(id, name);
}
