#include "editors/write/WriteSTP.h"

#include "model/Declaration_Module.h"
#include "editors/shell/MainWindowSeam.h"
#include "model/Win_Manage_Module.h"
#include "controls/QvrGridControl.h"
#include "midi/DumpReq_Module.h"
#include "midi/Master_Module.h"
#include "midi/PendingWrite.h"
#include "midi/Write_Module.h"
#include "model/MtnClass.h"

#include <QTableView>

namespace D = Declaration_Module;

namespace {
std::string storedMultiName(int64_t id)
{
    if (!D::MtnOBJ || id < 1 || id >= MtnClass::kSlots)
        return {};
    return D::MtnOBJ->Multi[std::size_t(id)].Name();
}
} // namespace

WriteSTP::WriteSTP() : WriteDialogFrame("Write Multi", WriteDestination::kUserRange)
{
    attachWindow(this, {.openFlag = &Win_Manage_Module::Write_Set_ON});
    // Multis carry no categories: the name takes the width of the two empty columns.
    BankList->setColumnHidden(2, true);
    BankList->setColumnHidden(3, true);
}

WriteChoice WriteSTP::ShowMe(Int, Int mode, const std::string& name, Int)
{
    TypeX = mode;
    // A loader puts the name into the multi's 20-byte name field; the instrument's save-as
    // takes 16 bytes.
    setNameBytes(mode == 987 || mode == 988 ? 20 : 16);
    showName(name);
    showRows(ObjMultiClass::kKind.typeCode, [](Int id) -> Row { return {std::to_string(id), storedMultiName(id), {}, {}}; });
    AssertObj(WriteDestination::firstFree(range(), storedMultiName));
    C_SetNo = heldId();
    WriteChoice choice;
    runModal(&choice);
    return choice;
}

void WriteSTP::writeAction(Int id, const std::string& name)
{
    C_SetNo = id;
    if (TypeX == 11) {
        // The current multi and its edit stay until the instrument confirms the write; then the
        // main window lists the user multis with the new one selected (WriteCommands). Switched
        // to the ID and fetched back at once, a write the instrument refused or never got would
        // leave the editor on a multi the ID does not hold, its edit replaced by what the fetch
        // brought (or by nothing).
        PendingWrite::saveMultiAs(id, name);
    } else {
        MainWindowSeam::listUserMultis();
    }
    finish(id, name);
}

WriteSTP::InstrumentWrite WriteSTP::instrumentWrite(Int id) const
{
    if (TypeX != 11)
        return {};
    return {"multi " + std::to_string(id), PendingWrite::keptUnwrittenMulti()};
}
