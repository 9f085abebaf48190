#pragma once
// Support pictures of the parameter controls.
namespace Visual_Par_Module {

// Loads the pictures the parameter controls draw their LEDs and value boxes with; a failure
// goes on to the caller.
void LoadAllControlSupport();

} // namespace Visual_Par_Module
