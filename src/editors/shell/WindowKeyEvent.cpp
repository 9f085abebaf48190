#include "editors/shell/WindowKeyEvent.h"

#include "editors/shell/Win_Manage_Windows.h"
#include "model/Win_Manage_Module.h"

#include <QKeyEvent>

namespace WindowKeyEvent {

bool handle(QWidget* window, int64_t a, int64_t b, const QKeyEvent* e)
{
    if (!e)
        return false;
    // Qt reports macOS's Command key as the control modifier; elsewhere Ctrl takes its part.
    const bool command = (e->modifiers() & Qt::ControlModifier) != 0;
    // With the command key the text is a control character: W is known by its key.
    if (command && e->key() == Qt::Key_W) {
        const bool upper = (e->modifiers() & Qt::ShiftModifier) != 0;
        return Win_Manage_Module::Win_Key_Down(window, a, b, upper ? 'W' : 'w', upper ? "W" : "w", true);
    }
    const std::string text = e->text().toStdString();
    // A key without text and without a code of its own (a function key, Home, a bare modifier)
    // is code 0: it goes to the note player like any other key and counts as handled.
    return Win_Manage_Module::Win_Key_Down(window, a, b, Win_Manage_Module::keyCode(e->key(), text), text, command);
}

} // namespace WindowKeyEvent
