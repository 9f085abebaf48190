#pragma once
// Wires the object selectors and the bank menus into the editor: the selectors' hooks, the
// FX preset selector behind the FX rack's "Select" (opener "fx-preset-select"), the bank File
// and MIDI menus and the arrangement commands of the program list's menu.
namespace SelectorWiring {
void install();
} // namespace SelectorWiring
