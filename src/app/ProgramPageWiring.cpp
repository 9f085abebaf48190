/*
 * Fills the program pages' hook table with lambdas that forward to the layer routines, then runs
 * the installers of the algorithm-block editor, its function menu and the command module.
 */
#include "app/ProgramPageWiring.h"

#include "app/CommandModule.h"

#include "editors/layer/AlgBlockEdit.h"
#include "editors/layer/AlgFunctionMenu.h"
#include "editors/layer/LayerMenus.h"
#include "editors/layer/Layer_Module.h"
#include "editors/program/ProgramPageHooks.h"

namespace ProgramPageWiring {

void install()
{
    auto& h = ProgramPageHooks::hooks();
    h.LAY_Parameter = [](ProgramPageHooks::Int channel, ProgramPageHooks::Int layer, ProgramPageHooks::Int parameter,
                         ProgramPageHooks::Int value) { Layer_Module::LAY_Parameter(channel, layer, parameter, value); };
    // The page passes one screen point; it is split into x and y here, and the menu's result goes
    // back to the page.
    h.PopMenuLayerPar = [](ProgramPageHooks::Int layer, ProgramPageHooks::Int parameter, ProgramPageHooks::Int min,
                           ProgramPageHooks::Int max, ProgramPageHooks::ScreenPoint at) {
        return Layer_Module::PopMenuLayerPar(layer, parameter, min, max, at.x, at.y);
    };
    AlgBlockEdit::install();
    AlgFunctionMenu::install();
    CommandModule::install();
}

} // namespace ProgramPageWiring
