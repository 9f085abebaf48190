#pragma once
// The instrument's memory outlives the editor: its objects of the object transfer written to a
// file and read back, and an editor killed for real in the middle of a transfer.
#include "support/SimulatedInstrument.h"

#include <memory>
#include <string>

namespace testsupport {

bool saveTransferObjects(const SimulatedInstrument& sim, const std::string& path);
// Replaces the instrument's objects by those of the file; false when it cannot be read.
bool loadTransferObjects(SimulatedInstrument& sim, const std::string& path);

// Put first (addHandlerFirst): when the editor asks the instrument to save one more object than
// `saves`, the instrument's memory (the objects saved so far) goes to path and the editor's
// process is killed, as a crash or a pulled plug would end it.
std::unique_ptr<SimHandler> makeEditorKillerAtSave(int saves, std::string path);

} // namespace testsupport
