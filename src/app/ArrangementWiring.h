#pragma once
// Connects the arrangement engine (model/SetupArrangeClass) with the main window: after a send
// the main window's user lists are gathered again. A bank read from a file repaints the main
// window's list of its kind.
namespace ArrangementWiring {

void install();

} // namespace ArrangementWiring
