#pragma once
// Connects the arrangement engine (model/SetupArrangeClass) with the main window: after a send
// the main window's user lists are gathered again, and the program-common File menu's
// "Save Program : ... As..." saves the channel's program with what it depends on. A bank read
// from a file repaints the main window's list of its kind.
namespace ArrangementWiring {

void install();

} // namespace ArrangementWiring
