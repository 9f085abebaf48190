#pragma once
// Wires the global settings window into the editor: its opener "global", the switch to program
// mode it makes on opening and closing, and the main window's repaint after it closed.
namespace GlobalSettingsWiring {
void install();
} // namespace GlobalSettingsWiring
