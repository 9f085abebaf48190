#pragma once
// Connects the program-common window's File and Edit menus with the commands that live beside
// the main window: the initial program (program 999 on the channel) and the openers of the
// program loader and the program library. Run once at start-up.
namespace ProgramCommonWiring {

// The program the File menu's "Initial Program " puts on the channel.
constexpr long kInitialProgram = 999;

void install();

} // namespace ProgramCommonWiring
