#include "editors/shell/WindowKeyEvent.h"

#include "editors/shell/Win_Manage_Windows.h"
#include "model/Win_Manage_Module.h"

#include <QKeyEvent>

namespace WindowKeyEvent {

bool handle(QWidget* window, int64_t a, int64_t b, const QKeyEvent* e)
{
    if (!e)
        return false;
    const std::string text = e->text().toStdString();
    const int code = Win_Manage_Module::keyCode(e->key(), text);
    if (code == 0)
        return false;
#ifdef Q_OS_MACOS
    // Qt reports the Command key as the control modifier on macOS.
    const bool command = (e->modifiers() & Qt::ControlModifier) != 0;
#else
    const bool command = false;
#endif
    return Win_Manage_Module::Win_Key_Down(window, a, b, code, text, command);
}

} // namespace WindowKeyEvent
