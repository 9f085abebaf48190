#pragma once
// The menu bars of the multi loader and the program loader as rows: File and MIDI, by item name,
// caption ("-" a separator) and shortcut text. Both windows run the same item names.
#include <array>

namespace ArrangementLoaderMenu {

struct Item {
    const char* menu; // "FileMenu" or "MIDIMenu"
    const char* name;
    const char* caption;
    const char* shortcut; // "" for none
};

inline constexpr std::array<Item, 7> kMultiItems{{
    {"FileMenu", "EditImportCurrentSetup", "Import Current Multi", "Ctrl+I"},
    {"FileMenu", "UntitledSeparator0", "-", ""},
    {"FileMenu", "FileLoadSetup", "Load Multi Arrangement", "Ctrl+L"},
    {"FileMenu", "FileSaveSetup", "Save Multi Arrangement", "Ctrl+S"},
    {"FileMenu", "UntitledSeparator", "-", ""},
    {"FileMenu", "FileQuit", "Close", ""},
    {"MIDIMenu", "MIDIReloadAllSetupObjects", "Reload All Setup Objects", "Ctrl+O"},
}};

inline constexpr std::array<Item, 7> kProgramItems{{
    {"FileMenu", "EditImportCurrentSetup", "Import Current Program", "Ctrl+I"},
    {"FileMenu", "UntitledSeparator0", "-", ""},
    {"FileMenu", "FileLoadSetup", "Load Program Arrangement", "Ctrl+L"},
    {"FileMenu", "FileSaveSetup", "Save Program Arrangement", "Ctrl+S"},
    {"FileMenu", "UntitledSeparator", "-", ""},
    {"FileMenu", "FileQuit", "Close", ""},
    {"MIDIMenu", "MIDIReloadAllSetupObjects", "Reload All Program Objects", "Ctrl+O"},
}};

} // namespace ArrangementLoaderMenu
