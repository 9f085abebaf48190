#pragma once
// The object loader's menu bar as rows: its three menus and their items, in order, by item name,
// caption ("-" a separator) and shortcut text.
#include <array>

namespace ObjectLoaderMenu {

struct Item {
    const char* menu;     // the name of the menu the item belongs to
    const char* name;
    const char* caption;
    const char* shortcut; // "" for none
};

struct Menu {
    const char* name;
    const char* caption;
};

inline constexpr std::array<Menu, 3> kMenus{{{"FileMenu", "&File"},
                                            {"SetupsMenu", "Send Objects"},
                                            {"DisplayMenu", "Display Dependencies"}}};

inline constexpr std::array<Item, 17> kItems{{
    {"FileMenu", "FileLoadMtnData", "Load Data File", "Ctrl+L"},
    {"FileMenu", "FileSaveMtnData", "Save All Data As... ", "Ctrl+S"},
    {"FileMenu", "UntitledSeparator", "-", ""},
    {"FileMenu", "FileQuit", "Close", ""},
    {"SetupsMenu", "MIDISendAllDatatoMtn", "Send All User Data", ""},
    {"SetupsMenu", "UntitledSeparator0", "-", ""},
    {"SetupsMenu", "MIDISendAllProgram_wdo", "Send Programs with Dependent Objects", ""},
    {"SetupsMenu", "ProgramsSendAllPrograms", "Send Programs", ""},
    {"SetupsMenu", "UntitledSeparator1", "-", ""},
    {"SetupsMenu", "MIDISendSetup_wdo", "Send Multi with Dependent Objects", ""},
    {"SetupsMenu", "SetupsSendAllSetups", "Send Multi", ""},
    {"SetupsMenu", "UntitledSeparator2", "-", ""},
    {"SetupsMenu", "MIDISendAllFXChains", "Send FX Chains", ""},
    {"SetupsMenu", "UntitledSeparator4", "-", ""},
    {"SetupsMenu", "MIDISendAllAlgorithms", "Send Algorithms", ""},
    {"DisplayMenu", "DisplaySetupDependencies", "Multi Dependencies", ""},
    {"DisplayMenu", "DisplayProgramsDependencies", "Programs Dependencies", ""},
}};

} // namespace ObjectLoaderMenu
