#include "editors/shell/WindowKeyEvent.h"

#include "editors/shell/Win_Manage_Windows.h"
#include "model/Win_Manage_Module.h"

#include <QKeyEvent>

namespace WindowKeyEvent {

std::string text(const QKeyEvent* e)
{
    std::string t = e->text().toStdString();
    // With the command key a letter or sign comes as a control code (Ctrl+W as 23, Ctrl+[ as 27,
    // Ctrl+M as 13) or with no text: the key is taken as the character it types without the
    // command key, so W closes and every other key acts as it does alone, never as Escape,
    // Return or an arrow.
    const bool command = (e->modifiers() & Qt::ControlModifier) != 0;
    if (command && (t.empty() || static_cast<unsigned char>(t[0]) < 0x20) && e->key() >= Qt::Key_Space &&
        e->key() <= Qt::Key_AsciiTilde) {
        char c = static_cast<char>(e->key());
        if (c >= 'A' && c <= 'Z' && !(e->modifiers() & Qt::ShiftModifier))
            c = static_cast<char>(c - 'A' + 'a');
        t = std::string(1, c);
    }
    return t;
}

int code(const QKeyEvent* e) { return Win_Manage_Module::keyCode(e->key(), text(e)); }

bool asksClose(const QKeyEvent* e)
{
    return e && (e->key() == Qt::Key_Escape || (e->key() == Qt::Key_W && (e->modifiers() & Qt::ControlModifier)));
}

bool handle(QWidget* window, int64_t a, int64_t b, const QKeyEvent* e)
{
    if (!e)
        return false;
    // Qt reports macOS's Command key as the control modifier; elsewhere Ctrl takes its part.
    const bool command = (e->modifiers() & Qt::ControlModifier) != 0;
    const std::string key = text(e);
    // A key without text and without a code of its own (a function key, Home, a bare modifier)
    // is code 0: it goes to the note player like any other key and counts as handled.
    return Win_Manage_Module::Win_Key_Down(window, a, b, Win_Manage_Module::keyCode(e->key(), key), key, command);
}

} // namespace WindowKeyEvent
