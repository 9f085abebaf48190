#include "editors/layer/LayerMixerEditMenus.h"

#include "controls/PopupMenu.h"
#include "editors/layer/Copy_Module.h"
#include "editors/layer/Layer_Menu_Module.h"
#include "model/MtnProgClass.h"
#include "model/ObjectNameTexts.h"
#include "model/Program_Banks_Module.h"
#include "platform/EventLoop.h"
#include "platform/Exceptions.h"

#include <algorithm>

namespace GEN_StrLayer_Module {

namespace {

// The channel's layer count. A channel outside 0-15 fails with the out-of-bounds failure, a buffer
// not made yet with the nil-object failure. The count is taken no higher than 32: past it the menu
// would offer layers the program cannot hold, and their commands would read past the layer table.
int64_t layerCountOf(int64_t channel)
{
    if (channel < 0 || channel > 15)
        throw platform::OutOfBoundsException("no program edit buffer for channel " + std::to_string(channel));
    auto& buffer = Program_Banks_Module::MtnEDIT[static_cast<std::size_t>(channel)];
    if (!buffer)
        throw platform::NilObjectException("no program edit buffer for channel " + std::to_string(channel));
    return std::clamp<int64_t>(buffer().ProgramLayerNo, 0, 32);
}

} // namespace

MenuTree::Node layerChooserMenu(int64_t channel)
{
    MenuTree::Node root;
    // The count is read again before each entry, and the event loop gets a turn after each.
    platform::LoopTurns turns(nullptr);
    for (int64_t i = 0; i < layerCountOf(channel); ++i) {
        root.add(MenuTree::Node::leaf("Layer " + std::to_string(i + 1), i));
        turns.yield();
    }
    return root;
}

MenuTree::Node layerEditMenu(int64_t layer)
{
    const std::string name = "Layer " + std::to_string(layer + 1);
    MenuTree::Node root;
    root.add(MenuTree::Node::leaf("Copy " + name, 1));
    const std::string& clip = Copy_Module::Copy_Layer;
    if (!clip.empty())
        // The name field's zero bytes end the name: in a menu caption Qt draws each as a box.
        root.add(MenuTree::Node::leaf("Paste Layer " + ObjectNames::shownName(clip.substr(0, 20)), 2));
    else
        root.add(MenuTree::Node::leaf("", 0));
    root.add(MenuTree::Node::leaf("Paste Layer From...", 4));
    root.add(MenuTree::Node::leaf("-", -1));
    root.add(MenuTree::Node::leaf("Initialize " + name, 3));
    return root;
}

void PopUpEditPOP(int64_t channel, int64_t x, int64_t y)
{
    const auto chosen = PopupMenu::choose(layerChooserMenu(channel), x, y);
    // A layer the program lost while the menu was up (a receive in one of its turns) is not
    // offered its commands: they would copy or paste a layer the program no longer has.
    if (!chosen || *chosen < 0 || *chosen >= layerCountOf(channel))
        return;
    PopUpEdit(channel, *chosen, x, y);
}

void PopUpEdit(int64_t channel, int64_t layer, int64_t x, int64_t y)
{
    const auto chosen = PopupMenu::choose(layerEditMenu(layer), x, y);
    if (!chosen || *chosen <= 0)
        return;
    // "Initialize Layer n" (3), which the layer edit handler has no command for, initialises the
    // layer as the layer tile's "Initialize Layer" does.
    if (*chosen == 3) {
        if (const auto& initialise = Layer_Menu_Module::commands().initialiseLayer)
            initialise(channel, layer);
        return;
    }
    Layer_Menu_Module::HandlerPopUpLayerEdit(channel, layer, *chosen);
}

} // namespace GEN_StrLayer_Module
