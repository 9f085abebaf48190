// Connects the window pattern (platform/SingleWindow) with the editor: Edit-menu handlers, the
// front editor and the mode clean-up. Installed when the library loads, before any window can
// exist, so every window (and every test that makes one) is served the same way.
#include "app/App.h"
#include "app/TMAIN.h"
#include "model/Win_Manage_Module.h"
#include "platform/SingleWindow.h"

namespace {

[[maybe_unused]] const bool installed = [] {
    platform::WindowPatternHooks h;
    h.editCommands = [](int64_t code, std::function<void(const std::string&)> handler) {
        Win_Manage_Module::setEditCommandHandler(code, std::move(handler));
    };
    h.activated = [](int64_t code) { App::instance().FRM_FunctionSet(code); };
    h.closesOnModeChange = [](int order, std::function<void()> closeIfOpen) {
        Win_Manage_Module::registerModeWindow(std::move(closeIfOpen), order);
    };
    h.windowAfterClose = []() -> QWidget* { return TMAIN::standing(); };
    platform::setWindowPatternHooks(std::move(h));
    return true;
}();

} // namespace
