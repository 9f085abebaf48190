#include "editors/play/KeyboardPlayer.h"

#include "editors/midi/MIDI_IO.h"
#include "editors/play/StatWin.h"
#include "midi/Key_Piano_Module.h"
#include "model/Win_Manage_Module.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <array>
#include <map>
#include <set>

namespace KeyboardPlayer {

namespace {

constexpr std::array<int, 12> kQtKeys{Qt::Key_Z, Qt::Key_S, Qt::Key_X, Qt::Key_D, Qt::Key_C, Qt::Key_V,
                                      Qt::Key_G, Qt::Key_B, Qt::Key_H, Qt::Key_N, Qt::Key_J, Qt::Key_M};

// Which note keys are down, as their presses and releases told. The platform has no query of a
// key's state at a given moment; the events are its knowledge of it.
std::array<bool, 12> g_down{};
// The keys of the main typing block that are down (letters, digits, punctuation, Return, Tab,
// the space bar; not Delete, Escape, the arrows, the keypad or the modifiers), by their scan code
// where the platform gives one, else by their Qt key. The note timer ticks while any is down.
std::set<quint64> g_typingDown;
// The note key each held key went down as, by the key's identity: its release may name another
// character (a modifier pressed meanwhile) and must still end that note.
std::map<quint64, int64_t> g_noteKeyOf;

// The identity of a key: its scan code where the platform gives one, else its Qt key.
quint64 keyIdentity(const QKeyEvent* e)
{
    return e->nativeScanCode() != 0 ? (quint64(1) << 32) | e->nativeScanCode() : quint64(e->key());
}

// The identity of a main-typing-block key, or 0 for any other key.
quint64 typingKeyOf(const QKeyEvent* e)
{
    const int key = e->key();
    const bool typing = key == Qt::Key_Return || key == Qt::Key_Tab || (key >= Qt::Key_Space && key <= Qt::Key_AsciiTilde)
                        || (key >= Qt::Key_nobreakspace && key <= Qt::Key_ydiaeresis);
    if (!typing || (e->modifiers() & Qt::KeypadModifier))
        return 0;
    return keyIdentity(e);
}

void forgetKeys()
{
    g_down.fill(false);
    g_typingDown.clear();
    g_noteKeyOf.clear();
}

// Watches every key press and release and the application's activation.
class ReleaseWatcher : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress: {
            const auto* e = static_cast<QKeyEvent*>(event);
            const int64_t index = keyIndexOfQtKey(e->key());
            if (index >= 0) {
                g_down[std::size_t(index)] = true;
                g_noteKeyOf[keyIdentity(e)] = index;
            }
            if (const quint64 k = typingKeyOf(e))
                g_typingDown.insert(k);
            break;
        }
        case QEvent::KeyRelease: {
            const auto* e = static_cast<QKeyEvent*>(event);
            // A key repeat's release is no release; the same key is still held.
            int64_t index = keyIndexOfQtKey(e->key());
            // The release of a key that went down in the typing block may name another
            // character (a modifier pressed meanwhile): its scan code still says which key is up.
            if (!e->isAutoRepeat()) {
                g_typingDown.erase(keyIdentity(e));
                if (const auto it = g_noteKeyOf.find(keyIdentity(e)); it != g_noteKeyOf.end()) {
                    index = it->second;
                    g_noteKeyOf.erase(it);
                }
            }
            if (!e->isAutoRepeat() && index >= 0) {
                g_down[std::size_t(index)] = false;
                if (watched->isWidgetType())
                    Key_Piano_Module::Trigger_Note_OFF_Index(index);
            }
            break;
        }
        case QEvent::ApplicationStateChange:
            if (static_cast<QApplicationStateChangeEvent*>(event)->applicationState() != Qt::ApplicationActive) {
                forgetKeys();
                Key_Piano_Module::endAllNotes();
            }
            break;
        case QEvent::ApplicationDeactivate:
            forgetKeys();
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

namespace {

// One tick of the release watch: the notes of keys let go end; true while a key of the main
// typing block (a note key or any other) is down.
bool endReleasedNotes()
{
    for (int64_t index : Key_Piano_Module::heldKeys())
        if (!g_down[std::size_t(index)])
            Key_Piano_Module::Trigger_Note_OFF_Index(index);
    return !g_typingDown.empty() || std::find(g_down.begin(), g_down.end(), true) != g_down.end();
}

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
    // The release watch of the MIDI setup window's note timer: every tick ends the notes whose
    // keys are no longer down, and the timer stops at the first tick with no typing key down.
    MIDI_IO::setKeyboardRelease(&endReleasedNotes);
    static QPointer<ReleaseWatcher> watcher;
    if (!watcher && qApp) {
        watcher = new ReleaseWatcher;
        watcher->setParent(qApp);
        qApp->installEventFilter(watcher);
    }
}

} // namespace KeyboardPlayer
