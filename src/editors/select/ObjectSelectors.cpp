#include "editors/select/ObjectSelectors.h"

#include "controls/LibControl.h"
#include "editors/select/FXSelect.h"
#include "editors/select/ObjectSelectMenu.h"
#include "editors/select/PatternSelectors.h"
#include "editors/select/ProgSelect.h"
#include "editors/select/SongSelect.h"

namespace ObjectSelectors {

using Int = int64_t;

void install()
{
    FXSelect::install();
    SongSelect::install();
    ProgSelect::install();
    PatternSelectors::install();
    // The library manager panel's "Edit" and "MIDI" buttons: the stored-object menus.
    LibControl::hooks().editMenu = [](Int typeCode, Int id, Int x, Int y) {
        ObjectSelectMenu::PopSubObjEdit(typeCode, id, x, y);
    };
    LibControl::hooks().midiMenu = [](Int typeCode, Int, Int x, Int y) { ObjectSelectMenu::PopSubObjMIDI(typeCode, x, y); };
}

} // namespace ObjectSelectors
