/*
 * Registers start-up callbacks: the main window's openers lead to the controllers and layer
 * monitor, dropping both numbers they are passed, and the librarian's hooks to the piano and help
 * page.
 */
#include "app/PlayWiring.h"

#include "app/HelpPages.h"
#include "editors/play/PlayWindows.h"
#include "editors/shell/Openers.h"
#include "librarian/Prg_LIB.h"

namespace PlayWiring {

void install()
{
    PlayWindows::install();
    TMAIN_Module::setOpener("controls", [](int64_t, int64_t) { PlayWindows::showControllers(); });
    TMAIN_Module::setOpener("layer-monitor", [](int64_t, int64_t) { PlayWindows::showLayerMonitor(); });
    Prg_LIB::hooks().piano = [] { PlayWindows::showPiano(); };
    Prg_LIB::hooks().help = [] { HelpPages::open(HelpPages::Page::Help); };
}

} // namespace PlayWiring
