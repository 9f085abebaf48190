// The wait windows of the layer commands, as they stand while the instrument carries a
// command out.
#include "ScreenshotRegistry.h"

#include "editors/layer/LayerCommandWait.h"

namespace {

screenshots::Sheet sheet("layer-commands", [](const screenshots::Output& out) {
    std::vector<screenshots::SheetCell> cells;
    for (const char* text : {"Duplicating Layer 1 ...", "Deleting Layer 32 ..."}) {
        LayerCommandWait wait(text, 60000);
        wait.setModal(false);
        wait.show();
        wait.repaint();
        cells.push_back({text, wait.grab().toImage()});
        wait.hide();
    }
    out.save("layer-command-waits.png", screenshots::contactSheet("Layer command waits", cells, 2));
});

} // namespace
