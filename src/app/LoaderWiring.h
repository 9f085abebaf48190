#pragma once
// Connects the program loader, the multi loader and the destination dialog with the editor: the
// openers of the program-common and multi File menus, the arrangement engine's destination
// dialog, the program put on a channel after a written program, and the program-action window's
// hand-over to the program loader.
namespace LoaderWiring {

void install();

} // namespace LoaderWiring
