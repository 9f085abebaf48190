// The modulation source and destination menus as the user sees them, with a program on channel 0
// that describes a few controls (the connected marker and the descriptions in the captions).
#include "ScreenshotRegistry.h"

#include "app/BundlePictures.h"
#include "controls/ModuleGraph.h"
#include "controls/PopupMenu.h"
#include "model/VPTClass.h"
#include "tables/Modul_Module.h"
#include "model/VP_Module.h"
#include "model/ChannelMenus.h"

#include <QAction>
#include <QMenu>

namespace {

QImage picture(QMenu& menu)
{
    // Its full size: adjustSize would hold a top-level widget to part of the screen.
    menu.resize(menu.sizeHint());
    return menu.grab().toImage();
}

QMenu* submenu(QMenu& menu, const QString& caption)
{
    for (QAction* a : menu.actions())
        if (a->text() == caption && a->menu())
            return a->menu();
    return nullptr;
}

void addCells(std::vector<screenshots::SheetCell>& cells, const QString& name, const MenuTree::Node& tree,
              const QStringList& submenus)
{
    std::unique_ptr<QMenu> menu = PopupMenu::makeMenu(tree);
    cells.push_back({name, picture(*menu)});
    for (const QString& caption : submenus)
        if (QMenu* s = submenu(*menu, caption))
            cells.push_back({name + " / " + caption, picture(*s)});
}

screenshots::Sheet sheet("modulation-menus", [](const screenshots::Output& out) {
    ModuleGraph::i_connected = BundlePictures::withMask("iconnected.bmp", "iconnected_mask.bmp");
    VP_Module::Initialize_INFOVP();
    VPTClass& table = *VP_Module::INFOVP[0];
    table = VPTClass();
    table.PVP.Item_Count_VP = 1;
    for (const auto& [control, text] : {std::pair<int, const char*>{12, "Filter Cutoff"}, {66, "Sostenuto"},
                                        {7, "Reverb Mix"}, {105, "Tone"}})
        table.Add_Parameter(text, control);

    std::vector<screenshots::SheetCell> cells;
    addCells(cells, "control source", Modul_Module::ModContolMenu_Vor(0, false),
             {"Vorlan SLIDERS", "Vorlan PEDALS", "CONTROLLERS", "MIDI"});
    addCells(cells, "FX source", Modul_Module::ModFXMenu_Vor(), {"Vorlan SWITCHES", "FUNCTIONS"});
    addCells(cells, "destination", Modul_Module::MultiDestMenu_Vor(0), {"PARAMETERS", "ARP", "CONTROLLERS"});
    out.save("modulation-menus.png", screenshots::contactSheet("Modulation menus (channel 0)", cells, 5));
    table = VPTClass();
});

} // namespace
