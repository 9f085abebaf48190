#include "platform/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <vector>

namespace platform {

namespace {

// Whether the window system draws a frame around the window at all.
bool hasFrame(const QWidget& window)
{
    const Qt::WindowFlags flags = window.windowFlags();
    if (flags & Qt::FramelessWindowHint)
        return false;
    switch (window.windowType()) {
    case Qt::Popup:
    case Qt::ToolTip:
    case Qt::SplashScreen:
    case Qt::Desktop:
        return false;
    default:
        return true;
    }
}

} // namespace

QMargins frameAllowance(const QWidget& window)
{
    const QRect inner = window.geometry();
    const QRect outer = window.frameGeometry();
    const QMargins known(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                         outer.bottom() - inner.bottom());
    if (!hasFrame(window))
        return known;
    // Until the window manager has framed the window its frame reads as nothing (or a thin
    // border): a title bar is then still to come, and it is allowed for.
    if (known.top() >= kTitleBarAllowance)
        return known;
    return QMargins(std::max(known.left(), kBorderAllowance), kTitleBarAllowance, std::max(known.right(), kBorderAllowance),
                    std::max(known.bottom(), kBorderAllowance));
}

QRect expectedFrame(const QWidget& window)
{
    // The frame's top-left corner is where the window was put (move() places it); the frame grows
    // from there by what the window manager adds around the client area.
    const QMargins m = frameAllowance(window);
    const QSize size = window.size();
    return QRect(window.frameGeometry().topLeft(),
                 QSize(size.width() + m.left() + m.right(), size.height() + m.top() + m.bottom()));
}

void keepOnScreen(QWidget& window)
{
    if (!window.isWindow())
        return;
    QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    // The frame is what must fit, as it will be once the window manager has drawn it.
    const QRect frame = expectedFrame(window);
    int left = std::min(frame.x(), area.x() + area.width() - frame.width());
    int top = std::min(frame.y(), area.y() + area.height() - frame.height());
    // Larger than the screen: its title bar and top-left corner stay in reach.
    left = std::max(left, area.x());
    top = std::max(top, area.y());
    if (left == frame.x() && top == frame.y())
        return;
    window.move(left, top); // move() places the frame's top-left corner
}

void openOver(QWidget& window, QWidget* opener)
{
    if (!opener || !window.isWindow())
        return;
    QWidget* from = opener->window();
    if (from == &window)
        return;
    // The platform windows exist from now on, so the transient parent can be told before the
    // window is mapped.
    window.winId();
    from->winId();
    if (QWindow* own = window.windowHandle())
        standOver(*own, from->windowHandle());
}

void standOver(QWindow& window, QWindow* over)
{
    if (!over || over == &window)
        return;
    // The newest word wins: an opener that itself stands (through others) for this window, as it
    // did when this window opened it (a box moved on to a dialog opened over it), now stands for
    // what this window stood for. Transient parents that lead back round to a window are never
    // left: Qt walks them up to the top (whether a window is blocked by a modal one), and that
    // walk would never end, the editor hanging as a window is shown.
    std::vector<QWindow*> seen;
    for (QWindow* w = over; w && std::find(seen.begin(), seen.end(), w) == seen.end(); w = w->transientParent()) {
        seen.push_back(w);
        if (w->transientParent() == &window) {
            w->setTransientParent(window.transientParent() == w ? nullptr : window.transientParent());
            break;
        }
    }
    window.setTransientParent(over);
}

} // namespace platform
