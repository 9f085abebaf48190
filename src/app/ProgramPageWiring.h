#pragma once
// Connects the program pages' dispatch with the routines and menus that apply its edits: the
// layer parameter application and value menus, the algorithm-block edit. Installed once at
// start-up, after the control sets are built; a routine not installed stays unset and is logged
// by the dispatch.
namespace ProgramPageWiring {

void install();

} // namespace ProgramPageWiring
