#pragma once
// The layer value menus as item trees (built anew on every call, without a screen), which menu
// a layer parameter gets, and the pop-ups that show them. A choice is a value; "no choice" is
// an empty optional, apart from every real value, 999 included (told by 999 alone, the value 999
// chosen from a list that holds it would be taken for a closed menu and never set).
#include "tables/MenuTree.h"

#include <cstdint>
#include <optional>

class QvrVirPRGCont;

namespace Layer_Module {

using Int = int64_t;
using Choice = std::optional<Int>;

// Which menu a layer parameter's values are chosen from.
enum class LayerMenu {
    SourcesGlobal,    // control sources a program-level control can take (14)
    SourcesByGlobals, // global sources only while the program's Globals switch is on
    SourcesAll,       // every control source
    Function,         // function operations (120..123)
    LFOShape,         // 99, 104
    UseFX,            // 281
    AltInput,         // 301
    ValueList,        // minimum..maximum captioned with the value texts
};
LayerMenu LayerParMenu(Int parameter);

// The function operation menu: "NONE", five submenus, 31 operations.
MenuTree::Node FunContolMenu();
// The LFO shapes that have a name (46 items).
MenuTree::Node LFOShapeMenu(Int layer);
// "NONE" (127) and every other layer of a program of layerCount layers ("Layer n", tag n - 1).
MenuTree::Node AltInpMenu(Int layer, Int layerCount);
// Every value from minimum to maximum, captioned with the layer value text (channel 0), empty
// captions included; empty when minimum > maximum.
MenuTree::Node ValueListMenu(Int layer, Int parameter, Int minimum, Int maximum);

// ---- Pop-ups: open at the screen point, return when the user chose or closed the menu ----
Choice PopMenuLayerPar(Int layer, Int parameter, Int minimum, Int maximum, Int x, Int y);
Choice PopMenuFunContol(Int x, Int y);
Choice PopMenuLFOShape(Int layer, Int x, Int y);
Choice PopMenuUseFX(Int layer, Int x, Int y);
Choice PopMenuAltInp(Int layer, Int x, Int y);

// What the layer controls' value menu does (the LAYR_ShowMenu route of a layer control): the
// parameter's menu at the mouse position plus (dx, dy), within the control's range; a choice is
// put into the control (PutValue, hence the layer edit path); no choice changes nothing.
Choice ShowLayerValueMenu(QvrVirPRGCont& control, Int channel, Int layer, Int parameter, Int dx, Int dy);

} // namespace Layer_Module
