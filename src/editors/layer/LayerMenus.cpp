/*
 * Chooses a menu for a layer parameter by its number, builds it as a tree and shows it as a
 * pop-up. The longest path starts in ShowLayerValueMenu: PopMenuLayerPar asks LayerParMenu for the
 * kind of menu, hands the matching tree to PopupMenu::choose, and a choice is then put into the
 * control. The tree builders take the layer, range and layer count as arguments; the current
 * channel and its program are looked up by the pop-up functions, so those need a valid current
 * channel wherever the menu depends on the program.
 */
#include "editors/layer/LayerMenus.h"

#include "model/Declaration_Module.h"
#include "model/Program_Banks_Module.h"
#include "controls/PopupMenu.h"
#include "controls/QvrVirPRGCont.h"
#include "editors/layer/LayerLabels.h"
#include "model/MtnProgClass.h"
#include "tables/Modul_Module.h"
#include "tables/NumberTexts.h"
#include "model/ChannelMenus.h"
#include "platform/Exceptions.h"

#include <QCursor>

#include <array>
#include <string_view>

namespace Layer_Module {

using MenuTree::Node;

namespace {

// One menu item: the caption and the parameter value that choosing it yields. The views point at
// string literals, so the tables can be constexpr; submenu and FunContolMenu copy the text when
// they build a node.
struct Op {
    std::string_view caption;
    Int value;
};

// Submenus in the order they stand in the menu, each with its items.
constexpr Op kWarp[] = {{"Warp 1 (a,b)", 35}, {"Warp 2 (a,b)", 36}, {"Warp 3 (a,b)", 37},
                        {"Warp 4 (a,b)", 38}, {"Warp 8 (a,b)", 39}};
constexpr Op kRamp[] = {{"Ramp(f = a + b)", 47},       {"Ramp(f = a - b)", 48},  {"Ramp(f = (a + b) / 2)", 49},
                        {"Ramp(f = a * b)", 50},       {"Ramp(f = -a + b)", 51}, {"Ramp(f = a * 10^b)", 52},
                        {"Ramp(f =(a + b)/4)", 53}};
constexpr Op kSample[] = {{"Sample B on A", 61}, {"Sample B on ~A", 62}};
// Values follow the parameter's numbering, not the grouping: the second item is 69, beyond the
// diode values 64 to 68.
constexpr Op kTrack[] = {{"Track B While A", 63}, {"Track B While ~A", 69}};
constexpr Op kDiode[] = {{"diode(a - b)", 64},       {"diode(a - b + .5)", 65}, {"diode(a - b - .5)", 66},
                         {"diode(a - b + .25)", 67}, {"diode(a - b - .25)", 68}};
// The single operations, in menu order (not value order).
constexpr Op kSingles[] = {
    {"a + b", 1},
    {"a - b", 2},
    {"(a + b) /2", 3},
    {"a / 2 + b", 4},
    {"a / 4 + b / 2", 5},
    {"(a + 2b) / 3", 6},
    {"a * b", 9},
    {"-a * b", 10},
    {"a * 10^b", 13},
    {"|a + b|", 16},
    {"|a - b|", 17},
    {"Min(a,b)", 18},
    {"Max(a,b)", 19},
    {"Quantize b to a", 20},
    {"LowPass (f=a,b)", 22},
    {"HiPass (f=a,b)", 23},
    {"b/(1 - a)", 25},
    {"a(b - y)", 27},
    {"(a + b)^2", 29},
    {"Sin (a + b)", 31},
    {"Cos (a + b)", 32},
    {"Tri (a,b)", 33},
    {"a(y + b)", 54},
    {"ay + b", 55},
    {"(a + 1)y+b", 56},
    {"y + a(y + b)", 57},
    {"a|y| + b", 58},
    {"a AND b", 41},
    {"a OR b", 42},
    {"b > a", 43},
    {"a * (1-b)", 70},
};

// Taking the table by reference to array lets N be deduced, so an item added to a table appears in
// the menu without a count to update.
template <std::size_t N>
Node submenu(std::string_view caption, const Op (&ops)[N])
{
    Node menu = Node::submenu(std::string(caption));
    for (const Op& op : ops)
        menu.add(Node::leaf(std::string(op.caption), op.value));
    return menu;
}

// The current channel's program edit buffer: a channel outside 0-15 fails with the out-of-bounds
// failure, one without its edit buffer with the nil-object failure.
const MtnProgClass& currentProgram()
{
    const auto channel = Declaration_Module::CUR_CHANNEL;
    // A negative channel has to be refused before the cast below, which would turn it into a huge
    // index.
    if (channel < 0 || channel > 15)
        throw platform::OutOfBoundsException("no program edit buffer on channel " + std::to_string(channel));
    const auto& ref = Program_Banks_Module::MtnEDIT[static_cast<std::size_t>(channel)];
    if (!ref)
        throw platform::NilObjectException("no program edit buffer on channel " + std::to_string(channel));
    return *ref;
}

// Passes on both failures of currentProgram, so a caller gets an exception rather than a count of
// 0.
Int currentLayerCount() { return currentProgram().ProgramLayerNo; }
bool currentGlobals() { return currentProgram().GlobalsON; }

} // namespace

LayerMenu LayerParMenu(Int parameter)
{
    switch (parameter) {
    case 14: return LayerMenu::SourcesGlobal;
    case 91: case 103: case 113: case 115: case 117: case 119: return LayerMenu::SourcesByGlobals;
    case 9: case 17: case 83: case 86: case 98: case 112: case 114: case 116: case 118:
    case 136: case 137: case 138: case 139: case 212: case 214: case 217: case 222: case 224:
    case 227: case 282: case 283:
        return LayerMenu::SourcesAll;
    case 120: case 121: case 122: case 123: return LayerMenu::Function;
    case 99: case 104: return LayerMenu::LFOShape;
    case 281: return LayerMenu::UseFX;
    case 301: return LayerMenu::AltInput;
    // A number that is not listed gets the plain value list, so a parameter needs a case here only
    // when it wants another menu.
    default: return LayerMenu::ValueList;
    }
}

Node FunContolMenu()
{
    Node root;
    root.add(Node::leaf("NONE", 0));
    root.add(submenu("Warp", kWarp));
    root.add(submenu("Ramp", kRamp));
    root.add(submenu("Sample", kSample));
    root.add(submenu("Track", kTrack));
    root.add(submenu("Diode", kDiode));
    // The single operations stand directly in the root, after the submenus; choosing one yields
    // its op.value, whatever its position.
    for (const Op& op : kSingles)
        root.add(Node::leaf(std::string(op.caption), op.value));
    return root;
}

Node LFOShapeMenu(Int layer)
{
    Node root;
    // Numbers without a text are skipped, so an item's position can differ from its value and the
    // leaf has to carry v itself. Parameter 99 supplies the names for 104 as well.
    for (Int v = 0; v <= 59; ++v) {
        std::string text = Let_Layer_Label(0, layer, 99, v);
        if (!text.empty())
            root.add(Node::leaf(std::move(text), v));
    }
    return root;
}

Node AltInpMenu(Int layer, Int layerCount)
{
    Node root;
    root.add(Node::leaf("NONE", 127));
    // The layer itself is left out: layer 1 of a program of 3 gives "Layer 1" (0) and "Layer 3"
    // (2). A count of 0 or less leaves "NONE" alone.
    for (Int i = 0; i < layerCount; ++i)
        if (i != layer)
            root.add(Node::leaf("Layer " + NumberTexts::whole(i + 1), i));
    return root;
}

Node ValueListMenu(Int layer, Int parameter, Int minimum, Int maximum)
{
    Node root;
    for (Int v = minimum; v <= maximum; ++v)
        root.add(Node::leaf(Let_Layer_Label(0, layer, parameter, v), v));
    return root;
}

Choice PopMenuFunContol(Int x, Int y) { return PopupMenu::choose(FunContolMenu(), x, y); }
Choice PopMenuLFOShape(Int layer, Int x, Int y) { return PopupMenu::choose(LFOShapeMenu(layer), x, y); }
Choice PopMenuAltInp(Int layer, Int x, Int y)
{
    // The count is fetched before the pop-up opens, so a missing edit buffer fails without a menu
    // on the screen.
    return PopupMenu::choose(AltInpMenu(layer, currentLayerCount()), x, y);
}
Choice PopMenuUseFX(Int layer, Int x, Int y) { return PopMenuAltInp(layer, x, y); }

// Minimum and maximum matter only for the value list; the other menus offer their own fixed or
// program-dependent items whatever range is passed.
Choice PopMenuLayerPar(Int layer, Int parameter, Int minimum, Int maximum, Int x, Int y)
{
    const Int channel = Declaration_Module::CUR_CHANNEL;
    switch (LayerParMenu(parameter)) {
    case LayerMenu::SourcesGlobal:
        return PopupMenu::choose(Modul_Module::ModContolMenu_Vor(channel, true), x, y);
    case LayerMenu::SourcesByGlobals:
        // Only this source menu reads the Globals switch, and currentGlobals throws without an
        // edit buffer; the other two pass a fixed flag.
        return PopupMenu::choose(Modul_Module::ModContolMenu_Vor(channel, currentGlobals()), x, y);
    case LayerMenu::SourcesAll:
        return PopupMenu::choose(Modul_Module::ModContolMenu_Vor(channel, false), x, y);
    case LayerMenu::Function: return PopMenuFunContol(x, y);
    case LayerMenu::LFOShape: return PopMenuLFOShape(layer, x, y);
    case LayerMenu::UseFX: return PopMenuUseFX(layer, x, y);
    case LayerMenu::AltInput: return PopMenuAltInp(layer, x, y);
    case LayerMenu::ValueList: break;
    }
    return PopupMenu::choose(ValueListMenu(layer, parameter, minimum, maximum), x, y);
}

Choice ShowLayerValueMenu(QvrVirPRGCont& control, Int channel, Int layer, Int parameter, Int dx, Int dy)
{
    const QPoint at = QCursor::pos();
    const Choice choice = PopMenuLayerPar(layer, parameter, control.Min, control.Max, at.x() + dx, at.y() + dy);
    // Tests whether there is a choice, not its value, so a chosen 0 is still put into the control.
    if (choice)
        control.PutValue(channel, layer, *choice);
    return choice;
}

} // namespace Layer_Module
