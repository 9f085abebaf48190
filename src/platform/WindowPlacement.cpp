#include "platform/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace platform {

void keepOnScreen(QWidget& window)
{
    if (!window.isWindow())
        return;
    QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    // The frame is what must fit; before the window is first shown it is the window itself.
    const QRect frame = window.frameGeometry();
    int left = std::min(frame.x(), area.x() + area.width() - frame.width());
    int top = std::min(frame.y(), area.y() + area.height() - frame.height());
    // Larger than the screen: its title bar and top-left corner stay in reach.
    left = std::max(left, area.x());
    top = std::max(top, area.y());
    if (left != frame.x() || top != frame.y())
        window.move(left, top); // move() places the frame's top-left corner
}

} // namespace platform
