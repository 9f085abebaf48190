// The shared window key handler of the editor windows.
#include "editors/shell/Win_Manage_Windows.h"
#include "model/Win_Manage_Module.h"

#include "controls/ControlDomains.h"
#include "controls/QvrVirPRGCont.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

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
void closeLater(QWidget* window)
{
    if (!window)
        return;
    QTimer::singleShot(0, window, [w = QPointer<QWidget>(window)] {
        if (w)
            w->close();
    });
}
} // namespace

bool Win_Key_Down(QWidget* window, Int a, Int b, int code, const std::string& key, bool command)
{
    // Command-W closes, and is no note to play.
    if (command && (code == 87 || code == 119)) {
        closeLater(window);
        return true;
    }
    switch (code) {
    case 27:
        closeLater(window);
        return true;
    case 3:
    case 13:
    case 28:
    case 29:
    case 30:
    case 31: {
        const std::string k(1, char(code));
        if (controls::QVRACT)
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
