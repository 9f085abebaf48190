#include "editors/play/KeyboardPlayer.h"

#include "editors/play/StatWin.h"
#include "midi/Key_Piano_Module.h"
#include "model/Win_Manage_Module.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>

#include <array>

namespace KeyboardPlayer {

namespace {

constexpr std::array<int, 12> kQtKeys{Qt::Key_Z, Qt::Key_S, Qt::Key_X, Qt::Key_D, Qt::Key_C, Qt::Key_V,
                                      Qt::Key_G, Qt::Key_B, Qt::Key_H, Qt::Key_N, Qt::Key_J, Qt::Key_M};

// Watches every key release and the application's activation.
class ReleaseWatcher : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyRelease: {
            const auto* e = static_cast<QKeyEvent*>(event);
            // A key repeat's release is no release; the same key is still held.
            if (!e->isAutoRepeat() && watched->isWidgetType()) {
                const int64_t index = keyIndexOfQtKey(e->key());
                if (index >= 0)
                    Key_Piano_Module::Trigger_Note_OFF_Index(index);
            }
            break;
        }
        case QEvent::ApplicationStateChange:
            if (static_cast<QApplicationStateChangeEvent*>(event)->applicationState() != Qt::ApplicationActive)
                Key_Piano_Module::endAllNotes();
            break;
        case QEvent::ApplicationDeactivate:
            Key_Piano_Module::endAllNotes();
            break;
        case QEvent::WindowDeactivate:
            // Another window of the editor taking the focus keeps the keys' releases coming to
            // this watcher; only when no window of the editor has the keyboard are they lost.
            if (watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow() && Key_Piano_Module::anyNoteHeld())
                QTimer::singleShot(0, [] {
                    if (!QApplication::activeWindow())
                        Key_Piano_Module::endAllNotes();
                });
            break;
        default:
            break;
        }
        return false;
    }
};

} // namespace

int64_t keyIndexOfQtKey(int qtKey)
{
    for (std::size_t i = 0; i < kQtKeys.size(); ++i)
        if (kQtKeys[i] == qtKey)
            return int64_t(i);
    return -1;
}

void install()
{
    Win_Manage_Module::PlayNoteON = [](const std::string& key) { Key_Piano_Module::PlayNoteON(key); };
    Key_Piano_Module::hooks().showStatus = [](const std::string& text) { StatWin::showStatus(text); };
    static QPointer<ReleaseWatcher> watcher;
    if (!watcher && qApp) {
        watcher = new ReleaseWatcher;
        watcher->setParent(qApp);
        qApp->installEventFilter(watcher);
    }
}

} // namespace KeyboardPlayer
