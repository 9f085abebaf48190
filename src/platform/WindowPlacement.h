#pragma once
// Where a window opens: wholly on the screen it opens on, frame included, so its title bar and
// its controls can be reached. A window larger than the screen's free area is put at that area's
// top-left corner; its size is never changed (its layout is the window's own).
#include <QMargins>
#include <QRect>

class QWidget;
class QWindow;

namespace platform {

// What a window manager typically adds around a window it has not framed yet: a title bar above,
// a thin border at the other sides.
inline constexpr int kTitleBarAllowance = 32;
inline constexpr int kBorderAllowance = 8;

// The frame around the window's client area: the one the window system reports once it drew a
// title bar, else the typical allowance above (a window without a frame: what is reported).
QMargins frameAllowance(const QWidget& window);
// The window's frame as it will stand: from the frame's top-left corner (where move() puts it),
// the client area with that frame around it, in screen coordinates.
QRect expectedFrame(const QWidget& window);

// Moves a top-level window into the free area of its screen, its expected frame included. A
// window that already lies there is left where it is; a place it kept from before (a window shown
// again after the screen changed, or moved off it) is moved in the same way.
void keepOnScreen(QWidget& window);

// A window opened from another stands for it: the opener's window becomes its transient parent,
// so the window system keeps it above that window while it is up. Called before the window is
// shown (the window system reads it when the window is mapped); the window must be of a dialog
// type (a dialog, a tool window): X11 tells the window manager the transient parent of no other.
// Without an opener, or with the window itself as its opener, the window keeps what it had; the
// parent is set through standOver, so no round of transient parents is left.
void openOver(QWidget& window, QWidget* opener);
// Makes `over` the window's transient parent (what openOver and the boxes use), so that no round of
// transient parents is ever left: a window that stood (through others) for this one now stands for
// what this one stood for. Without over, or with the window itself, nothing changes.
void standOver(QWindow& window, QWindow* over);

} // namespace platform
