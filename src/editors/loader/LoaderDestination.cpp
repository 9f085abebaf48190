/*
 * Reuses a single dialog for both kinds of object: Choose sets the title, name, list and proposed
 * ID afresh, then blocks in runModal until writeAction or a cancel ends it.
 */
#include "editors/loader/LoaderDestination.h"

#include "model/Declaration_Module.h"
#include "model/MtnClass.h"

#include <QLineEdit>
#include <QTableWidget>

namespace D = Declaration_Module;

LoaderDestination::LoaderDestination() : WriteDialogFrame("Save FX Chain", WriteDestination::kUserRange)
{
    attachWindow(this, {});
    BankList->setColumnHidden(2, true);
    BankList->setColumnHidden(3, true);
}

LoaderDestination::Int LoaderDestination::Choose(Int typeCode, Int sourceId, const std::string& name)
{
    LoaderDestination& d = instance();
    d.typeCode_ = typeCode;
    const bool chain = typeCode == 156;
    d.setWindowTitle(chain ? "Save FX Chain" : "Write Algorithm");
    d.showName(chain ? name : std::string());
    d.NameText->setEnabled(false); // the object keeps its own name
    // An empty text stands for a free ID, both in the list and in the search below. Algorithms
    // therefore get a made-up text such as "Alg # 12" when the slot is held.
    auto stored = [typeCode](Int id) -> std::string {
        if (!D::MtnOBJ || id < 1 || id >= MtnClass::kSlots)
            return {};
        const StoredObject& o = D::MtnOBJ->ObjectOf(typeCode, id);
        if (typeCode == 149)
            return o.OK() ? "Alg # " + std::to_string(id) : std::string();
        return o.Name();
    };
    d.fillList([&](Int id) -> Row { return {std::to_string(id), stored(id), {}, {}}; });
    WriteDestination::Range from = d.range();
    // Only the lower end of the search moves; clamping keeps it inside the user range when the
    // source ID lies outside.
    if (chain)
        from.first = WriteDestination::clamp(d.range(), sourceId);
    Int proposal = WriteDestination::firstFree(from, stored);
    d.AssertObj(proposal);
    WriteChoice choice;
    d.runModal(&choice);
    return choice.written ? choice.id : -1;
}

void LoaderDestination::writeAction(Int id, const std::string& name) { finish(id, name); }
