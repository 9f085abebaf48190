#include "editors/layer/LayerMixerEditMenus.h"

#include "controls/PopupMenu.h"
#include "editors/layer/Copy_Module.h"
#include "editors/layer/Layer_Menu_Module.h"
#include "model/MtnProgClass.h"
#include "model/ObjectNameTexts.h"
#include "model/Program_Banks_Module.h"

#include <algorithm>

namespace GEN_StrLayer_Module {

namespace {

int64_t layerCountOf(int64_t channel)
{
    if (channel < 0 || channel >= static_cast<int64_t>(Program_Banks_Module::MtnEDIT.size()))
        return 0;
    auto& buffer = Program_Banks_Module::MtnEDIT[static_cast<std::size_t>(channel)];
    return buffer ? std::clamp<int64_t>(buffer().ProgramLayerNo, 0, 32) : 0;
}

} // namespace

MenuTree::Node layerChooserMenu(int64_t channel)
{
    MenuTree::Node root;
    for (int64_t i = 0; i < layerCountOf(channel); ++i)
        root.add(MenuTree::Node::leaf("Layer " + std::to_string(i + 1), i));
    return root;
}

MenuTree::Node layerEditMenu(int64_t layer)
{
    const std::string name = "Layer " + std::to_string(layer + 1);
    MenuTree::Node root;
    root.add(MenuTree::Node::leaf("Copy " + name, 1));
    const std::string& clip = Copy_Module::Copy_Layer;
    if (!clip.empty())
        // The name field's zero bytes end the name; a menu caption holds none.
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
