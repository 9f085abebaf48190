#include "model/FXPresetNames.h"

#include "model/Declaration_Module.h"
#include "model/MtnClass.h"

namespace FXPresetNamesModule {

std::string FXPresetName(int64_t id)
{
    // The ID comes from chain data the instrument sent: one outside the store names nothing.
    // Failing here would stop the rack's lay-out at the box that holds it (the box's preset line
    // and the box request after it), and a box copied to the clipboard, for the want of a label.
    if (!Declaration_Module::MtnOBJ || id < 0 || id > 8191)
        return {};
    return Declaration_Module::MtnOBJ->FX_Box[std::size_t(id)].Name();
}

} // namespace FXPresetNamesModule
