#include "editors/select/ObjectSelectors.h"

#include "controls/LibControl.h"
#include "editors/ccseq/CCSSelect.h"
#include "editors/select/ArpSelect.h"
#include "editors/select/FXSelect.h"
#include "editors/select/ObjectSelectMenu.h"
#include "editors/select/PatternSelectors.h"
#include "editors/select/ProgSelect.h"
#include "editors/select/SongSelect.h"
#include "midi/IOClass.h"
#include "model/MtnClass.h"

namespace ObjectSelectors {

using Int = int64_t;

void install()
{
    FXSelect::install();
    SongSelect::install();
    ProgSelect::install();
    PatternSelectors::install();
    // After a deletion the open arpeggiator or CC-sequencer preset selector lists every slot,
    // the emptied one among them.
    TransferHooks::setObjectDeleted("preset selectors", [](Int typeCode) {
        auto listAll = [](ObjectSelector& w) { w.GridShow_Type(ObjectSelector::kAll); };
        if (typeCode == ObjArpClass::kKind.typeCode)
            ArpSelect::ifOpen(listAll);
        else if (typeCode == ObjCCSClass::kKind.typeCode)
            CCSSelect::ifOpen(listAll);
    });
    // The library manager panel's "Edit" and "MIDI" buttons: the stored-object menus.
    LibControl::hooks().editMenu = [](Int typeCode, Int id, Int x, Int y) {
        ObjectSelectMenu::PopSubObjEdit(typeCode, id, x, y);
    };
    LibControl::hooks().midiMenu = [](Int typeCode, Int, Int x, Int y) { ObjectSelectMenu::PopSubObjMIDI(typeCode, x, y); };
}

} // namespace ObjectSelectors
