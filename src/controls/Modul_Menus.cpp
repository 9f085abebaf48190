/*
 * Opens each modulation menu by building its tree and handing that to PopupMenu::popUp, whose
 * result is returned unchanged. The plain names only forward to their _Vor partners, so a change
 * made in a _Vor function reaches callers of both.
 */
#include "controls/Modul_Menus.h"

#include "controls/PopupMenu.h"
#include "tables/Modul_Module.h"
#include "model/ChannelMenus.h"

namespace Modul_Module {

Int PopMenuModContol(Int channel, Int x, Int y, bool globalsOnly)
{
    return PopMenuModContol_Vor(channel, x, y, globalsOnly);
}

Int PopMenuModContol_Vor(Int channel, Int x, Int y, bool globalsOnly)
{
    return PopupMenu::popUp(ModContolMenu_Vor(channel, globalsOnly), x, y);
}

Int PopMenuModFX(Int x, Int y) { return PopMenuModFX_Vor(x, y); }

Int PopMenuModFX_Vor(Int x, Int y) { return PopupMenu::popUp(ModFXMenu_Vor(), x, y); }

Int PopMenuMultiDest(Int channel, Int x, Int y) { return PopMenuMultiDest_Vor(channel, x, y); }

Int PopMenuMultiDest_Vor(Int channel, Int x, Int y) { return PopupMenu::popUp(MultiDestMenu_Vor(channel), x, y); }

} // namespace Modul_Module
