#pragma once
// Connects the program library with the windows that add to it and show it: the program list's
// "Add to Library" and "Program Properties", the program-common window's "Add to Program
// Library" (the program-action window's "AddLib" run) and the main window's LIBRARIAN button.
namespace LibraryWiring {

void install();

} // namespace LibraryWiring
