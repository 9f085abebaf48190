#include "app/GlobalSettingsWiring.h"

#include "app/TMAIN.h"
#include "app/mainwin/MainFunctions.h"
#include "editors/global/MasterVorlan.h"
#include "model/Win_Manage_Module.h"

namespace GlobalSettingsWiring {

void install()
{
    MasterVorlan::install();
    MasterVorlan::Hooks& h = MasterVorlan::hooks();
    h.toProgramMode = [] {
        TMAIN_Module::Belmar_SelectMode(1);
        return Win_Manage_Module::Mtn_Mode == 0;
    };
    h.mainWindowRepaint = [] { TMAIN::ifOpen([](TMAIN& w) { w.update(); }); };
}

} // namespace GlobalSettingsWiring
