// The multi transfer window while a zone copy waits for the instrument's zone, and while the
// multi's base is asked for.
#include "ScreenshotRegistry.h"

#include "editors/setup/RecMLT.h"

#include <QKeyEvent>
#include <QApplication>
#include <QTimer>

namespace {

void shootWhileWaiting(const screenshots::Output& out, const QString& file, RecMLT::Int kind, RecMLT::Int zone)
{
    QTimer::singleShot(50, [&out, file] {
        RecMLT* w = RecMLT::existing();
        if (!w)
            return;
        out.saveWidget(file, *w);
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(w, &escape);
    });
    RecMLT::instance().ShowMe(kind, zone, 0);
}

screenshots::Sheet sheet("multi-transfer", [](const screenshots::Output& out) {
    shootWhileWaiting(out, "multi-transfer-zone-copy.png", RecMLT::kCopyZone, 2);
    shootWhileWaiting(out, "multi-transfer-request.png", RecMLT::kRequestMulti, 0);
});

} // namespace
