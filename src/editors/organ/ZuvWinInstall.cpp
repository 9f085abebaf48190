// What the organ window installs at start-up: its opener, the organ value menu, the program
// pages' organ redraw targets (which reach the window only while it is open, also while its
// activation keeps it hidden) and its program-global part.
#include "editors/organ/ZuvWin.h"

#include "editors/shell/Openers.h"
#include "controls/PopupMenu.h"
#include "editors/organ/OrganPanels.h"
#include "tables/OrganValueTexts.h"

namespace H = ProgramPageHooks;

void ZuvWin::install()
{
    TMAIN_Module::setOpener("edit-organ", [](Int, Int) {
        ZuvWin& w = instance();
        w.show();
        w.raise();
        // Its activation asks the instrument for the program.
        w.activateWindow();
    });
    auto& h = H::hooks();
    h.PopMenuZuvPar = [](Int kind, Int min, Int max, H::ScreenPoint at) -> std::optional<Int> {
        return PopupMenu::choose(Zuv_Module::organValueMenu(kind, min, max), at.x, at.y);
    };
    h.organWindowOrgan = [](Int n) { ifOpenEvenHidden([n](ZuvWin& w) { w.Par_SetValueK(n); }); };
    h.organWindowCommon = [](Int n) { ifOpenEvenHidden([n](ZuvWin& w) { w.Par_SetValueC(n); }); };
    h.organWindowLayer = [](Int n) { ifOpenEvenHidden([n](ZuvWin& w) { w.Par_SetValueL(n); }); };
    h.organPercussionPanel = [](Int n) { ifOpenEvenHidden([n](ZuvWin& w) { w.ZvC_Percus->Par_SetValueK(n); }); };
    // Made, hidden, when there is none: a "Globals" switch leaves the window set up for its opening.
    h.organWindowGlobals = []() -> H::GlobalsPanel* { return instance().globalsPanel(); };
}
