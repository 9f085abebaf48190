// The wait window as it stands while the instrument carries out a layer or zone command.
#include "ScreenshotRegistry.h"

#include "editors/dialogs/WaitWin.h"

namespace {

screenshots::Sheet sheet("layer-commands", [](const screenshots::Output& out) {
    std::vector<screenshots::SheetCell> cells;
    for (const char* text : {"Duplicating Layer 1 ...", "Deleting Layer 32 ...", "Duplicating Zone 16 ..."}) {
        WaitWin wait(text, WaitWin::kNothing, 60000);
        wait.setModal(false);
        wait.show();
        wait.repaint();
        cells.push_back({text, wait.grab().toImage()});
        wait.hide();
    }
    out.save("layer-command-waits.png", screenshots::contactSheet("Wait window", cells, 3));
});

} // namespace
