// The shared window key handler of the editor windows.
#include "editors/shell/Win_Manage_Windows.h"
#include "model/Win_Manage_Module.h"

#include "controls/ControlDomains.h"
#include "controls/ControlHost.h"
#include "controls/QvrVirPRGCont.h"

#include <QApplication>
#include <QWidget>

#include <algorithm>

namespace Win_Manage_Module {

std::function<void(const std::string& key)> PlayNoteON;

int keyCode(int qtKey, const std::string& text)
{
    switch (qtKey) {
    case Qt::Key_Enter: return 3;
    case Qt::Key_Return: return 13;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Left: return 28;
    case Qt::Key_Right: return 29;
    case Qt::Key_Up: return 30;
    case Qt::Key_Down: return 31;
    default: return text.empty() ? 0 : static_cast<unsigned char>(text[0]);
    }
}

namespace {
// Closed at once, its own close handling with it; a window deleted on close goes on the next
// turn (Qt defers that delete), so the key event that asked for the close still has it.
void closeWindow(QWidget* window)
{
    if (window)
        window->close();
}

// Whether the control is one a page of another window shows and no page of this window does:
// its channel and layer are that window's, not the ones this window hands on. A control no page
// lists (drawn by a window of its own kind) is taken to be this window's.
bool shownOnlyElsewhere(const QWidget* window, const QvrVirPRGCont* control)
{
    const QWidget* own = window ? window->window() : nullptr;
    bool elsewhere = false;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (!top->isVisible())
            continue;
        QList<QWidget*> pages = top->findChildren<QWidget*>();
        pages.prepend(top); // a window may be a page itself
        for (const QWidget* child : pages) {
            // A page is a plain widget to the meta-object system: known by its C++ type.
            const auto* host = dynamic_cast<const ControlHost*>(child);
            if (!host || !host->isVisible())
                continue;
            const auto& listed = host->controls();
            if (std::find(listed.begin(), listed.end(), control) == listed.end())
                continue;
            if (top == own)
                return false;
            elsewhere = true;
        }
    }
    return elsewhere;
}
} // namespace

bool Win_Key_Down(QWidget* window, Int a, Int b, int code, const std::string& key, bool command)
{
    // Command-W closes the window; the key then goes on as any other (to the note player, which
    // plays nothing for it).
    if (command && (code == 87 || code == 119))
        closeWindow(window);
    switch (code) {
    case 27:
        closeWindow(window);
        return true;
    case 3:
    case 13:
    case 28:
    case 29:
    case 30:
    case 31: {
        const std::string k(1, char(code));
        // The control under the pointer steps when it is this window's; one shown only in another
        // window (the pointer over a window behind) is left alone.
        if (controls::QVRACT && !shownOnlyElsewhere(window, controls::QVRACT))
            return controls::QVRACT->EH_KeyDown(a, b, k);
        return true;
    }
    default:
        if (PlayNoteON)
            PlayNoteON(key);
        return true;
    }
}

} // namespace Win_Manage_Module
