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
    const QSize decoration = frame.size() - window.size();
    QSize size = window.size();
    const QSize room = area.size() - decoration;
    if (size.width() > room.width() || size.height() > room.height()) {
        const QSize fitted(std::max(window.minimumWidth(), std::min(size.width(), room.width())),
                           std::max(window.minimumHeight(), std::min(size.height(), room.height())));
        if (fitted != size) {
            window.resize(fitted);
            size = window.size();
        }
    }
    const int frameWidth = size.width() + decoration.width();
    const int frameHeight = size.height() + decoration.height();
    int left = std::min(frame.x(), area.x() + area.width() - frameWidth);
    int top = std::min(frame.y(), area.y() + area.height() - frameHeight);
    left = std::max(left, area.x());
    top = std::max(top, area.y());
    if (left != frame.x() || top != frame.y())
        window.move(left, top); // move() places the frame's top-left corner
}

} // namespace platform
