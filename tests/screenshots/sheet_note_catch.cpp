// The key range catch window as the layer window's capture button opens it, a range caught.
#include "ScreenshotRegistry.h"

#include "editors/setup/NoteCatch.h"

namespace {

screenshots::Sheet sheet("note-catch", [](const screenshots::Output& out) {
    NoteCatch& w = NoteCatch::instance();
    w.ShowMe("Lzone", 0, 0, 36, 96);
    w.SetValue(72);
    w.SetValue(48);
    out.saveWidget("note-catch.png", w);
    w.ShowMe("Szone", 0, 0, 0, 127);
    out.saveWidget("note-catch-setup-zone.png", w);
    w.close();
});

} // namespace
